// Child windows in the document area of the screen the test program runs on,
// maximised and restored by the title bar, its menu and the menu bar as a
// user does: maximised from a scrolled area, a window fills the area from its
// top; restored, the area shows what it showed before, both ways, and the
// focus is where the user left it, whatever report was opened and closed
// before; a report opened from a maximised, scrolled result gives the result
// back so. The keys bring the focus into view, a click leaves the view be,
// and Ctrl+F4 closes a window as its close box does. A minimised window
// leaves the keys on its bar, marked, from where Tab goes on to the
// launchers and Enter brings it back. Also run on 1920x1080 at a scale of 2.
#include "ChineseCalculation.h"
#include "KundaliMatchSteps.h"
#include "MoonSignRules.h"
#include "frmDisp.h"
#include "frmMainKundali.h"
#include "frmMainNumerology.h"
#include "frmMainZodiac.h"
#include "frmMoonSign.h"
#include "frmSaveChinese.h"
#include "frmSaveDocumentNumerology.h"
#include "frmSaveKundali.h"
#include "frmSaveMoonSign.h"
#include "frmSaveZodiac.h"
#include "frmSunSign.h"
#include "frmVedicResult.h"
#include "frmchiness.h"
#include "frmmainChinese.h"
#include "modSunSign.h"

#include "Forms.h"
#include "LineBox.h"
#include "MDI.h"
#include "ReportWindow.h"
#include "RichTextBox.h"
#include "ScreenChecks.h"
#include "ShellFixture.h"
#include "TabStrip.h"
#include "TestWindow.h"
#include "TextBox.h"
#include "Waits.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace screenchecks;

