#include "expert/Expert.h"

#include "ComputerPlay.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "Random.h"
#include "Scoring.h"
#include "TrickPlay.h"
#include "flow/HandFlow.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

namespace {

constexpr CodeSet AllCodes = CodesBetween(1, 32);
constexpr CodeSet TrumpCodes = CodesBetween(25, 32);
constexpr int TrumpQueen = 27;
constexpr int TrumpKing = 28;
constexpr int TurnedCardRow = 32;  // the turned card is seat 4's last reserve card
constexpr int ReserveSlots = 3;    // cards given after the bidding
constexpr int RedealGain = 70;     // points an expert seat gains on an average hand
constexpr int SearchedTricks = 4;  // the last tricks in which the search tries all the seat's cards
constexpr int BidWorldsFactor = 4; // a bid weighs a few choices only: it draws more deals
// The effort of drawing one deal that fits what the seat saw: at most DrawAttempts draws, of which
// at most ReplayAttempts fit the bids and declarations and have the classic seats' cards replayed;
// and for the whole decision, on average, DrawsPerDeal draws and ReplaysPerDeal replays per deal.
constexpr int DrawAttempts = 1000;
constexpr int ReplayAttempts = 100;
constexpr int DrawsPerDeal = 500;
constexpr int ReplaysPerDeal = 50;
// [rank row 1..6 of FourKindFlag: J, 9, A, 10, K, Q] the rank's place in a block of deal codes
constexpr int CarreRankOffset[7] = {0, 3, 5, 0, 4, 1, 2};

// The play codes of the block of eight holding play code `code`.
constexpr CodeSet BlockOf(int code) {
    return CodesBetween(BlockBaseOf(code) + 1, BlockBaseOf(code) + 8);
}

// The best declarer 1..4 as his line showed it once the declarations were compared: the only seat
// whose declarations count; 0 when nobody declared.
int ShownBestDeclarer(const GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (DeclarationSum(state, seat) > 0) return seat;
    return 0;
}

// Empties what the other seats hold from the state: their rows of the card tables, the counts and
// the details of their declarations. What every player saw stays: the cards played, the bids, the
// belote holder, the best declarer's points and carrés, the scores.
void HideOtherSeats(GameState& state, int seat) {
    const int best = ShownBestDeclarer(state);
    for (int other = 1; other <= SeatCount; ++other) {
        if (other == seat) continue;
        for (const int row : RowsOf(other)) {
            state.DealCards[row][other] = 0;
            state.HandTable[row][other] = 0;
            state.CardPoints[row][other] = 0;
            state.SequenceKey[row][other] = 0;
        }
        for (PerSeat& suit : state.GoodCardCount)
            suit[other] = 0;
        if (other != best)
            for (PerSeat& rank : state.FourKindFlag)
                rank[other] = 0;
        state.TrumpCount[other] = 0;
        state.CentTopKey[other] = 0;
        state.CinquanteTopKey[other] = 0;
        state.TierceTopKey[other] = 0;
    }
    state.RankCount = {};
    state.DealtFlag = {};
    state.CardIndex = 0;
    // The texts play no part in a decision: left empty, the deals drawn are copied cheaply.
    state.PlayerName.clear();
    state.StartFolder.clear();
    state.DeclarationText.clear();
    state.SecondDeclarationText.clear();
    state.DeclarationDescription = {};
    state.DeclarationPointsText = {};
}

// The number of cards played so far in the hand, 0..32: PlayOrder holds them in the order played.
int CardsPlayed(const GameState& state) {
    return 4 * (state.TrickNumber - 1) + state.TrickPosition - 1;
}

// What the cards played so far tell of the hands: a seat that did not follow the suit led lacks
// it, one that neither followed nor trumped holds no trump, and one that played a trump below the
// highest trump on the trick holds none above it.
void NoteWhatPlaysShowed(SeatKnowledge& knowledge) {
    const GameState& state = knowledge.Seen;
    const int played = CardsPlayed(state);
    for (int card = 1; card <= played; ++card) {
        const int first = 4 * ((card - 1) / 4) + 1;
        if (card == first) continue;
        const int led = state.PlayOrder[first];
        const int code = state.PlayOrder[card];
        CodeSet& impossible = knowledge.Impossible[state.PlayedBy[code]];
        int high = 0;
        for (int before = first; before < card; ++before)
            high = std::max(high, state.PlayOrder[before]);
        if (!SameBlock(code, led)) impossible |= BlockOf(led);
        if (!SameBlock(code, led) && !IsTrump(code)) impossible |= TrumpCodes;
        if (IsTrump(code) && IsTrump(high) && code < high) impossible |= CodesBetween(high + 1, 32);
    }
}

// The play codes the best declarer's line names, all known to be his: the four cards of each of
// his carrés and the cards of each of his sequences, from its top card ("Tierce: au Roi de Coeur":
// the king, queen and jack of Coeur) down.
CodeSet DeclaredCodes(const GameState& seen, int best, std::string_view line) {
    CodeSet codes = 0;
    const auto declare = [&](int dealCode) { codes |= CodeBit(PlayCodeOf(dealCode, seen.TrumpSuit)); };
    for (int rank = 1; rank <= 6; ++rank)
        if (seen.FourKindFlag[rank][best] != 0)
            for (int suit = Coeur; suit <= Trefle; ++suit)
                declare(AceOf(suit) + CarreRankOffset[rank]);
    struct SequenceWords {
        std::string_view Kind;
        int Length;
    };
    constexpr SequenceWords Sequences[] = {{"Cent: ", 5}, {"Cinquante: ", 4}, {"Tierce: ", 3}};
    constexpr std::string_view Joint = " + ";
    while (!line.empty()) {
        const std::size_t end = std::min(line.find(Joint), line.size());
        const std::string_view piece = line.substr(0, end);
        for (const SequenceWords& sequence : Sequences) {
            if (!piece.starts_with(sequence.Kind)) continue;
            for (int top = 1; top <= 32; ++top)
                if (DealOffset(top) <= 5 && SequenceTopName(top) == piece.substr(sequence.Kind.size()))
                    for (int card = top; card < top + sequence.Length; ++card)
                        declare(card);
        }
        line.remove_prefix(std::min(end + Joint.size(), line.size()));
    }
    return codes;
}

// A generator for one decision, seeded by the settings and by what the seat knows, so that the
// same knowledge always gives the same decision and nothing else can change it.
Mt19937 DecisionGenerator(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    std::uint32_t hash = 2166136261u ^ settings.Seed;
    const auto mix = [&hash](int value) { hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619u; };
    const GameState& seen = knowledge.Seen;
    mix(knowledge.Seat);
    for (const int row : RowsOf(knowledge.Seat)) {
        mix(seen.DealCards[row][knowledge.Seat]);
        mix(seen.HandTable[row][knowledge.Seat]);
    }
    for (const int code : seen.PlayOrder)
        mix(code);
    for (const int value : {seen.TrickNumber, seen.TrickPosition, seen.TrumpSuit, seen.TurnedSuit, seen.Taker,
                            seen.Speaker, seen.DealOpener, seen.CardPoints[TurnedCardRow][SeatCount]})
        mix(value);
    return Mt19937(hash);
}

// A number 0..n-1 from the generator (n >= 1).
int Draw(Mt19937& generator, int n) {
    return static_cast<int>((static_cast<std::uint64_t>(generator()) * static_cast<std::uint64_t>(n)) >> 32);
}

// The hands of the seats, the deciding seat's and the known cards included: the unseen cards dealt
// at random to the seats with room for them, each to a seat that may hold it, the most constrained
// cards first. Empty hands when this draw ran into a dead end.
std::array<CodeSet, 5> DrawHands(const SeatKnowledge& knowledge, CodeSet unseen, bool keepConstraints,
                                 Mt19937& generator) {
    std::array<CodeSet, 5> hands = knowledge.Known;
    std::array<int, 5> room{};
    for (int seat = 1; seat <= SeatCount; ++seat)
        room[seat] = knowledge.CardsLeft[seat] - std::popcount(hands[seat]);
    const auto mayHold = [&](int seat, CodeSet card) {
        return room[seat] > 0 && (!keepConstraints || (knowledge.Impossible[seat] & card) == 0);
    };

    std::array<int, 32> shuffled{};
    int count = 0;
    for (CodeSet left = unseen; left != 0; left &= left - 1)
        shuffled[count++] = LowestCode(left);
    for (int i = count - 1; i > 0; --i)
        std::swap(shuffled[i], shuffled[Draw(generator, i + 1)]);
    const auto holders = [&](int code) {
        int seats = 0;
        for (int seat = 1; seat <= SeatCount; ++seat)
            seats += mayHold(seat, CodeBit(code)) ? 1 : 0;
        return seats;
    };
    // The cards fewest seats may hold are dealt first, in the shuffled order among equals.
    std::array<int, 32> cards{};
    int sorted = 0;
    for (int seats = 0; seats <= SeatCount; ++seats)
        for (int i = 0; i < count; ++i)
            if (holders(shuffled[i]) == seats) cards[sorted++] = shuffled[i];

    for (int i = 0; i < count; ++i) {
        const int code = cards[i];
        int totalRoom = 0;
        for (int seat = 1; seat <= SeatCount; ++seat)
            totalRoom += mayHold(seat, CodeBit(code)) ? room[seat] : 0;
        if (totalRoom == 0) return {};
        int pick = Draw(generator, totalRoom);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (!mayHold(seat, CodeBit(code))) continue;
            if (pick < room[seat]) {
                hands[seat] |= CodeBit(code);
                --room[seat];
                break;
            }
            pick -= room[seat];
        }
    }
    return hands;
}

