// Reading the comment file and the question file: every line into its own slot,
// exactly as stored, and every failure stopping the game screen's load before
// the window is seen.

#include "game/gamescreen.h"
#include "game/questionfile.h"
#include "game/textfile.h"
#include "game/lines.h"
#include "game/unscramble.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTest>

namespace {

// Line k of a file, distinct for every k, with blanks at both ends where a trim
// would show. Question lines are kept in whatever form they are written in.
QString commentLine(int k)
{
    return QStringLiteral(" comment %1  ").arg(k);
}

QStringList commentLines(int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines << commentLine(k);
    return lines;
}

// The order of the eight fields in each record, matching questionSlots.
const char *const kFieldNames[8] = {"quest", "ansa", "ansb", "ansc", "resa", "resb", "resc", "timeup"};

QString questionLine(int n, int field)
{
    // The blank mark sits between the field name and the question number, so a reader that turned
    // the mark into a blank would change the text.
    return QStringLiteral(" %1%2%3 ").arg(QLatin1String(kFieldNames[field]), QString(QChar(kBlankMark)),
                                          QString::number(n));
}

QStringList questionLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << questionLine(i / 8 + 1, i % 8);
    return lines;
}

QList<const GameState::Slots *> questionSlots(const GameState &state)
{
    // The order must match kFieldNames, so arrays[field] and kFieldNames[field] name the same
    // slots.
    return {&state.quest, &state.ansa, &state.ansb, &state.ansc,
            &state.resa, &state.resb, &state.resc, &state.timeup};
}

QStringList allLines(const QByteArray &content)
{
    QStringList lines;
    qsizetype position = 0;
    QByteArray line;
    // nextLine moves position past each line and its end and gives false once the content is used
    // up.
    while (nextLine(content, position, line))
        lines << QString::fromLatin1(line);
    return lines;
}

bool gameScreenSeen()
{
    // Loaded alone is not enough: the window must also be visible.
    return Form1.isLoaded() && Form1->isVisible();
}

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void lineEnds_data();
    void lineEnds();
    void commentsGoIntoTheirSlots();
    void bytesAboveAsciiDecodeAsWindows1252();
    void questionLinesGoIntoTheirSlots();
    void openingComment_data();
    void openingComment();
    void failureStopsLoadBeforeTheWindowShows_data();
    void failureStopsLoadBeforeTheWindowShows();
};

void TestFiles::lineEnds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"};
    QTest::newRow("lone CR") << QByteArray("one\rtwo\r") << QStringList{"one", "two"};
    QTest::newRow("lone LF") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("last line without end") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    // CR LF is one end but LF CR is two, so "d\n\re" gives "d", an empty line, and "e".
    QTest::newRow("mixed, LF CR is two ends")
        << QByteArray("a\r\nb\nc\rd\n\re") << QStringList{"a", "b", "c", "d", "", "e"};
    // The first CR ends "a" alone; the CR LF after it ends an empty line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringList{"", ""};
    QTest::newRow("blanks and tabs kept")
        << QByteArray("  two blanks  \r\n\t\r\n \r\n") << QStringList{"  two blanks  ", "\t", " "};
    // An end after the last line adds no empty line, and an empty file has none at all.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestFiles::lineEnds()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    // The line splitter alone, without any file.
    QCOMPARE(allLines(content), lines);

    // The same through the file reader: the given lines, then past the end.
    GameFixture fixture;
    fixture.write(QStringLiteral("lines.txt"), content);
    // The file is opened by bare name from the fixture's working directory.
    SequentialTextFile file(QStringLiteral("lines.txt"));
    for (const QString &line : lines)
        QCOMPARE(file.readLine(), line);
    // One read past the last line stops with a fatal failure naming the file; for the empty file
    // that is the first read.
    const auto failure = fatalMessage([&] { file.readLine(); });
    QVERIFY(failure);
    QVERIFY2(failure->contains(QLatin1String("past end of file")) && failure->contains(QLatin1String("lines.txt")),
             qPrintable(*failure));
}

