/*
 * Moves the game to the next question when Timer1 fires. It closes the prize window, clears the
 * answer frames, picks the first unasked question from the clock's second and marks it asked. It
 * then shows that question's texts in clear form, reopens buzzing with an 11-second countdown on
 * Timer2, and stops Timer1.
 */
#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/prizewindow.h"
#include "game/questionfile.h"
#include "game/rules.h"
#include "game/unscramble.h"
#include "toolkit/program.h"

void GameScreen::Timer1_Timer()
{
    Form2.unload();
    for (tk::ImageBox *marker : picture3)
        marker->setFramed(false);

    // At second 07 the search starts at question 8.
    gamestate.qnum = slotOfSecond(tk::clockText());
    backpic->setPicture(QPixmap());
    const std::optional<std::int16_t> next = firstUnasked(gamestate.qnum, gamestate.asked);
    if (!next)
        tk::stopProgram();
    const std::int16_t q = gamestate.qnum = *next;
    gamestate.asked[q] = QStringLiteral("Y");

    unscramble(gamestate.quest[q]);
    question->setCaption(gamestate.quest[q]);
    unscramble(gamestate.ansa[q]);
    answera->setText(gamestate.ansa[q]);
    unscramble(gamestate.ansb[q]);
    answerb->setText(gamestate.ansb[q]);
    unscramble(gamestate.ansc[q]);
    answerc->setText(gamestate.ansc[q]);

    gamestate.canbuzz = 1;
    gamestate.cananswer = 0;
    gamestate.countdown = QStringLiteral("11");
    Timer2->setEnabled(true);
    Timer1->setEnabled(false);
}