// A full deal the seat cannot tell from the true one. Draws that run into a dead end are made
// again; should the constraints never be met, they are dropped rather than the decision.
std::array<CodeSet, 5> DrawConsistentHands(const SeatKnowledge& knowledge, CodeSet unseen,
                                           Mt19937& generator) {
    constexpr int Attempts = 20;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::array<CodeSet, 5> hands = DrawHands(knowledge, unseen, true, generator);
        if (hands[knowledge.Seat] != 0 || knowledge.CardsLeft[knowledge.Seat] == 0) return hands;
    }
    return DrawHands(knowledge, unseen, false, generator);
}

// Writes the play codes of `hand` into the rows of `seat`, highest first, with their points; the
// seat's dealt trumps are those it holds and those it played.
void WriteHand(GameState& state, int seat, CodeSet hand) {
    int row = FirstRowOf(seat);
    for (CodeSet left = hand; row <= LastRowOf(seat); ++row) {
        const int code = HighestCode(left);
        left &= ~CodeBit(code);
        state.HandTable[row][seat] = code;
        state.CardPoints[row][seat] = code == 0 ? 0 : PointsOf(state.CardPicture[code], state.TrumpSuit);
    }
    int trumpsPlayed = 0;
    for (int code = 25; code <= 32; ++code)
        trumpsPlayed += state.PlayedBy[code] == seat ? 1 : 0;
    state.TrumpCount[seat] = std::popcount(hand & TrumpCodes) + trumpsPlayed;
}

