// The Kundali input window: its controls, key filters, menus, validation,
// the calculation through the engine and the place search.
#include "InputMethod.h"
#include "KundaliWindowSupport.h"

#include "frmAbout.h"
#include "frmMainKundali.h"
#include "frmVedicResult.h"
#include "KundaliInput.h"

#include "ClickLabel.h"
#include "Engine.h"
#include "LatLongLookup.h"
#include "RichTextBox.h"
#include "ScreenChecks.h"
#include "TabStrip.h"
#include "TextBox.h"
#include "TestWindow.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

using namespace kundalitest;
using platform::MsgIcon;
namespace vc = modVedicCompatibility;

namespace {

// Fixture for the input window's tests; it adds helpers on top of KundaliFixture, whose desk
// records each message box and opened page, so a test can see what the window showed without any
// real dialog.
class KundaliInput : public KundaliFixture {
protected:
    // The window shown in an active main window, so focus can be checked.
    frmMainKundali& shownInput()
    {
        // EXPECT rather than ASSERT, because an ASSERT cannot return a value from a function that
        // returns a reference; if the main window fails to become active the test is marked failed
        // but still gets the window.
        EXPECT_TRUE(showActiveMainWindow());
        frmMainKundali& w = input();
        // Lets the activation and the window's first focus settle, so the focus checks that follow
        // see the real focus widget.
        QApplication::processEvents();
        return w;
    }

    // Asks the top-level window rather than QApplication, so the answer is the widget that holds
    // focus inside this window even when another window is active.
    QWidget* focused(frmMainKundali& w) { return w.window()->focusWidget(); }

    // Gives an empty QString when nothing was shown, so a comparison fails cleanly instead of
    // reading back() from an empty list.
    QString lastMessage() const { return desk.messages.empty() ? QString() : desk.messages.back().text; }
};

// Converts each of the four twip values on its own, so the width and height are rounded separately
// and not taken as the difference of two converted edges; the layout checks compare against
// exactly this rounding.
QRect twipsRect(double left, double top, double width, double height)
{
    using namespace platform;
    return {twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height)};
}

// Walks forward through the focus chain from a widget to the next one that Tab would land on. A
// widget is skipped when it takes no Tab focus, hands its focus to a proxy, or is disabled. This
// stands in for pressing Tab, so the whole order can be checked without moving the focus.
QWidget* nextTabStop(const QWidget* from)
{
    QWidget* w = from->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isEnabled())
        w = w->nextInFocusChain();
    return w;
}

} // namespace

