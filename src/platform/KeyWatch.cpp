#include "KeyWatch.h"

#include "InputGate.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <bitset>
#include <cstdlib>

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

bool here = false;
bool toldByFocus = false; // the window system tells the keys coming and leaving

#if QT_CONFIG(xcb)
xcb_connection_t* connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = app ? app->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

// Asks the server to send a key held down as presses only, with one release
// when it is let go. Without this an X server sends every repeat as a release
// and a press, and on a busy machine the two can reach the program apart, so
// the release passes for the key being let go. True where it was granted.
bool requestDetectableAutoRepeat(xcb_connection_t* c)
{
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
}

xcb_window_t root(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Asks the server for every key going down: XInput 2's raw key presses, sent
// to the root window whichever window has the keys, never for a repeat. The
// extension's opcode, or 0 where it cannot be had.
uint8_t selectRawPresses(xcb_connection_t* c)
{
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_input_id);
    if (!ext || !ext->present)
        return 0;
    struct {
        xcb_input_event_mask_t header;
        uint32_t mask;
    } keys{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS};
    xcb_generic_error_t* error = xcb_request_check(c, xcb_input_xi_select_events_checked(c, root(c), 1, &keys.header));
    free(error);
    return error ? 0 : ext->major_opcode;
}

// The keys down now, as the server keeps them: the same on X11 and through a
// Wayland desktop's X server, which is told the keys held as they come.
std::vector<quint32> keysDown(xcb_connection_t* c)
{
    std::vector<quint32> codes;
    xcb_query_keymap_reply_t* map = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    for (int code = 0; map && code < 256; ++code)
        if (map->keys[code / 8] & (1 << (code % 8)))
            codes.push_back(quint32(code));
    free(map);
    return codes;
}

// The program's window of this id, while it has one.
QWindow* liveWindow(xcb_window_t id)
{
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == id)
            return w;
    return nullptr;
}

// Reads the program's connection as Qt does, each event in the server's
// order, before Qt turns it into the events the gate sees.
class X11Watch : public QObject, public QAbstractNativeEventFilter {
public:
    X11Watch(QObject* owner, xcb_connection_t* c, std::function<void(const KeyMove&)> seen)
        : QObject(owner), c_(c), seen_(std::move(seen))
    {
        stampReleases_ = requestDetectableAutoRepeat(c);
        xinput_ = selectRawPresses(c);
        QCoreApplication::instance()->installNativeEventFilter(this);
        if (QWindow* w = QGuiApplication::focusWindow())
            came(false, w);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        const bool sentByAClient = event->response_type & 0x80;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            auto* key = static_cast<xcb_key_press_event_t*>(message);
            if (kind == XCB_KEY_RELEASE && stampReleases_ && key->time > 1)
                --key->time;
            if (kind == XCB_KEY_PRESS && !sentByAClient)
                pressed(key->detail);
            else if (!sentByAClient)
                down_[key->detail] = false;
            // A key sent to a window that is gone by the time it is read (a
            // box the key before it closed) is one Qt drops before it names
            // a window: it goes to a window that lives, and the gate takes
            // it on from there.
            if (!liveWindow(key->event))
                if (QWindow* to = keysWindow(nullptr); to && to->handle())
                    key->event = xcb_window_t(to->winId());
            return false;
        }
        // The keys come to a window of the program and leave it, grabs
        // included: the server sends both at once when the keys pass between
        // two of its windows.
        if ((kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) && !sentByAClient) {
            const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
            if (kind == XCB_FOCUS_OUT)
                left();
            else
                came(focus->detail == XCB_NOTIFY_DETAIL_POINTER, liveWindow(focus->event));
            return false;
        }
        // While no window has the keys they follow the pointer (the focus
        // flag of its crossings says so), in and out of the program's windows.
        if ((kind == XCB_ENTER_NOTIFY || kind == XCB_LEAVE_NOTIFY) && !sentByAClient) {
            const auto* crossing = static_cast<const xcb_enter_notify_event_t*>(message);
            if ((crossing->same_screen_focus & focusFlag) && crossing->mode == XCB_NOTIFY_MODE_NORMAL &&
                crossing->detail != XCB_NOTIFY_DETAIL_INFERIOR) {
                if (kind == XCB_ENTER_NOTIFY && !here)
                    came(true);
                else if (kind == XCB_LEAVE_NOTIFY && here && followPointer_)
                    left();
            }
            return false;
        }
        if (kind != XCB_GE_GENERIC || !xinput_)
            return false;
        const auto* raw = static_cast<const xcb_input_raw_key_press_event_t*>(message);
        if (raw->extension != xinput_ || raw->event_type != XCB_INPUT_RAW_KEY_PRESS)
            return false;
        rawAsked_ = rawLost_ = false;
        // A key typed into another program is none of this one's business.
        if (here) {
            told_[raw->detail] = true;
            tell({KeyMove::Down, raw->detail, {}, {}});
        }
        return true; // asked for by the watch only
    }

