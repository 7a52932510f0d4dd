// Sound sources: the built-in clips and the user's WAV files, accepted, converted or
// refused with a message.
#include "audiosettings.h"
#include "wavesource.h"

#include <QFile>
#include <QTemporaryDir>
#include <numbers>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvo;

namespace {

// Writes `frames` frames of a sine (all channels) in the given format.
QString WriteWave(const QTemporaryDir& dir, const char* name, int rate, int channels, int subformat,
                  sf_count_t frames, double freq = 1000.0, int major = SF_FORMAT_WAV) {
    // The file lives in the caller's QTemporaryDir and is deleted with it, so the path is good
    // only while that object lives.
    const QString path = dir.filePath(QString::fromLatin1(name));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = major | subformat;
    SNDFILE* f = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
    // EXPECT_NE only records the failure, and ASSERT_* cannot be used in a function that returns a
    // value, so the null handle has to be turned away here before it is written to.
    if (f == nullptr) return path;
    // Samples are interleaved: with 2 channels, frame i fills entries 2i and 2i + 1. Doubles run
    // from -1 to 1 for libsndfile, so the 0.5 amplitude lands near 16384 in a 16-bit file.
    std::vector<double> data(static_cast<size_t>(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<size_t>(i * channels + c)] =
                0.5 * std::sin(2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate);
    sf_writef_double(f, data.data(), frames);
    // Closing completes the header and flushes the data; the path must not be handed to the loader
    // before this.
    sf_close(f);
    return path;
}

// Frequency of the strongest zero-crossing rate: crossings per second / 2.
double ZeroCrossingFrequency(const TWaveData& w, int channel) {
    int crossings = 0;
    const auto frames = w.Frames();
    for (std::int64_t i = 1; i < frames; ++i) {
        const auto a = w.Samples[static_cast<size_t>((i - 1) * w.Channels + channel)];
        const auto b = w.Samples[static_cast<size_t>(i * w.Channels + channel)];
        // Zero counts as positive, so a sample exactly at 0 does not add a second crossing.
        crossings += (a < 0) != (b < 0);
    }
    // A sine crosses zero twice per period: 4000 crossings in 2 s give 4000 / 2 / 2 = 1000 Hz. One
    // crossing missed at an edge shifts that by only 0.25 Hz. The wave must hold at least one
    // frame, or this divides by zero.
    return crossings / 2.0 / (static_cast<double>(frames) / w.SampleRate);
}

} // namespace

TEST(SourceClips, EveryClipIsThereAsMono16Bit44100) {
    for (const char* name :
         {"PINK_NOISE", "WHITE_NOISE", "RAIN_NOISE", "SPEECH", "TAPPING_NOISE"}) {
        const TWaveLoad clip = LoadSourceClip(name);
        // ASSERT leaves the whole test at the first clip that fails, so later names are then not
        // tried; the EXPECT checks below let the loop go on.
        ASSERT_TRUE(clip.Ok()) << name << ": " << clip.Message.toStdString();
        EXPECT_FALSE(clip.Converted) << name;
        EXPECT_EQ(clip.Wave.Channels, 1);
        EXPECT_EQ(clip.FileSampleRate, 44100);
        EXPECT_EQ(clip.FileBitsPerSample, 16);
        EXPECT_GT(clip.Wave.Frames(), 3 * 44100) << name;
        EXPECT_LE(clip.Wave.Frames(), kSourceCapacity) << name;
        int peak = 0;
        // Widening to int gives the most negative 16-bit sample its true magnitude, 32768.
        for (auto v : clip.Wave.Samples) peak = std::max(peak, std::abs(int{v}));
        EXPECT_GT(peak, 3000) << name << " is nearly silent";
    }
    EXPECT_EQ(LoadSourceClip("NO_SUCH_CLIP").Status, TWaveStatus::Unreadable);
}

TEST(WaveFiles, PlayerFormatIsUsedUnconverted) {
    QTemporaryDir dir;
    const QString path = WriteWave(dir, "mono.wav", 44100, 1, SF_FORMAT_PCM_16, 50000);
    const TWaveLoad w = LoadWaveFile(path);
    ASSERT_TRUE(w.Ok()) << w.Message.toStdString();
    EXPECT_FALSE(w.Converted);
    EXPECT_TRUE(w.Message.isEmpty());
    // The std::equal below takes no end for the loaded samples, so a shorter wave must stop the
    // test here or the comparison would read past them.
    ASSERT_EQ(w.Wave.Frames(), 50000);
    // The same samples libsndfile reads as 16-bit.
    SF_INFO info{};
    SNDFILE* f = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
    std::vector<short> raw(50000);
    sf_readf_short(f, raw.data(), 50000);
    sf_close(f);
    EXPECT_TRUE(std::equal(raw.begin(), raw.end(), w.Wave.Samples.begin()));
}

TEST(WaveFiles, OtherRatesAndFormatsAreConvertedTo44100Hz16Bit) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int rate, channels, subformat;
    };
    for (const Case& c :
         {Case{"s22.wav", 22050, 2, SF_FORMAT_PCM_16}, Case{"m48.wav", 48000, 1, SF_FORMAT_PCM_24},
          Case{"f96.wav", 96000, 2, SF_FORMAT_FLOAT}, Case{"i32.wav", 16000, 1, SF_FORMAT_PCM_32},
          Case{"d44.wav", 44100, 1, SF_FORMAT_DOUBLE}}) {
        // Twice the rate in frames is 2 s at every rate, so one expected length serves all cases:
        // 96000 frames at 48 kHz become 96000 * 44100 / 48000 = 88200.
        const QString path = WriteWave(dir, c.name, c.rate, c.channels, c.subformat, c.rate * 2);
        const TWaveLoad w = LoadWaveFile(path);
        ASSERT_TRUE(w.Ok()) << c.name << ": " << w.Message.toStdString();
        // This holds for d44.wav too: its rate is already 44100 Hz, and the sample format alone
        // makes it a conversion.
        EXPECT_TRUE(w.Converted) << c.name;
        EXPECT_EQ(w.Wave.Channels, c.channels) << c.name;
        EXPECT_EQ(w.Wave.SampleRate, 44100);
        EXPECT_NEAR(static_cast<double>(w.Wave.Frames()), 88200.0, 1.0) << c.name;
        for (int ch = 0; ch < c.channels; ++ch)
            EXPECT_NEAR(ZeroCrossingFrequency(w.Wave, ch), 1000.0, 2.0) << c.name;
        // Amplitude 0.5 of full scale, kept through the conversion.
        int peak = 0;
        for (auto v : w.Wave.Samples) peak = std::max(peak, std::abs(int{v}));
        EXPECT_NEAR(peak, 16384, 200) << c.name;
    }
}