// Pins the window's look as it opens: caption, MDI kind, colour, title-bar buttons, texts, layout
// in twips, list contents and the empty, default state of every field.
TEST_F(KundaliInput, OpensWithItsControlsCaptionsAndLists)
{
    frmMainKundali& w = input();
    EXPECT_EQ(w.Caption(), QStringLiteral("Vorlaine Astrology Kundali Match"));
    EXPECT_EQ(w.kind(), Form::Kind::MdiChild);
    // The window is centred across a width of 19200 twips: a width of 9000 would put its left edge
    // at (19200 - 9000) / 2 = 5100.
    EXPECT_FLOAT_EQ(w.Left(), (19200.0f - w.Width()) / 2.0f);
    EXPECT_FLOAT_EQ(w.Top(), 0.0f);
    EXPECT_FALSE(WelcomePanelVisible());
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 147, 49));

    EXPECT_FALSE(w.frame()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.frame()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.frame()->windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_EQ(w.Label62->text(), QStringLiteral("Vorlaine Astrology Kundali Match"));
    EXPECT_TRUE(w.Label62->font().bold());
    // The heading is not cut off.
    EXPECT_LE(w.Label62->fontMetrics().horizontalAdvance(w.Label62->text()), w.Label62->width());
    EXPECT_EQ(w.cmdOpen->text(), QStringLiteral("&Open Previously Saved Reading"));
    EXPECT_EQ(w.cmdCalculate->text(), QStringLiteral("Match &Kundali"));
    EXPECT_EQ(w.cmdExit->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Boy's Details"));
    EXPECT_EQ(w.Frame2->title(), QStringLiteral("Girl's Details"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Enter your City, State & Country. Now click \"Find Latitude & "
                                               "Longitude\". Find Latitude / Logitude on the Web."));
    EXPECT_EQ(w.Label7->toolTip(), QStringLiteral("To Find Latitude / Logitude Enter your City, State and Country "
                                                  "and click Find Lat - Long"));
    // The button text is split over lines, so line breaks are turned into blanks before comparing;
    // "&&" is how a literal ampersand is written in a button text.
    for (QPushButton* b : {w.cmdMaleBrowse, w.cmdFemaleBrowse})
        EXPECT_EQ(b->text().replace('\n', ' '), QStringLiteral("Click Here To Find Latitude && Longitude"));
    EXPECT_EQ(w.lblMTZHelp->text(), QStringLiteral("TZ Help"));
    EXPECT_EQ(w.chkMDST->text(), QStringLiteral("DST"));

    // Positions of the designed layout.
    EXPECT_EQ(w.cmdOpen->geometry(), twipsRect(90, 840, 8535, 495));
    EXPECT_EQ(w.Frame1->geometry(), twipsRect(0, 1410, 4365, 3750));
    EXPECT_EQ(w.Frame2->geometry(), twipsRect(4350, 1410, 4365, 3750));
    EXPECT_EQ(w.cmdCalculate->geometry(), twipsRect(6350, 5205, 2295, 495));
    EXPECT_EQ(w.cmdExit->geometry(), twipsRect(7545, 5827, 1100, 400));
    EXPECT_EQ(w.txtMName->geometry(), twipsRect(1140, 300, 3045, 300));
    EXPECT_EQ(w.cboMYear->geometry(), twipsRect(3300, 660, 885, 315));
    EXPECT_EQ(w.txtMZoneHour->geometry(), twipsRect(1140, 1400, 495, 285));
    EXPECT_EQ(w.Frame3->geometry(), twipsRect(1700, 1748, 975, 405));
    EXPECT_EQ(w.cmdMaleBrowse->geometry(), twipsRect(3120, 2670, 1095, 945));
    // The girl's controls sit where the boy's do in the other frame.
    const std::pair<QWidget*, QWidget*> pairs[] = {
        {w.txtMName, w.txtFName}, {w.cboMMonth, w.cboFMonth}, {w.txtMLoM, w.txtFLoM},
        {w.Frame4, w.Frame7}, {w.chkMDST, w.chkFDST}, {w.cmdMaleBrowse, w.cmdFemaleBrowse}};
    // The two frames are laid out separately, so each girl's control may sit up to 7 pixels off
    // the matching boy's control, but its size must be exactly the same.
    for (const auto& [m, f] : pairs) {
        EXPECT_LE(std::abs(m->x() - f->x()), 7);
        EXPECT_LE(std::abs(m->y() - f->y()), 7);
        EXPECT_EQ(m->size(), f->size());
    }

    struct List {
        QComboBox* box;
        int count;
        const char *first, *last;
    };
    const List lists[] = {
        {w.cboMDate, 31, "1", "31"},        {w.cboFDate, 31, "1", "31"},
        {w.cboMMonth, 12, "January", "December"}, {w.cboFMonth, 12, "January", "December"},
        {w.cboMYear, 151, "1900", "2050"},  {w.cboFYear, 151, "1900", "2050"},
        {w.cboMHH, 25, "0", "24"},          {w.cboFHH, 25, "0", "24"},
        {w.cboMMM, 60, "0", "59"},          {w.cboFMM, 60, "0", "59"},
        {w.cboMSS, 60, "0", "59"},          {w.cboFSS, 60, "0", "59"},
    };
    // ASSERT on the count, because itemText(l.count - 1) would read past the list if the count
    // were wrong; every list opens on its first item and cannot be typed into.
    for (const List& l : lists) {
        ASSERT_EQ(l.box->count(), l.count) << l.first;
        EXPECT_EQ(l.box->itemText(0), QString::fromLatin1(l.first));
        EXPECT_EQ(l.box->itemText(l.count - 1), QString::fromLatin1(l.last));
        EXPECT_EQ(l.box->currentIndex(), 0);
        EXPECT_FALSE(l.box->isEditable());
    }
    // Item 9 is checked as well as the ends, because leading zeros would not show at 0 or 24
    // alone.
    EXPECT_EQ(w.cboMHH->itemText(9), QStringLiteral("9")); // no leading zeros

    struct Box {
        QLineEdit* box;
        int maxLength;
    };
    const Box boxes[] = {{w.txtMZoneHour, 3}, {w.txtMZoneMinute, 2}, {w.txtMLD, 3}, {w.txtMLM, 3},
                         {w.txtMLoD, 3},      {w.txtMLoM, 3},        {w.txtFZoneHour, 3}, {w.txtFZoneMinute, 2},
                         {w.txtFLD, 3},       {w.txtFLM, 3},         {w.txtFLoD, 3}, {w.txtFLoM, 3}};
    // The zone-minute boxes allow two characters and every other degree, minute and zone-hour box
    // allows three.
    for (const Box& b : boxes) {
        EXPECT_EQ(b.box->maxLength(), b.maxLength);
        EXPECT_TRUE(b.box->text().isEmpty());
    }
    for (QLineEdit* b : {w.txtMName, w.txtMCity, w.txtMState, w.txtMCountry, w.txtFName, w.txtFCity})
        EXPECT_TRUE(b->text().isEmpty());
    EXPECT_TRUE(w.txtMZoneHour->font().bold());
    EXPECT_FALSE(w.txtMName->font().bold());
    EXPECT_TRUE(w.optMNorth->isChecked());
    EXPECT_TRUE(w.optMEast->isChecked());
    EXPECT_TRUE(w.optFNorth->isChecked());
    EXPECT_TRUE(w.optFEast->isChecked());
    EXPECT_FALSE(w.chkMDST->isChecked());
    EXPECT_FALSE(w.chkFDST->isChecked());
    EXPECT_EQ(w.optMNorth->parentWidget(), w.Frame3);
    EXPECT_EQ(w.optFWest->parentWidget(), w.Frame7);
}

// Checks that each pair of direction options uses the regular 8.25-point face, not the bold face
// of the person frame, and that each option draws its round indicator and its text fully inside
// its own rectangle and its frame.
TEST_F(KundaliInput, DirectionOptionsAreRegularAndShowWhole)
{
    frmMainKundali& w = shownInput();
    const std::pair<QRadioButton*, QRadioButton*> pairs[] = {
        {w.optMNorth, w.optMSouth}, {w.optMEast, w.optMWest}, {w.optFNorth, w.optFSouth}, {w.optFEast, w.optFWest}};
    for (const auto& [a, b] : pairs) {
        QWidget* frame = a->parentWidget();
        EXPECT_FALSE(frame->font().bold()) << frame->objectName().toStdString();
        for (QRadioButton* o : {a, b}) {
            SCOPED_TRACE(o->text().toStdString());
            // Not the bold of the person frame's caption.
            EXPECT_FALSE(o->font().bold());
            EXPECT_DOUBLE_EQ(o->font().pointSizeF(), 8.25);
            // The round button is drawn whole, inside the option and its frame.
            QStyleOptionButton opt;
            opt.initFrom(o);
            opt.text = o->text();
            // Asks the widget's own style where it draws the indicator, so the check holds for
            // whichever style the platform uses.
            const QRect dot = o->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, o);
            EXPECT_TRUE(o->rect().contains(dot)) << dot.height() << " in " << o->height();
            EXPECT_TRUE(frame->rect().contains(o->geometry()));
            // The text must fit after the indicator with 4 pixels to spare; a wider text would be
            // clipped at the option's right edge.
            EXPECT_LE(o->fontMetrics().horizontalAdvance(o->text()) + dot.right() + 4, o->width());
        }
        // The two options of a pair must not overlap, or a click could land on the wrong one.
        EXPECT_FALSE(a->geometry().intersects(b->geometry()));
    }
}

// The expected order is walked stop by stop with nextTabStop; the index streamed with each failure
// tells which step broke.
TEST_F(KundaliInput, TabOrderRunsAsDesignedAndTheNameHasTheFocus)
{
    frmMainKundali& w = shownInput();
    EXPECT_EQ(focused(w), w.txtMName);
    const QWidget* order[] = {
        w.txtMName, w.cboMDate, w.cboMMonth, w.cboMYear, w.cboMHH, w.cboMMM, w.cboMSS, w.txtMLD, w.txtMLM,
        w.txtMLoD, w.txtMLoM, w.txtMCity, w.txtMState, w.txtMCountry,
        w.txtFName, w.cboFDate, w.cboFMonth, w.cboFYear, w.cboFHH, w.cboFMM, w.cboFSS, w.txtFLD, w.txtFLM,
        w.txtFLoD, w.txtFLoM, w.txtFCity, w.txtFState, w.txtFCountry,
        w.cmdCalculate, w.cmdFemaleBrowse, w.cmdMaleBrowse, w.cmdExit, w.cmdOpen,
        w.txtMZoneHour, w.txtMZoneMinute, w.chkMDST, w.optMNorth, w.optMEast,
        w.txtFZoneHour, w.txtFZoneMinute, w.chkFDST, w.optFNorth, w.optFEast};
    // Of each pair of options only the chosen one is a stop: the first, to
    // begin with.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << i;
    // The Tab key itself moves on and shows no message.
    QTest::keyClick(w.txtMName, Qt::Key_Tab);
    // One real Tab keypress as well, to show that the key filters do not swallow Tab or show a
    // message for it.
    EXPECT_EQ(focused(w), w.cboMDate);
    EXPECT_TRUE(desk.messages.empty());
}

