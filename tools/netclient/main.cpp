// quorvane-netclient: a player without a window at a table over the network, for trying a server
// by hand and for the benchmark. It creates a table (and starts it once enough people sit) or
// joins one, plays its seat by the policies, and ends when the match is over.
#include "NetClient.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cstdio>
#include <map>

namespace {

const char Usage[] = "usage: quorvane-netclient --url ws://HOST:PORT --name NAME\n"
                     "         (--create VARIANT [--points N] [--start-after PEOPLE] | --join CODE)\n"
                     "         [--bid take|pass] [--play first|last]\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::map<QString, QString> options{
        {"--points", "1000"}, {"--start-after", "1"}, {"--bid", "take"}, {"--play", "first"}};
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2)
        options[arguments[i]] = arguments[i + 1];
    const bool creates = options.count("--create") == 1;
    if (arguments.size() % 2 == 0 || !options.count("--url") || !options.count("--name") ||
        creates == (options.count("--join") == 1)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    quorvane::netclient::Policies policies;
    policies.Bid =
        options["--bid"] == QLatin1String("pass") ? quorvane::BidPolicy::Pass : quorvane::BidPolicy::Take;
    policies.Play =
        options["--play"] == QLatin1String("last") ? quorvane::PlayPolicy::Last : quorvane::PlayPolicy::First;
    quorvane::netclient::NetClient client(policies);
    const int startAfter = options["--start-after"].toInt();
    QObject::connect(&client, &quorvane::netclient::NetClient::Greeted, [&] {
        if (creates)
            client.Create(options["--create"], options["--points"].toInt(), options["--name"]);
        else
            client.Join(options["--join"], options["--name"]);
    });
    QObject::connect(&client, &quorvane::netclient::NetClient::Joined, [&] {
        std::printf("table %s, place %d\n", client.Code().toUtf8().constData(), client.Seat());
        std::fflush(stdout);
    });
    bool started = false;
    QObject::connect(&client, &quorvane::netclient::NetClient::TableChanged, [&](const QJsonObject& table) {
        int people = 0;
        for (const QJsonValue& seat : table.value(QLatin1String("seats")).toArray())
            people += seat.toObject().value(QLatin1String("person")).toBool() ? 1 : 0;
        if (creates && !started && people >= startAfter) {
            started = true;
            client.Start();
        }
    });
    QObject::connect(&client, &quorvane::netclient::NetClient::Refused, [](const QString& reason) {
        std::fprintf(stderr, "refusé : %s\n", reason.toUtf8().constData());
    });
    QObject::connect(&client, &quorvane::netclient::NetClient::Over, &application, &QCoreApplication::quit);
    QObject::connect(&client, &quorvane::netclient::NetClient::Disconnected, &application,
                     [&] { application.exit(1); });
    // Joining, the table's code is in the address too: a router in front of many servers finds its
    // server by it.
    const QUrl url(options["--url"]);
    client.Open(creates ? url : quorvane::net::TableUrl(url, options["--join"]));
    return application.exec();
}
