#include "QtDesktop.h"

#include "Waiting.h"
#include "Twips.h"
#include "PrintService.h"
#include "SafeWrite.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QtDesktop& qtDesktop()
{
    static QtDesktop d;
    return d;
}

Desktop* current = nullptr;

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A message box offers no minimise or maximise box, and is wide enough for
// its title bar to show the whole title beside the window's icon and close
// box. The window system's title font is not known here: the box's own in
// bold stands in for it.
void fitTitle(QMessageBox& box)
{
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

// The file dialog's icons and types, from what a folder's listing tells of
// each entry: its name and its kind. Qt's own reads the start of a file
// whose name it does not know, on the program's one thread, and the
// desktop's icon theme may do the same: a file whose read waits (the kernel
// log in /proc, a device or a network file behind a plain name) would hold
// the dialog, and the program, for good.
class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        QStyle* style = QApplication::style();
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir() && info.isSymLink())
            return style->standardIcon(QStyle::SP_DirLinkIcon);
        if (info.isDir())
            return info.absoluteFilePath() == QDir::homePath() ? style->standardIcon(QStyle::SP_DirHomeIcon)
                                                               : icon(Folder);
        if (info.isFile())
            return info.isSymLink() ? style->standardIcon(QStyle::SP_FileLinkIcon) : icon(File);
        return {};
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info); // a drive, a folder, a link or a device: never read
        const QMimeType byName = names_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        if (byName.isDefault())
            return QCoreApplication::translate("QAbstractFileIconProvider", "File");
        return byName.comment().isEmpty() ? byName.name() : byName.comment();
    }

private:
    QMimeDatabase names_;
};

// Qt's dialog reads quotes in a typed name as a list of names, and would
// take one of them, in the folder it started in; here the name is taken as
// typed, from the folder shown, and what the dialog returns is the file it
// named and asked about.
//
// A name that names a folder is never a file name. Qt's save dialog goes
// into a folder typed into its name box but leaves the name there, so what
// is typed next is appended to it, and takes a folder that is not there for
// a file, adding the default extension. Here the name is cleared, as Qt's
// open dialog does, and a folder that is not there is said so in Qt's own
// words, the dialog staying open.
//
// An open dialog takes a typed name as it stands when that file exists, and
// adds the default extension only when it does not. A save dialog asked not
// to return a read-only file says at once that one cannot be chosen, or that
// its folder cannot be written to, and stays open for another name.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const QString& title, const CommonDialog& props)
        : QFileDialog(parent, title), defaultExt_(props.DefaultExt),
          refuseReadOnly_((props.Flags & cdl::NoReadOnlyReturn) != 0)
    {
    }

    // The file taken, once the dialog is accepted.
    QString chosen() const { return chosen_; }

protected:
    void accept() override
    {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name || name->text().isEmpty()) {
            QFileDialog::accept();
            return;
        }
        const QString typed = name->text();
        const QString path = acceptMode() == AcceptOpen ? openedFileName(typedPath(typed), defaultExt_)
                                                        : withDefaultExtension(typedPath(typed), defaultExt_);
        const QFileInfo info(path);
        if (info.isDir()) {
            enterFolder(name, info.absoluteFilePath());
            return;
        }
        if (acceptMode() == AcceptOpen) {
            if (!info.exists()) {
                warn(QCoreApplication::translate("QFileDialog",
                                                 "%1\nFile not found.\nPlease verify the correct file name was given.")
                         .arg(info.fileName()));
                return;
            }
        } else if (!mayReplace(typed, info)) {
            return;
        }
        chosen_ = path;
        QDialog::accept();
    }