// For each way the options can be chosen, Tab and Shift+Tab must land on the chosen option of each
// pair, and Space on it must leave all four choices unchanged.
TEST_F(KundaliInput, TabAndShiftTabEnterEachPairOnTheChosenOptionAndSpaceKeepsIt)
{
    frmMainKundali& w = shownInput();
    struct Case {
        QRadioButton *boyLat, *boyLong, *girlLat, *girlLong;
        // The first case relies on the window's defaults (North and East for both); the others
        // click four options first, so they cover a South or West choice on either person.
        bool click; // chosen by a click, or as the window opens
    };
    const Case cases[] = {
        {w.optMNorth, w.optMEast, w.optFNorth, w.optFEast, false},
        {w.optMSouth, w.optMEast, w.optFNorth, w.optFWest, true},
        {w.optMNorth, w.optMWest, w.optFSouth, w.optFEast, true},
    };
    for (const Case& c : cases) {
        if (c.click)
            for (QRadioButton* o : {c.boyLat, c.boyLong, c.girlLat, c.girlLong})
                QTest::mouseClick(o, Qt::LeftButton);
        // Re-read after every key, so a keypress that moved a choice is caught at once.
        const auto chosen = [&] {
            return c.boyLat->isChecked() && c.boyLong->isChecked() && c.girlLat->isChecked() &&
                   c.girlLong->isChecked();
        };
        ASSERT_TRUE(chosen());
        // Sends the key to whatever holds the focus and returns the new focus widget, so one call
        // both presses and tells where the focus went.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(focused(w), key, modifiers);
            return focused(w);
        };
        // Each landing on an option is confirmed with Space, as a check box is.
        w.txtMName->setFocus();
        // Shift+Tab from the boy's name, the first stop, wraps round to the last stop, which is
        // the girl's longitude option.
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), c.girlLong);
        press(Qt::Key_Space);
        EXPECT_TRUE(chosen());
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), c.girlLat);
        press(Qt::Key_Space);
        // Behind the girl's two options comes her DST box; the unchosen option of each pair is
        // never a stop.
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), w.chkFDST);
        for (QCheckBox* dst : {w.chkMDST, w.chkFDST}) {
            dst->setFocus();
            const bool boy = dst == w.chkMDST;
            EXPECT_EQ(press(Qt::Key_Tab), boy ? c.boyLat : c.girlLat);
            press(Qt::Key_Space);
            EXPECT_EQ(press(Qt::Key_Tab), boy ? c.boyLong : c.girlLong);
            press(Qt::Key_Space);
            EXPECT_TRUE(chosen());
            if (boy) {
                // After the boy's longitude option, Tab goes on to the girl's zone hour; for the
                // girl the loop ends on her last stop.
                EXPECT_EQ(press(Qt::Key_Tab), w.txtFZoneHour);
            }
        }
    }
    EXPECT_TRUE(desk.messages.empty());

    // The arrow keys still move the choice, and Tab comes back to the new one.
    w.optMNorth->setFocus();
    // Down moves both the choice and the focus to South, as auto-exclusive radio buttons do in Qt.
    QTest::keyClick(w.optMNorth, Qt::Key_Down);
    EXPECT_TRUE(w.optMSouth->isChecked());
    EXPECT_EQ(focused(w), w.optMSouth);
    QTest::keyClick(w.optMSouth, Qt::Key_Tab);
    // Leaving and returning must land on South, now the chosen one, not on North where the pair
    // was entered.
    QTest::keyClick(focused(w), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(w), w.optMSouth);
}

