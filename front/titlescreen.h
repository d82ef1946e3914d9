#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

// The title screen, the program's first window: the title picture, PLAY and
// QUIT, and a one-line notice, with the title sound.
class TitleScreen : public tk::Form
{
    Q_OBJECT

public:
    TitleScreen();

    void Form_Initialize() override;
    void Image2_Click(); // PLAY
    void Image3_Click(); // QUIT

    tk::ImageBox *Image1; // the title picture
    tk::ImageBox *Image2; // PLAY
    tk::ImageBox *Image3; // QUIT
    tk::Label *Label1;    // the notice
};

extern tk::FormRef<TitleScreen> splash;
