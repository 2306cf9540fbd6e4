/*
 * Stands in for the program's desktop while a test runs: construction installs it and destruction
 * uninstalls it. Each call is first recorded in a public list, then answered by a test hook if one
 * is set, otherwise by the next scripted answer, otherwise by a default.
 */
#include "FakeDesktop.h"

#include <QTextDocument>
#include <QTimer>

using namespace platform;

FakeDesktop::FakeDesktop()
{
    setDesktop(this);
}

FakeDesktop::~FakeDesktop()
{
    setDesktop(nullptr);
}

MsgResult FakeDesktop::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                              const QString& title)
{
    // An empty title is recorded as ApplicationTitle; the record is pushed before onMessage runs,
    // so the hook sees it as messages.back().
    messages.push_back({text, buttons, icon, title.isEmpty() ? ApplicationTitle : title});
    if (onMessage)
        onMessage(messages.back());
    if (!msgAnswers.empty()) {
        const MsgResult r = msgAnswers.front();
        msgAnswers.pop_front();
        return r;
    }
    // With no queued answer the first button wins, e.g. YesNoCancel gives Yes and AbortRetryIgnore
    // gives Abort.
    switch (buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: return MsgResult::OK;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    }
    return MsgResult::OK;
}

void FakeDesktop::OpenUrl(const QString& address)
{
    openedUrls << address;
    if (onOpenUrl)
        onOpenUrl(address);
}

static bool answerDialog(FakeDesktop& d, CommonDialog& dlg, bool save)
{
    d.dialogs.push_back({save, dlg});
    if (d.onFileDialog)
        return d.onFileDialog(dlg, save);
    // An exhausted queue and an empty answer both act as Cancel and leave dlg.FileName untouched.
    if (d.fileAnswers.empty())
        return false;
    const QString answer = d.fileAnswers.front();
    d.fileAnswers.pop_front();
    if (answer.isEmpty())
        return false;
    dlg.FileName = save ? withDefaultExtension(answer, dlg.DefaultExt) : openedFileName(answer, dlg.DefaultExt);
    return true;
}

bool FakeDesktop::ShowSave(CommonDialog& dlg)
{
    return answerDialog(*this, dlg, true);
}

bool FakeDesktop::ShowOpen(CommonDialog& dlg)
{
    return answerDialog(*this, dlg, false);
}

void FakeDesktop::PrintDocument(const QTextDocument& doc, const QString& jobName,
                                std::function<void(const QString& why)> notPrinted)
{
    printJobs << jobName;
    if (!printRefusal.isEmpty()) {
        // The refusal arrives on a later event-loop turn, not inside this call; refusals_ owns the
        // timer, so destroying the desktop drops it. A refused document is never added to
        // printedPlainText or printedHtml.
        QTimer::singleShot(0, &refusals_, [why = printRefusal, notPrinted = std::move(notPrinted)] {
            if (notPrinted)
                notPrinted(why);
        });
        return;
    }
    printedPlainText << doc.toPlainText();
    printedHtml << doc.toHtml();
}
