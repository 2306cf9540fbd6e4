// Keys held down on a real X server (tests/support/run-on-xvfb.sh starts
// one whose keys repeat quickly): the key goes down and up through the
// server's test extension, and the server itself makes the repeats. On any
// other platform these tests have nothing to hold and are skipped.
#include "MDI.h"
#include "frmAbout.h"
#include "frmMainKundali.h"
#include "frmMainZodiac.h"
#include "frmMatch.h"
#include "frmSaveZodiac.h"
#include "frmSunSign.h"
#include "frmTimeZone.h"
#include "frmVedicResult.h"
#include "modSunSign.h"

#include "Forms.h"
#include "ClickLabel.h"
#include "KundaliMatchSteps.h"
#include "QtDesktop.h"
#include "RichTextBox.h"
#include "TestWindow.h"
#include "ShellFixture.h"
#include "Waits.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>
// The keyboard extension's header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr xcb_keysym_t SpaceSym = 0x20, ReturnSym = 0xff0d, AltSym = 0xffe9, UpSym = 0xff52, ControlSym = 0xffe3,
                       F4Sym = 0xffc1;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The first key code whose symbols fit, 0 for none; perCode, where given,
// says how many symbols a key code has.
xcb_keycode_t findKeyCode(const std::function<bool(const xcb_keysym_t* begin, const xcb_keysym_t* end)>& fits,
                          int* perCode = nullptr)
{
    xcb_connection_t* c = connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
    if (!map)
        return 0;
    const int n = map->keysyms_per_keycode;
    if (perCode)
        *perCode = n;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t code = 0;
    for (int i = 0; i < count && !code; ++i)
        if (fits(syms + i * n, syms + (i + 1) * n))
            code = xcb_keycode_t(first + i);
    free(map);
    return code;
}

// The key code the server's keyboard gives a key symbol, 0 for none.
xcb_keycode_t keyCodeOf(xcb_keysym_t sym)
{
    return findKeyCode([sym](const xcb_keysym_t* b, const xcb_keysym_t* e) { return std::find(b, e, sym) != e; });
}

// True once every event the server sent so far has been handled: a round
// trip to the server comes back after them, then they are dispatched.
bool serverEventsHandled()
{
    xcb_connection_t* c = connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QCoreApplication::processEvents();
    return testwait::postedEventsHandled();
}

// A key symbol on a key code the keyboard leaves empty, for as long as it
// lives; the keyboard is given back as it was.
class SpareKey {
public:
    explicit SpareKey(xcb_keysym_t sym)
    {
        code = findKeyCode([](const xcb_keysym_t* b, const xcb_keysym_t* e) {
            return std::all_of(b, e, [](xcb_keysym_t s) { return s == 0; });
        }, &perCode_);
        if (code)
            map(sym);
    }
    ~SpareKey()
    {
        if (code)
            map(0);
    }
    xcb_keycode_t code = 0;

private:
    void map(xcb_keysym_t sym)
    {
        std::vector<xcb_keysym_t> row(std::size_t(perCode_), 0);
        row[0] = row[1] = sym;
        xcb_change_keyboard_mapping(connection(), 1, code, uint8_t(perCode_), row.data());
        xcb_flush(connection());
        serverEventsHandled(); // the program has read the new mapping
    }

    int perCode_ = 0;
};

// Gives the keys to a top-level window as a window manager does when the
// user comes back to it: at the server's present time. A focus change
// stamped with Qt's last event time would lose to any later one (the server
// ignores it), so the window could stay without the keys.
bool keysBackTo(QWidget* window)
{
    xcb_connection_t* c = connection();
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// The keys a test has down; a test that stops early leaves none held.
std::set<xcb_keycode_t> keysDown;

// The server sends the event after delayMs.
void fakeKey(uint8_t type, xcb_keycode_t code, uint32_t delayMs = 0)
{
    xcb_connection_t* c = connection();
    xcb_test_fake_input(c, type, code, delayMs, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    if (type == XCB_KEY_PRESS)
        keysDown.insert(code);
    else
        keysDown.erase(code);
}

// A key tapped: let go ms after it went down, as a quick typist, an
// on-screen keyboard or a remote desktop sends it.
void tap(xcb_keycode_t code, uint32_t ms)
{
    fakeKey(XCB_KEY_PRESS, code);
    fakeKey(XCB_KEY_RELEASE, code, ms);
}

// Types text as a quick typist does, every key let go at once and nothing
// waited for: Shift for a capital.
void typeAhead(const QString& text)
{
    static const xcb_keycode_t shift = keyCodeOf(0xffe1);
    for (QChar c : text) {
        const xcb_keycode_t code = keyCodeOf(c.toLower().unicode());
        if (c.isUpper())
            fakeKey(XCB_KEY_PRESS, shift);
        tap(code, 0);
        if (c.isUpper())
            fakeKey(XCB_KEY_RELEASE, shift);
    }
}

// A window of another program, on a connection of its own, that takes the
// keys as a window manager would hand them to it.
class OtherProgram {
public:
    OtherProgram() : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 40, 40, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(c_, window_);
        xcb_flush(c_);
    }
    ~OtherProgram() { xcb_disconnect(c_); }

    // True once its window is on screen and the pointer has been moved onto it.
    bool pointerOn()
    {
        xcb_connection_t* c = connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        return QTest::qWaitFor([&] {
            xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, 0, root, 20, 20, 0);
            xcb_query_pointer_reply_t* p = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
            const bool on = p && p->child == window_;
            free(p);
            return on;
        });
    }

    // True once it holds the keyboard, whichever window has the keys.
    bool grabKeyboard()
    {
        xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(
            c_, xcb_grab_keyboard(c_, 0, window_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool held = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
        free(grab);
        return held;
    }

    // True once its window has the keys.
    bool takeKeys()
    {
        if (xcb_connection_has_error(c_))
            return false;
        // It can have them only once it is on screen.
        return QTest::qWaitFor([this] {
            xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
            xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
            const bool has = focus && focus->focus == window_;
            free(focus);
            return has;
        });
    }

private:
    xcb_connection_t* c_;
    xcb_window_t window_ = 0;
};

// Keys pressed and let go through a connection of its own, at the times the
// server keeps: the program is not held up meanwhile, and a busy machine
// stretches no hold.
class Typist {
public:
    Typist() : c_(xcb_connect(nullptr, nullptr)) {}
    // Every key it pressed is let go before it goes.
    ~Typist()
    {
        (void)finished();
        xcb_disconnect(c_);
    }

    // The key goes down after waitMs and comes up holdMs later.
    void press(xcb_keycode_t code, uint32_t holdMs, uint32_t waitMs = 0)
    {
        xcb_test_fake_input(c_, XCB_KEY_PRESS, code, waitMs, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, holdMs, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

    // True once the server has sent every key (within 20 s).
    bool finished()
    {
        const xcb_get_input_focus_cookie_t last = xcb_get_input_focus(c_);
        xcb_flush(c_);
        void* reply = nullptr;
        const bool came =
            QTest::qWaitFor([&] { return xcb_poll_for_reply(c_, last.sequence, &reply, nullptr) != 0; }, 20000);
        free(reply);
        return came && !xcb_connection_has_error(c_);
    }

private:
    xcb_connection_t* c_;
};

// One of the keyboard's accessibility controls turned on, with its delay,
// as long as it lives, and the keys repeating only RepeatDelayMs after they
// count, so that a busy machine that holds a key a little longer than meant
// makes no repeat; then the keyboard is as it was.
class KeyboardControl {
public:
    KeyboardControl(uint32_t control, uint16_t delayMs) : control_(control)
    {
        xcb_connection_t* c = connection();
        was_ = xcb_xkb_get_controls_reply(c, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD), nullptr);
        on_ = was_ && set(true, delayMs, RepeatDelayMs);
    }
    ~KeyboardControl()
    {
        if (was_)
            set(was_->enabledControls & control_,
                control_ == XCB_XKB_BOOL_CTRL_SLOW_KEYS ? was_->slowKeysDelay : was_->debounceDelay,
                was_->repeatDelay);
        free(was_);
    }
    bool on() const { return on_; }
    static constexpr uint16_t RepeatDelayMs = 400;

private:
    bool set(bool on, uint16_t delayMs, uint16_t repeatDelayMs)
    {
        xcb_connection_t* c = connection();
        const xcb_xkb_get_controls_reply_t& w = *was_;
        xcb_generic_error_t* error = xcb_request_check(
            c, xcb_xkb_set_controls_checked(
                   c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0, 0, 0, 0, w.mouseKeysDfltBtn, w.groupsWrap,
                   w.accessXOption, control_, on ? control_ : 0,
                   control_ | XCB_XKB_BOOL_CTRL_REPEAT_KEYS | XCB_XKB_CONTROL_CONTROLS_ENABLED, repeatDelayMs,
                   w.repeatInterval,
                   control_ == XCB_XKB_BOOL_CTRL_SLOW_KEYS ? delayMs : w.slowKeysDelay,
                   control_ == XCB_XKB_BOOL_CTRL_BOUNCE_KEYS ? delayMs : w.debounceDelay, w.mouseKeysDelay,
                   w.mouseKeysInterval, w.mouseKeysTimeToMax, w.mouseKeysMaxSpeed, w.mouseKeysCurve,
                   w.accessXTimeout, w.accessXTimeoutMask, w.accessXTimeoutValues, w.accessXTimeoutOptionsMask,
                   w.accessXTimeoutOptionsValues, w.perKeyRepeat));
        free(error);
        xcb_xkb_get_controls_reply_t* now =
            xcb_xkb_get_controls_reply(c, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD), nullptr);
        const bool done = !error && now && bool(now->enabledControls & control_) == on;
        free(now);
        return done;
    }

    uint32_t control_;
    xcb_xkb_get_controls_reply_t* was_ = nullptr;
    bool on_ = false;
};

// Closes a modal window that a test left open, so nothing waits on it.
void closeModal(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

// Closes every modal window still open 20 s after it starts, and every 20 s
// from then on, so a test that left one open fails instead of hanging in its
// loop.
class ModalRescue : public QObject {
public:
    ModalRescue()
    {
        timer_.setInterval(20000);
        connect(&timer_, &QTimer::timeout, this, [] {
            while (QWidget* m = QApplication::activeModalWidget())
                closeModal(m);
        });
    }
    void start() { timer_.start(); }

private:
    QTimer timer_;
};

// Runs step on the next modal window (not `after`) once it has the keys,
// from within its own modal loop. Should none come in time, every modal
// window is closed so the test fails instead of hanging.
class NextModal : public QObject {
public:
    NextModal()
    {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == after_ || QGuiApplication::focusWindow() != m->windowHandle())
                return;
            poll_.stop();
            auto step = std::move(step_);
            step(m);
        });
    }
    void then(std::function<void(QWidget*)> step, QWidget* after = nullptr)
    {
        step_ = std::move(step);
        after_ = after;
        poll_.start();
        rescue_.start();
    }

private:
    QTimer poll_;
    ModalRescue rescue_;
    std::function<void(QWidget*)> step_;
    QPointer<QWidget> after_;
};