// The hands as they were dealt (play codes): the cards each seat holds in `hands` and those it
// played.
std::array<CodeSet, 5> DealtHands(const GameState& seen, std::array<CodeSet, 5> hands) {
    const int played = CardsPlayed(seen);
    for (int card = 1; card <= played; ++card)
        hands[seen.PlayedBy[seen.PlayOrder[card]]] |= CodeBit(seen.PlayOrder[card]);
    return hands;
}

// True when the seat 1..4 spoke in bidding round 1 or 2 before the bidding ended: in the taker's
// round, the seats from the opener to the taker.
bool SpokeInRound(const GameState& seen, int seat, int round) {
    const int takerRound = seen.TrumpSuit == seen.TurnedSuit ? 1 : 2;
    if (round < takerRound) return true;
    const auto place = [&](int other) { return (other - seen.DealOpener + SeatCount) % SeatCount; };
    return round == takerRound && place(seat) <= place(seen.Taker);
}

// Which five of its eight cards each classic seat held while bidding nobody saw: they are drawn,
// never the turned card of a first-round taker, which came with his reserve.
void DrawFirstCards(const SeatKnowledge& knowledge, DealtCards& deal, Mt19937& generator) {
    const GameState& seen = knowledge.Seen;
    const bool secondRound = seen.TrumpSuit != seen.TurnedSuit;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (!knowledge.PlaysByTheRules[seat]) continue;
        const int turned = !secondRound && seat == seen.Taker ? seen.TurnedCard : 0;
        std::array<int, 8> cards{};
        int count = 0;
        for (CodeSet left = deal.Hands[seat]; left != 0; left &= left - 1)
            if (const int dealCode = seen.CardPicture[LowestCode(left)]; dealCode != turned)
                cards[count++] = dealCode;
        for (int card = 0; card < FirstCardCount; ++card) {
            std::swap(cards[card], cards[card + Draw(generator, count - card)]);
            deal.FirstCards[seat][card] = cards[card];
        }
    }
}

