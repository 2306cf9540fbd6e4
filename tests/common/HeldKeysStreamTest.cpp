// The held-key rule on what the window system tells of the keys: each key
// going down and up, whichever window had it, ahead of the key events it
// causes, and the keys coming to the program and leaving it. Fed by hand
// here, in the orders an X server and Qt produce; the server's repeats make
// no move.
#include "HeldKeys.h"
#include "KeyWatch.h"

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr quint32 Enter = 36, A = 38;

using platform::KeyMove;

class HeldKeysStream : public ::testing::Test {
protected:
    HeldKeys keys;
    // Two windows, each with a box the keys go to.
    std::unique_ptr<QWidget> windowA = std::make_unique<QWidget>(), windowB = std::make_unique<QWidget>();
    QWidget* boxA = new QWidget(windowA.get());
    QWidget* boxB = new QWidget(windowB.get());

    void SetUp() override { keys.moved({KeyMove::KeysCame}); }

    void down(quint32 time, quint32 code = Enter) { keys.moved({KeyMove::Down, code, time}); }
    void up(quint32 time, quint32 code = Enter) { keys.moved({KeyMove::Up, code, time}); }

    // What a widget handed the event of this time is told.
    HeldKeys::Verdict judge(QWidget* to, QEvent::Type type, quint32 time, bool marked = false,
                            quint32 scanCode = Enter)
    {
        QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, scanCode, 0, 0, QStringLiteral("\r"), marked);
        e.setTimestamp(time);
        return keys.judge(to, &e);
    }
    // A press as Qt sends it: offered to the shortcuts, then pressed.
    std::string press(QWidget* to, quint32 time);
};

const std::string Fresh = "acts, not as a repeat", Repeat = "acts as a repeat", Nowhere = "goes nowhere";

std::string said(HeldKeys::Verdict v)
{
    return !v.acts ? Nowhere : v.repeat ? Repeat : Fresh;
}

std::string HeldKeysStream::press(QWidget* to, quint32 time)
{
    const std::string offered = said(judge(to, QEvent::ShortcutOverride, time));
    const std::string pressed = said(judge(to, QEvent::KeyPress, time));
    return offered == pressed ? pressed : offered + ", then " + pressed;
}

} // namespace

// A press is fresh when its key is up or the server told it went down and
// it has not acted yet, however far ahead of the widgets the moves are read;
// a press of a key down since another time is a repeat, and acts only where
// the key's press acted. A release that went to no window of the program
// still counts: the next press is fresh, wherever it goes.
TEST_F(HeldKeysStream, AFreshPressActsAndItsRepeatsActOnlyWhereItDid)
{
    struct Case {
        const char* name;
        bool movesFirst; // all the moves read before any event is judged
    };
    for (const Case& c : {Case{"each move just ahead of its event", false}, Case{"all the moves first", true}}) {
        SCOPED_TRACE(c.name);
        keys = HeldKeys{};
        keys.moved({KeyMove::KeysCame});
        if (c.movesFirst) {
            down(100);
            up(460);
            down(900);
            up(950);
        }
        if (!c.movesFirst)
            down(100);
        EXPECT_EQ(press(boxA, 100), Fresh);
        // A repeat is offered to no shortcut, and acts where the key went down.
        EXPECT_EQ(press(boxA, 400), Nowhere + ", then " + Repeat);
        // A window that took the keys meanwhile gets none of it.
        EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 430)), Nowhere);
        if (!c.movesFirst)
            up(460);
        EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 460)), Nowhere);
        // Handed up to the window's own parent, the release is where it was.
        EXPECT_EQ(said(judge(windowA.get(), QEvent::KeyRelease, 460)), Fresh);
        if (!c.movesFirst)
            down(900);
        EXPECT_EQ(press(boxB, 900), Fresh);
        if (!c.movesFirst)
            up(950);
        EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 950)), Fresh);
    }
}

// With Slow Keys the server accepts a key only once it has been held a
// while, and stamps its press with that time, not the time it went down;
// with Bounce Keys it drops a press that follows a release too soon, which
// went down all the same. Every press the server sends acts once.
TEST_F(HeldKeysStream, EveryPressTheServerAcceptsActsOnce)
{
    // Slow Keys: down at 100, accepted at 200.
    down(100);
    EXPECT_EQ(press(boxA, 200), Fresh);
    EXPECT_EQ(press(boxA, 700), Nowhere + ", then " + Repeat);
    up(800);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 800)), Fresh);
    // Let go before it was accepted: no event at all.
    down(1000);
    up(1050);
    // Bounce Keys: a press too soon after the release before is dropped.
    down(1300);
    EXPECT_EQ(press(boxA, 1300), Fresh);
    up(1350);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 1350)), Fresh);
    down(1400); // dropped
    up(1420);
    down(2000);
    EXPECT_EQ(press(boxB, 2000), Fresh);
    EXPECT_EQ(keys.keysKept().size(), 1u);
}

