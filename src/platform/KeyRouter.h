#pragma once

#include <QtGlobal>

class QObject;
class QWindow;

#include <functional>

namespace platform {

// A key event the window system sends to a window that cannot take it (one
// a modal window blocks, a hidden one, one that is gone: Qt would drop it)
// goes to the window where(meantFor) names instead (meantFor is null where
// the window is gone), as long as owner lives. The window system's focus
// follows a window the program shows or hides only after a while; the keys
// typed meanwhile are the user's all the same. The keys are handed on one
// at a time, each once the program has done what the one before it started.
void routeKeys(QObject* owner, std::function<QWindow*(QWindow* meantFor)> where);

} // namespace platform
