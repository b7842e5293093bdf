#include "Protocol.h"

#include "CardTokens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUrlQuery>

#include <array>

namespace quorvane::net {

namespace {

// A field of the wrong kind or missing: the reason names it.
SaidWords BadField(const char* field) {
    return ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Champ « %1 » manquant ou invalide."),
                       {QString::fromLatin1(field)});
}

// The word on the wire of each rule that refuses a card, by quorvane::Refusal.
constexpr std::array<const char*, 7> RuleWords = {
    "", "fournir", "atout_demande", "monter", "monter_sur_atout", "couper", "pisser"};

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
SaidWords ReadTableTimes(const QJsonObject& object, ClientMessage& message) {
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
SaidWords ReadFields(const QJsonObject& object, ClientMessage& message) {
    const auto need = [&](auto value, const char* field, auto& into) {
        if (!value) return BadField(field);
        into = *value;
        return SaidWords();
    };
    switch (message.Kind) {
    case ClientKind::Hello:
        return need(WholeNumber(object, "version"), "version", message.Version);
    case ClientKind::Create: {
        if (SaidWords r = need(Text(object, "variant", 32), "variant", message.Variant); !r.Empty()) return r;
        if (SaidWords r = need(WholeNumber(object, "points"), "points", message.Points); !r.Empty()) return r;
        if (SaidWords r = need(Text(object, "name", 256), "name", message.Name); !r.Empty()) return r;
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
        if (SaidWords r = need(Text(object, "code", 64), "code", message.Code); !r.Empty()) return r;
        return need(Text(object, "name", 256), "name", message.Name);
    case ClientKind::Resume:
        if (SaidWords r = need(Text(object, "code", 64), "code", message.Code); !r.Empty()) return r;
        return need(Text(object, "token", 128), "token", message.Token);
    case ClientKind::Swap:
        if (SaidWords r = need(WholeNumber(object, "from"), "from", message.From); !r.Empty()) return r;
        return need(WholeNumber(object, "to"), "to", message.To);
    case ClientKind::Start:
        return {};
    case ClientKind::Take:
    case ClientKind::Suit:
    case ClientKind::Call:
    case ClientKind::Card:
        break;
    }
    if (SaidWords r = need(WholeNumber(object, "move"), "move", message.Move); !r.Empty()) return r;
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
        if (message.Face != 0) return {};
        return ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Carte inconnue : « %1 »."), {*card});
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
        return {std::nullopt,
                ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Message trop long : 64 Kio au plus."))};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, ServerWords(QT_TRANSLATE_NOOP(
                                  "ServerWords", "Message illisible : un objet JSON est attendu."))};
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1String("type"));
    if (!type.isString()) return {std::nullopt, BadField("type")};
    const std::optional<ClientKind> kind = KindNamed(type.toString());
    if (!kind)
        return {std::nullopt,
                ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Type de message inconnu : « %1 »."),
                            {type.toString().left(32)})};
    ClientMessage message;
    message.Kind = *kind;
    SaidWords refusal = ReadFields(object, message);
    if (!refusal.Empty()) return {std::nullopt, std::move(refusal)};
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

SaidWords NameRefused() {
    return ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Nom refusé : de 1 à 16 caractères imprimables."));
}

QByteArray MessageBytes(const QJsonObject& message) {
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QJsonObject ClientHelloMessage() {
    return {{"type", "hello"}, {"version", ProtocolVersion}};
}

QJsonObject CreateMessage(const TableRequest& request, const QString& name) {
    return {{"type", "create"},
            {"variant", request.Variant},
            {"points", request.Points},
            {"levels", QJsonArray::fromStringList(request.Levels)},
            {"turn_seconds", request.TurnSeconds},
            {"keep_minutes", request.KeepMinutes},
            {"name", name}};
}

QJsonObject JoinMessage(const QString& code, const QString& name) {
    return {{"type", "join"}, {"code", code}, {"name", name}};
}

QUrl TableUrl(const QUrl& server, const QString& code) {
    QUrl url = server;
    if (url.path().isEmpty()) url.setPath(QStringLiteral("/"));
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("table"));
    query.addQueryItem(QStringLiteral("table"), code.trimmed().toUpper());
    url.setQuery(query);
    return url;
}

