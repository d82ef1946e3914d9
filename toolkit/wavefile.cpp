/*
 * Parses a whole RIFF WAVE file held in memory into a WaveSound: readWave walks the chunks,
 * readFormat decodes the format chunk and unwraps an extensible one to its plain tag, sampleFormat
 * picks the layout from that tag and the per-channel container size, and the data is cut to whole
 * frames. Any failed check gives nullopt, never a partial sound.
 */
#include "toolkit/wavefile.h"

#include <cstring>

namespace tk {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Bytes 2 to 15 of the sub-format GUID of every standard extensible format;
// the first two are the plain format tag.
constexpr char kGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

std::uint16_t u16(std::string_view bytes, std::size_t at)
{
    // Little-endian; each byte goes through uint8_t so that a byte of 0x80 or more is not
    // sign-extended into the high bits.
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(u16(bytes, at)) | std::uint32_t(u16(bytes, at + 2)) << 16;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t rateHz = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
};

std::optional<Format> readFormat(std::string_view chunk)
{
    if (chunk.size() < 16)
        return std::nullopt;
    // Tag at 0, channels at 2, rate at 4, block alignment at 12, bits per sample at 14; the byte
    // rate at 8 is not read.
    Format format{u16(chunk, 0), u16(chunk, 2), u32(chunk, 4), u16(chunk, 12), u16(chunk, 14)};
    if (format.tag == kFormatExtensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID.
        if (chunk.size() < 40 || u16(chunk, 16) < 22
            || std::memcmp(chunk.data() + 26, kGuidTail, sizeof kGuidTail - 1) != 0)
            return std::nullopt;
        const int validBits = u16(chunk, 18);
        if (validBits > format.bitsPerSample)
            return std::nullopt;
        // The GUID begins with the plain tag, so extensible PCM or float follows the plain path
        // from here on.
        format.tag = u16(chunk, 24);
    }
    return format;
}

// The layout of one sample, from the container size that the block alignment
// gives; nullopt for what no sound server takes.
std::optional<SampleFormat> sampleFormat(const Format &format, int containerBytes)
{
    // 20 bits in a 3-byte container passes; 0 bits, or 25 bits in 3 bytes, does not.
    if (format.bitsPerSample < 1 || format.bitsPerSample > containerBytes * 8)
        return std::nullopt;
    if (format.tag == kFormatPcm) {
        switch (containerBytes) {
        case 1: return SampleFormat::U8;
        case 2: return SampleFormat::S16;
        case 3: return SampleFormat::S24;
        case 4: return SampleFormat::S32;
        }
    } else if (format.tag == kFormatFloat) {
        if (containerBytes == 4 && format.bitsPerSample == 32)
            return SampleFormat::Float32;
        if (containerBytes == 8 && format.bitsPerSample == 64)
            return SampleFormat::Float32; // narrowed below
    }
    return std::nullopt;
}

std::string narrowDoubles(std::string_view doubles)
{
    std::string floats(doubles.size() / 2, '\0');
    for (std::size_t i = 0; i < doubles.size() / 8; ++i) {
        double wide;
        std::memcpy(&wide, doubles.data() + i * 8, 8);
        const float narrow = float(wide);
        std::memcpy(floats.data() + i * 4, &narrow, 4);
    }
    return floats;
}

} // namespace

int WaveSound::bytesPerFrame() const
{
    // Indexed in enum order; Float32 is 4 bytes even from 64-bit input, which readWave narrows.
    static constexpr int kBytes[] = {1, 2, 3, 4, 4};
    return kBytes[int(format)] * channels;
}

std::optional<WaveSound> readWave(std::string_view file)
{
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Format> format;
    std::optional<std::string_view> data;
    // The RIFF size is not trusted: streamed files leave it wrong.
    for (std::size_t at = 12; at + 8 <= file.size() && !data;) {
        const std::string_view id = file.substr(at, 4);
        const std::uint32_t size = u32(file, at + 4);
        const std::string_view chunk = file.substr(at + 8, size); // cut at the end of the file
        if (id == "fmt ") {
            if (format)
                return std::nullopt;
            format = readFormat(chunk);
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            data = chunk;
        }
        // A 3-byte chunk at 12 puts the next header at 12 + 8 + 3 + 1 = 24.
        at += 8 + std::size_t(size) + (size & 1); // chunks are padded to an even size
    }
    if (!format || !data || format->channels < 1 || format->channels > kMaxWaveChannels
        || format->rateHz < 1 || format->rateHz > kMaxWaveRateHz
        || format->blockAlign % format->channels != 0)
        return std::nullopt;
    // Stereo 16-bit: blockAlign 4, 2-byte containers, S16.
    const int containerBytes = format->blockAlign / format->channels;
    const std::optional<SampleFormat> layout = sampleFormat(*format, containerBytes);
    if (!layout)
        return std::nullopt;

    // 10 data bytes at blockAlign 4 keep 8, two frames.
    const std::size_t wholeFrames = data->size() / std::size_t(format->blockAlign);
    const std::string_view frames = data->substr(0, wholeFrames * std::size_t(format->blockAlign));
    WaveSound sound{*layout, format->channels, format->rateHz,
                    containerBytes == 8 ? narrowDoubles(frames) : std::string(frames)};
    return sound;
}

} // namespace tk
