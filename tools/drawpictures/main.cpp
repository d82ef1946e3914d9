// drawpictures: draws the program's built-in pictures (pictures/) and the sample game set's
// pictures (data/) with code, and writes them.
//
// Usage: drawpictures <repo-root>
//
// Output is byte-for-byte reproducible: no time stamps, a fixed-seed generator for every
// random pattern, and BMP and ICO files written by the small writers of writers.cpp. Text is
// drawn as outlines of the DejaVu fonts that Debian installs with fontconfig. What the pictures
// that Qt paints or encodes depend on beyond this code is written to madewith.txt beside the
// sources: the check of the committed pictures reads it (tests/test_generated.cpp).

#include "tools/drawpictures/led.h"
#include "tools/drawpictures/madewith.h"
#include "tools/drawpictures/pictures.h"
#include "tools/drawpictures/writers.h"

#include <QtCore/QDir>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Reads a written file back as the program will (format told by content) and checks its size.
void checkPicture(const QString &path, QSize expected, int imageCount = 1)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (imageCount > 1 && reader.imageCount() != imageCount)
        fail(QStringLiteral("%1: %2 images, expected %3")
                 .arg(path)
                 .arg(reader.imageCount())
                 .arg(imageCount));
    const QImage image = reader.read();
    if (image.isNull())
        fail(QStringLiteral("%1 does not read back: %2").arg(path, reader.errorString()));
    if (image.size() != expected)
        fail(QStringLiteral("%1 reads back at %2 x %3")
                 .arg(path)
                 .arg(image.width())
                 .arg(image.height()));
}

// Both arrow images read back, with the tip opaque and the corner transparent.
void checkArrow(const QString &path)
{
    QImageReader reader(path);
    if (reader.imageCount() != 2)
        fail(QStringLiteral("%1: expected two images").arg(path));
    for (int i = 0; i < 2; ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        const int size = i == 0 ? 32 : 16, tip = i == 0 ? 4 : 2;
        if (image.size() != QSize(size, size) || qAlpha(image.pixel(0, 0)) != 0 ||
            qAlpha(image.pixel(tip, tip)) != 255 || qAlpha(image.pixel(tip - 1, tip)) != 0 ||
            qAlpha(image.pixel(tip, tip - 1)) != 0)
            fail(QStringLiteral("%1: image %2 does not read back as drawn").arg(path).arg(i));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Draws into images only; needs the GUI module for fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <repo-root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath(QStringLiteral("pictures")) || !root.mkpath(QStringLiteral("data")) ||
        !root.mkpath(QStringLiteral("tools/drawpictures")))
        fail(QStringLiteral("cannot make pictures/, data/ and tools/drawpictures/ under %1")
                 .arg(root.path()));
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        fail(QStringLiteral("font DejaVu Sans not installed (Debian package fonts-dejavu-core)"));

    const QString pictures = root.filePath(QStringLiteral("pictures")) + QLatin1Char('/');
    const QString data = root.filePath(QStringLiteral("data")) + QLatin1Char('/');

    struct Output {
        QString path;
        QByteArray bytes;
        QSize size;
    };
    std::vector<Output> outputs;
    auto add = [&](const QString &path, const QByteArray &bytes, QSize size) {
        outputs.push_back({path, bytes, size});
    };

    const QColor contestantColours[] = {QColor(30, 90, 235), QColor(225, 30, 35),
                                        QColor(30, 175, 55)};
    for (int i = 0; i < 3; ++i)
        add(pictures + QStringLiteral("figure%1.bmp").arg(i),
            bmp24(contestantFigure(contestantColours[i], i)), {55, 108});
    for (char key : {'a', 'b', 'l'})
        add(pictures + QStringLiteral("keycap-%1.bmp").arg(QChar(key)),
            bmp24(keycap(QChar(key).toUpper())), {40, 40});
    for (int n = 1; n <= 3; ++n)
        add(pictures + QStringLiteral("answer%1.bmp").arg(n), bmp24(answerNumber(n)), {26, 22});
    add(pictures + QStringLiteral("scoreframe.bmp"), bmp24(scoreFrame()), {150, 65});
    add(pictures + QStringLiteral("countdownframe.bmp"), bmp24(countdownFrame()), {191, 106});
    add(pictures + QStringLiteral("led0.bmp"), ledDigitBmp('0', kBuiltInLed),
        {kLedWidthPx, kLedHeightPx});
    add(pictures + QStringLiteral("backdrop.bmp"), bmp24(questionBackdrop()), {396, 117});
    add(pictures + QStringLiteral("icon.png"), png(gameIcon()), {32, 32});
    add(pictures + QStringLiteral("play.bmp"), bmp24(playWord()), {99, 32});
    add(pictures + QStringLiteral("quit.bmp"), bmp24(quitWord()), {94, 39});
    add(pictures + QStringLiteral("arrow.ico"), arrowIcon(), {32, 32});

    for (char c : std::string_view("0123456789-"))
        add(data + QLatin1Char(c) + QStringLiteral(".img"), ledDigitBmp(c, kSampleLed),
            {kLedWidthPx, kLedHeightPx});
    add(data + QStringLiteral("right.img"),
        bmp24(answerBackdrop(QColor(0, 96, 30), QColor(0, 46, 14), true)),
        {kAnswerPanelWidthPx, kAnswerPanelHeightPx});
    add(data + QStringLiteral("wrong.img"),
        bmp24(answerBackdrop(QColor(120, 0, 8), QColor(56, 0, 4), false)),
        {kAnswerPanelWidthPx, kAnswerPanelHeightPx});
    add(data + QStringLiteral("car.img"), bmp24(prizeCar()), {kPrizePx, kPrizePx});
    add(data + QStringLiteral("trophy.img"), bmp24(prizeTrophy()), {kPrizePx, kPrizePx});
    add(data + QStringLiteral("holiday.img"), png(prizeHoliday()), {kPrizePx, kPrizePx});
    add(data + QStringLiteral("piano.img"), bmp24(prizePiano()), {kPrizePx, kPrizePx});
    add(data + QStringLiteral("bicycle.img"), bmp24(prizeBicycle()), {kPrizePx, kPrizePx});
    add(data + QStringLiteral("television.img"), png(prizeTelevision()), {kPrizePx, kPrizePx});
    add(data + QStringLiteral("splash.zbk"), png(splashTitle()), {kTitleWidthPx, kTitleHeightPx});

    for (const Output &out : outputs) {
        writeFile(out.path, out.bytes);
        checkPicture(out.path, out.size);
    }
    checkArrow(pictures + QStringLiteral("arrow.ico"));
    writeFile(root.filePath(QStringLiteral("tools/drawpictures/madewith.txt")), madeWith());
    std::printf("drawpictures: wrote %zu pictures under %s\n", outputs.size(),
                qPrintable(root.path()));
    return 0;
}
