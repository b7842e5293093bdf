// quorvane-server-bench [--tables N] [--seconds S]: one quorvane-server process on the loopback
// holding N tables (1000 by default) of four players without a window, all in this process. Each
// player answers its turns after a think time drawn between 0.5 and 2 seconds, as people think:
// the tables are live, not played flat out, so that the figures tell the server's own delay and
// not a queue of moves no table of people would send. Once every table is seated and playing,
// it measures for S seconds (60 by default):
// - the latency from a card sent by a player to the next seat told to play (the next player's
//   turn in its view, after the trick's end when the card ends a trick), by this process's steady
//   clock, its median and 99th percentile;
// - the server's resident memory with its tables, above the empty server's, per table;
// - the processor time of the server and of this process.
// Then it stops the server with SIGTERM.
#include "NetClient.h"
#include "ServerChild.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

using quorvane::Decision;
using quorvane::netclient::NetClient;
using quorvane::netclient::Policies;
using Clock = std::chrono::steady_clock;

constexpr double MedianGoalMs = 5;
constexpr double P99GoalMs = 50;
constexpr double KiBPerTableGoal = 256;
constexpr int ThinkLeastMs = 500;
constexpr int ThinkMostMs = 2000;
// Tables being seated at once: each is four connections, a creation and three joins.
constexpr int SeatingAtOnce = 20;
const char* const Variants[] = {"individuel", "equipe", "coinche"};
const char* const Names[5] = {"", "LOLA", "MIMI", "ZOE", "NINA"};

struct BenchOptions {
    int Tables = 1000;
    int Seconds = 60;
};

std::optional<BenchOptions> ParseArguments(const QStringList& arguments) {
    BenchOptions options;
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) return std::nullopt;
        bool ok = false;
        const int value = arguments[i + 1].toInt(&ok);
        if (!ok || value < 1) return std::nullopt;
        if (arguments[i] == QLatin1String("--tables"))
            options.Tables = value;
        else if (arguments[i] == QLatin1String("--seconds"))
            options.Seconds = value;
        else
            return std::nullopt;
    }
    return options;
}

// Four sockets a table on this side, as many on the server's: more than the usual 1024 files.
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

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(std::max(0.0, fraction * double(values.size()) - 1e-9));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

const char* Verdict(double value, double goal) {
    return value <= goal ? "met" : "MISSED";
}

// One table: four players, the host at seat 1, and the card waiting for the next seat's turn.
struct Table {
    std::array<std::unique_ptr<NetClient>, 5> Seats; // [1..4]
    std::array<int, 5> Answered{};                   // the last move each seat answered
    int Joined = 0;
    std::optional<Clock::time_point> CardSent;
    int CardMove = 0;
};

class ServerBench {
public:
    ServerBench(const BenchOptions& options, quorvane::bench::ServerChild& server)
        : options_(options), server_(server) {
        tables_.resize(options.Tables);
    }

    void Run() {
        seatingBegan_ = Clock::now();
        SeatMore();
    }

private:
    void SeatMore() {
        while (seating_ < SeatingAtOnce && next_ < options_.Tables) {
            ++seating_;
            Seat(tables_[next_++]);
        }
    }

    void Seat(Table& table) {
        for (int seat = 1; seat <= 4; ++seat) {
            table.Seats[seat] = std::make_unique<NetClient>(Policies{});
            NetClient& client = *table.Seats[seat];
            client.SetPlaying(false); // it answers here, after its think time
            QObject::connect(&client, &NetClient::ViewReceived, &client,
                             [this, &table, seat] { Viewed(table, seat); });
            QObject::connect(&client, &NetClient::Refused, &client, [this](const QString& reason) {
                if (refusals_++ < 5) std::fprintf(stderr, "refused: %s\n", reason.toUtf8().constData());
            });
            QObject::connect(&client, &NetClient::Disconnected, &client, [this] {
                if (!stopping_) ++dropped_;
            });
            QObject::connect(&client, &NetClient::Joined, &client, [this, &table] { SeatJoined(table); });
        }
        NetClient& host = *table.Seats[1];
        const auto variant = QString::fromLatin1(Variants[(&table - tables_.data()) % 3]);
        QObject::connect(&host, &NetClient::Greeted, &host,
                         [&host, variant] { host.Create(variant, 1000, QString::fromLatin1(Names[1])); });
        host.Open(server_.Url());
    }

    void SeatJoined(Table& table) {
        if (++table.Joined == 1) {
            for (int seat = 2; seat <= 4; ++seat) {
                NetClient& friendOf = *table.Seats[seat];
                const QString code = table.Seats[1]->Code();
                QObject::connect(&friendOf, &NetClient::Greeted, &friendOf, [&friendOf, code, seat] {
                    friendOf.Join(code, QString::fromLatin1(Names[seat]));
                });
                friendOf.Open(server_.Url());
            }
        } else if (table.Joined == 4) {
            table.Seats[1]->Start();
            --seating_;
            if (++seated_ == options_.Tables) return BeginMeasuring();
            SeatMore();
        }
    }

