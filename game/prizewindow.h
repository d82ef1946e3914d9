#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

// The prize window: the picture of a prize just won, stretched over the whole
// window, centred in front of the game screen until the next question.
class PrizeWindow : public tk::Form
{
    Q_OBJECT

public:
    PrizeWindow();
    void Form_Load() override;

    tk::ImageBox *Image1;
};

extern tk::FormRef<PrizeWindow> Form2;
