/*
 * Turns the clear-text question source into the game's question file, and checks the pictures that
 * file depends on. parseQuestionSource decodes the source line by line, skips an optional "#"
 * header and reads fixed-size records. It checks every text and every prize outcome, filling texts
 * and sourceLines as parallel lists. prizePictureProblems and fixedPictureProblems then look in
 * the output folder, and prizePictureProblems uses sourceLines to point back at the source.
 * questionFile scrambles and encodes the texts. The picture checks and questionFile assume a
 * source that parsed without error.
 */
#include "tools/questionsource.h"

#include "game/rules.h"
#include "game/unscramble.h"
#include "toolkit/codepage.h"
#include "toolkit/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Keeps each decoded line with its number in the file, so messages still cite the right line after
// the header and empty lines are skipped.
struct SourceLine
{
    QString text;
    int number;  // 1-based line number in the source file
};

// Formats a code point as at least four hex digits, upper-cased after formatting: a tab (9) gives
// "U+0009" and é (0xE9) gives "U+00E9".
QString codeOf(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

// Covers the C0 controls below space, DEL and the C1 range 0x80 to 0x9F.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A code above 0xFFFF cannot be one QChar, so it is refused. A '?' from codeFromChar counts as
// unmappable, so a real '?' is let through on its own.
bool inCodePage(char32_t c)
{
    return c <= 0xFFFF && (c == u'?' || tk::codeFromChar(QChar(char16_t(c))) != '?');
}

// Why a text cannot go into the question file, or an empty string.
QString checkText(const QString &text)
{
    // toUcs4 joins surrogate pairs, so a character outside the BMP is reported whole rather than
    // as two halves. Only the first fault found is returned.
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

// Lines 5 to 7 of a record (1 to 8) hold the outcomes of the three answers.
bool isOutcomeLine(int lineInRecord)
{
    return lineInRecord >= 5 && lineInRecord <= 7;
}

bool isPrizeOutcome(int lineInRecord, const QString &text)
{
    return isOutcomeLine(lineInRecord) && judge(text) == Outcome::Prize;
}

// Why a prize outcome would stop or blank the game when its answer is chosen.
QString checkPrizeOutcome(const QString &outcome)
{
    // Reject unreadable points first; the picture name is only checked once the points read.
    if (!prizePoints(outcome))
        return QStringLiteral("prize points \"%1\" (characters 3 to 6) are not a number the game "
                              "reads: write four digits, as in \"@#0250piano.img\"")
            .arg(prizePointsText(outcome));
    const std::optional<QString> picture = prizePictureName(outcome);
    // Both a missing name and an empty one are refused, since the game would have no file to load.
    if (!picture || picture->isEmpty())
        return QStringLiteral("prize outcome \"%1\" names no picture: its file name starts at "
                              "character 7").arg(outcome);
    return {};
}

// Whether a prize outcome's four characters of points are digits and its picture
// name starts with one more: likely points of five digits. Only asked when no
// picture has that name, so a name that does start with a digit still works.
bool pointsRunIntoName(const QString &outcome)
{
    // For example "@#02505piano.img" has points "0250" and name "5piano.img", which gives true.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const QString points = prizePointsText(outcome);
    const QString name = prizePictureName(outcome).value_or(QString());
    return points.size() == 4 && std::all_of(points.begin(), points.end(), isDigit) && !name.isEmpty()
           && isDigit(name.front());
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
    // Clears everything gathered so far, so a failed result carries only the error. Returns a copy
    // for the caller to return at once.
    auto fail = [&result](const QString &message) {
        result.texts.clear();
        result.sourceLines.clear();
        result.warnings.clear();
        result.error = message;
        return result;
    };

    // Split into lines first so that a decoding fault can be placed. LF or CR LF.
    QList<SourceLine> lines;
    // "a\r\nb\n" splits into "a\r", "b" and "". The trailing empty part is dropped, and the CR is
    // chopped below. An empty file leaves no lines and fails later on the record count.
    QList<QByteArray> raw = utf8.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();  // the final line end
    for (int i = 0; i < raw.size(); ++i) {
        QByteArray bytes = raw.at(i);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // A byte order mark is only stripped from the first line.
        if (i == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        // A new decoder for each line keeps one bad line from affecting the next, and lets the
        // fault name its own line.
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder(bytes);
        if (decoder.hasError())
            return fail(QStringLiteral("source line %1: not valid UTF-8").arg(i + 1));
        lines.append({text, i + 1});
    }

    // The header: when the first line starts with "#", every line up to the first
    // empty line, each starting with "#". Whatever follows is records, so a
    // question may start with "#", the first one too.
    qsizetype next = 0;
    // The loop stops on the first empty line, leaving next on it. The loop below then skips that
    // line and any others before the first record.
    if (!lines.isEmpty() && lines.first().text.startsWith(u'#')) {
        for (; next < lines.size() && !lines.at(next).text.isEmpty(); ++next) {
            if (!lines.at(next).text.startsWith(u'#'))
                return fail(QStringLiteral("source line %1: the file starts with \"#\", so its lines up to the "
                                           "first empty line are the header, but this one does not start with "
                                           "\"#\": end the header with an empty line; a first question that starts "
                                           "with \"#\" goes below a header (a single \"#\" line will do)")
                                .arg(lines.at(next).number));
        }
    }
    while (next < lines.size() && lines.at(next).text.isEmpty())
        ++next;

    int records = 0;
    while (next < lines.size()) {
        // Checked before counting, so an extra record is reported at its own first line.
        if (records == kQuestionRecords)
            return fail(QStringLiteral("source line %1: more than %2 records")
                            .arg(lines.at(next).number).arg(kQuestionRecords));
        ++records;
        const int firstLine = lines.at(next).number;
        qsizetype end = next;
        while (end < lines.size() && !lines.at(end).text.isEmpty())
            ++end;
        // A record runs up to the next empty line or the end of the file, and must be exactly
        // kLinesPerRecord lines long.
        if (end - next != kLinesPerRecord) {
            QString problem = QStringLiteral("record %1 (from source line %2): %3 lines, a record needs %4")
                                  .arg(records).arg(firstLine).arg(end - next).arg(kLinesPerRecord);
            for (qsizetype i = next; i < end; ++i) {
                if (lines.at(i).text.startsWith(u'#')) {
                    problem += QStringLiteral("; source line %1 starts with \"#\": \"#\" lines belong to the "
                                              "header, at the top of the file up to its first empty line, not "
                                              "inside or between records")
                                   .arg(lines.at(i).number);
                    break;
                }
            }
            return fail(problem);
        }
        bool winnable = false;
        for (qsizetype i = next; i < end; ++i) {
            const SourceLine &line = lines.at(i);
            const int lineInRecord = int(i - next) + 1;
            // A line holding only the blank mark becomes an empty text, and is checked and stored
            // as empty.
            const QString text = line.text == kEmptyTextLine ? QString() : line.text;
            QString problem = checkText(text);
            // The prize format is only checked once the characters themselves pass.
            if (problem.isEmpty() && isPrizeOutcome(lineInRecord, text))
                problem = checkPrizeOutcome(text);
            if (!problem.isEmpty())
                return fail(where(records, lineInRecord, line.number) + problem);
            // A right answer or a prize both make the record winnable; only an all-wrong record
            // draws the warning.
            if (isOutcomeLine(lineInRecord) && judge(text) != Outcome::Wrong)
                winnable = true;
            result.texts.append(text);
            result.sourceLines.append(line.number);
        }
        if (!winnable)
            result.warnings.append(QStringLiteral("record %1 (from source line %2): no answer is right or wins "
                                                  "a prize: none of the outcomes (lines 5 to 7) starts with "
                                                  "\"**\" or \"@#\"")
                                       .arg(records).arg(firstLine));
        next = end;
        // Exactly one empty line may separate records. More are allowed only when nothing but
        // empty lines follows.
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
    // A short file is an error too, so a good source always has exactly kQuestionRecords full
    // records.
    if (records < kQuestionRecords)
        return fail(QStringLiteral("%1 records, %2 needed").arg(records).arg(kQuestionRecords));
    return result;
}

QStringList prizePictureProblems(const QuestionSource &source, const QString &folder)
{
    QStringList problems;
    const QDir dir(folder);
    for (qsizetype i = 0; i < source.texts.size(); ++i) {
        const QString &text = source.texts.at(i);
        // Works out the line within the record from the index alone, which relies on texts holding
        // only whole records.
        if (!isPrizeOutcome(int(i % kLinesPerRecord) + 1, text))
            continue;
        const QString name = prizePictureName(text).value_or(QString());
        // Listed rather than asked for, so that a file system that ignores case
        // cannot pass a name the game would not find on one that does not. Pipes,
        // devices and links count as there: the picture loader says what they are.
        const QFileInfo picture(dir.filePath(name));
        // The listing is of the picture's own folder, which is not the given folder if the name
        // holds a path. QStringList::contains compares case-sensitively here.
        const QStringList files = picture.dir().entryList(QDir::Files | QDir::System | QDir::Hidden);
        if (files.contains(picture.fileName())) {
            const tk::PictureContent content = tk::readPicture(picture.filePath());
            if (!content.failure.isEmpty())
                problems.append(where(source, i)
                                + QStringLiteral("prize picture \"%1\" is one the game cannot show: %2")
                                      .arg(name, content.failure));
            continue;
        }
        const QString folderName = QDir::toNativeSeparators(picture.absolutePath());
        if (pointsRunIntoName(text)) {
            problems.append(where(source, i)
                            + QStringLiteral("prize points \"%1\" run into the picture name: the points are "
                                             "exactly four characters (3 to 6), so the fifth digit starts the "
                                             "picture name \"%2\", which is not in %3: write four digits, as in "
                                             "\"@#0250piano.img\"")
                                  .arg(prizePointsText(text), name, folderName));
            continue;
        }
        QString problem = QStringLiteral("prize picture \"%1\" is not in %2").arg(name, folderName);
        // On a miss, a case-insensitive search only adds a hint to the message. The picture still
        // counts as missing.
        for (const QString &file : files) {
            if (file.compare(picture.fileName(), Qt::CaseInsensitive) == 0) {
                problem += QStringLiteral(", but \"%1\" is: the name must match the file's exactly")
                               .arg(file);
                break;
            }
        }
        problems.append(where(source, i) + problem);
    }
    return problems;
}

QStringList fixedPictureProblems(const QString &folder)
{
    QStringList problems;
    const QDir dir(folder);
    // AllEntries also lists folders, so a folder named like a fixed picture reaches readPicture,
    // and its failure is reported.
    const QStringList present =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : kFixedPictures) {
        if (!present.contains(name))
            continue;
        const tk::PictureContent content = tk::readPicture(dir.filePath(name));
        if (!content.failure.isEmpty())
            problems.append(QStringLiteral("picture \"%1\" in %2 is one the game cannot show: %3")
                                .arg(name, QDir::toNativeSeparators(dir.absolutePath()), content.failure));
    }
    return problems;
}

QByteArray questionFile(const QuestionSource &source)
{
    QByteArray file;
    for (const QString &text : source.texts) {
        file.append(tk::toCodePage(scramble(text)));  // every character checked while parsing
        // Every text ends in CR LF, the last one too.
        file.append("\r\n");
    }
    return file;
}

QByteArray makeQuestionFile(const QByteArray &sourceUtf8, QString *error)
{
    // Only parses; no picture is checked here. error must point to a valid string, since it is
    // always written.
    const QuestionSource source = parseQuestionSource(sourceUtf8);
    *error = source.error;
    return source.error.isEmpty() ? questionFile(source) : QByteArray();
}
