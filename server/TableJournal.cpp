/*
 * Keeps each table in a folder as three files named by its code: a .table JSON document of its
 * setup and seats, a .answers file with one JSON line per answered turn, and a .jsonl trace.
 * WriteTableFile and MarkTableOver replace the .table file as a whole. AnswersFile appends and
 * flushes a line per answer, and ReadAnswers reads those lines back for replay. At start,
 * ReadTables rebuilds every table not marked over, with its answers, and sets aside the files it
 * cannot read. ForgetTable and its variants delete a table's files.
 */
#include "TableJournal.h"

#include "CardTokens.h"
#include "Protocol.h"
#include "variants/VariantRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quorvane::server {

namespace {

// Indexed by the Decision's value, both when written by Append and when read by DecisionNamed, so
// the order must follow the enum.
constexpr std::array<const char*, 5> DecisionWords = {"", "prendre", "couleur", "annonce", "carte"};

Decision DecisionNamed(const QString& word) {
    // Starts at 1, so a line can never read back as Decision::None.
    for (std::size_t i = 1; i < DecisionWords.size(); ++i)
        if (word == QLatin1String(DecisionWords[i])) return static_cast<Decision>(i);
    return Decision::None;
}

QJsonArray Strings(const std::array<QString, 5>& bySeat) {
    QJsonArray array;
    // Seats 1 to 4 become array entries 0 to 3; entry 0 of the seat array is dropped.
    for (int seat = 1; seat <= 4; ++seat)
        array.append(bySeat[seat]);
    return array;
}

QJsonObject TableJson(const JournaledTable& table) {
    const TableSetup& setup = table.Setup;
    QJsonArray levels;
    QJsonArray people;
    for (int seat = 1; seat <= 4; ++seat) {
        // Any level other than Expert is written as "classique".
        levels.append(setup.Levels[seat] == Level::Expert ? "expert" : "classique");
        people.append(setup.People[seat]);
    }
    const std::string_view word = VariantOf(setup.Variant).Word();
    return {{"code", table.Code},
            {"variant", QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()))},
            {"points", setup.Points},
            {"levels", levels},
            {"people", people},
            {"seed", static_cast<qint64>(setup.Seed)},
            {"turn_seconds", setup.TurnSeconds},
            {"names", Strings(table.Names)},
            {"tokens", Strings(table.Tokens)},
            {"host", table.Host},
            {"keep_minutes", table.KeepMinutes},
            {"over", false}};
}

bool IsOver(const QString& path) {
    QFile file(path);
    // A file that cannot be opened or parsed counts as not over, so it is kept.
    return file.open(QIODevice::ReadOnly) &&
           QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("over")).toBool();
}

// Cuts the file at `path` after its last full line.
void CutUnfinishedLine(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return;
    std::ifstream file(path, std::ios::binary);
    std::string text(size, '\0');
    file.read(text.data(), static_cast<std::streamsize>(size));
    // The last byte exists here, since an empty file returned above.
    if (text.back() == '\n') return;
    const std::size_t lastEnd = text.rfind('\n');
    // "a\nb" (3 bytes) has its last newline at 1 and is cut to 2 bytes, "a\n". With no newline at
    // all, the file is emptied.
    std::filesystem::resize_file(path, lastEnd == std::string::npos ? 0 : lastEnd + 1, error);
}

std::optional<JournaledTable> TableFromJson(const QJsonObject& json, const QString& folder) {
    const Variant* variant = VariantNamed(json.value(QLatin1String("variant")).toString().toStdString());
    const QJsonArray levels = json.value(QLatin1String("levels")).toArray();
    const QJsonArray people = json.value(QLatin1String("people")).toArray();
    const QJsonArray names = json.value(QLatin1String("names")).toArray();
    const QJsonArray tokens = json.value(QLatin1String("tokens")).toArray();
    // Rejected are an unknown variant, any seat array not four long, or a table already over.
    if (variant == nullptr || levels.size() != 4 || people.size() != 4 || names.size() != 4 ||
        tokens.size() != 4 || json.value(QLatin1String("over")).toBool())
        return std::nullopt;
    JournaledTable table;
    table.Code = json.value(QLatin1String("code")).toString();
    table.Host = json.value(QLatin1String("host")).toInt();
    // A missing keep_minutes reads as 5, and anything below 1 becomes 1.
    table.KeepMinutes = std::max(1, json.value(QLatin1String("keep_minutes")).toInt(5));
    TableSetup& setup = table.Setup;
    setup.Variant = variant->Id();
    setup.Points = json.value(QLatin1String("points")).toInt();
    setup.Seed = static_cast<std::uint32_t>(json.value(QLatin1String("seed")).toInteger());
    setup.TurnSeconds = json.value(QLatin1String("turn_seconds")).toInt();
    for (int seat = 1; seat <= 4; ++seat) {
        setup.Levels[seat] =
            levels.at(seat - 1).toString() == QLatin1String("expert") ? Level::Expert : Level::Classique;
        setup.People[seat] = people.at(seat - 1).toBool();
        table.Names[seat] = names.at(seat - 1).toString();
        table.Tokens[seat] = tokens.at(seat - 1).toString();
    }
    // The answer and trace paths come from folder and code and are never stored. The recorded
    // answers are loaded here so the engine replays them.
    setup.AnswersPath = AnswersFilePath(folder, table.Code);
    setup.TraceFile = TraceFilePath(folder, table.Code);
    setup.Replay = ReadAnswers(setup.AnswersPath);
    return table;
}

} // namespace

QString TableFilePath(const QString& folder, const QString& code) {
    return QDir(folder).filePath(code + QStringLiteral(".table"));
}