// Checks the menu titles and items, that the Kundali Match item runs the same checks as the
// button, that the Help items open their pages and About is modal, and that Exit closes only this
// window.
TEST_F(KundaliInput, MenusShowInTheMainWindowAndWorkByKeys)
{
    frmMainKundali& w = shownInput();
    QStringList titles;
    // The window's menus are merged into the MDI main window's bar, so the titles are read from
    // there.
    for (QAction* a : mdi().menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Help"}));
    QStringList file;
    for (QAction* a : w.mnuFile->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, (QStringList{"&Kundali Match", "-", "&Exit"}));
    EXPECT_EQ(w.mnuOnline->text(), QStringLiteral("&Online Help"));
    EXPECT_EQ(w.mnuVisit->text(), QStringLiteral("&Visit Us Online"));
    EXPECT_EQ(w.mnuUpdate->text(), QStringLiteral("Check for Software &Update"));
    EXPECT_EQ(w.mnuAbout->text(), QStringLiteral("&About Software"));

    // Alt+F, K: the match on an empty window stops at the first check.
    QTest::keyClick(focused(w), Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, w.mnuFile);
    QTest::keyClick(popup, Qt::Key_K);
    QApplication::processEvents();
    // Exactly one message: an empty window stops at the first failed check and tries no further
    // ones.
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Name"));
    EXPECT_EQ(focused(w), w.txtMName);

    // The Help items open their pages; About shows the About box.
    w.mnuOnline->trigger();
    w.mnuVisit->trigger();
    w.mnuUpdate->trigger();
    // Clicking Label61 opens the same page as the Visit item, the fourth expected address.
    QTest::mouseClick(w.Label61, Qt::LeftButton);
    const QString base = QStringLiteral("https://www.vorlaine.example/vorlaine-free-love-test/ssd.php?page=");
    EXPECT_EQ(desk.openedUrls, (QStringList{base + "help-web-page", base + "home-page", base + "download-web-page",
                                            base + "home-page"}));
    w.mnuAbout->trigger();
    ASSERT_TRUE(forms::isLoaded<frmAbout>());
    EXPECT_TRUE(forms::get<frmAbout>().isShownModal());
    // Unloaded here so a later test does not find the About box still loaded.
    forms::unload<frmAbout>();

    // Alt+F, E: the window unloads and the welcome panel comes back.
    QTest::keyClick(focused(w), Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_E);
    QApplication::processEvents();
    EXPECT_FALSE(forms::isLoaded<frmMainKundali>());
    EXPECT_TRUE(WelcomePanelVisible());
    // Exit unloads only this window; exitCalls stays 0, so the program itself is not asked to end.
    EXPECT_EQ(exitCalls, 0);
}

TEST_F(KundaliInput, EveryWayOfClosingShowsTheWelcomePanel)
{
    // The Exit button, the Exit menu item and closing the MDI frame itself must all end the same
    // way.
    const std::function<void(frmMainKundali&)> ways[] = {
        [](frmMainKundali& w) { QTest::mouseClick(w.cmdExit, Qt::LeftButton); },
        [](frmMainKundali& w) { w.mnuExit->trigger(); },
        [](frmMainKundali& w) { w.frame()->close(); },
    };
    for (const auto& close : ways) {
        // A fresh window per way, since each way unloads the one before.
        frmMainKundali& w = input();
        EXPECT_FALSE(WelcomePanelVisible());
        close(w);
        EXPECT_FALSE(forms::isLoaded<frmMainKundali>());
        EXPECT_TRUE(WelcomePanelVisible());
    }
}

// Each of the twelve zone and coordinate boxes accepts digits and Backspace silently; a letter, a
// minus, a period and a blank are each dropped with one critical message, so four keys give four
// messages.
TEST_F(KundaliInput, CoordinateAndZoneBoxesTakeOnlyDigits)
{
    frmMainKundali& w = input();
    for (QLineEdit* box : {w.txtMZoneHour, w.txtMZoneMinute, w.txtMLD, w.txtMLM, w.txtMLoD, w.txtMLoM,
                           w.txtFZoneHour, w.txtFZoneMinute, w.txtFLD, w.txtFLM, w.txtFLoD, w.txtFLoM}) {
        // Cleared per box so the count of four belongs to this box alone.
        desk.messages.clear();
        QTest::keyClicks(box, QStringLiteral("12"));
        EXPECT_EQ(box->text(), QStringLiteral("12"));
        EXPECT_TRUE(desk.messages.empty());
        QTest::keyClick(box, Qt::Key_A);
        QTest::keyClick(box, Qt::Key_Minus);
        QTest::keyClick(box, Qt::Key_Period);
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(box->text(), QStringLiteral("12"));
        ASSERT_EQ(desk.messages.size(), 4u);
        for (const auto& m : desk.messages) {
            EXPECT_EQ(m.text, QStringLiteral("Please Enter Only Numbers"));
            EXPECT_EQ(m.icon, MsgIcon::Critical);
            EXPECT_EQ(m.title, QStringLiteral("Vorlaine Love Test"));
        }
        // Backspace edits without a message, so the filter refuses only characters it would
        // insert, not editing keys.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("1"));
        EXPECT_EQ(desk.messages.size(), 4u);
    }
}

// The name boxes accept letters and blanks; a digit, a minus, an apostrophe and an accented letter
// are each dropped with one message.
TEST_F(KundaliInput, NameBoxesTakeOnlyLettersAndBlanks)
{
    frmMainKundali& w = input();
    for (QLineEdit* box : {w.txtMName, w.txtFName}) {
        desk.messages.clear();
        QTest::keyClicks(box, QStringLiteral("Ab cZ"));
        EXPECT_EQ(box->text(), QStringLiteral("Ab cZ"));
        EXPECT_TRUE(desk.messages.empty());
        QTest::keyClick(box, Qt::Key_5);
        QTest::keyClick(box, Qt::Key_Minus);
        QTest::keyClick(box, Qt::Key_Apostrophe);
        // é is sent with its own text, as a keyboard layout with that key would send it; it is
        // refused like the digit, so only unaccented letters pass.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
        EXPECT_EQ(box->text(), QStringLiteral("Ab cZ"));
        ASSERT_EQ(desk.messages.size(), 4u);
        for (const auto& m : desk.messages) {
            EXPECT_EQ(m.text, QStringLiteral("Please Enter Only Characters"));
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        }
    }
}


// Checks that text committed by an input method passes the same filter as typed text, and that Alt
// or Meta chords neither insert text nor raise a message, in all fourteen filtered boxes.
TEST_F(KundaliInput, ComposedCharactersAreRefusedAndAltChordsIgnoredInTheFilteredBoxes)
{
    frmMainKundali& w = input();
    int i = 0;
    for (QLineEdit* box : {w.txtMName, w.txtMZoneHour, w.txtMZoneMinute, w.txtMLD, w.txtMLM, w.txtMLoD, w.txtMLoM,
                           w.txtFName, w.txtFZoneHour, w.txtFZoneMinute, w.txtFLD, w.txtFLM, w.txtFLoD, w.txtFLoM}) {
        // The index in the trace tells which box of the list failed.
        SCOPED_TRACE(i++);
        const bool name = box == w.txtMName || box == w.txtFName;
        const QString kept = name ? QStringLiteral("ab") : QStringLiteral("12");
        box->clear();
        box->setFocus();
        desk.messages.clear();
        // Allowed text passes, typed or committed by an input method.
        QTest::keyClick(box, name ? Qt::Key_A : Qt::Key_1);
        // compose comes from InputMethod.h; here it commits a plain letter or digit, which must
        // pass like a keypress.
        compose(box, QString(), name ? QStringLiteral("b") : QStringLiteral("2"));
        ASSERT_EQ(box->text(), kept);
        EXPECT_TRUE(desk.messages.empty());

        // A dead key and a letter, as the input method commits them.
        compose(box, QStringLiteral("\u00b4"), QStringLiteral("\u00e9"));
        compose(box, QStringLiteral("\u00a8"), QStringLiteral("\u00fc"));
        EXPECT_EQ(box->text(), kept);
        // One message for each refused commit, the window's own constant for the box's kind.
        ASSERT_EQ(desk.messages.size(), 2u);
        for (const auto& m : desk.messages) {
            EXPECT_EQ(m.text, name ? frmMainKundali::OnlyCharactersMessage : frmMainKundali::OnlyNumbersMessage);
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        }
        // Alt or Meta with a key no shortcut takes is a command, not typing:
        // nothing goes in and nothing is refused.
        desk.messages.clear();
        QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_5, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_Period, Qt::AltModifier);
        // Alt+Return is included because Return alone is refused; with Alt it must be ignored
        // silently instead.
        QTest::keyClick(box, Qt::Key_Return, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_Q, Qt::MetaModifier);
        EXPECT_EQ(box->text(), kept);
        EXPECT_TRUE(desk.messages.empty());
    }
    // The city boxes have no filter: the composed letter goes in.
    desk.messages.clear();
    // The city box is the control: the same composed commit that the filtered boxes refuse goes
    // straight in here.
    compose(w.txtMCity, QStringLiteral("\u00b4"), QStringLiteral("\u00e9"));
    EXPECT_EQ(w.txtMCity->text(), QStringLiteral("\u00e9"));
    EXPECT_TRUE(desk.messages.empty());
}

// From both the first and the last filtered box the Alt+F chord must still reach the menu bar and
// open File, leaving the box empty and showing no message.
TEST_F(KundaliInput, AltFStillOpensTheFileMenuFromAFilteredBox)
{
    frmMainKundali& w = shownInput();
    for (QLineEdit* box : {w.txtMName, w.txtFLoM}) {
        box->setFocus();
        desk.messages.clear();
        QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_EQ(popup, w.mnuFile) << box->objectName().toStdString();
        // The popup is closed so the next box starts with no menu open.
        popup->close();
        EXPECT_TRUE(desk.messages.empty());
        EXPECT_TRUE(box->text().isEmpty());
    }
}

// Return and Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z are each refused with one message in every filtered
// box.
TEST_F(KundaliInput, EnterAndTheEditingShortcutsAreRefusedInTheFilteredBoxes)
{
    frmMainKundali& w = input();
    // The clipboard holds a digit, so a paste that got through would change even a digit box; with
    // everything selected, a cut or paste would replace the whole text and show.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_C, Qt::ControlModifier},
                        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
                        {Qt::Key_Z, Qt::ControlModifier}};
    for (QLineEdit* box : {w.txtMName, w.txtMZoneHour, w.txtMZoneMinute, w.txtMLD, w.txtMLM, w.txtMLoD, w.txtMLoM,
                           w.txtFName, w.txtFZoneHour, w.txtFZoneMinute, w.txtFLD, w.txtFLM, w.txtFLoD, w.txtFLoM}) {
        const bool name = box == w.txtMName || box == w.txtFName;
        box->setText(name ? QStringLiteral("Ab") : QStringLiteral("1"));
        box->selectAll();
        desk.messages.clear();
        for (const Key& k : keys)
            QTest::keyClick(box, k.key, k.modifiers);
        EXPECT_EQ(box->text(), name ? QStringLiteral("Ab") : QStringLiteral("1")) << box->objectName().toStdString();
        // One message per key, five in all, so none of the five is let through quietly.
        ASSERT_EQ(desk.messages.size(), std::size(keys));
        for (const auto& m : desk.messages)
            EXPECT_EQ(m.text, name ? frmMainKundali::OnlyCharactersMessage : frmMainKundali::OnlyNumbersMessage);
    }
    // The city, state and country boxes have no filter.
    desk.messages.clear();
    // The city text holds a period, an apostrophe, a blank and a digit, all of which the filtered
    // boxes would refuse.
    QTest::keyClicks(w.txtMCity, QStringLiteral("St. John's 2"));
    EXPECT_EQ(w.txtMCity->text(), QStringLiteral("St. John's 2"));
    EXPECT_TRUE(desk.messages.empty());
}

