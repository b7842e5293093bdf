#include "NetTables.h"

#include "variants/VariantRegistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sstream>

#include <gtest/gtest.h>

namespace quorvane::nettest {

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

ServerProcess::ServerProcess(std::uint32_t seed, const QStringList& more) : seed_(seed), more_(more) {
    StartOn(0);
}

void ServerProcess::StartOn(quint16 port) {
    process_.setProgram(QStringLiteral(QUORVANE_SERVER_PATH));
    process_.setArguments(QStringList{"--port", QString::number(port), "--data", data_.path(), "--test-seed",
                                      QString::number(seed_)} +
                          more_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    const bool listening =
        WaitFor([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 20'000);
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    const qsizetype at = line.indexOf(QLatin1String("ws://"));
    EXPECT_TRUE(listening && at >= 0) << "the server does not say where it listens: " << line.toStdString();
    url_ = QUrl(line.mid(at));
}

void ServerProcess::KillAndStartAgain() {
    process_.kill();
    process_.waitForFinished();
    StartOn(static_cast<quint16>(url_.port()));
}

ServerProcess::~ServerProcess() {
    if (Running()) Stop();
}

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
                         const netclient::Policies& policies) {
    for (int seat = 1; seat <= 4; ++seat) {
        Seats[seat] = std::make_unique<netclient::NetClient>(policies);
        netclient::NetClient& client = *Seats[seat];
        client.Open(server.Url());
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

void FourPlayers::Start() {
    Seats[1]->Start();
}

bool FourPlayers::AllOver() const {
    for (int seat = 1; seat <= 4; ++seat)
        if (!Seats[seat]->MatchOver()) return false;
    return true;
}

} // namespace quorvane::nettest
