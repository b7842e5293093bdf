// quorvane-server-bench [--tables N] [--seconds S] [--processes P]: one quorvane-server process on
// the loopback holding N tables (1000 by default) of four players without a window, the players
// spread over P processes of this program (4 by default). Each player answers its turns after a
// think time drawn between 0.5 and 2 seconds, as people think: the tables are live, not played flat
// out, so that the figures tell the server's own delay and not a queue of moves no table of people
// would send. Once every table is seated and playing, it measures for S seconds (60 by default):
// - the latency from a card sent by a player to the next seat told to play (the next player's
//   turn in its view, after the trick's end when the card ends a trick), by the players' steady
//   clock, its median and 99th percentile;
// - the server's resident memory with its tables, above the empty server's, per table;
// - the processor time of the server and of the players' processes, and how long the server's
//   network thread waited for a core while ready to run: the machine's other work.
// Then it stops the server with SIGTERM.
//
// Then the same again through HAProxy (packaging/haproxy, plain WebSocket on the loopback) in front
// of two server processes, each with half the shards: the hosts create their tables through it
// (leastconn), the guests join by the code in their address; the same figures, the memory and
// processor of both processes, HAProxy's processor, and the latency through the router against
// the latency of the process alone, as a ratio. --alone measures the process alone only.
#include "BenchPlayers.h"
#include "EpollDispatcher.h"
#include "Haproxy.h"
#include "HostileCrowd.h"
#include "ServerChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using quorvane::bench::BenchPlayers;
using quorvane::bench::ServerChild;
using quorvane::netclient::Percentile;
using Clock = std::chrono::steady_clock;

constexpr double MedianGoalMs = 5;
constexpr double P99GoalMs = 50;
constexpr double KiBPerTableGoal = 256;

const char Usage[] = "usage: quorvane-server-bench [--tables N] [--seconds S] [--processes P] [--alone]\n";

// The options by name; nothing when one is not a positive number or not known.
std::optional<QMap<QString, QString>> ParseArguments(const QStringList& arguments) {
    QMap<QString, QString> options{{"--tables", "1000"}, {"--seconds", "60"}, {"--processes", "4"}};
    const QStringList known{"--tables", "--seconds", "--processes", "--players", "--first"};
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--alone")) {
            options[arguments[i]] = QStringLiteral("1");
            --i;
            continue;
        }
        if (i + 1 >= arguments.size() || !known.contains(arguments[i])) return std::nullopt;
        options[arguments[i]] = arguments[i + 1];
    }
    for (const char* number : {"--tables", "--seconds", "--processes"})
        if (options[number].toInt() < 1) return std::nullopt;
    return options;
}

double ProcessorSecondsOfThisProcess() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QString LoadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 0);
}

const char* Verdict(double value, double goal) {
    return value <= goal ? "met" : "MISSED";
}

