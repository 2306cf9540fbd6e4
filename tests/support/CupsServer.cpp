/*
 * Runs a private cupsd for tests, its configuration, spool and socket all in one temporary folder.
 * The constructor calls start, which checks that the scheduler and client tools exist, makes the
 * folders, writes both configuration files, points the client environment at the socket through
 * PrintServiceAt, launches cupsd, polls lpstat until the scheduler answers, and then adds a queue
 * on a file device. Any failed step stops there and leaves its reason in why_. Once running,
 * command drives the CUPS tools against this server, jobDocuments reads job files out of the
 * spool, and freeze and thaw pause and resume the process.
 */
#include "CupsServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace {

const char* const Cupsd = "/usr/sbin/cupsd";

// True only when the file opens and every UTF-8 byte is written; a short write counts as a
// failure.
bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// Keeps an unset variable (nullopt) apart from one set to an empty value, so the destructor can
// restore either exactly.
std::optional<QByteArray> envValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

} // namespace

// All four variables are saved before any is changed; LPDEST and PRINTER are unset so that a
// default printer named by the user cannot count while this object lives.
PrintServiceAt::PrintServiceAt(const QString& server, const QString& clientFolder)
{
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "LPDEST", "PRINTER"})
        old_.append({name, envValue(name)});
    qputenv("CUPS_SERVER", QFile::encodeName(server));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(clientFolder));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

// A variable that was set, even to an empty value, gets its old value back; one that was unset is
// unset again.
PrintServiceAt::~PrintServiceAt()
{
    for (const Old& o : old_) {
        if (o.value)
            qputenv(o.name, *o.value);
        else
            qunsetenv(o.name);
    }
}

