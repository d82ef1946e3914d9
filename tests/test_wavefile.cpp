// Reading wave files: every PCM layout a sound server takes, plain and
// extensible headers, damaged files cut to what is there, and what is not a
// sound turned away.

#include "toolkit/wavefile.h"

#include <QTest>
#include <cstring>
#include <string>

namespace {

using tk::SampleFormat;

// Writes little-endian, as RIFF does: u16(0x1234) gives the bytes 34 12, and u32 puts its low half
// first, so u32(0x12345678) gives 78 56 34 12.
std::string u16(unsigned v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string u32(std::uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); }
// A chunk is its four-letter id, a four-byte size and the body, followed by one zero byte when the
// size is odd. For example, chunk("LIST", "abc") takes 4 + 4 + 3 + 1 = 12 bytes. The pad follows
// the size given, not the body's length.
std::string chunk(const std::string &id, const std::string &body, std::uint32_t size)
{
    return id + u32(size) + body + (size & 1 ? std::string(1, '\0') : std::string());
}
std::string chunk(const std::string &id, const std::string &body) { return chunk(id, body, std::uint32_t(body.size())); }

// Holds the fields of a plain format chunk. The defaults are 16-bit stereo PCM at 22050 Hz with
// four bytes to a frame, which is what plainFormat({}) writes.
struct Layout {
    unsigned tag = 1;
    unsigned channels = 2;
    std::uint32_t rate = 22050;
    unsigned blockAlign = 4;
    unsigned bits = 16;
};

// Writes the 16-byte plain body: tag, channels, rate, byte rate, block size and bits per sample.
// The byte rate is rate times block size, so 22050 × 4 = 88200 for the defaults.
std::string plainFormat(const Layout &l)
{
    return u16(l.tag) + u16(l.channels) + u32(l.rate) + u32(l.rate * l.blockAlign) + u16(l.blockAlign) + u16(l.bits);
}

// Holds the fourteen bytes that follow the sub-format tag in an extensible header. A row that puts
// other bytes in their place expects the file to be refused.
const std::string kGuidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

// Writes the plain body under the tag 0xFFFE, then the extension size, the valid bits, a four-byte
// field of 3, the sub-format tag and the tail. The fields after the size take 2 + 4 + 2 + 14 = 22
// bytes, hence the default of 22; the body is 40 bytes in all.
std::string extensibleFormat(Layout l, unsigned validBits, unsigned subTag, std::string guidTail = kGuidTail,
                             unsigned extraSize = 22)
{
    l.tag = 0xFFFE;
    return plainFormat(l) + u16(extraSize) + u16(validBits) + u32(3) + u16(subTag) + guidTail;
}

// The RIFF size counts "WAVE" and every chunk, hence 4 plus the chunks' length.
std::string riff(const std::string &chunks) { return "RIFF" + u32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks; }

std::string wave(const std::string &format, const std::string &data)
{
    return riff(chunk("fmt ", format) + chunk("data", data));
}

// Holds twenty-four bytes that all differ, so a read from the wrong offset shows as a mismatch. 24
// is also a whole number of frames for every frame size the layouts use: 1, 2, 4, 6, 8 and 12
// bytes.
const std::string kFrames("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18", 24);

} // namespace

class TestWaveFile : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void wideFloatsAreNarrowed();
    void notSounds_data();
    void notSounds();
};

