// A variant of the game the player chooses (everyone for himself, in teams, the coinche): what
// the windows and displays need to know of it, and the rules a match played in it follows. Each
// variant lives in a folder of its own beside this file and is listed once, in VariantRegistry.
// The engine, the hand flow, the expert, the journal, the record and the simulator ask the match's
// variant (RulesOf in VariantRules.h), never which variant it is.
//
// A variant writes only what is its own: what every variant must say is pure here; the rest has a
// default, the game's own declarations, the team game's scoring of a hand and match, and no
// auction, which a variant overrides where its rules differ.
#pragma once

#include "Cards.h"
#include "Declarations.h"
#include "GameState.h"
#include "TrickPlay.h"
#include "auction/ContractAuction.h"
#include "expert/Levels.h"
#include "variants/GameVariant.h"

#include <array>
#include <string>
#include <string_view>

namespace quorvane {

struct HandResult;
struct SeatKnowledge;

class Variant {
public:
    virtual ~Variant() = default;

    // The variant's key in the registry, kept by GameState, a journal and the record.
    virtual GameVariant Id() const = 0;
    // Its word in the simulator's options, a journal and the settings: "individuel", "equipe",
    // "coinche".
    virtual std::string_view Word() const = 0;
    // Its name as the player chooses it: "Chacun pour soi", "Belote en équipes", "Coinche".
    virtual std::string_view Title() const = 0;
    // True when it is played two against two: seats 1 and 3 against seats 2 and 4; by default it is.
    virtual bool PlaysInTeams() const { return true; }
    // True when its contract is bid for points in an auction (ContractAuction.h), false (the
    // default) when it is taken on the turned card in two rounds.
    virtual bool BidsByAuction() const { return false; }
    // The points a match of it is usually played to, 0 when the player's own points are offered.
    virtual int UsualPoints() const = 0;

    // The play codes seat 1..4 may play now, judged on every card of the trick.
    virtual CodeSet PlayableCodes(const GameState& state, int seat) const = 0;
    // The play codes the human may play now: the cards his click is accepted on.
    virtual CodeSet HumanPlayableCodes(const GameState& state) const = 0;
    // The rule that refuses the card in row 1..8 of the human's hand now, Refusal::None if none
    // does. Asked only for a refused click.
    virtual Refusal HumanRefusal(const GameState& state, int row) const = 0;
    // The row of the card a classic computer player at `seat` plays now.
    virtual int ClassicCardRow(const GameState& state, int seat) const = 0;

    // Seat 1..4's declarations found in its sorted cards, of the kinds the variant counts; by
    // default the game's own search (Declarations.h), then KeepCountedKinds.
    virtual void FindSeatDeclarations(GameState& state, int seat) const;
    // The sequences FindSeatDeclarations finds for seat 1..4, for its declaration line; by default
    // the game's own.
    virtual std::array<DeclaredSequence, 2> DeclaredSequencesOf(const GameState& state, int seat) const;
    // Seat 1..4's declarations turned into points, and its DeclarationPointsText; by default as
    // the game values them.
    virtual void ValueSeatDeclarations(GameState& state, int seat) const;
    // The best declarer 1..4 once every seat's declarations are valued, 0 when nobody declared; by
    // default as the game compares them.
    virtual int BestDeclarer(const GameState& state) const;
    // Once seat 1..4 found its declarations, leaves it only those of a kind the variant counts; by
    // default every kind counts: carrés, sequences and the belote.
    virtual void KeepCountedKinds(GameState& /*state*/, int /*seat*/) const {}
    // True when the declarations of seat 1..4 count, `best` 1..4 being the best declarer or 0.
    virtual bool DeclarationsCount(int seat, int best) const = 0;

    // Seat 1..4 is marked capot once the eighth trick is over; by default when its team won no
    // trick.
    virtual bool SeatIsCapot(const GameState& state, int seat) const;
    // Marks the hand whose last trick earns no 10, after the eighth trick; by default none: the
    // last trick always earns its 10.
    virtual void MarkTricklessHand(GameState& /*state*/) const {}
    // The hand's points once the eighth trick is over and MarkTricklessHand, before the contract
    // is judged; by default each team's, the holder of the last trick getting its 10.
    virtual void CountHandPoints(GameState& state) const;
    // True when the taker (his team) is dedans, or failed his contract, after CountHandPoints.
    virtual bool TakerIsDedans(const GameState& state) const = 0;
    // The contract settled and the hand's points put into MatchScore, after CountHandPoints; what
    // moved is written into `result`.
    virtual void SettleHand(GameState& state, HandResult& result) const = 0;
    // The seat that won the match, or 0; by default the first seat 1 or 2 of the team at or past
    // the target and strictly ahead.
    virtual int MatchWinner(const GameState& state) const;

    // The auction, asked only of a variant that BidsByAuction (the others keep these defaults):
    // the call of seat 1..4, who is to speak in state.Auction, at level `level`;
    virtual CallChoice ChooseCall(const GameState& state, int seat, Level level,
                                  const ExpertSettings& settings) const;
    // the expert's calls weighed for the seat of `knowledge`, for the advice's reasons (Choice an
    // index in LegalCalls, Gain the lead its team expects over the other);
    virtual ExpertChoice WeighCalls(const SeatKnowledge& knowledge, const ExpertSettings& settings) const;
    // true when seat 1..4, calling by the classic rules with its eight cards in state.DealCards,
    // would have made each of its calls in `heard` (state.Auction is replayed and left as `heard`);
    virtual bool ClassicCallsAgree(GameState& state, const ContractAuction& heard, int seat) const;
    // a call in the variant's words, in the pieces a table translates one by one, what a stake adds
    // to the contract's words (", coinché"), and why a call is refused.
    virtual CallPieces CallPiecesOf(const AuctionCall& call) const;
    virtual std::string_view StakeWords(ContractStake stake) const;
    virtual std::string CallRefusalWords(CallRefusal refusal) const;
    // A call, and the contract after its taker's name (empty when nobody bid), in those words.
    std::string CallWords(const AuctionCall& call) const;
    std::string ContractWords(const ContractAuction& auction, std::string_view takerName) const;

    // What the expert counts a deal thrown in and dealt again worth to its seat (its team): the
    // gain of an average hand.
    virtual int ExpertRedealGain() const = 0;

    // The rows of the human's hand holding a card he may play now, ascending.
    RowList AcceptedRows(const GameState& state) const {
        return HumanRowsHolding(state, HumanPlayableCodes(state));
    }
};

} // namespace quorvane
