// The question-file authoring conversion: what it writes must unscramble back to
// its clear source, and a malformed source, or one whose prize outcomes or
// pictures would stop the game, must be refused with its place named.

#include "game/unscramble.h"
#include "tests/support/testsupport.h"
#include "toolkit/pictures.h"
#include "tools/questionsource.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <QTest>

#include <sys/stat.h>

namespace {

// 480 clear texts: records 1 and 2 hold the awkward ones, the rest are plain,
// each with a right outcome.
QStringList clearTexts()
{
    QStringList texts = {
        QStringLiteral("THE QUICK BROWN FOX JUMPS OVER A LAZY DOG?"),
        QStringLiteral("the quick brown fox jumps over a lazy dog"),
        QStringLiteral("  blanks around  "),
        QStringLiteral("#1, 2 & 3: 100% (*@!?) \"quoted\" 'single'"),
        QStringLiteral("@#0250car.img"),
        QStringLiteral("**"),
        QString::fromUtf8("Caf\u00e9 \u20ac5 \u2014 \u2018na\u00efve\u2019 \u0160\u0178"),
        QStringLiteral("Time's up! It was Paris."),
    };
    for (int record = 2; record <= kQuestionRecords; ++record)
        for (int line = 1; line <= kLinesPerRecord; ++line)
            texts.append(QStringLiteral("%1Record %2 line %3")
                             .arg(line == 5 ? QStringLiteral("**") : QString()).arg(record).arg(line));
    // Empty texts: an answer, a wrong outcome and a time-up text.
    for (const int line : {3, 7, 8})
        texts[kLinesPerRecord + line - 1].clear();
    return texts;
}

QByteArray sourceOf(const QStringList &texts, const char *lineEnd = "\n")
{
    QByteArray source = "# comment about the format\n# another\n\n";
    // The header is written with "\n" and then converted, so a CR LF source uses CR LF throughout,
    // not just after the records.
    source.replace("\n", lineEnd);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // An empty line goes before each record after the first, at index 8, 16 and so on.
        if (i > 0 && i % kLinesPerRecord == 0)
            source.append(lineEnd);
        // An empty text is written as kEmptyTextLine, because an empty line at that point would be
        // read as a gap between records.
        source.append(texts.at(i).isEmpty() ? kEmptyTextLine.toUtf8() : texts.at(i).toUtf8());
        source.append(lineEnd);
    }
    return source;
}

// A 1 x 1 GIF, written byte by byte: Qt reads GIF but cannot write it.
const QByteArray kGif = QByteArray::fromHex("474946383961010001008000000000" "00ffffff"
                                            "2c000000000100010000" "0202440100" "3b");

// File content that is no picture the game shows, by kind.
QByteArray badPicture(const QString &kind)
{
    // An unknown kind returns an empty array, so placeBadPicture's write of zero bytes fails.
    if (kind == u"text")
        return "This is no picture, only a line of text.\n";
    if (kind == u"webp")
        return QByteArray("RIFF\x1a\0\0\0WEBPVP8 \x0e\0\0\0", 20);
    if (kind == u"tiff")
        return QByteArray("II*\0\x08\0\0\0\0\0", 10);
    // Keeps only the first 70 bytes of a properly encoded 24 x 30 picture; the expected reason
    // below calls the result a bitmap cut short.
    if (kind == u"short bitmap")
        return encoded(filled({24, 30}, Qt::red)).left(70);
    return {};
}

