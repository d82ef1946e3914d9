#pragma once

#include <QByteArray>
#include <QString>

// The system code page of the data files, file names and key codes: taken to be
// Windows-1252. Bytes 0x80-0x9F map to their Windows-1252 characters (the five
// unassigned ones to the control character of the same value), the rest as Latin-1.
namespace tk {

QString fromCodePage(const QByteArray &bytes);
QChar charFromCode(int code);
// A character with no place in the code page becomes "?".
QByteArray toCodePage(const QString &text);
int codeFromChar(QChar c);

} // namespace tk
