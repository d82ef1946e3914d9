#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <cstdint>

// Asks for the three contestants' names in turn, writes them into the roster
// and opens the game screen after the third.
class NamesDialog : public tk::Form
{
    Q_OBJECT

public:
    NamesDialog();

    void Form_Initialize() override;
    void Form_Load() override; // also run directly to prompt for the next contestant
    void Command1_Click();     // OK
    void Command2_Click();     // Not playing

    tk::Label *Label1; // the prompt
    tk::TextBox *Text1;
    tk::CommandButton *Command1;
    tk::CommandButton *Command2;

    std::int16_t pcount = 0; // contestants already named
    std::int16_t pslot = 0;  // the roster slot written last

private:
    void openGameScreen();
};

extern tk::FormRef<NamesDialog> Form3;