// Draws the deals a decision is weighed over: deals the seat cannot tell from the true one, in
// which the classic seats bid and played as they did and every seat's declarations are those shown.
// Draws are made again until one fits, within an effort bounded for each deal and for the whole
// decision; once it is spent, the deals found so far are drawn again, so that a deal the table
// makes very unlikely cannot hold the decision up. Should none fit at all, the last deal that fits
// the bids and the declarations (else the last drawn) stands rather than the decision.
class DealSampler {
public:
    DealSampler(const SeatKnowledge& knowledge, CodeSet unseen, int worlds, Mt19937& generator)
        : knowledge_(knowledge), unseen_(unseen), judge_(knowledge), generator_(generator),
          drawsLeft_(worlds * DrawsPerDeal), replaysLeft_(worlds * ReplaysPerDeal) {}

    std::array<CodeSet, 5> Next() {
        int draws = 0;
        int replays = 0;
        while (draws < DrawAttempts && replays < ReplayAttempts && drawsLeft_ > 0 && replaysLeft_ > 0) {
            ++draws;
            --drawsLeft_;
            last_ = DrawConsistentHands(knowledge_, unseen_, generator_);
            DealtCards deal;
            deal.Hands = DealtHands(knowledge_.Seen, last_);
            DrawFirstCards(knowledge_, deal, generator_);
            if (!judge_.BidsAgree(deal) || !judge_.DeclarationsAgree(deal)) continue;
            ++replays;
            --replaysLeft_;
            if (judge_.PlaysAgree(deal)) {
                found_.push_back(last_);
                return last_;
            }
            fallback_ = last_;
        }
        if (!found_.empty()) return found_[Draw(generator_, static_cast<int>(found_.size()))];
        return fallback_.has_value() ? *fallback_ : last_;
    }

private:
    const SeatKnowledge& knowledge_;
    CodeSet unseen_;
    DealJudge judge_;
    Mt19937& generator_;
    int drawsLeft_;   // draws left to the decision
    int replaysLeft_; // replays of the classic seats' cards left to the decision
    std::vector<std::array<CodeSet, 5>> found_;
    std::optional<std::array<CodeSet, 5>> fallback_;
    std::array<CodeSet, 5> last_{};
};

} // namespace

namespace {

// The row of the card the model plays for `seat`: the classic rules' card; the human's seat is
// held to his checks, so a card they refuse gives way to his highest accepted card.
int ModelCardRow(const GameState& state, int seat) {
    const int row = ComputerCardRow(state, seat);
    if (seat != Human) return row;
    const CodeSet playable = HumanPlayableCodes(state);
    if ((playable & CodeBit(state.HandTable[row][seat])) != 0) return row;
    for (const int other : RowsOf(seat))
        if ((playable & CodeBit(state.HandTable[other][seat])) != 0) return other;
    return row;
}

// Plays the hand to its end and scores it: the MatchScore of `seat` at the end of the hand. The
// other seats play by the model; `seat` too, except in the last SearchedTricks tricks, where every
// card it may play is tried and the best kept, as if it could see the deal.
int BestFinalScore(GameState& state, int seat) {
    while (state.TrickNumber <= 8) {
        const int turn = state.ComputerTurn + 1;
        if (turn == seat && state.TrickNumber > 8 - SearchedTricks) {
            const CodeSet playable = PlayableCodes(state, seat);
            int best = std::numeric_limits<int>::min();
            for (const int row : RowsOf(seat)) {
                if ((playable & CodeBit(state.HandTable[row][seat])) == 0) continue;
                GameState next = state;
                PlayCard(next, row);
                best = std::max(best, BestFinalScore(next, seat));
            }
            return best;
        }
        PlayCard(state, ModelCardRow(state, turn));
    }
    ScoreHandPoints(state);
    return state.MatchScore[seat];
}

// Plays the hand to its end by the model and scores it: the points `seat` gains in the hand.
int PlayOutHand(GameState& state, int seat) {
    const int scoreBefore = state.MatchScore[seat];
    return BestFinalScore(state, seat) - scoreBefore;
}

// The average gains of the choices and the best of them (the first on a tie).
ExpertChoice BestOf(const std::vector<int>& choices, const std::vector<long long>& totals, int worlds) {
    ExpertChoice best;
    best.Alternatives = static_cast<int>(choices.size());
    std::size_t bestIndex = 0;
    for (std::size_t i = 1; i < choices.size(); ++i)
        if (totals[i] > totals[bestIndex]) bestIndex = i;
    best.Choice = choices[bestIndex];
    best.Gain = static_cast<double>(totals[bestIndex]) / worlds;
    best.NextBestGain = best.Gain;
    bool other = false;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i == bestIndex) continue;
        const double gain = static_cast<double>(totals[i]) / worlds;
        if (!other || gain > best.NextBestGain) best.NextBestGain = gain;
        other = true;
    }
    return best;
}

