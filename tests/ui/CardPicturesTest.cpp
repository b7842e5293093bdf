// The disk cache of the card pictures: what a later start reads back, and the entries it must not
// trust (another version of the deck, a damaged file).
#include "pictures/CardPictures.h"
#include "pictures/PictureCache.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class CardPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aWrittenPictureIsReadBack();
    void damagedEntriesAreNotRead_data();
    void damagedEntriesAreNotRead();
    void anEntryOfAnotherVersionOfTheSourceIsNotRead();
    void aWarmCacheDrawsWithoutTheDeck();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString source_;
};

namespace {

QImage Sample() {
    QImage picture(7, 5, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, qRgba(x * 30, y * 50, 90, 255));
    return picture;
}

void Touch(const QString& path, const QDateTime& when) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

void CardPicturesTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    source_ = folder_->filePath(QStringLiteral("deck.svg"));
    QFile source(source_);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("<svg/>");
}

void CardPicturesTest::aWrittenPictureIsReadBack() {
    const TPictureCache cache(folder_->filePath(QStringLiteral("cache")), source_);
    QVERIFY(cache.Read(QStringLiteral("card1")).isNull());
    QVERIFY(!cache.Holds(QStringLiteral("card1")));
    cache.Write(QStringLiteral("card1"), Sample());
    QVERIFY(cache.Holds(QStringLiteral("card1")));
    QCOMPARE(cache.Read(QStringLiteral("card1")), Sample());
    // An opaque picture comes back opaque, as fast to paint as it was.
    const QImage opaque = Sample().convertToFormat(QImage::Format_RGB32);
    cache.Write(QStringLiteral("cloth"), opaque);
    QCOMPARE(cache.Read(QStringLiteral("cloth")), opaque);
}

void CardPicturesTest::damagedEntriesAreNotRead_data() {
    QTest::addColumn<qint64>("cutTo");     // the file's length after the damage; -1 keeps it
    QTest::addColumn<qint64>("flipAtEnd"); // a byte flipped so far from the end; 0 none
    QTest::addRow("empty file") << qint64(0) << qint64(0);
    QTest::addRow("header only") << qint64(20) << qint64(0);
    QTest::addRow("last pixel cut") << qint64(-4) << qint64(0);
    QTest::addRow("a pixel changed") << qint64(-1) << qint64(3);
}

void CardPicturesTest::damagedEntriesAreNotRead() {
    QFETCH(qint64, cutTo);
    QFETCH(qint64, flipAtEnd);
    const QString folder = folder_->filePath(QStringLiteral("cache"));
    const TPictureCache cache(folder, source_);
    cache.Write(QStringLiteral("card1"), Sample());
    QFile entry(folder + QStringLiteral("/card1.pic"));
    QVERIFY(entry.open(QIODevice::ReadWrite));
    if (cutTo != -1) QVERIFY(entry.resize(cutTo >= 0 ? cutTo : entry.size() + cutTo));
    if (flipAtEnd > 0) {
        QVERIFY(entry.seek(entry.size() - flipAtEnd));
        char byte;
        QVERIFY(entry.getChar(&byte));
        QVERIFY(entry.seek(entry.size() - flipAtEnd));
        QVERIFY(entry.putChar(char(byte ^ 0x10)));
    }
    entry.close();
    QVERIFY(cache.Read(QStringLiteral("card1")).isNull());
    // Written again, it is sound again.
    cache.Write(QStringLiteral("card1"), Sample());
    QCOMPARE(cache.Read(QStringLiteral("card1")), Sample());
}

void CardPicturesTest::anEntryOfAnotherVersionOfTheSourceIsNotRead() {
    const QString folder = folder_->filePath(QStringLiteral("cache"));
    Touch(source_, QDateTime::currentDateTime().addSecs(-100));
    TPictureCache(folder, source_).Write(QStringLiteral("card1"), Sample());
    Touch(source_, QDateTime::currentDateTime());
    const TPictureCache later(folder, source_);
    QVERIFY(!later.Holds(QStringLiteral("card1")));
    QVERIFY(later.Read(QStringLiteral("card1")).isNull());
}

void CardPicturesTest::aWarmCacheDrawsWithoutTheDeck() {
    const QString deck = folder_->filePath(QStringLiteral("paris.svgz"));
    QVERIFY(QFile::copy(TCardPictures::DeckPath(), deck));
    const QString cache = folder_->filePath(QStringLiteral("cache"));
    const QSize pixels(51, 77);
    const QImage drawn = TCardPictures(deck, cache).Picture(5, pixels);
    QCOMPARE(drawn.size(), pixels);

    // The same file as far as the cache can tell, but the deck inside cannot be read: the pictures
    // the cache holds come from it, and the others cannot be drawn.
    const QDateTime modified = QFileInfo(deck).lastModified();
    QFile file(deck);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.write(QByteArray(file.size(), 'x')) == file.size());
    file.close();
    Touch(deck, modified);
    const TCardPictures warm(deck, cache);
    QVERIFY(warm.Load());
    QCOMPARE(warm.Picture(5, pixels), drawn);
    QVERIFY(warm.Picture(6, pixels).isNull());
}

QTEST_MAIN(CardPicturesTest)
#include "CardPicturesTest.moc"