namespace {

class ChildWindowViewOnScreen : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        expectNamedScreen();
        shown = std::make_unique<MainWindowShown>(desk);
        // Active, as for a user: the focus goes where it goes for one.
        ASSERT_TRUE(showActiveMainWindow(mdi().size()));
    }
    void TearDown() override
    {
        forms::setModalLoops(false);
        shown.reset();
        modSunSign::state() = {};
        moonsign::state() = {};
        modVedicCompatibility::resetState();
        VorlaineChineseCompatibility::state() = {};
        ShellFixture::TearDown();
    }

    // Clicks a button of a window, bringing it into view first.
    static void press(QPushButton* b)
    {
        ASSERT_TRUE(wheelUntilWhole(b) || scrollBarUntilWhole(b, Qt::Horizontal)) << b->text().toStdString();
        realClick(b);
    }

    static frmMainZodiac& zodiacInput()
    {
        realClick(mdi().cmdCallMainForm[5]);
        frmMainZodiac& w = forms::get<frmMainZodiac>();
        QTest::keyClicks(w.txtNameM, QStringLiteral("Asha"));
        QTest::keyClicks(w.txtNameF, QStringLiteral("Ben"));
        return w;
    }

    static Form& sunSignResult()
    {
        frmMainZodiac& w = zodiacInput();
        pickByKeys(w.cboMonthM, QStringLiteral("April"));
        pickByKeys(w.cboMonthF, QStringLiteral("August"));
        press(w.cmdSunSign);
        return forms::get<frmSunSign>();
    }

    static Form& chineseResult()
    {
        realClick(mdi().cmdCallMainForm[2]);
        frmmainChinese& w = forms::get<frmmainChinese>();
        QTest::keyClicks(w.txtMaleName, QStringLiteral("Arun"));
        pickByKeys(w.cboMaleMonth, QStringLiteral("May"));
        pickByKeys(w.cboMaleYear, QStringLiteral("1990"));
        QTest::keyClicks(w.txtFemaleName, QStringLiteral("Maya"));
        pickByKeys(w.cboFemaleMonth, QStringLiteral("November"));
        pickByKeys(w.cboFemaleYear, QStringLiteral("1992"));
        press(w.cmdProceed);
        return forms::get<frmchiness>();
    }

    // The numerology input, filled in and with its life-path reading open.
    static frmMainNumerology& numerologyWithReading()
    {
        realClick(mdi().cmdCallMainForm[4]);
        frmMainNumerology& w = forms::get<frmMainNumerology>();
        const std::pair<QLineEdit*, const char*> names[] = {
            {w.txtMF, "Asha"}, {w.txtML, "Rao"}, {w.txtFF, "Ben"}, {w.txtFL, "Hart"}};
        for (const auto& [box, text] : names)
            QTest::keyClicks(box, QString::fromLatin1(text));
        const std::pair<QComboBox*, const char*> dates[] = {
            {w.cboMM, "March"}, {w.cboMD, "15"}, {w.cboMY, "1985"},
            {w.cboFM, "June"},  {w.cboFD, "2"},  {w.cboFY, "1990"}};
        for (const auto& [box, text] : dates)
            pickByKeys(box, QString::fromLatin1(text));
        press(w.cmdLP);
        EXPECT_TRUE(forms::isLoaded<frmDisp>());
        return w;
    }

    // The two results a calculation of the engine leads to, from their
    // signs on, as their input windows fill them.
    static Form& kundaliResult()
    {
        frmVedicResult& r = FillKundaliMatch("Aries", "Pisces", "Ashwini", "Revati");
        r.Show();
        HideWelcomePanel();
        settle();
        // The pair's tab, which has a report.
        QTest::mouseClick(r.TSAll, Qt::LeftButton, {}, r.TSAll->TabRect(1).center());
        return r;
    }

    static Form& moonSignResult()
    {
        moonsign::state().MaleMoonSign = "Scorpio";
        moonsign::state().FemaleMoonSign = "Leo";
        frmMoonSign& r = forms::get<frmMoonSign>();
        r.Show();
        HideWelcomePanel();
        settle();
        return r;
    }

    struct Result {
        const char* name;
        std::function<Form&()> open;
        std::function<QPushButton*()> reportButton;
        const char* report;
    };
    static std::vector<Result> results()
    {
        return {
            {"sun sign", sunSignResult, [] { return forms::get<frmSunSign>().cmdSave; }, frmSaveZodiac::FormName},
            {"Chinese", chineseResult, [] { return forms::get<frmchiness>().cmdPrint; }, frmSaveChinese::FormName},
            {"Kundali", kundaliResult, [] { return forms::get<frmVedicResult>().cmdSave; }, frmSaveKundali::FormName},
            {"moon sign", moonSignResult, [] { return forms::get<frmMoonSign>().cmdPrint; }, frmSaveMoonSign::FormName},
        };
    }

    // Where the keys typed into a window go.
    static QWidget* keysTo(Form& w) { return w.focusWidget() ? w.focusWidget() : &w; }

    static QMdiSubWindow* frameOf(Form& w) { return qobject_cast<QMdiSubWindow*>(w.frame()); }

    // Maximised by the box on the title bar, or by a double click on it.
    static void maximise(QMdiSubWindow* sub, bool byDoubleClick)
    {
        if (byDoubleClick) {
            const QPoint at = titleBarPoint(sub, QStyle::SC_TitleBarLabel);
            QWidget* top = sub->window();
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, sub->mapTo(top, at));
            settle();
        } else {
            restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarMaxButton));
        }
    }

    static QPoint view()
    {
        return {mdi().area->horizontalScrollBar()->value(), mdi().area->verticalScrollBar()->value()};
    }

    // How far the windows reach below and right of the view's top left
    // corner when it is scrolled to the start.
    static QPoint contentEnd()
    {
        QPoint end;
        for (QMdiSubWindow* s : mdi().area->subWindowList())
            if (s->isVisible())
                end = QPoint(std::max(end.x(), s->geometry().right() + 1), std::max(end.y(), s->geometry().bottom() + 1));
        return end + view();
    }

    // Nothing is selected in the window's text boxes.
    static void expectNothingSelected(Form& w, const std::string& state)
    {
        for (const QLineEdit* box : w.findChildren<QLineEdit*>())
            EXPECT_FALSE(box->hasSelectedText()) << state << ": " << box->text().toStdString();
    }

    // The result of that name.
    static Result result(const std::string& name)
    {
        for (const Result& r : results())
            if (name == r.name)
                return r;
        ADD_FAILURE() << "no result " << name;
        return results().front();
    }

    // The frame's title bar brought into view by the wheel and, where the
    // area is narrower than the window, along to its buttons.
    static void titleBarInView(QMdiSubWindow* sub)
    {
        for (int i = 0; i < 60 && sub->y() < 0; ++i)
            turnWheel(120);
        if (QScrollBar* h = mdi().area->horizontalScrollBar(); h->maximum() > 0)
            dragHandle(h, h->width());
        ASSERT_GE(sub->y(), 0);
    }

    // A command of a child's window menu, opened by a click on the menu's
    // box at the left of the title bar (or of the menu bar, maximised).
    static void windowMenuCommand(QMdiSubWindow* sub, const QString& command)
    {
        if (sub->isMaximized()) {
            QWidget* box = mdi().menuBar()->cornerWidget(Qt::TopLeftCorner);
            ASSERT_NE(box, nullptr) << "no maximised child's menu box in the menu bar";
            restingClick(box, box->rect().center());
        } else {
            restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarSysMenu));
        }
        QMenu* menu = sub->systemMenu();
        ASSERT_TRUE(menu && QTest::qWaitForWindowExposed(menu)) << "the window menu did not open";
        QAction* pick = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().remove(QLatin1Char('&')) == command)
                pick = a;
        ASSERT_NE(pick, nullptr) << command.toStdString();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(pick).center());
        settle();
    }

    // The ways a user maximises a child and restores it again.
    struct Cycle {
        const char* name;
        std::function<void(QMdiSubWindow*)> maximise, restore;
    };
    static std::vector<Cycle> cycles()
    {
        return {
            {"title-bar box, menu-bar box", [](QMdiSubWindow* sub) { maximise(sub, false); },
             [](QMdiSubWindow*) { clickMenuBarBox(QStyle::SC_MdiNormalButton); }},
            {"double click, window menu", [](QMdiSubWindow* sub) { maximise(sub, true); },
             [](QMdiSubWindow* sub) { windowMenuCommand(sub, QStringLiteral("Restore")); }},
            {"window menu, menu-bar box", [](QMdiSubWindow* sub) { windowMenuCommand(sub, QStringLiteral("Maximize")); },
             [](QMdiSubWindow*) { clickMenuBarBox(QStyle::SC_MdiNormalButton); }},
        };
    }

    // The ways a user closes a report.
    struct Close {
        const char* name;
        std::function<void(Form&)> close;
    };
    static std::vector<Close> reportCloses()
    {
        return {
            {"close box",
             [](Form& report) {
                 QMdiSubWindow* sub = frameOf(report);
                 if (!sub)
                     report.close(); // the window manager's box of a window of its own
                 else if (sub->isMaximized())
                     clickMenuBarBox(QStyle::SC_MdiCloseButton);
                 else
                     restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarCloseButton));
             }},
            {"Escape", [](Form& report) { QTest::keyClick(keysTo(report), Qt::Key_Escape); }},
            {"Ctrl+F4", [](Form& report) { QTest::keyClick(keysTo(report), Qt::Key_F4, Qt::ControlModifier); }},
        };
    }

    // Clicks the result's report button; the report waits modally as for a
    // user, is looked at, then closed the given way, and the click returns.
    // Should the close fail, the report goes anyway, so the test ends.
    static void openAndCloseReport(const Result& c, const Close& way, const std::function<void(Form&)>& look = {})
    {
        forms::setModalLoops(true);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (!forms::isLoaded(c.report))
                return;
            opened = true;
            Form& report = forms::get(c.report);
            if (look)
                look(report);
            way.close(report);
        });
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] { forms::unload(c.report); });
        rescue.start(testwait::DefaultMs);
        realClick(c.reportButton());
        const bool closedByTheWay = rescue.isActive();
        rescue.stop();
        forms::setModalLoops(false);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(closedByTheWay);
        EXPECT_FALSE(forms::isLoaded(c.report));
        settle();
    }

    // Where the control lies in the document area's view.
    static QRect inView(const QWidget* w)
    {
        return {w->mapTo(mdi().area->viewport(), QPoint(0, 0)), w->size()};
    }

    // The focus moved on by a key is whole in view; where the view had to
    // move for it, it moved just enough: the control lies at the edge it
    // came in by.
    static void expectFocusBroughtIntoView(QPoint viewBefore, const std::string& state)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << state;
        EXPECT_TRUE(whole(focus)) << state << ": " << focus->objectName().toStdString();
        const QRect r = inView(focus);
        const QSize seen = mdi().area->viewport()->size();
        if (view().y() > viewBefore.y()) {
            EXPECT_EQ(r.bottom(), seen.height() - 1) << state << ": scrolled down further than needed";
        }
        if (view().y() < viewBefore.y()) {
            EXPECT_EQ(r.top(), 0) << state << ": scrolled up further than needed";
        }
        if (view().x() > viewBefore.x()) {
            EXPECT_EQ(r.right(), seen.width() - 1) << state << ": scrolled right further than needed";
        }
        if (view().x() < viewBefore.x()) {
            EXPECT_EQ(r.left(), 0) << state << ": scrolled left further than needed";
        }
    }

    std::unique_ptr<MainWindowShown> shown;
};

} // namespace

