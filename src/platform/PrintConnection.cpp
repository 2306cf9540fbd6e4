#include "PrintConnection.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform::printing {

namespace {

using std::chrono::milliseconds;

// How long the print library waits in silence before it asks whether to go
// on.
constexpr double SilenceSeconds = 0.1;

// Called by the print library whenever it has waited a moment in silence.
int keepWaiting(http_t* http, void* data)
{
    auto& watch = *static_cast<ConnectionWatch*>(data);
    watch.follow(http); // it may have connected anew
    return !watch.cut();
}

} // namespace

void ConnectionWatch::give(Clock::time_point until)
{
    {
        const std::lock_guard lock(m_);
        until_ = until;
        cut_ = false;
        std::atomic_ref<int>(cancel_).store(0);
    }
    changed_.notify_all();
}

void ConnectionWatch::follow(http_t* http)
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

void ConnectionWatch::release()
{
    const std::lock_guard lock(m_);
    dropCopy();
    followed_ = -1;
}

void ConnectionWatch::end()
{
    {
        const std::lock_guard lock(m_);
        ending_ = true;
        cutNow();
    }
    changed_.notify_all();
}

bool ConnectionWatch::cut() const
{
    const std::lock_guard lock(m_);
    return cut_;
}

bool ConnectionWatch::ending() const
{
    const std::lock_guard lock(m_);
    return ending_;
}

void ConnectionWatch::lookingUp()
{
    const std::lock_guard lock(m_);
    lookingUp_ = true;
}

bool ConnectionWatch::lookedUp()
{
    const std::lock_guard lock(m_);
    lookingUp_ = false;
    return !ending_;
}

bool ConnectionWatch::isLookingUp() const
{
    const std::lock_guard lock(m_);
    return lookingUp_;
}

void ConnectionWatch::close()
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

void ConnectionWatch::watch()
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

void ConnectionWatch::cutNow()
{
    cut_ = true;
    std::atomic_ref<int>(cancel_).store(1);
    if (copy_ >= 0)
        ::shutdown(copy_, SHUT_RDWR);
}

void ConnectionWatch::dropCopy()
{
    if (copy_ >= 0)
        ::close(copy_);
    copy_ = -1;
}

void FreeAddresses::operator()(http_addrlist_t* list) const
{
    while (list) {
        http_addrlist_t* next = list->next;
        std::free(list);
        list = next;
    }
}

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

http_t* connectTo(const Service& service, ConnectionWatch& watch, Clock::time_point until, int* error)
{
    http_t* http = httpConnect2(service.server.constData(), service.port, service.addresses.get(), AF_UNSPEC,
                                service.encryption, 1, 0, nullptr);
    if (!http) {
        *error = ENOMEM;
        return nullptr;
    }
    httpSetTimeout(http, SilenceSeconds, keepWaiting, &watch);
    const long long ms = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
    if (ms <= 0 || httpReconnect2(http, static_cast<int>(std::min<long long>(ms, INT_MAX)), watch.cancelFlag()) != 0) {
        *error = ms <= 0 ? ETIMEDOUT : httpError(http);
        httpClose(http);
        return nullptr;
    }
    watch.follow(http);
    return http;
}

} // namespace platform::printing
