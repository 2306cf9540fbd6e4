// The planetary test's windows driven as a user drives them: the launcher,
// typed entries, the buttons and menus, and the natal positions it shows.
#include "InputMethod.h"
#include "frmMatch.h"
#include "frmReport.h"
#include "AstroContent.h"
#include "modMatch.h"

#include "ClickLabel.h"
#include "Engine.h"
#include "Forms.h"
#include "LatLongLookup.h"
#include "MDI.h"
#include "Settings.h"
#include "ScreenChecks.h"
#include "ShellFixture.h"
#include "TestWindow.h"
#include "TimeZoneTable.h"
#include "modHelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

using platform::MsgIcon;
using platform::MsgResult;

namespace {

// One person as the user enters them, with the signed zone values of the
// chosen time-zone row (hours and minutes to add to reach universal time).
struct Birth {
    // The name is typed exactly as held, blanks included.
    QString name;
    int day, month, year, hour, minute;
    // zoneRow is the time-zone list index picked on screen; in each birth here zoneHours and
    // zoneMinutes carry the same sign, as -5 and -30, and only enginePositions reads them.
    int zoneRow, zoneHours, zoneMinutes;
    bool dst;
    // Coordinates are held as strings because they are typed into the digit boxes key by key.
    QString latDegrees, latMinutes;
    // south picks the second option of the North/South pair, and west the second of the East/West
    // pair.
    bool south;
    QString lonDegrees, lonMinutes;
    bool west;
    QString city, state, country;
};

// The first birth's name keeps a leading and a trailing blank, which the natal window shows
// unchanged; the second has daylight saving and a western longitude, the third a 29 February birth
// in the leap year 1904 and a southern latitude.
const Birth Asha{QStringLiteral(" Asha Rao "), 14, 2, 1985, 6, 30, 34, -5, -30, false, "19", "4", false,
                 "72", "52", false, "Mumbai", "Maharashtra", "India"};
const Birth Ben{QStringLiteral("Ben"), 3, 11, 1982, 23, 15, 50, 3, 30, true, "47", "34", false,
                "52", "43", true, "Saint Johns", "Newfoundland", "Canada"};
const Birth Cleo{QStringLiteral("Cleo"), 29, 2, 1904, 12, 0, 8, -10, 0, false, "33", "52", true,
                 "151", "12", false, "Sydney", "New South Wales", "Australia"};

// Greenwich, no daylight saving: births for a search by the Moon's degree.
Birth greenwich(int day, int hour)
{
    // Only day and hour vary, so the Moon search can step through January 1990 with zone, daylight
    // saving and place held fixed.
    return Birth{QStringLiteral("Dana"), day, 1, 1990, hour, 0, 29, 0, 0, false, "51", "28", false,
                 "0", "0", false, "London", "England", "UK"};
}

using Positions = std::array<std::string, frmReport::PositionCount>;

// The fourteen positions the planetary engine gives for a birth, from an
// instance of its own.
Positions enginePositions(const Birth& b, bool first)
{
    // A separate engine instance keeps the expected values apart from the window's own
    // calculation; its flags use -1 for true and 0 for false.
    engine::PlanetaryInstance inst;
    auto& p = inst.modPlanetPosition_Western;
    engine::BirthRecord& r = p.BirthData;
    r.Month = static_cast<engine::Int16>(b.month);
    r.Day = static_cast<engine::Int16>(b.day);
    r.Year = static_cast<engine::Int16>(b.year);
    r.Hour = static_cast<engine::Int16>(b.hour);
    r.Minute = static_cast<engine::Int16>(b.minute);
    // The record takes zone magnitudes only; the signed values go to ZoneHoursValue and
    // ZoneMinutesValue below.
    r.ZoneHours = static_cast<engine::Int16>(std::abs(b.zoneHours));
    r.ZoneMinutes = static_cast<engine::Int16>(std::abs(b.zoneMinutes));
    r.LongitudeDegrees = static_cast<engine::Int16>(b.lonDegrees.toInt());
    r.LongitudeMinutes = static_cast<engine::Int16>(b.lonMinutes.toInt());
    r.LatitudeDegrees = static_cast<engine::Int16>(b.latDegrees.toInt());
    r.LatitudeMinutes = static_cast<engine::Int16>(b.latMinutes.toInt());
    // IsEast is -1 for every birth not marked west.
    r.IsEast = b.west ? 0 : -1;
    r.IsSouth = b.south ? -1 : 0;
    r.IsDaylightSaving = b.dst ? -1 : 0;
    p.ZoneHoursValue = b.zoneHours;
    p.ZoneMinutesValue = b.zoneMinutes;
    // Ascendant, then Moon and dasha, then planet positions, in this order before anything is
    // read.
    p.CalculateAscendant();
    inst.modEphemeris_Western.CalculateMoonAndDasha();
    // The results are read from MalePositions for flag -1 and from FemalePositions for 0, matching
    // the first or second person.
    engine::Int16 flag = first ? -1 : 0;
    p.CalculatePlanetPositions(flag);
    Positions out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = first ? p.MalePositions[i] : p.FemalePositions[i];
    return out;
}

int moonDegrees(const Birth& b)
{
    // Entry 1 is the Moon, as the natal window's row captions show; its first two characters are
    // parsed as whole degrees, the same digits the score checks read.
    return std::stoi(enginePositions(b, true)[1].substr(0, 2));
}

class AstroWindows : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Every test starts with the main window shown and active at 1400 by 950, so keyboard
        // focus and popups work as they do for a user.
        ASSERT_TRUE(showActiveMainWindow(QSize(1400, 950)));
    }

    // The "Astro" launcher, clicked.
    frmMatch& launch()
    {
        // Launcher button 0 opens the input window; processEvents lets its queued work run before
        // the form is handed back.
        QTest::mouseClick(mdi().cmdCallMainForm[0], Qt::LeftButton);
        QCoreApplication::processEvents();
        return forms::get<frmMatch>();
    }

    static void pick(QComboBox* box, const QString& text)
    {
        // findText needs an exact match; a fatal assertion here ends only this helper, not the
        // calling test.
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    }

    static void type(QLineEdit* box, const QString& text)
    {
        // Clearing and then typing key by key sends the text through the window's key filters,
        // which setText would not do.
        box->clear();
        QTest::keyClicks(box, text);
    }

    // Types or picks one person's entries.
    static void enter(frmMatch& w, const Birth& b, bool first)
    {
        // Day, year, hour and minute are picked by text, month and zone by index, so month 2
        // selects row 1. The optMLong pair holds North/South and optMLat East/West, as the
        // launcher test checks.
        QLineEdit* name = first ? w.txtMName : w.txtFName;
        type(name, b.name);
        pick(first ? w.cboMDate : w.cboFDate, QString::number(b.day));
        (first ? w.cboMMonth : w.cboFMonth)->setCurrentIndex(b.month - 1);
        pick(first ? w.cboMYear : w.cboFYear, QString::number(b.year));
        pick(first ? w.cboMHH : w.cboFHH, QString::number(b.hour));
        pick(first ? w.cboMMM : w.cboFMM, QString::number(b.minute));
        (first ? w.cmbMTimeZone : w.cmbFTimeZone)->setCurrentIndex(b.zoneRow);
        (first ? w.chkMDST : w.chkFDST)->setChecked(b.dst);
        type(first ? w.txtMLD : w.txtFLD, b.latDegrees);
        type(first ? w.txtMLM : w.txtFLM, b.latMinutes);
        (first ? w.optMLong : w.optFLong)[b.south ? 1 : 0]->setChecked(true);
        type(first ? w.txtMLoD : w.txtFLoD, b.lonDegrees);
        type(first ? w.txtMLoM : w.txtFLoM, b.lonMinutes);
        (first ? w.optMLat : w.optFLat)[b.west ? 1 : 0]->setChecked(true);
        type(first ? w.txtMCity : w.txtFCity, b.city);
        type(first ? w.txtMState : w.txtFState, b.state);
        type(first ? w.txtMCountry : w.txtFCountry, b.country);
    }

    frmMatch& entered(const Birth& m, const Birth& f)
    {
        frmMatch& w = launch();
        enter(w, m, true);
        enter(w, f, false);
        // Messages from loading, such as an update reminder, are dropped so each test sees only
        // those its own action causes.
        desk.messages.clear();
        return w;
    }

    // Enters both persons and clicks "Analyze Compatibility".
    frmReport& calculate(const Birth& m, const Birth& f)
    {
        frmMatch& w = entered(m, f);
        QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
        QCoreApplication::processEvents();
        // A clean calculation shows no message and leaves the report window loaded.
        EXPECT_TRUE(desk.messages.empty());
        EXPECT_TRUE(forms::isLoaded<frmReport>());
        return forms::get<frmReport>();
    }

    // Clears both options of a pair, a state the window never gets into.
    static void clearPair(const std::array<QRadioButton*, 2>& pair)
    {
        // An auto-exclusive Qt button refuses to uncheck itself while it is the checked member, so
        // exclusivity is switched off around each setChecked(false).
        for (QRadioButton* o : pair) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    }

    // The focus widget of the top-level window, which is what the tests compare after clicks and
    // messages.
    static QWidget* focus(const frmMatch& w) { return w.window()->focusWidget(); }

    // The sixteen filtered boxes: the eight letter boxes, then the eight
    // digit boxes.
    static std::array<QLineEdit*, 16> filteredBoxes(const frmMatch& w)
    {
        // Tests rely on this order: a counter running from 1 to 16 treats values up to 8 as letter
        // boxes.
        return {w.txtMName, w.txtMCity, w.txtMState, w.txtMCountry, w.txtFName, w.txtFCity, w.txtFState, w.txtFCountry,
                w.txtMLD,   w.txtMLM,   w.txtMLoD,   w.txtMLoM,     w.txtFLD,   w.txtFLM,   w.txtFLoD,   w.txtFLoM};
    }

    // The caption label in front of a value label: same row, to its left.
    static QString captionOf(const QLabel* value)
    {
        // Among the value label's direct siblings on the same y and further left, keeps the one
        // with the largest x; an empty string means there is none.
        const QLabel* best = nullptr;
        for (const QLabel* l : value->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l != value && l->y() == value->y() && l->x() < value->x() && (!best || l->x() > best->x()))
                best = l;
        return best ? best->text() : QString();
    }
};

} // namespace

