// drawpictures: draws the program's built-in pictures (pictures/) and the sample game set's
// pictures (data/) with code, and writes them.
//
// Usage: drawpictures <repo-root>
//
// Output is byte-for-byte reproducible: no time stamps, a fixed-seed generator for every
// random pattern, and BMP and ICO files written by the small writers below. Text is drawn
// as outlines of the DejaVu fonts that Debian installs with fontconfig.

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QPolygonF>
#include <QtGui/QRadialGradient>
#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtMath>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Prints the message after the tool's name on standard error and ends the process with status 1;
// callers rely on it not returning, so code after a call, such as the end of ledGlyph or the
// default of letterShape, needs no value to return.
[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "drawpictures: %s\n", qPrintable(what));
    std::exit(1);
}

// Deterministic generator (splitmix64), so patterns do not depend on the C++ library.
class Rng {
public:
    // Equal seeds give equal sequences: the piano's notes use seed 7 and each typewriter word its
    // own pair of seeds, so a rerun draws the same pixels.
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // Each call moves the state on by a fixed constant and scrambles a copy of it with shifts and
    // multiplies; the state itself only ever steps, so the whole sequence is fixed by the seed.
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits of next(), as many as a double holds exactly, and divides by 2^53, so
    // the result is a multiple of 2^-53 from 0 up to, but never reaching, 1.
    double uniform() { return double(next() >> 11) / double(1ull << 53); } // [0, 1)

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------------------------
// File writers

void appendU16(QByteArray &out, std::uint32_t v)
{
    // Low byte first, the order BMP and ICO headers use; bits of v above the lowest 16 are
    // dropped.
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void appendU32(QByteArray &out, std::uint32_t v)
{
    // Two little-endian halves, low half first, give the four bytes in little-endian order.
    appendU16(out, v & 0xFFFF);
    appendU16(out, v >> 16);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write fails the same way as a failed open: either ends the tool through fail with
    // the file's error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// The file header (BM, size, two reserved words, pixel offset) and BITMAPINFOHEADER; with no
// palette the pixels start at 14 + 40 = 54.
constexpr std::uint32_t kBmpFileHeaderBytes = 14;
constexpr std::uint32_t kBmpInfoHeaderBytes = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dpi

// BITMAPINFOHEADER with no compression. heightField is the stored height (an icon entry
// stores twice the image height, the colour rows and the mask rows).
void appendInfoHeader(QByteArray &out, int width, int heightField, int bitsPerPixel,
                      std::uint32_t imageBytes, std::uint32_t coloursUsed)
{
    // Eleven fields, 4+4+4+2+2+4+4+4+4+4+4 = 40 bytes, matching the size written first;
    // coloursUsed goes out twice, as the colours used and as the important colours, and bmp4
    // replaces the second.
    appendU32(out, kBmpInfoHeaderBytes);
    appendU32(out, std::uint32_t(width));
    // A positive height marks the rows as stored bottom-up, which is how every writer here lays
    // them out.
    appendU32(out, std::uint32_t(heightField));
    appendU16(out, 1); // planes
    appendU16(out, std::uint32_t(bitsPerPixel));
    appendU32(out, 0); // no compression
    appendU32(out, imageBytes);
    appendU32(out, kPixelsPerMetre);
    appendU32(out, kPixelsPerMetre);
    appendU32(out, coloursUsed);
    appendU32(out, coloursUsed);
}

// Rows are padded to whole 32-bit words: width 55 at 24 bits is 1320 bits, (1320 + 31) / 32 = 42
// words, 168 bytes; width 24 at 4 bits is 96 bits, 12 bytes; width 32 at 1 bit is 4 bytes.
int rowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

// 24-bit Windows bitmap, rows bottom-up as the format stores them.
QByteArray bmp24(const QImage &source)
{
    // RGB32 gives every source format one 32-bit pixel per column that qRed, qGreen and qBlue can
    // read; no alpha is written.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int stride = rowBytes(image.width(), 24);
    // Padded rows times height: a 55 x 108 figure takes 168 * 108 = 18144 bytes.
    const std::uint32_t pixelBytes = std::uint32_t(stride * image.height());
    const std::uint32_t offset = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;
    QByteArray out;
    out.append("BM");
    appendU32(out, offset + pixelBytes);
    appendU32(out, 0);
    appendU32(out, offset);
    appendInfoHeader(out, image.width(), image.height(), 24, pixelBytes, 0);
    // The format stores the bottom row first, so y walks from the last row up to 0.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Each row starts zeroed, so the pad bytes after the last pixel are always 0 and the
        // output is byte-for-byte repeatable.
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            // Three bytes a pixel in blue, green, red order.
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

// Picture of palette indices, at most 16 colours: the shape of 4-bit bitmaps and icon entries.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index; // row-major, top row first
    // No bounds check: x must lie below width and y below height, and index must hold width *
    // height entries.
    std::uint8_t &at(int x, int y) { return index[std::size_t(y * width + x)]; }
    std::uint8_t at(int x, int y) const { return index[std::size_t(y * width + x)]; }
};

using Palette16 = std::array<QRgb, 16>;

// Four bytes per entry, blue, green, red and a zero reserved byte, 64 bytes for the sixteen, the
// size bmp4 counts into its pixel offset and each icon entry carries after its header.
void appendPalette(QByteArray &out, const Palette16 &palette)
{
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
}

// Two pixels per byte, the left one in the high nibble: indices 1 and 2 at x 0 and 1 give 0x12.
// Rows go bottom-up and are padded to four bytes, the layout both bmp4 and each icon entry store.
QByteArray packedNibbleRows(const IndexedPicture &picture)
{
    const int stride = rowBytes(picture.width, 4);
    QByteArray out;
    for (int y = picture.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < picture.width; ++x) {
            // Only the low four bits of an index are kept, so values stay within the 16-entry
            // palette.
            const int nibble = picture.at(x, y) & 0x0F;
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? nibble << 4 : nibble));
        }
        out.append(row);
    }
    return out;
}

// 4-bit Windows bitmap with a 16-entry palette; coloursImportant counts the entries in use.
QByteArray bmp4(const IndexedPicture &picture, const Palette16 &palette, int coloursImportant)
{
    const QByteArray pixels = packedNibbleRows(picture);
    // The palette sits between the headers and the pixels: 14 + 40 + 64 = 118 bytes to the first
    // row.
    const std::uint32_t offset = kBmpFileHeaderBytes + kBmpInfoHeaderBytes + 16 * 4;
    QByteArray out;
    out.append("BM");
    appendU32(out, offset + std::uint32_t(pixels.size()));
    appendU32(out, 0);
    appendU32(out, offset);
    // coloursUsed 16: appendPalette always writes all sixteen entries.
    appendInfoHeader(out, picture.width, picture.height, 4, std::uint32_t(pixels.size()), 16);
    // biClrImportant is the last field of the header.
    out.chop(4);
    // Counts the leading entries that matter; the LED digits pass 3, for black, lit and unlit.
    appendU32(out, std::uint32_t(coloursImportant));
    appendPalette(out, palette);
    out.append(pixels);
    return out;
}

// Icon entry: colour indices plus a transparency mask (true = transparent).
struct IconImage {
    IndexedPicture colours;
    // One flag per pixel in the same row-major, top-first order as colours.index; ico4 reads width
    // * height of them.
    std::vector<bool> transparent;
};

// ICO file of 4-bit entries: directory, then per entry a BITMAPINFOHEADER of double height,
// the palette, the colour rows and the 1-bit AND mask rows (1 = transparent), bottom-up.
QByteArray ico4(const std::vector<IconImage> &images, const Palette16 &palette)
{
    // The ICONDIR header (reserved, type, count) and each 16-byte directory entry; the first
    // image's data starts right after the last entry.
    constexpr std::uint32_t kDirectoryBytes = 6;
    constexpr std::uint32_t kEntryBytes = 16;
    std::vector<QByteArray> blobs;
    for (const IconImage &image : images) {
        const IndexedPicture &pic = image.colours;
        const QByteArray colourRows = packedNibbleRows(pic);
        // The AND mask is one bit per pixel with rows padded to four bytes like the colour rows:
        // width 16 needs 2 bytes, padded to 4.
        const int maskStride = rowBytes(pic.width, 1);
        QByteArray maskRows;
        for (int y = pic.height - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            for (int x = 0; x < pic.width; ++x)
                if (image.transparent[std::size_t(y * pic.width + x)])
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            maskRows.append(row);
        }
        QByteArray blob;
        // An icon entry stores twice the height because the colour rows and the mask rows follow
        // each other; the image-size field counts both.
        appendInfoHeader(blob, pic.width, 2 * pic.height, 4,
                         std::uint32_t(colourRows.size() + maskRows.size()), 0);
        appendPalette(blob, palette);
        blob.append(colourRows);
        blob.append(maskRows);
        blobs.push_back(blob);
    }
    QByteArray out;
    appendU16(out, 0); // reserved
    appendU16(out, 1); // type: icon
    appendU16(out, std::uint32_t(images.size()));
    // Data offsets run on from the end of the directory: with two images the first starts at 6 + 2
    // * 16 = 38, and each later one adds the previous blob's size.
    std::uint32_t offset = kDirectoryBytes + kEntryBytes * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IndexedPicture &pic = images[i].colours;
        // Width and height take one byte each; the two arrows are 32 and 16 px.
        out.append(char(pic.width));
        out.append(char(pic.height));
        out.append(char(16)); // colours in the palette
        out.append('\0');
        appendU16(out, 1); // planes
        appendU16(out, 4); // bits per pixel
        // Byte count of the entry's blob: header, palette, colour rows and mask rows.
        appendU32(out, std::uint32_t(blobs[i].size()));
        appendU32(out, offset);
        offset += std::uint32_t(blobs[i].size());
    }
    // Blobs follow in directory order, the order the running offset was summed in.
    for (const QByteArray &blob : blobs)
        out.append(blob);
    return out;
}

// Encodes through Qt's PNG writer into memory, so the bytes can be queued with the others and
// written later by writeFile; a failed encode ends the tool.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        fail(QStringLiteral("PNG encoding failed"));
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// Drawing helpers

QImage canvas(int width, int height, const QColor &ground = Qt::black)
{
    // Every pixel starts opaque in the ground colour, black unless another is given, so any area a
    // picture leaves undrawn shows that colour.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    return image;
}

void smooth(QPainter &p)
{
    // Antialiased edges and filtered transforms for the painted pictures; paintLed turns
    // antialiasing off again inside its own save and restore.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(const QString &family, double pixelSize, bool bold)
{
    QFont f(family);
    // The pixel size is rounded to an integer; no hinting and a preference for outlines ask for
    // plain outline glyphs, which addText turns into the paths all text here is filled from.
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// Outline of a text with the centre of its ink at the given point.
QPainterPath textAt(const QString &text, const QFont &f, QPointF centre)
{
    // The text is laid out on a baseline at the origin, then the whole path is moved by the offset
    // from its ink box's centre to the requested point; ink rather than advance width or line
    // height decides the centring, so a 1 sits as centred as a 0.
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF ink = path.boundingRect();
    return path.translated(centre - ink.center());
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Linear blend of each channel and of alpha in floating point: t = 0 gives a, t = 1 gives b,
    // and t = 0.35 toward white lifts each channel 35% of the way to full.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// 2 * points corners alternate outer and inner radius, 180 / points degrees apart, closing after
// one full turn; the default turn of -90 puts the first outer point straight up, since y grows
// downward.
QPainterPath star(QPointF centre, double outer, double inner, int points, double turnDegrees = -90)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = qDegreesToRadians(turnDegrees + 180.0 * i / points);
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A four-pointed glint with a soft halo.
void sparkle(QPainter &p, QPointF centre, double size, const QColor &colour = Qt::white)
{
    // Halo first, a radial fade from the colour at alpha 110 to transparent over the full size,
    // then the sharp four-pointed star on top, its inner radius only 0.18 of the size so the
    // points stay thin.
    QRadialGradient halo(centre, size);
    QColor soft = colour;
    soft.setAlpha(110);
    halo.setColorAt(0, soft);
    halo.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, size, size);
    p.setBrush(colour);
    p.drawPath(star(centre, size, size * 0.18, 4));
}

// A glowing light bulb of the kind that rims a game-show stage.
void bulb(QPainter &p, QPointF centre, double radius, const QColor &hot, const QColor &rim)
{
    // The glow reaches 2.2 radii and is painted first so the body covers its middle; splashTitle
    // places its lower rim by that reach.
    QRadialGradient glow(centre, radius * 2.2);
    QColor halo = hot;
    halo.setAlpha(120);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 2.2, radius * 2.2);
    // The body's gradient centre sits 0.3 radius up and left of the bulb's centre, so the white
    // highlight falls toward the upper left and the rim colour toward the lower right.
    QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    body.setColorAt(0, Qt::white);
    body.setColorAt(0.45, hot);
    body.setColorAt(1, rim);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
}

// ---------------------------------------------------------------------------------------------
// LED dot-matrix digits: 6 x 7 dots on a 4 px pitch, 24 x 30 px, three colours.

constexpr int kLedWidthPx = 24;
// 6 columns at a 4 px pitch fill the 24 px width and 7 rows fill 28 of the 30 px height; each dot
// starts 1 px in from its cell's corner.
constexpr int kLedHeightPx = 30;
constexpr int kLedColumns = 6;
constexpr int kLedRows = 7;
constexpr int kLedPitchPx = 4;
constexpr int kLedDotPx = 2;

// Colours and the size of a lit dot; a lit dot of 3 px at the 4 px pitch leaves a one-pixel gap to
// its neighbour.
struct LedLook {
    QColor lit;
    QColor unlit;
    int litDotPx; // unlit dots are kLedDotPx
};

// The built-in digit, and the glyph the built-in score and countdown frames show.
const LedLook kBuiltInLed{QColor(255, 0, 0), QColor(96, 0, 0), kLedDotPx};
// The sample set's digits: larger, warmer lit dots, 5.1:1 in contrast against the unlit
// ones (relative luminance), so that a row of zeros reads as a score and not as an empty panel.
const LedLook kSampleLed{QColor(255, 72, 48), QColor(64, 0, 0), 3};

// 5 x 7 glyphs ('#' lit); the sixth column of the grid is always unlit.
using LedGlyph = std::array<std::string_view, kLedRows>;

// Seven rows of five characters, top row first; any character other than a digit or the minus sign
// ends the tool.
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
    fail(QStringLiteral("no LED glyph for '%1'").arg(QChar(c)));
}

