// quorvane-server [--port N] [--listen ADDRESS] [--data DIR] [--per-address N] [--trust-origin URL]...
// [--tables-most N] [--shards LIST] [--help] [--version]: tables of belote over the network.
// It listens on the loopback unless told otherwise, prints where, and stops cleanly on SIGTERM or
// SIGINT (every table's match thread stopped before it ends).
#include "EpollDispatcher.h"
#include "Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using quorvane::server::ServerOptions;

// The two ends of a socket pair made in main: the signal handler writes to end 1, and a notifier
// watches end 0 from the event loop.
int signalPipe[2] = {-1, -1};

// The handler only writes one byte, since write may be called from a signal handler. The quit
// itself happens later, in the event loop, when the notifier sees the byte.
void OnStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// The options the server takes, and its help and version.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Tables of belote over the network."));
    parser.addOptions({
        {QStringLiteral("help"), QStringLiteral("Prints these options and stops.")},
        {QStringLiteral("version"), QStringLiteral("Prints the program's name and version and stops.")},
        {QStringLiteral("port"), QStringLiteral("The port to listen on, 0 for a free one (default 0)."),
         QStringLiteral("N")},
        {QStringLiteral("listen"),
         QStringLiteral("The address to listen on (default 127.0.0.1, this machine only)."),
         QStringLiteral("ADDRESS")},
        {QStringLiteral("data"), QStringLiteral("Where each table's record of play is written."),
         QStringLiteral("DIR")},
        {QStringLiteral("per-address"),
         QStringLiteral("Connections of one address at once, and 8 tables waiting for their players; "
                        "0 for no cap, behind a proxy that caps them (default 64)."),
         QStringLiteral("N")},
        {QStringLiteral("trust-origin"),
         QStringLiteral("A web page that may connect (http://host:port), repeatable; others are "
                        "refused."),
         QStringLiteral("URL")},
        {QStringLiteral("tables-most"), QStringLiteral("Tables at once, started or not (default 20000)."),
         QStringLiteral("N")},
        {QStringLiteral("shards"),
         QStringLiteral("Behind a router, the shards whose tables it makes and takes, by the first two "
                        "letters of their codes: K7, K (K2..KZ), A-R, separated by commas (default: all)."),
         QStringLiteral("LIST")},
        {QStringLiteral("test-seed"),
         QStringLiteral("For the tests: every table deals from the seeded shuffle S, as the "
                        "simulator's --seed."),
         QStringLiteral("S")},
        {QStringLiteral("test-away-ms"),
         QStringLiteral("For the tests: a person away N ms has his seat played by the computer "
                        "(default 20000)."),
         QStringLiteral("N")},
        {QStringLiteral("test-keep-ms"),
         QStringLiteral("For the tests: a person away N ms loses his seat (default: the table's "
                        "keep_minutes)."),
         QStringLiteral("N")},
        {QStringLiteral("test-handshake-ms"),
         QStringLiteral("For the tests: the time to finish the WebSocket handshake (default 5000)."),
         QStringLiteral("N")},
        {QStringLiteral("test-hello-ms"),
         QStringLiteral("For the tests: the time to say hello (default 10000)."), QStringLiteral("N")},
        {QStringLiteral("test-idle-ms"),
         QStringLiteral("For the tests: silent N ms, pinged; 3 N ms, gone (default 15000)."),
         QStringLiteral("N")},
        {QStringLiteral("test-sending-most"),
         QStringLiteral("For the tests: bytes waiting to leave for one client before it is dropped."),
         QStringLiteral("B")},
    });
}

// Reads the whole numbers 0..highest given to the option `name`, each time it is given, and sets
// `value` to the last; `failure` tells a value that is not one.
template <typename Number>
void ReadNumber(const QCommandLineParser& parser, const QString& name, unsigned long long highest,
                Number& value, QString& failure) {
    // Each occurrence of the option is read in turn, so the last valid value wins: --port 80
    // --port 81 gives 81. The first bad value sets failure and stops, keeping whatever earlier
    // values set.
    for (const QString& text : parser.values(name)) {
        bool ok = false;
        const unsigned long long number = text.toULongLong(&ok);
        if (!ok || number > highest) {
            failure = QStringLiteral("--%1 takes a whole number 0..%2, not \"%3\"")
                          .arg(name)
                          .arg(highest)
                          .arg(text);
            return;
        }
        value = static_cast<Number>(number);
    }
}

// A time in ms given to the option `name` of the tests, up to an hour; nothing when it is not given.
std::optional<std::chrono::milliseconds> TestTime(const QCommandLineParser& parser, const QString& name,
                                                  QString& failure) {
    // When the option is given but bad, failure is set and the value returned is not used, since
    // main stops on any failure.
    if (!parser.isSet(name)) return std::nullopt;
    unsigned long long ms = 0;
    ReadNumber(parser, name, 3'600'000, ms, failure);
    return std::chrono::milliseconds(ms);
}