// The filter works on keys only: text set by the program, such as a negative zone hour, stays,
// while the same minus typed is refused.
TEST_F(KundaliInput, ZoneTextWrittenByTheProgramStaysButATypedMinusIsRefused)
{
    frmMainKundali& w = input();
    w.txtMZoneHour->setText(QStringLiteral("-5"));
    EXPECT_EQ(w.txtMZoneHour->text(), QStringLiteral("-5"));
    w.txtMZoneHour->clear();
    QTest::keyClick(w.txtMZoneHour, Qt::Key_Minus);
    EXPECT_TRUE(w.txtMZoneHour->text().isEmpty());
    EXPECT_EQ(lastMessage(), QStringLiteral("Please Enter Only Numbers"));
}

// ---- Validation -------------------------------------------------------------

TEST_F(KundaliInput, ValidationReportsTheFirstProblemInOrder)
{
    using Break = std::function<void(frmMainKundali&)>;
    // Makes a step that clears one box, chosen by member pointer, so every case can be built the
    // same way.
    auto empty = [](QLineEdit* frmMainKundali::*box) { return Break([box](frmMainKundali& w) { (w.*box)->clear(); }); };
    // Makes a step that unchecks both options of a pair. Auto-exclusive buttons in Qt will not
    // uncheck the checked member of their group, so exclusivity is turned off for the change and
    // back on afterwards.
    auto noDirection = [](QRadioButton* frmMainKundali::*a, QRadioButton* frmMainKundali::*b) {
        return Break([a, b](frmMainKundali& w) {
            for (QRadioButton* o : {w.*a, w.*b}) {
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            }
        });
    };
    // Makes a step that picks a day, month and year on one person, used for the impossible-date
    // cases.
    auto date = [](bool boy, const char* day, const char* month, const char* year) {
        return Break([=](frmMainKundali& w) {
            pick(boy ? w.cboMDate : w.cboFDate, day);
            pick(boy ? w.cboMMonth : w.cboFMonth, month);
            pick(boy ? w.cboMYear : w.cboFYear, year);
        });
    };
    using W = frmMainKundali;
    struct Case {
        Break breakIt;
        const char* message;
        MsgIcon icon;
        // Empty for the date cases, which leave the focus where it was.
        std::function<QWidget*(W&)> focus;     // the control that gets the focus
        // Set only for the direction cases, where the check picks an option instead of moving the
        // focus.
        QRadioButton* W::*selected = nullptr;  // the option that becomes selected
    };
    const MsgIcon C = MsgIcon::Critical, I = MsgIcon::Information;
    auto box = [](QLineEdit* W::*b) { return std::function<QWidget*(W&)>([b](W& w) { return w.*b; }); };
    // Listed in the order the checks run: all of the boy's fields, then all of the girl's, and
    // only then the two dates. 29 February 1901 fails for the boy, and 30 February 2000 fails for
    // the girl even in a leap year. The thirty-day-month messages carry a blank before the "!",
    // and those exact texts are pinned.
    const Case cases[] = {
        {empty(&W::txtMName), "Please Enter Your Name", C, box(&W::txtMName)},
        {empty(&W::txtMZoneHour), "Please Enter Your Hour Of Time Zone", C, box(&W::txtMZoneHour)},
        {empty(&W::txtMZoneMinute), "Please Enter Your Minute Of Time Zone", C, box(&W::txtMZoneMinute)},
        {empty(&W::txtMLD), "Please Enter Degree in Latitude", C, box(&W::txtMLD)},
        {empty(&W::txtMLM), "Please Enter Minutes in Latitude", C, box(&W::txtMLM)},
        {empty(&W::txtMLoD), "Please Enter Degree in Longitude", C, box(&W::txtMLoD)},
        {empty(&W::txtMLoM), "Please Enter Minute in Longitude", C, box(&W::txtMLoM)},
        {empty(&W::txtMCity), "Please Enter City", C, box(&W::txtMCity)},
        {empty(&W::txtMState), "Please Enter State", C, box(&W::txtMState)},
        {empty(&W::txtMCountry), "Please Enter Country", C, box(&W::txtMCountry)},
        {noDirection(&W::optMNorth, &W::optMSouth), "Please Select Direction For The Latitude", C, nullptr,
         &W::optMNorth},
        {noDirection(&W::optMEast, &W::optMWest), "Please Select Direction For The Longitude", C, nullptr,
         &W::optMEast},
        {empty(&W::txtFName), "Please Enter Your Partner's Name", C, box(&W::txtFName)},
        {empty(&W::txtFZoneHour), "Please Enter Your Partner's Hour Of Time Zone", C, box(&W::txtFZoneHour)},
        {empty(&W::txtFZoneMinute), "Please Enter Your Partner's Minute Of Time Zone", C, box(&W::txtFZoneMinute)},
        {empty(&W::txtFLD), "Please Enter Degree in Latitude", C, box(&W::txtFLD)},
        {empty(&W::txtFLM), "Please Enter Minutes in Latitude", C, box(&W::txtFLM)},
        {empty(&W::txtFLoD), "Please Enter Degree in Longitude", C, box(&W::txtFLoD)},
        {empty(&W::txtFLoM), "Please Enter Minutes in Longitude", C, box(&W::txtFLoM)},
        {empty(&W::txtFCity), "Please Enter City", C, box(&W::txtFCity)},
        {empty(&W::txtFState), "Please Enter State", C, box(&W::txtFState)},
        {empty(&W::txtFCountry), "Please Enter Country", C, box(&W::txtFCountry)},
        {noDirection(&W::optFNorth, &W::optFSouth), "Please Select Direction For The Latitude", C, nullptr,
         &W::optFNorth},
        {noDirection(&W::optFEast, &W::optFWest), "Please Select Direction For The Longitude", C, nullptr,
         &W::optFEast},
        {date(true, "29", "February", "1901"), "Please Enter Your Correct Date Or Month!", I, {}},
        {date(true, "31", "April", "1990"), "Please Enter Your Correct Date Or Month !", I, {}},
        {date(false, "30", "February", "2000"), "Please Enter Your Partner's Correct Date Or Month!", I, {}},
        {date(false, "31", "November", "1990"), "Please Enter Your Partner's Correct Date Or Month !", I, {}},
    };
    constexpr int n = static_cast<int>(std::size(cases));
    // Case k is tested with its own problem and every later one present at once, so the message
    // must be k's, which proves k's check runs before all the later ones.
    for (int k = 0; k < n; ++k) {
        // A fresh window per case, since shownInput loads the window anew.
        frmMainKundali& w = shownInput();
        fillBoy(w, asha());
        fillGirl(w, ben());
        // Every later problem is there too; this one is made last, so it wins
        // over a later one on the same list.
        for (int j = n - 1; j >= k; --j)
            cases[j].breakIt(w);
        // The focus starts on the girl's seconds list, a control no check moves it to, so a case
        // that leaves the focus alone is seen to do so.
        w.cboFSS->setFocus();
        desk.messages.clear();
        EXPECT_FALSE(w.ValidateKundaliInput()) << k;
        ASSERT_EQ(desk.messages.size(), 1u) << k;
        EXPECT_EQ(desk.messages[0].text, QString::fromLatin1(cases[k].message)) << k;
        EXPECT_EQ(desk.messages[0].icon, cases[k].icon) << k;
        EXPECT_EQ(desk.messages[0].title, QStringLiteral("Vorlaine Love Test")) << k;
        QWidget* expectedFocus = cases[k].focus ? cases[k].focus(w) : w.cboFSS;
        EXPECT_EQ(focused(w), expectedFocus) << k;
        if (cases[k].selected) {
            EXPECT_TRUE((w.*cases[k].selected)->isChecked()) << k;
        }
    }
}

