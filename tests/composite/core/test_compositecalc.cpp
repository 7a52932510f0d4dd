// The composite of the calculator's lines and the ratings of every line and of the composite.
#include "compositecalculator.h"
#include "compositeclipboard.h"
#include "compositeview.h"
#include "numeric.h"
#include "ratings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sorvo;

namespace {

spectrum Flat(double v) {
    spectrum s{};
    s.fill(v);
    return s;
}

// Octaves outside kFirstCompositeOctave..kLastCompositeOctave stay 0; the tests compare octaves
// band by band only within that range.
OctSpectrum FlatOctaves(double v) {
    OctSpectrum o{};
    for (int j = kFirstCompositeOctave; j <= kLastCompositeOctave; ++j)
        o[static_cast<size_t>(j)] = v;
    return o;
}

// A line in use with a flat spectrum in both bandwidths.
void SetLine(TCompositeCalculator& c, int line, double area, double tl) {
    TCompositeSnapshot& s = c.Edit();
    s.Data.Areas[static_cast<size_t>(line)] = area;
    s.Data.ThirdOctaveTL[static_cast<size_t>(line)] = Flat(tl);
    // Filling both bandwidths lets one line serve either entry mode: third-octave entry derives
    // the octaves again from the thirds, octave entry takes them as set here.
    s.Data.OctaveTL[static_cast<size_t>(line)] = FlatOctaves(tl);
    s.Lines.LineUsed[static_cast<size_t>(line)] = true;
}

// A spectrum rising 1 dB a band from `start` at 20 Hz.
spectrum Rising(double start) {
    // The step is the band index, so Rising(10) holds 10 in band 0 and 20 in band 10. A slope
    // makes a mix-up of bands visible, which a flat spectrum would hide.
    spectrum s{};
    for (int b = 0; b < kBandCount; ++b) s[static_cast<size_t>(b)] = start + b;
    return s;
}

} // namespace

TEST(CompositeCalculation, WorkedValuesInEveryBand) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> lines; // area, TL
        double expected;
    };
    // Each expected value is 10 lg(total area / sum of area times 10^(-TL / 10)). Areas 1 and 3
    // with 20 and 40 dB give 10 lg(4 / (0.01 + 0.0003)), about 25.89 dB. A line of area 0 adds
    // nothing to either sum, so its low 5 dB has no effect.
    const Case cases[] = {
        {"one line", {{10, 30}}, 30},
        {"two equal areas of 20 and 40 dB", {{5, 20}, {5, 40}}, 10 * std::log10(2 / (1e-2 + 1e-4))},
        {"a used line of area 0 changes nothing",
         {{5, 20}, {5, 40}, {0, 5}},
         10 * std::log10(2 / (1e-2 + 1e-4))},
        {"area ratios only", {{1, 20}, {3, 40}}, 10 * std::log10(4 / (1e-2 + 3e-4))},
    };
    for (const Case& k : cases) {
        // The octaves derived from a flat spectrum equal its thirds, so a single expected value
        // holds for both entry modes and both bandwidths.
        for (const std::uint8_t mode : {EntryThirdOctaves, EntryOctaves}) {
            // A fresh calculator for each run keeps the lines of a longer case from adding area to
            // a shorter one.
            TCompositeCalculator c;
            c.Edit().Data.EntryMode = mode;
            for (size_t i = 0; i < k.lines.size(); ++i)
                SetLine(c, static_cast<int>(i), k.lines[i].first, k.lines[i].second);
            c.CTLCalculate();
            const TCompositeTLData& d = c.Data();
            for (int b = 0; b < kBandCount; ++b)
                EXPECT_NEAR(d.CompositeThirdOctaveTL[static_cast<size_t>(b)], k.expected, 1e-9)
                    << k.what;
            for (int j = kFirstCompositeOctave; j <= kLastCompositeOctave; ++j)
                EXPECT_NEAR(d.CompositeOctaveTL[static_cast<size_t>(j)], k.expected, 1e-9)
                    << k.what;
        }
    }
    TCompositeCalculator c;
    SetLine(c, 0, 5, 20);
    SetLine(c, 1, 5, 40);
    c.CTLCalculate();
    // A number worked out by hand, 10 lg(10 / 0.0505) = 22.967, checks the formula used for the
    // expected values above as well.
    EXPECT_NEAR(c.Data().CompositeThirdOctaveTL[10], 22.97, 0.005);
    EXPECT_DOUBLE_EQ(c.Data().TotalArea, 10);
}

