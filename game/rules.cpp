/*
 * Game rules as pure functions over texts and numbers, shared by the screen code and the fuzz
 * tests.
 */
#include "game/rules.h"

#include <cmath>

std::int16_t slotOfSecond(const QString &clock)
{
    // Characters 7 and 8 of "12:34:59" read 59, giving 60; text that is not a number reads as 0,
    // giving 1.
    return static_cast<std::int16_t>(clock.mid(6, 2).toInt() + 1);
}

std::optional<std::int16_t> firstUnasked(std::int16_t candidate, const GameState::Slots &asked)
{
    for (int pass = 0; pass < kQuestionCount; ++pass) {
        if (asked[candidate] != QLatin1String("Y"))
            return candidate;
        // Each slot is checked at most once: from 59, with 59 and 60 asked, the result is 1.
        candidate = candidate == kQuestionCount ? 1 : candidate + 1;
    }
    return std::nullopt;
}

QString loweredCountdown(const QString &countdown)
{
    // A text that is not a number counts as 0 and gives "-1".
    return QString::number(countdown.toInt() - 1);
}

QString countdownDisplay(const QString &countdown)
{
    const QString text = QString::number(countdown.toInt());
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

std::int32_t scoreAfter(std::int32_t score, std::int16_t points)
{
    return score + (points == 0 ? 100 : std::int32_t{points});
}

QString scoreText(std::int32_t score)
{
    return QString::number(score).rightJustified(5, QLatin1Char('0'));
}

Outcome judge(const QString &outcomeText)
{
    // A text shorter than two characters has no mark and is judged Wrong.
    const QStringView mark = QStringView(outcomeText).left(2);
    if (mark == u"**")
        return Outcome::Right;
    if (mark == u"@#")
        return Outcome::Prize;
    return Outcome::Wrong;
}

QString prizePointsText(const QString &clearOutcome)
{
    return clearOutcome.mid(2, 4);
}

std::optional<std::int16_t> prizePoints(const QString &clearOutcome)
{
    const QString text = prizePointsText(clearOutcome).trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    QString whole, fraction;
    // The below-128 test keeps out the digits of other scripts, which isDigit accepts.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        whole += text[i++];
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
            fraction += text[i++];
    }
    // A "." or a "+" standing alone gives none.
    if (i != text.size() || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // The fraction is read behind "0.", so its leading zeros count: "1.05" is 1.05. After
    // rounding, "2.5" gives 2 and "3.5" gives 4.
    const double value = (whole.isEmpty() ? 0.0 : whole.toDouble())
                         + (fraction.isEmpty() ? 0.0 : (QStringLiteral("0.") + fraction).toDouble());
    const double rounded = std::nearbyint(negative ? -value : value); // ties to even
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<QString> prizePictureName(const QString &clearOutcome)
{
    constexpr qsizetype kNameStart = 6;
    if (clearOutcome.size() < kNameStart)
        return std::nullopt;
    return clearOutcome.mid(kNameStart);
}
