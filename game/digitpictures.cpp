/*
 * Fills boxes up to the shorter of the text and the box list, so text "9" on two boxes sets only
 * the first.
 */
#include "game/digitpictures.h"

#include "toolkit/pictures.h"

void drawDigitPictures(const QString &text, std::span<tk::PictureBox *const> boxes)
{
    for (std::size_t j = 0; j < boxes.size() && j < std::size_t(text.size()); ++j)
        boxes[j]->setPicture(tk::loadPicture(text[qsizetype(j)] + QStringLiteral(".img")));
}