// Pins what the checks accept: 29 February on both 1900 and 2000, the 31st of a 31-day month
// beside the 30th of a 30-day one, names of blanks only, degrees and minutes of 999, a zone of 0
// and 0, and South and West.
TEST_F(KundaliInput, ValidationPassesWhatItDoesNotTest)
{
    struct Case {
        const char* name;
        std::function<void(frmMainKundali&)> change;
    };
    const Case cases[] = {
        {"29 February 1900 and 2000", [](frmMainKundali& w) {
             pick(w.cboMDate, "29");
             pick(w.cboMMonth, "February");
             pick(w.cboMYear, "1900");
             pick(w.cboFDate, "29");
             pick(w.cboFMonth, "February");
             pick(w.cboFYear, "2000");
         }},
        {"31 May and 30 April", [](frmMainKundali& w) {
             pick(w.cboMDate, "31");
             pick(w.cboMMonth, "May");
             pick(w.cboFDate, "30");
             pick(w.cboFMonth, "April");
         }},
        {"blank names", [](frmMainKundali& w) {
             // Blanks count as entered; the name check looks only at whether the box is empty.
             w.txtMName->setText("  ");
             w.txtFName->setText(" ");
         }},
        {"degrees and minutes 999", [](frmMainKundali& w) {
             // The checks test that these boxes are filled, not the range of what is in them.
             for (QLineEdit* b : {w.txtMLD, w.txtMLM, w.txtMLoD, w.txtMLoM, w.txtFLD, w.txtFLM})
                 b->setText("999");
         }},
        {"zone 0 and 0", [](frmMainKundali& w) {
             w.txtMZoneHour->setText("0");
             w.txtMZoneMinute->setText("0");
         }},
        {"south and west", [](frmMainKundali& w) {
             w.optMSouth->setChecked(true);
             w.optFWest->setChecked(true);
         }},
    };
    for (const Case& c : cases) {
        frmMainKundali& w = input();
        fillBoy(w, asha());
        fillGirl(w, ben());
        c.change(w);
        desk.messages.clear();
        EXPECT_TRUE(w.ValidateKundaliInput()) << c.name;
        EXPECT_TRUE(desk.messages.empty()) << c.name;
    }
    // An empty minutes box fails even beside hours "0".
    frmMainKundali& w = input();
    fillBoy(w, asha());
    fillGirl(w, ben());
    w.txtMZoneHour->setText("0");
    w.txtMZoneMinute->clear();
    EXPECT_FALSE(w.ValidateKundaliInput());
    EXPECT_EQ(lastMessage(), QStringLiteral("Please Enter Your Minute Of Time Zone"));
}

// With a reading loaded from a file the checks return true at once, even on an empty window, and
// show nothing.
TEST_F(KundaliInput, ALoadedReadingSkipsTheChecks)
{
    frmMainKundali& w = input();
    vc::state().ReadingLoadedFromFile = true;
    EXPECT_TRUE(w.ValidateKundaliInput());
    EXPECT_TRUE(desk.messages.empty());
}

// A match on an empty window shows one message, sends the focus to the boy's name, and loads no
// result.
TEST_F(KundaliInput, MatchOnAFreshWindowStopsAtTheNameAndChangesNothing)
{
    frmMainKundali& w = shownInput();
    w.cboFSS->setFocus();
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Name"));
    EXPECT_EQ(desk.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(focused(w), w.txtMName);
    EXPECT_TRUE(forms::isLoaded<frmMainKundali>());
    EXPECT_FALSE(forms::isLoaded<frmVedicResult>());
    EXPECT_FALSE(WelcomePanelVisible());

    // A wrong date of the boy waits until the girl's fields are filled.
    fillBoy(w, asha());
    // 31 June is impossible, but the girl's fields are all empty, and all field checks run before
    // the date checks, so the girl's name is reported first.
    pick(w.cboMDate, "31");
    pick(w.cboMMonth, "June");
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("Please Enter Your Partner's Name"));
    EXPECT_EQ(focused(w), w.txtFName);
    // The boy's name and moon stay empty, so a failed check writes nothing to the shared state.
    EXPECT_EQ(vc::state().Boy.Name, "");
    EXPECT_EQ(vc::state().BoyMoonSign, "");
    EXPECT_FALSE(forms::isLoaded<frmVedicResult>());
}

// ---- The calculation ----------------------------------------------------------