void TestWaveFile::layouts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("samples");

    // Each row gives a name, the file, and the format, channels, rate and sample bytes that
    // reading the file must yield.
    auto row = [](const char *name, const std::string &file, SampleFormat format, int channels, int rate,
                  const std::string &samples) {
        QTest::newRow(name) << QByteArray::fromStdString(file) << int(format) << channels << rate
                            << QByteArray::fromStdString(samples);
    };
    const std::string all = kFrames;
    row("8-bit mono", wave(plainFormat({1, 1, 11025, 1, 8}), all), SampleFormat::U8, 1, 11025, all);
    row("16-bit stereo", wave(plainFormat({1, 2, 22050, 4, 16}), all), SampleFormat::S16, 2, 22050, all);
    row("24-bit stereo", wave(plainFormat({1, 2, 44100, 6, 24}), all), SampleFormat::S24, 2, 44100, all);
    row("32-bit mono", wave(plainFormat({1, 1, 48000, 4, 32}), all), SampleFormat::S32, 1, 48000, all);
    row("32-bit float stereo", wave(plainFormat({3, 2, 48000, 8, 32}), all), SampleFormat::Float32, 2, 48000, all);
    // The container sets the format, so 12 significant bits in a two-byte sample still read as
    // S16. In the same way, 24 valid bits in 32 read as S32 in the extensible row below.
    row("12 bits in 16", wave(plainFormat({1, 1, 8000, 2, 12}), all), SampleFormat::S16, 1, 8000, all);
    row("extensible 24-bit", wave(extensibleFormat({1, 2, 96000, 6, 24}, 24, 1), all), SampleFormat::S24, 2, 96000, all);
    row("extensible 24 bits in 32", wave(extensibleFormat({1, 2, 48000, 8, 32}, 24, 1), all), SampleFormat::S32, 2,
        48000, all);
    row("extensible float", wave(extensibleFormat({1, 1, 48000, 4, 32}, 32, 3), all), SampleFormat::Float32, 1, 48000,
        all);
    row("six channels", wave(plainFormat({1, 6, 48000, 12, 16}), all), SampleFormat::S16, 6, 48000, all);
    // Unknown chunks before the format chunk, between format and data, and after data are skipped.
    // "abc" and "x" have odd sizes, so the reader must also step over their pad bytes.
    row("other chunks around, one of odd size",
        riff(chunk("LIST", "abc") + chunk("fmt ", plainFormat({})) + chunk("fact", "1234") + chunk("data", all)
             + chunk("cue ", "x")),
        SampleFormat::S16, 2, 22050, all);
    // The data chunk claims 1000 bytes, but the file ends after 10. At four bytes to a frame, only
    // 8 of them are kept: two whole frames.
    row("data cut short by the end of the file: whole frames only",
        riff(chunk("fmt ", plainFormat({})) + "data" + u32(1000) + all.substr(0, 10)), SampleFormat::S16, 2, 22050,
        all.substr(0, 8));
    // 20 bytes at six to a frame make three frames of 18 bytes, and the last 2 are dropped.
    row("odd bytes after the last frame dropped", wave(plainFormat({1, 2, 22050, 6, 24}), all.substr(0, 20)),
        SampleFormat::S24, 2, 22050, all.substr(0, 18));
    // A RIFF size of 0xFFFFFFFF must not stop the read.
    row("RIFF size of a streamed file", "RIFF" + u32(0xFFFFFFFF) + "WAVE" + chunk("fmt ", plainFormat({})) + chunk("data", all),
        SampleFormat::S16, 2, 22050, all);
    row("no frames", wave(plainFormat({}), ""), SampleFormat::S16, 2, 22050, "");
}

void TestWaveFile::layouts()
{
    QFETCH(QByteArray, file);
    QFETCH(int, format);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);
    const auto sound = tk::readWave(file.toStdString());
    QVERIFY(sound);
    QCOMPARE(int(sound->format), format);
    QCOMPARE(sound->channels, channels);
    QCOMPARE(int(sound->rateHz), rate);
    QCOMPARE(QByteArray::fromStdString(sound->samples), samples);
    // Checks that the sound's frame count agrees with its sample bytes: 24 bytes at 4 to a frame
    // give 6 frames.
    QCOMPARE(sound->frames() * std::size_t(sound->bytesPerFrame()), sound->samples.size());
}

void TestWaveFile::wideFloatsAreNarrowed()
{
    // These values are exact in a float, so the narrowed samples can be compared exactly.
    const double wide[] = {0.5, -0.25, 1.0, -1.0};
    std::string data(sizeof wide, '\0');
    std::memcpy(data.data(), wide, sizeof wide);
    // Two channels of eight-byte samples make 16-byte frames, so the 32 bytes of four doubles are
    // two frames, and 16 bytes once narrowed.
    const auto sound = tk::readWave(wave(plainFormat({3, 2, 44100, 16, 64}), data));
    QVERIFY(sound);
    QCOMPARE(sound->format, SampleFormat::Float32);
    QCOMPARE(sound->frames(), std::size_t(2));
    float narrow[4];
    QCOMPARE(sound->samples.size(), sizeof narrow);
    std::memcpy(narrow, sound->samples.data(), sizeof narrow);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(narrow[i], float(wide[i]));
}