// What one widget is sent of one key.
class KeyWatch : public QObject {
public:
    KeyWatch(QWidget* w, xcb_keycode_t code) : code_(code) { w->installEventFilter(this); }
    int presses = 0, releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent*>(e)->nativeScanCode() == code_)
            ++(e->type() == QEvent::KeyPress ? presses : releases);
        return false;
    }

private:
    xcb_keycode_t code_;
};

// How many presses of one key the server has sent the program, whatever
// window they were meant for and whether any widget got them.
class ServerPresses : public QAbstractNativeEventFilter {
public:
    explicit ServerPresses(xcb_keycode_t code) : code_(code) { qApp->installNativeEventFilter(this); }
    ~ServerPresses() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* e = static_cast<const xcb_key_press_event_t*>(message);
        if ((e->response_type & ~0x80) == XCB_KEY_PRESS && e->detail == code_)
            ++count;
        return false;
    }
    int count = 0;

private:
    xcb_keycode_t code_;
};

class HeldKeysOnX11 : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (QGuiApplication::platformName() != QStringLiteral("xcb") || !connection())
            GTEST_SKIP() << "no X server";
        space = keyCodeOf(SpaceSym);
        enter = keyCodeOf(ReturnSym);
        ASSERT_NE(space, 0);
        ASSERT_NE(enter, 0);
        ASSERT_TRUE(showActiveMainWindow());
        ASSERT_TRUE(keysBackTo(&mdi()));
        QTest::mouseClick(mdi().cmdCallMainForm[1], Qt::LeftButton);
        ASSERT_TRUE(forms::isLoaded<frmMainKundali>());
        input = &forms::get<frmMainKundali>();
    }
    void TearDown() override
    {
        forms::setModalLoops(false);
        while (!keysDown.empty())
            fakeKey(XCB_KEY_RELEASE, *keysDown.begin());
        ShellFixture::TearDown();
    }

    // Focus on w, as the server knows it: its keys go there.
    static bool focusOn(QWidget* w)
    {
        w->setFocus();
        return QTest::qWaitFor([w] {
            return QGuiApplication::focusWindow() == w->window()->windowHandle() && QApplication::focusWidget() == w;
        });
    }

    // The sun-sign report of Aries and Leo, opened from its result without
    // its modal loop and brought forward as a click on it does; the modal
    // loops are on from then. Null if it did not open.
    static frmSaveZodiac* openSunSignReport()
    {
        forms::unload<frmSaveZodiac>();
        forms::unload<frmSunSign>();
        modSunSign::state() = modSunSign::State{};
        modSunSign::state().SunSignM = "Aries";
        modSunSign::state().SunSignF = "Leo";
        forms::setModalLoops(false);
        forms::get<frmSunSign>().Show();
        QTest::mouseClick(forms::get<frmSunSign>().cmdSave, Qt::LeftButton);
        forms::setModalLoops(true);
        if (!forms::isLoaded<frmSaveZodiac>())
            return nullptr;
        frmSaveZodiac& report = forms::get<frmSaveZodiac>();
        QTest::mouseClick(report.RTB->viewport(), Qt::LeftButton);
        return &report;
    }

    // Messages show in real boxes, which the keys must reach.
    void showRealMessages()
    {
        desk.onMessage = [this](const FakeDesktop::Message& m) { real.MsgBox(m.text, m.buttons, m.icon, {}); };
    }

    platform::QtDesktop real;
    xcb_keycode_t space = 0, enter = 0;
    frmMainKundali* input = nullptr;
};

} // namespace

// The server sends the held key as presses only and one release when it is
// let go; each press types on.
TEST_F(HeldKeysOnX11, AHeldKeyComesAsPressesAndOneRelease)
{
    QLineEdit* city = input->txtMCity;
    ASSERT_TRUE(focusOn(city));
    KeyWatch watch(city, space);
    fakeKey(XCB_KEY_PRESS, space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.presses >= 6; }));
    EXPECT_EQ(watch.releases, 0) << "the server sent releases while the key was down";
    fakeKey(XCB_KEY_RELEASE, space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.releases == 1; }));
    EXPECT_EQ(city->text(), QString(watch.presses, QLatin1Char(' ')));
}