TEST_F(KundaliInput, MatchRunsTheEngineForBothAndFillsTheScoreTable)
{
    // Runs a full match through the button and checks the shared state the engine fills, the
    // engine's last record, the score table in both the result window and the state, and the
    // result pages.
    frmMainKundali& w = input();
    Birth boy = asha();
    // Blanks round the name and the city show that they are trimmed before they reach the state.
    boy.name = "  Asha Rao ";
    boy.city = " Varanasi";
    fillBoy(w, boy);
    fillGirl(w, ben());
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(desk.messages.empty());

    const auto& s = vc::state();
    // The engine's moons, as its own checks give them for these moments.
    EXPECT_EQ(s.BoyMoonSign, "Libra");
    EXPECT_EQ(s.BoyNakshatra, "Swati");
    EXPECT_EQ(s.GirlMoonSign, "Sagittarius");
    EXPECT_EQ(s.GirlNakshatra, "Moola");
    EXPECT_FALSE(s.ReadingLoadedFromFile);

    EXPECT_EQ(s.Boy.Name, "Asha Rao");
    EXPECT_EQ(s.Boy.BirthDay, "1");
    EXPECT_EQ(s.Boy.BirthMonth, "January");
    EXPECT_EQ(s.Boy.BirthYear, "2000");
    EXPECT_EQ(s.Boy.BirthHour, 17);
    EXPECT_EQ(s.Boy.BirthMinute, 30);
    EXPECT_EQ(s.Boy.BirthSecond, 15);
    // The place is built from city, state and country joined by a comma and a blank, after the
    // city is trimmed.
    EXPECT_EQ(s.Boy.BirthPlace, "Varanasi, Uttar Pradesh, India");
    EXPECT_EQ(s.Girl.Name, "Ben");
    EXPECT_EQ(s.Girl.BirthYear, "1900");
    EXPECT_EQ(s.Girl.BirthPlace, "Greenwich, London, United Kingdom");

    // The girl's run was the last one into the engine's record.
    const engine::BirthRecord& b = engine::modEphemeris().BirthData;
    // The record's fields are read into one array in a fixed order, so a single comparison covers
    // them all against the expected row.
    const int record[] = {b.Month, b.Day, b.Year, b.Hour, b.Minute, b.ZoneHours, b.ZoneMinutes,
                          b.LongitudeDegrees, b.LongitudeMinutes, b.LatitudeDegrees, b.LatitudeMinutes,
                          b.IsEast, b.IsSouth, b.IsDaylightSaving};
    // Here the flags read -1 when set and 0 when clear.
    const int expected[] = {1, 1, 1900, 0, 0, 0, 0, 0, 0, 51, 28, -1, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(record), std::end(record), std::begin(expected)));

    ASSERT_TRUE(forms::isLoaded<frmVedicResult>());
    frmVedicResult& r = forms::get<frmVedicResult>();
    // Eight rows of five cells, the boy's value, the girl's, a row number, the points and the
    // row's subject, followed by four summary cells at indices 40 to 43.
    const char* cells[44] = {
        "Sudra", "Kshatriya", "1", "1", "Work",
        "Nara", "Chatushpada", "2", "0.5", "Control",
        "Swati", "Moola", "3", "1.5", "Destiny",
        "Swati", "Moola", "4", "1.5", "Mental Awareness",
        "Libra", "Sagittarius", "5", "1", "Compatibility",
        "Deva", "Rakshasa", "6", "3", "Temperament",
        "Libra", "Sagittarius", "7", "7", "Love",
        "Sleshma/Anthya", "Vatha/Adi", "8", "6", "Health",
        // 1 + 0 + 2 + 2 + 1 + 3 + 7 + 6: each half rounded to the even neighbour.
        "36", "22", "This is a Good Match", "You Have Obtained 22 Points Out Of 36 Points"};
    for (int i = 0; i < 44; ++i) {
        EXPECT_EQ(r.lblVarna[static_cast<std::size_t>(i)]->text(), QString::fromLatin1(cells[i])) << i;
        // The state's table must hold the same 44 texts as the labels, not just the result window.
        EXPECT_EQ(s.KutaScoreTable[static_cast<std::size_t>(i)], cells[i]) << i;
    }
    EXPECT_EQ(s.KutaTotal, 22);
    EXPECT_EQ(s.KutaSignificance[0].empty(), false);

    // Each person's pages, boy first, with their pictures; the interpretation
    // is the match report without its footers.
    EXPECT_EQ(r.txtMEnglishName->Text(), QStringLiteral("Libra"));
    EXPECT_EQ(r.txtFEnglishName->Text(), QStringLiteral("Sagittarius"));
    EXPECT_EQ(r.lblNMNakshatra->text(), QStringLiteral("Swati"));
    EXPECT_EQ(r.lblNFNakshatra->text(), QStringLiteral("Moola"));
    for (QLabel* pic : {r.picMRashi, r.picFRashi, r.picMNakshatra, r.picFNakshatra})
        EXPECT_FALSE(pic->pixmap().isNull());
    EXPECT_TRUE(r.RTB->Text().contains(QStringLiteral("This is a Good Match")));
    // The footer text is absent from the interpretation, so the report is shown without it.
    EXPECT_FALSE(r.RTB->Text().contains(QStringLiteral("Report Generated By")));

    EXPECT_FALSE(r.frame()->isHidden());
    // The input window unloads once the result opens, and the welcome panel stays hidden.
    EXPECT_FALSE(forms::isLoaded<frmMainKundali>());
    EXPECT_FALSE(WelcomePanelVisible());
}

