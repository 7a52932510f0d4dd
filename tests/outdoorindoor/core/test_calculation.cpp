// The outdoor-to-indoor calculation: the worked values, the energy balance between the
// elements and the room, the band window, the single numbers and the checks.
#include "noisecriteria.h"
#include "numeric.h"
#include "outdoorindoorcalculator.h"
#include "ratings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sorvo;

namespace {

// Adds levels as energies: two levels of 60 dB give 63.01 dB. The list must not be empty, since
// the logarithm of a sum of 0 is minus infinity.
double EnergySum(const std::vector<double>& levels) {
    double sum = 0;
    for (double l : levels) sum += std::pow(10.0, l / 10.0);
    return 10 * std::log10(sum);
}

// A calculation with three elements of unequal areas, indices and shape differences and a
// room whose reverberation times differ by band.
TOutdoorIndoorCalculator Sample(int bandwidth) {
    // The bandwidth goes in before Window() is asked, because the slots filled below depend on it.
    // The areas add up to 17.3 and the element at index 2 stays without one, so the tests go
    // through the elements 0, 1 and 3.
    TOutdoorIndoorCalculator c;
    c.Model.Bandwidth = bandwidth;
    const TBandWindow w = c.Window();
    c.Model.Facade[0].Area = 4.5;
    c.Model.Facade[1].Area = 12.0;
    c.Model.Facade[3].Area = 0.8;
    c.Model.TheRoom.Volume = 37.5;
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        const auto k = static_cast<size_t>(b);
        // In slot 5, the 500 Hz octave, this gives an incident level of 66.5, indices of 29.5,
        // 42.5 and 17, and a reverberation time of 0.4. Several tests below work out that slot by
        // hand, so a change to these slopes has to be carried over to them.
        c.Model.Lpinc[k] = 70 - 0.7 * b;
        c.Model.Facade[0].R[k] = 22 + 1.5 * b;
        c.Model.Facade[1].R[k] = 38 + 0.9 * b;
        c.Model.Facade[3].R[k] = 15 + 0.4 * b;
        // The shape difference counts on top of the index. In slot 5 the element 0 works with 29.5
        // + 2 = 31.5 and the element 3 with 17 - 1 = 16.
        c.Model.Facade[0].FacadeShapeLevelDifference[k] = 2;
        c.Model.Facade[3].FacadeShapeLevelDifference[k] = -1;
        c.Model.TheRoom.ReverberationTimes[k] = 0.3 + 0.02 * b;
    }
    return c;
}

} // namespace

// With an area of 10, a volume of 50, a reverberation time of 0.5 and levels and indices of 0, the
// room level is 10 - 16.99 - 3.01 + 10.93 = 0.93. D2mnT is 10 lg(50 / 30) = 2.22.
TEST(OutdoorCalculation, ANewCalculatorGivesTheWorkedRoomLevelInEveryBand) {
    for (int bandwidth : {0, 1}) {
        TOutdoorIndoorCalculator c;
        c.Model.Bandwidth = bandwidth;
        c.Recalculate(CriterionALevel);
        const TBandWindow w = c.Window();
        EXPECT_DOUBLE_EQ(c.Results.FacadeArea, 10.0);
        for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
            const auto k = static_cast<size_t>(b);
            EXPECT_NEAR(c.Model.Rcombined[k], 0, 1e-12);
            EXPECT_NEAR(c.Model.Lprev[k], 0.93, 0.005) << "slot " << b;
            EXPECT_NEAR(c.Results.D2mnT[k], 10 * std::log10(50.0 / 30.0), 1e-9);
        }
        // The slot just before the window keeps its 0, so the calculation must not write a level
        // there.
        EXPECT_EQ(c.Model.Lprev[static_cast<size_t>(w.FirstSlot() - 1)], 0) << "outside the window";
    }
}

