#pragma once

#include <QtGlobal>

#include <functional>

class QObject;
class QWindow;

namespace platform {

// What the gate asks of a key before it goes on.
struct KeyAsked {
    bool press;
    quint32 scanCode; // 0 where the window system gives none
    int key;          // Qt's
    quint32 time;     // the window system's, 0 where it gives none
    bool marked;      // marked as a repeat by the window system
    QWindow* to;      // where it goes
};
struct KeyVerdict {
    bool acts;   // false: it goes nowhere
    bool repeat; // what it is, whatever it was marked
};

// The one way in for the user's input. Every key, mouse press, release and
// move, wheel turn and close box the window system delivers, and every step
// given to inTurn, passes here in the order delivered, one at a time: each
// waits until the program has done what the one before it started, that is
// until the loop that runs next (the main one, or that of a box still open)
// has handled everything posted before it. With nothing waiting, input goes
// on at once.
//
// A key is judged once, here: judge says whether it acts and whether it is a
// repeat. Where Qt would drop it (a window a modal one blocks, a hidden one,
// one that is gone) it goes to the window keysWindow(meantFor) names instead.
// Installed once, as long as owner lives.
void installInputGate(QObject* owner, std::function<KeyVerdict(const KeyAsked&)> judge,
                      std::function<QWindow*(QWindow* meantFor)> keysWindow);

// Runs step in its turn behind everything the window system has delivered so
// far; at once where no gate is installed and nothing waits.
void inTurn(std::function<void()> step);

// The window a key meant for meantFor goes to (null: a window that is gone).
QWindow* keysWindow(QWindow* meantFor);

// The window system's time of the key, click or wheel turn handed on last:
// what the program does now was started by it. 0 before any.
quint32 inputTime();

} // namespace platform