bool ledDotLit(const LedGlyph &glyph, int column, int row)
{
    // Column 5, the sixth, is unlit without reading the glyph, whose rows are only five characters
    // long.
    return column < 5 && glyph[std::size_t(row)][std::size_t(column)] == '#';
}

// Black ground, lit and unlit: the first three palette entries ledDigitBmp fills.
constexpr int kLedColoursUsed = 3;

// Index 0 is the black ground, 1 a lit dot and 2 an unlit one. A dot's square starts 1 px into its
// 4 px cell: at column 2, row 3 a 2 px dot covers x 9 and 10, y 13 and 14, and the sample look's 3
// px lit dot reaches x 11, still inside the cell.
QByteArray ledDigitBmp(char c, const LedLook &look)
{
    const LedGlyph glyph = ledGlyph(c);
    // Every pixel starts at index 0, so the gaps between dots and the two spare rows at the bottom
    // stay black.
    IndexedPicture pic{kLedWidthPx, kLedHeightPx,
                       std::vector<std::uint8_t>(kLedWidthPx * kLedHeightPx, 0)};
    for (int row = 0; row < kLedRows; ++row)
        for (int col = 0; col < kLedColumns; ++col) {
            const bool lit = ledDotLit(glyph, col, row);
            const int size = lit ? look.litDotPx : kLedDotPx;
            for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx)
                    pic.at(kLedPitchPx * col + 1 + dx, kLedPitchPx * row + 1 + dy) = lit ? 1 : 2;
        }
    const Palette16 palette = {qRgb(0, 0, 0), look.lit.rgb(), look.unlit.rgb()}; // rest: black
    return bmp4(pic, palette, kLedColoursUsed);
}

// The LED glyph painted into a larger picture; scale maps LED pixels to picture pixels.
void paintLed(QPainter &p, char c, QPointF topLeft, QSizeF scale)
{
    // Uses the built-in look's colours, and every dot, lit or unlit, is 2 px square; only the
    // dots' positions are scaled, and rounding each to whole pixels keeps all dots the same size
    // however the picture is stretched.
    const LedGlyph glyph = ledGlyph(c);
    // save and restore keep the antialiasing switch, pen and brush local, so the caller's smooth
    // painter is unchanged afterwards.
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

// ---------------------------------------------------------------------------------------------
// Built-in pictures

// Contestant behind a podium, arms up. style: 0 short dark hair, 1 long auburn hair,
// 2 spiky fair hair. On the game screen the figure's box shows rows 0 to 104 of the
// 108, and the name box covers columns from 48 on in rows 0 to 24: the figure is drawn
// inside what stays in view.
QImage contestantFigure(const QColor &shirt, int style)
{
    // Each part paints over the ones before on one canvas, so the order sets the depth: long hair,
    // arms and hands, body and collar, head and ears, hair on top, the face, then the podium,
    // which hides the lower body.
    QImage image = canvas(55, 108);
    QPainter p(&image);
    smooth(p);
    const QColor skin(244, 200, 160);
    const QColor skinShade(214, 160, 120);
    const QColor shirtDark = shirt.darker(160);
    const QColor shirtLight = mix(shirt, Qt::white, 0.35);

    // Long hair falls behind head and shoulders.
    if (style == 1) {
        QPainterPath hair;
        hair.moveTo(17, 18);
        hair.cubicTo(15, 6, 40, 6, 38, 18);
        hair.cubicTo(40, 28, 41, 36, 38, 40);
        hair.lineTo(17, 40);
        hair.cubicTo(14, 36, 15, 28, 17, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 60, 20));
        p.drawPath(hair);
    }

    // Raised arms: sleeves from the shoulders out to the elbows, then up to hands open
    // beside the head, clear of the name box.
    QPen sleeve(shirt, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Each arm is a polyline from shoulder out to elbow and up to wrist; the round cap and join
    // keep the 6.5 px sleeve smooth, and the hand drawn next covers its upper end.
    p.setPen(sleeve);
    p.drawPolyline(QPolygonF({QPointF(19, 40), QPointF(11, 31), QPointF(13, 16)}));
    p.drawPolyline(QPolygonF({QPointF(36, 40), QPointF(44, 31), QPointF(42, 16)}));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(12.5, 12), 3.6, 4.2);
    p.drawEllipse(QPointF(42.5, 12), 3.6, 4.2);

    // Body.
    QLinearGradient body(QPointF(14, 0), QPointF(41, 0));
    body.setColorAt(0, shirtDark);
    body.setColorAt(0.35, shirtLight);
    body.setColorAt(1, shirtDark);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(15, 34, 25, 36), 7, 7);
    p.setBrush(skin);
    // The neck, drawn before the collar so the white V overlaps its foot.
    p.drawRect(QRectF(24.5, 27, 6, 8));
    QPainterPath collar;
    collar.moveTo(22, 34.5);
    collar.lineTo(27.5, 41);
    collar.lineTo(33, 34.5);
    collar.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(collar);
    p.setBrush(skinShade);
    QPainterPath neckV;
    neckV.moveTo(24, 34.5);
    neckV.lineTo(27.5, 38.5);
    neckV.lineTo(31, 34.5);
    neckV.closeSubpath();
    p.drawPath(neckV);

    // Head.
    QRadialGradient face(QPointF(25, 17), 11);
    face.setColorAt(0, mix(skin, Qt::white, 0.25));
    face.setColorAt(1, skinShade);
    p.setBrush(face);
    p.drawEllipse(QPointF(27.5, 20), 8.5, 9.5);
    p.setBrush(skin);
    p.drawEllipse(QPointF(18.8, 21), 1.8, 2.6); // ears
    p.drawEllipse(QPointF(36.2, 21), 1.8, 2.6);

    // Hair on top.
    p.setPen(Qt::NoPen);
    // Styles 0 and 1 draw a cap from ear to ear with a cut-in hairline; any other value, not only
    // 2, gives the spikes.
    if (style == 0) {
        QPainterPath hair;
        hair.moveTo(18.6, 20);
        hair.cubicTo(17, 7, 38, 7, 36.4, 20);
        hair.cubicTo(35, 15, 31, 13, 27, 14.5);
        hair.cubicTo(24, 13, 20, 15, 18.6, 20);
        p.setBrush(QColor(70, 40, 20));
        p.drawPath(hair);
    } else if (style == 1) {
        QPainterPath fringe;
        fringe.moveTo(18.5, 21);
        fringe.cubicTo(17, 7, 38, 7, 36.5, 21);
        fringe.cubicTo(34, 14, 26, 12, 22, 16);
        fringe.cubicTo(20, 17, 19, 19, 18.5, 21);
        p.setBrush(QColor(170, 70, 25));
        p.drawPath(fringe);
    } else {
        QPainterPath spikes;
        spikes.moveTo(18.7, 19);
        const double tips[][2] = {{17, 11}, {21, 13}, {21, 6}, {25, 11}, {27.5, 4},
                                  {30, 11}, {34, 6}, {34, 13}, {38, 11}};
        // The outline zigzags through the nine tips, dipping to y 14 halfway between each pair:
        // after the tip at x 17 it drops to (19, 14) before the tip at 21; eight dips for nine
        // tips.
        for (int i = 0; i < 9; ++i) {
            spikes.lineTo(tips[i][0], tips[i][1]);
            if (i < 8)
                spikes.lineTo((tips[i][0] + tips[i + 1][0]) / 2, 14);
        }
        spikes.lineTo(36.3, 19);
        spikes.cubicTo(34, 15, 21, 15, 18.7, 19);
        p.setBrush(QColor(240, 200, 70));
        p.drawPath(spikes);
    }

    // Happy face.
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(24.3, 19.5), 1.2, 1.5);
    p.drawEllipse(QPointF(30.7, 19.5), 1.2, 1.5);
    p.setBrush(QColor(240, 130, 130, 150));
    p.drawEllipse(QPointF(22.5, 23.5), 1.8, 1.2);
    p.drawEllipse(QPointF(32.5, 23.5), 1.8, 1.2);
    // The closing straight line is the upper lip and the curve bulging down between the corners
    // the lower edge, filled dark red as an open mouth.
    QPainterPath smile;
    smile.moveTo(23.5, 23.5);
    smile.cubicTo(25, 28.5, 30, 28.5, 31.5, 23.5);
    smile.closeSubpath();
    p.setBrush(QColor(150, 30, 40));
    p.drawPath(smile);

    // Podium: silver counter, coloured front with a row of lamps and a star.
    QLinearGradient counter(QPointF(0, 62), QPointF(0, 70));
    counter.setColorAt(0, QColor(250, 250, 255));
    counter.setColorAt(0.5, QColor(170, 175, 185));
    counter.setColorAt(1, QColor(110, 112, 120));
    p.setBrush(counter);
    p.drawRoundedRect(QRectF(1.5, 62, 52, 8), 2, 2);
    QPainterPath front;
    front.moveTo(5, 70);
    front.lineTo(50, 70);
    front.lineTo(47.3, 104);
    front.lineTo(7.7, 104);
    front.closeSubpath();
    QLinearGradient panel(QPointF(5, 0), QPointF(50, 0));
    panel.setColorAt(0, shirt.darker(220));
    panel.setColorAt(0.4, shirt);
    panel.setColorAt(1, shirt.darker(250));
    p.setBrush(panel);
    p.drawPath(front);
    // Six lamps 6.8 px apart, from x 10.5 to 44.5, along the top of the panel.
    for (int i = 0; i < 6; ++i)
        bulb(p, QPointF(10.5 + 6.8 * i, 75), 1.6, QColor(255, 230, 90), QColor(200, 140, 0));
    // A faint white disc behind the star lifts it from the coloured panel.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(27.5, 91), 11, 11);
    QRadialGradient starFill(QPointF(26, 88), 10);
    starFill.setColorAt(0, Qt::white);
    starFill.setColorAt(1, QColor(255, 210, 40));
    p.setBrush(starFill);
    p.drawPath(star(QPointF(27.5, 91.5), 9, 3.8, 5));
    return image;
}

QImage keycap(QChar letter)
{
    // A key seen from above: a 40 px skirt darkening downward, a lighter top face set high so more
    // skirt shows below it, and the letter centred by ink on that face at (20, 17).
    QImage image = canvas(40, 40);
    QPainter p(&image);
    smooth(p);
    QLinearGradient skirt(QPointF(0, 0), QPointF(0, 40));
    skirt.setColorAt(0, QColor(150, 150, 155));
    skirt.setColorAt(1, QColor(70, 70, 75));
    p.setPen(QPen(QColor(35, 35, 38), 1));
    p.setBrush(skirt);
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 39), 5, 5);
    QLinearGradient top(QPointF(0, 3), QPointF(0, 31));
    top.setColorAt(0, QColor(236, 236, 238));
    top.setColorAt(1, QColor(186, 186, 192));
    p.setPen(QPen(QColor(120, 120, 126), 0.8));
    p.setBrush(top);
    p.drawRoundedRect(QRectF(5, 2.5, 30, 29), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 46));
    p.drawPath(textAt(QString(letter), font(QStringLiteral("DejaVu Sans"), 20, true),
                      QPointF(20, 17)));
    return image;
}

