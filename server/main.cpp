// quorvane-server [--port N] [--listen ADDRESS] [--data DIR] [--per-address N] [--trust-origin URL]
// [--tables-most N]: tables of belote over the network.
// It listens on the loopback unless told otherwise, prints where, and stops cleanly on SIGTERM or
// SIGINT (every table's match thread stopped before it ends).
#include "EpollDispatcher.h"
#include "Server.h"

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

int signalPipe[2] = {-1, -1};

void OnStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

const char Usage[] =
    "usage: quorvane-server [--port N] [--listen ADDRESS] [--data DIR] [--per-address N]\n"
    "                       [--trust-origin URL]... [--tables-most N]\n"
    "  --port N            the port to listen on, 0 for a free one (default 0)\n"
    "  --listen ADDRESS    the address to listen on (default 127.0.0.1, this machine only)\n"
    "  --data DIR          where each table's record of play is written\n"
    "  --per-address N     connections of one address at once, and 8 tables waiting for their\n"
    "                      players; 0 for no cap, behind a proxy that caps them (default 64)\n"
    "  --trust-origin URL  a web page that may connect (http://host:port); others are refused\n"
    "  --tables-most N     tables at once, started or not (default 20000)\n"
    "for the tests:\n"
    "  --test-seed S          every table deals from the seeded shuffle S, as the simulator's --seed\n"
    "  --test-away-ms N       a person away N ms has his seat played by the computer (default 20000)\n"
    "  --test-keep-ms N       a person away N ms loses his seat (default: the table's keep_minutes)\n"
    "  --test-handshake-ms N  the time to finish the WebSocket handshake (default 5000)\n"
    "  --test-hello-ms N      the time to say hello (default 10000)\n"
    "  --test-idle-ms N       silent N ms: pinged; 3 N ms: gone (default 15000)\n"
    "  --test-sending-most B  bytes waiting to leave for one client before it is dropped\n";

std::optional<unsigned long long> Number(const QString& text, unsigned long long highest) {
    bool ok = false;
    const unsigned long long value = text.toULongLong(&ok);
    if (!ok || value > highest) return std::nullopt;
    return value;
}

std::optional<ServerOptions> ParseArguments(const QStringList& arguments) {
    ServerOptions options;
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) return std::nullopt;
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--port")) {
            const auto port = Number(value, 65535);
            if (!port) return std::nullopt;
            options.Port = static_cast<quint16>(*port);
        } else if (name == QLatin1String("--listen")) {
            if (!options.Address.setAddress(value)) return std::nullopt;
        } else if (name == QLatin1String("--data")) {
            options.DataFolder = value;
        } else if (name == QLatin1String("--test-seed")) {
            const auto seed = Number(value, 4'294'967'295ULL);
            if (!seed) return std::nullopt;
            options.TestSeed = static_cast<std::uint32_t>(*seed);
        } else if (name == QLatin1String("--per-address")) {
            const auto most = Number(value, 1'000'000);
            if (!most) return std::nullopt;
            options.Admission.PerAddress = static_cast<int>(*most);
            options.Limits.WaitingTablesPerAddress = *most == 0 ? 0 : options.Limits.WaitingTablesPerAddress;
        } else if (name == QLatin1String("--trust-origin")) {
            options.Admission.TrustedOrigins.append(value);
        } else if (name == QLatin1String("--tables-most")) {
            const auto most = Number(value, 10'000'000);
            if (!most) return std::nullopt;
            options.Limits.TablesMost = static_cast<int>(*most);
        } else if (const auto ms = Number(value, 3'600'000);
                   name.startsWith(QLatin1String("--test-")) && ms) {
            const std::chrono::milliseconds time(*ms);
            if (name == QLatin1String("--test-away-ms"))
                options.Away.Grace = time;
            else if (name == QLatin1String("--test-keep-ms"))
                options.TestKeeping = time;
            else if (name == QLatin1String("--test-handshake-ms"))
                options.Admission.Handshake = time;
            else if (name == QLatin1String("--test-hello-ms"))
                options.Limits.Hello = time;
            else if (name == QLatin1String("--test-idle-ms")) {
                options.Limits.Idle = time;
                options.Limits.Dead = 3 * time;
            } else if (name == QLatin1String("--test-sending-most"))
                options.Limits.SendingMost = static_cast<qint64>(*ms);
            else
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setEventDispatcher(new quorvane::server::EpollDispatcher);
    QCoreApplication application(argc, argv);
    const std::optional<ServerOptions> options = ParseArguments(application.arguments());
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return 1;
    QSocketNotifier stopNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);

    quorvane::server::Server server(*options);
    const QString failure = quorvane::net::French(server.Listen());
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "quorvane-server : %s\n", failure.toUtf8().constData());
        return 1;
    }
    std::printf("quorvane-server : à l'écoute sur %s\n", server.Address().toUtf8().constData());
    std::fflush(stdout);
    const int status = application.exec();
    std::printf("quorvane-server : arrêté\n");
    return status;
}
