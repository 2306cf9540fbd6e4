#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace platform {

// What the window system tells of the keys, beside the key events.
struct KeyMove {
    enum What {
        Down,     // a key went down while the program has the keys; its press comes next
        KeysCame, // a window of the program has the keys
        KeysLeft, // none has them any more (another program, a grab, nobody)
    };
    What what = Down;
    quint32 scanCode = 0; // Down: as the key's events carry it
    // KeysCame: the keys down as they came, where the window system tells.
    std::optional<std::vector<quint32>> downNow;
    // KeysCame: how a fresh press is told from a held key's repeat.
    enum Presses {
        Guessed, // from the keys down and the repeats marked as such
        Told,    // every key going down while the program has the keys is told
        Marked,  // the window system marks every repeat itself
    };
    Presses presses = Guessed;
};

// Tells seen, from now on and as long as owner lives, each move in its turn
// with the input (inTurn, InputGate.h), so the keys' state is always that of
// the moment the key judged was typed.
//
// On X11, through the program's own server connection: a key held down comes
// as presses only, with one release when it is let go, and each release is
// stamped a millisecond early, so that Qt never pairs it with a fresh press
// of the same millisecond as the two halves of a repeat; the keys down as
// the keys come are read from the server; every key going down while the
// program has the keys is told (XInput 2's raw key events, never sent for a
// repeat), so a press the server took is fresh whatever was known before.
// Where no window has the keys and they follow the pointer, they come and
// leave with it. Focus events another client sends count for nothing. A key
// sent to one of the program's windows that is gone by the time it is read
// goes to the window keysWindow() names. A window that goes while it has the
// keys hands them to the window it was opened over itself. Elsewhere only
// the keys coming and leaving are told, with no keys down.
void watchKeys(QObject* owner, std::function<void(const KeyMove&)> seen);

// Whether a window of the program has the keys, as the window system last
// said: where it sends no word of its own of the keys coming (elsewhere than
// on X11), a key it hands the program says so too.
bool keysHere();
void keyArrived();

} // namespace platform
