// quorvane-card-faces DECK FOLDER: draws each card of the deck the desktop game uses, and its
// back, as the page's pictures FOLDER/AC.png... FOLDER/back.png, named by the protocol's card words.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Width of each picture: twice the largest card the page draws, sharp on a phone's dense screen.
constexpr int PictureWidth = 160;

bool DrawPicture(QSvgRenderer& deck, const QString& element, const QString& file) {
    const QRectF bounds = deck.boundsOnElement(element);
    if (bounds.isEmpty()) return false;
    QImage picture(PictureWidth, qRound(PictureWidth * bounds.height() / bounds.width()),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    deck.render(&painter, element, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    painter.end();
    return picture.save(file, "PNG", 9);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: quorvane-card-faces DECK.svgz FOLDER\n", stderr);
        return 2;
    }
    QSvgRenderer deck;
    if (!deck.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "quorvane-card-faces: cannot read the deck %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const char* const Ranks[][2] = {{"A", "1"},   {"R", "king"}, {"D", "queen"}, {"V", "jack"},
                                    {"10", "10"}, {"9", "9"},    {"8", "8"},     {"7", "7"}};
    const char* const Suits[][2] = {{"C", "heart"}, {"K", "diamond"}, {"P", "spade"}, {"T", "club"}};
    bool drawn = DrawPicture(deck, QStringLiteral("back"), folder + QStringLiteral("/back.png"));
    for (const auto& rank : Ranks)
        for (const auto& suit : Suits)
            drawn = drawn && DrawPicture(deck, QStringLiteral("%1_%2").arg(rank[1], suit[1]),
                                         QStringLiteral("%1/%2%3.png").arg(folder, rank[0], suit[0]));
    if (!drawn) std::fprintf(stderr, "quorvane-card-faces: a card is missing from %s\n", argv[1]);
    return drawn ? 0 : 1;
}