void TestFiles::commentsGoIntoTheirSlots()
{
    GameFixture fixture;
    QStringList lines = commentLines(62); // two extra lines are never read
    // lines[9] is comment 10; an empty line stays an empty text.
    lines[9] = QString();                 // an empty comment is an empty text
    fixture.write(kCommentFileName, crlfLines(lines));

    SequentialTextFile file(kCommentFileName);
    readComments(file, gamestate);
    // Comment k comes from file line k; slot 0 is not filled and slots 61 and 62 stay empty.
    for (int k = 1; k <= 60; ++k)
        QCOMPARE(gamestate.comment[k], lines[k - 1]);
    QVERIFY(gamestate.comment[0].isEmpty());
    QVERIFY(gamestate.comment[61].isEmpty());
    QVERIFY(gamestate.comment[62].isEmpty());
    // The file is left open for the caller: the next line is line 61.
    QCOMPARE(file.readLine(), lines[60]);
}

void TestFiles::bytesAboveAsciiDecodeAsWindows1252()
{
    GameFixture fixture;
    QByteArray content = crlfLines(commentLines(60));
    // The prepended line becomes comment 1 and pushes the others down one; the 61st line is left
    // unread.
    content.prepend("\x80 \x81\x8a\x92\x9f \xa0\xe9\xff\r\n"); // comment 1
    fixture.write(kCommentFileName, content);

    SequentialTextFile file(kCommentFileName);
    readComments(file, gamestate);
    // 0x81, which Windows-1252 leaves undefined, comes through as U+0081 instead of failing.
    QCOMPARE(gamestate.comment[1], QString::fromUtf8("\u20ac \u0081\u0160\u2019\u0178 \u00a0\u00e9\u00ff"));
    QCOMPARE(gamestate.comment[1].at(0), QChar(0x20AC)); // 0x80 is the euro sign
}

void TestFiles::questionLinesGoIntoTheirSlots()
{
    GameFixture fixture;
    // 481 lines: the last is never read. Lines stay in the form written; the
    // blank mark is not turned into a blank.
    QStringList lines = questionLines(480) << QStringLiteral("extra");
    // Index 8 * 6 + 4 = 52: the seventh record, field 4, which is "resa".
    lines[8 * 6 + 4] = QString(); // resa of question 7 is empty
    fixture.write(kQuestionFileName, crlfLines(lines));

    // readQuestionFile opens the question file by its fixed name itself.
    readQuestionFile(gamestate);
    const auto arrays = questionSlots(gamestate);
    for (int n = 1; n <= 60; ++n) {
        for (int field = 0; field < 8; ++field) {
            const QString expected = lines[8 * (n - 1) + field];
            // QFAIL with a message naming the field and the question shows which slot went wrong.
            if ((*arrays[field])[n] != expected)
                QFAIL(qPrintable(QStringLiteral("%1(%2) is \"%3\", expected \"%4\"")
                                     .arg(QLatin1String(kFieldNames[field])).arg(n)
                                     .arg((*arrays[field])[n], expected)));
        }
    }
    // In every array slot 0 and slot 61 stay empty.
    for (const GameState::Slots *cells : arrays) {
        QVERIFY((*cells)[0].isEmpty());
        QVERIFY((*cells)[61].isEmpty());
    }
}

void TestFiles::openingComment_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("slot");
    // Second s picks slot s + 1: 0 gives 1, 9 gives 10 and 59 gives 60.
    QTest::newRow("second 00") << 0 << 1;
    QTest::newRow("second 09") << 9 << 10;
    QTest::newRow("second 59") << 59 << 60;
}

void TestFiles::openingComment()
{
    QFETCH(int, second);
    QFETCH(int, slot);

    GameState state;
    // Slots 0 to 100 hold distinct texts, so a pick one slot off shows at once.
    for (int k = 0; k <= 100; ++k)
        state.comment[k] = QStringLiteral("slot %1").arg(k);
    // The hour and minute differ from the fixture's clock; only the second counts.
    const QString clock = QStringLiteral("23:59:%1").arg(second, 2, 10, QLatin1Char('0'));
    // The leading :: is needed because the test method of the same name hides the free function.
    QCOMPARE(::openingComment(state, clock), state.comment[slot]);

    // The game screen shows it on the question panel when it loads.
    GameFixture fixture;
    fixture.write(kCommentFileName, crlfLines(commentLines(60)));
    // The load reads both files, so both must be complete even though only the comment is checked.
    fixture.write(kQuestionFileName, crlfLines(questionLines(480)));
    fixture.setSecond(second);
    Form1.show();
    // The caption keeps the blanks of the comment line; nothing trims it.
    QCOMPARE(Form1->question->caption(), commentLine(slot));
}

