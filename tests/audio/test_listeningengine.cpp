// The player's buffers: what each player request delivers for clips, files and the line
// input, the unchanged source path, the ramp-up and the input buffer's bounds.
#include "audioio.h"
#include "bandlevels.h"
#include "listeningengine.h"
#include "wavesource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace sorvo;

namespace {

// Couples an engine with the settings it is built on, so that a test can drive one and read the
// other: SetSource and StartLive show up in settings.ListenMode and settings.Channels. settings
// has to be declared before engine, because members are constructed in that order and engine takes
// settings in its initialiser. The usual order in the tests is SetFilter, then SetSource or
// StartLive, then Read.
struct Player {
    TAudioSettings settings;
    TListeningEngine engine{settings};
    Player(int ramp = 0) {
        InitAuralisation(settings, QString());
        // InitAuralisation leaves RampUpTime at 1, so the test's own value must be set after it.
        // The default of 0 lets tests compare output with source from the very first sample.
        settings.RampUpTime = ramp;
    }
    // n counts interleaved samples, not frames: one second of stereo needs 88200.
    std::vector<std::int16_t> Read(size_t n) {
        std::vector<std::int16_t> out(n);
        engine.ReadSamples(out);
        return out;
    }
};

// Sawtooth from -15000 to 14999 that repeats every 30000 samples. Neighbouring samples differ, so
// output shifted by a single sample fails a comparison, and the first sample is not zero, which
// the live test needs to find where sound begins.
std::vector<std::int16_t> Ramp(int n) {
    std::vector<std::int16_t> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        x[static_cast<size_t>(i)] = static_cast<std::int16_t>(i % 30000 - 15000);
    return x;
}

} // namespace

TEST(ListeningStart, StartValues) {
    TAudioSettings s;
    // Set to another value first, so that the 1 expected below can only come from
    // InitAuralisation.
    s.OutputGain = 30;
    InitAuralisation(s, QStringLiteral("/home/user"));
    EXPECT_EQ(s.OutputGain, 1);
    EXPECT_EQ(s.AudioSource, SourcePinkNoise);
    EXPECT_EQ(s.ImpactSource, ImpactTappingMachine);
    EXPECT_EQ(s.BufferSamples, 4410);
    EXPECT_EQ(s.BlockSize, 4096);
    EXPECT_EQ(s.RampUpTime, 1);
    EXPECT_EQ(s.Channels, 1);
    EXPECT_FALSE(s.Playing);
    EXPECT_EQ(s.WaveFolder, QStringLiteral("/home/user"));
    EXPECT_TRUE(s.WaveFileName.isEmpty());
}

TEST(ListeningSource, ChosenByConstructionKind) {
    TAudioSettings s;
    struct Case {
        int kind;
        std::uint8_t audio, impact;
        TSourceChoice choice;
        const char* clip;
    };
    // In these rows kinds 0 to 6 follow the audio source and kinds 7 to 12 the impact source; the
    // other field is ignored. Kind 2 with audio source 9, a value without a source of its own,
    // falls back to white noise.
    for (const Case& c : {Case{0, 0, 0, TSourceChoice::Clip, "WHITE_NOISE"},
                          Case{1, 1, 1, TSourceChoice::Clip, "PINK_NOISE"},
                          Case{5, 2, 0, TSourceChoice::Clip, "SPEECH"},
                          Case{6, 3, 0, TSourceChoice::WaveFile, nullptr},
                          Case{3, 4, 0, TSourceChoice::LineInput, nullptr},
                          Case{2, 9, 0, TSourceChoice::Clip, "WHITE_NOISE"},
                          Case{7, 2, 0, TSourceChoice::Clip, "TAPPING_NOISE"},
                          Case{8, 2, 1, TSourceChoice::Clip, "RAIN_NOISE"},
                          Case{10, 0, 1, TSourceChoice::Clip, "RAIN_NOISE"},
                          Case{12, 0, 0, TSourceChoice::Clip, "TAPPING_NOISE"}}) {
        s.AudioSource = c.audio;
        s.ImpactSource = c.impact;
        const TChosenSource got = ChooseSource(s, c.kind);
        EXPECT_EQ(got.Kind, c.choice) << c.kind;
        // The wave file and line input rows have no clip name to compare.
        if (c.clip) {
            EXPECT_STREQ(got.ClipName, c.clip) << c.kind;
        }
    }
}

