// The title screen: its creation steps and their failures, and what real mouse
// clicks, keys and pointer moves do on it. Clicks and moves go through the
// window system, so they reach whatever control lies under the point.
#define QTEST_QPA_MOUSE_HANDLING

#include "front/namesdialog.h"
#include "front/titlescreen.h"
#include "tests/support/testsupport.h"
#include "toolkit/form.h"
#include "toolkit/sound.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QWindow>
#include <QTest>
#include <cmath>

namespace {

// A point of the title screen given in twips from its top-left corner.
QPoint atTwips(int left, int top)
{
    return {left / tk::kTwipsPerPixel, top / tk::kTwipsPerPixel};
}

// Places on the title screen, from its design.
const QPoint kPlayCentre = atTwips(1680 + 1485 / 2, 2520 + 495 / 2);
const QPoint kPlayOverPicture = atTwips(1680 + 700, 2520 + 60); // PLAY lies in front of the picture's lower edge
const QPoint kQuitCentre = atTwips(4080 + 1410 / 2, 2520 + 585 / 2);
const QPoint kQuitOverPicture = atTwips(4080 + 700, 2520 + 60);
const QPoint kPicture = atTwips(6960 / 2, 2640 / 2);
const QPoint kPictureNextToPlay = atTwips(1500, 2580); // the picture's lower edge, left of PLAY
const QPoint kNotice = atTwips(960 + 5295 / 2, 3120 + 255 / 2);
const QPoint kBetweenButtons = atTwips(3600, 2900);
const QPoint kCorner = atTwips(60, 3400);

const QSize kScreen{1000, 700}; // pixels: 15000 x 10500 twips

// Opens the title screen on a valid title picture and waits until it is seen.
void openTitleScreen(const GameFixture &fixture)
{
    writePicture(fixture, QStringLiteral("splash.zbk"), Qt::darkCyan, {40, 20});
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
}

QWindow *titleWindow()
{
    return splash->windowHandle();
}

bool isArrowPointer(const QCursor &cursor)
{
    if (cursor.shape() != Qt::BitmapCursor || cursor.hotSpot() != QPoint(4, 4))
        return false;
    const QImage arrow = cursor.pixmap().toImage();
    if (arrow.size() != QSize(32, 32) || arrow.pixelColor(4, 4).alpha() != 255)
        return false;
    // The hot spot is the arrow's tip: nothing of it lies above or left of it.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x < 4 || y < 4) && arrow.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

} // namespace

class TitleScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void creationSteps_data();
    void creationSteps();
    void unreadableTitlePicture_data();
    void unreadableTitlePicture();
    void titleSoundNotPlayable_data();
    void titleSoundNotPlayable();
    void clicks_data();
    void clicks();
    void keysDoNothing();
    void closeRequestQuits();
    void pointer();
};

// Centred, then the title picture stretched into Image1, then the title sound,
// all before the window is first seen; the file's content tells its format.
void TitleScreenTest::creationSteps_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Windows bitmap, small") << QByteArray("BMP") << QSize(7, 3) << QColor(10, 200, 30);
    QTest::newRow("PNG, wider than the box") << QByteArray("PNG") << QSize(900, 40) << QColor(200, 20, 140);
}

void TitleScreenTest::creationSteps()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    GameFixture fixture;
    tk::setScreenSizeOverride(kScreen);
    fixture.write(QStringLiteral("splash.zbk"), encoded(filled(size, colour), format.constData()));

    // What the window held when the title sound was started.
    bool pictureAtSound = false;
    bool visibleAtSound = true;
    double leftAtSound = NAN;
    double topAtSound = NAN;
    tk::setSoundRecorder([&](const QString &name) {
        fixture.sounds << name;
        pictureAtSound = !splash->Image1->picture().isNull();
        visibleAtSound = splash->isVisible();
        leftAtSound = splash->leftTwips();
        topAtSound = splash->topTwips();
    });

    QCOMPARE(fatalMessage([] { splash.show(); }), std::nullopt);

    QCOMPARE(fixture.sounds, QStringList{QStringLiteral("zembrik.snd")});
    QVERIFY(pictureAtSound);
    QVERIFY(!visibleAtSound);
    QCOMPARE(leftAtSound, (15000 - 6960) / 2.0);
    QCOMPARE(topAtSound, (10500 - 3465) / 2.0);
    QCOMPARE(splash->pos(), QPoint(268, 235));
    QVERIFY(splash->isVisible());
    QCOMPARE(tk::loadedForms().size(), 1);

    // The whole box shows the picture, whatever its proportions.
    QCOMPARE(splash->Image1->picture().size(), size);
    const QImage shown = splash->Image1->grab().toImage();
    QCOMPARE(shown.size(), QSize(464, 176));
    for (const QPoint corner : {QPoint(0, 0), QPoint(463, 0), QPoint(0, 175), QPoint(463, 175), QPoint(232, 88)})
        QCOMPARE(shown.pixelColor(corner), colour);

    // The notice stays on one line within its label.
    const tk::Label *notice = splash->Label1;
    QVERIFY(!notice->caption().isEmpty());
    QVERIFY(!notice->caption().contains(QLatin1Char('\n')));
    QVERIFY(notice->fontMetrics().horizontalAdvance(notice->caption()) <= notice->width());
}

