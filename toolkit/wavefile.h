#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

// The sample layouts a sound server takes as they stand (little-endian).
enum class SampleFormat { U8, S16, S24, S32, Float32 };

// The sound in a wave file, ready to hand to the sound server: whole frames of
// interleaved samples in channel order.
struct WaveSound {
    SampleFormat format = SampleFormat::S16;
    int channels = 0;
    std::uint32_t rateHz = 0;
    std::string samples;

    int bytesPerFrame() const;
    std::size_t frames() const { return samples.size() / std::size_t(bytesPerFrame()); }
};

inline constexpr int kMaxWaveChannels = 32;
inline constexpr std::uint32_t kMaxWaveRateHz = 384000;

// Reads a RIFF WAVE file: integer PCM of 8 to 32 bits per sample (unsigned for
// 8, signed above, in a 1- to 4-byte container), 32- or 64-bit float (the
// latter given as 32-bit), in a plain or an extensible format chunk. A data
// chunk cut short by the end of the file gives the whole frames that are there.
// Anything else, or no data chunk, is not a sound.
std::optional<WaveSound> readWave(std::string_view file);

} // namespace tk
