#include "Protocol.h"

#include "CardTokens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace quorvane::net {

namespace {

// A field of the wrong kind or missing: the reason names it.
QString BadField(const char* field) {
    return QStringLiteral("Champ « %1 » manquant ou invalide.").arg(QLatin1String(field));
}

// The whole number a field holds, or nothing.
std::optional<int> WholeNumber(const QJsonObject& object, const char* field) {
    const QJsonValue value = object.value(QLatin1String(field));
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (number != static_cast<double>(static_cast<long long>(number)) || number < -1e9 || number > 1e9)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<QString> Text(const QJsonObject& object, const char* field, int longest) {
    const QJsonValue value = object.value(QLatin1String(field));
    if (!value.isString() || value.toString().size() > longest) return std::nullopt;
    return value.toString();
}

// The optional times of a new table: "turn_seconds" 0..600 (0: no limit), "keep_minutes" 1..60.
QString ReadTableTimes(const QJsonObject& object, ClientMessage& message) {
    if (object.contains(QLatin1String("turn_seconds"))) {
        const std::optional<int> seconds = WholeNumber(object, "turn_seconds");
        if (!seconds || *seconds < 0 || *seconds > MaxTurnSeconds) return BadField("turn_seconds");
        message.TurnSeconds = *seconds;
    }
    if (object.contains(QLatin1String("keep_minutes"))) {
        const std::optional<int> minutes = WholeNumber(object, "keep_minutes");
        if (!minutes || *minutes < 1 || *minutes > MaxKeepMinutes) return BadField("keep_minutes");
        message.KeepMinutes = *minutes;
    }
    return {};
}

// Reads the fields of a message of kind `kind` into `message`; the refusal, empty when read.
QString ReadFields(const QJsonObject& object, ClientMessage& message) {
    const auto need = [&](auto value, const char* field, auto& into) {
        if (!value) return BadField(field);
        into = *value;
        return QString();
    };
    switch (message.Kind) {
    case ClientKind::Hello:
        return need(WholeNumber(object, "version"), "version", message.Version);
    case ClientKind::Create: {
        if (QString r = need(Text(object, "variant", 32), "variant", message.Variant); !r.isEmpty()) return r;
        if (QString r = need(WholeNumber(object, "points"), "points", message.Points); !r.isEmpty()) return r;
        if (QString r = need(Text(object, "name", 256), "name", message.Name); !r.isEmpty()) return r;
        const QJsonArray levels = object.value(QLatin1String("levels")).toArray();
        if (!object.value(QLatin1String("levels")).isArray() || levels.size() != 4) return BadField("levels");
        for (int seat = 1; seat <= 4; ++seat) {
            const QString level = levels.at(seat - 1).toString();
            if (level != QLatin1String("classique") && level != QLatin1String("expert"))
                return BadField("levels");
            message.Levels[seat] = level == QLatin1String("expert") ? Level::Expert : Level::Classique;
        }
        return ReadTableTimes(object, message);
    }
    case ClientKind::Join:
        if (QString r = need(Text(object, "code", 64), "code", message.Code); !r.isEmpty()) return r;
        return need(Text(object, "name", 256), "name", message.Name);
    case ClientKind::Resume:
        if (QString r = need(Text(object, "code", 64), "code", message.Code); !r.isEmpty()) return r;
        return need(Text(object, "token", 128), "token", message.Token);
    case ClientKind::Swap:
        if (QString r = need(WholeNumber(object, "from"), "from", message.From); !r.isEmpty()) return r;
        return need(WholeNumber(object, "to"), "to", message.To);
    case ClientKind::Start:
        return {};
    case ClientKind::Take:
    case ClientKind::Suit:
    case ClientKind::Call:
    case ClientKind::Card:
        break;
    }
    if (QString r = need(WholeNumber(object, "move"), "move", message.Move); !r.isEmpty()) return r;
    switch (message.Kind) {
    case ClientKind::Take: {
        const QJsonValue takes = object.value(QLatin1String("take"));
        if (!takes.isBool()) return BadField("take");
        message.Takes = takes.toBool();
        return {};
    }
    case ClientKind::Suit:
        return need(WholeNumber(object, "suit"), "suit", message.SuitNamed);
    case ClientKind::Call:
        return need(CallFromJson(object.value(QLatin1String("call")).toObject()), "call", message.Called);
    default: {
        const std::optional<QString> card = Text(object, "card", 8);
        if (!card) return BadField("card");
        message.Face = FaceOfToken(*card);
        return message.Face == 0 ? QStringLiteral("Carte inconnue : « %1 ».").arg(*card) : QString();
    }
    }
}

std::optional<ClientKind> KindNamed(const QString& type) {
    static const std::pair<const char*, ClientKind> Kinds[] = {
        {"hello", ClientKind::Hello},   {"create", ClientKind::Create}, {"join", ClientKind::Join},
        {"resume", ClientKind::Resume}, {"swap", ClientKind::Swap},     {"start", ClientKind::Start},
        {"take", ClientKind::Take},     {"suit", ClientKind::Suit},     {"call", ClientKind::Call},
        {"card", ClientKind::Card},
    };
    for (const auto& [word, kind] : Kinds)
        if (type == QLatin1String(word)) return kind;
    return std::nullopt;
}

} // namespace

ReadMessage ReadClientMessage(const QByteArray& bytes) {
    if (bytes.size() > MaxMessageBytes)
        return {std::nullopt, QStringLiteral("Message trop long : 64 Kio au plus.")};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, QStringLiteral("Message illisible : un objet JSON est attendu.")};
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1String("type"));
    if (!type.isString()) return {std::nullopt, BadField("type")};
    const std::optional<ClientKind> kind = KindNamed(type.toString());
    if (!kind)
        return {std::nullopt,
                QStringLiteral("Type de message inconnu : « %1 ».").arg(type.toString().left(32))};
    ClientMessage message;
    message.Kind = *kind;
    const QString refusal = ReadFields(object, message);
    if (!refusal.isEmpty()) return {std::nullopt, refusal};
    return {message, {}};
}

