#pragma once

#include <QPointer>

#include <cstddef>
#include <vector>

class QKeyEvent;
class QWidget;

namespace platform {
struct KeyMove;
}

// A key held down acts once, in the window it went down in. Kept per key:
// down or up and since when, whether its press acted and in which window,
// and whether the server told that it went down (then it tells the release
// too, wherever that goes). The rule:
// - a press of a key that is up, or that the server told went down and whose
//   press has not acted yet, is fresh and always acts;
// - a press of a key down since another time is a repeat, and so is a press
//   of the very time its key came up or before (the server's timer met the
//   release, or sent the repeat as a release and a press); a press no window
//   system sent (no scan code) and one of a key the rule knows nothing of
//   are taken as marked;
// - a repeat and a release act only in the window the key's press acted in,
//   and nowhere once that is gone; a repeat starts no shortcut;
// - a key that goes down while the program has not the keys (or that is down
//   as the watch begins) is held into it: it acts nowhere until pressed anew.
// Nothing of a key outlives the keys leaving the program, but that a key the
// server told went down is still down, until the server tells it came up.
class HeldKeys {
public:
    struct Verdict {
        bool acts;   // false: it goes to no widget
        bool repeat; // what it is, whatever it is marked
    };
    // What e, sent to w, may do. Qt hands an event that a widget leaves to
    // its parents; they get the verdict the widget got.
    Verdict judge(QWidget* w, const QKeyEvent* e);

    // What the window system tells (platform::watchKeys), or a test.
    void moved(const platform::KeyMove& m);

    // The scan codes of the keys the rule keeps anything of.
    std::vector<quint32> keysKept() const;

private:
    struct Key {
        quint32 scanCode = 0;
        int key = 0; // Qt's, once a widget has been sent it
        bool down = false;
        quint32 since = 0; // of its last move; 0: down from before the program had the keys
        bool acted = false;
        QPointer<QWidget> window; // where its press acted; none: nowhere
        bool told = false;        // the server told it went down
    };
    Key* find(quint32 scanCode, int key);
    bool isRepeat(const Key* k, const QKeyEvent* e) const;

    std::vector<Key> keys_; // one a key, in no order that means anything
    bool hasKeys_ = false;
};