// With a total area of 0 the area formula would come to 0 / 0. The calculation must give 0 dB in
// the bands instead and rate that zero spectrum in the usual way.
TEST(CompositeCalculation, AllAreasZeroGiveAZeroCompositeRatedAsSuch) {
    TCompositeCalculator c;
    SetLine(c, 0, 0, 35);
    c.CTLCalculate();
    const TCompositeTLData& d = c.Data();
    EXPECT_EQ(d.TotalArea, 0);
    EXPECT_EQ(d.CompositeThirdOctaveTL, spectrum{});
    EXPECT_EQ(d.CompositeOctaveTL, OctSpectrum{});
    EXPECT_EQ(d.InverseTauThird[10], 0);
    EXPECT_EQ(d.MainRating[kCompositeIndex], RateRwCCtr(spectrum{}, 0).Rw);
}

TEST(CompositeCalculation, ThirdOctaveEntryDerivesTheOctavesBeforeTheComposite) {
    // One calculation brings the octave composite up to date: no stale octaves of the line.
    TCompositeCalculator c;
    SetLine(c, 0, 10, 30);
    c.Edit().Data.OctaveTL[0] = FlatOctaves(99); // stale octaves of an earlier spectrum
    c.Edit().Data.ThirdOctaveTL[0] = Rising(10);
    c.CTLCalculate();
    OctSpectrum expected{};
    ThirdsToOctavesTL(Rising(10), expected);
    for (int j = kFirstCompositeOctave; j <= kLastCompositeOctave; ++j) {
        EXPECT_NEAR(c.Data().OctaveTL[0][static_cast<size_t>(j)], expected[static_cast<size_t>(j)],
                    1e-12);
        // With one line the area cancels out, 10 lg(10 / (10 * 10^(-TL / 10))) = TL, so the
        // composite must equal the line's derived octave. A composite taken from the stale octaves
        // would show 99.
        EXPECT_NEAR(c.Data().CompositeOctaveTL[static_cast<size_t>(j)],
                    expected[static_cast<size_t>(j)], 1e-9);
    }
    // In octave entry the typed octaves stand.
    c.Edit().Data.EntryMode = EntryOctaves;
    // The thirds still hold the rising spectrum, so a result other than 25 would show that octave
    // entry derives octaves too.
    c.Edit().Data.OctaveTL[0] = FlatOctaves(25);
    c.CTLCalculate();
    EXPECT_NEAR(c.Data().CompositeOctaveTL[5], 25, 1e-9);
}

