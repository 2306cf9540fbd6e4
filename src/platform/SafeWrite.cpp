#include "SafeWrite.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <utility>
#include <vector>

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

bool failed(QString* error, int code)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

QByteArray folderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray inFolder(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Where the links path names lead in the end; errno set when nowhere.
std::optional<QByteArray> followLinks(QByteArray path)
{
    // As many links as the system itself follows in one name.
    for (int hop = 0; hop <= 40; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt; // not there: written anew
        if (!S_ISLNK(st.st_mode))
            return path;
        char to[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), to, sizeof to);
        if (n < 0)
            return std::nullopt;
        if (static_cast<size_t>(n) >= sizeof to) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        const QByteArray next(to, n);
        path = next.startsWith('/') ? next : inFolder(folderOf(path), next);
    }
    errno = ELOOP;
    return std::nullopt;
}

// A new file of a short name of its own in folder, so any name the folder
// takes can be replaced: the target's name with something added would be
// too long for the longest names. Its descriptor, or -1 with errno set.
int createTemporary(const QByteArray& folder, mode_t mode, QByteArray& name, int access = O_WRONLY)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = inFolder(folder, ".lt-" + QByteArray::number(QRandomGenerator::global()->generate() & 0xffffff, 36) +
                                    ".tmp");
        const int fd = ::open(name.constData(), access | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of data at offset at, on until the system refuses, which
// brings out why (a full disk, say); 0 or the error.
int writeAll(int fd, const QByteArray& data, off_t at = 0)
{
    qint64 written = 0;
    while (written < data.size()) {
        const ssize_t n = ::pwrite(fd, data.constData() + written, static_cast<size_t>(data.size() - written),
                                   at + static_cast<off_t>(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        written += n;
    }
    return 0;
}

// The rename is on the disk only once its folder is. A folder the user may
// not read cannot be opened to be synced, and some file systems sync none.
int syncFolder(const QByteArray& folder)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno == EACCES ? 0 : errno;
    const int code = ::fsync(dir) == 0 || errno == EINVAL ? 0 : errno;
    ::close(dir);
    return code;
}

// Copies size bytes from the start of one file to the start of another;
// 0 or the error. Ends early, with what was there, should the first file
// be shorter.
int copyStart(int from, int to, off_t size, off_t* copied = nullptr)
{
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    off_t at = 0;
    while (at < size) {
        const ssize_t n = ::pread(from, chunk.data(), static_cast<size_t>(std::min<off_t>(chunk.size(), size - at)), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        if (const int code = writeAll(to, QByteArray::fromRawData(chunk.constData(), n), at))
            return code;
        at += n;
    }
    if (copied)
        *copied = at;
    return 0;
}

// Why a save that must write over a file in place cannot keep a copy of
// what it holds.
QString noCopy(const QString& why)
{
    return QStringLiteral("a copy of what the file holds could not be made beside it first (%1); the file was left "
                          "as it was")
        .arg(why);
}

QString noCopy(int code)
{
    return noCopy(QString::fromLocal8Bit(std::strerror(code)));
}

// The name of the copy that keeps what a file held while it is written
// over, beside it, by the file's own name: "report (old copy).rtf", then
// "report (old copy 2).rtf". The longest names give way before the
// extension, a whole character at a time.
QByteArray copyName(const QByteArray& name, int number)
{
    constexpr qsizetype NameMax = 255;
    const QByteArray mark = number == 1 ? QByteArray(" (old copy)") : " (old copy " + QByteArray::number(number) + ')';
    qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || name.size() - dot + mark.size() >= NameMax)
        dot = name.size();
    QByteArray stem = name.left(dot);
    const QByteArray extension = name.mid(dot);
    qsizetype keep = std::min(stem.size(), NameMax - mark.size() - extension.size());
    while (keep > 0 && keep < stem.size() && (static_cast<unsigned char>(stem[keep]) & 0xc0) == 0x80)
        --keep; // not within a character
    stem.truncate(keep);
    return stem + mark + extension;
}

// A copy of what a file held: its name, an open descriptor of it, and how
// much it holds.
struct KeptCopy {
    QByteArray name;
    int fd = -1;
    off_t size = 0;
};

// Keeps what the file (fd, at target) holds, whole and on the disk, in a
// copy beside it, which takes its name only once it is whole; nothing, with
// the reason in error, where it cannot be made.
std::optional<KeptCopy> keepCopy(const QByteArray& target, int fd, const struct stat& st, QString* error)
{
    const QByteArray folder = folderOf(target);
    QByteArray temporary; // the copy's name so far
    KeptCopy copy;
    copy.fd = createTemporary(folder, 0600, temporary, O_RDWR);
    if (copy.fd < 0) {
        if (error)
            *error = noCopy(errno);
        return std::nullopt;
    }
    auto abandon = [&](int code) {
        ::close(copy.fd);
        ::unlink(temporary.constData());
        if (error)
            *error = noCopy(code);
        return std::nullopt;
    };
    // Its owner's, where the user may say so (root): it is theirs.
    if (::fchown(copy.fd, st.st_uid, st.st_gid) != 0 && errno != EPERM && errno != EINVAL)
        return abandon(errno);
    if (const int code = copyStart(fd, copy.fd, st.st_size, &copy.size))
        return abandon(code);
    if (::fsync(copy.fd) != 0)
        return abandon(errno);
    // Under a name of its own only once whole; no file of the user's is
    // ever replaced by it.
    const int slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    for (int number = 1;; ++number) {
        copy.name = inFolder(folder, copyName(name, number));
        int moved = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, copy.name.constData(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system that cannot rename so: a second name, which
            // is never one taken.
            moved = ::link(temporary.constData(), copy.name.constData());
            if (moved == 0)
                ::unlink(temporary.constData());
        }
        if (moved == 0)
            break;
        if (errno != EEXIST || number == 100)
            return abandon(errno);
    }
    temporary = copy.name;
    if (const int code = syncFolder(folder))
        return abandon(code);
    return copy;
}

// Writes over the file itself, which keeps its owner, group, permissions,
// attributes and names. What it held is kept in a copy beside it until the
// new content is on the disk: a failure puts it back, and should the
// program die meanwhile, it is in the copy, whole. Room for the new
// content is set aside first where the file system can, so a full disk
// leaves the file as it was.
bool writeInPlace(const QByteArray& target, const QByteArray& data, QString* error)
{
    int fd = ::open(target.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        // The user may write it but not read it: what it holds could not
        // be kept.
        const int writable = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (writable >= 0) {
            ::close(writable);
            if (error)
                *error = noCopy(QStringLiteral("the file cannot be read"));
            return false;
        }
        errno = EACCES;
    }
    if (fd < 0)
        return failed(error, errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int code = errno;
        ::close(fd);
        return failed(error, code);
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        if (error)
            *error = notARegularFile(opened.st_mode);
        return false;
    }
    std::optional<KeptCopy> copy = keepCopy(target, fd, opened, error);
    if (!copy) {
        ::close(fd);
        return false;
    }
    const auto dropCopy = [&] {
        ::close(copy->fd);
        ::unlink(copy->name.constData());
        syncFolder(folderOf(target));
    };
    // Nothing of the file has changed yet.
    const auto refuse = [&](int code) {
        ::close(fd);
        dropCopy();
        return failed(error, code);
    };
    // What it held goes back; where even that fails, the copy stays and
    // says where it is.
    const auto putBack = [&](int code) {
        if (fd < 0)
            fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        bool back = fd >= 0 && copyStart(copy->fd, fd, copy->size) == 0 && ::ftruncate(fd, copy->size) == 0 &&
                    ::fsync(fd) == 0;
        if (fd >= 0 && ::close(fd) != 0)
            back = false;
        if (back) {
            dropCopy();
            return failed(error, code);
        }
        ::close(copy->fd);
        if (error)
            *error = QStringLiteral("%1; what the file held before is kept in \"%2\"")
                         .arg(QString::fromLocal8Bit(std::strerror(code)), QFile::decodeName(copy->name));
        return false;
    };
    if (!data.isEmpty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, data.size()) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        return refuse(errno);
    if (const int code = writeAll(fd, data))
        return putBack(code);
    if (::ftruncate(fd, data.size()) != 0 || ::fsync(fd) != 0)
        return putBack(errno);
    if (::close(std::exchange(fd, -1)) != 0)
        return putBack(errno);
    dropCopy();
    return true;
}

// What read (one of the listxattr or getxattr calls) gives, read again
// should it grow meanwhile; nothing, with errno set, where it cannot be read
// (ENODATA: the attribute is gone).
template <typename Read>
std::optional<QByteArray> readWhole(Read read)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t n = read(value.data(), static_cast<size_t>(value.size()));
        if (n < 0 && errno == ERANGE)
            continue; // more came meanwhile
        if (n < 0)
            return std::nullopt;
        value.truncate(n);
        return value;
    }
    errno = ERANGE;
    return std::nullopt;
}

