// The program's built-in pictures (pictures/): contestants, key caps, answer numbers, the
// score and countdown frames, the question backdrop, the game icon and the arrow pointer.

#include "tools/drawpictures/led.h"
#include "tools/drawpictures/paint.h"
#include "tools/drawpictures/pictures.h"
#include "tools/drawpictures/writers.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPolygonF>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>

// Contestant behind a podium, arms up. style: 0 short dark hair, 1 long auburn hair,
// 2 spiky fair hair. On the game screen the figure's box shows rows 0 to 104 of the
// 108, and the name box covers columns from 48 on in rows 0 to 24: the figure is drawn
// inside what stays in view.
QImage contestantFigure(const QColor &shirt, int style)
{
    QImage image = canvas(55, 108);
    QPainter p(&image);
    smooth(p);
    const QColor skin(244, 200, 160);
    const QColor skinShade(214, 160, 120);
    const QColor shirtDark = shirt.darker(160);
    const QColor shirtLight = mix(shirt, Qt::white, 0.35);

    // Long hair falls behind head and shoulders.
    if (style == 1) {
        QPainterPath hair;
        hair.moveTo(17, 18);
        hair.cubicTo(15, 6, 40, 6, 38, 18);
        hair.cubicTo(40, 28, 41, 36, 38, 40);
        hair.lineTo(17, 40);
        hair.cubicTo(14, 36, 15, 28, 17, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 60, 20));
        p.drawPath(hair);
    }

    // Raised arms: sleeves from the shoulders out to the elbows, then up to hands open
    // beside the head, clear of the name box.
    QPen sleeve(shirt, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(sleeve);
    p.drawPolyline(QPolygonF({QPointF(19, 40), QPointF(11, 31), QPointF(13, 16)}));
    p.drawPolyline(QPolygonF({QPointF(36, 40), QPointF(44, 31), QPointF(42, 16)}));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(12.5, 12), 3.6, 4.2);
    p.drawEllipse(QPointF(42.5, 12), 3.6, 4.2);

    // Body.
    QLinearGradient body(QPointF(14, 0), QPointF(41, 0));
    body.setColorAt(0, shirtDark);
    body.setColorAt(0.35, shirtLight);
    body.setColorAt(1, shirtDark);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(15, 34, 25, 36), 7, 7);
    p.setBrush(skin);
    p.drawRect(QRectF(24.5, 27, 6, 8));
    QPainterPath collar;
    collar.moveTo(22, 34.5);
    collar.lineTo(27.5, 41);
    collar.lineTo(33, 34.5);
    collar.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(collar);
    p.setBrush(skinShade);
    QPainterPath neckV;
    neckV.moveTo(24, 34.5);
    neckV.lineTo(27.5, 38.5);
    neckV.lineTo(31, 34.5);
    neckV.closeSubpath();
    p.drawPath(neckV);

    // Head.
    QRadialGradient face(QPointF(25, 17), 11);
    face.setColorAt(0, mix(skin, Qt::white, 0.25));
    face.setColorAt(1, skinShade);
    p.setBrush(face);
    p.drawEllipse(QPointF(27.5, 20), 8.5, 9.5);
    p.setBrush(skin);
    p.drawEllipse(QPointF(18.8, 21), 1.8, 2.6); // ears
    p.drawEllipse(QPointF(36.2, 21), 1.8, 2.6);

    // Hair on top.
    p.setPen(Qt::NoPen);
    if (style == 0) {
        QPainterPath hair;
        hair.moveTo(18.6, 20);
        hair.cubicTo(17, 7, 38, 7, 36.4, 20);
        hair.cubicTo(35, 15, 31, 13, 27, 14.5);
        hair.cubicTo(24, 13, 20, 15, 18.6, 20);
        p.setBrush(QColor(70, 40, 20));
        p.drawPath(hair);
    } else if (style == 1) {
        QPainterPath fringe;
        fringe.moveTo(18.5, 21);
        fringe.cubicTo(17, 7, 38, 7, 36.5, 21);
        fringe.cubicTo(34, 14, 26, 12, 22, 16);
        fringe.cubicTo(20, 17, 19, 19, 18.5, 21);
        p.setBrush(QColor(170, 70, 25));
        p.drawPath(fringe);
    } else {
        QPainterPath spikes;
        spikes.moveTo(18.7, 19);
        const double tips[][2] = {{17, 11}, {21, 13}, {21, 6}, {25, 11}, {27.5, 4},
                                  {30, 11}, {34, 6}, {34, 13}, {38, 11}};
        for (int i = 0; i < 9; ++i) {
            spikes.lineTo(tips[i][0], tips[i][1]);
            if (i < 8)
                spikes.lineTo((tips[i][0] + tips[i + 1][0]) / 2, 14);
        }
        spikes.lineTo(36.3, 19);
        spikes.cubicTo(34, 15, 21, 15, 18.7, 19);
        p.setBrush(QColor(240, 200, 70));
        p.drawPath(spikes);
    }

    // Happy face.
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(24.3, 19.5), 1.2, 1.5);
    p.drawEllipse(QPointF(30.7, 19.5), 1.2, 1.5);
    p.setBrush(QColor(240, 130, 130, 150));
    p.drawEllipse(QPointF(22.5, 23.5), 1.8, 1.2);
    p.drawEllipse(QPointF(32.5, 23.5), 1.8, 1.2);
    QPainterPath smile;
    smile.moveTo(23.5, 23.5);
    smile.cubicTo(25, 28.5, 30, 28.5, 31.5, 23.5);
    smile.closeSubpath();
    p.setBrush(QColor(150, 30, 40));
    p.drawPath(smile);

    // Podium: silver counter, coloured front with a row of lamps and a star.
    QLinearGradient counter(QPointF(0, 62), QPointF(0, 70));
    counter.setColorAt(0, QColor(250, 250, 255));
    counter.setColorAt(0.5, QColor(170, 175, 185));
    counter.setColorAt(1, QColor(110, 112, 120));
    p.setBrush(counter);
    p.drawRoundedRect(QRectF(1.5, 62, 52, 8), 2, 2);
    QPainterPath front;
    front.moveTo(5, 70);
    front.lineTo(50, 70);
    front.lineTo(47.3, 104);
    front.lineTo(7.7, 104);
    front.closeSubpath();
    QLinearGradient panel(QPointF(5, 0), QPointF(50, 0));
    panel.setColorAt(0, shirt.darker(220));
    panel.setColorAt(0.4, shirt);
    panel.setColorAt(1, shirt.darker(250));
    p.setBrush(panel);
    p.drawPath(front);
    for (int i = 0; i < 6; ++i)
        bulb(p, QPointF(10.5 + 6.8 * i, 75), 1.6, QColor(255, 230, 90), QColor(200, 140, 0));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(27.5, 91), 11, 11);
    QRadialGradient starFill(QPointF(26, 88), 10);
    starFill.setColorAt(0, Qt::white);
    starFill.setColorAt(1, QColor(255, 210, 40));
    p.setBrush(starFill);
    p.drawPath(star(QPointF(27.5, 91.5), 9, 3.8, 5));
    return image;
}