// Space held on Match Kundali: the button is clicked once, on the release,
// and the message it opens stays open until a key is pressed anew.
TEST_F(HeldKeysOnX11, SpaceHeldOnAButtonOpensOneMessageThatStaysOpen)
{
    frmMainKundali& w = *input;
    ASSERT_TRUE(focusOn(w.cmdCalculate));
    KeyWatch watch(w.cmdCalculate, space);
    forms::setModalLoops(true);
    bool letGo = false, openAfterALook = false, freshKeyAnswered = false;
    int shownWhileHeld = 0;
    desk.onMessage = [&](const FakeDesktop::Message& m) {
        if (!letGo)
            ++shownWhileHeld;
        if (desk.messages.size() == 1)
            QTimer::singleShot(0, [&] {
                QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !QTest::qWaitFor([&] { return !box || QGuiApplication::focusWindow() == box->windowHandle(); }))
                    return;
                // Whatever of the held key was still on its way has come.
                openAfterALook = serverEventsHandled() && box && box->isVisible();
                fakeKey(XCB_KEY_PRESS, enter);
                fakeKey(XCB_KEY_RELEASE, enter);
                freshKeyAnswered = QTest::qWaitFor([&] { return !box || !box->isVisible(); });
                if (box && box->isVisible())
                    box->reject();
            });
        real.MsgBox(m.text, m.buttons, m.icon, {});
    };
    fakeKey(XCB_KEY_PRESS, space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.presses >= 6; }));
    letGo = true;
    fakeKey(XCB_KEY_RELEASE, space);
    // The click on the release shows the message and returns once it is
    // answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty() && !QApplication::activeModalWidget(); }));
    desk.onMessage = nullptr;

    EXPECT_EQ(shownWhileHeld, 0);
    EXPECT_TRUE(openAfterALook);
    EXPECT_TRUE(freshKeyAnswered);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Name"));
}

// A key let go while no window of the program had the keys (another
// program took them, say a web page the key opened) is up once the program
// has them back: pressed again, it is a fresh press, and the name box says
// its message again.
TEST_F(HeldKeysOnX11, AKeyLetGoWhileAnotherHadTheKeysIsPressedAnewAfter)
{
    QLineEdit* name = input->txtMName;
    ASSERT_TRUE(focusOn(name));
    const xcb_keycode_t one = keyCodeOf('1');
    ASSERT_NE(one, 0);
    KeyWatch watch(name, one);
    fakeKey(XCB_KEY_PRESS, one);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.presses >= 3; }));
    EXPECT_EQ(desk.messages.size(), 1u);

    // The keys go nowhere, and the key comes up there.
    xcb_connection_t* c = connection();
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_flush(c);
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
    const int pressesBefore = watch.presses;
    fakeKey(XCB_KEY_RELEASE, one);
    ASSERT_TRUE(serverEventsHandled());
    EXPECT_EQ(watch.releases, 0);

    ASSERT_TRUE(keysBackTo(&mdi()));
    ASSERT_TRUE(showActiveMainWindow());
    ASSERT_TRUE(focusOn(name));
    fakeKey(XCB_KEY_PRESS, one);
    fakeKey(XCB_KEY_RELEASE, one);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.releases == 1; }));
    EXPECT_EQ(watch.presses, pressesBefore + 1);
    ASSERT_EQ(desk.messages.size(), 2u);
    EXPECT_EQ(desk.messages[1].text, frmMainKundali::OnlyCharactersMessage);
    EXPECT_TRUE(name->text().isEmpty());
}

// A box that a tapped Enter opened closes with one more tapped Enter, however
// quickly the first was let go: its release went to the window the box now
// blocks, where no widget gets it, and the key is up all the same.
TEST_F(HeldKeysOnX11, AFreshTapOfEnterClosesTheBoxATapOpened)
{
    frmMainKundali& w = *input;
    showRealMessages();
    desk.onFileDialog = [&](platform::CommonDialog& d, bool) { return real.ShowSave(d); };
    const xcb_keycode_t alt = keyCodeOf(AltSym), h = keyCodeOf('h'), up = keyCodeOf(UpSym);
    ASSERT_NE(alt, 0);
    ASSERT_NE(h, 0);
    ASSERT_NE(up, 0);
    NextModal next;
    using Step = std::function<void(QWidget*)>;
    auto message = [](QWidget* m) { return m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); };
    struct Case {
        const char* name;
        // Taps Enter, which opens the box; then runs closing on it.
        std::function<void(uint32_t ms, const Step& closing)> open;
        std::function<bool(QWidget*)> isTheBox;
    };
    const Case cases[] = {
        {"About Software from the Help menu",
         [&](uint32_t ms, const Step& closing) {
             ASSERT_TRUE(focusOn(w.txtMName));
             fakeKey(XCB_KEY_PRESS, alt);
             tap(h, 0);
             fakeKey(XCB_KEY_RELEASE, alt);
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
             tap(up, 0);
             next.then(closing);
             tap(enter, ms);
         },
         [](QWidget* m) { return qobject_cast<frmAbout*>(m) != nullptr; }},
        {"a refused Enter in the boy's name box",
         [&](uint32_t ms, const Step& closing) {
             ASSERT_TRUE(focusOn(w.txtMName));
             next.then(closing);
             tap(enter, ms);
         },
         [&](QWidget* m) { return message(m) && message(m)->text() == frmMainKundali::OnlyCharactersMessage; }},
        {"Match Kundali with no names",
         [&](uint32_t ms, const Step& closing) {
             ASSERT_TRUE(focusOn(w.cmdCalculate));
             next.then(closing);
             tap(enter, ms);
         },
         [&](QWidget* m) { return message(m) && message(m)->text() == QStringLiteral("Please Enter Your Name"); }},
        {"a report saved to a folder that is not there",
         [&](uint32_t ms, const Step& closing) {
             frmSaveZodiac* report = openSunSignReport();
             ASSERT_NE(report, nullptr);
             ASSERT_TRUE(focusOn(report->cmdSave)) << QApplication::focusWidget();
             // The file dialog, opened by Enter on Save, is answered by Enter
             // too; it says at once that the folder is not there, and is
             // closed once that box is.
             next.then([&, ms, closing](QWidget* dialog) {
                 auto* fd = qobject_cast<QFileDialog*>(dialog);
                 if (!fd)
                     return closeModal(dialog);
                 auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 if (!name)
                     return closeModal(fd);
                 name->setText(tmp.filePath(QStringLiteral("not-there/report.rtf")));
                 next.then(
                     [closing, fd = QPointer<QFileDialog>(fd)](QWidget* box) {
                         closing(box);
                         if (fd)
                             closeModal(fd);
                     },
                     fd);
                 tap(enter, ms);
             });
             tap(enter, ms);
         },
         [&](QWidget* m) {
             return message(m) &&
                    message(m)->text().startsWith(tmp.filePath(QStringLiteral("not-there")) +
                                                  QStringLiteral("\nDirectory not found"));
         }},
    };
    for (const Case& c : cases) {
        for (uint32_t ms : {0u, 15u}) {
            SCOPED_TRACE(std::string(c.name) + ", let go after " + std::to_string(ms) + " ms");
            forms::setModalLoops(true);
            bool opened = false, closedByOneTap = false, done = false;
            const Step closing = [&](QWidget* box) {
                QPointer<QWidget> b = box;
                opened = c.isTheBox(box);
                // Whatever of the tap that opened it was on its way has come.
                serverEventsHandled();
                tap(enter, ms);
                closedByOneTap = QTest::qWaitFor([&] { return !b || !b->isVisible(); });
                if (b && b->isVisible())
                    closeModal(b);
                done = true;
            };
            c.open(ms, closing);
            ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
            EXPECT_TRUE(opened);
            EXPECT_TRUE(closedByOneTap);
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
            ASSERT_TRUE(keysBackTo(&mdi()));
        }
    }
}