std::string AnswersFilePath(const QString& folder, const QString& code) {
    return QDir(folder).filePath(code + QStringLiteral(".answers")).toStdString();
}

std::string TraceFilePath(const QString& folder, const QString& code) {
    return QDir(folder).filePath(code + QStringLiteral(".jsonl")).toStdString();
}

bool PrivateFolder(const QString& folder) {
    // An existing folder is left as it is; only a folder made here gets owner-only permissions.
    if (QFileInfo(folder).isDir()) return true; // the operator's: its files are private
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void PrivateFile(const QString& path) {
    // A failure to change permissions is ignored.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

bool WriteTableFile(const QString& folder, const JournaledTable& table) {
    // QSaveFile writes to a temporary file and replaces the table file only on commit. A failed
    // open or commit returns false and leaves the old file as it was.
    QSaveFile file(TableFilePath(folder, table.Code));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(TableJson(table)).toJson());
    return file.commit();
}

std::vector<JournaledTable> ReadTables(const QString& folder, QStringList* setAside) {
    std::vector<JournaledTable> tables;
    // Files are taken in name order.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.table")}, QDir::Files, QDir::Name)) {
        const QString path = QDir(folder).filePath(name);
        PrivateFile(path); // written by an older server, readable by all
        QFile file(path);
        // A file that cannot be opened is skipped and left in place.
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        // Finished tables are skipped, not set aside, since ForgetTablesOver removes them.
        if (json.value(QLatin1String("over")).toBool()) continue;
        if (auto table = TableFromJson(json, folder)) {
            tables.push_back(std::move(*table));
            continue;
        }
        // An earlier .damaged file of the same name is removed first, as rename does not replace
        // an existing file.
        QFile::remove(path + QStringLiteral(".damaged"));
        QFile::rename(path, path + QStringLiteral(".damaged"));
        if (setAside != nullptr) setAside->append(path);
    }
    return tables;
}

void MarkTableOver(const QString& folder, const QString& code) {
    QFile file(TableFilePath(folder, code));
    // A missing table file leaves nothing to mark.
    if (!file.open(QIODevice::ReadOnly)) return;
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // Every other field is kept and rewritten as read.
    json.insert(QStringLiteral("over"), true);
    QSaveFile save(TableFilePath(folder, code));
    if (save.open(QIODevice::WriteOnly)) {
        save.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        save.write(QJsonDocument(json).toJson());
        save.commit();
    }
}

void ForgetTable(const QString& folder, const QString& code) {
    QFile::remove(TableFilePath(folder, code));
    QFile::remove(QString::fromStdString(AnswersFilePath(folder, code)));
    QFile::remove(QString::fromStdString(TraceFilePath(folder, code)));
}

void ForgetTablesOver(const QString& folder) {
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.table")}, QDir::Files))
        if (IsOver(QDir(folder).filePath(name))) ForgetTable(folder, QFileInfo(name).completeBaseName());
}

void ForgetTablesBut(const QString& folder, const QString& kept) {
    QDir files(folder);
    const QStringList kinds{QStringLiteral("*.table"), QStringLiteral("*.answers"),
                            QStringLiteral("*.jsonl")};
    for (const QString& name : files.entryList(kinds, QDir::Files))
        if (QFileInfo(name).baseName() != kept) files.remove(name);
}

AnswersFile::AnswersFile(const std::string& path) {
    // Cut first, so the first new line does not join a line left half-written.
    CutUnfinishedLine(path);
    // Append mode keeps earlier answers. If the open fails, Append writes nothing.
    file_ = std::fopen(path.c_str(), "a");
    // Permissions are set after fopen, which creates the file.
    if (file_ != nullptr) PrivateFile(QString::fromStdString(path));
}

AnswersFile::~AnswersFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void AnswersFile::Append(int seat, Decision what, const std::optional<SeatAnswer>& answer) {
    if (file_ == nullptr) return;
    // An answer given by the computer is written with computer true and no answer fields.
    QJsonObject line{{"seat", seat}, {"what", DecisionWords[static_cast<int>(what)]}, {"computer", !answer}};
    if (answer) {
        line.insert(QStringLiteral("take"), answer->Takes);
        line.insert(QStringLiteral("suit"), answer->Suit);
        line.insert(QStringLiteral("call"), net::CallJson(answer->Call));
        line.insert(QStringLiteral("card"), net::CardToken(answer->Face));
    }
    const QByteArray bytes = net::MessageBytes(line) + '\n';
    // Handed to the system at once: a server killed the next moment keeps the answer.
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file_);
    std::fflush(file_);
}

std::vector<RecordedAnswer> ReadAnswers(const std::string& path) {
    std::vector<RecordedAnswer> answers;
    std::ifstream file(path);
    // A missing file gives no answers.
    for (std::string text; std::getline(file, text);) {
        const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        RecordedAnswer recorded;
        recorded.Seat = line.value(QLatin1String("seat")).toInt();
        recorded.What = DecisionNamed(line.value(QLatin1String("what")).toString());
        if (recorded.Seat < 1 || recorded.Seat > 4 || recorded.What == Decision::None)
            break; // a line cut short
        recorded.Computer = line.value(QLatin1String("computer")).toBool();
        SeatAnswer& answer = recorded.Answer;
        answer.Seat = recorded.Seat;
        answer.What = recorded.What;
        answer.Takes = line.value(QLatin1String("take")).toBool();
        answer.Suit = line.value(QLatin1String("suit")).toInt();
        // A missing or unreadable call reads as PassCall.
        answer.Call = net::CallFromJson(line.value(QLatin1String("call")).toObject()).value_or(PassCall);
        answer.Face = net::FaceOfToken(line.value(QLatin1String("card")).toString());
        answers.push_back(recorded);
    }
    return answers;
}

} // namespace quorvane::server
