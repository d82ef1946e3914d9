#pragma once

#include "game/gamestate.h"
#include "toolkit/program.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <span>

class QWidget;
namespace tk {
class PictureBox;
}

// A scratch working directory holding a copy of the sample game set, with the
// program's end, stop, fatal failures, clock and sound caught for the test,
// and the timers' own ticks held: a test calls the timer handlers itself.
// Each test function makes its own; the destructor unloads every window, puts
// the handlers back and clears the game state.
class GameFixture
{
public:
    GameFixture();
    ~GameFixture();

    QString path(const QString &fileName) const { return dir_.filePath(fileName); }
    void write(const QString &fileName, const QByteArray &content) const;
    void remove(const QString &fileName) const;
    // Puts something that is no game file in the file's place: "fifo" (a named
    // pipe nobody writes to), "zero" (a link to the endless /dev/zero) or "huge"
    // (a regular file larger than any game file).
    void placeNonGameFile(const QString &fileName, const QString &kind) const;

    // Pins the clock at the given second of the minute.
    void setSecond(int second);

    bool ended = false;   // the last window was unloaded
    QStringList sounds;   // files handed to the sound call, in order

private:
    QTemporaryDir dir_;
    QString previousDir_;
};

// Runs the call and gives the message of the fatal failure it stopped with;
// none when it returned normally.
std::optional<QString> fatalMessage(const std::function<void()> &call);
// True when the call stopped the program at once.
bool stopsProgram(const std::function<void()> &call);

// Unloads every window still loaded and deletes them.
void unloadAllForms();
// The desktop asks the window to close, as a window manager's close button does.
void requestClose(QWidget *window);

// A question file of the given records, each eight clear texts, written in
// stored form with CR LF line ends.
QByteArray storedQuestionFile(const QList<QStringList> &records);
// Lines joined with CR LF after each.
QByteArray crlfLines(const QStringList &lines);

// "Comment 1" to "Comment 60": a distinct line for every comment slot.
QStringList numberedComments();
// Writes zembrik.dat holding record(n), eight clear texts, for questions 1 to
// 60, and zembrik.cmt holding numberedComments().
void writeGameFiles(const GameFixture &fixture, const std::function<QStringList(int)> &record);
// How many questions are marked asked.
int askedCount();

// Pictures are plain blocks of colour written by the test, and a box's picture
// is told by its whole content, not by a sample pixel.

// An image of one colour.
QImage filled(QSize size, const QColor &colour);
// The image's file content in the given format.
QByteArray encoded(const QImage &image, const char *format = "BMP");
// Writes a BMP picture file of one colour, 24 x 30 pixels unless said.
void writePicture(const GameFixture &fixture, const QString &fileName, const QColor &colour,
                  QSize size = {24, 30});
// True when the picture has the very pixels of the image.
bool samePicture(const QPixmap &picture, const QImage &image);

// The characters that have a digit picture "<c>.img": the ten digits and the minus.
extern const QString kDigitCharacters;
// The digit picture written for c: 24 x 30 pixels of a colour of its own.
QImage digitPicture(QChar c);
// Writes the digit picture of every digit character.
void writeDigitPictures(const GameFixture &fixture);
// What a row of digit boxes shows: per box the character whose digit picture it
// holds, "L" for the built-in LED zero and "?" for anything else.
QString shownDigits(std::span<tk::PictureBox *const> boxes);