private:
    // The keys came to window, or following the pointer into one of the
    // program's windows.
    void came(bool followingPointer = false, QWindow* window = nullptr)
    {
        here = true;
        followPointer_ = followingPointer;
        told_.reset();
        std::vector<quint32> down = keysDown(c_);
        down_.reset();
        for (quint32 code : down)
            down_[code] = true;
        tell({KeyMove::KeysCame, 0, std::move(down), xinput_ ? KeyMove::Told : KeyMove::Guessed});
        if (window)
            connect(window, &QWindow::visibleChanged, this, &X11Watch::handOnAsItCloses, Qt::UniqueConnection);
    }

    void left()
    {
        here = false;
        tell({KeyMove::KeysLeft, 0, {}, {}});
    }

    // A window that goes while it has the keys hands them to the window it
    // was opened over itself, before it is unmapped. Left to the window
    // manager, they would pass through a window of its own or follow the
    // pointer for a moment, and the keys typed then go astray. Stamped with
    // the time of the input that closed it, so the server refuses it should
    // the keys have moved on since; asked only while that window still has
    // them, so they are never taken from another program.
    void handOnAsItCloses(bool visible)
    {
        auto* closing = qobject_cast<QWindow*>(sender());
        QWindow* to = closing ? closing->transientParent() : nullptr;
        const quint32 time = inputTime();
        if (visible || !to || !closing->handle() || !to->isVisible() || !to->handle() || time == XCB_CURRENT_TIME)
            return;
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const bool has = focus && focus->focus == xcb_window_t(closing->winId());
        free(focus);
        if (has) {
            xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, xcb_window_t(to->winId()), time);
            xcb_flush(c_);
        }
    }

    // A press the server told of no raw press for is a held key's repeat.
    // One of a key not known down was held in from elsewhere (a Wayland
    // desktop's X server tells such a key a moment late), unless the raw
    // presses have stopped coming because another part of the program
    // replaced their request: the server is asked which, once until a raw
    // press comes again, so no held key costs a round trip a repeat; where
    // they stopped they are asked for anew and every such press counts as
    // told until they come again: no key goes deaf.
    void pressed(xcb_keycode_t code)
    {
        const bool told = told_[code], wasDown = down_[code];
        told_[code] = false;
        down_[code] = true;
        if (told || wasDown || !xinput_ || !here)
            return;
        if (!rawAsked_) {
            rawAsked_ = true;
            rawLost_ = !rawPressesSelected();
            if (rawLost_)
                selectRawPresses(c_);
        }
        if (rawLost_)
            tell({KeyMove::Down, code, {}, {}});
    }

    bool rawPressesSelected()
    {
        xcb_input_xi_get_selected_events_reply_t* reply =
            xcb_input_xi_get_selected_events_reply(c_, xcb_input_xi_get_selected_events(c_, root(c_)), nullptr);
        bool selected = false;
        for (auto it = reply ? xcb_input_xi_get_selected_events_masks_iterator(reply) : xcb_input_event_mask_iterator_t{};
             reply && it.rem; xcb_input_event_mask_next(&it))
            if (it.data->deviceid == XCB_INPUT_DEVICE_ALL_MASTER && it.data->mask_len > 0)
                selected |= (*xcb_input_event_mask_mask(it.data) & XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS) != 0;
        free(reply);
        return selected;
    }

    void tell(KeyMove m)
    {
        inTurn([seen = seen_, m = std::move(m)] { seen(m); });
    }

    xcb_connection_t* c_;
    std::function<void(const KeyMove&)> seen_;
    bool stampReleases_ = false;
    uint8_t xinput_ = 0;
    std::bitset<256> told_; // a raw press came, its key's press has not
    std::bitset<256> down_; // as the key events tell, since the keys came
    bool rawAsked_ = false; // the server was asked whether raw presses come, since the last one
    bool rawLost_ = false;  // its answer: they do not
    bool followPointer_ = false; // the keys came following the pointer, and go with it
    static constexpr uint8_t focusFlag = 0x01; // of a crossing's same_screen_focus
};
#endif

} // namespace

void watchKeys(QObject* owner, std::function<void(const KeyMove&)> seen)
{
#if QT_CONFIG(xcb)
    if (xcb_connection_t* c = connection()) {
        here = QGuiApplication::focusWindow() != nullptr;
        toldByFocus = true;
        new X11Watch(owner, c, std::move(seen));
        return;
    }
#endif
    // A Wayland desktop's programs make their repeats themselves, and Qt
    // marks them; the offscreen platform's keys come from tests playing an X
    // server.
    const auto presses = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? KeyMove::Marked
                                                                                               : KeyMove::Guessed;
    auto tell = [seen, presses](Qt::ApplicationState s) {
        here = s == Qt::ApplicationActive;
        const KeyMove m{here ? KeyMove::KeysCame : KeyMove::KeysLeft, 0, {}, presses};
        inTurn([seen, m] { seen(m); });
    };
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, owner, tell);
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        tell(Qt::ApplicationActive);
}

bool keysHere()
{
    return here;
}

void keyArrived()
{
    if (!toldByFocus)
        here = true;
}

} // namespace platform
