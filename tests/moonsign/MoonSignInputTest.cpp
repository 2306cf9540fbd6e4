/*
 * Tests for the moon-sign input window. They cover its loaded defaults, the order in which its
 * validation runs, keyboard and mouse navigation, the place search, the menus, and relaunching.
 * MoonSignFixture supplies the window through input() and entered(), plus a desk object that
 * records each message box and opened address. Each test drives the window with real Qt key and
 * mouse events, then reads desk.messages, desk.openedUrls and moonsign::state(). Tests that send
 * keys must first make the window active through shownInput(), because keys reach only the active
 * window.
 */
#include "MoonSignTestSupport.h"

#include "LatLongLookup.h"
#include "modHelp.h"
#include "TestWindow.h"
#include "TimeZoneTable.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace moonsigntest;
using platform::MsgIcon;

namespace {

// Adds only shownInput; the fixture's setup and teardown, the sample births and the desk recorder
// all come from MoonSignFixture.
class MoonSignInput : public MoonSignFixture {
protected:
    // The window shown and active, so keys reach it as they reach a user's.
    frmMainMoonSigncompatibility& shownInput()
    {
        // Uses EXPECT rather than ASSERT because gtest allows ASSERT only in functions returning
        // void. A failed activation is still reported, and the test goes on with the window.
        EXPECT_TRUE(showActiveMainWindow());
        return input();
    }
};

} // namespace

