// What a keyboard user sees of the focus: the main window's tab stops, the
// mark on every kind of button and on a report's text box, where the focus
// goes when a test window closes, and message boxes.
#include "MDI.h"
#include "frmMainKundali.h"
#include "frmMainMoonSigncompatibility.h"
#include "frmMainNumerology.h"
#include "frmMainZodiac.h"
#include "frmMatch.h"
#include "frmSaveZodiac.h"
#include "frmSunSign.h"
#include "frmmainChinese.h"

#include "Forms.h"
#include "QtDesktop.h"
#include "RichTextBox.h"
#include "ScreenChecks.h"
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

class FocusMark : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(showActiveMainWindow());
    }

    // The control's pixels that change plainly when it takes the focus, in a
    // window where no key has moved the focus yet.
    static int markedPixels(QWidget* w)
    {
        mdi().area->setFocus();
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        const QImage off = w->grab().toImage();
        w->setFocus();
        const QImage on = w->grab().toImage();
        return screenchecks::plainlyChangedPixels(off, on);
    }

    static void expectPlainMark(QWidget* w)
    {
        const int marked = markedPixels(w);
        EXPECT_TRUE(screenchecks::plainMark(marked, w)) << w->objectName().toStdString() << ": " << marked;
    }

    static QWidget* focus() { return QApplication::focusWidget(); }
};

TEST_F(FocusMark, TheMainWindowsTabCycleMeetsOnlyButtonsThatShowTheirMark)
{
    MDI& m = mdi();
    std::vector<QWidget*> cycle(m.cmdCallMainForm.begin() + 1, m.cmdCallMainForm.end());
    cycle.push_back(m.cmdExit);
    cycle.push_back(m.cmdCallMainForm[0]);
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        m.cmdCallMainForm[0]->setFocus();
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            QTest::keyClick(focus(), Qt::Key_Tab, modifiers);
            const std::size_t at = modifiers == Qt::NoModifier ? i : (cycle.size() * 2 - i - 2) % cycle.size();
            EXPECT_EQ(focus(), cycle[at]) << i;
        }
    }
    for (QWidget* stop : cycle) {
        EXPECT_TRUE(stop->isEnabled() && stop->isVisible());
        expectPlainMark(stop);
    }
    // Space on a stop acts: the launcher opens its test.
    m.cmdCallMainForm[5]->setFocus();
    QTest::keyClick(focus(), Qt::Key_Space);
    EXPECT_TRUE(forms::isLoaded<frmMainZodiac>());
}

TEST_F(FocusMark, TheColouredActionButtonsShowAMarkAsPlainAsTheOrdinaryOnes)
{
    MDI& m = mdi();
    expectPlainMark(m.cmdExit);
    const std::function<std::vector<QWidget*>()> windows[] = {
        [] { return std::vector<QWidget*>{forms::get<frmMatch>().cmdCalculate}; },
        [] { return std::vector<QWidget*>{forms::get<frmmainChinese>().cmdProceed}; },
        [] { return std::vector<QWidget*>{forms::get<frmMainMoonSigncompatibility>().cmdRashi}; },
        [] {
            auto& n = forms::get<frmMainNumerology>();
            return std::vector<QWidget*>{n.cmdCR, n.cmdLP, n.cmdD};
        },
        [] { return std::vector<QWidget*>{forms::get<frmMainZodiac>().cmdSunSign}; },
    };
    const int launcher[] = {0, 2, 3, 4, 5};
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        QTest::mouseClick(m.cmdCallMainForm[launcher[i]], Qt::LeftButton);
        for (QWidget* b : windows[i]())
            expectPlainMark(b);
    }
}

TEST_F(FocusMark, AReportsTextBoxShowsTheFocus)
{
    QTest::mouseClick(mdi().cmdCallMainForm[5], Qt::LeftButton);
    auto& z = forms::get<frmMainZodiac>();
    QTest::keyClicks(z.txtNameM, QStringLiteral("Asha"));
    QTest::keyClicks(z.txtNameF, QStringLiteral("Ben"));
    QTest::mouseClick(z.cmdSunSign, Qt::LeftButton);
    QTest::mouseClick(forms::get<frmSunSign>().cmdSave, Qt::LeftButton);
    auto& report = forms::get<frmSaveZodiac>();
    expectPlainMark(report.RTB);
    expectPlainMark(report.cmdSave);
}

TEST_F(FocusMark, ATestWindowThatClosesGivesTheKeysToTheFirstLauncher)
{
    MDI& m = mdi();
    const std::function<void()> closers[] = {
        [] {
            auto& z = forms::get<frmMainZodiac>();
            z.txtNameM->setFocus();
            z.mnuExit->trigger();
        },
        [] {
            auto& k = forms::get<frmMainKundali>();
            k.cmdExit->setFocus();
            QTest::keyClick(k.cmdExit, Qt::Key_Space);
        },
    };
    const int launcher[] = {5, 1};
    for (std::size_t i = 0; i < std::size(closers); ++i) {
        QTest::mouseClick(m.cmdCallMainForm[launcher[i]], Qt::LeftButton);
        closers[i]();
        EXPECT_TRUE(QTest::qWaitFor([&] { return focus() == m.cmdCallMainForm[0]; })) << i;
        EXPECT_TRUE(m.cmdCallMainForm[0]->isVisible());
    }
}

// A menu opened by its access key and closed with Escape leaves the keys with
// the menu bar, on the menu's title: it is marked there, so the keys do not
// seem to go nowhere.
TEST_F(FocusMark, TheMenuBarShowsTheMenuTheKeysAreOn)
{
    QMenuBar* bar = mdi().menuBar();
    QAction* help = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == QStringLiteral("&Help"))
            help = a;
    ASSERT_NE(help, nullptr);
    auto title = [&] { return bar->grab(bar->actionGeometry(help)).toImage(); };
    mdi().cmdCallMainForm[0]->setFocus();
    const QImage unmarked = title();
    QTest::keyClick(focus(), Qt::Key_H, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(focus(), bar);
    EXPECT_EQ(bar->activeAction(), help);
    EXPECT_NE(title(), unmarked);
    // Escape again gives the keys back, and the mark goes.
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(focus(), mdi().cmdCallMainForm[0]);
    EXPECT_EQ(title(), unmarked);
}

TEST_F(FocusMark, AMessageBoxHoldsItsTitleAndOffersNoMinimiseOrMaximise)
{
    platform::QtDesktop real;
    const QString texts[] = {QStringLiteral("Please Enter Your Name"), QStringLiteral("Please Check The File."),
                             QStringLiteral("Please Enter Your Partner's Minute Of Time Zone")};
    for (const QString& text : texts) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(box->windowTitle(), platform::ApplicationTitle);
            // The title in bold beside the window's icon and up to three
            // boxes, each about a line and a half wide.
            QFont bold = box->font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            EXPECT_GE(box->width(), metrics.horizontalAdvance(box->windowTitle()) + 6 * metrics.height());
            const Qt::WindowFlags flags = box->windowFlags();
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            box->reject();
        });
        real.MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical, {});
        EXPECT_TRUE(shown);
    }
}

} // namespace
