#include "toolkit/pictures.h"
#include "toolkit/files.h"
#include "toolkit/program.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace tk {
namespace {

// Qt's bitmap reader takes a file that is cut short and leaves the missing rows
// blank. A truncated bitmap is an unreadable picture, so the header's pixel
// data must lie wholly within the file.
bool bitmapComplete(const QByteArray &bytes)
{
    const auto u16 = [&](qsizetype at) { return qint64(qFromLittleEndian<quint16>(bytes.constData() + at)); };
    const auto u32 = [&](qsizetype at) { return qint64(qFromLittleEndian<quint32>(bytes.constData() + at)); };
    const auto s32 = [&](qsizetype at) { return qint64(qFromLittleEndian<qint32>(bytes.constData() + at)); };

    constexpr qsizetype kCoreHeaderEnd = 14 + 12; // file header, then the oldest info header
    constexpr qsizetype kInfoHeaderEnd = 14 + 40;
    if (bytes.size() < kCoreHeaderEnd)
        return false;
    const qint64 dataOffset = u32(10);
    qint64 width, height, bitsPerPixel, compression = 0, codedSize = 0;
    if (u32(14) == 12) {
        width = u16(18);
        height = u16(20);
        bitsPerPixel = u16(24);
    } else {
        if (bytes.size() < kInfoHeaderEnd)
            return false;
        width = s32(18);
        height = qAbs(s32(22)); // negative: rows stored top-down
        bitsPerPixel = u16(28);
        compression = u32(30);
        codedSize = u32(34);
    }
    constexpr qint64 kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    const bool uncompressed = compression == kRgb || compression == kBitFields || compression == kAlphaBitFields;
    // Uncompressed rows are padded to whole 32-bit words; run-length data has
    // the size the header gives.
    const qint64 pixelBytes = uncompressed ? (width * bitsPerPixel + 31) / 32 * 4 * height : codedSize;
    return dataOffset + pixelBytes <= bytes.size();
}

} // namespace

PictureContent readPicture(const QString &fileName)
{
    PictureContent picture;
    if (fileName.isEmpty())
        return picture;
    FileContent file = readFile(fileName);
    if (!file.failure.isEmpty()) {
        picture.failure = std::move(file.failure);
        return picture;
    }
    QBuffer content(&file.bytes);
    content.open(QIODevice::ReadOnly);

    QImageReader reader(&content);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format(); // empty once read
    picture.image = reader.read();
    if (picture.image.isNull())
        picture.failure = QStringLiteral("Invalid picture: %1 (%2)").arg(fileName, reader.errorString());
    else if (format == "bmp" && !bitmapComplete(file.bytes))
        picture.failure = QStringLiteral("Invalid picture: %1 (the bitmap is cut short)").arg(fileName);
    if (!picture.failure.isEmpty())
        picture.image = QImage();
    return picture;
}

QPixmap loadPicture(const QString &fileName)
{
    const PictureContent picture = readPicture(fileName);
    if (!picture.failure.isEmpty())
        fatal(picture.failure);
    return QPixmap::fromImage(picture.image);
}

QPixmap builtInPicture(const QString &resourcePath)
{
    QPixmap picture(resourcePath);
    if (picture.isNull())
        fatal(QStringLiteral("Built-in picture missing: %1").arg(resourcePath));
    return picture;
}

} // namespace tk