TEST(CompositeCalculation, RatesEveryLineAndTheCompositeByTheStandard) {
    TCompositeCalculator c;
    // The 0 dB is a placeholder: SetLine supplies the area and the use, and the next statement
    // replaces the thirds, from which the calculation derives the octaves.
    SetLine(c, 0, 8, 0);
    c.Edit().Data.ThirdOctaveTL[0] = Rising(15);
    SetLine(c, 3, 2, 0);
    c.Edit().Data.ThirdOctaveTL[3] = Rising(5);
    // Not in use, rated all the same.
    c.Edit().Data.ThirdOctaveTL[7] = Rising(30);

    // The flag selects ISO when false and ASTM when true; 2 is the range that the expected ratings
    // below are computed with.
    c.SetStandard({false, 2});
    c.CTLCalculate();
    // This reference is read again after the second calculation, so the test relies on Data()
    // giving access to the calculator's current data.
    const TCompositeTLData& d = c.Data();
    EXPECT_EQ(d.CompositeRatingKind, CompositeRatingISO);
    EXPECT_EQ(c.Lines().SecondRatingName, "C ");
    for (int k : {0, 3, 7, kCompositeIndex}) {
        const size_t i = static_cast<size_t>(k);
        // The composite spectra have fields of their own, while the composite's ratings share the
        // arrays of the lines, at kCompositeIndex.
        const spectrum& s = k == kCompositeIndex ? d.CompositeThirdOctaveTL : d.ThirdOctaveTL[i];
        const OctSpectrum& o = k == kCompositeIndex ? d.CompositeOctaveTL : d.OctaveTL[i];
        const TRwRating r = RateRwCCtr(s, 2);
        const TRwRating ro = RateRwCCtrOctave(o, 2);
        EXPECT_EQ(d.MainRating[i], r.Rw) << k;
        EXPECT_EQ(d.SecondRating[i], r.C) << k;
        EXPECT_EQ(d.CtrRating[i], r.Ctr) << k;
        EXPECT_EQ(d.OctaveRw[i], ro.Rw) << k;
        EXPECT_EQ(d.OctaveC[i], ro.C) << k;
        EXPECT_EQ(d.OctaveCtr[i], ro.Ctr) << k;
    }
    // Kept as plain numbers because d shows the values of the next calculation once that has run.
    const int isoCtr = d.CtrRating[kCompositeIndex];
    const int isoOctaveRw = d.OctaveRw[kCompositeIndex];

    c.SetStandard({true, 2});
    c.CTLCalculate();
    EXPECT_EQ(d.CompositeRatingKind, CompositeRatingASTM);
    EXPECT_EQ(c.Lines().SecondRatingName, "OITC");
    for (int k : {0, 3, kCompositeIndex}) {
        const size_t i = static_cast<size_t>(k);
        const spectrum& s = k == kCompositeIndex ? d.CompositeThirdOctaveTL : d.ThirdOctaveTL[i];
        EXPECT_EQ(d.MainRating[i], RateSTC(s)) << k;
        EXPECT_EQ(d.SecondRating[i], RateOITC(s)) << k;
    }
    // ASTM leaves the ISO-only ratings as they were.
    EXPECT_EQ(d.CtrRating[kCompositeIndex], isoCtr);
    EXPECT_EQ(d.OctaveRw[kCompositeIndex], isoOctaveRw);
}

TEST(CompositeCalculation, AValueThatCannotBeRatedLeavesThePreviousResults) {
    TCompositeCalculator c;
    SetLine(c, 0, 10, 30);
    c.CTLCalculate();
    // This has to be a copy: a reference would follow the calculator's data and compare it with
    // itself.
    const TCompositeTLData before = c.Data();
    c.Edit().Data.ThirdOctaveTL[0][5] = -5000; // 10^500 overflows
    EXPECT_THROW(c.CTLCalculate(), CalcError);
    EXPECT_EQ(c.Data().CompositeThirdOctaveTL, before.CompositeThirdOctaveTL);
    EXPECT_EQ(c.Data().MainRating, before.MainRating);
    // The input stays for the user to correct.
    EXPECT_EQ(c.Data().ThirdOctaveTL[0][5], -5000);
    // Nothing shows the previous totals beside the changed line.
    EXPECT_FALSE(c.HasResult());
    const TCompositeGridView grid = GridView(c, GridThirdOctave, '.', {});
    for (size_t col = kAreaColumn; col < grid.Totals.size(); ++col)
        EXPECT_EQ(grid.Totals[col], "") << col;
    EXPECT_EQ(grid.Cells[0][23], "");
    EXPECT_EQ(grid.Cells[0][kAreaColumn], "10.0") << "the line's own values stay";
    // The panel keeps the names of the ratings and blanks only their values.
    EXPECT_EQ(RatingPanelView(c, PageThirdOctaves), (TRatingPanelView{"Rw ", "C ", "", ""}));
    EXPECT_FALSE(ChartView(c, PageThirdOctaves, true, "Composite TL").Shown);
    c.Edit().Data.ThirdOctaveTL[0][5] = 30;
    c.CTLCalculate();
    EXPECT_TRUE(c.HasResult());
    EXPECT_NE(GridView(c, GridThirdOctave, '.', {}).Totals[23], "");
}
