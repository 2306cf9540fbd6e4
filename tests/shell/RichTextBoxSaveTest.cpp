#include "RichTextBox.h"
#include "ReportFiles.h"
#include "SaveTargets.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// The box saved to path by user 65534 while the tests run as root; why not,
// where it was not.
testing::AssertionResult savedAsOtherUser(RichTextBox& box, const QString& path)
{
    QString why;
    savetargets::AsOtherUser user;
    return box.SaveFile(path, &why) ? testing::AssertionSuccess() : testing::AssertionFailure() << why.toStdString();
}

// A folder of user 65534's own in dir, which it may reach; empty (and a
// failure) where it could not be made.
QString usersFolder(const QTemporaryDir& dir)
{
    const QString folder = dir.filePath(QStringLiteral("users"));
    const bool made = QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                            QFileDevice::ExeOther) &&
                      QDir().mkdir(folder) &&
                      ::chown(QFile::encodeName(folder).constData(), savetargets::AsOtherUser::Uid,
                              savetargets::AsOtherUser::Gid) == 0;
    EXPECT_TRUE(made) << "no folder of the user's own";
    return made ? folder : QString();
}

} // namespace

TEST(RichTextBoxSave, AFailedWriteLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.rtf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older report");
    }
    RichTextBox box;
    box.setText(QStringLiteral("A new report"));
    QString why;
    bool saved = true;
    {
        // No regular file may grow while the save runs (as on a full disk).
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        saved = box.SaveFile(path, &why);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(why.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("an older report"));
}

TEST(RichTextBoxSave, WhatTheCodePageHoldsIsWrittenInItAndReadsTheSameInSimpleReaders)
{
    struct Case {
        QString text;
        QByteArray written;
        bool plainTextReaderShowsIt; // unrtf --text shows Latin-1 alone
    };
    const Case cases[] = {
        {QStringLiteral("Zoë Müller"), "Zo\\'eb M\\'fcller", true},
        {QStringLiteral("Ålesund"), "\\'c5lesund", true},
        {QStringLiteral("José Peña, Straße 5, 21°"), "Jos\\'e9 Pe\\'f1a, Stra\\'dfe 5, 21\\'b0", true},
        {QStringLiteral("€ 12 “Ja” – nein…"), "\\'80 12 \\'93Ja\\'94 \\'96 nein\\'85", false},
        // Beyond the code page: \uN and one fallback character, as \uc1 says.
        {QStringLiteral("Дима"), "\\u1044?\\u1080?\\u1084?\\u1072?", false},
        {QStringLiteral("李"), "\\u26446?", false},
    };
    QStringList lines;
    for (const Case& c : cases)
        lines << c.text;
    RichTextBox box;
    box.setSelBold(true);
    box.setSelText(QStringLiteral("Names\r\n"));
    box.setSelBold(false);
    box.setSelText(lines.join(QStringLiteral("\r\n")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.rtf"));
    ASSERT_TRUE(box.SaveFile(path));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.contains("\\ansicpg1252"));
    EXPECT_TRUE(raw.contains("\\uc1"));
    const QString text = reportfiles::unrtfText(path);
    ASSERT_FALSE(text.isEmpty()) << "unrtf could not read the file";
    const QString html = reportfiles::unrtfHtmlAsText(path);
    for (const Case& c : cases) {
        EXPECT_TRUE(raw.contains(c.written)) << c.written.toStdString();
        if (c.plainTextReaderShowsIt) {
            EXPECT_TRUE(text.contains(c.text)) << c.text.toStdString() << " in " << text.toStdString();
        }
        EXPECT_TRUE(html.contains(c.text)) << c.text.toStdString() << " in " << html.toStdString();
    }
}

// A user may write a file it cannot give a new copy of: another user's file
// in the user's folder, or its own of a group it is not in. Saved over, the
// file keeps its owner, group and mode, and holds the new report whole.
TEST(RichTextBoxSave, AFileTheUserMayWriteButNotGiveAwayKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give files to another user";
    using savetargets::AsOtherUser;
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    const Case cases[] = {
        {"another user's file the user's group may write", 0, AsOtherUser::Gid, 0664},
        {"the user's file of a group it is not in", AsOtherUser::Uid, 0, 0640},
    };
    QTemporaryDir dir;
    // The user's own folder, which it may reach.
    const QString folder = usersFolder(dir);
    ASSERT_FALSE(folder.isEmpty());
    RichTextBox box;
    box.setText(QStringLiteral("The new report"));
    const QString plain = dir.filePath(QStringLiteral("plain.rtf"));
    ASSERT_TRUE(box.SaveFile(plain));
    const QByteArray wanted = savetargets::fileBytes(plain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QStringLiteral("/report.rtf");
        // Longer than the new one, which must not end in what is left of it.
        ASSERT_TRUE(savetargets::writeBytes(path, QByteArray(64 * 1024, 'o')));
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);

        EXPECT_TRUE(savedAsOtherUser(box, path));
        EXPECT_EQ(savetargets::fileBytes(path), wanted);
        EXPECT_TRUE(reportfiles::unrtfText(path).contains(QStringLiteral("The new report")));
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        savetargets::expectOwnerGroupAndMode(st, c.owner, c.group, c.mode);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("report.rtf")});
        ASSERT_TRUE(QFile::remove(path));
    }
}