TEST_F(ChildWindowViewOnScreen, MaximisedFromAScrolledAreaAndRestoredTheViewIsAsBefore)
{
    QMdiArea* area = mdi().area;
    QScrollBar* v = area->verticalScrollBar();
    QScrollBar* h = area->horizontalScrollBar();
    QWidget* viewport = area->viewport();
    for (const Result& c : results()) {
        SCOPED_TRACE(c.name);
        Form& r = c.open();
        QMdiSubWindow* sub = frameOf(r);
        ASSERT_TRUE(sub && sub->isVisible());
        ASSERT_EQ(view(), QPoint(0, 0));
        // One that fits the area's height has nothing to scroll down to.
        const bool tall = v->maximum() > 0;
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        // Three cycles: the title-bar box, a double click, the box again;
        // restored each time by the box in the menu bar.
        for (int cycle = 0; cycle < 3; ++cycle) {
            const std::string state = std::string(c.name) + ", cycle " + std::to_string(cycle);
            SCOPED_TRACE(state);
            // Where the area is narrower than the window, the horizontal bar
            // is paged along to the title bar's buttons.
            if (h->maximum() > 0)
                dragHandle(h, h->width());
            // The vertical bar dragged down a little, the title bar still
            // half in view.
            for (int i = 0; tall && i < 5 && v->value() == 0; ++i)
                dragHandle(v, 1);
            ASSERT_EQ(v->value() > 0, tall);
            ASSERT_LT(v->value(), title / 2);
            const QPoint place = sub->pos();
            const QPoint before = view();
            const Stretch handle = drawnHandle(v);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && r.isAncestorOf(focus));

            maximise(sub, cycle == 1);
            ASSERT_TRUE(sub->isMaximized());
            // From the top of the area, scrolled only as far as the window
            // itself reaches beyond it.
            EXPECT_EQ(sub->pos(), QPoint(0, 0));
            EXPECT_EQ(view(), QPoint(0, 0));
            EXPECT_EQ(v->minimum(), 0);
            EXPECT_EQ(h->minimum(), 0);
            EXPECT_EQ(v->maximum(), std::max(0, sub->height() - viewport->height()));
            EXPECT_EQ(h->maximum(), std::max(0, sub->width() - viewport->width()));
            EXPECT_EQ(QApplication::focusWidget(), focus);
            if (cycle != 1)
                turnWheel(-120);

            clickMenuBarBox(QStyle::SC_MdiNormalButton);
            ASSERT_FALSE(sub->isMaximized());
            EXPECT_EQ(sub->pos(), place);
            EXPECT_EQ(view(), before);
            EXPECT_EQ(drawnHandle(v).first, handle.first);
            EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus moved on";
            expectNothingSelected(r, state);
            // The range reaches the window's edges, nothing beyond.
            EXPECT_EQ(v->minimum(), 0);
            EXPECT_EQ(v->maximum(), std::max(0, contentEnd().y() - viewport->height()));
            EXPECT_EQ(h->maximum(), std::max(0, contentEnd().x() - viewport->width()));
            for (int step = 0; step < 3; ++step)
                turnWheel(120);
            EXPECT_EQ(v->value(), 0);
            EXPECT_EQ(sub->y(), 0) << "an empty band above the window";
        }
        forms::unload(r.formName());
        settle();
    }
}

