// From the click on a test's calculate button to the first paint of its result
// window, offscreen, for each of the six tests. The program starts as a user
// starts it (main window maximised); each click opens a new result window.
//
// EachResultOnce runs first in a fresh process: it opens every result window
// once and reports that first click's time per test and the peak resident
// memory so far.
#include "Desktop.h"
#include "Forms.h"
#include "MDI.h"
#include "Program.h"
#include "Settings.h"
#include "TestWindow.h"

#include "frmMainKundali.h"
#include "frmMainMoonSigncompatibility.h"
#include "frmMainNumerology.h"
#include "frmMainZodiac.h"
#include "frmMatch.h"
#include "frmMoonSign.h"
#include "frmReport.h"
#include "frmSaveDocumentNumerology.h"
#include "frmSunSign.h"
#include "frmVedicResult.h"
#include "frmchiness.h"
#include "frmmainChinese.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

namespace {

// Any message box means the entries were refused: the bench reports it.
class QuietDesktop : public platform::Desktop {
public:
    // Every text passed to MsgBox is appended here. clickToPaint clears the list just before its
    // click and quotes the first entry when no result window paints.
    QStringList messages;
    // Answers OK at once, whatever the buttons and icon, so a refusal in an input window returns
    // instead of waiting for a user.
    platform::MsgResult MsgBox(const QString& text, platform::MsgButtons, platform::MsgIcon,
                               const QString&) override
    {
        messages << text;
        return platform::MsgResult::OK;
    }
    void OpenUrl(const QString&) override {}
    // Returning false from both file dialogs reports them as cancelled.
    bool ShowSave(platform::CommonDialog&) override { return false; }
    bool ShowOpen(platform::CommonDialog&) override { return false; }
    void PrintDocument(const QTextDocument&, const QString&, std::function<void(const QString&)>) override {}
    // Reports a fixed screen width in twips, so layouts do not depend on the machine running the
    // bench.
    int ScreenWidthTwips() override { return 19200; }
    QDate Today() override { return QDate::currentDate(); }
};

// One instance for the whole process, built on first call. main hands it to platform::setDesktop
// and clears that again before returning.
QuietDesktop& quiet()
{
    static QuietDesktop d;
    return d;
}

// Selects the entry whose text matches exactly. When no entry has that text, the box keeps its
// current selection rather than going to index -1.
void pick(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    if (i >= 0)
        box->setCurrentIndex(i);
}

// Writes one place into a person's seven boxes in this order: degrees and minutes of the first
// pair, then of the second pair, then city, state and country. Each test maps its own boxes onto
// that order.
void place(QLineEdit* latD, QLineEdit* latM, QLineEdit* lonD, QLineEdit* lonM, QLineEdit* city, QLineEdit* state,
           QLineEdit* country)
{
    latD->setText(QStringLiteral("28"));
    latM->setText(QStringLiteral("37"));
    lonD->setText(QStringLiteral("77"));
    lonM->setText(QStringLiteral("13"));
    city->setText(QStringLiteral("New Delhi"));
    state->setText(QStringLiteral("Delhi"));
    country->setText(QStringLiteral("India"));
}

// One test: its launcher, how its entries are filled, its button and the
// result window that button opens.
struct Test {
    const char* name;
    // Index handed to mdi().cmdCallMainForm_Click to open this test's input window. The values
    // follow that call, not the order of this list.
    int launcher;
    std::function<QPushButton*()> fill; // the button to click
    // Form name of the window the click should open. PaintWatch compares each paint target against
    // this window and its children.
    const char* resultForm;
};

// Built once on first call. ClickToResultPainted keeps pointers into this array, and they stay
// valid because it is a function-local static.
const std::array<Test, 6>& tests()
{
    static const std::array<Test, 6> list{{
        {"SunSign", 5,
         [] {
             auto& w = forms::get<frmMainZodiac>();
             w.txtNameM->setText(QStringLiteral("Asha"));
             w.txtNameF->setText(QStringLiteral("Ben"));
             return w.cmdSunSign;
         },
         frmSunSign::FormName},
        {"Astro", 0,
         [] {
             auto& w = forms::get<frmMatch>();
             w.txtMName->setText(QStringLiteral("Asha"));
             place(w.txtMLD, w.txtMLM, w.txtMLoD, w.txtMLoM, w.txtMCity, w.txtMState, w.txtMCountry);
             w.txtFName->setText(QStringLiteral("Ben"));
             place(w.txtFLD, w.txtFLM, w.txtFLoD, w.txtFLoM, w.txtFCity, w.txtFState, w.txtFCountry);
             return w.cmdCalculate;
         },
         frmReport::FormName},
        {"Kundali", 1,
         [] {
             auto& w = forms::get<frmMainKundali>();
             w.txtMName->setText(QStringLiteral("Asha"));
             pick(w.cboMYear, QStringLiteral("1990"));
             w.txtMZoneHour->setText(QStringLiteral("5"));
             w.txtMZoneMinute->setText(QStringLiteral("30"));
             place(w.txtMLD, w.txtMLM, w.txtMLoD, w.txtMLoM, w.txtMCity, w.txtMState, w.txtMCountry);
             w.txtFName->setText(QStringLiteral("Ben"));
             pick(w.cboFYear, QStringLiteral("1992"));
             pick(w.cboFMonth, QStringLiteral("June"));
             w.txtFZoneHour->setText(QStringLiteral("5"));
             w.txtFZoneMinute->setText(QStringLiteral("30"));
             place(w.txtFLD, w.txtFLM, w.txtFLoD, w.txtFLoM, w.txtFCity, w.txtFState, w.txtFCountry);
             return w.cmdCalculate;
         },
         frmVedicResult::FormName},
        {"MoonSign", 3,
         [] {
             auto& w = forms::get<frmMainMoonSigncompatibility>();
             w.txtMName->setText(QStringLiteral("Asha"));
             place(w.txtMLatD, w.txtMLatM, w.txtMLonD, w.txtMLonM, w.txtMCity, w.txtMState, w.txtMCountry);
             w.txtFName->setText(QStringLiteral("Ben"));
             pick(w.cboFYear, QStringLiteral("1992"));
             place(w.txtFLatD, w.txtFLatM, w.txtFLonD, w.txtFLonM, w.txtFCity, w.txtFState, w.txtFCountry);
             return w.cmdRashi;
         },
         frmMoonSign::FormName},
        {"Chinese", 2,
         [] {
             auto& w = forms::get<frmmainChinese>();
             w.txtMaleName->setText(QStringLiteral("Asha"));
             pick(w.cboMaleMonth, QStringLiteral("March"));
             pick(w.CboMaleDate, QStringLiteral("3"));
             pick(w.cboMaleYear, QStringLiteral("1990"));
             w.txtFemaleName->setText(QStringLiteral("Ben"));
             pick(w.cboFemaleMonth, QStringLiteral("August"));
             pick(w.cboFemaleDate, QStringLiteral("8"));
             pick(w.cboFemaleYear, QStringLiteral("1988"));
             return w.cmdProceed;
         },
         frmchiness::FormName},
        {"Numerology", 4,
         [] {
             auto& w = forms::get<frmMainNumerology>();
             w.txtMF->setText(QStringLiteral("Asha"));
             w.txtML->setText(QStringLiteral("Rao"));
             pick(w.cboMM, QStringLiteral("March"));
             pick(w.cboMD, QStringLiteral("3"));
             pick(w.cboMY, QStringLiteral("1990"));
             w.txtFF->setText(QStringLiteral("Ben"));
             w.txtFL->setText(QStringLiteral("Moss"));
             pick(w.cboFM, QStringLiteral("August"));
             pick(w.cboFD, QStringLiteral("8"));
             pick(w.cboFY, QStringLiteral("1988"));
             return w.cmdCR;
         },
         frmSaveDocumentNumerology::FormName},
    }};
    return list;
}

// Notes the first paint of the watched window or of anything inside it.
class PaintWatch : public QObject {
public:
    // Form name being watched. It is null between measurements, so paints caused by other work are
    // ignored.
    const char* form = nullptr;
    bool painted = false;

protected:
    // Installed on the application, so it sees every event of every object. It only looks and
    // returns false, which leaves each event to its normal receiver.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // isLoaded is checked before forms::get, so the filter only asks for a window that exists.
        // A paint counts when it goes to that window itself or to any widget inside it.
        if (e->type() == QEvent::Paint && !painted && form && o->isWidgetType() && forms::isLoaded(form)) {
            QWidget* w = &forms::get(form);
            auto* target = static_cast<QWidget*>(o);
            if (target == w || w->isAncestorOf(target))
                painted = true;
        }
        return false;
    }
};

