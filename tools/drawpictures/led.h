// LED dot-matrix digits: 6 x 7 dots on a 4 px pitch, 24 x 30 px, three colours.
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QColor>
#include <QtGui/QPainter>

constexpr int kLedWidthPx = 24;
constexpr int kLedHeightPx = 30;
constexpr int kLedColumns = 6;
constexpr int kLedRows = 7;
constexpr int kLedPitchPx = 4;
constexpr int kLedDotPx = 2;

struct LedLook {
    QColor lit;
    QColor unlit;
    int litDotPx; // unlit dots are kLedDotPx
};

// The built-in digit, and the glyph the built-in score and countdown frames show.
inline const LedLook kBuiltInLed{QColor(255, 0, 0), QColor(96, 0, 0), kLedDotPx};
// The sample set's digits: larger, warmer lit dots, 5.1:1 in contrast against the unlit
// ones (relative luminance), so that a row of zeros reads as a score and not as an empty panel.
inline const LedLook kSampleLed{QColor(255, 72, 48), QColor(64, 0, 0), 3};

QByteArray ledDigitBmp(char c, const LedLook &look);

// The LED glyph painted into a larger picture; scale maps LED pixels to picture pixels.
void paintLed(QPainter &p, char c, QPointF topLeft, QSizeF scale);