TEST(WaveFiles, RefusedOrUnreadableFilesSayWhy) {
    QTemporaryDir dir;
    const TWaveLoad low = LoadWaveFile(WriteWave(dir, "low.wav", 8000, 1, SF_FORMAT_PCM_16, 16000));
    EXPECT_EQ(low.Status, TWaveStatus::Refused);
    // Undoing the line breaks lets the wording be compared whole, wherever it was wrapped; the
    // width is checked separately below.
    const QString lowText = QString(low.Message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(lowText, QStringLiteral("low.wav is 8000 Hz and 16 bits. Sample rate of at least "
                                      "16000 Hz and 16, 24 or 32 bits is required for input "
                                      "files."));
    for (const QString& line : low.Message.split(QLatin1Char('\n'))) EXPECT_LE(line.size(), 80);

    // The rate is acceptable here, so the refusal comes from the 8 bits alone, as it came from the
    // rate alone above.
    const TWaveLoad u8 = LoadWaveFile(WriteWave(dir, "u8.wav", 44100, 1, SF_FORMAT_PCM_U8, 10000));
    EXPECT_EQ(u8.Status, TWaveStatus::Refused);
    EXPECT_TRUE(u8.Message.contains(QStringLiteral("44100 Hz and 8 bits")))
        << u8.Message.toStdString();

    // Rate and bits are those of an accepted file; only the four channels differ, and they give a
    // status of their own rather than Refused.
    const TWaveLoad four =
        LoadWaveFile(WriteWave(dir, "quad.wav", 44100, 4, SF_FORMAT_PCM_16, 10000));
    EXPECT_EQ(four.Status, TWaveStatus::Unconvertible);
    EXPECT_EQ(four.Message, QStringLiteral("Unable to convert audio file."));

    const QString junk = dir.filePath(QStringLiteral("junk.wav"));
    // The stream is a temporary, destroyed at the end of this statement, so the text is on disk
    // before the loader reads it.
    std::ofstream(junk.toStdString()) << "RIFF, but not really a wave file at all";
    const TWaveLoad bad = LoadWaveFile(junk);
    EXPECT_EQ(bad.Status, TWaveStatus::Unreadable);
    EXPECT_EQ(bad.Message, QStringLiteral("Unable to open file."));
    EXPECT_EQ(LoadWaveFile(dir.filePath(QStringLiteral("missing.wav"))).Status,
              TWaveStatus::Unreadable);
    EXPECT_TRUE(bad.Wave.Samples.empty());
}

// A pipe or a device chosen as a sound file is refused before it is opened: the open of a pipe
// would wait for a writer, and the window with it.
TEST(WaveFiles, OnlyARegularFileIsOpened) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("sound.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The load runs on its own thread so that a blocked open shows up as a timeout instead of
    // hanging the test program.
    auto load = std::async(std::launch::async, [&fifo] { return LoadWaveFile(fifo); });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the waiting open go, so that the test ends with its failure.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        ADD_FAILURE() << "the pipe's open waits for a writer";
        // With the only writer gone the reader meets the end of the pipe, so load.get() below can
        // return.
        if (fd >= 0) ::close(fd);
    }
    const TWaveLoad pipe = load.get();
    EXPECT_EQ(pipe.Status, TWaveStatus::Unreadable);
    EXPECT_EQ(pipe.Message, QStringLiteral("Unable to open file."));
    // One device never runs out of data and the other has none; both must be refused alike.
    for (const char* other : {"/dev/zero", "/dev/null"}) {
        const TWaveLoad w = LoadWaveFile(QString::fromLatin1(other));
        EXPECT_EQ(w.Status, TWaveStatus::Unreadable) << other;
        EXPECT_TRUE(w.Wave.Samples.empty()) << other;
    }
    EXPECT_EQ(LoadWaveFile(dir.path()).Status, TWaveStatus::Unreadable);
}

