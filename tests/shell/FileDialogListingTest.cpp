// The program's own file dialogs as a user lists folders in them: no file is
// opened to list a folder, the types shown come from the names, and so a
// folder holding a file whose read waits (the kernel log in /proc, for root)
// lists at once and Escape still closes the dialog. What is chosen in them
// is saved and opened as before.
#include "KundaliMatchSteps.h"
#include "frmMainKundali.h"
#include "frmSaveKundali.h"
#include "frmSaveZodiac.h"
#include "frmSunSign.h"
#include "frmVedicResult.h"
#include "modSunSign.h"
#include "modVedicCompatibility.h"

#include "Forms.h"
#include "MDI.h"
#include "OpenWatch.h"
#include "QtDesktop.h"
#include "ReportFiles.h"
#include "SaveTargets.h"
#include "ScreenChecks.h"
#include "ShellFixture.h"
#include "Waits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <sys/stat.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

class FileDialogListing : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(showActiveMainWindow());
        // The real dialog, and what the test does in it once it is open.
        desk.onFileDialog = [this](platform::CommonDialog& d, bool save) {
            QTimer::singleShot(0, [this] {
                if (inDialog)
                    inDialog();
            });
            return save ? real.ShowSave(d) : real.ShowOpen(d);
        };
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        modSunSign::state() = {};
        modVedicCompatibility::resetState();
    }

    // The program's two kinds of file dialog, opened as a user opens them:
    // Save in a report, and Alt+O in the Kundali input window.
    struct Opening {
        const char* name;
        bool save;
        const char* opener; // the window it is opened from
        std::function<void()> open;
    };
    static Opening reportSave()
    {
        return {"a report's save dialog", true, frmSaveZodiac::FormName, [] {
                    modSunSign::state().SunSignM = "Aries";
                    modSunSign::state().SunSignF = "Leo";
                    forms::get<frmSunSign>().Show();
                    QTest::mouseClick(forms::get<frmSunSign>().cmdSave, Qt::LeftButton);
                    QTest::mouseClick(forms::get<frmSaveZodiac>().cmdSave, Qt::LeftButton);
                }};
    }
    static Opening kundaliOpen()
    {
        return {"the Kundali open dialog", false, frmMainKundali::FormName, [] {
                    // Its access key answers in the active window only.
                    EXPECT_TRUE(showActiveMainWindow(mdi().size()));
                    QTest::mouseClick(mdi().cmdCallMainForm[1], Qt::LeftButton);
                    ASSERT_TRUE(forms::get<frmMainKundali>().isAncestorOf(QApplication::focusWidget()));
                    // As the window system delivers a key: shortcuts first.
                    QTest::keyClick(mdi().windowHandle(), Qt::Key_O, Qt::AltModifier);
                    // The key presses the button and lets it go a moment later.
                    EXPECT_TRUE(testwait::buttonsReleased());
                }};
    }

    static Opening readingSave()
    {
        return {"the Kundali reading's save dialog", true, frmSaveKundali::FormName, [] {
                    FillKundaliMatch("Leo", "Virgo", "Magha", "Hasta").Show();
                    QTest::mouseClick(forms::get<frmVedicResult>().cmdSave, Qt::LeftButton);
                    QTest::mouseClick(forms::get<frmSaveKundali>().cmdSave, Qt::LeftButton);
                }};
    }

    // The file dialog that is open, with the keys in its name box (offscreen,
    // the window system does not hand them to a window that opens: they are
    // given as a click on it would give them).
    static QFileDialog* openDialog()
    {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd)
            return nullptr;
        if (QApplication::activeWindow() != fd)
            QApplication::setActiveWindow(fd);
        return fd;
    }

    static QLineEdit* nameBox(QFileDialog* fd) { return fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // Types into the dialog's name box and presses Enter, as a user does.
    // The entries the box offers as it is typed are closed with Escape first,
    // or left open, when Enter goes to them.
    static void typeAndEnter(QFileDialog* fd, const QString& text, bool closeOffer = true)
    {
        QLineEdit* name = nameBox(fd);
        ASSERT_NE(name, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), name);
        QTest::keyClicks(name, text);
        QWidget* offer = QApplication::activePopupWidget();
        if (offer && closeOffer) {
            QTest::keyClick(offer, Qt::Key_Escape);
            offer = nullptr;
        }
        QTest::keyClick(offer ? offer : name, Qt::Key_Return);
    }

    // A message box the dialog opens next is read and answered with Enter.
    static void answerTheBoxThatOpens(std::function<void(const QString&)> read)
    {
        QTimer::singleShot(0, [read = std::move(read)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            read(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
    }

    // Whatever fails in the dialog, it closes, so the test goes on.
    struct Closing {
        QPointer<QFileDialog> fd;
        ~Closing()
        {
            if (fd && fd->isVisible())
                fd->reject();
        }
    };

    // What a user did in the dialog and saw there.
    struct Visit {
        bool listed = false;              // the folder's listing came, types and all
        std::map<QString, QString> types; // of the entries the dialog shows
        bool closedByEscape = false;
    };

    // While the dialog is open: goes to the folder by typing it into the
    // name box, waits until its listing has come and the entries named show
    // with their types, then presses Escape.
    static void visit(const QString& folder, const QStringList& shown, Visit& seen)
    {
        QFileDialog* fd = openDialog();
        ASSERT_NE(fd, nullptr) << "no file dialog";
        Closing closing{fd};
        auto* model = fd->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        bool loaded = false;
        // Listens only while this visit lasts: the dialog, and its listing,
        // outlive it.
        QObject listening;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &listening,
                         [&loaded, folder](const QString& path) { loaded = loaded || path == folder; });
        typeAndEnter(fd, folder + QLatin1Char('/'));
        seen.listed = QTest::qWaitFor([&] {
            if (!loaded || fd->directory().absolutePath() != folder)
                return false;
            const QModelIndex dir = model->index(folder);
            seen.types.clear();
            for (int row = 0; row < model->rowCount(dir); ++row) {
                const QModelIndex entry = model->index(row, 0, dir);
                seen.types[model->fileName(entry)] = model->type(entry);
            }
            for (const QString& n : shown)
                if (seen.types[n].isEmpty())
                    return false;
            return true;
        });
        // A first Escape closes the entries the name box offers, the next
        // one the dialog.
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        if (QApplication::activeWindow() != fd)
            QApplication::setActiveWindow(fd);
        ASSERT_TRUE(fd->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        seen.closedByEscape = QTest::qWaitFor([fd] { return !fd->isVisible(); });
    }

    // Opens the dialog, visits the folder in it; returns when the dialog has
    // closed and the program has gone on.
    Visit openAndVisit(const Opening& o, const QString& folder, const QStringList& shown)
    {
        Visit seen;
        const auto dialogsBefore = desk.dialogs.size();
        inDialog = [&] { visit(folder, shown, seen); };
        {
            testwait::HangGuard guard(std::string(o.name) + " listing " + folder.toStdString());
            o.open();
        }
        inDialog = nullptr;
        EXPECT_EQ(desk.dialogs.size(), dialogsBefore + 1) << "no dialog opened";
        // The program goes on where it was, and says nothing.
        EXPECT_TRUE(forms::isLoaded(o.opener));
        EXPECT_TRUE(testwait::postedEventsHandled());
        EXPECT_TRUE(desk.messages.empty());
        return seen;
    }

    // Opens the dialog and chooses the path in it by typing it and Enter.
    void openAndChoose(const std::function<void()>& open, const QString& path)
    {
        inDialog = [path] {
            QFileDialog* fd = openDialog();
            ASSERT_NE(fd, nullptr) << "no file dialog";
            Closing closing{fd};
            typeAndEnter(fd, path);
            EXPECT_TRUE(QTest::qWaitFor([fd] { return !fd->isVisible(); })) << "the dialog took no " << path.toStdString();
        };
        {
            // A box nobody answers would hold the dialog.
            testwait::HangGuard guard("choosing " + path.toStdString());
            open();
        }
        inDialog = nullptr;
    }

    platform::QtDesktop real;
    std::function<void()> inDialog;
};

TEST_F(FileDialogListing, NoFileIsOpenedToListAFolderAndTheTypesComeFromTheNames)
{
    // A report and a reading by their names, a reading that holds a report,
    // and a note that neither dialog shows.
    const QString folder = QDir(tmp.path()).absoluteFilePath(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray rtf = "{\\rtf1\\ansi A report}\r\n";
    const std::pair<const char*, QByteArray> files[] = {
        {"report.rtf", rtf},
        {"letter.kun", rtf},
        {"reading.kun", QByteArray(12, static_cast<char>(0xA1))},
        {"notes", "Notes of the day\n"},
    };
    for (const auto& [name, bytes] : files) {
        QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    OpenWatch watch;
    ASSERT_TRUE(watch.watch(folder));

    for (const Opening& o : {reportSave(), kundaliOpen()}) {
        SCOPED_TRACE(o.name);
        const QStringList shown = o.save ? QStringList{QStringLiteral("report.rtf")}
                                         : QStringList{QStringLiteral("letter.kun"), QStringLiteral("reading.kun")};
        const Visit seen = openAndVisit(o, folder, shown);
        EXPECT_TRUE(seen.listed);
        EXPECT_TRUE(seen.closedByEscape);
        QStringList opened;
        for (const QString& n : watch.opened())
            if (!n.isEmpty())
                opened << n;
        EXPECT_TRUE(opened.isEmpty()) << opened.join(QStringLiteral(", ")).toStdString();
        // Two readings by their names show one type, whatever they hold.
        if (!o.save) {
            auto typeOf = [&seen](const QString& n) {
                const auto it = seen.types.find(n);
                return it == seen.types.end() ? std::string("(not shown)") : it->second.toStdString();
            };
            EXPECT_EQ(typeOf(QStringLiteral("letter.kun")), typeOf(QStringLiteral("reading.kun")));
        }
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
    }
    // Cancelled, neither wrote nor read anything.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), static_cast<qsizetype>(std::size(files)));
    EXPECT_FALSE(forms::isLoaded<frmVedicResult>());
}

// As root, /proc holds the kernel log, a file whose read waits until the
// kernel writes; /sys and /dev hold files and devices of every kind.
TEST_F(FileDialogListing, ProcSysAndDevListAtOnceAndEscapeStillClosesTheDialog)
{
    for (const Opening& o : {reportSave(), kundaliOpen()}) {
        for (const char* folder : {"/proc", "/sys", "/dev"}) {
            SCOPED_TRACE(std::string(o.name) + ", " + folder);
            const Visit seen = openAndVisit(o, QString::fromLatin1(folder), {});
            EXPECT_TRUE(seen.listed);
            EXPECT_TRUE(seen.closedByEscape);
            for (Form* f : forms::loaded())
                forms::unload(f->formName());
        }
    }
}

// A report saved under a name typed without its extension, a reading saved
// and opened again, and a file that is no reading, all through the dialogs.
TEST_F(FileDialogListing, WhatIsChosenInTheDialogsIsSavedAndOpenedAsBefore)
{
    openAndChoose(reportSave().open, tmp.filePath(QStringLiteral("kept")));
    QFile report(tmp.filePath(QStringLiteral("kept.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().startsWith("{\\rtf1"));
    for (Form* f : forms::loaded())
        forms::unload(f->formName());

    FillKundaliMatch("Leo", "Virgo", "Magha", "Hasta").Show();
    openAndChoose(
        [] {
            QTest::mouseClick(forms::get<frmVedicResult>().cmdSave, Qt::LeftButton);
            QTest::mouseClick(forms::get<frmSaveKundali>().cmdSave, Qt::LeftButton);
        },
        tmp.filePath(QStringLiteral("pair")));
    ASSERT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("pair.kun"))));
    for (Form* f : forms::loaded())
        forms::unload(f->formName());
    modVedicCompatibility::resetState();

    openAndChoose(kundaliOpen().open, tmp.filePath(QStringLiteral("pair.kun")));
    EXPECT_TRUE(desk.messages.empty());
    ASSERT_TRUE(forms::isLoaded<frmVedicResult>());
    EXPECT_EQ(modVedicCompatibility::state().BoyMoonSign, "Leo");
    EXPECT_EQ(modVedicCompatibility::state().GirlNakshatra, "Hasta");

    // The open dialog shows readings only, but takes any file named; one
    // that is no reading is refused with the program's message.
    openAndChoose(kundaliOpen().open, tmp.filePath(QStringLiteral("kept.txt")));
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, QStringLiteral("Please Check The File."));
}

// A name that names a folder is never a file name: the save dialog goes into
// the folder and clears its name box, so a full path typed next is a name of
// its own, and saves there; nothing is written on the way and no extension
// is added to a folder.
TEST_F(FileDialogListing, AFolderTypedIntoSaveOpensItAndAPathTypedNextSavesThere)
{
    const QString reports = QDir(tmp.path()).absoluteFilePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(QDir(reports).filePath(QStringLiteral("old"))));
    struct Case {
        const char* name;
        QStringList folders; // typed one after the other, each with Enter
        const char* saved;   // then this name in reports, typed as a full path
    };
    const Case cases[] = {
        {"the system's folders", {"/dev/", "/proc/", "/sys/class/"}, "r1.txt"},
        {"a folder of the user's, without its slash, then one in it by its name", {reports, "old"}, "r2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(reports).filePath(QString::fromLatin1(c.saved));
        inDialog = [&] {
            QFileDialog* fd = openDialog();
            ASSERT_NE(fd, nullptr) << "no file dialog";
            Closing closing{fd};
            QDir shown = fd->directory();
            for (const QString& folder : c.folders) {
                typeAndEnter(fd, folder, false);
                screenchecks::settle();
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a name is still offered";
                // The keys back in the dialog, as the offer leaves them.
                ASSERT_EQ(openDialog(), fd);
                shown = QDir(shown.absoluteFilePath(folder));
                EXPECT_TRUE(fd->isVisible()) << folder.toStdString() << " was taken for a file";
                EXPECT_EQ(fd->directory().absolutePath(), shown.absolutePath());
                EXPECT_EQ(nameBox(fd)->text(), QString()) << "after " << folder.toStdString();
            }
            typeAndEnter(fd, path);
            EXPECT_TRUE(QTest::qWaitFor([fd] { return !fd->isVisible(); })) << "the dialog took no " << path.toStdString();
        };
        reportSave().open();
        inDialog = nullptr;
        EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().text.toStdString();
        QFile report(QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".txt") : path);
        ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << report.fileName().toStdString();
        EXPECT_TRUE(report.readAll().startsWith("{\\rtf1"));
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
    }
    // The reports, and nothing else anywhere the dialog went.
    EXPECT_EQ(QDir(reports).entryList(QDir::Files), (QStringList{QStringLiteral("r1.txt"), QStringLiteral("r2.txt")}));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

// A folder that is not there is said so in the dialog, which stays open
// with the name as typed; nothing is written, and the name chosen again
// saves.
TEST_F(FileDialogListing, AFolderThatIsNotThereIsSaidSoAndNothingIsWritten)
{
    const QString missing = QDir(tmp.path()).absoluteFilePath(QStringLiteral("missing"));
    const QString typed = missing + QLatin1Char('/');
    const QString saved = QDir(tmp.path()).absoluteFilePath(QStringLiteral("kept.txt"));
    QString said;
    inDialog = [&] {
        QFileDialog* fd = openDialog();
        ASSERT_NE(fd, nullptr) << "no file dialog";
        Closing closing{fd};
        // The message waits for its button while Enter is pressed.
        answerTheBoxThatOpens([&said](const QString& text) { said = text; });
        typeAndEnter(fd, typed);
        EXPECT_TRUE(fd->isVisible());
        EXPECT_EQ(nameBox(fd)->text(), typed);
        // The keys back in the dialog, as the message leaves them.
        ASSERT_EQ(openDialog(), fd);
        QTest::keyClick(nameBox(fd), Qt::Key_A, Qt::ControlModifier);
        typeAndEnter(fd, saved);
        EXPECT_TRUE(QTest::qWaitFor([fd] { return !fd->isVisible(); }));
    };
    reportSave().open();
    inDialog = nullptr;
    EXPECT_TRUE(said.contains(QStringLiteral("Directory not found"))) << said.toStdString();
    EXPECT_TRUE(said.startsWith(typed)) << said.toStdString();
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
}

// The open dialog takes a typed name as it stands when that file exists,
// whatever its letters after a dot or quotes in it; ".kun" is added only to
// a name that is not there.
TEST_F(FileDialogListing, AReadingTypedByItsExactNameOpens)
{
    struct Reading {
        const char* file;
        const char* boySign;
    };
    const Reading readings[] = {
        {"nodotkun", "Leo"},       {"nodotkun.kun", "Aries"}, {"alonekun", "Gemini"},
        {"reading.kun.kun", "Pisces"}, {"pair.kun", "Virgo"}, {"say \"hi\" to me.kun", "Taurus"}};
    for (const Reading& r : readings) {
        FillKundaliMatch(r.boySign, "Virgo", "Magha", "Hasta");
        QFile f(tmp.filePath(QString::fromLatin1(r.file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(frmSaveKundali::ReadingFileBytes());
        f.close();
        for (Form* w : forms::loaded())
            forms::unload(w->formName());
        modVedicCompatibility::resetState();
    }
    const std::pair<const char*, const char*> typed[] = {
        {"nodotkun", "Leo"}, {"alonekun", "Gemini"}, {"reading.kun.kun", "Pisces"}, {"nodotkun.kun", "Aries"},
        {"pair", "Virgo"}, {"say \"hi\" to me.kun", "Taurus"}, {"say \"hi\" to me", "Taurus"}};
    for (const auto& [name, boySign] : typed) {
        SCOPED_TRACE(name);
        openAndChoose(kundaliOpen().open, tmp.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().text.toStdString();
        EXPECT_TRUE(forms::isLoaded<frmVedicResult>());
        EXPECT_EQ(modVedicCompatibility::state().BoyMoonSign, boySign);
        EXPECT_EQ(modVedicCompatibility::state().GirlNakshatra, "Hasta");
        for (Form* w : forms::loaded())
            forms::unload(w->formName());
        modVedicCompatibility::resetState();
        desk.messages.clear();
    }
}

// A save dialog asked not to return a read-only file says at once that one
// cannot be chosen, before any question about replacing it, and stays open;
// another name then saves. The read-only file, typed by its name without
// the extension or reached through a link, is left as it was.
TEST_F(FileDialogListing, AReadOnlyFileCannotBeChosenInSave)
{
    const QString locked = tmp.filePath(QStringLiteral("locked.txt"));
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(QFile::link(locked, tmp.filePath(QStringLiteral("through.txt"))));

    for (const char* name : {"locked", "through.txt"}) {
        SCOPED_TRACE(name);
        const QString typed = tmp.filePath(QString::fromLatin1(name));
        QStringList boxes;
        inDialog = [&] {
            QFileDialog* fd = openDialog();
            ASSERT_NE(fd, nullptr) << "no file dialog";
            Closing closing{fd};
            answerTheBoxThatOpens([&boxes](const QString& text) { boxes << text; });
            typeAndEnter(fd, typed);
            EXPECT_TRUE(fd->isVisible());
            ASSERT_EQ(openDialog(), fd);
            QTest::keyClick(nameBox(fd), Qt::Key_A, Qt::ControlModifier);
            typeAndEnter(fd, tmp.filePath(QStringLiteral("free.txt")));
            EXPECT_TRUE(QTest::qWaitFor([fd] { return !fd->isVisible(); }));
        };
        reportSave().open();
        inDialog = nullptr;
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("This file is read-only"))) << boxes[0].toStdString();
        EXPECT_TRUE(desk.messages.empty());
        EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("free.txt"))));
        QFile::remove(tmp.filePath(QStringLiteral("free.txt")));
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
    }
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}

// Qt's dialog reads quotes as a list of names. A name with quotes typed in
// the report's or the reading's save dialog is saved as typed, in the folder
// shown or the one it names, and nothing is written anywhere else; saved
// again, the question names that file, and Yes replaces it.
TEST_F(FileDialogListing, ANameWithQuotesIsSavedAsTypedAndNothingElsewhere)
{
    const QString shown = QDir(tmp.path()).absoluteFilePath(QStringLiteral("shown"));
    const QString other = QDir(tmp.path()).absoluteFilePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkdir(shown));
    ASSERT_TRUE(QDir().mkdir(other));
    struct Case {
        QString typed;  // in the folder shown
        QString folder; // where it is saved
        QString file;
    };
    const QString said = QStringLiteral("say \"hi\" to me");
    const Case cases[] = {
        {said + QStringLiteral(".rtf"), shown, said + QStringLiteral(".rtf")},
        {other + QLatin1Char('/') + said + QStringLiteral(".rtf"), other, said + QStringLiteral(".rtf")},
        {QStringLiteral("\"quoted\""), shown, QStringLiteral("\"quoted\".txt")},
        {QStringLiteral("\"a.rtf\" \"b.rtf\""), shown, QStringLiteral("\"a.rtf\" \"b.rtf\"")},
        {said, other, said + QStringLiteral(".kun")},
    };
    auto entries = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    auto asText = [](QStringList names) {
        names.sort();
        return names.join(QStringLiteral(" | ")).toStdString();
    };
    for (const Case& c : cases) {
        const bool reading = c.file.endsWith(QStringLiteral(".kun"));
        SCOPED_TRACE(c.typed.toStdString());
        QString start;
        QStringList startHeld;
        std::map<QString, QStringList> held = {{shown, entries(shown)}, {other, entries(other)}};
        inDialog = [&] {
            QFileDialog* fd = openDialog();
            ASSERT_NE(fd, nullptr) << "no file dialog";
            Closing closing{fd};
            start = fd->directory().absolutePath();
            startHeld = entries(start);
            typeAndEnter(fd, (reading ? other : shown) + QLatin1Char('/'));
            ASSERT_EQ(openDialog(), fd);
            typeAndEnter(fd, c.typed);
            EXPECT_TRUE(QTest::qWaitFor([fd] { return !fd->isVisible(); })) << "the dialog took no name";
        };
        {
            testwait::HangGuard guard("saving as " + c.typed.toStdString());
            (reading ? readingSave() : reportSave()).open();
        }
        inDialog = nullptr;
        EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().text.toStdString();
        const QString path = c.folder + QLatin1Char('/') + c.file;
        if (reading) {
            EXPECT_EQ(savetargets::fileBytes(path), frmSaveKundali::ReadingFileBytes());
        } else {
            EXPECT_TRUE(reportfiles::unrtfText(path).contains(QStringLiteral("Report Generated By")))
                << path.toStdString();
        }
        held[c.folder] << c.file;
        for (const auto& [folder, names] : held) {
            EXPECT_EQ(asText(entries(folder)), asText(names)) << folder.toStdString();
        }
        if (!held.count(start)) {
            EXPECT_EQ(asText(entries(start)), asText(startHeld)) << "written in " << start.toStdString();
        }
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
    }

    const QString path = shown + QLatin1Char('/') + said + QStringLiteral(".rtf");
    ASSERT_TRUE(savetargets::writeBytes(path, "an older report"));
    QStringList asked;
    inDialog = [&] {
        QFileDialog* fd = openDialog();
        ASSERT_NE(fd, nullptr) << "no file dialog";
        Closing closing{fd};
        QTimer::singleShot(0, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked << box->text();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        typeAndEnter(fd, path);
        EXPECT_TRUE(QTest::qWaitFor([fd] { return !fd->isVisible(); }));
    };
    {
        testwait::HangGuard guard("saving over " + path.toStdString());
        reportSave().open();
    }
    inDialog = nullptr;
    EXPECT_EQ(asked, QStringList{said + QStringLiteral(".rtf already exists.\nDo you want to replace it?")});
    EXPECT_TRUE(reportfiles::unrtfText(path).contains(QStringLiteral("Report Generated By")));
}

// A save dialog asked not to return a read-only file refuses at once a
// name in a folder the user cannot write to, with the reason, whether the
// file is there or not, before any question about replacing it, and stays
// open; a name elsewhere then saves, and nothing is written in the folder.
// Where the tests run as root, the user is another while the name is
// typed; /sys and /proc take no file even from root.
TEST_F(FileDialogListing, ANameInAFolderTheUserCannotWriteToIsRefusedInTheDialog)
{
    const QString locked = QDir(tmp.path()).absoluteFilePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString old = locked + QStringLiteral("/old.txt");
    ASSERT_TRUE(savetargets::writeBytes(old, "an older report"));
    // Anyone may write the file, and reach the folder, but not write in it.
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);
    struct Case {
        QString typed;
        QString folder;
        QStringList reasons; // what the system may say
        bool asUser;
    };
    const Case cases[] = {
        {locked + QStringLiteral("/new"), locked, {QStringLiteral("Permission denied")}, true},
        {old, locked, {QStringLiteral("Permission denied")}, true},
        {QStringLiteral("/sys/report.rtf"), QStringLiteral("/sys"),
         {QStringLiteral("Permission denied"), QStringLiteral("Read-only file system")}, false},
        {QStringLiteral("/proc/report.rtf"), QStringLiteral("/proc"),
         {QStringLiteral("it takes no new files"), QStringLiteral("Permission denied")}, false},
    };
    const QString saved = QDir(tmp.path()).absoluteFilePath(QStringLiteral("kept.txt"));
    for (const Opening& o : {reportSave(), readingSave()}) {
        SCOPED_TRACE(o.name);
        QStringList boxes;
        inDialog = [&] {
            QFileDialog* fd = openDialog();
            ASSERT_NE(fd, nullptr) << "no file dialog";
            Closing closing{fd};
            for (const Case& c : cases) {
                SCOPED_TRACE(c.typed.toStdString());
                answerTheBoxThatOpens([&boxes](const QString& text) { boxes << text; });
                {
                    std::optional<savetargets::AsOtherUser> user;
                    if (c.asUser)
                        user.emplace();
                    typeAndEnter(fd, c.typed);
                }
                EXPECT_TRUE(fd->isVisible());
                EXPECT_EQ(nameBox(fd)->text(), c.typed);
                ASSERT_EQ(openDialog(), fd);
                QTest::keyClick(nameBox(fd), Qt::Key_A, Qt::ControlModifier);
            }
            typeAndEnter(fd, saved);
            EXPECT_TRUE(QTest::qWaitFor([fd] { return !fd->isVisible(); }));
        };
        {
            testwait::HangGuard guard(std::string(o.name) + " refusing folders");
            o.open();
        }
        inDialog = nullptr;
        ASSERT_EQ(boxes.size(), static_cast<qsizetype>(std::size(cases)));
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const Case& c = cases[i];
            QStringList wanted;
            for (const QString& why : c.reasons)
                wanted << c.folder + QStringLiteral("\nThis folder cannot be written to: ") + why +
                              QStringLiteral(".\nPlease choose another folder.");
            EXPECT_TRUE(wanted.contains(boxes[i])) << boxes[i].toStdString();
        }
        EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().text.toStdString();
        EXPECT_TRUE(QFile::exists(saved));
        ASSERT_TRUE(QFile::remove(saved));
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
    }
    EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("old.txt")});
    EXPECT_EQ(savetargets::fileBytes(old), QByteArray("an older report"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/sys/report.rtf")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/report.rtf")));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0755), 0);
}

