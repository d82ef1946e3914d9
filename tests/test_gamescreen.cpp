// The game screen as it loads: every control at its place and in its tab order,
// the focus, the name boxes, the timers, the opening comment, the centring, and
// leaving by File > Exit.

#include "game/gamescreen.h"
#include "game/prizewindow.h"
#include "game/unscramble.h"
#include "tests/support/testsupport.h"
#include "toolkit/twips.h"

#include <QMenuBar>
#include <QTest>
#include <cmath>

namespace {

// The clear texts of question record n.
QStringList questionRecord(int n)
{
    // Each record has its own question text; writeGameFiles stores all of them in stored form.
    return {QStringLiteral("Question %1?").arg(n), QStringLiteral("First"),
            QStringLiteral("Second"), QStringLiteral("Third"), QStringLiteral("**Right"),
            QStringLiteral("Wrong"), QStringLiteral("Wrong too"), QStringLiteral("Too late")};
}

GameScreen &openGameScreen(const GameFixture &fixture)
{
    writeGameFiles(fixture, questionRecord);
    GameScreen &screen = Form1.show();
    // Focus and tab checks need the screen active; if it is not, only a warning is given here and
    // those checks fail later.
    if (!QTest::qWaitForWindowActive(&screen))
        qWarning("the game screen did not become the active window");
    return screen;
}

QWidget *controlNamed(const GameScreen &s, const QString &name)
{
    // Keys follow the form's "name(index)" style; an unknown name gives nullptr, which the
    // caller's QVERIFY rejects.
    QHash<QString, QWidget *> controls{
        {"p1talk(0)", s.p1talk[0]}, {"p1talk(1)", s.p1talk[1]}, {"p1talk(2)", s.p1talk[2]},
        {"answera", s.answera}, {"answerb", s.answerb}, {"answerc", s.answerc},
        {"backpic", s.backpic}, {"question", s.question},
        {"Image1", s.Image1}, {"Image2", s.Image2}, {"Image3", s.Image3}, {"Image4", s.Image4},
    };
    for (int i = 0; i < 3; ++i) {
        controls.insert(QStringLiteral("Picture1(%1)").arg(i), s.Picture1[i]);
        controls.insert(QStringLiteral("Picture2(%1)").arg(i), s.Picture2[i]);
        controls.insert(QStringLiteral("picture3(%1)").arg(i), s.picture3[i]);
    }
    for (int i = 0; i < 5; ++i) {
        controls.insert(QStringLiteral("score1(%1)").arg(i), s.score1[i]);
        controls.insert(QStringLiteral("score2(%1)").arg(i), s.score2[i]);
        controls.insert(QStringLiteral("score3(%1)").arg(i), s.score3[i]);
    }
    for (int i = 0; i < 2; ++i)
        controls.insert(QStringLiteral("timr(%1)").arg(i), s.timr[i]);
    return controls.value(name);
}

int pixels(int twips)
{
    // At 15 twips per pixel 852 twips is 56.8, rounded to 57, and 375 is exactly 25.
    return int(std::lround(twips / 15.0));
}

void pressTab()
{
    // With no widget given, QTest sends the key to the widget that has the focus, as a real key
    // press would go.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
}

} // namespace

class TestGameScreen : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void focusStartsOnTheFirstFigureAndTabMovesOn();
    void nameBoxesShowTheRosterAndAreReadOnly();
    void timersAndOpeningCommentAfterLoad();
    void windowIsCentred();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void exitClosesAnOpenPrizeWindow();
    void closeRequestsWithThePrizeWindowOpen();
    void exitDuringAQuestionStopsTheTimers();
};