// Puts a bad picture of the kind at path: one of badPicture's, "fifo" or "zero"
// (a link to /dev/zero).
bool placeBadPicture(const QString &path, const QString &kind)
{
    // Makes a named pipe with owner read and write, and reports true only if mkfifo returns 0.
    if (kind == u"fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    // Makes a symbolic link to the endless device instead of a regular file.
    if (kind == u"zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile file(path);
    // Requires at least one byte written, so a kind that badPicture does not know fails here.
    return file.open(QIODevice::WriteOnly) && file.write(badPicture(kind)) > 0;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write counts as failure, so a truncated fixture never passes unnoticed.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Each _data slot feeds rows to the slot of the same name that follows it.
class TestMakeQuestions : public QObject
{
    Q_OBJECT

private slots:
    void storedFileComesBackToSource_data();
    void storedFileComesBackToSource();
    void refusesBadSource_data();
    void refusesBadSource();
    void questionMayStartWithHash_data();
    void questionMayStartWithHash();
    void warnsOfRecordNobodyWins();
    void namesPrizePicturesNotThere();
    void refusesPicturesTheGameCannotShow_data();
    void refusesPicturesTheGameCannotShow();
    void readsEveryFormatTheGameReads();
    void toolExitsAndWritesAsItSays_data();
    void toolExitsAndWritesAsItSays();
    void sampleQuestionFileMatchesItsSource();
};

// Runs the round trip once with LF and once with CR LF line ends, so the parser's handling of both
// is checked.
void TestMakeQuestions::storedFileComesBackToSource_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF source") << QByteArray("\n");
    QTest::newRow("CR LF source") << QByteArray("\r\n");
}

// Checks that makeQuestionFile writes the 480 texts one per line, in Windows-1252 with CR LF
// endings, and that unscramble turns each line back into its clear text.
void TestMakeQuestions::storedFileComesBackToSource()
{
    QFETCH(QByteArray, lineEnd);
    const QStringList texts = clearTexts();
    QString error;
    // makeQuestionFile leaves error empty on success; a non-empty error means the source was
    // refused.
    const QByteArray file = makeQuestionFile(sourceOf(texts, lineEnd.constData()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The output ends in CR LF whatever line end the source used.
    QVERIFY(file.endsWith("\r\n"));
    // Splitting after the final "\r\n" leaves an empty last element, so dropping it should leave
    // exactly 480 lines.
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();
    QCOMPARE(lines.size(), kQuestionRecords * kLinesPerRecord);

    QStringDecoder windows1252("windows-1252");
    QVERIFY(windows1252.isValid());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // The failure message gives the 1-based line number of the file.
        QVERIFY2(line.endsWith('\r'), qPrintable(QString::number(i + 1)));
        line.chop(1);
        // The decoder is stateful, so hasError on the next line reports on this line's bytes.
        QString text = windows1252(line);
        QVERIFY(!windows1252.hasError());
        QVERIFY2(!text.contains(u' '), "blanks are written as the blank mark");
        if (texts.at(i).contains(QStringLiteral("fox")))
            QVERIFY2(!text.contains(QStringLiteral("fox")), "letters are disguised");
        // unscramble works in place; after it, even empty and non-ASCII texts must match the
        // source exactly.
        unscramble(text);
        QCOMPARE(text, texts.at(i));
    }
    // The marks and prize points read the same before unscrambling.
    QVERIFY(lines.at(4).startsWith("@#0250"));
    QCOMPARE(lines.at(5), QByteArray("**\r"));
    QCOMPARE(lines.at(kLinesPerRecord + 2), QByteArray("\r"));
}

// Each row pairs a malformed source with a piece of the error message that must name the place of
// the fault.
void TestMakeQuestions::refusesBadSource_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");

    const QStringList good = clearTexts();

    QStringList tilde = good;
    tilde[11 * kLinesPerRecord + 5] = QStringLiteral("No,") + QChar(kBlankMark) + QStringLiteral("it was Lyon.");
    QTest::newRow("blank mark in a text") << sourceOf(tilde) << QStringLiteral("record 12, line 6");

    // Only the first 472 texts are kept, giving 59 whole records.
    QTest::newRow("59 records")
        << sourceOf(good.mid(0, 59 * kLinesPerRecord)) << QStringLiteral("59 records, 60 needed");

    QStringList extra = good;
    // Repeats record 1 at the end, giving 61 records.
    extra += good.mid(0, kLinesPerRecord);
    QTest::newRow("61 records") << sourceOf(extra) << QStringLiteral("more than 60 records");

    QByteArray sevenLines = sourceOf(good);
    sevenLines.replace("Record 30 line 4\n", "");
    QTest::newRow("record of 7 lines") << sevenLines << QStringLiteral("record 30 ");

    QStringList arrow = good;
    arrow[4 * kLinesPerRecord] = QString::fromUtf8("Left \u2192 right?");
    QTest::newRow("no Windows-1252 code")
        << sourceOf(arrow) << QString::fromUtf8("record 5, line 1 (source line 40): holds \"\u2192\" (U+2192)");

    QStringList emoji = good;
    // The character needs a surrogate pair in a QString, and the message must name its whole code
    // point, U+1F95D.
    emoji[4 * kLinesPerRecord + 1] = QString::fromUtf8("Kiwi \U0001F95D");
    QTest::newRow("character outside the 16-bit range")
        << sourceOf(emoji) << QString::fromUtf8("record 5, line 2 (source line 41): holds \"\U0001F95D\" (U+1F95D)");

    // Prize outcomes that stop the game when their answer is chosen, or blank it.
    const struct { const char *name; const char *outcome; const char *expected; } prizes[] = {
        {"prize points not a number", "@#25pian.img", "prize points \"25pi\""},
        {"prize points of letters", "@#abcdnosuchfile.img", "prize points \"abcd\""},
        {"prize points split by a blank", "@#1 00car.img", "prize points \"1 00\""},
        {"prize too short for points and picture", "@#025", "prize outcome \"@#025\" names no picture"},
        {"prize of points alone", "@#0250", "prize outcome \"@#0250\" names no picture"},
    };
    for (const auto &prize : prizes) {
        QStringList texts = good;
        texts[6 * kLinesPerRecord + 5] = QString::fromUtf8(prize.outcome);
        QTest::newRow(prize.name) << sourceOf(texts)
                                  << QStringLiteral("record 7, line 6 (source line 63): ") + prize.expected;
    }

    // Latin-1 would pass this one; in Windows-1252 byte 0x81 stands for nothing.
    QStringList control = good;
    control[kLinesPerRecord + 1] = QStringLiteral("A\u0081B");
    QTest::newRow("unassigned 0x80-0x9F code") << sourceOf(control) << QStringLiteral("record 2, line 2");

    QByteArray doubleGap = sourceOf(good);
    // The match begins at the gap before record 3, so inserting one more "\n" there makes two
    // empty lines.
    const qsizetype gap = doubleGap.indexOf("\n\nRecord 3 line 1");
    doubleGap.insert(gap, "\n");
    QTest::newRow("two empty lines between records")
        << doubleGap << QStringLiteral("more than one empty line");

    // Bytes 0xE9 followed by "t" are not valid UTF-8, and they sit on a new first line ahead of
    // the header.
    QTest::newRow("not UTF-8") << (QByteArray("\xE9t\xE9\n") + sourceOf(good))
                               << QStringLiteral("source line 1");

    // "#" lines: a header at the top, and nowhere else.
    const QString headerOnly = QStringLiteral(
        "\"#\" lines belong to the header, at the top of the file up to its first empty line, "
        "not inside or between records");
    QByteArray hashInRecord = sourceOf(good);
    hashInRecord.replace("Record 30 line 4\n", "Record 30 line 4\n# the right one is b\n");
    QTest::newRow("# line inside a record")
        << hashInRecord
        << QStringLiteral("record 30 (from source line 265): 9 lines, a record needs 8; "
                          "source line 269 starts with \"#\": ") + headerOnly;
    QByteArray hashBetween = sourceOf(good);
    hashBetween.replace("\nRecord 3 line 1\n", "\n# Part two\n\nRecord 3 line 1\n");
    QTest::newRow("# lines between records")
        << hashBetween
        << QStringLiteral("record 3 (from source line 22): 1 lines, a record needs 8; "
                          "source line 22 starts with \"#\": ") + headerOnly;
    QByteArray twoHeaders = sourceOf(good);
    twoHeaders.prepend("# a first block\n\n");
    QTest::newRow("# lines after the header's empty line")
        << twoHeaders << QStringLiteral("record 1 (from source line 3): 2 lines, a record needs 8; "
                                        "source line 3 starts with \"#\"");
    QStringList hashFirst = good;
    hashFirst[0] = QStringLiteral("#1 hit of 1984: which song?");
    QByteArray noHeader = sourceOf(hashFirst);
    noHeader.remove(0, noHeader.indexOf("#1 hit"));
    QTest::newRow("first question starting with # and no header")
        << noHeader
        << QStringLiteral("source line 2: the file starts with \"#\", so its lines up to the first "
                          "empty line are the header, but this one does not start with \"#\": end the "
                          "header with an empty line; a first question that starts with \"#\" goes "
                          "below a header (a single \"#\" line will do)");
}

// A refused source yields no file bytes at all, plus an error that contains the expected place.
void TestMakeQuestions::refusesBadSource()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    QString error;
    const QByteArray file = makeQuestionFile(source, &error);
    QVERIFY(file.isEmpty());
    QVERIFY2(error.contains(expected), qPrintable(error));
}

// After the header's empty line, or with no header, a question may start with "#".
void TestMakeQuestions::questionMayStartWithHash_data()
{
    QTest::addColumn<QByteArray>("source");
    QStringList texts = clearTexts();
    texts[0] = QStringLiteral("#1 hit of 1984: which song?");
    texts[kLinesPerRecord] = QStringLiteral("# sign or hash?");
    const QByteArray withHeader = sourceOf(texts);
    QTest::newRow("below the header") << withHeader;
    // An empty first line means the file has no header, so the "#" question that follows is read
    // as record 1.
    QTest::newRow("below an empty first line")
        << QByteArray("\n" + withHeader.mid(withHeader.indexOf("#1 hit")));
}

// parseQuestionSource reports problems in error rather than failing, and returns the texts in
// record order.
void TestMakeQuestions::questionMayStartWithHash()
{
    QFETCH(QByteArray, source);
    const QuestionSource questions = parseQuestionSource(source);
    QVERIFY2(questions.error.isEmpty(), qPrintable(questions.error));
    QCOMPARE(questions.texts.at(0), QStringLiteral("#1 hit of 1984: which song?"));
    QCOMPARE(questions.texts.at(kLinesPerRecord), QStringLiteral("# sign or hash?"));
}

// A record whose answers are all wrong is written, with a warning per record.
void TestMakeQuestions::warnsOfRecordNobodyWins()
{
    QStringList texts = clearTexts();
    texts[8 * kLinesPerRecord + 4] = QStringLiteral("No right answer here");
    texts[20 * kLinesPerRecord + 4] = QStringLiteral("*Almost right");  // one star is no mark
    texts[20 * kLinesPerRecord + 5] = QStringLiteral("#@0100car.img");
    texts[30 * kLinesPerRecord + 6] = QStringLiteral("@#0100car.img");  // a prize: no warning
    texts[30 * kLinesPerRecord + 4] = QStringLiteral("Wrong");
    const QuestionSource questions = parseQuestionSource(sourceOf(texts));
    QVERIFY2(questions.error.isEmpty(), qPrintable(questions.error));
    const QString nobody = QStringLiteral(": no answer is right or wins a prize: none of the outcomes "
                                          "(lines 5 to 7) starts with \"**\" or \"@#\"");
    QCOMPARE(questions.warnings, QStringList({QStringLiteral("record 9 (from source line 76)") + nobody,
                                              QStringLiteral("record 21 (from source line 184)") + nobody}));
    // The warned records are still written in full.
    QCOMPARE(questions.texts.size(), kQuestionRecords * kLinesPerRecord);
    QVERIFY(parseQuestionSource(sourceOf(clearTexts())).warnings.isEmpty());
}

// Prize pictures are looked up in the given folder. Records whose pictures are present, such as
// records 1, 5 and 7, give no problem.
void TestMakeQuestions::namesPrizePicturesNotThere()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *file : {"piano.img", "car.img", "2nd.img"})
        QVERIFY(writeFile(folder.filePath(QString::fromLatin1(file)), encoded(filled({24, 30}, Qt::blue))));
    // A directory under a picture's name counts as not there.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("bike.img")));  // a folder, no picture

    QStringList texts = clearTexts();
    texts[4] = QStringLiteral("@#0250piano.img");
    // Matching case-insensitively would find "piano.img"; the message must point out the case
    // difference.
    texts[kLinesPerRecord + 4] = QStringLiteral("@#0100Piano.img");
    texts[2 * kLinesPerRecord + 5] = QStringLiteral("@#0100nosuch.img");
    texts[3 * kLinesPerRecord + 6] = QStringLiteral("@#0100bike.img");
    texts[4 * kLinesPerRecord + 4] = QStringLiteral("@#0100car.img");
    // The points are the first four characters, "9999"; the fifth digit starts the name
    // "9trophy.img", which is not in the folder.
    texts[5 * kLinesPerRecord + 4] = QStringLiteral("@#99999trophy.img");   // five digits of points
    // Points "0250" and name "2nd.img", which exists, so a name that starts with a digit is
    // accepted.
    texts[6 * kLinesPerRecord + 5] = QStringLiteral("@#02502nd.img");       // a name with a digit first
    // The points are the four characters " 100", so the name becomes "9lives.img"; parsing accepts
    // this, and only the missing picture is reported.
    texts[7 * kLinesPerRecord + 6] = QStringLiteral("@# 1009lives.img");   // points not four digits
    const QuestionSource source = parseQuestionSource(sourceOf(texts));
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));

    const QString where = QDir::toNativeSeparators(QDir(folder.path()).absolutePath());
    const QStringList expected = {
        QStringLiteral("record 2, line 5 (source line 17): prize picture \"Piano.img\" is not in %1, "
                       "but \"piano.img\" is: the name must match the file's exactly").arg(where),
        QStringLiteral("record 3, line 6 (source line 27): prize picture \"nosuch.img\" is not in %1").arg(where),
        QStringLiteral("record 4, line 7 (source line 37): prize picture \"bike.img\" is not in %1").arg(where),
        QStringLiteral("record 6, line 5 (source line 53): prize points \"9999\" run into the picture name: "
                       "the points are exactly four characters (3 to 6), so the fifth digit starts the picture "
                       "name \"9trophy.img\", which is not in %1: write four digits, as in "
                       "\"@#0250piano.img\"").arg(where),
        QStringLiteral("record 8, line 7 (source line 73): prize picture \"9lives.img\" is not in %1").arg(where),
    };
    // Problems come back in record order, each with its record, line and source line.
    QCOMPARE(prizePictureProblems(source, folder.path()), expected);
}