// The names of a file's extended attributes, listed by list (one of the
// listxattr calls); none where the file system keeps none.
template <typename List>
std::optional<std::vector<QByteArray>> attributeNames(List list)
{
    const std::optional<QByteArray> all = readWhole(list);
    if (!all)
        return errno == ENOTSUP ? std::optional(std::vector<QByteArray>()) : std::nullopt;
    std::vector<QByteArray> names;
    for (const QByteArray& name : all->split('\0'))
        if (!name.isEmpty())
            names.push_back(name);
    return names;
}

constexpr char AccessList[] = "system.posix_acl_access";

// Gives the new file (fd) the extended attributes of the old one (path),
// its access list among them, and takes from it those the old one has not
// (an access list the folder's default one gave it, say), so the same
// users may do the same with it. False when any cannot be read or given
// (an attribute only the system may set, say): the old file is then
// written in place, so that none is lost.
bool giveAttributesOf(const QByteArray& path, int fd)
{
    const char* name = path.constData();
    const auto oldNames = attributeNames([name](char* to, size_t size) { return ::listxattr(name, to, size); });
    const auto newNames = attributeNames([fd](char* to, size_t size) { return ::flistxattr(fd, to, size); });
    if (!oldNames || !newNames)
        return false;
    for (const QByteArray& attribute : *newNames) {
        if (std::find(oldNames->begin(), oldNames->end(), attribute) == oldNames->end() &&
            ::fremovexattr(fd, attribute.constData()) != 0 && errno != ENODATA)
            return false;
    }
    // The access list last: it sets the permissions too, and the owner's
    // might no longer let the others be given.
    std::vector<QByteArray> ordered;
    for (const QByteArray& attribute : *oldNames)
        if (attribute != AccessList)
            ordered.push_back(attribute);
    if (ordered.size() < oldNames->size())
        ordered.emplace_back(AccessList);
    for (const QByteArray& attribute : ordered) {
        const char* key = attribute.constData();
        const auto value = readWhole([name, key](char* to, size_t size) { return ::getxattr(name, key, to, size); });
        if (!value) {
            if (errno == ENODATA)
                continue; // taken away meanwhile
            return false;
        }
        // Where the new file has it already, it is left alone: the system
        // may refuse to set even the same value (a security label, say).
        const auto held = readWhole([fd, key](char* to, size_t size) { return ::fgetxattr(fd, key, to, size); });
        if (held && *held == *value)
            continue;
        if (::fsetxattr(fd, key, value->constData(), static_cast<size_t>(value->size()), 0) != 0)
            return false;
    }
    return true;
}

} // namespace

