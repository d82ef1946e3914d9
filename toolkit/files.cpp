#include "files.h"
#include "program.h"

#include <QFile>

namespace tk {

QByteArray readFileOrStop(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists())
        fileNotFound(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fatal(QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()));
    return file.readAll();
}

} // namespace tk
