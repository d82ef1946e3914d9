// Measures the program from outside. Every time it prints is CLOCK_MONOTONIC in
// seconds, the clock the preloaded hooks (hooks.cpp) use too, so the records of
// both can be laid side by side.
//
//   zbkprobe firstpaint W H TIMEOUT_MS -- COMMAND...
//       Starts COMMAND and prints the milliseconds from just before its start to
//       the moment a W x H top-level window first shows what it finally shows.
//       With ZBK_PROBE_VERBOSE set, every picture the window showed on the way.
//   zbkprobe key WINDOW KEYSYM X Y W H TIMEOUT_MS
//       Presses and releases KEYSYM through the XTEST extension and prints the
//       milliseconds until the rectangle X,Y,W,H of WINDOW shows something else.
//   zbkprobe stamp -- COMMAND...
//       Runs COMMAND and prints each line of its output after the time it arrived.
//   zbkprobe cpu PID INTERVAL_MS
//       Prints "time cpu_ns" every INTERVAL_MS while PID lives: the CPU time of
//       all its threads, from the scheduler's nanosecond counters.
//   zbkprobe now
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

double now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "zbkprobe: %s\n", what);
    std::exit(2);
}

// Windows come and go while we watch; a request on one that has gone is not an error here.
int ignoreXErrors(Display *, XErrorEvent *) { return 0; }

Display *openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        die("cannot open the X display");
    XSetErrorHandler(ignoreXErrors);
    return display;
}

int damageEventBase(Display *display)
{
    int event = 0, error = 0;
    if (!XDamageQueryExtension(display, &event, &error))
        die("the X server has no DAMAGE extension");
    return event;
}

// FNV-1a over the pixels of a rectangle; 0 when it cannot be read.
std::uint64_t pixelHash(Display *display, Window window, int x, int y, unsigned w, unsigned h)
{
    XImage *image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned row = 0; row < h; ++row) {
        const auto *p = reinterpret_cast<const unsigned char *>(image->data) + std::size_t(row) * image->bytes_per_line;
        for (unsigned i = 0; i < w * unsigned(image->bits_per_pixel / 8); ++i)
            hash = (hash ^ p[i]) * 1099511628211ull;
    }
    XDestroyImage(image);
    return hash | 1;
}

// Waits up to timeoutMs for the X connection to have something to read.
void waitForX(Display *display, int timeoutMs)
{
    if (XPending(display))
        return;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, timeoutMs);
}

pid_t spawn(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror("zbkprobe: exec");
        _exit(127);
    }
    if (pid < 0)
        die("fork failed");
    return pid;
}

int firstPaint(int width, int height, int timeoutMs, char **command)
{
    Display *display = openDisplay();
    const int damageNotify = damageEventBase(display) + XDamageNotify;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    struct Sample { double time; std::uint64_t hash; };
    std::vector<Sample> samples;
    Window target = 0;
    double lastChange = 0;
    constexpr double kSettledSeconds = 0.8; // the picture is final once nothing is drawn for this long

    const double start = now();
    const pid_t child = spawn(command);
    auto sample = [&](double when) {
        const std::uint64_t hash = pixelHash(display, target, 0, 0, width, height);
        if (hash && (samples.empty() || samples.back().hash != hash)) {
            samples.push_back({when, hash});
            lastChange = when;
        }
    };

    while (now() - start < timeoutMs / 1000.0) {
        if (target && !samples.empty() && now() - lastChange > kSettledSeconds)
            break;
        waitForX(display, 10);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double when = now();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Watched from its creation, so no drawing before the map goes unseen.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display);
            } else if (event.type == MapNotify && !target) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, event.xmap.window, &attributes)
                    && attributes.width == width && attributes.height == height) {
                    target = event.xmap.window;
                    sample(when);
                }
            } else if (event.type == damageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                XDamageSubtract(display, damage.damage, None, None);
                if (damage.drawable == target)
                    sample(when);
            }
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (samples.empty()) {
        std::printf("timeout\n");
        return 1;
    }
    if (std::getenv("ZBK_PROBE_VERBOSE")) {
        for (const Sample &s : samples)
            std::fprintf(stderr, "%.2f ms %016llx\n", (s.time - start) * 1000.0, (unsigned long long)s.hash);
    }
    // The first moment the window showed its final picture.
    const std::uint64_t final = samples.back().hash;
    for (const Sample &s : samples) {
        if (s.hash == final) {
            std::printf("%.2f\n", (s.time - start) * 1000.0);
            break;
        }
    }
    XCloseDisplay(display);
    return 0;
}

