#pragma once

#include "DiskFault.h"
#include "FakeDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <grp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// What every save of the program is checked against: names that hold no
// regular file, a link to one, and a full disk. A save under test is a
// function that saves through its window to the path given.
namespace savetargets {

using Save = std::function<void(const QString& path)>;

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline bool lstatOf(const QString& path, struct stat& st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A file's owner, group and permissions are those given.
inline void expectOwnerGroupAndMode(const struct stat& st, uid_t owner, gid_t group, mode_t mode)
{
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, mode & 07777);
}

inline bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the name stays
    return bound;
}

// Saves to path, which says nothing to the user; what path then holds. A
// save to a plain new name is the reference for the others.
inline QByteArray quietSave(const Save& save, FakeDesktop& desk, const QString& path)
{
    desk.messages.clear();
    save(path);
    EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().text.toStdString();
    return fileBytes(path);
}

// A named pipe, a folder and a socket under dir, each refused before
// anything is written, with a message that names it and says why, and each
// left as it was. failure is the message's start, with %1 for the path.
inline void expectNoRegularFileRefused(const Save& save, FakeDesktop& desk, const QString& dir,
                                       const QString& failure, const QString& extension)
{
    struct Case {
        QString name, why;
        std::function<bool(const QString&)> make;
    };
    const Case cases[] = {
        {QStringLiteral("pipe"), QStringLiteral("it is a named pipe, not a regular file"),
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {QStringLiteral("folder"), QStringLiteral("it is a folder, not a regular file"),
         [](const QString& p) { return QDir().mkdir(p); }},
        {QStringLiteral("socket"), QStringLiteral("it is a socket, not a regular file"), makeSocket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir + QLatin1Char('/') + c.name + extension;
        ASSERT_TRUE(c.make(path));
        struct stat before {};
        ASSERT_TRUE(lstatOf(path, before));
        const QStringList others = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        desk.messages.clear();
        save(path);
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text.toStdString(), (failure.arg(path) + c.why).toStdString());
        EXPECT_EQ(desk.messages[0].icon, platform::MsgIcon::Critical);
        struct stat after {};
        ASSERT_TRUE(lstatOf(path, after));
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), others)
            << "a temporary file was left";
        if (c.name == QStringLiteral("folder")) {
            EXPECT_TRUE(QDir(path).isEmpty());
        }
    }
}

// A link is saved through and stays a link, whether its file is there yet
// or not, its target read from the link's own folder, through a chain of
// links too: the file at the end gets what a save to a plain name gets.
inline void expectLinkSavedThrough(const Save& save, FakeDesktop& desk, const QString& dir,
                                   const QString& extension)
{
    const QByteArray expected = quietSave(save, desk, dir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(expected.isEmpty());
    const QString there = dir + QStringLiteral("/there");
    ASSERT_TRUE(QDir().mkdir(there));
    struct Link {
        const char* name;
        QString link;
        QStringList chain; // what each link holds, from the one saved to
        QString file;      // where the save goes
        bool fileThere;
    };
    const Link links[] = {
        {"a link to a file", dir + QStringLiteral("/link") + extension, {there + QStringLiteral("/old") + extension},
         there + QStringLiteral("/old") + extension, true},
        {"a link to a file not there yet", dir + QStringLiteral("/new") + extension,
         {there + QStringLiteral("/new") + extension}, there + QStringLiteral("/new") + extension, false},
        {"a relative link to a file not there yet", dir + QStringLiteral("/relative") + extension,
         {QStringLiteral("there/relative") + extension}, there + QStringLiteral("/relative") + extension, false},
        {"a chain of links to a file not there yet", dir + QStringLiteral("/chain") + extension,
         {QStringLiteral("there/middle") + extension, QStringLiteral("../end") + extension},
         dir + QStringLiteral("/end") + extension, false},
    };
    for (const Link& l : links) {
        SCOPED_TRACE(l.name);
        if (l.fileThere) {
            ASSERT_TRUE(writeBytes(l.file, "what was there before"));
        }
        // Each link of the chain, and what it holds.
        std::vector<std::pair<QString, QString>> chain;
        QString at = l.link;
        for (const QString& to : l.chain) {
            chain.emplace_back(at, to);
            ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()), 0);
            at = to.startsWith(QLatin1Char('/')) ? to : QFileInfo(at).absolutePath() + QLatin1Char('/') + to;
        }

        quietSave(save, desk, l.link);
        for (const auto& [link, to] : chain) {
            char held[4096];
            const ssize_t n = ::readlink(QFile::encodeName(link).constData(), held, sizeof held);
            ASSERT_GT(n, 0) << link.toStdString() << " is no longer a link";
            EXPECT_EQ(QByteArray(held, n), QFile::encodeName(to));
        }
        struct stat st {};
        ASSERT_TRUE(lstatOf(l.file, st)) << l.file.toStdString() << " was not written";
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(fileBytes(l.file), expected);
    }
}