TEST(WaveFiles, ShortFilesAreRefusedAndFractionsOfSecondsKept) {
    QTemporaryDir dir;
    const TWaveLoad shortOne =
        LoadWaveFile(WriteWave(dir, "short.wav", 44100, 1, SF_FORMAT_PCM_16, 4095));
    EXPECT_EQ(shortOne.Status, TWaveStatus::TooShort);
    EXPECT_TRUE(shortOne.Message.startsWith(QStringLiteral("short.wav is too short")));
    // Exactly one block is enough.
    EXPECT_TRUE(LoadWaveFile(WriteWave(dir, "block.wav", 44100, 1, SF_FORMAT_PCM_16, 4096)).Ok());
    // 0.5 s at 16 kHz is 22050 frames at 44.1 kHz: enough.
    EXPECT_TRUE(LoadWaveFile(WriteWave(dir, "half.wav", 16000, 1, SF_FORMAT_PCM_16, 8000)).Ok());
    // 2.9 s plays 2.9 s, not a whole number of seconds.
    const TWaveLoad w = LoadWaveFile(WriteWave(dir, "w29.wav", 44100, 1, SF_FORMAT_PCM_16, 127890));
    ASSERT_TRUE(w.Ok());
    EXPECT_EQ(w.Wave.Frames(), 127890);
    // A short 22.05 kHz file: 2047 frames are 4094 at 44.1 kHz, less than one block.
    EXPECT_EQ(LoadWaveFile(WriteWave(dir, "s2.wav", 22050, 1, SF_FORMAT_PCM_16, 2047)).Status,
              TWaveStatus::TooShort);
}