TEST_F(AstroWindows, TheLauncherOpensAFreshInputWindow)
{
    frmMatch& w = launch();
    EXPECT_EQ(w.Caption(), QStringLiteral("Vorlaine Astro Compatibility Test Software"));
    EXPECT_FALSE(w.frame()->isHidden());
    EXPECT_FALSE(WelcomePanelVisible());
    // Centred horizontally on 19200 twips and at the top: a width of 12000 gives a Left of 3600.
    EXPECT_FLOAT_EQ(w.Left(), (19200.0f - w.Width()) / 2.0f);
    EXPECT_FLOAT_EQ(w.Top(), 0.0f);
    EXPECT_FALSE(w.frame()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.fraMale->title(), QStringLiteral("Male"));
    EXPECT_EQ(w.fraFemale->title(), QStringLiteral("Female"));
    EXPECT_EQ(w.cmdCalculate->text(), QStringLiteral("Analyze Compatibility"));
    EXPECT_EQ(w.cmdNav[1]->text(), QStringLiteral("Exit"));
    // Slot 0 of cmdNav holds no button; only the Exit slot is filled.
    EXPECT_EQ(w.cmdNav[0], nullptr);
    EXPECT_TRUE(w.Label7->text().startsWith(QStringLiteral("Enter your City, State & Country. Now click")));
    EXPECT_TRUE(w.Label7->text().contains(QStringLiteral("\"Click here to find Latitude & Longitude\"")));
    EXPECT_TRUE(w.Label61->text().contains(QStringLiteral("www.vorlaine.example")));

    struct Lists {
        QComboBox* box;
        int count;
        const char *first, *last;
    };
    // Every list starts at index 0 and cannot be edited; years run 1901 to 2050, 150 entries.
    for (bool first : {true, false}) {
        const Lists lists[] = {
            {first ? w.cboMDate : w.cboFDate, 31, "1", "31"},
            {first ? w.cboMMonth : w.cboFMonth, 12, "January", "December"},
            {first ? w.cboMYear : w.cboFYear, 150, "1901", "2050"},
            {first ? w.cboMHH : w.cboFHH, 24, "0", "23"},
            {first ? w.cboMMM : w.cboFMM, 60, "0", "59"},
            {first ? w.cboMSS : w.cboFSS, 60, "0", "59"},
            {first ? w.cmbMTimeZone : w.cmbFTimeZone, 71, "Alaska/Hawaii Daylight Time,AHDT,-9.0",
             "Yukon War Time,YWT,-8.0"},
        };
        for (const Lists& l : lists) {
            ASSERT_EQ(l.box->count(), l.count) << l.first;
            EXPECT_EQ(l.box->itemText(0), QString::fromLatin1(l.first));
            EXPECT_EQ(l.box->itemText(l.count - 1), QString::fromLatin1(l.last));
            EXPECT_EQ(l.box->currentIndex(), 0) << l.first;
            EXPECT_FALSE(l.box->isEditable()) << l.first;
        }
        QComboBox* zone = first ? w.cmbMTimeZone : w.cmbFTimeZone;
        // Each of the 71 zone rows must match the shared table's text for the same row.
        for (int i = 0; i < 71; ++i)
            EXPECT_EQ(zone->itemText(i).toStdString(), timezones::rowText(i)) << i;
        // Index 99 of a list starting at 1901 is 2000.
        EXPECT_EQ((first ? w.cboMYear : w.cboFYear)->itemText(99), QStringLiteral("2000"));

        for (QLineEdit* box : {first ? w.txtMName : w.txtFName, first ? w.txtMCity : w.txtFCity,
                               first ? w.txtMState : w.txtFState, first ? w.txtMCountry : w.txtFCountry}) {
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_EQ(box->maxLength(), 32767); // no limit of its own
        }
        for (QLineEdit* box : {first ? w.txtMLD : w.txtFLD, first ? w.txtMLM : w.txtFLM,
                               first ? w.txtMLoD : w.txtFLoD, first ? w.txtMLoM : w.txtFLoM}) {
            EXPECT_TRUE(box->text().isEmpty());
            // Coordinate boxes take at most three characters.
            EXPECT_EQ(box->maxLength(), 3);
        }
        const auto& lat = first ? w.optMLong : w.optFLong;
        const auto& lon = first ? w.optMLat : w.optFLat;
        EXPECT_EQ(lat[0]->text(), QStringLiteral("North"));
        EXPECT_EQ(lat[1]->text(), QStringLiteral("South"));
        EXPECT_EQ(lon[0]->text(), QStringLiteral("East"));
        EXPECT_EQ(lon[1]->text(), QStringLiteral("West"));
        EXPECT_TRUE(lat[0]->isChecked());
        EXPECT_TRUE(lon[0]->isChecked());
        // Each pair is exclusive on its own.
        lat[1]->setChecked(true);
        EXPECT_FALSE(lat[0]->isChecked());
        EXPECT_TRUE(lon[0]->isChecked());
        QCheckBox* dst = first ? w.chkMDST : w.chkFDST;
        EXPECT_EQ(dst->text(), QStringLiteral("Daylight Saving Time"));
        EXPECT_FALSE(dst->isChecked());
        QPushButton* search = first ? w.Command1 : w.Command2;
        // The caption breaks over two lines and writes && so Qt shows one ampersand instead of a
        // mnemonic.
        EXPECT_EQ(search->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QStringLiteral("Click here to find Latitude && Longitude"));
    }
}

