#pragma once

#include "game/gamestate.h"
#include "game/textfile.h"

inline const QString kCommentFileName = QStringLiteral("zembrik.cmt");
inline const QString kQuestionFileName = QStringLiteral("zembrik.dat");

// Reads the first 60 lines of the open comment file into comment slots 1 to 60.
void readComments(SequentialTextFile &file, GameState &state);

// The comment of the second of the minute in the clock text "hh:mm:ss":
// second 00 gives slot 1, second 59 slot 60.
QString openingComment(const GameState &state, const QString &clock);

// Opens the question file, reads its first 480 lines into question slots 1 to
// 60, eight lines a question, and closes it. Texts stay in stored form.
void readQuestionFile(GameState &state);