// Bidding: the turned card of the deal (deal code), kept as seat 4's last reserve card.
int TurnedCardOf(const GameState& state) {
    return state.CardPoints[TurnedCardRow][SeatCount];
}

// A full deal for the bidding: the other seats' five first cards and every reserve drawn from the
// cards the seat has not seen, the turned card in its place.
void DrawBiddingDeal(const SeatKnowledge& knowledge, GameState& world, Mt19937& generator) {
    const int seat = knowledge.Seat;
    std::array<int, 32> unseen{};
    int count = 0;
    std::array<bool, 33> seen{};
    for (int row = FirstRowOf(seat); row < FirstRowOf(seat) + FirstCardCount; ++row)
        seen[world.DealCards[row][seat]] = true;
    seen[TurnedCardOf(world)] = true;
    for (int dealCode = 1; dealCode <= 32; ++dealCode)
        if (!seen[dealCode]) unseen[count++] = dealCode;
    for (int i = count - 1; i > 0; --i)
        std::swap(unseen[i], unseen[Draw(generator, i + 1)]);
    int next = 0;
    for (int other = 1; other <= SeatCount; ++other) {
        const int first = FirstRowOf(other);
        if (other != seat)
            for (int row = first; row < first + FirstCardCount; ++row)
                world.DealCards[row][other] = unseen[next++];
        for (int row = first + FirstCardCount; row < first + FirstCardCount + ReserveSlots; ++row)
            if (row != TurnedCardRow) world.CardPoints[row][other] = unseen[next++];
    }
    SortFirstCards(world);
    world.GoodCardCount = {};
    CountGoodCards(world, world.TurnedSuit);
}

// The suit the model names in the second round for `seat`: the first suit other than the turned
// one with more than two good cards (the classic players' count), 0 for a pass.
int ModelSecondRoundSuit(const GameState& state, int seat) {
    for (int suit = Coeur; suit <= Trefle; ++suit)
        if (suit != state.TurnedSuit && state.GoodCardCount[suit][seat] > 2) return suit;
    return 0;
}

// True when `seat` would name a suit in the second round by the model, judged on a deal drawn
// with the first round's counts only: a suit other than the turned one counts once there.
bool SecondRoundCountsName(const GameState& state, int seat) {
    for (int suit = Coeur; suit <= Trefle; ++suit) {
        if (suit == state.TurnedSuit) continue;
        int good = 0;
        for (int row = FirstRowOf(seat); row < FirstRowOf(seat) + FirstCardCount; ++row)
            good += IsGoodCardOf(state.DealCards[row][seat], suit) ? 1 : 0;
        if (good > 2) return true;
    }
    return false;
}