QImage keycap(QChar letter)
{
    QImage image = canvas(40, 40);
    QPainter p(&image);
    smooth(p);
    QLinearGradient skirt(QPointF(0, 0), QPointF(0, 40));
    skirt.setColorAt(0, QColor(150, 150, 155));
    skirt.setColorAt(1, QColor(70, 70, 75));
    p.setPen(QPen(QColor(35, 35, 38), 1));
    p.setBrush(skirt);
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 39), 5, 5);
    QLinearGradient top(QPointF(0, 3), QPointF(0, 31));
    top.setColorAt(0, QColor(236, 236, 238));
    top.setColorAt(1, QColor(186, 186, 192));
    p.setPen(QPen(QColor(120, 120, 126), 0.8));
    p.setBrush(top);
    p.drawRoundedRect(QRectF(5, 2.5, 30, 29), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 46));
    p.drawPath(textAt(QString(letter), font(QStringLiteral("DejaVu Sans"), 20, true),
                      QPointF(20, 17)));
    return image;
}

QImage answerNumber(int number)
{
    QImage image = canvas(26, 22);
    QPainter p(&image);
    smooth(p);
    const QPainterPath digit = textAt(QString::number(number),
                                      font(QStringLiteral("DejaVu Sans"), 22, true),
                                      QPointF(13, 11));
    QLinearGradient fill(QPointF(0, 2), QPointF(0, 20));
    fill.setColorAt(0, QColor(200, 0, 0));
    fill.setColorAt(0.45, QColor(255, 70, 60));
    fill.setColorAt(1, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(digit);
    return image;
}

namespace {

// Metallic silver fill for bezels, lit from above.
QLinearGradient silver(double top, double bottom)
{
    QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(0.25, QColor(200, 202, 208));
    g.setColorAt(0.55, QColor(150, 152, 160));
    g.setColorAt(0.7, QColor(205, 207, 212));
    g.setColorAt(1, QColor(115, 117, 125));
    return g;
}

} // namespace

// The score boxes (25 x 33 px, a digit every 24 px) sit 13 px right of and 16 px below the
// frame's corner on the game screen, where the frame is stretched from 150 x 65 to
// 144.8 x 60 px. The panel's lights are placed where the boxes fall.
QImage scoreFrame()
{
    constexpr double kStretchX = 150.0 / 144.8;
    constexpr double kStretchY = 65.0 / 60.0;
    QImage image = canvas(150, 65);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.setBrush(silver(0, 65));
    p.drawRoundedRect(QRectF(0.5, 0.5, 149, 64), 14, 14);
    QLinearGradient inner(QPointF(0, 5), QPointF(0, 60));
    inner.setColorAt(0, QColor(120, 122, 130));
    inner.setColorAt(1, QColor(235, 236, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(inner);
    p.drawRoundedRect(QRectF(6, 8, 138, 50), 9, 9);
    const QRectF panel(10 * kStretchX, 13 * kStretchY, 127 * kStretchX, 39 * kStretchY);
    p.setBrush(Qt::black);
    p.drawRoundedRect(panel, 5, 5);
    for (int k = 0; k < 5; ++k)
        paintLed(p, '0', QPointF((13 + 24 * k) * kStretchX, 16 * kStretchY),
                 QSizeF(kStretchX, kStretchY));
    return image;
}

// The countdown boxes sit 110 and 134 px right of and 17 px below the frame's corner on the
// game screen, where the frame is stretched from 191 x 106 to 192.8 x 104.8 px.
QImage countdownFrame()
{
    constexpr double kStretchX = 191.0 / 192.8;
    constexpr double kStretchY = 106.0 / 104.8;
    QImage image = canvas(191, 106);
    QPainter p(&image);
    smooth(p);
    QLinearGradient tile(QPointF(0, 0), QPointF(0, 106));
    tile.setColorAt(0, QColor(175, 177, 184));
    tile.setColorAt(1, QColor(105, 107, 114));
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, 190, 105), 8, 8);
    p.setPen(QPen(QColor(220, 222, 228), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, 186, 101), 6, 6);
    // Screw heads in the corners: nothing on the tile but the panel looks like it could move.
    for (const QPointF at : {QPointF(10, 10), QPointF(181, 10), QPointF(10, 96), QPointF(181, 96)}) {
        QRadialGradient head(at - QPointF(1, 1), 3.5);
        head.setColorAt(0, QColor(235, 236, 240));
        head.setColorAt(1, QColor(110, 112, 120));
        p.setPen(QPen(QColor(70, 72, 78), 0.8));
        p.setBrush(head);
        p.drawEllipse(at, 3, 3);
        p.drawLine(at + QPointF(-2, 1.2), at + QPointF(2, -1.2));
    }

    // Two-digit panel in a sunken silver bezel.
    const QRectF panel(105 * kStretchX, 13 * kStretchY, 58 * kStretchX, 41 * kStretchY);
    p.setPen(Qt::NoPen);
    p.setBrush(silver(panel.top() - 5, panel.bottom() + 5));
    p.drawRoundedRect(panel.adjusted(-5, -5, 5, 5), 7, 7);
    p.setBrush(Qt::black);
    p.drawRoundedRect(panel, 4, 4);
    for (int k = 0; k < 2; ++k)
        paintLed(p, '0', QPointF((110 + 24 * k) * kStretchX, 17 * kStretchY),
                 QSizeF(kStretchX, kStretchY));

    // Engraved caption beside the panel: a light line under a dark one.
    const QPainterPath caption = textAt(QStringLiteral("TIME"),
                                        font(QStringLiteral("DejaVu Sans"), 24, true),
                                        QPointF(52, 34));
    p.setBrush(QColor(225, 227, 232));
    p.drawPath(caption.translated(1, 1));
    p.setBrush(QColor(55, 57, 64));
    p.drawPath(caption);

    return image;
}

QImage questionBackdrop()
{
    QImage image = canvas(396, 117);
    QPainter p(&image);
    smooth(p);
    QLinearGradient ground(QPointF(0, 0), QPointF(0, 117));
    ground.setColorAt(0, QColor(58, 58, 66));
    ground.setColorAt(0.7, QColor(36, 36, 42));
    ground.setColorAt(1, QColor(30, 30, 35));
    p.fillRect(image.rect(), ground);
    // Fine diamond lattice, a shade lighter than the ground.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int x = -120; x < 396 + 120; x += 12) {
        p.drawLine(QPointF(x, 0), QPointF(x + 117, 117));
        p.drawLine(QPointF(x, 0), QPointF(x - 117, 117));
    }
    // Small studs where the lattice lines cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    for (int y = 0; y <= 117; y += 12)
        for (int x = (y / 12) % 2 == 0 ? 0 : 6; x <= 396; x += 12)
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
    // Soft dark border so the panel sits in the screen.
    QLinearGradient left(QPointF(0, 0), QPointF(24, 0));
    left.setColorAt(0, QColor(0, 0, 0, 90));
    left.setColorAt(1, Qt::transparent);
    p.fillRect(QRectF(0, 0, 24, 117), left);
    QLinearGradient right(QPointF(396, 0), QPointF(372, 0));
    right.setColorAt(0, QColor(0, 0, 0, 90));
    right.setColorAt(1, Qt::transparent);
    p.fillRect(QRectF(372, 0, 24, 117), right);
    return image;
}

