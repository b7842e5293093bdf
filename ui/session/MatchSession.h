// The match being played, apart from the window that shows it: the engine, the journal that lets
// an interrupted match be taken up again, the tally of the match for the player's record, the
// opponents' levels, the variant of the next match, and the chain of followers of the engine's
// events that ends in the table's news. The table window hands it the player's clicks and
// commands; it answers through the window.
#pragma once

#include "news/TableNews.h"
#include "session/RecordFile.h"
#include "session/SessionHost.h"
#include "session/SessionSettings.h"

#include "Engine.h"
#include "Random.h"
#include "Table.h"
#include "journal/Journal.h"
#include "journal/JournalFile.h"
#include "record/PlayerRecord.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class TCardPictures;
class TImage;

// The player's state folder of the game: $XDG_STATE_HOME/quorvane, by default ~/.local/state/quorvane.
QString StateFolder();

class TMatchSession {
public:
    // `table`: the window the engine shows on, asks and waits through (by way of the journal);
    // `host`: the same window, for the session's own boxes. `saveFolder`: the folder of the journal
    // of the match being played and of the player's record; empty: neither is kept.
    TMatchSession(quorvane::Table& table, TSessionHost& host, quorvane::RandomSource& random,
                  const QString& saveFolder);
    TMatchSession(const TMatchSession&) = delete;
    TMatchSession& operator=(const TMatchSession&) = delete;

    // The player's choices kept from one game to the next.
    const TSessionSettings& Settings() const { return settings_; }

    quorvane::Engine& engine() { return engine_; }
    const quorvane::Engine& engine() const { return engine_; }

    // The engine's events go, by way of the match's tally, to the table's news, made here on
    // `table` over its pictures Image1..Image16 (index 0 unused); `place` puts a display at its
    // design place.
    void ShowNewsOn(QWidget* table, const std::array<TImage*, 17>& pictures, const TCardPictures& cards,
                    const TPlayAids::Placer& place);
    // `guide` follows the engine's events before the table's news, which it passes them on to.
    void FollowFirst(quorvane::ForwardedEvents& guide);
    TTableNews& News() { return *news_; }
    const TTableNews& News() const { return *news_; }

    // At start: says when the record was damaged, then offers the match left unfinished at the last
    // run. True when that match was taken up and goes on (the options panel is not needed).
    bool TakeUpLastRun();
    // The player confirmed the options: a new match starts with them and its journal begins.
    void StartMatch();
    // The player changed the options (points, sound, animation) during the match.
    void OptionsChanged();
    // The player clicked his card of row 1..8; true when the engine took it.
    bool ClickCard(int row);
    // The records written so far survive a power cut; done after every step of the game.
    void Sync();
    // A match is under way that "Remise à zéro" would throw away: begun and not yet won.
    bool HasMatchToLose() const;
    // That match's variant, points and scores, for the question that gives it up.
    QString MatchToLoseWords() const;
    // "Remise à zéro": the match is given up and a new copy of the game started by `startNewCopy`;
    // false, the match kept as it was, when no copy started.
    bool StartOver(const std::function<bool()>& startNewCopy);
    // The opponents' levels chosen in the "Niveaux" window: kept for the next games and played from
    // now on.
    void ChooseLevels(const quorvane::SeatLevels& levels);
    // The variant chosen in the "Variante" window: kept with its `points` for the next games and
    // played from the next match on, to `points` (the match under way keeps its variant and its
    // points). Before the first match, `points` are the window's to show in the options panel.
    void ChooseVariant(quorvane::GameVariant variant, int points);
    // A match was started or taken up: a choice of variant waits for the next one.
    bool MatchUnderWay() const { return matchUnderWay_; }
    // The points of the next match: those chosen with its variant, else those of the match played.
    int NextTargetPoints() const { return nextTargetPoints_.value_or(engine_.State.TargetPoints); }
    // The points the options panel offers for the first match of the game: those the player chose
    // in the "Variante" window last time, else the usual points of its variant; nothing
    // for the options panel's own points.
    std::optional<int> FirstMatchPoints() const;
    // The variant of the match under way, or before any, of the next one.
    quorvane::GameVariant PlayedVariant() const;
    // The expert's advice for the human's card, or the line saying it is not his turn.
    QString CardAdvice();
    // "Pourquoi ?": the expert's best cards for the human and the reason for the first, or the line
    // saying it is not his turn.
    QString CardReasons();
    // The expert's advice for the human's bid in the bidding round being played.
    QString BidAdvice();
    // "Pourquoi ?" in the bidding round being played: the expert's best bids and what they bring.
    QString BidReasons();
    // The expert's call for the human in an auction, with the points he expects of it.
    quorvane::CallChoice CallAdvice();
    // "Pourquoi ?" in an auction: the expert's best calls and what they bring.
    QString CallReasons();

    const quorvane::PlayerRecord& Record(quorvane::GameVariant variant) const {
        return record_.Record(variant);
    }
    // "Remettre les statistiques à zéro": the variant's record starts again from nothing.
    void ResetRecord(quorvane::GameVariant variant);

private:
    bool OfferUnfinishedMatch();
    // "Reprendre la partie en cours ?" with the variant and the scores of the journal's match.
    QString ResumeQuestion(const quorvane::JournalReading& reading);
    bool RestoreUnfinishedMatch(const quorvane::JournalReading& reading);
    void ContinueJournal(const quorvane::JournalReading& reading,
                         const quorvane::JournalTable::Replay& replay);
    void WarnIfJournalFailed();
    void AddMatchToRecord(const quorvane::PlayerRecord& match);
    // The match is won: the next one is played to the points chosen with its variant.
    void TakeNextTargetPoints();
    void WarnIfRecordNotSaved(bool saved, quorvane::GameVariant variant);

    quorvane::Table& table_;
    TSessionHost& host_;
    QString saveFolder_;
    TSessionSettings settings_;
    quorvane::JournalTable journal_;
    std::unique_ptr<quorvane::JournalFile> journalFile_;
    quorvane::MatchTally tally_;
    TRecordFile record_;
    bool recordDamaged_ = false;
    bool journalFailureShown_ = false;
    bool matchUnderWay_ = false;
    std::optional<int> nextTargetPoints_; // chosen during a match, for the next one
    quorvane::Engine engine_;
    TTableNews* news_ = nullptr; // a child of the table window
};