// The server's options from a parsed command line; `failure` tells what is wrong with it.
ServerOptions OptionsOf(const QCommandLineParser& parser, QString& failure) {
    // Each check assigns failure, so when several options are wrong, only the last problem found
    // is reported.
    ServerOptions options;
    if (!parser.positionalArguments().isEmpty())
        failure = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
    // --listen is read for each occurrence too, and the last address that parses stays in place.
    ReadNumber(parser, QStringLiteral("port"), 65535, options.Port, failure);
    for (const QString& address : parser.values(QStringLiteral("listen")))
        if (!options.Address.setAddress(address))
            failure = QStringLiteral("--listen takes an IP address, not \"%1\"").arg(address);
    options.DataFolder = parser.value(QStringLiteral("data"));
    // The seed is taken only when the option is given, bounded to 32 bits.
    if (parser.isSet(QStringLiteral("test-seed"))) {
        std::uint32_t seed = 0;
        ReadNumber(parser, QStringLiteral("test-seed"), 4'294'967'295ULL, seed, failure);
        options.TestSeed = seed;
    }
    ReadNumber(parser, QStringLiteral("per-address"), 1'000'000, options.Admission.PerAddress, failure);
    // No per-address connection cap also lifts the cap on waiting tables per address.
    if (options.Admission.PerAddress == 0) options.Limits.WaitingTablesPerAddress = 0;
    options.Admission.TrustedOrigins = parser.values(QStringLiteral("trust-origin"));
    ReadNumber(parser, QStringLiteral("tables-most"), 10'000'000, options.Limits.TablesMost, failure);
    // Each --shards list replaces the one before. A refused list gives its refusal as the failure
    // and leaves the earlier list in place.
    for (const QString& list : parser.values(QStringLiteral("shards"))) {
        QString refused;
        if (const auto shards = quorvane::server::Shards::Read(list, &refused))
            options.TableShards = *shards;
        else
            failure = refused;
    }
    if (const auto away = TestTime(parser, QStringLiteral("test-away-ms"), failure))
        options.Away.Grace = *away;
    // Assigned as an optional, so an option not given stays unset.
    options.TestKeeping = TestTime(parser, QStringLiteral("test-keep-ms"), failure);
    if (const auto handshake = TestTime(parser, QStringLiteral("test-handshake-ms"), failure))
        options.Admission.Handshake = *handshake;
    if (const auto hello = TestTime(parser, QStringLiteral("test-hello-ms"), failure))
        options.Limits.Hello = *hello;
    // Dead always follows Idle at three times its value: --test-idle-ms 1000 gives a ping after 1
    // s of silence and a drop after 3 s.
    if (const auto idle = TestTime(parser, QStringLiteral("test-idle-ms"), failure)) {
        options.Limits.Idle = *idle;
        options.Limits.Dead = 3 * *idle;
    }
    ReadNumber(parser, QStringLiteral("test-sending-most"), 3'600'000, options.Limits.SendingMost, failure);
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    // The dispatcher is set before the application object exists, so the main thread's event loop
    // is built on it.
    QCoreApplication::setEventDispatcher(new quorvane::server::EpollDispatcher);
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    AddOptions(parser);
    QString failure;
    // parse rather than process, so errors are gathered here instead of ending the program. --help
    // and --version are honoured only when parsing succeeded.
    if (!parser.parse(application.arguments())) failure = parser.errorText();
    if (failure.isEmpty() && parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toUtf8().constData(), stdout);
        return 0;
    }
    if (failure.isEmpty() && parser.isSet(QStringLiteral("version"))) {
        std::printf("quorvane-server %s\n", QUORVANE_VERSION);
        return 0;
    }
    const ServerOptions options = OptionsOf(parser, failure);
    // Any bad option ends with status 2, the reason first and then the full help.
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "quorvane-server: %s\n\n%s", failure.toUtf8().constData(),
                     parser.helpText().toUtf8().constData());
        return 2;
    }
    // The pair is made before the handlers are installed, so a signal always finds its end to
    // write to; without it the server stops with status 1.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return 1;
    // When the notifier activates, the application quits, exec returns, and the rest of main runs.
    QSocketNotifier stopNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);

    quorvane::server::Server server(options);
    // Listen answers in said words: empty when listening, otherwise the reason, printed and ending
    // with status 1.
    const QString refusal = quorvane::net::French(server.Listen());
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "quorvane-server : %s\n", refusal.toUtf8().constData());
        return 1;
    }
    std::printf("quorvane-server : à l'écoute sur %s\n", server.Address().toUtf8().constData());
    // The address is flushed at once, so a program reading stdout through a pipe sees it without
    // waiting for the buffer to fill.
    std::fflush(stdout);
    const int status = application.exec();
    std::printf("quorvane-server : arrêté\n");
    return status;
}
