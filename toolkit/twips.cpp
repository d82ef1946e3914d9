/*
 * Gives the screen's size in twips by multiplying each side in pixels by kTwipsPerPixel; the
 * pixels come from the test override while it holds a valid size, else from the primary screen.
 */
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace tk {
namespace {

QSize g_screenOverride;

QSize screenPixels()
{
    if (g_screenOverride.isValid())
        return g_screenOverride;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return {};
}

} // namespace

int screenWidthTwips() { return screenPixels().width() * kTwipsPerPixel; }
int screenHeightTwips() { return screenPixels().height() * kTwipsPerPixel; }
void setScreenSizeOverride(QSize pixels) { g_screenOverride = pixels; }

} // namespace tk
