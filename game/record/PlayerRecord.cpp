#include "record/PlayerRecord.h"

#include "Cards.h"
#include "variants/VariantRules.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>
#include <vector>

namespace quorvane {

namespace {

constexpr std::string_view RecordHeader = "QUORVANE-RECORD 1";

void AddSeats(SeatTotals& totals, const SeatTotals& added) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        totals[seat] += added[seat];
}

// The line "name v1 v2 v3 v4" of seats 1..4.
std::string SeatLine(const char* name, const SeatTotals& totals) {
    std::string line = name;
    for (int seat = 1; seat <= SeatCount; ++seat)
        line += ' ' + std::to_string(totals[seat]);
    return line + '\n';
}

std::string OutcomeLine(const char* name, const MatchOutcome& outcome) {
    std::string line = std::string(name) + ' ' + std::to_string(outcome.Margin);
    for (int seat = 1; seat <= SeatCount; ++seat)
        line += ' ' + std::to_string(outcome.Scores[seat]);
    return line + '\n';
}

// The numbers of a line "name n1 n2 ...", when its name is `name` and it holds `count` numbers.
std::optional<std::vector<long long>> NumbersOf(std::string_view line, std::string_view name,
                                                std::size_t count) {
    if (!line.starts_with(name) || line.size() == name.size() || line[name.size()] != ' ')
        return std::nullopt;
    line.remove_prefix(name.size() + 1);
    std::vector<long long> numbers;
    const char* at = line.data();
    const char* end = line.data() + line.size();
    while (at < end) {
        long long value = 0;
        const auto [stop, error] = std::from_chars(at, end, value);
        if (error != std::errc() || (stop != end && *stop != ' ')) return std::nullopt;
        numbers.push_back(value);
        at = stop == end ? end : stop + 1;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

bool ReadSeats(std::string_view line, std::string_view name, SeatTotals& totals) {
    const auto numbers = NumbersOf(line, name, SeatCount);
    if (!numbers) return false;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if ((*numbers)[seat - 1] < 0) return false;
        totals[seat] = (*numbers)[seat - 1];
    }
    return true;
}

bool ReadOutcome(std::string_view line, std::string_view name, std::optional<MatchOutcome>& outcome) {
    const auto numbers = NumbersOf(line, name, SeatCount + 1);
    if (!numbers) return false;
    MatchOutcome read;
    read.Margin = static_cast<int>((*numbers)[0]);
    for (int seat = 1; seat <= SeatCount; ++seat)
        read.Scores[seat] = static_cast<int>((*numbers)[seat]);
    outcome = read;
    return true;
}

} // namespace

void AddMatches(PlayerRecord& record, const PlayerRecord& match) {
    record.Matches += match.Matches;
    AddSeats(record.Wins, match.Wins);
    record.Hands += match.Hands;
    AddSeats(record.Points, match.Points);
    AddSeats(record.ContractsTaken, match.ContractsTaken);
    AddSeats(record.ContractsMade, match.ContractsMade);
    AddSeats(record.Capots, match.Capots);
    AddSeats(record.Dedans, match.Dedans);
    AddSeats(record.Doubles, match.Doubles);
    AddSeats(record.Redoubles, match.Redoubles);
    if (match.Best && (!record.Best || match.Best->Margin > record.Best->Margin)) record.Best = match.Best;
    if (match.Worst && (!record.Worst || match.Worst->Margin < record.Worst->Margin))
        record.Worst = match.Worst;
}

double PointsPerHand(const PlayerRecord& record, int seat) {
    return record.Hands == 0 ? 0.0
                             : static_cast<double>(record.Points[seat]) / static_cast<double>(record.Hands);
}

std::string RecordText(const PlayerRecord& record) {
    std::string text = std::string(RecordHeader) + '\n';
    text += "matches " + std::to_string(record.Matches) + '\n';
    text += SeatLine("wins", record.Wins);
    text += "hands " + std::to_string(record.Hands) + '\n';
    text += SeatLine("points", record.Points);
    text += SeatLine("taken", record.ContractsTaken);
    text += SeatLine("made", record.ContractsMade);
    text += SeatLine("capots", record.Capots);
    text += SeatLine("dedans", record.Dedans);
    if (record.Best) text += OutcomeLine("best", *record.Best);
    if (record.Worst) text += OutcomeLine("worst", *record.Worst);
    // Only the record of a variant bid in an auction has these lines, "coinches" and "surcoinches"
    // as the first such records named them: the other records are written as before them.
    if (record.Doubles != SeatTotals{} || record.Redoubles != SeatTotals{}) {
        text += SeatLine("coinches", record.Doubles);
        text += SeatLine("surcoinches", record.Redoubles);
    }
    return text;
}

std::optional<PlayerRecord> ReadRecord(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt; // cut short
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 9) return std::nullopt;
    PlayerRecord record;
    const auto matches = NumbersOf(lines[1], "matches", 1);
    const auto hands = NumbersOf(lines[3], "hands", 1);
    if (lines[0] != RecordHeader || !matches || !hands || (*matches)[0] < 0 || (*hands)[0] < 0)
        return std::nullopt;
    record.Matches = (*matches)[0];
    record.Hands = (*hands)[0];
    const bool seatsRead =
        ReadSeats(lines[2], "wins", record.Wins) && ReadSeats(lines[4], "points", record.Points) &&
        ReadSeats(lines[5], "taken", record.ContractsTaken) &&
        ReadSeats(lines[6], "made", record.ContractsMade) && ReadSeats(lines[7], "capots", record.Capots) &&
        ReadSeats(lines[8], "dedans", record.Dedans);
    if (!seatsRead) return std::nullopt;
    // The best and worst matches are there once a match was played, then an auction's doubles and
    // redoubles.
    const std::size_t outcomes = record.Matches > 0 ? 11 : 9;
    if (lines.size() != outcomes && lines.size() != outcomes + 2) return std::nullopt;
    if (outcomes == 11 &&
        !(ReadOutcome(lines[9], "best", record.Best) && ReadOutcome(lines[10], "worst", record.Worst)))
        return std::nullopt;
    if (lines.size() == outcomes + 2 && !(ReadSeats(lines[outcomes], "coinches", record.Doubles) &&
                                          ReadSeats(lines[outcomes + 1], "surcoinches", record.Redoubles)))
        return std::nullopt;
    return record;
}

