#include "toolkit/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTime>
#include <cstdio>
#include <unistd.h>

namespace tk {
namespace {

bool g_halted = false;
bool g_ticksHeld = false;
std::function<void()> g_end;
std::function<void()> g_stop;
std::function<void(const QString &)> g_fatal;
std::function<QString()> g_clock;

void defaultEnd()
{
    QCoreApplication::exit(0);
}

[[noreturn]] void defaultStop()
{
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}

// Nobody can answer a message box on these platforms, so the message goes to
// standard error only.
bool canShowMessageBox()
{
    const QString platform = QGuiApplication::platformName();
    return qobject_cast<QApplication *>(QCoreApplication::instance())
           && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

[[noreturn]] void defaultFatal(const QString &message)
{
    g_halted = true;
    std::fprintf(stderr, "zembrik: %s\n", qPrintable(message));
    std::fflush(stderr);
    // The windows stay in view as the failure left them, frozen: timers deliver
    // no ticks once halted, and the box is modal to the whole program, so no key
    // or click reaches them while it is up.
    if (canShowMessageBox()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Zembrik"), message);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    _exit(1);
}

} // namespace

void setEndHandler(std::function<void()> handler) { g_end = std::move(handler); }
void setStopHandler(std::function<void()> handler) { g_stop = std::move(handler); }
void setFatalHandler(std::function<void(const QString &)> handler) { g_fatal = std::move(handler); }

void restoreDefaultHandlers()
{
    g_end = nullptr;
    g_stop = nullptr;
    g_fatal = nullptr;
    g_halted = false;
}

void programEnded()
{
    if (g_end)
        g_end();
    else
        defaultEnd();
}

void stopProgram()
{
    if (g_stop)
        g_stop();
    defaultStop();
}

void fatal(const QString &message)
{
    if (g_fatal)
        g_fatal(message);
    defaultFatal(message);
}

QString fileNotFoundMessage(const QString &fileName)
{
    return QStringLiteral("File not found: %1").arg(fileName);
}

void inputPastEndOfFile(const QString &fileName)
{
    fatal(QStringLiteral("Input past end of file: %1").arg(fileName));
}

void typeMismatch(const QString &what)
{
    fatal(QStringLiteral("Type mismatch: %1").arg(what));
}

void invalidArgument(const QString &what)
{
    fatal(QStringLiteral("Invalid procedure call or argument: %1").arg(what));
}

bool halted()
{
    return g_halted;
}

void holdTimerTicks(bool held)
{
    g_ticksHeld = held;
}

bool timerTicksHeld()
{
    return g_ticksHeld;
}

QString clockText()
{
    if (g_clock)
        return g_clock();
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

void setClock(std::function<QString()> clock)
{
    g_clock = std::move(clock);
}

} // namespace tk