// A cupsd that was launched before a later step failed is killed here at once, so a half set up
// server does not keep running; running_ stays false and why_ holds the reason.
CupsServer::CupsServer(bool asDefault)
{
    running_ = start(asDefault);
    if (!running_ && cupsd_.state() != QProcess::NotRunning) {
        cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

CupsServer::~CupsServer()
{
    if (cupsd_.state() == QProcess::NotRunning)
        return;
    // A stopped process does not act on SIGTERM until it is continued, so without the thaw a
    // frozen server would use up the whole 10 s wait and end in a kill.
    thaw();
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

// Each check returns false at the first failure and sets why_ for it; only the first missing tool
// is named.
bool CupsServer::start(bool asDefault)
{
    const QStringList tools{QStringLiteral("lpadmin"), QStringLiteral("lpstat"), QStringLiteral("cupsreject")};
    if (!QFileInfo(QString::fromLatin1(Cupsd)).isExecutable()) {
        why_ = QStringLiteral("CUPS is not installed here (no %1)").arg(QString::fromLatin1(Cupsd));
        return false;
    }
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            why_ = QStringLiteral("CUPS's commands are not installed here (no %1)").arg(tool);
            return false;
        }
    if (!dir_.isValid()) {
        why_ = QStringLiteral("no temporary folder");
        return false;
    }
    const QDir root(dir_.path());
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log", "out"})
        if (!root.mkpath(QString::fromLatin1(sub))) {
            why_ = QStringLiteral("cannot make the server's folders");
            return false;
        }
    // The server runs its jobs as an unprivileged user when started by
    // root; its output folder is open to that user.
    QFile::setPermissions(root.filePath(QStringLiteral("out")), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(root.filePath(QStringLiteral("spool/tmp")), QFileDevice::Permissions(0x7777));
    // The server listens only on a Unix socket inside the temporary folder, so it takes no network
    // port.
    const QString socket = root.filePath(QStringLiteral("cups.sock"));
    // Every location, including /admin, allows all clients, so lpadmin needs no login;
    // PreserveJobFiles and PreserveJobHistory keep finished jobs and their spool files, which
    // jobDocuments reads.
    const QString conf = QStringLiteral(
                             "Listen %1\n"
                             "LogLevel warn\n"
                             "Browsing No\n"
                             "WebInterface No\n"
                             "DefaultAuthType None\n"
                             "PreserveJobFiles Yes\n"
                             "PreserveJobHistory Yes\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                             .arg(socket);
    const QString files = QStringLiteral(
                              "FileDevice Yes\n"
                              "ServerRoot %1\n"
                              "RequestRoot %1/spool\n"
                              "TempDir %1/spool/tmp\n"
                              "CacheDir %1/cache\n"
                              "StateDir %1/state\n"
                              "ErrorLog %1/log/error_log\n"
                              "AccessLog %1/log/access_log\n"
                              "PageLog %1/log/page_log\n"
                              "ServerBin /usr/lib/cups\n"
                              "DataDir /usr/share/cups\n"
                              "Sandboxing Relaxed\n")
                              .arg(root.path());
    if (!writeText(root.filePath(QStringLiteral("cupsd.conf")), conf) ||
        !writeText(root.filePath(QStringLiteral("cups-files.conf")), files)) {
        why_ = QStringLiteral("cannot write the server's configuration");
        return false;
    }
    // The environment has to point at the socket before the lpstat poll and lpadmin run, or they
    // would reach the machine's print service instead.
    at_.emplace(socket, root.path());
    cupsd_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground, so QProcess tracks the scheduler itself and can stop it.
    cupsd_.start(QString::fromLatin1(Cupsd),
                 {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                  QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
    if (!cupsd_.waitForStarted(5000)) {
        why_ = QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
        return false;
    }
    // Polls every 50 ms; gives up early if cupsd exits, or after 15 s, and puts the server's error
    // log into why_.
    QElapsedTimer waited;
    waited.start();
    while (!command(QStringLiteral("lpstat"), {QStringLiteral("-r")}).value_or(QString()).contains(
        QStringLiteral("scheduler is running"))) {
        if (cupsd_.state() == QProcess::NotRunning || waited.elapsed() > 15000) {
            QFile log(root.filePath(QStringLiteral("log/error_log")));
            log.open(QIODevice::ReadOnly);
            why_ = QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QThread::msleep(50);
    }
    // The queue writes every job it prints into out/printed; -E enables the queue and makes it
    // accept jobs, and -d is run only when asDefault is set.
    const QString device = QStringLiteral("file://") + root.filePath(QStringLiteral("out/printed"));
    QStringList add{QStringLiteral("-p"), QString::fromLatin1(Queue), QStringLiteral("-v"), device,
                    QStringLiteral("-E")};
    if (!command(QStringLiteral("lpadmin"), add) ||
        (asDefault && !command(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(Queue)}))) {
        why_ = QStringLiteral("lpadmin could not set up the queue");
        return false;
    }
    return true;
}

// Output and errors are merged; a timeout after 30 s, a crash or a nonzero exit gives nullopt even
// when the tool printed something.
std::optional<QString> CupsServer::command(const QString& program, const QStringList& args) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAll());
}

// lpstat -W all -o lists finished and pending jobs alike, one per line. From "Reports-3 ..." the
// id is the part after the last '-', here 3, and its file is spool/d00003-001, since the number is
// zero-padded to five digits. A job whose file cannot be opened gets an empty entry, so the list
// stays aligned with lpstat's lines. No jobs gives an empty list; a failed lpstat gives nullopt.
std::optional<QList<QByteArray>> CupsServer::jobDocuments() const
{
    const std::optional<QString> listed =
        command(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    if (!listed)
        return std::nullopt;
    QList<QByteArray> documents;
    const QDir spool(dir_.filePath(QStringLiteral("spool")));
    for (const QString& line : listed->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "Reports-3  root  1024  date": the job's number after the queue's name.
        const QString id = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1);
        QFile document(spool.filePath(QStringLiteral("d%1-001").arg(id.toInt(), 5, 10, QLatin1Char('0'))));
        documents.append(document.open(QIODevice::ReadOnly) ? document.readAll() : QByteArray());
    }
    return documents;
}

void CupsServer::freeze()
{
    // frozen_ is set only when SIGSTOP was actually delivered to a running process.
    if (cupsd_.state() != QProcess::NotRunning && ::kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP) == 0)
        frozen_ = true;
}

void CupsServer::thaw()
{
    // Does nothing unless a freeze succeeded; frozen_ is cleared, so a second call is a no-op.
    if (frozen_ && ::kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT) == 0)
        frozen_ = false;
}
