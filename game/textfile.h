#pragma once

#include <QByteArray>
#include <QString>

// A sequential text file in the code page, read one line at a time. A line ends
// at CR LF, or at a CR or an LF standing alone; a last line without an end is
// still a line. The end is not part of the text. Nothing is trimmed.
class SequentialTextFile
{
public:
    // Opens the file; a missing or unreadable file stops the program.
    explicit SequentialTextFile(const QString &fileName);

    // The next line; reading past the last line stops the program.
    QString readLine();
    void close();

private:
    QString fileName_;
    QByteArray content_;
    qsizetype position_ = 0;
    bool open_ = false;
};
