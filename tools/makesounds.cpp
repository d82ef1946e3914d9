// makesounds: synthesises the sample game set's sounds into data/ as wave files (16-bit PCM,
// mono, 22050 Hz).
//
// Usage: makesounds <repo-root>
//
//   zembrik.snd  title jingle, about 3 s
//   laser.snd    buzz-in zap, about 0.4 s
//   clap.snd     applause, about 1.5 s
//   buzzer.snd   wrong-answer buzzer, about 0.8 s
//
// Output is byte-for-byte reproducible: noise comes from a fixed-seed generator of our own.

#include "tools/rng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRateHz = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

int samplesFor(double seconds) { return int(std::lround(seconds * kSampleRateHz)); }

// Band-pass biquad (constant peak gain), for shaping noise.
class BandPass {
public:
    BandPass(double centreHz, double q)
    {
        const double w = kTwoPi * centreHz / kSampleRateHz;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Sawtooth made of harmonics below ~7 kHz, so it does not alias at this rate.
double softSaw(double phase, double hz, double brightness)
{
    const int harmonics = std::max(1, int(7000.0 / hz));
    double sum = 0;
    for (int k = 1; k <= harmonics; ++k)
        sum += std::pow(brightness, k - 1) * std::sin(k * phase) / k;
    return sum;
}

// Attack, decay to a sustain level, then release at the end of the note.
double envelope(double t, double length, double attack, double decay, double sustain,
                double release)
{
    if (t < 0 || t > length + release)
        return 0;
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    if (t > length)
        level *= 1 - (t - length) / release;
    return level;
}

// A brassy note: bright at its start, mellowing, with a slow vibrato on long notes.
void brass(Samples &out, double start, double length, int midi, double gain)
{
    const double hz = noteHz(midi);
    const double release = 0.08;
    const int first = samplesFor(start);
    const int count = samplesFor(length + release);
    double phase = 0;
    for (int i = 0; i < count && first + i < int(out.size()); ++i) {
        const double t = double(i) / kSampleRateHz;
        const double vibrato = length > 0.4 ? 1 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3) : 1;
        phase += kTwoPi * hz * vibrato / kSampleRateHz;
        const double brightness = 0.55 + 0.3 * std::exp(-t / 0.08);
        out[std::size_t(first + i)] +=
            gain * envelope(t, length, 0.012, 0.1, 0.75, release) * softSaw(phase, hz, brightness);
    }
}

// A snare-like hit: band-passed noise with a quick decay, and a short tonal body.
void snare(Samples &out, double start, double gain, Rng &rng)
{
    BandPass band(2500, 0.7);
    const int first = samplesFor(start);
    const int count = samplesFor(0.18);
    for (int i = 0; i < count && first + i < int(out.size()); ++i) {
        const double t = double(i) / kSampleRateHz;
        const double body = 0.5 * std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.03);
        out[std::size_t(first + i)] += gain * (band(rng.noise()) * 2.2 * std::exp(-t / 0.05) + body);
    }
}

// A cymbal swell: high noise fading slowly.
void cymbal(Samples &out, double start, double length, double gain, Rng &rng)
{
    BandPass band(6500, 0.5);
    const int first = samplesFor(start);
    const int count = samplesFor(length);
    for (int i = 0; i < count && first + i < int(out.size()); ++i) {
        const double t = double(i) / kSampleRateHz;
        out[std::size_t(first + i)] += gain * band(rng.noise()) * std::exp(-t / (length / 3));
    }
}

Samples titleJingle()
{
    Samples out(std::size_t(samplesFor(3.1)), 0.0);
    Rng rng(0x5A454D42); // fixed seed
    constexpr double kStep = 0.13; // s, one quick note
    struct Note {
        double start;
        double length;
        int midi;
    };
    // C major fanfare: a rising run, a call and answer, a run down, a held top C.
    const Note melody[] = {{0 * kStep, kStep, 67},  {1 * kStep, kStep, 72},   {2 * kStep, kStep, 76},
                           {3 * kStep, 0.30, 79},   {0.72, kStep, 76},        {0.85, 0.52, 79},
                           {1.45, kStep, 81},       {1.45 + kStep, kStep, 79}, {1.45 + 2 * kStep, kStep, 77},
                           {1.45 + 3 * kStep, kStep, 76}, {1.45 + 4 * kStep, kStep, 74},
                           {2.10, 0.85, 84}};
    for (const Note &n : melody)
        brass(out, n.start, n.length * 0.92, n.midi, 0.30);
    // Harmony a third below on the long notes, and the closing chord.
    brass(out, 0.39, 0.28, 76, 0.16);
    brass(out, 0.85, 0.50, 76, 0.16);
    for (int midi : {60, 64, 67, 72, 76})
        brass(out, 2.10, 0.85, midi, 0.12);
    // Bass line.
    const Note bass[] = {{0.0, 0.65, 48}, {0.72, 0.65, 43}, {1.45, 0.36, 41}, {1.84, 0.24, 43},
                         {2.10, 0.85, 36}};
    for (const Note &n : bass)
        brass(out, n.start, n.length, n.midi, 0.22);
    for (double t : {0.0, 0.39, 0.72, 0.85, 1.45, 1.84, 1.97})
        snare(out, t, 0.2, rng);
    for (int k = 0; k < 6; ++k) // roll into the last chord
        snare(out, 2.10 - 0.13 + k * 0.022, 0.1, rng);
    cymbal(out, 2.10, 0.95, 0.15, rng);
    return out;
}