// Checks the window straight after loading, before any input, against the lists, captions,
// defaults and position the user first sees.
TEST_F(MoonSignInput, LoadFillsTheListsAndSelectsTheDefaults)
{
    frmMainMoonSigncompatibility& w = input();
    EXPECT_EQ(w.Caption(), QStringLiteral("Vorlaine Moon Sign Compatibility"));
    EXPECT_EQ(w.lblHeading->text(), QStringLiteral("Vorlaine Moon Sign Compatibility"));
    EXPECT_EQ(w.cmdRashi->text(), QStringLiteral("Get &Moon Sign Compatibility"));
    // In a Qt button text, a doubled ampersand shows one literal "&" and makes no mnemonic.
    EXPECT_EQ(w.cmdMBrowser->text(), QStringLiteral("Click Here To Find Latitude && Longitude"));
    // Each case pairs the first person's box with the partner's, because both hold the same list.
    struct ListCase {
        QComboBox *m, *f;
        int count;
        QString first, last;
    };
    // Counts follow the ranges: years 1901 to 2050 give 150 items, hours 0 to 23 give 24, and
    // minutes or seconds 0 to 59 give 60.
    const ListCase lists[] = {
        {w.cboMMonth, w.cboFMonth, 12, "January", "December"}, {w.cboMDate, w.cboFDate, 31, "1", "31"},
        {w.cboMYear, w.cboFYear, 150, "1901", "2050"},          {w.cboMHH, w.cboFHH, 24, "0", "23"},
        {w.cboMMM, w.cboFMM, 60, "0", "59"},                    {w.cboMSS, w.cboFSS, 60, "0", "59"},
    };
    for (const ListCase& c : lists) {
        for (QComboBox* box : {c.m, c.f}) {
            // Asserts the count first, so the itemText(count - 1) that follows never reads past
            // the end. The first item names the failing case.
            ASSERT_EQ(box->count(), c.count) << c.first.toStdString();
            EXPECT_EQ(box->itemText(0), c.first);
            EXPECT_EQ(box->itemText(c.count - 1), c.last);
            // Every list starts on its first entry and cannot be edited, so only listed values can
            // be chosen.
            EXPECT_EQ(box->currentIndex(), 0);
            EXPECT_FALSE(box->isEditable());
        }
    }
    // Items are unpadded numbers: index 7 reads "7", not "07".
    EXPECT_EQ(w.cboMHH->itemText(7), QStringLiteral("7"));
    ASSERT_EQ(w.cmbMTimeZone->count(), 71);
    ASSERT_EQ(w.cmbFTimeZone->count(), 71);
    // Every one of the 71 rows is compared with timezones::rowText, so the list and the table must
    // stay in step.
    for (int i = 0; i < 71; ++i)
        EXPECT_EQ(w.cmbMTimeZone->itemText(i).toStdString(), timezones::rowText(i)) << i;
    // Index 29 is the default for both people, and it is the Greenwich row checked below.
    EXPECT_EQ(w.cmbMTimeZone->currentIndex(), 29);
    EXPECT_EQ(w.cmbFTimeZone->currentIndex(), 29);
    EXPECT_EQ(w.cmbMTimeZone->currentText(), QStringLiteral("Greenwich Mean Time,GMT,0.0"));
    EXPECT_EQ(w.cmbFTimeZone->currentText(), QStringLiteral("Greenwich Mean Time,GMT,0.0"));
    EXPECT_EQ(w.cmbFTimeZone->itemText(0), QStringLiteral("Alaska/Hawaii Daylight Time,AHDT,9.0"));
    // Rows are compared as exact text, spacing and trailing marks included, so the table's text
    // must not be tidied.
    EXPECT_EQ(w.cmbFTimeZone->itemText(11), QStringLiteral("Azores Time, AT, 2#"));
    EXPECT_EQ(w.cmbFTimeZone->itemText(12), QStringLiteral("Baghdad Time, BAT, -3#"));
    EXPECT_EQ(w.cmbFTimeZone->itemText(34), QStringLiteral("Indian Time, IST, -5.3"));
    EXPECT_EQ(w.cmbFTimeZone->itemText(51), QStringLiteral("Nome Time, NT, 11#"));
    EXPECT_EQ(w.cmbFTimeZone->itemText(61), QStringLiteral("Universal Time, UT, 0#"));
    for (QLineEdit* box : {w.txtMName, w.txtMLonD, w.txtMLonM, w.txtMLatD, w.txtMLatM, w.txtMCity, w.txtMState,
                           w.txtMCountry, w.txtFName, w.txtFLonD, w.txtFCountry})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(w.chkMDST->isChecked());
    EXPECT_FALSE(w.chkFDST->isChecked());
    EXPECT_EQ(w.chkMDST->text(), QStringLiteral("Daylight Saving Time"));
    // Each direction is an array of two radio buttons, and the first of every pair starts checked.
    for (QRadioButton* const* pair : {w.optMLong, w.optFLong, w.optMLat, w.optFLat}) {
        EXPECT_TRUE(pair[0]->isChecked());
        EXPECT_FALSE(pair[1]->isChecked());
    }
    EXPECT_EQ(w.optMLong[0]->text(), QStringLiteral("East"));
    EXPECT_EQ(w.optFLat[1]->text(), QStringLiteral("South"));
    EXPECT_EQ(w.fraMZone->title(), QStringLiteral("Zone"));
    EXPECT_EQ(w.fraFLongitude->title(), QStringLiteral("Longitude"));
    EXPECT_EQ(w.fraMLatitude->title(), QStringLiteral("Latitude"));
    // The window is centred across a width of 19200 units: a width of 9600 would give Left 4800.
    // Top is 0.
    EXPECT_FLOAT_EQ(w.Left(), (19200.0f - w.Width()) / 2.0f);
    EXPECT_FLOAT_EQ(w.Top(), 0.0f);
    // Loading the input window hides the main window's welcome panel.
    EXPECT_FALSE(WelcomePanelVisible());
}

