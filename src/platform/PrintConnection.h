#pragma once

// The print jobs' transport: where the print service is, a connection to it,
// and the watcher that cuts a job's connection once its time is up or the
// program ends. What is said on the connection is PrintService.cpp's.

#include <QByteArray>
#include <QString>

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::printing {

using Clock = std::chrono::steady_clock;

// Watches a job's connection to the service and cuts it once its time is up
// or the program ends. The print library asks whether to go on only after a
// silence, so a service that answers a byte at a time would hold the job for
// ever; a socket shut under it ends whatever it waits on.
class ConnectionWatch {
public:
    ConnectionWatch() : watcher_([this] { watch(); }) {}
    ~ConnectionWatch() { close(); }
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    // The exchange that starts now has until then, even as the program
    // ends; one cut before is not any more.
    void give(Clock::time_point until);

    // On the job's thread, whenever the library may be on a new socket: the
    // watcher cuts the one in use. It keeps a copy of its own, so it never
    // cuts a number the library has closed and another part of the program
    // reopened.
    void follow(http_t* http);

    // Before the library closes the connection.
    void release();

    // As the program ends: the exchange is cut now, and a name still being
    // looked up is never taken to the library.
    void end();

    bool cut() const;
    bool ending() const;

    // What the library's connect looks at to give up.
    int* cancelFlag() { return &cancel_; }

    // Around the look-up of the service's address, which nothing can cut
    // short: a thread in it may be left as the program ends, as it never
    // goes on into the library then.
    void lookingUp();
    bool lookedUp();
    bool isLookingUp() const;

    // Once the job is over.
    void close();

private:
    void watch();
    void cutNow();
    void dropCopy();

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
    std::thread watcher_; // last: it starts on a whole watch
};

struct FreeAddresses {
    void operator()(http_addrlist_t* list) const;
};
using Addresses = std::unique_ptr<http_addrlist_t, FreeAddresses>;

// The service's addresses, looked up here rather than by the print library:
// see ConnectionWatch::lookingUp. Empty, with why, when there are none.
Addresses lookUp(const QByteArray& host, int port, QString* why);

// Where the service is, as the print library names it.
struct Service {
    QByteArray server;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    Addresses addresses;
};

// A connection to the service that watch cuts once its time is up; until is
// the connect's own limit. Null, with the errno of the failed connect in
// error, when there is none.
http_t* connectTo(const Service& service, ConnectionWatch& watch, Clock::time_point until, int* error);

// Closes a connection connectTo made.
struct CloseConnection {
    ConnectionWatch* watch;
    void operator()(http_t* http) const
    {
        watch->release();
        httpClose(http);
    }
};

} // namespace platform::printing
