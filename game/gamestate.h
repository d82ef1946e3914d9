#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The one record of the game, zero-filled at start and alive for the whole run.
// The names dialog writes the roster; the game screen owns everything else.
// Arrays are used from 1: question slots 1 to 60, roster slots 1 to 3.
struct GameState
{
    using Slots = std::array<QString, 101>;

    // The question file's eight texts per question, in stored form until used.
    Slots quest, ansa, ansb, ansc, resa, resb, resc, timeup;
    Slots asked; // "Y" once the question has been shown
    Slots comment;
    std::array<QString, 4> pname;

    std::int32_t p1score = 0, p2score = 0, p3score = 0;

    std::int16_t qnum = 0;      // the open question, 1 to 60 after the first
    std::int16_t canbuzz = 0;   // buzzing open; never 1 together with cananswer
    std::int16_t cananswer = 0; // answering open
    std::int16_t whobuzz = 0;   // the contestant who buzzed in last: 1, 2 or 3
    QString countdown;          // seconds left, as text without a leading zero
};

inline constexpr int kQuestionCount = 60;
inline constexpr int kCommentCount = 60;

extern GameState gamestate;
