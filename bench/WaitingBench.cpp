// quorvane-waiting-bench [--waiting-tables N]: one quorvane-server on the loopback and N tables of
// the individual game (10,000 by default), each created and started by a host on a connection of
// his own who then never answers: every match waits for its player. A match waiting holds no
// thread of its own (it waits on the server's thread; an expert's search runs on Qt's global pool),
// so the server's threads with N tables are those it had with one. It tells those threads, the
// server's memory per waiting table, its connection included, and the time to create them all.
// Each table holds files on both sides (its socket, and its journal in the server); when the open
// files' hard limit is too low for N, it says so and measures as many as fit.
#include "EpollDispatcher.h"
#include "NetClient.h"
#include "RawClient.h"
#include "ServerChild.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using quorvane::bench::ServerChild;
using quorvane::netclient::NetClient;
using quorvane::netclient::RunUntil;
using Clock = std::chrono::steady_clock;

constexpr int SettingUpMost = 64;    // hosts between their connection and their turn, at once
constexpr int SpareFiles = 64;       // each process's files besides its tables'
constexpr int SetUpMostMs = 600'000; // for all the tables, on a busy machine

const char Usage[] = "usage: quorvane-waiting-bench [--waiting-tables N]\n";

// The hosts of the waiting tables, on this process's event loop: each says hello, creates his
// table, starts it and stops at his first turn.
class WaitingTables {
public:
    explicit WaitingTables(const QUrl& server) : server_(server) {}
    // The hosts are let go without a word.
    ~WaitingTables() {
        for (const auto& host : hosts_)
            QObject::disconnect(host.get(), nullptr, nullptr, nullptr);
    }
    WaitingTables(const WaitingTables&) = delete;
    WaitingTables& operator=(const WaitingTables&) = delete;

    // Adds `count` tables, at most SettingUpMost setting up at once; true once they all wait for
    // their host, false when one was refused or lost (said on the error output) or time ran out.
    bool Add(int count) {
        toOpen_ = count;
        while (settingUp_ < SettingUpMost && toOpen_ > 0)
            OpenNext();
        if (!RunUntil([&] { return (toOpen_ == 0 && settingUp_ == 0) || failed_; }, SetUpMostMs)) {
            std::fputs("quorvane-waiting-bench: the tables were not set up in time\n", stderr);
            return false;
        }
        return !failed_;
    }

    int Waiting() const { return waiting_; }

private:
    void OpenNext() {
        --toOpen_;
        ++settingUp_;
        auto host = std::make_unique<NetClient>(quorvane::netclient::Policies{});
        NetClient* const client = host.get();
        client->SetPlaying(false); // his table waits for him
        QObject::connect(client, &NetClient::Greeted, client, [client] {
            client->Create(QStringLiteral("individuel"), 500, QStringLiteral("LOLA"));
        });
        QObject::connect(client, &NetClient::Joined, client, [client] { client->Start(); });
        QObject::connect(client, &NetClient::ViewReceived, client, [this, client] { Seen(*client); });
        QObject::connect(client, &NetClient::Refused, client, [this](const QString& reason) {
            Fail(QStringLiteral("a table refused: %1").arg(reason));
        });
        QObject::connect(client, &NetClient::Disconnected, client,
                         [this] { Fail(QStringLiteral("the server dropped a host")); });
        client->Open(server_);
        hosts_.push_back(std::move(host));
    }

    // The table waits once the host's view says it is his turn.
    void Seen(NetClient& host) {
        if (!host.AnswerTo(*host.LastView())) return;
        QObject::disconnect(&host, &NetClient::ViewReceived, nullptr, nullptr);
        --settingUp_;
        ++waiting_;
        if (toOpen_ > 0 && !failed_) OpenNext();
    }

    void Fail(const QString& why) {
        if (failed_) return;
        failed_ = true;
        std::fprintf(stderr, "quorvane-waiting-bench: %s\n", why.toUtf8().constData());
    }