// Created and installed on the application on first use, then kept for the process. clickToPaint
// reuses it by resetting form and painted before each click.
PaintWatch& watch()
{
    static PaintWatch* p = [] {
        auto* w = new PaintWatch;
        qApp->installEventFilter(w);
        return w;
    }();
    return *p;
}

// CPU time of the calling thread, read from the POSIX thread clock. For example, 2 s and 500000000
// ns give 2.5.
double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = -1; // seconds; negative when no result was painted
    double cpu = 0;   // of the window thread alone: no waiting, no helper threads
};

// Opens the test's input window and fills it; then times the click to the
// result window's first paint.
Timing clickToPaint(const Test& t, std::string& error)
{
    // Opens the input window through the main window's launcher, as a user's choice would.
    mdi().cmdCallMainForm_Click(t.launcher);
    // The windows it closed go now, as the program's event loop would see to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QPushButton* button = t.fill();
    // Cleared after the fill and before the click, so any message reported with an error came from
    // the click or the events after it.
    quiet().messages.clear();
    PaintWatch& pw = watch();
    pw.form = t.resultForm;
    pw.painted = false;

    // Both clocks start just before the click, so the wall time covers the click handler and every
    // event processed until the paint.
    const double cpuStart = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    QElapsedTimer guard;
    guard.start();
    // Pumps events until the watch sees a paint or 5000 ms pass. processEvents returns once the
    // queue is empty, so the loop polls rather than blocks.
    while (!pw.painted && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const auto end = std::chrono::steady_clock::now();
    const double cpuEnd = threadCpuSeconds();

    // Stops the watch so that paints during later setup are not taken for the next measurement.
    pw.form = nullptr;
    if (!pw.painted) {
        error = std::string(t.name) + ": no result window painted";
        if (!quiet().messages.isEmpty())
            error += " (message: " + quiet().messages.front().toStdString() + ")";
        // A default Timing has wall -1, which both callers read as failure.
        return {};
    }
    return {std::chrono::duration<double>(end - start).count(), cpuEnd - cpuStart};
}

// Returns peak resident memory in MiB, taken from the VmHWM line of /proc/self/status, which gives
// kB. The line "VmHWM:   204800 kB" yields "204800" after mid(6), trimming and the first space
// split, so the result is 200.0. Returns 0 when the file cannot be opened or has no such line.
double peakResidentMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void EachResultOnce(benchmark::State& state)
{
    // A single iteration walks all six tests in list order. The first failure skips the whole
    // benchmark with that test's error.
    for (auto _ : state) {
        double total = 0;
        for (const Test& t : tests()) {
            std::string error;
            const Timing s = clickToPaint(t, error);
            if (s.wall < 0) {
                state.SkipWithError(error.c_str());
                return;
            }
            total += s.wall;
            state.counters[std::string(t.name) + "_first_ms"] = s.wall * 1000.0;
        }
        // The iteration time is the sum of the six click-to-paint wall times, reported through
        // UseManualTime rather than the library's own clock.
        state.SetIterationTime(total);
    }
    // Read after the loop, so it covers the peak of everything run in the process up to this
    // point.
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
// Registered at static initialisation, before main registers the per-test benchmarks, which puts
// it first in the run order.
BENCHMARK(EachResultOnce)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Registered once per test from main, with a pointer into tests(). Each iteration reopens the
// input window through clickToPaint, so every iteration measures a newly opened result window.
void ClickToResultPainted(benchmark::State& state, const Test* t)
{
    double cpu = 0;
    for (auto _ : state) {
        std::string error;
        const Timing s = clickToPaint(*t, error);
        if (s.wall < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(s.wall);
        cpu += s.cpu;
    }
    // kAvgIterations divides the summed CPU time by the iteration count. Three iterations
    // totalling 36 ms of thread CPU report 12 ms.
    state.counters["thread_cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
}

// Kept at namespace scope because the filtering handler is a captureless lambda converted to a
// plain function pointer, so it cannot capture this value.
QtMessageHandler previousHandler = nullptr;

} // namespace

int main(int argc, char** argv)
{
    // Offscreen is used only when the caller set no platform, so a run can still choose another
    // one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the single-instance lock of a run of their own. The folder
    // goes after the lock's holder (a static made later) has let go.
    static QTemporaryDir runtime;
    // Removal is left to the atexit handler so that it happens at the moment described in the
    // comment above.
    runtime.setAutoRemove(false);
    std::atexit([] { runtime.remove(); });
    // Owner-only access, which Qt expects of XDG_RUNTIME_DIR and warns about otherwise.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // Settings go to a file in the fresh folder, so the run neither reads nor changes settings
    // stored elsewhere.
    platform::settings::useFileForTests(runtime.filePath(QStringLiteral("settings.ini")));
    // The offscreen platform says this of every window shown.
    previousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Only messages naming propagateSizeHints are dropped; everything else goes on to the
            // handler installed before this one.
            if (!text.contains(QLatin1String("propagateSizeHints")))
                previousHandler(type, context, text);
        });

    QApplication app(argc, argv);
    PrepareProgram();
    platform::setDesktop(&quiet());
    forms::setModalLoops(false); // a modal result window would wait for a user
    // An empty handler takes the place of the program's exit step.
    setExitHandler([] {});
    // Startup must reach the running state with the main window shown. Any other result ends the
    // bench with status 1 before any per-test benchmark is registered.
    if (StartApplication(ShowMainWindow) != StartUp::Running)
        return 1;
    // Lets the main window finish showing before the first click.
    QCoreApplication::processEvents();

    // Names are built per test, for example "ClickToResultPainted/Kundali". Each runs seven
    // repetitions, and only their aggregates are reported.
    for (const Test& t : tests())
        benchmark::RegisterBenchmark((std::string("ClickToResultPainted/") + t.name).c_str(), ClickToResultPainted, &t)
            ->UseManualTime()
            ->Repetitions(7)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);

    // QApplication has already removed the arguments it understands from argc and argv, so the
    // benchmark flags are what is left. Anything still unknown ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Windows go while the application is still there.
    for (Form* f : forms::loaded())
        forms::unload(f->formName());
    // Destroys the windows whose deletion the unloads deferred, while QApplication still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared before quiet()'s static is destroyed at exit.
    platform::setDesktop(nullptr);
    return 0;
}
