// The countdown timer: what each tick draws in the two countdown boxes, and the
// time-up on the tick that shows "00".

#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "tests/support/testsupport.h"

#include <QImage>
#include <QTest>

namespace {

// The exact caption is compared later, so its blanks at both ends must come through unchanged.
const QString kQuestion = QStringLiteral("Which city is the capital of France?");
const QString kTimeUp = QStringLiteral(" Time is up! It was Paris, of course. ");

void writeGameSet(const GameFixture &fixture)
{
    // Every question gets the same record, so whichever question opens, its texts are these.
    writeGameFiles(fixture, [](int) {
        return QStringList{kQuestion, QStringLiteral("Paris"), QStringLiteral("Lyon"),
                           QStringLiteral("Nice"), QStringLiteral("**Right, Paris"),
                           QStringLiteral("Wrong, not Lyon"), QStringLiteral("Wrong, not Nice"), kTimeUp};
    });
    writeDigitPictures(fixture);
    writePicture(fixture, QStringLiteral("right.img"), Qt::green, {30, 20});
    writePicture(fixture, QStringLiteral("wrong.img"), Qt::green, {30, 20});
}

// Opens the game screen and its first question.
void openQuestion(GameFixture &fixture, int second = 0)
{
    // The files are written before the screen loads, because loading reads them.
    writeGameSet(fixture);
    fixture.setSecond(second);
    Form1.show();
    // Timer1_Timer opens the question and starts the countdown; a stop there would mean it failed
    // to open.
    QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));
    // The countdown holds "11" before the first tick, so the first tick draws "10".
    QCOMPARE(gamestate.countdown, QStringLiteral("11"));
}

bool tick()
{
    // Only a fatal failure counts as a failed tick; a stop is not caught here and leaves the test.
    return !fatalMessage([] { Form1->Timer2_Timer(); });
}

} // namespace

class TestCountdown : public QObject
{
    Q_OBJECT

private slots:
    void firstTicksShowTenThenNine();
    void timeUpOnTickThatShowsZero_data();
    void timeUpOnTickThatShowsZero();
    void boxesKeepLastDigitsUntilNextCountdown();
    void badDigitPictureStops_data();
    void badDigitPictureStops();
};

void TestCountdown::firstTicksShowTenThenNine()
{
    GameFixture fixture;
    openQuestion(fixture);
    // Before any tick both boxes still hold the built-in LED zero.
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("LL"));

    QVERIFY(tick());
    QCOMPARE(gamestate.countdown, QStringLiteral("10"));
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("10"));

    QVERIFY(tick());
    QCOMPARE(gamestate.countdown, QStringLiteral("9"));
    // A one-digit count is drawn with a leading zero: "9" shows as "09".
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("09"));
    QVERIFY(Form1->Timer2->isEnabled());
}

void TestCountdown::timeUpOnTickThatShowsZero_data()
{
    QTest::addColumn<bool>("buzzed"); // contestant 2 buzzed in and has not answered

    QTest::newRow("nobody buzzed") << false;
    QTest::newRow("after a buzz") << true;
}