// Each case starts from a fresh window filled with two accepted births and changes one thing. It
// then checks acceptance, the single message's text, icon, button and title, and where focus ends.
TEST_F(MoonSignInput, ValidationRunsItsChecksInOrder)
{
    struct Case {
        const char* name;
        std::function<void(frmMainMoonSigncompatibility&)> change;
        QString message; // empty: accepted
        MsgIcon icon;
        // A pointer to member lets a case name its box before any window exists. Null means focus
        // must stay on cboMSS.
        QLineEdit* frmMainMoonSigncompatibility::*focus; // null: focus not moved
    };
    using W = frmMainMoonSigncompatibility;
    const QString deg = QStringLiteral("Value Between 0 And 179 in the Degree of Longitude");
    // The double space in "the  Minute" is part of the expected message and must be kept.
    const QString lonMin = QStringLiteral("Value Between 0 And 59 in the  Minute of Longitude");
    const QString latDeg = QStringLiteral("Value Between 0 And 89 in the Degree of Latitude");
    const QString latMin = QStringLiteral("Value Between 0 And 59 in the  Minute of Latitude");
    // Builds a change that picks month, day and year on either the first person's lists or the
    // partner's.
    auto date = [](const char* month, const char* day, const char* year, bool partner) {
        return [=](W& w) {
            pick(partner ? w.cboFMonth : w.cboMMonth, month);
            pick(partner ? w.cboFDate : w.cboMDate, day);
            pick(partner ? w.cboFYear : w.cboMYear, year);
        };
    };
    // Cases follow the checks in order: name, longitude, latitude and date for the first person,
    // then the same for the partner.
    const Case cases[] = {
        {"all entered", [](W&) {}, "", MsgIcon::None, nullptr},
        {"name of blanks", [](W& w) { w.txtMName->setText("   "); }, "Please Enter Your Name", MsgIcon::Critical,
         &W::txtMName},
        {"name with blanks around", [](W& w) { w.txtMName->setText("  Asha "); }, "", MsgIcon::None, nullptr},
        {"name before everything else",
         [](W& w) {
             // Several bad fields at once yield only the name message, which shows the name is
             // checked before anything else.
             w.txtMName->clear();
             w.txtMLonD->setText("500");
             w.txtFName->clear();
         },
         "Please Enter Your Name", MsgIcon::Critical, &W::txtMName},
        {"degree 179", [](W& w) { w.txtMLonD->setText("179"); }, "", MsgIcon::None, nullptr},
        // The box holds three characters, so a fraction such as 178.5 is for the rule's own test.
        {"degree 1.5", [](W& w) { w.txtMLonD->setText("1.5"); }, "", MsgIcon::None, nullptr},
        {"degree 180", [](W& w) { w.txtMLonD->setText("180"); }, "Please Enter Your " + deg, MsgIcon::Critical,
         &W::txtMLonD},
        {"degree -1", [](W& w) { w.txtMLonD->setText("-1"); }, "Please Enter Your " + deg, MsgIcon::Critical,
         &W::txtMLonD},
        {"degree 1e2", [](W& w) { w.txtMLonD->setText("1e2"); }, "Please Enter Your " + deg, MsgIcon::Critical,
         &W::txtMLonD},
        {"degree empty", [](W& w) { w.txtMLonD->clear(); }, "Please Enter Your " + deg, MsgIcon::Critical,
         &W::txtMLonD},
        {"degree a letter", [](W& w) { w.txtMLonD->setText("a"); }, "Please Enter Your " + deg, MsgIcon::Critical,
         &W::txtMLonD},
        {"degree 12abc", [](W& w) { w.txtMLonD->setText("12a"); }, "Please Enter Your " + deg, MsgIcon::Critical,
         &W::txtMLonD},
        {"longitude minutes 60", [](W& w) { w.txtMLonM->setText("60"); }, "Please Enter Your " + lonMin,
         MsgIcon::Critical, &W::txtMLonM},
        {"longitude minutes 59 and latitude minutes .5",
         [](W& w) {
             w.txtMLonM->setText("59");
             w.txtMLatM->setText(".5");
         },
         "", MsgIcon::None, nullptr},
        {"latitude 89", [](W& w) { w.txtMLatD->setText("89"); }, "", MsgIcon::None, nullptr},
        {"latitude 90", [](W& w) { w.txtMLatD->setText("90"); }, "Please Enter Your " + latDeg, MsgIcon::Critical,
         &W::txtMLatD},
        {"latitude minutes empty", [](W& w) { w.txtMLatM->clear(); }, "Please Enter Your " + latMin,
         MsgIcon::Critical, &W::txtMLatM},
        {"latitude minutes 60", [](W& w) { w.txtMLatM->setText("60"); }, "Please Enter Your " + latMin,
         MsgIcon::Critical, &W::txtMLatM},
        {"29 February 2000", date("February", "29", "2000", false), "", MsgIcon::None, nullptr},
        {"29 February 1901", date("February", "29", "1901", false), "Please Enter Your Correct Date Or Month!",
         MsgIcon::Information, nullptr},
        {"30 February 2000", date("February", "30", "2000", false), "Please Enter Your Correct Date Or Month!",
         MsgIcon::Information, nullptr},
        {"31 April", date("April", "31", "1990", false), "Please Enter Your Correct Date Or Month !",
         MsgIcon::Information, nullptr},
        {"31 May", date("May", "31", "1990", false), "", MsgIcon::None, nullptr},
        {"first person's date before the partner's name",
         [&](W& w) {
             // A bad first-person date wins over an empty partner name. Note the messages differ
             // by month: "Month!" for February, "Month !" for a 30-day month.
             date("June", "31", "1990", false)(w);
             w.txtFName->clear();
         },
         "Please Enter Your Correct Date Or Month !", MsgIcon::Information, nullptr},
        {"partner's name", [](W& w) { w.txtFName->setText(" "); }, "Please Enter Your Partner's Name",
         MsgIcon::Critical, &W::txtFName},
        {"partner's degree", [](W& w) { w.txtFLonD->setText("180"); }, "Please Enter Your Partner's " + deg,
         MsgIcon::Critical, &W::txtFLonD},
        {"partner's longitude minutes", [](W& w) { w.txtFLonM->setText("x"); },
         "Please Enter Your Partner's " + lonMin, MsgIcon::Critical, &W::txtFLonM},
        {"partner's latitude", [](W& w) { w.txtFLatD->setText("90"); }, "Please Enter Your Partner's " + latDeg,
         MsgIcon::Critical, &W::txtFLatD},
        {"partner's latitude minutes", [](W& w) { w.txtFLatM->setText(""); },
         "Please Enter Your Partner's " + latMin, MsgIcon::Critical, &W::txtFLatM},
        {"partner's 29 February 1999", date("February", "29", "1999", true),
         "Please Enter Your Partner's Correct Date Or Month!", MsgIcon::Information, nullptr},
        {"partner's 31 June", date("June", "31", "1990", true), "Please Enter Your Partner's Correct Date Or Month !",
         MsgIcon::Information, nullptr},
        {"partner's fields after the first person's", [](W& w) {
             // The partner's degree of 999 is ignored because the first person's latitude minutes
             // fail first, so all first-person checks come before any partner check.
             w.txtFLonD->setText("999");
             w.txtMLatM->setText("99");
         },
         "Please Enter Your " + latMin, MsgIcon::Critical, &W::txtMLatM},
        {"empty places pass", [](W& w) {
             // City, state and country are not validated, so emptying all six boxes is still
             // accepted.
             for (QLineEdit* b : {w.txtMCity, w.txtMState, w.txtMCountry, w.txtFCity, w.txtFState, w.txtFCountry})
                 b->clear();
         },
         "", MsgIcon::None, nullptr},
    };
    for (const Case& c : cases) {
        // The recorder keeps every message, so it is cleared before each case to count only that
        // case's messages.
        desk.messages.clear();
        // The window is rebuilt from the two births for every case, so no change carries over to
        // the next case.
        frmMainMoonSigncompatibility& w = entered(delhi1990(), april1992());
        w.Show();
        // Focus starts on cboMSS as a marker. Date failures name no box, so focus must still be
        // here afterwards.
        w.cboMSS->setFocus();
        c.change(w);
        // Calls the check directly rather than through the button, so a passing case starts no
        // calculation.
        const bool ok = w.ValidateMoonSignInput();
        EXPECT_EQ(ok, c.message.isEmpty()) << c.name;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(desk.messages.empty()) << c.name;
            continue;
        }
        // Exactly one message: validation stops at its first failure.
        ASSERT_EQ(desk.messages.size(), 1u) << c.name;
        EXPECT_EQ(desk.messages[0].text, c.message) << c.name;
        EXPECT_EQ(desk.messages[0].icon, c.icon) << c.name;
        EXPECT_EQ(desk.messages[0].buttons, platform::MsgButtons::OK) << c.name;
        EXPECT_EQ(desk.messages[0].title, QStringLiteral("Vorlaine Love Test")) << c.name;
        // w.*c.focus picks the named box out of this case's window.
        QWidget* expected = c.focus ? static_cast<QWidget*>(w.*c.focus) : w.cboMSS;
        EXPECT_EQ(w.window()->focusWidget(), expected) << c.name;
    }
}

