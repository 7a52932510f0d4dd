// The band filter of the listening: its window, its gain per bin, and what it does to a
// real clip, measured on the output in one-third-octave bands.
#include "bandlevels.h"
#include "listeningengine.h"
#include "listeningfilter.h"
#include "numeric.h"
#include "wavesource.h"

#include <gtest/gtest.h>
#include <numbers>

#include <algorithm>
#include <cmath>

using namespace sorvo;
using sorvo::testing::BandOf;
using sorvo::testing::MeasureBandLevels;

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// load the message is recorded and the test goes on.
std::vector<std::int16_t> PinkClip() {
    const TWaveLoad clip = LoadSourceClip("PINK_NOISE");
    EXPECT_TRUE(clip.Ok()) << clip.Message.toStdString();
    return clip.Wave.Samples;
}

// Runs a whole signal through a new filter, so nothing carries over from an earlier call. The
// gains are losses in dB, where a positive value lowers the signal, while outputGain is a plain
// factor. Input and output have equal length and line up sample by sample, which lets tests
// compare them index by index.
std::vector<std::int16_t> Filtered(const std::vector<std::int16_t>& in, const spectrum& gains,
                                   int outputGain = 1, int channels = 1) {
    TListeningFilter f;
    f.SetBandGains(gains);
    f.SetOutputGain(outputGain);
    std::vector<std::int16_t> out(in.size());
    f.FilterWhole(in, channels, out);
    return out;
}

spectrum Flat(double db) {
    spectrum s{};
    s.fill(db);
    return s;
}

// Each further channel is shifted by one radian, so channels differ. The amplitude must stay
// within 16 bits, since the result is cast without clipping.
std::vector<std::int16_t> Sine(double freq, double amplitude, int frames, int channels = 1) {
    std::vector<std::int16_t> x(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            x[static_cast<size_t>(i * channels + c)] = static_cast<std::int16_t>(
                RoundInt(amplitude * std::sin(2.0 * std::numbers::pi * freq * i / 44100.0 + c)));
    return x;
}

} // namespace

TEST(TriangularWindow, RisesFallsAndSumsToOneHalfABlockApart) {
    TVector w;
    MakeTriangularWindow(4096, w);
    ASSERT_EQ(w.size(), 4096u);
    EXPECT_EQ(w[0], 0.0);
    EXPECT_EQ(w[1024], 0.5);
    EXPECT_EQ(w[2048], 1.0);
    EXPECT_EQ(w[3072], 0.5);
    // Blocks overlap by half, so each sample gets two weights; because they sum to 1, adding the
    // blocks gives back the signal's level without ripple.
    for (int i = 0; i < 2048; ++i) EXPECT_DOUBLE_EQ(w[i] + w[i + 2048], 1.0) << i;
    // The same vector is passed again and must be resized; a single point gets weight 1, not the 0
    // that longer windows start with.
    MakeTriangularWindow(1, w);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0], 1.0);
}

TEST(BandGainInterpolation, LinearBetweenCentresMirroredAndMinus100Outside) {
    const TVector bins = MakeBinFrequencies(4096, 44100);
    EXPECT_DOUBLE_EQ(bins[4095], 44100.0);
    EXPECT_EQ(FindBandIndex(BandCentres, 20.0), 0);
    // Gives the last centre strictly below the frequency, but at least 0: exactly 1000 Hz still
    // belongs to the interval that starts at 800 Hz (band 16), and 1000.5 Hz to the one that
    // starts at 1000 Hz (band 17).
    EXPECT_EQ(FindBandIndex(BandCentres, 1000.0), 16);
    EXPECT_EQ(FindBandIndex(BandCentres, 1000.5), 17);
    EXPECT_EQ(FindBandIndex(BandCentres, 12000.0), 27);

    spectrum g{};
    for (int b = 0; b < kBandCount; ++b) g[b] = b; // 0 dB at 20 Hz up to 27 dB at 10 kHz
    TVector db;
    InterpolateBandGains(g, BandCentres, bins, db);
    ASSERT_EQ(db.size(), 4096u);
    EXPECT_EQ(db[0], -100.0); // DC
    for (size_t k = 1; k < 2048; ++k) {
        const double f = bins[k];
        // The upper limit is exclusive, which also keeps j + 1 below within the table.
        if (f < 20.0 || f >= 10000.0) {
            EXPECT_EQ(db[k], -100.0) << f;
            continue;
        }
        const int j = FindBandIndex(BandCentres, f);
        // The loss is interpolated over frequency in Hz and its sign turned. At 900 Hz, halfway
        // between band 16 (800 Hz) and band 17 (1000 Hz), that is -16.5 dB.
        const double expected = -(j + (f - BandCentres[j]) / (BandCentres[j + 1] - BandCentres[j]));
        EXPECT_NEAR(db[k], expected, 1e-12) << f;
        // Bins k and 4096 - k form a conjugate pair; equal gains on both keep the inverse
        // transform real.
        EXPECT_EQ(db[4096 - k], db[k]) << k;
    }
    TVector amp;
    // Amplitudes, so the divisor is 20: -40 dB gives 10^-2.
    DecibelsToAmplitudes(TVector{-40.0, 0.0, -6.0}, amp);
    EXPECT_NEAR(amp[0], 0.01, 1e-15);
    EXPECT_EQ(amp[1], 1.0);
    EXPECT_NEAR(amp[2], 0.501187, 1e-6);
}

