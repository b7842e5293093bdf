// The server measured by the server's benchmark: quorvane-server started as a child process on the
// loopback, on a free port, its tables' journals in a folder of its own that goes with it; its
// resident memory, threads, open files and processor time read from /proc.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace quorvane::bench {

class ServerChild {
public:
    // Starts it with the options `more` and waits until it says where it listens; says why on the
    // error output when not.
    explicit ServerChild(const QString& program, const QStringList& more = {});
    ~ServerChild();
    ServerChild(const ServerChild&) = delete;
    ServerChild& operator=(const ServerChild&) = delete;

    bool Started() const { return url_.isValid(); }
    const QUrl& Url() const { return url_; }
    // Its resident memory now, and once listening with no table.
    long long ResidentKiB() const;
    long long EmptyKiB() const { return emptyKiB_; }
    // Its threads and open files now.
    int Threads() const;
    int OpenFiles() const;
    // Its processor time so far, user and system.
    double ProcessorSeconds() const;
    // Its network thread's time on a core and time ready to run but waiting for one, so far.
    struct ThreadTimes {
        double Running = 0;
        double Waiting = 0;
    };
    ThreadTimes NetworkThreadSeconds() const;
    // Stops it with SIGTERM; its exit status (0 when it stopped cleanly).
    int Stop();

private:
    QString ProcFile(const char* name) const;
    // A number field of its status ("VmRSS", "Threads"), 0 when unknown.
    long long StatusField(QLatin1StringView name) const;

    QTemporaryDir data_;
    QProcess process_;
    QUrl url_;
    long long emptyKiB_ = 0;
};

// Raises this process's open files to their hard limit, for the sockets of many tables on each side
// (a server started after inherits it); the limit it now has.
long long RaiseOpenFilesLimit();

} // namespace quorvane::bench
