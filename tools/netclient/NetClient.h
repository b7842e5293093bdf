// A client of the table over the network without a window: it connects, says hello, creates or
// joins a table (or comes back to its seat with its token), and answers its turns by the
// simulator's policies that a seat follows from its view. It keeps every message it receives, byte
// for byte. Shared by the tests and the benchmark.
#pragma once

#include "HumanPolicy.h"
#include "Protocol.h"
#include "ViewJson.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebSocket>

#include <optional>
#include <vector>

namespace quorvane::netclient {

struct Policies {
    BidPolicy Bid = BidPolicy::Take;     // Pass or Take
    PlayPolicy Play = PlayPolicy::First; // First or Last
};

class NetClient : public QObject {
    Q_OBJECT
public:
    explicit NetClient(const Policies& policies, QObject* parent = nullptr);

    // Connects to the server at `url` and says hello.
    void Open(const QUrl& url);
    void Close();
    // The connection dropped at once, as by a program killed.
    void Abort();

    // A new table; `more` adds the host's other settings ("turn_seconds", "keep_minutes", "levels").
    void Create(const QString& variant, int points, const QString& name, const QJsonObject& more = {});
    void Join(const QString& code, const QString& name);
    void Resume(const QString& code, const QString& token);
    void Swap(int from, int to);
    void Start();
    // Whether it answers its turns (on from the start).
    void SetPlaying(bool playing) { playing_ = playing; }
    void Send(const QJsonObject& message);
    void SendText(const QString& text);
    void SendBinary(const QByteArray& bytes);
    // The answer the policies give to the turn `read` tells; nothing when it is not this seat's turn.
    std::optional<QJsonObject> AnswerTo(const net::ReadView& read) const;

    // Every message received, as received.
    const std::vector<QByteArray>& Received() const { return received_; }
    const QString& Code() const { return code_; }
    const QString& Token() const { return token_; }
    int Seat() const { return seat_; }
    bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    const std::optional<net::ReadView>& LastView() const { return lastView_; }
    const std::vector<QString>& Errors() const { return errors_; }
    const std::vector<QString>& News() const { return news_; }
    bool MatchOver() const { return over_; }

signals:
    // An answer to the turn of move `move` was sent.
    void Answered(int move);
    void Greeted();
    void Joined();
    void ViewReceived();
    void TableChanged(const QJsonObject& table);
    void Refused(const QString& reason);
    void Over();
    void Disconnected();

private:
    void Read(const QString& text);
    void Play(const net::ReadView& read);

    Policies policies_;
    QWebSocket socket_;
    std::vector<QByteArray> received_;
    QString code_;
    QString token_;
    int seat_ = 0;
    bool playing_ = true;
    int answered_ = 0; // the last move answered
    std::optional<net::ReadView> lastView_;
    std::vector<QString> errors_;
    std::vector<QString> news_;
    bool over_ = false;
};

} // namespace quorvane::netclient
