// Preloaded into the unchanged program (LD_PRELOAD) during the real-speed
// session. It stands in for a few Qt and C library entry points that the
// program calls, writes one line per call to the file named by ZBK_BENCH_LOG,
// and hands the call on unchanged:
//   <monotonic seconds> clock             the program read the clock (a question starts)
//   <monotonic seconds> stat <file>       the program looked at a sound file or opened a picture file
//   <monotonic seconds> play <file>       the program's sound player opened a sound file
//   <monotonic seconds> label <text>      the program set a label's text
// Only calls that cross from the program into a shared library are seen.
#include <QLabel>
#include <QTime>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

int logFile()
{
    static const int fd = [] {
        const char *path = std::getenv("ZBK_BENCH_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

// One write per line, so lines of different threads never mix.
void record(const char *kind, const char *detail)
{
    const int fd = logFile();
    if (fd < 0)
        return;
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    char line[256];
    int n = std::snprintf(line, sizeof line, "%lld.%09ld %s %s", static_cast<long long>(ts.tv_sec), ts.tv_nsec,
                          kind, detail);
    if (n < 0)
        return;
    if (n > int(sizeof line) - 2)
        n = int(sizeof line) - 2;
    for (int i = 0; i < n; ++i) {
        if (line[i] == '\n' || line[i] == '\r')
            line[i] = ' ';
    }
    line[n++] = '\n';
    [[maybe_unused]] const ssize_t written = write(fd, line, std::size_t(n));
}

template <class Fn>
Fn next(const char *symbol)
{
    void *address = dlsym(RTLD_NEXT, symbol);
    if (!address) {
        std::fprintf(stderr, "zbkhooks: %s not found\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Fn>(address);
}

bool watchedFile(const char *path)
{
    if (!path)
        return false;
    const std::size_t n = std::strlen(path);
    return n > 4 && (std::strcmp(path + n - 4, ".snd") == 0 || std::strcmp(path + n - 4, ".img") == 0
                     || std::strcmp(path + n - 4, ".zbk") == 0);
}

} // namespace

QTime QTime::currentTime()
{
    static const auto real = next<QTime (*)()>("_ZN5QTime11currentTimeEv");
    record("clock", "");
    return real();
}

void QLabel::setText(const QString &text)
{
    static const auto real = next<void (*)(QLabel *, const QString &)>("_ZN6QLabel7setTextERK7QString");
    record("label", text.left(60).toUtf8().constData());
    real(this, text);
}

// The sound player reads each sound file with open(); the name alone is logged.
// Picture files are opened by the name the program asks for, at the moment it
// asks.
void recordOpenedFile(const char *path)
{
    if (!watchedFile(path))
        return;
    const std::size_t n = std::strlen(path);
    if (std::strcmp(path + n - 4, ".snd") == 0) {
        const char *slash = std::strrchr(path, '/');
        record("play", slash ? slash + 1 : path);
    } else {
        record("stat", path);
    }
}

using OpenFn = int (*)(const char *, int, ...);

#define ZBK_OPEN_HOOK(name)                                                                        \
    extern "C" int name(const char *path, int flags, ...)                                          \
    {                                                                                              \
        static const auto real = next<OpenFn>(#name);                                              \
        va_list rest;                                                                              \
        va_start(rest, flags);                                                                     \
        const int mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, int) : 0;                  \
        va_end(rest);                                                                              \
        recordOpenedFile(path);                                                                    \
        return real(path, flags, mode);                                                            \
    }
ZBK_OPEN_HOOK(open)
ZBK_OPEN_HOOK(open64)

extern "C" int statx(int dirfd, const char *path, int flags, unsigned mask, struct statx *buffer)
{
    static const auto real = next<int (*)(int, const char *, int, unsigned, struct statx *)>("statx");
    if (watchedFile(path))
        record("stat", path);
    return real(dirfd, path, flags, mask, buffer);
}
