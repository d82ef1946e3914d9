#include "questionsource.h"

#include "game/unscramble.h"

#include <QList>
#include <QStringDecoder>

#include <array>

namespace {

// kStoredToClear read backwards: index clear letter - 'A', value stored upper-case letter.
constexpr std::array<char, 26> clearToStored()
{
    std::array<char, 26> table{};
    for (int stored = 0; stored < 26; ++stored)
        table[kStoredToClear[stored] - 'A'] = char('A' + stored);
    return table;
}
constexpr std::array<char, 26> kClearToStored = clearToStored();

// Unicode of the Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is unassigned.
constexpr char16_t kHighControlsBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool encodeChar(char16_t c, char *byte)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        *byte = char(c);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControlsBlock[i] != 0 && kHighControlsBlock[i] == c) {
            *byte = char(0x80 + i);
            return true;
        }
    }
    return false;
}

struct SourceLine
{
    QString text;
    int number;  // 1-based line number in the source file
};

QString describe(char16_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

// Why a text cannot go into the question file, or an empty string.
QString checkText(const QString &text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == kBlankMark)
            return QStringLiteral("holds \"%1\", the blank mark, which no text may hold")
                .arg(QChar(kBlankMark));
        if (c < 0x20 || c == 0x7F)
            return QStringLiteral("holds the control character %1").arg(describe(c));
        char byte;
        if (!encodeChar(c, &byte))
            return QStringLiteral("holds %1, which Windows-1252 cannot encode").arg(describe(c));
    }
    return {};
}

QString where(int record, int lineInRecord, int sourceLine)
{
    return QStringLiteral("record %1, line %2 (source line %3): ")
        .arg(record).arg(lineInRecord).arg(sourceLine);
}

} // namespace

QString storedForm(const QString &clear)
{
    QString stored;
    stored.reserve(clear.size());
    for (const QChar ch : clear) {
        const char16_t c = ch.unicode();
        if (c >= u'A' && c <= u'Z')
            stored.append(QChar(char16_t(kClearToStored[c - u'A'])));
        else if (c >= u'a' && c <= u'z')
            stored.append(QChar(char16_t(kClearToStored[c - u'a'] - 'A' + 'a')));
        else if (c == u' ')
            stored.append(QChar(kBlankMark));
        else
            stored.append(ch);
    }
    return stored;
}

bool encodeWindows1252(const QString &text, QByteArray *bytes)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        char byte;
        if (!encodeChar(ch.unicode(), &byte))
            return false;
        out.append(byte);
    }
    *bytes = out;
    return true;
}

QuestionSource parseQuestionSource(const QByteArray &utf8)
{
    QuestionSource result;
    auto fail = [&result](const QString &message) {
        result.texts.clear();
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
            const QString problem = checkText(lines.at(i).text);
            if (!problem.isEmpty())
                return fail(where(records, int(i - next) + 1, lines.at(i).number) + problem);
            result.texts.append(lines.at(i).text);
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

QByteArray makeQuestionFile(const QByteArray &sourceUtf8, QString *error)
{
    const QuestionSource source = parseQuestionSource(sourceUtf8);
    if (!source.error.isEmpty()) {
        *error = source.error;
        return {};
    }
    QByteArray file;
    for (const QString &text : source.texts) {
        QByteArray bytes;
        encodeWindows1252(storedForm(text), &bytes);  // checked while parsing
        file.append(bytes);
        file.append("\r\n");
    }
    error->clear();
    return file;
}
