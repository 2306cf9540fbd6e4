#pragma once

#include <QtGlobal>

class QObject;

#include <functional>
#include <optional>

namespace platform {

// Asks the window system to send a key held down as presses only, with one
// release when it is let go. Without this an X server sends every repeat as
// a release and a press, and on a busy machine the two can reach the program
// apart, so the release passes for the key being let go. True where the
// window system granted it (an X server with its keyboard extension); where
// it cannot be had the repeats come as before.
bool requestDetectableAutoRepeat();

// Whether the key of this native scan code is down at this moment, or
// nothing where the window system cannot tell.
std::optional<bool> isKeyDown(quint32 nativeScanCode);

// What the window system sends of the keys, as it sends it: every key event
// of the program's connection, whatever window it is meant for, before Qt
// routes it (Qt drops the keys of a window a modal one blocks), and the
// moment a window of the program gets the keys.
struct SentKey {
    enum Kind { Press, Release, KeysBack } kind;
    quint32 scanCode = 0; // as QKeyEvent::nativeScanCode() gives it
    quint32 time = 0;     // the server's, as QKeyEvent::timestamp() gives it
};

// Hands every SentKey to seen from now on, as long as owner lives. False
// where the window system's own stream cannot be read (offscreen, another
// platform): nothing is handed on. Only once requestDetectableAutoRepeat
// has been granted: a release is then always a key let go, and is stamped so
// that Qt cannot take it for half of a repeat.
bool watchSentKeys(QObject* owner, std::function<void(const SentKey&)> seen);

} // namespace platform
