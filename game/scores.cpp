/*
 * Keeps each contestant's score in gamestate and redraws it. A shared helper adds the points
 * through scoreAfter, then draws the zero-padded scoreText in that contestant's five boxes on
 * Form1.
 */
#include "game/scores.h"

#include "game/digitpictures.h"
#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "game/rules.h"

namespace {

void addscore(std::int32_t &score, const std::array<tk::PictureBox *, 5> &boxes, std::int16_t points)
{
    score = scoreAfter(score, points);
    drawDigitPictures(scoreText(score), boxes);
}

} // namespace

void addscore1(const std::int16_t &points) { addscore(gamestate.p1score, Form1->score1, points); }
void addscore2(const std::int16_t &points) { addscore(gamestate.p2score, Form1->score2, points); }
void addscore3(const std::int16_t &points) { addscore(gamestate.p3score, Form1->score3, points); }
