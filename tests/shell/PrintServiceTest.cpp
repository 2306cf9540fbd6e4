// Print against a real print service: a cupsd of the test's own, with one
// queue on a file device, and small servers that misbehave as some print
// services do. The report window hands its report on without waiting, so
// every window answers however long the service takes; a report the
// service does not take is said so, once, within the limit, and stays in
// its window.
#include "frmSaveZodiac.h"
#include "frmSunSign.h"
#include "modSunSign.h"

#include "CupsServer.h"
#include "Forms.h"
#include "MisbehavingPrintServer.h"
#include "PrintService.h"
#include "QtDesktop.h"
#include "ReportFiles.h"
#include "RichTextBox.h"
#include "ShellFixture.h"
#include "StartedProgram.h"
#include "SunSignPair.h"
#include "Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <chrono>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// The fixture's scripted desktop, but Print goes to the real print service.
class PrintingDesktop : public FakeDesktop {
public:
    void PrintDocument(const QTextDocument& doc, const QString& jobName,
                       std::function<void(const QString& why)> notPrinted) override
    {
        printJobs << jobName;
        real.PrintDocument(doc, jobName, std::move(notPrinted));
    }
    platform::QtDesktop real;
};

class PrintService : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        FillSunSignPair();
        printing.emplace();
        printing->onMessage = [this](const FakeDesktop::Message&) { boxAfterMs.push_back(clicked.elapsed()); };
    }

    void TearDown() override
    {
        if (server)
            server->thaw();
        platform::setPrintServiceWaitLimit(30s);
        ShellFixture::TearDown();
        printing.reset();
        server.reset();
        misbehaving.reset();
        modSunSign::state() = {};
    }

    // Starts the test's print service; false (and the test is skipped)
    // where CUPS is not installed.
    bool startServer(bool withDefault = true)
    {
        server.emplace(withDefault);
        return server->running();
    }

    frmSaveZodiac& openReport()
    {
        QTest::mouseClick(forms::get<frmSunSign>().cmdSave, Qt::LeftButton);
        EXPECT_TRUE(forms::isLoaded<frmSaveZodiac>());
        return forms::get<frmSaveZodiac>();
    }

    void clickPrint(frmSaveZodiac& r)
    {
        clicked.start();
        QTest::mouseClick(r.cmdPrint, Qt::LeftButton);
    }

    // Waits for the first box, for the limit and some; false when none came.
    bool boxCame(std::chrono::milliseconds limit = platform::printServiceWaitLimit())
    {
        return QTest::qWaitFor([this] { return !printing->messages.empty(); },
                               static_cast<int>(limit.count()) + 10000);
    }

    // Waits until the server holds n jobs, each with its whole document,
    // and returns their documents (as many as it holds, and a failure,
    // when it never comes to n).
    QList<QByteArray> jobsOnServer(int n)
    {
        std::optional<QList<QByteArray>> jobs;
        const auto whole = [&] {
            jobs = server->jobDocuments();
            return jobs && jobs->size() == n &&
                   std::all_of(jobs->begin(), jobs->end(), [](const QByteArray& d) { return d.endsWith("%%EOF\n"); });
        };
        EXPECT_TRUE(QTest::qWaitFor(whole, 15000)) << "the server holds " << (jobs ? jobs->size() : -1) << " jobs";
        EXPECT_TRUE(testwait::postedEventsHandled());
        return jobs.value_or(QList<QByteArray>());
    }

    // No job of the program's waits on the server, and none holds a
    // document.
    bool nothingOnServer() const
    {
        const auto waiting = server->command(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        const auto jobs = server->jobDocuments();
        EXPECT_TRUE(waiting && jobs) << "the server could not list its jobs";
        return waiting && jobs && waiting->trimmed().isEmpty() &&
               std::all_of(jobs->begin(), jobs->end(), [](const QByteArray& d) { return d.isEmpty(); });
    }

    // The one message said, or the empty text (and a failure) for none or
    // more.
    QString saidOnce() const
    {
        EXPECT_EQ(printing->messages.size(), 1u);
        return printing->messages.size() == 1 ? printing->messages[0].text : QString();
    }

    bool saidNothing() const
    {
        for (const auto& m : printing->messages)
            ADD_FAILURE() << "said: " << m.text.toStdString();
        return printing->messages.empty();
    }

    // A copy of the program, started as a user starts it, prints a report
    // (once beforePrint has run) and is ended at once, as a user closes it:
    // it ends within a few seconds, cleanly, and says nothing.
    static void printThenEnd(const std::function<void()>& beforePrint = [] {})
    {
        StartedProgram::Folders folders;
        StartedProgram copy(folders);
        copy.start();
        ASSERT_EQ(copy.firstWords(), QStringLiteral("window"));
        beforePrint();
        copy.process.write("print\n");
        ASSERT_EQ(copy.firstWords(), QStringLiteral("printing"));
        QElapsedTimer ending;
        ending.start();
        copy.process.closeWriteChannel();
        ASSERT_TRUE(copy.process.waitForFinished(15000));
        EXPECT_LT(ending.elapsed(), 4500);
        EXPECT_EQ(copy.process.readAllStandardOutput().trimmed(), QByteArray()) << "it said something";
    }

    std::optional<PrintingDesktop> printing;
    std::optional<CupsServer> server;
    std::optional<MisbehavingPrintServer> misbehaving;
    QElapsedTimer clicked;
    std::vector<qint64> boxAfterMs; // from the click on Print
};

