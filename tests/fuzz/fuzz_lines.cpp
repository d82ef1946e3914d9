// Reading the question and comment files: nextLine over arbitrary bytes, and the
// code page both ways.
#include "tests/fuzz/fuzzsupport.h"
#include "game/lines.h"
#include "toolkit/codepage.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

// Lines in the bytes, counted the plain way: every CR LF, lone CR and lone LF
// ends one, and bytes after the last end make one more.
qsizetype referenceLineCount(const char *data, qsizetype size)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && !(i + 1 < size && data[i + 1] == '\n')))
            ++count;
    }
    if (size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r')
        ++count;
    return count;
}

void checkLines(const QByteArray &content)
{
    const qsizetype size = content.size();
    qsizetype position = 0;
    qsizetype count = 0;
    QByteArray line;
    for (;;) {
        const qsizetype start = position;
        if (!nextLine(content, position, line)) {
            FUZZ_CHECK(position == start);
            FUZZ_CHECK(start == size);
            break;
        }
        ++count;
        FUZZ_CHECK(position > start);
        FUZZ_CHECK(position <= size);
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));
        // The line is the bytes at the start, followed by the end of the content
        // or by exactly one line end.
        const qsizetype afterLine = start + line.size();
        FUZZ_CHECK(afterLine <= position);
        FUZZ_CHECK(content.mid(start, line.size()) == line);
        const QByteArray lineEnd = content.mid(afterLine, position - afterLine);
        if (afterLine == size)
            FUZZ_CHECK(lineEnd.isEmpty());
        else
            FUZZ_CHECK(lineEnd == "\r\n" || lineEnd == "\n"
                       || (lineEnd == "\r" && (position == size || content[position] != '\n')));
    }
    FUZZ_CHECK(count == referenceLineCount(content.constData(), size));

    // Past the end there is nothing left, wherever the caller stands.
    for (qsizetype beyond : {size, size + 1, size + 1000}) {
        qsizetype p = beyond;
        FUZZ_CHECK(!nextLine(content, p, line) && p == beyond);
    }
}

void checkCodePage(const QByteArray &bytes)
{
    const QString text = tk::fromCodePage(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char16_t c = text[i].unicode();
        FUZZ_CHECK(c == tk::charFromCode(byte).unicode());
        // Latin-1 outside 0x80-0x9F; inside it never a character of its own
        // Latin-1 value except the five unassigned bytes.
        if (byte < 0x80 || byte >= 0xA0)
            FUZZ_CHECK(c == byte);
        else
            FUZZ_CHECK(c >= 0x100 || c == byte);
        // A line of the file stays free of line ends once decoded.
        FUZZ_CHECK((c == u'\r') == (byte == '\r') && (c == u'\n') == (byte == '\n'));
    }
    // Every byte has a character and comes back from it.
    FUZZ_CHECK(tk::toCodePage(text) == bytes);
}

// Any text to the code page: same length; what the code page holds comes back,
// the rest reads "?".
void checkToCodePage(const QString &text)
{
    const QByteArray bytes = tk::toCodePage(text);
    FUZZ_CHECK(bytes.size() == text.size());
    const QString back = tk::fromCodePage(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            FUZZ_CHECK(back[i] == text[i]);
        else
            FUZZ_CHECK(back[i] == text[i] || back[i] == u'?');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Raw data over the fuzzer's own buffer: a read past its end is caught.
    const QByteArray content =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    checkLines(content);
    checkCodePage(content);

    qsizetype position = 0;
    QByteArray line;
    while (nextLine(content, position, line))
        checkCodePage(line);

    checkToCodePage(utf16(data, size));
    return 0;
}
