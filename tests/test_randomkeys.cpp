// A whole game played through the timer handlers with a varying clock, while
// random keys (and now and then a Tab) are typed between the ticks as real key
// events. After every event the game's promises must hold: buzzing and
// answering are never open together, no question is asked twice, a score
// changes only through an answer key, at most once per question, and a key
// that is neither a buzz nor an answer changes nothing.

#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/prizewindow.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

// Well-formed outcomes only: every picture they name exists, so nothing stops
// the program before the last question.
const QStringList kOutcomes = {
    QStringLiteral("**Right"),          QStringLiteral("Wrong"),
    QStringLiteral("@#0250prize.img"),  QStringLiteral("**"),
    QString(),                          QStringLiteral("@#0000prize.img"),
    QStringLiteral("@#-100prize.img"),  QStringLiteral("*@Half a mark"),
};

QStringList clearRecord(int n)
{
    return {QStringLiteral("Question %1").arg(n),
            QStringLiteral("Answer %1a").arg(n),
            QStringLiteral("Answer %1b").arg(n),
            QStringLiteral("Answer %1c").arg(n),
            kOutcomes[n % kOutcomes.size()],
            kOutcomes[(n + 3) % kOutcomes.size()],
            kOutcomes[(n + 6) % kOutcomes.size()],
            QStringLiteral("Time is up %1").arg(n)};
}

void writeGame(const GameFixture &fixture)
{
    writeGameFiles(fixture, clearRecord);
    writeDigitPictures(fixture);
    for (const char *name : {"right.img", "wrong.img", "prize.img"})
        writePicture(fixture, QLatin1String(name), Qt::green);
}

// The game keys, given more weight than the rest.
const QByteArray kGameKeys = "ablABL123";
const QByteArray kOtherKeys = "0456789xqzXQZ .,!?-*@#~";

std::array<std::int32_t, 3> scores()
{
    return {gamestate.p1score, gamestate.p2score, gamestate.p3score};
}

// Plays one game and checks it after every event.
class RandomGame
{
public:
    RandomGame(GameFixture &fixture, quint32 seed)
        : fixture_(fixture)
        , random_(seed)
    {
    }

    void play()
    {
        while (!QTest::currentTestFailed()) {
            if (Form1->Timer1->isEnabled()) {
                // Waiting for the next question: many keys, then the tick.
                typeSome(int(random_.bounded(80)));
                if (QTest::currentTestFailed())
                    return;
                fixture_.setSecond(int(random_.bounded(60)));
                if (asked_.size() == kQuestionCount) {
                    QVERIFY(stopsProgram([] { Form1->Timer1_Timer(); }));
                    return;
                }
                nextQuestion();
            } else {
                // A question is open: a few keys between countdown ticks.
                typeSome(int(random_.bounded(6)));
                if (Form1->Timer2->isEnabled() && !QTest::currentTestFailed())
                    countdownTick();
            }
        }
    }

    int keys = 0, answers = 0, prizes = 0, timeUps = 0;

private:
    void typeSome(int count)
    {
        for (int i = 0; i < count && !QTest::currentTestFailed(); ++i) {
            const bool onFigure = focusOnFigure();
            if (random_.bounded(onFigure ? 50 : 4) == 0)
                key(0);
            else if (random_.bounded(3) != 0)
                key(kGameKeys[int(random_.bounded(kGameKeys.size()))]);
            else
                key(kOtherKeys[int(random_.bounded(kOtherKeys.size()))]);
        }
    }

    // The contestant whose buzz key the character is, or 0.
    static int contestantOfKey(char c)
    {
        switch (c) {
        case 'a': case 'A': return 1;
        case 'b': case 'B': return 2;
        case 'l': case 'L': return 3;
        default: return 0;
        }
    }

    static bool focusOnFigure()
    {
        const auto &figures = Form1->Picture1;
        return std::find(figures.begin(), figures.end(), QApplication::focusWidget()) != figures.end();
    }

