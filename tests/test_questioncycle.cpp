// The question timer: which question a tick draws from the clock and the asked
// marks, what it shows, how it hands over to the countdown, and what it clears
// away from the question before.

#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/prizewindow.h"
#include "game/unscramble.h"
#include "tests/support/testsupport.h"

#include <QTest>

namespace {

// The clear texts of question record n.
QStringList clearRecord(int n)
{
    // The eight fields are the question, three answers, the outcomes of answers one to three, and
    // the time-up text. Outcomes one and two and the time-up text land in resa, resb and timeup.
    // The third outcome names prize.img, which writeGameSet writes.
    return {QStringLiteral("Question %1: which one is right?").arg(n),
            QStringLiteral("Answer one of %1").arg(n),
            QStringLiteral("Answer two of %1").arg(n),
            QStringLiteral("Answer three of %1").arg(n),
            QStringLiteral("**Yes, one of %1").arg(n),
            QStringLiteral("Not two of %1").arg(n),
            QStringLiteral("@#0000prize.img"),
            QStringLiteral("Time is up for %1").arg(n)};
}

// A working directory with sixty distinct questions (the given records first),
// sixty comments, the digit pictures and the pictures a question can put
// behind the panel or into the prize window.
void writeGameSet(const GameFixture &fixture, const QList<QStringList> &records = {})
{
    // The given records take the first places: with two records, questions 1 and 2 come from them
    // and questions 3 to 60 from clearRecord.
    writeGameFiles(fixture, [&](int n) { return n <= records.size() ? records[n - 1] : clearRecord(n); });
    // Right, wrong and prize pictures are given different colours so that one can be told from
    // another.
    writePicture(fixture, QStringLiteral("right.img"), Qt::green, {30, 20});
    writePicture(fixture, QStringLiteral("wrong.img"), Qt::red, {30, 20});
    writePicture(fixture, QStringLiteral("prize.img"), Qt::yellow, {30, 20});
    writeDigitPictures(fixture);
}

} // namespace

class TestQuestionCycle : public QObject
{
    Q_OBJECT

private slots:
    void drawsQuestion_data();
    void drawsQuestion();
    void opensQuestionForBuzzing();
    void showsEmptyQuestion();
    void clearsWhatLastQuestionLeft_data();
    void clearsWhatLastQuestionLeft();
};

void TestQuestionCycle::drawsQuestion_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<QList<int>>("asked");
    // A row with shown 0 expects the tick to stop the program instead of showing a question.
    QTest::addColumn<int>("shown"); // 0: the program stops

    // This list holds every question number, 1 to kQuestionCount, in order.
    QList<int> all;
    for (int n = 1; n <= kQuestionCount; ++n)
        all << n;

    // The first candidate is the clock's second plus one, so second 0 gives question 1.
    QTest::newRow("second 00 gives 1") << 0 << QList<int>{} << 1;
    QTest::newRow("second 59 gives 60") << 59 << QList<int>{} << 60;
    // Second 29 gives candidate 30, which is unasked. The marks on its neighbours 29 and 31 play
    // no part.
    QTest::newRow("unasked candidate shown at once") << 29 << QList<int>{29, 31} << 30;
    // Candidate 60 is already asked, so the search wraps around to 1.
    QTest::newRow("60 asked goes on at 1") << 59 << QList<int>{60} << 1;
    // Candidates 58, 59, 60 and, after the wrap, 1 are all asked, so the search ends at 2.
    QTest::newRow("58 to 1 asked gives 2") << 57 << QList<int>{58, 59, 60, 1} << 2;
    // Candidates 10 to 14 are asked, so the search takes 15, not the unasked 9 below.
    QTest::newRow("searches upward, not down") << 9 << QList<int>{10, 11, 12, 13, 14} << 15;
    // Everything but 1 is asked and the candidate is 2, so the search runs through 60 and wraps
    // round to 1.
    QTest::newRow("only 1 left, candidate 2") << 1 << QList<int>(all.begin() + 1, all.end()) << 1;
    QTest::newRow("all sixty asked") << 30 << all << 0;
}

