#include "game/prizewindow.h"

tk::FormRef<PrizeWindow> Form2;

PrizeWindow::PrizeWindow()
    : tk::Form(3735, 3750, Ground::Platform)
    , Image1(new tk::ImageBox(client(), 0, 0, 3732, 3732))
{
    setWindowTitle(QStringLiteral("Form2"));
    setTopTwips(2340);
    setLeftTwips(3330);
    // A close request from the desktop is ignored: the next question closes the window.
}

void PrizeWindow::Form_Load()
{
    Image1->setPicture(QPixmap()); // the window's own picture: none
    centreOnScreen();
}