// Acts as another user, nobody's ids and group alone, while it lives where
// the tests run as root, so that the system refuses what it refuses a user;
// everything is given back after. Elsewhere it changes nothing.
class AsOtherUser {
public:
    static constexpr uid_t Uid = 65534;
    static constexpr gid_t Gid = 65534;

    AsOtherUser()
    {
        if (::geteuid() != 0)
            return;
        groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        groups_.resize(static_cast<std::size_t>(::getgroups(static_cast<int>(groups_.size()), groups_.data())));
        gid_ = ::getegid();
        dumpable_ = ::prctl(PR_GET_DUMPABLE);
        active_ = true;
        const gid_t only = Gid;
        if (::setgroups(1, &only) != 0 || ::setresgid(-1, Gid, -1) != 0 || ::setresuid(-1, Uid, -1) != 0)
            ADD_FAILURE() << "could not act as another user: " << std::strerror(errno);
    }
    ~AsOtherUser()
    {
        if (!active_)
            return;
        // Without its ids the process is another program: nothing after
        // could be trusted.
        if (::setresuid(-1, 0, -1) != 0 || ::setresgid(-1, gid_, -1) != 0 ||
            ::setgroups(groups_.size(), groups_.data()) != 0 || ::prctl(PR_SET_DUMPABLE, dumpable_) != 0) {
            std::perror("giving back the ids");
            std::abort();
        }
    }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;

private:
    std::vector<gid_t> groups_;
    gid_t gid_ = 0;
    int dumpable_ = 1;
    bool active_ = false;
};

// A file of another user and group, mode 640, saved over as root, keeps
// its owner, group and mode, and holds what a save to a plain name writes.
inline void expectOwnerGroupAndModeKept(const Save& save, FakeDesktop& desk, const QString& dir,
                                        const QString& extension)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QByteArray expected = quietSave(save, desk, dir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(expected.isEmpty());
    const QString path = dir + QStringLiteral("/theirs") + extension;
    ASSERT_TRUE(writeBytes(path, "an older file of another user"));
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), AsOtherUser::Uid, AsOtherUser::Gid), 0);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);

    EXPECT_EQ(quietSave(save, desk, path), expected);
    struct stat st {};
    ASSERT_TRUE(lstatOf(path, st));
    expectOwnerGroupAndMode(st, AsOtherUser::Uid, AsOtherUser::Gid, 0640);
}

// A file with more than one name, saved to through each kind of name (one
// of its names, one in another folder, a link to one), stays the one file:
// every name holds what a save to a plain name writes, and nothing is left
// beside any of them.
inline void expectEveryNameHoldsTheSave(const Save& save, FakeDesktop& desk, const QString& dir,
                                        const QString& extension)
{
    const QByteArray expected = quietSave(save, desk, dir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(expected.isEmpty());
    const QString folder = dir + QStringLiteral("/names");
    const QString other = folder + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(other));
    const QString one = folder + QStringLiteral("/one") + extension;
    const QString two = folder + QStringLiteral("/two") + extension;
    const QString three = other + QStringLiteral("/three") + extension;
    const QString link = folder + QStringLiteral("/link") + extension;
    ASSERT_EQ(::symlink((QByteArray("two") + QFile::encodeName(extension)).constData(),
                        QFile::encodeName(link).constData()),
              0);
    const QString savedTo[] = {one, three, link};
    for (const QString& path : savedTo) {
        SCOPED_TRACE(path.toStdString());
        // Longer than what is saved, which must not end in what is left of it.
        ASSERT_TRUE(writeBytes(one, QByteArray(64 * 1024, 'o')));
        ASSERT_EQ(::chmod(QFile::encodeName(one).constData(), 0640), 0);
        ASSERT_EQ(::link(QFile::encodeName(one).constData(), QFile::encodeName(two).constData()), 0);
        ASSERT_EQ(::link(QFile::encodeName(one).constData(), QFile::encodeName(three).constData()), 0);
        struct stat before {};
        ASSERT_TRUE(lstatOf(one, before));

        quietSave(save, desk, path);
        for (const QString& name : {one, two, three}) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(fileBytes(name), expected);
            struct stat st {};
            ASSERT_TRUE(lstatOf(name, st));
            EXPECT_EQ(st.st_ino, before.st_ino);
            EXPECT_EQ(st.st_nlink, 3u);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("link") + extension, QStringLiteral("one") + extension,
                               QStringLiteral("other"), QStringLiteral("two") + extension}));
        EXPECT_EQ(QDir(other).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("three") + extension});
        for (const QString& name : {one, two, three})
            ASSERT_TRUE(QFile::remove(name));
    }
}

