// Writes the game's question file from its clear-text source.
// Usage: makequestions <questions.txt> <zembrik.dat>

#include "questionsource.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

int failWith(const QString &message)
{
    std::fprintf(stderr, "makequestions: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makequestions <questions.txt> <zembrik.dat>\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return failWith(sourcePath + QStringLiteral(": ") + source.errorString());
    QString error;
    const QByteArray file = makeQuestionFile(source.readAll(), &error);
    if (!error.isEmpty())
        return failWith(sourcePath + QStringLiteral(": ") + error);

    // Written whole or not at all, so a failed run never leaves a short file.
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(file) != file.size() || !output.commit())
        return failWith(outputPath + QStringLiteral(": ") + output.errorString());
    std::printf("%s: %d questions written\n", qUtf8Printable(outputPath), kQuestionRecords);
    return 0;
}