TEST_F(ChildWindowViewOnScreen, MaximisedAndRestoredTheFocusStaysWhereItWas)
{
    struct Case {
        const char* name;
        std::function<QWidget*()> focus; // opens the window, focuses a control
    };
    const Case cases[] = {
        {"the Zodiac input's year box",
         [] {
             frmMainZodiac& w = zodiacInput();
             // By keys from the name box, as a user gets there.
             w.txtNameM->setFocus();
             for (int i = 0; i < 3; ++i)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             return static_cast<QWidget*>(w.cboYearM);
         }},
        {"the Kundali result's outer tab strip",
         [] {
             auto& r = static_cast<frmVedicResult&>(kundaliResult());
             return static_cast<QWidget*>(r.TSAll);
         }},
    };
    for (const Case& c : cases) {
        for (const bool byDoubleClick : {false, true}) {
            const std::string state = std::string(c.name) + (byDoubleClick ? ", double click" : ", title-bar box");
            SCOPED_TRACE(state);
            QWidget* focus = c.focus();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            Form* form = nullptr;
            for (QWidget* p = focus; p && !form; p = p->parentWidget())
                form = qobject_cast<Form*>(p);
            ASSERT_NE(form, nullptr);
            QMdiSubWindow* sub = frameOf(*form);
            // Along to the title bar's buttons where the area is narrower.
            if (QScrollBar* h = mdi().area->horizontalScrollBar(); h->maximum() > 0)
                dragHandle(h, h->width());
            maximise(sub, byDoubleClick);
            ASSERT_TRUE(sub->isMaximized());
            EXPECT_EQ(QApplication::focusWidget(), focus) << "maximised";
            clickMenuBarBox(QStyle::SC_MdiNormalButton);
            ASSERT_FALSE(sub->isMaximized());
            EXPECT_EQ(QApplication::focusWidget(), focus) << "restored";
            expectNothingSelected(*form, state);
            forms::unload(form->formName());
            settle();
        }
    }
}

TEST_F(ChildWindowViewOnScreen, AClosedReportGivesBackTheResultAsItWas)
{
    QScrollBar* v = mdi().area->verticalScrollBar();
    for (const Result& c : results()) {
        for (const bool maximised : {true, false}) {
            for (const Close& way : reportCloses()) {
                const std::string state =
                    std::string(c.name) + (maximised ? ", maximised, " : ", restored, ") + way.name;
                SCOPED_TRACE(state);
                Form& r = c.open();
                QMdiSubWindow* sub = frameOf(r);
                ASSERT_NE(sub, nullptr);
                if (maximised) {
                    maximise(sub, false);
                    ASSERT_TRUE(sub->isMaximized());
                }
                // Down by the wheel as far as it goes, the button in view.
                for (int i = 0; i < 60 && v->value() < v->maximum(); ++i)
                    turnWheel(-120);
                QPushButton* button = c.reportButton();
                ASSERT_TRUE(wheelUntilWhole(button) || scrollBarUntilWhole(button, Qt::Horizontal));
                ASSERT_EQ(v->value() > 0, v->maximum() > 0);
                const QPoint before = view();
                const QPoint place = sub->pos();

                openAndCloseReport(c, way, [](Form& report) {
                    // It opens at the top of the area (a report of its own on
                    // the screen has no place there).
                    if (QMdiSubWindow* frame = frameOf(report)) {
                        EXPECT_EQ(frame->y(), 0);
                        EXPECT_EQ(view(), QPoint(0, 0));
                    }
                });
                ASSERT_FALSE(forms::isLoaded(c.report));

                EXPECT_EQ(sub->isMaximized(), maximised);
                EXPECT_EQ(sub->pos(), place);
                EXPECT_EQ(view(), before);
                EXPECT_TRUE(whole(button));
                forms::unload(r.formName());
                settle();
            }
        }
    }
}

TEST_F(ChildWindowViewOnScreen, AfterAReportAMaximiseAndARestoreKeepTheFocusWhereTheUserMovedIt)
{
    for (const char* name : {"Chinese", "sun sign"}) {
        const Result c = result(name);
        for (const Close& way : reportCloses()) {
            for (const Cycle& cycle : cycles()) {
                const std::string state = std::string(name) + ", report closed by " + way.name + ", " + cycle.name;
                SCOPED_TRACE(state);
                Form& r = c.open();
                QMdiSubWindow* sub = frameOf(r);
                ASSERT_NE(sub, nullptr);
                QPushButton* button = c.reportButton();
                ASSERT_TRUE(wheelUntilWhole(button) || scrollBarUntilWhole(button, Qt::Horizontal));
                openAndCloseReport(c, way);
                ASSERT_EQ(QApplication::focusWidget(), button) << "the report's button has the focus back";

                // On by a key to the next control, which keeps the focus.
                QTest::keyClick(button, Qt::Key_Tab);
                QWidget* moved = QApplication::focusWidget();
                ASSERT_TRUE(moved && moved != button && r.isAncestorOf(moved));
                titleBarInView(sub);
                ASSERT_EQ(QApplication::focusWidget(), moved);

                cycle.maximise(sub);
                ASSERT_TRUE(sub->isMaximized());
                EXPECT_EQ(QApplication::focusWidget(), moved) << "maximised";
                cycle.restore(sub);
                ASSERT_FALSE(sub->isMaximized());
                EXPECT_EQ(QApplication::focusWidget(), moved) << "restored";
                // A click on the frame hands the focus to the same control.
                titleBarInView(sub);
                restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarLabel));
                EXPECT_EQ(QApplication::focusWidget(), moved) << "the title bar clicked";
                expectNothingSelected(r, state);
                forms::unload(r.formName());
                settle();
            }
        }
    }
}

