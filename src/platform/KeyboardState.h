#pragma once

#include <QtGlobal>

class QObject;
class QWindow;

#include <functional>

namespace platform {

// Asks the window system to send a key held down as presses only, with one
// release when it is let go. Without this an X server sends every repeat as
// a release and a press, and on a busy machine the two can reach the program
// apart, so the release passes for the key being let go. True where the
// window system granted it (an X server with its keyboard extension); where
// it cannot be had the repeats come as before.
bool requestDetectableAutoRepeat();

// A key going down or coming up under the user's hand, whichever window
// (the program's, another program's, none) has the keys. A key the server
// repeats makes no move: a press the program is sent with no move of its
// key at its time is a repeat.
struct KeyMove {
    bool down = false;
    quint32 scanCode = 0; // as QKeyEvent::nativeScanCode() gives it
    quint32 time = 0;     // the server's, as QKeyEvent::timestamp() gives it; a
                          // release's as its key event is stamped (below)
};

// Hands every KeyMove to seen from now on, in the server's order and ahead
// of the key events it causes, as long as owner lives. A key event another
// program sent to a window of ours counts as a move too. False where the
// window system cannot tell (offscreen, another platform, an X server
// without XInput 2): nothing is handed on. Only once
// requestDetectableAutoRepeat has been granted; each release the program is
// sent is then stamped a millisecond early, so that Qt cannot take it and a
// fresh press of the same millisecond for the two halves of a repeat.
bool watchKeyMoves(QObject* owner, std::function<void(const KeyMove&)> seen);

// A key event the window system sends to a window that cannot take it (one
// a modal window blocks, a hidden one, one that is gone: Qt would drop it)
// goes to the window where(meantFor) names instead (meantFor is null where
// the window is gone), as long as owner lives. The window system's focus
// follows a window the program shows or hides only after a while; the keys
// typed meanwhile are the user's all the same. The keys are handed on one
// at a time, each once the program has done what the one before it started.
void routeKeys(QObject* owner, std::function<QWindow*(QWindow* meantFor)> where);

} // namespace platform
