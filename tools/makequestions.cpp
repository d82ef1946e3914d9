// Writes the game's question file from its clear-text source. Refuses, and
// writes nothing, when the file would stop a game: a bad text or prize outcome,
// a prize picture that is not beside the file under exactly its name, or a
// picture there (a prize picture or a fixed one) that the game could not show.
// Usage: makequestions <questions.txt> <zembrik.dat>

#include "tools/questionsource.h"
#include "toolkit/files.h"

#include <QCoreApplication>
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
    // An application object, as the game has, so that the image format plugins
    // (JPEG, GIF, ICO ...) are looked for where the game looks for them.
    QCoreApplication application(argc, argv);
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);

    const tk::FileContent source = tk::readFile(sourcePath);
    if (!source.failure.isEmpty())
        return failWith(source.failure);
    const QuestionSource questions = parseQuestionSource(source.bytes);
    if (!questions.error.isEmpty())
        return failWith(sourcePath + QStringLiteral(": ") + questions.error);
    for (const QString &warning : questions.warnings)
        failWith(sourcePath + QStringLiteral(": warning: ") + warning);

    const QString folder = QFileInfo(outputPath).absolutePath();
    QStringList problems;
    for (const QString &problem : prizePictureProblems(questions, folder))
        problems.append(sourcePath + QStringLiteral(": ") + problem);
    problems += fixedPictureProblems(folder);
    for (const QString &problem : problems)
        failWith(problem);
    if (!problems.isEmpty())
        return 1;
    const QByteArray file = questionFile(questions);

    // Written whole or not at all, so a failed run never leaves a short file.
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(file) != file.size() || !output.commit())
        return failWith(outputPath + QStringLiteral(": ") + output.errorString());
    std::printf("%s: %d questions written\n", qUtf8Printable(outputPath), kQuestionRecords);
    return 0;
}
