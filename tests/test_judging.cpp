// Buzzing in and judging on the game screen: the contestants' keys as real key
// events on the focused control, the sound each step starts, what an answer
// shows and scores, the prize window, and where a bad outcome text stops.

#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/prizewindow.h"
#include "game/unscramble.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kLaser = QStringLiteral("laser.snd");
const QString kClap = QStringLiteral("clap.snd");
const QString kBuzzer = QStringLiteral("buzzer.snd");

// The right, wrong and prize pictures are told apart by their colour.
const QColor kRightColour(0, 200, 0);
const QColor kWrongColour(200, 0, 0);
const QColor kPrize1Colour(0, 0, 200);
const QColor kPrize2Colour(200, 200, 0);

QColor colourOf(const QPixmap &picture)
{
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(0, 0);
}

// Question n in clear form: question, three answers, three outcomes, time-up text.
QStringList clearRecord(int n)
{
    return {QStringLiteral("Question %1").arg(n),
            QStringLiteral("Answer %1a").arg(n),
            QStringLiteral("Answer %1b").arg(n),
            QStringLiteral("Answer %1c").arg(n),
            QStringLiteral("**Right you are"),
            QStringLiteral("Not this one"),
            QStringLiteral("@#0250prize1.img"),
            QStringLiteral("Time is up %1").arg(n)};
}

const QStringList kDefaultOutcomes = clearRecord(1).mid(4, 3);

// A working directory whose question 1 (drawn at second 00) has the given
// outcome texts for the keys 1, 2 and 3, with the pictures and comments the
// game needs.
void writeGame(const GameFixture &fixture, const QStringList &outcomes = kDefaultOutcomes)
{
    writeGameFiles(fixture, [&](int n) {
        QStringList record = clearRecord(n);
        if (n == 1)
            for (int i = 0; i < 3; ++i)
                record[4 + i] = outcomes[i];
        return record;
    });
    writeDigitPictures(fixture);
    writePicture(fixture, QStringLiteral("right.img"), kRightColour);
    writePicture(fixture, QStringLiteral("wrong.img"), kWrongColour);
    writePicture(fixture, QStringLiteral("prize1.img"), kPrize1Colour);
    writePicture(fixture, QStringLiteral("prize2.img"), kPrize2Colour);
}

const QStringList kNames = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Lou")};

// Opens the game screen with the roster names and waits until it is the active
// window with the focus on the first contestant figure.
bool openGame(const QStringList &names = kNames)
{
    for (int i = 0; i < 3; ++i)
        gamestate.pname[i + 1] = names[i];
    Form1.show();
    return QTest::qWaitForWindowActive(Form1.get()) && QApplication::focusWidget() == Form1->Picture1[0];
}

// Types each character as a real key event, delivered wherever the keyboard
// focus is.
void type(const QString &keys)
{
    for (const QChar c : keys)
        QTest::keyClick(static_cast<QWidget *>(nullptr), c.toLatin1());
}

void press(Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(static_cast<QWidget *>(nullptr), key);
}

// A Ctrl chord as the X server delivers it: Ctrl with a letter carries a control
// character as its text, Ctrl with a digit or a keypad digit the digit itself.
void pressCtrl(Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier)
{
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 1))
                                                                : QString(QChar(key));
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), key, text, Qt::ControlModifier | more);
}

// Everything a key could change, as one text to compare before and after.
QString snapshot(const GameFixture &fixture)
{
    const GameScreen *f = Form1.get();
    const auto number = [](auto value) { return QString::number(int(value)); };
    return QStringList{number(gamestate.canbuzz), number(gamestate.cananswer), number(gamestate.whobuzz),
                       f->question->caption(),
                       number(gamestate.p1score), number(gamestate.p2score), number(gamestate.p3score),
                       number(f->Timer1->isEnabled()), number(f->Timer2->isEnabled()),
                       number(f->picture3[0]->isFramed()), number(f->picture3[1]->isFramed()),
                       number(f->picture3[2]->isFramed()),
                       fixture.sounds.join(u','), number(Form2.isLoaded())}
        .join(QStringLiteral(" | "));
}

