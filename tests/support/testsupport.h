#pragma once

#include "gamestate.h"
#include "toolkit/program.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// A scratch working directory holding a copy of the sample game set, with the
// program's end, stop, fatal failures, clock and sound caught for the test.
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

// A question file of the given records, each eight clear texts, written in
// stored form with CR LF line ends.
QByteArray storedQuestionFile(const QList<QStringList> &records);
// The stored form of a clear text.
QString stored(const QString &clear);
// Lines joined with CR LF after each.
QByteArray crlfLines(const QStringList &lines);
