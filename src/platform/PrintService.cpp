#include "PrintService.h"

#include "Desktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

#include <cups/cups.h>

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

using Clock = std::chrono::steady_clock;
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
// How long the print library waits in silence before it asks whether to go
// on.
constexpr double SilenceSeconds = 0.1;

// The job's connection to the service, which a watcher of the job's own cuts
// once its time is up or the program ends. The print library asks whether
// to go on only after a silence, so a service that answers a byte at a time
// would hold the job for ever; a socket shut under it ends whatever it
// waits on.
class Line {
public:
    Line() : watcher_([this] { watch(); }) {}
    ~Line() { close(); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // The exchange that starts now has until then, even as the program
    // ends; one cut before is not any more.
    void give(Clock::time_point until)
    {
        {
            const std::lock_guard lock(m_);
            until_ = until;
            cut_ = false;
            std::atomic_ref<int>(cancel_).store(0);
        }
        changed_.notify_all();
    }

    // On the job's thread, whenever the library may be on a new socket: the
    // watcher cuts the one in use. It keeps a copy of its own, so it never
    // cuts a number the library has closed and another part of the program
    // reopened.
    void follow(http_t* http)
    {
        const int fd = httpGetFd(http);
        const std::lock_guard lock(m_);
        if (fd == followed_)
            return;
        dropCopy();
        followed_ = fd;
        copy_ = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
        if (cut_ && copy_ >= 0)
            ::shutdown(copy_, SHUT_RDWR);
    }

    // Before the library closes the connection.
    void release()
    {
        const std::lock_guard lock(m_);
        dropCopy();
        followed_ = -1;
    }

    // As the program ends: the exchange is cut now, and a name still being
    // looked up is never taken to the library.
    void end()
    {
        {
            const std::lock_guard lock(m_);
            ending_ = true;
            cutNow();
        }
        changed_.notify_all();
    }

    bool cut() const
    {
        const std::lock_guard lock(m_);
        return cut_;
    }

    bool ending() const
    {
        const std::lock_guard lock(m_);
        return ending_;
    }

    // What the library's connect looks at to give up.
    int* cancelFlag() { return &cancel_; }

    // Around the look-up of the service's address, which nothing can cut
    // short: a thread in it may be left as the program ends, as it never
    // goes on into the library then.
    void lookingUp()
    {
        const std::lock_guard lock(m_);
        lookingUp_ = true;
    }
    bool lookedUp()
    {
        const std::lock_guard lock(m_);
        lookingUp_ = false;
        return !ending_;
    }
    bool isLookingUp() const
    {
        const std::lock_guard lock(m_);
        return lookingUp_;
    }

    // Once the job is over.
    void close()
    {
        {
            const std::lock_guard lock(m_);
            closed_ = true;
            dropCopy();
        }
        changed_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_);
        while (!closed_) {
            if (!cut_ && Clock::now() >= until_)
                cutNow();
            if (cut_)
                changed_.wait(lock);
            else
                changed_.wait_until(lock, until_);
        }
    }

    void cutNow()
    {
        cut_ = true;
        std::atomic_ref<int>(cancel_).store(1);
        if (copy_ >= 0)
            ::shutdown(copy_, SHUT_RDWR);
    }

    void dropCopy()
    {
        if (copy_ >= 0)
            ::close(copy_);
        copy_ = -1;
    }

    mutable std::mutex m_;
    std::condition_variable changed_;
    Clock::time_point until_ = Clock::time_point::max();
    bool cut_ = false;
    bool ending_ = false;
    bool closed_ = false;
    bool lookingUp_ = false;
    int followed_ = -1; // the library's number for the socket in use
    int copy_ = -1;     // our own copy of it
    alignas(std::atomic_ref<int>::required_alignment) int cancel_ = 0;
    std::thread watcher_; // last: it starts on a whole Line
};

struct FreeAddresses {
    void operator()(http_addrlist_t* list) const
    {
        while (list) {
            http_addrlist_t* next = list->next;
            std::free(list);
            list = next;
        }
    }
};
using Addresses = std::unique_ptr<http_addrlist_t, FreeAddresses>;

