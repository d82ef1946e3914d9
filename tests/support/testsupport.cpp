/*
 * Gives each test a scratch copy of the sample game set as the working directory, with the
 * toolkit's end, stop, fatal, clock and sound hooks replaced so that a test can watch them. The
 * constructor installs the hooks and the destructor unloads every window before putting the
 * defaults back. The stop and fatal hooks throw tk::Stopped and tk::Fatal, which only stopsProgram
 * and fatalMessage catch, so those two need a live fixture. The other helpers build game files in
 * stored form with CR LF ends and one-colour pictures, and read a row of digit boxes back by
 * comparing whole pixel contents.
 */
#include "tests/support/testsupport.h"

#include "toolkit/codepage.h"
#include "toolkit/controls.h"
#include "toolkit/files.h"
#include "toolkit/form.h"
#include "toolkit/pictures.h"
#include "toolkit/sound.h"
#include "toolkit/twips.h"
#include "game/questionfile.h"
#include "game/unscramble.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <sys/stat.h>

GameFixture::GameFixture()
    : previousDir_(QDir::currentPath())
{
    // Only plain files at the top level of the data directory are copied; subdirectories are not
    // walked.
    QDirIterator files(QStringLiteral(ZEMBRIK_DATA_DIR), QDir::Files);
    while (files.hasNext()) {
        const QString source = files.next();
        QFile::copy(source, dir_.filePath(files.fileName()));
    }
    // The game opens its files by bare name, so from here they resolve inside the scratch copy.
    QDir::setCurrent(dir_.path());
    gamestate = GameState{};
    tk::setEndHandler([this] { ended = true; });
    // Neither exception is caught inside the toolkit's calls shown here; a test that does not wrap
    // the call in stopsProgram or fatalMessage ends with the exception.
    tk::setStopHandler([] { throw tk::Stopped{}; });
    tk::setFatalHandler([](const QString &message) { throw tk::Fatal{message}; });
    tk::setSoundRecorder([this](const QString &name) { sounds << name; });
    // With ticks held, no timer handler runs by itself between the test's own steps.
    tk::holdTimerTicks(true);
    // The clock starts at 12:34:00, so the second-dependent choices the game makes are fixed
    // unless a test calls setSecond.
    setSecond(0);
}

GameFixture::~GameFixture()
{
    // Windows are unloaded while the end hook still points at this fixture; unloadAllForms first
    // swaps it for a no-op, so the lambda capturing this never runs during teardown.
    unloadAllForms();
    tk::restoreDefaultHandlers();
    tk::holdTimerTicks(false);
    tk::setClock(nullptr);
    tk::setSoundRecorder(nullptr);
    tk::setScreenSizeOverride({});
    gamestate = GameState{};
    // The working directory is restored last, after every window that might read files has gone.
    QDir::setCurrent(previousDir_);
}

void GameFixture::write(const QString &fileName, const QByteArray &content) const
{
    QFile file(path(fileName));
    // Truncate lets a test overwrite a file copied from the sample set; an open failure aborts the
    // whole test run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(fileName));
    file.write(content);
}

void GameFixture::remove(const QString &fileName) const
{
    QFile::remove(path(fileName));
}

void GameFixture::placeNonGameFile(const QString &fileName, const QString &kind) const
{
    // Removed first because mkfifo and QFile::link both fail on a name that already exists.
    remove(fileName);
    const QByteArray at = QFile::encodeName(path(fileName));
    bool made = false;
    if (kind == QLatin1String("fifo")) {
        made = ::mkfifo(at.constData(), 0600) == 0;
    } else if (kind == QLatin1String("zero")) {
        made = QFile::link(QStringLiteral("/dev/zero"), path(fileName));
    } else if (kind == QLatin1String("huge")) {
        QFile file(path(fileName));
        made = file.open(QIODevice::WriteOnly) && file.resize(tk::kMaxFileBytes + 1); // sparse: no disk used
    }
    // An unknown kind leaves made false and also aborts the run.
    if (!made)
        qFatal("cannot make %s a %s", qPrintable(fileName), qPrintable(kind));
}

