/*
 * Reads the whole file into memory when it is opened. readLine walks that content with nextLine
 * and decodes each line from the code page; close empties it, so any later read stops.
 */
#include "game/textfile.h"
#include "game/lines.h"

#include "toolkit/codepage.h"
#include "toolkit/files.h"
#include "toolkit/program.h"

SequentialTextFile::SequentialTextFile(const QString &fileName)
    : fileName_(fileName)
{
    content_ = tk::readFileOrStop(fileName);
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
