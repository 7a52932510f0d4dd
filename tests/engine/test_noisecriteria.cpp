#include "bands.h"
#include "noisecriteria.h"
#include "numeric.h"
#include "ratings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace sorvo;

namespace {

// Octave levels 31.5 Hz to 8 kHz (entries 1..9); the others 0.
OctSpectrum Octaves(std::initializer_list<double> levels31to8k) {
    OctSpectrum o{};
    int j = 1;
    for (double v : levels31to8k) o[j++] = v;
    return o;
}

const OctSpectrum kPNC40 = Octaves({64, 59, 54, 50, 45, 40, 36, 33, 33});
const OctSpectrum kPNC45 = Octaves({67, 63, 58, 54, 50, 45, 41, 38, 38});
const OctSpectrum kNC35 = Octaves({0, 60, 52, 45, 40, 36, 34, 33, 32});
const OctSpectrum kNC40 = Octaves({0, 64, 56, 50, 45, 41, 39, 38, 37});

} // namespace

TEST(NoiseCriteria, TangencyRatings) {
    struct Case {
        const char* what;
        OctSpectrum level;
        TCriterionRating nc, pnc;
    };
    const Case cases[] = {
        // Every band on the PNC 40 curve; as NC its 250 and 500 Hz bands lie on NC 40.
        {"on PNC 40", kPNC40, {40.0, true}, {40.0, true}},
        // On NC 40; as PNC its 63 Hz band (64 dB) lies 1/3 of the way from 45 to 50.
        {"on NC 40", kNC40, {40.0, true}, {45.0 + 5.0 / 3, true}},
        // Every band gives 10: below the lowest curve, limited to 15.
        {"silent", OctSpectrum{}, {15.0, false}, {15.0, false}},
        // 90 dB at 63 Hz lies between the 70 curve and the 200 dB ceiling.
        {"loud 63 Hz", Octaves({0, 90}), {65.0, false}, {65.0, false}},
        // 49 dB at 63 Hz: halfway from NC 15 (47) to NC 20 (51); from PNC 20 (46) to 25 (49).
        {"one band", Octaves({0, 49}), {17.5, true}, {25.0, true}},
        // On the NC 65 row: in range; on the NC 70 row: out of range. At 63 Hz the PNC
        // curves put 80 dB at PNC 69 and 81 dB on PNC 70.
        {"NC 65 row", Octaves({0, 80}), {65.0, true}, {65.0, false}},
        {"NC 70 row", Octaves({0, 81}), {65.0, false}, {65.0, false}},
        {"PNC 65 row", Octaves({0, 76}), {55.0 + 10.0 / 3, true}, {65.0, true}},
        // At or above the ceiling row a band lies beyond every curve.
        {"ceiling", Octaves({0, 0, 0, 0, 200}), {65.0, false}, {65.0, false}},
        {"beyond ceiling", Octaves({0, 0, 0, 0, 250}), {65.0, false}, {65.0, false}},
        {"8 kHz only", Octaves({0, 0, 0, 0, 0, 0, 0, 0, 300}), {65.0, false}, {65.0, false}},
        // Below the lowest curve in a band contributes nothing.
        {"negative", Octaves({-5, -5, -5, -5, -5, -5, -5, -5, -5}), {15.0, false}, {15.0, false}},
    };
    for (const Case& c : cases) {
        const TCriterionRating nc = RateNC(c.level);
        const TCriterionRating pnc = RatePNC(c.level);
        EXPECT_NEAR(nc.Value, c.nc.Value, 1e-12) << c.what;
        EXPECT_EQ(nc.InRange, c.nc.InRange) << c.what;
        EXPECT_NEAR(pnc.Value, c.pnc.Value, 1e-12) << c.what;
        EXPECT_EQ(pnc.InRange, c.pnc.InRange) << c.what;
    }
}

TEST(NoiseCriteria, NCIgnoresThe31HzBandAndPNCReadsIt) {
    const OctSpectrum loud31 = Octaves({150});
    EXPECT_EQ(RateNC(loud31), (TCriterionRating{15.0, false}));
    EXPECT_EQ(RatePNC(loud31), (TCriterionRating{65.0, false}));
    // Entries 0 and 10 take part in neither.
    OctSpectrum edges{};
    edges[0] = 150;
    edges[10] = 150;
    EXPECT_EQ(RateNC(edges), (TCriterionRating{15.0, false}));
    EXPECT_EQ(RatePNC(edges), (TCriterionRating{15.0, false}));
}

TEST(NoiseCriteria, NRIsTheHighestBandLine) {
    // 0 dB from 63 Hz to 4 kHz: the 4 kHz band sets it (the 63 Hz band gives -44.9).
    OctSpectrum zero{};
    const TCriterionRating nr = RateNR(zero);
    EXPECT_DOUBLE_EQ(nr.Value, 6.1 / 1.025);
    EXPECT_NEAR(nr.Value, 5.95, 0.005);
    EXPECT_TRUE(nr.InRange);
    // No limits: a loud 1 kHz band rates its own level, in range.
    OctSpectrum loud{};
    loud[6] = 120;
    EXPECT_EQ(RateNR(loud), (TCriterionRating{120.0, true}));
    // 31.5 Hz and 8 kHz are not read.
    OctSpectrum outside{};
    outside[1] = 150;
    outside[9] = 150;
    EXPECT_DOUBLE_EQ(RateNR(outside).Value, 6.1 / 1.025);
}