private:
    // A name as typed, from the folder shown; "~" stands for the home
    // folder where no such name is there, as in Qt's dialog.
    QString typedPath(const QString& typed) const
    {
        const QString here = directory().absoluteFilePath(typed);
        if (QFileInfo::exists(here) || !(typed == QStringLiteral("~") || typed.startsWith(QStringLiteral("~/"))))
            return here;
        return QDir::homePath() + typed.mid(1);
    }

    void enterFolder(QLineEdit* name, const QString& folder)
    {
        setDirectory(folder);
        name->clear();
        // What it offered for the name goes with it, once the Enter that came
        // through the offer is done with, and a listing that comes later
        // offers nothing for it again.
        if (QCompleter* offer = name->completer())
            offer->setCompletionPrefix(QString());
        QTimer::singleShot(0, name, [name] {
            if (QCompleter* offer = name->completer(); offer && offer->popup())
                offer->popup()->hide();
        });
    }

    // Whether the save may go to the file: said why not, or asked first
    // when it is there.
    bool mayReplace(const QString& typed, const QFileInfo& info)
    {
        const QString folderNotFound = QCoreApplication::translate(
            "QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.");
        if (typed.endsWith(QLatin1Char('/'))) {
            warn(folderNotFound.arg(typed));
            return false;
        }
        if (!QFileInfo(info.absolutePath()).isDir()) {
            warn(folderNotFound.arg(info.absolutePath()));
            return false;
        }
        const QString path = info.absoluteFilePath();
        if (refuseReadOnly_) {
            if (info.exists() && isReadOnly(path)) {
                warn(QStringLiteral("%1\nThis file is read-only and cannot be replaced.\nPlease choose another name.")
                         .arg(path));
                return false;
            }
            // A link is written where it leads.
            const QString written = fileWrittenFor(path);
            const QString folder = QFileInfo(written.isEmpty() ? path : written).absolutePath();
            QString why;
            if (!canCreateFileIn(folder, &why)) {
                warn(QStringLiteral("%1\nThis folder cannot be written to: %2.\nPlease choose another folder.")
                         .arg(folder, why));
                return false;
            }
        }
        return !info.exists() || testOption(DontConfirmOverwrite) ||
               QMessageBox::warning(this, windowTitle(),
                                    QCoreApplication::translate("QFileDialog",
                                                                "%1 already exists.\nDo you want to replace it?")
                                        .arg(info.fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }

    void warn(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }

    // Read-only for the user, or with no write permission at all (which
    // the superuser could still write).
    static bool isReadOnly(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        struct stat st {};
        if (::stat(name.constData(), &st) != 0)
            return false;
        return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 || (st.st_mode & 0222) == 0;
    }

    QString defaultExt_;
    bool refuseReadOnly_;
    QString chosen_;
};

// Qt sizes the size, type and date columns for short samples, so a real
// date, size or type is cut; each takes the width of what it shows, and the
// name what is left, so the list scrolls sideways only where the dialog is
// narrower than them all.
void showColumnsWhole(QFileDialog& fd)
{
    auto* list = fd.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace

Desktop& desktop()
{
    return current ? *current : qtDesktop();
}

void setDesktop(Desktop* d)
{
    current = d;
}

QString withDefaultExtension(const QString& fileName, const QString& defaultExt)
{
    if (fileName.isEmpty() || defaultExt.isEmpty())
        return fileName;
    // A folder has no extension to add.
    if (fileName.endsWith(QLatin1Char('/')) || QFileInfo(fileName).isDir())
        return fileName;
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    QString name = fileName;
    if (!name.endsWith(QLatin1Char('.')))
        name += QLatin1Char('.');
    return name + defaultExt;
}

QString openedFileName(const QString& fileName, const QString& defaultExt)
{
    if (fileName.isEmpty() || QFileInfo::exists(fileName))
        return fileName;
    const QString withExt = withDefaultExtension(fileName, defaultExt);
    return QFileInfo::exists(withExt) ? withExt : fileName;
}

QStringList qtNameFilters(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString name = parts[i].trimmed();
        // A description that already shows its patterns keeps them once.
        out << (name.contains(QStringLiteral("(") + patterns + QStringLiteral(")"))
                    ? name
                    : QStringLiteral("%1 (%2)").arg(name, patterns));
    }
    return out;
}

MsgResult QtDesktop::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                            const QString& title)
{
    Waiting waiting;
    QMessageBox box(toQt(icon), title.isEmpty() ? ApplicationTitle : title,
                    QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                 .replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, dialogParent());
    switch (buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::AbortRetryIgnore:
        box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    fitTitle(box);
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    // Closing the box counts as its cancel button, or its only button.
    if (buttons == MsgButtons::OK)
        return MsgResult::OK;
    if (buttons == MsgButtons::YesNo)
        return MsgResult::No;
    return MsgResult::Cancel;
}

void QtDesktop::OpenUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

static bool runFileDialog(CommonDialog& dlg, bool save)
{
    Waiting waiting;
    TypesByName types; // outlives the dialog
    FileDialog fd(dialogParent(), dlg.DialogTitle.isEmpty() ? ApplicationTitle : dlg.DialogTitle, dlg);
    fd.setIconProvider(&types);
    showColumnsWhole(fd);
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(dlg.Filter);
    if (!filters.isEmpty()) {
        fd.setNameFilters(filters);
        const int index = dlg.FilterIndex >= 1 && dlg.FilterIndex <= filters.size() ? dlg.FilterIndex : 1;
        fd.selectNameFilter(filters[index - 1]);
    }
    if (!(dlg.Flags & cdl::OverwritePrompt))
        fd.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!dlg.FileName.isEmpty())
        fd.selectFile(dlg.FileName);
    if (fd.exec() != QDialog::Accepted || fd.chosen().isEmpty())
        return false;
    // The dialog has added the extension, or not (accept() above).
    dlg.FileName = fd.chosen();
    const int chosen = filters.indexOf(fd.selectedNameFilter());
    if (chosen >= 0)
        dlg.FilterIndex = chosen + 1;
    return true;
}

bool QtDesktop::ShowSave(CommonDialog& dlg)
{
    return runFileDialog(dlg, true);
}

bool QtDesktop::ShowOpen(CommonDialog& dlg)
{
    return runFileDialog(dlg, false);
}

void QtDesktop::PrintDocument(const QTextDocument& doc, const QString& jobName,
                              std::function<void(const QString& why)> notPrinted)
{
    // Laid out here, which is quick; the print service is asked on a
    // thread of its own, as it may take long to answer, or never.
    handToPrintService(documentAsPdf(doc, jobName), jobName, std::move(notPrinted));
}

int QtDesktop::ScreenWidthTwips()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? pixelsToTwipsX(s->geometry().width()) : 0;
}

QDate QtDesktop::Today()
{
    return QDate::currentDate();
}

} // namespace platform
