#include "scores.h"

#include "gamescreen.h"
#include "gamestate.h"
#include "rules.h"
#include "toolkit/pictures.h"

namespace {

void addscore(std::int32_t &score, const std::array<tk::PictureBox *, 5> &boxes, std::int16_t points)
{
    score = scoreAfter(score, points);
    drawDigitPictures(scoreText(score), boxes);
}

} // namespace

void drawDigitPictures(const QString &text, std::span<tk::PictureBox *const> boxes)
{
    for (std::size_t j = 0; j < boxes.size() && j < std::size_t(text.size()); ++j)
        boxes[j]->setPicture(tk::loadPicture(text[qsizetype(j)] + QStringLiteral(".img")));
}

void addscore1(const std::int16_t &points) { addscore(gamestate.p1score, Form1->score1, points); }
void addscore2(const std::int16_t &points) { addscore(gamestate.p2score, Form1->score2, points); }
void addscore3(const std::int16_t &points) { addscore(gamestate.p3score, Form1->score3, points); }
