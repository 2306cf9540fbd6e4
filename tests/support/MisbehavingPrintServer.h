#pragma once

#include "CupsServer.h"

#include <QList>
#include <QString>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

// A print service that misbehaves as some on a network do, on 127.0.0.1
// only: the program's print service is this one while it lives. It serves
// on a thread of its own and stops by itself a minute after it started at
// the latest, or when it goes.
class MisbehavingPrintServer {
public:
    enum class Way {
        AsksForPassword, // answers every request: 401, Basic authentication
        Trickles,        // answers one byte every 0.2 s, for ever
        QueueFull,       // its connection queue is full: a connect waits
        TakesAJobThenTrickles, // a default printer that makes a job, then
                               // answers its document a byte at a time
        HangsUp,               // closes every connection at once
        // A default printer that names itself, then closes the connection
        // at the library's next question, asked before it makes a job.
        NamesItsPrinterThenHangsUp,
        // A default printer that answers every question, then closes the
        // connection at the request that makes the job.
        HangsUpOnTheJob,
        // The same, once it has sent the head of a yes and the start of
        // its body.
        AnswersTheJobInPartThenHangsUp,
        // A default printer that makes a job, then takes its whole
        // document and:
        TakesAJobThenSwallowsItsDocument, // never answers
        TakesAJobThenAnswersItsDocumentInPart, // sends the start of the
                                               // answer's first line, then
                                               // nothing
        TakesAJobThenHangsUpOnItsDocument,     // closes the connection
        // A default printer that makes a job, then answers its document's
        // request at once, before the document, and takes the document
        // whole after: with an error and words of its own, or with a yes.
        TakesAJobThenRefusesItsDocumentEarly,
        TakesAJobThenTakesItsDocumentEarly,
    };

    MisbehavingPrintServer(Way way, const QString& clientFolder);
    ~MisbehavingPrintServer();
    MisbehavingPrintServer(const MisbehavingPrintServer&) = delete;
    MisbehavingPrintServer& operator=(const MisbehavingPrintServer&) = delete;

    bool running() const { return why_.isEmpty(); }
    QString why() const { return why_; }
    // host:port, as the print service is named.
    QString address() const;

    // Connections that have come and not yet been closed by the client.
    int openConnections() const { return open_; }
    // The numbers of the jobs it was asked to cancel.
    QList<int> cancelled() const;
    // The documents that came to their end.
    int documentsEnded() const { return documentsEnded_; }

private:
    bool start();
    void serve();

    const Way way_;
    QString why_;
    int listener_ = -1;
    int port_ = 0;
    int stop_[2] = {-1, -1};
    int fillers_[2] = {-1, -1};
    std::atomic<int> open_{0};
    std::atomic<int> documentsEnded_{0};
    mutable std::mutex lock_;
    QList<int> cancelled_;
    std::thread thread_;
    std::optional<PrintServiceAt> at_;
};
