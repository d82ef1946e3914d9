/*
 * Small painting helpers used by the picture sources. `canvas` and `font` build the surface and
 * the font that drawing starts from, and `smooth` turns on antialiasing. `textAt`, `star` and
 * `ray` return paths for the caller to fill, and `mix` blends two colours. `sparkle`, `bulb`,
 * `sunburst` and `cloud` paint straight into the painter. They set its pen to none and change its
 * brush without restoring either, so callers must set both again afterwards.
 */
#include "tools/drawpictures/paint.h"

#include <QtGui/QRadialGradient>
#include <QtCore/QtMath>

#include <cmath>

QImage canvas(int width, int height, const QColor &ground)
{
    // Premultiplied ARGB images are filled with the ground colour, so the default black ground is
    // opaque.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    return image;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(const QString &family, double pixelSize, bool bold)
{
    QFont f(family);
    // Pixel sizes are integers, so 20.4 becomes 20 and 20.5 becomes 21.
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    // Hinting is off and outlines are preferred, so glyphs follow the font's own curves rather
    // than a grid fitted by the font engine.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

QPainterPath textAt(const QString &text, const QFont &f, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, f, text);
    // addText puts the baseline at y = 0, so the ink sits mostly above it. For example, ink
    // spanning (0, −14) to (20, 0) has its centre at (10, −7), and a centre of (26.5, 19.5) shifts
    // it by (16.5, 26.5).
    const QRectF ink = path.boundingRect();
    return path.translated(centre - ink.center());
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Each channel, alpha included, moves linearly from a toward b: t = 0 gives a, t = 1 gives b,
    // and t = 0.5 gives the midpoint.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double turnDegrees)
{
    QPainterPath path;
    // There are 2 × points vertices, 180 / points degrees apart, with even ones on the outer
    // radius. For 4 points and a turn of −90 degrees, the tips fall at −90, 0, 90 and 180 degrees.
    // Since y grows downward, −90 points up.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = qDegreesToRadians(turnDegrees + 180.0 * i / points);
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void sparkle(QPainter &p, QPointF centre, double size, const QColor &colour)
{
    // The halo fades from alpha 110 to transparent at radius size, and the solid star on top has
    // its inner radius at 0.18 × size.
    QRadialGradient halo(centre, size);
    QColor soft = colour;
    soft.setAlpha(110);
    halo.setColorAt(0, soft);
    halo.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, size, size);
    p.setBrush(colour);
    p.drawPath(star(centre, size, size * 0.18, 4));
}

void bulb(QPainter &p, QPointF centre, double radius, const QColor &hot, const QColor &rim)
{
    // The glow reaches 2.2 radii. The body's gradient centre sits up and to the left by 0.3
    // radius, so the white highlight is off-centre and shades through hot at 0.45 to rim.
    QRadialGradient glow(centre, radius * 2.2);
    QColor halo = hot;
    halo.setAlpha(120);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 2.2, radius * 2.2);
    QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    body.setColorAt(0, Qt::white);
    body.setColorAt(0.45, hot);
    body.setColorAt(1, rim);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
}

QPainterPath ray(QPointF centre, double fromDegrees, double toDegrees, double length)
{
    const double a0 = qDegreesToRadians(fromDegrees);
    const double a1 = qDegreesToRadians(toDegrees);
    QPainterPath path;
    path.moveTo(centre);
    path.lineTo(centre + length * QPointF(std::cos(a0), std::sin(a0)));
    path.lineTo(centre + length * QPointF(std::cos(a1), std::sin(a1)));
    path.closeSubpath();
    return path;
}

void sunburst(QPainter &p, QPointF centre, int rays, const QColor &colour, double turnDegrees)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each ray covers the first half of its 360 / rays slot, so rays and gaps are equal. With 5
    // rays and a turn of 5, the first ray spans 5 to 41 degrees. Its length of 600 is longer than
    // the diagonal of the 249 px prize square.
    for (int i = 0; i < rays; ++i)
        p.drawPath(ray(centre, turnDegrees + 360.0 * i / rays, turnDegrees + 360.0 * (i + 0.5) / rays, 600));
}

void cloud(QPainter &p, QPointF at, double size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    // The cloud is four overlapping ellipses in nearly opaque white, with every offset and radius
    // scaling with size.
    p.drawEllipse(at, size * 1.3, size * 0.7);
    p.drawEllipse(at + QPointF(-size * 0.7, size * 0.1), size * 0.8, size * 0.55);
    p.drawEllipse(at + QPointF(size * 0.2, -size * 0.4), size * 0.75, size * 0.65);
    p.drawEllipse(at + QPointF(size * 0.9, size * 0.15), size * 0.7, size * 0.5);
}