QString fileWrittenFor(const QString& path, QString* error)
{
    const std::optional<QByteArray> target = followLinks(QFile::encodeName(path));
    if (!target) {
        failed(error, errno);
        return {};
    }
    return QFile::decodeName(*target);
}

bool writeFileSafely(const QString& path, const QByteArray& data, QString* error)
{
    // A link is written through, to the end of its links.
    const std::optional<QByteArray> found = followLinks(QFile::encodeName(path));
    if (!found)
        return failed(error, errno);
    const QByteArray& target = *found;
    // The temporary file would be renamed over whatever the name holds: a
    // pipe or a device would be replaced by a file, and a write to it would
    // have effects of its own.
    struct stat st {};
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        if (error)
            *error = notARegularFile(st.st_mode);
        return false;
    }

    // Every name of a file with more than one is to hold what is saved: a
    // new file would take the place of one alone.
    if (exists && st.st_nlink > 1)
        return writeInPlace(target, data, error);

    // Made readable by others only once it is the old file's.
    const QByteArray folder = folderOf(target);
    QByteArray temporary;
    const int fd = createTemporary(folder, exists ? 0600 : 0666, temporary);
    if (fd < 0)
        return failed(error, errno);
    auto discard = [&](int code) {
        ::unlink(temporary.constData());
        return failed(error, code);
    };
    auto abandon = [&](int code) {
        ::close(fd);
        return discard(code);
    };
    auto inPlace = [&] {
        ::close(fd);
        ::unlink(temporary.constData());
        return writeInPlace(target, data, error);
    };
    // A replaced file keeps who owns it, who may read and write it, and
    // every attribute it has; the owner first, as a new owner clears the
    // set-id bits and some attributes.
    if (exists) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return abandon(errno);
        if ((made.st_uid != st.st_uid || made.st_gid != st.st_gid) && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            if (errno != EPERM && errno != EINVAL)
                return abandon(errno);
            return inPlace();
        }
    }
    if (const int code = writeAll(fd, data))
        return abandon(code);
    if (exists) {
        // After the content, whose writing clears the set-id bits and file
        // capabilities: the old file's attributes, then its permissions,
        // which leave an access list as it was given.
        if (!giveAttributesOf(target, fd))
            return inPlace();
        if (::fchmod(fd, st.st_mode & 07777) != 0)
            return abandon(errno);
    }
    // On the disk before it takes the old file's place.
    if (::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0)
        return discard(errno);
    if (const int code = syncFolder(folder))
        return failed(error, code);
    return true;
}

bool canCreateFileIn(const QString& folder, QString* error)
{
    const QByteArray name = QFile::encodeName(folder);
    // A file of no name, gone when closed.
    int fd = ::open(name.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return failed(error, errno);
    // A file system that has none: a named one, removed at once.
    QByteArray temporary;
    fd = createTemporary(name, 0600, temporary);
    if (fd < 0) {
        // The system says a folder that is there is not (/proc, say).
        struct stat st {};
        if (errno == ENOENT && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            if (error)
                *error = QStringLiteral("it takes no new files");
            return false;
        }
        return failed(error, errno);
    }
    ::close(fd);
    ::unlink(temporary.constData());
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
