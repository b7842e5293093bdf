// The table over the network speaks JSON over WebSocket: one JSON object a text message, told
// apart by its "type". Every message, with an example, is in docs/PROTOCOL.md.
//
// What a client sends is read here and trusted in nothing: a message too long, not JSON, not an
// object, of an unknown type or with a field missing or of the wrong kind is refused with a reason
// in French, before the server looks at it.
//
// Every reason and news the server tells is French words (SaidWords): its template, written where
// it is said and marked QT_TRANSLATE_NOOP("ServerWords", ...) (or one of the engine's marked
// words), and its arguments. A message carries the words filled in, and the template and arguments
// for a client to say them in its own language.
#pragma once

#include "auction/ContractAuction.h"
#include "expert/Levels.h"
#include "view/SeatView.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorvane::net {

// The protocol's version, told by both sides in "hello".
constexpr int ProtocolVersion = 1;
// The longest message either side takes: 64 KiB.
constexpr qsizetype MaxMessageBytes = 64 * 1024;
// The host's time limit per turn, when he sets one, and how long a person away keeps his token.
constexpr int MaxTurnSeconds = 600;
constexpr int MaxKeepMinutes = 60;
constexpr int DefaultKeepMinutes = 5;
// A player's name: 1 to 16 printable characters.
constexpr int MaxNameLength = 16;

enum class ClientKind {
    Hello,  // the first message: the protocol's version
    Create, // a new table: its variant, points and the level of each computer seat; the host's name
    Join,   // sit at a table by its code, with a name
    Resume, // come back to one's seat with its token
    Swap,   // the host swaps the players of two seats, before the start
    Start,  // the host starts the match
    Take,   // the first bidding round: take the turned card or pass
    Suit,   // the second round: name a suit, or 0 to pass ("Deux")
    Call,   // a call of an auction for the contract
    Card,   // a card of one's hand
};

struct ClientMessage {
    ClientKind Kind = ClientKind::Hello;
    int Version = 0;     // Hello
    QString Variant;     // Create: the variant's word (Variant::Word)
    int Points = 0;      // Create: the points that end the match
    SeatLevels Levels{}; // Create: the level of seats 1..4 when the computer plays them
    int TurnSeconds = 0; // Create: the time a seat has for each turn before the computer plays it, 0: none
    int KeepMinutes = DefaultKeepMinutes; // Create: how long a person away keeps his seat's token
    QString Name;                         // Create, Join
    QString Code;                         // Join, Resume
    QString Token;                        // Resume
    int From = 0, To = 0;                 // Swap: seats 1..4
    int Move = 0;       // Take, Suit, Call, Card: the move the answer is for (the view's "move")
    bool Takes = false; // Take
    int SuitNamed = 0;  // Suit: 1..4, 0 for "Deux"
    AuctionCall Called; // Call
    int Face = 0;       // Card: deal code 1..32
};

// A message read, or why it was refused.
struct ReadMessage {
    std::optional<ClientMessage> Message;
    SaidWords Refusal; // empty when the message was read
};

ReadMessage ReadClientMessage(const QByteArray& bytes);

// A name as the table keeps it (its blanks at both ends left out), or nothing when it is not 1 to
// 16 printable characters.
std::optional<QString> CleanName(const QString& name);
// Why a name CleanName takes none of is refused.
SaidWords NameRefused();

// The message of an object, compact.
QByteArray MessageBytes(const QJsonObject& message);

// The server's words `text` (its template, marked QT_TRANSLATE_NOOP("ServerWords", ...) where it
// is written) with `args`.
SaidWords ServerWords(const char* text, const QStringList& args = {});
// `text` with each of its "%1".."%9" replaced by its argument, in one pass: an argument holding
// "%2" stays as it is. A place without its argument stays as it is.
QString FilledIn(const QString& text, const QStringList& args);
QStringList ArgsOf(const SaidWords& said);
// The words filled in, in French.
QString French(const SaidWords& said);
// The message's "says": the template, its arguments and, for a card refused by a rule, the rule's
// word and the suit led.
QJsonObject SaysJson(const SaidWords& said);
// The words of a message's "says"; with none (an older server), its French `words` as they are.
SaidWords SaidFromJson(const QJsonValue& says, const QString& words);

// What the host asks for a new table: the variant's word, the points, the level's word of each
// seat 1..4, the time a seat has for each turn (0: no limit) and how long a player away keeps his
// seat.
struct TableRequest {
    QString Variant;
    int Points = 0;
    QStringList Levels;
    int TurnSeconds = 0;
    int KeepMinutes = DefaultKeepMinutes;
};

// The address a client connects to when it joins or resumes table `code`: the server's with
// "?table=CODE", by which a router in front of many servers finds the one holding the table (the
// server itself reads no query). A client creating a table connects to the server's address alone.
QUrl TableUrl(const QUrl& server, const QString& code);

// The clients' messages, as the game's window and the headless player send them.
QJsonObject ClientHelloMessage();
QJsonObject CreateMessage(const TableRequest& request, const QString& name);
QJsonObject JoinMessage(const QString& code, const QString& name);
QJsonObject ResumeMessage(const QString& code, const QString& token);
QJsonObject SwapMessage(int from, int to);
QJsonObject StartMessage();
// The answers to the turn of the view's `move`.
QJsonObject TakeMessage(int move, bool takes);
QJsonObject SuitMessage(int move, int suit);
QJsonObject CallMessage(int move, const AuctionCall& call);
QJsonObject CardMessage(int move, int face);

// The server's messages.
QJsonObject HelloMessage();
QJsonObject ErrorMessage(const SaidWords& reason);
QJsonObject NewsMessage(const SaidWords& text);
// Seated at seat 1..4 of table `code` (again after the host moved him), with the name the table
// keeps and the token to come back with.
QJsonObject JoinedMessage(const QString& code, int seat, const QString& name, const QString& token,
                          bool host);

// The call's word on the wire: "passe", "enchere", "contre" (a double), "surcontre" (a redouble).
QString CallKindWord(CallKind kind);
QJsonObject CallJson(const AuctionCall& call);
// The call of {"kind": ..., "value": ..., "suit": ...}, or nothing when it is none.
std::optional<AuctionCall> CallFromJson(const QJsonObject& object);

} // namespace quorvane::net