#define START_SERVER_OR_SKIP(...)                                                                                     \
    if (!startServer(__VA_ARGS__))                                                                                    \
    GTEST_SKIP() << server->why().toStdString()

} // namespace

TEST_F(PrintService, APrintThatWorksGivesOneJobWithTheWholeReportAndNoBox)
{
    START_SERVER_OR_SKIP();
    frmSaveZodiac& r = openReport();
    clickPrint(r);
    const QList<QByteArray> jobs = jobsOnServer(1);
    EXPECT_TRUE(saidNothing());
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs.first().startsWith("%PDF"));
    const QString pdf = tmp.filePath(QStringLiteral("job.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(jobs.first());
    f.close();
    const QString text = reportfiles::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Your Sun Sign Details"))) << text.left(300).toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Report Generated By")), 25);
    // Named as the report window is.
    EXPECT_TRUE(reportfiles::run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Vorlaine Zodiac Compatibility")));
}

// Three quick clicks, each while the job before is still being handed on,
// give three jobs; a queue that holds its jobs (disabled) takes them too.
TEST_F(PrintService, QuickPrintsGiveAsManyJobsAndAHeldQueueTakesThem)
{
    START_SERVER_OR_SKIP();
    ASSERT_TRUE(server->command(QStringLiteral("cupsdisable"), {QString::fromLatin1(CupsServer::Queue)}));
    frmSaveZodiac& r = openReport();
    for (int i = 0; i < 3; ++i)
        clickPrint(r);
    const QList<QByteArray> jobs = jobsOnServer(3);
    EXPECT_TRUE(saidNothing());
    ASSERT_EQ(jobs.size(), 3);
    for (const QByteArray& job : jobs)
        EXPECT_TRUE(job.startsWith("%PDF"));
}

TEST_F(PrintService, AQueueThatRefusesJobsGivesOneBoxInTheServicesWordsAndNoJob)
{
    START_SERVER_OR_SKIP();
    ASSERT_TRUE(server->command(QStringLiteral("cupsreject"), {QString::fromLatin1(CupsServer::Queue)}));
    frmSaveZodiac& r = openReport();
    const QString report = r.RTB->Text();
    clickPrint(r);
    ASSERT_TRUE(boxCame());
    EXPECT_TRUE(nothingOnServer());
    const QString said = saidOnce();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The report was not printed: the printer \"Reports\" did not take it.")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("The print service says: ")) && said.contains(QStringLiteral("accepting jobs")))
        << said.toStdString();
    EXPECT_EQ(printing->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(forms::isLoaded<frmSaveZodiac>());
    EXPECT_EQ(r.RTB->Text(), report);
}

TEST_F(PrintService, NoDefaultPrinterGivesABox)
{
    START_SERVER_OR_SKIP(false);
    clickPrint(openReport());
    ASSERT_TRUE(boxCame());
    EXPECT_TRUE(nothingOnServer());
    const QString said = saidOnce();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The report was not printed: no printer is set up as the default "
                                               "printer.\n\nThe print service says: ")))
        << said.toStdString();
}