TEST_F(AstroWindows, TheKeyboardRunsThroughBothPersonsThenTheButton)
{
    frmMatch& w = launch();
    // Starting on the user's name, 28 Tab presses must visit the remaining 28 widgets in this
    // order and end on the calculate button; the zone lists, direction options, daylight-saving
    // boxes and search buttons are not among these stops.
    const QWidget* order[] = {w.txtMName, w.cboMDate, w.cboMMonth, w.cboMYear,   w.cboMHH,   w.cboMMM,
                              w.cboMSS,   w.txtMLD,   w.txtMLM,   w.txtMLoD,    w.txtMLoM,  w.txtMCity,
                              w.txtMState, w.txtMCountry, w.txtFName, w.cboFDate, w.cboFMonth, w.cboFYear,
                              w.cboFHH,   w.cboFMM,   w.cboFSS,   w.txtFLD,     w.txtFLM,   w.txtFLoD,
                              w.txtFLoM,  w.txtFCity, w.txtFState, w.txtFCountry, w.cmdCalculate};
    EXPECT_EQ(focus(w), w.txtMName);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
}

TEST_F(AstroWindows, TabAndShiftTabEnterEachDirectionPairOnTheChosenOption)
{
    frmMatch& w = launch();
    // Latitude then longitude after the time zone; the search button after
    // them. The first option of each pair is chosen as the window opens.
    for (bool first : {true, false}) {
        QWidget* zone = first ? static_cast<QWidget*>(w.cmbMTimeZone) : w.cmbFTimeZone;
        QPushButton* search = first ? w.Command1 : w.Command2;
        QRadioButton* lat = first ? w.optMLong[0] : w.optFLong[0];
        QRadioButton* lon = first ? w.optMLat[0] : w.optFLat[0];
        // Shift+Tab from the search button lands first on the checked East/West option, then on
        // the checked North/South one, and Space leaves each checked; Tab from the zone list
        // visits them the other way round.
        search->setFocus();
        for (QRadioButton* o : {lon, lat}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), o) << first;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            EXPECT_TRUE(o->isChecked());
        }
        zone->setFocus();
        for (QRadioButton* o : {lat, lon}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), o) << first;
        }
    }
}

