#pragma once

#include "toolkit/controls.h"

#include <QString>
#include <span>

// Numbers are drawn one character a picture box, for the scores and the
// countdown alike. Each character of the text, from the left, goes to the next
// box, which loads the picture file named by the character followed by ".img".
// Each box gets its picture before the next file is read; characters beyond the
// last box are not drawn.
void drawDigitPictures(const QString &text, std::span<tk::PictureBox *const> boxes);
