#include "toolkit/sound.h"
#include "toolkit/codepage.h"
#include "toolkit/files.h"
#include "toolkit/pulse.h"
#include "toolkit/wavefile.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string>
#include <thread>

namespace tk {
namespace {

std::function<void(const QString &)> g_recorder;

pa_sample_format_t serverFormat(SampleFormat format)
{
    switch (format) {
    case SampleFormat::U8: return PA_SAMPLE_U8;
    case SampleFormat::S16: return PA_SAMPLE_S16LE;
    case SampleFormat::S24: return PA_SAMPLE_S24LE;
    case SampleFormat::S32: return PA_SAMPLE_S32LE;
    case SampleFormat::Float32: return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

// One connection to the sound server and the one sound it is playing. Lives on
// the player's thread; every call returns without waiting for the server.
class Connection
{
public:
    Connection(const PulseApi &pa, pa_mainloop *loop) : pa_(pa), loop_(loop) {}
    ~Connection()
    {
        stop();
        disconnect();
    }

    // Stops the sound playing and starts the file once the server is there.
    void play(std::string path)
    {
        stop();
        waiting_ = std::move(path);
        if (!context_)
            connect();
    }

    // Moves on after the main loop ran: a connection made or lost, sound data
    // the server asks for, a sound played to its end.
    void advance()
    {
        if (context_) {
            const pa_context_state_t state = pa_.pa_context_get_state(context_);
            if (!PA_CONTEXT_IS_GOOD(state)) { // no server, or it went away: silence
                stop();
                disconnect();
                waiting_.reset();
            } else if (state == PA_CONTEXT_READY && waiting_) {
                begin(*waiting_);
                waiting_.reset();
            }
        }
        if (playback_)
            feed();
    }

private:
    struct Playback {
        pa_stream *stream;
        WaveSound sound;
        std::size_t written = 0;
        bool draining = false;
        bool drained = false;
    };

    void connect()
    {
        context_ = pa_.pa_context_new(pa_.pa_mainloop_get_api(loop_), "Zembrik");
        if (context_ && pa_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            disconnect();
    }

    void disconnect()
    {
        if (!context_)
            return;
        pa_.pa_context_disconnect(context_);
        pa_.pa_context_unref(context_);
        context_ = nullptr;
    }

    void begin(const std::string &path)
    {
        // Read as the game reads every file: a pipe or a device plays nothing.
        const FileContent file = readFile(QFile::decodeName(QByteArray::fromStdString(path)));
        std::optional<WaveSound> sound =
            file.failure.isEmpty() ? readWave(std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())))
                                   : std::nullopt;
        if (!sound || sound->frames() == 0)
            return;
        const pa_sample_spec spec{serverFormat(sound->format), sound->rateHz, std::uint8_t(sound->channels)};
        pa_channel_map map;
        pa_.pa_channel_map_init_extend(&map, unsigned(sound->channels), PA_CHANNEL_MAP_WAVEEX);
        const std::string name = path.substr(path.rfind('/') + 1); // shown by the server's mixer
        pa_stream *stream = pa_.pa_stream_new(context_, name.c_str(), &spec, &map);
        if (!stream)
            return;
        if (pa_.pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
            pa_.pa_stream_unref(stream);
            return;
        }
        playback_.reset(new Playback{stream, std::move(*sound)});
    }

    // Writes what the server has room for; once all is written, asks it to play
    // the rest to the last sample, then lets the stream go.
    void feed()
    {
        Playback &p = *playback_;
        const pa_stream_state_t state = pa_.pa_stream_get_state(p.stream);
        if (!PA_STREAM_IS_GOOD(state)) {
            stop();
            return;
        }
        if (state != PA_STREAM_READY)
            return;
        const std::string &samples = p.sound.samples;
        if (p.written < samples.size()) {
            const std::size_t room = pa_.pa_stream_writable_size(p.stream);
            if (room == std::size_t(-1)) {
                stop();
                return;
            }
            const std::size_t frame = std::size_t(p.sound.bytesPerFrame());
            const std::size_t n = std::min(room, samples.size() - p.written) / frame * frame;
            if (n > 0 && pa_.pa_stream_write(p.stream, samples.data() + p.written, n, nullptr, 0, PA_SEEK_RELATIVE) == 0)
                p.written += n;
        }
        if (p.written == samples.size() && !p.draining) {
            p.draining = true;
            if (pa_operation *drain = pa_.pa_stream_drain(p.stream, &Connection::drained, this))
                pa_.pa_operation_unref(drain);
        }
        if (p.drained)
            stop();
    }

    // The answer may come for a stream already let go: the operation holds a
    // reference to its stream, so the pointer cannot belong to a newer one.
    static void drained(pa_stream *stream, int, void *self)
    {
        auto *connection = static_cast<Connection *>(self);
        if (connection->playback_ && connection->playback_->stream == stream)
            connection->playback_->drained = true;
    }

    void stop()
    {
        if (!playback_)
            return;
        if (PA_STREAM_IS_GOOD(pa_.pa_stream_get_state(playback_->stream)))
            pa_.pa_stream_disconnect(playback_->stream);
        pa_.pa_stream_unref(playback_->stream);
        playback_.reset();
    }

    const PulseApi &pa_;
    pa_mainloop *loop_;
    pa_context *context_ = nullptr;
    std::optional<std::string> waiting_;
    std::unique_ptr<Playback> playback_;
};

// Blocks every signal but the faults that the thread itself may raise, for as
// long as it lives, and gives the caller its own mask back however the scope
// is left. A thread takes its mask from the one that starts it.
class PlayerThreadSignals
{
public:
    PlayerThreadSignals()
    {
        // Signals sent to the process stay with the program's own thread; a
        // server that goes away mid-write must not raise SIGPIPE here either.
        // A fault must still end the program as a fault, not hang or run on.
        sigset_t blocked;
        sigfillset(&blocked);
        for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
            sigdelset(&blocked, fault);
        pthread_sigmask(SIG_SETMASK, &blocked, &previous_);
    }
    ~PlayerThreadSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    PlayerThreadSignals(const PlayerThreadSignals &) = delete;
    PlayerThreadSignals &operator=(const PlayerThreadSignals &) = delete;

private:
    sigset_t previous_;
};

// What the caller and the player's thread share. The thread holds it too, so
// nothing it uses is destroyed before it ends, whenever that is.
struct PlayerState {
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<std::string> request; // the latest call not yet taken up
    const PulseApi *pa = nullptr;
    pa_mainloop *loop = nullptr;
    bool quit = false;
    bool done = false;

    void wake()
    {
        if (loop)
            pa->pa_mainloop_wakeup(loop);
    }
};

void runPlayer(const std::shared_ptr<PlayerState> &state)
{
    const PulseApi *pa = loadPulse();
    pa_mainloop *loop = pa ? pa->pa_mainloop_new() : nullptr;
    if (loop) {
        {
            std::lock_guard lock(state->mutex);
            state->pa = pa;
            state->loop = loop;
        }
        Connection connection(*pa, loop);
        for (;;) {
            std::optional<std::string> next;
            {
                std::lock_guard lock(state->mutex);
                if (state->quit)
                    break;
                next.swap(state->request);
            }
            if (next)
                connection.play(std::move(*next));
            connection.advance();
            pa->pa_mainloop_iterate(loop, 1, nullptr);
        }
    }
    {
        std::lock_guard lock(state->mutex);
        state->loop = nullptr;
        state->done = true;
    }
    if (loop)
        pa->pa_mainloop_free(loop);
    state->finished.notify_all();
}

// One sound at a time. The caller only hands over the file's name; a thread of
// the player's own opens the client library, connects to the sound server,
// reads the file and feeds the server, so no call waits for any of it.
class SoundPlayer
{
public:
    ~SoundPlayer()
    {
        if (!thread_.joinable())
            return;
        std::unique_lock lock(state_->mutex);
        state_->quit = true;
        state_->wake();
        // The thread never blocks for long. Should it not answer, it is left to
        // the end of the process: what it uses is its own to keep. (The sound
        // check's limit for ending lies below this wait, so that shows.)
        if (state_->finished.wait_for(lock, std::chrono::seconds(1), [this] { return state_->done; })) {
            lock.unlock();
            thread_.join();
        } else {
            thread_.detach();
        }
    }

    // The path is absolute: relative to the working directory of the call, not
    // of the thread's later read.
    void play(const QString &absolutePath)
    {
        std::lock_guard lock(state_->mutex);
        if (!thread_.joinable())
            start();
        state_->request = QFile::encodeName(absolutePath).toStdString();
        state_->wake();
    }

private:
    void start()
    {
        const PlayerThreadSignals mask;
        thread_ = std::thread([state = state_] { runPlayer(state); });
    }

    const std::shared_ptr<PlayerState> state_ = std::make_shared<PlayerState>();
    std::thread thread_;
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
    const QFileInfo file(name);
    player().play(file.absoluteFilePath());
    return file.isFile();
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