Samples laserZap()
{
    Samples out(std::size_t(samplesFor(0.4)), 0.0);
    double phase = 0, wobble = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRateHz;
        const double hz = 2400 * std::pow(180.0 / 2400.0, t / 0.4); // falls exponentially
        wobble += kTwoPi * 38 / kSampleRateHz;
        phase += kTwoPi * hz * (1 + 0.04 * std::sin(wobble)) / kSampleRateHz;
        // Square wave from its odd harmonics below 9 kHz, plus a touch of the octave. As the
        // pitch falls, each new harmonic fades in over 1 kHz instead of starting with a click.
        const double topHz = hz * 1.04; // the wobble's highest
        double tone = 0.3 * std::sin(2 * phase);
        for (int k = 1; k * topHz < 9000; k += 2)
            tone += std::clamp((9000 - k * topHz) / 1000, 0.0, 1.0) * std::sin(k * phase) / k;
        const double level = std::min(1.0, t / 0.004) * std::exp(-t / 0.16) * (1 - t / 0.4);
        out[i] = tone * level;
    }
    return out;
}

Samples applause()
{
    constexpr double kLength = 1.5; // s
    Samples out(std::size_t(samplesFor(kLength)), 0.0);
    Rng rng(0x434C4150); // fixed seed
    // Claps arrive at random; the crowd starts all at once and thins out towards the end.
    double t = 0;
    while (t < kLength - 0.05) {
        const double density = t < 1.0 ? 130 : 130 * (1 - (t - 1.0) / 0.5) + 10; // claps per s
        t += -std::log(1 - rng.uniform()) / density;
        const double loudness = rng.range(0.25, 1.0) * (t < 1.0 ? 1.0 : 1 - 0.7 * (t - 1.0) / 0.5);
        BandPass band(rng.range(800, 2400), rng.range(1.0, 2.5));
        const double decay = rng.range(0.006, 0.014);
        const int first = samplesFor(t);
        for (int i = 0; i < samplesFor(0.06) && first + i < int(out.size()); ++i) {
            const double s = double(i) / kSampleRateHz;
            out[std::size_t(first + i)] += loudness * band(rng.noise()) * std::exp(-s / decay) * 3;
        }
    }
    // Two cheering whistles.
    for (auto [start, baseHz] : {std::pair{0.15, 2100.0}, std::pair{0.65, 2500.0}}) {
        double phase = 0;
        const int first = samplesFor(start);
        const int count = samplesFor(0.42);
        for (int i = 0; i < count && first + i < int(out.size()); ++i) {
            const double s = double(i) / kSampleRateHz;
            const double hz = baseHz * (1 + 0.25 * std::sin(std::numbers::pi * s / 0.42));
            phase += kTwoPi * hz / kSampleRateHz;
            const double level = std::sin(std::numbers::pi * s / 0.42);
            out[std::size_t(first + i)] += 0.22 * level * std::sin(phase);
        }
    }
    // Fade the last 0.3 s so the sound does not end on a click.
    const int fadeFrom = samplesFor(kLength - 0.3);
    for (std::size_t i = std::size_t(fadeFrom); i < out.size(); ++i)
        out[i] *= 1 - double(i - std::size_t(fadeFrom)) / double(out.size() - std::size_t(fadeFrom));
    return out;
}

Samples wrongBuzzer()
{
    constexpr double kLength = 0.8; // s
    Samples out(std::size_t(samplesFor(kLength)), 0.0);
    // Two low sawtooths a little apart beat against each other: a harsh, flat buzz.
    const double pitches[] = {98.0, 103.8, 49.0};
    const double gains[] = {0.5, 0.5, 0.35};
    for (int v = 0; v < 3; ++v) {
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            phase += kTwoPi * pitches[v] / kSampleRateHz;
            out[i] += gains[v] * softSaw(phase, pitches[v], 0.97);
        }
    }
    // No saturation: it would add harmonics above half the sample rate, heard folded back.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRateHz;
        out[i] *= envelope(t, kLength - 0.07, 0.008, 0.05, 0.85, 0.07);
    }
    return out;
}