// A rejected click must leave earlier results, the chart flag and the entered text as they were,
// and open no result window.
TEST_F(MoonSignInput, FailedValidationChangesNothing)
{
    // The signs are preset so that any overwrite by the calculation would show.
    moonsign::state().MaleMoonSign = "Leo";
    moonsign::state().FemaleMoonSign = "Virgo";
    Birth bad = april1992();
    // 180 is one past the degree range, so the partner's longitude fails.
    bad.lonD = QStringLiteral("180");
    frmMainMoonSigncompatibility& w = entered(j2000(), bad);
    // Clicks the button so that the full path behind it runs, not just the check.
    QTest::mouseClick(w.cmdRashi, Qt::LeftButton);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(moonsign::state().MaleMoonSign, "Leo");
    EXPECT_EQ(moonsign::state().FemaleMoonSign, "Virgo");
    EXPECT_EQ(engine::modMoonSignWestern::IsMaleChart, 0);
    EXPECT_FALSE(forms::isLoaded<frmMoonSign>());
    // The input window stays shown, and the bad text stays in its box for correction.
    EXPECT_FALSE(w.frame()->isHidden());
    EXPECT_EQ(w.txtFLonD->text(), QStringLiteral("180"));
}

// Typed input is cut to each box's length: three characters for longitude degrees, two for the
// other coordinate boxes.
TEST_F(MoonSignInput, CoordinateBoxesTakeOnlySoManyCharacters)
{
    frmMainMoonSigncompatibility& w = shownInput();
    const std::pair<QLineEdit*, const char*> cases[] = {
        {w.txtMLonD, "123"}, {w.txtFLonD, "123"}, {w.txtMLonM, "12"}, {w.txtMLatD, "12"},
        {w.txtMLatM, "12"},  {w.txtFLonM, "12"},  {w.txtFLatD, "12"}, {w.txtFLatM, "12"},
    };
    for (const auto& [box, kept] : cases) {
        box->setFocus();
        // Four keys are typed, and the extra ones are dropped.
        QTest::keyClicks(box, QStringLiteral("1234"));
        EXPECT_EQ(box->text(), QString::fromLatin1(kept));
    }
    // Any key is taken; the check judges the contents later.
    QTest::keyClicks(w.txtMName, QStringLiteral("Asha 2<b>"));
    EXPECT_EQ(w.txtMName->text(), QStringLiteral("Asha 2<b>"));
    // Cleared first because the loop above left "12" in this box.
    w.txtMLatM->clear();
    QTest::keyClicks(w.txtMLatM, QStringLiteral("x."));
    EXPECT_EQ(w.txtMLatM->text(), QStringLiteral("x."));
}

