// Journaled matches for the tests: a match played live on a journaled table by the policies, its
// records, the events it told and what its table showed before each of seat 1's cards; and the
// same match restored from its first records and played on, which must end as it ended.
#pragma once

#include "Engine.h"
#include "FakeTable.h"
#include "HumanPolicy.h"
#include "SimTable.h"
#include "Simulator.h"
#include "TablePicture.h"
#include "TrickPlay.h"
#include "journal/Journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

// How seat 1 calls in a coinche auction, where he is to speak.
using PlayerCallPolicy = std::function<AuctionCall(const ContractAuction& auction)>;

// The policies' table that keeps what it would show.
class ShowingTable : public SimTable {
public:
    using SimTable::SimTable;
    TablePicture Picture;
    // Seat 1's calls in a coinche auction; the policies' when empty.
    PlayerCallPolicy PlayerCalls;

    bool ShowsTexts() const override { return true; }
    void SetText(TextId control, const TableText& text) override { Picture.SetText(control, text); }
    void ShowCard(ImageId image, int picture) override { Picture.ShowCard(image, picture); }
    void ClearPicture(ImageId image) override { Picture.ClearPicture(image); }
    void ShowSpriteCell(int seat, int cell) override { Picture.ShowSpriteCell(seat, cell); }
    void MovePicture(ImageId image, int left, int top) override { Picture.MovePicture(image, left, top); }
    void SetAnimationTimer(bool on) override { Picture.SetAnimationTimer(on); }
    std::optional<AuctionCall> ChooseCall(const ContractAuction& auction) override {
        return PlayerCalls ? PlayerCalls(auction) : SimTable::ChooseCall(auction);
    }
};

// What a picture shows, as the calls that show it.
inline std::vector<std::string> Shown(const TablePicture& picture) {
    FakeTable table;
    picture.ShowOn(table);
    return table.Log;
}

// The game's events as lines.
class EventLog : public GameEvents {
public:
    std::string Text;
    void Dealt(const GameState& state, int opener) override { Add("deal", opener, state.TurnedCard); }
    void Bid(int round, int seat, int suit) override { Add("bid", round, seat, suit); }
    void Contract(int taker, int trump) override { Add("contract", taker, trump); }
    void AuctionContractMade(const ContractAuction& auction) override {
        Add("coinche contract", auction.Taker, auction.Value, auction.Suit, static_cast<int>(auction.Stake),
            auction.Doubler);
    }
    void CallMade(const GameState&, int seat, const AuctionCall& call) override {
        Add("call", seat, static_cast<int>(call.Kind), call.Value, call.Suit);
    }
    void CardPlayed(const PlayedCard& card) override { Add("card", card.Seat, card.PlayCode, card.DealCode); }
    void TrickEnded(int number, int winner, int points) override { Add("trick", number, winner, points); }
    void HandScored(const GameState& state, const HandResult&) override {
        Add("hand", state.MatchScore[1], state.MatchScore[2], state.MatchScore[3], state.MatchScore[4]);
    }
    void MatchWon(int winner, const PerSeat&) override { Add("match", winner); }

private:
    template <typename... Values> void Add(const char* event, Values... values) {
        Text += event;
        ((Text += ' ' + std::to_string(values)), ...);
        Text += '\n';
    }
};

// The draws of a journal from the `skip`-th on: the live source of a restored match, which draws
// on as the interrupted match did. Used up, it ends the run.
class DrawsOf : public RandomSource {
public:
    DrawsOf(const std::vector<JournalRecord>& records, std::size_t skip) {
        for (const JournalRecord& record : records)
            if (record.Kind == RecordKind::Draw) draws_.push_back(record.Value);
        next_ = skip;
    }
    void SeedRandom() override {}
    int Random(int) override {
        if (next_ >= draws_.size()) throw NoDealLeft();
        return draws_[next_++];
    }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

// The expert's effort in these matches: small, so that expert opponents play quickly.
constexpr ExpertSettings FastExpert = {6, 5};

// An engine on a journaled table, seat 1 played by the policies, the opponents at `levels`.
struct JournaledGame {
    explicit JournaledGame(RandomSource& live, const SeatLevels& levels = ClassicSeats)
        : Journal(Table, live), Game(Journal, Journal) {
        Table.Watch(Game.State);
        Journal.Watch(Game);
        Game.SetEvents(&Events);
        Game.SetLevels(levels, FastExpert);
        SetStartValues(Game.State);
    }