// Enter held where its first press closes the window it went down in: the
// time-zone picker (its Quit answers Enter) and the Kundali result's Back.
// The input window that has the keys next gets none of its repeats nor its
// release; pressed anew, Enter acts there again.
TEST_F(HeldKeysOnX11, EnterHeldOnAWindowItClosesActsNowhereElse)
{
    const xcb_keycode_t down = keyCodeOf(0xff54);
    ASSERT_NE(down, 0);
    ServerPresses sent(enter);
    // Holds Enter until the server has repeated it a while.
    auto holdEnter = [&] {
        const int before = sent.count;
        fakeKey(XCB_KEY_PRESS, enter);
        return QTest::qWaitFor([&] { return sent.count >= before + 6; });
    };
    struct Way {
        const char* name;
        std::function<bool()> closeByHoldingEnter; // true once Enter is held
    };
    NextModal next;
    const Way ways[] = {
        {"the picker's Quit",
         [&] {
             bool held = false;
             forms::setModalLoops(true);
             next.then([&](QWidget* picker) {
                 if (!qobject_cast<frmTimeZone*>(picker))
                     return closeModal(picker);
                 tap(down, 0);
                 tap(down, 0);
                 held = holdEnter();
             });
             QTest::mouseClick(forms::get<frmMainKundali>().lblMTZHelp, Qt::LeftButton);
             forms::setModalLoops(false);
             return held && !forms::isLoaded<frmTimeZone>();
         }},
        {"the result's Back",
         [&] {
             frmVedicResult& r = FillKundaliMatch("Aries", "Leo", "Ashwini", "Magha");
             forms::unload<frmMainKundali>();
             r.Show();
             if (!focusOn(r.cmdBack))
                 return false;
             return holdEnter() && !forms::isLoaded<frmVedicResult>();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        desk.messages.clear();
        ASSERT_TRUE(way.closeByHoldingEnter());
        frmMainKundali& w = forms::get<frmMainKundali>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.txtMName; }));
        // The name box refuses Enter with a message: none while it is held.
        const int before = sent.count;
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count >= before + 3; }));
        fakeKey(XCB_KEY_RELEASE, enter);
        ASSERT_TRUE(serverEventsHandled());
        EXPECT_TRUE(desk.messages.empty());
        EXPECT_FALSE(forms::isLoaded<frmTimeZone>());
        tap(enter, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }));
        EXPECT_EQ(desk.messages[0].text, frmMainKundali::OnlyCharactersMessage);
        ASSERT_TRUE(serverEventsHandled());
        EXPECT_EQ(desk.messages.size(), 1u);
    }
}

// A refused key held in a filtered box says its message once and types
// nothing; a key held with Alt types nothing and says nothing.
TEST_F(HeldKeysOnX11, AKeyHeldInAFilteredBoxIsRefusedOnce)
{
    const xcb_keycode_t one = keyCodeOf('1'), q = keyCodeOf('q'), alt = keyCodeOf(AltSym);
    ASSERT_NE(one, 0);
    ASSERT_NE(q, 0);
    ASSERT_NE(alt, 0);
    struct Case {
        QLineEdit* box;
        std::vector<xcb_keycode_t> chord; // the last one is held
        std::size_t messages;
    };
    const Case cases[] = {
        {input->txtMName, {one}, 1},
        {input->txtFName, {alt, q}, 0},
        {input->txtMCity, {alt, q}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        desk.messages.clear();
        ASSERT_TRUE(focusOn(c.box));
        ServerPresses sent(c.chord.back());
        for (xcb_keycode_t k : c.chord)
            fakeKey(XCB_KEY_PRESS, k);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count >= 6; }));
        for (auto k = c.chord.rbegin(); k != c.chord.rend(); ++k)
            fakeKey(XCB_KEY_RELEASE, *k);
        ASSERT_TRUE(serverEventsHandled());
        EXPECT_EQ(desk.messages.size(), c.messages);
        EXPECT_TRUE(c.box->text().isEmpty());
    }
}

// The same server, for the keys of the document area.
using ChildWindowsOnX11 = HeldKeysOnX11;

// Ctrl+F4 closes the test window that has the keys, as its close box does,
// on a desktop whose own key for that is another.
TEST_F(ChildWindowsOnX11, CtrlF4ClosesTheActiveTestWindow)
{
    const xcb_keycode_t control = keyCodeOf(ControlSym), f4 = keyCodeOf(F4Sym);
    ASSERT_NE(control, 0);
    ASSERT_NE(f4, 0);
    auto ctrlF4 = [&] {
        fakeKey(XCB_KEY_PRESS, control);
        tap(f4, 0);
        fakeKey(XCB_KEY_RELEASE, control);
    };
    ASSERT_TRUE(focusOn(input->txtMName));
    ctrlF4();
    EXPECT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<frmMainKundali>(); }));
    EXPECT_TRUE(WelcomePanelVisible());

    frmVedicResult& result = FillKundaliMatch("Aries", "Leo", "Ashwini", "Magha");
    result.Show();
    ASSERT_TRUE(focusOn(result.cmdBack));
    ctrlF4();
    EXPECT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<frmVedicResult>(); }));
    EXPECT_TRUE(desk.messages.empty());
}

// A key let go and pressed again within the same millisecond (a tool or a
// remote desktop typing) is pressed anew: a shortcut that takes no repeats
// still starts.
TEST_F(HeldKeysOnX11, AKeyTappedTwiceInOneMillisecondStartsItsShortcutTwice)
{
    const xcb_keycode_t f9 = keyCodeOf(0xffc6);
    ASSERT_NE(f9, 0);
    ASSERT_TRUE(focusOn(input->txtMName));
    QShortcut shortcut(QKeySequence(Qt::Key_F9), &mdi());
    shortcut.setContext(Qt::ApplicationShortcut);
    shortcut.setAutoRepeat(false);
    int started = 0;
    QObject::connect(&shortcut, &QShortcut::activated, [&] { ++started; });
    xcb_connection_t* c = connection();
    for (uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE, XCB_KEY_PRESS, XCB_KEY_RELEASE})
        xcb_test_fake_input(c, type, f9, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return started == 2; })) << started;
}

// The Enter that closes a box goes down in the box; the box goes at once,
// and while the window manager passes the keys back, its release goes to
// another program's window. A fresh tap after that opens the box again,
// round after round.
TEST_F(HeldKeysOnX11, AFreshTapActsThoughTheReleaseBeforeItWentElsewhere)
{
    OtherProgram other;
    showRealMessages();
    ASSERT_TRUE(focusOn(input->txtMName));
    forms::setModalLoops(true);
    NextModal next;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        bool closed = false, releasedElsewhere = false, done = false;
        next.then([&](QWidget* box) {
            QPointer<QWidget> b = box;
            serverEventsHandled();
            fakeKey(XCB_KEY_PRESS, enter);
            closed = QTest::qWaitFor([&] { return !b || !b->isVisible(); });
            releasedElsewhere = other.takeKeys();
            fakeKey(XCB_KEY_RELEASE, enter);
            serverEventsHandled();
            (void)keysBackTo(&mdi());
            if (b && b->isVisible())
                closeModal(b);
            done = true;
        });
        tap(enter, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
        EXPECT_TRUE(closed);
        EXPECT_TRUE(releasedElsewhere);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == input->txtMName; }));
    }
    ASSERT_EQ(desk.messages.size(), 3u);
    EXPECT_EQ(desk.messages[2].text, frmMainKundali::OnlyCharactersMessage);
}

// Keys typed on at full speed through a box that one of them opens: the
// ones after it reach the box before the window system gives it the focus,
// and the ones after the box is gone reach the window under it.
TEST_F(HeldKeysOnX11, KeysTypedAheadThroughABoxReachTheWindowThatHasThem)
{
    showRealMessages();
    forms::setModalLoops(true);
    ModalRescue rescue;
    rescue.start();

    // Enter, Enter on the sun-sign check with no names: the box opens and
    // the second Enter closes it.
    QTest::mouseClick(mdi().cmdCallMainForm[5], Qt::LeftButton);
    frmMainZodiac& zodiac = forms::get<frmMainZodiac>();
    ASSERT_TRUE(focusOn(zodiac.cmdSunSign));
    tap(enter, 0);
    tap(enter, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Name"));

    // In the Kundali name box, which refuses Enter with a box of its own.
    desk.messages.clear();
    QTest::mouseClick(mdi().cmdCallMainForm[1], Qt::LeftButton);
    frmMainKundali& kundali = forms::get<frmMainKundali>();
    ASSERT_TRUE(focusOn(kundali.txtMName));
    typeAhead(QStringLiteral("Ann"));
    tap(enter, 0);
    tap(enter, 0);
    typeAhead(QStringLiteral("Lee"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kundali.txtMName->text() == QStringLiteral("AnnLee"); }))
        << kundali.txtMName->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, frmMainKundali::OnlyCharactersMessage);
}