void putU16(std::string &out, std::uint32_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

void putU32(std::string &out, std::uint32_t v)
{
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

// Every sound is written at this loudness (RMS of the whole file, of full scale), so that
// none stands out; peaks above kCeiling are held down by a smooth limiter.
constexpr double kLoudness = 0.158; // -16 dB
constexpr double kCeiling = 0.89;   // -1 dB

double rms(const Samples &samples)
{
    double sum = 0;
    for (double s : samples)
        sum += s * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The sound itself: near-silence cut from both ends, then short fades so that it
// neither starts nor stops on a click.
Samples trimmed(Samples samples)
{
    double loudest = 0;
    for (double s : samples)
        loudest = std::max(loudest, std::abs(s));
    const auto audible = [&](double s) { return std::abs(s) > loudest * 1e-4; }; // -80 dB
    const auto first = std::find_if(samples.begin(), samples.end(), audible);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), audible).base();
    Samples sound(first, std::max(first, last));
    const auto fade = [&](std::size_t length, auto indexOf) {
        length = std::min(length, sound.size());
        for (std::size_t i = 0; i < length; ++i)
            sound[indexOf(i)] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(length));
    };
    fade(std::size_t(samplesFor(0.003)), [](std::size_t i) { return i; });
    fade(std::size_t(samplesFor(0.010)), [&](std::size_t i) { return sound.size() - 1 - i; });
    return sound;
}

// Gain that keeps every sample within the ceiling and changes over 4 ms at
// least: the least gain needed within 2 ms either side, then averaged over the
// same span (which never exceeds what any sample in reach needs).
void limit(Samples &samples, double ceiling)
{
    const std::ptrdiff_t reach = samplesFor(0.002);
    const std::ptrdiff_t n = std::ptrdiff_t(samples.size());
    std::vector<double> needed(samples.size()), least(samples.size());
    for (std::ptrdiff_t i = 0; i < n; ++i)
        needed[std::size_t(i)] = std::min(1.0, ceiling / std::max(std::abs(samples[std::size_t(i)]), 1e-12));
    for (std::ptrdiff_t i = 0; i < n; ++i)
        least[std::size_t(i)] = *std::min_element(needed.begin() + std::max<std::ptrdiff_t>(0, i - reach),
                                                  needed.begin() + std::min(n, i + reach + 1));
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        double sum = 0;
        for (std::ptrdiff_t j = i - reach; j <= i + reach; ++j)
            sum += j >= 0 && j < n ? least[std::size_t(j)] : 1.0;
        samples[std::size_t(i)] *= sum / double(2 * reach + 1);
    }
}

// RIFF WAVE, PCM, 16-bit mono, at the common loudness.
bool writeWave(const std::filesystem::path &path, Samples samples)
{
    samples = trimmed(std::move(samples));
    // Limiting lowers the loudness a little; a few rounds settle it.
    for (int round = 0; round < 4 && rms(samples) > 0; ++round) {
        const double gain = kLoudness / rms(samples);
        for (double &s : samples)
            s *= gain;
        limit(samples, kCeiling);
    }
    const double scale = 32767;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string out;
    out += "RIFF";
    putU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    putU32(out, 16);                      // format chunk size
    putU16(out, 1);                       // PCM
    putU16(out, 1);                       // mono
    putU32(out, kSampleRateHz);
    putU32(out, kSampleRateHz * 2);       // bytes per second
    putU16(out, 2);                       // bytes per frame
    putU16(out, 16);                      // bits per sample
    out += "data";
    putU32(out, dataBytes);
    for (double s : samples) {
        const long v = std::clamp(std::lround(s * scale), -32768L, 32767L);
        putU16(out, std::uint32_t(std::uint16_t(std::int16_t(v))));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds <repo-root>\n");
        return 2;
    }
    const std::filesystem::path data = std::filesystem::path(argv[1]) / "data";
    std::error_code error;
    std::filesystem::create_directories(data, error);
    struct Sound {
        const char *name;
        Samples samples;
    };
    const Sound sounds[] = {{"zembrik.snd", titleJingle()},
                            {"laser.snd", laserZap()},
                            {"clap.snd", applause()},
                            {"buzzer.snd", wrongBuzzer()}};
    for (const auto &[name, samples] : sounds) {
        if (!writeWave(data / name, samples)) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", (data / name).c_str());
            return 1;
        }
    }
    std::printf("makesounds: wrote %zu sounds under %s\n", std::size(sounds), data.c_str());
    return 0;
}