void TestCountdown::timeUpOnTickThatShowsZero()
{
    QFETCH(bool, buzzed);

    GameFixture fixture;
    openQuestion(fixture, 6);
    // After a buzz the panel shows the buzz prompt instead of the question.
    const QString panel = buzzed ? QStringLiteral("What is it ?") : kQuestion;
    if (buzzed) {
        // 'B' is the buzz key here; cananswer becomes 1.
        Form1->Picture1_KeyPress(0, 'B');
        QCOMPARE(gamestate.cananswer, 1);
    }
    QCOMPARE(Form1->question->caption(), panel);

    // Ticks 1 to 10 count from 10 down to 1; through all of them the countdown keeps running,
    // Timer1 stays off and the buzz state does not change.
    for (int left = 10; left >= 1; --left) {
        QVERIFY(tick());
        QCOMPARE(gamestate.countdown, QString::number(left));
        QCOMPARE(shownDigits(Form1->timr), QString::number(left).rightJustified(2, u'0'));
        QVERIFY(Form1->Timer2->isEnabled());
        QVERIFY(!Form1->Timer1->isEnabled());
        QCOMPARE(gamestate.canbuzz, buzzed ? 0 : 1);
        QCOMPARE(gamestate.cananswer, buzzed ? 1 : 0);
        QCOMPARE(Form1->question->caption(), panel);
    }
    // Whatever is behind the panel now stays there through the time-up.
    QImage behind(40, 40, QImage::Format_RGB32);
    behind.fill(Qt::magenta);
    // A magenta picture put behind the panel just before the last tick shows whether the time-up
    // redraws it.
    Form1->backpic->setPicture(QPixmap::fromImage(behind));

    // The eleventh tick shows "00", stops the countdown and turns Timer1 back on.
    QVERIFY(tick());

    QCOMPARE(gamestate.countdown, QStringLiteral("0"));
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("00"));
    QVERIFY(!Form1->Timer2->isEnabled());
    QVERIFY(Form1->Timer1->isEnabled());
    QCOMPARE(gamestate.canbuzz, 0);
    QCOMPARE(gamestate.cananswer, 0);
    QCOMPARE(Form1->question->caption(), kTimeUp);
    QCOMPARE(gamestate.timeup[7], kTimeUp);
    QVERIFY(samePicture(Form1->backpic->picture(), behind));

    // Answering has closed with the time: an answer key now does nothing.
    Form1->Picture1_KeyPress(0, '1');
    // The late '1' changes neither the score nor the frame of the first answer box.
    QCOMPARE(gamestate.p2score, 0);
    QVERIFY(!Form1->picture3[0]->isFramed());
    QCOMPARE(Form1->question->caption(), kTimeUp);
    // After a buzz the only recorded sound is "laser.snd"; the time-up and the ignored key record
    // none.
    QCOMPARE(fixture.sounds, buzzed ? QStringList{QStringLiteral("laser.snd")} : QStringList{});
}

void TestCountdown::boxesKeepLastDigitsUntilNextCountdown()
{
    GameFixture fixture;
    openQuestion(fixture);
    // Eleven ticks run the count from 10 down to 0, ending the countdown.
    for (int i = 0; i < 11; ++i)
        QVERIFY(tick());
    QVERIFY(!Form1->Timer2->isEnabled());

    // Question 2 opens on the "00" of the time-up; its answer stops the countdown at "08".
    fixture.setSecond(1);
    // Opening a question does not redraw the boxes; they keep the "00" of the time-up.
    QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("00"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(tick());
    // A buzz and then answer '1' after three ticks stop the countdown at "8".
    Form1->Picture1_KeyPress(0, 'A');
    QVERIFY(!fatalMessage([] { Form1->Picture1_KeyPress(0, '1'); }));
    QVERIFY(!Form1->Timer2->isEnabled());
    QCOMPARE(gamestate.countdown, QStringLiteral("8"));
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("08"));

    fixture.setSecond(2);
    QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));
    // The next question again leaves the old "08" in the boxes while the countdown resets to "11";
    // only its first tick draws "10".
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("08"));
    QCOMPARE(gamestate.countdown, QStringLiteral("11"));
    QVERIFY(tick());
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("10"));
}

void TestCountdown::badDigitPictureStops_data()
{
    QTest::addColumn<QByteArray>("content"); // of 9.img; empty: no such file

    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("nine\r\n");
}

void TestCountdown::badDigitPictureStops()
{
    QFETCH(QByteArray, content);

    GameFixture fixture;
    openQuestion(fixture);
    // The digit picture is spoiled after loading, so the first tick still draws "1" and "0" from
    // good files.
    if (content.isEmpty())
        fixture.remove(QStringLiteral("9.img"));
    else
        fixture.write(QStringLiteral("9.img"), content);
    QVERIFY(tick());
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("10"));

    // The second tick needs 9.img for the units box and fails there, with the countdown already
    // lowered to "9".
    const std::optional<QString> message = fatalMessage([] { Form1->Timer2_Timer(); });

    QVERIFY(message);
    QVERIFY2(message->contains(QStringLiteral("9.img")), qPrintable(*message));
    QCOMPARE(gamestate.countdown, QStringLiteral("9"));
    QCOMPARE(shownDigits(Form1->timr), QStringLiteral("00")); // "09": the tens drawn, the units not
}

QTEST_MAIN(TestCountdown)
#include "test_countdown.moc"