namespace {

// The classic 16-colour palette, in its usual order.
const Palette16 kStandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

enum StandardColour : std::uint8_t {
    kBlack = 0, kMaroon = 1, kNavy = 4, kSilver = 7, kGrey = 8, kRed = 9, kYellow = 11,
    kWhite = 15
};

} // namespace

// Game icon: a yellow Z on a navy stage ringed with red and white lamps. Drawn pixel by pixel
// in palette colours so that it needs no colour reduction.
QImage gameIcon()
{
    IndexedPicture pic{32, 32, std::vector<std::uint8_t>(32 * 32, kBlack)};
    auto inRoundedSquare = [](int x, int y, int inset, int radius) {
        const int lo = inset, hi = 31 - inset;
        if (x < lo || x > hi || y < lo || y > hi)
            return false;
        const int cx = x < lo + radius ? lo + radius : (x > hi - radius ? hi - radius : x);
        const int cy = y < lo + radius ? lo + radius : (y > hi - radius ? hi - radius : y);
        const double dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= (radius + 0.5) * (radius + 0.5);
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (inRoundedSquare(x, y, 0, 6))
                pic.at(x, y) = kMaroon;
            if (inRoundedSquare(x, y, 3, 4))
                pic.at(x, y) = kNavy;
        }
    // Lamps round the rim: red and white by turns.
    const int lamps[][2] = {{4, 1}, {10, 1}, {16, 1}, {22, 1}, {27, 1}, {30, 4}, {30, 10},
                            {30, 16}, {30, 22}, {30, 27}, {27, 30}, {21, 30}, {15, 30},
                            {9, 30}, {4, 30}, {1, 27}, {1, 21}, {1, 15}, {1, 9}, {1, 4}};
    for (int i = 0; i < 20; ++i) {
        pic.at(lamps[i][0], lamps[i][1]) = i % 2 == 0 ? kWhite : kYellow;
    }
    // The Z, 3 px strokes, with a one-pixel shadow in red.
    auto zPixel = [](int x, int y) {
        if (x < 8 || x > 23 || y < 7 || y > 24)
            return false;
        if (y <= 9 || y >= 22)
            return true;
        // Diagonal from the upper right (23, 10) to the lower left (8, 21).
        const double along = 23.0 - (y - 10) * (15.0 / 11.0);
        return x >= along - 2.0 && x <= along + 1.0;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (zPixel(x - 1, y - 1) && !zPixel(x, y))
                pic.at(x, y) = kRed;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (zPixel(x, y))
                pic.at(x, y) = kYellow;
    // Sparkles in the stage's corners.
    for (auto [x, y] : std::array<std::pair<int, int>, 2>{{{6, 24}, {25, 6}}}) {
        pic.at(x, y) = kWhite;
        pic.at(x - 1, y) = kSilver;
        pic.at(x + 1, y) = kSilver;
        pic.at(x, y - 1) = kSilver;
        pic.at(x, y + 1) = kSilver;
    }
    QImage image(32, 32, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(kStandardPalette.begin(), kStandardPalette.end()));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, pic.at(x, y));
    return image;
}

