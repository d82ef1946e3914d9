// The sample set's prize pictures, each as large as the prize window shows it.

#include "tools/drawpictures/paint.h"
#include "tools/drawpictures/pictures.h"
#include "tools/rng.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>
#include <QtCore/QtMath>

#include <array>
#include <cmath>

namespace {

// The whole prize square, used to fill backgrounds that cover all of it.
const QRect kPrizeArea(0, 0, kPrizePx, kPrizePx);

// Every prize is painted the same way: smooth, on a black square of the prize window's size.
QImage prize(void (*paint)(QPainter &))
{
    // The canvas is black by default. The paint function gets a painter with smoothing already on.
    QImage image = canvas(kPrizePx, kPrizePx);
    QPainter p(&image);
    smooth(p);
    paint(p);
    return image;
}

void car(QPainter &p)
{
    // The sky fills down to y 172 and the road starts at 170, and the grass strip from 168 to 172
    // covers that seam.
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 170));
    sky.setColorAt(0, QColor(40, 140, 250));
    sky.setColorAt(1, QColor(190, 230, 255));
    p.fillRect(QRectF(0, 0, 249, 172), sky);
    cloud(p, QPointF(60, 45), 22);
    cloud(p, QPointF(185, 30), 16);
    // Road with a dashed centre line.
    QLinearGradient road(QPointF(0, 170), QPointF(0, 249));
    road.setColorAt(0, QColor(95, 95, 100));
    road.setColorAt(1, QColor(55, 55, 60));
    p.fillRect(QRectF(0, 170, 249, 79), road);
    p.fillRect(QRectF(0, 168, 249, 4), QColor(120, 200, 90));
    p.setBrush(Qt::white);
    // The pen is still none from cloud(), so the dashes have no outline. They start at x 4, 44 …
    // 244, which makes seven; the last one runs past the 249 px edge.
    for (int x = 4; x < 249; x += 40)
        p.drawRect(QRectF(x, 228, 22, 4));
    // Shadow.
    QRadialGradient shade(QPointF(125, 210), 110);
    shade.setColorAt(0, QColor(0, 0, 0, 120));
    shade.setColorAt(1, Qt::transparent);
    // Translating to the centre, scaling y by 0.12 and translating back squashes the 110-radius
    // circle to about 220 × 26 around the same point, and its gradient is squashed with it.
    // save/restore keeps the transform from reaching later drawing.
    p.save();
    p.translate(125, 210);
    p.scale(1, 0.12);
    p.translate(-125, -210);
    p.setBrush(shade);
    p.drawEllipse(QPointF(125, 210), 110, 110);
    p.restore();

    // Body, side view, facing right.
    QPainterPath body;
    // The outline goes from the rear bumper over the roof to the front, and closeSubpath draws the
    // flat bottom from (226, 196) back to (16, 196).
    body.moveTo(16, 196);
    body.lineTo(14, 170);
    body.cubicTo(14, 160, 22, 154, 36, 152);
    body.lineTo(70, 148);
    body.cubicTo(82, 128, 96, 118, 118, 117);
    body.lineTo(150, 117);
    body.cubicTo(164, 118, 174, 130, 188, 146);
    body.cubicTo(212, 148, 232, 152, 236, 162);
    body.lineTo(238, 186);
    body.cubicTo(238, 194, 232, 196, 226, 196);
    body.closeSubpath();
    // The vertical gradient runs from the roof top at 117 to just below the sill at 198.
    QLinearGradient paint(QPointF(0, 117), QPointF(0, 198));
    paint.setColorAt(0, QColor(255, 90, 80));
    paint.setColorAt(0.35, QColor(230, 20, 30));
    paint.setColorAt(0.55, QColor(255, 70, 70));
    paint.setColorAt(1, QColor(140, 0, 10));
    p.setPen(QPen(QColor(90, 0, 0), 1.5));
    p.setBrush(paint);
    p.drawPath(body);
    // Windows, split by the door pillar.
    QPainterPath glass;
    glass.moveTo(80, 148);
    glass.cubicTo(90, 132, 100, 124, 118, 123);
    glass.lineTo(148, 123);
    glass.cubicTo(158, 124, 167, 134, 178, 147);
    glass.closeSubpath();
    QLinearGradient tint(QPointF(100, 123), QPointF(150, 148));
    tint.setColorAt(0, QColor(220, 245, 255));
    tint.setColorAt(1, QColor(90, 160, 210));
    p.setPen(QPen(QColor(40, 40, 45), 2));
    p.setBrush(tint);
    p.drawPath(glass);
    p.setPen(QPen(QColor(150, 0, 10), 5));
    // The 5 px pillar is drawn over the window glass to split it in two.
    p.drawLine(QPointF(129, 123), QPointF(129, 148));
    // Door seams, handles, lamps, bumpers.
    p.setPen(QPen(QColor(120, 0, 10), 1.4));
    p.drawLine(QPointF(129, 150), QPointF(129, 186));
    p.drawLine(QPointF(84, 150), QPointF(80, 186));
    p.drawLine(QPointF(178, 150), QPointF(176, 186));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 240));
    p.drawRoundedRect(QRectF(110, 157, 12, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(158, 157, 12, 3), 1.5, 1.5);
    QRadialGradient lamp(QPointF(230, 165), 9);
    lamp.setColorAt(0, Qt::white);
    lamp.setColorAt(0.6, QColor(255, 240, 120));
    lamp.setColorAt(1, QColor(255, 200, 0, 0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(230, 165), 9, 7);
    p.setBrush(QColor(255, 160, 0));
    p.drawRoundedRect(QRectF(13, 160, 6, 9), 2, 2);
    p.setBrush(QColor(200, 205, 215));
    p.drawRoundedRect(QRectF(10, 186, 22, 7), 3, 3);
    p.drawRoundedRect(QRectF(222, 184, 20, 7), 3, 3);
    // Wheels in their arches.
    for (double cx : {62.0, 192.0}) {
        p.setBrush(QColor(25, 10, 10));
        p.drawEllipse(QPointF(cx, 192), 27, 27);
        p.setBrush(QColor(20, 20, 22));
        p.drawEllipse(QPointF(cx, 194), 23, 23);
        QRadialGradient hub(QPointF(cx - 4, 190), 14);
        hub.setColorAt(0, Qt::white);
        hub.setColorAt(1, QColor(140, 145, 155));
        p.setBrush(hub);
        p.drawEllipse(QPointF(cx, 194), 12, 12);
        p.setPen(QPen(QColor(90, 95, 105), 2));
        for (int k = 0; k < 5; ++k) {
            // Five spokes 72 degrees apart, the first pointing straight up.
            const double a = qDegreesToRadians(72.0 * k - 90);
            p.drawLine(QPointF(cx, 194), QPointF(cx + 11 * std::cos(a), 194 + 11 * std::sin(a)));
        }
        // The pen is reset after the spokes so the centre cap, and the next wheel's discs, are
        // drawn with no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 66));
        p.drawEllipse(QPointF(cx, 194), 3, 3);
    }
    // Gloss along the body.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 158), QPointF(226, 158));
    sparkle(p, QPointF(40, 125), 9);
    sparkle(p, QPointF(215, 118), 7);
    sparkle(p, QPointF(200, 70), 5);
}

void trophy(QPainter &p)
{
    // Both gradient and sunburst are centred a little above the picture's middle, behind the bowl.
    QRadialGradient ground(QPointF(124, 110), 180);
    ground.setColorAt(0, QColor(70, 120, 255));
    ground.setColorAt(1, QColor(15, 25, 110));
    p.fillRect(kPrizeArea, ground);
    sunburst(p, QPointF(124, 100), 24, QColor(255, 255, 255, 28));

    // Each part gets its own horizontal gradient across its width, so the highlight falls at 30%
    // of that part rather than of the picture.
    auto goldAcross = [](double left, double right) {
        QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
        g.setColorAt(0, QColor(150, 90, 0));
        g.setColorAt(0.3, QColor(255, 235, 130));
        g.setColorAt(0.5, QColor(255, 205, 40));
        g.setColorAt(1, QColor(140, 85, 0));
        return g;
    };
    const QColor edge(110, 65, 0);
    // Handles behind the bowl.
    QPen handle(QColor(225, 170, 20), 9, Qt::SolidLine, Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    // Each handle is stroked twice, first 12 px dark and then 9 px gold, leaving a 1.5 px dark
    // edge on each side. The handles are drawn before the bowl so the bowl hides their inner ends.
    p.setPen(QPen(edge, 12, Qt::SolidLine, Qt::RoundCap));
    QPainterPath leftHandle, rightHandle;
    leftHandle.moveTo(70, 62);
    leftHandle.cubicTo(22, 58, 26, 118, 86, 124);
    rightHandle.moveTo(178, 62);
    rightHandle.cubicTo(226, 58, 222, 118, 162, 124);
    p.drawPath(leftHandle);
    p.drawPath(rightHandle);
    p.setPen(handle);
    p.drawPath(leftHandle);
    p.drawPath(rightHandle);

    // Bowl.
    QPainterPath bowl;
    // The top edge sits at y 50, and the curves narrow to the 20 px base from x 114 to 134 at y
    // 148, where the stem starts.
    bowl.moveTo(64, 50);
    bowl.lineTo(184, 50);
    bowl.cubicTo(184, 110, 160, 140, 134, 148);
    bowl.lineTo(114, 148);
    bowl.cubicTo(88, 140, 64, 110, 64, 50);
    bowl.closeSubpath();
    p.setPen(QPen(edge, 1.5));
    p.setBrush(goldAcross(64, 184));
    p.drawPath(bowl);
    // The rim ellipse and a darker, smaller ellipse inside it give the bowl an open top.
    p.setBrush(QColor(160, 100, 0));
    p.drawEllipse(QRectF(64, 42, 120, 16));
    p.setBrush(QColor(110, 60, 0));
    p.drawEllipse(QRectF(70, 45, 108, 10));
    // Star on the bowl.
    QRadialGradient starGold(QPointF(120, 88), 22);
    starGold.setColorAt(0, QColor(255, 255, 220));
    starGold.setColorAt(1, QColor(255, 200, 30));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(starGold);
    // Five points with an outer radius of 24 and inner of 10, the first tip pointing up.
    p.drawPath(star(QPointF(124, 94), 24, 10, 5));
    // Stem and knot.
    QPainterPath stem;
    // The stem starts at the bowl's 20 px base and flares to 32 px at y 188. The knot and foot use
    // the same gold brush and edge pen.
    stem.moveTo(114, 148);
    stem.lineTo(134, 148);
    stem.cubicTo(128, 160, 128, 172, 140, 188);
    stem.lineTo(108, 188);
    stem.cubicTo(120, 172, 120, 160, 114, 148);
    stem.closeSubpath();
    p.setBrush(goldAcross(108, 140));
    p.drawPath(stem);
    p.drawRoundedRect(QRectF(108, 158, 32, 8), 4, 4);
    p.drawRoundedRect(QRectF(92, 186, 64, 10), 3, 3);
    // Wooden plinth with a plaque.
    QLinearGradient wood(QPointF(0, 196), QPointF(0, 232));
    wood.setColorAt(0, QColor(130, 70, 30));
    wood.setColorAt(1, QColor(70, 35, 12));
    QPainterPath plinth;
    plinth.moveTo(86, 196);
    plinth.lineTo(162, 196);
    plinth.lineTo(172, 232);
    plinth.lineTo(76, 232);
    plinth.closeSubpath();
    p.setPen(QPen(QColor(40, 20, 5), 1.5));
    p.setBrush(wood);
    p.drawPath(plinth);
    p.setBrush(goldAcross(100, 148));
    p.setPen(QPen(edge, 1));
    // The plaque is centred at (124, 214), which is 100 + 48 / 2 and 205 + 18 / 2.
    p.drawRoundedRect(QRectF(100, 205, 48, 18), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 65, 0));
    // textAt puts the centre of the ink at the plaque's centre, whatever the font's ascent.
    p.drawPath(textAt(QStringLiteral("No. 1"), font(QStringLiteral("DejaVu Serif"), 12, true),
                      QPointF(124, 214)));
    // Shine.
    p.setBrush(QColor(255, 255, 255, 120));
    QPainterPath shine;
    shine.moveTo(78, 60);
    shine.cubicTo(78, 95, 88, 118, 102, 132);
    shine.cubicTo(90, 112, 86, 90, 88, 60);
    shine.closeSubpath();
    p.drawPath(shine);
    sparkle(p, QPointF(60, 30), 12);
    sparkle(p, QPointF(196, 36), 9);
    sparkle(p, QPointF(205, 160), 10);
    sparkle(p, QPointF(40, 170), 7);
    sparkle(p, QPointF(160, 70), 8);
}

void holiday(QPainter &p)
{
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 140));
    sky.setColorAt(0, QColor(30, 140, 240));
    sky.setColorAt(1, QColor(170, 225, 255));
    // The sky ends at 142 and the sea starts at 138, so the two overlap with no gap.
    p.fillRect(QRectF(0, 0, 249, 142), sky);
    // Sun with a glow.
    QRadialGradient glow(QPointF(190, 48), 60);
    glow.setColorAt(0, QColor(255, 255, 200, 230));
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(190, 48), 60, 60);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(190, 48), 24, 24);
    cloud(p, QPointF(70, 40), 16);
    cloud(p, QPointF(130, 80), 11);
    // Sea with wave lines.
    QLinearGradient sea(QPointF(0, 138), QPointF(0, 190));
    sea.setColorAt(0, QColor(0, 110, 200));
    sea.setColorAt(1, QColor(0, 200, 210));
    p.fillRect(QRectF(0, 138, 249, 60), sea);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) {
            // Odd rows shift right by 20 px. Row 1, k 0 gives a wave from (30, 159) to (42, 159)
            // that rises 2 px in the middle. The last wave in that row starts at 240 and runs past
            // the edge.
            const double x = 10 + 42 * k + (row % 2) * 20, y = 148 + 11 * row;
            QPainterPath wave;
            wave.moveTo(x, y);
            wave.quadTo(x + 6, y - 4, x + 12, y);
            p.drawPath(wave);
        }
    // Sailing boat far out.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 30));
    QPainterPath hull;
    hull.moveTo(112, 140);
    hull.lineTo(136, 140);
    hull.lineTo(132, 145);
    hull.lineTo(116, 145);
    hull.closeSubpath();
    p.drawPath(hull);
    p.setBrush(Qt::white);
    // The main sail and the jib are two closed triangles in one path, filled in one call.
    QPainterPath sail;
    sail.moveTo(124, 112);
    sail.lineTo(124, 138);
    sail.lineTo(108, 138);
    sail.closeSubpath();
    sail.moveTo(126, 116);
    sail.lineTo(126, 138);
    sail.lineTo(138, 138);
    sail.closeSubpath();
    p.drawPath(sail);
    // Sand.
    QPainterPath beach;
    beach.moveTo(0, 182);
    // The foam below repeats this exact curve as an unfilled stroke so the white line sits on the
    // shoreline. The two curves have to change together.
    beach.cubicTo(80, 170, 170, 200, 249, 178);
    beach.lineTo(249, 249);
    beach.lineTo(0, 249);
    beach.closeSubpath();
    QLinearGradient sand(QPointF(0, 175), QPointF(0, 249));
    sand.setColorAt(0, QColor(255, 230, 160));
    sand.setColorAt(1, QColor(230, 185, 110));
    p.setBrush(sand);
    p.drawPath(beach);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath foam;
    foam.moveTo(0, 182);
    foam.cubicTo(80, 170, 170, 200, 249, 178);
    p.drawPath(foam);
    // Beach umbrella with red and white panels, and a towel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 220));
    QPainterPath towel;
    towel.moveTo(150, 226);
    towel.lineTo(222, 222);
    towel.lineTo(228, 238);
    towel.lineTo(148, 242);
    towel.closeSubpath();
    p.drawPath(towel);
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.drawLine(QPointF(170, 225), QPointF(168, 241));
    p.drawLine(QPointF(200, 223), QPointF(200, 239));
    p.setPen(QPen(QColor(240, 240, 240), 3, Qt::SolidLine, Qt::RoundCap));
    // The pole is drawn before the canopy, so the canopy covers its top.
    p.drawLine(QPointF(190, 234), QPointF(184, 130));
    // Canopy: a dome with a scalloped hem, striped from its crown.
    const QPointF crown(184, 114);
    const double hemLeft = 136, hemRight = 232, hemY = 150;
    QPainterPath canopy;
    canopy.moveTo(hemLeft, hemY);
    canopy.cubicTo(hemLeft + 6, 112, hemRight - 6, 112, hemRight, hemY);
    constexpr int kPanels = 6;
    // The scallop width is 96 / 6 = 16. The path reaches (232, 150) after the dome curve, and the
    // first scallop (k = 5) runs back to 216 with its control point at 224, bulging up to y 143.
    const double scallop = (hemRight - hemLeft) / kPanels;
    for (int k = kPanels - 1; k >= 0; --k)
        canopy.quadTo(hemLeft + scallop * (k + 0.5), hemY - 7, hemLeft + scallop * k, hemY);
    canopy.closeSubpath();
    p.save();
    // The clip trims the triangular panels from the crown, which reach 2 px below the hem, to the
    // dome and its scallops. The shading gradient is drawn over the whole canopy inside the same
    // clip, and restore then lifts the clip.
    p.setClipPath(canopy);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < kPanels; ++k) {
        QPainterPath panel;
        panel.moveTo(crown);
        panel.lineTo(hemLeft + scallop * k, hemY + 2);
        panel.lineTo(hemLeft + scallop * (k + 1), hemY + 2);
        panel.closeSubpath();
        // Even panels are red and odd ones white, starting from the left.
        p.setBrush(k % 2 == 0 ? QColor(235, 30, 40) : QColor(255, 250, 245));
        p.drawPath(panel);
    }
    QLinearGradient dome(QPointF(0, 112), QPointF(0, hemY));
    dome.setColorAt(0, QColor(255, 255, 255, 70));
    dome.setColorAt(1, QColor(0, 0, 0, 50));
    p.setBrush(dome);
    p.drawPath(canopy);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(crown + QPointF(0, 2), 2.5, 2.5);
    // Palm tree.
    QPainterPath trunk;
    trunk.moveTo(52, 240);
    trunk.cubicTo(48, 180, 60, 130, 84, 92);
    trunk.lineTo(92, 96);
    trunk.cubicTo(72, 134, 64, 180, 70, 240);
    trunk.closeSubpath();
    QLinearGradient bark(QPointF(50, 0), QPointF(72, 0));
    bark.setColorAt(0, QColor(120, 70, 30));
    bark.setColorAt(1, QColor(180, 120, 60));
    p.setBrush(bark);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(100, 55, 20), 1.5));
    // There are nine bark rings with t = k / 9. y climbs from 232 to about 109, and x follows the
    // trunk's curve as t². For k = 0, the ring runs from (52, 232) to (69, 229), and rings shorten
    // toward the top.
    for (int k = 0; k < 9; ++k) {
        const double t = k / 9.0;
        const double y = 232 - 138 * t;
        const double x = 52 + 34 * t * t + 4;
        p.drawLine(QPointF(x - 4, y), QPointF(x + 13 - 6 * t, y - 3));
    }
    p.setPen(Qt::NoPen);
    const QPointF top(88, 92);
    // Each row holds the bend x, bend y, tip x and tip y of a frond, relative to the top of the
    // trunk.
    const double leaves[][4] = {{-70, 20, -40, 60}, {-40, -30, -5, 5}, {10, -38, 30, -5},
                                {60, -10, 62, 30}, {45, 30, 80, 70}, {-20, 25, -10, 70}};
    for (const auto &leaf : leaves) {
        const QPointF tip = top + QPointF(leaf[2], leaf[3]);
        const QPointF bend = top + QPointF(leaf[0], leaf[1]);
        QPainterPath frond;
        frond.moveTo(top);
        // The frond goes out with its control point 10 px above the bend and back with it 8 px
        // below, which gives the leaf its width.
        frond.quadTo(bend + QPointF(0, -10), tip);
        frond.quadTo(bend + QPointF(0, 8), top);
        QLinearGradient green(top, tip);
        green.setColorAt(0, QColor(20, 150, 40));
        green.setColorAt(1, QColor(110, 210, 60));
        p.setBrush(green);
        p.drawPath(frond);
    }
    p.setBrush(QColor(110, 60, 20));
    p.drawEllipse(QPointF(84, 100), 5, 5);
    p.drawEllipse(QPointF(94, 101), 5, 5);
    // Gulls.
    p.setPen(QPen(QColor(40, 40, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (QPointF g : {QPointF(140, 30), QPointF(158, 44), QPointF(122, 52)}) {
        QPainterPath gull;
        // Each gull is two 7 px arcs that meet at g.
        gull.moveTo(g + QPointF(-7, 0));
        gull.quadTo(g + QPointF(-3, -5), g);
        gull.quadTo(g + QPointF(3, -5), g + QPointF(7, 0));
        p.drawPath(gull);
    }
}

void piano(QPainter &p)
{
    QRadialGradient stage(QPointF(124, 100), 190);
    stage.setColorAt(0, QColor(255, 245, 210));
    stage.setColorAt(0.6, QColor(240, 180, 90));
    stage.setColorAt(1, QColor(190, 90, 40));
    p.fillRect(kPrizeArea, stage);
    QLinearGradient floor(QPointF(0, 212), QPointF(0, 249));
    floor.setColorAt(0, QColor(150, 70, 30));
    floor.setColorAt(1, QColor(100, 40, 15));
    p.fillRect(QRectF(0, 212, 249, 37), floor);

    auto lacquer = [](double left, double right) {
        QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
        g.setColorAt(0, QColor(10, 10, 14));
        g.setColorAt(0.25, QColor(70, 70, 82));
        g.setColorAt(0.45, QColor(20, 20, 26));
        g.setColorAt(1, QColor(5, 5, 8));
        return g;
    };
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    // Case of an upright piano.
    p.setBrush(lacquer(38, 212));
    p.drawRoundedRect(QRectF(38, 44, 174, 12), 4, 4); // lid
    p.drawRect(QRectF(44, 56, 162, 74));              // upper case
    p.drawRect(QRectF(44, 152, 162, 58));             // lower case
    p.drawRect(QRectF(34, 126, 182, 30));             // key bed
    // Legs and toe blocks.
    p.drawRect(QRectF(40, 156, 12, 56));
    p.drawRect(QRectF(198, 156, 12, 56));
    // Music stand with a sheet of music.
    p.setBrush(QColor(250, 248, 236));
    p.drawRect(QRectF(92, 66, 66, 46));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    for (int staff = 0; staff < 2; ++staff)
        for (int l = 0; l < 5; ++l) {
            const double y = 74 + staff * 20 + 2.5 * l;
            p.drawLine(QPointF(96, y), QPointF(154, y));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // The generator has a fixed seed, so notes land in the same places on every run.
    Rng notes(7);
    for (int staff = 0; staff < 2; ++staff)
        for (int k = 0; k < 6; ++k) {
            // next() % 8 picks one of eight heights 1.25 px apart, which is half a line spacing,
            // so each note sits on a line or in a space. A value of 4 on the first staff gives y
            // 79, the third line.
            const double x = 102 + 9 * k, y = 74 + staff * 20 + 1.25 * (notes.next() % 8);
            p.drawEllipse(QPointF(x, y), 1.8, 1.3);
            p.drawRect(QRectF(x + 1.2, y - 8, 0.8, 8));
        }
    // Gold candle sconces.
    p.setBrush(QColor(230, 180, 40));
    p.drawEllipse(QPointF(62, 90), 5, 5);
    p.drawEllipse(QPointF(188, 90), 5, 5);
    // Keyboard: 21 white keys with black keys in twos and threes.
    const double keysLeft = 42, keysTop = 130, keyWidth = 166.0 / 21, keyHeight = 24;
    p.setPen(QPen(QColor(120, 120, 120), 0.7));
    p.setBrush(QColor(252, 252, 248));
    for (int k = 0; k < 21; ++k)
        p.drawRect(QRectF(keysLeft + keyWidth * k, keysTop, keyWidth, keyHeight));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 18));
    // The 20 boundaries between white keys are indexed by the key to their left. Skipping those
    // after E (2) and B (6) leaves 15 black keys in twos and threes. Each is 0.6 key wide and
    // centred on its boundary; for k = 0 that boundary is about 49.9.
    for (int k = 0; k < 20; ++k) {
        const int inOctave = k % 7; // C D E F G A B: black after C, D, F, G, A
        if (inOctave == 2 || inOctave == 6)
            continue;
        p.drawRect(QRectF(keysLeft + keyWidth * (k + 1) - keyWidth * 0.3, keysTop,
                          keyWidth * 0.6, keyHeight * 0.6));
    }
    p.setBrush(QColor(40, 10, 10));
    // The felt strip is drawn over the top edge of the keys.
    p.drawRect(QRectF(keysLeft, keysTop - 1, 166, 2.5)); // felt strip
    // Shine on the lower panel, pedals.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(60, 160, 18, 44));
    p.setBrush(QColor(230, 180, 40));
    for (double x : {108.0, 122.0, 136.0})
        p.drawRoundedRect(QRectF(x, 204, 7, 9), 2, 2);
    // Floating notes in bright colours.
    auto quaver = [&](QPointF at, const QColor &c, double size) {
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.save();
        p.translate(at);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), size, size * 0.7);
        p.restore();
        p.setPen(QPen(c, size * 0.35));
        p.drawLine(at + QPointF(size * 0.85, 0), at + QPointF(size * 0.85, -size * 3.2));
        p.drawLine(at + QPointF(size * 0.85, -size * 3.2), at + QPointF(size * 2.0, -size * 2.2));
    };
    quaver(QPointF(30, 34), QColor(220, 30, 120), 6);
    quaver(QPointF(212, 30), QColor(30, 90, 220), 5);
    quaver(QPointF(226, 120), QColor(20, 160, 60), 5);
    quaver(QPointF(18, 112), QColor(140, 40, 200), 4.5);
    sparkle(p, QPointF(125, 20), 8);
}