TEST_F(AstroWindows, EveryLoadRunsTheUpdateReminderFirst)
{
    // Writes a reminder date that many days before the fake desktop's today, in ISO form.
    const auto storeDaysAgo = [this](int days) {
        platform::settings::write(ReminderDateKey, desk.today.addDays(-days).toString(Qt::ISODate));
    };
    // Records the day list's size when any message appears; 0 means the lists were still empty
    // when the question was asked.
    int filledWhenAsked = -1;
    desk.onMessage = [&](const FakeDesktop::Message&) {
        if (forms::isLoaded<frmMatch>())
            filledWhenAsked = forms::get<frmMatch>().cboMDate->count();
    };
    // A fresh 30-day-old date is stored before each run; run 0 answers No and opens nothing, run 1
    // answers Yes and opens one page.
    for (int run = 0; run < 2; ++run) {
        storeDaysAgo(30);
        desk.messages.clear();
        desk.msgAnswers = {run == 0 ? MsgResult::No : MsgResult::Yes};
        frmMatch& w = launch();
        ASSERT_EQ(desk.messages.size(), 1u) << run;
        EXPECT_TRUE(desk.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
        EXPECT_EQ(filledWhenAsked, 0) << "the question comes before the lists are filled";
        EXPECT_EQ(w.cboMDate->count(), 31);
        EXPECT_EQ(desk.openedUrls.size(), run == 0 ? 0 : 1);
    }
    // Within fourteen days the reminder runs and stays quiet.
    desk.messages.clear();
    launch();
    EXPECT_TRUE(desk.messages.empty());
    // The other tests' windows do not ask.
    desk.onMessage = nullptr;
    storeDaysAgo(30);
    // Launcher 5 opens another test's window; even with an overdue date stored it shows no
    // message.
    QTest::mouseClick(mdi().cmdCallMainForm[5], Qt::LeftButton);
    EXPECT_TRUE(desk.messages.empty());
}

TEST_F(AstroWindows, MenusStandInTheMainWindowsBar)
{
    frmMatch& w = launch();
    // The window's two menus are merged into the main window's bar in order, separators are listed
    // as '-', and the window has no menu bar of its own.
    ASSERT_EQ(w.menus().size(), 2);
    QMenuBar* bar = mdi().menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0], w.menus()[0]->menuAction());
    EXPECT_EQ(bar->actions()[1], w.menus()[1]->menuAction());
    auto captions = [](const QMenu* m) {
        QStringList out;
        for (const QAction* a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(w.menus()[0]->title(), QStringLiteral("&File"));
    EXPECT_EQ(captions(w.menus()[0]), (QStringList{"&Analyze Compatibility", "-", "&Exit"}));
    EXPECT_EQ(w.menus()[1]->title(), QStringLiteral("&Help"));
    EXPECT_EQ(captions(w.menus()[1]), (QStringList{"&Online Help", "&Visit Us Online", "-",
                                                   "Check for Software &Update", "-", "&About Software"}));
    EXPECT_TRUE(w.findChildren<QMenuBar*>().isEmpty());
}

// Alt+letter on a box, then a letter in the menu it opens.
static void fileMenuKeys(QWidget* on, Qt::Key itemKey)
{
    // Alt+F must open a popup; the following letter is sent to that popup to choose the item.
    QTest::keyClick(on, Qt::Key_F, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "no menu opened";
    QTest::keyClick(popup, itemKey);
    QCoreApplication::processEvents();
}

TEST_F(AstroWindows, FileMenuAnalyzeByKeys)
{
    frmMatch& w = launch();
    // In a digit box Alt+F is a menu key, not a refused character.
    w.txtMLD->setFocus();
    // Choosing A runs the same validation as the button: with nothing entered, the first check
    // fails on the male name, focus moves there and the window stays loaded.
    fileMenuKeys(w.txtMLD, Qt::Key_A);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Male Name"));
    EXPECT_EQ(focus(w), w.txtMName);
    EXPECT_TRUE(forms::isLoaded<frmMatch>());
}

TEST_F(AstroWindows, FileMenuExitByKeys)
{
    frmMatch& w = launch();
    w.txtMCity->setFocus();
    // E unloads the window and returns to the welcome panel without asking anything; exitCalls
    // staying 0 shows the application is not asked to quit.
    fileMenuKeys(w.txtMCity, Qt::Key_E);
    EXPECT_FALSE(forms::isLoaded<frmMatch>());
    EXPECT_TRUE(WelcomePanelVisible());
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_EQ(exitCalls, 0);
}

TEST_F(AstroWindows, HelpItemsAndTheLinkOpenTheirPages)
{
    frmMatch& w = launch();
    // The three Help items and the link label open their pages in trigger order; the link opens
    // the home page a second time.
    w.mnuOnline->trigger();
    w.mnuVisit->trigger();
    w.mnuUpdate->trigger();
    QTest::mouseClick(w.Label61, Qt::LeftButton);
    EXPECT_EQ(desk.openedUrls,
              (QStringList{PageAddress("help-web-page"), PageAddress("home-page"), PageAddress("download-web-page"),
                           PageAddress("home-page")}));
    EXPECT_EQ(w.Label61->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AstroWindows, ValidationRunsItsChecksInOrder)
{
    frmMatch& w = launch();
    // Everything wrong at once; each click reports the first failure, which
    // is then put right.
    clearPair(w.optMLong);
    clearPair(w.optMLat);
    clearPair(w.optFLong);
    clearPair(w.optFLat);
    w.cboMMonth->setCurrentIndex(1);
    pick(w.cboMDate, "29");
    pick(w.cboMYear, "1901");
    w.cboFMonth->setCurrentIndex(1);
    pick(w.cboFDate, "30");
    pick(w.cboFYear, "1904");

    struct Step {
        const char* message;
        MsgIcon icon;
        QWidget* focusTo;                // nullptr: the focus stays
        std::function<void()> putRight;
    };
    // fill builds a putRight that retypes one box; box and text are copied into the closure.
    const auto fill = [](QLineEdit* box, const char* text) { return [=] { type(box, text); }; };
    // Entries such as a single blank name, latitude 999 and 75 minutes only need to get past each
    // check. February dates are reported with no space before '!', and a 31st in a thirty-day
    // month with ' !'. The male and female longitude-minute messages read 'Minute' and 'Minutes'.
    // Direction steps put nothing right, because the failing check selects the option itself.
    const Step steps[] = {
        {"Please Enter Male Name", MsgIcon::Critical, w.txtMName, fill(w.txtMName, " ")},
        {"Please Enter Degree in Latitude", MsgIcon::Critical, w.txtMLD, fill(w.txtMLD, "999")},
        {"Please Enter Minutes in Latitude", MsgIcon::Critical, w.txtMLM, fill(w.txtMLM, "75")},
        {"Please Enter Degree in Longitude", MsgIcon::Critical, w.txtMLoD, fill(w.txtMLoD, "0")},
        {"Please Enter Minute in Longitude", MsgIcon::Critical, w.txtMLoM, fill(w.txtMLoM, "0")},
        {"Please Enter City", MsgIcon::Critical, w.txtMCity, fill(w.txtMCity, "  ")},
        {"Please Enter State", MsgIcon::Critical, w.txtMState, fill(w.txtMState, "Kent")},
        {"Please Enter Country", MsgIcon::Critical, w.txtMCountry, fill(w.txtMCountry, "UK")},
        {"Please Select Direction For The Latitude", MsgIcon::Critical, nullptr, [] {}},
        {"Please Select Direction For The Longitude", MsgIcon::Critical, nullptr, [] {}},
        {"Please Enter Female Name", MsgIcon::Critical, w.txtFName, fill(w.txtFName, "Bo")},
        {"Please Enter Degree in Latitude", MsgIcon::Critical, w.txtFLD, fill(w.txtFLD, "1")},
        {"Please Enter Minutes in Latitude", MsgIcon::Critical, w.txtFLM, fill(w.txtFLM, "2")},
        {"Please Enter Degree in Longitude", MsgIcon::Critical, w.txtFLoD, fill(w.txtFLoD, "3")},
        {"Please Enter Minutes in Longitude", MsgIcon::Critical, w.txtFLoM, fill(w.txtFLoM, "4")},
        {"Please Enter City", MsgIcon::Critical, w.txtFCity, fill(w.txtFCity, "Ely")},
        {"Please Enter State", MsgIcon::Critical, w.txtFState, fill(w.txtFState, "Cambs")},
        {"Please Enter Country", MsgIcon::Critical, w.txtFCountry, fill(w.txtFCountry, "UK")},
        {"Please Select Direction For The Latitude", MsgIcon::Critical, nullptr, [] {}},
        {"Please Select Direction For The Longitude", MsgIcon::Critical, nullptr, [] {}},
        {"Please Enter Your Correct Date Or Month!", MsgIcon::Information, nullptr,
         [&] { pick(w.cboMMonth, "April"), pick(w.cboMDate, "31"); }},
        {"Please Enter Your Correct Date Or Month !", MsgIcon::Information, nullptr,
         [&] { pick(w.cboMDate, "30"); }},
        {"Please Enter Your Partner's Correct Date Or Month!", MsgIcon::Information, nullptr,
         [&] { pick(w.cboFMonth, "November"), pick(w.cboFDate, "31"); }},
        {"Please Enter Your Partner's Correct Date Or Month !", MsgIcon::Information, nullptr,
         [&] { pick(w.cboFMonth, "December"); }},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        desk.messages.clear();
        // Focus is moved away before each click, so the focus check shows whether the failing
        // check moved it.
        w.cboMSS->setFocus();
        QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
        ASSERT_EQ(desk.messages.size(), 1u) << "step " << i + 1;
        EXPECT_EQ(desk.messages[0].text, QString::fromLatin1(s.message)) << "step " << i + 1;
        EXPECT_EQ(desk.messages[0].icon, s.icon) << "step " << i + 1;
        EXPECT_EQ(desk.messages[0].buttons, platform::MsgButtons::OK);
        EXPECT_EQ(desk.messages[0].title, QStringLiteral("Vorlaine Love Test"));
        // A button click takes the focus; a check without a box leaves it there.
        EXPECT_EQ(focus(w), s.focusTo ? s.focusTo : static_cast<QWidget*>(w.cmdCalculate)) << "step " << i + 1;
        ASSERT_TRUE(forms::isLoaded<frmMatch>());
        EXPECT_FALSE(forms::isLoaded<frmReport>());
        s.putRight();
    }
    // A failed direction check selects the first option of its pair.
    for (const auto* pair : {&w.optMLong, &w.optMLat, &w.optFLong, &w.optFLat}) {
        EXPECT_TRUE((*pair)[0]->isChecked());
        EXPECT_FALSE((*pair)[1]->isChecked());
    }
    // Blanks for a name and a city, a latitude of 999 and 75 minutes pass.
    desk.messages.clear();
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_FALSE(forms::isLoaded<frmMatch>());
    ASSERT_TRUE(forms::isLoaded<frmReport>());
    // The report keeps the name exactly as typed, a single blank.
    EXPECT_EQ(forms::get<frmReport>().mName->text(), QStringLiteral(" "));
}

TEST_F(AstroWindows, DatesAreCheckedOnlyAfterEveryBox)
{
    struct Case {
        const char* name;
        std::function<void(frmMatch&)> change;
        const char* message; // nullptr: accepted
    };
    // Each case starts from the first two full sample births, changes a little and calls
    // ValidateMatchInput directly. In the first case index 1 is February and index 30 is day 31,
    // yet the empty female name is reported, so dates are checked after every box; 1904 is a leap
    // year, 1901 and 2001 are not.
    const Case cases[] = {
        {"empty female name before a wrong first date",
         [](frmMatch& w) {
             w.txtFName->clear();
             w.cboMMonth->setCurrentIndex(1);
             w.cboMDate->setCurrentIndex(30);
         },
         "Please Enter Female Name"},
        {"29 February 1904", [](frmMatch& w) { pick(w.cboMMonth, "February"), pick(w.cboMDate, "29"),
                                                pick(w.cboMYear, "1904"); }, nullptr},
        {"29 February 1901", [](frmMatch& w) { pick(w.cboMMonth, "February"), pick(w.cboMDate, "29"),
                                                pick(w.cboMYear, "1901"); },
         "Please Enter Your Correct Date Or Month!"},
        {"31 April", [](frmMatch& w) { pick(w.cboMMonth, "April"), pick(w.cboMDate, "31"); },
         "Please Enter Your Correct Date Or Month !"},
        {"partner's 29 February 2001",
         [](frmMatch& w) { pick(w.cboFMonth, "February"), pick(w.cboFDate, "29"), pick(w.cboFYear, "2001"); },
         "Please Enter Your Partner's Correct Date Or Month!"},
        {"partner's 31 September", [](frmMatch& w) { pick(w.cboFMonth, "September"), pick(w.cboFDate, "31"); },
         "Please Enter Your Partner's Correct Date Or Month !"},
        {"31 December and 31 January",
         [](frmMatch& w) {
             pick(w.cboMMonth, "December"), pick(w.cboMDate, "31");
             pick(w.cboFMonth, "January"), pick(w.cboFDate, "31");
         },
         nullptr},
    };
    for (const Case& c : cases) {
        frmMatch& w = entered(Asha, Ben);
        c.change(w);
        const bool ok = w.ValidateMatchInput();
        EXPECT_EQ(ok, c.message == nullptr) << c.name;
        if (c.message) {
            ASSERT_EQ(desk.messages.size(), 1u) << c.name;
            EXPECT_EQ(desk.messages[0].text, QString::fromLatin1(c.message)) << c.name;
        } else {
            EXPECT_TRUE(desk.messages.empty()) << c.name;
        }
    }
}

TEST_F(AstroWindows, PastedTextInACoordinateBoxGetsThatBoxsMessage)
{
    struct Case {
        QLineEdit* frmMatch::*box;
        const char* pasted;
        const char* message;
    };
    // Shift+Insert pastes past the key filter, so validation must catch each non-digit form: a
    // letter, a leading or trailing blank, a sign, a decimal point or a non-ASCII digit. Each gets
    // its own box's message, moves focus there and leaves the entry untouched.
    const Case cases[] = {
        {&frmMatch::txtMLD, "1a", "Please Enter Degree in Latitude"},
        {&frmMatch::txtMLM, " 5", "Please Enter Minutes in Latitude"},
        {&frmMatch::txtMLoD, "-5", "Please Enter Degree in Longitude"},
        {&frmMatch::txtMLoM, "5.5", "Please Enter Minute in Longitude"},
        {&frmMatch::txtFLD, "N", "Please Enter Degree in Latitude"},
        {&frmMatch::txtFLM, "\xd9\xa3", "Please Enter Minutes in Latitude"}, // an Arabic-Indic three
        {&frmMatch::txtFLoD, "+12", "Please Enter Degree in Longitude"},
        {&frmMatch::txtFLoM, "4 ", "Please Enter Minutes in Longitude"},
    };
    for (const Case& c : cases) {
        frmMatch& w = entered(Asha, Ben);
        QLineEdit* box = w.*c.box;
        box->clear();
        box->setFocus();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        ASSERT_EQ(box->text(), QString::fromUtf8(c.pasted)) << "the paste gets past the key filter";
        ASSERT_TRUE(desk.messages.empty());
        w.cboMSS->setFocus();
        QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
        ASSERT_EQ(desk.messages.size(), 1u) << c.pasted;
        EXPECT_EQ(desk.messages[0].text, QString::fromLatin1(c.message)) << c.pasted;
        EXPECT_EQ(desk.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(focus(w), box) << c.pasted;
        EXPECT_FALSE(forms::isLoaded<frmReport>());
        EXPECT_EQ(box->text(), QString::fromUtf8(c.pasted)) << "the entry stays as it was";
    }
}

TEST_F(AstroWindows, TheControlCodesAreRefusedInEveryBoxButPastesGetIn)
{
    frmMatch& w = launch();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Ctrl+V, Ctrl+C, Ctrl+A, Ctrl+X, Ctrl+Z and Enter type codes 22, 3, 1,
    // 24, 26 and 13.
    const Key keys[] = {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
                        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
                        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier},
                        {Qt::Key_Return, Qt::NoModifier},  {Qt::Key_Enter, Qt::KeypadModifier}};
    // Each of the eight keys is a control code or Enter; each is refused with one message and
    // changes neither the text nor the selection.
    int i = 0;
    for (QLineEdit* box : filteredBoxes(w)) {
        SCOPED_TRACE(i++);
        // i is incremented inside SCOPED_TRACE first, so the ninth box sees i = 9 and is treated
        // as a digit box.
        const bool letters = i <= 8;
        const QString message = letters ? QStringLiteral("Please enter only letters") : QStringLiteral("Please enter only numbers");
        const QString start = letters ? QStringLiteral("Ab") : QStringLiteral("1");
        // The clipboard holds text the filter would refuse if typed, so a later successful paste
        // shows that pastes bypass it.
        QApplication::clipboard()->setText(letters ? QStringLiteral("12-ab") : QStringLiteral("-5x"));
        box->setText(start);
        box->setFocus();
        box->selectAll();
        desk.messages.clear();
        for (const Key& k : keys)
            QTest::keyClick(box, k.key, k.modifiers);
        EXPECT_EQ(box->text(), start);
        EXPECT_EQ(box->selectedText(), start) << "Ctrl+X and Ctrl+Z left the box as it was";
        ASSERT_EQ(desk.messages.size(), std::size(keys));
        for (const auto& m : desk.messages) {
            EXPECT_EQ(m.text, message);
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        }
        // Typed letters and digits still go in.
        desk.messages.clear();
        // end(false) moves the cursor to the end without selecting, so the typed keys append: "Ab"
        // becomes "AbcD" and "1" becomes "123".
        box->end(false);
        QTest::keyClick(box, letters ? Qt::Key_C : Qt::Key_2);
        QTest::keyClick(box, letters ? 'D' : '3', letters ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(box->text(), start + (letters ? QStringLiteral("cD") : QStringLiteral("23")));
        EXPECT_TRUE(desk.messages.empty());
    }

    // Text that is not typed is not filtered: a paste by Shift+Insert and
    // one from the context menu get in.
    QApplication::clipboard()->setText(QStringLiteral("12-ab"));
    w.txtMName->setText(QStringLiteral("Ab"));
    w.txtMName->end(false);
    w.txtMName->setFocus();
    QTest::keyClick(w.txtMName, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.txtMName->text(), QStringLiteral("Ab12-ab"));
    w.txtFLD->clear();
    w.txtFLD->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("-5x"));
    QContextMenuEvent menuAt(QContextMenuEvent::Mouse, QPoint(5, 5), w.txtFLD->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w.txtFLD, &menuAt);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // Menu captions may carry '&' mnemonics, so they are stripped before matching "Paste".
    for (QAction* a : menu->actions())
        if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
            paste = a;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
    EXPECT_EQ(w.txtFLD->text(), QStringLiteral("-5x"));
    EXPECT_TRUE(desk.messages.empty());
}

TEST_F(AstroWindows, KeyFiltersRefuseCharacterByCharacter)
{
    frmMatch& w = launch();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
        int refused;
        const char* message;
    };
    // One message per dropped character: "O'Neil-Smith Jr. 3rd" loses the apostrophe, hyphen,
    // period and 3, four in all, while blanks stay. Characters beyond the three-character limit
    // are dropped with no message, as with "12345".
    const Case cases[] = {
        {w.txtMName, "Mary Ann", "Mary Ann", 0, ""},
        {w.txtMName, "O'Neil-Smith Jr. 3rd", "ONeilSmith Jr rd", 4, "Please enter only letters"},
        {w.txtFCity, "St. John's", "St Johns", 2, "Please enter only letters"},
        {w.txtMLD, "4a5", "45", 1, "Please enter only numbers"},
        {w.txtFLoM, "-1.5", "15", 2, "Please enter only numbers"},
        {w.txtMLoD, "12345", "123", 0, ""}, // the box holds three characters
        {w.txtFLD, " 7", "7", 1, "Please enter only numbers"},
    };
    for (const Case& c : cases) {
        desk.messages.clear();
        c.box->clear();
        QTest::keyClicks(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.kept)) << c.typed;
        ASSERT_EQ(desk.messages.size(), static_cast<std::size_t>(c.refused)) << c.typed;
        for (const auto& m : desk.messages) {
            EXPECT_EQ(m.text, QString::fromLatin1(c.message));
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        }
    }

    // A letter outside A to Z, typed on a keyboard that has it.
    desk.messages.clear();
    type(w.txtFCountry, "Espa");
    // ñ is sent with its own key code and text and is refused, so "Espa", ñ, "a" leaves "Espaa"
    // and one message.
    QTest::sendKeyEvent(QTest::Click, w.txtFCountry, Qt::Key_Ntilde, QString(QChar(0xf1)), Qt::NoModifier);
    QTest::keyClick(w.txtFCountry, 'a');
    EXPECT_EQ(w.txtFCountry->text(), QStringLiteral("Espaa"));
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please enter only letters"));

    // Backspace and Delete edit as usual.
    desk.messages.clear();
    // Backspace removes the 3, then Home and Delete remove the 1, leaving "2"; editing keys bring
    // no message.
    type(w.txtMLM, "123");
    QTest::keyClick(w.txtMLM, Qt::Key_Backspace);
    QTest::keyClick(w.txtMLM, Qt::Key_Home);
    QTest::keyClick(w.txtMLM, Qt::Key_Delete);
    EXPECT_EQ(w.txtMLM->text(), QStringLiteral("2"));
    type(w.txtMState, "Oh");
    QTest::keyClick(w.txtMState, Qt::Key_Backspace);
    EXPECT_EQ(w.txtMState->text(), QStringLiteral("O"));
    EXPECT_TRUE(desk.messages.empty());

    // A refused letter-box key brings the focus back to its box; a refused
    // digit leaves the focus where it is.
    w.cboMSS->setFocus();
    // The key goes to an unfocused letter box and its refusal pulls focus into that box; the digit
    // box then refuses X and focus stays on the seconds list.
    QTest::keyClick(w.txtFName, Qt::Key_Minus);
    EXPECT_EQ(focus(w), w.txtFName);
    w.cboMSS->setFocus();
    QTest::keyClick(w.txtFLM, Qt::Key_X);
    EXPECT_EQ(focus(w), w.cboMSS);
    EXPECT_EQ(desk.messages.size(), 2u);
    EXPECT_TRUE(w.txtFName->text().isEmpty());
    EXPECT_TRUE(w.txtFLM->text().isEmpty());
}


TEST_F(AstroWindows, ComposedCharactersGetTheBoxsMessageAndAltChordsNothing)
{
    frmMatch& w = launch();
    int i = 0;
    for (QLineEdit* box : filteredBoxes(w)) {
        SCOPED_TRACE(i++);
        const bool letters = i <= 8;
        const QString kept = letters ? QStringLiteral("ab") : QStringLiteral("12");
        box->clear();
        box->setFocus();
        desk.messages.clear();
        // Allowed text passes, typed or committed by an input method.
        QTest::keyClick(box, letters ? Qt::Key_A : Qt::Key_1);
        // A compose call with an empty first argument adds its second argument just as typed text
        // would, here "b" or "2".
        compose(box, QString(), letters ? QStringLiteral("b") : QStringLiteral("2"));
        ASSERT_EQ(box->text(), kept);
        EXPECT_TRUE(desk.messages.empty());

        // Both compositions are refused whole, one message each: é, then "x-" or "3.", so the box
        // still holds "ab" or "12" even though x alone would be a letter.
        compose(box, QStringLiteral("\u00b4"), QStringLiteral("\u00e9"));
        compose(box, QString(), letters ? QStringLiteral("x-") : QStringLiteral("3."));
        EXPECT_EQ(box->text(), kept);
        ASSERT_EQ(desk.messages.size(), 2u);
        for (const auto& m : desk.messages) {
            EXPECT_EQ(m.text, letters ? QStringLiteral("Please enter only letters") : QStringLiteral("Please enter only numbers"));
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        }
        // Alt or Meta with a key no shortcut takes is a command: nothing goes
        // in and nothing is refused.
        desk.messages.clear();
        QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_5, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_Period, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_Q, Qt::MetaModifier);
        EXPECT_EQ(box->text(), kept);
        EXPECT_TRUE(desk.messages.empty());
        // A letter box takes the focus back after its message.
        w.cboMSS->setFocus();
        compose(box, QString(), letters ? QStringLiteral("-") : QStringLiteral("."));
        EXPECT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(focus(w), letters ? box : static_cast<QWidget*>(w.cboMSS));
    }
}

