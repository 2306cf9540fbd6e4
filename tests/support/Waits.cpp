/*
 * Helpers that wait on signs of progress, each bounded by DefaultMs. postedEventsHandled waits
 * first for a callback queued through platform::inTurn, then for a zero timer; buttonsReleased
 * polls every widget for a pressed button before doing the same. PipeGuard and HangGuard each
 * start a watcher thread in their constructor that sleeps on a condition variable until done_ is
 * set; the destructor sets it, notifies and joins.
 */
#include "Waits.h"

#include "InputGate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <unistd.h>

namespace testwait {

bool postedEventsHandled()
{
    // Behind the input that waits its turn first, then behind what the last
    // of it posted.
    const auto turn = std::make_shared<bool>(false);
    // Shared flags keep a callback that runs after a timed-out wait writing to live memory.
    platform::inTurn([turn] { *turn = true; });
    if (!QTest::qWaitFor([&] { return *turn; }, DefaultMs))
        return false;
    const auto ran = std::make_shared<bool>(false);
    // A zero timer fires only after the events posted before it have been delivered.
    QTimer::singleShot(0, qApp, [ran] { *ran = true; });
    return QTest::qWaitFor([&] { return *ran; }, DefaultMs);
}

bool buttonsReleased()
{
    const auto noneDown = [] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown())
                return false;
        return true;
    };
    return QTest::qWaitFor(noneDown, DefaultMs) && postedEventsHandled();
}

bool becomesActive(const QWidget* w)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, DefaultMs);
}

// watcher_ is the last member, so the thread starts only after the mutex, condition and flags
// exist.
PipeGuard::PipeGuard(QString path) : path_(std::move(path)), watcher_([this] { watch(); }) {}

PipeGuard::~PipeGuard()
{
    done();
    // Joined before the members the thread reads are destroyed.
    watcher_.join();
}

void PipeGuard::done()
{
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    doneChanged_.notify_all();
}

bool PipeGuard::letGo() const
{
    const std::lock_guard lock(mutex_);
    return letGo_;
}

void PipeGuard::watch()
{
    using namespace std::chrono;
    std::unique_lock lock(mutex_);
    // Done within the default wait: return, leaving letGo_ false.
    if (doneChanged_.wait_for(lock, milliseconds(DefaultMs), [this] { return done_; }))
        return;
    letGo_ = true;
    const QByteArray path = QFile::encodeName(path_);
    const auto giveUp = steady_clock::now() + milliseconds(DefaultMs);
    // An open for reading waits for a writer, one for writing for a reader:
    // each end opened and closed lets the other go.
    while (!doneChanged_.wait_for(lock, milliseconds(10), [this] { return done_; })) {
        if (steady_clock::now() > giveUp) {
            std::fprintf(stderr, "still waiting on the pipe %s after it was let go\n", path.constData());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        // O_NONBLOCK keeps this thread from waiting itself; a failed open, such as writing with no
        // reader yet, is simply retried 10 ms later.
        for (int mode : {O_WRONLY, O_RDONLY}) {
            const int fd = ::open(path.constData(), mode | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }
}

HangGuard::HangGuard(std::string what)
    : what_(std::move(what)), watcher_([this] {
          std::unique_lock lock(mutex_);
          // 4 × 5000 = 20000 ms before the program is ended.
          if (doneChanged_.wait_for(lock, std::chrono::milliseconds(4 * DefaultMs), [this] { return done_; }))
              return;
          std::fprintf(stderr, "hung: %s\n", what_.c_str());
          std::fflush(stderr);
          std::_Exit(EXIT_FAILURE);
      })
{
}

HangGuard::~HangGuard()
{
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    doneChanged_.notify_all();
    watcher_.join();
}

} // namespace testwait