// A process of players: it seats its tables, says "seated", measures from "measure" on its input
// for the seconds asked, then writes its latencies and what went wrong, and ends.
int PlayersMain(const QUrl& server, int first, int count, int seconds) {
    BenchPlayers players(server, first, count, [] {
        std::puts("seated");
        std::fflush(stdout);
    });
    double processorAtStart = 0;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(
        &input, &QSocketNotifier::activated, &input, [&](QSocketDescriptor, QSocketNotifier::Type) {
            char byte = 0;
            if (::read(STDIN_FILENO, &byte, 1) != 1)
                return QCoreApplication::exit(1); // the conductor is gone
            if (byte != 'm') return;
            input.setEnabled(false);
            processorAtStart = ProcessorSecondsOfThisProcess();
            players.Measure(true);
            QTimer::singleShot(std::chrono::seconds(seconds), &input, [&] {
                players.Measure(false);
                players.Stopping();
                for (const double latency : players.LatenciesMs())
                    std::printf("latency %.4f\n", latency);
                std::printf("refused %d\ndropped %d\nprocessor %.3f\ndone\n", players.Refusals(),
                            players.Dropped(), ProcessorSecondsOfThisProcess() - processorAtStart);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
    players.Seat();
    return QCoreApplication::exec();
}

// One process of players, as the conductor sees it.
struct PlayersProcess {
    QProcess Process;
    QByteArray Unread;
    bool Seated = false;
    bool Done = false;
};

// What a run measured, for the comparison of the two.
struct Figures {
    double MedianMs = 0;
    double P99Ms = 0;
    double ServersShare = 0; // of one core, every server process
    bool Failed = true;
};

// The servers of one run: one process alone, or two behind HAProxy; the url the players connect to.
struct Servers {
    std::vector<ServerChild*> Processes;
    quorvane::netclient::Haproxy* Router = nullptr;
    QUrl Url;
    QString Told; // what the run is, for its figures' first line
};

// Starts the players' processes against the servers, tells them to measure once every table
// plays, measures the servers meanwhile, prints the figures against their goals, stops the servers
// and tells `done` its figures.
class Conductor {
public:
    Conductor(const Servers& servers, int tables, int seconds, int processes,
              std::function<void(Figures)> done)
        : servers_(servers), tables_(tables), seconds_(seconds), done_(std::move(done)),
          highestKiB_(servers.Processes.size(), 0), serverProcessorAtStart_(servers.Processes.size(), 0),
          networkAtStart_(servers.Processes.size()) {
        for (int index = 0; index < processes; ++index) {
            const int first = tables * index / processes;
            const int count = tables * (index + 1) / processes - first;
            auto players = std::make_unique<PlayersProcess>();
            PlayersProcess& held = *players;
            players_.push_back(std::move(players));
            held.Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QObject::connect(&held.Process, &QProcess::readyReadStandardOutput, &held.Process,
                             [this, &held] { Read(held); });
            QObject::connect(&held.Process, &QProcess::finished, &held.Process, [this, &held] {
                Read(held);
                if (!held.Done && !finished_) Fail("a process of players ended before its figures");
            });
            held.Process.start(QCoreApplication::applicationFilePath(),
                               {"--players", servers.Url.toString(), "--first", QString::number(first),
                                "--tables", QString::number(count), "--seconds", QString::number(seconds)});
        }
        began_ = Clock::now();
    }

private:
    void Read(PlayersProcess& players) {
        players.Unread += players.Process.readAllStandardOutput();
        for (qsizetype end; (end = players.Unread.indexOf('\n')) >= 0;) {
            const QByteArray line = players.Unread.left(end);
            players.Unread.remove(0, end + 1);
            const QByteArray word = line.split(' ').front();
            const double value = line.mid(word.size()).trimmed().toDouble();
            if (word == "seated") {
                players.Seated = true;
                if (std::all_of(players_.begin(), players_.end(),
                                [](const auto& each) { return each->Seated; }))
                    BeginMeasuring();
            } else if (word == "latency") {
                latencies_.push_back(value);
            } else if (word == "refused") {
                refusals_ += int(value);
            } else if (word == "dropped") {
                dropped_ += int(value);
            } else if (word == "processor") {
                playersProcessor_ += value;
            } else if (word == "done") {
                players.Done = true;
                if (std::all_of(players_.begin(), players_.end(),
                                [](const auto& each) { return each->Done; }))
                    Finish();
            }
        }
    }

    void BeginMeasuring() {
        seatingSeconds_ = std::chrono::duration<double>(Clock::now() - began_).count();
        measureBegan_ = Clock::now();
        for (std::size_t index = 0; index < servers_.Processes.size(); ++index) {
            serverProcessorAtStart_[index] = servers_.Processes[index]->ProcessorSeconds();
            networkAtStart_[index] = servers_.Processes[index]->NetworkThreadSeconds();
        }
        if (servers_.Router != nullptr) routerProcessorAtStart_ = servers_.Router->ProcessorSeconds();
        for (const auto& players : players_)
            players->Process.write("m");
        memory_ = new QTimer(QCoreApplication::instance());
        QObject::connect(memory_, &QTimer::timeout, memory_, [this] {
            for (std::size_t index = 0; index < servers_.Processes.size(); ++index)
                highestKiB_[index] = std::max(highestKiB_[index], servers_.Processes[index]->ResidentKiB());
            load_ = LoadAverage();
        });
        memory_->start(1000);
    }

    void Finish() {
        finished_ = true;
        delete memory_;
        const double seconds = std::chrono::duration<double>(Clock::now() - measureBegan_).count();
        double serverShare = 0, running = 0, waiting = 0;
        long long emptyKiB = 0, highestKiB = 0;
        for (std::size_t index = 0; index < servers_.Processes.size(); ++index) {
            const ServerChild& server = *servers_.Processes[index];
            serverShare += (server.ProcessorSeconds() - serverProcessorAtStart_[index]) / seconds;
            const ServerChild::ThreadTimes network = server.NetworkThreadSeconds();
            running += network.Running - networkAtStart_[index].Running;
            waiting += network.Waiting - networkAtStart_[index].Waiting;
            emptyKiB += server.EmptyKiB();
            highestKiB += highestKiB_[index];
        }
        const double playersShare = playersProcessor_ / seconds;
        const double perTable = double(highestKiB - emptyKiB) / tables_;
        const double median = Percentile(latencies_, 0.5);
        const double p99 = Percentile(latencies_, 0.99);
        std::printf("\n%s\n", servers_.Told.toUtf8().constData());
        std::printf(
            "tables: %d in %zu server process(es), seated in %.1f s, four players without a window at "
            "each on the loopback, in %zu processes of players\n",
            tables_, servers_.Processes.size(), seatingSeconds_, players_.size());
        std::printf("think time: each decision answered after %d to %d ms, drawn evenly\n",
                    quorvane::bench::ThinkLeastMs, quorvane::bench::ThinkMostMs);
        std::printf("samples: %zu cards, from a card sent to the next seat told to play, over %d s\n",
                    latencies_.size(), seconds_);
        std::printf("median latency:   %7.2f ms   (goal %g ms or less: %s)\n", median, MedianGoalMs,
                    Verdict(median, MedianGoalMs));
        std::printf("p99 latency:      %7.2f ms   (goal %g ms or less: %s)\n", p99, P99GoalMs,
                    Verdict(p99, P99GoalMs));
        std::printf("memory per table: %7.1f KiB  (goal %g KiB or less: %s; servers %lld KiB empty, %lld KiB "
                    "at most with their tables)\n",
                    perTable, KiBPerTableGoal, Verdict(perTable, KiBPerTableGoal), emptyKiB, highestKiB);
        std::printf("processor while playing: server(s) %.0f %% of one core, the players' processes %.0f %%; "
                    "machine's load average %s on %ld cores\n",
                    100 * serverShare, 100 * playersShare, load_.toLatin1().constData(),
                    ::sysconf(_SC_NPROCESSORS_ONLN));
        if (servers_.Router != nullptr)
            std::printf("HAProxy's processor: %.0f %% of one core\n",
                        100 * (servers_.Router->ProcessorSeconds() - routerProcessorAtStart_) / seconds);
        std::printf(
            "server's network thread(s): %.1f s on a core, %.1f s ready but waiting for one (%.0f %% of its "
            "ready time: the machine's other work)\n",
            running, waiting, running + waiting > 0 ? 100 * waiting / (running + waiting) : 0.0);
        if (refusals_ > 0 || dropped_ > 0)
            std::printf("refused messages: %d, connections dropped: %d\n", refusals_, dropped_);
        for (const auto& players : players_)
            players->Process.waitForFinished(10'000);
        int status = 0;
        for (ServerChild* server : servers_.Processes)
            status = std::max(status, std::abs(server->Stop()));
        std::printf("server(s) stopped by SIGTERM: %s\n", status == 0 ? "cleanly" : "NOT cleanly");
        std::fflush(stdout);
        done_({median, p99, serverShare, status != 0 || latencies_.empty() || dropped_ > 0});
    }

    void Fail(const char* why) {
        std::fprintf(stderr, "quorvane-server-bench: %s\n", why);
        QCoreApplication::exit(1);
    }

    Servers servers_;
    const int tables_;
    const int seconds_;
    std::function<void(Figures)> done_;
    bool finished_ = false;
    QTimer* memory_ = nullptr;
    std::vector<std::unique_ptr<PlayersProcess>> players_;
    Clock::time_point began_;
    Clock::time_point measureBegan_;
    double seatingSeconds_ = 0;
    std::vector<long long> highestKiB_;
    std::vector<double> serverProcessorAtStart_;
    std::vector<ServerChild::ThreadTimes> networkAtStart_;
    double routerProcessorAtStart_ = 0;
    double playersProcessor_ = 0;
    QString load_ = LoadAverage();
    std::vector<double> latencies_;
    int refusals_ = 0;
    int dropped_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    // The server's event loop: a thousand connections in a process of players cost their loop's
    // pass no more than the sockets ready, as in the server, so that the latency is the server's.
    QCoreApplication::setEventDispatcher(new quorvane::server::EpollDispatcher);
    QCoreApplication application(argc, argv);
    const std::optional<QMap<QString, QString>> options = ParseArguments(application.arguments());
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    quorvane::bench::RaiseOpenFilesLimit(); // four sockets a table on each side
    const int tables = (*options)["--tables"].toInt();
    const int seconds = (*options)["--seconds"].toInt();
    if (options->contains("--players"))
        return PlayersMain(QUrl((*options)["--players"]), (*options)["--first"].toInt(), tables, seconds);
    const int processes = std::min((*options)["--processes"].toInt(), tables);
    const bool alone = options->contains("--alone");
    // Every player connects from this machine's one address: no cap on an address's connections.
    const QStringList noCap{QStringLiteral("--per-address"), QStringLiteral("0")};
    std::unique_ptr<ServerChild> server =
        std::make_unique<ServerChild>(QStringLiteral(QUORVANE_SERVER_PATH), noCap);
    if (!server->Started()) return 1;
    Figures aloneFigures;
    std::unique_ptr<ServerChild> firstHalf, secondHalf;
    std::unique_ptr<quorvane::netclient::Haproxy> router;
    std::unique_ptr<Conductor> routed;
    // The second run, through HAProxy in front of two processes, once the first is over.
    const auto throughRouter = [&](Figures figures) {
        aloneFigures = figures;
        server.reset();
        if (alone || figures.Failed) return QCoreApplication::exit(figures.Failed ? 1 : 0);
        firstHalf = std::make_unique<ServerChild>(
            QStringLiteral(QUORVANE_SERVER_PATH),
            noCap + QStringList{QStringLiteral("--shards"), QStringLiteral("A-R")});
        secondHalf = std::make_unique<ServerChild>(
            QStringLiteral(QUORVANE_SERVER_PATH),
            noCap + QStringList{QStringLiteral("--shards"), QStringLiteral("S-9")});
        if (!firstHalf->Started() || !secondHalf->Started()) return QCoreApplication::exit(1);
        const auto hostAndPort = [](const ServerChild& child) {
            return QStringLiteral("%1:%2").arg(child.Url().host()).arg(child.Url().port());
        };
        router = std::make_unique<quorvane::netclient::Haproxy>(
            QStringList{hostAndPort(*firstHalf), hostAndPort(*secondHalf)});
        if (!router->Started()) {
            std::fprintf(stderr, "quorvane-server-bench: %s\n", router->Failure().toUtf8().constData());
            return QCoreApplication::exit(1);
        }
        // The spare's address has no process: its health checks take it out of `creating` first.
        while (!router->State(QStringLiteral("q3"), QStringLiteral("q3")).startsWith(QLatin1String("DOWN")))
            QThread::msleep(200);
        Servers two{
            {firstHalf.get(), secondHalf.get()},
            router.get(),
            router->Url(),
            QStringLiteral("Through HAProxy (packaging/haproxy) in front of two server processes, each "
                           "with half the shards:")};
        routed = std::make_unique<Conductor>(two, tables, seconds, processes, [&](Figures both) {
            std::printf(
                "\nthrough HAProxy to two processes against one process alone: median %.2f ms against "
                "%.2f ms (%.2f times), p99 %.2f ms against %.2f ms (%.2f times); servers' processor "
                "%.0f %% against %.0f %% of one core\n",
                both.MedianMs, aloneFigures.MedianMs, both.MedianMs / aloneFigures.MedianMs, both.P99Ms,
                aloneFigures.P99Ms, both.P99Ms / aloneFigures.P99Ms, 100 * both.ServersShare,
                100 * aloneFigures.ServersShare);
            std::fflush(stdout);
            QCoreApplication::exit(both.Failed ? 1 : 0);
        });
    };
    Conductor conductor({{server.get()}, nullptr, server->Url(), QStringLiteral("One server process alone:")},
                        tables, seconds, processes, throughRouter);
    return application.exec();
}
