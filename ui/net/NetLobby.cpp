/*
 * Runs the network window as three stacked pages: the choice of a table, the room before the
 * match, and the table. It routes the link's signals to them. Creating a table starts the game's
 * own server once and keeps it for the window's life, while joining and resuming connect to an
 * address typed or kept. Connect stores the message to send as a callback that runs only when the
 * server's hello arrives, so each create, join or resume waits for it. Seated saves the seat, its
 * token and whether the game hosts it in the settings, which ShowResumeOffer and ResumeSeat read
 * back later.
 */
#include "net/NetLobby.h"

#include "net/NetLink.h"
#include "net/NetRoom.h"
#include "net/NetTable.h"
#include "session/GameLanguage.h"
#include "session/MatchSession.h"
#include "session/SessionSettings.h"

#include "Protocol.h"
#include "Server.h"
#include "TableJournal.h"
#include "variants/VariantRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The points of a match proposed when the window opens, within the spin box's range of 200 to
// 10000.
constexpr int DefaultPoints = 1000;

// Builds the QString from the view's data and length, so the view need not end with a null.
QString Words(std::string_view words) {
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

// The host's choices of time per turn, in seconds; 0 for no limit.
constexpr int TurnTimes[] = {0, 15, 30, 60};

// Where the game's own server keeps its tables' journals, beside the local match's.
QString TablesFolder() {
    return QDir(StateFolder()).filePath(QStringLiteral("tables"));
}

// Each level's item carries the word the table request sends, read back through currentData in
// CreateTable; only the visible text is translated.
QComboBox* NewLevelBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItem(QObject::tr("Classique"), QStringLiteral("classique"));
    box->addItem(QObject::tr("Expert"), QStringLiteral("expert"));
    return box;
}

} // namespace

// A name that CleanName accepts comes back with an empty refusal, which callers test; otherwise
// the name is empty and the refusal states the length limit.
NameCheck CheckPlayerName(const QString& typed) {
    if (const std::optional<QString> name = quorvane::net::CleanName(typed)) return {*name, {}};
    return {{},
            QObject::tr("Votre nom doit compter de 1 à %1 caractères imprimables.")
                .arg(quorvane::net::MaxNameLength)};
}

QString TableAddress(const QString& typed) {
    const QString trimmed = typed.trimmed();
    const QUrl url = QUrl::fromUserInput(
        trimmed.contains(QStringLiteral("://")) ? trimmed : QStringLiteral("ws://") + trimmed);
    // wss:// without a port is the one public address of many servers behind a router (443).
    if (!url.isValid() || url.host().isEmpty() || (url.port() <= 0 && url.scheme() != QLatin1String("wss")) ||
        (url.scheme() != QLatin1String("ws") && url.scheme() != QLatin1String("wss")))
        return {};
    return url.toString();
}