QImage answerNumber(int number)
{
    // The digit's outline is filled with a vertical gradient from dark red through light red to
    // white at the bottom; nothing else is drawn on the black ground.
    QImage image = canvas(26, 22);
    QPainter p(&image);
    smooth(p);
    const QPainterPath digit = textAt(QString::number(number),
                                      font(QStringLiteral("DejaVu Sans"), 22, true),
                                      QPointF(13, 11));
    QLinearGradient fill(QPointF(0, 2), QPointF(0, 20));
    fill.setColorAt(0, QColor(200, 0, 0));
    fill.setColorAt(0.45, QColor(255, 70, 60));
    fill.setColorAt(1, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(digit);
    return image;
}

// Metallic silver fill for bezels, lit from above.
QLinearGradient silver(double top, double bottom)
{
    // Between the given y values: light at the top, darker through the middle, a second bright
    // band at 0.7, then dark at the bottom, which reads as a curved polished edge.
    QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(0.25, QColor(200, 202, 208));
    g.setColorAt(0.55, QColor(150, 152, 160));
    g.setColorAt(0.7, QColor(205, 207, 212));
    g.setColorAt(1, QColor(115, 117, 125));
    return g;
}

// The score boxes (25 x 33 px, a digit every 24 px) sit 13 px right of and 16 px below the
// frame's corner on the game screen, where the frame is stretched from 150 x 65 to
// 144.8 x 60 px. The panel's lights are placed where the boxes fall.
QImage scoreFrame()
{
    // Multiplying a screen position by these factors gives the picture position that lands there
    // once the frame is shrunk: the first light box at 13 px across is drawn at 13 * 150 / 144.8,
    // about 13.47 px.
    constexpr double kStretchX = 150.0 / 144.8;
    constexpr double kStretchY = 65.0 / 60.0;
    QImage image = canvas(150, 65);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.setBrush(silver(0, 65));
    // Half-pixel offsets put the 1 px border on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, 149, 64), 14, 14);
    QLinearGradient inner(QPointF(0, 5), QPointF(0, 60));
    inner.setColorAt(0, QColor(120, 122, 130));
    inner.setColorAt(1, QColor(235, 236, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(inner);
    p.drawRoundedRect(QRectF(6, 8, 138, 50), 9, 9);
    // The black panel spans screen pixels 10 to 137 across and 13 to 52 down, converted to picture
    // pixels the same way.
    const QRectF panel(10 * kStretchX, 13 * kStretchY, 127 * kStretchX, 39 * kStretchY);
    p.setBrush(Qt::black);
    p.drawRoundedRect(panel, 5, 5);
    // Five digit places 24 px apart from screen x 13, each starting at its box's corner, all
    // showing 0.
    for (int k = 0; k < 5; ++k)
        paintLed(p, '0', QPointF((13 + 24 * k) * kStretchX, 16 * kStretchY),
                 QSizeF(kStretchX, kStretchY));
    return image;
}

// The countdown boxes sit 110 and 134 px right of and 17 px below the frame's corner on the
// game screen, where the frame is stretched from 191 x 106 to 192.8 x 104.8 px.
QImage countdownFrame()
{
    // The screen widens this picture slightly and shortens it a little, so the factor across is
    // below 1 and the one down above 1; both map screen positions to picture positions as in
    // scoreFrame.
    constexpr double kStretchX = 191.0 / 192.8;
    constexpr double kStretchY = 106.0 / 104.8;
    QImage image = canvas(191, 106);
    QPainter p(&image);
    smooth(p);
    QLinearGradient tile(QPointF(0, 0), QPointF(0, 106));
    tile.setColorAt(0, QColor(175, 177, 184));
    tile.setColorAt(1, QColor(105, 107, 114));
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, 190, 105), 8, 8);
    p.setPen(QPen(QColor(220, 222, 228), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, 186, 101), 6, 6);
    // Screw heads in the corners: nothing on the tile but the panel looks like it could move.
    for (const QPointF at : {QPointF(10, 10), QPointF(181, 10), QPointF(10, 96), QPointF(181, 96)}) {
        QRadialGradient head(at - QPointF(1, 1), 3.5);
        head.setColorAt(0, QColor(235, 236, 240));
        head.setColorAt(1, QColor(110, 112, 120));
        p.setPen(QPen(QColor(70, 72, 78), 0.8));
        p.setBrush(head);
        p.drawEllipse(at, 3, 3);
        // A short diagonal across each head is the screw's slot.
        p.drawLine(at + QPointF(-2, 1.2), at + QPointF(2, -1.2));
    }

    // Two-digit panel in a sunken silver bezel.
    const QRectF panel(105 * kStretchX, 13 * kStretchY, 58 * kStretchX, 41 * kStretchY);
    p.setPen(Qt::NoPen);
    p.setBrush(silver(panel.top() - 5, panel.bottom() + 5));
    // The bezel is the panel grown by 5 px on each side, its silver gradient spanning exactly that
    // grown height.
    p.drawRoundedRect(panel.adjusted(-5, -5, 5, 5), 7, 7);
    p.setBrush(Qt::black);
    p.drawRoundedRect(panel, 4, 4);
    // Two digits at screen x 110 and 134, where the countdown boxes fall.
    for (int k = 0; k < 2; ++k)
        paintLed(p, '0', QPointF((110 + 24 * k) * kStretchX, 17 * kStretchY),
                 QSizeF(kStretchX, kStretchY));

    // Engraved caption beside the panel: a light line under a dark one.
    const QPainterPath caption = textAt(QStringLiteral("TIME"),
                                        font(QStringLiteral("DejaVu Sans"), 24, true),
                                        QPointF(52, 34));
    p.setBrush(QColor(225, 227, 232));
    // The light copy, 1 px down and right, stays visible below and right of the dark one painted
    // over it.
    p.drawPath(caption.translated(1, 1));
    p.setBrush(QColor(55, 57, 64));
    p.drawPath(caption);

    return image;
}

QImage questionBackdrop()
{
    QImage image = canvas(396, 117);
    QPainter p(&image);
    smooth(p);
    QLinearGradient ground(QPointF(0, 0), QPointF(0, 117));
    ground.setColorAt(0, QColor(58, 58, 66));
    ground.setColorAt(0.7, QColor(36, 36, 42));
    ground.setColorAt(1, QColor(30, 30, 35));
    p.fillRect(image.rect(), ground);
    // Fine diamond lattice, a shade lighter than the ground.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // Lines at 45 degrees both ways every 12 px; each crosses 117 px sideways over the height, so
    // starting 120 px before the left edge and ending 120 px past the right covers the corners.
    for (int x = -120; x < 396 + 120; x += 12) {
        p.drawLine(QPointF(x, 0), QPointF(x + 117, 117));
        p.drawLine(QPointF(x, 0), QPointF(x - 117, 117));
    }
    // Small studs where the lattice lines cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    // Alternate rows of studs are shifted by half the 12 px step.
    for (int y = 0; y <= 117; y += 12)
        for (int x = (y / 12) % 2 == 0 ? 0 : 6; x <= 396; x += 12)
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
    // Soft dark border so the panel sits in the screen.
    QLinearGradient left(QPointF(0, 0), QPointF(24, 0));
    // Each side fade runs 24 px from black at alpha 90 to transparent; the right one starts its
    // gradient at x 396 so it mirrors the left.
    left.setColorAt(0, QColor(0, 0, 0, 90));
    left.setColorAt(1, Qt::transparent);
    p.fillRect(QRectF(0, 0, 24, 117), left);
    QLinearGradient right(QPointF(396, 0), QPointF(372, 0));
    right.setColorAt(0, QColor(0, 0, 0, 90));
    right.setColorAt(1, Qt::transparent);
    p.fillRect(QRectF(372, 0, 24, 117), right);
    return image;
}

// The classic 16-colour palette, in its usual order.
const Palette16 kStandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Names for the palette entries the icons use; each value is the entry's index in
// kStandardPalette, so kRed, 9, is qRgb(255, 0, 0).
enum StandardColour : std::uint8_t {
    kBlack = 0, kMaroon = 1, kNavy = 4, kSilver = 7, kGrey = 8, kRed = 9, kYellow = 11,
    kWhite = 15
};

// Game icon: a yellow Z on a navy stage ringed with red and white lamps. Drawn pixel by pixel
// in palette colours so that it needs no colour reduction.
QImage gameIcon()
{
    // All drawing is done on palette indices; only at the end is each index set as an Indexed8
    // pixel whose colour table is kStandardPalette, and main passes that image to png().
    IndexedPicture pic{32, 32, std::vector<std::uint8_t>(32 * 32, kBlack)};
    // Inside a square inset from the 32 px edges, its corners rounded by radius: a pixel in a
    // corner zone is measured from that corner circle's centre, any other from itself. With inset
    // 0 and radius 6, pixel (0, 0) measures from (6, 6), about 8.5 away, beyond the 6.5 limit, so
    // the corner stays black.
    auto inRoundedSquare = [](int x, int y, int inset, int radius) {
        const int lo = inset, hi = 31 - inset;
        if (x < lo || x > hi || y < lo || y > hi)
            return false;
        const int cx = x < lo + radius ? lo + radius : (x > hi - radius ? hi - radius : x);
        const int cy = y < lo + radius ? lo + radius : (y > hi - radius ? hi - radius : y);
        const double dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= (radius + 0.5) * (radius + 0.5);
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The maroon square first, then the navy stage inset by 3 px over it, leaving a maroon
            // rim.
            if (inRoundedSquare(x, y, 0, 6))
                pic.at(x, y) = kMaroon;
            if (inRoundedSquare(x, y, 3, 4))
                pic.at(x, y) = kNavy;
        }
    // Lamps round the rim: red and white by turns.
    const int lamps[][2] = {{4, 1}, {10, 1}, {16, 1}, {22, 1}, {27, 1}, {30, 4}, {30, 10},
                            {30, 16}, {30, 22}, {30, 27}, {27, 30}, {21, 30}, {15, 30},
                            {9, 30}, {4, 30}, {1, 27}, {1, 21}, {1, 15}, {1, 9}, {1, 4}};
    // Twenty single-pixel lamps on the rim; even-numbered entries take white and odd ones yellow.
    for (int i = 0; i < 20; ++i) {
        pic.at(lamps[i][0], lamps[i][1]) = i % 2 == 0 ? kWhite : kYellow;
    }
    // The Z, 3 px strokes, with a one-pixel shadow in red.
    auto zPixel = [](int x, int y) {
        if (x < 8 || x > 23 || y < 7 || y > 24)
            return false;
        if (y <= 9 || y >= 22)
            return true;
        // Diagonal from the upper right (23, 10) to the lower left (8, 21).
        const double along = 23.0 - (y - 10) * (15.0 / 11.0);
        return x >= along - 2.0 && x <= along + 1.0;
    };
    // Red marks each pixel whose up-left neighbour belongs to the Z while it does not itself: the
    // Z moved one pixel down and right, minus the Z.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (zPixel(x - 1, y - 1) && !zPixel(x, y))
                pic.at(x, y) = kRed;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (zPixel(x, y))
                pic.at(x, y) = kYellow;
    // Sparkles in the stage's corners.
    for (auto [x, y] : std::array<std::pair<int, int>, 2>{{{6, 24}, {25, 6}}}) {
        pic.at(x, y) = kWhite;
        pic.at(x - 1, y) = kSilver;
        pic.at(x + 1, y) = kSilver;
        pic.at(x, y - 1) = kSilver;
        pic.at(x, y + 1) = kSilver;
    }
    QImage image(32, 32, QImage::Format_Indexed8);
    // The colour table turns each stored index straight into its standard colour.
    image.setColorTable(QList<QRgb>(kStandardPalette.begin(), kStandardPalette.end()));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, pic.at(x, y));
    return image;
}

// arrowIcon passes {14, 3, 19} for the 32 px pointer and {8, 1.2, 9.5} for the 16 px one.
struct ArrowShape {
    double leg;       // px, the head's sides along the top and the left
    double halfShaft; // px, half the shaft's width
    double shaftEnd;  // px, the shaft's end along the diagonal, as x = y of its centre
};