void TestGameScreen::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    QTest::addColumn<int>("tab");     // -1: never holds the focus

    const auto row = [](const QString &name, int left, int top, int width, int height, int tab) {
        // The control's name doubles as the row's name in the test output.
        QTest::newRow(qPrintable(name)) << name << QRect(left, top, width, height) << tab;
    };
    row("Picture1(0)", 240, 120, 852, 1572, 0);
    row("Picture1(1)", 2880, 120, 852, 1572, 1);
    row("Picture1(2)", 5370, 120, 852, 1572, 2);
    row("p1talk(0)", 960, 120, 1455, 375, 3);
    row("p1talk(1)", 3600, 120, 1455, 375, 4);
    row("p1talk(2)", 6120, 120, 1455, 375, 5);
    for (int i = 0; i < 5; ++i) {
        // Score boxes step 360 twips to the right: score1(4) starts at 315 + 4 * 360 = 1755; each
        // row of five takes the next five tab places.
        row(QStringLiteral("score1(%1)").arg(i), 315 + 360 * i, 1920, 375, 495, 6 + i);
        row(QStringLiteral("score2(%1)").arg(i), 2835 + 360 * i, 1920, 375, 495, 11 + i);
        row(QStringLiteral("score3(%1)").arg(i), 5370 + 360 * i, 1920, 375, 495, 16 + i);
    }
    row("Picture2(0)", 1200, 960, 735, 735, 21);
    row("Picture2(1)", 3840, 960, 735, 735, 22);
    row("Picture2(2)", 6360, 960, 735, 735, 23);
    row("answera", 3840, 4080, 3855, 375, 24);
    row("answerb", 3840, 4560, 3855, 375, 25);
    row("answerc", 3840, 5040, 3855, 375, 26);
    row("timr(0)", 1770, 4335, 375, 495, 27);
    row("timr(1)", 2130, 4335, 375, 495, 28);
    row("backpic", 1080, 2760, 5895, 1215, 29);
    // The question label lies inside backpic, so its place is measured from backpic's corner.
    row("question", 0, 0, 5895, 1095, -1); // inside backpic
    row("picture3(0)", 3240, 4080, 510, 375, -1);
    row("picture3(1)", 3240, 4560, 510, 375, -1);
    row("picture3(2)", 3240, 5040, 510, 375, -1);
    row("Image2", 120, 1680, 2172, 900, -1);
    row("Image3", 2640, 1680, 2172, 900, -1);
    row("Image4", 5160, 1680, 2172, 900, -1);
    row("Image1", 120, 4080, 2892, 1572, -1);
}

void TestGameScreen::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(int, tab);

    GameFixture fixture;
    GameScreen &screen = openGameScreen(fixture);
    // 7860 / 15 = 524 and 5730 / 15 = 382 pixels.
    QCOMPARE(screen.client()->size(), QSize(524, 382)); // 7860 x 5730 twips

    QWidget *control = controlNamed(screen, name);
    QVERIFY(control);
    // Every control but the question label sits directly on the client area.
    QCOMPARE(control->parentWidget(), name == QLatin1String("question") ? screen.backpic : screen.client());
    QCOMPARE(control->geometry(),
             QRect(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height())));
    QVERIFY(control->isVisible());

    if (tab < 0) {
        // A control outside the tab order must not take the focus at all.
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        return;
    }
    // Its place in the tab order, reached from Picture1(0) by real Tab keys.
    QCOMPARE(QApplication::focusWidget(), screen.Picture1[0]);
    // The number of Tab presses equals the control's place in the tab order.
    for (int i = 0; i < tab; ++i)
        pressTab();
    QCOMPARE(QApplication::focusWidget(), control);
}

void TestGameScreen::focusStartsOnTheFirstFigureAndTabMovesOn()
{
    GameFixture fixture;
    GameScreen &screen = openGameScreen(fixture);
    QCOMPARE(QApplication::activeWindow(), &screen);
    QCOMPARE(QApplication::focusWidget(), screen.Picture1[0]);

    // From the last figure, tab place 2, one Tab reaches the first name box, tab place 3.
    screen.Picture1[2]->setFocus();
    pressTab();
    QCOMPARE(QApplication::focusWidget(), screen.p1talk[0]);
}

void TestGameScreen::nameBoxesShowTheRosterAndAreReadOnly()
{
    GameFixture fixture;
    // Slot 0 has no name box; slots 1 to 3 feed p1talk(0) to p1talk(2), an empty name gives an
    // empty box, and characters outside Latin-1 stay as they are.
    gamestate.pname = {QStringLiteral("slot 0 is never used"), QStringLiteral("Ann"), QString(),
                       QString::fromUtf8("\u00c7elik \u20ac")};
    GameScreen &screen = openGameScreen(fixture);
    QCOMPARE(screen.p1talk[0]->text(), QStringLiteral("Ann"));
    QCOMPARE(screen.p1talk[1]->text(), QString());
    QCOMPARE(screen.p1talk[2]->text(), QString::fromUtf8("\u00c7elik \u20ac"));

    // Tab onto a name box and type: neither the box nor the game changes.
    screen.Picture1[2]->setFocus();
    pressTab();
    QCOMPARE(QApplication::focusWidget(), screen.p1talk[0]);
    // Letters, a digit and Backspace typed into the focused name box change neither its text nor
    // the game: canbuzz stays 0 and no sound is recorded.
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("xb1"));
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Backspace);
    QCOMPARE(screen.p1talk[0]->text(), QStringLiteral("Ann"));
    QVERIFY(screen.p1talk[0]->isReadOnly());
    QCOMPARE(gamestate.canbuzz, std::int16_t(0));
    QVERIFY(fixture.sounds.isEmpty());
}

