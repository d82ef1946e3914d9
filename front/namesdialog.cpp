/*
 * Collects the contestants' names in turn into gamestate's roster. Each OK or Not playing click
 * fills the next slot, then either re-runs Form_Load for the next prompt or, at the third prompt,
 * opens the game screen. Trace: OK, Not playing, OK puts names in slots 1 and 3 and leaves slot 2
 * empty.
 */
#include "front/namesdialog.h"

#include "game/gamescreen.h"
#include "game/gamestate.h"
#include "toolkit/twips.h"

tk::FormRef<NamesDialog> Form3;

NamesDialog::NamesDialog()
    : tk::Form(4575, 1485)
    , Label1(new tk::Label(client(), 120, 120, 4335, 375))
    , Text1(new tk::TextBox(client(), 120, 600, 4335, 375, tk::TextBox::Look::Platform))
    , Command1(new tk::CommandButton(client(), 1800, 1080, 975, 375, QStringLiteral("OK")))
    , Command2(new tk::CommandButton(client(), 2880, 1080, 1455, 375, QStringLiteral("Not playing")))
{
    setWindowTitle(QString());
    Label1->setFont(tk::sansSerifBold());
    setTabOrder({Text1, Command1, Command2});
    connect(Command1, &tk::CommandButton::Click, this, &NamesDialog::Command1_Click);
    connect(Command2, &tk::CommandButton::Click, this, &NamesDialog::Command2_Click);
    // Closed from the desktop, the dialog unloads; being the only window, the program ends.
    connect(this, &tk::Form::CloseRequest, this, [] { Form3.unload(); });
}

void NamesDialog::Form_Initialize()
{
    centreOnScreen();
}

void NamesDialog::Form_Load()
{
    if (pcount < 3)
        Label1->setCaption(QStringLiteral("What is Player") + QStringLiteral(" ") + QString::number(pcount + 1)
                           + QStringLiteral("'s Name?"));
    // Not playing is off at the first prompt, so slot 1 is always written through OK.
    Command2->setEnabled(pcount != 0);
}

void NamesDialog::Command1_Click()
{
    // pslot rises before the write, so slot 0 is never used.
    pslot = static_cast<std::int16_t>(pslot + 1);
    gamestate.pname[pslot] = Text1->text();
    if (pcount == 2) {
        openGameScreen();
        return;
    }
    pcount = static_cast<std::int16_t>(pcount + 1);
    // Re-running Form_Load updates the prompt, e.g. pcount 1 asks for Player 2.
    Form_Load();
}

void NamesDialog::Command2_Click()
{
    // Skipping the third contestant opens the game without writing slot 3.
    if (pcount == 2) {
        openGameScreen();
        return;
    }
    pslot = static_cast<std::int16_t>(pslot + 1);
    gamestate.pname[pslot] = QString();
    pcount = static_cast<std::int16_t>(pcount + 1);
    Form_Load();
}

// The game screen is shown before the dialog unloads, so a window stays loaded.
void NamesDialog::openGameScreen()
{
    Form1.show();
    Form3.unload();
}