// Typing on at full speed after the Enter that closes a box: the keys after
// it were sent to the box, which is gone by the time they are read, and
// reach the window under it.
TEST_F(HeldKeysOnX11, KeysTypedOnAfterTheEnterThatClosesABoxReachTheWindowUnderIt)
{
    showRealMessages();
    const xcb_keycode_t one = keyCodeOf('1');
    ASSERT_NE(one, 0);
    QLineEdit* name = input->txtMName;
    ASSERT_TRUE(focusOn(name));
    forms::setModalLoops(true);
    NextModal next;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        name->clear();
        bool done = false;
        next.then([&](QWidget*) {
            serverEventsHandled();
            tap(enter, 0);
            typeAhead(QStringLiteral("Abcdefghij"));
            done = true;
        });
        tap(one, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == QStringLiteral("Abcdefghij"); }))
            << name->text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    }
}

// Enter goes down while another program or no window at all has the keys,
// and is held as the keys come to the program, on the Astro launcher: its
// repeats open nothing. Let go and tapped anew, it opens the Astro test.
TEST_F(HeldKeysOnX11, AKeyHeldIntoTheProgramActsNowhereUntilPressedAnew)
{
    forms::unload<frmMainKundali>();
    QPushButton* astro = mdi().cmdCallMainForm[0];
    struct Way {
        const char* name;
        std::function<bool(OtherProgram&)> takeTheKeys;
    };
    const Way ways[] = {
        {"another program's window has them", [](OtherProgram& other) { return other.takeKeys(); }},
        {"no window has them",
         [](OtherProgram&) {
             xcb_connection_t* c = connection();
             xcb_set_input_focus(c, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
             xcb_flush(c);
             return QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; });
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        forms::unload<frmMatch>();
        ASSERT_TRUE(keysBackTo(&mdi()));
        ASSERT_TRUE(focusOn(astro));
        OtherProgram other;
        ASSERT_TRUE(way.takeTheKeys(other));
        ServerPresses sent(enter);
        fakeKey(XCB_KEY_PRESS, enter);
        ASSERT_TRUE(serverEventsHandled());
        ASSERT_TRUE(keysBackTo(&mdi()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count >= 4; }));
        fakeKey(XCB_KEY_RELEASE, enter);
        ASSERT_TRUE(serverEventsHandled());
        ASSERT_TRUE(testwait::buttonsReleased());
        EXPECT_FALSE(forms::isLoaded<frmMatch>());
        EXPECT_EQ(QApplication::focusWidget(), astro);

        tap(enter, 0);
        EXPECT_TRUE(QTest::qWaitFor([] { return forms::isLoaded<frmMatch>(); }));
    }
}

// Where the server's key moves stop coming (a later Qt that asks for XInput
// 2's events on the root window for itself replaces the program's request),
// every key still acts: letters type, a fresh tap acts, a held key acts once.
TEST_F(HeldKeysOnX11, KeysActWhenNoMovesCome)
{
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto selectRawKeys = [&](uint32_t mask) {
        struct {
            xcb_input_event_mask_t header;
            uint32_t mask;
        } keys{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, mask};
        xcb_generic_error_t* error = xcb_request_check(c, xcb_input_xi_select_events_checked(c, root, 1, &keys.header));
        free(error);
        return !error;
    };
    ASSERT_TRUE(selectRawKeys(0));
    struct Restore {
        std::function<bool(uint32_t)> select;
        ~Restore() { select(XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE); }
    } restore{selectRawKeys};

    const xcb_keycode_t one = keyCodeOf('1');
    ASSERT_NE(one, 0);
    QLineEdit* name = input->txtMName;
    ASSERT_TRUE(focusOn(name));
    typeAhead(QStringLiteral("Abba"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == QStringLiteral("Abba"); })) << name->text().toStdString();
    ServerPresses sent(one);
    fakeKey(XCB_KEY_PRESS, one);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count >= 6; }));
    fakeKey(XCB_KEY_RELEASE, one);
    ASSERT_TRUE(serverEventsHandled());
    ASSERT_EQ(desk.messages.size(), 1u);
    tap(one, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.messages.size() == 2u; }));
    ASSERT_TRUE(serverEventsHandled());
    EXPECT_EQ(desk.messages.size(), 2u);
    EXPECT_EQ(name->text(), QStringLiteral("Abba"));
}

// Every key the server accepts acts once where it went, with the keyboard's
// accessibility controls on as a user sets them: Slow Keys (a key counts
// only once held a while, and its press is stamped with that time), Bounce
// Keys (a press too soon after the key's release is dropped) and Sticky Keys
// (a modifier tapped holds for the next key). A refused key held down says
// its message once all the same.
TEST_F(HeldKeysOnX11, EveryKeyTheServerAcceptsActsOnceWithTheAccessibilityControls)
{
    const xcb_keycode_t a = keyCodeOf('a'), b = keyCodeOf('b'), c = keyCodeOf('c'), d = keyCodeOf('d'),
                        one = keyCodeOf('1'), shift = keyCodeOf(0xffe1);
    for (xcb_keycode_t code : {a, b, c, d, one, shift})
        ASSERT_NE(code, 0);
    struct Stroke {
        xcb_keycode_t code;
        uint32_t holdMs, waitMs;
    };
    struct Case {
        const char* name;
        uint32_t control;
        uint16_t delayMs;
        std::vector<Stroke> strokes;
        QString typed;
        uint32_t refusedHoldMs; // '1', held in the name box
    };
    // The server repeats a key 400 ms after it counts, every 30 ms.
    const Case cases[] = {
        {"Slow Keys, 100 ms", XCB_XKB_BOOL_CTRL_SLOW_KEYS, 100,
         {{a, 200, 0}, {b, 200, 0}, {c, 200, 0}, {d, 40, 0}}, QStringLiteral("abc"), 800},
        {"Slow Keys, 500 ms", XCB_XKB_BOOL_CTRL_SLOW_KEYS, 500,
         {{a, 650, 0}, {b, 650, 0}, {d, 300, 0}, {c, 650, 0}}, QStringLiteral("abc"), 1200},
        {"Bounce Keys, 300 ms", XCB_XKB_BOOL_CTRL_BOUNCE_KEYS, 300,
         {{a, 40, 0}, {a, 40, 50}, {a, 40, 600}, {b, 40, 0}, {c, 40, 0}}, QStringLiteral("aabc"), 800},
        {"Sticky Keys", XCB_XKB_BOOL_CTRL_STICKY_KEYS, 0,
         {{shift, 40, 0}, {a, 40, 0}, {b, 40, 0}, {c, 40, 0}}, QStringLiteral("Abc"), 800},
    };
    QLineEdit* name = input->txtMName;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        name->clear();
        desk.messages.clear();
        ASSERT_TRUE(focusOn(name));
        KeyboardControl control(k.control, k.delayMs);
        ASSERT_TRUE(control.on());
        {
            Typist typist;
            for (const Stroke& s : k.strokes)
                typist.press(s.code, s.holdMs, s.waitMs);
            ASSERT_TRUE(typist.finished());
        }
        ASSERT_TRUE(serverEventsHandled());
        EXPECT_EQ(name->text(), k.typed);
        EXPECT_TRUE(desk.messages.empty());
        ServerPresses sent(one);
        {
            Typist typist;
            typist.press(one, k.refusedHoldMs);
            ASSERT_TRUE(typist.finished());
        }
        ASSERT_TRUE(serverEventsHandled());
        EXPECT_GE(sent.count, 3) << "the server did not repeat the key";
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text, frmMainKundali::OnlyCharactersMessage);
        EXPECT_EQ(name->text(), k.typed);
    }
}