    // Seat 1 plays until the draws are used up; `pictures` (may be nullptr) gets the table before
    // each of his cards. From his `changeAt`-th card on, the sounds are switched on and the
    // opponents play at LevelsLater.
    void PlayOn(std::vector<TablePicture>* pictures, std::size_t changeAt) {
        try {
            for (std::size_t turn = 0; Game.WaitsForHuman(); ++turn) {
                if (pictures) pictures->push_back(Table.Picture);
                if (turn == changeAt) {
                    Game.State.SoundOn = 1;
                    Journal.RecordOptions(OptionsOf(Game.State));
                    if (LevelsLater != Game.Levels()) {
                        Game.SetLevels(LevelsLater, FastExpert);
                        Journal.RecordLevels(LevelsLater);
                    }
                }
                const int row = HumanCardRow(Game.State, AcceptedRows(Game.State), PlayPolicy::Robot);
                ASSERT_TRUE(Journal.ClickCard(Game, row));
                while (Game.HumanCardFlying())
                    Game.Timer1Timer();
            }
        } catch (const NoDealLeft&) {
        }
    }

    ShowingTable Table{BidPolicy::Robot, ExpertSettings{}};
    JournalTable Journal;
    Engine Game;
    EventLog Events;
    SeatLevels LevelsLater = ClassicSeats;
};

// A match as it is played live: its deals, the flying cards or not, and the opponents' levels
// at the start and from seat 1's SoundsOnAt-th card on.
struct MatchPlan {
    int Deals = 8;
    std::uint32_t Seed = 1;
    int Animation = 0;
    SeatLevels Levels = ClassicSeats;
    SeatLevels LevelsLater = ClassicSeats;
    GameVariant Variant = GameVariant::Individual;
    PlayerCallPolicy PlayerCalls{}; // seat 1's coinche calls, the policies' when empty
};

struct LiveMatch {
    MatchPlan Plan;
    std::vector<JournalRecord> Records;
    std::string Trace;
    std::vector<TablePicture> Pictures; // before each of seat 1's cards
};

constexpr std::size_t SoundsOnAt = 5;

inline LiveMatch PlayLiveMatch(const MatchPlan& plan) {
    ShuffledDeals live(plan.Deals, plan.Seed);
    JournaledGame game(live, plan.Levels);
    game.Table.PlayerCalls = plan.PlayerCalls;
    game.LevelsLater = plan.LevelsLater;
    StringSink sink;
    game.Journal.SetSink(&sink);
    const MatchOptions options{DefaultPlayerName, 2500, 0, plan.Animation};
    game.Game.SetVariant(plan.Variant);
    game.Journal.RecordStart(options, plan.Levels, plan.Variant);
    ApplyOptions(game.Game.State, options);
    LiveMatch match{plan, {}, {}, {}};
    try {
        game.Game.AdvanceGame();
    } catch (const NoDealLeft&) {
    }
    game.PlayOn(&match.Pictures, SoundsOnAt);
    match.Trace = game.Events.Text;
    const JournalReading reading = ReadJournal(sink.Text);
    EXPECT_EQ(reading.Damage, JournalDamage::None);
    match.Records = reading.Records;
    return match;
}

inline std::size_t CountOf(const std::vector<JournalRecord>& records, std::size_t end, RecordKind kind) {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(end),
                      [kind](const JournalRecord& record) { return record.Kind == kind; }));
}

// The match's first `cut` records restored into a game whose opponents were at `levels`, then
// played on live as the uncut match was: it shows what the uncut one showed and ends as it ended.
inline void ExpectRestoredEndsAsUncut(const LiveMatch& uncut, std::size_t cut, const SeatLevels& levels) {
    const std::size_t clicksBefore = CountOf(uncut.Records, cut, RecordKind::Click);
    const std::vector<JournalRecord> kept(uncut.Records.begin(),
                                          uncut.Records.begin() + static_cast<std::ptrdiff_t>(cut));
    DrawsOf live(uncut.Records, CountOf(uncut.Records, cut, RecordKind::Draw));
    JournaledGame restored(live, levels);
    restored.LevelsLater = uncut.Plan.LevelsLater;
    restored.Table.PlayerCalls = uncut.Plan.PlayerCalls;
    JournalTable::Replay replay;
    try {
        replay = restored.Journal.Restore(restored.Game, kept, {});
    } catch (const NoDealLeft&) {
        replay.Replayed = cut;
    }
    ASSERT_EQ(replay.Replayed, cut);
    ASSERT_FALSE(replay.Refused);
    // Cut just before a card of seat 1: the table shows what it showed before that card.
    const bool beforeClick = cut < uncut.Records.size() && uncut.Records[cut].Kind == RecordKind::Click;
    if (beforeClick && restored.Game.WaitsForHuman()) {
        ASSERT_EQ(Shown(restored.Table.Picture), Shown(uncut.Pictures[clicksBefore])) << "cut " << cut;
    }
    // The options record is the change of the SoundsOnAt-th card: made again unless restored.
    const bool changed = CountOf(uncut.Records, cut, RecordKind::Options) > 0;
    restored.PlayOn(nullptr, changed ? SIZE_MAX : SoundsOnAt - clicksBefore);
    ASSERT_EQ(restored.Events.Text, uncut.Trace) << "cut " << cut;
}

} // namespace quorvane