void MatchTally::Contract(int taker, int trump) {
    ForwardedEvents::Contract(taker, trump);
    taker_ = taker;
    ++match_.ContractsTaken[taker];
}

void MatchTally::HandScored(const GameState& state, const HandResult& result) {
    ForwardedEvents::HandScored(state, result);
    ++match_.Hands;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        match_.Points[seat] += result.Gain[seat];
        match_.Capots[seat] += result.Capot[seat] ? 1 : 0;
    }
    if (result.Dedans != 0) ++match_.Dedans[result.Dedans];
    if (taker_ != 0 && result.Dedans != taker_) ++match_.ContractsMade[taker_];
    const Variant& rules = RulesOf(state);
    if (rules.BidsByAuction()) CountDoubles(state.Auction);
    taker_ = 0;
    teams_ = rules.PlaysInTeams();
}

void MatchTally::CountDoubles(const ContractAuction& auction) {
    for (int index = 0; index < auction.CallCount; ++index) {
        const CallKind kind = AuctionCallAt(auction, index).Kind;
        const int seat = AuctionCallerAt(auction, index);
        if (kind == CallKind::Double) ++match_.Doubles[seat];
        if (kind == CallKind::Redouble) ++match_.Redoubles[seat];
    }
}

void MatchTally::MatchWon(int winner, const PerSeat& scores) {
    ForwardedEvents::MatchWon(winner, scores);
    match_.Matches = 1;
    ++match_.Wins[winner];
    int best = std::numeric_limits<int>::min();
    for (int seat = 2; seat <= SeatCount; ++seat)
        if (!teams_ || TeamOf(seat) != TeamOf(Human)) best = std::max(best, scores[seat]);
    MatchOutcome outcome{scores[1] - best, scores};
    match_.Best = outcome;
    match_.Worst = outcome;
    if (MatchOver) MatchOver(match_);
    match_ = {};
    taker_ = 0;
    teams_ = false;
}

} // namespace quorvane
