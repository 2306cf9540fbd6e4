#include "PrintService.h"

#include "Desktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QTextDocument>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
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

using Clock = std::chrono::steady_clock;

std::atomic<long long> waitLimitMs{30000};

// One job being handed on. The thread owns it with the keeper; what the
// thread writes is read only after done.
struct Job {
    QByteArray pdf;
    QByteArray title;
    Clock::time_point deadline;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    QString failure; // empty once the service has taken the job
    std::function<void(const QString&)> notPrinted;
    std::thread thread;
};

QString withWords(const QString& why, const char* words)
{
    const QString said = QString::fromUtf8(words ? words : "").trimmed();
    return said.isEmpty() ? why : why + QStringLiteral("\n\nThe print service says: ") + said;
}

// Called by the print service's connection whenever it has waited a
// moment for the service: it goes on waiting until the job is given up or
// the wait limit is reached.
int keepWaiting(http_t*, void* data)
{
    const auto* job = static_cast<const Job*>(data);
    return !job->stop && Clock::now() < job->deadline;
}

// The whole hand-over, on the job's thread; the empty text when the
// service took the job.
QString handOver(Job& job)
{
    const auto givenUp = [&job]() -> QString {
        if (job.stop)
            return QStringLiteral("the program is ending.");
        if (Clock::now() >= job.deadline) {
            const long long seconds = std::max(1LL, (waitLimitMs.load() + 999) / 1000);
            return QStringLiteral("the print service did not answer within %1 %2.")
                .arg(seconds)
                .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
        }
        return {};
    };
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(job.deadline - Clock::now());
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                static_cast<int>(std::clamp<long long>(limit.count(), 1, 5000)), nullptr);
    if (!http) {
        if (QString late = givenUp(); !late.isEmpty())
            return late;
        // The connection tells no more than that: where the service was
        // looked for is what the user can check.
        const QString server = QString::fromUtf8(cupsServer());
        const bool socket = server.startsWith(QLatin1Char('/'));
        const QString at = socket ? server : QStringLiteral("%1:%2").arg(server).arg(ippPort());
        if (socket || server == QLatin1String("localhost") || server.startsWith(QLatin1String("127.")) ||
            server == QLatin1String("::1"))
            return QStringLiteral("the print service cannot be reached: none is running on this computer (at %1).")
                .arg(at);
        return QStringLiteral("the print service cannot be reached: the print server %1 does not answer (%2).")
            .arg(at, QString::fromUtf8(cupsLastErrorString()));
    }
    httpSetTimeout(http, 0.25, keepWaiting, &job);
    const std::unique_ptr<http_t, void (*)(http_t*)> connection(http, httpClose);

    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest) {
        if (QString late = givenUp(); !late.isEmpty())
            return late;
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND || cupsLastError() == IPP_STATUS_OK)
            return withWords(QStringLiteral("no printer is set up as the default printer."), cupsLastErrorString());
        return withWords(QStringLiteral("the print service did not name its default printer."),
                         cupsLastErrorString());
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> destination(dest,
                                                                            [](cups_dest_t* d) { cupsFreeDests(1, d); });
    const QString printer = QString::fromUtf8(dest->name);
    const auto refused = [&]() -> QString {
        if (QString late = givenUp(); !late.isEmpty())
            return late;
        return withWords(QStringLiteral("the printer \"%1\" did not take it.").arg(printer), cupsLastErrorString());
    };

    const int id = cupsCreateJob(http, dest->name, job.title.constData(), dest->num_options, dest->options);
    if (id <= 0)
        return refused();
    bool sent = cupsStartDocument(http, dest->name, id, job.title.constData(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE;
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype at = 0; sent && at < job.pdf.size(); at += Chunk)
        sent = cupsWriteRequestData(http, job.pdf.constData() + at,
                                    static_cast<size_t>(std::min(Chunk, job.pdf.size() - at))) == HTTP_STATUS_CONTINUE;
    if (sent && cupsFinishDocument(http, dest->name) <= IPP_STATUS_OK_CONFLICTING)
        return {};
    QString why = refused();
    // A job the service still answers for is not left half sent.
    if (!job.stop && Clock::now() < job.deadline)
        cupsCancelJob2(http, dest->name, id, 0);
    return why;
}

class Keeper;

// Where a job's thread tells the keeper that it has ended; closed when the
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
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { finish(std::chrono::seconds(3)); });
    }

    ~Keeper() override
    {
        {
            const std::lock_guard lock(mailbox_->lock);
            mailbox_->keeper = nullptr;
        }
        finish(std::chrono::milliseconds(0));
    }

    void start(std::shared_ptr<Job> job)
    {
        jobs_.push_back(job);
        job->thread = std::thread([mailbox = mailbox_, job] {
            job->failure = handOver(*job);
            job->done = true;
            const std::lock_guard lock(mailbox->lock);
            if (Keeper* k = mailbox->keeper)
                QMetaObject::invokeMethod(k, [k, job] { k->ended(job); }, Qt::QueuedConnection);
        });
    }

    int underWay() const { return static_cast<int>(jobs_.size()); }

    void finish(std::chrono::milliseconds grace)
    {
        const auto waitFor = [this](Clock::time_point until) {
            while (Clock::now() < until &&
                   std::any_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j->done; }))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        waitFor(Clock::now() + grace);
        for (const auto& job : jobs_)
            job->stop = true;
        // A stopped job ends within a quarter of a second; one that does
        // not (a name lookup that hangs) is left to end with the program.
        waitFor(Clock::now() + std::chrono::seconds(2));
        for (const auto& job : jobs_) {
            if (job->done)
                job->thread.join();
            else
                job->thread.detach();
        }
        jobs_.clear();
    }

private:
    void ended(const std::shared_ptr<Job>& job)
    {
        const auto it = std::find(jobs_.begin(), jobs_.end(), job);
        if (it == jobs_.end())
            return; // given up as the program ends
        jobs_.erase(it);
        job->thread.join();
        if (!job->failure.isEmpty() && job->notPrinted)
            job->notPrinted(job->failure);
    }

    std::vector<std::shared_ptr<Job>> jobs_;
    std::shared_ptr<Mailbox> mailbox_;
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
    job->deadline = Clock::now() + printServiceWaitLimit();
    job->notPrinted = std::move(notPrinted);
    keeper()->start(std::move(job));
}

std::chrono::milliseconds printServiceWaitLimit()
{
    return std::chrono::milliseconds(waitLimitMs.load());
}

void setPrintServiceWaitLimit(std::chrono::milliseconds limit)
{
    waitLimitMs = limit.count();
}

int printJobsUnderWay()
{
    return keeper()->underWay();
}

void finishPrintJobs(std::chrono::milliseconds grace)
{
    keeper()->finish(grace);
}

} // namespace platform
