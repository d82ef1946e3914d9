#include "pictures.h"
#include "program.h"

#include <QFileInfo>
#include <QImageReader>

namespace tk {

QPixmap loadPicture(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo file(fileName);
    if (!file.exists() || file.isDir())
        fileNotFound(fileName);
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        fatal(QStringLiteral("Invalid picture: %1 (%2)").arg(fileName, reader.errorString()));
    return QPixmap::fromImage(image);
}

QPixmap builtInPicture(const QString &resourcePath)
{
    QPixmap picture(resourcePath);
    if (picture.isNull())
        fatal(QStringLiteral("Built-in picture missing: %1").arg(resourcePath));
    return picture;
}

} // namespace tk
