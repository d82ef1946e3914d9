#pragma once

#include <QPixmap>
#include <QString>

namespace tk {

// Loads a picture from a file named relative to the working directory. The
// file's content tells its format, never its name's ending. An empty name gives
// no picture. A missing file or one that holds no readable picture stops the
// program with a message that names the file and the failure.
QPixmap loadPicture(const QString &fileName);

// A picture compiled into the program (a Qt resource path).
QPixmap builtInPicture(const QString &resourcePath);

} // namespace tk
