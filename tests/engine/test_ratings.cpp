#include "bands.h"
#include "numeric.h"
#include "ratings.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace sorvo;

namespace {

// Bands 50 Hz to 5 kHz at `value`, the others 0.
spectrum Flat(double value) {
    spectrum s{};
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) s[i] = value;
    return s;
}

// Contour offsets relative to 500 Hz, bands 100 Hz (index 7) to 4 kHz (index 23). From
// 125 Hz to 3.15 kHz the airborne contours of both standards coincide.
constexpr int kAirborneContour[] = {-19, -16, -13, -10, -7, -4, -1, 0, 1, 2, 3, 4, 4, 4, 4, 4, 4};

// A spectrum lying exactly on the airborne contours placed at `position`.
spectrum OnAirborneContour(double position) {
    spectrum s{};
    for (int i = 7; i <= 23; ++i) s[i] = position + kAirborneContour[i - 7];
    return s;
}

constexpr int kLnwReference[] = {2, 2, 2, 2, 2, 2, 1, 0, -1, -2, -3, -6, -9, -12, -15, -18};

spectrum OnLnwReference(double position) {
    spectrum s{};
    for (int i = 7; i <= 22; ++i) s[i] = position + kLnwReference[i - 7];
    return s;
}

} // namespace

TEST(Ratings, FlatFortyDecibelTransmissionLoss) {
    const spectrum tl = Flat(40);
    EXPECT_EQ(RateSTC(tl), 40);
    EXPECT_EQ(RateOITC(tl), 40);
    const TDnTARating dnta = RateAWeightedReductions(tl, 0);
    EXPECT_EQ(dnta.DnTAPink, 40);
    EXPECT_EQ(dnta.DnTATraffic, 40);
    // C and Ctr by frequency range: only range 4 (50-2500 Hz) differs.
    const TRwRating expected[] = {{40, 0, 0, false},
                                  {40, 0, 0, false},
                                  {40, 0, 0, false},
                                  {40, 0, 0, false},
                                  {40, 2, 0, false}};
    for (int range = 0; range < kFreqRangeCount; ++range)
        EXPECT_EQ(RateRwCCtr(tl, range), expected[range]) << "range " << range;
}

TEST(Ratings, CorrectionShiftsBothLevelDifferences) {
    const TDnTARating dnta = RateAWeightedReductions(Flat(40), 1.71);
    EXPECT_EQ(dnta.DnTAPink, 42);
    EXPECT_EQ(dnta.DnTATraffic, 42);
}

TEST(Ratings, SilentSpectrumNeverRatesBelowZero) {
    const spectrum zero{};
    EXPECT_EQ(RateSTC(zero), 0);
    EXPECT_EQ(RateRwCCtr(zero, 0).Rw, 0);
    EXPECT_EQ(RateRwCCtrOctave(OctSpectrum{}, 0).Rw, 1); // five octaves allow 10 dB at 1
    EXPECT_EQ(RateSTC(Flat(-30)), 0);
    EXPECT_EQ(RateRwCCtr(Flat(-30), 0).Rw, 0);
    // As an impact level the same spectrum is very quiet.
    EXPECT_EQ(RateIIC(zero), 100);
    EXPECT_EQ(RateLnw(zero), 6);
}

TEST(Ratings, FlatSixtyDecibelImpactLevel) {
    const spectrum level = Flat(60);
    EXPECT_EQ(RateIIC(level), 40);
    EXPECT_EQ(RateLnw(level), 66);
    // 15 bands (100-2500 Hz) and 18 bands (50-2500 Hz) of 60 dB, less 15 and Ln,w.
    EXPECT_NEAR(ImpactCI(level, 66, 0), 10 * std::log10(15.0) - 21, 1e-12);
    EXPECT_NEAR(ImpactCI(level, 66, 1), 10 * std::log10(18.0) - 21, 1e-12);
    EXPECT_NEAR(ImpactCI(level, 66, 0), -9.24, 0.005);
    EXPECT_NEAR(ImpactCI(level, 66, 1), -8.45, 0.005);
}

