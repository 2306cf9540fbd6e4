#pragma once

class QWindow;

// The window the keys belong in when the window system sent them to one
// that cannot take them (platform::routeKeys): the newest modal window the
// program shows, from the moment it shows it; with none, the window it gave
// the keys back to, its one window that is not a dialog. The window system's
// focus gets there only after a while.
QWindow* keysWindow(QWindow* meantFor);