// The user's own file in the user's own folder, which the user could
// replace with a new one, keeps what a new file would not have: every name
// it has holds the new report, and it keeps its access list and attributes,
// those the user cannot give a new file too (it then stays the same file).
TEST(RichTextBoxSave, AUsersOwnFileKeepsWhatANewFileWouldLose)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give files to another user";
    using savetargets::AsOtherUser;
    struct Case {
        const char* name;
        // As root, before the save; why it could not, where the file system
        // takes no such thing.
        std::function<QString(const QString& path)> give;
        std::function<void(const QString& path)> check; // after the save
        bool sameFile;                                   // written in place
        mode_t mode = 0640;
    };
    QTemporaryDir dir;
    const QString folder = usersFolder(dir);
    ASSERT_FALSE(folder.isEmpty());
    const QString second = folder + QStringLiteral("/second.rtf");
    RichTextBox box;
    box.setText(QStringLiteral("The new report"));
    const QString plain = dir.filePath(QStringLiteral("plain.rtf"));
    ASSERT_TRUE(box.SaveFile(plain));
    const QByteArray wanted = savetargets::fileBytes(plain);
    // Root's own user id stands for another user in the lists.
    const QByteArray list = savetargets::accessListWithUser(0640, 0, 6);
    const QByteArray readOnlyList = savetargets::accessListWithUser(0440, 0, 6);
    // The list first, so the system lists it first too.
    auto giveListAndAttribute = [](const QByteArray& accessList) {
        return [accessList](const QString& path) {
            if (savetargets::setAttribute(path, savetargets::AccessList, accessList) == ENOTSUP)
                return QStringLiteral("the file system takes no access lists");
            if (savetargets::setAttribute(path, "user.origin", "the user's") == ENOTSUP)
                return QStringLiteral("the file system takes no user attributes");
            return QString();
        };
    };
    auto listAndAttributeKept = [](const QByteArray& accessList) {
        return [accessList](const QString& path) {
            EXPECT_EQ(savetargets::attributeOf(path, savetargets::AccessList), std::optional(accessList));
            EXPECT_EQ(savetargets::attributeOf(path, "user.origin"), std::optional<QByteArray>("the user's"));
        };
    };
    const Case cases[] = {
        {"a second name",
         [&](const QString& path) {
             EXPECT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
             return QString();
         },
         [&](const QString&) {
             EXPECT_EQ(savetargets::fileBytes(second), wanted);
             ASSERT_TRUE(QFile::remove(second));
         },
         true},
        {"an access-list entry and an attribute of the user's own", giveListAndAttribute(list),
         listAndAttributeKept(list), false},
        // Given its access list, the new file is read-only to the user too.
        {"the same on a file read-only to the user", giveListAndAttribute(readOnlyList),
         listAndAttributeKept(readOnlyList), false, 0440},
        {"an attribute only the system may give",
         [&](const QString& path) {
             if (savetargets::setAttribute(path, "security.origin", "the system's") == ENOTSUP)
                 return QStringLiteral("the file system takes no security attributes");
             return QString();
         },
         [&](const QString& path) {
             EXPECT_EQ(savetargets::attributeOf(path, "security.origin"),
                       std::optional<QByteArray>("the system's"));
         },
         true},
    };
    QStringList skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QStringLiteral("/report.rtf");
        ASSERT_TRUE(savetargets::writeBytes(path, QByteArray(64 * 1024, 'o')));
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), AsOtherUser::Uid, AsOtherUser::Gid), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        const QString unsupported = c.give(path);
        if (!unsupported.isEmpty()) {
            skipped << unsupported;
            ASSERT_TRUE(QFile::remove(path));
            continue;
        }
        struct stat before {};
        ASSERT_EQ(::stat(name.constData(), &before), 0);

        EXPECT_TRUE(savedAsOtherUser(box, path));
        EXPECT_EQ(savetargets::fileBytes(path), wanted);
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        if (c.sameFile) {
            EXPECT_EQ(st.st_ino, before.st_ino);
        }
        savetargets::expectOwnerGroupAndMode(st, before.st_uid, before.st_gid, before.st_mode);
        c.check(path);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("report.rtf")});
        ASSERT_TRUE(QFile::remove(path));
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.join(QStringLiteral("; ")).toStdString();
}

// Another user's file that the user may write is written over in place in
// the user's folder. A disk error part way leaves it holding what it held,
// and one the user may not read is refused, as what it holds could not be
// kept meanwhile: either way it keeps what it held, byte for byte, with its
// owner, group and mode, and nothing is left beside it.
TEST(RichTextBoxSave, AnotherUsersFileWrittenOverInPlaceKeepsWhatItHeldWhenTheSaveFails)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give files to another user";
    struct Case {
        const char* name;
        mode_t mode;
        bool diskError;
        const char* why;
    };
    const Case cases[] = {
        {"a disk error part way", 0666, true, "Input/output error"},
        {"a file the user may write but not read", 0622, false,
         "a copy of what the file holds could not be made beside it first (the file cannot be read); the file was "
         "left as it was"},
    };
    QTemporaryDir dir;
    const QString folder = usersFolder(dir);
    ASSERT_FALSE(folder.isEmpty());
    const QString path = folder + QStringLiteral("/report.rtf");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray old = savetargets::olderContent();
    RichTextBox box;
    box.setText(QStringLiteral("The new report"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(savetargets::writeBytes(path, old));
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);

        std::optional<DiskFault> fault;
        if (c.diskError)
            fault.emplace(path, DiskFault::Kind::ErrorPartWay);
        const testing::AssertionResult saved = savedAsOtherUser(box, path);
        EXPECT_TRUE(!fault || fault->struck()) << "the save wrote nothing into the file";
        fault.reset();
        EXPECT_FALSE(saved);
        EXPECT_EQ(std::string(saved.message()), c.why);
        EXPECT_EQ(savetargets::fileBytes(path), old);
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        savetargets::expectOwnerGroupAndMode(st, 0, 0, c.mode);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("report.rtf")});
        ASSERT_TRUE(QFile::remove(path));
    }
}
