/*
 * Converts between single-byte code-page text and QString one character per byte, so the lengths
 * always match. Bytes 0x80 to 0x9F go through the 32-entry table, and every other byte becomes the
 * character of the same value. The reverse takes 0x00–0x7F and 0xA0–0xFF straight back, searches
 * the table for anything else, and gives '?' when the search fails.
 */
#include "toolkit/codepage.h"

namespace tk {
namespace {

// Characters of the bytes 0x80 to 0x9F.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr int kUnmappable = '?';

} // namespace

QChar charFromCode(int code)
{
    // A char taken from a QByteArray may be negative; the cast brings it into 0–255, so -128
    // becomes 0x80.
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(char16_t(byte));
}

int codeFromChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A character found at index i of the table gives the byte 0x80 + i, so index 3 gives 0x83.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == u)
            return 0x80 + i;
    }
    return kUnmappable;
}

QString fromCodePage(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = charFromCode(byte);
    return text;
}

QByteArray toCodePage(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text)
        *out++ = static_cast<char>(codeFromChar(c));
    return bytes;
}

} // namespace tk
