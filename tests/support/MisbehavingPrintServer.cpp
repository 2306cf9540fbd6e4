#include "MisbehavingPrintServer.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Lifetime = 60s;
constexpr auto TrickleEvery = 200ms;

const QByteArray PasswordAsked = "HTTP/1.1 401 Unauthorized\r\n"
                                 "WWW-Authenticate: Basic realm=\"Printers\"\r\n"
                                 "Content-Length: 0\r\n\r\n";
const QByteArray TrickleStart = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n";
const QByteArray TrickleMore = "X-Wait: 1\r\n";

sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

int connectWithoutWaiting(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in a = loopback(port);
    if (fd >= 0)
        ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    return fd;
}

bool connectsWithin(int fd, int ms)
{
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, ms) <= 0)
        return false;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

struct Client {
    int fd;
    QByteArray read;
    std::optional<QByteArray> head; // of the request being read
    bool trickling = false;
    qsizetype sent = 0;
    Clock::time_point next;
    bool inDocument = false; // its chunks being read
    QByteArray document;
    bool swallowing = false; // all it is sent, never to answer
    bool answeredEarly = false; // its document's request, before the document
};

// Sends bytes to a client, as much as it takes: a client that went is the
// test's business, not the server's.
void sendTo(const Client& c, const QByteArray& bytes)
{
    (void)!::send(c.fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
}

// IPP, as little of it as a client needs to find a default printer and
// make a job: each attribute its tag, its name and its value, each with its
// length first.
void addAttribute(QByteArray& out, char tag, const QByteArray& name, const QByteArray& value)
{
    const auto length = [&out](qsizetype n) {
        out += static_cast<char>((n >> 8) & 0xff);
        out += static_cast<char>(n & 0xff);
    };
    out += tag;
    length(name.size());
    out += name;
    length(value.size());
    out += value;
}

QByteArray integer(int v)
{
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xff);
    return out;
}

int integerAt(const QByteArray& bytes, qsizetype at)
{
    int v = 0;
    for (qsizetype i = at; i < at + 4 && i < bytes.size(); ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[i]);
    return v;
}

constexpr int MadeJob = 7;
constexpr int CreateJob = 0x0005;
constexpr int CancelJob = 0x0008;
constexpr int GetDefault = 0x4001;

// What the printer says as it refuses a document.
const QByteArray RefusalWords = "The printer's memory is full.";

int operationOf(const QByteArray& request)
{
    return request.size() >= 4 ? (static_cast<unsigned char>(request[2]) << 8) | static_cast<unsigned char>(request[3])
                               : 0;
}

// The answer to an IPP request: its printer to any question, job MadeJob
// to Create-Job, a plain yes to the rest; or, given words, a refusal in
// them.
QByteArray ippAnswer(const QByteArray& request, const QByteArray& refusal = {})
{
    const int operation = operationOf(request);
    // successful-ok, or client-error-not-possible
    QByteArray body(refusal.isEmpty() ? QByteArray("\x02\x00\x00\x00", 4) : QByteArray("\x02\x00\x04\x04", 4));
    body += request.mid(4, 4); // its request id
    body += '\x01';
    addAttribute(body, '\x47', "attributes-charset", "utf-8");
    addAttribute(body, '\x48', "attributes-natural-language", "en");
    if (!refusal.isEmpty()) {
        addAttribute(body, '\x41', "status-message", refusal);
    } else if (operation == CreateJob) {
        body += '\x02';
        addAttribute(body, '\x21', "job-id", integer(MadeJob));
        addAttribute(body, '\x23', "job-state", integer(3));
    } else if (operation != CancelJob) {
        body += '\x04';
        addAttribute(body, '\x42', "printer-name", "Reports");
        addAttribute(body, '\x45', "printer-uri-supported", "ipp://localhost/printers/Reports");
        addAttribute(body, '\x23', "printer-state", integer(3));
        addAttribute(body, '\x22', "printer-is-accepting-jobs", QByteArray(1, '\x01'));
    }
    body += '\x03';
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

// Moves the whole chunks of a chunked body from read to body; true once
// its last chunk has come.
bool lastChunkRead(QByteArray& read, QByteArray& body)
{
    for (;;) {
        const qsizetype lineEnd = read.indexOf("\r\n");
        if (lineEnd < 0)
            return false;
        const qsizetype size = read.left(lineEnd).split(';').first().trimmed().toLongLong(nullptr, 16);
        if (size == 0) {
            // The last chunk, then the end of an empty trailer.
            if (read.size() < lineEnd + 4)
                return false;
            read.remove(0, lineEnd + 4);
            return true;
        }
        if (read.size() < lineEnd + 2 + size + 2)
            return false;
        body += read.mid(lineEnd + 2, size);
        read.remove(0, lineEnd + 2 + size + 2);
    }
}

// The job a Cancel-Job names, or 0 for another request.
int cancelledJob(const QByteArray& request)
{
    if (operationOf(request) != CancelJob)
        return 0;
    const QByteArray name = QByteArray("\x00\x06job-id\x00\x04", 10);
    const qsizetype at = request.indexOf(name);
    return at < 0 ? 0 : integerAt(request, at + name.size());
}

} // namespace

