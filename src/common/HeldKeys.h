#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <deque>
#include <vector>

class QKeyEvent;
class QWidget;

namespace platform {
struct SentKey;
}

// Which keys are down, and in which window each went down. The rule:
// - a press of a key whose last event was a press is a repeat, however the
//   window system marked it; a press after a release is fresh and acts;
// - a key acts only in the window it went down in: its repeats and its
//   release go nowhere else, and nowhere at all once that window is gone;
//   a repeat starts no shortcut.
// "Its last event" is read from what the window system sent, in its order
// (platform::watchSentKeys): on X11 the server sends a held key as presses
// and one release, and the program reads every one, a release that Qt then
// drops for a window a modal one blocks too. Each event a widget gets is
// judged by that stream up to itself, found by its time, key and kind.
// Where no such stream can be read (offscreen), the key events that reach
// the widgets stand in for it: there a release and a press of one time are
// a repeat too (an X server repeats so when it cannot send presses only),
// and a key down as the keys leave the program counts as let go.
class HeldKeys : public QObject {
public:
    HeldKeys();

    struct Verdict {
        bool acts;   // false: it goes to no widget
        bool repeat; // what it is, whatever it is marked
    };
    // What e, sent to w, may do. Qt hands an event that a widget leaves to
    // its parents; they get the verdict the widget got.
    Verdict judge(QWidget* w, const QKeyEvent* e);

    // The program has lost or got back the keys (it is no longer, or again,
    // the active application).
    void keysLeft();
    void keysBack();

private:
    struct Sent {
        quint32 scanCode = 0;
        int key = 0;
        quint32 time = 0;
        bool press = false;
    };
    void record(const Sent& s);
    void sent(const platform::SentKey& s);
    void letGoWhereUp(bool evenUnknown);
    Verdict judgeAnew(QWidget* w, const QKeyEvent* e);
    void standIn(const QKeyEvent* e);
    bool isRepeat(const Sent& e, int last) const;
    // The entry of e in the stream, or -1.
    int find(const QKeyEvent* e) const;
    // The last entry of the key before end (all: -1), or -1.
    int lastOf(const Sent& of, int end = -1) const;
    QPointer<QWidget>* wentDownIn(const QKeyEvent* e);

    bool fromWindowSystem_ = false;
    std::deque<Sent> sent_; // oldest first
    struct Down {
        quint32 scanCode;
        int key;
        QPointer<QWidget> window;
    };
    std::vector<Down> wentDown_; // one a key: the window of its last fresh press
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