// Keys typed into another program's window, or while another program holds
// the keyboard, leave nothing behind: back in the program, every key typed
// acts, those typed and held elsewhere included once pressed anew.
TEST_F(HeldKeysOnX11, KeysTypedElsewhereLeaveNoTrace)
{
    struct Way {
        const char* name;
        bool (OtherProgram::*takes)();
    };
    for (const Way& way : {Way{"its window has the keys", &OtherProgram::takeKeys},
                           Way{"it holds the keyboard", &OtherProgram::grabKeyboard}}) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(keysBackTo(&mdi()));
        ASSERT_TRUE(focusOn(input->txtMName));
        typeAhead(QStringLiteral("Ann"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return input->txtMName->text() == QStringLiteral("Ann"); }));
        {
            OtherProgram other;
            ASSERT_TRUE((other.*way.takes)());
            typeAhead(QStringLiteral("Thequickbrownfoxjumpsove"));
            ASSERT_TRUE(serverEventsHandled());
        }
        ASSERT_TRUE(keysBackTo(&mdi()));
        typeAhead(QStringLiteral("Thequickbrownfoxjumpsove"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return input->txtMName->text() == QStringLiteral("AnnThequickbrownfoxjumpsove"); }))
            << input->txtMName->text().toStdString();
        input->txtMName->clear();
    }
}

// Tells of every window shown.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(std::function<void(QWidget*)> shown) : shown_(std::move(shown)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            shown_(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> shown_;
};

// The same server, for the order keys act in: each burst is sent whole with
// no pause, as a fast typist on a busy machine delivers it, and each key
// must act on what the keys before it left.
class KeyOrderOnX11 : public HeldKeysOnX11 {
protected:
    void SetUp() override
    {
        HeldKeysOnX11::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        alt = keyCodeOf(AltSym);
        ASSERT_NE(alt, 0);
        showRealMessages();
        forms::setModalLoops(true);
        rescue.start();
    }

    void altTap(char letter)
    {
        fakeKey(XCB_KEY_PRESS, alt);
        tap(keyCodeOf(xcb_keysym_t(letter)), 0);
        fakeKey(XCB_KEY_RELEASE, alt);
    }

    // Once the keys sent so far are all handled and no box is left open.
    static bool settled()
    {
        return serverEventsHandled() && QTest::qWaitFor([] { return !QApplication::activeModalWidget(); });
    }

    xcb_keycode_t alt = 0;
    ModalRescue rescue;
};

// The sun-sign check with no names, pressed by its access key or by Space,
// then Enter and three letters: the check's box opens and closes, and the
// letters go where the check put the focus.
TEST_F(KeyOrderOnX11, KeysAfterAButtonPressedByTheKeysActOnWhatItLeft)
{
    forms::unload<frmMainKundali>();
    QTest::mouseClick(mdi().cmdCallMainForm[5], Qt::LeftButton);
    frmMainZodiac& zodiac = forms::get<frmMainZodiac>();
    struct Case {
        const char* name;
        QWidget* focus;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"Alt+Z in the first name box", zodiac.txtNameM, [&] { altTap('z'); }},
        {"Space on the check button", zodiac.cmdSunSign, [&] { tap(space, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk.messages.clear();
        zodiac.txtNameM->clear();
        ASSERT_TRUE(focusOn(c.focus));
        c.press();
        tap(enter, 0);
        typeAhead(QStringLiteral("xyz"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return zodiac.txtNameM->text() == QStringLiteral("xyz"); }))
            << zodiac.txtNameM->text().toStdString();
        ASSERT_TRUE(settled());
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Name"));
        EXPECT_TRUE(zodiac.txtNameF->text().isEmpty());
    }
}

// Match Kundali by its access key with the boy's name empty, and a refused
// digit at once after: the digit reaches the check's box, not the name box
// under it, so one box is open.
TEST_F(KeyOrderOnX11, AKeyAfterAnAccessKeyReachesTheBoxItOpened)
{
    ASSERT_TRUE(focusOn(input->txtMName));
    bool oneBox = false;
    NextModal next;
    next.then([&](QWidget* box) {
        serverEventsHandled();
        testwait::postedEventsHandled();
        oneBox = QApplication::activeModalWidget() == box && desk.messages.size() == 1;
        tap(enter, 0);
    });
    altTap('k');
    tap(keyCodeOf('1'), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(oneBox);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Name"));
    EXPECT_TRUE(input->txtMName->text().isEmpty());
}

// The main window's Help menu by its keys: About opens, Enter closes it,
// and the Alt+F typed on at once opens the File menu. (On this server, with
// no window manager, the keys may leave the program a moment after, which
// closes the menu again: what counts is that it opened, after About.)
TEST_F(KeyOrderOnX11, KeysAfterAMenuAndTheBoxItOpenedReachTheMenuBar)
{
    forms::unload<frmMainKundali>();
    ASSERT_TRUE(focusOn(mdi().cmdCallMainForm[0]));
    QStringList shown;
    ShowWatch watch([&](QWidget* w) {
        if (qobject_cast<frmAbout*>(w))
            shown << QStringLiteral("About");
        else if (auto* menu = qobject_cast<QMenu*>(w))
            shown << menu->title();
    });
    altTap('h');
    tap(keyCodeOf('a'), 0);
    tap(enter, 0);
    altTap('f');
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 3; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(shown, QStringList({QStringLiteral("&Help"), QStringLiteral("About"), QStringLiteral("&File")}));
    EXPECT_FALSE(forms::isLoaded<frmAbout>());
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// A report's Save by its access key, a name typed at once into the dialog
// and Enter, Enter: the dialog takes the name and says at once that no file
// can be made there (whoever runs the test), and the second Enter closes
// the box that says so; the dialog stays open with the name.
TEST_F(KeyOrderOnX11, ANameTypedAfterSaveReachesTheDialogAndEnterTheBoxAfterIt)
{
    desk.onFileDialog = [&](platform::CommonDialog& d, bool) { return real.ShowSave(d); };
    frmSaveZodiac* report = openSunSignReport();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(focusOn(report->RTB));
    const QString target = QStringLiteral("/proc/x.rtf");
    QStringList boxes;
    ShowWatch watch([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            boxes << box->text();
    });
    // Looked at in the dialog once the keys are done with, then closed.
    QString named;
    bool boxClosed = false, done = false;
    NextModal next;
    next.then([&](QWidget* dialog) {
        boxClosed = QTest::qWaitFor([&] { return !boxes.isEmpty() && QApplication::activeModalWidget() == dialog; });
        serverEventsHandled();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            named = name->text();
        closeModal(dialog);
        done = true;
    });
    altTap('s');
    typeAhead(target);
    tap(enter, 0);
    tap(enter, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(boxClosed);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("/proc\nThis folder cannot be written to: "))) << boxes[0].toStdString();
    EXPECT_EQ(named, target);
    EXPECT_TRUE(desk.messages.empty());
}

// A window closed while a box its code opened waits (a refused key's box,
// then its frame closed, as Ctrl+F4 typed ahead did once it reached the
// window under the box): it stays until the box is answered and the code
// after it has run, then goes.
TEST_F(KeyOrderOnX11, AWindowClosedWhileItsBoxWaitsGoesOnceItsCodeHasReturned)
{
    QPointer<frmMainKundali> w = input;
    ASSERT_TRUE(focusOn(w->txtMName));
    bool stayedWhileWaiting = false;
    NextModal next;
    next.then([&](QWidget*) {
        serverEventsHandled();
        w->frame()->close();
        testwait::postedEventsHandled();
        stayedWhileWaiting = w && forms::isLoaded<frmMainKundali>();
        tap(enter, 0);
    });
    tap(keyCodeOf('1'), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(stayedWhileWaiting);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !forms::isLoaded<frmMainKundali>(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, frmMainKundali::OnlyCharactersMessage);
}

// A dead accent and a letter make one character, which the program is sent
// as text the moment the letter is read: typed in one burst after other
// letters, it still comes after them.
TEST_F(KeyOrderOnX11, ACharacterComposedOfTwoKeysComesInTheOrderTyped)
{
    const SpareKey deadAcute(0xfe51);
    ASSERT_NE(deadAcute.code, 0);
    const xcb_keycode_t dead = deadAcute.code;

    QLineEdit* city = input->txtMCity;
    ASSERT_TRUE(focusOn(city));
    typeAhead(QStringLiteral("caf"));
    tap(dead, 0);
    typeAhead(QStringLiteral("e e"));
    tap(dead, 0);
    typeAhead(QStringLiteral("e"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return city->text() == QStringLiteral("caf\u00e9 e\u00e9"); }))
        << city->text().toStdString();
}

namespace {

// The pointer moved onto w's middle by the server's test extension, in line
// with the keys sent before.
void fakePointerTo(QWidget* w)
{
    xcb_connection_t* c = connection();
    const QPoint at = w->mapToGlobal(w->rect().center());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, 0, root, int16_t(at.x()), int16_t(at.y()), 0);
    xcb_flush(c);
}

// The same, and its left button clicked there.
void fakeClick(QWidget* w)
{
    fakePointerTo(w);
    xcb_connection_t* c = connection();
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, 0, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, 0, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

// A focus change another client makes up and sends to w's window: the
// server's focus does not move.
void forgeFocusOut(QWidget* w)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_focus_out_event_t e{};
    e.response_type = XCB_FOCUS_OUT;
    e.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    e.event = xcb_window_t(w->window()->winId());
    e.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(c, 0, e.event, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char*>(&e));
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // sent
    xcb_disconnect(c);
}

// A window manager as far as the keys go, on a connection of its own, for as
// long as it lives: the program asks it to make a window active and it does,
// but only after a while, as one on a busy machine does. Meanwhile, should
// the keys fall back to the root (the window that had them went without
// handing them on), it puts them on a window of its own at once, as a real
// one does, and the keys typed then reach no program. The program asks it
// only where the server's root window said a window manager makes windows
// active as the program started (announceWindowManager).
class SlowWindowManager {
public:
    explicit SlowWindowManager(int delayMs) : c_(xcb_connect(nullptr, nullptr)), delayMs_(delayMs)
    {
        if (xcb_connection_has_error(c_))
            return;
        activeWindow_ = atom(c_, "_NET_ACTIVE_WINDOW");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        // The program's requests and the keys falling back come to the root window.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(c_, screen->root, XCB_CW_EVENT_MASK, &mask);
        own_ = xcb_generate_id(c_);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, own_, screen->root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                          &overrideRedirect);
        xcb_map_window(c_, own_);
        xcb_flush(c_);
        QObject::connect(&poll_, &QTimer::timeout, [this] { readRequests(); });
        poll_.start(1);
    }
    ~SlowWindowManager() { xcb_disconnect(c_); }

    // With LT_ANNOUNCE_WINDOW_MANAGER=1, the root window says so before the
    // program connects. The connection stays open: a server that loses its
    // last client starts afresh, without the word.
    static bool announce()
    {
        if (qgetenv("LT_ANNOUNCE_WINDOW_MANAGER") != "1")
            return false;
        static xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1, &active);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // done
        return true;
    }

    // Whether the program asks a window manager to make its windows active.
    static bool announced()
    {
        xcb_connection_t* c = connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 64), nullptr);
        const auto* atoms = p ? static_cast<const xcb_atom_t*>(xcb_get_property_value(p)) : nullptr;
        const bool has = atoms && std::count(atoms, atoms + p->value_len, atom(c, "_NET_ACTIVE_WINDOW")) > 0;
        free(p);
        return has;
    }

    xcb_window_t window() const { return own_; }
    int activations = 0; // windows it was asked to make active
    int fallbacks = 0;   // times it took the keys itself