    // Types one character, or Tab for 0, where the keyboard focus is.
    void key(char c)
    {
        const bool answerKey = c >= '1' && c <= '3' && focusOnFigure() && gamestate.cananswer == 1;
        const int buzzer = focusOnFigure() && gamestate.canbuzz == 1 ? contestantOfKey(c) : 0;
        const auto before = scores();
        const std::array<int, 3> flagsBefore = {gamestate.canbuzz, gamestate.cananswer, gamestate.whobuzz};
        const bool prizeOpenBefore = Form2.isLoaded();
        if (c == 0)
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
        else
            QTest::keyClick(static_cast<QWidget *>(nullptr), c);
        QCoreApplication::processEvents(); // the prize window becomes active
        ++keys;

        const auto after = scores();
        int changed = 0;
        for (int i = 0; i < 3; ++i) {
            if (after[i] != before[i]) {
                ++changed;
                QVERIFY2(gamestate.whobuzz == i + 1, "the score of someone who did not buzz in changed");
            }
        }
        QVERIFY2(changed == (answerKey ? 1 : 0),
                 qPrintable(QStringLiteral("key '%1' changed %2 scores").arg(QLatin1Char(c)).arg(changed)));
        if (answerKey) {
            ++answers;
            QCOMPARE(gamestate.cananswer, 0);
            QVERIFY(!Form1->Timer2->isEnabled());
            QVERIFY(Form1->Timer1->isEnabled());
            prizes += Form2.isLoaded() && !prizeOpenBefore;
        }
        if (buzzer) {
            QCOMPARE(gamestate.whobuzz, buzzer);
            QCOMPARE(gamestate.cananswer, 1);
        } else if (!answerKey) {
            const std::array<int, 3> flags = {gamestate.canbuzz, gamestate.cananswer, gamestate.whobuzz};
            QVERIFY2(flags == flagsBefore, qPrintable(QStringLiteral("key '%1' changed the game").arg(QLatin1Char(c))));
        }
        QVERIFY(!answerKey || !scoredThisQuestion_);
        scoredThisQuestion_ = scoredThisQuestion_ || answerKey;
        checkFlags();
    }

    void nextQuestion()
    {
        const auto before = scores();
        Form1->Timer1_Timer();
        QCoreApplication::processEvents(); // the game screen is active again
        QVERIFY(!Form2.isLoaded());
        const int q = gamestate.qnum;
        QVERIFY2(q >= 1 && q <= kQuestionCount && !asked_.contains(q),
                 qPrintable(QStringLiteral("question %1 asked again").arg(q)));
        asked_.insert(q);
        QCOMPARE(askedCount(), int(asked_.size()));
        QCOMPARE(Form1->question->caption(), QStringLiteral("Question %1").arg(q));
        QCOMPARE(gamestate.canbuzz, 1);
        QVERIFY(scores() == before);
        scoredThisQuestion_ = false;
        checkFlags();
    }

    void countdownTick()
    {
        const auto before = scores();
        Form1->Timer2_Timer();
        QVERIFY(scores() == before);
        if (gamestate.countdown == QLatin1String("0")) {
            ++timeUps;
            QCOMPARE(Form1->question->caption(), QStringLiteral("Time is up %1").arg(gamestate.qnum));
            QVERIFY(Form1->Timer1->isEnabled());
        }
        checkFlags();
    }

    // The states of a question: waiting (question timer, both closed), open for
    // buzzing, or buzzed in (countdown, exactly one open).
    static void checkFlags()
    {
        QVERIFY2(!(gamestate.canbuzz == 1 && gamestate.cananswer == 1), "buzzing and answering both open");
        QVERIFY(Form1->Timer1->isEnabled() != Form1->Timer2->isEnabled());
        QCOMPARE(gamestate.canbuzz + gamestate.cananswer, Form1->Timer2->isEnabled() ? 1 : 0);
    }

    GameFixture &fixture_;
    QRandomGenerator random_;
    QSet<int> asked_;
    bool scoredThisQuestion_ = false;
};

} // namespace

class TestRandomKeys : public QObject
{
    Q_OBJECT

private slots:
    void wholeGame_data();
    void wholeGame();
};

void TestRandomKeys::wholeGame_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << quint32(1);
    QTest::newRow("seed 20240607") << quint32(20240607);
    QTest::newRow("seed 977") << quint32(977);
}

void TestRandomKeys::wholeGame()
{
    QFETCH(quint32, seed);
    GameFixture fixture;
    writeGame(fixture);
    gamestate.pname = {QString(), QStringLiteral("Ann"), QStringLiteral("Bob"), QString()};
    Form1.show();
    QVERIFY(QTest::qWaitForWindowActive(Form1.get()));

    RandomGame game(fixture, seed);
    game.play();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(askedCount(), kQuestionCount);
    // The run went through every kind of ending a question can have.
    QVERIFY(game.answers > 0);
    QVERIFY(game.prizes > 0);
    QVERIFY(game.timeUps > 0);
    qInfo("%d keys, %d answers, %d prizes, %d time-ups", game.keys, game.answers, game.prizes, game.timeUps);
}

QTEST_MAIN(TestRandomKeys)
#include "test_randomkeys.moc"
