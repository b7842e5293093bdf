/*
 * Turns a seat's view into the "view" message and reads it back. ViewMessage writes each enum as
 * the word at its value's index in one of the word tables, each card as its token, and each
 * per-seat array 1..4 as a JSON array of four. ViewFromMessage undoes this with IndexOf,
 * FaceOfToken and the seat readers. It refuses a message only when its type is not "view", its
 * seat is outside 1..4, or its stage or decision word is unknown.
 */
#include "ViewJson.h"

#include "CardTokens.h"
#include "Protocol.h"

#include <QJsonArray>

#include <array>

namespace quorvane::net {

namespace {

// A word's index is the DealStage value it stands for, both when writing and when reading, so this
// table follows the enum's order.
constexpr std::array<const char*, 4> StageWords = {"attente", "encheres", "jeu", "fin_de_main"};
// Indexed by the Decision value, the same way as StageWords.
constexpr std::array<const char*, 5> DecisionWords = {"", "prendre", "couleur", "annonce", "carte"};
// Indexed by a ShownLine's Kind.
constexpr std::array<const char*, 5> DeclarationWords = {"", "tierce", "cinquante", "cent", "carre"};

// Face 0 goes out as JSON null; any other face goes out as its token.
QJsonValue CardValue(int face) {
    return face == 0 ? QJsonValue() : QJsonValue(CardToken(face));
}

// Unlike CardValue, every face in the list goes through CardToken, with no null for 0.
QJsonArray Cards(const std::vector<int>& faces) {
    QJsonArray cards;
    for (const int face : faces)
        cards.append(CardToken(face));
    return cards;
}

// [seat 1..4] as an array of four.
template <typename PerSeatValues, typename Convert>
QJsonArray BySeat(const PerSeatValues& values, Convert convert) {
    // values is read at 1..4 and its index 0 is never read, so seat 1 lands at array index 0.
    QJsonArray array;
    for (int seat = 1; seat <= 4; ++seat)
        array.append(convert(values[seat]));
    return array;
}

// One object per seat 1..4, in seat order, each holding its kind's word, its counts and its
// points.
QJsonArray Declarations(const ShownDeclarations& shown) {
    QJsonArray lines;
    for (int seat = 1; seat <= 4; ++seat) {
        const ShownLine& line = shown.Lines[seat];
        lines.append(QJsonObject{{"kind", DeclarationWords[static_cast<int>(line.Kind)]},
                                 {"counts", line.Counts},
                                 {"points", line.Points}});
    }
    return lines;
}

// A linear search that gives -1 for a word not in the table. For example, "jeu" in StageWords
// gives 2, and "jouer" gives -1, which ViewFromMessage refuses.
template <std::size_t N> int IndexOf(const std::array<const char*, N>& words, const QString& word) {
    for (std::size_t i = 0; i < N; ++i)
        if (word == QLatin1String(words[i])) return static_cast<int>(i);
    return -1;
}

std::vector<int> FacesOf(const QJsonArray& cards) {
    std::vector<int> faces;
    for (const QJsonValue& card : cards)
        faces.push_back(FaceOfToken(card.toString()));
    return faces;
}

// Index 0 stays 0. A short array leaves its missing seats at 0 and a long one has its extra
// entries ignored: two tokens fill seats 1 and 2, and seats 3 and 4 stay 0.
std::array<int, 5> FacesBySeat(const QJsonArray& cards) {
    std::array<int, 5> faces{};
    for (int seat = 1; seat <= 4 && seat <= cards.size(); ++seat)
        faces[seat] = FaceOfToken(cards.at(seat - 1).toString());
    return faces;
}

// Like FacesBySeat, but for numbers; an entry that is not a number reads as 0 through toInt.
PerSeat NumbersBySeat(const QJsonArray& numbers) {
    PerSeat values{};
    for (int seat = 1; seat <= 4 && seat <= numbers.size(); ++seat)
        values[seat] = numbers.at(seat - 1).toInt();
    return values;
}

} // namespace

// Each call already made gets its seat added to the object CallJson gives. The declarations go out
// as null unless DeclarationsShown is set. The refusal goes out twice: in French, and as its
// template and arguments.
QJsonObject ViewMessage(const SeatView& view, int move, int deal) {
    QJsonArray calls;
    for (const SeenCall& call : view.Calls) {
        QJsonObject made = CallJson(call.Call);
        made.insert(QStringLiteral("seat"), call.Seat);
        calls.append(made);
    }
    QJsonArray legalCalls;
    for (const AuctionCall& call : view.LegalCalls)
        legalCalls.append(CallJson(call));
    QJsonArray legalSuits;
    for (const int suit : view.LegalSuits)
        legalSuits.append(suit);
    // These adapt CardValue and QJsonValue to BySeat's convert argument.
    const auto card = [](int face) { return CardValue(face); };
    const auto number = [](int value) { return QJsonValue(value); };
    return {
        {"type", "view"},
        {"move", move},
        {"deal", deal},
        {"seat", view.Seat},
        {"stage", StageWords[static_cast<int>(view.Stage)]},
        {"hand", Cards(view.Hand)},
        {"turned", CardValue(view.Turned)},
        {"trump", view.Trump},
        {"taker", view.Taker},
        {"opener", view.Opener},
        {"calls", calls},
        {"contract", QJsonObject{{"value", view.ContractValue}, {"stake", StakeMultiplier(view.Stake)}}},
        {"trick_number", view.TrickNumber},
        {"trick", BySeat(view.Trick, card)},
        {"last_trick", BySeat(view.LastTrick, card)},
        {"declarations", view.DeclarationsShown ? QJsonValue(Declarations(view.Declarations)) : QJsonValue()},
        {"best_declarer", view.Declarations.Best},
        {"belote", view.Declarations.BeloteSeat},
        {"scores", BySeat(view.MatchScore, number)},
        {"hand_points", BySeat(view.HandPoints, number)},
        {"turn", QJsonObject{{"seat", view.Turn.Seat},
                             {"decision", DecisionWords[static_cast<int>(view.Turn.What)]}}},
        {"legal_cards", Cards(view.LegalCards)},
        {"legal_suits", legalSuits},
        {"legal_calls", legalCalls},
        {"refusal", French(view.Refused)},
        {"refusal_says", SaysJson(view.Refused)},
    };
}

std::optional<ReadView> ViewFromMessage(const QJsonObject& message) {
    if (message.value(QLatin1String("type")).toString() != QLatin1String("view")) return std::nullopt;
    ReadView read;
    SeatView& view = read.View;
    read.Move = message.value(QLatin1String("move")).toInt();
    read.Deal = message.value(QLatin1String("deal")).toInt();
    view.Seat = message.value(QLatin1String("seat")).toInt();
    const int stage = IndexOf(StageWords, message.value(QLatin1String("stage")).toString());
    const QJsonObject turn = message.value(QLatin1String("turn")).toObject();
    const int decision = IndexOf(DecisionWords, turn.value(QLatin1String("decision")).toString());
    // These four values are the only ones checked. Every other field that is missing or of the
    // wrong kind reads as 0 or empty: with no "trump", Trump is 0.
    if (view.Seat < 1 || view.Seat > 4 || stage < 0 || decision < 0) return std::nullopt;
    view.Stage = static_cast<DealStage>(stage);
    view.Turn = {static_cast<Decision>(decision), turn.value(QLatin1String("seat")).toInt()};
    view.Hand = FacesOf(message.value(QLatin1String("hand")).toArray());
    view.Turned = FaceOfToken(message.value(QLatin1String("turned")).toString());
    view.Trump = message.value(QLatin1String("trump")).toInt();
    view.Taker = message.value(QLatin1String("taker")).toInt();
    view.Opener = message.value(QLatin1String("opener")).toInt();
    // A call that CallFromJson refuses is dropped without refusing the message, and its seat is
    // read from the same object.
    for (const QJsonValue& call : message.value(QLatin1String("calls")).toArray())
        if (const auto made = CallFromJson(call.toObject()))
            view.Calls.push_back({call.toObject().value(QLatin1String("seat")).toInt(), *made});
    view.TrickNumber = message.value(QLatin1String("trick_number")).toInt();
    view.Trick = FacesBySeat(message.value(QLatin1String("trick")).toArray());
    view.LastTrick = FacesBySeat(message.value(QLatin1String("last_trick")).toArray());
    view.MatchScore = NumbersBySeat(message.value(QLatin1String("scores")).toArray());
    view.HandPoints = NumbersBySeat(message.value(QLatin1String("hand_points")).toArray());
    view.LegalCards = FacesOf(message.value(QLatin1String("legal_cards")).toArray());
    for (const QJsonValue& suit : message.value(QLatin1String("legal_suits")).toArray())
        view.LegalSuits.push_back(suit.toInt());
    for (const QJsonValue& call : message.value(QLatin1String("legal_calls")).toArray())
        if (const auto legal = CallFromJson(call.toObject())) view.LegalCalls.push_back(*legal);
    // With no "refusal_says", SaidFromJson keeps the French "refusal" text as it is.
    view.Refused = SaidFromJson(message.value(QLatin1String("refusal_says")),
                                message.value(QLatin1String("refusal")).toString());
    return read;
}

} // namespace quorvane::net