QJsonObject ResumeMessage(const QString& code, const QString& token) {
    return {{"type", "resume"}, {"code", code}, {"token", token}};
}

QJsonObject SwapMessage(int from, int to) {
    return {{"type", "swap"}, {"from", from}, {"to", to}};
}

QJsonObject StartMessage() {
    return {{"type", "start"}};
}

namespace {

// An answer's type is also the name of its field: {"type": "card", "move": 12, "card": "VP"}.
QJsonObject AnswerMessage(const char* type, int move, const QJsonValue& value) {
    return {{"type", type}, {"move", move}, {QLatin1String(type), value}};
}

} // namespace

QJsonObject TakeMessage(int move, bool takes) {
    return AnswerMessage("take", move, takes);
}

QJsonObject SuitMessage(int move, int suit) {
    return AnswerMessage("suit", move, suit);
}

QJsonObject CallMessage(int move, const AuctionCall& call) {
    return AnswerMessage("call", move, CallJson(call));
}

QJsonObject CardMessage(int move, int face) {
    return AnswerMessage("card", move, CardToken(face));
}

QJsonObject HelloMessage() {
    return {{"type", "hello"}, {"version", ProtocolVersion}, {"server", "quorvane-server"}};
}

SaidWords ServerWords(const char* text, const QStringList& args) {
    SaidWords said{text, {}};
    for (const QString& arg : args)
        said.Args.push_back(arg.toStdString());
    return said;
}

QString FilledIn(const QString& text, const QStringList& args) {
    QString filled;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar digit = at + 1 < text.size() ? text.at(at + 1) : QChar();
        const int place = text.at(at) == QLatin1Char('%') ? digit.digitValue() : -1;
        if (place >= 1 && place <= args.size()) {
            filled += args.at(place - 1);
            ++at;
        } else {
            filled += text.at(at);
        }
    }
    return filled;
}

QStringList ArgsOf(const SaidWords& said) {
    QStringList args;
    for (const std::string& arg : said.Args)
        args << QString::fromStdString(arg);
    return args;
}

QString French(const SaidWords& said) {
    return FilledIn(QString::fromStdString(said.Text), ArgsOf(said));
}

QJsonObject SaysJson(const SaidWords& said) {
    QJsonObject says{{"text", QString::fromStdString(said.Text)},
                     {"args", QJsonArray::fromStringList(ArgsOf(said))}};
    if (said.Rule != Refusal::None) {
        says.insert(QStringLiteral("rule"), RuleWords[static_cast<std::size_t>(said.Rule)]);
        says.insert(QStringLiteral("led_suit"), said.LedSuit);
    }
    return says;
}

SaidWords SaidFromJson(const QJsonValue& says, const QString& words) {
    const QJsonObject object = says.toObject();
    const QJsonValue text = object.value(QLatin1String("text"));
    if (!text.isString()) return {words.toStdString(), {}};
    SaidWords said{text.toString().toStdString(), {}};
    for (const QJsonValue& arg : object.value(QLatin1String("args")).toArray())
        said.Args.push_back(arg.toString().toStdString());
    const QString rule = object.value(QLatin1String("rule")).toString();
    for (std::size_t index = 1; index < RuleWords.size(); ++index)
        if (rule == QLatin1String(RuleWords[index])) said.Rule = static_cast<Refusal>(index);
    said.LedSuit = object.value(QLatin1String("led_suit")).toInt();
    return said;
}

QJsonObject ErrorMessage(const SaidWords& reason) {
    return {{"type", "error"}, {"reason", French(reason)}, {"says", SaysJson(reason)}};
}

QJsonObject NewsMessage(const SaidWords& text) {
    return {{"type", "news"}, {"text", French(text)}, {"says", SaysJson(text)}};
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
