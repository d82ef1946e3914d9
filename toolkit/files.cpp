/*
 * Reads a whole file into memory through POSIX calls, refusing anything that is not a regular file
 * or is larger than kMaxFileBytes; each refusal becomes a message that names the file. readFile
 * opens the file without blocking, checks its kind and size with fstat, then reads in a loop that
 * grows the buffer as needed. readFileOrStop passes readFile's message to fatal and otherwise
 * hands back the bytes.
 */
#include "toolkit/files.h"
#include "toolkit/program.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {
namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    // Negative means no descriptor is held, so nothing is closed.
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString cannotRead(const QString &fileName, const QString &why)
{
    return QStringLiteral("Cannot open %1: %2").arg(fileName, why);
}

QString tooLarge(const QString &fileName)
{
    return cannotRead(fileName, QStringLiteral("larger than %1 MiB, more than any game file").arg(kMaxFileBytes >> 20));
}

} // namespace

FileContent readFile(const QString &fileName)
{
    FileContent content;
    const QByteArray path = QFile::encodeName(fileName);
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const Descriptor file{path.isEmpty() ? -1 : ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) {
        // An empty name never reaches open and is reported as not found.
        const int error = path.isEmpty() ? ENOENT : errno;
        // ENOTDIR, where a part of the path is a file, also counts as not found.
        content.failure = error == ENOENT || error == ENOTDIR ? fileNotFoundMessage(fileName)
                                                              : cannotRead(fileName, QString::fromLocal8Bit(std::strerror(error)));
        return content;
    }
    struct stat info;
    if (::fstat(file.fd, &info) != 0) {
        content.failure = cannotRead(fileName, QString::fromLocal8Bit(std::strerror(errno)));
        return content;
    }
    if (S_ISDIR(info.st_mode)) {
        content.failure = cannotRead(fileName, QStringLiteral("it is a folder"));
        return content;
    }
    if (!S_ISREG(info.st_mode)) {
        content.failure = cannotRead(fileName, QStringLiteral("not a regular file"));
        return content;
    }
    if (info.st_size > kMaxFileBytes) {
        content.failure = tooLarge(fileName);
        return content;
    }

    // The size is read as the file is, in case it grows meanwhile.
    content.bytes.resize(qsizetype(info.st_size));
    qsizetype filled = 0;
    for (;;) {
        // A full buffer gets 64 KiB more, so the end of the file shows as a read of 0. A 100-byte
        // file fills 100 bytes, grows to 65636, reads 0 and is cut back to 100.
        if (filled == content.bytes.size()) {
            if (filled > kMaxFileBytes) {
                content.bytes.clear();
                content.failure = tooLarge(fileName);
                return content;
            }
            content.bytes.resize(filled + 65536);
        }
        const ssize_t n = ::read(file.fd, content.bytes.data() + filled, size_t(content.bytes.size() - filled));
        if (n > 0) {
            filled += n;
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            content.bytes.clear();
            content.failure = cannotRead(fileName, QString::fromLocal8Bit(std::strerror(errno)));
            return content;
        }
    }
    // A file that grew past the limit while being read is refused too.
    if (filled > kMaxFileBytes) {
        content.bytes.clear();
        content.failure = tooLarge(fileName);
        return content;
    }
    content.bytes.truncate(filled);
    return content;
}

QByteArray readFileOrStop(const QString &fileName)
{
    FileContent content = readFile(fileName);
    if (!content.failure.isEmpty())
        fatal(content.failure);
    return std::move(content.bytes);
}

} // namespace tk
