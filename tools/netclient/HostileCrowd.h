// What a server open to strangers meets, run against one server from this machine for the safety
// test and the benchmark: a crowd of hostile clients, and a canary table of four players who keep
// playing through it and time their turns.
#pragma once

#include "NetClient.h"
#include "RawClient.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace quorvane::netclient {

// Each round brings one client of each kind: a burst of messages then a hang-up, a connection that
// says nothing, a handshake left half done, a client that never says hello, a host who never reads
// what he is sent, a host who creates a table and leaves. At most `holdMost` of them stay open at
// once, the oldest let go first.
class HostileCrowd {
public:
    explicit HostileCrowd(const QUrl& url, std::size_t holdMost = 40);
    void Round();
    // Lets every client go.
    void Disperse();

private:
    void Hold(std::unique_ptr<RawClient> client);

    QUrl url_;
    std::size_t holdMost_;
    std::unique_ptr<RawClient> burst_; // hangs up at the next round
    std::deque<std::unique_ptr<RawClient>> held_;
    std::deque<std::unique_ptr<NetClient>> leaving_; // leave at the next round
};

// Four players at a table of the team game to 10,000 points, each answering `thinkMs` after its
// turn; the time from each answer to the next turn told to any of them.
class CanaryTable : public QObject {
public:
    CanaryTable(const QUrl& url, int thinkMs);
    bool Seated() const;
    bool Over() const;
    // The turns timed so far, in milliseconds.
    const std::vector<double>& TurnTimes() const { return turnTimes_; }

private:
    void Seen(int seat);

    std::array<std::unique_ptr<NetClient>, 5> seats_; // [1..4]
    int thinkMs_;
    int sentMove_ = 0; // the move last answered, 0 when no answer waits for the next turn
    QElapsedTimer sentAt_;
    std::vector<double> turnTimes_;
};

// The fraction `fraction` of `values` (0.5: the median).
double Percentile(std::vector<double> values, double fraction);

} // namespace quorvane::netclient
