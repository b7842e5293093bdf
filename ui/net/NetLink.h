// The game's end of a table over the network: one WebSocket to the server, the protocol's messages
// sent for the player (docs/PROTOCOL.md) and the server's read back into signals. The answers to
// the table give the move of the last view received, so that a late answer is refused by the server
// rather than taken for another turn.
#pragma once

#include "Protocol.h"
#include "ViewJson.h"

#include "auction/ContractAuction.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>

class TNetLink : public QObject {
    Q_OBJECT
public:
    explicit TNetLink(QObject* parent = nullptr);

    // Connects to the server at `url` and says hello; Greeted or Failed follows.
    void Open(const QUrl& url);
    void Close();
    bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    // A new table, and the host's name.
    void Create(const quorvane::net::TableRequest& request, const QString& name);
    void Join(const QString& code, const QString& name);
    void Resume(const QString& code, const QString& token);
    void Swap(int from, int to);
    void Start();

    // The answers to the last view.
    void Take(bool takes);
    void NameSuit(int suit);
    void Call(const quorvane::AuctionCall& call);
    void PlayCard(int face);

signals:
    void Greeted();
    // Seated at `seat` of table `code` under `name`; `token` brings the player back to it.
    void Joined(const QString& code, int seat, const QString& name, const QString& token, bool host);
    void TableChanged(const QJsonObject& table);
    void ViewReceived(const quorvane::net::ReadView& view);
    // What the table says and why it refused a message, as the server words it.
    void News(const quorvane::SaidWords& text);
    void Refused(const quorvane::SaidWords& reason);
    void Over(int winner);
    // The server could not be reached, or the connection dropped: why, in the language spoken.
    void Failed(const QString& reason);

private:
    void Send(const QJsonObject& message);
    void Read(const QString& text);
    void Lost();

    QWebSocket socket_;
    int move_ = 0; // the move of the last view
    bool greeted_ = false;
    bool lostTold_ = false; // the loss of this connection is told once, and never when the player closes it
};