// A picture the game would stop at is refused like a missing one, with the
// picture loader's reason; the fixed pictures count when present.
void TestMakeQuestions::refusesPicturesTheGameCannotShow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString unsupported = QStringLiteral("Unsupported image format");
    const QString notRegular = QStringLiteral("not a regular file");
    // Whether or not Qt has a plugin for the format, these files are cut off.
    const QString invalid = QStringLiteral("Invalid picture");
    // Rows whose file is listed in kFixedPictures test fixedPictureProblems; the other rows test
    // the prize check.
    QTest::newRow("prize picture: WebP") << "prize.img" << "webp" << invalid;
    QTest::newRow("prize picture: TIFF") << "prize.img" << "tiff" << invalid;
    QTest::newRow("prize picture: text") << "snake.img" << "text" << unsupported;
    QTest::newRow("prize picture: FIFO") << "prize.img" << "fifo" << notRegular;
    QTest::newRow("prize picture: link to /dev/zero") << "prize.img" << "zero" << notRegular;
    QTest::newRow("right.img: text") << "right.img" << "text" << unsupported;
    QTest::newRow("7.img: WebP") << "7.img" << "webp" << invalid;
    QTest::newRow("-.img: FIFO") << "-.img" << "fifo" << notRegular;
    QTest::newRow("splash.zbk: link to /dev/zero") << "splash.zbk" << "zero" << notRegular;
    QTest::newRow("0.img: bitmap cut short") << "0.img" << "short bitmap" << "the bitmap is cut short";
}