TEST_F(ChildWindowViewOnScreen, TheKeysBringTheFocusIntoViewAndAClickLeavesTheViewAsItIs)
{
    realClick(mdi().cmdCallMainForm[1]);
    frmMainKundali& w = forms::get<frmMainKundali>();

    // The girl's country box, brought into view by the wheel and clicked.
    ASSERT_TRUE(wheelUntilWhole(w.txtFCountry) || scrollBarUntilWhole(w.txtFCountry, Qt::Horizontal));
    QPoint before = view();
    realClick(w.txtFCountry);
    ASSERT_EQ(QApplication::focusWidget(), w.txtFCountry);
    EXPECT_EQ(view(), before) << "the click moved the view";

    // Tab along to Exit, past Match Kundali, and Shift+Tab back.
    std::set<QWidget*> passed;
    for (int i = 0; i < 10 && QApplication::focusWidget() != w.cmdExit; ++i) {
        before = view();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        passed.insert(QApplication::focusWidget());
        expectFocusBroughtIntoView(before, "Tab " + std::to_string(i + 1));
    }
    EXPECT_TRUE(passed.count(w.cmdCalculate));
    ASSERT_EQ(QApplication::focusWidget(), w.cmdExit);
    for (int i = 0; i < 10 && QApplication::focusWidget() != w.txtFCountry; ++i) {
        before = view();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        expectFocusBroughtIntoView(before, "Shift+Tab " + std::to_string(i + 1));
    }
    ASSERT_EQ(QApplication::focusWidget(), w.txtFCountry);

    // A click on a control cut by the top of the view gives it the focus
    // where it is (where the window is taller than the view).
    QScrollBar* v = mdi().area->verticalScrollBar();
    v->setValue(v->value() + inView(w.txtFState).top() + w.txtFState->height() / 2);
    if (!whole(w.txtFState)) {
        before = view();
        const QPoint at(w.txtFState->width() / 2, w.txtFState->height() * 3 / 4);
        QTest::mouseClick(w.window()->windowHandle(), Qt::LeftButton, {}, w.txtFState->mapTo(w.window(), at));
        settle();
        EXPECT_EQ(QApplication::focusWidget(), w.txtFState);
        EXPECT_EQ(view(), before) << "the click moved the view";
    }

    // Match Kundali by its access key, with no names typed: the message
    // sends the focus to the boy's name box, at the top of the window.
    ASSERT_TRUE(w.txtMName->text().isEmpty());
    wheelUntilWhole(w.cmdCalculate);
    before = view();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.txtMName);
    EXPECT_TRUE(whole(w.txtMName)) << "the box the message sent the user to is out of view";
}

TEST_F(ChildWindowViewOnScreen, CtrlF4ClosesAWindowAsItsCloseBoxDoes)
{
    struct Case {
        const char* name;
        std::function<Form&()> open;
    };
    const Case cases[] = {
        {"the Zodiac input, the focus in its name box",
         []() -> Form& {
             frmMainZodiac& w = zodiacInput();
             realClick(w.txtNameM);
             return w;
         }},
        {"the Kundali input",
         []() -> Form& {
             realClick(mdi().cmdCallMainForm[1]);
             return forms::get<frmMainKundali>();
         }},
        {"the sun-sign result", sunSignResult},
        {"the Chinese result", chineseResult},
    };
    // What is left once the window is closed.
    auto outcome = [] {
        std::string left;
        for (Form* f : forms::loaded())
            left += f->formName() + (f->frame()->isVisible() ? " shown; " : " hidden; ");
        return left + (WelcomePanelVisible() ? "the welcome panel" : "no welcome panel");
    };
    for (const Case& c : cases) {
        for (const bool maximised : {false, true}) {
            std::string byCloseBox;
            for (const bool byKeys : {false, true}) {
                const std::string state = std::string(c.name) + (maximised ? ", maximised" : "") +
                                          (byKeys ? ", Ctrl+F4" : ", close box");
                SCOPED_TRACE(state);
                Form& w = c.open();
                const std::string name = w.formName();
                QMdiSubWindow* sub = frameOf(w);
                ASSERT_NE(sub, nullptr);
                ASSERT_FALSE(WelcomePanelVisible());
                titleBarInView(sub);
                if (maximised && !(sub->windowFlags() & Qt::WindowMaximizeButtonHint)) {
                    forms::unload(name); // a window without a maximise box
                    settle();
                    continue;
                }
                if (maximised) {
                    maximise(sub, false);
                    ASSERT_TRUE(sub->isMaximized());
                }
                ASSERT_TRUE(QApplication::focusWidget() && w.isAncestorOf(QApplication::focusWidget()));
                if (byKeys)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
                else if (maximised)
                    clickMenuBarBox(QStyle::SC_MdiCloseButton);
                else
                    restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarCloseButton));
                settle();
                EXPECT_FALSE(forms::isLoaded(name));
                EXPECT_TRUE(WelcomePanelVisible());
                if (byKeys)
                    EXPECT_EQ(outcome(), byCloseBox);
                else
                    byCloseBox = outcome();
                for (Form* f : forms::loaded())
                    forms::unload(f->formName());
                settle();
            }
        }
    }
}