TEST_F(AstroWindows, PlaceSearchButtons)
{
    frmMatch& w = launch();
    // Each search button first needs its own person's city, state and country, names the first
    // empty one and focuses it, opening nothing.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter City"));
    EXPECT_EQ(focus(w), w.txtMCity);
    EXPECT_TRUE(desk.openedUrls.isEmpty());

    enter(w, Asha, true);
    enter(w, Cleo, false);
    w.txtFCountry->clear();
    desk.messages.clear();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Enter Country"));
    EXPECT_EQ(focus(w), w.txtFCountry);

    type(w.txtFCountry, "Australia");
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    // With all entries filled, the buttons open search addresses built from city, state, country
    // and "Latitude Longitude", joined by blanks; the count stays at the one earlier country
    // message.
    EXPECT_EQ(desk.openedUrls,
              (QStringList{LatLongLookup::SearchAddress("Mumbai Maharashtra India Latitude Longitude"),
                           LatLongLookup::SearchAddress("Sydney New South Wales Australia Latitude Longitude")}));
    EXPECT_EQ(desk.messages.size(), 1u);
}

TEST_F(AstroWindows, TheCalculationListsBothPersonsAsTheEngineCharts)
{
    const struct {
        const Birth& male;
        const Birth& female;
    } pairs[] = {{Asha, Ben}, {Cleo, Asha}};
    for (const auto& pair : pairs) {
        frmReport& r = calculate(pair.male, pair.female);
        EXPECT_FALSE(forms::isLoaded<frmMatch>());
        EXPECT_FALSE(r.frame()->isHidden());
        EXPECT_FALSE(WelcomePanelVisible());
        EXPECT_TRUE(mdi().isVisible());

        // For both pairs the report's fourteen positions per person must match an independent
        // engine run.
        const Positions male = enginePositions(pair.male, true);
        const Positions female = enginePositions(pair.female, false);
        for (std::size_t i = 0; i < frmReport::PositionCount; ++i) {
            EXPECT_EQ(r.lblPlanetPosition_Male[i]->text().toStdString(), male[i]) << i;
            EXPECT_EQ(r.lblPlanetPosition_Female[i]->text().toStdString(), female[i]) << i;
        }
        // The extra MC and Chiron value labels stay empty.
        for (const QLabel* spare : {r.mMC, r.mC, r.fMC, r.fC})
            EXPECT_TRUE(spare->text().isEmpty());

        const int d1 = std::stoi(male[1].substr(0, 2));
        const int d2 = std::stoi(female[1].substr(0, 2));
        // Scores come from the Moon's degrees d1 and d2: power d1*30, harmony d2*30, PH 9*d1*d2,
        // and percentage PH divided by 100 in integers; d1 = 20 and d2 = 26 give 600, 780, 4680
        // and 46.
        EXPECT_EQ(r.lblPower->text(), QString::number(d1 * 30));
        EXPECT_EQ(r.lblHarmony->text(), QString::number(d2 * 30));
        EXPECT_EQ(r.lblPH->text(), QString::number(9 * d1 * d2));
        EXPECT_EQ(r.lblPercentage->text(), QString::number(9 * d1 * d2 / 100));
    }
}

