#pragma once

#include "InputGate.h"
#include "KeyWatch.h"

#include <QPointer>

#include <vector>

class QWidget;
class QWindow;

// A key held down acts once, in the window it went down in. Judged once for
// each key the window system sends (InputGate.h), in the order typed, with
// what the window system tells of the keys (KeyWatch.h) in its turn:
// - a press of a key that the window system has just told went down is
//   fresh and always acts; where it tells every key going down, no other
//   press is; where it marks every repeat itself (natively on Wayland),
//   every press it does not mark is; elsewhere so is one of a key up, or
//   that the rule knows nothing of, unless it is marked as a repeat;
// - elsewhere a press of a key down is a repeat, and so is one of a key up
//   that is marked as one or of the very millisecond its key came up (the
//   server met the release, or sent the repeat as a release and a press); a
//   release marked as a repeat is half of one and leaves the key down;
// - a repeat and a release act only in the window the key's press acted in,
//   nowhere once that is gone; a repeat starts no shortcut (ApplicationKeys);
// - a key down as the keys come to the program, or as they pass between its
//   windows, is held into the new place: its repeats act nowhere until it is
//   pressed anew, and its release only where its press acted, if it did.
// Nothing of a key outlives the keys leaving the program but that it is
// down, and where its press acted; where the window system cannot tell which
// keys are down as the keys come, nothing at all.
class HeldKeys {
public:
    // What k may do, where window is where it would act (actingWindow).
    platform::KeyVerdict judge(const platform::KeyAsked& k, QWidget* window);
    void moved(const platform::KeyMove& m);

private:
    struct Key {
        quint32 id; // the scan code, or Qt's key where there is none
        enum { Told, Down, Up } state;
        quint32 since; // of its last press or release
        QPointer<QWidget> window; // where its press acted; none: nowhere
        bool passed; // the keys moved since: its repeats act nowhere
    };
    std::vector<Key>::iterator find(quint32 id);

    std::vector<Key> keys_;
    platform::KeyMove::Presses presses_ = platform::KeyMove::Guessed;
};

// The window a key sent to the window to acts in: the program's window that
// holds the widget it reaches (a child window of the document area counts as
// a window of its own), or that widget's top-level window (a box, a menu).
QWidget* actingWindow(QWindow* to);
