#pragma once

#include <QByteArray>

// The line that starts at position, moving position past its end; false when
// no line is left. A line ends at CR LF, or at a CR or an LF standing alone; a
// last line without an end is still a line. The end is not part of the line.
bool nextLine(const QByteArray &content, qsizetype &position, QByteArray &line);
