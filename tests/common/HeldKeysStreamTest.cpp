// The held-key rule on the keys as the gate hands them to it, in the order
// typed, with what the window system tells of the keys in its turn: a key
// going down while the program has the keys, the keys coming with the keys
// down then, and the keys leaving. Fed by hand here, in the orders an X
// server, a Wayland desktop and Qt produce.
#include "HeldKeys.h"
#include "KeyWatch.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr quint32 Enter = 36, A = 38;

using platform::KeyMove;

const std::string Fresh = "acts, not as a repeat", Repeat = "acts as a repeat", Nowhere = "goes nowhere";

class HeldKeysStream : public ::testing::Test {
protected:
    HeldKeys keys;
    std::unique_ptr<QWidget> windowA = std::make_unique<QWidget>(), windowB = std::make_unique<QWidget>();

    void SetUp() override { keys.moved({KeyMove::KeysCame, 0, std::vector<quint32>{}, {}}); }

    std::string key(bool press, QWidget* in, quint32 time, bool marked = false, quint32 code = Enter)
    {
        const platform::KeyVerdict v = keys.judge({press, code, Qt::Key_Return, time, marked, nullptr}, in);
        return !v.acts ? Nowhere : v.repeat ? Repeat : Fresh;
    }
    std::string press(QWidget* in, quint32 time, bool marked = false) { return key(true, in, time, marked); }
    std::string release(QWidget* in, quint32 time, bool marked = false) { return key(false, in, time, marked); }
    void told(quint32 code = Enter) { keys.moved({KeyMove::Down, code, {}, {}}); }
};

} // namespace

// However the window system sends a held key's repeats, the first press is
// fresh and acts; the repeats act only in the window it acted in, and its
// release too; the next press is fresh wherever it goes.
TEST_F(HeldKeysStream, AHeldKeyActsOnceAndRepeatsOnlyWhereItWentDown)
{
    enum class Sent { PressesOnly, MarkedPairs, UnmarkedPairs };
    for (Sent how : {Sent::PressesOnly, Sent::MarkedPairs, Sent::UnmarkedPairs}) {
        SCOPED_TRACE(int(how));
        const quint32 t = 1000 * (int(how) + 1);
        EXPECT_EQ(press(windowA.get(), t), Fresh);
        for (quint32 r = t + 250; r < t + 400; r += 33) {
            // An unmarked release cannot be told from the key let go; the
            // press of its millisecond can.
            if (how != Sent::PressesOnly) {
                EXPECT_EQ(release(windowA.get(), r, how == Sent::MarkedPairs),
                          how == Sent::MarkedPairs ? Repeat : Fresh) << r;
            }
            EXPECT_EQ(press(windowA.get(), r, how == Sent::MarkedPairs), Repeat) << r;
            EXPECT_EQ(press(windowB.get(), r), Nowhere) << r;
        }
        EXPECT_EQ(release(windowB.get(), t + 500), Nowhere);
        EXPECT_EQ(press(windowB.get(), t + 600), Fresh);
        EXPECT_EQ(release(windowB.get(), t + 650), Fresh);
    }
}

// A press the window system told went down is fresh, whatever the rule knew
// of the key: a release that never came (a key another client sent), a
// press accepted late (Slow Keys).
TEST_F(HeldKeysStream, APressTheWindowSystemToldOfIsFresh)
{
    EXPECT_EQ(press(windowA.get(), 100), Fresh); // its release went astray
    told();
    EXPECT_EQ(press(windowB.get(), 900), Fresh);
    EXPECT_EQ(press(windowB.get(), 933), Repeat);
    EXPECT_EQ(release(windowB.get(), 950), Fresh);
    told();
    EXPECT_EQ(press(windowB.get(), 1500), Fresh); // told at 1000
    EXPECT_EQ(release(windowB.get(), 1520), Fresh);
    // Told, but its press never came (Bounce Keys took it): its release acts
    // as any other, and the next press is fresh.
    told();
    EXPECT_EQ(release(windowB.get(), 1600), Fresh);
    EXPECT_EQ(press(windowA.get(), 1700), Fresh);
}

// A key down as the keys come is held into the program: it acts nowhere,
// repeats and release, until pressed anew; one the window system tells went
// down after the keys came is fresh though it was down as they came.
TEST_F(HeldKeysStream, AKeyHeldIntoTheProgramActsNowhereUntilPressedAnew)
{
    keys.moved({KeyMove::KeysCame, 0, std::vector<quint32>{Enter, A}, {}});
    EXPECT_EQ(press(windowA.get(), 600), Nowhere);
    EXPECT_EQ(press(windowA.get(), 633), Nowhere);
    EXPECT_EQ(release(windowA.get(), 700), Nowhere);
    EXPECT_EQ(press(windowA.get(), 900), Fresh);
    told(A);
    EXPECT_EQ(key(true, windowA.get(), 950, false, A), Fresh);

    // Where every key going down is told, one that is not is held in, though
    // the keys read down as the keys came missed it (a Wayland desktop's X
    // server tells it a moment late).
    keys.moved({KeyMove::KeysCame, 0, std::vector<quint32>{}, KeyMove::Told});
    EXPECT_EQ(press(windowA.get(), 2000), Nowhere);
    EXPECT_EQ(press(windowA.get(), 2033), Nowhere);
    EXPECT_EQ(release(windowA.get(), 2100), Fresh);
    told();
    EXPECT_EQ(press(windowA.get(), 2500), Fresh);
    EXPECT_EQ(press(windowA.get(), 2533), Repeat);
}