namespace {

struct ArrowShape {
    double leg;       // px, the head's sides along the top and the left
    double halfShaft; // px, half the shaft's width
    double shaftEnd;  // px, the shaft's end along the diagonal, as x = y of its centre
};

// The arrow pointer at one size; the arrow's outlined tip lands at (tip, tip).
IconImage arrowImage(int size, ArrowShape shape, int tip, int shadowOffset)
{
    // Head: right-angled triangle with legs along the top and left; shaft along the diagonal.
    const double leg = shape.leg, shaftEnd = shape.shaftEnd;
    const double base = leg / 2, d = shape.halfShaft / std::sqrt(2.0);
    const QPolygonF arrow({QPointF(0, 0), QPointF(leg, 0), QPointF(base + d, base - d),
                           QPointF(shaftEnd + d, shaftEnd - d), QPointF(shaftEnd - d, shaftEnd + d),
                           QPointF(base - d, base + d), QPointF(0, leg)});
    // Rasterise on a margin so the outline never falls off, then shift into place.
    constexpr int kMargin = 4;
    const int work = size + 2 * kMargin;
    std::vector<std::uint8_t> inside(std::size_t(work * work), 0);
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < work && y < work && inside[std::size_t(y * work + x)];
    };
    for (int y = 0; y < work; ++y)
        for (int x = 0; x < work; ++x)
            inside[std::size_t(y * work + x)] = arrow.containsPoint(
                QPointF(x - kMargin + 0.5, y - kMargin + 0.5), Qt::OddEvenFill);
    enum Cell : std::uint8_t { kEmpty, kBody, kOutline, kShadow };
    std::vector<std::uint8_t> cell(std::size_t(work * work), kEmpty);
    int minX = work, minY = work;
    for (int y = 0; y < work; ++y)
        for (int x = 0; x < work; ++x) {
            if (in(x, y)) {
                cell[std::size_t(y * work + x)] = kBody;
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || in(x + dx, y + dy);
            if (touches) {
                cell[std::size_t(y * work + x)] = kOutline;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
        }
    // Shadow: the outlined shape again, moved down and right, behind it.
    std::vector<std::uint8_t> withShadow = cell;
    for (int y = 0; y < work; ++y)
        for (int x = 0; x < work; ++x) {
            const int sx = x - shadowOffset, sy = y - shadowOffset;
            if (cell[std::size_t(y * work + x)] == kEmpty && sx >= 0 && sy >= 0 &&
                cell[std::size_t(sy * work + sx)] != kEmpty)
                withShadow[std::size_t(y * work + x)] = kShadow;
        }

    IconImage out{{size, size, std::vector<std::uint8_t>(std::size_t(size * size), kBlack)},
                  std::vector<bool>(std::size_t(size * size), true)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int wx = x - tip + minX, wy = y - tip + minY;
            if (wx < 0 || wy < 0 || wx >= work || wy >= work)
                continue;
            const std::uint8_t c = withShadow[std::size_t(wy * work + wx)];
            if (c == kEmpty)
                continue;
            out.transparent[std::size_t(y * size + x)] = false;
            std::uint8_t colour = kBlack;
            if (c == kBody) {
                // Light from the upper left: edges facing it white, edges facing away grey.
                int facing = 0;
                facing += in(wx, wy - 1) ? 0 : 1;
                facing += in(wx - 1, wy) ? 0 : 1;
                facing -= in(wx, wy + 1) ? 0 : 1;
                facing -= in(wx + 1, wy) ? 0 : 1;
                colour = facing > 0 ? kWhite : (facing < 0 ? kGrey : kSilver);
            }
            out.colours.at(x, y) = colour;
        }
    return out;
}

} // namespace

QByteArray arrowIcon()
{
    return ico4({arrowImage(32, {14, 3, 19}, 4, 2), arrowImage(16, {8, 1.2, 9.5}, 2, 1)},
                kStandardPalette);
}
