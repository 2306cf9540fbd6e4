#include "KeyboardState.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#include <xcb/xinput.h>
// The keyboard extension's header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#endif

namespace platform {

namespace {

#if QT_CONFIG(xcb)
// The program's own connection to the X server, where it runs on one: the
// flags below belong to the connection that asks for them.
xcb_connection_t* x11Connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = app ? app->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

// The time a release is stamped with: a millisecond early (see below).
xcb_timestamp_t releaseTime(xcb_timestamp_t sent)
{
    return sent > 1 ? sent - 1 : sent;
}

// A child of its owner: it goes, and stops looking, when the owner does.
class KeyMoveFilter : public QObject, public QAbstractNativeEventFilter {
public:
    KeyMoveFilter(QObject* owner, uint8_t xinput, std::function<void(const KeyMove&)> seen)
        : QObject(owner), xinput_(xinput), seen_(std::move(seen))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind == XCB_GE_GENERIC) {
            const auto* raw = static_cast<const xcb_input_raw_key_press_event_t*>(message);
            if (raw->extension != xinput_ ||
                (raw->event_type != XCB_INPUT_RAW_KEY_PRESS && raw->event_type != XCB_INPUT_RAW_KEY_RELEASE))
                return false;
            const bool down = raw->event_type == XCB_INPUT_RAW_KEY_PRESS;
            seen_({down, raw->detail, down ? raw->time : releaseTime(raw->time)});
            return true; // asked for here only: Qt has no use for it
        }
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        auto* key = static_cast<xcb_key_press_event_t*>(message);
        const bool press = kind == XCB_KEY_PRESS;
        // The server sends a held key as presses only, so a release is the
        // key's own. Qt still takes a release and a press of one millisecond
        // for a repeat and marks both, and a press so marked starts no
        // shortcut (a key tapped again at once, as tools and remote desktops
        // send it): a millisecond earlier, the release pairs with nothing.
        if (!press)
            key->time = releaseTime(key->time);
        // A key event another program sent moves no key the server knows of,
        // and is no repeat.
        if (event->response_type & 0x80)
            seen_({press, key->detail, key->time});
        return false; // only looked at: Qt goes on with it
    }

private:
    uint8_t xinput_;
    std::function<void(const KeyMove&)> seen_;
};

// Asks the server for every key going down and up, whichever window has the
// keys: the raw key events of XInput 2, which are sent to the root window
// and never for a repeat. The extension's opcode, or 0 where it cannot be had.
uint8_t selectRawKeys(xcb_connection_t* c)
{
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_input_id);
    if (!ext || !ext->present)
        return 0;
    struct {
        xcb_input_event_mask_t header;
        uint32_t mask;
    } keys{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_generic_error_t* error = xcb_request_check(c, xcb_input_xi_select_events_checked(c, root, 1, &keys.header));
    const bool selected = !error;
    free(error);
    return selected ? ext->major_opcode : 0;
}
#endif

// Hands the window system's key events on one at a time, each to the window
// where() names when Qt could not take it there, before Qt looks at them. Qt
// takes one such handler at a time, and only through its private interface:
// the public one hands no key over before Qt has picked its window.
//
// A burst of keys is read whole; handed on as read, the keys after one that
// opens or closes a box would act while the box's code still waits, in the
// window under the box, before that code goes on. So a key waits until the
// program has done what the key before it started: until the loop that runs
// next, the main one or that of a box still open, has handled everything
// posted before it. A loop a box has just left ends without another round,
// so the key goes on only after the code that showed the box.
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
        QCoreApplication::instance()->installEventFilter(this);
#if QT_CONFIG(xcb)
        if (x11Connection())
            QCoreApplication::instance()->installNativeEventFilter(this);