private:
    static xcb_atom_t atom(xcb_connection_t* c, const char* name)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    }

    void readRequests()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const uint8_t kind = e->response_type & ~0x80;
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (kind == XCB_CLIENT_MESSAGE && m->type == activeWindow_) {
                ++activations;
                const xcb_window_t w = m->window;
                QTimer::singleShot(delayMs_, &poll_, [this, w] {
                    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
                    xcb_flush(c_);
                });
            } else if (kind == XCB_FOCUS_IN && !(e->response_type & 0x80)) {
                ++fallbacks;
                xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, own_, XCB_CURRENT_TIME);
                xcb_flush(c_);
            }
            free(e);
        }
    }

    xcb_connection_t* c_;
    int delayMs_;
    xcb_atom_t activeWindow_ = 0;
    xcb_window_t own_ = 0;
    QTimer poll_;
};

// Keys and clicks mixed: each acts in the order given, a click included,
// whether the program reads them as they come or all at once after a busy
// moment (a slow paint, a loaded machine).
class InputOrderOnX11 : public KeyOrderOnX11 {
protected:
    void SetUp() override
    {
        KeyOrderOnX11::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        forms::unload<frmMainKundali>();
        QTest::mouseClick(mdi().cmdCallMainForm[5], Qt::LeftButton);
        zodiac = &forms::get<frmMainZodiac>();
    }

    // Sends the burst, the program reading it at once or, busy, only once
    // the whole of it has come.
    static void burst(bool busy, const std::function<void()>& send)
    {
        send();
        if (busy) {
            xcb_connection_t* c = connection();
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            QTest::qSleep(300);
        }
    }

    frmMainZodiac* zodiac = nullptr;
};

} // namespace

TEST_F(InputOrderOnX11, AClickWaitsForTheKeysTypedBeforeIt)
{
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "quiet");
        // Letters, a click in the other name box, letters.
        zodiac->txtNameM->clear();
        zodiac->txtNameF->clear();
        desk.messages.clear();
        ASSERT_TRUE(focusOn(zodiac->txtNameM));
        burst(busy, [&] {
            typeAhead(QStringLiteral("abcdefgh"));
            fakeClick(zodiac->txtNameF);
            typeAhead(QStringLiteral("xyz"));
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return zodiac->txtNameF->text() == QStringLiteral("xyz"); }))
            << zodiac->txtNameF->text().toStdString();
        ASSERT_TRUE(settled());
        EXPECT_EQ(zodiac->txtNameM->text(), QStringLiteral("abcdefgh"));
        EXPECT_EQ(zodiac->txtNameF->text(), QStringLiteral("xyz"));

        // Letters, then a click on the check, which asks for the other name
        // over a box that holds every letter.
        zodiac->txtNameM->clear();
        zodiac->txtNameF->clear();
        ASSERT_TRUE(focusOn(zodiac->txtNameM));
        QString nameAtTheBox;
        desk.onMessage = [&](const FakeDesktop::Message& m) {
            nameAtTheBox = zodiac->txtNameM->text();
            real.MsgBox(m.text, m.buttons, m.icon, {});
        };
        NextModal box;
        box.then([&](QWidget*) { tap(enter, 0); });
        burst(busy, [&] {
            typeAhead(QStringLiteral("abc"));
            fakeClick(zodiac->cmdSunSign);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }));
        ASSERT_TRUE(settled());
        EXPECT_EQ(nameAtTheBox, QStringLiteral("abc"));
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Partner's Name"));
        EXPECT_EQ(zodiac->txtNameM->text(), QStringLiteral("abc"));
        showRealMessages();
    }
}