// No readable title picture: the program stops in the picture step with a
// message naming the file, after centring and before any sound, unseen.
void TitleScreenTest::unreadableTitlePicture_data()
{
    QTest::addColumn<std::optional<QByteArray>>("content"); // none: no such file
    QTest::newRow("missing") << std::optional<QByteArray>();
    QTest::newRow("text") << std::optional<QByteArray>("Zembrik title picture\r\n");
    QTest::newRow("empty") << std::optional<QByteArray>("");
}

void TitleScreenTest::unreadableTitlePicture()
{
    QFETCH(std::optional<QByteArray>, content);
    GameFixture fixture;
    tk::setScreenSizeOverride(kScreen);
    fixture.remove(QStringLiteral("splash.zbk"));
    if (content)
        fixture.write(QStringLiteral("splash.zbk"), *content);

    const std::optional<QString> message = fatalMessage([] { splash.show(); });

    QVERIFY(message);
    QVERIFY2(message->contains(QStringLiteral("splash.zbk")), qPrintable(*message));
    QCOMPARE(fixture.sounds, QStringList());
    QVERIFY(splash.isLoaded());
    QCOMPARE(splash->leftTwips(), (15000 - 6960) / 2.0);
    QVERIFY(!splash->isVisible());
    QVERIFY(!Form3.isLoaded());
    QCOMPARE(tk::loadedForms().size(), 1);
}

// The real sound call, not the recorder: a title sound that is missing or not a
// sound is not reported, and the title screen works as usual.
void TitleScreenTest::titleSoundNotPlayable_data()
{
    QTest::addColumn<std::optional<QByteArray>>("content");
    QTest::newRow("missing") << std::optional<QByteArray>();
    QTest::newRow("not a sound") << std::optional<QByteArray>("not a wave file");
}

void TitleScreenTest::titleSoundNotPlayable()
{
    QFETCH(std::optional<QByteArray>, content);
    GameFixture fixture;
    tk::setSoundRecorder(nullptr);
    fixture.remove(QStringLiteral("zembrik.snd"));
    if (content)
        fixture.write(QStringLiteral("zembrik.snd"), *content);
    writePicture(fixture, QStringLiteral("splash.zbk"), Qt::darkCyan, {40, 20});

    QCOMPARE(fatalMessage([] { splash.show(); }), std::nullopt);
    QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
    QVERIFY(!splash->Image1->picture().isNull());

    QTest::mouseClick(titleWindow(), Qt::LeftButton, {}, kPlayCentre);
    QVERIFY(Form3.isLoaded());
    QVERIFY(!splash.isLoaded());
    QVERIFY(!fixture.ended);
}

// PLAY hands over to the names dialog without the program ending on the way;
// QUIT ends the program; anywhere else a click does nothing.
void TitleScreenTest::clicks_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("leadsTo"); // "names", "end" or "" (nothing)
    QTest::newRow("PLAY") << kPlayCentre << QStringLiteral("names");
    QTest::newRow("PLAY where it covers the picture") << kPlayOverPicture << QStringLiteral("names");
    QTest::newRow("QUIT") << kQuitCentre << QStringLiteral("end");
    QTest::newRow("QUIT where it covers the picture") << kQuitOverPicture << QStringLiteral("end");
    QTest::newRow("title picture") << kPicture << QString();
    QTest::newRow("title picture beside PLAY") << kPictureNextToPlay << QString();
    QTest::newRow("notice") << kNotice << QString();
    QTest::newRow("background between PLAY and QUIT") << kBetweenButtons << QString();
    QTest::newRow("background in the corner") << kCorner << QString();
}

