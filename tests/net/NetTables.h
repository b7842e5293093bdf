// What the tests of the table over the network share: a server of their own on a free port of the
// loopback, four players without a window seated at one table, the simulator's trace of the same
// match to compare the server's with, and waiting for the network.
#pragma once

#include "NetClient.h"
#include "Simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::nettest {

// Runs the event loop until `done` holds or `milliseconds` pass; true when it holds.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 60'000);

// A quorvane-server started for one test, stopped by SIGTERM when the test ends; `wrapper` is a
// command the server is started under (another user, a limit).
class ServerProcess {
public:
    explicit ServerProcess(std::uint32_t seed, const QStringList& more = {}, const QStringList& wrapper = {});
    ~ServerProcess();
    const QUrl& Url() const { return url_; }
    bool Running() const { return process_.state() == QProcess::Running; }
    QString DataFolder() const { return data_.path(); }
    // What the server wrote on its error output so far.
    QString ErrorOutput();
    // The memory the server's process holds, in KiB.
    long ResidentKiB() const;
    // The threads the server's process runs now.
    int Threads() const;
    // The trace the server wrote of table `code`, up to and with its "match" line.
    std::vector<std::string> TableTrace(const QString& code) const;
    // Stops it with SIGTERM; its exit status (0 when it stopped cleanly).
    int Stop();
    // Kills it with SIGKILL, then starts it again on the same port with the same data folder.
    void KillAndStartAgain();
    void Kill();
    void StartAgain();
    // Started again after a kill with the same data folder, on port `port` (another process's
    // taking over its tables elsewhere).
    void StartAgainOn(quint16 port);
    // host:port, as a router names it.
    QString HostAndPort() const { return QStringLiteral("%1:%2").arg(url_.host()).arg(url_.port()); }

private:
    void StartOn(quint16 port);
    // A number field of the process's status ("VmRSS", "Threads"), 0 when unknown.
    long StatusField(const QByteArray& name) const;

    std::uint32_t seed_;
    QStringList more_;
    QStringList wrapper_;
    QString errors_;
    QTemporaryDir data_;
    QProcess process_;
    QUrl url_;
};

// The simulator's trace of a match with every seat played by the policies from its view, up to and
// with its "match" line.
std::vector<std::string> SimulatorTrace(const std::string& variant, int points, std::uint32_t seed,
                                        const netclient::Policies& policies);

// Four players seated at one table of `server`, the host at seat 1, each at the seat of its index.
struct FourPlayers {
    FourPlayers(const ServerProcess& server, const QString& variant, int points,
                const netclient::Policies& policies);
    // The same at the server or router at `url`: the host creates at `url`, the guests join at
    // the table's url.
    FourPlayers(const QUrl& url, const QString& variant, int points, const netclient::Policies& policies);
    // The host starts the match.
    void Start();
    bool AllOver() const;
    std::array<std::unique_ptr<netclient::NetClient>, 5> Seats; // [1..4]
    QString Code;
};

// A client greeted by the server at `url`, its first message read; to join or resume a table, the
// url names it (net::TableUrl), as a router in front of many servers needs.
std::unique_ptr<netclient::NetClient> Greeted(const QUrl& url, const netclient::Policies& policies = {});
std::unique_ptr<netclient::NetClient> Greeted(const ServerProcess& server,
                                              const netclient::Policies& policies = {});
// Whether `expected` is among `words` (the errors or news a client was told).
bool Said(const std::vector<QString>& words, const char* expected);
// The four players back at their seats with their tokens once the server is back, each with its
// seat's view.
void ResumeAll(FourPlayers& players, const ServerProcess& server, const netclient::Policies& policies);
void ResumeAll(FourPlayers& players, const QUrl& server, const netclient::Policies& policies);

// The seats' names: no card's word among them, so that a card found in the bytes is a card.
inline const char* const SeatNames[5] = {"", "LOLA", "MIMI", "ZOE", "NINA"};

} // namespace quorvane::nettest
