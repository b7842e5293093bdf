/*
 * A QWebSocket wrapped into a player: connecting sends the client hello, and each text message
 * goes to Read, which stores it, dispatches it on its "type" field to update the code, token,
 * seat, errors, news or end flag and emit the matching signal, and treats any other message that
 * parses as a view as a turn. Play answers such a view through AnswerTo, which turns the seat's
 * pending decision into a protocol message chosen by the bid and play policies. Create, Join and
 * the other requests only serialise and send.
 */
#include "NetClient.h"

#include "Protocol.h"
#include "ViewPolicy.h"

#include <QJsonDocument>

namespace quorvane::netclient {

NetClient::NetClient(const Policies& policies, QObject* parent) : QObject(parent), policies_(policies) {
    // Hello goes out as soon as the socket connects, so Open alone leads to being greeted.
    connect(&socket_, &QWebSocket::connected, this, [this] { Send(net::ClientHelloMessage()); });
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
    const net::TableRequest request{variant, points, {"classique", "classique", "classique", "classique"}};
    QJsonObject create = net::CreateMessage(request, name);
    // Each key of `more` is inserted after the message is built, replacing any field of the same
    // name.
    for (auto setting = more.begin(); setting != more.end(); ++setting)
        create.insert(setting.key(), setting.value());
    Send(create);
}

void NetClient::Join(const QString& code, const QString& name) {
    Send(net::JoinMessage(code, name));
}

void NetClient::Resume(const QString& code, const QString& token) {
    Send(net::ResumeMessage(code, token));
}

void NetClient::Swap(int from, int to) {
    Send(net::SwapMessage(from, to));
}

void NetClient::Start() {
    Send(net::StartMessage());
}

void NetClient::Send(const QJsonObject& message) {
    // Serialised by the protocol and always sent as a text frame.
    SendText(QString::fromUtf8(net::MessageBytes(message)));
}

void NetClient::SendText(const QString& text) {
    socket_.sendTextMessage(text);
}

void NetClient::SendBinary(const QByteArray& bytes) {
    socket_.sendBinaryMessage(bytes);
}

void NetClient::Read(const QString& text) {
    // Stored before parsing, so texts that are not JSON are kept too.
    received_.push_back(text.toUtf8());
    // Text that is not a JSON object gives an empty object with no type, which falls through to
    // the view test.
    const QJsonObject message = QJsonDocument::fromJson(received_.back()).object();
    const QString type = message.value(QLatin1String("type")).toString();
    if (type == QLatin1String("hello")) {
        emit Greeted();
    } else if (type == QLatin1String("joined")) {
        // Overwritten by each joined message; the seat stays 0 until the first.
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
        // Emitted before Play, so a listener sees the view before any automatic answer goes out.
        emit ViewReceived();
        Play(*read);
    }
}

void NetClient::Play(const net::ReadView& read) {
    // A view of a move already answered sends nothing, nor does any view while playing is off.
    if (!playing_ || read.Move == answered_) return;
    const std::optional<QJsonObject> answer = AnswerTo(read);
    if (!answer) return;
    answered_ = read.Move;
    Send(*answer);
    emit Answered(read.Move);
}

// Changes nothing, so it can be called once to test for a turn and again to answer.
std::optional<QJsonObject> NetClient::AnswerTo(const net::ReadView& read) const {
    const SeatView& view = read.View;
    // Only the seat whose turn it is answers, and every answer carries read.Move.
    if (view.Turn.Seat != seat_ || view.Turn.What == Decision::None) return std::nullopt;
    switch (view.Turn.What) {
    case Decision::TakeTurnedCard:
        return net::TakeMessage(read.Move, ViewTakesTurnedCard(view, policies_.Bid));
    case Decision::NameSuit:
        return net::SuitMessage(read.Move, ViewSecondRoundSuit(view, policies_.Bid));
    case Decision::Call:
        return net::CallMessage(read.Move, ViewCall(view, policies_.Bid));
    case Decision::PlayCard:
        return net::CardMessage(read.Move, ViewCard(view, policies_.Play));
    case Decision::None:
        break;
    }
    return std::nullopt;
}

} // namespace quorvane::netclient