#endif
    }
    ~KeyRouter() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type != QWindowSystemInterfacePrivate::Key)
            return QWindowSystemEventHandler::sendEvent(event);
        auto* key = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event);
        if (handling_ || !waiting_.empty()) {
            waiting_.push_back({std::make_unique<QWindowSystemInterfacePrivate::KeyEvent>(*key), nullptr});
            return true;
        }
        handOn(key);
        return true;
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != NextKey)
            return QObject::event(e);
        handling_ = false;
        if (!waiting_.empty()) {
            const Waiting next = std::move(waiting_.front());
            waiting_.pop_front();
            if (next.key)
                handOn(next.key.get());
            else
                handOn(next.text.get());
        }
        return true;
    }

    // A character composed of several keys (a dead accent and a letter) is
    // sent as text the moment its last key is read, ahead of the keys read
    // before it: it takes its turn behind them.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::InputMethod || passing_)
            return false;
        auto* text = static_cast<QInputMethodEvent*>(e);
        if (text->commitString().isEmpty() || !text->preeditString().isEmpty())
            return false;
        if (QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Key))
            QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
        if (!handling_ && waiting_.empty())
            return false;
        waiting_.push_back({nullptr, std::unique_ptr<QInputMethodEvent>(text->clone())});
        return true;
    }

private:
    static constexpr QEvent::Type NextKey = QEvent::Type(QEvent::User + 0x4b);

    struct Waiting {
        std::unique_ptr<QWindowSystemInterfacePrivate::KeyEvent> key;
        std::unique_ptr<QInputMethodEvent> text; // where there is no key
    };

    void handOn(QInputMethodEvent* text)
    {
        handling_ = true;
        QCoreApplication::postEvent(this, new QEvent(NextKey), Qt::LowEventPriority);
        if (QObject* to = QGuiApplication::focusObject()) {
            const bool passing = std::exchange(passing_, true);
            QCoreApplication::sendEvent(to, text);
            passing_ = passing;
        }
    }

    void handOn(QWindowSystemInterfacePrivate::KeyEvent* key)
    {
        // A key meant for no window goes to the focus window, as Qt sends it.
        if (!key->nullWindow() && !takesKeys(key->window.data()))
            key->window = where_(key->window.data());
        handling_ = true;
        // Posted first, at the lowest priority: everything the key posts
        // comes before it.
        QCoreApplication::postEvent(this, new QEvent(NextKey), Qt::LowEventPriority);
        // The window system makes a window the program shows or hides
        // active only after a while; until then Qt would take no shortcut
        // of the window the key goes to (a box's Enter, a menu's Alt+F).
        // Keys come only while the program has them, so the window the
        // program gave them to is the active one.
        QWindow* to = key->window.data();
        if (QWindow* active = QGuiApplication::focusWindow(); to && active != to && !takesKeys(active)) {
            QWindowSystemInterfacePrivate::ActivatedWindowEvent activated(to, Qt::ActiveWindowFocusReason);
            QWindowSystemEventHandler::sendEvent(&activated);
        }
        QWindowSystemEventHandler::sendEvent(key);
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

    static bool takesKeys(QWindow* w)
    {
        return w && w->isVisible() && !QGuiApplicationPrivate::instance()->isWindowBlocked(w);
    }

    std::function<QWindow*(QWindow*)> where_;
    bool handling_ = false; // a key is handed on and not yet done with
    bool passing_ = false;  // composed text handed on now
    std::deque<Waiting> waiting_;
};

} // namespace

void routeKeys(QObject* owner, std::function<QWindow*(QWindow* meantFor)> where)
{
    new KeyRouter(owner, std::move(where));
}

bool watchKeyMoves(QObject* owner, std::function<void(const KeyMove&)> seen)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* c = x11Connection();
    const uint8_t xinput = c ? selectRawKeys(c) : 0;
    if (!xinput)
        return false;
    new KeyMoveFilter(owner, xinput, std::move(seen));
    return true;
#else
    Q_UNUSED(owner);
    Q_UNUSED(seen);
    return false;
#endif
}

bool requestDetectableAutoRepeat()
{
#if QT_CONFIG(xcb)
    xcb_connection_t* c = x11Connection();
    if (!c)
        return false;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!ext || !ext->present)
        return false;
    // Qt has taken the extension into use on this connection already; asking
    // again is harmless and makes the flag request valid on its own.
    xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool usable = use && use->supported;
    free(use);
    if (!usable)
        return false;
    constexpr uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr);
    const bool granted = reply && (reply->supported & flag) && (reply->value & flag);
    free(reply);
    return granted;
#else
    return false;
#endif
}

} // namespace platform