void GameFixture::setSecond(int second)
{
    // Second 5 gives "12:34:05": width 2, base 10, padded with '0'.
    const QString clock = QStringLiteral("12:34:%1").arg(second, 2, 10, QLatin1Char('0'));
    tk::setClock([clock] { return clock; });
}

std::optional<QString> fatalMessage(const std::function<void()> &call)
{
    try {
        call();
    } catch (const tk::Fatal &failure) {
        return failure.message;
    }
    return std::nullopt;
}

bool stopsProgram(const std::function<void()> &call)
{
    try {
        call();
    } catch (const tk::Stopped &) {
        return true;
    }
    return false;
}

void unloadAllForms()
{
    tk::setEndHandler([] {});
    for (tk::Form *form : tk::loadedForms())
        tk::unloadForm(form);
    // Posted deferred deletions are delivered now, so the unloaded windows are destroyed before
    // the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void requestClose(QWidget *window)
{
    // The window must have been shown: windowHandle() is null until its native window exists.
    window->windowHandle()->close();
}

QByteArray crlfLines(const QStringList &lines)
{
    QByteArray bytes;
    // Every line gets its CR LF, the last included; an empty list gives an empty array.
    for (const QString &line : lines)
        bytes += tk::toCodePage(line) + "\r\n";
    return bytes;
}

QByteArray storedQuestionFile(const QList<QStringList> &records)
{
    QStringList lines;
    for (const QStringList &record : records)
        for (const QString &text : record)
            lines << scramble(text);
    return crlfLines(lines);
}

QStringList numberedComments()
{
    QStringList comments;
    for (int k = 1; k <= kCommentCount; ++k)
        comments << QStringLiteral("Comment %1").arg(k);
    return comments;
}

void writeGameFiles(const GameFixture &fixture, const std::function<QStringList(int)> &record)
{
    QList<QStringList> records;
    for (int n = 1; n <= kQuestionCount; ++n)
        records << record(n);
    fixture.write(kQuestionFileName, storedQuestionFile(records));
    fixture.write(kCommentFileName, crlfLines(numberedComments()));
}

int askedCount()
{
    // Only entries equal to exactly "Y" count.
    return int(std::count(gamestate.asked.begin(), gamestate.asked.end(), QStringLiteral("Y")));
}

QImage filled(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of save is not checked; a format Qt cannot write leaves bytes empty.
    image.save(&buffer, format);
    return bytes;
}

void writePicture(const GameFixture &fixture, const QString &fileName, const QColor &colour, QSize size)
{
    fixture.write(fileName, encoded(filled(size, colour)));
}

bool samePicture(const QPixmap &picture, const QImage &image)
{
    // Both sides are brought to RGB32, so a picture decoded in another pixel format still matches
    // when its pixels are the same; sizes must match too.
    return picture.toImage().convertToFormat(QImage::Format_RGB32) == image.convertToFormat(QImage::Format_RGB32);
}

const QString kDigitCharacters = QStringLiteral("0123456789-");

QImage digitPicture(QChar c)
{
    // The hue is the character's index times 32: '0' gives 0, '9' gives 288 and '-' at index 10
    // gives 320, so all eleven colours differ.
    return filled({24, 30}, QColor::fromHsv(int(kDigitCharacters.indexOf(c)) * 32, 255, 230));
}

void writeDigitPictures(const GameFixture &fixture)
{
    for (const QChar c : kDigitCharacters)
        fixture.write(c + QStringLiteral(".img"), encoded(digitPicture(c)));
}

QString shownDigits(std::span<tk::PictureBox *const> boxes)
{
    const QImage led0 = tk::builtInPicture(QStringLiteral(":/pictures/led0.bmp")).toImage();
    QString text;
    for (const tk::PictureBox *box : boxes) {
        QChar shown = u'?';
        // The colours are distinct, so at most one character matches.
        for (const QChar c : kDigitCharacters)
            if (samePicture(box->picture(), digitPicture(c)))
                shown = c;
        // Tested after the digits, so a box holding the built-in LED zero shows "L".
        if (samePicture(box->picture(), led0))
            shown = u'L';
        text += shown;
    }
    return text;
}
