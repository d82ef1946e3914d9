/*
 * Turns one character into an LED digit in one of two ways. ledDigitBmp builds a standalone 4-bit
 * BMP in a given look. paintLed draws the same dots into a caller's QPainter, scaled, in the
 * built-in colours. Both look the character up through ledGlyph and then test every cell of the 6
 * x 7 grid with ledDotLit, so the sixth column always shows an unlit dot.
 */
#include "tools/drawpictures/led.h"

#include "tools/drawpictures/writers.h"

#include <array>
#include <string_view>

namespace {

// 5 x 7 glyphs ('#' lit); the sixth column of the grid is always unlit.
using LedGlyph = std::array<std::string_view, kLedRows>;

LedGlyph ledGlyph(char c)
{
    switch (c) {
    case '0': return {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."};
    case '1': return {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
    case '2': return {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
    case '3': return {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."};
    case '4': return {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."};
    case '5': return {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."};
    case '6': return {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."};
    case '7': return {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."};
    case '8': return {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."};
    case '9': return {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."};
    case '-': return {".....", ".....", ".....", "#####", ".....", ".....", "....."};
    }
    // Any other character, a space included, ends in fail.
    fail(QStringLiteral("no LED glyph for '%1'").arg(QChar(c)));
}

bool ledDotLit(const LedGlyph &glyph, int column, int row)
{
    // The test on column comes first, so column 5 never indexes the five-character row.
    return column < 5 && glyph[std::size_t(row)][std::size_t(column)] == '#';
}

constexpr int kLedColoursUsed = 3;

} // namespace

QByteArray ledDigitBmp(char c, const LedLook &look)
{
    const LedGlyph glyph = ledGlyph(c);
    IndexedPicture pic{kLedWidthPx, kLedHeightPx,
                       std::vector<std::uint8_t>(kLedWidthPx * kLedHeightPx, 0)};
    for (int row = 0; row < kLedRows; ++row)
        for (int col = 0; col < kLedColumns; ++col) {
            const bool lit = ledDotLit(glyph, col, row);
            // Lit dots can be larger than unlit ones. With a 3 px dot, column c covers x = 4c+1 to
            // 4c+3, so the last column ends at 23 and still fits inside the 24 px picture.
            const int size = lit ? look.litDotPx : kLedDotPx;
            for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx)
                    pic.at(kLedPitchPx * col + 1 + dx, kLedPitchPx * row + 1 + dy) = lit ? 1 : 2;
        }
    // Index 0 is the background and indexes 1 and 2 match the lit and unlit values written above.
    // kLedColoursUsed tells bmp4 that only these three entries are used.
    const Palette16 palette = {qRgb(0, 0, 0), look.lit.rgb(), look.unlit.rgb()}; // rest: black
    return bmp4(pic, palette, kLedColoursUsed);
}

void paintLed(QPainter &p, char c, QPointF topLeft, QSizeF scale)
{
    const LedGlyph glyph = ledGlyph(c);
    // save and restore keep the changed antialiasing and brush from leaking into the caller's
    // later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < kLedRows; ++row)
        for (int col = 0; col < kLedColumns; ++col) {
            p.setBrush(ledDotLit(glyph, col, row) ? kBuiltInLed.lit : kBuiltInLed.unlit);
            // Whole-pixel dots of the digit's own size keep the lights crisp.
            p.drawRect(qRound(topLeft.x() + (kLedPitchPx * col + 1) * scale.width()),
                       qRound(topLeft.y() + (kLedPitchPx * row + 1) * scale.height()),
                       kLedDotPx, kLedDotPx);
        }
    p.restore();
}