// Equal areas of 10 average the transmitted energy: (10 * 0.001 + 10 * 0.0001) / 20 = 0.00055,
// which is 32.6 dB. The weaker element decides nearly everything; the mean of the two indices
// would be 35.
TEST(OutdoorCalculation, TwoElementsOf30And40dBGiveTheWorkedR) {
    TOutdoorIndoorCalculator c;
    c.Model.Facade[1].Area = 10.0;
    for (int k = 2; k <= 8; ++k) {
        c.Model.Facade[0].R[static_cast<size_t>(k)] = 30;
        c.Model.Facade[1].R[static_cast<size_t>(k)] = 40;
    }
    c.Recalculate(CriterionALevel);
    for (int k = 2; k <= 8; ++k) {
        EXPECT_NEAR(c.Model.Rcombined[static_cast<size_t>(k)], 32.6, 0.05);
        EXPECT_NEAR(c.Results.D2mnT[static_cast<size_t>(k)],
                    c.Model.Rcombined[static_cast<size_t>(k)] + 10 * std::log10(50.0 / (3 * 20.0)),
                    1e-9);
    }
}

// Holds because a share differs from the room level just by its own index and area. In octave slot
// 5 the area-weighted transmissions are 0.00319, 0.00067 and 0.02010, together 0.02396, the same
// sum that gives Rcombined = 28.59. The small element 3 with its low index brings about 84 percent
// of it.
TEST(OutdoorCalculation, TheElementsSharesAddUpToTheRoomLevel) {
    for (int bandwidth : {0, 1}) {
        TOutdoorIndoorCalculator c = Sample(bandwidth);
        c.Recalculate(CriterionALevel);
        const TBandWindow w = c.Window();
        for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
            const auto k = static_cast<size_t>(b);
            std::vector<double> shares;
            for (int e : {0, 1, 3})
                shares.push_back(c.Model.Facade[static_cast<size_t>(e)].LprevElement[k]);
            EXPECT_NEAR(EnergySum(shares), c.Model.Lprev[k], 1e-9)
                << "bandwidth " << bandwidth << " slot " << b;
        }
    }
}

TEST(OutdoorCalculation, ZeroAreasAddNothingAndNegativeAreasSubtract) {
    TOutdoorIndoorCalculator three = Sample(0);
    three.Recalculate(CriterionALevel);
    TOutdoorIndoorCalculator withZero = Sample(0);
    withZero.Model.Facade[6].R.fill(-80); // an area of 0 ignores even absurd indices
    withZero.Recalculate(CriterionALevel);
    // Compared exactly, slot by slot: an area of 0 has to contribute precisely nothing, not merely
    // something small.
    EXPECT_EQ(withZero.Model.Rcombined, three.Model.Rcombined);

    TOutdoorIndoorCalculator negative = Sample(0);
    // The negative area reduces both the total, from 17.3 to 15.3, and the transmitted sum. In
    // slot 5 the sum falls from 0.02396 to 0.02389 and Rcombined from 28.59 to 28.06.
    negative.Model.Facade[2].Area = -2.0;
    negative.Model.Facade[2].R.fill(45);
    negative.Recalculate(CriterionALevel);
    const double s = 4.5 + 12.0 + 0.8 - 2.0;
    EXPECT_DOUBLE_EQ(negative.Results.FacadeArea, s);
    const size_t k = 5;
    // The exponents are index plus shape difference in slot 5, written out from the formulas in
    // Sample. The element 1 and the added element 2 have no shape difference, hence the plain 38 +
    // 4.5 and 45.
    const double sum = 4.5 * std::pow(10.0, -(22 + 7.5 + 2) / 10.0) +
                       12 * std::pow(10.0, -(38 + 4.5) / 10.0) +
                       0.8 * std::pow(10.0, -(15 + 2 - 1) / 10.0) - 2 * std::pow(10.0, -4.5);
    EXPECT_NEAR(negative.Model.Rcombined[k], -10 * std::log10(sum / s), 1e-9);
}

