// Writes the game's question file from its clear-text source. Refuses, and
// writes nothing, when the file would stop a game: a bad text or prize outcome,
// or a prize picture that is not beside the file under exactly its name.
// Usage: makequestions <questions.txt> <zembrik.dat>

#include "tools/questionsource.h"

#include <QFile>
#include <QFileInfo>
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
    const QuestionSource questions = parseQuestionSource(source.readAll());
    if (!questions.error.isEmpty())
        return failWith(sourcePath + QStringLiteral(": ") + questions.error);
    const QStringList missing =
        missingPrizePictures(questions, QFileInfo(outputPath).absolutePath());
    for (const QString &problem : missing)
        failWith(sourcePath + QStringLiteral(": ") + problem);
    if (!missing.isEmpty())
        return 1;
    const QByteArray file = questionFile(questions);

    // Written whole or not at all, so a failed run never leaves a short file.
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(file) != file.size() || !output.commit())
        return failWith(outputPath + QStringLiteral(": ") + output.errorString());
    std::printf("%s: %d questions written\n", qUtf8Printable(outputPath), kQuestionRecords);
    return 0;
}