void TestQuestionCycle::drawsQuestion()
{
    QFETCH(int, second);
    QFETCH(QList<int>, asked);
    QFETCH(int, shown);

    GameFixture fixture;
    writeGameSet(fixture);
    fixture.setSecond(second);
    Form1.show();
    // The marks are set after show, so they are exactly what the tick sees.
    for (int n : asked)
        gamestate.asked[n] = QStringLiteral("Y");
    // The caption is saved before the tick, because a tick that stops must leave it as it was.
    const QString comment = Form1->question->caption();

    // stopsProgram reports whether the handler stopped the program.
    const bool stopped = stopsProgram([] { Form1->Timer1_Timer(); });

    if (shown == 0) {
        QVERIFY(stopped);
        // Stopping here leaves the game screen loaded and does not set the fixture's ended flag.
        QVERIFY(Form1.isLoaded());
        QVERIFY(!fixture.ended);
        QCOMPARE(Form1->question->caption(), comment);
        QCOMPARE(Form1->answera->text(), QString());
        QVERIFY(!Form1->Timer2->isEnabled());
        QCOMPARE(gamestate.countdown, QString());
        QCOMPARE(gamestate.canbuzz, 0);
        // Every question is still in its scrambled form, so nothing was cleared before the stop.
        for (int n = 1; n <= kQuestionCount; ++n) // nothing unscrambled
            QCOMPARE(gamestate.quest[n], scramble(clearRecord(n)[0]));
        return;
    }
    QVERIFY(!stopped);
    QCOMPARE(gamestate.qnum, shown);
    QCOMPARE(gamestate.asked[shown], QStringLiteral("Y"));
    // The tick adds exactly one new asked mark.
    QCOMPARE(askedCount(), int(asked.size()) + 1);
    QCOMPARE(Form1->question->caption(), clearRecord(shown)[0]);
}

void TestQuestionCycle::opensQuestionForBuzzing()
{
    GameFixture fixture;
    writeGameSet(fixture);
    // Second 41 makes 42 the candidate, both for the comment shown on opening and for the question
    // the tick draws.
    fixture.setSecond(41);
    Form1.show();
    QVERIFY(Form1->Timer1->isEnabled());
    QCOMPARE(Form1->Timer1->intervalMs(), 10000);
    QVERIFY(!Form1->Timer2->isEnabled());
    QCOMPARE(Form1->question->caption(), QStringLiteral("Comment 42"));

    QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));

    const QStringList clear = clearRecord(42);
    QCOMPARE(gamestate.qnum, 42);
    QCOMPARE(gamestate.asked[42], QStringLiteral("Y"));
    QCOMPARE(Form1->question->caption(), clear[0]);
    QCOMPARE(Form1->answera->text(), clear[1]);
    QCOMPARE(Form1->answerb->text(), clear[2]);
    QCOMPARE(Form1->answerc->text(), clear[3]);
    // The four shown texts are clear in place; the others keep their stored form.
    QCOMPARE(gamestate.quest[42], clear[0]);
    // Only the question and its three answers are cleared in place. The outcomes, the time-up text
    // and question 43 stay scrambled.
    QCOMPARE(gamestate.ansa[42], clear[1]);
    QCOMPARE(gamestate.ansb[42], clear[2]);
    QCOMPARE(gamestate.ansc[42], clear[3]);
    QCOMPARE(gamestate.resa[42], scramble(clear[4]));
    QCOMPARE(gamestate.resb[42], scramble(clear[5]));
    QCOMPARE(gamestate.timeup[42], scramble(clear[7]));
    QCOMPARE(gamestate.quest[43], scramble(clearRecord(43)[0]));

    QCOMPARE(gamestate.canbuzz, 1);
    QCOMPARE(gamestate.cananswer, 0);
    // The countdown is held as the text "11".
    QCOMPARE(gamestate.countdown, QStringLiteral("11"));
    // The handover: the countdown timer starts and the question timer stops, so only one runs at a
    // time.
    QVERIFY(Form1->Timer2->isEnabled());
    QVERIFY(!Form1->Timer1->isEnabled());
    QVERIFY(!fixture.ended);
}