void TestFiles::failureStopsLoadBeforeTheWindowShows_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fault"); // "missing", "directory", a non-game file's kind or a line count
    QTest::addColumn<QString>("message");

    QTest::newRow("comment file missing") << kCommentFileName << "missing" << "File not found: zembrik.cmt";
    QTest::newRow("question file missing") << kQuestionFileName << "missing" << "File not found: zembrik.dat";
    QTest::newRow("comment file 59 lines") << kCommentFileName << "59" << "Input past end of file: zembrik.cmt";
    QTest::newRow("question file 479 lines") << kQuestionFileName << "479" << "Input past end of file: zembrik.dat";
    QTest::newRow("comment file empty") << kCommentFileName << "0" << "Input past end of file: zembrik.cmt";
    // Only the file name is checked, since what the open failure says beyond it is not fixed here.
    QTest::newRow("question file cannot be opened") << kQuestionFileName << "directory" << "zembrik.dat";
    QTest::newRow("comment file a fifo") << kCommentFileName << "fifo" << "Cannot open zembrik.cmt: not a regular file";
    QTest::newRow("question file a fifo") << kQuestionFileName << "fifo" << "Cannot open zembrik.dat: not a regular file";
    QTest::newRow("comment file a link to /dev/zero") << kCommentFileName << "zero" << "Cannot open zembrik.cmt: not a regular file";
    QTest::newRow("comment file larger than any game file") << kCommentFileName << "huge" << "Cannot open zembrik.cmt: larger than 64 MiB";
}

void TestFiles::failureStopsLoadBeforeTheWindowShows()
{
    QFETCH(QString, fileName);
    QFETCH(QString, fault);
    QFETCH(QString, message);

    GameFixture fixture;
    fixture.write(kCommentFileName, crlfLines(commentLines(60)));
    fixture.write(kQuestionFileName, crlfLines(questionLines(480)));
    const bool comments = fileName == kCommentFileName;
    if (fault == QLatin1String("missing")) {
        fixture.remove(fileName);
    } else if (fault == QLatin1String("directory")) {
        fixture.remove(fileName);
        // A directory takes the file's place, so the file exists by name but cannot be read as
        // one.
        QVERIFY(QDir(fixture.path(QString())).mkdir(fileName));
    } else if (fault == u"fifo" || fault == u"zero" || fault == u"huge") {
        fixture.placeNonGameFile(fileName, fault);
    } else {
        // A line count one short of a full file, or zero, makes reading run past the end.
        const int count = fault.toInt();
        fixture.write(fileName, crlfLines(comments ? commentLines(count) : questionLines(count)));
    }

    // The reading functions alone.
    const auto direct = fatalMessage([&] {
        if (comments) {
            // The comment file is opened here, while readQuestionFile opens its own.
            SequentialTextFile file(kCommentFileName);
            readComments(file, gamestate);
        } else {
            readQuestionFile(gamestate);
        }
    });
    QVERIFY2(direct, "reading did not fail");
    QVERIFY2(direct->contains(message), qPrintable(*direct));

    // The game screen's load: stopped with the same message, never seen.
    gamestate = GameState{};
    // The load must stop through the fatal hook; a screen that loaded cleanly fails the test.
    const auto shown = fatalMessage([] { Form1.show(); });
    QVERIFY2(shown, "the game screen loaded");
    // The load stops with the very message the reader gave.
    QCOMPARE(*shown, *direct);
    QVERIFY(!gameScreenSeen());
}

QTEST_MAIN(TestFiles)
#include "test_files.moc"
