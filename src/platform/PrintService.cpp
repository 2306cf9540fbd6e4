#include "PrintService.h"

#include "Desktop.h"
#include "PrintConnection.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

QByteArray documentAsPdf(const QTextDocument& doc, const QString& title)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(ApplicationTitle);
        writer.setPageSize(QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                         ? QPageSize::Letter
                                         : QPageSize::A4));
        // A copy is laid out for the page: the window's own box keeps its
        // screen layout.
        std::unique_ptr<QTextDocument>(doc.clone())->print(&writer);
    }
    return pdf;
}

namespace {

using namespace printing;
using std::chrono::milliseconds;

std::atomic<long long> waitLimitMs{30000};

// The service is given up this long before the limit, so the word on it
// comes within the limit.
constexpr milliseconds WordAhead{250};
// How long cancelling a job the service made before it was given up may
// take.
constexpr milliseconds CancelLimit{1000};
// As the program ends, how long the jobs under way still have to be taken.
constexpr milliseconds EndingGrace{2000};

// Whether a job was taken, settled once: by its thread on the service's
// answer, or by the window thread at the limit, whichever comes first. The
// one that settles it is the one that tells the user. Its own, so the word
// at the limit comes however the job's thread has ended.
struct Verdict {
    enum State { Open, Taken, NotTaken };
    std::atomic<int> state{Open};
    bool settle(State s)
    {
        int open = Open;
        return state.compare_exchange_strong(open, s);
    }
    // The window thread's.
    std::function<void(const QString&)> notPrinted;
};

// One job being handed on. Its thread owns it with the keeper; what is
// below the thread alone is read by the thread alone.
struct Job {
    QByteArray pdf;
    QByteArray title;
    milliseconds limit{};
    Clock::time_point deadline; // when the service is given up
    ConnectionWatch watch;
    std::atomic<bool> done{false};
    std::shared_ptr<Verdict> verdict = std::make_shared<Verdict>();
    // The window thread's.
    std::thread thread;
    // The thread's.
    Service service;
    QByteArray printer;
    int made = 0; // the service's number for the job, once it made one
    bool taken = false;
    bool passwordAsked = false;
};

QString withWords(const QString& why, const char* words)
{
    const QString said = QString::fromUtf8(words ? words : "").trimmed();
    return said.isEmpty() ? why : why + QStringLiteral("\n\nThe print service says: ") + said;
}

QString notAnswered(milliseconds limit)
{
    const long long seconds = std::max<long long>(1, (limit.count() + 999) / 1000);
    return QStringLiteral("the print service did not answer within %1 %2.")
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

// The program has no way to ask the user for a password, and the print
// library's own would ask on the terminal and wait there. That one was
// asked for is kept: what the library says after is of something else.
const char* noPassword(const char*, http_t*, const char*, const char*, void* asked)
{
    *static_cast<bool*>(asked) = true;
    return nullptr;
}

// The whole hand-over, on the job's thread: why the job was not printed, or
// the empty text when the service took it or the program is ending.
QString handOver(Job& job)
{
    ConnectionWatch& watch = job.watch;
    Service& service = job.service;
    cupsSetPasswordCB2(noPassword, &job.passwordAsked);
    service.server = cupsServer();
    service.port = ippPort();
    service.encryption = cupsEncryption();
    // What the exchange came to once it was cut: nothing to say as the
    // program ends.
    const auto cutShort = [&]() -> std::optional<QString> {
        if (watch.ending())
            return QString();
        if (watch.cut())
            return notAnswered(job.limit);
        return std::nullopt;
    };
    const QString server = QString::fromUtf8(service.server);
    const bool socket = server.startsWith(QLatin1Char('/'));
    const QString at = socket ? server : QStringLiteral("%1:%2").arg(server).arg(service.port);
    const bool here = socket || server == QLatin1String("localhost") || server.startsWith(QLatin1String("127.")) ||
                      server == QLatin1String("::1");

    watch.lookingUp();
    QString notFound;
    service.addresses = lookUp(service.server, service.port, &notFound);
    if (!watch.lookedUp())
        return {};
    if (const auto cut = cutShort())
        return *cut;
    if (!service.addresses)
        return QStringLiteral("the print service cannot be reached: the print server %1 cannot be found (%2).")
            .arg(at, notFound);

    int error = 0;
    const std::unique_ptr<http_t, CloseConnection> connection(connectTo(service, watch, job.deadline, &error),
                                                              CloseConnection{&watch});
    if (!connection) {
        if (const auto cut = cutShort())
            return *cut;
        if (error == ETIMEDOUT)
            return notAnswered(job.limit);
        // The library tells no more than that no address took the
        // connection: where the service was looked for is what the user
        // can check.
        if (here)
            return QStringLiteral("the print service cannot be reached: none is running on this computer (at %1).")
                .arg(at);
        return QStringLiteral("the print service cannot be reached: the print server %1 does not take connections.")
            .arg(at);
    }
    http_t* http = connection.get();
    const QString closed = QStringLiteral("the print service closed the connection without an answer.");
    // Why a step failed: the cut first, as what the library says after one
    // is of the cut; then a password asked for; then a connection closed
    // before an answer, after which the library's last words are none of
    // the service's ("Success", or whatever the system said last).
    const auto failed = [&](const QString& why) -> QString {
        if (const auto cut = cutShort())
            return *cut;
        if (job.passwordAsked)
            return QStringLiteral("the printer asks for a password the program cannot give.");
        if (httpGetStatus(http) == HTTP_STATUS_ERROR)
            return closed;
        return withWords(why, cupsLastErrorString());
    };

    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest) {
        // The library says there is no default printer however the
        // question failed; only an answer tells so. An HTTP error is the
        // service's own word.
        const http_status_t status = httpGetStatus(http);
        if (status == HTTP_STATUS_OK || status == HTTP_STATUS_ERROR || job.passwordAsked || cutShort())
            return failed(QStringLiteral("no printer is set up as the default printer."));
        return withWords(QStringLiteral("the print service did not name its default printer."), httpStatus(status));
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> destination(dest,
                                                                            [](cups_dest_t* d) { cupsFreeDests(1, d); });
    job.printer = dest->name;
    const QString refused = QStringLiteral("the printer \"%1\" did not take it.").arg(QString::fromUtf8(dest->name));
    // Nothing more is asked on a connection once it is cut: the library
    // would connect again.
    const auto going = [&watch] { return !watch.cut(); };

    job.made = going() ? cupsCreateJob(http, dest->name, job.title.constData(), dest->num_options, dest->options) : 0;
    if (job.made <= 0)
        return failed(refused);

    // The document, then the service's own answer to it: only that says the
    // job was taken. The library's last status is no guide from here on: a
    // connection cut or closed before an answer leaves it at the job's
    // making, a success.
    http_status_t status = going() ? cupsStartDocument(http, dest->name, job.made, job.title.constData(),
                                                       CUPS_FORMAT_PDF, 1)
                                   : HTTP_STATUS_ERROR;
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype from = 0; status == HTTP_STATUS_CONTINUE && from < job.pdf.size(); from += Chunk)
        status = going() ? cupsWriteRequestData(http, job.pdf.constData() + from,
                                                static_cast<size_t>(std::min(Chunk, job.pdf.size() - from)))
                         : HTTP_STATUS_ERROR;
    // A service may answer before it has the whole document: the library
    // then says OK as it starts the document or mid-way through it, and
    // the answer itself is still to be read, as any other.
    if ((status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK) && going()) {
        // As the library's own end of a document asks for it.
        const QByteArray resource = QByteArrayLiteral("/printers/") + dest->name;
        const std::unique_ptr<ipp_t, void (*)(ipp_t*)> answer(cupsGetResponse(http, resource.constData()), ippDelete);
        if (answer) {
            job.taken = ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING;
            // Its words are the library's last ones now.
            return job.taken ? QString() : failed(refused);
        }
        status = httpGetStatus(http);
    }
    if (const auto cut = cutShort())
        return *cut;
    if (job.passwordAsked)
        return failed({});
    // No whole answer: the connection ended under the document or before
    // the answer was through (one begun as a success too), or the service
    // answered with an HTTP error.
    if (status == HTTP_STATUS_ERROR || status == HTTP_STATUS_OK)
        return closed;
    return withWords(refused, httpStatus(status));
}

// A job the service made but was not given whole is not left there to hold
// the queue: it is cancelled within a limit of its own, on a connection of
// its own, as the one it was given up on may be cut.
void cancelMade(Job& job)
{
    if (job.made <= 0 || job.taken)
        return;
    const Clock::time_point until = Clock::now() + CancelLimit;
    job.watch.give(until);
    int error = 0;
    const std::unique_ptr<http_t, CloseConnection> connection(connectTo(job.service, job.watch, until, &error),
                                                              CloseConnection{&job.watch});
    if (connection)
        cupsCancelJob2(connection.get(), job.printer.constData(), job.made, 0);
}

class Keeper;

// Where a job's thread tells the keeper what became of it; closed when the
// keeper goes, so a thread left to end with the program tells no one.
struct Mailbox {
    std::mutex lock;
    Keeper* keeper = nullptr;
};

// Keeps the jobs under way; lives as long as the application.
class Keeper : public QObject {
public:
    explicit Keeper(QObject* parent) : QObject(parent), mailbox_(std::make_shared<Mailbox>())
    {
        mailbox_->keeper = this;
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { finish(); });
    }