TEST(WaveFiles, LongerThanTwentySecondsIsCutWithAMessage) {
    QTemporaryDir dir;
    const TWaveLoad w =
        LoadWaveFile(WriteWave(dir, "long.wav", 44100, 2, SF_FORMAT_PCM_16, 25 * 44100));
    ASSERT_TRUE(w.Ok());
    // A cut file still counts as Ok and carries a message, so Ok() alone does not tell that
    // nothing was lost.
    EXPECT_TRUE(w.Truncated);
    EXPECT_EQ(w.Wave.Frames(), kSourceCapacity);
    // Samples counts every channel's values, hence twice the frames for stereo.
    EXPECT_EQ(w.Wave.Samples.size(), 2u * kSourceCapacity);
    EXPECT_TRUE(w.Message.contains(QStringLiteral("longer than 20 s")));
    const TWaveLoad r =
        LoadWaveFile(WriteWave(dir, "long22.wav", 22050, 1, SF_FORMAT_PCM_16, 21 * 22050));
    ASSERT_TRUE(r.Ok());
    // The limit applies to the converted length: the file's own 463050 frames would fit, but they
    // become 926100 at 44.1 kHz.
    EXPECT_TRUE(r.Truncated);
    EXPECT_EQ(r.Wave.Frames(), kSourceCapacity);
    // Just under the limit plays whole.
    const TWaveLoad whole =
        LoadWaveFile(WriteWave(dir, "199.wav", 44100, 1, SF_FORMAT_PCM_16, 877590));
    ASSERT_TRUE(whole.Ok());
    EXPECT_FALSE(whole.Truncated);
    EXPECT_EQ(whole.Wave.Frames(), 877590);
}

// libsndfile is loaded, not linked: the system's reads sounds, and one that does not load or
// is another library is named in the reason.
TEST(WaveFiles, ALibsndfileThatCannotReadIsNamed) {
    EXPECT_EQ(SoundFileLibraryProblem(QStringLiteral("libsndfile.so.1")).toStdString(), "");
    const QString missing = QStringLiteral("/nonexistent/libsndfile.so.1");
    EXPECT_TRUE(SoundFileLibraryProblem(missing).contains(missing));
    // The process's own memory map gives the path of a library that surely loads but is not
    // libsndfile.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    QString core;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("libQt6Core.so") && line.indexOf('/') >= 0)
            core = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    // An empty path would make the check below pass for any message, since every string contains
    // the empty one. Qt must be a shared library for the path to be found.
    ASSERT_FALSE(core.isEmpty());
    EXPECT_TRUE(SoundFileLibraryProblem(core).contains(core));
}

TEST(WaveMessages, WrapAtEightyCharactersOnBlanks) {
    const QString text = QString(50, QLatin1Char('a')) + QStringLiteral(" ") +
                         QString(40, QLatin1Char('b')) + QStringLiteral(" c d");
    // The whole is 95 characters. Adding the b's to the first line would make 91, so the break
    // replaces the blank before them; the remaining 44 characters stay together.
    EXPECT_EQ(WrapMessage(text), QString(50, QLatin1Char('a')) + QStringLiteral("\n") +
                                     QString(40, QLatin1Char('b')) + QStringLiteral(" c d"));
    EXPECT_EQ(WrapMessage(QStringLiteral("Unable to open file.")),
              QStringLiteral("Unable to open file."));
}