TEST(Ratings, MassLawOfTenKilogramsPerSquareMetre) {
    spectrum tl{};
    for (int i = 0; i < kBandCount; ++i) tl[i] = 20 * std::log10(10 * BandCentres[i]) - 47;
    EXPECT_EQ(RateSTC(tl), 31);
    const TRwRating rw = RateRwCCtr(tl, 0);
    EXPECT_EQ(rw.Rw, 31);
    EXPECT_EQ(rw.C, -1);
    EXPECT_EQ(rw.Ctr, -5);
}

TEST(Ratings, EightDecibelRuleLimitsStcButNotRw) {
    // On both contours at 50, with the 400 Hz band 9 dB below: the STC stops when that
    // band's deficiency would pass 8 dB; Rw goes on until the sum passes 32 dB.
    spectrum tl = OnAirborneContour(50);
    tl[12] -= 9;
    EXPECT_EQ(RateSTC(tl), 49);
    const TRwRating rw = RateRwCCtr(tl, 0);
    EXPECT_EQ(rw.Rw, 51);
    EXPECT_TRUE(rw.DeviationAbove8dB); // 10 dB at Rw 51
    // Without the dip both rise 2 dB above the spectrum: 16 bands at 2 dB sum to 32.
    EXPECT_EQ(RateSTC(OnAirborneContour(50)), 52);
    EXPECT_EQ(RateRwCCtr(OnAirborneContour(50), 0).Rw, 52);
}

TEST(Ratings, DeviationFlagIsStrictlyAboveEightDecibels) {
    // Rw 50 with a single deficiency of 8.0 dB (and a slack elsewhere so Rw stays 50).
    const std::pair<double, bool> cases[] = {{8.0, false}, {8.1, true}, {7.9, false}};
    for (auto [dip, flagged] : cases) {
        spectrum r = OnAirborneContour(50);
        r[10] -= dip;
        for (int i = 17; i <= 22; ++i) r[i] -= 3.5; // 21 dB more, at Rw 50 only
        const TRwRating rating = RateRwCCtr(r, 0);
        EXPECT_EQ(rating.Rw, 50) << dip;
        EXPECT_EQ(rating.DeviationAbove8dB, flagged) << dip;
    }
}

TEST(Ratings, DeficiencySumOfExactlyThirtyTwoKeepsThePosition) {
    // Ten bands 3.2 dB below the contour at 50 sum to 32.0 dB exactly (not to the binary
    // 32.000000000000007 that adding the stored values gives); 3.21 dB sums to 32.1.
    const std::pair<double, int> rwCases[] = {{3.2, 50}, {3.21, 49}, {3.19, 50}};
    for (auto [dip, rw] : rwCases) {
        spectrum r = OnAirborneContour(50);
        for (int i = 9; i <= 18; ++i) r[i] -= dip;
        EXPECT_EQ(RateRwCCtr(r, 0).Rw, rw) << dip;
    }
    // The octave rating allows 10 dB: two octaves 5.0 dB below the curve.
    OctSpectrum oct{};
    const double octaveReference[] = {-16, -7, 0, 3, 4};
    for (int j = 3; j <= 7; ++j) oct[j] = 40 + octaveReference[j - 3];
    oct[4] -= 5.0;
    oct[6] -= 5.0;
    EXPECT_EQ(RateRwCCtrOctave(oct, 0).Rw, 40);
    oct[6] -= 0.1;
    EXPECT_EQ(RateRwCCtrOctave(oct, 0).Rw, 39);
    // Ln,w: ten bands 3.2 dB above the reference at 60.
    const std::pair<double, int> lnwCases[] = {{3.2, 60}, {3.21, 61}};
    for (auto [excess, lnw] : lnwCases) {
        spectrum l = OnLnwReference(60);
        for (int i = 9; i <= 18; ++i) l[i] += excess;
        EXPECT_EQ(RateLnw(l), lnw) << excess;
    }
}

