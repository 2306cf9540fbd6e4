#pragma once

#include <QtGlobal>

#include <vector>

// Keys that behave the same in every window of the program, taken once for
// the whole application (InstallWindowRules installs them at start-up):
// - a key held down acts once, in the window it went down in (HeldKeys.h
//   has the rule): a held Enter presses a button once, a held Space clicks
//   once, on its release, and a repeat starts no shortcut;
// - Alt or Meta with a key that no shortcut took types nothing into a text
//   box and shows nothing, a box with a key filter too;
// - Enter and the keypad Enter press the push button that has the focus, as
//   Space does. A dialog's own buttons already do (a message box's, a file
//   dialog's) and are left to it;
// - keys go to the window the program has given them to (KeysWindow.h),
//   though the window system's focus is not there yet.
// A key pressed anew is never held back.
void InstallApplicationKeys();

// The scan codes of the keys the held-key rule of the installed keys keeps
// anything of.
std::vector<quint32> HeldKeysKept();
