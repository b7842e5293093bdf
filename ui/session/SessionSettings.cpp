#include "session/SessionSettings.h"

#include "Cards.h"
#include "GameState.h"
#include "variants/VariantRegistry.h"

#include <QSettings>

namespace {

const QString VariantKey = QStringLiteral("Variante/Jeu");
const QString PointsKey = QStringLiteral("Variante/Points");
const QString ExpertWord = QStringLiteral("Expert");
const QString ClassicWord = QStringLiteral("Classique");

// The key of seat 2..4's level: "Niveaux/CESAR".
QString LevelKey(int seat) {
    return QStringLiteral("Niveaux/") + QString::fromStdString(quorvane::ComputerName(seat));
}

const QString NetAddressKey = QStringLiteral("Reseau/Adresse");
const QString NetCodeKey = QStringLiteral("Reseau/Table");
const QString NetTokenKey = QStringLiteral("Reseau/Jeton");
const QString NetHostedKey = QStringLiteral("Reseau/Hote");
const QString NetOpenKey = QStringLiteral("Reseau/Ouverte");
const QString NetNameKey = QStringLiteral("Reseau/Nom");

QString DisplayKey(const char* name) {
    return QStringLiteral("Affichage/") + QLatin1String(name);
}

} // namespace

quorvane::GameVariant TSessionSettings::Variant() const {
    const QString word = QSettings().value(VariantKey).toString();
    const quorvane::Variant* variant = quorvane::VariantNamed(word.toStdString());
    return (variant ? variant : quorvane::Variants().front())->Id();
}

void TSessionSettings::SetVariant(quorvane::GameVariant variant) const {
    const std::string_view word = quorvane::VariantOf(variant).Word();
    QSettings().setValue(VariantKey, QString::fromLatin1(word.data(), qsizetype(word.size())));
}

std::optional<int> TSessionSettings::ChosenPoints() const {
    bool number = false;
    const int points = QSettings().value(PointsKey).toInt(&number);
    if (!number || points < quorvane::MinTargetPoints || points > quorvane::MaxTargetPoints)
        return std::nullopt;
    return points;
}

void TSessionSettings::SetChosenPoints(int points) const {
    QSettings().setValue(PointsKey, points);
}

quorvane::SeatLevels TSessionSettings::Levels() const {
    const QSettings settings;
    quorvane::SeatLevels levels = quorvane::ClassicSeats;
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
        if (settings.value(LevelKey(seat)).toString() == ExpertWord) levels[seat] = quorvane::Level::Expert;
    return levels;
}

void TSessionSettings::SetLevels(const quorvane::SeatLevels& levels) const {
    QSettings settings;
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
        settings.setValue(LevelKey(seat), levels[seat] == quorvane::Level::Expert ? ExpertWord : ClassicWord);
}

DisplaySettings TSessionSettings::Display() const {
    const QSettings settings;
    DisplaySettings display;
    display.FourColours = settings.value(DisplayKey("QuatreCouleurs"), false).toBool();
    display.LargeCards = settings.value(DisplayKey("GrandesCartes"), false).toBool();
    display.HighContrast = settings.value(DisplayKey("ContrasteEleve"), false).toBool();
    display.ReadAloud = settings.value(DisplayKey("LireAVoixHaute"), false).toBool();
    return display;
}

void TSessionSettings::SetDisplay(const DisplaySettings& display) const {
    QSettings settings;
    settings.setValue(DisplayKey("QuatreCouleurs"), display.FourColours);
    settings.setValue(DisplayKey("GrandesCartes"), display.LargeCards);
    settings.setValue(DisplayKey("ContrasteEleve"), display.HighContrast);
    settings.setValue(DisplayKey("LireAVoixHaute"), display.ReadAloud);
}

bool TSessionSettings::ShowPlayable() const {
    return QSettings().value(DisplayKey("CartesJouables"), true).toBool();
}

void TSessionSettings::SetShowPlayable(bool on) const {
    QSettings().setValue(DisplayKey("CartesJouables"), on);
}

QString TSessionSettings::Language() const {
    return QSettings().value(DisplayKey("Langue")).toString();
}

void TSessionSettings::SetLanguage(const QString& language) const {
    QSettings().setValue(DisplayKey("Langue"), language);
}

std::optional<NetSeatKept> TSessionSettings::NetSeat() const {
    const QSettings settings;
    NetSeatKept seat{settings.value(NetAddressKey).toString(), settings.value(NetCodeKey).toString(),
                     settings.value(NetTokenKey).toString(), settings.value(NetHostedKey, false).toBool(),
                     settings.value(NetOpenKey, false).toBool()};
    if (seat.Address.isEmpty() || seat.Code.isEmpty() || seat.Token.isEmpty()) return std::nullopt;
    return seat;
}

void TSessionSettings::SetNetSeat(const NetSeatKept& seat) const {
    QSettings settings;
    settings.setValue(NetAddressKey, seat.Address);
    settings.setValue(NetCodeKey, seat.Code);
    settings.setValue(NetTokenKey, seat.Token);
    settings.setValue(NetHostedKey, seat.Hosted);
    settings.setValue(NetOpenKey, seat.OpenToNetwork);
}

QString TSessionSettings::NetName() const {
    return QSettings().value(NetNameKey).toString();
}

void TSessionSettings::SetNetName(const QString& name) const {
    QSettings().setValue(NetNameKey, name);
}
