// The sample set's answer backdrops, right.img and wrong.img.

#include "tools/drawpictures/paint.h"
#include "tools/drawpictures/pictures.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPolygonF>

QImage answerBackdrop(const QColor &top, const QColor &bottom, bool right)
{
    // The panel's horizontal centre; the ray focus and the row of marks are both placed from it.
    constexpr double kMiddle = kAnswerPanelWidthPx / 2.0;
    QImage image = canvas(kAnswerPanelWidthPx, kAnswerPanelHeightPx);
    QPainter p(&image);
    smooth(p);
    QLinearGradient ground(QPointF(0, 0), QPointF(0, kAnswerPanelHeightPx));
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    p.fillRect(image.rect(), ground);
    // Faint rays from the lower middle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 10));
    const QPointF focus(kMiddle, 120);
    // Eighteen 5-degree wedges, 10 degrees apart: wedge i spans 180 + 10i to 185 + 10i, so the
    // last one ends at 355.
    for (int i = 0; i < 18; ++i)
        p.drawPath(ray(focus, 180.0 + 10.0 * i, 180.0 + 10.0 * i + 5.0, 500));
    // Large faint marks, ticks or crosses, in a staggered row about the middle.
    QPen mark(QColor(255, 255, 255, 16), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // The marks sit 66 px apart around the centre and alternate in height. For example, i = 0
        // lands at kMiddle - 165 at y 30, and i = 5 lands at kMiddle + 165 at y 52.
        const QPointF c(kMiddle + 66 * (i - 2.5), i % 2 == 0 ? 30 : 52);
        if (right) {
            p.drawPolyline(QPolygonF({c + QPointF(-14, 0), c + QPointF(-4, 11),
                                      c + QPointF(16, -14)}));
        } else {
            p.drawLine(c + QPointF(-12, -12), c + QPointF(12, 12));
            p.drawLine(c + QPointF(-12, 12), c + QPointF(12, -12));
        }
    }
    // The 14 px highlight along the top edge is painted last, so it lies over the rays and the
    // marks.
    QLinearGradient sheen(QPointF(0, 0), QPointF(0, 14));
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, kAnswerPanelWidthPx, 14), sheen);
    return image;
}