// The dialogs' listing shows each entry's size, type and date whole, on the
// screens the tests run on (also at a scale of 2): no column is narrower
// than what it shows, and none lies out of sight.
TEST_F(FileDialogListing, SizesTypesAndDatesShowWholeOnScreen)
{
    screenchecks::expectNamedScreen();
    const QString folder = QDir(tmp.path()).absoluteFilePath(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const std::pair<const char*, qint64> files[] = {{"report.rtf", 943718}, {"pair.kun", 96}, {"notes", 5}};
    for (const auto& [name, size] : files) {
        QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
        // A date with the widest time of day.
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), QFileDevice::FileModificationTime));
    }
    for (const Opening& o : {reportSave(), kundaliOpen()}) {
        SCOPED_TRACE(o.name);
        std::vector<std::string> cut;
        inDialog = [&] {
            Visit seen;
            QFileDialog* fd = openDialog();
            ASSERT_NE(fd, nullptr);
            auto* list = fd->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            // Looked at while the folder is listed, before Escape closes it.
            auto* model = fd->findChild<QFileSystemModel*>();
            QObject looking;
            QObject::connect(model, &QFileSystemModel::directoryLoaded, &looking, [&](const QString& path) {
                if (path != folder)
                    return;
                screenchecks::settle();
                const QModelIndex dir = model->index(folder);
                for (int row = 0; row < model->rowCount(dir); ++row)
                    for (int column = 1; column < model->columnCount(dir); ++column) {
                        const QModelIndex entry = model->index(row, column, dir);
                        const QHeaderView* header = list->header();
                        // Wide enough, and in sight without scrolling sideways.
                        if (list->sizeHintForIndex(entry).width() > header->sectionSize(column) ||
                            header->sectionViewportPosition(column) + header->sectionSize(column) >
                                list->viewport()->width())
                            cut.push_back(entry.data().toString().toStdString());
                    }
            });
            visit(folder, {QString::fromLatin1(o.save ? "report.rtf" : "pair.kun")}, seen);
            EXPECT_TRUE(seen.listed);
        };
        o.open();
        inDialog = nullptr;
        EXPECT_TRUE(cut.empty()) << cut.front();
        for (Form* f : forms::loaded())
            forms::unload(f->formName());
    }
}

} // namespace
