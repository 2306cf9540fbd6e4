/*
 * Builds the Chinese zodiac input window: two panels, each with a name and a birth month, day and
 * year, plus a button that runs the match. Form_Load fills the lists. cmdProceed_Click validates
 * both people and passes their entries as text to CalculateChineseMatch. writeResultWindow then
 * copies what that call left in chinese::state() into the frmchiness window. The result window is
 * shown only after that, and this window unloads last.
 */
#include "frmmainChinese.h"

#include "ChineseCalculation.h"
#include "frmchiness.h"

#include "ClickLabel.h"
#include "ControlLook.h"
#include "DateEntry.h"
#include "DateLists.h"
#include "Desktop.h"
#include "Forms.h"
#include "HelpMenu.h"
#include "LineBox.h"
#include "TextBox.h"
#include "TwipsLayout.h"
#include "modHelp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <array>

using namespace platform;
namespace chinese = VorlaineChineseCompatibility;

namespace {

// Applied in the constructor with the focus rule for cmdProceed appended. The Label5_0 and
// Label5_1 selectors match the object names given to the two note labels.
const QString Style = QStringLiteral(
    "frmmainChinese { background: #fbf1e4; }"
    "QWidget { font-family: Verdana; font-size: 9pt; }"
    "QGroupBox { font-weight: bold; color: #8b1a1a; border: 1px solid #d8b58a; border-radius: 4px;"
    " margin-top: 9px; background: #fffaf2; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
    "QGroupBox QLabel { font-weight: normal; color: #3b2a2a; }"
    "ClickLabel { color: #0000ff; text-decoration: underline; }"
    "QLabel#Label5_0 { color: #006400; }"
    "QLabel#Label5_1 { color: #ff0000; }"
    "QPushButton#cmdProceed { font-weight: bold; color: white; background: #b22222; border-radius: 4px;"
    " padding: 4px; }"
    "QPushButton#cmdProceed:hover { background: #c8392f; }");

// Entries go to the calculation as the lists' text, in name, day, month, year order, for example
// "March" for the month rather than its index.
chinese::PersonEntry entry(const QLineEdit* name, const QComboBox* day, const QComboBox* month,
                           const QComboBox* year)
{
    return {name->text().toStdString(), day->currentText().toStdString(), month->currentText().toStdString(),
            year->currentText().toStdString()};
}

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

frmmainChinese::frmmainChinese() : InputWindow(FormName)
{
    setCaption(QStringLiteral("Vorlaine Chinese Zodiac Compatibility"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(Style + focusFrameRule({QStringLiteral("QPushButton#cmdProceed")}));

    QMenu* file = addMenu(QStringLiteral("&File"));
    mnuExit = file->addAction(QStringLiteral("E&xit"));
    AddHelpMenu(this);
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    Label1 = NewLinkLabel(QStringLiteral("Free love tests and Chinese astrology at ") + platform::SiteBaseAddress,
                          this, Qt::AlignCenter);
    Label2 = NewLinkLabel(QStringLiteral("Come and visit us online for more ways to test your love"), this,
                          Qt::AlignCenter);
    // The two link rows sit at 60 and 350 twips.
    double y = 60;
    for (ClickLabel* l : {Label1, Label2}) {
        placeTwips(l, 120, y, 9360, 270);
        y += 290;
    }
    connect(Label1, &ClickLabel::clicked, this, [this] { Label1_Click(); });
    connect(Label2, &ClickLabel::clicked, this, [this] { Label2_Click(); });

    const QString notes[2] = {
        QStringLiteral("This program has been designed keeping in mind date settings according to MM/DD/YYYY format"),
        QStringLiteral("Please set your Regional and Language Settings to US English for proper working of this "
                       "software.")};
    // Two note frames sit at 680 and 1200 twips. Each holds a wrapped, centred label named
    // Label5_0 or Label5_1 for its colour rule.
    for (int i = 0; i < 2; ++i) {
        Frame3[i] = new QGroupBox(this);
        placeTwips(Frame3[i], 120, 680 + i * 520, 9360, 460);
        Label5[i] = new QLabel(notes[i], Frame3[i]);
        Label5[i]->setObjectName(QStringLiteral("Label5_%1").arg(i));
        Label5[i]->setWordWrap(true);
        Label5[i]->setAlignment(Qt::AlignCenter);
        placeTwips(Label5[i], 120, 130, 9120, 300);
    }

    // The panels sit at 1760 and 3140 twips, each 1260 high, so the second ends at 4400, above the
    // button at 4600.
    Frame1 = personFrame(QStringLiteral("Your Details"), 1760, Label3, txtMaleName, Label4, cboMaleMonth,
                         CboMaleDate, cboMaleYear);
    Frame2 = personFrame(QStringLiteral("Your Partner's Details"), 3140, Label6, txtFemaleName, Label7,
                         cboFemaleMonth, cboFemaleDate, cboFemaleYear);

    cmdProceed = new QPushButton(QStringLiteral("Get Our &Chinese Zodiac Compatibility"), this);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    placeTwips(cmdProceed, 2580, 4600, 4440, 480);
    connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });

    // Tab runs through the male's name, month, day and year, then the partner's, then the button.
    // The lists follow their on-screen order of month, day, year.
    setTabOrder(txtMaleName, cboMaleMonth);
    setTabOrder(cboMaleMonth, CboMaleDate);
    setTabOrder(CboMaleDate, cboMaleYear);
    setTabOrder(cboMaleYear, txtFemaleName);
    setTabOrder(txtFemaleName, cboFemaleMonth);
    setTabOrder(cboFemaleMonth, cboFemaleDate);
    setTabOrder(cboFemaleDate, cboFemaleYear);
    setTabOrder(cboFemaleYear, cmdProceed);

    setClientSizeTwips(9600, 5260);
}

// Creates one panel and hands its controls back through the reference parameters, which the
// constructor binds to its named members. All of them are parented to the returned group box.
QGroupBox* frmmainChinese::personFrame(const QString& title, double top, QLabel*& nameCaption, QLineEdit*& name,
                                       QLabel*& dateCaption, QComboBox*& month, QComboBox*& day, QComboBox*& year)
{
    auto* frame = new QGroupBox(title, this);
    placeTwips(frame, 120, top, 9360, 1260);
    nameCaption = new QLabel(QStringLiteral("Name"), frame);
    placeTwips(nameCaption, 240, 400, 1200, 300);
    name = new QLineEdit(frame);
    placeTwips(name, 1500, 370, 7560, 330);
    dateCaption = new QLabel(QStringLiteral("Birth Day"), frame);
    placeTwips(dateCaption, 240, 840, 1200, 300);
    month = new QComboBox(frame);
    placeTwips(month, 1500, 810, 2400, 330);
    day = new QComboBox(frame);
    placeTwips(day, 4020, 810, 1000, 330);
    year = new QComboBox(frame);
    placeTwips(year, 5140, 810, 1300, 330);
    for (QComboBox* c : {month, day, year})
        c->setMaxVisibleItems(12);
    return frame;
}

void frmmainChinese::Form_Load()
{
    // Fills days 1 to 31, both month lists, and years 1936 to 2019; every list then starts on its
    // first entry. Unlike frmMatch, the lists are filled before the base Form_Load runs.
    FillNumberList(CboMaleDate, 1, 31);
    FillNumberList(cboFemaleDate, 1, 31);
    FillMonthList(cboMaleMonth);
    FillMonthList(cboFemaleMonth);
    FillNumberList(cboMaleYear, 1936, 2019);
    FillNumberList(cboFemaleYear, 1936, 2019);
    for (QComboBox* c : {CboMaleDate, cboMaleMonth, cboMaleYear, cboFemaleDate, cboFemaleMonth, cboFemaleYear})
        c->setCurrentIndex(0);
    InputWindow::Form_Load();
    txtMaleName->setFocus();
}

bool frmmainChinese::validateDate(QComboBox* month, QComboBox* day, QComboBox* year)
{
    return DateListsAccepted(month, day, year);
}

bool frmmainChinese::ValidateChineseInput()
{
    // Names are checked before dates, and the male before the partner. The first failure shows its
    // message, moves the focus to that box and stops.
    if (txtMaleName->text().isEmpty()) {
        desktop().MsgBox(QStringLiteral("Please enter your Name"), MsgButtons::OK, MsgIcon::Information);
        txtMaleName->setFocus();
        return false;
    }
    if (txtFemaleName->text().isEmpty()) {
        desktop().MsgBox(QStringLiteral("Please Enter Youe Partner's Name"), MsgButtons::OK, MsgIcon::Information);
        txtFemaleName->setFocus();
        return false;
    }
    // && stops after the first refused date, so the partner's date is checked only when the male's
    // passes.
    return validateDate(cboMaleMonth, CboMaleDate, cboMaleYear) &&
           validateDate(cboFemaleMonth, cboFemaleDate, cboFemaleYear);
}

void frmmainChinese::cmdProceed_Click()
{
    if (!ValidateChineseInput())
        return;
    // The calculation keeps its result in chinese::state(), which writeResultWindow reads next.
    chinese::CalculateChineseMatch(entry(txtMaleName, CboMaleDate, cboMaleMonth, cboMaleYear),
                                   entry(txtFemaleName, cboFemaleDate, cboFemaleMonth, cboFemaleYear));
    // The result window is filled before it is shown, and this window unloads only after that.
    writeResultWindow(forms::get<frmchiness>());
    forms::get<frmchiness>().Show();
    Unload();
    HideWelcomePanel();
}

// Copies the signs, elements, score and description texts from the shared state into r's labels
// and boxes, then picks each person's picture.
void frmmainChinese::writeResultWindow(frmchiness& r)
{
    const chinese::State& s = chinese::state();
    // A frame title reads "&" as an access key; a typed name is shown as typed.
    auto title = [](const std::string& name) { return q(name).replace(QLatin1Char('&'), QStringLiteral("&&")); };
    r.Framale->setTitle(title(s.MaleName));
    r.Frafemale->setTitle(title(s.FemaleName));
    r.lblMaleChinesesign->setText(q(s.MaleChineseSign));
    r.lblFemaleChineseSign->setText(q(s.FemaleChineseSign));
    r.lblMaleChineseElements->setText(q(s.MaleChineseElement));
    r.lblFemaleChineseElements->setText(q(s.FemaleChineseElement));
    r.lblChinesePercentage->setText(q(s.ChinesePercentage));
    r.lblChineseRating->setText(q(s.ChineseRating));
    // The compatibility number is numeric in the state, so it is formatted with QString::number.
    r.lblChineseCompatibilityNumber->setText(QString::number(s.ChineseCompatibilityNumber));

    // Record fields in their stored order, each into its box.
    const std::array<QWidget*, chinese::ChineseSignFieldCount> maleBoxes = {
        r.txtMaleRulingPlanet,       r.txtMalePositiveTraits,      r.txtMaleNegativeTraits,
        r.txtMaleMostCompatibleSign, r.txtMAleLeastCompatibleSign, r.txtMaleLuckycolour,
        r.txtMaleGemStone,           r.txtMaleEnergy,              r.txtMaleLuckySeasons,
        r.txtMaleLuckyMonth,         r.txtMaleFamousPersonBorn,    r.txtMaleWesternZodiacSign,
        r.txtMaleLuckyNumber};
    const std::array<QWidget*, chinese::ChineseSignFieldCount> femaleBoxes = {
        r.txtFemaleRulingPlanet,       r.txtFemalePositiveTraits,      r.txtFemaleNegativeTraits,
        r.txtFemaleMostCompatibleSign, r.txtFemaleLeastCompitibleSign, r.txtFemaleLuckycolour,
        r.txtFemaleGemStone,           r.txtFemaleEnergy,              r.txtFemaleLuckySeasons,
        r.txtFemaleLuckyMonth,         r.txtFemaleFamousPerson,        r.txtFemaleWesternZodiacSign,
        r.txtFemaleLuckyNumber};
    // A record without fields leaves its boxes empty.
    auto fill = [&](const std::array<QWidget*, chinese::ChineseSignFieldCount>& boxes,
                    const chinese::ChineseSignInfo& info) {
        // A record shorter than ChineseSignFieldCount writes only its first info.size() boxes, and
        // the rest are not touched.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (i < info.size())
                SetBoxText(boxes[i], q(info[i]));
    };
    fill(maleBoxes, s.MaleSignInfo);
    r.txtMaleElementDescription->setText(q(s.MaleElementDescription));
    fill(femaleBoxes, s.FemaleSignInfo);
    r.txtFemaleelementDescription->setText(q(s.FemaleElementDescription));
    r.txtMatchingDescription->setText(q(s.MatchingDescription));
    // Built from the sign labels set just above, giving for example "Compatibility Of X With  Y
    // :-".
    r.lblMatchingDescription->setText(QStringLiteral("Compatibility Of ") + r.lblMaleChinesesign->text() +
                                      QStringLiteral(" With  ") + r.lblFemaleChineseSign->text() +
                                      QStringLiteral(" :-"));

    // The partner's picture first; a sign without a picture keeps the first one.
    auto choose = [&](LineBox* westernSign, QLabel* picture) {
        // Keys are matched against the trimmed text of the western-sign box. IMG is indexed from 1
        // to Count().
        const QString key = westernSign->Text().trimmed();
        for (int i = 1; i <= r.IMG.Count(); ++i) {
            // The first matching key wins. With no match, the picture is left as it was.
            if (r.IMG.Key(i) == key) {
                picture->setPixmap(r.IMG.Picture(i));
                break;
            }
        }
    };
    choose(r.txtFemaleWesternZodiacSign, r.YourPartnerPicture);
    choose(r.txtMaleWesternZodiacSign, r.YourPicture);
}

void frmmainChinese::Label1_Click()
{
    OpenHomePage();
}

// Both link labels open the same home page.
void frmmainChinese::Label2_Click()
{
    OpenHomePage();
}

void frmmainChinese::mnuExit_Click()
{
    Unload();
}

void frmmainChinese::mnuOnline_Click()
{
    OpenHelpPage();
}

void frmmainChinese::mnuVisit_Click()
{
    OpenHomePage();
}

void frmmainChinese::mnuUpdate_Click()
{
    OpenUpdatePage();
}

void frmmainChinese::mnuAbout_Click()
{
    ShowAboutBox();
}