    ~Keeper() override
    {
        {
            const std::lock_guard lock(mailbox_->lock);
            mailbox_->keeper = nullptr;
        }
        finish();
    }

    void start(const std::shared_ptr<Job>& job)
    {
        jobs_.push_back(job);
        // The word comes within the limit, whatever holds the job's thread
        // or however it ended, unless the service took the job first. A
        // coarse timer may fire up to a twentieth of its time late: past the
        // limit, at half a minute.
        const auto left = std::chrono::duration_cast<milliseconds>(job->deadline - Clock::now());
        QTimer::singleShot(std::max(left, milliseconds(0)), Qt::PreciseTimer, this,
                           [this, verdict = job->verdict, why = notAnswered(job->limit)] {
                               if (verdict->settle(Verdict::NotTaken))
                                   tell(*verdict, why);
                           });
        job->thread = std::thread([mailbox = mailbox_, job] {
            const QString why = handOver(*job);
            if (job->taken) {
                // Taken after the limit was said: the user was told it was
                // not printed, so it is not.
                job->taken = job->verdict->settle(Verdict::Taken);
            } else if (job->verdict->settle(Verdict::NotTaken)) {
                post(*mailbox, [verdict = job->verdict, why](Keeper& k) { k.tell(*verdict, why); });
            }
            cancelMade(*job);
            job->watch.close();
            job->done = true;
            post(*mailbox, [job](Keeper& k) { k.ended(job); });
        });
    }

private:
    template <typename F>
    static void post(Mailbox& mailbox, F f)
    {
        const std::lock_guard lock(mailbox.lock);
        if (Keeper* k = mailbox.keeper)
            QMetaObject::invokeMethod(k, [k, f = std::move(f)] { f(*k); }, Qt::QueuedConnection);
    }