void TestMakeQuestions::refusesPicturesTheGameCannotShow()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(placeBadPicture(folder.filePath(file), kind));
    // A file not listed in kFixedPictures is used as record 1's prize picture.
    const bool prize = !kFixedPictures.contains(file);
    QStringList texts = clearTexts();
    // When a fixed picture is under test, the prize names car.img, which gets a good GIF, so only
    // the fixed picture fails.
    texts[4] = QStringLiteral("@#0250") + (prize ? file : QStringLiteral("car.img"));
    if (!prize)
        QVERIFY(writeFile(folder.filePath(QStringLiteral("car.img")), kGif));
    const QuestionSource source = parseQuestionSource(sourceOf(texts));
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));

    const QString path = QDir(folder.path()).filePath(file);
    const QStringList problems = prize ? prizePictureProblems(source, folder.path())
                                       : fixedPictureProblems(folder.path());
    // Exactly one problem is expected, so a bad picture must not also be reported as missing.
    QCOMPARE(problems.size(), 1);
    const QString expectedStart =
        prize ? QStringLiteral("record 1, line 5 (source line 8): prize picture \"%1\" is one the game cannot show: ")
                    .arg(file)
              : QStringLiteral("picture \"%1\" in %2 is one the game cannot show: ")
                    .arg(file, QDir::toNativeSeparators(QDir(folder.path()).absolutePath()));
    QVERIFY2(problems.first().startsWith(expectedStart), qPrintable(problems.first()));
    // The message holds the full path of the file and the loader's reason.
    QVERIFY2(problems.first().contains(path), qPrintable(problems.first()));
    QVERIFY2(problems.first().contains(reason), qPrintable(problems.first()));
    // The check that is not under test must find nothing.
    QCOMPARE(prize ? fixedPictureProblems(folder.path()) : prizePictureProblems(source, folder.path()),
             QStringList());
}