    // A view came to `seat`: when it tells the seat to play, the card before has its latency, and
    // the seat answers after its think time.
    void Viewed(Table& table, int seat) {
        NetClient& client = *table.Seats[seat];
        const quorvane::net::ReadView& read = *client.LastView();
        if (read.View.Turn.Seat != client.Seat() || read.View.Turn.What == Decision::None) return;
        if (table.CardSent && read.Move > table.CardMove) {
            if (measuring_)
                samples_.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - *table.CardSent).count());
            table.CardSent.reset();
        }
        if (read.Move <= table.Answered[seat]) return;
        const std::optional<QJsonObject> answer = client.AnswerTo(read);
        if (!answer) return;
        table.Answered[seat] = read.Move;
        const bool card = read.View.Turn.What == Decision::PlayCard;
        const int move = read.Move;
        QTimer::singleShot(think_(random_), &client, [&table, &client, answer, card, move] {
            if (card) {
                table.CardSent = Clock::now();
                table.CardMove = move;
            }
            client.Send(*answer);
        });
    }

    void BeginMeasuring() {
        seatingSeconds_ = std::chrono::duration<double>(Clock::now() - seatingBegan_).count();
        measuring_ = true;
        serverProcessorAtStart_ = server_.ProcessorSeconds();
        ownProcessorAtStart_ = ProcessorSecondsOfThisProcess();
        auto* memory = new QTimer(QCoreApplication::instance());
        QObject::connect(memory, &QTimer::timeout, memory,
                         [this] { highestKiB_ = std::max(highestKiB_, server_.ResidentKiB()); });
        memory->start(1000);
        QTimer::singleShot(std::chrono::seconds(options_.Seconds), QCoreApplication::instance(),
                           [this] { Finish(); });
    }

    void Finish() {
        measuring_ = false;
        highestKiB_ = std::max(highestKiB_, server_.ResidentKiB());
        const double seconds = options_.Seconds;
        const double serverShare = (server_.ProcessorSeconds() - serverProcessorAtStart_) / seconds;
        const double ownShare = (ProcessorSecondsOfThisProcess() - ownProcessorAtStart_) / seconds;
        const double perTable = double(highestKiB_ - server_.EmptyKiB()) / options_.Tables;
        const double median = Percentile(samples_, 0.5);
        const double p99 = Percentile(samples_, 0.99);
        std::printf("tables: %d, seated in %.1f s, each of four players without a window on the loopback\n",
                    options_.Tables, seatingSeconds_);
        std::printf("think time: each decision answered after %d to %d ms, drawn evenly\n", ThinkLeastMs,
                    ThinkMostMs);
        std::printf("samples: %zu cards, from a card sent to the next seat told to play, over %d s\n",
                    samples_.size(), options_.Seconds);
        std::printf("median latency:   %7.2f ms   (goal %g ms or less: %s)\n", median, MedianGoalMs,
                    Verdict(median, MedianGoalMs));
        std::printf("p99 latency:      %7.2f ms   (goal %g ms or less: %s)\n", p99, P99GoalMs,
                    Verdict(p99, P99GoalMs));
        std::printf("memory per table: %7.1f KiB  (goal %g KiB or less: %s; server %lld KiB empty, %lld KiB "
                    "at most with its tables)\n",
                    perTable, KiBPerTableGoal, Verdict(perTable, KiBPerTableGoal), server_.EmptyKiB(),
                    highestKiB_);
        std::printf("processor while playing: server %.0f %% of one core, the players' process %.0f %%\n",
                    100 * serverShare, 100 * ownShare);
        if (refusals_ > 0 || dropped_ > 0)
            std::printf("refused messages: %d, connections dropped: %d\n", refusals_, dropped_);
        stopping_ = true;
        const int status = server_.Stop();
        std::printf("server stopped by SIGTERM: %s\n", status == 0 ? "cleanly" : "NOT cleanly");
        failed_ = status != 0 || samples_.empty() || dropped_ > 0;
        QCoreApplication::exit(failed_ ? 1 : 0);
    }

    const BenchOptions options_;
    quorvane::bench::ServerChild& server_;
    std::vector<Table> tables_;
    int next_ = 0;
    int seating_ = 0;
    int seated_ = 0;
    Clock::time_point seatingBegan_;
    double seatingSeconds_ = 0;
    std::mt19937 random_{37};
    std::uniform_int_distribution<int> think_{ThinkLeastMs, ThinkMostMs};
    bool measuring_ = false;
    bool stopping_ = false;
    bool failed_ = false;
    std::vector<double> samples_;
    long long highestKiB_ = 0;
    double serverProcessorAtStart_ = 0;
    double ownProcessorAtStart_ = 0;
    int refusals_ = 0;
    int dropped_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const std::optional<BenchOptions> options = ParseArguments(application.arguments());
    if (!options) {
        std::fputs("usage: quorvane-server-bench [--tables N] [--seconds S]\n", stderr);
        return 2;
    }
    RaiseOpenFilesLimit();
    quorvane::bench::ServerChild server(QStringLiteral(QUORVANE_SERVER_PATH));
    if (!server.Started()) return 1;
    ServerBench bench(*options, server);
    bench.Run();
    return application.exec();
}