void TestGameScreen::timersAndOpeningCommentAfterLoad()
{
    GameFixture fixture;
    // Second 41 picks "Comment 42".
    fixture.setSecond(41);
    GameScreen &screen = openGameScreen(fixture);
    QVERIFY(screen.Timer1->isEnabled());
    QCOMPARE(screen.Timer1->intervalMs(), 10000);
    QVERIFY(!screen.Timer2->isEnabled());
    QCOMPARE(screen.Timer2->intervalMs(), 1000);
    QCOMPARE(screen.question->caption(), QStringLiteral("Comment 42"));
    // Nothing else of the game has started.
    QVERIFY(screen.answera->text().isEmpty());
    QCOMPARE(gamestate.qnum, std::int16_t(0));
    // Loading leaves the question slots in stored form; nothing is unscrambled until a question
    // opens.
    QCOMPARE(gamestate.quest[1], scramble(QStringLiteral("Question 1?")));
}

void TestGameScreen::windowIsCentred()
{
    GameFixture fixture;
    // A 1024 x 768 screen is 15360 x 11520 twips at 15 twips per pixel.
    tk::setScreenSizeOverride(QSize(1024, 768));
    GameScreen &screen = openGameScreen(fixture);
    QCOMPARE(screen.widthTwips(), 7860);
    // (15360 - 7860) / 2 = 3750 twips, which is the 250 pixels checked below.
    QCOMPARE(screen.leftTwips(), (15360 - 7860) / 2.0);
    QCOMPARE(screen.topTwips(), (11520 - screen.heightTwips()) / 2.0);
    QCOMPARE(screen.x(), 250);
    // The gaps above and below may differ by a pixel of rounding.
    QVERIFY(qAbs(screen.y() - (768 - screen.y() - screen.height())) <= 1);
}

void TestGameScreen::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu item") << "menu item";
    QTest::newRow("Alt+F, X") << "keys";
    QTest::newRow("close request from the desktop") << "close request";
}

void TestGameScreen::exitEndsTheProgram()
{
    QFETCH(QString, how);

    GameFixture fixture;
    GameScreen &screen = openGameScreen(fixture);
    QCOMPARE(screen.File_menu->title(), QStringLiteral("&File"));
    QCOMPARE(screen.exit_menu->text(), QStringLiteral("E&xit"));
    if (how == u"keys") {
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_F, Qt::AltModifier);
        // QTRY waits until the File menu has actually opened as the active popup before X picks
        // E&xit.
        QTRY_COMPARE(QApplication::activePopupWidget(), screen.File_menu);
        QTest::keyClick(screen.File_menu, Qt::Key_X);
    } else if (how == u"close request") {
        requestClose(&screen);
    } else {
        screen.exit_menu->trigger();
    }
    // QTRY waits because the close request may be handled later through the event loop.
    QTRY_VERIFY(!Form1.isLoaded());
    QVERIFY(fixture.ended);
}

void TestGameScreen::exitClosesAnOpenPrizeWindow()
{
    GameFixture fixture;
    GameScreen &screen = openGameScreen(fixture);
    Form2.show();
    QVERIFY(Form2.isLoaded());
    screen.exit_menu->trigger();
    // Exit unloads the prize window along with the game screen.
    QVERIFY(!Form2.isLoaded());
    QVERIFY(!Form1.isLoaded());
    QVERIFY(tk::loadedForms().isEmpty());
    QVERIFY(fixture.ended);
}

// The prize window ignores a close request (the next question closes it); the
// game screen's does what File > Exit does.
void TestGameScreen::closeRequestsWithThePrizeWindowOpen()
{
    GameFixture fixture;
    GameScreen &screen = openGameScreen(fixture);
    Form2.show();
    // The prize window stays loaded and visible, and the game screen is not touched.
    requestClose(Form2.get());
    QVERIFY(Form2.isLoaded());
    QVERIFY(Form2->isVisible());
    QVERIFY(screen.isVisible());

    requestClose(&screen);
    QVERIFY(tk::loadedForms().isEmpty());
    QVERIFY(fixture.ended);
}

void TestGameScreen::exitDuringAQuestionStopsTheTimers()
{
    GameFixture fixture;
    GameScreen &screen = openGameScreen(fixture);
    screen.Timer1_Timer(); // the first question opens: the countdown runs
    QVERIFY(screen.Timer2->isEnabled());
    QVERIFY(!screen.Timer1->isEnabled());

    // A QPointer turns null when its timer is destroyed, so it can be checked after the window
    // goes.
    QPointer<tk::Timer> timer1 = screen.Timer1, timer2 = screen.Timer2;
    screen.exit_menu->trigger();
    QVERIFY(!Form1.isLoaded());
    QVERIFY(fixture.ended);
    // Right after Exit each timer is either gone already or no longer enabled.
    QVERIFY(!timer1 || !timer1->isEnabled());
    QVERIFY(!timer2 || !timer2->isEnabled());
    // Once the posted deletions are delivered, both timers are gone with the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timer1 && !timer2); // gone with the window
}

QTEST_MAIN(TestGameScreen)
#include "test_gamescreen.moc"
