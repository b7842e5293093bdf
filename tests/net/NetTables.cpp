/*
 * Runs the server binary as a child process with its own temporary data folder, reading the
 * address it listens on from its first output line and copying its error output both to stderr and
 * to a string. The other helpers build on that: Greeted opens a client and waits for the hello,
 * FourPlayers seats four clients at one table through the host's code, and ResumeAll, once all
 * four have seen the server go, reconnects each by code and token. TableTrace and SimulatorTrace
 * both cut their lines at the first "match" event, so a server's journal can be compared with the
 * simulator's run.
 */
#include "NetTables.h"

#include "RawClient.h"
#include "variants/VariantRegistry.h"

#include <QFile>

#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

namespace quorvane::nettest {

// Delegates to RunUntil, which returns whether `done` became true within the time.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    return netclient::RunUntil(done, milliseconds);
}

std::unique_ptr<netclient::NetClient> Greeted(const ServerProcess& server,
                                              const netclient::Policies& policies) {
    return Greeted(server.Url(), policies);
}

// A failed wait for the first message is only an EXPECT, so the client is returned even
// unanswered.
std::unique_ptr<netclient::NetClient> Greeted(const QUrl& url, const netclient::Policies& policies) {
    auto client = std::make_unique<netclient::NetClient>(policies);
    client->Open(url);
    EXPECT_TRUE(WaitFor([&] { return !client->Received().empty(); })) << "no hello from the server";
    return client;
}

// An entry must equal `expected` exactly; a word inside a longer message does not count.
bool Said(const std::vector<QString>& words, const char* expected) {
    return std::find(words.begin(), words.end(), QString::fromUtf8(expected)) != words.end();
}

void ResumeAll(FourPlayers& players, const ServerProcess& server, const netclient::Policies& policies) {
    ResumeAll(players, server.Url(), policies);
}

// Waits first until no seat is connected, so no old client still holds its seat when the resumes
// begin.
void ResumeAll(FourPlayers& players, const QUrl& server, const netclient::Policies& policies) {
    ASSERT_TRUE(WaitFor([&] {
        for (int seat = 1; seat <= 4; ++seat)
            if (players.Seats[seat]->Connected()) return false;
        return true;
    })) << "the players did not see the server go";
    for (int seat = 1; seat <= 4; ++seat) {
        // Each new client opens the address carrying the table's code and resumes with the old
        // client's token. The old client is replaced, and so destroyed, only after its token is
        // read.
        auto back = Greeted(net::TableUrl(server, players.Code), policies);
        back->Resume(players.Code, players.Seats[seat]->Token());
        ASSERT_TRUE(WaitFor([&] { return back->Seat() == seat && back->LastView(); }))
            << "seat " << seat << " is not taken back";
        players.Seats[seat] = std::move(back);
    }
}

ServerProcess::ServerProcess(std::uint32_t seed, const QStringList& more, const QStringList& wrapper)
    : seed_(seed), more_(more), wrapper_(wrapper) {
    // Port 0 is passed; the real address is read back from the server's first line.
    StartOn(0);
}

