#pragma once

#include "FakeDesktop.h"
#include "PrintService.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTextDocument>

// What the report tests read saved and printed reports back with.
namespace reportfiles {

// Runs a reader such as unrtf or pdftotext and gives its output as it wrote
// it; empty when it could not run or took longer than half a minute.
inline QByteArray runForBytes(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return p.readAllStandardOutput();
}

// The same, read as UTF-8.
inline QString run(const QString& program, const QStringList& args)
{
    return QString::fromUtf8(runForBytes(program, args));
}

// What unrtf --text shows of a saved report. It writes the characters of
// the Latin-1 range as one byte each.
inline QString unrtfText(const QString& path)
{
    return QString::fromLatin1(runForBytes(QStringLiteral("unrtf"), {QStringLiteral("--text"), path}));
}

// What unrtf --html shows of a saved report, as plain text (its entities,
// &euro; or &#1044;, read as the characters they stand for).
inline QString unrtfHtmlAsText(const QString& path)
{
    QTextDocument doc;
    doc.setHtml(run(QStringLiteral("unrtf"), {QStringLiteral("--html"), path}));
    return doc.toPlainText();
}

// Prints into a PDF file, the pages the print service is handed.
class PdfDesktop : public FakeDesktop {
public:
    QString pdfPath;
    void PrintDocument(const QTextDocument& doc, const QString& jobName,
                       std::function<void(const QString& why)> notPrinted) override
    {
        FakeDesktop::PrintDocument(doc, jobName, std::move(notPrinted));
        QFile file(pdfPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(platform::documentAsPdf(doc, jobName));
    }
};

} // namespace reportfiles