// What a file written over in place held: longer than any save, so a save
// that stops part way leaves some of each, and no two lines alike, so
// every byte counts.
inline QByteArray olderContent(qsizetype size = 64 * 1024)
{
    QByteArray bytes;
    for (int line = 1; bytes.size() < size; ++line)
        bytes += "line " + QByteArray::number(line) + " of what the file held before\r\n";
    return bytes;
}

// A file with two names, one and two, in a folder of its own, holding old:
// a save writes over it in place.
struct TwoNames {
    QString folder, one, two;

    TwoNames(const QString& in, const QString& extension, const QByteArray& old)
        : folder(in), one(in + QStringLiteral("/one") + extension), two(in + QStringLiteral("/two") + extension)
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(writeBytes(one, old));
        EXPECT_EQ(::link(QFile::encodeName(one).constData(), QFile::encodeName(two).constData()), 0);
    }
    // What the folder holds with nothing beside the file: its two names.
    std::vector<std::string> alone() const
    {
        return {QFileInfo(one).fileName().toStdString(), QFileInfo(two).fileName().toStdString()};
    }
    // What the folder holds, sorted.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }
    // Both names hold bytes, and are still one file.
    void expectBoth(const QByteArray& bytes) const
    {
        for (const QString& name : {one, two}) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(fileBytes(name), bytes);
            struct stat st {};
            ASSERT_TRUE(lstatOf(name, st));
            EXPECT_EQ(st.st_nlink, 2u);
        }
    }
};

// A disk error part way through writing over a file with two names: the
// save says why, both names hold what the file held, byte for byte, and
// nothing is left beside them; the next save, the disk well again, goes
// through.
inline void expectDiskErrorPartWayLosesNothing(const Save& save, FakeDesktop& desk, const QString& dir,
                                               const QString& failure, const QString& extension)
{
    const QByteArray expected = quietSave(save, desk, dir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray old = olderContent();
    const TwoNames file(dir + QStringLiteral("/struck"), extension, old);

    desk.messages.clear();
    {
        DiskFault fault(file.one, DiskFault::Kind::ErrorPartWay);
        save(file.one);
        EXPECT_TRUE(fault.struck()) << "the save wrote nothing into the file";
    }
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text.toStdString(),
              (failure.arg(file.one) + QStringLiteral("Input/output error")).toStdString());
    EXPECT_EQ(desk.messages[0].icon, platform::MsgIcon::Critical);
    file.expectBoth(old);
    EXPECT_EQ(file.entries(), file.alone());

    EXPECT_EQ(quietSave(save, desk, file.two), expected);
    file.expectBoth(expected);
}

// The program killed part way through writing over a file with two names
// (a copy of this test program saves, and is killed in the middle of its
// first write into the file): what the file held is whole, on the disk,
// in a copy beside it named after it. A later save goes through and
// leaves that copy alone, as the user's own now.
inline void expectKilledPartWayLosesNothing(const Save& save, FakeDesktop& desk, const QString& dir,
                                            const QString& extension)
{
    constexpr char Struck[] = "LT_SAVE_KILLED_WRITING";
    if (const QString path = qEnvironmentVariable(Struck); !path.isEmpty()) {
        // The copy, which dies here.
        DiskFault fault(path, DiskFault::Kind::KilledPartWay);
        save(path);
        ADD_FAILURE() << (fault.struck() ? "the program lived on" : "the save wrote nothing into the file");
        return;
    }
    const QByteArray expected = quietSave(save, desk, dir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray old = olderContent();
    const TwoNames file(dir + QStringLiteral("/struck"), extension, old);
    const QString kept = file.folder + QStringLiteral("/one (old copy)") + extension;

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Struck), file.one);
    copy.setProcessEnvironment(env);
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=%1.%2")
                    .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    ASSERT_TRUE(copy.waitForFinished(60000)) << "the copy did not end";
    ASSERT_EQ(copy.exitStatus(), QProcess::CrashExit)
        << "the copy was not killed:\n"
        << copy.readAllStandardOutput().toStdString() << copy.readAllStandardError().toStdString();

    ASSERT_TRUE(fileBytes(file.one).startsWith(expected.left(expected.size() / 2)))
        << "the copy died before it wrote into the file";
    EXPECT_EQ(fileBytes(kept), old);
    const std::string ext = extension.toStdString();
    const std::vector<std::string> withTheCopy = {"one (old copy)" + ext, "one" + ext, "two" + ext};
    EXPECT_EQ(file.entries(), withTheCopy);

    EXPECT_EQ(quietSave(save, desk, file.one), expected);
    file.expectBoth(expected);
    EXPECT_EQ(fileBytes(kept), old);
    EXPECT_EQ(file.entries(), withTheCopy);
}

