#include "dialogs/RulesPage.h"

#include "Cards.h"

#include <algorithm>
#include <array>

namespace {

// The faces of a suit by deal offset 0..7 (A K Q J 10 9 8 7).
const std::array<const char*, 8> Faces = {"As", "Roi", "Dame", "Valet", "Dix", "Neuf", "Huit", "Sept"};

// The rows of a suit's table: its faces from the strongest to the weakest, with their points, the
// suit being trump or not (Coeur against the trump Coeur or Pique).
QString SuitColumn(bool trump, int row) {
    constexpr int Suit = 1;
    const int trumpSuit = trump ? Suit : 3;
    std::array<int, 8> offsets{0, 1, 2, 3, 4, 5, 6, 7};
    std::sort(offsets.begin(), offsets.end(), [trumpSuit](int a, int b) {
        return quorvane::PlayCodeOf(a + 1, trumpSuit) > quorvane::PlayCodeOf(b + 1, trumpSuit);
    });
    const int offset = offsets[static_cast<std::size_t>(row)];
    return QStringLiteral("<td>%1</td><td>%2</td>")
        .arg(QString::fromLatin1(Faces[static_cast<std::size_t>(offset)]))
        .arg(quorvane::PointsOf(offset + 1, trumpSuit));
}

} // namespace

QString RulesPageHtml() {
    QString rows;
    int total = 0;
    for (int row = 0; row < 8; ++row)
        rows +=
            QStringLiteral("<tr>") + SuitColumn(true, row) + SuitColumn(false, row) + QStringLiteral("</tr>");
    for (int dealCode = 1; dealCode <= 32; ++dealCode)
        total += quorvane::PointsOf(dealCode, 1);
    return QStringLiteral("<html><body><h1>Les règles en tableaux</h1>"
                          "<h2>Rang et valeur des cartes</h2><table border=\"1\" cellpadding=\"4\">"
                          "<tr><th>À l'atout</th><th>Points</th><th>Hors atout</th><th>Points</th></tr>"
                          "%1</table><p>Du plus fort au plus faible. Les cartes d'une donne valent "
                          "%2 points.</p><p><a href=\"Quorvane.html\">Retour à l'aide</a></p></body></html>")
        .arg(rows)
        .arg(total);
}