QString prompt(const QString &name)
{
    return QStringLiteral("What is it ") + name + u'?';
}

// Question 1 with the outcome for key 1 ("No" for keys 2 and 3), the picture
// named missing removed, opened and buzzed in by contestant 1.
bool buzzedIn(const GameFixture &fixture, const QString &outcome, const QString &missing = {})
{
    writeGame(fixture, {outcome, QStringLiteral("No"), QStringLiteral("No")});
    if (!missing.isEmpty())
        fixture.remove(missing);
    if (!openGame())
        return false;
    Form1->Timer1_Timer();
    type(QStringLiteral("a"));
    return true;
}

// Answer key 1 handed to the handler directly: the message of the stop it causes.
std::optional<QString> answerStops()
{
    return fatalMessage([] { Form1->Picture1_KeyPress(0, '1'); });
}

// The steps of an answer that come before the outcome is judged, which stay
// done when judging then stops the program.
bool answerTaken(int marker)
{
    return gamestate.cananswer == 0 && gamestate.canbuzz == 0 && Form1->Timer1->isEnabled()
           && Form1->picture3[marker]->isFramed();
}

} // namespace

class TestJudging : public QObject
{
    Q_OBJECT

private slots:
    void buzzKeys_data();
    void buzzKeys();
    void onlyAnswerKeysWhileAnswering();
    void ctrlChordsBuzzAndAnswerNothing();
    void keysDoNothingWhileClosed_data();
    void keysDoNothingWhileClosed();
    void secondContestantChoosesThirdAnswer();
    void answerOutcome_data();
    void answerOutcome();
    void countdownStopsAtAnswer();
    void answerAgainstLastTick_data();
    void answerAgainstLastTick();
    void prizeWindowLastsUntilNextQuestion();
    void nameBoxFocusTakesNoGameKeys();
    void unreadablePrizePoints_data();
    void unreadablePrizePoints();
    void shortPrizeOutcome_data();
    void shortPrizeOutcome();
    void missingPicture_data();
    void missingPicture();
};

void TestJudging::buzzKeys_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("focus"); // the contestant figure that holds the focus
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("contestant");

    QTest::newRow("a") << kNames << 0 << "a" << 1;
    QTest::newRow("b") << kNames << 0 << "b" << 2;
    QTest::newRow("l") << kNames << 0 << "l" << 3;
    QTest::newRow("A, figure 2 focused") << kNames << 1 << "A" << 1;
    QTest::newRow("B, figure 3 focused") << kNames << 2 << "B" << 2;
    QTest::newRow("L, figure 2 focused") << kNames << 1 << "L" << 3;
    QTest::newRow("b, empty name") << QStringList{"Ann", "", "Lou"} << 0 << "b" << 2;
}

void TestJudging::buzzKeys()
{
    QFETCH(QStringList, names);
    QFETCH(int, focus);
    QFETCH(QString, key);
    QFETCH(int, contestant);
    GameFixture fixture;
    writeGame(fixture);
    QVERIFY(openGame(names));
    Form1->Timer1_Timer();
    press(Qt::Key_Tab, focus);
    QCOMPARE(QApplication::focusWidget(), Form1->Picture1[focus]);

    // While buzzing is open, answer keys and other keys do nothing.
    const QString open = snapshot(fixture);
    type(QStringLiteral("123xz9 .?"));
    QCOMPARE(snapshot(fixture), open);
    QCOMPARE(Form1->question->caption(), QStringLiteral("Question 1"));

    type(key);
    QCOMPARE(fixture.sounds, QStringList{kLaser});
    QCOMPARE(gamestate.canbuzz, 0);
    QCOMPARE(gamestate.cananswer, 1);
    QCOMPARE(gamestate.whobuzz, contestant);
    QCOMPARE(Form1->question->caption(), prompt(names[contestant - 1]));
    QVERIFY(Form1->Timer2->isEnabled()); // the countdown runs on
    QVERIFY(!Form1->Timer1->isEnabled());
}

