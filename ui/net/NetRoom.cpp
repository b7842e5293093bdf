/*
 * Shows the room before a match: the invitation for the host, the player's own seat, the time
 * settings and one line per seat 1..4, with the swap and start controls for the host alone. Its
 * buttons only emit SwapAsked and StartAsked, which whoever holds the room sends on. ShowSeats and
 * ShowTimes read the table's JSON, and TimesLine and SeatLine return the text as shown.
 */
#include "net/NetRoom.h"

#include "variants/VariantRegistry.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TNetRoom::TNetRoom(QWidget* parent)
    : QWidget(parent), SwapButton(new QPushButton(QObject::tr("Échanger"), this)),
      StartButton(new QPushButton(QObject::tr("Commencer la partie"), this)), SwapFrom(new QComboBox(this)),
      SwapTo(new QComboBox(this)), invitation_(new QLabel(this)), player_(new QLabel(this)),
      times_(new QLabel(this)), hostControls_(new QWidget(this)),
      copyLink_(new QPushButton(QObject::tr("Copier le lien"), this)) {
    setObjectName(QStringLiteral("SalleReseau"));
    invitation_->setObjectName(QStringLiteral("InvitationReseau"));
    invitation_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    invitation_->setWordWrap(true);
    // Rich text so that the address and the code show in bold; the code is HTML-escaped when the
    // text is built.
    invitation_->setTextFormat(Qt::RichText);
    StartButton->setObjectName(QStringLiteral("BoutonCommencerReseau"));
    SwapButton->setObjectName(QStringLiteral("BoutonEchangerReseau"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(invitation_);
    copyLink_->setObjectName(QStringLiteral("BoutonCopierLienReseau"));
    // Hidden until ShowInvitation has a code to offer.
    copyLink_->hide();
    layout->addWidget(copyLink_, 0, Qt::AlignLeft);
    layout->addWidget(player_);
    // Names come from the network as their players typed them: shown as text, never read as HTML.
    player_->setTextFormat(Qt::PlainText);
    times_->setTextFormat(Qt::PlainText);
    times_->setObjectName(QStringLiteral("TempsReseau"));
    // Hidden until a table's JSON carries keep_minutes.
    times_->hide();
    layout->addWidget(times_);
    auto* seats = new QFormLayout;
    // Each seat has a label and an entry in both swap boxes, whose data is the seat number that
    // SwapAsked sends.
    for (int seat = 1; seat <= 4; ++seat) {
        seats_[static_cast<std::size_t>(seat)] = new QLabel(this);
        seats_[static_cast<std::size_t>(seat)]->setTextFormat(Qt::PlainText);
        seats->addRow(QObject::tr("Place %1 :").arg(seat), seats_[static_cast<std::size_t>(seat)]);
        SwapFrom->addItem(QObject::tr("Place %1").arg(seat), seat);
        SwapTo->addItem(QObject::tr("Place %1").arg(seat), seat);
    }
    // Index 1 is Place 2 and index 2 is Place 3, so the boxes open on two different seats.
    SwapFrom->setCurrentIndex(1);
    SwapTo->setCurrentIndex(2);
    layout->addLayout(seats);
    auto* swap = new QHBoxLayout(hostControls_);
    swap->addWidget(new QLabel(QObject::tr("Échanger les joueurs de la"), hostControls_));
    swap->addWidget(SwapFrom);
    swap->addWidget(new QLabel(QObject::tr("et de la"), hostControls_));
    swap->addWidget(SwapTo);
    swap->addWidget(SwapButton);
    swap->addStretch(1);
    layout->addWidget(hostControls_);
    layout->addWidget(StartButton, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(SwapButton, &QPushButton::clicked, this,
            [this] { emit SwapAsked(SwapFrom->currentData().toInt(), SwapTo->currentData().toInt()); });
    connect(StartButton, &QPushButton::clicked, this, &TNetRoom::StartAsked);
    connect(copyLink_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(BrowserLinks().value(0)); });
}

void TNetRoom::ShowInvitation(const QStringList& addresses, const QString& code) {
    links_.clear();
    for (const QString& address : addresses)
        links_ << QStringLiteral("http://%1/?table=%2")
                      .arg(address, QString::fromLatin1(QUrl::toPercentEncoding(code)));
    // An empty code hides the invitation and the copy button; the links are still rebuilt, and are
    // empty when the list is.
    invitation_->setVisible(!code.isEmpty());
    copyLink_->setVisible(!code.isEmpty());
    if (code.isEmpty()) return;
    invitation_->setText(QObject::tr("Pour vous rejoindre, vos amis choisissent « Rejoindre une table » "
                                     "avec l'adresse <b>%1</b> et le code de la table : <b>%2</b>")
                             .arg(addresses.join(QStringLiteral("</b> ou <b>")), code.toHtmlEscaped()) +
                         QStringLiteral("<br>") +
                         QObject::tr("Depuis un navigateur, sur un ordinateur ou un téléphone : <b>%1</b>")
                             .arg(links_.join(QStringLiteral("</b>  <b>"))));
}

QStringList TNetRoom::BrowserLinks() const {
    return links_;
}

void TNetRoom::ShowPlayer(int seat, bool host) {
    player_->setText(
        host ? QObject::tr("Vous êtes à la place %1 et vous ouvrez la table : placez les "
                           "joueurs puis commencez la partie.")
                   .arg(seat)
             : QObject::tr("Vous êtes à la place %1. La partie commence quand l'hôte le décide.").arg(seat));
    // The swap controls and the start button are shown to the host alone.
    hostControls_->setVisible(host);
    StartButton->setVisible(host);
}

void TNetRoom::ShowTimes(const QJsonObject& table) {
    const QJsonValue keep = table.value(QLatin1String("keep_minutes"));
    // A table without keep_minutes as a number hides the line and clears it, so TimesLine then
    // returns empty text.
    times_->setVisible(keep.isDouble());
    if (!keep.isDouble()) return times_->clear();
    const int seconds = table.value(QLatin1String("turn_seconds")).toInt();
    // A missing or zero turn_seconds reads as no limit. With turn_seconds 30 and keep_minutes 10,
    // the line reads "Temps par coup : 30 s. Place gardée : 10 min."
    const QString turn = seconds > 0 ? QObject::tr("%1 s").arg(seconds) : QObject::tr("sans limite");
    times_->setText(QObject::tr("Temps par coup : %1. Place gardée : %2 min.").arg(turn).arg(keep.toInt()));
}

void TNetRoom::ShowSeats(const QJsonObject& table) {
    ShowTimes(table);
    const quorvane::Variant* variant =
        quorvane::VariantNamed(table.value(QLatin1String("variant")).toString().toStdString());
    // A variant the registry does not know shows no teams.
    teams_ = variant != nullptr && variant->PlaysInTeams();
    for (const QJsonValue& value : table.value(QLatin1String("seats")).toArray()) {
        const QJsonObject seat = value.toObject();
        const int number = seat.value(QLatin1String("seat")).toInt();
        // Seat numbers outside 1..4 are skipped, and seats missing from the list keep their last
        // line.
        if (number < 1 || number > 4) continue;
        QString line = seat.value(QLatin1String("name")).toString();
        // A computer seat is marked as such whatever its presence; a person is marked absent when
        // not present.
        if (!seat.value(QLatin1String("person")).toBool())
            line += QObject::tr(" (ordinateur)");
        else if (!seat.value(QLatin1String("present")).toBool())
            line += QObject::tr(" (absent)");
        // Partners go by parity: seat 3 is odd, so it belongs to the team of places 1 and 3, while
        // seat 4 belongs to that of places 2 and 4.
        if (teams_)
            line += number % 2 == 1 ? QObject::tr(", équipe des places 1 et 3")
                                    : QObject::tr(", équipe des places 2 et 4");
        seats_[static_cast<std::size_t>(number)]->setText(line);
    }
}

QString TNetRoom::TimesLine() const {
    return times_->text();
}

QString TNetRoom::SeatLine(int seat) const {
    // Expects a seat from 1 to 4, the only ones given a label.
    return seats_[static_cast<std::size_t>(seat)]->text();
}
