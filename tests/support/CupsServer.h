#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Points the program's print service at server (a socket path or
// host:port) while it lives: no default printer of the user's or the
// machine's (LPDEST, PRINTER, lpoptions) counts meanwhile.
class PrintServiceAt {
public:
    PrintServiceAt(const QString& server, const QString& clientFolder);
    ~PrintServiceAt();
    PrintServiceAt(const PrintServiceAt&) = delete;
    PrintServiceAt& operator=(const PrintServiceAt&) = delete;

private:
    struct Old {
        const char* name;
        std::optional<QByteArray> value;
    };
    QList<Old> old_;
};

// A print service of the test's own: a cupsd with its configuration, spool
// and socket in a temporary folder, started for the test and stopped with
// it, its files removed; no print service of the machine is used or needed.
// It has one queue on a file device, which keeps every document it takes,
// and the program's print service is this one (CUPS_SERVER) while it lives.
// Where CUPS is not installed it does not start, and says why.
class CupsServer {
public:
    static constexpr const char* Queue = "Reports";

    // With asDefault, the queue is the default printer.
    explicit CupsServer(bool asDefault = true);
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    bool running() const { return running_; }
    QString why() const { return why_; }

    // Runs a CUPS command line program (cupsreject, cupsdisable, lpstat...)
    // against this server; its output, or nothing when it failed.
    std::optional<QString> command(const QString& program, const QStringList& args) const;

    // The jobs the server knows, finished or not: their documents as it
    // keeps them (empty for a job that has none).
    std::optional<QList<QByteArray>> jobDocuments() const;

    // Stops the server as a hung one (SIGSTOP), and lets it go on.
    void freeze();
    void thaw();

private:
    bool start(bool asDefault);

    QTemporaryDir dir_;
    QProcess cupsd_;
    bool running_ = false;
    bool frozen_ = false;
    QString why_;
    std::optional<PrintServiceAt> at_;
};
