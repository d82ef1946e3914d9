/*
 * Builds the title window and routes its picture buttons. PLAY shows the names dialog and unloads
 * the title screen, while QUIT and a desktop close only unload it. The title picture from
 * splash.zbk and the title sound are loaded in Form_Initialize, after the window is centred.
 */
#include "front/titlescreen.h"

#include "front/namesdialog.h"
#include "toolkit/pictures.h"
#include "toolkit/sound.h"
#include "toolkit/twips.h"

#include <QCursor>
#include <QIcon>

tk::FormRef<TitleScreen> splash;

namespace {

// The arrow's tip lies four pixels in from the top-left corner of its 32 x 32 image.
constexpr QPoint kArrowHotSpot{4, 4};

QCursor arrowPointer()
{
    const QPixmap arrow = QIcon(QStringLiteral(":/pictures/arrow.ico")).pixmap(32, 32);
    return QCursor(arrow, kArrowHotSpot.x(), kArrowHotSpot.y());
}

} // namespace

TitleScreen::TitleScreen()
    : tk::Form(6960, 3465)
    , Image1(new tk::ImageBox(client(), 0, 0, 6960, 2640))
    , Image2(new tk::ImageBox(client(), 1680, 2520, 1485, 495))
    , Image3(new tk::ImageBox(client(), 4080, 2520, 1410, 585))
    , Label1(new tk::Label(client(), 960, 3120, 5295, 255))
{
    setWindowTitle(QStringLiteral("Zembrik"));
    Image2->setPicture(tk::builtInPicture(QStringLiteral(":/pictures/play.bmp")));
    Image3->setPicture(tk::builtInPicture(QStringLiteral(":/pictures/quit.bmp")));
    // One cursor object serves both buttons.
    const QCursor arrow = arrowPointer();
    Image2->setCursor(arrow);
    Image3->setCursor(arrow);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without wrapping, the notice stays on one line, centred in the label.
    Label1->setWordWrap(false);
    Label1->setCaption(QStringLiteral("Zembrik (c) the Zembrik team. All rights reserved."));

    connect(Image2, &tk::ImageBox::Click, this, &TitleScreen::Image2_Click);
    connect(Image3, &tk::ImageBox::Click, this, &TitleScreen::Image3_Click);
    connect(this, &tk::Form::CloseRequest, this, &TitleScreen::Image3_Click); // as QUIT
}

void TitleScreen::Form_Initialize()
{
    centreOnScreen();
    Image1->setPicture(tk::loadPicture(QStringLiteral("splash.zbk")));
    tk::playSound(QStringLiteral("zembrik.snd"));
}

void TitleScreen::Image2_Click()
{
    // The names dialog is shown before the title unloads, so a loaded window remains.
    Form3.show();
    splash.unload();
}

void TitleScreen::Image3_Click()
{
    splash.unload();
}