TEST(Ratings, HalvesRoundToEven) {
    // The STC rounds each band before it forms the deficiency: flat 40.5 gives 40 and
    // flat 41.5 gives 42 (halves away from zero would give 41 and 42).
    const std::pair<double, int> stc[] = {{40.5, 40}, {41.5, 42}, {40.4, 40}, {40.6, 41}};
    for (auto [level, rating] : stc) EXPECT_EQ(RateSTC(Flat(level)), rating) << level;
    // The IIC rounds each difference: flat 60.5 puts 8.5 dB at 3.15 kHz at IIC 40, which
    // rounds to 8 (allowed); halves away from zero would stop at 39. Flat 61.5 has 8.5 dB
    // there at IIC 39 and 9.5 (rounded to 10) at 40.
    EXPECT_EQ(RateIIC(Flat(60.5)), 40);
    EXPECT_EQ(RateIIC(Flat(61.5)), 39);
}

TEST(Ratings, ImpactLevelAboveEveryContourStillRatesLnw110) {
    EXPECT_EQ(RateLnw(Flat(150)), 110);
    EXPECT_EQ(RateLnw(Flat(1e6)), 110);
    EXPECT_EQ(RateIIC(Flat(150)), 0);
}

TEST(Ratings, ExtremeButFiniteBandsRateWithoutOverflow) {
    // One band far below the contour stops the raising at once.
    spectrum tl = Flat(40);
    tl[12] = -1e300;
    EXPECT_EQ(RateSTC(tl), 0);
    EXPECT_EQ(RateIIC(Flat(1e300)), 0);
    tl = Flat(40);
    tl[12] = -1e18;
    EXPECT_EQ(RateSTC(tl), 0);
    // A rating beyond a 32-bit integer cannot be given.
    EXPECT_THROW(RateSTC(Flat(1e12)), CalcError);
    EXPECT_THROW(RateRwCCtr(Flat(1e12), 0), CalcError);
    EXPECT_THROW(RateLnw(Flat(-1e12)), CalcError);
    EXPECT_THROW(RateIIC(Flat(-1e12)), CalcError);
    // Energetic sums that overflow or vanish fail with the plain message.
    try {
        RateOITC(Flat(-1e6));
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), kInvalidFloatOp);
    }
    EXPECT_THROW(RateOITC(Flat(1e6)), CalcError);
    EXPECT_THROW(ImpactCI(Flat(-1e6), 0, 0), CalcError);
}

TEST(Ratings, NonFiniteSpectraAreRefused) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    const std::function<void(const spectrum&)> rate[] = {
        [](const spectrum& s) { RateSTC(s); },
        [](const spectrum& s) { RateOITC(s); },
        [](const spectrum& s) { RateAWeightedReductions(s, 0); },
        [](const spectrum& s) { RateIIC(s); },
        [](const spectrum& s) { RateLnw(s); },
        [](const spectrum& s) { ImpactCI(s, 50, 0); },
        [](const spectrum& s) { RateRwCCtr(s, 0); },
        [](const spectrum& s) {
            OctSpectrum o{};
            ThirdsToOctavesTL(s, o);
        },
        [](const spectrum& s) {
            OctSpectrum o{};
            ThirdsToOctavesLevel(s, o);
        },
    };
    for (double v : bad) {
        // In a rated band and in a band no rating reads.
        for (int band : {12, 27}) {
            spectrum s = Flat(40);
            s[band] = v;
            for (size_t k = 0; k < std::size(rate); ++k)
                EXPECT_THROW(rate[k](s), CalcError) << "routine " << k << " band " << band;
        }
        OctSpectrum o{};
        o[5] = v;
        EXPECT_THROW(RateRwCCtrOctave(o, 0), CalcError);
    }
    EXPECT_THROW(RateAWeightedReductions(Flat(40), std::numeric_limits<double>::quiet_NaN()),
                 CalcError);
}

TEST(Ratings, FrequencyRangesOutsideTheirSetAreRefused) {
    for (int range : {-1, kFreqRangeCount}) {
        EXPECT_THROW(RateRwCCtr(Flat(40), range), CalcError);
        EXPECT_THROW(RateRwCCtrOctave(OctSpectrum{}, range), CalcError);
    }
    for (int range : {-1, kCiRangeCount}) EXPECT_THROW(ImpactCI(Flat(60), 66, range), CalcError);
    try {
        RateRwCCtr(Flat(40), 5);
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), kInvalidFreqRange);
    }
}