TEST(ReceiverGains, HoldTheEdgeBandsAndTurnLevelsIntoAttenuations) {
    spectrum result{};
    for (int b = 0; b < kBandCount; ++b) result[b] = 100.0 + b; // stale values everywhere
    for (int b = 4; b <= 24; ++b) result[b] = 20.0 + b;
    const spectrum wall = ReceiverBandGains(result, 1);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(wall[b], 24.0) << b; // the 50 Hz value
    for (int b = 4; b <= 24; ++b) EXPECT_EQ(wall[b], 20.0 + b);
    for (int b = 25; b < kBandCount; ++b) EXPECT_EQ(wall[b], 44.0) << b; // the 5 kHz value

    spectrum impact{};
    impact.fill(60.0);
    // Kinds 7 to 12 hold levels, which are converted, so 60 becomes 30; kinds 0 and 6 hold losses
    // and pass unchanged. ChooseSource splits the kinds at the same place.
    for (int kind : {7, 8, 9, 10, 11, 12}) {
        const spectrum floor = ReceiverBandGains(impact, kind);
        for (double v : floor) EXPECT_EQ(v, 30.0) << kind;
    }
    EXPECT_EQ(ReceiverBandGains(impact, 0)[10], 60.0);
    EXPECT_EQ(ReceiverBandGains(impact, 6)[10], 60.0);
}

TEST(ListeningFilter, FlatLossLowersPinkNoiseByThatLossInEveryBand) {
    const auto in = PinkClip();
    const auto out = Filtered(in, Flat(30.0));
    ASSERT_EQ(out.size(), in.size());
    const spectrum li = MeasureBandLevels(in);
    const spectrum lo = MeasureBandLevels(out);
    for (int b = BandOf(100); b <= BandOf(4000); ++b)
        EXPECT_NEAR(li[b] - lo[b], 30.0, 1.0) << BandCentres[b] << " Hz";
}

TEST(ListeningFilter, BandWithHigherLossIsLowerByTheDifference) {
    const auto in = PinkClip();
    spectrum loss = Flat(30.0);
    // 40 dB from 800 Hz to 1.25 kHz: the whole 1 kHz band lies on the plateau.
    for (double fc : {800.0, 1000.0, 1250.0}) loss[BandOf(fc)] = 40.0;
    const auto out = Filtered(in, loss);
    const spectrum li = MeasureBandLevels(in);
    const spectrum lo = MeasureBandLevels(out);
    // The 1 kHz band runs from about 891 to 1122 Hz, inside the plateau from 800 to 1250 Hz.
    EXPECT_NEAR(li[BandOf(1000)] - lo[BandOf(1000)], 40.0, 1.0);
    for (double fc : {100.0, 250.0, 400.0, 2500.0, 4000.0})
        EXPECT_NEAR(li[BandOf(fc)] - lo[BandOf(fc)], 30.0, 1.0) << fc;
    // Between two plateaus the loss follows the line between the band centres.
    spectrum step = Flat(20.0);
    for (int b = BandOf(1000); b < kBandCount; ++b) step[b] = 40.0;
    const spectrum ls = MeasureBandLevels(Filtered(in, step));
    EXPECT_NEAR(li[BandOf(500)] - ls[BandOf(500)], 20.0, 1.0);
    EXPECT_NEAR(li[BandOf(2000)] - ls[BandOf(2000)], 40.0, 1.0);
    const double mid = li[BandOf(1000)] - ls[BandOf(1000)];
    // The loss climbs from 20 dB at 800 Hz to 40 dB at 1 kHz. At the band's lower edge, 891 Hz, it
    // is about 29 dB, and from 1 kHz up it is 40, so the band as a whole falls in between.
    EXPECT_GT(mid, 25.0);
    EXPECT_LT(mid, 40.0);
}

