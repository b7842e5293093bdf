#include "session/MatchSession.h"
#include "session/GameLanguage.h"

#include "dialogs/AdvicePanel.h"
#include "session/MatchWords.h"

#include "variants/VariantRegistry.h"
#include "variants/VariantRules.h"

#include <QDir>

#include <filesystem>
#include <system_error>

using quorvane::BoxSpot;

QString StateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QStringLiteral("quorvane"));
}

TMatchSession::TMatchSession(quorvane::Table& table, TSessionHost& host, quorvane::RandomSource& random,
                             const QString& saveFolder)
    : table_(table), host_(host), saveFolder_(saveFolder), journal_(table, random), record_(saveFolder),
      engine_(journal_, journal_) {
    engine_.SetLevels(settings_.Levels(), quorvane::ExpertSettings{});
    engine_.SetVariant(settings_.Variant());
    journal_.Watch(engine_);
    if (!saveFolder_.isEmpty()) {
        journalFile_ = std::make_unique<quorvane::JournalFile>(
            QDir(saveFolder_).filePath(QStringLiteral("partie-en-cours.journal")).toStdString());
        journal_.SetSink(journalFile_.get());
    }
    tally_.MatchOver = [this](const quorvane::PlayerRecord& match) {
        AddMatchToRecord(match);
        TakeNextTargetPoints();
    };
    recordDamaged_ = !record_.Load();
}

void TMatchSession::ShowNewsOn(QWidget* table, const std::array<TImage*, 17>& pictures,
                               const TCardPictures& cards, const TPlayAids::Placer& place) {
    news_ = new TTableNews(table, engine_.State, pictures, cards, place);
    // The record counts the match from the events the table's displays follow.
    tally_.Next = news_;
    engine_.SetEvents(&tally_);
}

void TMatchSession::FollowFirst(quorvane::ForwardedEvents& guide) {
    guide.Next = news_;
    tally_.Next = &guide;
}

bool TMatchSession::TakeUpLastRun() {
    if (recordDamaged_)
        host_.Box(
            QObject::tr("Le fichier des statistiques était abîmé : il a été mis de côté et les statistiques "
                        "repartent de zéro."),
            BoxSpot::Table);
    return OfferUnfinishedMatch();
}

bool TMatchSession::OfferUnfinishedMatch() {
    if (!journalFile_) return false;
    std::error_code error;
    if (!std::filesystem::exists(journalFile_->Path(), error)) return false;
    const quorvane::JournalReading reading = quorvane::ReadJournalFile(journalFile_->Path());
    if (host_.Question(ResumeQuestion(reading), BoxSpot::Centre) == quorvane::AnswerYes)
        return RestoreUnfinishedMatch(reading);
    quorvane::SetFileAside(journalFile_->Path());
    return false;
}

QString TMatchSession::ResumeQuestion(const quorvane::JournalReading& reading) {
    // The player is told which match he would take up: its variant and its scores, as the journal
    // plays them again (a journal that holds no match is said so once it is refused).
    QString words;
    table_.Think([&] { words = JournalMatchWords(reading.Records, engine_.ExpertEffort()); });
    const QString question = QObject::tr("Reprendre la partie en cours ?");
    return words.isEmpty() ? question : question + QLatin1Char('\n') + words;
}

bool TMatchSession::RestoreUnfinishedMatch(const quorvane::JournalReading& reading) {
    if (reading.Records.empty()) {
        quorvane::SetFileAside(journalFile_->Path());
        const std::string message = quorvane::DamageMessage(reading.Damage, 0);
        if (!message.empty()) host_.Box(language::EngineWords(message), BoxSpot::Table);
        return false;
    }
    host_.MatchResuming();
    matchUnderWay_ = true;
    journal_.Restore(
        engine_, reading.Records,
        [this, &reading](const quorvane::JournalTable::Replay& replay) { ContinueJournal(reading, replay); });
    return true;
}

void TMatchSession::ContinueJournal(const quorvane::JournalReading& reading,
                                    const quorvane::JournalTable::Replay& replay) {
    host_.ShowMatchOptions();
    // The restored match's opponents play on as they played: the Niveaux window shows their levels,
    // and the next match starts with them.
    if (engine_.Levels() != settings_.Levels()) settings_.SetLevels(engine_.Levels());
    // The restored match keeps the variant and points its journal gave it; the next one is the
    // player's, with the points he chose for it.
    engine_.SetVariant(settings_.Variant());
    nextTargetPoints_ = settings_.ChosenPoints();
    const bool whole = reading.Damage == quorvane::JournalDamage::None && !replay.Refused &&
                       replay.Replayed == reading.Records.size();
    if (whole) {
        journalFile_->Continue();
        WarnIfJournalFailed();
        return;
    }
    // What did not replay stays in the file set aside; the match goes on from what did.
    quorvane::SetFileAside(journalFile_->Path());
    journalFile_->BeginWith({reading.Records.begin(), reading.Records.begin() + replay.Replayed});
    const quorvane::JournalDamage damage = replay.Refused ? quorvane::JournalDamage::Refused : reading.Damage;
    host_.Box(language::EngineWords(quorvane::DamageMessage(damage, replay.Replayed)), BoxSpot::Table);
    WarnIfJournalFailed();
}

void TMatchSession::WarnIfJournalFailed() {
    if (!journalFile_ || !journalFile_->Failed() || journalFailureShown_) return;
    journalFailureShown_ = true;
    host_.Box(
        QObject::tr("La partie ne pourra pas être reprise après une interruption : son journal ne peut pas "
                    "être écrit dans %1.")
            .arg(QDir::toNativeSeparators(saveFolder_)),
        BoxSpot::Table);
}