void TestQuestionCycle::showsEmptyQuestion()
{
    GameFixture fixture;
    // Record 2 is blank except for an outcome of "**". The first tick shows record 1, as the
    // answer check below confirms.
    writeGameSet(fixture, {clearRecord(1), {QString(), QString(), QString(), QString(),
                                            QStringLiteral("**"), QString(), QString(), QString()}});
    Form1.show();
    QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));
    QCOMPARE(Form1->answera->text(), clearRecord(1)[1]);

    // Second 1 gives candidate 2, the blank record.
    fixture.setSecond(1);
    QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));

    QCOMPARE(gamestate.qnum, 2);
    QCOMPARE(gamestate.asked[2], QStringLiteral("Y"));
    // Blank texts are shown as blank, and the question is still opened for buzzing.
    QCOMPARE(Form1->question->caption(), QString());
    QCOMPARE(Form1->answera->text(), QString());
    QCOMPARE(Form1->answerb->text(), QString());
    QCOMPARE(Form1->answerc->text(), QString());
    QCOMPARE(gamestate.canbuzz, 1);
}

void TestQuestionCycle::clearsWhatLastQuestionLeft_data()
{
    QTest::addColumn<QString>("keys"); // buzz and answer keys typed on the question before
    QTest::addColumn<int>("marker");   // the answer marker they frame, -1 none

    QTest::newRow("first tick of the game") << QString() << -1;
    // The marker index is the answer key minus one: answers 1, 2 and 3 frame markers 0, 1 and 2.
    QTest::newRow("after a right answer") << QStringLiteral("A1") << 0;
    QTest::newRow("after a wrong answer") << QStringLiteral("B2") << 1;
    QTest::newRow("after a prize") << QStringLiteral("L3") << 2;
}

void TestQuestionCycle::clearsWhatLastQuestionLeft()
{
    QFETCH(QString, keys);
    QFETCH(int, marker);

    GameFixture fixture;
    writeGameSet(fixture);
    Form1.show();
    // Keys are typed only after a first tick has opened a question.
    if (!keys.isEmpty()) {
        QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));
        for (QChar key : keys)
            QVERIFY(!fatalMessage([key] { Form1->Picture1_KeyPress(0, std::int16_t(key.unicode())); }));
        // The answer just given leaves its marker framed.
        QVERIFY(Form1->picture3[marker]->isFramed());
    }
    const bool prize = marker == 2;
    QCOMPARE(Form2.isLoaded(), prize);
    // Outside the prize row, including the row with no answer, a picture is behind the panel
    // before the tick, so the tick has something to clear in every row.
    QCOMPARE(Form1->backpic->picture().isNull(), prize); // a prize puts nothing behind the panel
    // This pointer is used only in the prize row, to watch that window being deleted.
    const QPointer<PrizeWindow> prizeWindow = Form2.get();

    // Second 30 draws question 31, which is checked below.
    fixture.setSecond(30);
    QVERIFY(!stopsProgram([] { Form1->Timer1_Timer(); }));

    // The tick unloads the prize window. As with any unload, deletion waits for the
    // deferred-delete event.
    QVERIFY(!Form2.isLoaded());
    if (prize) {
        QVERIFY(prizeWindow->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(prizeWindow.isNull());
    }
    // Every answer marker loses its frame, whichever one the previous answer framed.
    for (const tk::ImageBox *answerMarker : Form1->picture3)
        QVERIFY(!answerMarker->isFramed());
    QVERIFY(Form1->backpic->picture().isNull());
    QCOMPARE(Form1->question->caption(), clearRecord(31)[0]);
    QVERIFY(Form1.isLoaded());
    QVERIFY(!fixture.ended);
}

// QTEST_MAIN creates the application and runs each private slot, once for every row of its data.
QTEST_MAIN(TestQuestionCycle)
#include "test_questioncycle.moc"