std::optional<QString> CleanName(const QString& name) {
    const QString trimmed = name.trimmed();
    const QList<uint> characters = trimmed.toUcs4();
    if (characters.isEmpty() || characters.size() > MaxNameLength) return std::nullopt;
    for (const uint character : characters)
        if (!QChar::isPrint(static_cast<char32_t>(character))) return std::nullopt;
    return trimmed;
}

QByteArray MessageBytes(const QJsonObject& message) {
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QJsonObject HelloMessage() {
    return {{"type", "hello"}, {"version", ProtocolVersion}, {"server", "quorvane-server"}};
}

QJsonObject ErrorMessage(const QString& reason) {
    return {{"type", "error"}, {"reason", reason}};
}

QJsonObject NewsMessage(const QString& text) {
    return {{"type", "news"}, {"text", text}};
}

QJsonObject JoinedMessage(const QString& code, int seat, const QString& name, const QString& token,
                          bool host) {
    return {{"type", "joined"}, {"code", code},   {"seat", seat},
            {"name", name},     {"token", token}, {"host", host}};
}

QString CallKindWord(CallKind kind) {
    switch (kind) {
    case CallKind::Pass:
        return QStringLiteral("passe");
    case CallKind::Bid:
        return QStringLiteral("enchere");
    case CallKind::Double:
        return QStringLiteral("contre");
    case CallKind::Redouble:
        return QStringLiteral("surcontre");
    }
    return {};
}

QJsonObject CallJson(const AuctionCall& call) {
    QJsonObject object{{"kind", CallKindWord(call.Kind)}};
    if (call.Kind == CallKind::Bid) {
        object.insert(QStringLiteral("value"), call.Value);
        object.insert(QStringLiteral("suit"), call.Suit);
    }
    return object;
}

std::optional<AuctionCall> CallFromJson(const QJsonObject& object) {
    const QString kind = object.value(QLatin1String("kind")).toString();
    for (const CallKind named : {CallKind::Pass, CallKind::Bid, CallKind::Double, CallKind::Redouble}) {
        if (kind != CallKindWord(named)) continue;
        if (named != CallKind::Bid) return AuctionCall{named, 0, 0};
        const std::optional<int> value = WholeNumber(object, "value");
        const std::optional<int> suit = WholeNumber(object, "suit");
        if (!value || !suit) return std::nullopt;
        return BidCall(*value, *suit);
    }
    return std::nullopt;
}

} // namespace quorvane::net
