// The Kundali reports: the match report (also the interpretation, without
// its footers), the rashi and nakshatra reports of either person, and the
// Save button that builds the report of the selected top tab.

#include "frmSaveKundali.h"
#include "frmVedicResult.h"
#include "KundaliContent.h"
#include "modNakshatraInformation.h"
#include "modRashiInformation.h"
#include "modVedicCompatibility.h"

#include "Forms.h"
#include "QBColor.h"
#include "RichTextBox.h"
#include "TabStrip.h"
#include "TextBox.h"

using Bold = ReportWindow::Bold;

namespace {

const QColor Black = QBColor(0);
const QColor DarkBlue = QBColor(1);
const QColor Green = QBColor(2);
const QColor DarkCyan = QBColor(3);
const QColor DarkRed = QBColor(4);
const QColor Purple = QBColor(5);
const QColor Grey = QBColor(8);
const QColor Blue = QBColor(9);
const QColor Red = QBColor(12);
const QColor Magenta = QBColor(13);

const QString LineBreak = QStringLiteral("\r\n");
const QString TwoLineBreaks = QStringLiteral("\r\n\r\n");
const QString AboutHeading = QStringLiteral("About Vorlaine Free Astrology Kundali Match v1.0");

// Converts std::string text for the report runs through fromStdString, which reads it as UTF-8.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Passes the length explicitly, since a string_view need not end in a null character; a view of
// size 0 gives an empty string.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Collects a report as a list of runs to be written later. Built with withFooters false, it drops
// every footer() call and keeps the other runs, so one sequence of calls yields both the saved
// report and the footer-less interpretation.
class Builder {
public:
    explicit Builder(bool withFooters = true) : footers_(withFooters) {}

    // Appends one run; the last field, false, marks it as body text. A null colour leaves the
    // colour in force when the run is written.
    void run(Bold bold, std::optional<QColor> color, const QString& text)
    {
        runs_.push_back({bold, color, text, false});
    }
    // Takes the colour in force and, unless told otherwise, the bold too.
    void footer(Bold bold = Bold::Keep)
    {
        // With footers off this does nothing, so callers never need to test the flag themselves.
        if (footers_)
            runs_.push_back({bold, std::nullopt, ReportWindow::FooterText() + TwoLineBreaks, true});
    }
    // Moves the collected runs out. Call it once, after the last run, since the list left behind
    // is moved-from.
    KundaliReport take() { return std::move(runs_); }

private:
    bool footers_;
    KundaliReport runs_;
};

// One row per kuta: the heading, the word placed after each person's class, the significance
// heading and the colour of the two class lines.
struct KutaRow {
    const char* heading;
    const char* suffix;
    const char* significance;
    QColor colour;
};

// r must lie in 0..7, the eight rows of the table. The row order is the order in which
// MatchReportRuns walks its kuta loop and reads Classes and KutaSignificance.
const KutaRow& kutaRow(int r)
{
    static const KutaRow rows[8] = {
        {"Guna: Varna Kuta", " Varna", "Significance Of Varna Kuta", DarkBlue},
        {"Guna: Vasya Kuta", " Vasya", "Significance Of Vasya Kuta", Green},
        {"Guna: Tara Kuta", " Tara", "Significance Of Tara Kuta", DarkRed},
        {"Guna: Yoni Kuta", " Yoni", "Significance Of Yoni Kuta", Purple},
        {"Guna: Maitri Kuta", " Maitri", "Significance Of Maitri Kuta", DarkRed},
        {"Guna: Gana Kuta", " Gana", "Significance Of Gana Kuta", Magenta},
        {"Guna: Rashi Kuta", " Rashi", "Significance Of Rashi Kuta", Blue},
        {"Guna: Nadi Kuta", " Nadi", "Significance Of Nadi Kuta", Grey},
    };
    return rows[r];
}

// Writes one person's bold heading, four regular detail lines and a footer. The time parts are
// plain numbers, so 9 h 5 min 0 s reads 9:5:0, with no zero padding.
void personBlock(Builder& b, const QString& heading, const modVedicCompatibility::KundaliPersonDetails& p)
{
    b.run(Bold::On, std::nullopt, heading + LineBreak);
    b.run(Bold::Off, std::nullopt, QStringLiteral("Name: ") + q(p.Name) + LineBreak);
    b.run(Bold::Off, std::nullopt,
          QStringLiteral("Date of Birth: ") + q(p.BirthMonth) + QLatin1Char(' ') + q(p.BirthDay) +
              QStringLiteral(", ") + q(p.BirthYear) + LineBreak);
    b.run(Bold::Off, std::nullopt,
          QStringLiteral("Time of Birth: ") + QString::number(p.BirthHour) + QLatin1Char(':') +
              QString::number(p.BirthMinute) + QLatin1Char(':') + QString::number(p.BirthSecond) + LineBreak);
    b.run(Bold::Off, std::nullopt, QStringLiteral("Place of Birth: ") + q(p.BirthPlace) + TwoLineBreaks);
    b.footer();
}

} // namespace