// A key typed just before a click on a launcher acts in the window it was
// typed into (which the launcher then closes), not in the one it opens.
TEST_F(InputOrderOnX11, AKeyBeforeAClickOnALauncherStaysWhereItWasTyped)
{
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "quiet");
        forms::unload<frmMainZodiac>();
        QTest::mouseClick(mdi().cmdCallMainForm[1], Qt::LeftButton);
        QLineEdit* name = forms::get<frmMainKundali>().txtMName;
        QString typed;
        QObject::connect(name, &QLineEdit::textChanged, [&](const QString& t) { typed = t; });
        ASSERT_TRUE(focusOn(name));
        burst(busy, [&] {
            typeAhead(QStringLiteral("ab"));
            fakeClick(mdi().cmdCallMainForm[5]);
        });
        ASSERT_TRUE(QTest::qWaitFor([] { return forms::isLoaded<frmMainZodiac>(); }));
        ASSERT_TRUE(settled());
        EXPECT_EQ(typed, QStringLiteral("ab"));
        EXPECT_TRUE(forms::get<frmMainZodiac>().txtNameM->text().isEmpty());
    }
}

// A focus change another program makes up leaves the program's keys alone.
TEST_F(InputOrderOnX11, AFocusChangeAnotherProgramMakesUpLeavesTheKeysActing)
{
    ASSERT_TRUE(focusOn(zodiac->txtNameM));
    typeAhead(QStringLiteral("abc"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zodiac->txtNameM->text() == QStringLiteral("abc"); }));
    forgeFocusOut(zodiac->txtNameM);
    typeAhead(QStringLiteral("xyz"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return zodiac->txtNameM->text() == QStringLiteral("abcxyz"); }))
        << zodiac->txtNameM->text().toStdString();
}

// With no window manager the keys may be on no window and follow the pointer
// (the focus on the pointer's root): they come to the program as the pointer
// does and leave with it, and leave as another program takes them. A key
// held down in another program meanwhile acts nowhere here, its repeats nor
// its release; pressed anew it acts once.
TEST_F(HeldKeysOnX11, WhileTheKeysFollowThePointerAKeyHeldInAnotherProgramActsNowhere)
{
    const xcb_keycode_t x = keyCodeOf('x');
    ASSERT_NE(x, 0);
    QLineEdit* name = input->txtMName;
    struct Way {
        const char* name;
        // Holds x down in the other program, and brings the keys back to the
        // name box with x still held there.
        std::function<void(OtherProgram&)> holdThere;
    };
    const Way ways[] = {
        {"pressed here, let go and held down in a program that took the keys, which then went",
         [&](OtherProgram& other) {
             fakeKey(XCB_KEY_PRESS, x);
             ASSERT_TRUE(QTest::qWaitFor([&] { return name->text().startsWith(QStringLiteral("ax")); }));
             ASSERT_TRUE(other.takeKeys());
             ASSERT_TRUE(serverEventsHandled());
             name->setText(QStringLiteral("a"));
             fakeKey(XCB_KEY_RELEASE, x);
             fakeKey(XCB_KEY_PRESS, x);
         }},
        {"held down with the pointer on another program, the pointer then brought back",
         [&](OtherProgram& other) {
             ASSERT_TRUE(other.pointerOn());
             fakeKey(XCB_KEY_PRESS, x);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(focusOn(name));
        name->setText(QStringLiteral("a"));
        xcb_connection_t* c = connection();
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
        fakePointerTo(name);
        ASSERT_TRUE(serverEventsHandled());
        {
            OtherProgram other;
            way.holdThere(other);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(serverEventsHandled());
        } // its window goes, and the keys follow the pointer
        fakePointerTo(name);
        QTest::qWait(600); // the server repeats x into the name box
        fakeKey(XCB_KEY_RELEASE, x);
        ASSERT_TRUE(serverEventsHandled());
        EXPECT_EQ(name->text(), QStringLiteral("a"));
        tap(x, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == QStringLiteral("ax"); }))
            << name->text().toStdString();
        ASSERT_TRUE(keysBackTo(&mdi()));
    }
}

const bool announceWindowManager = SlowWindowManager::announce();

// The same, with a window manager that hands the keys on slowly.
class UnderAWindowManagerOnX11 : public InputOrderOnX11 {
protected:
    // The window the server gives the keys to.
    static xcb_window_t keysOn()
    {
        xcb_connection_t* c = connection();
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t on = focus ? focus->focus : XCB_NONE;
        free(focus);
        return on;
    }

    void SetUp() override
    {
        if (QGuiApplication::platformName() == QStringLiteral("xcb") && connection() && !SlowWindowManager::announced())
            GTEST_SKIP() << "no window manager announced on the X server";
        InputOrderOnX11::SetUp();
    }

    SlowWindowManager wm{400};
};

// A box closed by its Enter hands the keys back to the window under it
// itself: the window manager, slow to do it, never takes them meanwhile.
// Letters typed in one burst with the Enter, or once the box is gone, land
// where the box sent the user, whether the box came from a click or an
// access key, and whether the program reads them at once or after a busy
// moment.
TEST_F(UnderAWindowManagerOnX11, KeysTypedAsABoxClosesLandWhereTheBoxSentTheUser)
{
    struct Way {
        const char* name;
        QString first; // typed into the first name box before the check
        std::function<void()> check;
        QString message;
        QLineEdit* frmMainZodiac::*sentTo;
    };
    const Way ways[] = {
        {"a click on the check", QStringLiteral("abc"), [this] { fakeClick(zodiac->cmdSunSign); },
         QStringLiteral("Please Enter Your Partner's Name"), &frmMainZodiac::txtNameF},
        {"the check's access key", QString(), [this] { altTap('z'); }, QStringLiteral("Please Enter Your Name"),
         &frmMainZodiac::txtNameM},
    };
    const xcb_window_t mainWindow = xcb_window_t(mdi().winId());
    for (const Way& way : ways) {
        for (bool inOneBurst : {true, false}) {
            for (bool busy : {false, true}) {
                SCOPED_TRACE(std::string(way.name) + (inOneBurst ? ", with the Enter" : ", after the box") +
                             (busy ? ", busy" : ", quiet"));
                zodiac->txtNameM->setText(way.first);
                zodiac->txtNameF->clear();
                desk.messages.clear();
                ASSERT_TRUE(focusOn(zodiac->txtNameM));
                fakePointerTo(zodiac->txtNameF);
                ASSERT_TRUE(serverEventsHandled());
                QTest::qWait(20); // the window manager has read what came before
                const int activations = wm.activations, fallbacks = wm.fallbacks;
                NextModal box;
                box.then([&](QWidget* b) {
                    // Once the window manager has given it the keys.
                    if (!QTest::qWaitFor([&] { return keysOn() == xcb_window_t(b->winId()); }))
                        return;
                    burst(busy, [&] {
                        tap(enter, 0);
                        if (inOneBurst)
                            typeAhead(QStringLiteral("xyz"));
                    });
                });
                way.check();
                if (!inOneBurst) {
                    // The box is gone and the keys are on the window under it,
                    // or on the window manager's.
                    ASSERT_TRUE(QTest::qWaitFor([&] {
                        return !desk.messages.empty() && !QApplication::activeModalWidget() &&
                               (keysOn() == mainWindow || keysOn() == wm.window());
                    }));
                    burst(busy, [] { typeAhead(QStringLiteral("xyz")); });
                }
                QLineEdit* sentTo = zodiac->*way.sentTo;
                EXPECT_TRUE(QTest::qWaitFor([&] { return sentTo->text() == QStringLiteral("xyz"); }))
                    << sentTo->text().toStdString();
                ASSERT_TRUE(settled());
                EXPECT_GT(wm.activations, activations) << "the box was made active without the window manager";
                EXPECT_EQ(wm.fallbacks, fallbacks) << "the keys fell back to the window manager";
                ASSERT_EQ(desk.messages.size(), 1u);
                EXPECT_EQ(desk.messages[0].text, way.message);
                EXPECT_EQ(sentTo->text(), QStringLiteral("xyz"));
            }
        }
    }
}