// Tab walks the first person's panel top to bottom, then the partner's, and ends on the
// calculation button.
TEST_F(MoonSignInput, TabRunsDownEachPanelInTurn)
{
    frmMainMoonSigncompatibility& w = shownInput();
    // Only the checked option of each direction pair is a tab stop, as Qt does for a group of
    // exclusive radio buttons.
    const QWidget* order[] = {w.txtMName, w.cboMMonth, w.cboMDate,   w.cboMYear,    w.cboMHH,    w.cboMMM,
                              w.cboMSS,   w.chkMDST,   w.cmbMTimeZone, w.txtMLonD,  w.txtMLonM,  w.optMLong[0],
                              w.txtMLatD, w.txtMLatM,  w.optMLat[0], w.txtMCity,    w.txtMState, w.txtMCountry,
                              w.cmdMBrowser, w.txtFName, w.cboFMonth, w.cboFDate,  w.cboFYear,  w.cboFHH,
                              w.cboFMM,   w.cboFSS,    w.chkFDST,    w.cmbFTimeZone, w.txtFLonD, w.txtFLonM,
                              w.optFLong[0], w.txtFLatD, w.txtFLatM, w.optFLat[0], w.txtFCity,  w.txtFState,
                              w.txtFCountry, w.cmdFBrowser, w.cmdRashi};
    w.txtMName->setFocus();
    // Stops one short, because the last Tab lands on cmdRashi, which is checked after the loop.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), w.cmdRashi);
}