// An extended attribute of the file at path, or nothing.
inline std::optional<QByteArray> attributeOf(const QString& path, const char* name)
{
    QByteArray value(64 * 1024, Qt::Uninitialized);
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(),
                                 static_cast<std::size_t>(value.size()));
    if (n < 0)
        return std::nullopt;
    value.truncate(n);
    return value;
}

// Gives the file at path an extended attribute: 0 or the system's error.
inline int setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(),
                      static_cast<std::size_t>(value.size()), 0) == 0
               ? 0
               : errno;
}

// The names of the file's extended attributes, sorted.
inline QList<QByteArray> attributeNamesOf(const QString& path)
{
    QByteArray all(64 * 1024, Qt::Uninitialized);
    const ssize_t n =
        ::listxattr(QFile::encodeName(path).constData(), all.data(), static_cast<std::size_t>(all.size()));
    QList<QByteArray> names = n > 0 ? all.left(n).split('\0') : QList<QByteArray>();
    names.removeAll(QByteArray());
    std::sort(names.begin(), names.end());
    return names;
}

// Access lists as the system keeps them in an extended attribute: a
// version, then entries of a kind, permissions (4 read, 2 write, 1 run)
// and, for a named user or group, its id, in the order of their kinds.
constexpr char AccessList[] = "system.posix_acl_access";
constexpr char DefaultAccessList[] = "system.posix_acl_default";
enum AclKind : std::uint16_t { AclOwner = 1, AclUser = 2, AclGroup = 4, AclMask = 0x10, AclOthers = 0x20 };

// The list of mode's owner, group and others, with an entry for user with
// perms and a mask that lets it count.
inline QByteArray accessListWithUser(mode_t mode, uid_t user, unsigned perms)
{
    QByteArray list;
    auto put = [&list](auto value) { list.append(reinterpret_cast<const char*>(&value), sizeof value); };
    auto entry = [&put](AclKind kind, unsigned entryPerms, std::uint32_t id) {
        put(static_cast<std::uint16_t>(kind));
        put(static_cast<std::uint16_t>(entryPerms));
        put(id);
    };
    constexpr std::uint32_t NoId = 0xffffffff;
    put(static_cast<std::uint32_t>(2));
    entry(AclOwner, (mode >> 6) & 7, NoId);
    entry(AclUser, perms, user);
    entry(AclGroup, (mode >> 3) & 7, NoId);
    entry(AclMask, ((mode >> 3) & 7) | perms, NoId);
    entry(AclOthers, mode & 7, NoId);
    return list;
}

// The permissions the list gives user by name, or nothing without such an
// entry.
inline std::optional<unsigned> accessListEntryOf(const QByteArray& list, uid_t user)
{
    for (qsizetype at = 4; at + 8 <= list.size(); at += 8) {
        std::uint16_t kind = 0, perms = 0;
        std::uint32_t id = 0;
        std::memcpy(&kind, list.constData() + at, sizeof kind);
        std::memcpy(&perms, list.constData() + at + 2, sizeof perms);
        std::memcpy(&id, list.constData() + at + 4, sizeof id);
        if (kind == AclUser && id == user)
            return perms;
    }
    return std::nullopt;
}

