#pragma once

#include <cstdint>

// Adds points (0 counts as 100) to contestant 1's, 2's or 3's score and draws
// the new score in that contestant's five score boxes.
void addscore1(const std::int16_t &points);
void addscore2(const std::int16_t &points);
void addscore3(const std::int16_t &points);
