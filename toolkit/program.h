#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's life outside any one window: how it ends, stops or fails, and
// the clock. Every outcome goes through a replaceable handler so that tests can
// watch it without the test process ending.
namespace tk {

// Thrown by the test handlers in place of ending the process.
struct Stopped {};
struct Fatal {
    QString message;
};

// The last loaded window was unloaded. Default: leave the event loop with status 0.
void setEndHandler(std::function<void()> handler);
// "End": stop at once, nothing after the call runs. Default: exit status 0.
// A replacement must not return (throw tk::Stopped instead).
void setStopHandler(std::function<void()> handler);
// An unhandled failure. Default: the message on standard error and in a message
// box in front of the windows, which stay in view as they are, frozen; exit
// status 1 once the box is answered. A replacement must not return (throw tk::Fatal).
void setFatalHandler(std::function<void(const QString &message)> handler);
// Puts the three defaults back.
void restoreDefaultHandlers();

void programEnded();
[[noreturn]] void stopProgram();
[[noreturn]] void fatal(const QString &message);

// The failures the program can meet, each with the message that names it.
QString fileNotFoundMessage(const QString &fileName);
[[noreturn]] void inputPastEndOfFile(const QString &fileName);
[[noreturn]] void typeMismatch(const QString &what);
[[noreturn]] void invalidArgument(const QString &what);

// True once a fatal failure is being reported: timers stop delivering ticks
// and windows take no close requests.
bool halted();

// Tests that call the timer handlers themselves hold the ticks, so that a slow
// run cannot slip a real tick in between two of theirs. Timers keep their
// state and schedule; only the ticks are not delivered.
void holdTimerTicks(bool held);
bool timerTicksHeld();

// The local time as "hh:mm:ss".
QString clockText();
void setClock(std::function<QString()> clock); // empty: the real clock

} // namespace tk