// The server's timer can repeat a held key in the very millisecond it is
// let go; read after the key came up, that press is still a repeat. A key
// pressed anew a millisecond later is fresh.
TEST_F(HeldKeysStream, ARepeatOfTheMillisecondTheKeyCameUpIsARepeat)
{
    down(100);
    EXPECT_EQ(press(boxA, 100), Fresh);
    up(400);
    EXPECT_EQ(press(boxA, 400), Nowhere + ", then " + Repeat);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 400)), Nowhere);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 399)), Fresh);
    down(401);
    EXPECT_EQ(press(boxB, 401), Fresh);
}

// A press the rule cannot match to a move of its key (the moves stopped
// coming, a setting stamps them otherwise) acts as a fresh press: nothing
// leaves the program deaf.
TEST_F(HeldKeysStream, APressWithNoMoveActsAsAFreshOne)
{
    EXPECT_EQ(press(boxA, 100), Fresh);
    EXPECT_EQ(press(boxA, 400), Nowhere + ", then " + Repeat);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 450)), Fresh);
    EXPECT_EQ(press(boxB, 900), Fresh);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 950)), Fresh);
    // A move of another time for the same key, as a later press.
    down(990);
    EXPECT_EQ(press(boxA, 1500), Fresh);
}

// Qt marks a press that follows a release of the same millisecond as a
// repeat; its move says it is a fresh one.
TEST_F(HeldKeysStream, AFreshPressMarkedAsARepeatIsFresh)
{
    down(100);
    EXPECT_EQ(press(boxA, 100), Fresh);
    up(180);
    down(180);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 180, true)), Fresh);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 180, true)), Fresh);
}

// A key that went down while another program had the keys, or that was down
// as the watch began, is held into the program: its repeats and its release
// act nowhere, though the window they reach had the key's last press of its
// own, until it is let go and pressed anew.
TEST_F(HeldKeysStream, AKeyHeldIntoTheProgramActsNowhereUntilPressedAnew)
{
    down(10);
    EXPECT_EQ(press(boxA, 10), Fresh);
    up(20);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 20)), Fresh);
    keys.moved({KeyMove::KeysLeft});
    down(300); // elsewhere: no widget is handed it
    keys.moved({KeyMove::KeysCame});
    EXPECT_EQ(press(boxA, 600), Nowhere);
    up(700);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 700)), Nowhere);
    down(900);
    EXPECT_EQ(press(boxA, 900), Fresh);

    HeldKeys atStart;
    atStart.moved({KeyMove::Down, Enter, 0});
    atStart.moved({KeyMove::KeysCame});
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, Enter, 0, 0, QStringLiteral("\r"));
    repeat.setTimestamp(5000);
    EXPECT_EQ(said(atStart.judge(boxA, &repeat)), Nowhere);
}

// Nothing of a key outlives the keys leaving the program but that a key the
// server told went down is down until it tells it came up, and nothing of
// the keys typed while the program has not the keys is kept at all.
TEST_F(HeldKeysStream, NothingOfTheKeysIsKeptOnceTheyLeave)
{
    down(100, A);
    down(110);
    EXPECT_EQ(press(boxA, 110), Fresh);
    up(150, A);
    keys.moved({KeyMove::KeysLeft});
    EXPECT_EQ(keys.keysKept(), std::vector<quint32>{Enter});
    for (quint32 t = 200; t < 2000; t += 100) {
        down(t, A);
        up(t + 50, A);
    }
    EXPECT_EQ(keys.keysKept(), std::vector<quint32>{Enter});
    up(2100);
    EXPECT_TRUE(keys.keysKept().empty());

    // Where the window system tells no moves, a key down as the keys leave
    // counts as let go there.
    EXPECT_EQ(press(boxA, 3000), Fresh);
    keys.moved({KeyMove::KeysLeft});
    EXPECT_TRUE(keys.keysKept().empty());
    keys.moved({KeyMove::KeysCame});
    EXPECT_EQ(press(boxA, 3500), Fresh);
}

// Once the window the key went down in is gone, the key acts nowhere until
// it is let go; pressed anew, it acts again.
TEST_F(HeldKeysStream, AKeyWhoseWindowIsGoneActsNowhereUntilLetGo)
{
    down(100);
    EXPECT_EQ(press(boxA, 100), Fresh);
    windowA.reset();
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 400)), Nowhere);
    up(460);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 460)), Nowhere);
    down(900);
    EXPECT_EQ(press(boxB, 900), Fresh);
}

// An event no window system sent (it has no scan code) is taken as it is
// marked.
TEST_F(HeldKeysStream, AnEventNoWindowSystemSentIsTakenAsMarked)
{
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 5000, false, 0)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 5030, true, 0)), Repeat);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 5060, true, 0)), Nowhere);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 5090, false, 0)), Fresh);
}
