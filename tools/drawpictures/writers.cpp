/*
 * Builds picture files as bytes in memory: uncompressed 24-bit and 4-bit Windows bitmaps, 4-bit
 * icons, and PNG through Qt. writeFile then saves them, and any error ends the tool through fail.
 * Little-endian helpers write the header fields, and rowBytes pads every pixel row to a multiple
 * of 4 bytes. packedNibbleRows turns an IndexedPicture into bottom-up 4-bit rows that bmp4 and
 * ico4 share.
 */
#include "tools/drawpictures/writers.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes the low byte first, as BMP and ICO store numbers; only the low 16 bits of v are written.
void appendU16(QByteArray &out, std::uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void appendU32(QByteArray &out, std::uint32_t v)
{
    // For example, 0x12345678 becomes the bytes 78 56 34 12.
    appendU16(out, v & 0xFFFF);
    appendU16(out, v >> 16);
}

constexpr std::uint32_t kBmpFileHeaderBytes = 14;
constexpr std::uint32_t kBmpInfoHeaderBytes = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dpi

// BITMAPINFOHEADER with no compression. heightField is the stored height (an icon entry
// stores twice the image height, the colour rows and the mask rows).
void appendInfoHeader(QByteArray &out, int width, int heightField, int bitsPerPixel,
                      std::uint32_t imageBytes, std::uint32_t coloursUsed)
{
    appendU32(out, kBmpInfoHeaderBytes);
    appendU32(out, std::uint32_t(width));
    appendU32(out, std::uint32_t(heightField));
    appendU16(out, 1); // planes
    appendU16(out, std::uint32_t(bitsPerPixel));
    appendU32(out, 0); // no compression
    appendU32(out, imageBytes);
    appendU32(out, kPixelsPerMetre);
    appendU32(out, kPixelsPerMetre);
    // Written to both biClrUsed and biClrImportant; bmp4 replaces the second one afterwards.
    appendU32(out, coloursUsed);
    appendU32(out, coloursUsed);
}

// Bits per row, rounded up to whole 32-bit words: a width of 33 at 4 bpp is 132 bits, and (132 +
// 31) / 32 = 5 words, or 20 bytes.
int rowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

void appendPalette(QByteArray &out, const Palette16 &palette)
{
    // Each entry is blue, green, red and a zero byte, with alpha dropped; 16 entries make the 64
    // bytes counted in bmp4's offset.
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
}

QByteArray packedNibbleRows(const IndexedPicture &picture)
{
    const int stride = rowBytes(picture.width, 4);
    QByteArray out;
    // Rows go bottom-up. An even x fills the high nibble and the next x the low one, so indices 3
    // then 10 give 0x3A. Indices above 15 keep only their low 4 bits, and the padding bytes stay
    // zero.
    for (int y = picture.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < picture.width; ++x) {
            const int nibble = picture.at(x, y) & 0x0F;
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? nibble << 4 : nibble));
        }
        out.append(row);
    }
    return out;
}

} // namespace

void fail(const QString &what)
{
    std::fprintf(stderr, "drawpictures: %s\n", qPrintable(what));
    std::exit(1);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

QByteArray bmp24(const QImage &source)
{
    // RGB32 gives every scanline as QRgb words whatever the source format, so the loop can read
    // red, green and blue directly.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int stride = rowBytes(image.width(), 24);
    const std::uint32_t pixelBytes = std::uint32_t(stride * image.height());
    const std::uint32_t offset = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;
    QByteArray out;
    out.append("BM");
    appendU32(out, offset + pixelBytes);
    appendU32(out, 0);
    appendU32(out, offset);
    // A positive height marks bottom-up rows, hence the loop from the last scanline; no palette is
    // written, so the pixels start at offset 54.
    appendInfoHeader(out, image.width(), image.height(), 24, pixelBytes, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

QByteArray bmp4(const IndexedPicture &picture, const Palette16 &palette, int coloursImportant)
{
    const QByteArray pixels = packedNibbleRows(picture);
    const std::uint32_t offset = kBmpFileHeaderBytes + kBmpInfoHeaderBytes + 16 * 4;
    QByteArray out;
    out.append("BM");
    appendU32(out, offset + std::uint32_t(pixels.size()));
    appendU32(out, 0);
    appendU32(out, offset);
    appendInfoHeader(out, picture.width, picture.height, 4, std::uint32_t(pixels.size()), 16);
    // biClrImportant is the last field of the header.
    out.chop(4);
    appendU32(out, std::uint32_t(coloursImportant));
    appendPalette(out, palette);
    out.append(pixels);
    return out;
}

QByteArray ico4(const std::vector<IconImage> &images, const Palette16 &palette)
{
    constexpr std::uint32_t kDirectoryBytes = 6;
    constexpr std::uint32_t kEntryBytes = 16;
    std::vector<QByteArray> blobs;
    for (const IconImage &image : images) {
        const IndexedPicture &pic = image.colours;
        const QByteArray colourRows = packedNibbleRows(pic);
        const int maskStride = rowBytes(pic.width, 1);
        QByteArray maskRows;
        // Mask rows are 1 bit per pixel, bottom-up, with bit 7 the leftmost pixel of each byte, so
        // x = 9 sets 0x40 in byte 1. Each row is padded to 4 bytes, so a 16-pixel row still takes
        // 4.
        for (int y = pic.height - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            for (int x = 0; x < pic.width; ++x)
                if (image.transparent[std::size_t(y * pic.width + x)])
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            maskRows.append(row);
        }
        QByteArray blob;
        // imageBytes counts the colour rows and the mask rows together.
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
    // The first image starts after the 6-byte header and one 16-byte entry per image, for example
    // at 38 with two images. Each offset then grows by the previous blob's size, so the blobs must
    // be appended in this same order.
    std::uint32_t offset = kDirectoryBytes + kEntryBytes * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IndexedPicture &pic = images[i].colours;
        // char keeps only the low 8 bits of each size, so a 256-pixel side is stored as 0.
        out.append(char(pic.width));
        out.append(char(pic.height));
        out.append(char(16)); // colours in the palette
        out.append('\0');
        appendU16(out, 1); // planes
        appendU16(out, 4); // bits per pixel
        appendU32(out, std::uint32_t(blobs[i].size()));
        appendU32(out, offset);
        offset += std::uint32_t(blobs[i].size());
    }
    for (const QByteArray &blob : blobs)
        out.append(blob);
    return out;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        fail(QStringLiteral("PNG encoding failed"));
    return bytes;
}