// One job being handed on. Its thread owns it with the keeper; what is
// below the thread alone is read by the thread alone.
struct Job {
    QByteArray pdf;
    QByteArray title;
    milliseconds limit{};
    Clock::time_point deadline; // when the service is given up
    Line line;
    std::atomic<bool> done{false};
    // The window thread's.
    std::function<void(const QString&)> notPrinted;
    bool told = false;
    std::thread thread;
    // The thread's.
    QByteArray server;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    Addresses addresses;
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

// Called by the print library whenever it has waited a moment in silence.
int keepWaiting(http_t* http, void* data)
{
    auto& line = *static_cast<Line*>(data);
    line.follow(http); // it may have connected anew
    return !line.cut();
}

// The service's addresses, looked up here rather than by the print
// library: see Line::lookingUp. Empty, with why, when there are none.
Addresses lookUp(const QByteArray& host, int port, QString* why)
{
    http_addrlist_t* first = nullptr;
    http_addrlist_t** tail = &first;
    const auto add = [&tail](const void* address, size_t size) {
        auto* node = static_cast<http_addrlist_t*>(std::calloc(1, sizeof(http_addrlist_t)));
        if (!node)
            return;
        std::memcpy(&node->addr, address, std::min(size, sizeof node->addr));
        *tail = node;
        tail = &node->next;
    };
    if (host.startsWith('/')) {
        sockaddr_un local{};
        local.sun_family = AF_LOCAL;
        if (static_cast<size_t>(host.size()) >= sizeof local.sun_path) {
            *why = QStringLiteral("its name is too long");
            return {};
        }
        std::memcpy(local.sun_path, host.constData(), static_cast<size_t>(host.size()));
        add(&local, sizeof local);
        return Addresses(first);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found)) {
        *why = QString::fromLocal8Bit(::gai_strerror(error));
        return {};
    }
    for (const addrinfo* a = found; a; a = a->ai_next)
        add(a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return Addresses(first);
}

// A connection to the service that the job's line watches until then; the
// errno of a failed connect in error.
http_t* connectTo(Job& job, Clock::time_point until, int* error)
{
    http_t* http = httpConnect2(job.server.constData(), job.port, job.addresses.get(), AF_UNSPEC, job.encryption, 1,
                                0, nullptr);
    if (!http) {
        *error = ENOMEM;
        return nullptr;
    }
    httpSetTimeout(http, SilenceSeconds, keepWaiting, &job.line);
    const long long ms = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
    if (ms <= 0 || httpReconnect2(http, static_cast<int>(std::min<long long>(ms, INT_MAX)), job.line.cancelFlag()) != 0) {
        *error = ms <= 0 ? ETIMEDOUT : httpError(http);
        httpClose(http);
        return nullptr;
    }
    job.line.follow(http);
    return http;
}

struct CloseConnection {
    Line* line;
    void operator()(http_t* http) const
    {
        line->release();
        httpClose(http);
    }
};

// The whole hand-over, on the job's thread: why the job was not printed, or
// the empty text when the service took it or the program is ending.
QString handOver(Job& job)
{
    Line& line = job.line;
    cupsSetPasswordCB2(noPassword, &job.passwordAsked);
    job.server = cupsServer();
    job.port = ippPort();
    job.encryption = cupsEncryption();
    // What the exchange came to once it was cut: nothing to say as the
    // program ends.
    const auto cutShort = [&]() -> std::optional<QString> {
        if (line.ending())
            return QString();
        if (line.cut())
            return notAnswered(job.limit);
        return std::nullopt;
    };
    const QString server = QString::fromUtf8(job.server);
    const bool socket = server.startsWith(QLatin1Char('/'));
    const QString at = socket ? server : QStringLiteral("%1:%2").arg(server).arg(job.port);
    const bool here = socket || server == QLatin1String("localhost") || server.startsWith(QLatin1String("127.")) ||
                      server == QLatin1String("::1");

    line.lookingUp();
    QString notFound;
    job.addresses = lookUp(job.server, job.port, &notFound);
    if (!line.lookedUp())
        return {};
    if (const auto cut = cutShort())
        return *cut;
    if (!job.addresses)
        return QStringLiteral("the print service cannot be reached: the print server %1 cannot be found (%2).")
            .arg(at, notFound);

    int error = 0;
    const std::unique_ptr<http_t, CloseConnection> connection(connectTo(job, job.deadline, &error),
                                                              CloseConnection{&line});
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
    // Why a step failed: the cut first, as what the library says after one
    // is of the cut; then a password asked for.
    const auto failed = [&](const QString& why) -> QString {
        if (const auto cut = cutShort())
            return *cut;
        if (job.passwordAsked)
            return QStringLiteral("the printer asks for a password the program cannot give.");
        return withWords(why, cupsLastErrorString());
    };

    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest) {
        if (const auto cut = cutShort())
            return *cut;
        if (job.passwordAsked)
            return failed({});
        // The library says there is no default printer however the
        // question failed; only an answer tells so.
        switch (const http_status_t status = httpGetStatus(http)) {
        case HTTP_STATUS_OK:
            return withWords(QStringLiteral("no printer is set up as the default printer."), cupsLastErrorString());
        case HTTP_STATUS_ERROR:
            return QStringLiteral("the print service closed the connection without an answer.");
        default:
            return withWords(QStringLiteral("the print service did not name its default printer."), httpStatus(status));
        }
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> destination(dest,
                                                                            [](cups_dest_t* d) { cupsFreeDests(1, d); });
    job.printer = dest->name;
    const QString refused = QStringLiteral("the printer \"%1\" did not take it.").arg(QString::fromUtf8(dest->name));
    // Nothing more is asked on a connection once it is cut: the library
    // would connect again.
    const auto going = [&line] { return !line.cut(); };

    job.made = going() ? cupsCreateJob(http, dest->name, job.title.constData(), dest->num_options, dest->options) : 0;
    if (job.made <= 0)
        return failed(refused);
    bool sent = going() && cupsStartDocument(http, dest->name, job.made, job.title.constData(), CUPS_FORMAT_PDF, 1) ==
                               HTTP_STATUS_CONTINUE;
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype from = 0; sent && from < job.pdf.size(); from += Chunk)
        sent = going() && cupsWriteRequestData(http, job.pdf.constData() + from,
                                               static_cast<size_t>(std::min(Chunk, job.pdf.size() - from))) ==
                              HTTP_STATUS_CONTINUE;
    job.taken = sent && going() && cupsFinishDocument(http, dest->name) <= IPP_STATUS_OK_CONFLICTING;
    return job.taken ? QString() : failed(refused);
}

