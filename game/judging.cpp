/*
 * Turns the game screen's key presses into buzzing in and answering. A buzz key, A, B or L in
 * either case, records the contestant in gamestate.whobuzz, closes buzzing and opens answering. An
 * answer key, 1, 2 or 3, judges that outcome of question gamestate.qnum, shows it in clear form,
 * changes the buzzing contestant's score and starts Timer1 to move on. gamestate.canbuzz and
 * gamestate.cananswer gate each step.
 */
#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/prizewindow.h"
#include "game/rules.h"
#include "game/scores.h"
#include "game/unscramble.h"
#include "toolkit/codepage.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"
#include "toolkit/sound.h"

namespace {

constexpr std::int16_t kRightPoints = 0; // counted as 100
// A wrong answer takes 100 off: a score of 0 becomes -100, drawn as "0-100".
constexpr std::int16_t kWrongPoints = -100;

// Calls the score procedure of the contestant who buzzed in.
void addscoreOfWhobuzz(std::int16_t points)
{
    // A whobuzz other than 1, 2 or 3 changes no score.
    if (gamestate.whobuzz == 1)
        addscore1(points);
    if (gamestate.whobuzz == 2)
        addscore2(points);
    if (gamestate.whobuzz == 3)
        addscore3(points);
}

std::int16_t prizePointsOrStop(const QString &clearOutcome)
{
    const std::optional<std::int16_t> points = prizePoints(clearOutcome);
    // A prize whose characters 3 to 6 hold no number is reported through tk::typeMismatch, with
    // those characters quoted.
    if (!points)
        tk::typeMismatch(QStringLiteral("prize points \"%1\"").arg(prizePointsText(clearOutcome)));
    return *points;
}

QString prizePictureOrStop(const QString &clearOutcome)
{
    const std::optional<QString> name = prizePictureName(clearOutcome);
    if (!name)
        tk::invalidArgument(QStringLiteral("no prize picture name in \"%1\"").arg(clearOutcome));
    return *name;
}

} // namespace

void GameScreen::Picture1_KeyPress(std::int16_t /*index: every figure takes the same keys*/, std::int16_t keyAscii)
{
    // Upper-casing makes a and A the same key, and the two key sets share no key, so one press
    // either answers or buzzes.
    const QString key = QString(tk::charFromCode(keyAscii)).toUpper();
    if (gamestate.cananswer == 1 && (key == u"1" || key == u"2" || key == u"3"))
        answer(key);
    if (gamestate.canbuzz == 1 && (key == u"A" || key == u"B" || key == u"L"))
        buzz(key);
}

void GameScreen::answer(const QString &key)
{
    const int choice = key[0].unicode() - u'1';
    // Key 1 picks resa, 2 resb and 3 resc; the reference lets unscramble below rewrite the outcome
    // held in gamestate.
    GameState::Slots &outcomes = choice == 0 ? gamestate.resa : choice == 1 ? gamestate.resb : gamestate.resc;
    QString &outcome = outcomes[gamestate.qnum];

    gamestate.cananswer = 0;
    Timer1->setEnabled(true);
    picture3[choice]->setFramed(true);

    // The order of each outcome's steps decides what a picture that cannot be read leaves frozen on screen.
    switch (judge(outcome)) {
    case Outcome::Right:
        tk::playSound(QStringLiteral("clap.snd"));
        Timer2->setEnabled(false);
        unscramble(outcome);
        // Dropping two characters removes the "**" mark, which unscramble leaves as it is because
        // it holds no letter.
        question->setCaption(outcome.mid(2));
        backpic->setPicture(tk::loadPicture(QStringLiteral("right.img")));
        addscoreOfWhobuzz(kRightPoints);
        break;
    case Outcome::Prize:
        tk::playSound(QStringLiteral("clap.snd"));
        Timer2->setEnabled(false);
        unscramble(outcome);
        addscoreOfWhobuzz(prizePointsOrStop(outcome));
        Form2.show();
        Form2->Image1->setPicture(tk::loadPicture(prizePictureOrStop(outcome)));
        break;
    case Outcome::Wrong:
        tk::playSound(QStringLiteral("buzzer.snd"));
        addscoreOfWhobuzz(kWrongPoints);
        backpic->setPicture(tk::loadPicture(QStringLiteral("wrong.img")));
        Timer2->setEnabled(false);
        unscramble(outcome);
        question->setCaption(outcome);
        break;
    }
}

void GameScreen::buzz(const QString &key)
{
    const int contestant = key == u"A" ? 1 : key == u"B" ? 2 : 3;
    tk::playSound(QStringLiteral("laser.snd"));
    gamestate.cananswer = 1;
    question->setCaption(QStringLiteral("What is it ") + p1talk[contestant - 1]->text() + QStringLiteral("?"));
    gamestate.whobuzz = static_cast<std::int16_t>(contestant);
    gamestate.canbuzz = 0;
}