// Each row is a file that readWave must refuse, with a result that tests false.
void TestWaveFile::notSounds_data()
{
    QTest::addColumn<QByteArray>("file");
    auto row = [](const char *name, const std::string &file) { QTest::newRow(name) << QByteArray::fromStdString(file); };
    const std::string frames = kFrames;
    const std::string good = plainFormat({});
    row("empty", "");
    row("shorter than a header", "RIFF\x04\0\0\0WAV");
    row("not RIFF", "RIFX" + wave(good, frames).substr(4));
    row("not WAVE", "RIFF" + u32(100) + "AVI " + chunk("fmt ", good) + chunk("data", frames));
    row("no format chunk", riff(chunk("data", frames)));
    // The format chunk has to come before the data chunk, and a second format chunk is refused.
    row("data before format", riff(chunk("data", frames) + chunk("fmt ", good)));
    row("no data chunk", riff(chunk("fmt ", good)));
    row("two format chunks", riff(chunk("fmt ", good) + chunk("fmt ", good) + chunk("data", frames)));
    // 14 bytes falls short of the 16 that a plain format body needs.
    row("format chunk too short", wave(good.substr(0, 14), frames));
    row("format chunk cut by the end of the file", riff("fmt " + u32(16) + good.substr(0, 10)));
    row("compressed", wave(plainFormat({2, 1, 22050, 256, 4}), frames));
    row("no channels", wave(plainFormat({1, 0, 22050, 2, 16}), frames));
    row("too many channels", wave(plainFormat({1, 33, 22050, 66, 16}), frames));
    row("rate zero", wave(plainFormat({1, 2, 0, 4, 16}), frames));
    row("rate too high", wave(plainFormat({1, 2, 1000000, 4, 16}), frames));
    // Two 16-bit samples make a 4-byte frame, and 5 is not a whole number of 2-byte samples.
    row("frame not a whole number of samples", wave(plainFormat({1, 2, 22050, 5, 16}), frames));
    // 24 bits do not fit the 2-byte sample that a 4-byte frame of two channels leaves each
    // channel.
    row("more bits than the container", wave(plainFormat({1, 2, 22050, 4, 24}), frames));
    row("no bits", wave(plainFormat({1, 2, 22050, 4, 0}), frames));
    row("64-bit integers", wave(plainFormat({1, 1, 22050, 8, 64}), frames));
    row("16-bit float", wave(plainFormat({3, 1, 22050, 2, 16}), frames));
    row("float of 24 bits in 32", wave(plainFormat({3, 1, 22050, 4, 24}), frames));
    row("extensible, foreign sub-format",
        wave(extensibleFormat({1, 2, 22050, 4, 16}, 16, 1, std::string(14, 'x')), frames));
    // An extension size of 10 falls short of the 22 bytes the extensible fields take.
    row("extensible, extension too short", wave(extensibleFormat({1, 2, 22050, 4, 16}, 16, 1, kGuidTail, 10), frames));
    // Cut to 30 of its 40 bytes, the format chunk ends inside the extension.
    row("extensible, cut", wave(extensibleFormat({1, 2, 22050, 4, 16}, 16, 1).substr(0, 30), frames));
    row("extensible, more valid bits than bits", wave(extensibleFormat({1, 2, 22050, 4, 16}, 24, 1), frames));
    row("extensible, compressed", wave(extensibleFormat({1, 2, 22050, 4, 16}, 16, 2), frames));
}

void TestWaveFile::notSounds()
{
    QFETCH(QByteArray, file);
    QVERIFY(!tk::readWave(file.toStdString()));
}

// No application object is made, since reading a wave needs only the bytes.
QTEST_APPLESS_MAIN(TestWaveFile)
#include "test_wavefile.moc"
