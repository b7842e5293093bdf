// The window "Jouer en réseau": "Créer une table" starts the game's own server (on a free port,
// on the loopback unless the player opens it to the other machines) and sits the player at it;
// "Rejoindre une table" sits him at a friend's table by its address and code, or brings him back
// to his last seat with its token (his own table, closed with his game, opens again from its
// journal). Then the table before its match, then the network table itself.
#pragma once

#include <QDialog>
#include <QJsonObject>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TCardPictures;
class TNetLink;
class TNetRoom;
class TNetTable;
namespace quorvane::server {
class Server;
}

class TNetLobby : public QDialog {
    Q_OBJECT
public:
    TNetLobby(const TCardPictures& cards, QWidget* parent);
    ~TNetLobby() override;

    // The window of table `table`, made at its first call and kept with the game (and its server
    // with it) until the table closes.
    static TNetLobby* OpenOver(QWidget* table, const TCardPictures& cards);

    // "Créer une table"
    QComboBox* VariantBox;
    QSpinBox* PointsBox;
    std::array<QComboBox*, 5> LevelBoxes{}; // [seat 2..4]
    QComboBox* TurnTimeBox;                 // "Temps par coup": its seconds, 0 for no limit
    QSpinBox* KeepMinutesBox;               // "Place gardée"
    QLineEdit* HostName;
    QCheckBox* OpenToNetwork;
    QPushButton* CreateButton;
    // "Rejoindre une table"
    QLineEdit* AddressBox;
    QLineEdit* CodeBox;
    QLineEdit* JoinName;
    QPushButton* JoinButton;
    QPushButton* ResumeButton;
    // What went wrong, in French.
    QLabel* Message;

    TNetRoom* Room() const { return room_; }
    TNetTable* Table() const { return table_; }
    TNetLink& Link() const { return *link_; }

private:
    void ShowPage(QWidget* page);
    // The whole window on the screen, centred when it does not fit where it stands.
    void KeepOnScreen();
    QWidget* BuildChoicePage();
    QWidget* BuildCreateBox();
    void AddTableTimes(QFormLayout& form, QWidget* box);
    QWidget* BuildJoinBox();
    void CreateTable();
    void JoinTable();
    void ResumeSeat();
    // Starts the game's own server on `port` (0: a free one), its tables' journals kept in the
    // game's data; it brings back table `resumed` alone (none when empty) and forgets the others but
    // the table the player may still take his seat back at. False, with the reason told, when it
    // cannot listen.
    bool StartServer(bool open, quint16 port, const QString& resumed);
    // The address the game connects to its own server at.
    QString OwnServerAddress() const;
    // Connects to `address` and, once greeted, sends what `greeted` sends; to join or resume table
    // `code`, with the code in the connection's address (a router in front of many servers finds
    // the table's by it).
    void Connect(const QString& address, std::function<void()> greeted, const QString& code = {});
    void Refuse(const QString& reason);
    void ConnectionLost(const QString& reason);
    void Seated(const QString& code, int seat, const QString& name, const QString& token, bool host);
    void TableChanged(const QJsonObject& table);
    void ShowResumeOffer();
    QStringList InvitationAddresses() const;

    const TCardPictures& cards_;
    TNetLink* link_;
    QStackedWidget* pages_;
    TNetRoom* room_;
    TNetTable* table_;
    std::unique_ptr<quorvane::server::Server> server_; // the table the game hosts, none before
    bool serverOpen_ = false;                          // it listens to the other machines too
    QString address_;                                  // where the link connects
    QString invitedCode_;                              // the code of the table the game hosts
    std::function<void()> greeted_;
};

// A player's name as the table keeps it, or why it is refused, in French.
struct NameCheck {
    QString Name;
    QString Refusal;
};
NameCheck CheckPlayerName(const QString& typed);
// The address of a table as the player types it ("192.168.1.20:8080" or "ws://..."), as a
// WebSocket address; empty when it cannot be one.
QString TableAddress(const QString& typed);