// The arrow pointer at one size; the arrow's outlined tip lands at (tip, tip).
IconImage arrowImage(int size, ArrowShape shape, int tip, int shadowOffset)
{
    // Head: right-angled triangle with legs along the top and left; shaft along the diagonal.
    const double leg = shape.leg, shaftEnd = shape.shaftEnd;
    // base is the midpoint of the head's long edge on the diagonal, and d the half-width split
    // into equal x and y parts because the shaft runs at 45 degrees: for the 32 px arrow, base 7
    // and d = 3 / sqrt(2), about 2.12.
    const double base = leg / 2, d = shape.halfShaft / std::sqrt(2.0);
    // Seven corners from the tip: along the top to leg, in to the shaft's upper side at the head,
    // out to its end, across it, back along its lower side, and down the left edge to (0, leg).
    const QPolygonF arrow({QPointF(0, 0), QPointF(leg, 0), QPointF(base + d, base - d),
                           QPointF(shaftEnd + d, shaftEnd - d), QPointF(shaftEnd - d, shaftEnd + d),
                           QPointF(base - d, base + d), QPointF(0, leg)});
    // Rasterise on a margin so the outline never falls off, then shift into place.
    constexpr int kMargin = 4;
    // The working grid is size plus 4 px on each side, so the outline has room above and left of
    // the tip.
    const int work = size + 2 * kMargin;
    std::vector<std::uint8_t> inside(std::size_t(work * work), 0);
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < work && y < work && inside[std::size_t(y * work + x)];
    };
    // A pixel is inside when its centre, shifted back by the margin, lies in the polygon: grid
    // pixel (4, 4) tests (0.5, 0.5), the tip's first pixel.
    for (int y = 0; y < work; ++y)
        for (int x = 0; x < work; ++x)
            inside[std::size_t(y * work + x)] = arrow.containsPoint(
                QPointF(x - kMargin + 0.5, y - kMargin + 0.5), Qt::OddEvenFill);
    enum Cell : std::uint8_t { kEmpty, kBody, kOutline, kShadow };
    std::vector<std::uint8_t> cell(std::size_t(work * work), kEmpty);
    // Start at the grid size so the first outline pixel found sets both.
    int minX = work, minY = work;
    // Pixels outside the shape that touch it in any of the eight directions become the one-pixel
    // black outline.
    for (int y = 0; y < work; ++y)
        for (int x = 0; x < work; ++x) {
            if (in(x, y)) {
                cell[std::size_t(y * work + x)] = kBody;
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || in(x + dx, y + dy);
            if (touches) {
                cell[std::size_t(y * work + x)] = kOutline;
                // minX and minY track the outline's top-left corner, which the output places at
                // (tip, tip).
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
        }
    // Shadow: the outlined shape again, moved down and right, behind it.
    std::vector<std::uint8_t> withShadow = cell;
    // Only empty cells whose copy shadowOffset up and left is body or outline become shadow, so
    // the shadow shows only where the arrow does not already cover.
    for (int y = 0; y < work; ++y)
        for (int x = 0; x < work; ++x) {
            const int sx = x - shadowOffset, sy = y - shadowOffset;
            if (cell[std::size_t(y * work + x)] == kEmpty && sx >= 0 && sy >= 0 &&
                cell[std::size_t(sy * work + sx)] != kEmpty)
                withShadow[std::size_t(y * work + x)] = kShadow;
        }

    // The output starts black and fully transparent; only pixels that map to a non-empty cell
    // become opaque.
    IconImage out{{size, size, std::vector<std::uint8_t>(std::size_t(size * size), kBlack)},
                  std::vector<bool>(std::size_t(size * size), true)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps the output pixel back into the grid so that grid (minX, minY) lands at (tip,
            // tip): for the 32 px arrow, tip 4 and minX 3, output x 4 reads grid x 3.
            const int wx = x - tip + minX, wy = y - tip + minY;
            if (wx < 0 || wy < 0 || wx >= work || wy >= work)
                continue;
            const std::uint8_t c = withShadow[std::size_t(wy * work + wx)];
            if (c == kEmpty)
                continue;
            out.transparent[std::size_t(y * size + x)] = false;
            std::uint8_t colour = kBlack;
            if (c == kBody) {
                // Light from the upper left: edges facing it white, edges facing away grey.
                int facing = 0;
                // Each open side at the top or left adds one and each at the bottom or right takes
                // one away: a body pixel on the top edge scores +1 and turns white, one on the
                // lower right corner scores -2 and turns grey, and an inner pixel scores 0 and
                // stays silver; outline and shadow cells keep black.
                facing += in(wx, wy - 1) ? 0 : 1;
                facing += in(wx - 1, wy) ? 0 : 1;
                facing -= in(wx, wy + 1) ? 0 : 1;
                facing -= in(wx + 1, wy) ? 0 : 1;
                colour = facing > 0 ? kWhite : (facing < 0 ? kGrey : kSilver);
            }
            out.colours.at(x, y) = colour;
        }
    return out;
}

QByteArray arrowIcon()
{
    // Two entries, 32 and 16 px, each with its own shape, tip and shadow offset; checkArrow later
    // reads back the same sizes and tips.
    return ico4({arrowImage(32, {14, 3, 19}, 4, 2), arrowImage(16, {8, 1.2, 9.5}, 2, 1)},
                kStandardPalette);
}

// ---------------------------------------------------------------------------------------------
// Worn typewriter capitals for the PLAY and QUIT pictures: monoline strokes with slab serifs,
// drawn as a coverage mask, some letters broken into specks, edges softened into the black.

constexpr double kStrokePx = 4.0;
// 4 px strokes and 2.6 px slabs, shared by every letter of PLAY and QUIT.
constexpr double kSerifPx = 2.6;
// The ink colour at full coverage; typewriterWord scales it toward black with less ink.
const QColor kCrimson(128, 0, 25);

// One letter's filled outline and whether it is drawn broken into specks instead of solid.
struct Letter {
    QPainterPath path;
    bool specked = false;
};

// Turns a centre line into the filled outline of a 4 px stroke; flat caps stop it exactly at its
// end points and mitre joins keep corners sharp.
QPainterPath strokeOf(const QPainterPath &centreLine)
{
    QPainterPathStroker stroker;
    stroker.setWidth(kStrokePx);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(centreLine);
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

// Slab serif centred on x, lying on the given y (top edge when hanging, bottom edge otherwise).
QPainterPath slab(double x, double y, double halfWidth, bool below)
{
    // Callers pass true at the top line and false at the baseline, so both slabs stay between top
    // and base: slab(x, 27, 5, false) covers y 24.4 to 27.
    QPainterPath path;
    path.addRect(QRectF(x - halfWidth, below ? y : y - kSerifPx, 2 * halfWidth, kSerifPx));
    return path;
}

// Builds one capital from strokes, slabs and rectangles placed by offsets from left, with top and
// base as cap height and baseline; the pieces overlap, and the winding fill rule keeps overlaps
// solid rather than cancelling them.
QPainterPath letterShape(char c, double left, double top, double base)
{
    const double h = base - top;
    const double s = kStrokePx / 2; // half stroke
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    auto add = [&](const QPainterPath &part) { shape.addPath(part); };
    switch (c) {
    case 'P': {
        // The bowl runs along stroke centres half a stroke inside the top and the mid line, so its
        // outer edges sit on top and on mid = top + 0.55 h: 17.1 for top 5 and base 27.
        const double stem = left + 5;
        add(strokeOf(line({stem, top}, {stem, base})));
        QPainterPath bowl;
        const double mid = top + 0.55 * h;
        bowl.moveTo(stem, top + s);
        bowl.lineTo(left + 11, top + s);
        bowl.cubicTo(left + 19.5, top + s, left + 19.5, mid - s, left + 11, mid - s);
        bowl.lineTo(stem, mid - s);
        add(strokeOf(bowl));
        add(slab(stem - 1.5, top, 4.5, true));
        add(slab(stem, base, 5.5, false));
        break;
    }
    case 'L': {
        const double stem = left + 5;
        add(strokeOf(line({stem, top}, {stem, base})));
        add(slab(stem, top, 5, true));
        QPainterPath foot;
        // The foot is a plain rectangle resting on the baseline, from stem - 5 to left + 18, where
        // the spur at its right end rises 8 px.
        foot.addRect(QRectF(stem - 5, base - kStrokePx, left + 18 - (stem - 5), kStrokePx));
        add(foot);
        QPainterPath spur;
        spur.addRect(QRectF(left + 18 - kSerifPx, base - 8, kSerifPx, 8));
        add(spur);
        break;
    }
    case 'A': {
        const double apex = left + 11.5;
        // Both legs start 0.5 px above top at the apex; the crossbar sits at 0.66 of the height, y
        // 19.5 for top 5 and base 27.
        add(strokeOf(line({apex, top - 0.5}, {left + 4, base})));
        add(strokeOf(line({apex, top - 0.5}, {left + 19, base})));
        add(strokeOf(line({left + 7, top + 0.66 * h}, {left + 16, top + 0.66 * h})));
        QPainterPath cap;
        cap.addRect(QRectF(apex - 4.5, top, 6.5, kSerifPx));
        add(cap);
        add(slab(left + 4, base, 4, false));
        add(slab(left + 19, base, 4, false));
        break;
    }
    case 'Y': {
        // The arms meet at the fork halfway down, y 16 for top 5 and base 27, and the stem drops
        // from there.
        const double centre = left + 11.5, fork = top + 0.5 * h;
        add(strokeOf(line({left + 4, top}, {centre, fork})));
        add(strokeOf(line({left + 19, top}, {centre, fork})));
        add(strokeOf(line({centre, fork}, {centre, base})));
        add(slab(left + 4, top, 4, true));
        add(slab(left + 19, top, 4, true));
        add(slab(centre, base, 5.5, false));
        break;
    }
    case 'Q': {
        QPainterPath ring;
        // The ring's centre line is inset by half a stroke at top and bottom, so with the stroke's
        // 2 px on each side the ring's outer edge reaches top and base.
        ring.addEllipse(QRectF(left + 3, top + s, 18, h - kStrokePx));
        add(strokeOf(ring));
        // The tail sweeps from inside the bowl to well below the line.
        QPainterPath tail;
        tail.moveTo(left + 11, base - 5);
        tail.cubicTo(left + 14, base, left + 17, base + 5, left + 23, base + 5);
        add(strokeOf(tail));
        break;
    }
    case 'U': {
        // The straight sides stop 8 px above the base; the curve's control points at base - 1.5
        // bring its centre line to about 3.1 px above the base, so with the 2 px half stroke the
        // cup's lower edge ends just above it.
        const double l = left + 5, r = left + 18, turn = base - 8;
        QPainterPath cup;
        cup.moveTo(l, top);
        cup.lineTo(l, turn);
        cup.cubicTo(l, base - s + 0.5, r, base - s + 0.5, r, turn);
        cup.lineTo(r, top);
        add(strokeOf(cup));
        add(slab(l, top, 4.5, true));
        add(slab(r, top, 4.5, true));
        break;
    }
    case 'I': {
        // A single stem 6 px in from left, with slabs at both ends; the narrowest letter, so
        // quitWord starts the T only 16 px after it.
        const double stem = left + 6;
        add(strokeOf(line({stem, top}, {stem, base})));
        add(slab(stem, top, 5, true));
        add(slab(stem, base, 5, false));
        break;
    }
    case 'T': {
        // The bar is a 20 px rectangle along the top line rather than a stroke, with 7 px spurs
        // hanging from both ends.
        const double centre = left + 11;
        QPainterPath bar;
        bar.addRect(QRectF(left + 1, top, 20, kStrokePx));
        add(bar);
        QPainterPath spurs;
        spurs.addRect(QRectF(left + 1, top, kSerifPx, 7));
        spurs.addRect(QRectF(left + 21 - kSerifPx, top, kSerifPx, 7));
        add(spurs);
        add(strokeOf(line({centre, top}, {centre, base})));
        add(slab(centre, base, 5, false));
        break;
    }
    default:
        // Only the letters of PLAY and QUIT are defined; anything else ends the tool.
        fail(QStringLiteral("no typewriter letter '%1'").arg(QChar(c)));
    }
    return shape;
}

// Coverage of a set of paths, 0..1 per pixel.
std::vector<double> coverage(int width, int height, const std::vector<QPainterPath> &paths)
{
    // Paints every path white with antialiasing into an 8-bit grey mask, so each value is the
    // share of the pixel covered: a pixel half inside an edge reads about 128, near 0.5. Overlaps
    // stay at full white instead of adding up.
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPainterPath &path : paths)
        p.drawPath(path);
    // The painter must end before the mask is read, so that all drawing has landed.
    p.end();
    std::vector<double> out(std::size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[std::size_t(y * width + x)] = mask.constScanLine(y)[x] / 255.0;
    return out;
}

// Smooth noise in 0..1 with features about `cell` px across.
std::vector<double> valueNoise(int width, int height, double cell, std::uint64_t seed)
{
    Rng rng(seed);
    // One random value every cell px, with two extra grid lines each way so the corner at (ix + 1,
    // iy + 1) exists for the last pixel: width 99 at cell 1.6 gives int(61.875) + 2 = 63 columns,
    // and x 98 reads columns 61 and 62.
    const int gw = int(width / cell) + 2, gh = int(height / cell) + 2;
    std::vector<double> grid(std::size_t(gw * gh));
    for (double &v : grid)
        v = rng.uniform();
    std::vector<double> out(std::size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double gx = x / cell, gy = y / cell;
            const int ix = int(gx), iy = int(gy);
            double fx = gx - ix, fy = gy - iy;
            // Smoothstep easing, 3f^2 - 2f^3, so the blend has zero slope at each grid point and
            // neighbouring cells join without creases: f = 0.25 becomes 0.15625.
            fx = fx * fx * (3 - 2 * fx);
            fy = fy * fy * (3 - 2 * fy);
            auto g = [&](int i, int j) { return grid[std::size_t(j * gw + i)]; };
            // Bilinear blend of the four surrounding grid values by the eased fractions; the
            // result stays within those values, so in [0, 1).
            const double top = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * fx;
            const double bottom = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * fx;
            out[std::size_t(y * width + x)] = top + (bottom - top) * fy;
        }
    return out;
}

// A 1-2-1 blur across, then down, each weight set summing to 1. At an edge the missing neighbour's
// weight is simply dropped: a value of 1 at x 0 with 1 beside it becomes 0.75.
std::vector<double> blur3(const std::vector<double> &in, int width, int height)
{
    static constexpr double kWeights[3] = {0.25, 0.5, 0.25};
    std::vector<double> pass(in.size()), out(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int k = -1; k <= 1; ++k)
                if (x + k >= 0 && x + k < width)
                    sum += kWeights[k + 1] * in[std::size_t(y * width + x + k)];
            pass[std::size_t(y * width + x)] = sum;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int k = -1; k <= 1; ++k)
                if (y + k >= 0 && y + k < height)
                    sum += kWeights[k + 1] * pass[std::size_t((y + k) * width + x)];
            out[std::size_t(y * width + x)] = sum;
        }
    return out;
}

// Letters are sorted into solid and specked groups, each turned into its own coverage; the fine
// noise at 1.6 px and the coarse at 5 px come from seed and seed + 1, so each word's wear is fixed
// by its seed.
QImage typewriterWord(int width, int height, const std::vector<Letter> &letters,
                      std::uint64_t seed)
{
    std::vector<QPainterPath> solid, specked;
    for (const Letter &letter : letters)
        (letter.specked ? specked : solid).push_back(letter.path);
    const std::vector<double> solidCover = coverage(width, height, solid);
    const std::vector<double> speckCover = coverage(width, height, specked);
    const std::vector<double> fine = valueNoise(width, height, 1.6, seed);
    const std::vector<double> coarse = valueNoise(width, height, 5.0, seed + 1);
    std::vector<double> ink(std::size_t(width * height));
    for (std::size_t i = 0; i < ink.size(); ++i) {
        // Specks: ink survives only where the noise is high; coarse noise thins whole patches.
        const double n = 0.65 * fine[i] + 0.35 * coarse[i];
        // Specks keep ink only where the mixed noise passes 0.35, reaching full ink at about 0.52:
        // n = 0.45 gives keep 0.6.
        const double keep = std::clamp((n - 0.35) * 6.0, 0.0, 1.0);
        // Solid letters get a faint ink texture so they match the worn ones.
        const double texture = 0.82 + 0.18 * fine[i];
        // Where both groups cover a pixel the larger ink wins; solid ink ranges from 0.82 to 1 of
        // its coverage.
        ink[i] = std::max(solidCover[i] * texture, speckCover[i] * keep);
    }
    // The blur softens every edge, solid or specked, into the black ground.
    ink = blur3(ink, width, height);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The ink is boosted by 1.15 and clamped, so pixels left at 0.87 or more by texture
            // and blur still reach full crimson, and less ink scales the colour toward black.
            const double a = std::clamp(ink[std::size_t(y * width + x)] * 1.15, 0.0, 1.0);
            image.setPixel(x, y, qRgb(qRound(kCrimson.red() * a), qRound(kCrimson.green() * a),
                                      qRound(kCrimson.blue() * a)));
        }
    return image;
}