TEST(ListeningPlayer, SourcePathIsBitIdenticalToTheClipAndRepeatsFromItsSecondBuffer) {
    const TWaveLoad clip = LoadSourceClip("SPEECH");
    ASSERT_TRUE(clip.Ok());
    const auto& x = clip.Wave.Samples;
    Player p;
    // With true the source is played unfiltered. Even at 0 dB the band filter removes what lies
    // outside 20 Hz to 10 kHz, so only a path around it can give bit-identical samples.
    p.engine.SetFilter(spectrum{}, 1, true);
    p.engine.SetSource(x, 1, ListenClip);
    EXPECT_EQ(p.engine.OutputCopy(), x);
    const auto first = p.Read(x.size());
    EXPECT_EQ(first, x);
    // Then again from the second player buffer (100 ms in).
    const auto again = p.Read(1000);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), x.begin() + 4410));
}

TEST(ListeningPlayer, FileRepeatsFromItsStart) {
    // 50000 samples are no whole number of 4410-sample buffers (11 of them make 48510), so the
    // file ends inside a buffer.
    const auto x = Ramp(50000);
    Player p;
    p.engine.SetFilter(spectrum{}, 1, true);
    p.engine.SetSource(x, 1, ListenWaveFile);
    EXPECT_EQ(p.settings.ListenMode, ListenWaveFile);
    p.Read(x.size());
    const auto again = p.Read(100);
    // Unlike a clip, which resumes at sample 4410, a file resumes at sample 0.
    EXPECT_TRUE(std::equal(again.begin(), again.end(), x.begin()));
}

TEST(ListeningPlayer, ReceiverPathDeliversTheFilteredClipAndKeepsTheFormat) {
    const TWaveLoad clip = LoadSourceClip("PINK_NOISE");
    Player p;
    spectrum loss{};
    loss.fill(20.0);
    p.engine.SetFilter(loss, 1, false);
    std::vector<std::int16_t> stereo(2 * 44100);
    for (size_t i = 0; i < 44100; ++i) stereo[2 * i] = stereo[2 * i + 1] = clip.Wave.Samples[i];
    p.engine.SetSource(stereo, 2, ListenWaveFile);
    EXPECT_EQ(p.settings.Channels, 2);
    EXPECT_EQ(p.settings.ListenMode, ListenWaveFile);
    const auto out = p.Read(stereo.size());
    EXPECT_EQ(out, p.engine.OutputCopy());
    for (int ch = 0; ch < 2; ++ch) {
        const spectrum li = sorvo::testing::MeasureBandLevels(stereo, 2, ch);
        const spectrum lo = sorvo::testing::MeasureBandLevels(out, 2, ch);
        // Bands 7, 11, 15, 19 and 23 are 100, 250, 630, 1600 and 4000 Hz, all well inside the
        // filter's range.
        for (int b = 7; b <= 23; b += 4) EXPECT_NEAR(li[b] - lo[b], 20.0, 1.0) << ch << " " << b;
    }
}

TEST(ListeningPlayer, RampsUpFromMinus40DecibelsOverTheRampTime) {
    std::vector<std::int16_t> x(3 * 44100, 10000);
    Player p(1);
    p.engine.SetFilter(spectrum{}, 1, true);
    p.engine.SetSource(x, 1, ListenClip);
    const auto out = p.Read(x.size());
    // The ramp is a straight line in decibels: -40 dB at the start, -20 dB at half a second and 0
    // dB at one second, which turns 10000 into 100, 1000 and 10000.
    EXPECT_EQ(out[0], 100);         // 1 % at the start
    EXPECT_EQ(out[4410 * 5], 1000); // 10 % after half a second
    EXPECT_EQ(out[44100], 10000);   // full from one second on
    EXPECT_EQ(out[2 * 44100], 10000);
    EXPECT_NEAR(p.engine.State().ElapsedTime, 3.0, 1e-9);
}

