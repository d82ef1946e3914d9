#pragma once

#include <QRect>
#include <QtMath>

// Window and control places are given in twips: 1440 to the inch, 15 to a pixel
// at 96 dots per inch.
namespace tk {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return qRound(twips / kTwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// The screen's width and height in twips.
int screenWidthTwips();
int screenHeightTwips();
// Tests pretend a screen of another size; an empty size gives the real one back.
void setScreenSizeOverride(QSize pixels);

} // namespace tk
