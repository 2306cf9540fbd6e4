#include "KeyWatch.h"

#include "X11Keys.h"

#include <QGuiApplication>

#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xinput.h>
// The keyboard extension's header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#endif

namespace platform {

namespace {

#if QT_CONFIG(xcb)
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

// Tells the keys down now, as down from before the watch. Their raw events
// were asked for first, so every move that changes them comes after.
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
    xcb_connection_t* c = x11::connection();
    if (!c)
        return false;
    const bool stampReleases = requestDetectableAutoRepeat(c);
    // Without presses only, a release the program is sent may be half of a
    // repeat, which no move matches: no moves are asked for.
    const uint8_t xinput = stampReleases ? selectRawKeys(c) : 0;
    if (xinput)
        tellKeysDown(c, seen);
    x11::watchKeys(owner, stampReleases, xinput, seen);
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
