// Writers of the picture files: Windows bitmaps and icons of our own, PNG by Qt's encoder.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <vector>

// Ends the tool with the reason on standard error.
[[noreturn]] void fail(const QString &what);

void writeFile(const QString &path, const QByteArray &bytes);

// 24-bit Windows bitmap, rows bottom-up as the format stores them.
QByteArray bmp24(const QImage &source);

// Picture of palette indices, at most 16 colours: the shape of 4-bit bitmaps and icon entries.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index; // row-major, top row first
    std::uint8_t &at(int x, int y) { return index[std::size_t(y * width + x)]; }
    std::uint8_t at(int x, int y) const { return index[std::size_t(y * width + x)]; }
};

using Palette16 = std::array<QRgb, 16>;

// 4-bit Windows bitmap with a 16-entry palette; coloursImportant counts the entries in use.
QByteArray bmp4(const IndexedPicture &picture, const Palette16 &palette, int coloursImportant);

// Icon entry: colour indices plus a transparency mask (true = transparent).
struct IconImage {
    IndexedPicture colours;
    std::vector<bool> transparent;
};

// ICO file of 4-bit entries: directory, then per entry a BITMAPINFOHEADER of double height,
// the palette, the colour rows and the 1-bit AND mask rows (1 = transparent), bottom-up.
QByteArray ico4(const std::vector<IconImage> &images, const Palette16 &palette);

QByteArray png(const QImage &image);