// Minimised by its frame, a window leaves the keys on the bar it shrinks to,
// marked there. Tab goes round the main window's tab stops (the launchers,
// Exit) and back to the bar, Shift+Tab the other way; Enter on the bar
// brings the window back as the bar's restore box does, in the state it had,
// maximised included, with the view and the focus the user had; Enter on a
// launcher opens its test.
TEST_F(ChildWindowViewOnScreen, AMinimisedWindowLeavesTheKeysWhereTheUserSeesAndMovesThem)
{
    struct Case {
        const char* name;
        std::function<Form&()> open;
        bool maximised;
    };
    const Case cases[] = {
        {"the Zodiac input, the focus in the partner's name",
         []() -> Form& {
             frmMainZodiac& w = zodiacInput();
             realClick(w.txtNameF);
             return w;
         },
         false},
        {"the sun-sign result", sunSignResult, false},
        {"the Kundali result, maximised", kundaliResult, true},
        {"the Chinese input, maximised",
         []() -> Form& {
             realClick(mdi().cmdCallMainForm[2]);
             return forms::get<frmmainChinese>();
         },
         true},
    };
    MDI& m = mdi();
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        settle();
    };
    std::vector<QWidget*> stops(m.cmdCallMainForm.begin(), m.cmdCallMainForm.end());
    stops.push_back(m.cmdExit);
    // The ways to bring it back: the bar's restore box, Enter, and Restore
    // in the window menu the menu key opens.
    enum class Back { RestoreBox, Enter, WindowMenu };
    for (const Case& c : cases) {
        // The view, the focus and the frame once the window is back.
        std::string byRestoreBox;
        for (const Back back : {Back::RestoreBox, Back::Enter, Back::WindowMenu}) {
            const char* way[] = {", restore box", ", Enter", ", window menu"};
            const std::string state = std::string(c.name) + way[static_cast<int>(back)];
            SCOPED_TRACE(state);
            Form& w = c.open();
            const std::string name = w.formName();
            QMdiSubWindow* sub = frameOf(w);
            ASSERT_NE(sub, nullptr);
            titleBarInView(sub);
            if (c.maximised) {
                maximise(sub, false);
                // Scrolled down a little where there is room for it.
                turnWheel(-120);
            }
            ASSERT_EQ(sub->isMaximized(), c.maximised);
            QWidget* mine = QApplication::focusWidget();
            ASSERT_TRUE(mine && w.isAncestorOf(mine));
            const std::string before = mine->objectName().toStdString() + " at " + std::to_string(view().x()) + "," +
                                       std::to_string(view().y());

            if (c.maximised)
                clickMenuBarBox(QStyle::SC_MdiMinButton);
            else
                restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarMinButton));
            ASSERT_TRUE(sub->isMinimized());
            ASSERT_TRUE(whole(sub));
            EXPECT_EQ(QApplication::focusWidget(), sub);
            const QImage marked = sub->grab().toImage();

            // Round the tab stops and back to the bar, which is marked only
            // while it has the keys; then the other way.
            for (QWidget* stop : stops) {
                key(Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), stop) << "not on " << stop->objectName().toStdString();
            }
            const int changed = plainlyChangedPixels(marked, sub->grab().toImage());
            EXPECT_TRUE(plainMark(changed, sub)) << changed << " pixels";
            key(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), sub);
            EXPECT_EQ(plainlyChangedPixels(marked, sub->grab().toImage()), 0);
            key(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), m.cmdExit);
            key(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), sub);
            EXPECT_TRUE(sub->isMinimized()) << "Tab onto the bar restored the window";

            if (back == Back::Enter) {
                key(Qt::Key_Return);
            } else if (back == Back::WindowMenu) {
                // The menu key: the window system asks the focused control
                // for its context menu (the offscreen platform does not), and
                // the frame runs its window menu until it closes.
                bool shown = false;
                QTimer::singleShot(0, [&] {
                    QMenu* menu = sub->systemMenu();
                    shown = menu && QTest::qWaitForWindowExposed(menu);
                    if (shown)
                        QTest::keyClick(menu, Qt::Key_R);
                    else if (QWidget* popup = QApplication::activePopupWidget())
                        popup->close();
                });
                const QPoint middle = sub->rect().center();
                QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, sub->mapToGlobal(middle));
                QApplication::sendEvent(QApplication::focusWidget(), &request);
                settle();
                EXPECT_TRUE(shown) << "no window menu";
            } else {
                restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarNormalButton));
            }
            ASSERT_FALSE(sub->isMinimized());
            // Back in the state it had, maximised included, at its view.
            EXPECT_EQ(sub->isMaximized(), c.maximised);
            EXPECT_EQ(QApplication::focusWidget(), mine);
            const std::string after = mine->objectName().toStdString() + " at " + std::to_string(view().x()) + "," +
                                      std::to_string(view().y()) + ", frame at " + std::to_string(sub->x()) + "," +
                                      std::to_string(sub->y()) + (sub->isMaximized() ? ", maximised" : "");
            if (back == Back::RestoreBox)
                byRestoreBox = after;
            EXPECT_EQ(after, byRestoreBox);
            EXPECT_EQ(after.substr(0, before.size()), before);

            // Minimised again, Tab and Enter on the second launcher: the
            // Kundali test opens in place of the window.
            if (sub->isMaximized())
                clickMenuBarBox(QStyle::SC_MdiMinButton);
            else
                restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarMinButton));
            ASSERT_TRUE(sub->isMinimized());
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), m.cmdCallMainForm[1]);
            key(Qt::Key_Return);
            EXPECT_FALSE(forms::isLoaded(name));
            ASSERT_TRUE(forms::isLoaded<frmMainKundali>());
            EXPECT_TRUE(forms::get<frmMainKundali>().isAncestorOf(QApplication::focusWidget()));
            forms::unload<frmMainKundali>();
            settle();
        }
    }
}