// Files saved over keep who may read and write them and every extended
// attribute they had: one with an access-list entry for another user, one
// with an attribute of the user's own (user.*), a file of another user with
// both, and a file without an access list in a folder whose default one
// would give a new file one. Each holds what a save to a plain name writes,
// keeps its owner, group and mode, and has the attributes it had, the entry
// read back; nothing is left beside it. Where the file system takes no
// such attribute, the test says it was skipped.
inline void expectAccessListAndAttributesKept(const Save& save, FakeDesktop& desk, const QString& dir,
                                              const QString& extension)
{
    const QByteArray expected = quietSave(save, desk, dir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(expected.isEmpty());
    struct Case {
        const char* name;
        bool accessList, userAttribute, otherOwner, folderDefault;
    };
    const Case cases[] = {
        {"an access-list entry", true, false, false, false},
        {"a user attribute", false, true, false, false},
        {"both, on a file of another user", true, true, true, false},
        {"no access list, in a folder with a default one", false, false, false, true},
    };
    constexpr uid_t Nobody = 65534;
    QStringList skipped;
    int folderNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir + QStringLiteral("/attributes") + QString::number(++folderNumber);
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/old") + extension;
        ASSERT_TRUE(writeBytes(path, "an older file"));
        const QByteArray name = QFile::encodeName(path);
        if (c.otherOwner) {
            if (::geteuid() != 0) {
                skipped << QStringLiteral("only root can give a file to another user");
                continue;
            }
            ASSERT_EQ(::chown(name.constData(), Nobody, Nobody), 0);
        }
        ASSERT_EQ(::chmod(name.constData(), 0640), 0);
        if (c.accessList) {
            if (const int code = setAttribute(path, AccessList, accessListWithUser(0640, Nobody, 6))) {
                ASSERT_EQ(code, ENOTSUP) << std::strerror(code);
                skipped << QStringLiteral("the file system takes no access lists");
                continue;
            }
        }
        if (c.userAttribute) {
            if (const int code = setAttribute(path, "user.origin", "kept with the file")) {
                ASSERT_EQ(code, ENOTSUP) << std::strerror(code);
                skipped << QStringLiteral("the file system takes no user attributes");
                continue;
            }
        }
        if (c.folderDefault) {
            if (const int code = setAttribute(folder, DefaultAccessList, accessListWithUser(0750, Nobody, 7))) {
                ASSERT_EQ(code, ENOTSUP) << std::strerror(code);
                skipped << QStringLiteral("the file system takes no access lists");
                continue;
            }
        }
        struct stat before {};
        ASSERT_TRUE(lstatOf(path, before));
        const QList<QByteArray> names = attributeNamesOf(path);
        std::vector<std::optional<QByteArray>> values;
        for (const QByteArray& attribute : names)
            values.push_back(attributeOf(path, attribute.constData()));

        EXPECT_EQ(quietSave(save, desk, path), expected);
        struct stat st {};
        ASSERT_TRUE(lstatOf(path, st));
        expectOwnerGroupAndMode(st, before.st_uid, before.st_gid, before.st_mode);
        EXPECT_EQ(attributeNamesOf(path), names);
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(attributeOf(path, names[static_cast<qsizetype>(i)].constData()), values[i])
                << names[static_cast<qsizetype>(i)].toStdString();
        }
        const std::optional<QByteArray> list = attributeOf(path, AccessList);
        EXPECT_EQ(list.has_value(), c.accessList) << (c.accessList ? "the access list is gone" : "one was given");
        if (c.accessList && list) {
            EXPECT_EQ(accessListEntryOf(*list, Nobody), std::optional<unsigned>(6));
        }
        if (c.userAttribute) {
            EXPECT_EQ(attributeOf(path, "user.origin"), std::optional<QByteArray>("kept with the file"));
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("old") + extension});
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.join(QStringLiteral("; ")).toStdString();
}

// Files whose names are 200 bytes long up to the longest a folder takes
// (255 bytes), one of them in letters of two bytes each, are each saved
// over, replaced and, with a second name, in place: each holds what a save
// to a plain name writes, keeps its permissions, and nothing else is left
// in the folder.
inline void expectLongNamesSavedOver(const Save& save, FakeDesktop& desk, const QString& dir,
                                     const QString& extension)
{
    const QByteArray wanted = quietSave(save, desk, dir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(wanted.isEmpty());
    const QString folder = dir + QStringLiteral("/long");
    ASSERT_TRUE(QDir().mkdir(folder));
    const int room = 255 - static_cast<int>(extension.toUtf8().size());
    const QString names[] = {
        QString(200 - (255 - room), QLatin1Char('r')) + extension,
        QString(249 - (255 - room), QLatin1Char('r')) + extension,
        QString(250 - (255 - room), QLatin1Char('r')) + extension,
        QString(room, QLatin1Char('r')) + extension,
        QString(room / 2, QChar(0xE9)) + QString(room % 2, QLatin1Char('r')) + extension,
    };
    QStringList all;
    for (const QString& name : names) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        const QString path = folder + QLatin1Char('/') + name;
        ASSERT_TRUE(writeBytes(path, "an older file of that name")) << "the file system takes no such name";
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup));
        EXPECT_EQ(quietSave(save, desk, path), wanted);
        struct stat st {};
        ASSERT_TRUE(lstatOf(path, st));
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        // With a second name it is written over in place, its old content
        // kept meanwhile beside it under a name made from its own.
        const QString second = dir + QStringLiteral("/second") + extension;
        ASSERT_TRUE(writeBytes(path, "an older file of that name"));
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
        EXPECT_EQ(quietSave(save, desk, path), wanted);
        EXPECT_EQ(fileBytes(second), wanted);
        ASSERT_TRUE(QFile::remove(second));
        all << name;
    }
    all.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), all);
}

