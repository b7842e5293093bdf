/*
 * Turns the player's actions into protocol messages on one WebSocket, and the server's text
 * messages into signals. Once the socket connects it sends the hello at once; the server's hello
 * sets the greeted flag and emits Greeted, which callers wait for before creating, joining or
 * resuming. Each view read stores its move, which Take, NameSuit, Call and PlayCard put in their
 * messages. A drop or a socket error goes through Lost, which tells the loss at most once, and not
 * during Open's abort or after Close.
 */
#include "net/NetLink.h"
#include "net/NetWords.h"

#include "Protocol.h"

#include <QJsonDocument>

TNetLink::TNetLink(QObject* parent) : QObject(parent) {
    connect(&socket_, &QWebSocket::connected, this, [this] { Send(quorvane::net::ClientHelloMessage()); });
    connect(&socket_, &QWebSocket::textMessageReceived, this, &TNetLink::Read);
    connect(&socket_, &QWebSocket::disconnected, this, &TNetLink::Lost);
    // A failed connection may raise both the error and disconnected; Lost's flag keeps the player
    // from hearing it twice.
    connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &TNetLink::Lost);
}

void TNetLink::Open(const QUrl& url) {
    // A connection still open is left without telling its loss: the player chose another table.
    lostTold_ = true;
    socket_.abort();
    // Cleared so that a failure of the new address before its hello reads as unreachable rather
    // than as a dropped table.
    greeted_ = false;
    lostTold_ = false;
    socket_.open(url);
}

void TNetLink::Close() {
    lostTold_ = true;
    socket_.close();
}

void TNetLink::Create(const quorvane::net::TableRequest& request, const QString& name) {
    Send(quorvane::net::CreateMessage(request, name));
}

void TNetLink::Join(const QString& code, const QString& name) {
    Send(quorvane::net::JoinMessage(code, name));
}

void TNetLink::Resume(const QString& code, const QString& token) {
    Send(quorvane::net::ResumeMessage(code, token));
}

void TNetLink::Swap(int from, int to) {
    Send(quorvane::net::SwapMessage(from, to));
}

void TNetLink::Start() {
    Send(quorvane::net::StartMessage());
}

void TNetLink::Take(bool takes) {
    Send(quorvane::net::TakeMessage(move_, takes));
}

void TNetLink::NameSuit(int suit) {
    Send(quorvane::net::SuitMessage(move_, suit));
}

void TNetLink::Call(const quorvane::AuctionCall& call) {
    Send(quorvane::net::CallMessage(move_, call));
}

void TNetLink::PlayCard(int face) {
    Send(quorvane::net::CardMessage(move_, face));
}

void TNetLink::Send(const QJsonObject& message) {
    socket_.sendTextMessage(QString::fromUtf8(quorvane::net::MessageBytes(message)));
}

void TNetLink::Read(const QString& text) {
    // Text that is not a JSON object gives an empty object, whose empty type matches no name; it
    // then reaches the view parser and is dropped if that finds no view.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = message.value(QLatin1String("type")).toString();
    const auto field = [&message](const char* name) { return message.value(QLatin1String(name)); };
    if (type == QLatin1String("hello")) {
        greeted_ = true;
        emit Greeted();
    } else if (type == QLatin1String("joined")) {
        emit Joined(field("code").toString(), field("seat").toInt(), field("name").toString(),
                    field("token").toString(), field("host").toBool());
    } else if (type == QLatin1String("table")) {
        emit TableChanged(message);
    } else if (type == QLatin1String("error")) {
        emit Refused(quorvane::net::SaidFromJson(field("says"), field("reason").toString()));
    } else if (type == QLatin1String("news")) {
        emit News(quorvane::net::SaidFromJson(field("says"), field("text").toString()));
    } else if (type == QLatin1String("over")) {
        emit Over(field("winner").toInt());
    } else if (const std::optional<quorvane::net::ReadView> read = quorvane::net::ViewFromMessage(message)) {
        // Stored before the signal so that an answer given from a ViewReceived slot already
        // carries this view's move.
        move_ = read->Move;
        emit ViewReceived(*read);
    }
}

void TNetLink::Lost() {
    if (lostTold_) return;
    lostTold_ = true;
    // No hello was ever received, so the address or the table could not be reached, whatever the
    // socket said.
    if (!greeted_) {
        emit Failed(QObject::tr("Impossible de joindre la table à cette adresse : vérifiez-la, et que "
                                "la table est bien ouverte."));
        return;
    }
    // The server closing the connection tells why (a flood of messages).
    const QString closed = socket_.closeReason();
    if (!closed.isEmpty()) {
        emit Failed(NetWordsSpoken({closed.toStdString(), {}}, nullptr));
        return;
    }
    emit Failed(QObject::tr("La connexion avec la table est coupée."));
}
