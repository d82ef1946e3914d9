// Score keeping: the score each call leaves and the digit pictures its five
// boxes show, the rows that must not change, and a missing minus picture; and the
// sample set's digit pictures, which must read at a glance.

#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/scores.h"
#include "tests/support/testsupport.h"

#include <QImageReader>
#include <QTest>
#include <cmath>

namespace {

void openGameScreen(const GameFixture &fixture)
{
    writeGameFiles(fixture, [](int) { return QStringList(8, QStringLiteral("Text")); });
    writeDigitPictures(fixture);
    Form1.show();
}

void addscore(int contestant, std::int16_t points)
{
    if (contestant == 1)
        addscore1(points);
    if (contestant == 2)
        addscore2(points);
    if (contestant == 3)
        addscore3(points);
}

std::int32_t score(int contestant)
{
    return contestant == 1 ? gamestate.p1score : contestant == 2 ? gamestate.p2score : gamestate.p3score;
}

const std::array<tk::PictureBox *, 5> &row(int contestant)
{
    return contestant == 1 ? Form1->score1 : contestant == 2 ? Form1->score2 : Form1->score3;
}

// WCAG relative luminance of a colour.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb lighter, QRgb darker)
{
    return (luminance(lighter) + 0.05) / (luminance(darker) + 0.05);
}

} // namespace

class TestScores : public QObject
{
    Q_OBJECT

private slots:
    void showsScore_data();
    void showsScore();
    void missingMinusPictureStops();
    void sampleDigitPicturesStandOut_data();
    void sampleDigitPicturesStandOut();
};

void TestScores::showsScore_data()
{
    QTest::addColumn<int>("contestant");
    QTest::addColumn<QList<int>>("points"); // one call each, in order
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("boxes");

    QTest::newRow("0, back from 100") << 1 << QList<int>{100, -100} << 0 << "00000";
    QTest::newRow("100 from 0 points") << 2 << QList<int>{0} << 100 << "00100";
    QTest::newRow("0 points and 100 points alike") << 3 << QList<int>{0, 100} << 200 << "00200";
    QTest::newRow("4321") << 1 << QList<int>{4000, 0, 221} << 4321 << "04321";
    QTest::newRow("-100 from 0") << 2 << QList<int>{-100} << -100 << "0-100";
    QTest::newRow("-5") << 3 << QList<int>{0, -105} << -5 << "000-5";
    QTest::newRow("10000") << 1 << QList<int>{10000} << 10000 << "10000";
    QTest::newRow("-1000") << 2 << QList<int>{-1000} << -1000 << "-1000";
    QTest::newRow("-10000, sixth character not drawn") << 3 << QList<int>{-10000} << -10000 << "-1000";
    QTest::newRow("100000, sixth character not drawn")
        << 1 << QList<int>{32767, 32767, 32767, 1699} << 100000 << "10000";
    QTest::newRow("largest single call") << 2 << QList<int>{-32768} << -32768 << "-3276";
}

void TestScores::showsScore()
{
    QFETCH(int, contestant);
    QFETCH(QList<int>, points);
    QFETCH(int, score);
    QFETCH(QString, boxes);

    GameFixture fixture;
    openGameScreen(fixture);

    for (int p : points)
        QVERIFY(!fatalMessage([&] { addscore(contestant, std::int16_t(p)); }));

    QCOMPARE(::score(contestant), score);
    QCOMPARE(shownDigits(row(contestant)), boxes);
    // The other rows were never changed: they keep the built-in LED digit 0.
    for (int other = 1; other <= 3; ++other) {
        if (other != contestant) {
            QCOMPARE(::score(other), 0);
            QCOMPARE(shownDigits(row(other)), QStringLiteral("LLLLL"));
        }
    }
}

void TestScores::missingMinusPictureStops()
{
    GameFixture fixture;
    openGameScreen(fixture);
    fixture.remove(QStringLiteral("-.img"));

    QVERIFY(!fatalMessage([] { addscore3(0); }));
    QCOMPARE(shownDigits(Form1->score3), QStringLiteral("00100"));

    const std::optional<QString> message = fatalMessage([] { addscore3(-105); });

    QVERIFY(message);
    QVERIFY2(message->contains(QStringLiteral("-.img")), qPrintable(*message));
    QCOMPARE(gamestate.p3score, -5);
    // "000-5": the three zeros left of the minus are drawn, the rest keeps "00100".
    QCOMPARE(shownDigits(Form1->score3), QStringLiteral("00000"));
    QCOMPARE(shownDigits(Form1->score1), QStringLiteral("LLLLL"));
}

void TestScores::sampleDigitPicturesStandOut_data()
{
    QTest::addColumn<QString>("file");
    for (const QChar c : QStringLiteral("0123456789-"))
        QTest::newRow(qPrintable(c + QStringLiteral(".img"))) << c + QStringLiteral(".img");
}

// Bright dots on a grid of dim dots, 6 x 7 on a 4-pixel pitch, and lit against
// unlit at least 4.5:1, so that "00000" does not read as an empty panel.
void TestScores::sampleDigitPicturesStandOut()
{
    QFETCH(QString, file);
    QImageReader reader(QStringLiteral(ZEMBRIK_DATA_DIR "/") + file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(24, 30));

    QSet<QRgb> dots;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 6; ++column)
            dots.insert(image.pixel(4 * column + 1, 4 * row + 1));
    QVERIFY2(!dots.contains(qRgb(0, 0, 0)), "a place of the grid holds no dot");
    QCOMPARE(dots.size(), 2);
    const QRgb unlit = image.pixel(21, 1);  // the sixth column is never lit
    dots.remove(unlit);
    const QRgb lit = *dots.begin();
    QVERIFY2(contrast(lit, unlit) >= 4.5, qPrintable(QString::number(contrast(lit, unlit))));
}

QTEST_MAIN(TestScores)
#include "test_scores.moc"