// True when the seats that already spoke in this deal would have passed by the model, in the deal
// drawn: in the first round those before `seat`; in the second round everybody in the first round
// and those before `seat` in the second.
bool ModelAgreesWithPasses(const GameState& world, int seat) {
    const bool secondRound = world.TrumpSuit == 0;
    for (int other = 1; other <= SeatCount; ++other)
        if (other != seat && secondRound && world.GoodCardCount[world.TurnedSuit][other] > 1) return false;
    for (int other = world.DealOpener; other != seat; other = NextSeat(other)) {
        if (!secondRound && world.GoodCardCount[world.TurnedSuit][other] > 1) return false;
        if (secondRound && SecondRoundCountsName(world, other)) return false;
    }
    return true;
}

// The rest of a bidding round by the model, from the seat after `from` until the round's opener
// speaks again. Round 1: the first seat to take; round 2: the first to name a suit, which becomes
// the trump. Returns the taker or 0.
int ModelRestOfRound(GameState& world, int round, int from) {
    for (int seat = NextSeat(from); seat != world.DealOpener; seat = NextSeat(seat)) {
        if (round == 1 && ComputerTakesTurnedCard(world, seat)) return seat;
        if (round == 2) {
            if (const int suit = ModelSecondRoundSuit(world, seat)) {
                world.TrumpSuit = suit;
                return seat;
            }
        }
    }
    return 0;
}

// The second round by the model from its opener; returns the taker or 0.
int ModelSecondRound(GameState& world) {
    for (int suit = Coeur; suit <= Trefle; ++suit)
        CountGoodCards(world, suit);
    world.TrumpSuit = 0;
    if (const int suit = ModelSecondRoundSuit(world, world.DealOpener)) {
        world.TrumpSuit = suit;
        return world.DealOpener;
    }
    return ModelRestOfRound(world, 2, world.DealOpener);
}

// What `seat` gains in a bidding world once the taker (0: nobody, the cards are dealt again) is
// known and TrumpSuit fixed. Cards dealt again are not a hand lost: they are another hand to play,
// worth what a seat gains on an average hand.
int PlayOutBid(GameState& world, int taker, int seat) {
    if (taker == 0) return RedealGain;
    CompleteHand(world, taker);
    return PlayOutHand(world, seat);
}

// Weighs bidding choices over the drawn deals: `outcome(world, choice)` settles the bidding in a
// copy of the deal and returns the seat's gain.
template <typename Outcome>
ExpertChoice WeighBids(const SeatKnowledge& knowledge, const ExpertSettings& settings,
                       const std::vector<int>& choices, Outcome outcome) {
    Mt19937 generator = DecisionGenerator(knowledge, settings);
    std::vector<long long> totals(choices.size(), 0);
    const int worlds = BidWorldsFactor * std::max(1, settings.Worlds);
    GameState deal = knowledge.Seen;
    for (int world = 0; world < worlds; ++world) {
        // The passes heard make some deals unlikely: they are drawn again, a few times at most.
        constexpr int Attempts = 20;
        DrawBiddingDeal(knowledge, deal, generator);
        for (int attempt = 1; attempt < Attempts && !ModelAgreesWithPasses(deal, knowledge.Seat); ++attempt)
            DrawBiddingDeal(knowledge, deal, generator);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            GameState copy = deal;
            totals[i] += outcome(copy, choices[i]);
        }
    }
    return BestOf(choices, totals, worlds);
}

} // namespace

DealJudge::DealJudge(const SeatKnowledge& knowledge) : knowledge_(knowledge), scratch_(knowledge.Seen) {}

bool DealJudge::BidsAgree(const DealtCards& deal) {
    const GameState& seen = knowledge_.Seen;
    const bool secondRound = seen.TrumpSuit != seen.TurnedSuit;
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int card = 0; card < FirstCardCount; ++card)
            scratch_.DealCards[FirstRowOf(seat) + card][seat] = deal.FirstCards[seat][card];
    scratch_.GoodCardCount = {};
    scratch_.TrumpSuit = seen.TurnedSuit;
    CountGoodCards(scratch_, seen.TurnedSuit);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (knowledge_.PlaysByTheRules[seat] && SpokeInRound(seen, seat, 1) &&
            ComputerTakesTurnedCard(scratch_, seat) != (!secondRound && seat == seen.Taker))
            return false;
    if (!secondRound) return true;
    // The second round counts every suit once more, as the game counts them.
    for (int suit = Coeur; suit <= Trefle; ++suit)
        CountGoodCards(scratch_, suit);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (knowledge_.PlaysByTheRules[seat] && SpokeInRound(seen, seat, 2) &&
            ComputerSecondRoundSuit(scratch_, seat) != (seat == seen.Taker ? seen.TrumpSuit : 0))
            return false;
    return true;
}

