#include "NetClient.h"

#include "Protocol.h"
#include "ViewPolicy.h"

#include "CardTokens.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorvane::netclient {

NetClient::NetClient(const Policies& policies, QObject* parent) : QObject(parent), policies_(policies) {
    connect(&socket_, &QWebSocket::connected, this, [this] {
        Send({{"type", "hello"}, {"version", net::ProtocolVersion}});
    });
    connect(&socket_, &QWebSocket::textMessageReceived, this, &NetClient::Read);
    connect(&socket_, &QWebSocket::disconnected, this, &NetClient::Disconnected);
}

void NetClient::Open(const QUrl& url) {
    socket_.open(url);
}

void NetClient::Close() {
    socket_.close();
}

void NetClient::Abort() {
    socket_.abort();
}

void NetClient::Create(const QString& variant, int points, const QString& name, const QJsonObject& more) {
    QJsonObject create{{"type", "create"},
                       {"variant", variant},
                       {"points", points},
                       {"levels", QJsonArray{"classique", "classique", "classique", "classique"}},
                       {"name", name}};
    for (auto setting = more.begin(); setting != more.end(); ++setting)
        create.insert(setting.key(), setting.value());
    Send(create);
}

void NetClient::Join(const QString& code, const QString& name) {
    Send({{"type", "join"}, {"code", code}, {"name", name}});
}

void NetClient::Resume(const QString& code, const QString& token) {
    Send({{"type", "resume"}, {"code", code}, {"token", token}});
}

void NetClient::Swap(int from, int to) {
    Send({{"type", "swap"}, {"from", from}, {"to", to}});
}

void NetClient::Start() {
    Send({{"type", "start"}});
}

void NetClient::Send(const QJsonObject& message) {
    SendText(QString::fromUtf8(net::MessageBytes(message)));
}

void NetClient::SendText(const QString& text) {
    socket_.sendTextMessage(text);
}

void NetClient::SendBinary(const QByteArray& bytes) {
    socket_.sendBinaryMessage(bytes);
}

void NetClient::Read(const QString& text) {
    received_.push_back(text.toUtf8());
    const QJsonObject message = QJsonDocument::fromJson(received_.back()).object();
    const QString type = message.value(QLatin1String("type")).toString();
    if (type == QLatin1String("hello")) {
        emit Greeted();
    } else if (type == QLatin1String("joined")) {
        code_ = message.value(QLatin1String("code")).toString();
        token_ = message.value(QLatin1String("token")).toString();
        seat_ = message.value(QLatin1String("seat")).toInt();
        emit Joined();
    } else if (type == QLatin1String("table")) {
        emit TableChanged(message);
    } else if (type == QLatin1String("error")) {
        errors_.push_back(message.value(QLatin1String("reason")).toString());
        emit Refused(errors_.back());
    } else if (type == QLatin1String("news")) {
        news_.push_back(message.value(QLatin1String("text")).toString());
    } else if (type == QLatin1String("over")) {
        over_ = true;
        emit Over();
    } else if (const std::optional<net::ReadView> read = net::ViewFromMessage(message)) {
        lastView_ = read;
        emit ViewReceived();
        Play(*read);
    }
}

void NetClient::Play(const net::ReadView& read) {
    if (!playing_ || read.Move == answered_) return;
    const std::optional<QJsonObject> answer = AnswerTo(read);
    if (!answer) return;
    answered_ = read.Move;
    Send(*answer);
}

std::optional<QJsonObject> NetClient::AnswerTo(const net::ReadView& read) const {
    const SeatView& view = read.View;
    if (view.Turn.Seat != seat_ || view.Turn.What == Decision::None) return std::nullopt;
    QJsonObject answer{{"move", read.Move}};
    switch (view.Turn.What) {
    case Decision::TakeTurnedCard:
        answer.insert(QStringLiteral("type"), QStringLiteral("take"));
        answer.insert(QStringLiteral("take"), ViewTakesTurnedCard(view, policies_.Bid));
        break;
    case Decision::NameSuit:
        answer.insert(QStringLiteral("type"), QStringLiteral("suit"));
        answer.insert(QStringLiteral("suit"), ViewSecondRoundSuit(view, policies_.Bid));
        break;
    case Decision::Call:
        answer.insert(QStringLiteral("type"), QStringLiteral("call"));
        answer.insert(QStringLiteral("call"), net::CallJson(ViewCall(view, policies_.Bid)));
        break;
    case Decision::PlayCard:
        answer.insert(QStringLiteral("type"), QStringLiteral("card"));
        answer.insert(QStringLiteral("card"), net::CardToken(ViewCard(view, policies_.Play)));
        break;
    case Decision::None:
        return std::nullopt;
    }
    return answer;
}

} // namespace quorvane::netclient
