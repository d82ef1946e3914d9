#include "textfile.h"
#include "lines.h"

#include "toolkit/codepage.h"
#include "toolkit/program.h"

#include <QFile>

SequentialTextFile::SequentialTextFile(const QString &fileName)
    : fileName_(fileName)
{
    QFile file(fileName);
    if (!file.exists())
        tk::fileNotFound(fileName);
    if (!file.open(QIODevice::ReadOnly))
        tk::fatal(QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()));
    content_ = file.readAll();
    open_ = true;
}

QString SequentialTextFile::readLine()
{
    QByteArray line;
    if (!open_ || !nextLine(content_, position_, line))
        tk::inputPastEndOfFile(fileName_);
    return tk::fromCodePage(line);
}

void SequentialTextFile::close()
{
    open_ = false;
    content_.clear();
}