// Builds the match report from the compatibility state and the labels of the result window: both
// people's details, two bold blue summary lines, one section per kuta, and finally the about
// heading and product paragraph, which get no footer.
KundaliReport MatchReportRuns(bool withFooters)
{
    const auto& s = modVedicCompatibility::state();
    frmVedicResult& w = forms::get<frmVedicResult>();
    // Reads the caption of label i in the result window's lblVarna array; each index used below
    // must exist in it.
    auto cell = [&w](int i) { return w.lblVarna[static_cast<std::size_t>(i)]->text(); };
    Builder b(withFooters);

    personBlock(b, QStringLiteral("Your Details:"), s.Boy);
    personBlock(b, QStringLiteral("Your Partner's Details:"), s.Girl);
    b.run(Bold::On, Blue, cell(43) + LineBreak);
    b.run(Bold::On, Blue, cell(42) + TwoLineBreaks);
    b.footer(Bold::Off); // the one footer after a bold run is regular

    const QString boyName = q(s.Boy.Name);
    const QString girlName = q(s.Girl.Name);
    for (int r = 0; r < modVedicCompatibility::KutaCount; ++r) {
        const KutaRow& k = kutaRow(r);
        b.run(Bold::On, Red, QString::fromLatin1(k.heading) + LineBreak);
        // Kuta r reads labels 5r+2, 5r+3 and 5r+4, so for r = 1 these are labels 7, 8 and 9.
        b.run(Bold::Off, Red, QStringLiteral("Maximum Points: ") + cell(5 * r + 2) + LineBreak);
        b.run(Bold::Off, Red, QStringLiteral("Points Obtained: ") + cell(5 * r + 3) + LineBreak);
        b.run(Bold::Off, Red, QStringLiteral("Area of Life: ") + cell(5 * r + 4) + LineBreak);
        b.run(Bold::Off, k.colour,
              boyName + QStringLiteral(" belongs to ") + q(s.Classes.boy(r)) + QString::fromLatin1(k.suffix) +
                  LineBreak);
        b.run(Bold::Off, k.colour,
              girlName + QStringLiteral(" belongs to ") + q(s.Classes.girl(r)) + QString::fromLatin1(k.suffix) +
                  LineBreak);
        b.run(Bold::On, DarkCyan, QString::fromLatin1(k.significance) + LineBreak);
        // Black is set explicitly, so the significance text does not take the cyan of the run
        // before it.
        b.run(Bold::Off, Black, q(s.KutaSignificance[static_cast<std::size_t>(r)]) + TwoLineBreaks);
        b.footer();
    }

    b.run(Bold::On, Red, AboutHeading + LineBreak);
    b.run(Bold::Off, Red, q(kundalicontent::productParagraph()));
    return b.take();
}

