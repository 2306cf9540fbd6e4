#include "KeyboardState.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

#if QT_CONFIG(xcb)
// The program's own connection to the X server, where it runs on one.
xcb_connection_t* x11Connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = app ? app->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

#endif

// Hands the window system's key events to the window where() names, before
// Qt looks at them. Qt takes one such handler at a time.
class KeyRouter : public QObject,
                  public QWindowSystemEventHandler
#if QT_CONFIG(xcb)
    ,
                  public QAbstractNativeEventFilter
#endif
{
public:
    KeyRouter(QObject* owner, std::function<QWindow*(QWindow*)> where) : QObject(owner), where_(std::move(where))
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
#if QT_CONFIG(xcb)
        if (x11Connection())
            QCoreApplication::instance()->installNativeEventFilter(this);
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

#if QT_CONFIG(xcb)
    // A key sent to a window that is gone by the time it is read (a box the
    // key before it closed) is one Qt drops before it names a window: it is
    // sent on as if to the window the keys belong in.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const uint8_t kind = static_cast<xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        auto* key = static_cast<xcb_key_press_event_t*>(message);
        if (!liveWindow(key->event))
            if (QWindow* to = where_(nullptr); to && to->handle())
                key->event = xcb_window_t(to->winId());
        return false;
    }

    // The program's window of this id, while it has one.
    static QWindow* liveWindow(xcb_window_t id)
    {
        for (QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && w->winId() == id)
                return w;
        return nullptr;
    }
#endif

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
