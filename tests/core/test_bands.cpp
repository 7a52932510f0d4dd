/*
 * Pins the band tables, the mapping from a frequency to a band index, and a few clamp and text
 * conversions to known values. Tables, labels and both index functions share one numbering, where
 * 20 Hz is 0 and 10 kHz is 27. Out-of-range input clamps, yields an empty label or throws,
 * depending on the function.
 */
#include "bands.h"
#include "numeric.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sorvo;

TEST(Bands, TablesAndLabels) {
    EXPECT_EQ(BandCentres[0], 20);
    EXPECT_EQ(BandCentres[4], 50);
    EXPECT_EQ(BandCentres[24], 5000);
    EXPECT_EQ(BandCentres[27], 10000);
    EXPECT_EQ(BandLabel(-3), "10");
    EXPECT_EQ(BandLabel(0), "20");
    EXPECT_EQ(BandLabel(4), "50");
    EXPECT_EQ(BandLabel(17), "1k");
    EXPECT_EQ(BandLabel(24), "5k");
    EXPECT_EQ(BandLabel(27), "10k");
    EXPECT_EQ(BandLabel(28), "");
    EXPECT_STREQ(OctaveLabels[1], "31.");
    EXPECT_STREQ(OctaveLabels[6], " 1k");
    EXPECT_STREQ(OctaveLabels[10], "16k");
    EXPECT_EQ(OctaveCentres[2], 63);
    EXPECT_EQ(OctaveCentres[8], 4000);
}

TEST(Bands, FineFrequencies) {
    // Forty steps span a decade from 20 Hz, kept to one decimal: k = 68 gives 20 * 10^(68/40) =
    // 1002.37, stored as 1002.4.
    const std::pair<int, double> cases[] = {
        {0, 20.0},   {1, 21.2},    {3, 23.8},    {20, 63.2},    {40, 200.0},
        {60, 632.5}, {68, 1002.4}, {80, 2000.0}, {100, 6324.6}, {120, 20000.0}};
    for (auto [k, f] : cases) EXPECT_DOUBLE_EQ(FineFrequencies[k], f) << "k=" << k;
}

TEST(Bands, FreqToBandIndex) {
    // The raw index matches 10 * log10(f) - 13, rounded: 14000 Hz gives 28.46, so 28, which the
    // clamped form limits to 27. The clamped range starts at 1, so 20 Hz maps to 1 although its
    // raw index is 0.
    const std::tuple<double, int, int> cases[] = {
        // f, clamped, raw
        {20, 1, 0},      {50, 4, 4},  {1000, 17, 17},  {5000, 24, 24},
        {20000, 27, 30}, {10, 1, -3}, {14000, 27, 28}, {63, 5, 5},
    };
    EXPECT_EQ(FreqToBandIndex(20), 1);
    for (auto [f, clamped, raw] : cases) {
        EXPECT_EQ(FreqToBandIndex(f), clamped) << f;
        EXPECT_EQ(FreqToBandIndexRaw(f), raw) << f;
    }
    // Halves: x = 4.5 (f = 10^1.75) rounds to 4, x = 5.5 (f = 10^1.85) rounds to 6.
    EXPECT_EQ(FreqToBandIndexRaw(std::pow(10.0, 1.75)), 4);
    EXPECT_EQ(FreqToBandIndexRaw(std::pow(10.0, 1.85)), 6);
    EXPECT_THROW(FreqToBandIndex(0), CalcError);
    EXPECT_THROW(FreqToBandIndexRaw(-5), CalcError);
}

TEST(Bands, Clamps) {
    EXPECT_EQ(ClampInt(5, 1, 27), 5);
    EXPECT_EQ(ClampInt(0, 1, 27), 1);
    EXPECT_EQ(ClampInt(30, 1, 27), 27);
    EXPECT_EQ(ClampReal(-0.5, 0, 1), 0);
    EXPECT_EQ(MaxReal(2, 3), 3);
}

TEST(Bands, VersionNumbers) {
    EXPECT_EQ(VersionToNumber("6.1"), 61);
    EXPECT_EQ(VersionToNumber("6.12"), 61);
    // Version number times 100 plus build: 70 * 100 + 13 = 7013. A blank build counts as 0.
    EXPECT_EQ(VersionBuildToNumber("7.0", "13"), 7013);
    EXPECT_EQ(VersionBuildToNumber("6.3", "  "), 6300);
    EXPECT_EQ(VersionBuildToNumber("6.4", ""), 6400);
    EXPECT_EQ(VersionBuildToNumber("6.1", "   "), 6100);
    EXPECT_EQ(VersionBuildToNumber("6.2", "5"), 6205);
    EXPECT_EQ(VersionBuildToNumber("6.2", "  5"), 6205);
    EXPECT_THROW(VersionBuildToNumber("6.2", "5x"), ConvertError);
    EXPECT_THROW(VersionBuildToNumber("6", "1"), ConvertError);
    try {
        StrToIntStrict("a1");
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'a1' is not a valid integer value");
    }
}

TEST(Bands, CommaToPoint) {
    EXPECT_EQ(CommaToPoint("1,5"), "1.5");
    EXPECT_EQ(CommaToPoint("1,5,6"), "1.5,6");
    EXPECT_EQ(CommaToPoint("15"), "15");
}
