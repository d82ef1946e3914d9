/*
 * Splits a byte buffer into lines, one line per call. For example, "\r\r\n" gives two empty lines,
 * ending at positions 1 and 3, because only a CR directly followed by LF is joined with it.
 */
#include "game/lines.h"

bool nextLine(const QByteArray &content, qsizetype &position, QByteArray &line)
{
    const qsizetype size = content.size();
    if (position >= size)
        return false;
    qsizetype end = position;
    while (end < size && content[end] != '\r' && content[end] != '\n')
        ++end;
    line = content.mid(position, end - position);
    if (end < size) {
        const bool carriageReturn = content[end] == '\r';
        ++end;
        if (carriageReturn && end < size && content[end] == '\n')
            ++end;
    }
    position = end;
    return true;
}
