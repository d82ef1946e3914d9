#pragma once

#include <QByteArray>
#include <QString>

namespace tk {

// No game file comes near this size: pictures, texts and sounds are kilobytes
// to a few megabytes. Anything larger is refused before it is read.
inline constexpr qint64 kMaxFileBytes = qint64(64) << 20; // 64 MiB

// A file's whole content, or why there is none: a message that names the file.
struct FileContent {
    QByteArray bytes;
    QString failure; // empty when the file was read
};

// Reads a file named relative to the working directory (or an absolute path).
// It is opened without blocking and read only when it is a regular file of at
// most kMaxFileBytes: a pipe, a device or an endless link fails at once instead
// of hanging or filling memory. Safe to call from any thread.
FileContent readFile(const QString &fileName);

// The same, but a file that cannot be read stops the program with that message.
QByteArray readFileOrStop(const QString &fileName);

} // namespace tk