TEST_F(AstroWindows, TheNatalWindowShowsEveryRowInItsPlace)
{
    frmReport& r = calculate(Asha, Ben);
    EXPECT_EQ(r.Caption(), QStringLiteral("Vorlaine Astro Compatibility Test Software v2.0"));
    const char* const rows[] = {"Sun",     "Moon",  "Mercury", "Venus",  "Mars",   "Jupiter", "Saturn",
                                "Uranus",  "Neptune", "Pluto", "N Node", "S Node", "Asc",     "MC"};
    // Each position label sits in its person's natal frame, beside the row caption with the same
    // index.
    for (std::size_t i = 0; i < frmReport::PositionCount; ++i) {
        EXPECT_EQ(captionOf(r.lblPlanetPosition_Male[i]), QString::fromLatin1(rows[i])) << i;
        EXPECT_EQ(captionOf(r.lblPlanetPosition_Female[i]), QString::fromLatin1(rows[i])) << i;
        EXPECT_EQ(r.lblPlanetPosition_Male[i]->parentWidget(), r.fraNatalMale);
        EXPECT_EQ(r.lblPlanetPosition_Female[i]->parentWidget(), r.fraNatalFemale);
    }
    EXPECT_EQ(captionOf(r.mMC), QStringLiteral("MC"));
    EXPECT_EQ(captionOf(r.fC), QStringLiteral("Chiron"));
    // The first column runs Sun to Uranus, the second Neptune to Chiron.
    EXPECT_LT(r.lblPlanetPosition_Male[7]->x(), r.lblPlanetPosition_Male[8]->x());
    // Neptune, index 8, starts the second column level with the Sun, and the Chiron value shares
    // the Uranus row.
    EXPECT_EQ(r.lblPlanetPosition_Male[8]->y(), r.lblPlanetPosition_Male[0]->y());
    EXPECT_EQ(r.mC->y(), r.lblPlanetPosition_Male[7]->y());

    // The persons as entered, names with their blanks.
    EXPECT_EQ(r.mName->text(), QStringLiteral(" Asha Rao "));
    // Dates read month name, day, comma, year.
    EXPECT_EQ(r.mDOB->text(), QStringLiteral("February 14, 1985"));
    EXPECT_EQ(r.mCity->text(), QStringLiteral("Mumbai"));
    EXPECT_EQ(r.mState->text(), QStringLiteral("Maharashtra"));
    EXPECT_EQ(r.Mcountry->text(), QStringLiteral("India"));
    EXPECT_EQ(r.fName->text(), QStringLiteral("Ben"));
    EXPECT_EQ(r.fDOB->text(), QStringLiteral("November 3, 1982"));
    EXPECT_EQ(r.fCity->text(), QStringLiteral("Saint Johns"));
    EXPECT_EQ(r.fState->text(), QStringLiteral("Newfoundland"));
    EXPECT_EQ(r.fCountry->text(), QStringLiteral("Canada"));
    EXPECT_EQ(captionOf(r.mDOB), QStringLiteral("Date of Birth:"));
    EXPECT_EQ(captionOf(r.fCountry), QStringLiteral("Country:"));

    EXPECT_EQ(r.fraCompatibility->title(), QStringLiteral("Compatibility:"));
    EXPECT_EQ(r.fraReport->title(), QStringLiteral("Compatibility Report:"));
    EXPECT_EQ(r.lblIntroduction->text(),
              QStringLiteral("The result generated by Vorlaine Free Astro Compatibility Test Software for the input "
                             "set of data is displayed as below:"));
    // The three paragraph texts come from astro::ExplanatoryParagraph for indices 0 to 2.
    for (int i = 0; i < 3; ++i) {
        const QLabel* p = r.lblParagraph[static_cast<std::size_t>(i)];
        EXPECT_EQ(p->text().toStdString(), astro::ExplanatoryParagraph(i));
        // Each paragraph is tall enough for its wrapped text.
        EXPECT_GE(p->height(), p->heightForWidth(p->width())) << i;
    }
    EXPECT_TRUE(r.lblCredit->text().contains(QStringLiteral("www.vorlaine.example")));

    // No title bar: the window is left by its Back button.
    EXPECT_TRUE(r.frame()->windowFlags() & Qt::FramelessWindowHint);
    // The frameless frame is as wide as the form, so it adds no border.
    EXPECT_EQ(r.frame()->width(), r.width());
    EXPECT_EQ(r.cmdBack->text(), QStringLiteral("&Back"));
    EXPECT_TRUE(r.menus().isEmpty());
}