// A report that waits modally, minimised: nothing else may take the keys,
// so Tab and Shift+Tab leave them on its marked bar, and Enter brings the
// report back with the focus, the caret and the view where they were.
TEST_F(ChildWindowViewOnScreen, AMinimisedModalReportKeepsTheKeysOnItsBarUntilEnterBringsItBack)
{
    for (const char* name : {"sun sign", "moon sign"}) {
        SCOPED_TRACE(name);
        const Result c = result(name);
        c.open();
        QPushButton* button = c.reportButton();
        ASSERT_TRUE(wheelUntilWhole(button) || scrollBarUntilWhole(button, Qt::Horizontal));
        openAndCloseReport(c, reportCloses()[1], [](Form& report) {
            QMdiSubWindow* sub = frameOf(report);
            ASSERT_NE(sub, nullptr);
            titleBarInView(sub);
            // Read a page on, which the report keeps.
            RichTextBox* box = static_cast<ReportWindow&>(report).RTB;
            QTest::keyClick(box, Qt::Key_PageDown);
            const int caret = box->textCursor().position(), line = box->verticalScrollBar()->value();
            ASSERT_GT(line, 0);
            QWidget* mine = QApplication::focusWidget();
            ASSERT_TRUE(mine && report.isAncestorOf(mine));
            restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarMinButton));
            ASSERT_TRUE(sub->isMinimized());
            EXPECT_EQ(QApplication::focusWidget(), sub);
            for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, mods);
                settle();
                EXPECT_EQ(QApplication::focusWidget(), sub);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            settle();
            EXPECT_FALSE(sub->isMinimized());
            EXPECT_EQ(QApplication::focusWidget(), mine);
            EXPECT_EQ(box->textCursor().position(), caret);
            EXPECT_EQ(box->verticalScrollBar()->value(), line);
            EXPECT_TRUE(forms::modalWindowOpen());
        });
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
        settle();
    }
}

TEST_F(ChildWindowViewOnScreen, TheChineseResultMaximisedScrolledAndRestoredOnEachTabIsBackInItsPlace)
{
    QMdiArea* area = mdi().area;
    QScrollBar* bar = area->verticalScrollBar();
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        auto& r = static_cast<frmchiness&>(chineseResult());
        QTest::mouseClick(r.SSTab, Qt::LeftButton, {}, r.SSTab->tabRect(tab).center());
        ASSERT_EQ(r.SSTab->currentIndex(), tab);
        QMdiSubWindow* sub = frameOf(r);
        ASSERT_NE(sub, nullptr);
        titleBarInView(sub);
        ASSERT_EQ(bar->value(), 0);
        const QPoint place = sub->pos();
        const QPoint before = view();

        maximise(sub, false);
        ASSERT_TRUE(sub->isMaximized());
        ASSERT_TRUE(wheelUntilWhole(r.cmdBack) || scrollBarUntilWhole(r.cmdBack, Qt::Horizontal));
        if (sub->height() > area->viewport()->height()) {
            EXPECT_GT(bar->value(), 0) << "the wheel did not scroll the maximised window";
        }
        clickMenuBarBox(QStyle::SC_MdiNormalButton);
        ASSERT_FALSE(sub->isMaximized());

        // What the area showed before the maximise, the handle at the top.
        EXPECT_EQ(sub->pos(), place);
        EXPECT_EQ(view(), before);
        if (bar->isVisible()) {
            EXPECT_NEAR(drawnHandle(bar).first, groove(bar).first, 3);
        }
        // The range reaches the window's top and bottom, nothing beyond.
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), std::max(0, contentEnd().y() - area->viewport()->height()));
        turnWheel(120);
        EXPECT_EQ(sub->pos(), place) << "a wheel turn up found space above the window";
        for (int i = 0; i < 60 && bar->value() < bar->maximum(); ++i)
            turnWheel(-120);
        EXPECT_EQ(sub->geometry().bottom() + 1, std::min(area->viewport()->height(), place.y() + sub->height()))
            << "the wheel turned down found space below the window";

        // The restore selected nothing.
        expectNothingSelected(r, "tab " + std::to_string(tab));
        for (const TextBox* box : r.findChildren<TextBox*>())
            EXPECT_FALSE(box->textCursor().hasSelection()) << box->Text().toStdString();
        forms::unload(r.formName());
        settle();
    }
}