QImage playWord()
{
    // A 22 px cap height between top 5 and base 27 in a 32 px picture; letters start 21 to 26 px
    // apart, and only Y is specked.
    const double top = 5, base = 27;
    return typewriterWord(99, 32,
                          {{letterShape('P', 3, top, base), false},
                           {letterShape('L', 24, top, base), false},
                           {letterShape('A', 46, top, base), false},
                           {letterShape('Y', 72, top, base), true}},
                          0x504C4159);
}

QImage quitWord()
{
    // Taller letters, 25 px from 4 to 29, with room under the base for the Q's tail, whose centre
    // line reaches base + 5 and whose stroke ends near row 36 of the 39; every letter but T is
    // specked.
    const double top = 4, base = 29;
    return typewriterWord(94, 39,
                          {{letterShape('Q', 2, top, base), true},
                           {letterShape('U', 29, top, base), true},
                           {letterShape('I', 54, top, base), true},
                           {letterShape('T', 70, top, base), false}},
                          0x51554954);
}

// ---------------------------------------------------------------------------------------------
// Sample set: answer backdrops, prizes, title picture

// The question panel the answer backdrops show behind: 5895 x 1215 twips.
constexpr int kAnswerPanelWidthPx = 393;
// 5895 / 15 = 393 and 1215 / 15 = 81 at 15 twips to a pixel.
constexpr int kAnswerPanelHeightPx = 81;

QImage answerBackdrop(const QColor &top, const QColor &bottom, bool right)
{
    // right chooses ticks and false crosses; both share the gradient ground, the faint rays and
    // the top sheen.
    constexpr double kMiddle = kAnswerPanelWidthPx / 2.0;
    QImage image = canvas(kAnswerPanelWidthPx, kAnswerPanelHeightPx);
    QPainter p(&image);
    smooth(p);
    QLinearGradient ground(QPointF(0, 0), QPointF(0, kAnswerPanelHeightPx));
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    p.fillRect(image.rect(), ground);
    // Faint rays from the lower middle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 10));
    // The rays' focus lies below the 81 px picture at y 120, so only their upper parts show,
    // fanning upward from beyond the bottom edge.
    const QPointF focus(kMiddle, 120);
    // Eighteen 5-degree wedges, one every 10 degrees from 180 to 350, spread over the upper half
    // around the focus; 500 px is past every corner.
    for (int i = 0; i < 18; ++i) {
        const double a0 = qDegreesToRadians(180.0 + 10.0 * i);
        const double a1 = qDegreesToRadians(180.0 + 10.0 * i + 5.0);
        QPainterPath ray;
        ray.moveTo(focus);
        ray.lineTo(focus + 500 * QPointF(std::cos(a0), std::sin(a0)));
        ray.lineTo(focus + 500 * QPointF(std::cos(a1), std::sin(a1)));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    // Large faint marks, ticks or crosses, in a staggered row about the middle.
    QPen mark(QColor(255, 255, 255, 16), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // Six marks 66 px apart centred on the middle, from x 31.5 to 361.5, alternately at y 30
        // and 52.
        const QPointF c(kMiddle + 66 * (i - 2.5), i % 2 == 0 ? 30 : 52);
        if (right) {
            p.drawPolyline(QPolygonF({c + QPointF(-14, 0), c + QPointF(-4, 11),
                                      c + QPointF(16, -14)}));
        } else {
            p.drawLine(c + QPointF(-12, -12), c + QPointF(12, 12));
            p.drawLine(c + QPointF(-12, 12), c + QPointF(12, -12));
        }
    }
    QLinearGradient sheen(QPointF(0, 0), QPointF(0, 14));
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    // A 14 px white sheen fading down from the top edge.
    p.fillRect(QRectF(0, 0, kAnswerPanelWidthPx, 14), sheen);
    return image;
}

void sunburst(QPainter &p, QPointF centre, int rays, const QColor &colour, double turnDegrees = 0)
{
    // Each wedge takes half of its 360 / rays share, so rays and gaps are equal; 600 px reaches
    // past the corners of every picture it is used in from the centres given.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < rays; ++i) {
        const double a0 = qDegreesToRadians(turnDegrees + 360.0 * i / rays);
        const double a1 = qDegreesToRadians(turnDegrees + 360.0 * (i + 0.5) / rays);
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + 600 * QPointF(std::cos(a0), std::sin(a0)));
        ray.lineTo(centre + 600 * QPointF(std::cos(a1), std::sin(a1)));
        ray.closeSubpath();
        p.drawPath(ray);
    }
}

void cloud(QPainter &p, QPointF at, double size)
{
    // Four overlapping, nearly opaque white ellipses scaled by size: a wide centre and puffs to
    // the left, upper right and right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(at, size * 1.3, size * 0.7);
    p.drawEllipse(at + QPointF(-size * 0.7, size * 0.1), size * 0.8, size * 0.55);
    p.drawEllipse(at + QPointF(size * 0.2, -size * 0.4), size * 0.75, size * 0.65);
    p.drawEllipse(at + QPointF(size * 0.9, size * 0.15), size * 0.7, size * 0.5);
}