TEST_F(AstroWindows, ScoreRowsByTheMoonsDegrees)
{
    // Greenwich births in January 1990 whose Moon stands at the wanted degree.
    std::map<int, Birth> byDegree;
    // emplace keeps the first birth found for each degree; the size check sits in the outer loop,
    // so the current day's remaining hours are still searched after the thirtieth degree turns up.
    for (int day = 1; day <= 31 && byDegree.size() < 30; ++day)
        for (int hour = 0; hour < 24; hour += 1) {
            const Birth b = greenwich(day, hour);
            byDegree.emplace(moonDegrees(b), b);
        }
    struct Row {
        int d1, d2;
        const char *power, *harmony, *ph, *percentage, *verdict;
    };
    // Expected texts for each degree pair: 29 and 29 give 870, 870, 9*29*29 = 7569, 75 and "Good";
    // swapping 9 and 26 swaps power and harmony but leaves PH at 2106.
    const Row rows[] = {
        {0, 0, "0", "0", "0", "0", "Very Bad"},
        {29, 29, "870", "870", "7569", "75", "Good"},
        {10, 23, "300", "690", "2070", "20", "Very Bad"},
        {9, 26, "270", "780", "2106", "21", "Bad"},
        {26, 9, "780", "270", "2106", "21", "Bad"},
        {20, 26, "600", "780", "4680", "46", "Average"},
    };
    for (const Row& row : rows) {
        // Both wanted degrees must have turned up in the search.
        ASSERT_TRUE(byDegree.count(row.d1) && byDegree.count(row.d2));
        Birth male = byDegree.at(row.d1);
        Birth female = byDegree.at(row.d2);
        // Renamed so the two persons differ in name even when one birth serves for both, as in the
        // 0/0 and 29/29 rows.
        female.name = QStringLiteral("Eve");
        frmReport& r = calculate(male, female);
        const std::string at = std::to_string(row.d1) + "/" + std::to_string(row.d2);
        // The report's Moon degrees are confirmed before the scores are compared.
        ASSERT_EQ(r.lblPlanetPosition_Male[1]->text().left(2).toInt(), row.d1) << at;
        ASSERT_EQ(r.lblPlanetPosition_Female[1]->text().left(2).toInt(), row.d2) << at;
        EXPECT_EQ(r.lblPower->text(), QString::fromLatin1(row.power)) << at;
        EXPECT_EQ(r.lblHarmony->text(), QString::fromLatin1(row.harmony)) << at;
        EXPECT_EQ(r.lblPH->text(), QString::fromLatin1(row.ph)) << at;
        EXPECT_EQ(r.lblPercentage->text(), QString::fromLatin1(row.percentage)) << at;
        EXPECT_EQ(r.lblComment->text(), QString::fromLatin1(row.verdict)) << at;
    }
}