void TestJudging::onlyAnswerKeysWhileAnswering()
{
    GameFixture fixture;
    writeGame(fixture);
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    type(QStringLiteral("A"));
    const QString answering = snapshot(fixture);

    // The other contestants' keys, the buzzer's own key again and keys that
    // are no answer leave answering open for contestant 1.
    type(QStringLiteral("BLablA4 0x"));
    QCOMPARE(snapshot(fixture), answering);
    QCOMPARE(Form1->question->caption(), prompt(QStringLiteral("Ann")));

    type(QStringLiteral("2"));
    QCOMPARE(gamestate.p1score, -100);
    QCOMPARE(gamestate.p2score, 0);
    QCOMPARE(gamestate.cananswer, 0);
    QCOMPARE(gamestate.canbuzz, 0);
}

// Ctrl with a game key is a chord, not the key: it buzzes no one and chooses
// no answer.
void TestJudging::ctrlChordsBuzzAndAnswerNothing()
{
    GameFixture fixture;
    writeGame(fixture);
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    const QString open = snapshot(fixture);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_L, Qt::Key_1})
        pressCtrl(key);
    pressCtrl(Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(snapshot(fixture), open);

    type(QStringLiteral("a"));
    const QString answering = snapshot(fixture);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) {
        pressCtrl(key);
        pressCtrl(key, Qt::KeypadModifier);
    }
    QCOMPARE(snapshot(fixture), answering);

    type(QStringLiteral("1"));
    QCOMPARE(gamestate.p1score, 100);
    QCOMPARE(Form1->question->caption(), QStringLiteral("Right you are"));
}

void TestJudging::keysDoNothingWhileClosed_data()
{
    QTest::addColumn<QString>("phase");
    QTest::newRow("before the first question") << "first";
    QTest::newRow("after an answer") << "answered";
    QTest::newRow("after time-up") << "timeup";
}

void TestJudging::keysDoNothingWhileClosed()
{
    QFETCH(QString, phase);
    GameFixture fixture;
    writeGame(fixture);
    QVERIFY(openGame());
    if (phase != QLatin1String("first")) {
        Form1->Timer1_Timer();
        type(QStringLiteral("a"));
        if (phase == QLatin1String("answered"))
            type(QStringLiteral("1"));
        else
            for (int tick = 0; tick < 11; ++tick)
                Form1->Timer2_Timer();
    }
    QCOMPARE(gamestate.canbuzz, 0);
    QCOMPARE(gamestate.cananswer, 0);
    const QString closed = snapshot(fixture);
    type(QStringLiteral("aAbBlL123"));
    QCOMPARE(snapshot(fixture), closed);
}

void TestJudging::secondContestantChoosesThirdAnswer()
{
    GameFixture fixture;
    const QStringList outcomes = {QStringLiteral("Wrong a"), QStringLiteral("Wrong b"), QStringLiteral("**Third is right")};
    writeGame(fixture, outcomes);
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    type(QStringLiteral("b3"));

    QVERIFY(!Form1->picture3[0]->isFramed());
    QVERIFY(!Form1->picture3[1]->isFramed());
    QVERIFY(Form1->picture3[2]->isFramed());
    QCOMPARE(Form1->question->caption(), QStringLiteral("Third is right"));
    QCOMPARE(gamestate.p1score, 0);
    QCOMPARE(gamestate.p2score, 100);
    QCOMPARE(gamestate.p3score, 0);
    QCOMPARE(shownDigits(Form1->score1), QStringLiteral("LLLLL"));
    QCOMPARE(shownDigits(Form1->score2), QStringLiteral("00100"));
    QCOMPARE(shownDigits(Form1->score3), QStringLiteral("LLLLL"));
    // Only the chosen outcome text was turned into clear form.
    QCOMPARE(gamestate.resc[1], outcomes[2]);
    QCOMPARE(gamestate.resa[1], scramble(outcomes[0]));
    QCOMPARE(gamestate.resb[1], scramble(outcomes[1]));
}