QImage prizeCar()
{
    // Layers from back to front: sky and clouds, road and grass verge, a flattened shadow, the
    // body, windows, seams and lamps, wheels, then gloss and sparkles; each paints over the ones
    // before.
    QImage image = canvas(249, 249);
    QPainter p(&image);
    smooth(p);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 170));
    sky.setColorAt(0, QColor(40, 140, 250));
    sky.setColorAt(1, QColor(190, 230, 255));
    p.fillRect(QRectF(0, 0, 249, 172), sky);
    cloud(p, QPointF(60, 45), 22);
    cloud(p, QPointF(185, 30), 16);
    // Road with a dashed centre line.
    QLinearGradient road(QPointF(0, 170), QPointF(0, 249));
    road.setColorAt(0, QColor(95, 95, 100));
    road.setColorAt(1, QColor(55, 55, 60));
    p.fillRect(QRectF(0, 170, 249, 79), road);
    // The grass strip covers the seam where the sky, filled to 172, overlaps the road from 170.
    p.fillRect(QRectF(0, 168, 249, 4), QColor(120, 200, 90));
    p.setBrush(Qt::white);
    // Dashes 22 px long every 40 px from x 4.
    for (int x = 4; x < 249; x += 40)
        p.drawRect(QRectF(x, 228, 22, 4));
    // Shadow.
    QRadialGradient shade(QPointF(125, 210), 110);
    shade.setColorAt(0, QColor(0, 0, 0, 120));
    shade.setColorAt(1, Qt::transparent);
    // Squashing the painter to 0.12 of the height about (125, 210) turns the 110 px round shade
    // into a flat ellipse about 26 px tall under the car; restore undoes the scale for what
    // follows.
    p.save();
    p.translate(125, 210);
    p.scale(1, 0.12);
    p.translate(-125, -210);
    p.setBrush(shade);
    p.drawEllipse(QPointF(125, 210), 110, 110);
    p.restore();

    // Body, side view, facing right.
    QPainterPath body;
    // One closed outline for the whole side view, tail at the left and bonnet at the right,
    // stroked dark over a vertical paint gradient.
    body.moveTo(16, 196);
    body.lineTo(14, 170);
    body.cubicTo(14, 160, 22, 154, 36, 152);
    body.lineTo(70, 148);
    body.cubicTo(82, 128, 96, 118, 118, 117);
    body.lineTo(150, 117);
    body.cubicTo(164, 118, 174, 130, 188, 146);
    body.cubicTo(212, 148, 232, 152, 236, 162);
    body.lineTo(238, 186);
    body.cubicTo(238, 194, 232, 196, 226, 196);
    body.closeSubpath();
    QLinearGradient paint(QPointF(0, 117), QPointF(0, 198));
    paint.setColorAt(0, QColor(255, 90, 80));
    paint.setColorAt(0.35, QColor(230, 20, 30));
    paint.setColorAt(0.55, QColor(255, 70, 70));
    paint.setColorAt(1, QColor(140, 0, 10));
    p.setPen(QPen(QColor(90, 0, 0), 1.5));
    p.setBrush(paint);
    p.drawPath(body);
    // Windows, split by the door pillar.
    QPainterPath glass;
    glass.moveTo(80, 148);
    glass.cubicTo(90, 132, 100, 124, 118, 123);
    glass.lineTo(148, 123);
    glass.cubicTo(158, 124, 167, 134, 178, 147);
    glass.closeSubpath();
    QLinearGradient tint(QPointF(100, 123), QPointF(150, 148));
    tint.setColorAt(0, QColor(220, 245, 255));
    tint.setColorAt(1, QColor(90, 160, 210));
    p.setPen(QPen(QColor(40, 40, 45), 2));
    p.setBrush(tint);
    p.drawPath(glass);
    // A 5 px pillar at x 129, drawn over the glass, splits the window in two.
    p.setPen(QPen(QColor(150, 0, 10), 5));
    p.drawLine(QPointF(129, 123), QPointF(129, 148));
    // Door seams, handles, lamps, bumpers.
    p.setPen(QPen(QColor(120, 0, 10), 1.4));
    p.drawLine(QPointF(129, 150), QPointF(129, 186));
    p.drawLine(QPointF(84, 150), QPointF(80, 186));
    p.drawLine(QPointF(178, 150), QPointF(176, 186));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 240));
    p.drawRoundedRect(QRectF(110, 157, 12, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(158, 157, 12, 3), 1.5, 1.5);
    QRadialGradient lamp(QPointF(230, 165), 9);
    lamp.setColorAt(0, Qt::white);
    lamp.setColorAt(0.6, QColor(255, 240, 120));
    lamp.setColorAt(1, QColor(255, 200, 0, 0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(230, 165), 9, 7);
    p.setBrush(QColor(255, 160, 0));
    p.drawRoundedRect(QRectF(13, 160, 6, 9), 2, 2);
    p.setBrush(QColor(200, 205, 215));
    p.drawRoundedRect(QRectF(10, 186, 22, 7), 3, 3);
    p.drawRoundedRect(QRectF(222, 184, 20, 7), 3, 3);
    // Wheels in their arches.
    for (double cx : {62.0, 192.0}) {
        p.setBrush(QColor(25, 10, 10));
        p.drawEllipse(QPointF(cx, 192), 27, 27);
        p.setBrush(QColor(20, 20, 22));
        p.drawEllipse(QPointF(cx, 194), 23, 23);
        QRadialGradient hub(QPointF(cx - 4, 190), 14);
        hub.setColorAt(0, Qt::white);
        hub.setColorAt(1, QColor(140, 145, 155));
        p.setBrush(hub);
        p.drawEllipse(QPointF(cx, 194), 12, 12);
        p.setPen(QPen(QColor(90, 95, 105), 2));
        for (int k = 0; k < 5; ++k) {
            const double a = qDegreesToRadians(72.0 * k - 90);
            p.drawLine(QPointF(cx, 194), QPointF(cx + 11 * std::cos(a), 194 + 11 * std::sin(a)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 66));
        p.drawEllipse(QPointF(cx, 194), 3, 3);
    }
    // Gloss along the body.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    // A bright line along the body's side reads as the paint's reflection.
    p.drawLine(QPointF(36, 158), QPointF(226, 158));
    sparkle(p, QPointF(40, 125), 9);
    sparkle(p, QPointF(215, 118), 7);
    sparkle(p, QPointF(200, 70), 5);
    return image;
}

QImage prizeTrophy()
{
    QImage image = canvas(249, 249);
    QPainter p(&image);
    smooth(p);
    QRadialGradient ground(QPointF(124, 110), 180);
    ground.setColorAt(0, QColor(70, 120, 255));
    ground.setColorAt(1, QColor(15, 25, 110));
    p.fillRect(image.rect(), ground);
    sunburst(p, QPointF(124, 100), 24, QColor(255, 255, 255, 28));

    // Horizontal gold gradient between left and right, brightest at 0.3 so the lit side sits left
    // of centre; the bowl, stem and plaque each pass their own span.
    auto goldAcross = [](double left, double right) {
        QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
        g.setColorAt(0, QColor(150, 90, 0));
        g.setColorAt(0.3, QColor(255, 235, 130));
        g.setColorAt(0.5, QColor(255, 205, 40));
        g.setColorAt(1, QColor(140, 85, 0));
        return g;
    };
    const QColor edge(110, 65, 0);
    // Handles behind the bowl.
    QPen handle(QColor(225, 170, 20), 9, Qt::SolidLine, Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    // Each handle is stroked twice, 12 px in the dark edge colour and then 9 px in gold on top,
    // leaving a 1.5 px dark border either side.
    p.setPen(QPen(edge, 12, Qt::SolidLine, Qt::RoundCap));
    QPainterPath leftHandle, rightHandle;
    leftHandle.moveTo(70, 62);
    leftHandle.cubicTo(22, 58, 26, 118, 86, 124);
    rightHandle.moveTo(178, 62);
    rightHandle.cubicTo(226, 58, 222, 118, 162, 124);
    p.drawPath(leftHandle);
    p.drawPath(rightHandle);
    p.setPen(handle);
    p.drawPath(leftHandle);
    p.drawPath(rightHandle);

    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(64, 50);
    bowl.lineTo(184, 50);
    bowl.cubicTo(184, 110, 160, 140, 134, 148);
    bowl.lineTo(114, 148);
    bowl.cubicTo(88, 140, 64, 110, 64, 50);
    bowl.closeSubpath();
    p.setPen(QPen(edge, 1.5));
    p.setBrush(goldAcross(64, 184));
    p.drawPath(bowl);
    // The two ellipses at the rim form the bowl's open mouth, the inner darker one its inside.
    p.setBrush(QColor(160, 100, 0));
    p.drawEllipse(QRectF(64, 42, 120, 16));
    p.setBrush(QColor(110, 60, 0));
    p.drawEllipse(QRectF(70, 45, 108, 10));
    // Star on the bowl.
    QRadialGradient starGold(QPointF(120, 88), 22);
    starGold.setColorAt(0, QColor(255, 255, 220));
    starGold.setColorAt(1, QColor(255, 200, 30));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(starGold);
    p.drawPath(star(QPointF(124, 94), 24, 10, 5));
    // Stem and knot.
    QPainterPath stem;
    stem.moveTo(114, 148);
    stem.lineTo(134, 148);
    stem.cubicTo(128, 160, 128, 172, 140, 188);
    stem.lineTo(108, 188);
    stem.cubicTo(120, 172, 120, 160, 114, 148);
    stem.closeSubpath();
    p.setBrush(goldAcross(108, 140));
    p.drawPath(stem);
    // The knot and the base plate reuse the stem's gold gradient, still the brush.
    p.drawRoundedRect(QRectF(108, 158, 32, 8), 4, 4);
    p.drawRoundedRect(QRectF(92, 186, 64, 10), 3, 3);
    // Wooden plinth with a plaque.
    QLinearGradient wood(QPointF(0, 196), QPointF(0, 232));
    wood.setColorAt(0, QColor(130, 70, 30));
    wood.setColorAt(1, QColor(70, 35, 12));
    QPainterPath plinth;
    plinth.moveTo(86, 196);
    plinth.lineTo(162, 196);
    plinth.lineTo(172, 232);
    plinth.lineTo(76, 232);
    plinth.closeSubpath();
    p.setPen(QPen(QColor(40, 20, 5), 1.5));
    p.setBrush(wood);
    p.drawPath(plinth);
    p.setBrush(goldAcross(100, 148));
    p.setPen(QPen(edge, 1));
    p.drawRoundedRect(QRectF(100, 205, 48, 18), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 65, 0));
    // The label is centred by ink on the plaque's centre, (124, 214).
    p.drawPath(textAt(QStringLiteral("No. 1"), font(QStringLiteral("DejaVu Serif"), 12, true),
                      QPointF(124, 214)));
    // Shine.
    p.setBrush(QColor(255, 255, 255, 120));
    // A sickle of translucent white down the bowl's left side, matching the gold's left-lit
    // gradient.
    QPainterPath shine;
    shine.moveTo(78, 60);
    shine.cubicTo(78, 95, 88, 118, 102, 132);
    shine.cubicTo(90, 112, 86, 90, 88, 60);
    shine.closeSubpath();
    p.drawPath(shine);
    sparkle(p, QPointF(60, 30), 12);
    sparkle(p, QPointF(196, 36), 9);
    sparkle(p, QPointF(205, 160), 10);
    sparkle(p, QPointF(40, 170), 7);
    sparkle(p, QPointF(160, 70), 8);
    return image;
}

QImage prizeHoliday()
{
    QImage image = canvas(249, 249);
    QPainter p(&image);
    smooth(p);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 140));
    sky.setColorAt(0, QColor(30, 140, 240));
    sky.setColorAt(1, QColor(170, 225, 255));
    p.fillRect(QRectF(0, 0, 249, 142), sky);
    // Sun with a glow.
    QRadialGradient glow(QPointF(190, 48), 60);
    glow.setColorAt(0, QColor(255, 255, 200, 230));
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The soft glow first, then the solid 24 px sun over its middle.
    p.drawEllipse(QPointF(190, 48), 60, 60);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(190, 48), 24, 24);
    cloud(p, QPointF(70, 40), 16);
    cloud(p, QPointF(130, 80), 11);
    // Sea with wave lines.
    QLinearGradient sea(QPointF(0, 138), QPointF(0, 190));
    sea.setColorAt(0, QColor(0, 110, 200));
    sea.setColorAt(1, QColor(0, 200, 210));
    p.fillRect(QRectF(0, 138, 249, 60), sea);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Four rows 11 px apart, six small arcs per row 42 px apart, with odd rows shifted 20 px so
    // the arcs stagger.
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) {
            const double x = 10 + 42 * k + (row % 2) * 20, y = 148 + 11 * row;
            QPainterPath wave;
            wave.moveTo(x, y);
            wave.quadTo(x + 6, y - 4, x + 12, y);
            p.drawPath(wave);
        }
    // Sailing boat far out.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 30));
    QPainterPath hull;
    hull.moveTo(112, 140);
    hull.lineTo(136, 140);
    hull.lineTo(132, 145);
    hull.lineTo(116, 145);
    hull.closeSubpath();
    p.drawPath(hull);
    p.setBrush(Qt::white);
    QPainterPath sail;
    sail.moveTo(124, 112);
    sail.lineTo(124, 138);
    sail.lineTo(108, 138);
    sail.closeSubpath();
    // One path holds two triangles either side of x 125, filled in a single call.
    sail.moveTo(126, 116);
    sail.lineTo(126, 138);
    sail.lineTo(138, 138);
    sail.closeSubpath();
    p.drawPath(sail);
    // Sand.
    QPainterPath beach;
    beach.moveTo(0, 182);
    beach.cubicTo(80, 170, 170, 200, 249, 178);
    beach.lineTo(249, 249);
    beach.lineTo(0, 249);
    beach.closeSubpath();
    QLinearGradient sand(QPointF(0, 175), QPointF(0, 249));
    sand.setColorAt(0, QColor(255, 230, 160));
    sand.setColorAt(1, QColor(230, 185, 110));
    p.setBrush(sand);
    p.drawPath(beach);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    // The foam line repeats the beach's top curve exactly, so it outlines the edge of the sand.
    QPainterPath foam;
    foam.moveTo(0, 182);
    foam.cubicTo(80, 170, 170, 200, 249, 178);
    p.drawPath(foam);
    // Beach umbrella with red and white panels, and a towel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 220));
    QPainterPath towel;
    towel.moveTo(150, 226);
    towel.lineTo(222, 222);
    towel.lineTo(228, 238);
    towel.lineTo(148, 242);
    towel.closeSubpath();
    p.drawPath(towel);
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.drawLine(QPointF(170, 225), QPointF(168, 241));
    p.drawLine(QPointF(200, 223), QPointF(200, 239));
    p.setPen(QPen(QColor(240, 240, 240), 3, Qt::SolidLine, Qt::RoundCap));
    // The pole runs from the towel up to y 130, under the canopy drawn next.
    p.drawLine(QPointF(190, 234), QPointF(184, 130));
    // Canopy: a dome with a scalloped hem, striped from its crown.
    const QPointF crown(184, 114);
    const double hemLeft = 136, hemRight = 232, hemY = 150;
    QPainterPath canopy;
    canopy.moveTo(hemLeft, hemY);
    canopy.cubicTo(hemLeft + 6, 112, hemRight - 6, 112, hemRight, hemY);
    constexpr int kPanels = 6;
    const double scallop = (hemRight - hemLeft) / kPanels;
    // The hem runs right to left from where the dome curve ends at hemRight: six quadratic
    // scallops, each 96 / 6 = 16 px wide with its control point 7 px above the hem, lead back to
    // hemLeft.
    for (int k = kPanels - 1; k >= 0; --k)
        canopy.quadTo(hemLeft + scallop * (k + 0.5), hemY - 7, hemLeft + scallop * k, hemY);
    canopy.closeSubpath();
    p.save();
    // Clipping to the canopy trims the straight-edged stripes from the crown to its dome and
    // scalloped hem; the stripes reach 2 px below the hem so none stops short of it.
    p.setClipPath(canopy);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < kPanels; ++k) {
        QPainterPath panel;
        panel.moveTo(crown);
        panel.lineTo(hemLeft + scallop * k, hemY + 2);
        panel.lineTo(hemLeft + scallop * (k + 1), hemY + 2);
        panel.closeSubpath();
        // Even panels red, odd ones white.
        p.setBrush(k % 2 == 0 ? QColor(235, 30, 40) : QColor(255, 250, 245));
        p.drawPath(panel);
    }
    // A light-to-dark wash over the stripes, still clipped, shades the dome; restore then lifts
    // the clip.
    QLinearGradient dome(QPointF(0, 112), QPointF(0, hemY));
    dome.setColorAt(0, QColor(255, 255, 255, 70));
    dome.setColorAt(1, QColor(0, 0, 0, 50));
    p.setBrush(dome);
    p.drawPath(canopy);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(crown + QPointF(0, 2), 2.5, 2.5);
    // Palm tree.
    QPainterPath trunk;
    trunk.moveTo(52, 240);
    trunk.cubicTo(48, 180, 60, 130, 84, 92);
    trunk.lineTo(92, 96);
    trunk.cubicTo(72, 134, 64, 180, 70, 240);
    trunk.closeSubpath();
    QLinearGradient bark(QPointF(50, 0), QPointF(72, 0));
    bark.setColorAt(0, QColor(120, 70, 30));
    bark.setColorAt(1, QColor(180, 120, 60));
    p.setBrush(bark);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(100, 55, 20), 1.5));
    // Nine bark rings up the trunk from y 232 to about 109, each shifted right by 34 t^2 to follow
    // the trunk's lean and shortened toward the top.
    for (int k = 0; k < 9; ++k) {
        const double t = k / 9.0;
        const double y = 232 - 138 * t;
        const double x = 52 + 34 * t * t + 4;
        p.drawLine(QPointF(x - 4, y), QPointF(x + 13 - 6 * t, y - 3));
    }
    p.setPen(Qt::NoPen);
    const QPointF top(88, 92);
    // Each row gives a frond's bend point and then its tip, both relative to the trunk top at (88,
    // 92); the frond is two quadratic curves through points 10 px above and 8 px below the bend, a
    // pointed leaf widest near there.
    const double leaves[][4] = {{-70, 20, -40, 60}, {-40, -30, -5, 5}, {10, -38, 30, -5},
                                {60, -10, 62, 30}, {45, 30, 80, 70}, {-20, 25, -10, 70}};
    for (const auto &leaf : leaves) {
        const QPointF tip = top + QPointF(leaf[2], leaf[3]);
        const QPointF bend = top + QPointF(leaf[0], leaf[1]);
        QPainterPath frond;
        frond.moveTo(top);
        frond.quadTo(bend + QPointF(0, -10), tip);
        frond.quadTo(bend + QPointF(0, 8), top);
        QLinearGradient green(top, tip);
        green.setColorAt(0, QColor(20, 150, 40));
        green.setColorAt(1, QColor(110, 210, 60));
        p.setBrush(green);
        p.drawPath(frond);
    }
    p.setBrush(QColor(110, 60, 20));
    p.drawEllipse(QPointF(84, 100), 5, 5);
    p.drawEllipse(QPointF(94, 101), 5, 5);
    // Gulls.
    p.setPen(QPen(QColor(40, 40, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each gull is two small arcs meeting at its point, stroked with no fill.
    for (QPointF g : {QPointF(140, 30), QPointF(158, 44), QPointF(122, 52)}) {
        QPainterPath gull;
        gull.moveTo(g + QPointF(-7, 0));
        gull.quadTo(g + QPointF(-3, -5), g);
        gull.quadTo(g + QPointF(3, -5), g + QPointF(7, 0));
        p.drawPath(gull);
    }
    return image;
}

QImage prizePiano()
{
    QImage image = canvas(249, 249);
    QPainter p(&image);
    smooth(p);
    QRadialGradient stage(QPointF(124, 100), 190);
    stage.setColorAt(0, QColor(255, 245, 210));
    stage.setColorAt(0.6, QColor(240, 180, 90));
    stage.setColorAt(1, QColor(190, 90, 40));
    p.fillRect(image.rect(), stage);
    QLinearGradient floor(QPointF(0, 212), QPointF(0, 249));
    floor.setColorAt(0, QColor(150, 70, 30));
    floor.setColorAt(1, QColor(100, 40, 15));
    p.fillRect(QRectF(0, 212, 249, 37), floor);

    // Horizontal black gradient with a dull highlight a quarter of the way in, used for every
    // wooden part of the case.
    auto lacquer = [](double left, double right) {
        QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
        g.setColorAt(0, QColor(10, 10, 14));
        g.setColorAt(0.25, QColor(70, 70, 82));
        g.setColorAt(0.45, QColor(20, 20, 26));
        g.setColorAt(1, QColor(5, 5, 8));
        return g;
    };
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    // Case of an upright piano.
    p.setBrush(lacquer(38, 212));
    p.drawRoundedRect(QRectF(38, 44, 174, 12), 4, 4); // lid
    p.drawRect(QRectF(44, 56, 162, 74));              // upper case
    p.drawRect(QRectF(44, 152, 162, 58));             // lower case
    p.drawRect(QRectF(34, 126, 182, 30));             // key bed
    // Legs and toe blocks.
    p.drawRect(QRectF(40, 156, 12, 56));
    p.drawRect(QRectF(198, 156, 12, 56));
    // Music stand with a sheet of music.
    p.setBrush(QColor(250, 248, 236));
    p.drawRect(QRectF(92, 66, 66, 46));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    for (int staff = 0; staff < 2; ++staff)
        for (int l = 0; l < 5; ++l) {
            const double y = 74 + staff * 20 + 2.5 * l;
            p.drawLine(QPointF(96, y), QPointF(154, y));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // A fixed seed of 7 places the notes: each takes one of eight heights, 1.25 px apart, on its
    // staff, so every run draws the same tune.
    Rng notes(7);
    for (int staff = 0; staff < 2; ++staff)
        for (int k = 0; k < 6; ++k) {
            const double x = 102 + 9 * k, y = 74 + staff * 20 + 1.25 * (notes.next() % 8);
            p.drawEllipse(QPointF(x, y), 1.8, 1.3);
            p.drawRect(QRectF(x + 1.2, y - 8, 0.8, 8));
        }
    // Gold candle sconces.
    p.setBrush(QColor(230, 180, 40));
    p.drawEllipse(QPointF(62, 90), 5, 5);
    p.drawEllipse(QPointF(188, 90), 5, 5);
    // Keyboard: 21 white keys with black keys in twos and threes.
    const double keysLeft = 42, keysTop = 130, keyWidth = 166.0 / 21, keyHeight = 24;
    p.setPen(QPen(QColor(120, 120, 120), 0.7));
    p.setBrush(QColor(252, 252, 248));
    for (int k = 0; k < 21; ++k)
        p.drawRect(QRectF(keysLeft + keyWidth * k, keysTop, keyWidth, keyHeight));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 18));
    // A black key sits over the border after white key k, 0.6 of a key wide and centred on it;
    // counting C as key 0 of each group of seven, the borders after E (2) and B (6) get none,
    // leaving groups of two and three. The border after key 20 is the keyboard's end and is not
    // visited.
    for (int k = 0; k < 20; ++k) {
        const int inOctave = k % 7; // C D E F G A B: black after C, D, F, G, A
        if (inOctave == 2 || inOctave == 6)
            continue;
        p.drawRect(QRectF(keysLeft + keyWidth * (k + 1) - keyWidth * 0.3, keysTop,
                          keyWidth * 0.6, keyHeight * 0.6));
    }
    p.setBrush(QColor(40, 10, 10));
    // A dark felt strip over the keys' back edge.
    p.drawRect(QRectF(keysLeft, keysTop - 1, 166, 2.5)); // felt strip
    // Shine on the lower panel, pedals.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(60, 160, 18, 44));
    p.setBrush(QColor(230, 180, 40));
    for (double x : {108.0, 122.0, 136.0})
        p.drawRoundedRect(QRectF(x, 204, 7, 9), 2, 2);
    // Floating notes in bright colours.
    auto quaver = [&](QPointF at, const QColor &c, double size) {
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.save();
        p.translate(at);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), size, size * 0.7);
        p.restore();
        p.setPen(QPen(c, size * 0.35));
        p.drawLine(at + QPointF(size * 0.85, 0), at + QPointF(size * 0.85, -size * 3.2));
        p.drawLine(at + QPointF(size * 0.85, -size * 3.2), at + QPointF(size * 2.0, -size * 2.2));
    };
    quaver(QPointF(30, 34), QColor(220, 30, 120), 6);
    quaver(QPointF(212, 30), QColor(30, 90, 220), 5);
    quaver(QPointF(226, 120), QColor(20, 160, 60), 5);
    quaver(QPointF(18, 112), QColor(140, 40, 200), 4.5);
    sparkle(p, QPointF(125, 20), 8);
    return image;
}

