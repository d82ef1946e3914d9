// unscramble: letters through the one table with their case kept, the blank
// mark to a blank, everything else untouched, the length kept.

#include "game/unscramble.h"
#include "tests/support/testsupport.h"

#include <QSet>
#include <QTest>

namespace {

// Takes the string by value because unscramble rewrites its argument in place. The caller's string
// stays as it was, and the result comes back as the return value.
QString unscrambled(QString text)
{
    unscramble(text);
    return text;
}

// Builds count copies of the blank mark, so the rows below never spell the mark out. blankMarks(4)
// gives four marks, which must come out as four blanks.
QString blankMarks(int count)
{
    return QString(count, QChar(kBlankMark));
}

} // namespace

class TestUnscramble : public QObject
{
    Q_OBJECT

private slots:
    void charactersOtherThanLettersAndMark_data();
    void charactersOtherThanLettersAndMark();
    void blankMarksBecomeBlanks_data();
    void blankMarksBecomeBlanks();
    void everyLetterKeepsItsCaseAndSharesItsClearLetter();
    void tableIsOneToOne();
    void storedFormComesBack_data();
    void storedFormComesBack();
};

// No row holds a letter or the blank mark, so unscramble must hand back the very same string. The
// empty row checks that zero length passes through.
void TestUnscramble::charactersOtherThanLettersAndMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("right mark") << QStringLiteral("**");
    QTest::newRow("prize mark and points") << QStringLiteral("@#0250");
    QTest::newRow("digits") << QStringLiteral("0123456789");
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("punctuation") << QStringLiteral(".,;:!?'\"()[]{}<>/\\|-_+=&%$^`");
    // Accented letters count as characters above 127, not as letters: only A to Z and a to z are
    // expected to go through the table.
    QTest::newRow("above 127") << QString::fromUtf8("\u00e9\u00c9\u00fc\u20ac\u2019\u0160\u00ff\u00a0");
    QTest::newRow("tab and control") << QStringLiteral("\t\x01\x7f");
}

void TestUnscramble::charactersOtherThanLettersAndMark()
{
    QFETCH(QString, text);
    QCOMPARE(unscrambled(text), text);
}

void TestUnscramble::blankMarksBecomeBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clear");
    const QString m = blankMarks(1);
    QTest::newRow("only marks") << blankMarks(4) << QStringLiteral("    ");
    QTest::newRow("at start and end") << m + QStringLiteral("12") + m << QStringLiteral(" 12 ");
    QTest::newRow("between marks and digits") << QStringLiteral("**") + m + QStringLiteral("5") << QStringLiteral("** 5");
}

void TestUnscramble::blankMarksBecomeBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, clear);
    QCOMPARE(unscrambled(text), clear);
}

// For each of the 26 letters, the capital and the small form are unscrambled apart. If A comes out
// as some capital X, then a must come out as x, and neither may leave its own case.
void TestUnscramble::everyLetterKeepsItsCaseAndSharesItsClearLetter()
{
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString upper = unscrambled(QString(QChar(letter)));
        const QString lower = unscrambled(QString(QChar(char16_t(letter - u'A' + u'a'))));
        QCOMPARE(upper.size(), 1);
        QCOMPARE(lower.size(), 1);
        QVERIFY2(upper.at(0) >= u'A' && upper.at(0) <= u'Z', qPrintable(upper));
        QVERIFY2(lower.at(0) >= u'a' && lower.at(0) <= u'z', qPrintable(lower));
        QCOMPARE(lower, upper.toLower());
    }
}

void TestUnscramble::tableIsOneToOne()
{
    const QString stored = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString upper = unscrambled(stored);
    const QString lower = unscrambled(stored.toLower());

    // The outputs are letters, as the test above checks, so 26 different ones from 26 inputs make
    // the table a one-to-one shuffle of the alphabet in each case.
    QCOMPARE(QSet<QChar>(upper.begin(), upper.end()).size(), 26);
    QCOMPARE(QSet<QChar>(lower.begin(), lower.end()).size(), 26);
    QVERIFY2(upper != stored, "the table leaves every letter as it is: nothing is disguised");
    // The clear letter depends on the stored one alone, not on its place.
    QCOMPARE(unscrambled(QStringLiteral("QQ") + stored + QStringLiteral("QQ")).mid(2, 26), upper);
}

void TestUnscramble::storedFormComesBack_data()
{
    QTest::addColumn<QString>("clear");
    QTest::newRow("pangram")
        << QStringLiteral("The Quick Brown Fox Jumps Over The Lazy Dog?");
    QTest::newRow("blanks at both ends") << QStringLiteral("  around  ");
    QTest::newRow("right outcome") << QStringLiteral("**Right! It is Paris.");
    QTest::newRow("prize outcome") << QStringLiteral("@#0250car.img");
    QTest::newRow("mixed characters")
        << QString::fromUtf8("Caf\u00e9 \u20ac5 \u2014 100% \"na\u00efve\"\tend");
}

void TestUnscramble::storedFormComesBack()
{
    QFETCH(QString, clear);
    // The clear text is put into its stored form first. Storing must keep the length, and
    // unscrambling must give the clear text back, blanks and all.
    const QString text = scramble(clear);
    QCOMPARE(text.size(), clear.size());
    QCOMPARE(unscrambled(text), clear);

    // A blank may also be stored as a blank.
    QString withBlanks = text;
    // Turning every blank mark into a real blank must not change the result, since unscramble
    // leaves a blank as a blank.
    withBlanks.replace(QChar(kBlankMark), QLatin1Char(' '));
    QCOMPARE(unscrambled(withBlanks), clear);
}

QTEST_MAIN(TestUnscramble)
#include "test_unscramble.moc"
