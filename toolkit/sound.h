#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace tk {

inline constexpr std::uint32_t SND_ASYNC = 1;

// Starts the wave sound in the named file (8-bit text in the code page) and
// returns at once. A sound still playing stops when the next one starts. A
// missing or unplayable file, or no audio device, is not reported: the result
// is true when the name is that of a regular file (or a link to one) at the
// time of the call, whether or not it holds a sound that plays, and false for
// anything else; with a recorder set, always true. The program ignores it.
bool sndPlaySoundA(const char *fileName, std::uint32_t flags);

// Tests hear what would have played: the file name, decoded from the code page.
void setSoundRecorder(std::function<void(const QString &fileName)> recorder);

// How the program starts each of its sounds: the name converted to the code
// page just before the call, played asynchronously, the result dropped.
void playSound(const QString &fileName);

} // namespace tk
