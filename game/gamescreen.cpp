/*
 * Builds the game screen: each control is placed at fixed coordinates on the client area and given
 * its starting picture, the focusable ones are put in tab order, and the timers, menu and figure
 * key presses are wired to GameScreen methods. Form_Load then fills the question panel from the
 * comment file and the clock, reads the question file and shows the roster names. Exit, from the
 * menu or the desktop, unloads the prize window and the game screen.
 */
#include "game/gamescreen.h"

#include "game/gamestate.h"
#include "game/prizewindow.h"
#include "game/questionfile.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"

tk::FormRef<GameScreen> Form1;

namespace {

using tk::ImageBox;
using tk::PictureBox;
using tk::TextBox;

// Built-in pictures live under the :/pictures/ resource prefix, e.g. "led0.bmp" becomes
// ":/pictures/led0.bmp".
QPixmap builtIn(const char *name)
{
    return tk::builtInPicture(QStringLiteral(":/pictures/") + QLatin1String(name));
}

// These two helpers create a box on its parent, which owns it, and give it its picture at once.
PictureBox *pictureBox(QWidget *parent, int left, int top, int width, int height, const QPixmap &picture)
{
    auto *box = new PictureBox(parent, left, top, width, height);
    box->setPicture(picture);
    return box;
}

ImageBox *imageBox(QWidget *parent, int left, int top, int width, int height, const QPixmap &picture)
{
    auto *box = new ImageBox(parent, left, top, width, height);
    box->setPicture(picture);
    return box;
}

// Five digit boxes sit 360 apart but are 375 wide, so neighbours overlap by 15; left 315 puts them
// at 315, 675, 1035, 1395 and 1755, all starting on the zero picture.
std::array<PictureBox *, 5> scoreRow(QWidget *parent, int left, const QPixmap &led0)
{
    std::array<PictureBox *, 5> row;
    for (int i = 0; i < 5; ++i)
        row[i] = pictureBox(parent, left + 360 * i, 1920, 375, 495, led0);
    return row;
}

// Answer boxes start at 3840, just right of the answer markers, which end at 3750.
TextBox *answerBox(QWidget *parent, int top)
{
    auto *box = new TextBox(parent, 3840, top, 3855, 375, TextBox::Look::GameReadOnly);
    box->setFont(tk::sansSerifBold());
    return box;
}

} // namespace

GameScreen::GameScreen()
    : tk::Form(7860, 5730)
{
    setWindowTitle(QStringLiteral("Zembrik"));
    setWindowIcon(builtIn("icon.png"));
    QWidget *c = client();
    const QPixmap led0 = builtIn("led0.bmp");
    const QPixmap scoreFrame = builtIn("scoreframe.bmp");

    Image2 = imageBox(c, 120, 1680, 2172, 900, scoreFrame);
    Image3 = imageBox(c, 2640, 1680, 2172, 900, scoreFrame);
    Image4 = imageBox(c, 5160, 1680, 2172, 900, scoreFrame);
    Image1 = imageBox(c, 120, 4080, 2892, 1572, builtIn("countdownframe.bmp"));
    picture3 = {imageBox(c, 3240, 4080, 510, 375, builtIn("answer1.bmp")),
                imageBox(c, 3240, 4560, 510, 375, builtIn("answer2.bmp")),
                imageBox(c, 3240, 5040, 510, 375, builtIn("answer3.bmp"))};

    Picture1 = {pictureBox(c, 240, 120, 852, 1572, builtIn("figure0.bmp")),
                pictureBox(c, 2880, 120, 852, 1572, builtIn("figure1.bmp")),
                pictureBox(c, 5370, 120, 852, 1572, builtIn("figure2.bmp"))};
    p1talk = {new TextBox(c, 960, 120, 1455, 375, TextBox::Look::GameReadOnly),
              new TextBox(c, 3600, 120, 1455, 375, TextBox::Look::GameReadOnly),
              new TextBox(c, 6120, 120, 1455, 375, TextBox::Look::GameReadOnly)};
    score1 = scoreRow(c, 315, led0);
    score2 = scoreRow(c, 2835, led0);
    score3 = scoreRow(c, 5370, led0);
    Picture2 = {pictureBox(c, 1200, 960, 735, 735, builtIn("keycap-a.bmp")),
                pictureBox(c, 3840, 960, 735, 735, builtIn("keycap-b.bmp")),
                pictureBox(c, 6360, 960, 735, 735, builtIn("keycap-l.bmp"))};
    answera = answerBox(c, 4080);
    answerb = answerBox(c, 4560);
    answerc = answerBox(c, 5040);
    timr = {pictureBox(c, 1770, 4335, 375, 495, led0), pictureBox(c, 2130, 4335, 375, 495, led0)};
    backpic = pictureBox(c, 1080, 2760, 5895, 1215, builtIn("backdrop.bmp"));
    // The question label is a child of the backdrop, drawn over it and 120 shorter than it.
    question = new tk::Label(backpic, 0, 0, 5895, 1095);
    question->setFont(tk::sansSerifBold());

    // The image boxes and the question label are left out of the tab order.
    QList<QWidget *> tabOrder;
    for (auto *box : Picture1) tabOrder << box;
    for (auto *box : p1talk) tabOrder << box;
    for (auto *row : {&score1, &score2, &score3})
        for (auto *box : *row) tabOrder << box;
    for (auto *box : Picture2) tabOrder << box;
    tabOrder << answera << answerb << answerc << timr[0] << timr[1] << backpic;
    setTabOrder(tabOrder);

    // Timer2 ticks once a second for the countdown; at zero Timer2_Timer stops it and enables
    // Timer1.
    Timer1 = new tk::Timer(this, kQuestionIntervalMs, true);
    Timer2 = new tk::Timer(this, kCountdownIntervalMs, false);

    File_menu = addMenu(QStringLiteral("&File"));
    exit_menu = File_menu->addAction(QStringLiteral("E&xit"));

    // Each figure's handler carries its index, 0 to 2, so one method serves all three.
    for (std::int16_t index = 0; index < 3; ++index) {
        connect(Picture1[index], &PictureBox::KeyPress, this,
                [this, index](std::int16_t keyAscii) { Picture1_KeyPress(index, keyAscii); });
    }
    connect(Timer1, &tk::Timer::Tick, this, &GameScreen::Timer1_Timer);
    connect(Timer2, &tk::Timer::Tick, this, &GameScreen::Timer2_Timer);
    connect(exit_menu, &QAction::triggered, this, &GameScreen::exit_menu_Click);
    connect(this, &tk::Form::CloseRequest, this, &GameScreen::exit_menu_Click); // as File > Exit
}

void GameScreen::Form_Load()
{
    SequentialTextFile comments(kCommentFileName);
    readComments(comments, gamestate);
    // openingComment gets gamestate after readComments has filled it, together with the clock
    // text.
    question->setCaption(openingComment(gamestate, tk::clockText()));
    comments.close();
    readQuestionFile(gamestate);
    centreOnScreen();
    // Roster slots 1 to 3 go to name boxes 0 to 2; a skipped contestant shows an empty box.
    for (int i = 0; i < 3; ++i)
        p1talk[i]->setText(gamestate.pname[i + 1]);
}

void GameScreen::exit_menu_Click()
{
    // An open prize window would otherwise outlive the game with nothing to close it.
    Form2.unload();
    // Once the game screen unloads with no other window loaded, the program ends.
    Form1.unload();
}
