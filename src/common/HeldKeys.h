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
struct KeyMove;
}

// Which keys are down, and in which window each went down. The rule:
// - a press is fresh when its key went down at its time, and a fresh press
//   always acts; any other press the window system sends is a repeat, the
//   server's own of a key held down, however Qt marked it;
// - a key acts only in the window its fresh press went to: its repeats and
//   its release go nowhere else, nowhere once that window is gone, and
//   nowhere at all when it went down while no window of the program had the
//   keys (held into the program); a repeat starts no shortcut.
// On X11 the keys' moves come from the server (platform::watchKeyMoves):
// every key that goes down or up, whichever window has the keys, so a
// release that went elsewhere while the focus moved counts all the same.
// An event no window system sent (no scan code) is taken as it is marked.
// Where the moves cannot be read (offscreen), the unmarked key events that
// reach the widgets stand in for them: a press with a scan code of a key
// still down, or a release and a press of one time, is a repeat, and a key
// down as the keys leave the program counts as let go.
class HeldKeys : public QObject {
public:
    enum class Stream {
        FromWindowSystem, // where it can be read; else the widgets' events
        FedByHand,        // the window system's moves, given to moved()
    };
    explicit HeldKeys(Stream stream = Stream::FromWindowSystem);

    struct Verdict {
        bool acts;   // false: it goes to no widget
        bool repeat; // what it is, whatever it is marked
    };
    // What e, sent to w, may do. Qt hands an event that a widget leaves to
    // its parents; they get the verdict the widget got.
    Verdict judge(QWidget* w, const QKeyEvent* e);

    // A key went down or came up, as the window system tells it.
    void moved(const platform::KeyMove& m);
    // The program has lost the keys (it is no longer the active application).
    void keysLeft();

private:
    struct Move {
        quint32 scanCode = 0;
        int key = 0;
        quint32 time = 0;
        bool down = false;
    };
    // What the moves say of one event: whether its key was down just before
    // it (of a press: whether it is a repeat), and when the key went down
    // for the hold it belongs to. Nothing: not known.
    struct Reading {
        std::optional<bool> downBefore;
        std::optional<quint32> wentDownAt;
    };
    void record(const Move& m);
    Reading readMoves(const QKeyEvent* e) const;
    Reading readWidgets(const QKeyEvent* e) const;
    void standIn(const QKeyEvent* e);
    Verdict judgeAnew(QWidget* w, const QKeyEvent* e);
    int find(const QKeyEvent* e) const;
    int lastOf(const Move& of, int end = -1) const;
    struct Down {
        quint32 scanCode;
        int key;
        quint32 time; // of the press it went down with
        QPointer<QWidget> window;
    };
    Down* wentDown(const QKeyEvent* e);

    bool fromWindowSystem_ = false;
    std::deque<Move> moves_; // oldest first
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