// Builds one person's rashi report: a heading with the name, then one bold-name and regular-value
// pair per field, each followed by a footer. Field 0 comes from the rashi name label and field i
// from box i-1, so for i = 3 the value is boxes[2]; the box list needs at least RashiFieldCount -
// 1 entries.
KundaliReport RashiReportRuns(KundaliPerson who)
{
    const auto& s = modVedicCompatibility::state();
    frmVedicResult& w = forms::get<frmVedicResult>();
    Builder b;
    // The heading run has no line break, so the name that follows sits on the same line.
    b.run(Bold::On, Blue, QStringLiteral("Rashi Information of "));
    b.run(Bold::Off, Black, q(who == KundaliPerson::Boy ? s.Boy.Name : s.Girl.Name) + TwoLineBreaks);
    b.footer();
    const auto boxes = w.RashiBoxes(who);
    for (int i = 0; i < modRashiInformation::RashiFieldCount; ++i) {
        const QString value = i == 0 ? w.RashiNameLabel(who)->text() : boxes[static_cast<std::size_t>(i - 1)]->Text();
        b.run(Bold::On, Blue, q(modRashiInformation::RashiFieldNames[static_cast<std::size_t>(i)]) +
                                  QStringLiteral(": "));
        b.run(Bold::Off, Black, value + TwoLineBreaks);
        b.footer();
    }
    b.run(Bold::On, Blue, AboutHeading + LineBreak);
    b.run(Bold::Off, Black, q(kundalicontent::productParagraph()));
    return b.take();
}

// Uses the same layout as the rashi report, with the nakshatra name label and boxes; each field i
// above 0 again reads box i-1.
KundaliReport NakshatraReportRuns(KundaliPerson who)
{
    const auto& s = modVedicCompatibility::state();
    frmVedicResult& w = forms::get<frmVedicResult>();
    Builder b;
    b.run(Bold::On, Blue, QStringLiteral("Nakshatra Information of "));
    b.run(Bold::Off, Black, q(who == KundaliPerson::Boy ? s.Boy.Name : s.Girl.Name) + TwoLineBreaks);
    b.footer();
    const auto boxes = w.NakshatraBoxes(who);
    for (int i = 0; i < modNakshatraInformation::NakshatraFieldCount; ++i) {
        const QString value =
            i == 0 ? w.NakshatraNameLabel(who)->text() : boxes[static_cast<std::size_t>(i - 1)]->Text();
        b.run(Bold::On, Blue, q(modNakshatraInformation::NakshatraFieldNames[static_cast<std::size_t>(i)]) +
                                  QStringLiteral(": "));
        b.run(Bold::Off, Black, value + TwoLineBreaks);
        b.footer();
    }
    b.run(Bold::On, Blue, AboutHeading + LineBreak);
    b.run(Bold::Off, Black, q(kundalicontent::productParagraph()));
    return b.take();
}

void WriteKundaliRuns(RichTextBox* box, const KundaliReport& runs)
{
    // The runs go in at the end of the text, whatever the user selected.
    box->setSelStart(box->TextLength());
    for (const KundaliReportRun& r : runs)
        ReportWindow::WriteRun(box, r.bold, r.color, r.text);
}

void WriteMatchReport(RichTextBox* box, bool withFooters)
{
    WriteKundaliRuns(box, MatchReportRuns(withFooters));
}

// The interpretation in the result window's own box is the match report without footers.
void frmVedicResult::WriteInterpretation()
{
    WriteMatchReport(RTB, false);
    // Written again while shown (a reading opened from a file), it is read
    // from the top too.
    RTB->ToStart();
}

// Builds the report of the selected top tab into the save window and shows it modally. Tab 1 gives
// the match report with footers, tabs 2 and 3 the rashi reports of boy and girl, and tabs 4 and 5
// their nakshatra reports.
void frmVedicResult::cmdSave_Click()
{
    const int index = TSAll->SelectedItem();
    if (index < 1 || index > 5)
        return; // the About tab has no report
    frmSaveKundali& report = forms::get<frmSaveKundali>();
    RichTextBox* box = report.RTB;
    // A cleared box starts again from regular black, as a fresh box does.
    box->setText(QString());
    box->setSelBold(false);
    box->setSelColor(Black);
    KundaliReport runs;
    switch (index) {
    case 1: runs = MatchReportRuns(true); break;
    case 2: runs = RashiReportRuns(KundaliPerson::Boy); break;
    case 3: runs = RashiReportRuns(KundaliPerson::Girl); break;
    case 4: runs = NakshatraReportRuns(KundaliPerson::Boy); break;
    // Only 5 reaches the default case, because the range check above keeps index within 1..5.
    default: runs = NakshatraReportRuns(KundaliPerson::Girl); break;
    }
    WriteKundaliRuns(box, runs);
    report.ShowModal();
}