QImage prizeBicycle()
{
    QImage image = canvas(249, 249);
    QPainter p(&image);
    smooth(p);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 200));
    sky.setColorAt(0, QColor(120, 210, 255));
    sky.setColorAt(1, QColor(230, 248, 255));
    p.fillRect(image.rect(), sky);
    // Centred just below the bottom edge and turned 3 degrees, the rays fan up behind the bicycle.
    sunburst(p, QPointF(124, 250), 20, QColor(255, 255, 255, 45), 3);
    QPainterPath hill;
    hill.moveTo(0, 205);
    hill.cubicTo(70, 190, 170, 192, 249, 208);
    hill.lineTo(249, 249);
    hill.lineTo(0, 249);
    hill.closeSubpath();
    QLinearGradient grass(QPointF(0, 195), QPointF(0, 249));
    grass.setColorAt(0, QColor(120, 210, 70));
    grass.setColorAt(1, QColor(50, 150, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(hill);
    cloud(p, QPointF(60, 40), 15);
    cloud(p, QPointF(190, 55), 12);

    // The fixed points the frame is built from: both hubs, the crank, the saddle joint and the
    // ends of the head tube; each tube below joins two of them.
    const QPointF rear(62, 160), front(188, 160), crank(115, 164);
    const QPointF seatTop(103, 96), headTop(172, 96), headBottom(176, 112);
    // Wheels: tyre, rim, spokes, hub.
    for (QPointF hub : {rear, front}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(25, 25, 28), 7));
        p.drawEllipse(hub, 43, 43);
        p.setPen(QPen(QColor(200, 205, 215), 2.5));
        p.drawEllipse(hub, 38, 38);
        p.setPen(QPen(QColor(150, 155, 165), 0.9));
        for (int k = 0; k < 18; ++k) {
            const double a = qDegreesToRadians(20.0 * k);
            // Spokes leave the hub 0.3 radians round from where they meet the rim, so each runs at
            // a slant.
            p.drawLine(hub + QPointF(3 * std::cos(a + 0.3), 3 * std::sin(a + 0.3)),
                       hub + QPointF(37 * std::cos(a), 37 * std::sin(a)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 125, 135));
        p.drawEllipse(hub, 4.5, 4.5);
    }
    // Chain and chainring.
    p.setPen(QPen(QColor(70, 70, 75), 1.8));
    // The chain's two runs leave the chainring 12 px above and below its centre and meet the rear
    // sprocket 6 px above and below.
    p.drawLine(crank + QPointF(0, -12), rear + QPointF(0, -6));
    p.drawLine(crank + QPointF(0, 12), rear + QPointF(0, 6));
    p.setBrush(QColor(185, 190, 200));
    p.setPen(QPen(QColor(90, 90, 95), 1));
    p.drawEllipse(crank, 12, 12);
    p.drawEllipse(rear, 6, 6);
    // Frame tubes in bright orange.
    QPen tube(QColor(255, 110, 0), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen tubeEdge(QColor(160, 50, 0), 8.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const std::array<std::pair<QPointF, QPointF>, 6> tubes = {{{rear, crank},
                                                              {rear, seatTop},
                                                              {crank, seatTop},
                                                              {seatTop, headTop},
                                                              {crank, headBottom},
                                                              {headTop, headBottom}}};
    // All six tubes get the wider dark pen before any gets the orange one, so the joints show no
    // dark line between tubes; 8.5 against 6.5 px leaves a 1 px edge each side.
    for (const QPen &pen : {tubeEdge, tube}) {
        p.setPen(pen);
        for (auto [a, b] : tubes)
            p.drawLine(a, b);
    }
    // Fork, chrome.
    p.setPen(QPen(QColor(190, 195, 205), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(headBottom, front);
    // Highlight along the top tube.
    p.setPen(QPen(QColor(255, 220, 160), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(seatTop + QPointF(6, -2), headTop + QPointF(-6, -2));
    // Seat post and saddle.
    p.setPen(QPen(QColor(190, 195, 205), 3.5));
    p.drawLine(seatTop, QPointF(100, 82));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    QPainterPath saddle;
    saddle.moveTo(84, 80);
    saddle.cubicTo(88, 72, 106, 74, 118, 78);
    saddle.cubicTo(120, 82, 112, 84, 104, 84);
    saddle.cubicTo(96, 86, 86, 86, 84, 80);
    p.drawPath(saddle);
    // Stem and handlebar with grips.
    p.setPen(QPen(QColor(190, 195, 205), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(headTop, QPointF(168, 80));
    QPainterPath bar;
    bar.moveTo(168, 80);
    bar.cubicTo(176, 72, 160, 70, 150, 74);
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
    p.setPen(QPen(QColor(30, 30, 32), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(152, 73.5), QPointF(145, 76));
    // Crank arm and pedals.
    p.setPen(QPen(QColor(80, 80, 86), 4, Qt::SolidLine, Qt::RoundCap));
    // The two crank arms point opposite ways, with a pedal block near the end of each.
    p.drawLine(crank, crank + QPointF(12, 16));
    p.drawLine(crank, crank + QPointF(-12, -16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(QRectF(crank.x() + 6, crank.y() + 15, 13, 4), 1.5, 1.5);
    p.drawRoundedRect(QRectF(crank.x() - 19, crank.y() - 19, 13, 4), 1.5, 1.5);
    // Bell.
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(160, 70), 4, 3.5);
    sparkle(p, QPointF(40, 96), 8);
    sparkle(p, QPointF(214, 96), 9);
    sparkle(p, QPointF(130, 40), 7);
    return image;
}

QImage prizeTelevision()
{
    QImage image = canvas(249, 249);
    QPainter p(&image);
    smooth(p);
    QRadialGradient ground(QPointF(124, 120), 180);
    ground.setColorAt(0, QColor(255, 250, 190));
    ground.setColorAt(1, QColor(255, 170, 60));
    p.fillRect(image.rect(), ground);
    sunburst(p, QPointF(124, 130), 28, QColor(255, 255, 255, 50));
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(124, 236), 100);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, Qt::transparent);
    // The shadow is squashed to a tenth of its height about (124, 236), a flat ellipse 20 px tall
    // under the legs.
    p.save();
    p.translate(124, 236);
    p.scale(1, 0.1);
    p.translate(-124, -236);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(124, 236), 100, 100);
    p.restore();
    // Rabbit-ear aerial.
    p.setPen(QPen(QColor(60, 60, 66), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(124, 62), QPointF(82, 14));
    p.drawLine(QPointF(124, 62), QPointF(168, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(QPointF(82, 14), 4, 4);
    p.drawEllipse(QPointF(168, 12), 4, 4);
    // drawChord angles are in sixteenths of a degree: 0 to 180 * 16 is the upper half of the 36 x
    // 24 ellipse, the aerial's domed base.
    p.drawChord(QRectF(106, 52, 36, 24), 0, 180 * 16);
    // Legs.
    p.setPen(QPen(QColor(70, 40, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 208), QPointF(52, 234));
    p.drawLine(QPointF(188, 208), QPointF(196, 234));
    // Wooden cabinet.
    QLinearGradient wood(QPointF(0, 62), QPointF(0, 214));
    wood.setColorAt(0, QColor(190, 115, 55));
    wood.setColorAt(1, QColor(120, 65, 25));
    p.setPen(QPen(QColor(70, 35, 10), 2));
    p.setBrush(wood);
    // The cabinet covers the legs' upper ends and the aerial's base below y 62.
    p.drawRoundedRect(QRectF(24, 62, 200, 150), 18, 18);
    // Wood grain.
    p.setPen(QPen(QColor(255, 220, 170, 40), 1));
    for (int k = 0; k < 7; ++k) {
        QPainterPath grain;
        grain.moveTo(30, 75 + 20 * k);
        grain.cubicTo(90, 70 + 20 * k, 150, 82 + 20 * k, 218, 74 + 20 * k);
        p.drawPath(grain);
    }
    // Screen with colour bars behind curved glass.
    const QRectF screen(38, 76, 136, 118);
    QPainterPath glass;
    // The rounded screen path serves twice: stroked as a 6 px dark bezel, then as the clip for the
    // bars and the glass.
    glass.addRoundedRect(screen, 20, 20);
    p.setPen(QPen(QColor(40, 40, 44), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    p.save();
    p.setClipPath(glass);
    const QColor bars[] = {QColor(235, 235, 235), QColor(240, 230, 0),  QColor(0, 220, 230),
                           QColor(0, 210, 0),     QColor(230, 0, 220), QColor(230, 0, 0),
                           QColor(0, 40, 230)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 7; ++k) {
        p.setBrush(bars[k]);
        // Seven bars over the top 72% of the screen, each 1 px wider than its seventh so rounding
        // leaves no gaps; the lower strip of seven blocks fills the rest, also 1 px larger.
        p.drawRect(QRectF(screen.left() + screen.width() * k / 7, screen.top(),
                          screen.width() / 7 + 1, screen.height() * 0.72));
    }
    const QColor lower[] = {QColor(0, 40, 230), QColor(20, 20, 20), QColor(230, 0, 220),
                            QColor(20, 20, 20), QColor(0, 220, 230), QColor(20, 20, 20),
                            QColor(235, 235, 235)};
    for (int k = 0; k < 7; ++k) {
        p.setBrush(lower[k]);
        p.drawRect(QRectF(screen.left() + screen.width() * k / 7,
                          screen.top() + screen.height() * 0.72, screen.width() / 7 + 1,
                          screen.height() * 0.28 + 1));
    }
    // A radial wash, bright at the upper left and dark toward the far edges, drawn over the bars
    // inside the clip, gives the glass its curve.
    QRadialGradient curve(QPointF(80, 90), 120);
    curve.setColorAt(0, QColor(255, 255, 255, 110));
    curve.setColorAt(0.4, QColor(255, 255, 255, 20));
    curve.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(curve);
    p.drawRect(screen);
    p.restore();
    // Control panel: two knobs and a speaker grille.
    for (double y : {96.0, 128.0}) {
        QRadialGradient knob(QPointF(196, y - 3), 12);
        knob.setColorAt(0, QColor(250, 250, 250));
        knob.setColorAt(1, QColor(120, 120, 128));
        p.setPen(QPen(QColor(40, 40, 44), 1.2));
        p.setBrush(knob);
        p.drawEllipse(QPointF(198, y), 10, 10);
        // A line from each knob's centre up and to the right marks its pointer.
        p.drawLine(QPointF(198, y), QPointF(198 + 6, y - 6));
    }
    p.setPen(QPen(QColor(60, 30, 10), 2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(186, 152 + 8 * k), QPointF(210, 152 + 8 * k));
    sparkle(p, QPointF(30, 40), 10);
    sparkle(p, QPointF(222, 44), 8);
    sparkle(p, QPointF(228, 190), 7);
    return image;
}

// The title picture fills 464 x 176 px of the title screen; PLAY and QUIT cover its rows from
// 168 (2520 twips) down, so the marquee ends above them and the strip stays black like the
// window's ground around the two words.
constexpr int kTitleWidthPx = 464;
constexpr int kTitleHeightPx = 176;
constexpr int kTitleButtonsTopPx = 168;

QImage splashTitle()
{
    QImage image = canvas(kTitleWidthPx, kTitleHeightPx);
    QPainter p(&image);
    smooth(p);
    // Everything is clipped above row 168, so the bottom 8 rows keep the canvas's black whatever
    // is drawn later.
    p.setClipRect(QRect(0, 0, kTitleWidthPx, kTitleButtonsTopPx));
    // A bulb's glow reaches 2.2 radii (7.92 px) from its centre: the lower rim sits that far
    // above the strip.
    constexpr double kRimTop = 7, kRimBottom = 160, kRimLeft = 7, kRimRight = 457;
    // 153 px between the top and bottom lamp rows; the centre, at y 83.5, lies halfway between
    // them.
    constexpr double kRimHeight = kRimBottom - kRimTop;
    const QPointF centre(kTitleWidthPx / 2.0, (kRimTop + kRimBottom) / 2);
    QRadialGradient ground(centre, 260);
    ground.setColorAt(0, QColor(150, 30, 170));
    ground.setColorAt(0.55, QColor(70, 10, 110));
    ground.setColorAt(1, QColor(20, 0, 45));
    p.fillRect(image.rect(), ground);
    sunburst(p, centre, 32, QColor(255, 255, 255, 22));
    // Spotlight glow behind the name.
    QRadialGradient spot(centre, 150);
    spot.setColorAt(0, QColor(255, 220, 120, 90));
    spot.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    // The glow is drawn as a 220 by 90 ellipse, but its gradient fades out at 150 px, so the ends
    // of the width are already transparent.
    p.drawEllipse(centre, 220, 90);

    // Marquee rim of bulbs.
    p.setBrush(Qt::NoBrush);
    // The 12 px dark red band the lamps sit on.
    p.setPen(QPen(QColor(120, 20, 30), 12));
    p.drawRoundedRect(QRectF(kRimLeft, kRimTop, kRimRight - kRimLeft, kRimHeight), 12, 12);
    p.setPen(QPen(QColor(255, 200, 60), 1.5));
    // Two thin gold lines frame the band: one 1.5 px in from the picture's edge, and one inside
    // the lamps.
    p.drawRoundedRect(QRectF(1.5, 1.5, 461, kRimHeight + 11), 14, 14);
    p.drawRoundedRect(QRectF(13.5, 13.5, 437, kRimHeight - 13), 8, 8);
    constexpr int kAcross = 28, kDown = 10;
    std::vector<QPointF> lamps;
    // 29 lamps along both the top and the bottom, corners included, (457 - 7) / 28, about 16 px
    // apart; then 9 down each side, 15.3 px apart. Lamps are pushed in pairs, so lamps 2k and 2k +
    // 1 face each other across the rim.
    for (int i = 0; i <= kAcross; ++i) {
        const double x = kRimLeft + (kRimRight - kRimLeft) * i / kAcross;
        lamps.emplace_back(x, kRimTop);
        lamps.emplace_back(x, kRimBottom);
    }
    for (int i = 1; i < kDown; ++i) {
        const double y = kRimTop + kRimHeight * i / kDown;
        lamps.emplace_back(kRimLeft, y);
        lamps.emplace_back(kRimRight, y);
    }
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // i / 2 counts facing pairs, so both lamps of a pair share a colour and every third pair
        // is warm orange; the pattern runs along top and bottom together, then down both sides.
        const bool warm = (i / 2) % 3 == 1;
        bulb(p, lamps[i], 3.6, warm ? QColor(255, 150, 40) : QColor(255, 240, 140),
             warm ? QColor(200, 60, 0) : QColor(230, 170, 0));
    }

    // The name: extruded gold capitals with a dark outline and a gloss.
    QFont title = font(QStringLiteral("DejaVu Sans"), 72, true);
    // 2 px of extra space between letters.
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QPainterPath name = textAt(QStringLiteral("ZEMBRIK"), title, centre - QPointF(0, 2));
    // Seven copies of the name, from 7 steps down and right up to 1, each a lighter red as it
    // nears the front, stack into an extrusion; the gold face goes on last at offset 0.
    for (int d = 7; d >= 1; --d) {
        p.setPen(Qt::NoPen);
        p.setBrush(mix(QColor(60, 0, 10), QColor(170, 30, 20), (7.0 - d) / 7.0));
        p.drawPath(name.translated(d * 0.8, d));
    }
    const QRectF ink = name.boundingRect();
    QLinearGradient gold(QPointF(0, ink.top()), QPointF(0, ink.bottom()));
    gold.setColorAt(0, QColor(255, 255, 200));
    gold.setColorAt(0.45, QColor(255, 215, 40));
    gold.setColorAt(0.55, QColor(250, 170, 0));
    gold.setColorAt(1, QColor(255, 230, 90));
    p.setPen(QPen(QColor(90, 20, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(name);
    // The gloss is clipped to the letters, so the white fade over the top half of their ink box
    // shines only on the letters.
    p.save();
    p.setClipPath(name);
    QLinearGradient gloss(QPointF(0, ink.top()), QPointF(0, ink.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRect(QRectF(ink.left(), ink.top(), ink.width(), ink.height() / 2));
    p.restore();

    // Stars and glints.
    p.setPen(Qt::NoPen);
    // Four gold stars near the rim's corners; the lower two are placed from kRimBottom.
    const std::array<std::pair<QPointF, double>, 4> stars = {{{{40, 40}, 11},
                                                              {{424, 44}, 10},
                                                              {{44, kRimBottom - 29}, 9},
                                                              {{420, kRimBottom - 31}, 11}}};
    for (auto [at, size] : stars) {
        QRadialGradient fill(at, size);
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(255, 200, 30));
        p.setBrush(fill);
        p.drawPath(star(at, size, size * 0.42, 5));
    }
    // Glints placed from the name's ink box, so they follow the text wherever the font sets it.
    sparkle(p, QPointF(ink.left() + 14, ink.top() + 6), 9);
    sparkle(p, QPointF(ink.right() - 20, ink.top() + 4), 7);
    sparkle(p, QPointF(ink.center().x() + 10, ink.bottom() + 4), 6);
    return image;
}

// ---------------------------------------------------------------------------------------------

// Reads a written file back as the program will (format told by content) and checks its size.
void checkPicture(const QString &path, QSize expected, int imageCount = 1)
{
    // The data files carry .img and .zbk names that do not tell BMP from PNG, so the format is
    // read from the bytes themselves.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The image count is only checked when more than one is expected; main uses the default of 1
    // for every file it queues.
    if (imageCount > 1 && reader.imageCount() != imageCount)
        fail(QStringLiteral("%1: %2 images, expected %3")
                 .arg(path)
                 .arg(reader.imageCount())
                 .arg(imageCount));
    const QImage image = reader.read();
    if (image.isNull())
        fail(QStringLiteral("%1 does not read back: %2").arg(path, reader.errorString()));
    if (image.size() != expected)
        fail(QStringLiteral("%1 reads back at %2 x %3")
                 .arg(path)
                 .arg(image.width())
                 .arg(image.height()));
}

// Both arrow images read back, with the tip opaque and the corner transparent.
void checkArrow(const QString &path)
{
    // Decodes both icon entries and checks the arrow's corner: pixel (0, 0) transparent, the tip
    // opaque, and the pixels just left of and above it transparent, which is where arrowImage puts
    // the outline's corner.
    QImageReader reader(path);
    if (reader.imageCount() != 2)
        fail(QStringLiteral("%1: expected two images").arg(path));
    for (int i = 0; i < 2; ++i) {
        reader.jumpToImage(i);
        // ARGB32 gives qAlpha a plain alpha to read, whatever format the icon decoder returns.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        const int size = i == 0 ? 32 : 16, tip = i == 0 ? 4 : 2;
        if (image.size() != QSize(size, size) || qAlpha(image.pixel(0, 0)) != 0 ||
            qAlpha(image.pixel(tip, tip)) != 255 || qAlpha(image.pixel(tip - 1, tip)) != 0 ||
            qAlpha(image.pixel(tip, tip - 1)) != 0)
            fail(QStringLiteral("%1: image %2 does not read back as drawn").arg(path).arg(i));
    }
}

} // namespace

// Builds every picture in memory and queues it, then writes and reads back each in turn; any
// failure ends the tool through fail with status 1, and a wrong argument count returns 2.
int main(int argc, char *argv[])
{
    // Draws into images only; needs the GUI module for fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before fonts are looked up or text paths built, so it
    // comes before the argument check.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <repo-root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath(QStringLiteral("pictures")) || !root.mkpath(QStringLiteral("data")))
        fail(QStringLiteral("cannot make pictures/ and data/ under %1").arg(root.path()));
    // A missing family stops the tool before anything is drawn or written.
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        fail(QStringLiteral("font DejaVu Sans not installed (Debian package fonts-dejavu-core)"));

    // A trailing slash so file names can be appended directly.
    const QString pictures = root.filePath(QStringLiteral("pictures")) + QLatin1Char('/');
    const QString data = root.filePath(QStringLiteral("data")) + QLatin1Char('/');

    struct Output {
        QString path;
        QByteArray bytes;
        QSize size;
    };
    std::vector<Output> outputs;
    // Outputs are queued so all drawing finishes before anything is written; each carries the size
    // checkPicture expects back.
    auto add = [&](const QString &path, const QByteArray &bytes, QSize size) {
        outputs.push_back({path, bytes, size});
    };

    const QColor contestantColours[] = {QColor(30, 90, 235), QColor(225, 30, 35),
                                        QColor(30, 175, 55)};
    // Contestant i gets colour i and hair style i: blue with short dark hair, red with long auburn
    // hair, green with spiky fair hair.
    for (int i = 0; i < 3; ++i)
        add(pictures + QStringLiteral("figure%1.bmp").arg(i),
            bmp24(contestantFigure(contestantColours[i], i)), {55, 108});
    // File names use the lower-case key; the cap shows it in upper case.
    for (char key : {'a', 'b', 'l'})
        add(pictures + QStringLiteral("keycap-%1.bmp").arg(QChar(key)),
            bmp24(keycap(QChar(key).toUpper())), {40, 40});
    for (int n = 1; n <= 3; ++n)
        add(pictures + QStringLiteral("answer%1.bmp").arg(n), bmp24(answerNumber(n)), {26, 22});
    add(pictures + QStringLiteral("scoreframe.bmp"), bmp24(scoreFrame()), {150, 65});
    add(pictures + QStringLiteral("countdownframe.bmp"), bmp24(countdownFrame()), {191, 106});
    add(pictures + QStringLiteral("led0.bmp"), ledDigitBmp('0', kBuiltInLed), {kLedWidthPx, kLedHeightPx});
    add(pictures + QStringLiteral("backdrop.bmp"), bmp24(questionBackdrop()), {396, 117});
    add(pictures + QStringLiteral("icon.png"), png(gameIcon()), {32, 32});
    add(pictures + QStringLiteral("play.bmp"), bmp24(playWord()), {99, 32});
    add(pictures + QStringLiteral("quit.bmp"), bmp24(quitWord()), {94, 39});
    add(pictures + QStringLiteral("arrow.ico"), arrowIcon(), {32, 32});

    // A string_view over the literal covers its eleven characters and not the terminating zero:
    // 0.img to 9.img, then -.img.
    for (char c : std::string_view("0123456789-"))
        add(data + QLatin1Char(c) + QStringLiteral(".img"), ledDigitBmp(c, kSampleLed),
            {kLedWidthPx, kLedHeightPx});
    add(data + QStringLiteral("right.img"),
        bmp24(answerBackdrop(QColor(0, 96, 30), QColor(0, 46, 14), true)),
        {kAnswerPanelWidthPx, kAnswerPanelHeightPx});
    add(data + QStringLiteral("wrong.img"),
        bmp24(answerBackdrop(QColor(120, 0, 8), QColor(56, 0, 4), false)),
        {kAnswerPanelWidthPx, kAnswerPanelHeightPx});
    add(data + QStringLiteral("car.img"), bmp24(prizeCar()), {249, 249});
    add(data + QStringLiteral("trophy.img"), bmp24(prizeTrophy()), {249, 249});
    // Three sample pictures are stored as PNG under the same .img names as the BMP ones;
    // checkPicture reads them by content.
    add(data + QStringLiteral("holiday.img"), png(prizeHoliday()), {249, 249});
    add(data + QStringLiteral("piano.img"), bmp24(prizePiano()), {249, 249});
    add(data + QStringLiteral("bicycle.img"), bmp24(prizeBicycle()), {249, 249});
    add(data + QStringLiteral("television.img"), png(prizeTelevision()), {249, 249});
    add(data + QStringLiteral("splash.zbk"), png(splashTitle()), {kTitleWidthPx, kTitleHeightPx});

    // Each file is checked right after it is written, so a bad one stops the run before the next
    // is touched.
    for (const Output &out : outputs) {
        writeFile(out.path, out.bytes);
        checkPicture(out.path, out.size);
    }
    // The arrow icon gets the two-image and transparency check after the plain size check of its
    // first image.
    checkArrow(pictures + QStringLiteral("arrow.ico"));
    std::printf("drawpictures: wrote %zu pictures under %s\n", outputs.size(),
                qPrintable(root.path()));
    return 0;
}