TEST(Ratings, OctaveRwOfAFlatSpectrum) {
    // Flat 40: at 41 the deviations are 4 + 5 + 1 = 10 dB (allowed), at 42 they are 13.
    OctSpectrum oct{};
    for (int j = 2; j <= 8; ++j) oct[j] = 40;
    const TRwRating rating = RateRwCCtrOctave(oct, 0);
    EXPECT_EQ(rating.Rw, 41);
    EXPECT_FALSE(rating.DeviationAbove8dB);
    // C over 125 Hz to 2 kHz: 40 - 10*log10(sum of 10^(C/10)) - 41, rounded.
    const double c[] = {-21, -14, -8, -5, -4};
    double sum = 0;
    for (double v : c) sum += std::pow(10.0, v / 10);
    EXPECT_EQ(rating.C, static_cast<int>(std::floor(40 - 10 * std::log10(sum) - 41 + 0.5)));
}

TEST(Ratings, OctaveConversionsWriteOnlyTheSevenOctaves) {
    spectrum s{};
    for (int i = 0; i < kBandCount; ++i) s[i] = 30 + i;
    OctSpectrum tl, level;
    tl.fill(-7);
    level.fill(-7);
    ThirdsToOctavesTL(s, tl);
    ThirdsToOctavesLevel(s, level);
    for (int j : {0, 1, 9, 10}) {
        EXPECT_EQ(tl[j], -7) << j;
        EXPECT_EQ(level[j], -7) << j;
    }
    // 63 Hz from 50, 63 and 80 Hz; 4 kHz from 3.15, 4 and 5 kHz.
    const auto meanTL = [&](int a) {
        return -10 * std::log10((std::pow(10.0, -s[a] / 10) + std::pow(10.0, -s[a + 1] / 10) +
                                 std::pow(10.0, -s[a + 2] / 10)) /
                                3);
    };
    const auto energy = [&](int a) {
        return 10 * std::log10(std::pow(10.0, s[a] / 10) + std::pow(10.0, s[a + 1] / 10) +
                               std::pow(10.0, s[a + 2] / 10));
    };
    EXPECT_NEAR(tl[2], meanTL(4), 1e-12);
    EXPECT_NEAR(tl[8], meanTL(22), 1e-12);
    EXPECT_NEAR(level[2], energy(4), 1e-12);
    EXPECT_NEAR(level[8], energy(22), 1e-12);
    // Three equal bands: the TL stays, the level rises by 10*log10(3).
    OctSpectrum flat{};
    ThirdsToOctavesTL(Flat(40), flat);
    EXPECT_NEAR(flat[5], 40, 1e-12);
    ThirdsToOctavesLevel(Flat(40), flat);
    EXPECT_NEAR(flat[5], 40 + 10 * std::log10(3.0), 1e-12);
}

TEST(Ratings, AWeightingCurve) {
    EXPECT_DOUBLE_EQ(SqrtSumOfSquares(3, 4), 5);
    // The tabulated A-weights (to 0.1 dB) hold at the exact base-ten band frequencies
    // 10^(n/10); the ratings evaluate the curve at the nominal centres.
    const std::pair<int, double> cases[] = {{13, -50.5}, {17, -30.2}, {20, -19.1}, {24, -8.6},
                                            {27, -3.2},  {30, 0.0},   {33, 1.2},   {36, 1.0},
                                            {39, -1.1},  {40, -2.5}};
    for (auto [n, a] : cases) EXPECT_NEAR(AWeighting(std::pow(10.0, n / 10.0)), a, 0.06) << n;
    EXPECT_NEAR(AWeighting(1000), 0, 0.005);
    EXPECT_THROW(AWeighting(0), CalcError);
    EXPECT_THROW(AWeighting(std::numeric_limits<double>::quiet_NaN()), CalcError);
}