void ServerProcess::StartOn(quint16 port) {
    // `more_` comes after the fixed options.
    const QStringList arguments = QStringList{"--port",     QString::number(port), "--data",
                                              data_.path(), "--test-seed",         QString::number(seed_)} +
                                  more_;
    // A wrapper's first word becomes the program, with the rest before the server path. For
    // example {"env", "ASAN_OPTIONS=..."} runs env ASAN_OPTIONS=... server --port ...
    if (wrapper_.isEmpty()) {
        process_.setProgram(QStringLiteral(QUORVANE_SERVER_PATH));
        process_.setArguments(arguments);
    } else {
        process_.setProgram(wrapper_.front());
        process_.setArguments(wrapper_.mid(1) + QStringList{QStringLiteral(QUORVANE_SERVER_PATH)} +
                              arguments);
    }
    // Connected on every start; StartAgainOn disconnects first so handlers do not pile up.
    // `errors_` keeps growing across restarts.
    QObject::connect(&process_, &QProcess::readyReadStandardError, [this] {
        const QByteArray said = process_.readAllStandardError();
        std::fwrite(said.constData(), 1, static_cast<std::size_t>(said.size()), stderr);
        errors_ += QString::fromUtf8(said);
    });
    process_.start();
    // Stops waiting on the first output line or when the process ends, within 20 s.
    const bool listening =
        WaitFor([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 20'000);
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    const qsizetype at = line.indexOf(QLatin1String("ws://"));
    EXPECT_TRUE(listening && at >= 0) << "the server does not say where it listens: " << line.toStdString();
    url_ = QUrl(line.mid(at));
}

void ServerProcess::KillAndStartAgain() {
    Kill();
    StartAgain();
}

// On Unix kill() sends SIGKILL, so the server gets no chance to close its journals.
void ServerProcess::Kill() {
    process_.kill();
    process_.waitForFinished();
}

void ServerProcess::StartAgain() {
    // Uses the same port and the same data folder, so the server restarts from its journals.
    StartAgainOn(static_cast<quint16>(url_.port()));
}

void ServerProcess::StartAgainOn(quint16 port) {
    process_.disconnect();
    StartOn(port);
}

// Processes pending events first, so error output already sent is read into `errors_`.
QString ServerProcess::ErrorOutput() {
    QCoreApplication::processEvents();
    return errors_;
}

// Parses a line such as "VmRSS:   12345 kB" into 12345. Returns 0 if the status file cannot be
// opened or the field is missing.
long ServerProcess::StatusField(const QByteArray& name) const {
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').front().toLong();
    return 0;
}

long ServerProcess::ResidentKiB() const {
    return StatusField("VmRSS");
}

int ServerProcess::Threads() const {
    return static_cast<int>(StatusField("Threads"));
}

ServerProcess::~ServerProcess() {
    if (Running()) Stop();
}

// terminate() sends SIGTERM with 20 s to end. If the server is killed it returns -1, and also -1
// on a crash; otherwise it returns its exit code.
int ServerProcess::Stop() {
    process_.terminate();
    if (!process_.waitForFinished(20'000)) {
        process_.kill();
        process_.waitForFinished();
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

std::vector<std::string> ServerProcess::TableTrace(const QString& code) const {
    std::vector<std::string> lines;
    const QString path = QDir(data_.path()).filePath(code + ".jsonl");
    // Waits until the journal holds the "match" event, then keeps the trimmed lines up to and
    // including its first one.
    WaitFor([&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("\"ev\":\"match\"");
    });
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return lines;
    while (!file.atEnd()) {
        lines.push_back(file.readLine().trimmed().toStdString());
        if (lines.back().find("\"ev\":\"match\"") != std::string::npos) break;
    }
    return lines;
}

// Plays every seat by `policies` on deals drawn from `seed`, which makes it comparable with
// TableTrace of a server started with the same seed.
std::vector<std::string> SimulatorTrace(const std::string& variant, int points, std::uint32_t seed,
                                        const netclient::Policies& policies) {
    SimOptions options;
    options.Variant = VariantNamed(variant)->Id();
    options.TargetPoints = points;
    options.Bid = policies.Bid;
    options.Play = policies.Play;
    options.AllSeats = true;
    ShuffledDeals deals(2000, seed);
    std::ostringstream trace;
    RunSimulation(options, deals, &trace);
    std::vector<std::string> lines;
    std::istringstream read(trace.str());
    for (std::string line; std::getline(read, line);) {
        lines.push_back(line);
        if (line.find("\"ev\":\"match\"") != std::string::npos) break;
    }
    return lines;
}

FourPlayers::FourPlayers(const ServerProcess& server, const QString& variant, int points,
                         const netclient::Policies& policies)
    : FourPlayers(server.Url(), variant, points, policies) {}

FourPlayers::FourPlayers(const QUrl& url, const QString& variant, int points,
                         const netclient::Policies& policies) {
    for (int seat = 1; seat <= 4; ++seat) {
        Seats[seat] = std::make_unique<netclient::NetClient>(policies);
        netclient::NetClient& client = *Seats[seat];
        // `Code` is empty when seat 1 opens, so the host uses the plain address; it is set at the
        // end of seat 1's pass, before seats 2 to 4 open the table's address.
        client.Open(seat == 1 ? url : net::TableUrl(url, Code));
        EXPECT_TRUE(WaitFor([&] { return !client.Received().empty(); })) << "no hello from the server";
        if (seat == 1)
            client.Create(variant, points, QString::fromLatin1(SeatNames[seat]));
        else
            client.Join(Code, QString::fromLatin1(SeatNames[seat]));
        EXPECT_TRUE(WaitFor([&] { return client.Seat() != 0; })) << "seat " << seat << " not seated";
        EXPECT_EQ(seat, client.Seat());
        Code = client.Code();
    }
}

// Only the host, at seat 1, starts the match.
void FourPlayers::Start() {
    Seats[1]->Start();
}

bool FourPlayers::AllOver() const {
    for (int seat = 1; seat <= 4; ++seat)
        if (!Seats[seat]->MatchOver()) return false;
    return true;
}

} // namespace quorvane::nettest