TEST(ListeningPlayer, StoppedPlayerDeliversSilence) {
    Player p;
    p.engine.SetFilter(spectrum{}, 1, true);
    p.engine.SetSource(std::vector<std::int16_t>(44100, 5000), 1, ListenClip);
    // Stopped after the source is set, so the zeros cannot come from an empty source.
    p.engine.Stop();
    const auto out = p.Read(1000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](auto v) { return v == 0; }));
}

TEST(ListeningLive, InputIsDeliveredOnceFilteredFarEnoughAhead) {
    Player p;
    p.engine.SetFilter(spectrum{}, 1, true);
    p.engine.StartLive();
    EXPECT_EQ(p.settings.ListenMode, ListenLive);
    const auto x = Ramp(44100);
    std::vector<std::int16_t> heard;
    // Recorder and player take turns, one 100 ms buffer each; 4410 divides 44100 exactly, so
    // subspan stays within x.
    for (size_t at = 0; at < x.size(); at += 4410) {
        p.engine.AppendInput(std::span(x).subspan(at, 4410));
        const auto out = p.Read(4410);
        heard.insert(heard.end(), out.begin(), out.end());
    }
    // Silence until the filter is far enough ahead, then the input unchanged.
    size_t start = 0;
    while (start < heard.size() && heard[start] == 0) ++start;
    // Without this an all-silent run would compare an empty range and pass.
    ASSERT_LT(start, heard.size());
    // The wait is made of whole player buffers, at least one; sound never begins in the middle of
    // a buffer.
    EXPECT_EQ(start % 4410, 0u);
    EXPECT_GE(start, 4410u);
    EXPECT_TRUE(
        std::equal(heard.begin() + static_cast<std::ptrdiff_t>(start), heard.end(), x.begin()));
}

TEST(ListeningLive, RecorderNeverWritesPastItsBuffer) {
    Player p;
    p.engine.SetFilter(spectrum{}, 1, false);
    p.engine.StartLive();
    const std::vector<std::int16_t> chunk(100000, 1234);
    for (int i = 0; i < 20; ++i) {
        p.engine.AppendInput(chunk);
        EXPECT_LE(p.engine.State().SourceLength, kSourceCapacity);
    }
    // More than the whole buffer in one delivery keeps its newest part.
    p.engine.AppendInput(std::vector<std::int16_t>(kSourceCapacity + 5000, 7));
    EXPECT_EQ(p.engine.State().SourceLength, kSourceCapacity);
    // Nearly full: the next player request starts over.
    p.Read(4410);
    EXPECT_EQ(p.engine.State().SourceLength, 0);
    // Input outside live mode is ignored.
    p.engine.SetSource(std::vector<std::int16_t>(10000, 1), 1, ListenClip);
    p.engine.AppendInput(chunk);
    // Still the 10000 samples of the clip: the chunk of 100000 was dropped.
    EXPECT_EQ(p.engine.State().SourceLength, 10000);
}

TEST(ListeningLive, InputAndPlayerOnTwoThreads) {
    Player p;
    p.engine.SetFilter(spectrum{}, 3, false);
    p.engine.StartLive();
    TNullAudioInput input;
    QString error;
    // The callback holds p by reference. input is declared after p and so is destroyed first,
    // which keeps the engine alive for as long as the callback exists.
    ASSERT_TRUE(
        input.Start([&](std::span<const std::int16_t> s) { p.engine.AppendInput(s); }, error));
    std::thread recorder([&] {
        const auto x = Ramp(441);
        for (int i = 0; i < 3000; ++i) input.Feed(x);
    });
    // Both threads move 3000 times 441 samples, 30 seconds of sound, without waiting for each
    // other, so appending and filtering interleave in changing ways.
    for (int i = 0; i < 3000; ++i) p.Read(441);
    // The thread uses input and p by reference and must end before they go; joining first also
    // means that State describes a buffer at rest.
    recorder.join();
    const auto st = p.engine.State();
    EXPECT_LE(st.SourceLength, kSourceCapacity);
    EXPECT_LE(st.PlayPosition, st.FilteredPosition);
    // The filter may run ahead of the input by at most 2048 samples, half of the 4096-sample
    // block.
    EXPECT_LE(st.FilteredPosition, st.SourceLength + 2048);
}
