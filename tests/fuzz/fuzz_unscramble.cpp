// Unscramble over any text, and against the stored form the question file is
// written in.
#include "tests/fuzz/fuzzsupport.h"
#include "toolkit/codepage.h"
#include "game/unscramble.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

bool isUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool isLower(char16_t c) { return c >= u'a' && c <= u'z'; }

// The clear character of every UTF-16 code unit, each turned at its own place in
// one long text. Fuzzed texts must agree with it wherever a character stands.
const std::array<char16_t, 0x10000> &clearOfEachUnit()
{
    static const std::array<char16_t, 0x10000> table = [] {
        QString all(0x10000, Qt::Uninitialized);
        for (int u = 0; u < 0x10000; ++u)
            all[u] = QChar(char16_t(u));
        unscramble(all);
        FUZZ_CHECK(all.size() == 0x10000);
        std::array<char16_t, 0x10000> clear{};
        std::array<bool, 26> hit{};
        for (int u = 0; u < 0x10000; ++u) {
            const char16_t c = all[u].unicode();
            clear[u] = c;
            if (isUpper(char16_t(u))) {
                // Upper stays upper, lower follows it, and no two letters meet.
                FUZZ_CHECK(isUpper(c));
                FUZZ_CHECK(!hit[c - u'A']);
                hit[c - u'A'] = true;
            } else if (isLower(char16_t(u))) {
                FUZZ_CHECK(c == clear[u - u'a' + u'A'] - u'A' + u'a');
            } else if (u == kBlankMark) {
                FUZZ_CHECK(c == u' ');
            } else {
                FUZZ_CHECK(c == u);
            }
        }
        return clear;
    }();
    return table;
}

void checkText(const QString &storedText)
{
    const auto &clearOf = clearOfEachUnit();
    QString clear = storedText;
    unscramble(clear);
    FUZZ_CHECK(clear.size() == storedText.size());
    for (qsizetype i = 0; i < storedText.size(); ++i)
        FUZZ_CHECK(clear[i].unicode() == clearOf[storedText[i].unicode()]);
}

// Whatever the stored form of a clear text is, unscramble gives it back. A
// clear text never holds the blank mark, so it stands for a blank here.
void checkRoundTrip(QString clear)
{
    clear.replace(QChar(kBlankMark), QChar(u' '));
    const QString stored = scramble(clear);
    FUZZ_CHECK(stored.size() == clear.size());
    FUZZ_CHECK(!stored.contains(u' '));
    QString back = stored;
    unscramble(back);
    FUZZ_CHECK(back == clear);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As the game meets texts: a line of the file in the code page.
    const QString line =
        tk::fromCodePage(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    checkText(line);
    checkRoundTrip(line);
    // Any UTF-16, lone surrogates included.
    const QString any = utf16(data, size);
    checkText(any);
    checkRoundTrip(any);
    return 0;
}