// Every format the game's picture loader reads passes, prize and fixed pictures
// alike, and absent fixed pictures are no problem.
void TestMakeQuestions::readsEveryFormatTheGameReads()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QImage image = filled({32, 32}, Qt::darkGreen);
    const QList<std::pair<QString, QByteArray>> pictures = {
        {QStringLiteral("bitmap.img"), encoded(image)},
        {QStringLiteral("png.img"), encoded(image, "PNG")},
        {QStringLiteral("jpeg.img"), encoded(image, "JPEG")},
        {QStringLiteral("gif.img"), kGif},
        {QStringLiteral("icon.img"), encoded(image, "ICO")},
        {QStringLiteral("right.img"), encoded(image, "JPEG")},
        {QStringLiteral("5.img"), kGif},
        {QStringLiteral("splash.zbk"), encoded(image, "ICO")},
    };
    QStringList texts = clearTexts();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        QVERIFY2(!pictures.at(i).second.isEmpty(), qPrintable(pictures.at(i).first));
        QVERIFY(writeFile(folder.filePath(pictures.at(i).first), pictures.at(i).second));
        // Each file is first confirmed readable by the game's own loader, so a failure further on
        // points at the checks, not the fixture.
        QVERIFY2(tk::readPicture(folder.filePath(pictures.at(i).first)).failure.isEmpty(),
                 qPrintable(pictures.at(i).first));
        texts[(i + 2) * kLinesPerRecord + 5] = QStringLiteral("@#0100") + pictures.at(i).first;
    }
    const QuestionSource source = parseQuestionSource(sourceOf(texts));
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("car.img")), kGif));
    QCOMPARE(prizePictureProblems(source, folder.path()), QStringList());
    QCOMPARE(fixedPictureProblems(folder.path()), QStringList());
}

