// The committed pictures and sounds are what the generators in tools/ make: drawpictures and
// makesounds write into a scratch folder, and every file they write is compared byte for byte
// with the one in the tree.
//
// Files that our own writers make from arithmetic alone (the sounds, the LED digits, the arrow
// pointer) are compared on every machine. The pictures that Qt's painter draws or its PNG
// encoder writes follow the Qt library, the processor's code paths and the fonts: they are
// compared where drawpictures describes this machine as tools/drawpictures/madewith.txt
// recorded the machine they were made on, and elsewhere each is skipped with the reason.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTree = QStringLiteral(ZEMBRIK_SOURCE_DIR);
const QString kMadeWith = QStringLiteral("tools/drawpictures/madewith.txt");

// Written by the generators' own code, never by Qt's painter, encoders or fonts.
bool byOwnWriters(const QString &file)
{
    static const QRegularExpression own(QStringLiteral(
        "^(data/[^/]+\\.snd|data/[0-9-]\\.img|pictures/led0\\.bmp|pictures/arrow\\.ico)$"));
    return own.match(file).hasMatch();
}

// Files in the tree's data/ that no generator makes: written by hand or by makequestions.
bool madeElsewhere(const QString &file)
{
    return file == QLatin1String("data/zembrik.cmt") || file == QLatin1String("data/zembrik.dat");
}

QStringList filesUnder(const QString &root)
{
    QStringList files;
    for (const QString &folder : {QStringLiteral("pictures"), QStringLiteral("data")}) {
        QDirIterator it(root + QLatin1Char('/') + folder, QDir::Files);
        while (it.hasNext()) {
            it.next();
            files << folder + QLatin1Char('/') + it.fileName();
        }
    }
    files.sort();
    return files;
}

QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(%1 unreadable: %2)").arg(path, file.errorString())};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestGenerated : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownWriters_data() { rows(false); }
    void ownWriters() { compare(); }
    void paintedByQt_data() { rows(true); }
    void paintedByQt();
    void noneStale();

private:
    void generate(const QString &program);
    void rows(bool paintedByQt);
    void compare();

    QTemporaryDir made_;
    QStringList files_; // what the generators wrote under pictures/ and data/
    QString closedGate_; // why the pictures Qt paints cannot be compared here; empty if they can
};

void TestGenerated::generate(const QString &program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {made_.path()});
    QVERIFY2(process.waitForFinished(-1),
             qPrintable(program + QLatin1String(": ") + process.errorString()));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(program + QLatin1String(" failed: ") +
                        QString::fromLocal8Bit(process.readAll())));
}

void TestGenerated::initTestCase()
{
    QVERIFY2(made_.isValid(), qPrintable(made_.errorString()));
    generate(QStringLiteral(DRAWPICTURES));
    generate(QStringLiteral(MAKESOUNDS));
    if (QTest::currentTestFailed())
        return;
    files_ = filesUnder(made_.path());
    QVERIFY(!files_.isEmpty());

    const QStringList then = lines(kTree + QLatin1Char('/') + kMadeWith);
    const QStringList here = lines(made_.filePath(kMadeWith));
    QStringList differences;
    for (const QString &line : then)
        if (!here.contains(line))
            differences << QStringLiteral("made with \"%1\"").arg(line);
    for (const QString &line : here)
        if (!then.contains(line))
            differences << QStringLiteral("this machine gives \"%1\"").arg(line);
    if (!differences.isEmpty())
        closedGate_ = QStringLiteral("painted by Qt, and this machine differs from the one it "
                                     "was made on (%1): %2")
                          .arg(kMadeWith, differences.join(QLatin1String("; ")));
}

void TestGenerated::rows(bool paintedByQt)
{
    QTest::addColumn<QString>("file");
    for (const QString &file : std::as_const(files_))
        if (byOwnWriters(file) != paintedByQt)
            QTest::newRow(qPrintable(file)) << file;
}

void TestGenerated::compare()
{
    QFETCH(QString, file);
    QFile made(made_.filePath(file));
    QVERIFY2(made.open(QIODevice::ReadOnly), qPrintable(made.errorString()));
    QFile kept(kTree + QLatin1Char('/') + file);
    QVERIFY2(kept.open(QIODevice::ReadOnly),
             qPrintable(file + QLatin1String(" is made by the generators but not in the tree")));
    const QByteArray madeBytes = made.readAll(), keptBytes = kept.readAll();
    if (madeBytes == keptBytes)
        return;
    qsizetype at = 0;
    while (at < madeBytes.size() && at < keptBytes.size() && madeBytes[at] == keptBytes[at])
        ++at;
    QFAIL(qPrintable(QStringLiteral("%1 is not what the generators make: %2 bytes in the tree, "
                                    "%3 made, first difference at byte %4. Run "
                                    "build/tools/drawpictures . and build/tools/makesounds . "
                                    "in the tree and commit what they write.")
                         .arg(file)
                         .arg(keptBytes.size())
                         .arg(madeBytes.size())
                         .arg(at)));
}

void TestGenerated::paintedByQt()
{
    if (!closedGate_.isEmpty()) {
        QFETCH(QString, file);
        // Which files the tree holds depends on no machine.
        QVERIFY2(QFile::exists(kTree + QLatin1Char('/') + file),
                 qPrintable(file + QLatin1String(" is made by the generators but not in the tree")));
        QSKIP(qPrintable(file + QLatin1String(" not compared: ") + closedGate_));
    }
    compare();
}

// The tree holds no picture or sound that the generators no longer make.
void TestGenerated::noneStale()
{
    QStringList stale;
    for (const QString &file : filesUnder(kTree))
        if (!madeElsewhere(file) && !files_.contains(file))
            stale << file;
    QVERIFY2(stale.isEmpty(),
             qPrintable(QLatin1String("no generator makes ") + stale.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(TestGenerated)
#include "test_generated.moc"