MisbehavingPrintServer::MisbehavingPrintServer(Way way, const QString& clientFolder) : way_(way)
{
    if (!start())
        return;
    at_.emplace(address(), clientFolder);
    thread_ = std::thread([this] { serve(); });
}

MisbehavingPrintServer::~MisbehavingPrintServer()
{
    if (stop_[1] >= 0)
        (void)!::write(stop_[1], "x", 1);
    if (thread_.joinable())
        thread_.join();
    for (int fd : {listener_, stop_[0], stop_[1], fillers_[0], fillers_[1]})
        if (fd >= 0)
            ::close(fd);
}

QList<int> MisbehavingPrintServer::cancelled() const
{
    const std::lock_guard lock(lock_);
    return cancelled_;
}

QString MisbehavingPrintServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

bool MisbehavingPrintServer::start()
{
    if (::pipe2(stop_, O_CLOEXEC) != 0) {
        why_ = QStringLiteral("no pipe");
        return false;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopback(0);
    socklen_t size = sizeof a;
    // A queue of none: one connection fills it.
    const int backlog = way_ == Way::QueueFull ? 0 : 8;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listener_, backlog) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        why_ = QStringLiteral("cannot listen on 127.0.0.1");
        return false;
    }
    port_ = ntohs(a.sin_port);
    if (way_ != Way::QueueFull)
        return true;
    // Connections nobody takes fill the queue; one more then waits.
    for (int& filler : fillers_)
        filler = connectWithoutWaiting(port_);
    if (!connectsWithin(fillers_[0], 2000)) {
        why_ = QStringLiteral("the queue could not be filled");
        return false;
    }
    const int probe = connectWithoutWaiting(port_);
    const bool full = !connectsWithin(probe, 300);
    ::close(probe);
    if (!full)
        why_ = QStringLiteral("the queue does not fill here: a connection past it is taken");
    return full;
}

