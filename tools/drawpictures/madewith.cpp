#include "tools/drawpictures/madewith.h"

#include "tools/drawpictures/paint.h"
#include "tools/drawpictures/writers.h"

#include <QtCore/QCryptographicHash>
#include <QtGui/QLinearGradient>
#include <QtGui/QRawFont>

namespace {

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A small scene of what the pictures use: gradients, antialiased curves and a text outline,
// written by Qt's PNG encoder. The painter picks code paths by processor at run time, and the
// encoder's bytes follow its compression library: a version number alone would miss both.
QByteArray probe()
{
    QImage image = canvas(48, 32);
    QPainter p(&image);
    smooth(p);
    QLinearGradient ground(QPointF(0, 0), QPointF(0, 32));
    ground.setColorAt(0, QColor(150, 30, 170));
    ground.setColorAt(1, QColor(20, 0, 45, 200));
    p.fillRect(image.rect(), ground);
    sunburst(p, QPointF(24, 16), 12, QColor(255, 255, 255, 40), 5);
    bulb(p, QPointF(10.5, 9.3), 3.6, QColor(255, 150, 40), QColor(200, 60, 0));
    sparkle(p, QPointF(38.2, 8.7), 6);
    p.setPen(QPen(QColor(90, 20, 0), 1.5));
    p.setBrush(QColor(255, 215, 40));
    p.drawPath(textAt(QStringLiteral("Zb"), font(QStringLiteral("DejaVu Sans"), 20, true),
                      QPointF(26.5, 19.5)));
    p.end();
    return png(image);
}

// The tables that shape the outlines: what a font file holds apart from its names.
QByteArray fontData(const QString &family)
{
    const QRawFont raw = QRawFont::fromFont(font(family, 24, true));
    if (!raw.isValid())
        fail(QStringLiteral("no font data for %1").arg(family));
    QByteArray tables;
    for (const char *tag : {"head", "hhea", "hmtx", "maxp", "cmap", "loca", "glyf", "kern", "GPOS",
                            "GSUB", "GDEF"})
        tables += QByteArray(tag) + sha256(raw.fontTable(tag));
    return raw.familyName().toUtf8() + ' ' + raw.styleName().toUtf8() + ' ' + sha256(tables);
}

} // namespace

QByteArray madeWith()
{
    QByteArray text = "Qt " + QByteArray(qVersion()) + '\n';
    text += "painter and PNG probe " + sha256(probe()) + '\n';
    // Every family the pictures draw text in.
    for (const char *family : {"DejaVu Sans", "DejaVu Serif"})
        text += "font " + fontData(QString::fromLatin1(family)) + '\n';
    return text;
}