void TMatchSession::StartMatch() {
    matchUnderWay_ = true;
    journal_.RecordStart(quorvane::OptionsOf(engine_.State), engine_.Levels(), engine_.NextVariant());
    WarnIfJournalFailed();
    engine_.AdvanceGame();
}

void TMatchSession::OptionsChanged() {
    journal_.RecordOptions(quorvane::OptionsOf(engine_.State));
}

bool TMatchSession::ClickCard(int row) {
    return journal_.ClickCard(engine_, row);
}

void TMatchSession::Sync() {
    journal_.Sync();
}

bool TMatchSession::StartOver(const std::function<bool()>& startNewCopy) {
    // The new copy starts afresh, the match's journal kept aside. The journal stays open, so that
    // the match goes on being journaled if no copy starts.
    const std::filesystem::path aside =
        journalFile_ ? quorvane::SetFileAside(journalFile_->Path()) : std::filesystem::path();
    if (startNewCopy()) return true;
    std::error_code ignored;
    if (!aside.empty()) std::filesystem::rename(aside, journalFile_->Path(), ignored);
    return false;
}

void TMatchSession::ChooseLevels(const quorvane::SeatLevels& levels) {
    settings_.SetLevels(levels);
    if (levels == engine_.Levels()) return;
    engine_.SetLevels(levels, engine_.ExpertEffort());
    journal_.RecordLevels(levels);
}

void TMatchSession::ChooseVariant(quorvane::GameVariant variant, int points) {
    settings_.SetVariant(variant);
    settings_.SetChosenPoints(points);
    engine_.SetVariant(variant);
    if (matchUnderWay_) nextTargetPoints_ = points;
}

std::optional<int> TMatchSession::FirstMatchPoints() const {
    if (const std::optional<int> chosen = settings_.ChosenPoints()) return chosen;
    // A variant usually played to its own points (see its UsualPoints) is offered at them.
    const int usual = quorvane::VariantOf(engine_.NextVariant()).UsualPoints();
    if (usual != 0) return usual;
    return std::nullopt;
}

bool TMatchSession::HasMatchToLose() const {
    return matchUnderWay_ && engine_.State.MatchWinner == 0 && !engine_.Ended();
}

QString TMatchSession::MatchToLoseWords() const {
    return MatchWords(engine_.State);
}

quorvane::GameVariant TMatchSession::PlayedVariant() const {
    return matchUnderWay_ ? engine_.State.Variant : engine_.NextVariant();
}

void TMatchSession::TakeNextTargetPoints() {
    if (!nextTargetPoints_) return;
    engine_.State.TargetPoints = *nextTargetPoints_;
    nextTargetPoints_.reset();
    host_.ShowMatchOptions();
}

QString TMatchSession::CardAdvice() {
    if (!engine_.WaitsForHuman()) return NoAdviceLine();
    quorvane::ExpertChoice choice;
    table_.Think([&] { choice = engine_.HumanCardAdvice(); });
    return AdviceLine(engine_.State, choice);
}

QString TMatchSession::CardReasons() {
    if (!engine_.WaitsForHuman()) return NoAdviceLine();
    quorvane::ExpertChoice choice;
    table_.Think([&] { choice = engine_.HumanCardAdvice(); });
    // Told from what the human's seat saw, as the search itself.
    const quorvane::SeatKnowledge seen =
        quorvane::PlayKnowledge(engine_.State, quorvane::Human, engine_.Levels());
    return ReasonsLine(engine_.State, choice, quorvane::BestCardReason(seen, choice));
}

QString TMatchSession::BidAdvice() {
    quorvane::ExpertChoice choice;
    table_.Think([&] { choice = engine_.HumanBidAdvice(); });
    return BidAdviceLine(engine_.State.BiddingPhase, choice);
}

QString TMatchSession::BidReasons() {
    quorvane::ExpertChoice choice;
    table_.Think([&] { choice = engine_.HumanBidAdvice(); });
    return BidReasonsLine(engine_.State.BiddingPhase, choice);
}

QString TMatchSession::CallReasons() {
    quorvane::ExpertChoice choice;
    table_.Think([&] { choice = engine_.HumanCallChoices(); });
    return CallReasonsLine(quorvane::RulesOf(engine_.State),
                           quorvane::LegalCalls(engine_.State.Auction, quorvane::Human), choice);
}

quorvane::CallChoice TMatchSession::CallAdvice() {
    quorvane::CallChoice choice;
    table_.Think([&] { choice = engine_.HumanCallAdvice(); });
    return choice;
}

void TMatchSession::AddMatchToRecord(const quorvane::PlayerRecord& match) {
    // A match won before the game was interrupted was counted then: playing it again counts nothing.
    if (journal_.Replaying()) return;
    // A match counts in its own variant's record only.
    const quorvane::GameVariant variant = engine_.State.Variant;
    WarnIfRecordNotSaved(record_.Add(variant, match), variant);
}

void TMatchSession::ResetRecord(quorvane::GameVariant variant) {
    WarnIfRecordNotSaved(record_.Reset(variant), variant);
}

void TMatchSession::WarnIfRecordNotSaved(bool saved, quorvane::GameVariant variant) {
    if (saved) return;
    host_.Box(QObject::tr("Les statistiques n'ont pas pu être enregistrées dans %1.")
                  .arg(QDir::toNativeSeparators(record_.Path(variant))),
              BoxSpot::Table);
}
