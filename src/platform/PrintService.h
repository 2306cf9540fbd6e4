#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

class QTextDocument;

namespace platform {

// The document as PDF pages of the paper the user's locale prints on, named
// title.
QByteArray documentAsPdf(const QTextDocument& doc, const QString& title);

// Hands a PDF document to the print service's default printer as a job
// named jobName, on a thread of its own: the caller never waits, however
// long the service takes. Nothing more happens once the service has taken
// the job, which only its own answer to the document tells (a printer that
// holds its jobs holds this one too). When the job cannot be handed on (no
// service, no default printer, a printer that refuses jobs or asks for a
// password, a service that does not answer within the wait limit, or that
// closes the connection before its answer), notPrinted runs on the window
// thread with why, in the service's words where it gave them, within the
// limit; a job is never tried again, and one the service had already made
// is cancelled there. As the program ends, jobs still under way get about
// three seconds.
void handToPrintService(const QByteArray& pdf, const QString& jobName,
                        std::function<void(const QString& why)> notPrinted);

// How long the print service may take to take a job, from the moment it is
// handed on, before it counts as not answering (half a minute).
std::chrono::milliseconds printServiceWaitLimit();
void setPrintServiceWaitLimit(std::chrono::milliseconds limit);

} // namespace platform