bool DealJudge::DeclarationsAgree(const DealtCards& deal) {
    const GameState& seen = knowledge_.Seen;
    scratch_.TrumpSuit = seen.TrumpSuit;
    scratch_.DeclarationPoints = {};
    scratch_.BelotePoints = {};
    scratch_.FourKindFlag = {};
    scratch_.CentTopKey = {};
    scratch_.CinquanteTopKey = {};
    scratch_.TierceTopKey = {};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // The declarations are looked for in the eight deal codes sorted ascending, as dealt.
        std::array<int, 8> cards{};
        int count = 0;
        for (CodeSet left = deal.Hands[seat]; left != 0; left &= left - 1)
            cards[count++] = seen.CardPicture[LowestCode(left)];
        std::sort(cards.begin(), cards.end());
        for (const int row : RowsOf(seat)) {
            const int dealCode = cards[row - FirstRowOf(seat)];
            scratch_.DealCards[row][seat] = dealCode;
            scratch_.SequenceKey[row][seat] = SequenceKeyOf(dealCode, seen.TrumpSuit);
        }
        FindSeatDeclarations(scratch_, seat);
        ValueSeatDeclarations(scratch_, seat);
    }
    const int best = BestDeclarer(scratch_);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat == knowledge_.Seat) continue;
        if ((scratch_.BelotePoints[seat] > 0) != (seen.BeloteSeat == seat)) return false;
        const std::string& description = scratch_.DeclarationDescription[seat];
        const std::string_view line =
            seat == best ? std::string_view(description) : TooWeakMessage(description);
        if (line != knowledge_.DeclarationLine[seat]) return false;
    }
    return true;
}

bool DealJudge::PlaysAgree(const DealtCards& deal) const {
    const GameState& seen = knowledge_.Seen;
    const int played = CardsPlayed(seen);
    GameState replay = seen;
    StartFirstTrick(replay);
    for (int card = 1; card <= played; ++card)
        if ((deal.Hands[seen.PlayedBy[seen.PlayOrder[card]]] & CodeBit(seen.PlayOrder[card])) == 0)
            return false;
    for (int seat = 1; seat <= SeatCount; ++seat)
        WriteHand(replay, seat, deal.Hands[seat]);
    for (int card = 1; card <= played; ++card) {
        const int seat = replay.ComputerTurn + 1;
        const int code = seen.PlayOrder[card];
        if (knowledge_.PlaysByTheRules[seat] && replay.HandTable[ComputerCardRow(replay, seat)][seat] != code)
            return false;
        int row = FirstRowOf(seat);
        while (replay.HandTable[row][seat] != code)
            ++row;
        PlayCard(replay, row);
    }
    return true;
}

SeatKnowledge PlayKnowledge(const GameState& state, int seat, const SeatLevels& levels) {
    SeatKnowledge knowledge;
    knowledge.Seat = seat;
    for (int other = 2; other <= SeatCount; ++other)
        knowledge.PlaysByTheRules[other] = other != seat && levels[other] == Level::Classique;
    knowledge.Seen = state;
    HideOtherSeats(knowledge.Seen, seat);
    for (int other = 1; other <= SeatCount; ++other)
        knowledge.CardsLeft[other] = 8;
    for (int code = 1; code <= 32; ++code)
        if (state.PlayedBy[code] != 0) --knowledge.CardsLeft[state.PlayedBy[code]];
    const CodeSet played = [&] {
        CodeSet codes = 0;
        for (int code = 1; code <= 32; ++code)
            codes |= state.PlayedBy[code] != 0 ? CodeBit(code) : 0;
        return codes;
    }();
    knowledge.Known[seat] = HeldCodes(state, seat);
    // The belote was announced for its holder before the first card: he holds the trump queen and
    // king. A turned card taken in the first round went to the taker.
    if (state.BeloteSeat != 0 && state.BeloteSeat != seat)
        knowledge.Known[state.BeloteSeat] |= (CodeBit(TrumpQueen) | CodeBit(TrumpKing)) & ~played;
    if (state.Taker != seat && state.TrumpSuit == state.TurnedSuit && state.TurnedCard != 0)
        knowledge.Known[state.Taker] |= CodeBit(PlayCodeOf(state.TurnedCard, state.TrumpSuit)) & ~played;
    const int best = ShownBestDeclarer(state);
    for (int other = 1; other <= SeatCount; ++other) {
        const std::string& description = state.DeclarationDescription[other];
        knowledge.DeclarationLine[other] =
            other == best ? description : std::string(TooWeakMessage(description));
    }
    if (best != 0 && best != seat)
        knowledge.Known[best] |=
            DeclaredCodes(knowledge.Seen, best, knowledge.DeclarationLine[best]) & ~played;
    NoteWhatPlaysShowed(knowledge);
    for (int other = 1; other <= SeatCount; ++other)
        knowledge.Impossible[other] &= ~knowledge.Known[other];
    return knowledge;
}

