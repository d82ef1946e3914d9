// The score: its text for any 32-bit value, and the score after points.
// Input: a score (4 bytes, little-endian), then up to sixty 16-bit points.
#include "tests/fuzz/fuzzsupport.h"
#include "game/rules.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

std::int64_t readLittleEndian(const std::uint8_t *data, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t{data[i]} << (8 * i);
    return std::int64_t(value);
}

// The text has at least five characters, all of them a digit or the minus sign
// (the only characters with a digit picture), and reads back as the score once
// the zeros put in front are taken away.
void checkScoreText(std::int32_t score)
{
    const QString text = scoreText(score);
    FUZZ_CHECK(text.size() >= 5);
    for (const QChar c : text)
        FUZZ_CHECK((c >= u'0' && c <= u'9') || c == u'-');

    qsizetype firstNonZero = 0;
    while (firstNonZero < text.size() && text[firstNonZero] == u'0')
        ++firstNonZero;
    const QString plain = text.mid(firstNonZero);
    if (plain.isEmpty()) {
        FUZZ_CHECK(score == 0);
        FUZZ_CHECK(text == u"00000");
        return;
    }
    bool ok = false;
    FUZZ_CHECK(plain.toLongLong(&ok) == score && ok);
    FUZZ_CHECK(plain == QString::number(score)); // no plus sign, no blank, no separator
    // Zeros only pad up to five characters: a longer text has none in front.
    FUZZ_CHECK(firstNonZero == 0 || text.size() == 5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t score[4] = {};
    for (std::size_t i = 0; i < size && i < 4; ++i)
        score[i] = data[i];
    const auto anyScore = std::int32_t(std::uint32_t(readLittleEndian(score, 4)));
    checkScoreText(anyScore);
    checkScoreText(std::numeric_limits<std::int32_t>::min());

    // Points change any score that has room for them by exactly their value,
    // 0 counting as 100.
    std::size_t offset = 4;
    const std::int16_t firstPoints =
        size >= 6 ? std::int16_t(std::uint16_t(readLittleEndian(data + 4, 2))) : std::int16_t{0};
    const std::int64_t added = firstPoints == 0 ? 100 : firstPoints;
    if (std::int64_t{anyScore} + added >= std::numeric_limits<std::int32_t>::min()
        && std::int64_t{anyScore} + added <= std::numeric_limits<std::int32_t>::max()) {
        const std::int32_t after = scoreAfter(anyScore, firstPoints);
        FUZZ_CHECK(std::int64_t{after} == std::int64_t{anyScore} + added);
        checkScoreText(after);
    }

    // A whole game: from 0, at most one call for each of the sixty questions.
    // The score never leaves +-1,966,080 and its text never passes eight characters.
    std::int32_t game = 0;
    for (int question = 0; question < 60 && offset + 2 <= size; ++question, offset += 2) {
        const auto points = std::int16_t(std::uint16_t(readLittleEndian(data + offset, 2)));
        game = scoreAfter(game, points);
        FUZZ_CHECK(game >= -1966080 && game <= 1966080);
        FUZZ_CHECK(scoreText(game).size() <= 8);
    }
    checkScoreText(game);
    return 0;
}
