#include "net/NetLink.h"
#include "net/NetWords.h"

#include "CardTokens.h"
#include "Protocol.h"

#include <QJsonArray>
#include <QJsonDocument>

TNetLink::TNetLink(QObject* parent) : QObject(parent) {
    connect(&socket_, &QWebSocket::connected, this, [this] {
        Send({{"type", "hello"}, {"version", quorvane::net::ProtocolVersion}});
    });
    connect(&socket_, &QWebSocket::textMessageReceived, this, &TNetLink::Read);
    connect(&socket_, &QWebSocket::disconnected, this, &TNetLink::Lost);
    connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &TNetLink::Lost);
}

void TNetLink::Open(const QUrl& url) {
    // A connection still open is left without telling its loss: the player chose another table.
    lostTold_ = true;
    socket_.abort();
    greeted_ = false;
    lostTold_ = false;
    socket_.open(url);
}

void TNetLink::Close() {
    lostTold_ = true;
    socket_.close();
}

void TNetLink::Create(const NetTableSetup& setup, const QString& name) {
    Send({{"type", "create"},
          {"variant", setup.Variant},
          {"points", setup.Points},
          {"levels", QJsonArray::fromStringList(setup.Levels)},
          {"turn_seconds", setup.TurnSeconds},
          {"keep_minutes", setup.KeepMinutes},
          {"name", name}});
}

void TNetLink::Join(const QString& code, const QString& name) {
    Send({{"type", "join"}, {"code", code}, {"name", name}});
}

void TNetLink::Resume(const QString& code, const QString& token) {
    Send({{"type", "resume"}, {"code", code}, {"token", token}});
}

void TNetLink::Swap(int from, int to) {
    Send({{"type", "swap"}, {"from", from}, {"to", to}});
}

void TNetLink::Start() {
    Send({{"type", "start"}});
}

void TNetLink::Take(bool takes) {
    Answer(QStringLiteral("take"), QStringLiteral("take"), takes);
}

void TNetLink::NameSuit(int suit) {
    Answer(QStringLiteral("suit"), QStringLiteral("suit"), suit);
}

void TNetLink::Call(const quorvane::AuctionCall& call) {
    Answer(QStringLiteral("call"), QStringLiteral("call"), quorvane::net::CallJson(call));
}

void TNetLink::PlayCard(int face) {
    Answer(QStringLiteral("card"), QStringLiteral("card"), quorvane::net::CardToken(face));
}

void TNetLink::Answer(const QString& type, const QString& field, const QJsonValue& value) {
    Send({{"type", type}, {"move", move_}, {field, value}});
}

void TNetLink::Send(const QJsonObject& message) {
    socket_.sendTextMessage(QString::fromUtf8(quorvane::net::MessageBytes(message)));
}

void TNetLink::Read(const QString& text) {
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
        move_ = read->Move;
        emit ViewReceived(*read);
    }
}

void TNetLink::Lost() {
    if (lostTold_) return;
    lostTold_ = true;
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