// Two windows minimised: Tab and Shift+Tab reach both bars, in one order both
// ways; the bar that has the keys is marked, however it got them, Ctrl+Tab
// too; Enter brings back the window whose bar has them.
TEST_F(ChildWindowViewOnScreen, EveryMinimisedBarIsReachedBothWaysAndEnterBringsItsWindowBack)
{
    MDI& m = mdi();
    frmMainNumerology& input = numerologyWithReading();
    ASSERT_TRUE(forms::isLoaded<frmDisp>());
    std::vector<QMdiSubWindow*> bars;
    for (Form* w : {static_cast<Form*>(&forms::get<frmDisp>()), static_cast<Form*>(&input)}) {
        QMdiSubWindow* sub = frameOf(*w);
        ASSERT_NE(sub, nullptr);
        titleBarInView(sub);
        restingClick(sub, titleBarPoint(sub, QStyle::SC_TitleBarMinButton));
        ASSERT_TRUE(sub->isMinimized());
        bars.push_back(sub);
    }
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        settle();
    };
    auto keys = [] { return QApplication::focusWidget(); };
    QWidget* start = keys();
    ASSERT_TRUE(start == bars[0] || start == bars[1]);
    // Each bar as it shows with the keys and without them.
    std::map<QWidget*, QImage> marked, unmarked;
    auto look = [&] {
        for (QMdiSubWindow* bar : bars)
            (keys() == bar ? marked : unmarked)[bar] = bar->grab().toImage();
    };
    look();

    // Tab goes round every stop once, back to the bar it started on.
    std::vector<QWidget*> round;
    do {
        key(Qt::Key_Tab);
        round.push_back(keys());
        look();
    } while (keys() != start && round.size() < 20);
    std::set<QWidget*> expected(m.cmdCallMainForm.begin(), m.cmdCallMainForm.end());
    expected.insert(m.cmdExit);
    expected.insert(bars.begin(), bars.end());
    EXPECT_EQ(std::set<QWidget*>(round.begin(), round.end()), expected);
    EXPECT_EQ(round.size(), expected.size());
    for (QMdiSubWindow* bar : bars) {
        ASSERT_EQ(marked.count(bar), 1u);
        ASSERT_EQ(unmarked.count(bar), 1u);
        const int changed = plainlyChangedPixels(unmarked[bar], marked[bar]);
        EXPECT_TRUE(plainMark(changed, bar)) << changed << " pixels";
    }

    // Shift+Tab goes the same round the other way.
    std::vector<QWidget*> back(round.rbegin() + 1, round.rend());
    back.push_back(start);
    for (QWidget* stop : back) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(keys(), stop) << "not on " << (stop ? stop->objectName().toStdString() : "nothing");
    }

    // Ctrl+Tab hands the keys to the other bar, which is active and marked,
    // and Enter brings its window back; the other stays minimised.
    QMdiSubWindow* other = start == bars[0] ? bars[1] : bars[0];
    key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(keys(), other);
    EXPECT_EQ(m.area->activeSubWindow(), other);
    EXPECT_TRUE(plainMark(plainlyChangedPixels(unmarked[other], other->grab().toImage()), other));
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(keys(), start);
    key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(keys(), other);
    key(Qt::Key_Return);
    EXPECT_FALSE(other->isMinimized());
    EXPECT_TRUE(other->isAncestorOf(keys()));
    EXPECT_TRUE(static_cast<QMdiSubWindow*>(start)->isMinimized());
}

// Every report and reading window opens with its caret at the start of its
// text, nothing selected and the view at the top, so the keys read it from
// there: Down goes to the next line and PageDown a page on, not to the end.
TEST_F(ChildWindowViewOnScreen, EveryReportOpensWithItsCaretAtTheStart)
{
    auto expectReadFromTheTop = [](Form& report) {
        SCOPED_TRACE(report.formName());
        RichTextBox* box = static_cast<ReportWindow&>(report).RTB;
        ASSERT_GT(box->TextLength(), 0);
        EXPECT_EQ(box->textCursor().position(), 0);
        EXPECT_FALSE(box->textCursor().hasSelection());
        QScrollBar* bar = box->verticalScrollBar();
        EXPECT_EQ(bar->value(), 0);
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_GT(box->textCursor().position(), 0);
        EXPECT_EQ(bar->value(), 0) << "the view went on to line " << box->textCursor().blockNumber();
        QTest::keyClick(box, Qt::Key_PageDown);
        EXPECT_LE(bar->value(), bar->pageStep());
    };
    for (const Result& c : results()) {
        SCOPED_TRACE(c.name);
        c.open();
        QPushButton* button = c.reportButton();
        ASSERT_TRUE(wheelUntilWhole(button) || scrollBarUntilWhole(button, Qt::Horizontal));
        openAndCloseReport(c, reportCloses()[1], expectReadFromTheTop);
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
        settle();
    }
    // The numerology readings, which do not wait: the life-path reading, then
    // the comprehensive reading, twice, the second time over the first.
    frmMainNumerology& input = numerologyWithReading();
    expectReadFromTheTop(forms::get<frmDisp>());
    QTest::keyClick(forms::get<frmDisp>().RTB, Qt::Key_Escape);
    ASSERT_FALSE(forms::isLoaded<frmDisp>());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("comprehensive reading " + std::to_string(i + 1));
        // The input window brought to the front from the reading by Ctrl+Tab.
        if (i > 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            settle();
            ASSERT_EQ(mdi().area->activeSubWindow(), frameOf(input));
        }
        ASSERT_TRUE(wheelUntilWhole(input.cmdCR) || scrollBarUntilWhole(input.cmdCR, Qt::Horizontal));
        realClick(input.cmdCR);
        expectReadFromTheTop(forms::get<frmSaveDocumentNumerology>());
    }
}