TEST(OutdoorCalculation, AnElementWithoutAreaKeepsItsShareAndTheLastOverall) {
    TOutdoorIndoorCalculator c = Sample(0);
    c.Recalculate(CriterionALevel);
    // A marker value no calculation would produce here. If CalculateElement wrote to an element
    // without area, even a 0, the marker would be gone.
    c.Model.Facade[2].LprevElement.fill(12.5);
    const double overall = c.Results.LprevElementOverall;
    c.CalculateElement(2, CriterionALevel);
    EXPECT_EQ(c.Model.Facade[2].LprevElement[4], 12.5);
    EXPECT_EQ(c.Results.LprevElementOverall, overall);
    c.CurrentElement = 2;
    c.Recalculate(CriterionALevel);
    EXPECT_EQ(c.Model.Facade[2].LprevElement[4], 12.5) << "shown on its tab: still left out";
}

// Every calculation gives every element with an area its share of the input as it stands,
// whichever element is current: a share is never one of an index since changed.
TEST(OutdoorCalculation, EveryCalculationGivesEveryElementItsShare) {
    TOutdoorIndoorCalculator c = Sample(0);
    c.CurrentElement = 1;
    c.Recalculate(CriterionALevel);
    // Changes an element that is not the current one, and the input level that all shares use. A
    // calculation that renewed just the current element 1 would leave the shares of 0 and 3 at
    // their old values.
    c.Model.Facade[0].R.fill(60);
    c.Model.Lpinc[5] += 10;
    c.Recalculate(CriterionALevel);
    const double v = 37.5;
    for (int e : {0, 1, 3}) {
        const TFacadeElement& el = c.Model.Facade[static_cast<size_t>(e)];
        const size_t k = 5;
        // The element's own term written out. For the element 0 it is 76.5 - 60 - 2 + 6.53 - 15.74
        // - 3.98 + 10.93 = 12.24.
        EXPECT_NEAR(el.LprevElement[k],
                    c.Model.Lpinc[k] - el.R[k] - el.FacadeShapeLevelDifference[k] +
                        10 * std::log10(el.Area) - 10 * std::log10(v) +
                        10 * std::log10(c.Model.TheRoom.ReverberationTimes[k]) + 10.93,
                    1e-9)
            << "element " << e;
    }
    // The shares of the other elements are calculated in the same run, so this also shows that the
    // overall value is not simply that of the element calculated last.
    EXPECT_EQ(c.Results.LprevElementOverall, c.Model.Facade[1].LprevElement[0])
        << "the current element's single number";
}

TEST(OutdoorCalculation, TheElementsSingleNumberGoesIntoSlotZero) {
    TOutdoorIndoorCalculator c = Sample(1);
    c.CurrentElement = 1;
    c.Recalculate(CriterionALevel);
    EXPECT_EQ(c.Model.Facade[1].LprevElement[0], c.Results.LprevElementOverall);
    // The bands are copied without slot 0, which already holds the single number; taking the whole
    // array along would hand the result to its own rating.
    spectrum bands{};
    for (int b = 4; b <= 24; ++b)
        bands[static_cast<size_t>(b)] = c.Model.Facade[1].LprevElement[static_cast<size_t>(b)];
    EXPECT_DOUBLE_EQ(c.Results.LprevElementOverall, ThirdOctaveALevel(bands));
}

// Slots outside the band window hold whatever a file brought; they never count.
TEST(OutdoorCalculation, OnlyTheBandWindowCounts) {
    for (int bandwidth : {0, 1}) {
        for (int criterion : {4, 5, 6, 7}) {
            TOutdoorIndoorCalculator clean = Sample(bandwidth);
            clean.Recalculate(criterion);
            TOutdoorIndoorCalculator noisy = Sample(bandwidth);
            // These slots lie outside both windows. The values are chosen to do harm if used: a
            // loud level, a huge transmission, and a reverberation time of 0, which inside the
            // window is an error.
            for (size_t k : {0u, 1u, 25u, 26u, 27u}) {
                noisy.Model.Lpinc[k] = 95;
                noisy.Model.Facade[0].R[k] = -60;
                noisy.Model.TheRoom.ReverberationTimes[k] = 0;
            }
            // Slot 2 is the 63 Hz band of an octave calculation but lies before the first
            // third-octave slot, 4, so it may be spoilt for third octaves alone.
            if (bandwidth == 1) noisy.Model.Lpinc[2] = 90;
            noisy.Recalculate(criterion);
            EXPECT_EQ(noisy.Results.LpincOverall, clean.Results.LpincOverall);
            EXPECT_EQ(noisy.Results.LprevOverall, clean.Results.LprevOverall);
            EXPECT_EQ(noisy.Results.LprevElementOverall, clean.Results.LprevElementOverall);
            EXPECT_EQ(noisy.Model.Lprev, clean.Model.Lprev);
        }
    }
}

