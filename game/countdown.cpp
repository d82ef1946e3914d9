/*
 * Handles each countdown tick: lowers and redraws the seconds, and at zero closes buzzing and
 * answering, shows the time-up text and hands over to Timer1.
 */
#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/rules.h"
#include "game/digitpictures.h"
#include "game/unscramble.h"

void GameScreen::Timer2_Timer()
{
    gamestate.countdown = loweredCountdown(gamestate.countdown);
    drawDigitPictures(countdownDisplay(gamestate.countdown), timr);
    if (gamestate.countdown.toInt() != 0)
        return;

    Timer2->setEnabled(false);
    gamestate.canbuzz = 0;
    gamestate.cananswer = 0;
    QString &timeup = gamestate.timeup[gamestate.qnum];
    unscramble(timeup);
    question->setCaption(timeup);
    Timer1->setEnabled(true);
}