// A service that answers nothing (stopped as a hung one is): the windows
// answer at once; once the service goes on, the job is there, unsaid.
TEST_F(PrintService, WhileTheServiceHangsEveryWindowAnswersAndTheJobGoesOnAfter)
{
    START_SERVER_OR_SKIP();
    frmSaveZodiac& r = openReport();
    server->freeze();
    clickPrint(r);
    // The report and the result window under it take the user's keys.
    QTest::keyClick(r.RTB, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(r.RTB->textCursor().position(), r.RTB->TextLength());
    EXPECT_TRUE(testwait::postedEventsHandled());
    EXPECT_LT(clicked.elapsed(), 1000);
    // Still nothing said while the service is held, well within the limit.
    QTest::qWait(1500);
    EXPECT_TRUE(printing->messages.empty());
    server->thaw();
    EXPECT_EQ(jobsOnServer(1).size(), 1);
    EXPECT_TRUE(saidNothing());
}

// A service that does not answer within the limit: the report was not
// printed, and it is said so within the limit; once the service goes on,
// nothing of the job waits there or is printed.
TEST_F(PrintService, AServiceThatDoesNotAnswerWithinTheLimitIsSaidSoAndPrintsNothingAfter)
{
    START_SERVER_OR_SKIP();
    platform::setPrintServiceWaitLimit(1s);
    frmSaveZodiac& r = openReport();
    server->freeze();
    clickPrint(r);
    EXPECT_TRUE(printing->messages.empty());
    ASSERT_TRUE(boxCame());
    EXPECT_EQ(saidOnce(), QStringLiteral("The report was not printed: the print service did not answer within 1 second."));
    EXPECT_LE(boxAfterMs.at(0), 1000);
    server->thaw();
    EXPECT_TRUE(nothingOnServer());
    EXPECT_TRUE(forms::isLoaded<frmSaveZodiac>());
}

// Closing the report while its job waits on the service costs nothing: the
// window goes at once, the job is printed once the service goes on, and
// nothing is said.
TEST_F(PrintService, ClosingTheReportWhileAJobWaitsNeitherHangsNorSaysAnything)
{
    START_SERVER_OR_SKIP();
    frmSaveZodiac& r = openReport();
    server->freeze();
    clickPrint(r);
    QTest::keyClick(r.RTB, Qt::Key_Escape);
    EXPECT_FALSE(forms::isLoaded<frmSaveZodiac>());
    EXPECT_TRUE(testwait::postedEventsHandled());
    EXPECT_LT(clicked.elapsed(), 1000);
    server->thaw();
    EXPECT_EQ(jobsOnServer(1).size(), 1);
    EXPECT_TRUE(saidNothing());
}

// No print service where the program looks for one: said at once, as none
// running on this computer. Needs no CUPS of the test's own.
TEST_F(PrintService, NoServiceReachableGivesABox)
{
    const QString nowhere[] = {tmp.filePath(QStringLiteral("no-service.sock")), QStringLiteral("127.0.0.1:1")};
    for (const QString& at : nowhere) {
        SCOPED_TRACE(at.toStdString());
        PrintServiceAt service(at, tmp.path());
        printing->messages.clear();
        boxAfterMs.clear();
        clickPrint(openReport());
        ASSERT_TRUE(boxCame());
        EXPECT_EQ(saidOnce(), QStringLiteral("The report was not printed: the print service cannot be reached: none is "
                                             "running on this computer (at %1).")
                                  .arg(at));
        EXPECT_LT(boxAfterMs.at(0), 1000);
        EXPECT_TRUE(forms::isLoaded<frmSaveZodiac>());
    }
}

// A print service that misbehaves as some do: whatever it does, Print ends
// in one box that says why in plain words, within the limit from the click;
// a job the service made before it was given up is cancelled there, so it
// does not hold the queue.
struct Misbehaviour {
    const char* name;
    MisbehavingPrintServer::Way way;
    std::chrono::milliseconds limit;
    const char* said;
    QList<int> cancelled = {}; // the jobs it is asked to cancel
};

void PrintTo(const Misbehaviour& m, std::ostream* out)
{
    *out << m.name;
}

class MisbehavingService : public PrintService, public ::testing::WithParamInterface<Misbehaviour> {};

TEST_P(MisbehavingService, PrintEndsInOneBoxThatSaysWhyWithinTheLimit)
{
    const Misbehaviour& m = GetParam();
    misbehaving.emplace(m.way, tmp.path());
    if (!misbehaving->running())
        GTEST_SKIP() << misbehaving->why().toStdString();
    platform::setPrintServiceWaitLimit(m.limit);
    frmSaveZodiac& r = openReport();
    const QString report = r.RTB->Text();
    clickPrint(r);
    EXPECT_LT(clicked.elapsed(), 1000) << "Print waited on the service";
    ASSERT_TRUE(boxCame(m.limit));
    EXPECT_EQ(printing->messages[0].text.toStdString(), m.said);
    EXPECT_EQ(printing->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_LE(boxAfterMs.at(0), m.limit.count());
    // The program lets go of the service, and says nothing more. A job the
    // service made is cancelled on a connection of its own, opened once
    // the job's is closed.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return misbehaving->openConnections() == 0 && misbehaving->cancelled() == m.cancelled; }, 5000));
    EXPECT_TRUE(testwait::postedEventsHandled());
    EXPECT_EQ(printing->messages.size(), 1u);
    EXPECT_EQ(misbehaving->cancelled(), m.cancelled);
    EXPECT_TRUE(forms::isLoaded<frmSaveZodiac>());
    EXPECT_EQ(r.RTB->Text(), report);
}

// The full queue is given a limit longer than the few seconds a connect
// may wait on its own: a connect that gave up is told as no answer, not as
// no service.
INSTANTIATE_TEST_SUITE_P(
    PrintService, MisbehavingService,
    ::testing::Values(
        Misbehaviour{"AsksForAPassword", MisbehavingPrintServer::Way::AsksForPassword, 3s,
                     "The report was not printed: the printer asks for a password the program cannot give."},
        Misbehaviour{"AnswersAByteAtATime", MisbehavingPrintServer::Way::Trickles, 3s,
                     "The report was not printed: the print service did not answer within 3 seconds."},
        Misbehaviour{"HasItsConnectionQueueFull", MisbehavingPrintServer::Way::QueueFull, 6s,
                     "The report was not printed: the print service did not answer within 6 seconds."},
        Misbehaviour{"HangsUpAtOnce", MisbehavingPrintServer::Way::HangsUp, 3s,
                     "The report was not printed: the print service closed the connection without an answer."},
        Misbehaviour{"NamesItsPrinterThenHangsUp", MisbehavingPrintServer::Way::NamesItsPrinterThenHangsUp, 3s,
                     "The report was not printed: the print service closed the connection without an answer."},
        Misbehaviour{"HangsUpOnTheJob", MisbehavingPrintServer::Way::HangsUpOnTheJob, 3s,
                     "The report was not printed: the print service closed the connection without an answer."},
        Misbehaviour{"AnswersTheJobInPartThenHangsUp", MisbehavingPrintServer::Way::AnswersTheJobInPartThenHangsUp, 3s,
                     "The report was not printed: the print service closed the connection without an answer."},
        Misbehaviour{"MakesTheJobThenTakesItsDocumentAByteAtATime",
                     MisbehavingPrintServer::Way::TakesAJobThenTrickles, 3s,
                     "The report was not printed: the print service did not answer within 3 seconds.", {7}},
        Misbehaviour{"MakesTheJobThenSaysNothingToItsDocument",
                     MisbehavingPrintServer::Way::TakesAJobThenSwallowsItsDocument, 3s,
                     "The report was not printed: the print service did not answer within 3 seconds.", {7}},
        Misbehaviour{"MakesTheJobThenAnswersItsDocumentInPart",
                     MisbehavingPrintServer::Way::TakesAJobThenAnswersItsDocumentInPart, 3s,
                     "The report was not printed: the print service did not answer within 3 seconds.", {7}},
        Misbehaviour{"MakesTheJobThenHangsUpOnItsDocument",
                     MisbehavingPrintServer::Way::TakesAJobThenHangsUpOnItsDocument, 3s,
                     "The report was not printed: the print service closed the connection without an answer.", {7}},
        Misbehaviour{"MakesTheJobThenRefusesItsDocumentEarly",
                     MisbehavingPrintServer::Way::TakesAJobThenRefusesItsDocumentEarly, 3s,
                     "The report was not printed: the printer \"Reports\" did not take it.\n\nThe print service says: "
                     "The printer's memory is full.", {7}}),
    [](const ::testing::TestParamInfo<Misbehaviour>& info) { return std::string(info.param.name); });

// A service that takes the job as soon as it has its document's request,
// before the document: its word is the one that counts, so the job was
// taken; nothing is said, not at the limit either, and nothing is
// cancelled.
TEST_F(PrintService, AServiceThatTakesTheJobBeforeItsDocumentIsThroughHasTakenIt)
{
    misbehaving.emplace(MisbehavingPrintServer::Way::TakesAJobThenTakesItsDocumentEarly, tmp.path());
    if (!misbehaving->running())
        GTEST_SKIP() << misbehaving->why().toStdString();
    const auto limit = 2s;
    platform::setPrintServiceWaitLimit(limit);
    clickPrint(openReport());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return misbehaving->documentsEnded() == 1 && misbehaving->openConnections() == 0; }, 5000));
    // Past the limit, where a job still open would be said not printed.
    QTest::qWait(std::max(0, static_cast<int>((limit + 500ms).count() - clicked.elapsed())));
    EXPECT_TRUE(testwait::postedEventsHandled());
    EXPECT_TRUE(saidNothing());
    EXPECT_EQ(misbehaving->cancelled(), QList<int>());
}

