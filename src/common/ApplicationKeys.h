#pragma once

// Keys that behave the same in every window of the program, taken once for
// the whole application (InstallWindowRules installs them at start-up):
// - all input passes one gate (InputGate.h), where each key is judged once
//   by the held-key rule (HeldKeys.h): a held Enter presses a button once, a
//   held Space clicks once, on its release, and a repeat starts no shortcut;
// - keys the window system sends to a window that cannot take them go to the
//   newest modal window the program shows, from the moment it shows it, or,
//   with none, to its one window that is not a dialog: the window system's
//   focus gets there only after a while;
// - Alt or Meta with a key that no shortcut took types nothing into a text
//   box and shows nothing, a box with a key filter too;
// - Enter and the keypad Enter press the push button that has the focus, as
//   Space does. A dialog's own buttons already do (a message box's, a file
//   dialog's) and are left to it;
// - a button's access key clicks it at once.
void InstallApplicationKeys();