TEST_F(AstroWindows, BackLeavesTheNatalWindowForTheWelcomePanel)
{
    frmReport& r = calculate(Asha, Ben);
    ASSERT_FALSE(WelcomePanelVisible());
    // Back unloads the report and brings back the welcome panel and the main picture; the
    // application is not asked to quit.
    QTest::mouseClick(r.cmdBack, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::isLoaded<frmReport>());
    EXPECT_TRUE(WelcomePanelVisible());
    EXPECT_TRUE(mdi().picMain->isVisible());
    EXPECT_EQ(exitCalls, 0);

    // Alt+B does the same.
    frmReport& again = calculate(Cleo, Ben);
    again.cmdBack->setFocus();
    // Pending deferred deletions, such as the previous report's, run before Alt+B is sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(again.cmdBack, Qt::Key_B, Qt::AltModifier);
    // A mnemonic presses the button and lets it go a moment later.
    EXPECT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<frmReport>(); }));
    EXPECT_TRUE(WelcomePanelVisible());
}

TEST_F(AstroWindows, TheLaunchersStillUnloadTheNatalWindow)
{
    calculate(Asha, Ben);
    // Launcher 5 replaces the report with another test's window, so the welcome panel stays
    // hidden.
    QTest::mouseClick(mdi().cmdCallMainForm[5], Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded<frmReport>());
    EXPECT_FALSE(WelcomePanelVisible());
    calculate(Asha, Ben);
    // Launcher 0 replaces the report with an input window whose name box is empty.
    QTest::mouseClick(mdi().cmdCallMainForm[0], Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded<frmReport>());
    ASSERT_TRUE(forms::isLoaded<frmMatch>());
    EXPECT_TRUE(forms::get<frmMatch>().txtMName->text().isEmpty());
}

TEST_F(AstroWindows, ExitButtonAndCloseBoxUnloadTheInputWindow)
{
    frmMatch& w = launch();
    // The Exit button and closing the frame each unload the input window and return to the welcome
    // panel.
    QTest::mouseClick(w.cmdNav[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::isLoaded<frmMatch>());
    EXPECT_TRUE(WelcomePanelVisible());

    frmMatch& again = launch();
    ASSERT_FALSE(WelcomePanelVisible());
    again.frame()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::isLoaded<frmMatch>());
    EXPECT_TRUE(WelcomePanelVisible());
    EXPECT_EQ(exitCalls, 0);
}

TEST_F(AstroWindows, LongNamesAndPlacesAreShortenedWithTheWholeTextInATip)
{
    Birth longNames = Asha;
    longNames.name = QStringLiteral("Alexandra Catherine Montgomery Featherstonehaugh");
    longNames.city = QStringLiteral("Llanfairpwllgwyngyll Gogerychwyrndrobwll");
    // Only the male name and city are lengthened, past the width of their labels.
    frmReport& r = calculate(longNames, Ben);
    // processEvents lets the report lay out, so the labels have their final widths before
    // shortening is checked.
    QCoreApplication::processEvents();
    for (ElidingLabel* l : {r.mName, r.mCity}) {
        // The label keeps the whole text, draws what fits and tips the rest.
        EXPECT_TRUE(l->Shortened()) << l->text().toStdString();
        // U+2026 is the ellipsis drawn at the cut.
        EXPECT_TRUE(l->ShownText().endsWith(QChar(0x2026)));
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->ShownText()), l->contentsRect().width());
        EXPECT_EQ(l->toolTip(), l->text());
    }
    EXPECT_EQ(r.mName->text(), longNames.name);
    EXPECT_EQ(r.mCity->text(), longNames.city);
    // Short values are drawn whole, with no tip.
    EXPECT_FALSE(r.fName->Shortened());
    EXPECT_TRUE(r.fName->toolTip().isEmpty());
}

TEST_F(AstroWindows, OnScreenTheNatalWindowScrollsToItsBackButtonAndCredit)
{
    using namespace screenchecks;
    expectNamedScreen();
    MainWindowShown shown(desk);
    frmReport& r = calculate(Asha, Ben);
    expectMainWindowFits("natal-positions window");
    // The report is taller than the document area, so the Back button starts partly out of view
    // and a vertical scroll bar is shown; the main window must still fit both restored and
    // maximised.
    ASSERT_FALSE(whole(r.cmdBack)) << "the window runs past the bottom of the document area";
    EXPECT_TRUE(mdi().area->verticalScrollBar()->isVisible());

    mdi().showNormal();
    expectMainWindowFits("natal-positions window, main window restored");
    mdi().showMaximized();
    expectMainWindowFits("natal-positions window, main window maximised");

    // Wheeling must bring Back and the credit fully into view before a real click returns to the
    // welcome panel.
    ASSERT_TRUE(wheelUntilWhole(r.cmdBack));
    EXPECT_TRUE(whole(r.lblCredit));
    realClick(r.cmdBack);
    EXPECT_FALSE(forms::isLoaded<frmReport>());
    EXPECT_TRUE(WelcomePanelVisible());
    expectMainWindowFits("back at the welcome panel");
}
