#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace tk {

// A picture read from a file, or why there is none: the message that names the
// file and the failure. An empty name gives neither.
struct PictureContent {
    QImage image;
    QString failure; // empty when the picture was read
};

// Reads a picture as the game does, but leaves it to the caller what a failure
// means: the authoring tool reports it, the game stops.
PictureContent readPicture(const QString &fileName);

// Loads a picture from a file named relative to the working directory. The
// file's content tells its format, never its name's ending. An empty name gives
// no picture. A missing file or one that holds no readable picture stops the
// program with a message that names the file and the failure.
QPixmap loadPicture(const QString &fileName);

// A picture compiled into the program (a Qt resource path).
QPixmap builtInPicture(const QString &resourcePath);

} // namespace tk