// Shift+Tab from the box after each pair must land on the pair's checked option, and Space must
// keep it checked.
TEST_F(MoonSignInput, ShiftTabEntersEachDirectionPairOnTheChosenOption)
{
    frmMainMoonSigncompatibility& w = shownInput();
    // The box after each pair, and the pair's chosen option.
    const std::pair<QWidget*, QRadioButton*> cases[] = {
        {w.txtMLatD, w.optMLong[0]}, {w.txtMCity, w.optMLat[0]},
        {w.txtFLatD, w.optFLong[0]}, {w.txtFCity, w.optFLat[0]},
    };
    for (const auto& [after, chosen] : cases) {
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), chosen) << chosen->text().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(chosen->isChecked());
    }
}

// Arrow keys move the choice within one pair. A click on the partner's South leaves the partner's
// longitude and the first person's latitude unchanged.
TEST_F(MoonSignInput, DirectionsAreChosenWithTheArrowKeys)
{
    frmMainMoonSigncompatibility& w = shownInput();
    w.optMLong[0]->setFocus();
    QTest::keyClick(w.optMLong[0], Qt::Key_Down);
    EXPECT_TRUE(w.optMLong[1]->isChecked());
    EXPECT_FALSE(w.optMLong[0]->isChecked());
    // The latitude pair is a separate choice.
    EXPECT_TRUE(w.optMLat[0]->isChecked());
    QTest::mouseClick(w.optFLat[1], Qt::LeftButton);
    EXPECT_TRUE(w.optFLat[1]->isChecked());
    EXPECT_TRUE(w.optFLong[0]->isChecked());
    EXPECT_TRUE(w.optMLat[0]->isChecked());
}