// The tool itself: its exit status, what it writes and says, and that it reads
// JPEG, GIF and ICO pictures, which Qt reads through plugins, as the game does.
void TestMakeQuestions::toolExitsAndWritesAsItSays_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("good, JPEG, GIF and ICO pictures, a record nobody wins")
        << "" << 0 << "questions.txt: warning: record 3 (from source line 22): no answer is right";
    QTest::newRow("text file as prize picture") << "snake.img" << 1 << "prize picture \"snake.img\"";
    QTest::newRow("WebP as wrong.img") << "wrong.img" << 1 << "picture \"wrong.img\"";
    QTest::newRow("source is a FIFO") << "source" << 1 << "not a regular file";
    QTest::newRow("bad source") << "tilde" << 1 << "record 2, line 1 (source line 13): holds \"~\"";
}

void TestMakeQuestions::toolExitsAndWritesAsItSays()
{
#ifndef MAKEQUESTIONS
    // The test is skipped when the build does not define the tool's path.
    QSKIP("built without the tools");
#else
    QFETCH(QString, spoil);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QImage image = filled({32, 32}, Qt::darkRed);
    // The four files use JPEG, GIF, ICO and PNG, so a run that succeeds shows the tool loaded
    // those image plugins.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("car.img")), encoded(image, "JPEG")));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("snake.img")), kGif));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("right.img")), encoded(image, "ICO")));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("wrong.img")), encoded(image, "PNG")));
    QStringList texts = clearTexts();
    texts[kLinesPerRecord + 4] = QStringLiteral("@#0100snake.img");
    texts[2 * kLinesPerRecord + 4] = QStringLiteral("Nobody wins this one");
    if (spoil == u"tilde")
        texts[kLinesPerRecord] = QStringLiteral("Tilde ~?");
    const QString sourcePath = folder.filePath(QStringLiteral("questions.txt"));
    // A named pipe as source must be refused, not read.
    if (spoil == u"source")
        QVERIFY(placeBadPicture(sourcePath, QStringLiteral("fifo")));
    else
        QVERIFY(writeFile(sourcePath, sourceOf(texts)));
    if (spoil == u"snake.img")
        QVERIFY(placeBadPicture(folder.filePath(spoil), QStringLiteral("text")));
    if (spoil == u"wrong.img")
        QVERIFY(placeBadPicture(folder.filePath(spoil), QStringLiteral("webp")));

    const QString outputPath = folder.filePath(QStringLiteral("zembrik.dat"));
    QProcess tool;
    // The tool takes the source path, then the output path.
    tool.start(QStringLiteral(MAKEQUESTIONS), {sourcePath, outputPath});
    // Waits up to 120 seconds for the tool to exit.
    QVERIFY(tool.waitForFinished(120000));
    const QString errors = QString::fromUtf8(tool.readAllStandardError());
    // A crash would leave exitCode meaningless, so the exit status is checked first.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(errors.contains(said), qPrintable(errors));
    QCOMPARE(tool.exitCode(), status);
    // On failure the folder may hold no entry at all starting with "zembrik.dat", hidden or system
    // files included.
    if (status != 0) {
        // Not the file, nor a part of it under a passing name.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("zembrik.dat*")},
                                               QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList());
        return;
    }
    QFile output(outputPath);
    QVERIFY(output.open(QIODevice::ReadOnly));
    // The tool must write exactly the bytes questionFile makes from the same source.
    QCOMPARE(output.readAll(), questionFile(parseQuestionSource(sourceOf(texts))));
