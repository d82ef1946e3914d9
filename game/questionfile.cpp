/*
 * Fills gamestate's text slots from the comment file and the question file.
 */
#include "game/questionfile.h"
#include "game/rules.h"

void readComments(SequentialTextFile &file, GameState &state)
{
    for (int k = 1; k <= kCommentCount; ++k)
        state.comment[k] = file.readLine();
}

QString openingComment(const GameState &state, const QString &clock)
{
    return state.comment[slotOfSecond(clock)];
}

void readQuestionFile(GameState &state)
{
    SequentialTextFile file(kQuestionFileName);
    for (int n = 1; n <= kQuestionCount; ++n) {
        for (GameState::Slots *cells : {&state.quest, &state.ansa, &state.ansb, &state.ansc,
                                        &state.resa, &state.resb, &state.resc, &state.timeup})
            (*cells)[n] = file.readLine();
    }
    file.close();
}