// The link is made before the table, which takes it by reference. The pages go in at indexes 0
// (choice), 1 (room) and 2 (table), and ShowPage(widget(0)) and ConnectionLost rely on that order.
TNetLobby::TNetLobby(const TCardPictures& cards, QWidget* parent)
    : QDialog(parent), Message(new QLabel(this)), cards_(cards), link_(new TNetLink(this)),
      pages_(new QStackedWidget(this)), room_(new TNetRoom(this)),
      table_(new TNetTable(cards, *link_, this)) {
    setObjectName(QStringLiteral("FenetreReseau"));
    setWindowTitle(QObject::tr("Jouer en réseau"));
    Message->setObjectName(QStringLiteral("MessageReseau"));
    Message->setWordWrap(true);
    Message->setTextFormat(Qt::PlainText); // the server's reasons may repeat what a client sent
    Message->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    pages_->addWidget(BuildChoicePage());
    pages_->addWidget(room_);
    pages_->addWidget(table_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(Message);
    ShowPage(pages_->widget(0));
    // Runs whatever Connect stored for the connection now greeted; does nothing when no callback
    // is set.
    connect(link_, &TNetLink::Greeted, this, [this] {
        if (greeted_) greeted_();
    });
    connect(link_, &TNetLink::Joined, this, &TNetLobby::Seated);
    connect(link_, &TNetLink::TableChanged, this, &TNetLobby::TableChanged);
    // The first view of a match moves the window from the room to the table; later views only
    // redraw it.
    connect(link_, &TNetLink::ViewReceived, this, [this](const quorvane::net::ReadView& read) {
        if (pages_->currentWidget() != table_) ShowPage(table_);
        table_->ShowView(read);
    });
    connect(link_, &TNetLink::Refused, this,
            [this](const quorvane::SaidWords& reason) { Refuse(table_->Worded(reason)); });
    connect(link_, &TNetLink::News, table_,
            [this](const quorvane::SaidWords& text) { table_->Tell(table_->Worded(text)); });
    connect(link_, &TNetLink::Over, table_, &TNetTable::ShowOver);
    connect(link_, &TNetLink::Failed, this, &TNetLobby::ConnectionLost);
    // The room's host controls go straight to the link, which sends them as they are.
    connect(room_, &TNetRoom::SwapAsked, link_, &TNetLink::Swap);
    connect(room_, &TNetRoom::StartAsked, link_, &TNetLink::Start);
    // Must follow BuildChoicePage, which made ResumeButton.
    ShowResumeOffer();
}

TNetLobby::~TNetLobby() {
    // The connection closes with the window: nothing it says reaches the window being taken apart.
    link_->disconnect(this);
    // With the lobby's connections gone, Close's own flag also keeps any loss from being told.
    link_->Close();
}

TNetLobby* TNetLobby::OpenOver(QWidget* table, const TCardPictures& cards) {
    // Looks only among the direct children of `table`, so one lobby, with the server it owns, is
    // reused each time the window is opened.
    auto* lobby = table->findChild<TNetLobby*>(QString(), Qt::FindDirectChildrenOnly);
    if (lobby == nullptr) lobby = new TNetLobby(cards, table);
    lobby->show();
    lobby->raise();
    lobby->activateWindow();
    return lobby;
}

void TNetLobby::ShowPage(QWidget* page) {
    // The window takes the size of the page shown, not of the largest one.
    for (int index = 0; index < pages_->count(); ++index) {
        QWidget* each = pages_->widget(index);
        each->setSizePolicy(each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    pages_->setCurrentWidget(page);
    // adjustSize takes the new page's size hint, and the window may then overflow the screen;
    // KeepOnScreen follows for that reason.
    adjustSize();
    KeepOnScreen();
}

void TNetLobby::KeepOnScreen() {
    if (screen() == nullptr) return;
    const QRect room = screen()->availableGeometry();
    QRect frame = frameGeometry();
    if (room.contains(frame)) return;
    // Centres the frame first, then pulls its top-left back inside. A 1000-pixel-high frame on a
    // 720-pixel screen starting at 0 centres with its top at -140 and is moved to 0, so its title
    // bar stays reachable.
    frame.moveCenter(room.center());
    move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
}

QWidget* TNetLobby::BuildChoicePage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(BuildCreateBox());
    layout->addWidget(BuildJoinBox());
    return page;
}

QWidget* TNetLobby::BuildCreateBox() {
    auto* box = new QGroupBox(QObject::tr("Créer une table"), this);
    auto* form = new QFormLayout(box);
    VariantBox = new QComboBox(box);
    // Each item carries the variant's word as data, which CreateTable sends as the table's
    // variant.
    for (const quorvane::Variant* variant : quorvane::Variants())
        VariantBox->addItem(language::EngineWords(variant->Title()), Words(variant->Word()));
    form->addRow(QObject::tr("Variante :"), VariantBox);
    PointsBox = new QSpinBox(box);
    PointsBox->setRange(200, 10000);
    PointsBox->setSingleStep(100);
    PointsBox->setValue(DefaultPoints);
    form->addRow(QObject::tr("Points de la partie :"), PointsBox);
    // Only seats 2 to 4 get a level box; entries 0 and 1 of LevelBoxes stay null.
    for (int seat = 2; seat <= 4; ++seat) {
        LevelBoxes[static_cast<std::size_t>(seat)] = NewLevelBox(box);
        form->addRow(QObject::tr("Niveau de l'ordinateur, place %1 :").arg(seat),
                     LevelBoxes[static_cast<std::size_t>(seat)]);
    }
    AddTableTimes(*form, box);
    // Both name fields start from the last name saved, which CreateTable and JoinTable update.
    HostName = new QLineEdit(TSessionSettings().NetName(), box);
    HostName->setObjectName(QStringLiteral("NomHoteReseau"));
    form->addRow(QObject::tr("Votre nom :"), HostName);
    OpenToNetwork = new QCheckBox(QObject::tr("Ouvrir la table aux autres machines du réseau"), box);
    form->addRow(OpenToNetwork);
    CreateButton = new QPushButton(QObject::tr("Créer la table"), box);
    CreateButton->setObjectName(QStringLiteral("BoutonCreerReseau"));
    form->addRow(CreateButton);
    connect(CreateButton, &QPushButton::clicked, this, &TNetLobby::CreateTable);
    return box;
}

void TNetLobby::AddTableTimes(QFormLayout& form, QWidget* box) {
    TurnTimeBox = new QComboBox(box);
    TurnTimeBox->setObjectName(QStringLiteral("TempsParCoupReseau"));
    // Each item's data is its number of seconds, which CreateTable reads back with currentData.
    for (const int seconds : TurnTimes)
        TurnTimeBox->addItem(seconds == 0 ? QObject::tr("Sans limite") : QObject::tr("%1 s").arg(seconds),
                             seconds);
    form.addRow(QObject::tr("Temps par coup :"), TurnTimeBox);
    KeepMinutesBox = new QSpinBox(box);
    KeepMinutesBox->setObjectName(QStringLiteral("PlaceGardeeReseau"));
    // The range and the starting value come from the protocol's own limits.
    KeepMinutesBox->setRange(1, quorvane::net::MaxKeepMinutes);
    KeepMinutesBox->setValue(quorvane::net::DefaultKeepMinutes);
    KeepMinutesBox->setSuffix(QObject::tr(" min"));
    KeepMinutesBox->setToolTip(QObject::tr("Combien de temps un joueur parti garde sa place pour revenir"));
    form.addRow(QObject::tr("Place gardée :"), KeepMinutesBox);
}

QWidget* TNetLobby::BuildJoinBox() {
    auto* box = new QGroupBox(QObject::tr("Rejoindre une table"), this);
    auto* form = new QFormLayout(box);
    AddressBox = new QLineEdit(box);
    AddressBox->setObjectName(QStringLiteral("AdresseReseau"));
    AddressBox->setPlaceholderText(QStringLiteral("192.168.1.20:45678"));
    // Wide enough for the longest sample address, with 16 pixels of margin.
    AddressBox->setMinimumWidth(
        AddressBox->fontMetrics().horizontalAdvance(QStringLiteral("192.168.100.200:45678")) + 16);
    form->addRow(QObject::tr("Adresse :"), AddressBox);
    CodeBox = new QLineEdit(box);
    CodeBox->setObjectName(QStringLiteral("CodeReseau"));
    form->addRow(QObject::tr("Code de la table :"), CodeBox);
    JoinName = new QLineEdit(TSessionSettings().NetName(), box);
    JoinName->setObjectName(QStringLiteral("NomJoueurReseau"));
    form->addRow(QObject::tr("Votre nom :"), JoinName);
    JoinButton = new QPushButton(QObject::tr("Rejoindre la table"), box);
    JoinButton->setObjectName(QStringLiteral("BoutonRejoindreReseau"));
    form->addRow(JoinButton);
    ResumeButton = new QPushButton(QObject::tr("Reprendre ma place"), box);
    ResumeButton->setObjectName(QStringLiteral("BoutonReprendreReseau"));
    form->addRow(ResumeButton);
    connect(JoinButton, &QPushButton::clicked, this, &TNetLobby::JoinTable);
    connect(ResumeButton, &QPushButton::clicked, this, &TNetLobby::ResumeSeat);
    return box;
}

void TNetLobby::ShowResumeOffer() {
    const std::optional<NetSeatKept> kept = TSessionSettings().NetSeat();
    // Hidden when no seat is kept; the text names the kept code and address so the player sees
    // which table he returns to.
    ResumeButton->setVisible(kept.has_value());
    if (kept)
        ResumeButton->setText(
            QObject::tr("Reprendre ma place à la table %1 (%2)").arg(kept->Code, kept->Address));
}

void TNetLobby::CreateTable() {
    const NameCheck name = CheckPlayerName(HostName->text());
    // The name is checked before the server starts, so a refused name starts nothing.
    if (!name.Refusal.isEmpty()) return Refuse(name.Refusal);
    // Port 0 asks for a free port. A server already running from an earlier creation or resume is
    // reused as it stands, whatever the check box says now.
    if (!server_ && !StartServer(OpenToNetwork->isChecked(), 0, {})) return;
    TSessionSettings().SetNetName(name.Name);
    // One level for each seat 1..4: seat 1 is given "classique", and the boxes give seats 2 to 4.
    QStringList levels{QStringLiteral("classique")};
    for (int seat = 2; seat <= 4; ++seat)
        levels << LevelBoxes[static_cast<std::size_t>(seat)]->currentData().toString();
    const quorvane::net::TableRequest setup{VariantBox->currentData().toString(), PointsBox->value(), levels,
                                            TurnTimeBox->currentData().toInt(), KeepMinutesBox->value()};
    // The request is copied into the callback and sent only when the game's own server says hello;
    // no code goes into this address.
    Connect(OwnServerAddress(), [this, setup, name] { link_->Create(setup, name.Name); });
}

void TNetLobby::JoinTable() {
    const QString address = TableAddress(AddressBox->text());
    if (address.isEmpty())
        return Refuse(QObject::tr("L'adresse de la table n'est pas valable : écrivez-la comme "
                                  "192.168.1.20:45678."));
    // Trimmed and upper-cased, so " ab12 " is sent as "AB12". The address is checked first, then
    // the code, then the name, and only the first refusal is shown.
    const QString code = CodeBox->text().trimmed().toUpper();
    if (code.isEmpty()) return Refuse(QObject::tr("Écrivez le code de la table que l'hôte vous a donné."));
    const NameCheck name = CheckPlayerName(JoinName->text());
    if (!name.Refusal.isEmpty()) return Refuse(name.Refusal);
    // The name is saved before the connection is tried, so it is kept even if the table cannot be
    // reached.
    TSessionSettings().SetNetName(name.Name);
    Connect(
        address, [this, code, name] { link_->Join(code, name.Name); }, code);
}

void TNetLobby::ResumeSeat() {
    const std::optional<NetSeatKept> kept = TSessionSettings().NetSeat();
    if (!kept) return;
    if (kept->Hosted && !server_) {
        // His own table, closed with his game: it opens again as it was, where his friends find it.
        const int port = QUrl(kept->Address).port();
        if (!StartServer(kept->OpenToNetwork, quint16(std::max(port, 0)), kept->Code)) return;
        // Shows on the create box how the reopened server listens.
        OpenToNetwork->setChecked(kept->OpenToNetwork);
    }
    // When the server already runs, the seat is resumed on it directly, with the kept code in the
    // address.
    Connect(
        kept->Address, [this, kept] { link_->Resume(kept->Code, kept->Token); }, kept->Code);
}

bool TNetLobby::StartServer(bool open, quint16 port, const QString& resumed) {
    const QString folder = TablesFolder();
    const std::optional<NetSeatKept> kept = TSessionSettings().NetSeat();
    // Only the table the player may still come back to keeps its journal: the others are over or
    // left for good, and none of them is played on.
    quorvane::server::ForgetTablesBut(folder, kept && kept->Hosted ? kept->Code : QString());
    quorvane::server::ServerOptions options;
    // Any listens on every interface, for the other machines; LocalHost keeps the table to this
    // computer.
    options.Address = open ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    options.Port = port;
    options.DataFolder = folder;
    // Only the named table is brought back from its journal; an empty name brings none back.
    options.BringBack = resumed.isEmpty() ? QStringList() : QStringList{resumed};
    auto server = std::make_unique<quorvane::server::Server>(options);
    // An empty reason means listening worked.
    if (const quorvane::SaidWords reason = server->Listen(); !reason.Empty()) {
        // A fixed port with the journal folder present is a reopening, and a taken port then gets
        // its own message; otherwise the server's reason is worded through the table.
        Refuse(port != 0 && QDir(folder).exists()
                   ? QObject::tr("Votre table ne peut pas rouvrir : le port %1 est pris par un autre "
                                 "programme. Fermez-le, puis reprenez votre place.")
                         .arg(port)
                   : table_->Worded(reason));
        return false;
    }
    // Kept only on success, so server_ stays null after a failure and the next attempt starts a
    // server again.
    server_ = std::move(server);
    serverOpen_ = open;
    return true;
}

QString TNetLobby::OwnServerAddress() const {
    // Always the loopback, even when the server is open to the network; Seated compares address_
    // with this to know whether the game hosts the seat. Needs server_ to be set.
    return QStringLiteral("ws://127.0.0.1:%1").arg(server_->Port());
}

void TNetLobby::Connect(const QString& address, std::function<void()> greeted, const QString& code) {
    // The previous error is cleared and any earlier callback replaced, so only the latest request
    // is sent on hello.
    Message->clear();
    address_ = address;
    greeted_ = std::move(greeted);
    // With a code, TableUrl puts it into the address; creation passes none.
    link_->Open(code.isEmpty() ? QUrl(address) : quorvane::net::TableUrl(QUrl(address), code));
}

void TNetLobby::Refuse(const QString& reason) {
    Message->setText(reason);
    // On the table page, the reason is also told in the table's own messages.
    if (pages_->currentWidget() == table_) table_->Tell(reason);
}

void TNetLobby::ConnectionLost(const QString& reason) {
    // Back to the choice of a table, where the player may take his seat again with his token.
    ShowPage(pages_->widget(0));
    // Refreshed so that the button offers the seat saved by the last Seated.
    ShowResumeOffer();
    Refuse(reason);
}

void TNetLobby::Seated(const QString& code, int seat, const QString&, const QString& token, bool host) {
    Message->clear();
    // Hosted only when the connection went through the own server's loopback address; a friend's
    // table never counts as hosted, even with a server running here.
    const bool hosted = server_ && address_ == OwnServerAddress();
    // The kept seat holds the address, code, token, whether the game hosts it and whether the
    // server is open: everything ResumeSeat needs to reopen the table and sit again.
    TSessionSettings().SetNetSeat({address_, code, token, hosted, hosted && serverOpen_});
    // Only a host whose table runs on this game gets the invitation; every other player gets an
    // empty list and code, which hide it.
    room_->ShowInvitation(host && server_ ? InvitationAddresses() : QStringList(),
                          host && server_ ? code : QString());
    room_->ShowPlayer(seat, host);
    ShowResumeOffer();
    // A view may already have brought up the table page; the room is shown only before that.
    if (pages_->currentWidget() != table_) ShowPage(room_);
}

void TNetLobby::TableChanged(const QJsonObject& table) {
    // Both pages get every change of the table.
    room_->ShowSeats(table);
    table_->ShowSeats(table);
}

QStringList TNetLobby::InvitationAddresses() const {
    const quint16 port = server_->Port();
    QStringList addresses;
    // When the server is closed to the network, the loopback address below is the only one
    // offered.
    if (serverOpen_) {
        for (const QHostAddress& address : QNetworkInterface::allAddresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                addresses << QStringLiteral("%1:%2").arg(address.toString()).arg(port);
    }
    if (addresses.isEmpty()) addresses << QStringLiteral("127.0.0.1:%1").arg(port);
    return addresses;
}