int pressKey(Window window, const char *keysymName, int x, int y, unsigned w, unsigned h, int timeoutMs)
{
    Display *display = openDisplay();
    const int damageNotify = damageEventBase(display) + XDamageNotify;
    const KeySym keysym = XStringToKeysym(keysymName);
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    if (keysym == NoSymbol || keycode == 0)
        die("unknown key");
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);
    const std::uint64_t before = pixelHash(display, window, x, y, w, h);
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }

    const double start = now();
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XFlush(display);
    while (now() - start < timeoutMs / 1000.0) {
        waitForX(display, 5);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageNotify)
                continue;
            const double when = now();
            XDamageSubtract(display, damage, None, None);
            if (pixelHash(display, window, x, y, w, h) != before) {
                std::printf("%.3f %.3f\n", start, (when - start) * 1000.0);
                XCloseDisplay(display);
                return 0;
            }
        }
    }
    std::printf("%.3f timeout\n", start);
    XCloseDisplay(display);
    return 1;
}

int stampLines(char **command)
{
    int fds[2];
    if (pipe(fds) != 0)
        die("pipe failed");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execvp(command[0], command);
        _exit(127);
    }
    close(fds[1]);
    FILE *in = fdopen(fds[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
        std::printf("%.6f %s", now(), line);
        std::fflush(stdout);
    }
    waitpid(pid, nullptr, 0);
    return 0;
}

// Nanoseconds on the CPU of every live thread of the process; -1 once it is gone.
long long cpuNanoseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    long long total = 0;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        FILE *f = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (!f)
            continue;
        long long ns = 0;
        if (std::fscanf(f, "%lld", &ns) == 1)
            total += ns;
        std::fclose(f);
    }
    closedir(dir);
    return total;
}

int sampleCpu(pid_t pid, int intervalMs)
{
    for (;;) {
        const long long ns = cpuNanoseconds(pid);
        if (ns < 0)
            return 0;
        std::printf("%.6f %lld\n", now(), ns);
        std::fflush(stdout);
        usleep(intervalMs * 1000);
    }
}

char **afterDashes(int argc, char **argv, int from)
{
    for (int i = from; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && i + 1 < argc)
            return argv + i + 1;
    }
    die("missing -- COMMAND");
}

} // namespace

int main(int argc, char **argv)
{
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "firstpaint" && argc > 6)
        return firstPaint(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), afterDashes(argc, argv, 5));
    if (verb == "key" && argc == 9)
        return pressKey(Window(std::strtoul(argv[2], nullptr, 0)), argv[3], std::atoi(argv[4]), std::atoi(argv[5]),
                        unsigned(std::atoi(argv[6])), unsigned(std::atoi(argv[7])), std::atoi(argv[8]));
    if (verb == "stamp" && argc > 3)
        return stampLines(afterDashes(argc, argv, 2));
    if (verb == "cpu" && argc == 4)
        return sampleCpu(pid_t(std::atoi(argv[2])), std::atoi(argv[3]));
    if (verb == "now") {
        std::printf("%.6f\n", now());
        return 0;
    }
    std::fprintf(stderr, "usage: see the top of bench/probe.cpp\n");
    return 2;
}
