// The held-key rule on the window system's own stream of key events, which
// runs ahead of what the widgets are handed and holds what Qt drops: fed by
// hand here, in the orders an X server and Qt produce.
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

    void press(quint32 time) { keys.sent({platform::SentKey::Press, Enter, time}); }
    void release(quint32 time) { keys.sent({platform::SentKey::Release, Enter, time}); }

    // What a widget handed the event of this time is told.
    HeldKeys::Verdict judge(QWidget* to, QEvent::Type type, quint32 time, bool marked = false)
    {
        QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, Enter, 0, 0, QStringLiteral("\r"), marked);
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

// The release went to a window a modal one now blocks, and no widget got it;
// the next press is fresh wherever it goes.
TEST_F(HeldKeysStream, APressAfterAReleaseNoWidgetGotIsFresh)
{
    press(100);
    release(110);
    press(200);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 200)), Fresh);
}

// The stream holds the whole hold before the widgets are handed its first
// press: each is judged by what came before it, not by the key's state now.
TEST_F(HeldKeysStream, EachEventIsJudgedByTheStreamUpToItself)
{
    press(100);
    press(400);
    press(430);
    release(460);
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
// repeat; the stream knows it for a fresh one.
TEST_F(HeldKeysStream, AFreshPressMarkedAsARepeatIsFresh)
{
    press(100);
    release(180);
    press(180);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyRelease, 180, true)), Fresh);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 180, true)), Fresh);
}

// Once the window the key went down in is gone, the key acts nowhere until
// it is let go; pressed anew, it acts again.
TEST_F(HeldKeysStream, AKeyWhoseWindowIsGoneActsNowhereUntilLetGo)
{
    press(100);
    press(400);
    release(460);
    press(900);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    windowA.reset();
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 400)), Nowhere);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyRelease, 460)), Nowhere);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 900)), Fresh);
}

// An event no window system sent (the stream does not hold it) is taken as
// it is marked.
TEST_F(HeldKeysStream, AnEventTheStreamDoesNotHoldIsTakenAsMarked)
{
    press(100);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 100)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 5000)), Fresh);
    EXPECT_EQ(said(judge(boxA, QEvent::KeyPress, 5000, true)), Repeat);
    EXPECT_EQ(said(judge(boxB, QEvent::KeyPress, 5000, true)), Nowhere);
}
