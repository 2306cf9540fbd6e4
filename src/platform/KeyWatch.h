#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

namespace platform {

// What the window system tells of the keys as it happens.
struct KeyMove {
    enum What {
        Down,     // a key went down under the user's hand, whichever window has the keys
        Up,       // it came up
        KeysCame, // a window of the program has the keys
        KeysLeft, // none has them any more (another program, a grab, nobody)
    };
    What what = Down;
    quint32 scanCode = 0; // Down, Up: as QKeyEvent::nativeScanCode() gives it
    quint32 time = 0;     // Down, Up: the server's, as QKeyEvent::timestamp() gives
                          // it; 0: down already as the watch began
};

// Hands seen, from now on and as long as owner lives, when the keys come to
// the program and leave it, and on X11 every key going down and up (XInput
// 2's raw key events: never for a repeat), in the server's order and ahead of
// the key events they cause; the keys down as it begins come first, as Down
// with no time. The server is asked to send a key held down as presses only,
// with one release when it is let go; where it grants that, each release the
// program is sent is stamped a millisecond early, so that Qt cannot take it
// and a fresh press of the same millisecond for the two halves of a repeat.
// Where the window system tells no keys (offscreen, another platform, an X
// server without XInput 2) only the keys coming and leaving are told.
void watchKeys(QObject* owner, std::function<void(const KeyMove&)> seen);

} // namespace platform
