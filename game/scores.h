#pragma once

#include "toolkit/controls.h"

#include <QString>
#include <cstdint>
#include <span>

// Adds points (0 counts as 100) to contestant 1's, 2's or 3's score and draws
// the new score in that contestant's five score boxes.
void addscore1(const std::int16_t &points);
void addscore2(const std::int16_t &points);
void addscore3(const std::int16_t &points);

// Shows each character of the text, from the left, in the next box: the box
// loads the picture file named by the character followed by ".img". Each box
// gets its picture before the next file is read; characters beyond the last
// box are not drawn.
void drawDigitPictures(const QString &text, std::span<tk::PictureBox *const> boxes);
