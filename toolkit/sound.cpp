#include "sound.h"
#include "codepage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace tk {
namespace {

std::function<void(const QString &)> g_recorder;

// One sound at a time; each file is decoded once and kept ready.
class SoundPlayer
{
public:
    QSoundEffect *effectFor(const QString &fileName)
    {
        const QFileInfo file(fileName);
        if (!file.isFile())
            return nullptr;
        const QString path = file.absoluteFilePath();
        QSoundEffect *&effect = effects_[path];
        if (!effect) {
            effect = new QSoundEffect(QCoreApplication::instance());
            effect->setSource(QUrl::fromLocalFile(path));
        }
        return effect;
    }

    bool play(const QString &fileName)
    {
        if (current_)
            current_->stop();
        current_ = effectFor(fileName);
        if (!current_)
            return false;
        current_->play();
        return current_->status() != QSoundEffect::Error;
    }

private:
    QHash<QString, QSoundEffect *> effects_;
    QSoundEffect *current_ = nullptr;
};

SoundPlayer &player()
{
    static SoundPlayer instance;
    return instance;
}

} // namespace

bool sndPlaySoundA(const char *fileName, std::uint32_t /*flags: always played asynchronously*/)
{
    const QString name = fromCodePage(QByteArray(fileName));
    if (g_recorder) {
        g_recorder(name);
        return true;
    }
    return player().play(name);
}

void setSoundRecorder(std::function<void(const QString &)> recorder)
{
    g_recorder = std::move(recorder);
}

void playSound(const QString &fileName)
{
    const QByteArray name = toCodePage(fileName);
    sndPlaySoundA(name.constData(), SND_ASYNC);
}

} // namespace tk