#endif
}

// The committed data file must be what the committed source makes, and every
// picture it needs must be beside it, one the game shows.
void TestMakeQuestions::sampleQuestionFileMatchesItsSource()
{
    // QFINDTESTDATA returns an empty string when the path is not found, which the next check
    // catches.
    const QString sourcePath = QFINDTESTDATA("../tools/questions.txt");
    const QString dataPath = QFINDTESTDATA("../data/zembrik.dat");
    QVERIFY(!sourcePath.isEmpty() && !dataPath.isEmpty());
    QFile source(sourcePath);
    QFile data(dataPath);
    QVERIFY(source.open(QIODevice::ReadOnly) && data.open(QIODevice::ReadOnly));
    const QuestionSource questions = parseQuestionSource(source.readAll());
    QVERIFY2(questions.error.isEmpty(), qPrintable(questions.error));
    // The committed file is compared byte for byte with a fresh conversion of the committed
    // source.
    QVERIFY2(questionFile(questions) == data.readAll(), "data/zembrik.dat is stale: run makequestions");
    // Pictures are looked up in the data file's own folder, both prize and fixed ones.
    QStringList problems = prizePictureProblems(questions, QFileInfo(dataPath).absolutePath());
    problems += fixedPictureProblems(QFileInfo(dataPath).absolutePath());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// An application object, as the tool and the game have: image plugins are looked for as theirs are.
QTEST_GUILESS_MAIN(TestMakeQuestions)
#include "test_makequestions.moc"