// A small file system of its own, mounted for the test's life; it needs
// the right to mount (root), and the test is skipped without it.
class SmallDisk {
public:
    SmallDisk()
    {
        path_ = base_.filePath(QStringLiteral("disk"));
        if (!QDir().mkdir(path_))
            return;
        if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=256k,mode=0700") == 0)
            mounted_ = true;
        else
            why_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString why() const { return QStringLiteral("no small file system could be mounted: ") + why_; }
    QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

    // Fills the disk with a file named "filler" until at most room bytes
    // are free.
    bool fillLeaving(qint64 room)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'f');
        while (free() > room) {
            if (filler.write(page) <= 0)
                return room == 0;
        }
        return true;
    }

private:
    qint64 free() const
    {
        struct statvfs vfs {};
        if (::statvfs(QFile::encodeName(path_).constData(), &vfs) != 0)
            return 0;
        return static_cast<qint64>(vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
    }

    QTemporaryDir base_;
    QString path_;
    QString why_;
    bool mounted_ = false;
};

// A save onto a disk with less room than it needs says so and leaves the
// old file intact, with no temporary file beside it.
inline void expectFullDiskNamed(const Save& save, FakeDesktop& desk, const QString& plainDir,
                                const QString& failure, const QString& extension)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QByteArray wanted = quietSave(save, desk, plainDir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(wanted.isEmpty());
    const QString old = disk.filePath(QStringLiteral("old") + extension);
    const QByteArray oldBytes("the old file, which must survive");
    ASSERT_TRUE(writeBytes(old, oldBytes));
    // Some room, where the save is bigger than a page, so part of it fits.
    ASSERT_TRUE(disk.fillLeaving(wanted.size() > 4096 ? 4096 : 0));

    desk.messages.clear();
    save(old);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text.toStdString(),
              (failure.arg(old) + QStringLiteral("No space left on device")).toStdString());
    EXPECT_EQ(fileBytes(old), oldBytes);
    EXPECT_EQ(QDir(disk.filePath({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("filler"), QStringLiteral("old") + extension}));
}

// A full disk where no room can be set aside for a save (some file systems
// cannot), for a file with two names written over in place: with no room
// for a copy of what it holds the save is refused before the file is
// touched; with room for the copy but not for the save (where it is
// bigger than the copy's one page), what the file held is put back. Either
// way the save says why, both names hold what the file held, and nothing
// is left beside them.
inline void expectFullDiskInPlaceLosesNothing(const Save& save, FakeDesktop& desk, const QString& plainDir,
                                              const QString& failure, const QString& extension)
{
    const QByteArray wanted = quietSave(save, desk, plainDir + QStringLiteral("/plain") + extension);
    ASSERT_FALSE(wanted.isEmpty());
    struct Case {
        const char* name;
        QByteArray old;
        QString why;
    };
    std::vector<Case> cases = {
        {"no room for a copy", olderContent(),
         QStringLiteral("a copy of what the file holds could not be made beside it first (No space left on device); "
                        "the file was left as it was")},
    };
    if (wanted.size() > 4096)
        cases.push_back({"room for a copy, none for the save", "what the file held before\r\n",
                         QStringLiteral("No space left on device")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const TwoNames file(disk.filePath(QStringLiteral("names")), extension, c.old);
        ASSERT_TRUE(disk.fillLeaving(4096));

        desk.messages.clear();
        {
            DiskFault fault(file.one, DiskFault::Kind::NoRoomSetAside);
            save(file.one);
        }
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text.toStdString(), (failure.arg(file.one) + c.why).toStdString());
        file.expectBoth(c.old);
        EXPECT_EQ(file.entries(), file.alone());
    }
}

} // namespace savetargets
