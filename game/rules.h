#pragma once

#include "game/gamestate.h"

#include <QString>
#include <cstdint>
#include <optional>

// The game's rules as plain functions: no window, no file.

// The second of the minute in a clock text "hh:mm:ss", plus one: 1 to 60. It
// chooses the opening comment and each question's first candidate.
std::int16_t slotOfSecond(const QString &clock);

// The first question not yet asked at or above the candidate, going on at 1
// after 60; none when all sixty are asked.
std::optional<std::int16_t> firstUnasked(std::int16_t candidate, const GameState::Slots &asked);

// The countdown lowered by one second ("10" becomes "9"), and its two-character
// display text ("9" shows as "09").
QString loweredCountdown(const QString &countdown);
QString countdownDisplay(const QString &countdown);

// A score after points are added: 0 points count as 100. The sum must fit in 32
// bits; a game of sixty calls keeps every score within +-1,966,080.
std::int32_t scoreAfter(std::int32_t score, std::int16_t points);
// The score in decimal with zeros put in front up to five characters, also in
// front of a minus sign (-100 gives "0-100"); longer texts are kept whole.
QString scoreText(std::int32_t score);

enum class Outcome { Right, Prize, Wrong };
// Told by the first two characters of the outcome text: "**" right, "@#" prize.
Outcome judge(const QString &outcomeText);

// Characters 3 to 6 of a prize outcome, read as a whole number: blanks around
// it, a sign and a decimal fraction (rounded half to even) are allowed; none
// when they hold no number or one outside the 16-bit range.
std::optional<std::int16_t> prizePoints(const QString &clearOutcome);
QString prizePointsText(const QString &clearOutcome);

// Characters 7 to the end of a prize outcome: the file name of the prize picture,
// empty for an outcome of six characters; none for a shorter one.
std::optional<QString> prizePictureName(const QString &clearOutcome);