// As the keys leave, a key down acts nowhere from then on; the rest is
// forgotten. Where the window system cannot tell which keys are down as
// they come, everything is.
TEST_F(HeldKeysStream, NothingOfTheKeysOutlivesTheKeysLeavingButThatOneIsDown)
{
    EXPECT_EQ(press(windowA.get(), 100), Fresh);
    keys.moved({KeyMove::KeysLeft, 0, {}, {}});
    EXPECT_EQ(press(windowA.get(), 400), Nowhere);
    keys.moved({KeyMove::KeysCame, 0, {}, {}});
    EXPECT_EQ(press(windowA.get(), 500), Fresh);
    EXPECT_EQ(release(windowA.get(), 550), Fresh);
    keys.moved({KeyMove::KeysLeft, 0, {}, {}});
    keys.moved({KeyMove::KeysCame, 0, std::vector<quint32>{}, {}});
    EXPECT_EQ(press(windowA.get(), 550), Fresh); // its release is forgotten
}

// A key typed as the keys pass between the program's windows (a box closing
// under a quick typist): pressed before the pass, it comes up where it went
// down, wherever the keys are now; its repeats act nowhere until it is
// pressed anew. One still down as the keys come back from elsewhere, having
// gone down here, comes up here too; one held in from elsewhere nowhere.
TEST_F(HeldKeysStream, AKeyPressedAsTheKeysPassComesUpWhereItWentDown)
{
    EXPECT_EQ(press(windowA.get(), 100), Fresh);
    keys.moved({KeyMove::KeysLeft, 0, {}, {}});
    EXPECT_EQ(press(windowA.get(), 400), Nowhere);
    keys.moved({KeyMove::KeysCame, 0, std::vector<quint32>{Enter, A}, KeyMove::Told});
    EXPECT_EQ(press(windowA.get(), 433), Nowhere);
    EXPECT_EQ(release(windowA.get(), 450), Fresh);
    EXPECT_EQ(key(false, windowA.get(), 460, false, A), Nowhere);
    told();
    EXPECT_EQ(press(windowB.get(), 500), Fresh);
    EXPECT_EQ(press(windowB.get(), 533), Repeat);
    EXPECT_EQ(release(windowB.get(), 550), Fresh);
}

// Once the window the key went down in is gone, the key acts nowhere until
// it is let go; pressed anew, it acts again.
TEST_F(HeldKeysStream, AKeyWhoseWindowIsGoneActsNowhereUntilLetGo)
{
    EXPECT_EQ(press(windowA.get(), 100), Fresh);
    windowA.reset();
    EXPECT_EQ(press(windowB.get(), 400), Nowhere);
    EXPECT_EQ(release(windowB.get(), 460), Nowhere);
    EXPECT_EQ(press(windowB.get(), 900), Fresh);
}

// Where the window system marks every repeat itself (natively on Wayland),
// a press it does not mark is fresh: a key whose release went to another
// program (Escape closed a box and the keys went elsewhere) acts when
// pressed anew, and so does a press of the millisecond its key came up.
TEST_F(HeldKeysStream, WhereRepeatsAreMarkedAPressNotMarkedIsFresh)
{
    keys.moved({KeyMove::KeysCame, 0, std::nullopt, KeyMove::Marked});
    auto box = std::make_unique<QWidget>();
    EXPECT_EQ(press(box.get(), 100), Fresh);
    box.reset();
    EXPECT_EQ(press(windowA.get(), 900), Fresh);
    EXPECT_EQ(press(windowA.get(), 1150, true), Repeat);
    EXPECT_EQ(press(windowB.get(), 1183, true), Nowhere);
    EXPECT_EQ(release(windowA.get(), 1200), Fresh);
    EXPECT_EQ(press(windowA.get(), 1200), Fresh);
}

// A key the rule knows nothing of, with no scan code (no window system sent
// it), is taken as it is marked, and known by Qt's key from then on.
TEST_F(HeldKeysStream, AKeyTheRuleKnowsNothingOfIsTakenAsMarked)
{
    EXPECT_EQ(key(true, windowA.get(), 5000, true, 0), Nowhere);
    EXPECT_EQ(key(false, windowA.get(), 5010, false, 0), Fresh);
    EXPECT_EQ(key(true, windowA.get(), 5100, false, 0), Fresh);
    EXPECT_EQ(key(true, windowA.get(), 5130, true, 0), Repeat);
}
