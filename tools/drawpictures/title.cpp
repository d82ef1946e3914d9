// The sample set's title picture, splash.zbk.

#include "tools/drawpictures/paint.h"
#include "tools/drawpictures/pictures.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>

#include <array>
#include <utility>
#include <vector>

namespace {

// PLAY and QUIT cover the title picture's rows from 168 px (2520 twips) down, so the marquee
// ends above them and the strip stays black like the window's ground around the two words.
constexpr int kTitleButtonsTopPx = 168;

} // namespace

// Paints back to front: purple ground and sunburst, a spotlight, the rim and its bulbs, the
// extruded name and its gloss, then the stars and sparkles, each layer over the ones before.
QImage splashTitle()
{
    QImage image = canvas(kTitleWidthPx, kTitleHeightPx);
    QPainter p(&image);
    smooth(p);
    // Set before any drawing, so every later fill, even the full-image ground fill, stops above
    // row 168 and the rows below keep what canvas left there.
    p.setClipRect(QRect(0, 0, kTitleWidthPx, kTitleButtonsTopPx));
    // A bulb's glow reaches 2.2 radii (7.92 px) from its centre: the lower rim sits that far
    // above the strip.
    constexpr double kRimTop = 7, kRimBottom = 160, kRimLeft = 7, kRimRight = 457;
    constexpr double kRimHeight = kRimBottom - kRimTop;
    // Centre of the rim box, at y = (7 + 160) / 2 = 83.5; the ground, sunburst, spotlight and name
    // are all placed from it.
    const QPointF centre(kTitleWidthPx / 2.0, (kRimTop + kRimBottom) / 2);
    QRadialGradient ground(centre, 260);
    ground.setColorAt(0, QColor(150, 30, 170));
    ground.setColorAt(0.55, QColor(70, 10, 110));
    ground.setColorAt(1, QColor(20, 0, 45));
    p.fillRect(image.rect(), ground);
    sunburst(p, centre, 32, QColor(255, 255, 255, 22));
    // Spotlight glow behind the name.
    QRadialGradient spot(centre, 150);
    spot.setColorAt(0, QColor(255, 220, 120, 90));
    spot.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(centre, 220, 90);

    // Marquee rim of bulbs.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 20, 30), 12));
    p.drawRoundedRect(QRectF(kRimLeft, kRimTop, kRimRight - kRimLeft, kRimHeight), 12, 12);
    p.setPen(QPen(QColor(255, 200, 60), 1.5));
    // These gold lines trace the outer and inner edges of the 12 px dark band, which runs 1 to 13
    // px out from each rim line: the outer box ends at 1.5 + 164 = 165.5, the inner box at 13.5 +
    // 140 = 153.5.
    p.drawRoundedRect(QRectF(1.5, 1.5, 461, kRimHeight + 11), 14, 14);
    p.drawRoundedRect(QRectF(13.5, 13.5, 437, kRimHeight - 13), 8, 8);
    constexpr int kAcross = 28, kDown = 10;
    std::vector<QPointF> lamps;
    // The top and bottom rows take 29 lamps each, corners included, 450 / 28 ≈ 16.1 px apart. The
    // side loop runs i = 1..9 in 15.3 px steps so the corners are not added twice, giving 76
    // lamps.
    for (int i = 0; i <= kAcross; ++i) {
        const double x = kRimLeft + (kRimRight - kRimLeft) * i / kAcross;
        lamps.emplace_back(x, kRimTop);
        lamps.emplace_back(x, kRimBottom);
    }
    for (int i = 1; i < kDown; ++i) {
        const double y = kRimTop + kRimHeight * i / kDown;
        lamps.emplace_back(kRimLeft, y);
        lamps.emplace_back(kRimRight, y);
    }
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // Lamps are pushed in pairs, so i / 2 is the pair index and both lamps of a pair share a
        // colour. Pairs 1, 4, 7 and so on are warm; for example, i = 2 and 3 fall in pair 1.
        const bool warm = (i / 2) % 3 == 1;
        bulb(p, lamps[i], 3.6, warm ? QColor(255, 150, 40) : QColor(255, 240, 140),
             warm ? QColor(200, 60, 0) : QColor(230, 170, 0));
    }

    // The name: extruded gold capitals with a dark outline and a gloss.
    QFont title = font(QStringLiteral("DejaVu Sans"), 72, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QPainterPath name = textAt(QStringLiteral("ZEMBRIK"), title, centre - QPointF(0, 2));
    // Seven copies, shifted d * 0.8 px right and d px down, drawn from the farthest (d = 7, blend
    // factor 0) to the nearest (d = 1, factor 6/7), so each nearer layer covers the one behind it.
    for (int d = 7; d >= 1; --d) {
        p.setPen(Qt::NoPen);
        p.setBrush(mix(QColor(60, 0, 10), QColor(170, 30, 20), (7.0 - d) / 7.0));
        p.drawPath(name.translated(d * 0.8, d));
    }
    const QRectF ink = name.boundingRect();
    QLinearGradient gold(QPointF(0, ink.top()), QPointF(0, ink.bottom()));
    gold.setColorAt(0, QColor(255, 255, 200));
    gold.setColorAt(0.45, QColor(255, 215, 40));
    gold.setColorAt(0.55, QColor(250, 170, 0));
    gold.setColorAt(1, QColor(255, 230, 90));
    p.setPen(QPen(QColor(90, 20, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(name);
    // save and restore limit the letter clip to the gloss, and restore brings back the strip clip
    // for the stars.
    p.save();
    p.setClipPath(name);
    QLinearGradient gloss(QPointF(0, ink.top()), QPointF(0, ink.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // Only the top half of the ink box, where the gloss fades from white at the top to clear at
    // mid-height.
    p.drawRect(QRectF(ink.left(), ink.top(), ink.width(), ink.height() / 2));
    p.restore();

    // Stars and glints.
    p.setPen(Qt::NoPen);
    const std::array<std::pair<QPointF, double>, 4> stars = {{{{40, 40}, 11},
                                                              {{424, 44}, 10},
                                                              {{44, kRimBottom - 29}, 9},
                                                              {{420, kRimBottom - 31}, 11}}};
    for (auto [at, size] : stars) {
        QRadialGradient fill(at, size);
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(255, 200, 30));
        p.setBrush(fill);
        p.drawPath(star(at, size, size * 0.42, 5));
    }
    // Placed from the name's ink box, so the sparkles follow the letters if the font or text
    // changes.
    sparkle(p, QPointF(ink.left() + 14, ink.top() + 6), 9);
    sparkle(p, QPointF(ink.right() - 20, ink.top() + 4), 7);
    sparkle(p, QPointF(ink.center().x() + 10, ink.bottom() + 4), 6);
    return image;
}