// The interpretation the match writes, reached by Tab: its box marks the
// focus as the value boxes do, and the caret is at the start, so Down and
// PageDown read on from the top.
TEST_F(KundaliInput, TheInterpretationMarksItsFocusAndTheKeysReadItFromTheTop)
{
    frmMainKundali& w = shownInput();
    fillBoy(w, asha());
    fillGirl(w, ben());
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(forms::isLoaded<frmVedicResult>());
    frmVedicResult& r = forms::get<frmVedicResult>();
    RichTextBox* box = r.RTB;
    // Clicks the centre of the fourth tab, which shows the page holding the interpretation box.
    QTest::mouseClick(r.TSD, Qt::LeftButton, {}, r.TSD->TabRect(3).center());
    ASSERT_TRUE(box->isVisible());
    // Tabs at most five times, so a box that never takes the focus fails the assert below instead
    // of looping.
    for (int i = 0; i < 5 && QApplication::focusWidget() != box; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);

    EXPECT_EQ(box->textCursor().position(), 0);
    // The focused box is grabbed as an image and compared with a grab taken after Shift+Tab has
    // moved the focus away; plainMark decides whether the number of changed pixels makes a visible
    // mark for a box of this size.
    const QImage focused = box->grab().toImage();
    QTest::keyClick(box, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(QApplication::focusWidget(), box);
    const int marked = screenchecks::plainlyChangedPixels(focused, box->grab().toImage());
    EXPECT_TRUE(screenchecks::plainMark(marked, box)) << marked << " pixels";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);

    // Longer than two views, so a throw to the end would show.
    QScrollBar* v = box->verticalScrollBar();
    // The text must span more than two pages, or a jump to the end would look the same as one page
    // down.
    ASSERT_GT(v->maximum(), 2 * v->pageStep());
    // Down moves the caret off 0 without scrolling, so the view still shows the top.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(v->value(), 0);
    EXPECT_GT(box->textCursor().position(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_GT(v->value(), 0);
    EXPECT_LE(v->value(), v->pageStep());
    // After PageDown the caret stays in the first half of the text, so the key moved it by about a
    // page, not to the end.
    EXPECT_LT(box->textCursor().position(), box->TextLength() / 2);
}

// Fills the girl with a southern place and a partly checked DST box, runs the match from the menu,
// and checks the girl's record, the last one the engine received.
TEST_F(KundaliInput, ZoneSignDirectionsAndDaylightSavingReachTheEngine)
{
    frmMainKundali& w = input();
    fillBoy(w, ben());
    Birth girl = asha();
    girl.south = true;
    fillGirl(w, girl);
    w.chkFDST->setTristate(true);
    // A tristate box in its middle state counts as daylight saving: the expected flag is -1.
    w.chkFDST->setCheckState(Qt::PartiallyChecked); // greyed counts as set
    w.mnuCalculate->trigger();
    const engine::BirthRecord& b = engine::modEphemeris().BirthData;
    const int record[] = {b.Month, b.Day, b.Year, b.Hour, b.Minute, b.ZoneHours, b.ZoneMinutes,
                          b.LongitudeDegrees, b.LongitudeMinutes, b.LatitudeDegrees, b.LatitudeMinutes,
                          b.IsEast, b.IsSouth, b.IsDaylightSaving};
    // "-5" reaches the engine as 5: the side of the longitude gives the direction.
    const int expected[] = {1, 1, 2000, 17, 30, 5, 30, 82, 30, 25, 0, -1, -1, -1};
    for (std::size_t i = 0; i < std::size(record); ++i)
        EXPECT_EQ(record[i], expected[i]) << i;
    // With the people swapped, the girl's earlier moon sign is now the boy's.
    EXPECT_EQ(vc::state().BoyMoonSign, "Sagittarius");
    EXPECT_EQ(vc::state().GirlNakshatra.empty(), false);
}

// A number box holding text that is no whole number is skipped quietly: the engine keeps the value
// it had from the boy's run, and the match goes on.
TEST_F(KundaliInput, PastedTextThatIsNoNumberLeavesItsFieldAsItWas)
{
    frmMainKundali& w = input();
    fillBoy(w, asha());
    fillGirl(w, ben());
    // Pasting with Shift+Insert passes the key filter, as a context-menu paste does.
    QApplication::clipboard()->setText(QStringLiteral("4x"));
    w.txtFLD->clear();
    // Shift+Insert pastes without going through the key filter, so a box can hold non-digits.
    QTest::keyClick(w.txtFLD, Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(w.txtFLD->text(), QStringLiteral("4x"));
    // setText also passes the filter, as text written by the program does.
    w.txtFZoneHour->setText(QStringLiteral("--"));
    w.txtFLoM->setText(QStringLiteral("1e"));
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    EXPECT_TRUE(desk.messages.empty());
    const engine::BirthRecord& b = engine::modEphemeris().BirthData;
    EXPECT_EQ(b.LatitudeDegrees, 25);  // still the boy's
    EXPECT_EQ(b.ZoneHours, 5);         // still the boy's
    EXPECT_EQ(b.LongitudeMinutes, 30); // still the boy's
    // The year comes from a list, not a text box, so it is always the girl's own.
    EXPECT_EQ(b.Year, 1900);           // the girl's own
    EXPECT_EQ(vc::state().GirlNakshatra, "Moola");
    EXPECT_TRUE(forms::isLoaded<frmVedicResult>());
}

// Checks the helpers that turn box text into whole numbers. Blanks round the text and a sign are
// allowed; halves round to the even neighbour, so "1.5" and "2.5" both give 2 and "-2.5" gives -2.
// "-32768" fits in 16 bits, but its absolute value 32768 does not, so only AbsoluteWholeNumber16
// fails on it. Empty text, letters, a lone minus, an exponent and inner blanks all give no value.
TEST(KundaliInputNumbers, BoxTextsAsWholeNumbers)
{
    using kundaliinput::AbsoluteWholeNumber16;
    using kundaliinput::WholeNumber16;
    struct Case {
        const char* text;
        std::optional<int> value, absolute;
    };
    const Case cases[] = {
        {"12", 12, 12},     {" 7 ", 7, 7},      {"-10", -10, 10},   {"+3", 3, 3},
        {"1.5", 2, 2},      {"2.5", 2, 2},      {"-2.5", -2, 2},    {".5", 0, 0},
        {"0", 0, 0},        {"32767", 32767, 32767}, {"-32768", -32768, std::nullopt},
        {"32768", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},   {"4x", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},     {"1e2", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto v = WholeNumber16(c.text);
        const auto a = AbsoluteWholeNumber16(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        // Values are compared only when both sides have one; a missing value is already caught by
        // the has_value check above.
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
        EXPECT_EQ(a.has_value(), c.absolute.has_value()) << c.text;
        if (a && c.absolute) {
            EXPECT_EQ(*a, *c.absolute) << c.text;
        }
    }
    // 40000 lies past the 16-bit range, so the 32-bit form is checked with it.
    EXPECT_EQ(kundaliinput::WholeNumber32("40000"), 40000);
}

// Each of the twelve "English (Sanskrit)" texts becomes its English name alone, in place.
TEST(KundaliInputNumbers, RashiTextsBecomeEnglishSignNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Aries (Mesha)", "Aries"},         {"Taurus (Vrishabha)", "Taurus"}, {"Gemini (Mithuna)", "Gemini"},
        {"Cancer (Kataka)", "Cancer"},      {"Leo (Simha)", "Leo"},           {"Virgo (Kanya)", "Virgo"},
        {"Libra (Thula)", "Libra"},         {"Scorpio (Vrishcika)", "Scorpio"},
        {"Sagittarius (Dhanush)", "Sagittarius"}, {"Capricorn (Makara)", "Capricorn"},
        {"Aquarius (Kumbha)", "Aquarius"},  {"Pisces (Meena)", "Pisces"},
        // Texts that match no code stay as they are.
        {"", ""},                           {"leo (Simha)", "leo (Simha)"},   {"Le", "Le"},
    };
    for (const auto& [from, to] : cases) {
        std::string text = from;
        kundaliinput::ToEnglishSignName(text);
        EXPECT_EQ(text, to) << from;
    }
}

// ---- Place search -----------------------------------------------------------

TEST_F(KundaliInput, PlaceSearchChecksThePlaceThenOpensOneSearch)
{
    // For each person, the search button reports the first empty place field, moving the focus to
    // it and opening nothing, and opens exactly one search once all three are filled.
    frmMainKundali& w = shownInput();
    struct Person {
        QPushButton* button;
        QLineEdit *city, *state, *country;
    };
    const Person people[] = {{w.cmdMaleBrowse, w.txtMCity, w.txtMState, w.txtMCountry},
                             {w.cmdFemaleBrowse, w.txtFCity, w.txtFState, w.txtFCountry}};
    for (const Person& p : people) {
        desk.messages.clear();
        desk.openedUrls.clear();
        // The boy's latitude degrees are set so the end of the loop can show that the search
        // leaves them alone, for the girl's button too.
        w.txtMLD->setText("25");
        p.state->setText("Maharashtra");
        p.country->setText("India");
        QTest::mouseClick(p.button, Qt::LeftButton);
        EXPECT_EQ(focused(w), p.city);
        // A leading blank is typed to show that the search sends the texts untrimmed.
        p.city->setText(" Pune");
        p.state->clear();
        QTest::mouseClick(p.button, Qt::LeftButton);
        EXPECT_EQ(focused(w), p.state);
        p.state->setText("Maharashtra");
        p.country->clear();
        QTest::mouseClick(p.button, Qt::LeftButton);
        EXPECT_EQ(focused(w), p.country);
        ASSERT_EQ(desk.messages.size(), 3u);
        EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter City"));
        EXPECT_EQ(desk.messages[1].text, QStringLiteral("Please Enter State"));
        EXPECT_EQ(desk.messages[2].text, QStringLiteral("Please Enter Country"));
        for (const auto& m : desk.messages)
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_TRUE(desk.openedUrls.isEmpty());

        p.country->setText("India");
        QTest::mouseClick(p.button, Qt::LeftButton);
        ASSERT_EQ(desk.openedUrls.size(), 1);
        // The texts as typed, blanks included, URL-encoded.
        EXPECT_EQ(desk.openedUrls[0],
                  QStringLiteral("https://www.openstreetmap.org/search?query=%20Pune%20Maharashtra%20India%20Latitude"
                                 "%20Longitude"));
        // The same address LatLongLookup builds for the joined texts with "Latitude Longitude"
        // after them.
        EXPECT_EQ(desk.openedUrls[0], LatLongLookup::SearchAddress(" Pune Maharashtra India Latitude Longitude"));
        EXPECT_EQ(desk.messages.size(), 3u);
        // The search only opens a page: coordinates, zone and direction options stay as they were,
        // and no further message is shown.
        EXPECT_EQ(w.txtMLD->text(), QStringLiteral("25"));
        EXPECT_TRUE(w.txtMZoneHour->text().isEmpty());
        EXPECT_TRUE(w.optMNorth->isChecked());
    }
}
