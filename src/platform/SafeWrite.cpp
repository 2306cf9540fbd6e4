#include "SafeWrite.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Why a name that holds something other than a regular file cannot be used.
QString notARegularFile(mode_t mode)
{
    QString what;
    if (S_ISDIR(mode))
        what = QStringLiteral("a folder");
    else if (S_ISFIFO(mode))
        what = QStringLiteral("a named pipe");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        what = QStringLiteral("a device");
    else if (S_ISSOCK(mode))
        what = QStringLiteral("a socket");
    else
        what = QStringLiteral("something else");
    return QStringLiteral("it is %1, not a regular file").arg(what);
}

} // namespace

bool writeFileSafely(const QString& path, const QByteArray& data, QString* error)
{
    auto fail = [error](int code) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    };
    // The temporary file would be renamed over whatever the name holds: a
    // pipe or a device would be replaced by a file, and a write to it would
    // have effects of its own.
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    const bool exists = ::stat(name.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        if (error)
            *error = notARegularFile(st.st_mode);
        return false;
    }
    // A link is written through: its target is the file replaced.
    QByteArray target = name;
    struct stat link {};
    if (exists && ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* resolved = ::realpath(name.constData(), nullptr);
        if (!resolved)
            return fail(errno);
        target = resolved;
        std::free(resolved);
    }

    // The temporary file has a short name of its own beside the target, so
    // any name the folder takes can be replaced: the target's name with
    // something added would be too long for the longest names.
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/.lt-" +
                    QByteArray::number(QRandomGenerator::global()->generate() & 0xffffff, 36) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);
    auto discard = [&](int code) {
        ::unlink(temporary.constData());
        return fail(code);
    };
    auto abandon = [&](int code) {
        ::close(fd);
        return discard(code);
    };
    // A replaced file keeps who may read and write it.
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0)
        return abandon(errno);
    // Written on until the system refuses, which brings out why (a full
    // disk, say).
    qint64 written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, static_cast<size_t>(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return abandon(n < 0 ? errno : ENOSPC);
        written += n;
    }
    // On the disk before it takes the old file's place.
    if (::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0)
        return discard(errno);
    return true;
}

std::optional<QByteArray> readRegularFileStart(const QString& path, qint64 maxBytes)
{
    // Opening a device can have effects of its own, and opening a pipe wakes
    // its writer: the name is looked at first, and the file opened is checked
    // to be the one looked at.
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return std::nullopt;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace platform
