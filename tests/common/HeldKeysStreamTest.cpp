// The held-key rule on the window system's own account of the keys going
// down and up, whichever window had them, which runs ahead of what the
// widgets are handed: fed by hand here, in the orders an X server and Qt
// produce. The server's repeats make no move.
#include "HeldKeys.h"
#include "KeyboardState.h"

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr quint32 Enter = 36;

class HeldKeysStream : public ::testing::Test {
protected:
    HeldKeys keys{HeldKeys::Stream::FedByHand};
    // Two windows, each with a box the keys go to.
    std::unique_ptr<QWidget> windowA = std::make_unique<QWidget>(), windowB = std::make_unique<QWidget>();
    QWidget* boxA = new QWidget(windowA.get());
    QWidget* boxB = new QWidget(windowB.get());

    void down(quint32 time) { keys.moved({true, Enter, time}); }
    void up(quint32 time) { keys.moved({false, Enter, time}); }

    // What a widget handed the event of this time is told.
    HeldKeys::Verdict judge(QWidget* to, QEvent::Type type, quint32 time, bool marked = false,
                            quint32 scanCode = Enter)
    {
        QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, scanCode, 0, 0, QStringLiteral("\r"), marked);
        e.setTimestamp(time);
        return keys.judge(to, &e);
    }
};

const std::string Fresh = "acts, not as a repeat", Repeat = "acts as a repeat", Nowhere = "goes nowhere";

std::string said(HeldKeys::Verdict v)
{
    return !v.acts ? Nowhere : v.repeat ? Repeat : Fresh;
}

} // namespace

// The release went to no window of the program (the focus passed elsewhere
// as a box closed): no widget got it, and the next press is fresh all the
// same, wherever it goes.
TEST_F(HeldKeysStream, APressAfterAReleaseNoWidgetGotIsFresh)
{
    down(100);
    up(110);
    down(900);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 900)), Fresh);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 950)), Fresh);
}

// The moves hold the whole hold before the widgets are handed its first
// press: each press is judged by whether its key went down at its time.
TEST_F(HeldKeysStream, APressWithNoMoveOfItsOwnIsARepeat)
{
    down(100);
    up(460);
    EXPECT_EQ(said(judge(boxA, QEvent::ShortcutOverride, 100)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    // A repeat is offered to no shortcut, and acts where the key went down.
    EXPECT_EQ(said(judge(boxA, QEvent::ShortcutOverride, 400)), Nowhere);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 400)), Repeat);
    // A window that took the keys meanwhile gets none of it.
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 430)), Nowhere);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 460)), Nowhere);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 460)), Fresh);
}

// Qt marks a press that follows a release of the same millisecond as a
// repeat; its move says it is a fresh one.
TEST_F(HeldKeysStream, AFreshPressMarkedAsARepeatIsFresh)
{
    down(100);
    up(180);
    down(180);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 180, true)), Fresh);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 180, true)), Fresh);
}

// A key that went down while another program had the keys, or before the
// program watched them, is held into the program: its repeats act nowhere,
// though the window they reach had the key's last press of its own, until it
// is let go and pressed anew.
TEST_F(HeldKeysStream, AKeyHeldIntoTheProgramActsNowhereUntilPressedAnew)
{
    down(10);
    up(20);
    down(300); // elsewhere: no widget is handed it
    up(700);
    down(900);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 10)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 20)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::ShortcutOverride, 600)), Nowhere);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 600)), Nowhere);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 700)), Nowhere);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 900)), Fresh);

    HeldKeys atStart{HeldKeys::Stream::FedByHand};
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, Enter, 0, 0, QStringLiteral("\r"));
    repeat.setTimestamp(5000);
    EXPECT_EQ(said(atStart.judge(boxA, &repeat)), Nowhere);
}

// Once the window the key went down in is gone, the key acts nowhere until
// it is let go; pressed anew, it acts again.
TEST_F(HeldKeysStream, AKeyWhoseWindowIsGoneActsNowhereUntilLetGo)
{
    down(100);
    up(460);
    down(900);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    windowA.reset();
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 400)), Nowhere);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 460)), Nowhere);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 900)), Fresh);
}

// An event no window system sent (it has no scan code) is taken as it is
// marked.
TEST_F(HeldKeysStream, AnEventNoWindowSystemSentIsTakenAsMarked)
{
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 5000, false, 0)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 5030, true, 0)), Repeat);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 5060, true, 0)), Nowhere);
}
