#include "KeyWatch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>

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

#if QT_CONFIG(xcb)
// The program's own connection to the X server, where it runs on one: the
// flags below belong to the connection that asks for them.
xcb_connection_t* x11Connection()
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

// Asks the server for every key going down and up: the raw key events of
// XInput 2, which are sent to the root window and never for a repeat. The
// extension's opcode, or 0 where it cannot be had.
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

// The time a release is stamped with: a millisecond early (see the header).
xcb_timestamp_t releaseTime(xcb_timestamp_t sent)
{
    return sent > 1 ? sent - 1 : sent;
}

// A child of its owner: it goes, and stops looking, when the owner does.
class KeyMoveFilter : public QObject, public QAbstractNativeEventFilter {
public:
    KeyMoveFilter(QObject* owner, bool stampReleases, uint8_t xinput, std::function<void(const KeyMove&)> seen)
        : QObject(owner), stampReleases_(stampReleases), xinput_(xinput), seen_(std::move(seen))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_GE_GENERIC: {
            const auto* raw = static_cast<const xcb_input_raw_key_press_event_t*>(message);
            if (!xinput_ || raw->extension != xinput_ ||
                (raw->event_type != XCB_INPUT_RAW_KEY_PRESS && raw->event_type != XCB_INPUT_RAW_KEY_RELEASE))
                return false;
            const bool down = raw->event_type == XCB_INPUT_RAW_KEY_PRESS;
            seen_({down ? KeyMove::Down : KeyMove::Up, raw->detail,
                   down || !stampReleases_ ? raw->time : releaseTime(raw->time)});
            return true; // asked for here only: Qt has no use for it
        }
        case XCB_KEY_RELEASE:
            // The server sends a held key as presses only, so a release is
            // the key's own. Qt still takes a release and a press of one
            // millisecond for a repeat and marks both, and a press so marked
            // starts no shortcut (a key tapped again at once, as tools and
            // remote desktops send it): a millisecond earlier, the release
            // pairs with nothing.
            if (stampReleases_) {
                auto* key = static_cast<xcb_key_release_event_t*>(message);
                key->time = releaseTime(key->time);
            }
            return false;
        // The keys come to a window of the program and leave it, grabs
        // included: a pair of events the server makes at once, so no key
        // moves between the two when the focus passes between its windows.
        case XCB_FOCUS_IN:
            seen_({KeyMove::KeysCame});
            return false;
        case XCB_FOCUS_OUT:
            seen_({KeyMove::KeysLeft});
            return false;
        default:
            return false;
        }
    }

private:
    bool stampReleases_;
    uint8_t xinput_;
    std::function<void(const KeyMove&)> seen_;
};

// The keys down now: those the snapshot has that a later move changes come
// after it, as their raw events were asked for before it.
void tellKeysDown(xcb_connection_t* c, const std::function<void(const KeyMove&)>& seen)
{
    xcb_query_keymap_reply_t* map = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!map)
        return;
    for (int code = 0; code < 256; ++code)
        if (map->keys[code / 8] & (1 << (code % 8)))
            seen({KeyMove::Down, quint32(code), 0});
    free(map);
}

bool watchX11(QObject* owner, const std::function<void(const KeyMove&)>& seen)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return false;
    const bool stampReleases = requestDetectableAutoRepeat(c);
    // Without presses only, a release may be half of a repeat: no moves.
    const uint8_t xinput = stampReleases ? selectRawKeys(c) : 0;
    if (xinput)
        tellKeysDown(c, seen);
    new KeyMoveFilter(owner, stampReleases, xinput, seen);
    return true;
}
#endif

} // namespace

void watchKeys(QObject* owner, std::function<void(const KeyMove&)> seen)
{
#if QT_CONFIG(xcb)
    if (watchX11(owner, seen)) {
        if (QGuiApplication::focusWindow())
            seen({KeyMove::KeysCame});
        return;
    }
#endif
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, owner, [seen](Qt::ApplicationState s) {
        seen({s == Qt::ApplicationActive ? KeyMove::KeysCame : KeyMove::KeysLeft});
    });
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        seen({KeyMove::KeysCame});
}

} // namespace platform
