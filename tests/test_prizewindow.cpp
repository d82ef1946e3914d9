// The prize window: its size, its place in the middle of any screen, an empty
// picture at every opening, and a prize picture stretched over the square box.

#include "game/prizewindow.h"
#include "tests/support/testsupport.h"
#include "toolkit/twips.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// QTEST_MAIN below runs these private slots. Each one starts from its own GameFixture, and
// centredOnScreen runs once for each row its _data slot adds.
class TestPrizeWindow : public QObject
{
    Q_OBJECT

private slots:
    void centredOnScreen_data();
    void centredOnScreen();
    void opensEmptyFromDesignEachTime();
    void stretchesPictureToSquare();
};

void TestPrizeWindow::centredOnScreen_data()
{
    QTest::addColumn<QSize>("screen"); // pixels

    // The expected place in twips is (screen pixels * 15 - window twips) / 2. For 1024 x 768 that
    // is (15360 - 3735) / 2 = 5812.5 across and (11520 - 3750) / 2 = 3885 down.
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("odd sizes 801 x 601") << QSize(801, 601);
    // This screen is the same size as the window, so both offsets come out as 0.
    QTest::newRow("as large as the window") << QSize(249, 250);
    // Here left is (2400 - 3735) / 2 = -667.5 twips, so the window hangs partly off the screen but
    // is still centred.
    QTest::newRow("smaller than the window") << QSize(160, 120);
}

void TestPrizeWindow::centredOnScreen()
{
    QFETCH(QSize, screen);

    GameFixture fixture;
    // This is set before show so that the placement reads this screen size.
    tk::setScreenSizeOverride(screen);

    Form2.show();

    // 249 x 250 pixels at 15 twips per pixel gives 3735 x 3750 twips.
    QCOMPARE(Form2->size(), QSize(249, 250));
    QCOMPARE(Form2->widthTwips(), 3735);
    QCOMPARE(Form2->heightTwips(), 3750);
    // The picture box is a 249-pixel square at the top, leaving the window's 250th row below it.
    QCOMPARE(Form2->Image1->geometry(), QRect(0, 0, 249, 249));
    // The comparison is against a halved double, so odd screen sizes keep their half twip.
    QCOMPARE(Form2->leftTwips(), (screen.width() * 15 - 3735) / 2.0);
    QCOMPARE(Form2->topTwips(), (screen.height() * 15 - 3750) / 2.0);
    // The window's centre is the screen's, to the pixel; never the design place.
    const QRect frame = Form2->geometry();
    // This checks 2x + w = W within one pixel. For a screen 601 high, (601 - 250) / 2 = 175.5, so
    // a top of 175 or 176 passes, giving -1 or 1.
    QVERIFY2(qAbs(2 * frame.x() + frame.width() - screen.width()) <= 1, qPrintable(QString::number(frame.x())));
    QVERIFY2(qAbs(2 * frame.y() + frame.height() - screen.height()) <= 1, qPrintable(QString::number(frame.y())));
}

void TestPrizeWindow::opensEmptyFromDesignEachTime()
{
    GameFixture fixture;
    tk::setScreenSizeOverride(QSize(1000, 700));

    Form2.show();
    QVERIFY(Form2->Image1->picture().isNull());
    QPixmap prize(40, 40);
    prize.fill(Qt::yellow);
    Form2->Image1->setPicture(prize);
    Form2->setLeftTwips(0); // nothing of this opening may carry over to the next
    // A guarded pointer goes null once the first window is deleted, which shows that unloading
    // destroys it.
    const QPointer<PrizeWindow> first = Form2.get();

    Form2.unload();
    QVERIFY(!Form2.isLoaded());
    QVERIFY(first->isHidden());
    // Unloading hides the window at once, but deletion waits for the deferred-delete event that
    // this call delivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // With a new screen size, the second opening must centre again at (9600 - 3735) / 2 = 2932.5
    // and (7200 - 3750) / 2 = 1725. It must not keep the first place or the left of 0.
    tk::setScreenSizeOverride(QSize(640, 480));
    Form2.show();

    QVERIFY(Form2.isLoaded());
    QVERIFY(Form2->isVisible());
    // The yellow picture set on the first window does not carry over to the new one.
    QVERIFY(Form2->Image1->picture().isNull());
    QCOMPARE(Form2->leftTwips(), (640 * 15 - 3735) / 2.0);
    QCOMPARE(Form2->topTwips(), (480 * 15 - 3750) / 2.0);
}

void TestPrizeWindow::stretchesPictureToSquare()
{
    GameFixture fixture;
    Form2.show();

    // Wide and smaller than the box: four coloured quarters.
    QImage prize(40, 10, QImage::Format_RGB32);
    QPainter painter(&prize);
    painter.fillRect(0, 0, 20, 5, Qt::red);
    painter.fillRect(20, 0, 20, 5, Qt::blue);
    painter.fillRect(0, 5, 20, 5, Qt::green);
    painter.fillRect(20, 5, 20, 5, Qt::yellow);
    // Painting ends here, before the image is turned into a pixmap.
    painter.end();
    // The picture is stretched without keeping its shape, so each 20 x 5 quarter fills about 124 x
    // 124 of the box. A scale that kept the 4:1 shape would leave the lower samples outside the
    // picture.
    Form2->Image1->setPicture(QPixmap::fromImage(prize));

    const QImage drawn = Form2->Image1->grab().toImage();
    QCOMPARE(drawn.size(), QSize(249, 249));
    // Samples sit at the centre of each quarter (62 and 186) and two pixels in from each corner,
    // clear of the seams near 124.
    const struct {
        QPoint at;
        QColor colour;
    } samples[] = {
        {{2, 2}, Qt::red},      {{62, 62}, Qt::red},     {{186, 62}, Qt::blue},   {{246, 2}, Qt::blue},
        {{62, 186}, Qt::green}, {{2, 246}, Qt::green},   {{186, 186}, Qt::yellow}, {{246, 246}, Qt::yellow},
    };
    // On a mismatch, the message names the point and the colour that was actually drawn.
    for (const auto &sample : samples)
        QVERIFY2(drawn.pixelColor(sample.at) == sample.colour,
                 qPrintable(QStringLiteral("at %1, %2: %3").arg(sample.at.x()).arg(sample.at.y())
                                .arg(drawn.pixelColor(sample.at).name())));
}

QTEST_MAIN(TestPrizeWindow)
#include "test_prizewindow.moc"