    // Why a job was not printed, by the one that settled it so; nothing as
    // the program ends.
    void tell(Verdict& verdict, const QString& why)
    {
        const auto notPrinted = std::move(verdict.notPrinted);
        verdict.notPrinted = nullptr;
        if (!why.isEmpty() && notPrinted && !ending_)
            notPrinted(why);
    }

    void ended(const std::shared_ptr<Job>& job)
    {
        const auto it = std::find(jobs_.begin(), jobs_.end(), job);
        if (it == jobs_.end())
            return; // let go as the program ended
        jobs_.erase(it);
        job->thread.join();
    }

    // As the program ends: the jobs under way get a moment to be taken,
    // then are given up without a word, those the service made cancelled
    // there. No thread is left inside the print library as the program's
    // objects go.
    void finish()
    {
        ending_ = true;
        const auto waitFor = [this](Clock::time_point until) {
            while (Clock::now() < until && std::any_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j->done; }))
                std::this_thread::sleep_for(milliseconds(10));
        };
        const auto start = Clock::now();
        waitFor(start + EndingGrace);
        for (const auto& job : jobs_)
            job->watch.end();
        waitFor(start + EndingGrace + CancelLimit + milliseconds(500));
        for (const auto& job : jobs_) {
            if (job->done) {
                job->thread.join();
            } else if (job->watch.isLookingUp()) {
                // It never goes on into the library, and holds nothing but
                // its own job.
                job->thread.detach();
            } else {
                // The library holds it past every limit: the program ends
                // here rather than take apart what that thread may still
                // use, and the job is dropped. The user only quit: that is
                // no failure.
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            }
        }
        jobs_.clear();
    }

    std::vector<std::shared_ptr<Job>> jobs_;
    std::shared_ptr<Mailbox> mailbox_;
    bool ending_ = false;
};

Keeper* keeper()
{
    static QPointer<Keeper> k;
    if (!k)
        k = new Keeper(QCoreApplication::instance());
    return k;
}

} // namespace

void handToPrintService(const QByteArray& pdf, const QString& jobName,
                        std::function<void(const QString& why)> notPrinted)
{
    auto job = std::make_shared<Job>();
    job->pdf = pdf;
    job->title = jobName.toUtf8();
    job->limit = printServiceWaitLimit();
    job->deadline = Clock::now() + std::max(job->limit - WordAhead, job->limit / 2);
    job->watch.give(job->deadline);
    job->verdict->notPrinted = std::move(notPrinted);
    keeper()->start(job);
}

std::chrono::milliseconds printServiceWaitLimit()
{
    return std::chrono::milliseconds(waitLimitMs.load());
}

void setPrintServiceWaitLimit(std::chrono::milliseconds limit)
{
    waitLimitMs = limit.count();
}

} // namespace platform