TEST(NoiseCriteria, ALevelsSkipEmptyBands) {
    EXPECT_EQ(ThirdOctaveALevel(spectrum{}), 0);
    EXPECT_EQ(OctaveALevel(OctSpectrum{}), 0);
    spectrum minusOne;
    minusOne.fill(-1);
    double sum = 0;
    for (int i = 0; i < kBandCount; ++i)
        sum += std::pow(10.0, (-1 + AWeighting(BandCentres[i])) / 10);
    EXPECT_NEAR(ThirdOctaveALevel(minusOne), 10 * std::log10(sum), 1e-12);
    EXPECT_NE(ThirdOctaveALevel(minusOne), 0);
    // One band at 1 kHz: its own level; a 0 dB band beside it adds nothing.
    spectrum one{};
    one[17] = 50;
    EXPECT_NEAR(ThirdOctaveALevel(one), 50, 0.005);
    // Octaves: 16 Hz unweighted, 1 kHz unweighted, 4 kHz +1.0 dB.
    OctSpectrum oct{};
    oct[0] = 60;
    EXPECT_DOUBLE_EQ(OctaveALevel(oct), 60);
    oct[0] = 0;
    oct[8] = 60;
    EXPECT_NEAR(OctaveALevel(oct), 61, 1e-12);
    oct[6] = 61;
    EXPECT_NEAR(OctaveALevel(oct), 61 + 10 * std::log10(2.0), 1e-12);
}

TEST(NoiseCriteria, CriterionCurves) {
    const OctSpectrum pnc40 = PNCCurve(40);
    const OctSpectrum pnc38 = PNCCurve(38);
    const OctSpectrum nc38 = NCCurve(38);
    for (int j = 1; j <= 9; ++j) {
        EXPECT_DOUBLE_EQ(pnc40[j], kPNC40[j]) << j;
        // 38 rounds to the fifth 40: the 40-45 segment extrapolated down by 2 dB of rating.
        EXPECT_DOUBLE_EQ(pnc38[j], kPNC40[j] - 2.0 / 5 * (kPNC45[j] - kPNC40[j])) << j;
        // NC takes the segment below and the unrounded offset.
        EXPECT_DOUBLE_EQ(nc38[j], kNC35[j] + 3.0 / 5 * (kNC40[j] - kNC35[j])) << j;
    }
    EXPECT_EQ(nc38[1], 0);
    // The NC offset is the rating itself; the PNC offset is the rounded rating.
    EXPECT_DOUBLE_EQ(NCCurve(40.4)[2], 64 + 0.4 / 5 * (67 - 64));
    EXPECT_DOUBLE_EQ(PNCCurve(40.4)[2], 59);
    // Entries 0 and 10 stay 0.
    for (const OctSpectrum& c : {pnc40, nc38, NRCurve(40)}) {
        EXPECT_EQ(c[0], 0);
        EXPECT_EQ(c[10], 0);
    }
    // NR: a + b*x per band.
    const OctSpectrum nr = NRCurve(30);
    EXPECT_DOUBLE_EQ(nr[1], 55.4 + 0.681 * 30);
    EXPECT_DOUBLE_EQ(nr[6], 30);
    EXPECT_DOUBLE_EQ(nr[9], -8.0 + 1.030 * 30);
    // A curve drawn from a rated value passes through the band that set the rating.
    OctSpectrum level{};
    level[4] = 47.3; // 250 Hz, between NC 35 (45) and NC 40 (50)
    const double x = RateNC(level).Value;
    EXPECT_NEAR(NCCurve(x)[4], 47.3, 1e-12);
}

TEST(NoiseCriteria, CurvesBeyondTheTableExtendTheEndSegments) {
    // Ratings outside 15..65 are never drawn, but must not index outside the tables
    // or wrap round to the lowest row.
    const OctSpectrum pnc80 = PNCCurve(80); // segment 70-75, offset 10
    EXPECT_DOUBLE_EQ(pnc80[1], 84 + 10 * (89 - 84) / 5.0);
    const OctSpectrum nc5 = NCCurve(5); // segment 10-15, offset -5
    EXPECT_DOUBLE_EQ(nc5[2], 0 - 47);
    EXPECT_DOUBLE_EQ(NCCurve(75)[2], 81 + 5 * (200 - 81) / 5.0);
    EXPECT_THROW(PNCCurve(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(NCCurve(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(NRCurve(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(NRCurve(1.79e308), CalcError);
}

TEST(NoiseCriteria, NonFiniteLevelsAreRefused) {
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        OctSpectrum o{};
        o[10] = bad; // a band none of them reads
        EXPECT_THROW(RateNC(o), CalcError);
        EXPECT_THROW(RatePNC(o), CalcError);
        EXPECT_THROW(RateNR(o), CalcError);
        EXPECT_THROW(OctaveALevel(o), CalcError);
        spectrum s{};
        s[3] = bad;
        EXPECT_THROW(ThirdOctaveALevel(s), CalcError);
    }
}