void TitleScreenTest::clicks()
{
    QFETCH(QPoint, point);
    QFETCH(QString, leadsTo);
    GameFixture fixture;
    tk::setScreenSizeOverride(kScreen);
    openTitleScreen(fixture);
    const QPointer<TitleScreen> title = splash.get();

    QTest::mouseClick(titleWindow(), Qt::LeftButton, {}, point);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The title sound is never stopped by another.
    QCOMPARE(fixture.sounds, QStringList{QStringLiteral("zembrik.snd")});
    if (leadsTo.isEmpty()) {
        QVERIFY(splash.isLoaded());
        QVERIFY(splash->isVisible());
        QVERIFY(!Form3.isLoaded());
        QVERIFY(!fixture.ended);
    } else if (leadsTo == QLatin1String("names")) {
        QVERIFY(!fixture.ended);
        QVERIFY(!splash.isLoaded());
        QVERIFY(title.isNull());
        QVERIFY(Form3.isLoaded());
        QVERIFY(Form3->isVisible());
        QCOMPARE(tk::loadedForms(), QList<tk::Form *>{Form3.get()});
        QCOMPARE(Form3->Label1->caption(), QStringLiteral("What is Player 1's Name?"));
        QCOMPARE(Form3->leftTwips(), (15000 - 4575) / 2.0);
        QVERIFY(QTest::qWaitForWindowActive(Form3.get()));
        QCOMPARE(QApplication::focusWidget(), Form3->Text1);
    } else {
        QVERIFY(fixture.ended);
        QVERIFY(!splash.isLoaded());
        QVERIFY(!Form3.isLoaded());
        QVERIFY(tk::loadedForms().isEmpty());
    }
}

void TitleScreenTest::keysDoNothing()
{
    GameFixture fixture;
    openTitleScreen(fixture);
    QVERIFY(QTest::qWaitForWindowActive(splash.get()));

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                              Qt::Key_P, Qt::Key_Q, Qt::Key_A, Qt::Key_1, Qt::Key_F4})
        QTest::keyClick(titleWindow(), key);
    QTest::keyClick(titleWindow(), Qt::Key_Q, Qt::AltModifier);

    QVERIFY(splash.isLoaded());
    QVERIFY(splash->isVisible());
    QVERIFY(!Form3.isLoaded());
    QVERIFY(!fixture.ended);
    QCOMPARE(splash->focusWidget(), nullptr);
}

// A close request from the desktop does what QUIT does.
void TitleScreenTest::closeRequestQuits()
{
    GameFixture fixture;
    openTitleScreen(fixture);
    requestClose(splash.get());
    QVERIFY(fixture.ended);
    QVERIFY(!splash.isLoaded());
    QVERIFY(!Form3.isLoaded());
}

// The arrow pointer over PLAY and QUIT, the standard pointer elsewhere, as the
// mouse moves across the window.
void TitleScreenTest::pointer()
{
    GameFixture fixture;
    openTitleScreen(fixture);
    QWindow *window = titleWindow();
    QTest::mouseMove(window, kCorner); // the mouse enters the window

    const struct {
        const char *place;
        QPoint point;
        bool arrow;
    } path[] = {
        {"PLAY", kPlayCentre, true},
        {"title picture", kPicture, false},
        {"QUIT", kQuitCentre, true},
        {"between PLAY and QUIT", kBetweenButtons, false},
        {"PLAY over the picture", kPlayOverPicture, true},
        {"picture beside PLAY", kPictureNextToPlay, false},
        {"QUIT over the picture", kQuitOverPicture, true},
        {"notice", kNotice, false},
        {"corner", kCorner, false},
    };
    for (const auto &step : path) {
        QTest::mouseMove(window, step.point);
        const QCursor cursor = window->cursor();
        if (step.arrow)
            QVERIFY2(isArrowPointer(cursor), step.place);
        else
            QVERIFY2(cursor.shape() == Qt::ArrowCursor, step.place);
    }
}

QTEST_MAIN(TitleScreenTest)
#include "test_titlescreen.moc"
