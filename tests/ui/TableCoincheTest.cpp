// The coinche on the real window: the bidding window's keys and buttons in each situation of an
// auction, and whole coinche matches played through the window, every call made in the bidding
// window and every card by a click or a key, up to its winner, one of them with a "Sans atout"
// and a "Tout atout" contract.
#include "TableHarness.h"

#include "access/CardWords.h"
#include "dialogs/VariantDialog.h"
#include "news/AuctionNews.h"
#include "session/SessionSettings.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "Cards.h"
#include "auction/ContractAuction.h"
#include "record/PlayerRecord.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::ContractAuction)
Q_DECLARE_METATYPE(quorvane::AuctionCall)
Q_DECLARE_METATYPE(QList<Qt::Key>)

namespace {

const QString ReplayQuestion = QStringLiteral(" On s'en fait une autre ?->");
const std::array<QString, 5> Names = {QString(), QStringLiteral("LOLA"), QStringLiteral("CESAR"),
                                      QStringLiteral("MARIUS"), QStringLiteral("PANISSE")};

// An auction opened by `opener` after `calls`, made in turn by the seats that speak.
ContractAuction AuctionAfter(int opener, const std::vector<AuctionCall>& calls) {
    ContractAuction auction = StartAuction(opener);
    for (const AuctionCall& call : calls)
        RecordCall(auction, auction.Speaker, call);
    return auction;
}

// The window's buttons are enabled exactly for the calls the auction allows the player.
void CheckButtonsFollowTheRules(const TCoincheBidding& window, const ContractAuction& auction) {
    const std::vector<int> values = BidValues();
    for (std::size_t index = 0; index < values.size(); ++index)
        QCOMPARE(window.Valeurs[index]->isEnabled(),
                 CallIsLegal(auction, Human, BidCall(values[index], Coeur)));
    for (int suit = Coeur; suit <= ToutAtout; ++suit)
        QCOMPARE(window.Couleurs[suit]->isEnabled(),
                 window.ChosenValue() != 0 &&
                     CallIsLegal(auction, Human, BidCall(window.ChosenValue(), suit)));
    QCOMPARE(window.Passer->isEnabled(), CallIsLegal(auction, Human, PassCall));
    QCOMPARE(window.BoutonCoinche->isEnabled(), CallIsLegal(auction, Human, DoubleCall));
    QCOMPARE(window.BoutonSurcoinche->isEnabled(), CallIsLegal(auction, Human, RedoubleCall));
    QCOMPARE(window.Annoncer->isEnabled(),
             CallIsLegal(auction, Human, BidCall(window.ChosenValue(), window.ChosenSuit())));
}

// The number of calls the window's grid shows.
int CallsShown(const TCoincheBidding& window) {
    int shown = 0;
    for (int row = 0; row < window.Encheres->rowCount(); ++row)
        for (int column = 0; column < window.Encheres->columnCount(); ++column)
            if (!window.Encheres->item(row, column)->text().isEmpty()) ++shown;
    return shown;
}

// The calls of `auction` begin with those of `earlier`: both are of the same deal.
bool Continues(const ContractAuction& auction, const ContractAuction& earlier) {
    if (auction.Opener != earlier.Opener || auction.CallCount < earlier.CallCount) return false;
    for (int index = 0; index < earlier.CallCount; ++index)
        if (auction.Calls[static_cast<std::size_t>(index)] != earlier.Calls[static_cast<std::size_t>(index)])
            return false;
    return true;
}

// "Coinche" chosen in the Variante window with the keys, to be played to `points`.
void ChooseCoinche(TForm1& table, const QString& points) {
    QTimer::singleShot(0, [points] {
        auto* window = qobject_cast<TVariantDialog*>(OpenTableDialog());
        QVERIFY(window);
        window->Variante->setFocus();
        QTest::keyClick(window->Variante, Qt::Key_Down);
        QTest::keyClick(window->Variante, Qt::Key_Down);
        QCOMPARE(window->Variante->currentText(), QStringLiteral("Coinche"));
        QCOMPARE(window->Points->text(), QStringLiteral("2000"));
        window->Points->setText(points);
        QTest::keyClick(window->Points, Qt::Key_Return);
    });
    QTest::mouseClick(table.PanelConseil->BoutonVariante, Qt::LeftButton);
}

} // namespace

class TableCoincheTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true); // the player's own settings stay untouched
        QSettings().clear();
    }
    void cleanup() { QSettings().clear(); }

    // The keys make the call the auction allows, and nothing the auction refuses.
    void keysMakeTheCall_data() {
        QTest::addColumn<ContractAuction>("auction");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<AuctionCall>("call");
        const ContractAuction opening = AuctionAfter(1, {});
        const ContractAuction cesarBid = AuctionAfter(2, {BidCall(100, Pique), PassCall, PassCall});
        const ContractAuction partnerBid = AuctionAfter(3, {BidCall(100, Pique), PassCall});
        const ContractAuction partnerCoinched = AuctionAfter(3, {BidCall(100, Pique), DoubleCall});
        const ContractAuction cesarAt160 = AuctionAfter(2, {BidCall(160, Coeur), PassCall, PassCall});
        QTest::newRow("opening: → 90, P Pique, Entrée")
            << opening << QList<Qt::Key>{Qt::Key_Right, Qt::Key_P, Qt::Key_Return} << BidCall(90, Pique);
        QTest::newRow("opening: ← stays at 80, ↑ ↑ ↑ Trèfle, Entrée")
            << opening << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}
            << BidCall(80, Trefle);
        QTest::newRow("Entrée without a suit announces nothing, Échap passes")
            << opening << QList<Qt::Key>{Qt::Key_Return, Qt::Key_Escape} << PassCall;
        QTest::newRow("over CESAR's 100 the lowest is 110, ← goes no lower")
            << cesarBid << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Return} << BidCall(110, Coeur);
        QTest::newRow("O coinches CESAR's bid") << cesarBid << QList<Qt::Key>{Qt::Key_O} << DoubleCall;
        QTest::newRow("S without a coinche does nothing")
            << cesarBid << QList<Qt::Key>{Qt::Key_S, Qt::Key_Escape} << PassCall;
        QTest::newRow("no coinche of the partner's bid")
            << partnerBid << QList<Qt::Key>{Qt::Key_O, Qt::Key_Escape} << PassCall;
        QTest::newRow("after the coinche of his team's bid: no bid, S surcoinches")
            << partnerCoinched << QList<Qt::Key>{Qt::Key_Right, Qt::Key_C, Qt::Key_Return, Qt::Key_S}
            << RedoubleCall;
        QTest::newRow("opening: A Sans atout, Entrée")
            << opening << QList<Qt::Key>{Qt::Key_A, Qt::Key_Return} << BidCall(80, SansAtout);
        QTest::newRow("over CESAR's 100: → 120, U Tout atout, Entrée")
            << cesarBid << QList<Qt::Key>{Qt::Key_Right, Qt::Key_U, Qt::Key_Return}
            << BidCall(120, ToutAtout);
        QTest::newRow("opening: ↑ from no suit is Tout atout")
            << opening << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Return} << BidCall(80, ToutAtout);
        QTest::newRow("after the coinche of his team's bid: A and U bid nothing, S surcoinches")
            << partnerCoinched << QList<Qt::Key>{Qt::Key_A, Qt::Key_U, Qt::Key_Return, Qt::Key_S}
            << RedoubleCall;
        QTest::newRow("over 160 only Capot")
            << cesarAt160 << QList<Qt::Key>{Qt::Key_Left, Qt::Key_K, Qt::Key_Return}
            << BidCall(CapotBid, Carreau);
    }
    void keysMakeTheCall() {
        QFETCH(ContractAuction, auction);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(AuctionCall, call);
        TCoincheBidding window(nullptr, auction, Names);
        window.show();
        // The keys go where a player's go: to the button that has the focus once the window is up.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.focusWidget());
        for (const Qt::Key key : keys) {
            CheckButtonsFollowTheRules(window, auction);
            QVERIFY2(window.isVisible(), "the window closed before its last key");
            PressKey(&window, key);
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.Call(), call);
    }

    // The grid shows the calls by seat, a row for each turn of the table, from the opener's column.
    void auctionShownBySeat() {
        const ContractAuction auction =
            AuctionAfter(3, {BidCall(80, Coeur), PassCall, BidCall(90, Pique), DoubleCall, PassCall});
        TCoincheBidding window(nullptr, auction, Names);
        QCOMPARE(window.Encheres->horizontalHeaderItem(0)->text(), QStringLiteral("LOLA"));
        QCOMPARE(window.Encheres->rowCount(), 2);
        const QStringList first = {QString(), QString(), QStringLiteral("80 à Coeur"),
                                   QStringLiteral("Passe")};
        const QStringList second = {QStringLiteral("90 à Pique"), QStringLiteral("Coinche"),
                                    QStringLiteral("Passe"), QString()};
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(window.Encheres->item(0, column)->text(), first[column]);
            QCOMPARE(window.Encheres->item(1, column)->text(), second[column]);
        }
    }

    // Each key of the window over every value and suit it goes through: the value stops at both
    // ends, the suits go round; a key whose call the auction does not allow says why on the window.
    void keysGoOverEveryValueAndSuit_data() {
        QTest::addColumn<ContractAuction>("auction");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("suit");
        QTest::addColumn<QString>("said");
        const ContractAuction opening = AuctionAfter(1, {});
        const ContractAuction cesarBid = AuctionAfter(2, {BidCall(100, Pique), PassCall, PassCall});
        const ContractAuction partnerBid = AuctionAfter(3, {BidCall(100, Pique), PassCall});
        const ContractAuction partnerCoinched = AuctionAfter(3, {BidCall(100, Pique), DoubleCall});
        const ContractAuction cesarCapot = AuctionAfter(2, {BidCall(CapotBid, Coeur), PassCall, PassCall});
        const QList<int> values = {80, 90, 100, 110, 120, 130, 140, 150, 160, CapotBid};
        const QString noSuchBid = QStringLiteral("Une annonce va de 80 à 160 de 10 en 10, ou Capot, avec une "
                                                 "couleur d'atout, sans atout ou tout atout.");
        const QString higher = QStringLiteral("Il faut annoncer plus haut que la dernière annonce.");
        const QString onlySurcoinche =
            QStringLiteral("Après une coinche, on ne peut que surcoincher ou passer.");
        for (int steps = 0; steps < values.size(); ++steps)
            QTest::addRow("→ %d times from 80", steps)
                << opening << QList<Qt::Key>(steps, Qt::Key_Right) << values[steps] << 0 << QString();
        for (int steps = 1; steps < values.size(); ++steps)
            QTest::addRow("← %d times from Capot", steps)
                << opening
                << QList<Qt::Key>(values.size() - 1, Qt::Key_Right) + QList<Qt::Key>(steps, Qt::Key_Left)
                << values[values.size() - 1 - steps] << 0 << QString();
        QTest::newRow("← below 80") << opening << QList<Qt::Key>{Qt::Key_Left} << 80 << 0 << noSuchBid;
        QTest::newRow("→ above Capot")
            << opening << QList<Qt::Key>(values.size(), Qt::Key_Right) << CapotBid << 0 << noSuchBid;
        QTest::newRow("← below the lowest over CESAR's 100")
            << cesarBid << QList<Qt::Key>{Qt::Key_Left} << 110 << 0 << higher;
        QTest::newRow("→ over CESAR's Capot")
            << cesarCapot << QList<Qt::Key>{Qt::Key_Right} << 0 << 0 << higher;
        // The suits in their order, then "Sans atout" and "Tout atout", and round again.
        const QList<int> down = {Coeur, Carreau, Pique, Trefle, SansAtout, ToutAtout, Coeur};
        const QList<int> up = {ToutAtout, SansAtout, Trefle, Pique, Carreau, Coeur, ToutAtout};
        for (int presses = 1; presses <= down.size(); ++presses) {
            QTest::addRow("↓ %d times", presses)
                << opening << QList<Qt::Key>(presses, Qt::Key_Down) << 80 << down[presses - 1] << QString();
            QTest::addRow("↑ %d times", presses)
                << opening << QList<Qt::Key>(presses, Qt::Key_Up) << 80 << up[presses - 1] << QString();
        }
        QTest::newRow("C Coeur") << opening << QList<Qt::Key>{Qt::Key_T, Qt::Key_C} << 80 << Coeur
                                 << QString();
        QTest::newRow("K Carreau") << opening << QList<Qt::Key>{Qt::Key_K} << 80 << Carreau << QString();
        QTest::newRow("P Pique") << opening << QList<Qt::Key>{Qt::Key_P} << 80 << Pique << QString();
        QTest::newRow("T Trèfle") << opening << QList<Qt::Key>{Qt::Key_T} << 80 << Trefle << QString();
        QTest::newRow("A Sans atout") << opening << QList<Qt::Key>{Qt::Key_A} << 80 << SansAtout << QString();
        QTest::newRow("U Tout atout") << opening << QList<Qt::Key>{Qt::Key_U} << 80 << ToutAtout << QString();
        QTest::newRow("Sans atout kept while the value moves")
            << cesarBid << QList<Qt::Key>{Qt::Key_A, Qt::Key_Right} << 120 << SansAtout << QString();
        QTest::newRow("A after the coinche of his team's bid")
            << partnerCoinched << QList<Qt::Key>{Qt::Key_A} << 0 << 0 << onlySurcoinche;
        QTest::newRow("U over CESAR's Capot") << cesarCapot << QList<Qt::Key>{Qt::Key_U} << 0 << 0 << higher;
        QTest::newRow("a suit kept while the value moves")
            << cesarBid << QList<Qt::Key>{Qt::Key_P, Qt::Key_Right, Qt::Key_Right} << 130 << Pique
            << QString();
        QTest::newRow("→ after the coinche of his team's bid")
            << partnerCoinched << QList<Qt::Key>{Qt::Key_Right} << 0 << 0 << onlySurcoinche;
        QTest::newRow("↓ after the coinche of his team's bid")
            << partnerCoinched << QList<Qt::Key>{Qt::Key_Down} << 0 << 0 << onlySurcoinche;
        QTest::newRow("K after the coinche of his team's bid")
            << partnerCoinched << QList<Qt::Key>{Qt::Key_K} << 0 << 0 << onlySurcoinche;
        QTest::newRow("O before any bid")
            << opening << QList<Qt::Key>{Qt::Key_O} << 80 << 0
            << QStringLiteral("On ne coinche qu'une annonce : personne n'a encore annoncé.");
        QTest::newRow("O on the partner's bid")
            << partnerBid << QList<Qt::Key>{Qt::Key_O} << 110 << 0
            << QStringLiteral("On ne coinche pas l'annonce de son équipe.");
        QTest::newRow("O on a coinched bid") << partnerCoinched << QList<Qt::Key>{Qt::Key_O} << 0 << 0
                                             << QStringLiteral("L'annonce est déjà coinchée.");
        QTest::newRow("S without a coinche") << cesarBid << QList<Qt::Key>{Qt::Key_S} << 110 << 0
                                             << QStringLiteral("On ne surcoinche qu'une annonce coinchée.");
        QTest::newRow("a choice after a refusal clears its reason")
            << opening << QList<Qt::Key>{Qt::Key_O, Qt::Key_Right} << 90 << 0 << QString();
    }
    void keysGoOverEveryValueAndSuit() {
        QFETCH(ContractAuction, auction);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, value);
        QFETCH(int, suit);
        QFETCH(QString, said);
        TCoincheBidding window(nullptr, auction, Names);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (const Qt::Key key : keys)
            PressKey(&window, key);
        QVERIFY(window.isVisible());
        QCOMPARE(window.ChosenValue(), value);
        QCOMPARE(window.ChosenSuit(), suit);
        QCOMPARE(window.Refus->text(), said);
        QVERIFY(window.Refus->isVisible());
        // What a coinche and a surcoinche do is written on the window, not only in a tooltip.
        QVERIFY(window.Regle->isVisible());
        QCOMPARE(window.Regle->text(),
                 QStringLiteral("Coincher double les points du contrat ; surcoincher les quadruple."));
    }

    // The advice names the expert's call with its points and chooses it in the window.
    void adviceChoosesTheCall_data() {
        QTest::addColumn<AuctionCall>("call");
        QTest::addColumn<QString>("line");
        QTest::newRow("a suit") << BidCall(120, Carreau)
                                << QStringLiteral("Conseil : 120 à Carreau (avance attendue : 85 points)");
        QTest::newRow("sans atout") << BidCall(120, SansAtout)
                                    << QStringLiteral(
                                           "Conseil : 120 Sans atout (avance attendue : 85 points)");
        QTest::newRow("tout atout") << BidCall(CapotBid, ToutAtout)
                                    << QStringLiteral(
                                           "Conseil : Capot Tout atout (avance attendue : 85 points)");
    }
    void adviceChoosesTheCall() {
        QFETCH(AuctionCall, call);
        QFETCH(QString, line);
        TCoincheBidding window(nullptr, AuctionAfter(1, {}), Names);
        window.ShowAdvice({call, 84.6});
        QCOMPARE(window.Advice->LigneConseil->text(), line);
        QCOMPARE(window.ChosenValue(), call.Value);
        QCOMPARE(window.ChosenSuit(), call.Suit);
        QVERIFY(window.Annoncer->isEnabled());
        QVERIFY(window.Couleurs[call.Suit]->isChecked());
    }

    // The contracts stand in the order most clubs give them, the four suits then "Sans atout" and
    // "Tout atout", each with its key on the button and in the words a screen reader says.
    void contractButtonsInTheirOrder() {
        TCoincheBidding window(nullptr, AuctionAfter(1, {}), Names);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList captions = {QStringLiteral("♥ Coeur (C)"),    QStringLiteral("♦ Carreau (K)"),
                                      QStringLiteral("♠ Pique (P)"),    QStringLiteral("♣ Trèfle (T)"),
                                      QStringLiteral("Sans atout (A)"), QStringLiteral("Tout atout (U)")};
        const QStringList spoken = {
            QStringLiteral("Coeur, touche C"),      QStringLiteral("Carreau, touche K"),
            QStringLiteral("Pique, touche P"),      QStringLiteral("Trèfle, touche T"),
            QStringLiteral("Sans atout, touche A"), QStringLiteral("Tout atout, touche U")};
        for (int suit = Coeur; suit <= ToutAtout; ++suit) {
            const QPushButton& button = *window.Couleurs[suit];
            QCOMPARE(button.text(), captions[suit - 1]);
            QCOMPARE(button.accessibleName(), spoken[suit - 1]);
            QVERIFY(button.isVisible());
            if (suit > Coeur) {
                const QPushButton& before = *window.Couleurs[suit - 1];
                QVERIFY2(before.mapToGlobal(QPoint(0, 0)).x() < button.mapToGlobal(QPoint(0, 0)).x(),
                         qPrintable(button.text() + QStringLiteral(" is not right of ") + before.text()));
            }
        }
        QVERIFY(window.toolTip().contains(QStringLiteral("A sans atout, U tout atout")));
    }

    // On the desktop screen and on a laptop's, the bidding window stands over the table, above the
    // player's cards, which stay in sight; the table closed from the desktop meanwhile ends the
    // wait without a call.
    void biddingWindowStandsOverTheTable() {
        TableHarness harness;
        harness.AddOrderedDeal();
        harness.Start();
        TForm1& table = *harness.Table;
        table.engine().SetVariant(GameVariant::Coinche);
        bool seen = false;
        QTimer looker;
        looker.setInterval(1);
        connect(&looker, &QTimer::timeout, [&] {
            const QWidget* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
            if (seen || !window || !window->isVisible()) return;
            seen = true;
            QVERIFY(table.geometry().contains(window->geometry()));
            const int handTop = table.Image[4]->mapToGlobal(QPoint(0, 0)).y();
            QVERIFY2(window->geometry().bottom() < handTop, "the window hides the player's cards");
            CloseFromDesktop(&table);
        });
        looker.start();
        QTest::mouseClick(table.BoutonA, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!table.isVisible());
    }

    // "Coinche" chosen in the Variante window at 200 points; every call made in the bidding
    // window with the keys, every card by a click or a key, until a team wins: each bidding window
    // stands inside the table and offers the legal calls only, its "Pourquoi ?" answers nothing, the call
    // made is the one taken, the contract stays on the table as the engine writes it, partners score alike,
    // and the match counts in the coinche record alone, the player's coinches and surcoinches with it.
    void coincheMatchPlayedThroughTheWindow() {
        QTemporaryDir folder;
        int windows = 0;
        long long coinchesMade = 0; // by the player
        long long surcoinchesMade = 0;
        {
            TableHarness harness(folder.path());
            for (int deal = 0; deal < 60; ++deal)
                harness.AddOrderedDeal();
            harness.Boxes.ByKeys = true;
            harness.Boxes.Reply = [](const QString& text) {
                return text == ReplayQuestion ? QStringLiteral("Non") : QStringLiteral("Oui");
            };
            harness.Start();
            TForm1& table = *harness.Table;
            ChooseCoinche(table, QStringLiteral("200"));
            QCOMPARE(TSessionSettings().Variant(), GameVariant::Coinche);
            ContractAuction earlier;
            AuctionCall made;
            int cards = 0;
            QTimer bidder;
            bidder.setInterval(1);
            connect(&bidder, &QTimer::timeout, [&] {
                auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
                if (!window || !window->isVisible() || window->property("answered").toBool()) return;
                window->setProperty("answered", true);
                ++windows;
                const ContractAuction& auction = harness.State().Auction;
                QVERIFY(table.geometry().contains(window->geometry()));
                CheckButtonsFollowTheRules(*window, auction);
                QCOMPARE(CallsShown(*window), auction.CallCount);
                if (Continues(auction, earlier) && auction.CallCount > earlier.CallCount)
                    QCOMPARE(AuctionCallAt(auction, earlier.CallCount), made);
                earlier = auction;
                if (windows == 1) {
                    // "Pourquoi ?" (key R) tells the expert's best calls and leaves the call to the player.
                    PressKey(window, Qt::Key_R);
                    QVERIFY(window->Advice->LigneConseil->text().startsWith(
                        QStringLiteral("Meilleurs choix : ")));
                    QVERIFY(window->isVisible());
                }
                // Surcoinche, coinche, or a bid a step above the lowest in turn of the suits, or pass.
                QList<Qt::Key> keys;
                if (window->BoutonSurcoinche->isEnabled())
                    keys = {Qt::Key_S};
                else if (window->BoutonCoinche->isEnabled() && windows % 2 == 0)
                    keys = {Qt::Key_O};
                else if (window->ChosenValue() != 0 && window->ChosenValue() < 120)
                    keys = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return};
                else
                    keys = {Qt::Key_Escape};
                made = keys.front() == Qt::Key_S   ? RedoubleCall
                       : keys.front() == Qt::Key_O ? DoubleCall
                       : keys.size() == 3          ? BidCall(NextBidValue(window->ChosenValue()), Coeur)
                                                   : PassCall;
                if (made == DoubleCall) ++coinchesMade;
                if (made == RedoubleCall) ++surcoinchesMade;
                for (const Qt::Key key : keys)
                    PressKey(window, key);
            });
            // The bidding windows are answered while the table waits in them, from the first deal on.
            bidder.start();
            QTest::mouseClick(table.BoutonA, Qt::LeftButton);
            QCOMPARE(harness.State().Variant, GameVariant::Coinche);
            while (table.isVisible()) {
                if (!QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); },
                                     20000))
                    QFAIL("the game stopped");
                if (!table.isVisible()) break;
                const TAuctionLine& contract = *table.News().Auction->Contract;
                QVERIFY(!contract.Said().isEmpty());
                QCOMPARE(contract.Said(), table.ET[1]->text());
                const int row = table.engine().AcceptedRows().front();
                if (cards++ % 2 == 0)
                    QTest::mouseClick(table.Image[row], Qt::LeftButton);
                else
                    PressKey(&table, PlaceKey(table.engine().State, row));
            }
            QVERIFY(windows >= 2);
            QCOMPARE(harness.Boxes.Seen.last(), ReplayQuestion);
            QVERIFY2(table.ET[14]->text() == QStringLiteral("LES JOUEURS 1 ET 3 GAGNENT") ||
                         table.ET[14]->text() == QStringLiteral("LES JOUEURS 2 ET 4 GAGNENT"),
                     qPrintable(table.ET[14]->text()));
        }
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("statistiques.txt"))));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("statistiques-equipe.txt"))));
        QFile file(QDir(folder.path()).filePath(QStringLiteral("statistiques-coinche.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const std::optional<PlayerRecord> record =
            ReadRecord(std::string_view(text.constData(), text.size()));
        QVERIFY(record && record->Best);
        QCOMPARE(record->Matches, 1);
        QCOMPARE(record->Best->Scores[1], record->Best->Scores[3]);
        QCOMPARE(record->Best->Scores[2], record->Best->Scores[4]);
        QCOMPARE(record->Doubles[1], coinchesMade);
        QCOMPARE(record->Redoubles[1], surcoinchesMade);
    }

    // A coinche match to 2000 played with the keys alone, the player bidding 160 "Sans atout" (A)
    // until such a contract is played, then 160 "Tout atout" (U), then passing: both contracts are
    // played to their end, each written on the table (the contract line as the engine writes it,
    // the trump's place with no suit's symbol) and read by F9, and the match goes on to its winner.
    void sansAtoutAndToutAtoutPlayedWithTheKeys() {
        TableHarness harness;
        for (int deal = 0; deal < 60; ++deal)
            harness.AddOrderedDeal();
        harness.Boxes.ByKeys = true;
        harness.Boxes.Reply = [](const QString& text) {
            return text == ReplayQuestion ? QStringLiteral("Non") : QStringLiteral("Oui");
        };
        harness.Start();
        TForm1& table = *harness.Table;
        ChooseCoinche(table, QStringLiteral("2000"));
        QCOMPARE(TSessionSettings().Variant(), GameVariant::Coinche);
        std::set<int> played; // the contracts played, by suit
        const auto wanted = [&] {
            for (const int contract : {SansAtout, ToutAtout})
                if (!played.count(contract)) return contract;
            return 0;
        };
        QTimer bidder;
        bidder.setInterval(1);
        connect(&bidder, &QTimer::timeout, [&] {
            auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
            // The keys go to the window once it is the active one, as a player's do.
            if (!window || !window->isActiveWindow() || window->property("answered").toBool()) return;
            window->setProperty("answered", true);
            const int contract = wanted();
            QList<Qt::Key> keys;
            if (contract != 0 && window->ChosenValue() != 0) {
                for (int value = window->ChosenValue(); value < HighestPointsBid; value += BidStep)
                    keys << Qt::Key_Right;
                keys << (contract == SansAtout ? Qt::Key_A : Qt::Key_U) << Qt::Key_Return;
            } else {
                keys << Qt::Key_Escape;
            }
            const AuctionCall call =
                keys.size() == 1 ? PassCall
                                 : BidCall(std::max(window->ChosenValue(), HighestPointsBid), contract);
            for (const Qt::Key key : keys)
                PressKey(window, key);
            // A refused bid leaves the window up with its reason: the player passes, the test fails.
            const QString refused = window->isVisible() ? window->Refus->text() : QString();
            if (window->isVisible()) PressKey(window, Qt::Key_Escape);
            QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("bid refused: ") + refused));
            QCOMPARE(window->Call(), call);
        });
        bidder.start();
        QTest::mouseClick(table.BoutonA, Qt::LeftButton);
        int cards = 0;
        while (table.isVisible()) {
            if (!QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }, 20000))
                QFAIL("the game stopped");
            if (!table.isVisible()) break;
            const ContractAuction& auction = harness.State().Auction;
            const TAuctionNews& news = *table.News().Auction;
            QCOMPARE(news.Contract->Said(), table.ET[1]->text());
            if (auction.Suit == SansAtout || auction.Suit == ToutAtout) {
                played.insert(auction.Suit);
                const QString words =
                    auction.Suit == SansAtout ? QStringLiteral("Sans atout") : QStringLiteral("Tout atout");
                QVERIFY2(news.Contract->Said().contains(words), qPrintable(news.Contract->Said()));
                QCOMPARE(news.Sign->Said(), words);
                QCOMPARE(SuitOfSymbol(table.Image[13]->Card()), 0);
                // F9 reads the contract, not a suit's trump.
                const QString deal = table.News().Voices->DealWords();
                QVERIFY2(deal.startsWith(words + QStringLiteral(", pris par ")), qPrintable(deal));
            }
            const int row = table.engine().AcceptedRows().front();
            if (cards++ % 2 == 0)
                QTest::mouseClick(table.Image[row], Qt::LeftButton);
            else
                PressKey(&table, PlaceKey(table.engine().State, row));
        }
        QCOMPARE(played, (std::set<int>{SansAtout, ToutAtout}));
        QCOMPARE(harness.Boxes.Seen.last(), ReplayQuestion);
        QVERIFY2(table.ET[14]->text() == QStringLiteral("LES JOUEURS 1 ET 3 GAGNENT") ||
                     table.ET[14]->text() == QStringLiteral("LES JOUEURS 2 ET 4 GAGNENT"),
                 qPrintable(table.ET[14]->text()));
    }
};

QTEST_MAIN(TableCoincheTest)
#include "TableCoincheTest.moc"