void MisbehavingPrintServer::serve()
{
    const auto end = Clock::now() + Lifetime;
    std::vector<Client> clients;
    // What the printer does once a document has come whole; false when it
    // hangs up.
    const auto documentRead = [this](Client& c) {
        switch (way_) {
        case Way::TakesAJobThenSwallowsItsDocument:
            c.swallowing = true;
            break;
        case Way::TakesAJobThenAnswersItsDocumentInPart: {
            // The start of its status line, which says it went well
            // ("HTTP/1.1 200"), and nothing more.
            const QByteArray answer = ippAnswer(c.document);
            sendTo(c, answer.left(answer.indexOf(" OK\r\n")));
            break;
        }
        case Way::TakesAJobThenHangsUpOnItsDocument:
            return false;
        default:
            break;
        }
        return true;
    };
    // What the printer does once the document's request is read, before
    // the document: the library sends it as the first chunk.
    const auto requestRead = [this](Client& c) {
        if (c.answeredEarly || c.document.isEmpty())
            return;
        QByteArray answer;
        if (way_ == Way::TakesAJobThenRefusesItsDocumentEarly)
            answer = ippAnswer(c.document, RefusalWords);
        else if (way_ == Way::TakesAJobThenTakesItsDocumentEarly)
            answer = ippAnswer(c.document);
        if (!answer.isEmpty())
            sendTo(c, answer);
        c.answeredEarly = true;
    };
    // Whether the printer hangs up on a request rather than answer it.
    const auto hangsUpOn = [this](const QByteArray& request) {
        const int operation = operationOf(request);
        return (way_ == Way::NamesItsPrinterThenHangsUp && operation != GetDefault) ||
               ((way_ == Way::HangsUpOnTheJob || way_ == Way::AnswersTheJobInPartThenHangsUp) &&
                operation == CreateJob);
    };
    // Closes a client's connection; the client after it.
    const auto hangUp = [this, &clients](std::vector<Client>::iterator it) {
        ::close(it->fd);
        --open_;
        return clients.erase(it);
    };
    while (Clock::now() < end) {
        std::vector<pollfd> watched{{stop_[0], POLLIN, 0}};
        if (way_ != Way::QueueFull)
            watched.push_back({listener_, POLLIN, 0});
        for (const Client& c : clients)
            watched.push_back({c.fd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), 50) < 0 && errno != EINTR)
            break;
        if (watched[0].revents)
            break;
        if (watched.size() > 1 && watched[1].fd == listener_ && (watched[1].revents & POLLIN)) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0 && way_ == Way::HangsUp) {
                ::close(fd);
            } else if (fd >= 0) {
                clients.push_back({fd, {}, {}, false, 0, {}, false, {}, false, false});
                ++open_;
            }
        }
        for (auto it = clients.begin(); it != clients.end();) {
            Client& c = *it;
            char buffer[4096];
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                it = hangUp(it);
                continue;
            }
            if (n > 0)
                c.read.append(buffer, n);
            if (const qsizetype end = c.read.indexOf("\r\n\r\n"); !c.head && end >= 0) {
                c.head = c.read.left(end).toLower();
                c.read.remove(0, end + 4);
            }
            // The answer starts once the request's head is read, or its
            // body where the answer depends on it. A document comes in
            // chunks.
            if (c.swallowing)
                c.read.clear();
            const bool wholeDocument = c.inDocument && lastChunkRead(c.read, c.document);
            if (c.inDocument)
                requestRead(c);
            if (wholeDocument) {
                ++documentsEnded_;
                c.inDocument = false;
                c.head.reset();
                if (!documentRead(c)) {
                    it = hangUp(it);
                    continue;
                }
            }
            if (c.head && !c.trickling && !c.inDocument && !c.swallowing) {
                const auto lengthAt = c.head->indexOf("content-length:");
                const qsizetype length = lengthAt < 0 ? 0 : c.head->mid(lengthAt + 15).split('\r').first().trimmed().toLongLong();
                const bool document = c.head->contains("transfer-encoding: chunked");
                if (way_ == Way::AsksForPassword) {
                    sendTo(c, PasswordAsked);
                    c.head.reset();
                } else if (way_ == Way::Trickles || (document && way_ == Way::TakesAJobThenTrickles)) {
                    c.trickling = true;
                    c.next = Clock::now();
                } else if (document) {
                    c.inDocument = true;
                    c.answeredEarly = false;
                    c.document.clear();
                } else if (c.read.size() >= length) {
                    const QByteArray request = c.read.left(length);
                    c.read.remove(0, length);
                    c.head.reset();
                    if (way_ == Way::AnswersTheJobInPartThenHangsUp && operationOf(request) == CreateJob) {
                        // A yes, cut short in its body.
                        const QByteArray answer = ippAnswer(request);
                        sendTo(c, answer.left(answer.indexOf("\r\n\r\n") + 12));
                    }
                    if (hangsUpOn(request)) {
                        it = hangUp(it);
                        continue;
                    }
                    if (const int job = cancelledJob(request)) {
                        const std::lock_guard lock(lock_);
                        cancelled_ << job;
                    }
                    sendTo(c, ippAnswer(request));
                }
            }
            if (c.trickling && Clock::now() >= c.next) {
                const char byte = c.sent < TrickleStart.size()
                                      ? TrickleStart[c.sent]
                                      : TrickleMore[(c.sent - TrickleStart.size()) % TrickleMore.size()];
                if (::send(c.fd, &byte, 1, MSG_NOSIGNAL) == 1)
                    ++c.sent;
                c.next += TrickleEvery;
            }
            ++it;
        }
    }
    for (const Client& c : clients)
        ::close(c.fd);
}