SeatKnowledge BiddingKnowledge(const GameState& state, int seat) {
    SeatKnowledge knowledge;
    knowledge.Seat = seat;
    knowledge.Seen = state;
    HideOtherSeats(knowledge.Seen, seat);
    // The seat's own reserve is not known before the deal is completed; the turned card is.
    const int turned = TurnedCardOf(state);
    for (const int row : RowsOf(seat))
        knowledge.Seen.CardPoints[row][seat] = 0;
    knowledge.Seen.CardPoints[TurnedCardRow][SeatCount] = turned;
    return knowledge;
}

ExpertChoice ExpertCardRow(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const GameState& seen = knowledge.Seen;
    const int seat = knowledge.Seat;
    const CodeSet playable = PlayableCodes(seen, seat);
    std::vector<int> rows;
    for (const int row : RowsOf(seat))
        if ((playable & CodeBit(seen.HandTable[row][seat])) != 0) rows.push_back(row);
    if (rows.size() <= 1) return {rows.empty() ? 0 : rows.front(), 0, 0, static_cast<int>(rows.size())};

    Mt19937 generator = DecisionGenerator(knowledge, settings);
    CodeSet unseen = AllCodes;
    for (int code = 1; code <= 32; ++code)
        if (seen.PlayedBy[code] != 0) unseen &= ~CodeBit(code);
    for (const CodeSet known : knowledge.Known)
        unseen &= ~known;

    std::vector<long long> totals(rows.size(), 0);
    const int worlds = std::max(1, settings.Worlds);
    GameState world = seen;
    DealSampler sampler(knowledge, unseen, worlds, generator);
    for (int draw = 0; draw < worlds; ++draw) {
        const std::array<CodeSet, 5> hands = sampler.Next();
        for (int other = 1; other <= SeatCount; ++other)
            if (other != seat) WriteHand(world, other, hands[other]);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            GameState copy = world;
            PlayCard(copy, rows[i]);
            totals[i] += PlayOutHand(copy, seat);
        }
    }
    return BestOf(rows, totals, worlds);
}

ExpertChoice ExpertFirstRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const int seat = knowledge.Seat;
    return WeighBids(knowledge, settings, {1, 0}, [seat](GameState& world, int take) {
        if (take == 1) return PlayOutBid(world, seat, seat);
        if (const int taker = ModelRestOfRound(world, 1, seat)) return PlayOutBid(world, taker, seat);
        return PlayOutBid(world, ModelSecondRound(world), seat);
    });
}

ExpertChoice ExpertSecondRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const int seat = knowledge.Seat;
    std::vector<int> choices = {0};
    for (int suit = Coeur; suit <= Trefle; ++suit)
        if (suit != knowledge.Seen.TurnedSuit) choices.push_back(suit);
    return WeighBids(knowledge, settings, choices, [seat](GameState& world, int suit) {
        // Round 1's counts are in the deal drawn; the second round's are added as the game adds them.
        for (int counted = Coeur; counted <= Trefle; ++counted)
            CountGoodCards(world, counted);
        if (suit != 0) {
            world.TrumpSuit = suit;
            return PlayOutBid(world, seat, seat);
        }
        world.TrumpSuit = 0;
        return PlayOutBid(world, ModelRestOfRound(world, 2, seat), seat);
    });
}

} // namespace quorvane