TEST(OutdoorCalculation, SingleNumbersByCriterionAndBandwidth) {
    TOutdoorIndoorCalculator oct = Sample(0);
    // Slots outside 2 to 8 stay 0, and the comparison with LpincOct below covers them too: the
    // copy must hold nothing but the seven octaves.
    OctSpectrum lpinc{};
    for (int k = 2; k <= 8; ++k)
        lpinc[static_cast<size_t>(k)] = oct.Model.Lpinc[static_cast<size_t>(k)];
    const struct {
        int Criterion;
        double Expected;
    } octaveCases[] = {{4, OctaveALevel(lpinc)},
                       {5, RateNC(lpinc).Value},
                       {6, RatePNC(lpinc).Value},
                       {7, RateNR(lpinc).Value}};
    for (const auto& t : octaveCases) {
        oct.Recalculate(t.Criterion);
        EXPECT_DOUBLE_EQ(oct.Results.LpincOverall, t.Expected) << t.Criterion;
        EXPECT_EQ(oct.Model.LpincOct, lpinc) << "the octave copy is kept for the file";
    }

    // Third octaves: NC from the octaves 63 Hz to 4 kHz of the bands 50 Hz to 5 kHz; the
    // 8 kHz octave is empty.
    TOutdoorIndoorCalculator third = Sample(1);
    // The expected value takes the same path as the calculation should: the window's bands are put
    // into an otherwise empty spectrum, summed to octaves and then rated.
    third.Recalculate(CriterionNC);
    spectrum bands{};
    for (int b = 4; b <= 24; ++b)
        bands[static_cast<size_t>(b)] = third.Model.Lprev[static_cast<size_t>(b)];
    OctSpectrum octaves{};
    ThirdsToOctavesLevel(bands, octaves);
    EXPECT_EQ(octaves[9], 0);
    EXPECT_DOUBLE_EQ(third.Results.LprevOverall, RateNC(octaves).Value);

    // Another criterion leaves the overall values as they were.
    const TOutdoorIndoorResults before = third.Results;
    // Raises a band by 20 dB so that a new rating would show. The criterion 3 is none of the four
    // rated ones, 4 to 7.
    third.Model.Lpinc[10] += 20;
    third.Recalculate(3);
    EXPECT_EQ(third.Results.LpincOverall, before.LpincOverall);
    EXPECT_EQ(third.Results.LprevOverall, before.LprevOverall);
}

