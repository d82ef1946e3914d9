// The question-file authoring conversion: what it writes must unscramble back to
// its clear source, and a malformed source, or one whose prize outcomes would stop
// the game, must be refused with its place named.

#include "game/unscramble.h"
#include "tools/questionsource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <QTest>

namespace {

// 480 clear texts: records 1 and 2 hold the awkward ones, the rest are plain.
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
            texts.append(QStringLiteral("Record %1 line %2").arg(record).arg(line));
    // Empty texts: an answer, a wrong outcome and a time-up text.
    for (const int line : {3, 7, 8})
        texts[kLinesPerRecord + line - 1].clear();
    return texts;
}

QByteArray sourceOf(const QStringList &texts, const char *lineEnd = "\n")
{
    QByteArray source = "# comment about the format\n# another\n\n";
    source.replace("\n", lineEnd);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0 && i % kLinesPerRecord == 0)
            source.append(lineEnd);
        source.append(texts.at(i).isEmpty() ? kEmptyTextLine.toUtf8() : texts.at(i).toUtf8());
        source.append(lineEnd);
    }
    return source;
}

} // namespace

class TestMakeQuestions : public QObject
{
    Q_OBJECT

private slots:
    void storedFileComesBackToSource_data();
    void storedFileComesBackToSource();
    void refusesBadSource_data();
    void refusesBadSource();
    void namesPrizePicturesNotThere();
    void sampleQuestionFileMatchesItsSource();
};

void TestMakeQuestions::storedFileComesBackToSource_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF source") << QByteArray("\n");
    QTest::newRow("CR LF source") << QByteArray("\r\n");
}

void TestMakeQuestions::storedFileComesBackToSource()
{
    QFETCH(QByteArray, lineEnd);
    const QStringList texts = clearTexts();
    QString error;
    const QByteArray file = makeQuestionFile(sourceOf(texts, lineEnd.constData()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QVERIFY(file.endsWith("\r\n"));
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();
    QCOMPARE(lines.size(), kQuestionRecords * kLinesPerRecord);

    QStringDecoder windows1252("windows-1252");
    QVERIFY(windows1252.isValid());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        QVERIFY2(line.endsWith('\r'), qPrintable(QString::number(i + 1)));
        line.chop(1);
        QString text = windows1252(line);
        QVERIFY(!windows1252.hasError());
        QVERIFY2(!text.contains(u' '), "blanks are written as the blank mark");
        if (texts.at(i).contains(QStringLiteral("fox")))
            QVERIFY2(!text.contains(QStringLiteral("fox")), "letters are disguised");
        unscramble(text);
        QCOMPARE(text, texts.at(i));
    }
    // The marks and prize points read the same before unscrambling.
    QVERIFY(lines.at(4).startsWith("@#0250"));
    QCOMPARE(lines.at(5), QByteArray("**\r"));
    QCOMPARE(lines.at(kLinesPerRecord + 2), QByteArray("\r"));
}

void TestMakeQuestions::refusesBadSource_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");

    const QStringList good = clearTexts();

    QStringList tilde = good;
    tilde[11 * kLinesPerRecord + 5] = QStringLiteral("No,") + QChar(kBlankMark) + QStringLiteral("it was Lyon.");
    QTest::newRow("blank mark in a text") << sourceOf(tilde) << QStringLiteral("record 12, line 6");

    QTest::newRow("59 records")
        << sourceOf(good.mid(0, 59 * kLinesPerRecord)) << QStringLiteral("59 records, 60 needed");

    QStringList extra = good;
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
    const qsizetype gap = doubleGap.indexOf("\n\nRecord 3 line 1");
    doubleGap.insert(gap, "\n");
    QTest::newRow("two empty lines between records")
        << doubleGap << QStringLiteral("more than one empty line");

    QTest::newRow("not UTF-8") << (QByteArray("\xE9t\xE9\n") + sourceOf(good))
                               << QStringLiteral("source line 1");
}

void TestMakeQuestions::refusesBadSource()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    QString error;
    const QByteArray file = makeQuestionFile(source, &error);
    QVERIFY(file.isEmpty());
    QVERIFY2(error.contains(expected), qPrintable(error));
}

void TestMakeQuestions::namesPrizePicturesNotThere()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *file : {"piano.img", "car.img"}) {
        QFile picture(folder.filePath(QString::fromLatin1(file)));
        QVERIFY(picture.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("bike.img")));  // a folder, no picture

    QStringList texts = clearTexts();
    texts[4] = QStringLiteral("@#0250piano.img");
    texts[kLinesPerRecord + 4] = QStringLiteral("@#0100Piano.img");
    texts[2 * kLinesPerRecord + 5] = QStringLiteral("@#0100nosuch.img");
    texts[3 * kLinesPerRecord + 6] = QStringLiteral("@#0100bike.img");
    texts[4 * kLinesPerRecord + 4] = QStringLiteral("@#0100car.img");
    const QuestionSource source = parseQuestionSource(sourceOf(texts));
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));

    const QString where = QDir::toNativeSeparators(QDir(folder.path()).absolutePath());
    const QStringList expected = {
        QStringLiteral("record 2, line 5 (source line 17): prize picture \"Piano.img\" is not in %1, "
                       "but \"piano.img\" is: the name must match the file's exactly").arg(where),
        QStringLiteral("record 3, line 6 (source line 27): prize picture \"nosuch.img\" is not in %1").arg(where),
        QStringLiteral("record 4, line 7 (source line 37): prize picture \"bike.img\" is not in %1").arg(where),
    };
    QCOMPARE(missingPrizePictures(source, folder.path()), expected);
}

// The committed data file must be what the committed source makes, and every
// prize picture it names must be beside it.
void TestMakeQuestions::sampleQuestionFileMatchesItsSource()
{
    const QString sourcePath = QFINDTESTDATA("../tools/questions.txt");
    const QString dataPath = QFINDTESTDATA("../data/zembrik.dat");
    QVERIFY(!sourcePath.isEmpty() && !dataPath.isEmpty());
    QFile source(sourcePath);
    QFile data(dataPath);
    QVERIFY(source.open(QIODevice::ReadOnly) && data.open(QIODevice::ReadOnly));
    const QuestionSource questions = parseQuestionSource(source.readAll());
    QVERIFY2(questions.error.isEmpty(), qPrintable(questions.error));
    QVERIFY2(questionFile(questions) == data.readAll(), "data/zembrik.dat is stale: run makequestions");
    const QStringList missing = missingPrizePictures(questions, QFileInfo(dataPath).absolutePath());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestMakeQuestions)
#include "test_makequestions.moc"
