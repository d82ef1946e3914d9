#include "questionfile.h"

void readComments(SequentialTextFile &file, GameState &state)
{
    for (int k = 1; k <= kCommentCount; ++k)
        state.comment[k] = file.readLine();
}

std::int16_t slotOfSecond(const QString &clock)
{
    return static_cast<std::int16_t>(clock.mid(6, 2).toInt() + 1);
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
