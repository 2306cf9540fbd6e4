#include "KeyRouter.h"

#include "X11Keys.h"

#include <QGuiApplication>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace platform {

namespace {

// Hands the window system's key events to the window where() names, before
// Qt looks at them: only Qt's private window-system interface is handed a
// key between the window system and the window Qt would drop it for. Qt
// keeps the first such handler and ignores any other installed after it.
class KeyRouter : public QObject, public QWindowSystemEventHandler {
public:
    KeyRouter(QObject* owner, std::function<QWindow*(QWindow*)> where) : QObject(owner), where_(std::move(where))
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
#if QT_CONFIG(xcb)
        if (x11::connection())
            x11::sendKeysOfGoneWindows(this, [this] { return where_(nullptr); });
#endif
    }
    ~KeyRouter() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Key) {
            auto* key = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event);
            // A key meant for no window goes to the focus window, as Qt sends it.
            if (!key->nullWindow() && !takesKeys(key->window.data()))
                key->window = where_(key->window.data());
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    static bool takesKeys(QWindow* w)
    {
        return w && w->isVisible() && !QGuiApplicationPrivate::instance()->isWindowBlocked(w);
    }

    std::function<QWindow*(QWindow*)> where_;
};

} // namespace

void routeKeys(QObject* owner, std::function<QWindow*(QWindow* meantFor)> where)
{
    new KeyRouter(owner, std::move(where));
}

} // namespace platform
