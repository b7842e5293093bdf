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
#include "BenchPlayers.h"
#include "EpollDispatcher.h"
#include "HostileCrowd.h"
#include "ServerChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

const char Usage[] = "usage: quorvane-server-bench [--tables N] [--seconds S] [--processes P]\n";

// The options by name; nothing when one is not a positive number or not known.
std::optional<QMap<QString, QString>> ParseArguments(const QStringList& arguments) {
    QMap<QString, QString> options{{"--tables", "1000"}, {"--seconds", "60"}, {"--processes", "4"}};
    const QStringList known{"--tables", "--seconds", "--processes", "--players", "--first"};
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size() || !known.contains(arguments[i])) return std::nullopt;
        options[arguments[i]] = arguments[i + 1];
    }
    for (const char* number : {"--tables", "--seconds", "--processes"})
        if (options[number].toInt() < 1) return std::nullopt;
    return options;
}

// Four sockets a table on each side: more than the usual 1024 files.
void RaiseOpenFilesLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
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

// Starts the server and the players' processes, tells them to measure once every table plays,
// measures the server meanwhile, and prints the figures against their goals.
class Conductor {
public:
    Conductor(ServerChild& server, int tables, int seconds, int processes)
        : server_(server), tables_(tables), seconds_(seconds) {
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
                if (!held.Done) Fail("a process of players ended before its figures");
            });
            held.Process.start(QCoreApplication::applicationFilePath(),
                               {"--players", server.Url().toString(), "--first", QString::number(first),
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
        serverProcessorAtStart_ = server_.ProcessorSeconds();
        networkAtStart_ = server_.NetworkThreadSeconds();
        for (const auto& players : players_)
            players->Process.write("m");
        auto* memory = new QTimer(QCoreApplication::instance());
        QObject::connect(memory, &QTimer::timeout, memory, [this] {
            highestKiB_ = std::max(highestKiB_, server_.ResidentKiB());
            load_ = LoadAverage();
        });
        memory->start(1000);
    }

    void Finish() {
        const double seconds = std::chrono::duration<double>(Clock::now() - measureBegan_).count();
        const double serverShare = (server_.ProcessorSeconds() - serverProcessorAtStart_) / seconds;
        const double playersShare = playersProcessor_ / seconds;
        const ServerChild::ThreadTimes network = server_.NetworkThreadSeconds();
        const double running = network.Running - networkAtStart_.Running;
        const double waiting = network.Waiting - networkAtStart_.Waiting;
        const double perTable = double(highestKiB_ - server_.EmptyKiB()) / tables_;
        const double median = Percentile(latencies_, 0.5);
        const double p99 = Percentile(latencies_, 0.99);
        std::printf("tables: %d in one server process, seated in %.1f s, four players without a window at "
                    "each on the loopback, in %zu processes of players\n",
                    tables_, seatingSeconds_, players_.size());
        std::printf("think time: each decision answered after %d to %d ms, drawn evenly\n",
                    quorvane::bench::ThinkLeastMs, quorvane::bench::ThinkMostMs);
        std::printf("samples: %zu cards, from a card sent to the next seat told to play, over %d s\n",
                    latencies_.size(), seconds_);
        std::printf("median latency:   %7.2f ms   (goal %g ms or less: %s)\n", median, MedianGoalMs,
                    Verdict(median, MedianGoalMs));
        std::printf("p99 latency:      %7.2f ms   (goal %g ms or less: %s)\n", p99, P99GoalMs,
                    Verdict(p99, P99GoalMs));
        std::printf("memory per table: %7.1f KiB  (goal %g KiB or less: %s; server %lld KiB empty, %lld KiB "
                    "at most with its tables)\n",
                    perTable, KiBPerTableGoal, Verdict(perTable, KiBPerTableGoal), server_.EmptyKiB(),
                    highestKiB_);
        std::printf("processor while playing: server %.0f %% of one core, the players' processes %.0f %%; "
                    "machine's load average %s on %ld cores\n",
                    100 * serverShare, 100 * playersShare, load_.toLatin1().constData(),
                    ::sysconf(_SC_NPROCESSORS_ONLN));
        std::printf(
            "server's network thread: %.1f s on a core, %.1f s ready but waiting for one (%.0f %% of its "
            "ready time: the machine's other work)\n",
            running, waiting, running + waiting > 0 ? 100 * waiting / (running + waiting) : 0.0);
        if (refusals_ > 0 || dropped_ > 0)
            std::printf("refused messages: %d, connections dropped: %d\n", refusals_, dropped_);
        for (const auto& players : players_)
            players->Process.waitForFinished(10'000);
        const int status = server_.Stop();
        std::printf("server stopped by SIGTERM: %s\n", status == 0 ? "cleanly" : "NOT cleanly");
        std::fflush(stdout);
        QCoreApplication::exit(status != 0 || latencies_.empty() || dropped_ > 0 ? 1 : 0);
    }

    void Fail(const char* why) {
        std::fprintf(stderr, "quorvane-server-bench: %s\n", why);
        QCoreApplication::exit(1);
    }

    ServerChild& server_;
    const int tables_;
    const int seconds_;
    std::vector<std::unique_ptr<PlayersProcess>> players_;
    Clock::time_point began_;
    Clock::time_point measureBegan_;
    double seatingSeconds_ = 0;
    double serverProcessorAtStart_ = 0;
    ServerChild::ThreadTimes networkAtStart_;
    double playersProcessor_ = 0;
    long long highestKiB_ = 0;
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
    RaiseOpenFilesLimit();
    const int tables = (*options)["--tables"].toInt();
    const int seconds = (*options)["--seconds"].toInt();
    if (options->contains("--players"))
        return PlayersMain(QUrl((*options)["--players"]), (*options)["--first"].toInt(), tables, seconds);
    // Every player connects from this machine's one address: no cap on an address's connections.
    ServerChild server(QStringLiteral(QUORVANE_SERVER_PATH),
                       {QStringLiteral("--per-address"), QStringLiteral("0")});
    if (!server.Started()) return 1;
    Conductor conductor(server, tables, seconds, std::min((*options)["--processes"].toInt(), tables));
    return application.exec();
}
