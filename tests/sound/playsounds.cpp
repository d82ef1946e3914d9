// Starts sounds through the program's own sound call on a schedule and prints
// when each call was made and what it returned, for the sound check to hold
// against what the sound server played.
//   playsounds FILE MS [FILE MS ...]   start FILE, then wait MS milliseconds
// Prints "<monotonic seconds> <0 or 1> <FILE>" per call, and "<monotonic
// seconds> end" when the last wait is over, just before the program ends.
#include "toolkit/codepage.h"
#include "toolkit/sound.h"

#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <time.h>

namespace {

double monotonicSeconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: playsounds FILE MS [FILE MS ...]\n");
        return 2;
    }
    for (int i = 1; i < argc; i += 2) {
        // As the program calls it (tk::playSound), the result kept.
        const QByteArray name = tk::toCodePage(QString::fromLocal8Bit(argv[i]));
        const double calledAt = monotonicSeconds();
        const bool result = tk::sndPlaySoundA(name.constData(), tk::SND_ASYNC);
        std::printf("%.6f %d %s\n", calledAt, int(result), argv[i]);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[i + 1])));
    }
    std::printf("%.6f end\n", monotonicSeconds());
    return 0;
}