    QUrl server_;
    std::vector<std::unique_ptr<NetClient>> hosts_;
    int toOpen_ = 0;
    int settingUp_ = 0;
    int waiting_ = 0;
    bool failed_ = false;
};

// The tables asked for, or 0 when the arguments are not understood.
int TablesAsked(const QStringList& arguments) {
    if (arguments.size() == 1) return 10'000;
    if (arguments.size() != 3 || arguments[1] != QLatin1String("--waiting-tables")) return 0;
    return std::max(arguments[2].toInt(), 0);
}

// The tables that fit in both processes' open files, `perTable` the server's for each.
int TablesThatFit(int asked, long long filesLimit, const ServerChild& server, int perTable) {
    const long long serverFits = (filesLimit - server.OpenFiles() - SpareFiles) / std::max(perTable, 1) + 1;
    const long long hostsFit = filesLimit - SpareFiles;
    const int fit = static_cast<int>(std::min({static_cast<long long>(asked), serverFits, hostsFit}));
    if (fit < asked)
        std::printf("the open files' hard limit (%lld) fits %d tables, not %d: measuring %d\n", filesLimit,
                    fit, asked, fit);
    return fit;
}

void PrintFigures(int tables, int threadsWithOne, int threadsWithAll, double kibPerTable, double seconds) {
    std::printf("tables waiting for their players: %d, each on a connection of its own\n", tables);
    std::printf("server's threads with one table:   %d\n", threadsWithOne);
    std::printf("server's threads with %d tables: %d\n", tables, threadsWithAll);
    std::printf("memory per waiting table:          %.1f KiB, its connection included\n", kibPerTable);
    std::printf("time to create them all:           %.1f s\n", seconds);
    std::puts(threadsWithAll <= threadsWithOne ? "threads do not grow with the tables"
                                               : "THE THREADS GROW WITH THE TABLES");
}

} // namespace

int main(int argc, char* argv[]) {
    // Ten thousand sockets here too: a loop's pass costs the sockets ready, not all of them.
    QCoreApplication::setEventDispatcher(new quorvane::server::EpollDispatcher);
    QCoreApplication application(argc, argv);
    const int asked = TablesAsked(application.arguments());
    if (asked < 1) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const long long filesLimit = quorvane::bench::RaiseOpenFilesLimit();
    // Every host connects from this machine's one address, each with a table waiting for him.
    ServerChild server(QStringLiteral(QUORVANE_SERVER_PATH),
                       {QStringLiteral("--per-address"), QStringLiteral("0"), QStringLiteral("--tables-most"),
                        QString::number(asked)});
    if (!server.Started()) return 1;
    WaitingTables tables(server.Url());
    const long long kibBefore = server.ResidentKiB();
    const int filesBefore = server.OpenFiles();
    const Clock::time_point began = Clock::now();
    if (!tables.Add(1)) return 1;
    const int threadsWithOne = server.Threads();
    const int filesPerTable = server.OpenFiles() - filesBefore;
    std::printf("server's open files per table: %d, its connection and its journal's files\n", filesPerTable);
    const int fit = TablesThatFit(asked, filesLimit, server, filesPerTable);
    if (!tables.Add(fit - 1)) return 1;
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    RunUntil([] { return false; }, 1000); // the experts' last searches over
    const int threadsWithAll = server.Threads();
    const double kibPerTable = double(server.ResidentKiB() - kibBefore) / tables.Waiting();
    PrintFigures(tables.Waiting(), threadsWithOne, threadsWithAll, kibPerTable, seconds);
    std::fflush(stdout);
    const int stopped = server.Stop();
    std::printf("server stopped by SIGTERM: %s\n", stopped == 0 ? "cleanly" : "NOT cleanly");
    return stopped == 0 && threadsWithAll <= threadsWithOne ? 0 : 1;
}
