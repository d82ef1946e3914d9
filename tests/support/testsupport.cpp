#include "testsupport.h"

#include "toolkit/codepage.h"
#include "toolkit/form.h"
#include "toolkit/sound.h"
#include "toolkit/twips.h"
#include "unscramble.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QTest>

GameFixture::GameFixture()
    : previousDir_(QDir::currentPath())
{
    QDirIterator files(QStringLiteral(ZEMBRIK_DATA_DIR), QDir::Files);
    while (files.hasNext()) {
        const QString source = files.next();
        QFile::copy(source, dir_.filePath(files.fileName()));
    }
    QDir::setCurrent(dir_.path());
    gamestate = GameState{};
    tk::setEndHandler([this] { ended = true; });
    tk::setStopHandler([] { throw tk::Stopped{}; });
    tk::setFatalHandler([](const QString &message) { throw tk::Fatal{message}; });
    tk::setSoundRecorder([this](const QString &name) { sounds << name; });
    setSecond(0);
}

GameFixture::~GameFixture()
{
    unloadAllForms();
    tk::restoreDefaultHandlers();
    tk::setClock(nullptr);
    tk::setSoundRecorder(nullptr);
    tk::setScreenSizeOverride({});
    gamestate = GameState{};
    QDir::setCurrent(previousDir_);
}

void GameFixture::write(const QString &fileName, const QByteArray &content) const
{
    QFile file(path(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(fileName));
    file.write(content);
}

void GameFixture::remove(const QString &fileName) const
{
    QFile::remove(path(fileName));
}

void GameFixture::setSecond(int second)
{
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString stored(const QString &clear)
{
    QString text;
    for (const QChar c : clear) {
        const char16_t u = c.unicode();
        const bool upper = u >= u'A' && u <= u'Z';
        const bool lower = u >= u'a' && u <= u'z';
        if (upper || lower) {
            const char wanted = char(upper ? u : u - u'a' + u'A');
            const int storedIndex = int(std::string_view(kStoredToClear).find(wanted));
            text += QChar(char16_t((upper ? u'A' : u'a') + storedIndex));
        } else if (u == u' ') {
            text += QChar(kBlankMark);
        } else {
            text += c;
        }
    }
    return text;
}

QByteArray crlfLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += tk::toCodePage(line) + "\r\n";
    return bytes;
}

QByteArray storedQuestionFile(const QList<QStringList> &records)
{
    QStringList lines;
    for (const QStringList &record : records)
        for (const QString &text : record)
            lines << stored(text);
    return crlfLines(lines);
}
