#include "questionsource.h"

#include "game/rules.h"
#include "game/unscramble.h"
#include "toolkit/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

namespace {

struct SourceLine
{
    QString text;
    int number;  // 1-based line number in the source file
};

QString codeOf(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool inCodePage(char32_t c)
{
    return c <= 0xFFFF && (c == u'?' || tk::codeFromChar(QChar(char16_t(c))) != '?');
}

// Why a text cannot go into the question file, or an empty string.
QString checkText(const QString &text)
{
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c == kBlankMark)
            return QStringLiteral("holds \"%1\", the blank mark, which no text may hold")
                .arg(QChar(kBlankMark));
        if (isControl(c))
            return QStringLiteral("holds the control character %1").arg(codeOf(c));
        if (!inCodePage(c))
            return QStringLiteral("holds \"%1\" (%2), which Windows-1252 cannot encode")
                .arg(QString::fromUcs4(&c, 1), codeOf(c));
    }
    return {};
}

// Whether the text on this line of a record (1 to 8) is a prize outcome: lines 5
// to 7 hold the outcomes of the three answers.
bool isPrizeOutcome(int lineInRecord, const QString &text)
{
    return lineInRecord >= 5 && lineInRecord <= 7 && judge(text) == Outcome::Prize;
}

// Why a prize outcome would stop or blank the game when its answer is chosen.
QString checkPrizeOutcome(const QString &outcome)
{
    if (!prizePoints(outcome))
        return QStringLiteral("prize points \"%1\" (characters 3 to 6) are not a number the game "
                              "reads: write four digits, as in \"@#0250piano.img\"")
            .arg(prizePointsText(outcome));
    const std::optional<QString> picture = prizePictureName(outcome);
    if (!picture || picture->isEmpty())
        return QStringLiteral("prize outcome \"%1\" names no picture: its file name starts at "
                              "character 7").arg(outcome);
    return {};
}

QString where(int record, int lineInRecord, int sourceLine)
{
    return QStringLiteral("record %1, line %2 (source line %3): ")
        .arg(record).arg(lineInRecord).arg(sourceLine);
}

QString where(const QuestionSource &source, qsizetype text)
{
    return where(int(text / kLinesPerRecord) + 1, int(text % kLinesPerRecord) + 1,
                 source.sourceLines.at(text));
}

} // namespace

QuestionSource parseQuestionSource(const QByteArray &utf8)
{
    QuestionSource result;
    auto fail = [&result](const QString &message) {
        result.texts.clear();
        result.sourceLines.clear();
        result.error = message;
        return result;
    };

    // Split into lines first so that a decoding fault can be placed. LF or CR LF.
    QList<SourceLine> lines;
    QList<QByteArray> raw = utf8.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();  // the final line end
    for (int i = 0; i < raw.size(); ++i) {
        QByteArray bytes = raw.at(i);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (i == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder(bytes);
        if (decoder.hasError())
            return fail(QStringLiteral("source line %1: not valid UTF-8").arg(i + 1));
        lines.append({text, i + 1});
    }

    qsizetype next = 0;
    while (next < lines.size()
           && (lines.at(next).text.isEmpty() || lines.at(next).text.startsWith(u'#')))
        ++next;

    int records = 0;
    while (next < lines.size()) {
        if (records == kQuestionRecords)
            return fail(QStringLiteral("source line %1: more than %2 records")
                            .arg(lines.at(next).number).arg(kQuestionRecords));
        ++records;
        const int firstLine = lines.at(next).number;
        qsizetype end = next;
        while (end < lines.size() && !lines.at(end).text.isEmpty())
            ++end;
        if (end - next != kLinesPerRecord)
            return fail(QStringLiteral("record %1 (from source line %2): %3 lines, a record needs %4")
                            .arg(records).arg(firstLine).arg(end - next).arg(kLinesPerRecord));
        for (qsizetype i = next; i < end; ++i) {
            const SourceLine &line = lines.at(i);
            const int lineInRecord = int(i - next) + 1;
            const QString text = line.text == kEmptyTextLine ? QString() : line.text;
            QString problem = checkText(text);
            if (problem.isEmpty() && isPrizeOutcome(lineInRecord, text))
                problem = checkPrizeOutcome(text);
            if (!problem.isEmpty())
                return fail(where(records, lineInRecord, line.number) + problem);
            result.texts.append(text);
            result.sourceLines.append(line.number);
        }
        next = end;
        if (next < lines.size())
            ++next;  // the one empty line after a record
        if (next < lines.size() && lines.at(next).text.isEmpty()) {
            qsizetype rest = next;
            while (rest < lines.size() && lines.at(rest).text.isEmpty())
                ++rest;
            if (rest < lines.size())
                return fail(QStringLiteral("source line %1: more than one empty line between records")
                                .arg(lines.at(next).number));
            next = rest;  // empty lines at the end of the file
        }
    }
    if (records < kQuestionRecords)
        return fail(QStringLiteral("%1 records, %2 needed").arg(records).arg(kQuestionRecords));
    return result;
}

QStringList missingPrizePictures(const QuestionSource &source, const QString &folder)
{
    QStringList missing;
    const QDir dir(folder);
    for (qsizetype i = 0; i < source.texts.size(); ++i) {
        const QString &text = source.texts.at(i);
        if (!isPrizeOutcome(int(i % kLinesPerRecord) + 1, text))
            continue;
        const QString name = prizePictureName(text).value_or(QString());
        // Listed rather than asked for, so that a file system that ignores case
        // cannot pass a name the game would not find on one that does not.
        const QFileInfo picture(dir.filePath(name));
        const QStringList files = picture.dir().entryList(QDir::Files | QDir::Hidden);
        if (files.contains(picture.fileName()))
            continue;
        QString problem = QStringLiteral("prize picture \"%1\" is not in %2")
                              .arg(name, QDir::toNativeSeparators(picture.absolutePath()));
        for (const QString &file : files) {
            if (file.compare(picture.fileName(), Qt::CaseInsensitive) == 0) {
                problem += QStringLiteral(", but \"%1\" is: the name must match the file's exactly")
                               .arg(file);
                break;
            }
        }
        missing.append(where(source, i) + problem);
    }
    return missing;
}

QByteArray questionFile(const QuestionSource &source)
{
    QByteArray file;
    for (const QString &text : source.texts) {
        file.append(tk::toCodePage(scramble(text)));  // every character checked while parsing
        file.append("\r\n");
    }
    return file;
}

QByteArray makeQuestionFile(const QByteArray &sourceUtf8, QString *error)
{
    const QuestionSource source = parseQuestionSource(sourceUtf8);
    *error = source.error;
    return source.error.isEmpty() ? questionFile(source) : QByteArray();
}