void TestJudging::answerOutcome_data()
{
    QTest::addColumn<QString>("outcome");   // clear form, chosen with key 1 by contestant 1
    QTest::addColumn<QString>("caption");   // the question panel after the answer
    QTest::addColumn<QColor>("behind");     // the picture behind the panel; invalid: none
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("boxes");     // what contestant 1's score boxes show
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("prize");
    QTest::addColumn<QColor>("prizePicture"); // invalid: none

    const QString ask = prompt(QStringLiteral("Ann"));
    const QColor none;
    QTest::newRow("right") << "**Right you are" << "Right you are" << kRightColour << 100 << "00100" << kClap << false << none;
    QTest::newRow("right mark alone") << "**" << "" << kRightColour << 100 << "00100" << kClap << false << none;
    QTest::newRow("prize 0250") << "@#0250prize1.img" << ask << none << 250 << "00250" << kClap << true << kPrize1Colour;
    QTest::newRow("prize 0000 counts 100") << "@#0000prize2.img" << ask << none << 100 << "00100" << kClap << true << kPrize2Colour;
    QTest::newRow("prize points with blanks") << "@# 12 prize1.img" << ask << none << 12 << "00012" << kClap << true << kPrize1Colour;
    // A decimal fraction is rounded half to even, and points that round to 0 count as 100.
    QTest::newRow("prize points 12.5 round down to even") << "@#12.5prize1.img" << ask << none << 12 << "00012" << kClap << true << kPrize1Colour;
    QTest::newRow("prize points 13.5 round up to even") << "@#13.5prize2.img" << ask << none << 14 << "00014" << kClap << true << kPrize2Colour;
    QTest::newRow("prize points -2.5 round to even") << "@#-2.5prize1.img" << ask << none << -2 << "000-2" << kClap << true << kPrize1Colour;
    QTest::newRow("prize points 0.50 round to 0, count 100") << "@#0.50prize2.img" << ask << none << 100 << "00100" << kClap << true << kPrize2Colour;
    QTest::newRow("prize points -999") << "@#-999prize2.img" << ask << none << -999 << "0-999" << kClap << true << kPrize2Colour;
    QTest::newRow("prize points 9999") << "@#9999prize1.img" << ask << none << 9999 << "09999" << kClap << true << kPrize1Colour;
    QTest::newRow("prize of six characters, no picture") << "@#0300" << ask << none << 300 << "00300" << kClap << true << none;
    QTest::newRow("wrong, below zero") << "Not this one" << "Not this one" << kWrongColour << -100 << "0-100" << kBuzzer << false << none;
    QTest::newRow("half a right mark is wrong") << "*@Almost" << "*@Almost" << kWrongColour << -100 << "0-100" << kBuzzer << false << none;
    QTest::newRow("empty outcome is wrong") << "" << "" << kWrongColour << -100 << "0-100" << kBuzzer << false << none;
}

void TestJudging::answerOutcome()
{
    QFETCH(QString, outcome);
    QFETCH(QString, caption);
    QFETCH(QColor, behind);
    QFETCH(int, score);
    QFETCH(QString, boxes);
    QFETCH(QString, sound);
    QFETCH(bool, prize);
    QFETCH(QColor, prizePicture);
    GameFixture fixture;
    writeGame(fixture, {outcome, QStringLiteral("**Other"), QStringLiteral("**Other")});
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    type(QStringLiteral("a1"));

    QCOMPARE(fixture.sounds, (QStringList{kLaser, sound}));
    QCOMPARE(Form1->question->caption(), caption);
    QCOMPARE(colourOf(Form1->backpic->picture()), behind);
    QCOMPARE(gamestate.p1score, score);
    QCOMPARE(shownDigits(Form1->score1), boxes);
    QCOMPARE(gamestate.p2score + gamestate.p3score, 0);
    QCOMPARE(gamestate.resa[1], outcome);
    QVERIFY(Form1->picture3[0]->isFramed());
    QCOMPARE(gamestate.canbuzz, 0);
    QCOMPARE(gamestate.cananswer, 0);
    QVERIFY(Form1->Timer1->isEnabled());
    QVERIFY(!Form1->Timer2->isEnabled());
    QCOMPARE(Form2.isLoaded(), prize);
    if (prize)
        QCOMPARE(colourOf(Form2->Image1->picture()), prizePicture);
}