// The search button needs city, state and country in that order. Each missing one gives its own
// message and takes focus to its box, and no address opens.
TEST_F(MoonSignInput, PlaceSearchNeedsCityStateAndCountry)
{
    frmMainMoonSigncompatibility& w = shownInput();
    struct Case {
        QString city, state, country;
        QString message;
        QLineEdit* frmMainMoonSigncompatibility::*focus;
    };
    using W = frmMainMoonSigncompatibility;
    const Case cases[] = {
        {"", "Maharashtra", "India", "Please Enter City", &W::txtFCity},
        {"Pune", "", "India", "Please Enter State", &W::txtFState},
        {"Pune", "Maharashtra", "", "Please Enter Country", &W::txtFCountry},
    };
    for (const Case& c : cases) {
        desk.messages.clear();
        w.txtFCity->setText(c.city);
        w.txtFState->setText(c.state);
        w.txtFCountry->setText(c.country);
        // Focus is moved elsewhere first, to show that the failed search is what moves focus to
        // the empty box.
        w.txtFName->setFocus();
        QTest::mouseClick(w.cmdFBrowser, Qt::LeftButton);
        ASSERT_EQ(desk.messages.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(desk.messages[0].text, c.message);
        EXPECT_EQ(desk.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(QApplication::focusWidget(), w.*c.focus);
    }
    // None of the three failed searches opened an address.
    EXPECT_TRUE(desk.openedUrls.isEmpty());

    desk.messages.clear();
    w.txtMCity->setText("Pune");
    w.txtMState->setText("Maharashtra");
    w.txtMCountry->setText("India");
    QTest::mouseClick(w.cmdMBrowser, Qt::LeftButton);
    // Blanks count as entered and are searched as typed.
    w.txtFCity->setText(" ");
    w.txtFState->setText("Goa ");
    w.txtFCountry->setText("India");
    QTest::mouseClick(w.cmdFBrowser, Qt::LeftButton);
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_EQ(desk.openedUrls,
              (QStringList{LatLongLookup::SearchAddress("Pune Maharashtra India Latitude Longitude"),
                           LatLongLookup::SearchAddress("  Goa  India Latitude Longitude")}));
}

TEST_F(MoonSignInput, FileMenuOpensWithAltF)
{
    frmMainMoonSigncompatibility& w = shownInput();
    // The window's menus are the ones in the main window's bar.
    QStringList bar;
    // The window's menus show in the main window's bar, not in a bar of their own.
    for (QAction* a : mdi().menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Help"}));
    QStringList file;
    // Separators are listed as "-" so the expected list shows where they fall.
    for (QAction* a : w.menus()[0]->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, (QStringList{"Get &Moon Sign Compatibility", "E&xit"}));
    QStringList help;
    for (QAction* a : w.menus()[1]->actions())
        help << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(help, (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                                 "&About Software"}));

    // File, then its "Get Moon Sign..." item by its letter: the calculation's check runs.
    w.txtMName->setFocus();
    // Alt+F from a text box opens File, and M then triggers its calculation item. With the name
    // empty, the first check's message appears.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, w.menus()[0]);
    QTest::keyClick(popup, Qt::Key_M);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Your Name"));

    // Help, then "Visit Us Online".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_V);
    // V picks Visit Us Online, which opens the home page.
    EXPECT_EQ(desk.openedUrls, QStringList{PageAddress("home-page")});

    // File, Exit: only this window goes, and the welcome panel is back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // Exit closes only this window: exitCalls stays 0 and the welcome panel returns.
    QTest::keyClick(popup, Qt::Key_X);
    EXPECT_FALSE(forms::isLoaded<frmMainMoonSigncompatibility>());
    EXPECT_TRUE(WelcomePanelVisible());
    EXPECT_EQ(exitCalls, 0);
}

// Alt+M from any box triggers the button's "&Moon" mnemonic, which runs the calculation and opens
// the result window.
TEST_F(MoonSignInput, AltMPressesTheButton)
{
    frmMainMoonSigncompatibility& w = shownInput();
    enter(w, j2000(), false);
    enter(w, april1992(), true);
    w.txtFCountry->setFocus();
    QTest::keyClick(w.txtFCountry, Qt::Key_M, Qt::AltModifier);
    // A mnemonic presses its button as a short animated click.
    EXPECT_TRUE(QTest::qWaitFor([] { return forms::isLoaded<frmMoonSign>(); }));
    ASSERT_TRUE(forms::isLoaded<frmMoonSign>());
    // From these two births, the first person's moon sign comes out as Scorpio.
    EXPECT_EQ(moonsign::state().MaleMoonSign, "Scorpio");
}

// Online Help, Software Update and the label each open their own page, in the order triggered.
// About loads frmAbout.
TEST_F(MoonSignInput, HelpItemsAndTheLinkOpenTheirPages)
{
    frmMainMoonSigncompatibility& w = input();
    w.mnuOnline->trigger();
    w.mnuUpdate->trigger();
    QTest::mouseClick(w.Label61, Qt::LeftButton);
    EXPECT_EQ(desk.openedUrls,
              (QStringList{PageAddress("help-web-page"), PageAddress("download-web-page"), PageAddress("home-page")}));
    w.mnuAbout->trigger();
    EXPECT_TRUE(forms::isLoaded("frmAbout"));
}

// Calling input() again after changes brings back the defaults: empty name, zone row 29, first
// month, no daylight saving, North chosen.
TEST_F(MoonSignInput, ALaunchStartsAgainFromTheDefaults)
{
    frmMainMoonSigncompatibility& w = entered(delhi1990(), april1992());
    w.chkMDST->setChecked(true);
    w.optFLat[1]->setChecked(true);
    frmMainMoonSigncompatibility& again = input();
    EXPECT_TRUE(again.txtMName->text().isEmpty());
    EXPECT_EQ(again.cmbMTimeZone->currentIndex(), 29);
    EXPECT_EQ(again.cboFMonth->currentIndex(), 0);
    EXPECT_FALSE(again.chkMDST->isChecked());
    EXPECT_TRUE(again.optFLat[0]->isChecked());
}