void bicycle(QPainter &p)
{
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 200));
    sky.setColorAt(0, QColor(120, 210, 255));
    sky.setColorAt(1, QColor(230, 248, 255));
    p.fillRect(kPrizeArea, sky);
    // The centre sits just below the 249 px square, so the rays fan upward from the bottom edge.
    sunburst(p, QPointF(124, 250), 20, QColor(255, 255, 255, 45), 3);
    QPainterPath hill;
    hill.moveTo(0, 205);
    hill.cubicTo(70, 190, 170, 192, 249, 208);
    hill.lineTo(249, 249);
    hill.lineTo(0, 249);
    hill.closeSubpath();
    QLinearGradient grass(QPointF(0, 195), QPointF(0, 249));
    grass.setColorAt(0, QColor(120, 210, 70));
    grass.setColorAt(1, QColor(50, 150, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(hill);
    cloud(p, QPointF(60, 40), 15);
    cloud(p, QPointF(190, 55), 12);

    // Points shared by the wheels, chain and frame: both hubs, the crank, the seat tube top, and
    // the ends of the head tube.
    const QPointF rear(62, 160), front(188, 160), crank(115, 164);
    const QPointF seatTop(103, 96), headTop(172, 96), headBottom(176, 112);
    // Wheels: tyre, rim, spokes, hub.
    for (QPointF hub : {rear, front}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(25, 25, 28), 7));
        p.drawEllipse(hub, 43, 43);
        p.setPen(QPen(QColor(200, 205, 215), 2.5));
        p.drawEllipse(hub, 38, 38);
        p.setPen(QPen(QColor(150, 155, 165), 0.9));
        // There are 18 spokes 20 degrees apart. Each starts 3 px from the hub at an angle 0.3 rad
        // ahead of where it meets the rim, so the spokes look laced instead of radial.
        for (int k = 0; k < 18; ++k) {
            const double a = qDegreesToRadians(20.0 * k);
            p.drawLine(hub + QPointF(3 * std::cos(a + 0.3), 3 * std::sin(a + 0.3)),
                       hub + QPointF(37 * std::cos(a), 37 * std::sin(a)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 125, 135));
        p.drawEllipse(hub, 4.5, 4.5);
    }
    // Chain and chainring.
    p.setPen(QPen(QColor(70, 70, 75), 1.8));
    // The chain runs from the top and bottom of the 12 px chainring to the top and bottom of the 6
    // px rear cog.
    p.drawLine(crank + QPointF(0, -12), rear + QPointF(0, -6));
    p.drawLine(crank + QPointF(0, 12), rear + QPointF(0, 6));
    p.setBrush(QColor(185, 190, 200));
    p.setPen(QPen(QColor(90, 90, 95), 1));
    p.drawEllipse(crank, 12, 12);
    p.drawEllipse(rear, 6, 6);
    // Frame tubes in bright orange.
    QPen tube(QColor(255, 110, 0), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen tubeEdge(QColor(160, 50, 0), 8.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const std::array<std::pair<QPointF, QPointF>, 6> tubes = {{{rear, crank},
                                                              {rear, seatTop},
                                                              {crank, seatTop},
                                                              {seatTop, headTop},
                                                              {crank, headBottom},
                                                              {headTop, headBottom}}};
    // All six tubes are first drawn with the wide dark pen and then with the orange one. At the
    // joints, the orange then covers the dark edges of the other tubes instead of being crossed by
    // them.
    for (const QPen &pen : {tubeEdge, tube}) {
        p.setPen(pen);
        for (auto [a, b] : tubes)
            p.drawLine(a, b);
    }
    // Fork, chrome.
    p.setPen(QPen(QColor(190, 195, 205), 4.5, Qt::SolidLine, Qt::RoundCap));
    // The fork is drawn after the frame, from the bottom of the head tube to the front hub.
    p.drawLine(headBottom, front);
    // Highlight along the top tube.
    p.setPen(QPen(QColor(255, 220, 160), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(seatTop + QPointF(6, -2), headTop + QPointF(-6, -2));
    // Seat post and saddle.
    p.setPen(QPen(QColor(190, 195, 205), 3.5));
    p.drawLine(seatTop, QPointF(100, 82));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    QPainterPath saddle;
    saddle.moveTo(84, 80);
    saddle.cubicTo(88, 72, 106, 74, 118, 78);
    saddle.cubicTo(120, 82, 112, 84, 104, 84);
    saddle.cubicTo(96, 86, 86, 86, 84, 80);
    p.drawPath(saddle);
    // Stem and handlebar with grips.
    p.setPen(QPen(QColor(190, 195, 205), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(headTop, QPointF(168, 80));
    QPainterPath bar;
    bar.moveTo(168, 80);
    bar.cubicTo(176, 72, 160, 70, 150, 74);
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
    p.setPen(QPen(QColor(30, 30, 32), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(152, 73.5), QPointF(145, 76));
    // Crank arm and pedals.
    p.setPen(QPen(QColor(80, 80, 86), 4, Qt::SolidLine, Qt::RoundCap));
    // The two arms point opposite ways, and each pedal sits at an arm's end.
    p.drawLine(crank, crank + QPointF(12, 16));
    p.drawLine(crank, crank + QPointF(-12, -16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(QRectF(crank.x() + 6, crank.y() + 15, 13, 4), 1.5, 1.5);
    p.drawRoundedRect(QRectF(crank.x() - 19, crank.y() - 19, 13, 4), 1.5, 1.5);
    // Bell.
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(160, 70), 4, 3.5);
    sparkle(p, QPointF(40, 96), 8);
    sparkle(p, QPointF(214, 96), 9);
    sparkle(p, QPointF(130, 40), 7);
}

void television(QPainter &p)
{
    QRadialGradient ground(QPointF(124, 120), 180);
    ground.setColorAt(0, QColor(255, 250, 190));
    ground.setColorAt(1, QColor(255, 170, 60));
    p.fillRect(kPrizeArea, ground);
    sunburst(p, QPointF(124, 130), 28, QColor(255, 255, 255, 50));
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(124, 236), 100);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, Qt::transparent);
    p.save();
    p.translate(124, 236);
    // The same squash as the car's shadow, here to 0.1: a 200 × 20 ellipse centred at (124, 236).
    p.scale(1, 0.1);
    p.translate(-124, -236);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(124, 236), 100, 100);
    p.restore();
    // Rabbit-ear aerial.
    p.setPen(QPen(QColor(60, 60, 66), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(124, 62), QPointF(82, 14));
    p.drawLine(QPointF(124, 62), QPointF(168, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(QPointF(82, 14), 4, 4);
    p.drawEllipse(QPointF(168, 12), 4, 4);
    // Angles are in sixteenths of a degree, so this is the top half of a 36 × 24 ellipse. The
    // cabinet, drawn later, covers the part below y 62.
    p.drawChord(QRectF(106, 52, 36, 24), 0, 180 * 16);
    // Legs.
    p.setPen(QPen(QColor(70, 40, 20), 6, Qt::SolidLine, Qt::RoundCap));
    // The legs are drawn before the cabinet so it covers their tops.
    p.drawLine(QPointF(60, 208), QPointF(52, 234));
    p.drawLine(QPointF(188, 208), QPointF(196, 234));
    // Wooden cabinet.
    QLinearGradient wood(QPointF(0, 62), QPointF(0, 214));
    wood.setColorAt(0, QColor(190, 115, 55));
    wood.setColorAt(1, QColor(120, 65, 25));
    p.setPen(QPen(QColor(70, 35, 10), 2));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(24, 62, 200, 150), 18, 18);
    // Wood grain.
    p.setPen(QPen(QColor(255, 220, 170, 40), 1));
    for (int k = 0; k < 7; ++k) {
        QPainterPath grain;
        grain.moveTo(30, 75 + 20 * k);
        grain.cubicTo(90, 70 + 20 * k, 150, 82 + 20 * k, 218, 74 + 20 * k);
        p.drawPath(grain);
    }
    // Screen with colour bars behind curved glass.
    const QRectF screen(38, 76, 136, 118);
    QPainterPath glass;
    glass.addRoundedRect(screen, 20, 20);
    // The 6 px border is centred on the rounded rectangle. The bars, clipped to that same shape,
    // then cover its inner half, leaving the outer 3 px showing.
    p.setPen(QPen(QColor(40, 40, 44), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    p.save();
    p.setClipPath(glass);
    const QColor bars[] = {QColor(235, 235, 235), QColor(240, 230, 0),  QColor(0, 220, 230),
                           QColor(0, 210, 0),     QColor(230, 0, 220), QColor(230, 0, 0),
                           QColor(0, 40, 230)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 7; ++k) {
        p.setBrush(bars[k]);
        // Each bar is 136 / 7 ≈ 19.4 px wide plus 1 px, so fractional edges overlap instead of
        // leaving hairline gaps. The upper row takes 72% of the height, and the lower row the
        // remaining 28% plus 1 px.
        p.drawRect(QRectF(screen.left() + screen.width() * k / 7, screen.top(),
                          screen.width() / 7 + 1, screen.height() * 0.72));
    }
    const QColor lower[] = {QColor(0, 40, 230), QColor(20, 20, 20), QColor(230, 0, 220),
                            QColor(20, 20, 20), QColor(0, 220, 230), QColor(20, 20, 20),
                            QColor(235, 235, 235)};
    for (int k = 0; k < 7; ++k) {
        p.setBrush(lower[k]);
        p.drawRect(QRectF(screen.left() + screen.width() * k / 7,
                          screen.top() + screen.height() * 0.72, screen.width() / 7 + 1,
                          screen.height() * 0.28 + 1));
    }
    QRadialGradient curve(QPointF(80, 90), 120);
    curve.setColorAt(0, QColor(255, 255, 255, 110));
    curve.setColorAt(0.4, QColor(255, 255, 255, 20));
    curve.setColorAt(1, QColor(0, 0, 0, 70));
    // The glass highlight and darkening are drawn over the bars while the clip is still set.
    p.setBrush(curve);
    p.drawRect(screen);
    p.restore();
    // Control panel: two knobs and a speaker grille.
    for (double y : {96.0, 128.0}) {
        QRadialGradient knob(QPointF(196, y - 3), 12);
        knob.setColorAt(0, QColor(250, 250, 250));
        knob.setColorAt(1, QColor(120, 120, 128));
        p.setPen(QPen(QColor(40, 40, 44), 1.2));
        p.setBrush(knob);
        p.drawEllipse(QPointF(198, y), 10, 10);
        // The pointer line marks each knob's setting, going up and to the right from its centre.
        p.drawLine(QPointF(198, y), QPointF(198 + 6, y - 6));
    }
    p.setPen(QPen(QColor(60, 30, 10), 2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(186, 152 + 8 * k), QPointF(210, 152 + 8 * k));
    sparkle(p, QPointF(30, 40), 10);
    sparkle(p, QPointF(222, 44), 8);
    sparkle(p, QPointF(228, 190), 7);
}

} // namespace

// Each call paints its scene onto a new black square through prize().
QImage prizeCar() { return prize(car); }
QImage prizeTrophy() { return prize(trophy); }
QImage prizeHoliday() { return prize(holiday); }
QImage prizePiano() { return prize(piano); }
QImage prizeBicycle() { return prize(bicycle); }
QImage prizeTelevision() { return prize(television); }
