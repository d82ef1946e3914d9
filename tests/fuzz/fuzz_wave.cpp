// Reading a wave file from arbitrary bytes: never a crash, and what it calls a
// sound is whole frames of a layout the sound server takes, within the file.
#include "tests/fuzz/fuzzsupport.h"
#include "toolkit/wavefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char *>(data), size);
    const auto sound = tk::readWave(file);
    if (!sound)
        return 0;
    FUZZ_CHECK(sound->channels >= 1 && sound->channels <= tk::kMaxWaveChannels);
    FUZZ_CHECK(sound->rateHz >= 1 && sound->rateHz <= tk::kMaxWaveRateHz);
    FUZZ_CHECK(sound->samples.size() % std::size_t(sound->bytesPerFrame()) == 0);
    // Samples are copied from the file, or narrowed from 8 bytes to 4.
    FUZZ_CHECK(sound->samples.size() <= size);
    if (sound->format != tk::SampleFormat::Float32)
        FUZZ_CHECK(file.find(sound->samples) != std::string_view::npos);
    return 0;
}
