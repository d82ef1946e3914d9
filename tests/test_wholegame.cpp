// A whole game of sixty questions left to its two timers: nobody buzzes, every
// question runs out of time, and the tick after the last one ends the program.

#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/unscramble.h"
#include "tests/support/testsupport.h"

#include <QSet>
#include <QTest>

namespace {

const QStringList kWords = QStringLiteral("The quick brown fox jumps over a lazy dog; WHY? Zebras & yaks vex 7 jugs.")
                               .split(u' ');

// The clear texts of question record n: every letter of both cases, digits,
// punctuation and blanks at the ends, different for each record.
QStringList clearRecord(int n)
{
    const QString word = kWords[n % kWords.size()];
    return {QStringLiteral("Question %1: which word comes after \"%2\"?").arg(n).arg(word),
            QStringLiteral(" %1, first").arg(kWords[(n + 1) % kWords.size()]),
            QStringLiteral("Second: %1 ").arg(kWords[(n + 2) % kWords.size()]),
            QStringLiteral("THIRD (%1) #%2").arg(kWords[(n + 3) % kWords.size()].toUpper()).arg(n),
            QStringLiteral("**Right, the first, %1").arg(n),
            QStringLiteral("Wrong: not the second of %1").arg(n),
            QStringLiteral("@#0050prize%1.img").arg(n),
            QStringLiteral("Time is up! Number %1 was \"%2\".").arg(n).arg(kWords[(n + 1) % kWords.size()])};
}

} // namespace

class TestWholeGame : public QObject
{
    Q_OBJECT

private slots:
    void sixtyQuestionsThenTheEnd();
};

void TestWholeGame::sixtyQuestionsThenTheEnd()
{
    GameFixture fixture;
    writeGameFiles(fixture, clearRecord);
    writeDigitPictures(fixture);

    fixture.setSecond(17);
    Form1.show();
    QCOMPARE(Form1->question->caption(), QStringLiteral("Comment 18"));

    QSet<int> asked;
    for (int round = 0; round < kQuestionCount; ++round) {
        // Seconds with many repeats, so that most draws have to search.
        const int second = (round * round * 7 + round * 3) % 60;
        fixture.setSecond(second);
        QVERIFY(Form1->Timer1->isEnabled());
        QVERIFY2(!stopsProgram([] { Form1->Timer1_Timer(); }), qPrintable(QString::number(round)));

        const int q = gamestate.qnum;
        QVERIFY2(q >= 1 && q <= kQuestionCount, qPrintable(QString::number(q)));
        QVERIFY2(!asked.contains(q), qPrintable(QStringLiteral("question %1 asked twice").arg(q)));
        if (!asked.contains(second + 1))
            QCOMPARE(q, second + 1);
        asked.insert(q);

        const QStringList clear = clearRecord(q);
        QCOMPARE(Form1->question->caption(), clear[0]);
        QCOMPARE(Form1->answera->text(), clear[1]);
        QCOMPARE(Form1->answerb->text(), clear[2]);
        QCOMPARE(Form1->answerc->text(), clear[3]);

        for (int t = 1; t <= 10; ++t)
            QVERIFY(!fatalMessage([] { Form1->Timer2_Timer(); }));
        QVERIFY(Form1->Timer2->isEnabled());
        QCOMPARE(Form1->question->caption(), clear[0]);
        QVERIFY(!fatalMessage([] { Form1->Timer2_Timer(); }));
        QVERIFY(!Form1->Timer2->isEnabled());
        QCOMPARE(Form1->question->caption(), clear[7]);
    }
    QCOMPARE(asked.size(), kQuestionCount);

    // Each shown text was unscrambled exactly once; the outcome texts, never chosen, not at all.
    for (int n = 1; n <= kQuestionCount; ++n) {
        const QStringList clear = clearRecord(n);
        QCOMPARE(gamestate.asked[n], QStringLiteral("Y"));
        QCOMPARE(gamestate.quest[n], clear[0]);
        QCOMPARE(gamestate.ansa[n], clear[1]);
        QCOMPARE(gamestate.ansb[n], clear[2]);
        QCOMPARE(gamestate.ansc[n], clear[3]);
        QCOMPARE(gamestate.resa[n], scramble(clear[4]));
        QCOMPARE(gamestate.resb[n], scramble(clear[5]));
        QCOMPARE(gamestate.resc[n], scramble(clear[6]));
        QCOMPARE(gamestate.timeup[n], clear[7]);
    }
    QCOMPARE(gamestate.p1score, 0);
    QCOMPARE(gamestate.p2score, 0);
    QCOMPARE(gamestate.p3score, 0);
    QVERIFY(fixture.sounds.isEmpty());

    const QString lastTimeUp = Form1->question->caption();
    fixture.setSecond(42);
    QVERIFY(stopsProgram([] { Form1->Timer1_Timer(); }));
    QCOMPARE(Form1->question->caption(), lastTimeUp);
    QVERIFY(!Form1->Timer2->isEnabled());
    QVERIFY(Form1.isLoaded());
    QVERIFY(!fixture.ended);
}

QTEST_MAIN(TestWholeGame)
#include "test_wholegame.moc"