// The program ended right after a Print, as a user closes it: a job the
// service takes at once is printed still; one the service does not answer
// is given up within a few seconds, unsaid, and nothing of it is printed
// once the service goes on. The program ends cleanly either way.
TEST_F(PrintService, TheProgramEndedWhileAJobIsHandedOnEndsWithinSecondsAndCleanly)
{
    START_SERVER_OR_SKIP();
    for (const bool hung : {false, true}) {
        SCOPED_TRACE(hung ? "the service hung" : "the service answering");
        const auto before = server->jobDocuments();
        ASSERT_TRUE(before);
        printThenEnd([&] {
            if (hung)
                server->freeze();
        });
        server->thaw();
        const auto after = server->jobDocuments();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->size(), before->size() + (hung ? 0 : 1));
    }
}

// The same against services that hold a job without a word; a job the
// service made is cancelled there.
TEST_F(PrintService, TheProgramEndedWhileAMisbehavingServiceHoldsAJobEndsWithinSeconds)
{
    using Way = MisbehavingPrintServer::Way;
    const struct {
        const char* name;
        Way way;
        QList<int> cancelled;
    } services[] = {{"a byte at a time", Way::Trickles, {}},
                    {"its queue full", Way::QueueFull, {}},
                    {"the job made, its document taken a byte at a time", Way::TakesAJobThenTrickles, {7}},
                    {"the job made, its document never answered", Way::TakesAJobThenSwallowsItsDocument, {7}}};
    for (const auto& [name, way, cancelled] : services) {
        SCOPED_TRACE(name);
        misbehaving.reset();
        misbehaving.emplace(way, tmp.path());
        if (!misbehaving->running())
            GTEST_SKIP() << misbehaving->why().toStdString();
        printThenEnd();
        EXPECT_TRUE(QTest::qWaitFor([this] { return misbehaving->openConnections() == 0; }, 1000));
        EXPECT_EQ(misbehaving->cancelled(), cancelled);
    }
}

// Should the print library hold a job past every limit (here it waits for
// a writer on the named pipe that has the name of its settings file), the
// program the user quits still ends within seconds, with status 0: the job
// is simply dropped.
TEST_F(PrintService, TheProgramEndedWhileThePrintLibraryHoldsAJobEndsCleanly)
{
    const QString settings = tmp.filePath(QStringLiteral("print-settings"));
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings + QStringLiteral("/client.conf")).constData(), 0600), 0);
    const PrintServiceAt service(QStringLiteral("127.0.0.1:1"), settings);
    printThenEnd();
}
