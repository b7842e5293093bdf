// A table on the server's thread: its code, its seats and the people at them, their tokens, the
// host who places them and starts the match, and the match's engine once started. A person who
// drops keeps his seat: back with his token within the keeping time he sits again where the match
// is; away longer than the grace time, the computer plays his seat until he is back. Before the
// start, a seat whose person is away past the keeping time is free again (the host's passes to
// the first person present), and a table nobody is left at is abandoned.
#pragma once

#include "Protocol.h"
#include "TableEngine.h"
#include "TableJournal.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <variant>

class QWebSocket;

namespace quorvane::server {

// How long a person may be away: before the computer plays his seat, before his token is no more.
struct AwayTimes {
    std::chrono::milliseconds Grace{20'000};
    std::chrono::milliseconds Keeping{5 * 60'000};
};

// The server has no room for one more table.
SaidWords ServerFull();

// A person seated, as told to him.
struct Seated {
    int Seat = 0;
    QString Name;
    QString Token;
};

class TableRoom : public QObject {
    Q_OBJECT
public:
    // `setup` without its people, whom the host seats before the start. With a data folder, the
    // table keeps its journal there once started.
    // At most `sendingMost` bytes may wait to leave for one person: past it, he is dropped.
    TableRoom(const QString& code, const TableSetup& setup, const AwayTimes& times, const QString& dataFolder,
              qint64 sendingMost, QObject* parent);
    // A table brought back from its journal: its match is played again and goes on, its people
    // away until they come back with their tokens. Not started when its match has no thread.
    TableRoom(const JournaledTable& journaled, const AwayTimes& times, const QString& dataFolder,
              qint64 sendingMost, QObject* parent);
    ~TableRoom() override;

    const QString& Code() const { return code_; }
    int HostSeat() const { return host_; }
    bool Started() const { return engine_ != nullptr; }
    std::chrono::milliseconds KeepingTime() const { return times_.Keeping; }

    // A person sits at the first empty seat (the first one to sit is the host); why he may not.
    std::variant<Seated, SaidWords> Join(QWebSocket* socket, const QString& name);
    // A person comes back with his token: his seat, or nothing for a token the table does not know.
    std::optional<Seated> Resume(QWebSocket* socket, const QString& token);
    // The seat of the person connected by `socket`, 0 for none.
    int SeatOf(const QWebSocket* socket) const;
    // The last view seat 1..4 was sent, again (a person back in his seat).
    void SendLastView(int seat);
    // The connection of `socket` closed; its person was last heard `silent` ago.
    void Left(QWebSocket* socket, std::chrono::milliseconds silent = {});
    // The host's orders; why they are refused, empty when done.
    SaidWords Swap(int bySeat, int from, int to);
    SaidWords Start(int bySeat);
    // A seated person's answer, for the engine to judge; why not when there is no match to answer.
    SaidWords Answer(int seat, const SeatAnswer& answer);

signals:
    void MatchStarted(const QString& code);
    void Finished(const QString& code);
    void Abandoned(const QString& code);

private:
    struct Place {
        QString Name;
        QString Token;
        QWebSocket* Socket = nullptr;
        bool ComputerPlays = false;
        QTimer Grace;   // away: the computer takes the seat when it runs out
        QTimer Keeping; // away: the token is no more when it runs out
    };

    bool IsPerson(int seat) const { return !places_[seat].Token.isEmpty(); }
    QString UniqueName(const QString& name) const;
    void Deliver(int seat, const QByteArray& message, bool view);
    void SendTo(int seat, const QByteArray& message);
    // The person at `seat` told his seat again (moved, or made the host).
    void SendSeat(int seat);
    void SendTable();
    void GoneAway(int seat);
    void KeptTooLong(int seat);
    void WatchAway();
    void StartEngine();

    const QString code_;
    TableSetup setup_;
    AwayTimes times_;
    QString dataFolder_;
    qint64 sendingMost_;
    int host_ = 0;
    std::array<Place, 5> places_; // [seat 1..4]
    std::array<QByteArray, 5> lastView_;
    std::unique_ptr<TableEngine> engine_;
};

} // namespace quorvane::server