void TestJudging::countdownStopsAtAnswer()
{
    GameFixture fixture;
    writeGame(fixture);
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    for (int tick = 0; tick < 3; ++tick)
        Form1->Timer2_Timer();
    type(QStringLiteral("l"));
    for (int tick = 0; tick < 2; ++tick)
        Form1->Timer2_Timer();
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("06"));
    type(QStringLiteral("1"));
    QVERIFY(!Form1->Timer2->isEnabled());
    QCOMPARE(gamestate.countdown, QStringLiteral("6"));
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("06"));
    QCOMPARE(gamestate.p3score, 100);
}

void TestJudging::answerAgainstLastTick_data()
{
    QTest::addColumn<bool>("answerFirst");
    QTest::newRow("answer before the last tick") << true;
    QTest::newRow("last tick before the answer") << false;
}

void TestJudging::answerAgainstLastTick()
{
    QFETCH(bool, answerFirst);
    GameFixture fixture;
    writeGame(fixture);
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    type(QStringLiteral("a"));
    for (int tick = 0; tick < 10; ++tick)
        Form1->Timer2_Timer();
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("01"));

    if (answerFirst) {
        type(QStringLiteral("1"));
        QVERIFY(!Form1->Timer2->isEnabled()); // the last tick never comes
        QCOMPARE(Form1->question->caption(), QStringLiteral("Right you are"));
        QCOMPARE(gamestate.timeup[1], scramble(QStringLiteral("Time is up 1")));
        QCOMPARE(gamestate.p1score, 100);
    } else {
        Form1->Timer2_Timer();
        QCOMPARE(Form1->question->caption(), QStringLiteral("Time is up 1"));
        QCOMPARE(gamestate.cananswer, 0);
        const QString timedOut = snapshot(fixture);
        type(QStringLiteral("1"));
        QCOMPARE(snapshot(fixture), timedOut);
        QCOMPARE(gamestate.p1score, 0);
        QCOMPARE(fixture.sounds, QStringList{kLaser});
    }
}

void TestJudging::prizeWindowLastsUntilNextQuestion()
{
    GameFixture fixture;
    writeGame(fixture, {QStringLiteral("@#0250prize1.img"), QStringLiteral("No"), QStringLiteral("No")});
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    type(QStringLiteral("a1"));
    QVERIFY(Form2.isLoaded());
    QVERIFY(QTest::qWaitForWindowActive(Form2.get()));

    // The prize window is active: no key reaches a contestant figure.
    std::vector<std::unique_ptr<QSignalSpy>> figureKeys;
    for (tk::PictureBox *figure : Form1->Picture1)
        figureKeys.push_back(std::make_unique<QSignalSpy>(figure, &tk::PictureBox::KeyPress));
    const QString settled = snapshot(fixture);
    type(QStringLiteral("aBl123"));
    press(Qt::Key_Tab);
    type(QStringLiteral("b2"));
    for (const auto &spy : figureKeys)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(snapshot(fixture), settled);

    fixture.setSecond(7);
    Form1->Timer1_Timer();
    QVERIFY(!Form2.isLoaded());
    QCOMPARE(gamestate.qnum, 8);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1.get()));
    QCOMPARE(QApplication::focusWidget(), Form1->Picture1[0]);
    type(QStringLiteral("l"));
    QCOMPARE(gamestate.whobuzz, 3);
    QCOMPARE(Form1->question->caption(), prompt(QStringLiteral("Lou")));
    QCOMPARE(fixture.sounds, (QStringList{kLaser, kClap, kLaser}));
}

void TestJudging::nameBoxFocusTakesNoGameKeys()
{
    GameFixture fixture;
    writeGame(fixture);
    QVERIFY(openGame());
    Form1->Timer1_Timer();
    press(Qt::Key_Tab, 3);
    QCOMPARE(QApplication::focusWidget(), Form1->p1talk[0]);
    const QString open = snapshot(fixture);
    type(QStringLiteral("abl123ABL"));
    QCOMPARE(snapshot(fixture), open);
    QCOMPARE(Form1->p1talk[0]->text(), QStringLiteral("Ann"));

    press(Qt::Key_Backtab, 3);
    QCOMPARE(QApplication::focusWidget(), Form1->Picture1[0]);
    type(QStringLiteral("b"));
    QCOMPARE(gamestate.whobuzz, 2);
    QCOMPARE(gamestate.cananswer, 1);
}

