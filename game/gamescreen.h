#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <cstdint>

// The game screen, where the whole game is played: the contestants' figures,
// names and scores, the question panel, the three answers and the countdown,
// with the two timers that pace the game.
class GameScreen : public tk::Form
{
    Q_OBJECT

public:
    GameScreen();

    void Form_Load() override;
    void exit_menu_Click();
    void Timer1_Timer();  // starts the next question
    void Timer2_Timer();  // the countdown
    void Picture1_KeyPress(std::int16_t index, std::int16_t keyAscii);

    // The image boxes lie beneath every other control, so they are made first.
    tk::ImageBox *Image2, *Image3, *Image4; // the score frames
    tk::ImageBox *Image1;                   // the countdown frame
    std::array<tk::ImageBox *, 3> picture3; // answer markers 1, 2, 3

    // The controls that can hold the focus, in tab order.
    std::array<tk::PictureBox *, 3> Picture1; // the contestant figures; take the game keys
    std::array<tk::TextBox *, 3> p1talk;      // the contestants' names
    std::array<tk::PictureBox *, 5> score1, score2, score3;
    std::array<tk::PictureBox *, 3> Picture2; // the buzz keys' caps
    tk::TextBox *answera, *answerb, *answerc;
    std::array<tk::PictureBox *, 2> timr;     // countdown tens and units
    tk::PictureBox *backpic;                  // behind the question panel
    tk::Label *question;                      // the question panel

    tk::Timer *Timer1, *Timer2;
    QMenu *File_menu;
    QAction *exit_menu;

    static constexpr int kQuestionIntervalMs = 10000;
    static constexpr int kCountdownIntervalMs = 1000;

private:
    void answer(const QString &key);
    void buzz(const QString &key);
};

extern tk::FormRef<GameScreen> Form1;