// A job the service made but was not given whole is not left there to hold
// the queue: it is cancelled within a limit of its own, on a connection of
// its own, as the one it was given up on may be cut.
void cancelMade(Job& job)
{
    if (job.made <= 0 || job.taken)
        return;
    const Clock::time_point until = Clock::now() + CancelLimit;
    job.line.give(until);
    int error = 0;
    const std::unique_ptr<http_t, CloseConnection> connection(connectTo(job, until, &error),
                                                              CloseConnection{&job.line});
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
        // The word comes within the limit, whatever holds the job's thread.
        const auto left = std::chrono::duration_cast<milliseconds>(job->deadline - Clock::now());
        QTimer::singleShot(std::max(left, milliseconds(0)), this, [this, weak = std::weak_ptr<Job>(job)] {
            if (const auto j = weak.lock())
                tell(j, notAnswered(j->limit));
        });
        job->thread = std::thread([mailbox = mailbox_, job] {
            const QString why = handOver(*job);
            post(*mailbox, [job, why](Keeper& k) { k.tell(job, why); });
            cancelMade(*job);
            job->line.close();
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

    // Once a job: why it was not printed, if it was not.
    void tell(const std::shared_ptr<Job>& job, const QString& why)
    {
        if (job->told || ending_)
            return;
        job->told = true;
        const auto notPrinted = std::move(job->notPrinted);
        if (!why.isEmpty() && notPrinted)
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
            job->line.end();
        waitFor(start + EndingGrace + CancelLimit + milliseconds(500));
        for (const auto& job : jobs_) {
            if (job->done) {
                job->thread.join();
            } else if (job->line.isLookingUp()) {
                // It never goes on into the library, and holds nothing but
                // its own job.
                job->thread.detach();
            } else {
                // The library holds it past every limit: the program ends
                // here rather than take apart what that thread may still
                // use.
                std::fflush(nullptr);
                std::_Exit(EXIT_FAILURE);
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
    job->line.give(job->deadline);
    job->notPrinted = std::move(notPrinted);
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
