#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <deque>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace platform {
struct SentKey;
}

// Which keys are down, and in which window each went down. The rule:
// - a press of a key whose last event before it was a press is a repeat,
//   however it is marked; a press after a release is fresh and always acts;
// - a key acts only in the window it went down in: its repeats and its
//   release go nowhere else, and nowhere at all once that window is gone;
//   a repeat starts no shortcut.
// "Its last event" is read from the stream of key events the window system
// sent, in its order (platform::watchSentKeys): on X11 the server sends a
// held key as presses and one release, and the program reads every one, a
// release that Qt then drops for a window a modal one blocks too. Each event
// a widget gets is judged by that stream up to itself, found by its server
// time, scan code and kind; an event the stream does not hold (one no window
// system sent) is taken as it is marked.
// Where no such stream can be read (offscreen), the unmarked key events that
// reach the widgets make the stream. There only an event with a scan code
// (one a window system sent) can be a press of a key still down; a release
// and a press of one time are a repeat too (an X server repeats so when it
// cannot send presses only); and a key down as the keys leave the program
// counts as let go where the window system cannot tell.
class HeldKeys : public QObject {
public:
    enum class Stream {
        FromWindowSystem, // where it can be read; else the widgets' events
        FedByHand,        // a stream of the window system's that sent() is given
    };
    explicit HeldKeys(Stream stream = Stream::FromWindowSystem);

    struct Verdict {
        bool acts;   // false: it goes to no widget
        bool repeat; // what it is, whatever it is marked
    };
    // What e, sent to w, may do. Qt hands an event that a widget leaves to
    // its parents; they get the verdict the widget got.
    Verdict judge(QWidget* w, const QKeyEvent* e);

    // What the window system sent, as it sent it.
    void sent(const platform::SentKey& s);
    // The program has lost or got back the keys (it is no longer, or again,
    // the active application).
    void keysLeft();
    void keysBack();

private:
    struct Entry {
        quint32 scanCode = 0;
        int key = 0;
        quint32 time = 0;
        bool press = false;
    };
    void record(const Entry& e);
    void letGoWhereUp(bool evenUnknown);
    Verdict judgeAnew(QWidget* w, const QKeyEvent* e);
    void standIn(const QKeyEvent* e);
    // Whether the key of e was down just before it, by the stream; nothing
    // where the stream does not hold e.
    std::optional<bool> downBefore(const QKeyEvent* e) const;
    int find(const QKeyEvent* e) const;
    int lastOf(const Entry& of, int end = -1) const;
    struct Down {
        quint32 scanCode;
        int key;
        quint32 time; // of the press it went down with
        QPointer<QWidget> window;
    };
    Down* wentDown(const QKeyEvent* e);

    bool fromWindowSystem_ = false;
    std::deque<Entry> stream_; // oldest first
    std::vector<Down> wentDown_; // one a key: where its last fresh press went
    struct Judged {
        QEvent::Type type = QEvent::None;
        quint64 time = 0;
        quint32 scanCode = 0;
        int key = 0;
        bool marked = false;
        QPointer<QWidget> to;
        Verdict verdict{true, false};
    } last_;
};