// The failures below stop the program inside the key handler, so the answer
// key is handed to the handler directly.

void TestJudging::unreadablePrizePoints_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::newRow("letter among the digits") << "@#12a4prize1.img";
    QTest::newRow("prize mark alone") << "@#";
}

void TestJudging::unreadablePrizePoints()
{
    QFETCH(QString, outcome);
    GameFixture fixture;
    QVERIFY(buzzedIn(fixture, outcome));

    const std::optional<QString> message = answerStops();
    QVERIFY(message);
    QVERIFY2(message->contains(QLatin1String("Type mismatch")), qPrintable(*message));
    QVERIFY(answerTaken(0));
    QVERIFY(!Form1->Timer2->isEnabled());
    QCOMPARE(gamestate.resa[1], outcome);
    QCOMPARE(gamestate.p1score, 0);
    QCOMPARE(shownDigits(Form1->score1), QStringLiteral("LLLLL"));
    QVERIFY(!Form2.isLoaded());
    QCOMPARE(Form1->question->caption(), prompt(QStringLiteral("Ann")));
    QCOMPARE(fixture.sounds, (QStringList{kLaser, kClap}));
}

void TestJudging::shortPrizeOutcome_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("points");
    QTest::newRow("three characters") << "@#1" << 1;
    QTest::newRow("four characters") << "@#12" << 12;
    QTest::newRow("five characters") << "@#123" << 123;
}

void TestJudging::shortPrizeOutcome()
{
    QFETCH(QString, outcome);
    QFETCH(int, points);
    GameFixture fixture;
    QVERIFY(buzzedIn(fixture, outcome));

    const std::optional<QString> message = answerStops();
    QVERIFY(message);
    QVERIFY2(message->contains(QLatin1String("Invalid procedure call or argument")), qPrintable(*message));
    QVERIFY(answerTaken(0));
    QVERIFY(!Form1->Timer2->isEnabled());
    QCOMPARE(gamestate.p1score, points);
    QVERIFY(Form2.isLoaded());
    QVERIFY(Form2->Image1->picture().isNull());
}

void TestJudging::missingPicture_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("countdownStopped");
    QTest::addColumn<bool>("prize");

    const QString ask = prompt(QStringLiteral("Ann"));
    // Right: the outcome is shown, the score not yet changed.
    QTest::newRow("right.img") << "**Right you are" << "right.img" << "Right you are" << 0 << true << false;
    // Wrong: the score has changed; the countdown and the panel not yet.
    QTest::newRow("wrong.img") << "Not this one" << "wrong.img" << ask << -100 << false << false;
    // Prize: the points are counted and the window is open, empty.
    QTest::newRow("prize picture") << "@#0250prize1.img" << "prize1.img" << ask << 250 << true << true;
}

void TestJudging::missingPicture()
{
    QFETCH(QString, outcome);
    QFETCH(QString, missing);
    QFETCH(QString, caption);
    QFETCH(int, score);
    QFETCH(bool, countdownStopped);
    QFETCH(bool, prize);
    GameFixture fixture;
    QVERIFY(buzzedIn(fixture, outcome, missing));

    const std::optional<QString> message = answerStops();
    QVERIFY(message);
    QVERIFY2(message->contains(missing), qPrintable(*message));
    QVERIFY(answerTaken(0));
    QCOMPARE(Form1->question->caption(), caption);
    QCOMPARE(gamestate.p1score, score);
    QCOMPARE(Form1->Timer2->isEnabled(), !countdownStopped);
    QVERIFY(Form1->backpic->picture().isNull());
    QCOMPARE(Form2.isLoaded(), prize);
    if (prize)
        QVERIFY(Form2->Image1->picture().isNull());
}

QTEST_MAIN(TestJudging)
#include "test_judging.moc"