TEST(OutdoorCalculation, WhatCannotBeCalculatedIsNamedAndChangesNothing) {
    const struct {
        const char* Name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // on the calculator they are given.
        void (*Spoil)(TOutdoorIndoorCalculator&);
        const char* Message;
    } cases[] = {
        {"no area",
         [](TOutdoorIndoorCalculator& c) {
             for (auto& e : c.Model.Facade) e.Area = 0;
         },
         "total area of the facade elements"},
        {"areas cancelling", [](TOutdoorIndoorCalculator& c) { c.Model.Facade[5].Area = -20; },
         "total area of the facade elements"},
        {"no volume", [](TOutdoorIndoorCalculator& c) { c.Model.TheRoom.Volume = 0; },
         "room volume"},
        {"negative volume", [](TOutdoorIndoorCalculator& c) { c.Model.TheRoom.Volume = -3; },
         "room volume"},
        {"no reverberation",
         [](TOutdoorIndoorCalculator& c) { c.Model.TheRoom.ReverberationTimes[5] = 0; },
         "reverberation time at 500 Hz"},
        {"weighted sum below 0",
         [](TOutdoorIndoorCalculator& c) {
             // The total area stays positive, 17.3 - 10 = 7.3, so the area check passes. The
             // weighted sum does not: at 63 Hz the three elements bring about 0.037 and this one
             // takes away 10 * 0.1 = 1. No logarithm exists for that, and the first band of the
             // window is the one named.
             c.Model.Facade[5].Area = -10;
             c.Model.Facade[5].R.fill(10);
         },
         "At 63 Hz"},
        {"transmission beyond any number",
         [](TOutdoorIndoorCalculator& c) { c.Model.Facade[0].R[8] = -4000; }, "At 4000 Hz"},
    };
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c = Sample(0);
        c.Recalculate(CriterionNR);
        // Two copies serve the two comparisons below. The results must be those of the good
        // calculation before the input was spoilt, and the model must be the spoilt input itself,
        // with no other field touched.
        const TOutdoorIndoorCalculator before = c;
        t.Spoil(c);
        const TOutdoorIndoorCalculator spoiled = c;
        try {
            c.Recalculate(CriterionNR);
            ADD_FAILURE() << t.Name << ": no error";
        } catch (const CalcError& e) {
            EXPECT_NE(std::string(e.what()).find(t.Message), std::string::npos)
                << t.Name << ": " << e.what();
        }
        // The case at 4000 Hz fails in the last band, after the others could be worked out. A
        // calculation that stored its bands one by one would fail here, so results may go into the
        // model just when the whole run has succeeded.
        EXPECT_EQ(c.Model, spoiled.Model) << t.Name;
        EXPECT_EQ(c.Results, before.Results) << t.Name;
    }
}

TEST(OutdoorCalculation, CalculatingTwiceGivesTheSameResult) {
    TOutdoorIndoorCalculator c = Sample(1);
    c.Recalculate(CriterionPNC);
    // The calculation writes levels and single numbers into the same model it reads its input
    // from. A second run must not take any of them as input.
    const TOutdoorIndoorCalculator once = c;
    c.Recalculate(CriterionPNC);
    EXPECT_EQ(c.Model, once.Model);
    EXPECT_EQ(c.Results, once.Results);
}

TEST(OutdoorCalculation, InitialiseStartsAnOctaveCalculationWithOneElement) {
    // Starts from third octaves, another current element, a cleared flag and filled results, so
    // that a value Initialise forgets to set shows up below.
    TOutdoorIndoorCalculator c = Sample(1);
    c.CurrentElement = 3;
    c.SaveAsPending = false;
    c.Recalculate(CriterionALevel);
    c.Initialise();
    EXPECT_EQ(c.Model.Bandwidth, 0);
    EXPECT_EQ(c.Window(), (TBandWindow{1, 7, 1}));
    EXPECT_EQ(c.Model.Facade[0].Area, 10.0);
    EXPECT_EQ(c.Model.TheRoom.Volume, 50.0);
    // Slot 17 lies outside the octave window: the reverberation time is set there too, ready for a
    // change to third octaves.
    EXPECT_EQ(c.Model.TheRoom.ReverberationTimes[17], 0.5);
    EXPECT_EQ(c.Model.T[0], 0.5);
    EXPECT_EQ(c.Model.TOct[2], 0.5);
    // Unlike T, the octave copy stays 0 in slot 0.
    EXPECT_EQ(c.Model.TOct[0], 0.0);
    EXPECT_EQ(c.Model.Facade[4].DesignType, 1);
    EXPECT_EQ(c.CurrentElement, 0);
    EXPECT_TRUE(c.SaveAsPending);
    EXPECT_EQ(c.Results, TOutdoorIndoorResults{});
}
