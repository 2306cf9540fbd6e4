/*
 * Makes writes into one chosen file fail on purpose. Replacements for write, pwrite, pwrite64,
 * writev, pwritev, fallocate and fallocate64 are defined with C linkage, and each forwards to the
 * C library's own function found through dlsym(RTLD_NEXT). A DiskFault records the file's device
 * and inode and arms the fault. With ErrorPartWay, the first write into that file goes half
 * through and the next one fails with EIO; KilledPartWay kills the process after that half write;
 * NoRoomSetAside leaves writes alone and refuses space reservations. All of this state lives in
 * file-scope globals, so a second DiskFault overwrites the first.
 */
#include "DiskFault.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Once Failed, writes pass through whole again, so each fault strikes only once.
enum Stage { NotYet, HalfWritten, Failed };

std::atomic<bool> armed{false};
dev_t device = 0;
ino_t inode = 0;
DiskFault::Kind kind = DiskFault::Kind::ErrorPartWay;
std::atomic<int> stage{NotYet};
std::atomic<bool> struckOnce{false};

// The file is matched by device and inode, not by path: a descriptor opened under any of its names
// counts, while a new file renamed over it has a new inode and is left alone.
bool isTarget(int fd)
{
    struct stat st {};
    return armed && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == device && st.st_ino == inode;
}

// How many of n bytes a write into fd lets through, or -1 with errno set;
// killAfter when the program is to die once they are written.
ssize_t allowed(int fd, size_t n, bool& killAfter)
{
    killAfter = false;
    if (n == 0 || kind == DiskFault::Kind::NoRoomSetAside || stage == Failed || !isTarget(fd))
        return static_cast<ssize_t>(n);
    struckOnce = true;
    if (stage == NotYet) {
        stage = HalfWritten;
        killAfter = kind == DiskFault::Kind::KilledPartWay;
        // The first write into the target lets half through: 4096 bytes become 2048, and a 1-byte
        // write goes through whole. With writes of 100, 100 and 100, the results are 50, then -1
        // with EIO, then 100.
        return static_cast<ssize_t>(n > 1 ? n / 2 : n);
    }
    stage = Failed;
    errno = EIO;
    return -1;
}

// RTLD_NEXT finds the next definition after this one in lookup order, which is the C library's
// function.
template <typename F>
F* real(const char* name)
{
    return reinterpret_cast<F*>(::dlsym(RTLD_NEXT, name));
}

// fsync puts the half write on the disk before SIGKILL, which cannot be caught, so no cleanup in
// the process runs afterwards.
ssize_t after(int fd, ssize_t written, bool killAfter)
{
    if (killAfter) {
        // What was written is on the disk, as after a crash it would be.
        ::fsync(fd);
        ::raise(SIGKILL);
    }
    return written;
}

size_t total(const iovec* v, int count)
{
    size_t n = 0;
    for (int i = 0; i < count; ++i)
        n += v[i].iov_len;
    return n;
}

// Under NoRoomSetAside every reservation on the target is refused, not just the first, with
// EOPNOTSUPP.
bool reservationRefused(int fd)
{
    if (kind != DiskFault::Kind::NoRoomSetAside || !isTarget(fd))
        return false;
    struckOnce = true;
    errno = EOPNOTSUPP;
    return true;
}

} // namespace

// A missing file adds a test failure and leaves the fault unarmed. Otherwise stage and struckOnce
// are reset, and armed is set last, after the target and kind are in place.
DiskFault::DiskFault(const QString& path, Kind k)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        ADD_FAILURE() << "no file to strike at " << path.toStdString();
        return;
    }
    device = st.st_dev;
    inode = st.st_ino;
    kind = k;
    stage = NotYet;
    struckOnce = false;
    armed = true;
}

DiskFault::~DiskFault()
{
    armed = false;
}

bool DiskFault::struck() const
{
    return struckOnce;
}

// A write of n bytes into fd, as much of it as is let through by write(let).
template <typename Write>
ssize_t struck(int fd, size_t n, Write write)
{
    // A refusal from allowed returns -1 with its errno and never calls the real write; the real
    // write may still write less than let.
    bool killAfter = false;
    const ssize_t let = allowed(fd, n, killAfter);
    return let < 0 ? -1 : after(fd, write(static_cast<size_t>(let)), killAfter);
}

extern "C" {

ssize_t write(int fd, const void* buffer, size_t n)
{
    // The C library's write is looked up once, on the first call.
    static auto* const next = real<ssize_t(int, const void*, size_t)>("write");
    return struck(fd, n, [&](size_t let) { return next(fd, buffer, let); });
}

ssize_t pwrite(int fd, const void* buffer, size_t n, off_t at)
{
    static auto* const next = real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return struck(fd, n, [&](size_t let) { return next(fd, buffer, let, at); });
}

ssize_t pwrite64(int fd, const void* buffer, size_t n, off64_t at)
{
    static auto* const next = real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return struck(fd, n, [&](size_t let) { return next(fd, buffer, let, at); });
}

// A vector let through in part is written as that much of its first buffer.
ssize_t writev(int fd, const iovec* v, int count)
{
    static auto* const next = real<ssize_t(int, const iovec*, int)>("writev");
    static auto* const one = real<ssize_t(int, const void*, size_t)>("write");
    // When only part of the total is let through, just the first buffer is written, up to that
    // limit: with buffers of 10 and 90 bytes and let = 50, only 10 bytes are written.
    const size_t n = total(v, count);
    return struck(fd, n, [&](size_t let) {
        return let == n ? next(fd, v, count) : one(fd, v[0].iov_base, std::min(v[0].iov_len, let));
    });
}

ssize_t pwritev(int fd, const iovec* v, int count, off_t at)
{
    static auto* const next = real<ssize_t(int, const iovec*, int, off_t)>("pwritev");
    static auto* const one = real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    const size_t n = total(v, count);
    return struck(fd, n, [&](size_t let) {
        return let == n ? next(fd, v, count, at) : one(fd, v[0].iov_base, std::min(v[0].iov_len, let), at);
    });
}

int fallocate(int fd, int mode, off_t at, off_t length)
{
    static auto* const next = real<int(int, int, off_t, off_t)>("fallocate");
    return reservationRefused(fd) ? -1 : next(fd, mode, at, length);
}

int fallocate64(int fd, int mode, off64_t at, off64_t length)
{
    static auto* const next = real<int(int, int, off64_t, off64_t)>("fallocate64");
    return reservationRefused(fd) ? -1 : next(fd, mode, at, length);
}

} // extern "C"