TEST(ListeningFilter, ZeroLossKeepsTheSignalAndSixDecibelsHalvesIt) {
    // Whole cycles of 1 kHz: inside 20 Hz .. 10 kHz, so 0 dB passes it.
    const auto in = Sine(1000.0, 10000.0, 44100);
    const auto same = Filtered(in, Flat(0.0));
    const auto half = Filtered(in, Flat(6.0));
    int maxDiff = 0;
    double ratioSum = 0;
    int ratioCount = 0;
    // The abrupt start and end of the test tone lie outside the band: skip a block there.
    for (size_t i = 4096; i + 4096 < in.size(); ++i) {
        maxDiff = std::max(maxDiff, std::abs(int{same[i]} - int{in[i]}));
        // Large samples only: rounding by half a step then changes the ratio by at most 0.0001,
        // and there is no division by zero.
        if (std::abs(in[i]) > 5000) {
            ratioSum += static_cast<double>(half[i]) / in[i];
            ++ratioCount;
        }
    }
    EXPECT_LE(maxDiff, 1); // the integer conversion only
    EXPECT_NEAR(ratioSum / ratioCount, std::pow(10.0, -6.0 / 20.0), 0.002);
}

TEST(ListeningFilter, OutsideTwentyHertzToTenKilohertzIsRemoved) {
    const auto in = Sine(15000.0, 10000.0, 44100);
    const auto out = Filtered(in, Flat(0.0));
    const std::span<const std::int16_t> inner(out.begin() + 4096, out.end() - 4096);
    // At -100 dB an amplitude of 10000 shrinks to 0.1, which rounds to silence; the floor in
    // RmsDbfs keeps the logarithm finite for that.
    EXPECT_LT(sorvo::testing::RmsDbfs(inner), sorvo::testing::RmsDbfs(in) - 80.0);
}

TEST(ListeningFilter, StereoIsFilteredPerChannel) {
    std::vector<std::int16_t> in(2 * 44100);
    const auto left = Sine(1000.0, 8000.0, 44100);
    for (size_t i = 0; i < left.size(); ++i) in[2 * i] = left[i]; // right stays silent
    const auto out = Filtered(in, Flat(20.0), 1, 2);
    int rightMax = 0;
    for (size_t i = 1; i < out.size(); i += 2) rightMax = std::max(rightMax, std::abs(int{out[i]}));
    // Exactly 0, not merely small: nothing leaks from the left channel into the right.
    EXPECT_EQ(rightMax, 0);
    std::vector<std::int16_t> l(left.size());
    for (size_t i = 0; i < l.size(); ++i) l[i] = out[2 * i];
    EXPECT_NEAR(sorvo::testing::RmsDbfs(l), sorvo::testing::RmsDbfs(left) - 20.0, 0.1);
}

TEST(ListeningFilter, OverlapAddSaturatesInsteadOfWrapping) {
    // 0 dB with a gain factor of 10 asks for +-80000: the output is clipped, never folded
    // over to the other sign.
    const auto in = Sine(500.0, 8000.0, 44100);
    const auto out = Filtered(in, Flat(0.0), 10);
    int clippedHigh = 0, clippedLow = 0;
    for (size_t i = 2048; i + 2048 < in.size(); ++i) {
        // Near a zero crossing a tiny deviation could change the sign, so only clear samples are
        // compared.
        if (std::abs(in[i]) > 1000) {
            EXPECT_EQ(in[i] > 0, out[i] > 0) << i;
        }
        // With the factor of 10, clipping sets in once the input passes about 3277, which a sine
        // of 8000 does for most of each cycle.
        clippedHigh += out[i] == 32767;
        clippedLow += out[i] == -32768;
    }
    EXPECT_GT(clippedHigh, 1000);
    EXPECT_GT(clippedLow, 1000);
    // Two overlapping blocks can each fit and their sum not: 60000 would wrap to -5536 in 16 bits.
    EXPECT_EQ(SaturatingAdd(30000, 30000), 32767);
    EXPECT_EQ(SaturatingAdd(-30000, -30000), -32768);
    EXPECT_EQ(SaturateSample(1e9), 32767);
    EXPECT_EQ(SaturateSample(-1e9), -32768);
    // Halves go to the even neighbour: 2.5 becomes 2 and -3.5 becomes -4.
    EXPECT_EQ(SaturateSample(2.5), 2);
    EXPECT_EQ(SaturateSample(-3.5), -4);
}
