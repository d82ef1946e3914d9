// Judging an outcome text: its kind, and the prize points in characters 3 to 6.
#include "tests/fuzz/fuzzsupport.h"
#include "game/rules.h"
#include "toolkit/codepage.h"
#include "game/unscramble.h"

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool asciiDigitsOnly(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void checkOutcome(const QString &outcome)
{
    const Outcome kind = judge(outcome);
    FUZZ_CHECK((kind == Outcome::Right) == outcome.startsWith(u"**"));
    FUZZ_CHECK((kind == Outcome::Prize) == outcome.startsWith(u"@#"));

    // The marks read the same in stored and clear form.
    QString clear = outcome;
    unscramble(clear);
    FUZZ_CHECK(judge(clear) == kind);

    const QString pointsText = prizePointsText(outcome);
    FUZZ_CHECK(pointsText == outcome.mid(2, 4));

    const std::optional<std::int16_t> points = prizePoints(outcome);
    const QString trimmed = pointsText.trimmed();
    if (points) {
        // What was read is a plain decimal number of 16-bit size, rounded to it.
        FUZZ_CHECK(!trimmed.isEmpty());
        for (const QChar c : trimmed)
            FUZZ_CHECK((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.');
        const QByteArray ascii = trimmed.toLatin1();
        char *end = nullptr;
        const double value = std::strtod(ascii.constData(), &end);
        FUZZ_CHECK(end == ascii.constData() + ascii.size());
        FUZZ_CHECK(value >= -32768.5 && value <= 32767.5);
        FUZZ_CHECK(std::fabs(value - *points) <= 0.5);
        if (std::fabs(value - *points) == 0.5)
            FUZZ_CHECK(*points % 2 == 0); // half to even
    }
    // Digits alone, with or without blanks around them, always give their value.
    if (!trimmed.isEmpty() && asciiDigitsOnly(trimmed))
        FUZZ_CHECK(points && *points == trimmed.toInt());
    // Digits, signs and points are not disguised: unless a blank mark stands
    // there, the clear text gives the same points.
    if (!pointsText.contains(QChar(kBlankMark)))
        FUZZ_CHECK(prizePoints(clear) == points);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As the game meets it: a line of the question file in the code page.
    checkOutcome(tk::fromCodePage(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))));
    // Any UTF-16, lone surrogates included.
    checkOutcome(utf16(data, size));
    return 0;
}
