/*
 * Checks the impact sound engine for floors against formulas worked out again in the tests, from
 * the helper terms up to the complete entries. A fixture context and panels are turned into a
 * floor system, an entry or a term function runs on it, and its band spectrum is compared with the
 * expected one. The calculation entries write their result into the floor system's ImpactLevel, so
 * a test that needs two results copies the first before the next call overwrites it. Several tests
 * fill that field with a marker value beforehand to see which bands were left alone. The last
 * tests cover the choice by frame code and the single-number rating of a covering.
 */
#include "floor_fixtures.h"
#include "floors.h"
#include "joists.h"
#include "numeric.h"
#include "numtext.h"
#include "panelprops.h"
#include "porous.h"
#include "ratings.h"
#include "tapping.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Passes only if run throws a CalcError with exactly this text. Returning normally is recorded as
// a failure without stopping the test, and an exception of another type is not caught here, so it
// reaches the test framework and fails the test there.
void ExpectCalcError(const std::function<void()>& run, const char* message) {
    try {
        run();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

// Radiated power level of the floor leaf over the whole floor.
spectrum FloorLeafLevel(const TFloorSystem& fs, TEngineContext& ctx) {
    spectrum W{};
    // Uses the leaf's full area and perimeter. CalcImpactSingleFloor switches to a four-bay strip
    // in some bands, so this level matches the floor-ceiling entries but not the single floor in
    // those bands.
    FloorRadiatedPower(fs.FloorLeaf, fs.FloorLeaf.Panel, W, fs.FloorLeaf.Area,
                       fs.FloorLeaf.Perimeter, ctx);
    spectrum L{};
    // Decibels relative to 1e-12 W. A band left at zero power would come out as minus infinity, so
    // the radiated power must be positive in all bands.
    for (int i = 0; i < kBandCount; ++i) L[i] = 10 * std::log10(W[i] / 1e-12);
    return L;
}

} // namespace

TEST(MakeFloorSystem, SizeCavityAndLeavesKeepingTheImpactLevel) {
    const TEngineContext ctx = FloorContext();
    const TFloorPanels p = LightweightFloor();
    TFloorSystem fs;
    // Marker value: building the system must fill in geometry and panels but leave an impact level
    // that is already there.
    fs.ImpactLevel.fill(7);
    MakeFloorSystem(fs, p.Floor, p.Middle, p.Ceiling, 0.25, 0.45, ctx.PartitionDimensions);
    EXPECT_EQ(fs.FloorLength, 4);
    EXPECT_EQ(fs.FloorWidth, 3);
    EXPECT_EQ(fs.CavityDepth, 0.25);
    // The limit frequency is 55 / depth: 55 / 0.25 = 220 Hz. CeilingImprovement changes formula at
    // the same frequency.
    EXPECT_DOUBLE_EQ(fs.LimitFreq, 220);
    for (const TFloorLeaf* leaf : {&fs.FloorLeaf, &fs.MiddleLeaf, &fs.CeilingLeaf}) {
        // All three leaves take the size of the 4 by 3 floor: area 4 * 3 = 12, perimeter 2 * (4 +
        // 3) = 14.
        EXPECT_EQ(leaf->Area, 12);
        EXPECT_EQ(leaf->Perimeter, 14);
    }
    EXPECT_EQ(fs.FloorLeaf.Panel, p.Floor);
    EXPECT_EQ(fs.MiddleLeaf.Panel, p.Middle);
    EXPECT_EQ(fs.CeilingLeaf.Panel, p.Ceiling);
    for (double v : fs.ImpactLevel) EXPECT_EQ(v, 7);

    // A single floor may have no cavity: the record is still made.
    MakeFloorSystem(fs, p.Floor, p.Middle, p.Ceiling, 0.0, 0.45, ctx.PartitionDimensions);
    EXPECT_EQ(fs.CavityDepth, 0);
    // With no cavity the limit is set to 0 instead of dividing 55 by zero.
    EXPECT_EQ(fs.LimitFreq, 0);
}

TEST(FloorResonance, EffectiveMassAndTheAbsorberConstant) {
    TEngineContext ctx = FloorContext();
    TLeafSystem ls;
    ls.FloorLeaf.Panel.Mass = 20;
    ls.CeilingLeaf.Panel.Mass = 10;
    ls.CavityDepth = 0.2;
    // The effective mass is twice the product over the sum: 2 * 20 * 10 / (20 + 10) = 13.33.
    EXPECT_NEAR(FloorEffectiveMass(ls), 40.0 / 3, 1e-12);
    ctx.FloorRoof.CavityAbsorberInstalled = true;
    // Mass times depth is 13.33 * 0.2 = 2.667, with root 1.633. The absorber constant 85 gives
    // about 52.1 Hz, and 100.555 without an absorber gives about 61.6 Hz.
    EXPECT_NEAR(FloorResonance(ls, ctx), 85 / std::sqrt(40.0 / 3 * 0.2), 1e-12);
    ctx.FloorRoof.CavityAbsorberInstalled = false;
    EXPECT_NEAR(FloorResonance(ls, ctx), 100.555 / std::sqrt(40.0 / 3 * 0.2), 1e-12);

    // Depth stands under the root in the divisor, so zero would divide by zero and a negative
    // depth would give NaN. Both must stop with the message instead.
    for (double D : {0.0, -0.1}) {
        ls.CavityDepth = D;
        ExpectCalcError([&] { FloorResonance(ls, ctx); }, kCavityDepthNotPositive);
    }
}

TEST(BendingLineImpedance, RisesAsTheRootOfFrequency) {
    spectrum Z{};
    BendingLineImpedance(Z, 10, 1000);
    // Band 17 is 1000 Hz, equal to the last argument, so the root factor is 1 and the result is
    // 6860. Band 27 is 10 kHz, ten times higher, which multiplies it by the root of 10.
    EXPECT_NEAR(Z[17], 2 * 343 * 10, 1e-9);
    EXPECT_NEAR(Z[27], 2 * 343 * 10 * std::sqrt(10.0), 1e-9);
}

TEST(FloorSizeCorrection, OnlyWithTheCorrectionOnFrom50HzToHalfTheCriticalFrequency) {
    const TFloorPanels p = LightweightFloor();
    for (bool on : {false, true}) {
        const TEngineContext ctx = FloorContext(on);
        const TFloorSystem fs = MakeFloor(p, ctx);
        spectrum Z{};
        FloorSizeCorrection(fs, ctx.PartitionDimensions, Z);
        const double fc1 = fs.FloorLeaf.Panel.CriticalFreq;
        const int last = FreqToBandIndex(fc1 / 2);
        // Pins the fixture: band 15 is 630 Hz. If the lightweight floor changes, this stops the
        // test before the band limits below lose their meaning.
        ASSERT_EQ(last, 15);
        for (int i = 0; i < kBandCount; ++i) {
            const double f = BandCentres[i];
            double expected = 0;
            // With the correction off, all bands must stay 0. With it on, 50 Hz gives k = 0.916
            // and k * sqrt(12) = 3.17, so the first two terms make 5 - 10 log10(1.155) = 4.4 dB.
            // The last term takes off about 2.5 dB at half the critical frequency and would
            // diverge at the critical frequency itself.
            if (on && i >= 4 && i <= last) {
                const double k = 2 * kPi * f / 343;
                expected = 5 - 10 * std::log10(std::log(k * std::sqrt(12.0))) +
                           20 * std::log10(1 - (f / fc1) * (f / fc1));
            }
            EXPECT_NEAR(Z[i], expected, 1e-12) << "band " << i;
        }
    }
}

TEST(FloorSizeCorrection, AreaFromThePartitionAndBandsSmallerThanTheWavelengthLeftAlone) {
    const TFloorPanels p = LightweightFloor();
    TEngineContext ctx = FloorContext(true);
    const TFloorSystem fs = MakeFloor(p, ctx);
    // The area is the partition's, not the floor system's.
    TPartitionRecord part = ctx.PartitionDimensions;
    // fs keeps its 4 by 3 size while the partition shrinks to 1 by 1, so taking the area from the
    // wrong record would give a nonzero band 4.
    part.FloorLength = 1.0;
    part.FloorWidth = 1.0; // k sqrt(S) < 1 at 50 Hz
    spectrum Z{};
    FloorSizeCorrection(fs, part, Z);
    // Here k sqrt(S) is 0.916, whose logarithm is negative, and the outer log10 of that would be
    // NaN. The band is therefore skipped. At 63 Hz k is 1.154, just above 1, and the formula
    // applies again.
    EXPECT_EQ(Z[4], 0);
    const double k = 2 * kPi * 63 / 343;
    ASSERT_GT(k, 1);
    EXPECT_NEAR(Z[5],
                5 - 10 * std::log10(std::log(k)) +
                    20 * std::log10(1 - std::pow(63 / fs.FloorLeaf.Panel.CriticalFreq, 2)),
                1e-12);
}

TEST(CeilingImprovement, CeilingTransmissionLossAboveTheResonanceWithTheCavityTerm) {
    TEngineContext ctx = FloorContext();
    const TFloorSystem fs = MakeFloor(LightweightFloor(), ctx);
    spectrum T{};
    CeilingImprovement(fs, T, ctx);
    const double f0 = FloorResonance(fs, ctx);
    TPanelRecord ceiling = fs.CeilingLeaf.Panel;
    spectrum TL3{};
    CalcPanelTL(ceiling, TL3, ctx);
    spectrum dip{};
    // The dip is added in all bands on top of the three frequency ranges, so it is computed
    // separately here and added to each expected value.
    ApplyResonanceDip(dip, fs.CavityDepth, FloorEffectiveMass(fs), f0);
    const double D = fs.CavityDepth;
    for (int i = 0; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        double expected = 0;
        // Nothing below the resonance, a term rising with f * D up to 55 / D, then a constant 6 dB
        // over the ceiling's transmission loss. The two upper ranges nearly meet: at f * D = 55
        // the middle one gives 20 log10(55) - 29 = 5.8 dB.
        if (f0 <= f && f < 55 / D) expected = 20 * std::log10(f * D) + TL3[i] - 29;
        if (f >= 55 / D) expected = TL3[i] + 6;
        EXPECT_NEAR(T[i], expected + dip[i], 1e-9) << "band " << i;
    }
    ctx.FloorRoof.Joists[0].Spacing = 0; // not used by the ceiling terms
    TFloorSystem noCavity = fs;
    noCavity.CavityDepth = 0;
    ExpectCalcError([&] { CeilingImprovement(noCavity, T, ctx); }, kCavityDepthNotPositive);
}

TEST(CeilingImprovementNoAbsorber, CavityTransferLessTheFloorsCoincidencePlusTheCeilings) {
    TEngineContext ctx = FloorContext();
    // Without an absorber the same CeilingImprovement call follows another path, built on the
    // cavity's propagation constant and the coincidence terms of both leaves.
    ctx.FloorRoof.CavityAbsorberInstalled = false;
    const TFloorSystem fs = MakeFloor(HeavyFloor(), ctx);
    spectrum T{};
    CeilingImprovement(fs, T, ctx);

    const TPanelRecord& floor = fs.FloorLeaf.Panel;
    const TPanelRecord& ceiling = fs.CeilingLeaf.Panel;
    const double fc1 = floor.CriticalFreq;
    // The ceiling's critical frequency is worked out from its equivalent layer, whereas the
    // floor's is read from the panel record.
    const double fq3 = CriticalFrequency(ceiling.EquivalentLayer);
    const int b1 = ImpactBandIndex(fc1);
    const int b3 = ImpactBandIndex(fq3);
    const double f0 = FloorResonance(fs, ctx);
    const int k0 = FreqToBandIndex(f0);
    ComplexSpectrum Zc{};
    ComplexSpectrum gamma{};
    CalcPorousLayer(ctx.Porous.PorousMaterials[0], Zc, gamma);
    const TPartitionRecord& part = ctx.PartitionDimensions;
    // Bands clear of the coincidence shaping and of the resonance dip.
    int checked = 0;
    // Starts above both the resonance region and the floor's coincidence band, where the floor
    // term below holds without shaping. The skipped bands lie at half of either critical frequency
    // and just below the ceiling's coincidence.
    for (int i = std::max(k0 + 3, b1 + 1); i < kBandCount; ++i) {
        if (i == ImpactBandIndex(fc1 / 2) || i == ImpactBandIndex(fq3 / 2)) continue;
        if (i == b3 - 1 || i == b3 - 2) continue;
        const double f = BandCentres[i];
        double expected =
            CavityTransferImprovement(gamma[i], f, floor.Mass, ceiling.Mass, fs.CavityDepth);
        // The whole coincidence term, 3.7 included, is subtracted.
        expected -= 10 * std::log10(PanelLossFactor(floor, f, part) * f / fc1) + 3.7;
        if (i >= b3) expected += 10 * std::log10(PanelLossFactor(ceiling, f, part) * f / fq3) + 3.7;
        EXPECT_NEAR(T[i], expected, 1e-9) << "band " << i;
        ++checked;
    }
    // Guards against the start band and the skips leaving so few bands that the loop would prove
    // nothing.
    EXPECT_GT(checked, 10);
}

TEST(BridgeTransmissionTerm, FixingTermInBand0AndAboveTheResonanceShapedByIncrements) {
    // Ten times the fixing spacing raises every band that carries the fixing term by 10 dB:
    // band 0, the bands above the resonance, and the shaped bands around the ceiling's
    // coincidence, which are therefore raised or lowered, not set.
    TEngineContext ctx = FloorContext();
    const TFloorSystem fs = MakeFloor(LightweightFloor(), ctx);
    spectrum B1{};
    spectrum B10{};
    // Only the fixing spacing differs between the two calls, so subtracting the results cancels
    // the other terms and leaves 10 log10(4.5 / 0.45) = 10 dB wherever the fixing term is present.
    BridgeTransmissionTerm(fs, B1, 0.45, ctx);
    BridgeTransmissionTerm(fs, B10, 4.5, ctx);
    const double f0 = FloorResonance(fs, ctx);
    const int n = ImpactBandIndex(CriticalFrequency(fs.CeilingLeaf.Panel.EquivalentLayer));
    // Keeps the neighbours n - 3 to n + 1 used below inside the spectrum and inside the impact
    // bands.
    ASSERT_GT(n, 8);
    ASSERT_LT(n, 25);
    EXPECT_NEAR(B10[0] - B1[0], 10, 1e-9);
    for (int i = 1; i < kBandCount; ++i) {
        // The comparison uses the centre one band lower, so the first band above the resonance
        // does not yet carry the fixing term.
        const bool fixed = BandCentres[i - 1] > f0 || (i == n - 2 && BandCentres[i - 2] > f0);
        EXPECT_NEAR(B10[i] - B1[i], fixed ? 10.0 : 0.0, 1e-9) << "band " << i;
    }
    EXPECT_EQ(B1[n - 2], B1[n - 3]);
    // A band that was set rather than lowered would hold exactly -5 here.
    EXPECT_NE(B1[n], -5.0);

    // The step shapes by themselves: the same term without them is smooth across n.
    const double massTerm =
        10 * std::abs(std::log10(fs.FloorLeaf.Panel.Mass /
                                 (fs.FloorLeaf.Panel.Mass + fs.CeilingLeaf.Panel.Mass)));
    EXPECT_GT(massTerm, 0);
    // Adding back 2.5, 5 and 2.5 dB undoes the shaping at n - 1, n and n + 1. The two remaining
    // steps between neighbouring bands must then agree within 1 dB.
    EXPECT_NEAR((B1[n - 1] + 2.5) - (B1[n] + 5), (B1[n] + 5) - (B1[n + 1] + 2.5), 1.0);
}

TEST(CalcImpactSingleFloor, LevelLessCoveringAndSizeCorrectionInBands0To24Only) {
    for (bool sewell : {false, true}) {
        TEngineContext ctx = FloorContext(sewell);
        TFloorSystem fs = MakeFloor(LightweightFloor(), ctx);
        // Marker for the bands above 24, which the calculation must not write.
        fs.ImpactLevel.fill(-7);
        spectrum none{};
        CalcImpactSingleFloor(fs, none, ctx);
        const spectrum bare = fs.ImpactLevel;
        for (int i = 25; i < kBandCount; ++i) EXPECT_EQ(bare[i], -7);

        spectrum dL{};
        // A different improvement in each band, for example 5 dB in band 10, shows up a shifted
        // index that a uniform covering would hide.
        for (int i = 0; i < kBandCount; ++i) dL[i] = 0.5 * i;
        CalcImpactSingleFloor(fs, dL, ctx);
        spectrum Z{};
        FloorSizeCorrection(fs, ctx.PartitionDimensions, Z);
        for (int i = 0; i <= 24; ++i) EXPECT_NEAR(fs.ImpactLevel[i], bare[i] - dL[i], 1e-9);
        if (!sewell) continue;
        // The size correction comes off too.
        TEngineContext off = FloorContext(false);
        // The uncorrected level needs its own context and system, because the correction switch is
        // part of the context.
        TFloorSystem plain = MakeFloor(LightweightFloor(), off);
        CalcImpactSingleFloor(plain, none, off);
        for (int i = 0; i <= 24; ++i) EXPECT_NEAR(bare[i], plain.ImpactLevel[i] - Z[i], 1e-9);
    }
}

TEST(CalcImpactSingleFloor, AFourBayStripRadiatesWhereTheBendingWavelengthIsShort) {
    TEngineContext ctx = FloorContext();
    TFloorSystem fs = MakeFloor(LightweightFloor(), ctx);
    spectrum none{};
    CalcImpactSingleFloor(fs, none, ctx);
    const TFloorLeaf& leaf = fs.FloorLeaf;
    const TPanelRecord& panel = leaf.Panel;
    spectrum c{};
    BendingShearWaveSpeeds(c, panel.CriticalFreq, panel.Thickness,
                           panel.EquivalentLayer.YoungsModulus, panel.EquivalentLayer.Density);
    spectrum W1{};
    spectrum W2{};
    const double s = kJoistSpacing;
    FloorRadiatedPower(leaf, panel, W1, 12, 14, ctx);
    // The strip is four joist spacings wide and as long as the floor, 4, so its area is 4s * 4 and
    // its perimeter 2 * (4s + 4). W1 is the whole floor of 12 and 14.
    FloorRadiatedPower(leaf, panel, W2, 4 * s * 4, 2 * (4 * s + 4), ctx);
    int strip = 0;
    for (int i = 0; i <= 24; ++i) {
        // Wave speed over frequency is the bending wavelength. The strip applies in bands where it
        // is shorter than one joist spacing.
        const bool short_ = c[i] / BandCentres[i] < s;
        strip += short_;
        EXPECT_NEAR(fs.ImpactLevel[i], 10 * std::log10((short_ ? W2[i] : W1[i]) / 1e-12), 1e-9);
    }
    // Both cases must occur within bands 0 to 24, or one of the two powers would go unchecked.
    EXPECT_GT(strip, 0);
    EXPECT_LT(strip, 25);
}

TEST(CalcImpactFloorCeilingConnected, BetweenTheLargerPathAnd3dBAboveIt) {
    for (const TFloorPanels& p : {LightweightFloor(), HeavyFloor()}) {
        TEngineContext ctx = FloorContext();
        TFloorSystem fs = MakeFloor(p, ctx);
        spectrum none{};
        // Runs first to obtain the airborne path alone. The connected entry writes to the same
        // field, so the result is copied before that call.
        CalcImpactFloorCeilingIndependent(fs, none, ctx);
        const spectrum airborne = fs.ImpactLevel; // L(W) - R
        CalcImpactFloorCeilingConnected(fs, 6 * kJoistSpacing, none, ctx);
        spectrum B{};
        BridgeTransmissionTerm(fs, B, 6 * kJoistSpacing, ctx);
        const spectrum LW = FloorLeafLevel(fs, ctx);
        for (int i = 0; i <= 24; ++i) {
            // The airborne path and the path through the fixings add as powers. The sum is never
            // below the larger one and exceeds it by at most 10 log10(2) = 3.0103 dB, reached when
            // both are equal: 50 and 50 dB give 53 dB.
            const double larger = std::max(airborne[i], LW[i] - B[i]);
            EXPECT_GE(fs.ImpactLevel[i], larger - 1e-9) << i;
            EXPECT_LE(fs.ImpactLevel[i], larger + 3.0103) << i;
        }
    }
}

TEST(CalcImpactFloorCeilingIndependent, ThePlainPowerRatioIsAddedToTheCeilingImprovement) {
    TEngineContext ctx = FloorContext();
    TFloorSystem fs = MakeFloor(LightweightFloor(), ctx);
    spectrum none{};
    CalcImpactFloorCeilingIndependent(fs, none, ctx);
    spectrum ratio{};
    spectrum T{};
    LeafPowerRatio(fs, ratio, ctx);
    CeilingImprovement(fs, T, ctx);
    const spectrum LW = FloorLeafLevel(fs, ctx);
    // The power ratio acts up to one band above the resonance band and must be exactly 0 beyond
    // that.
    const int last = ImpactBandIndex(FloorResonance(fs, ctx)) + 1;
    for (int i = 0; i <= 24; ++i) {
        EXPECT_NEAR(fs.ImpactLevel[i], LW[i] - ratio[i] - T[i], 1e-9);
        if (i > last) {
            EXPECT_EQ(ratio[i], 0);
        } else {
            EXPECT_GT(ratio[i], 0);
        }
    }
}

TEST(FloorEntries, ZeroCavityOrJoistSpacingStopsWithAMessage) {
    spectrum none{};
    {
        TEngineContext ctx = FloorContext();
        TFloorSystem fs = MakeFloor(LightweightFloor(), ctx, 0.0);
        ExpectCalcError([&] { CalcImpactFloorCeilingIndependent(fs, none, ctx); },
                        kCavityDepthNotPositive);
        ExpectCalcError([&] { CalcImpactFloorCeilingConnected(fs, 0.45, none, ctx); },
                        kCavityDepthNotPositive);
        // A single floor does not need the cavity.
        EXPECT_NO_THROW(CalcImpactSingleFloor(fs, none, ctx));
    }
    {
        TEngineContext ctx = FloorContext();
        ctx.FloorRoof.Joists[0].Spacing = 0;
        TFloorSystem fs = MakeFloor(LightweightFloor(), ctx);
        // Marker showing that the spacing is checked before any band is written: after both failed
        // calls the old level is still whole.
        fs.ImpactLevel.fill(3);
        ExpectCalcError([&] { CalcImpactSingleFloor(fs, none, ctx); }, kJoistSpacingNotPositive);
        ExpectCalcError([&] { CalcImpactFloorCeilingIndependent(fs, none, ctx); },
                        kJoistSpacingNotPositive);
        for (double v : fs.ImpactLevel) EXPECT_EQ(v, 3);
    }
}

TEST(CeilingFrameOf, FloorAndRoofFrameCodes) {
    struct Case {
        std::uint8_t code;
        CeilingJoin join;
        double multiplier;
    };
    // The multiplier turns joist spacing into fixing spacing, so code 2 means fixings six spacings
    // apart. Independent ceilings have no fixings and carry 0, and unknown codes give None, up to
    // 255, the largest a byte can hold.
    const Case cases[] = {
        {0, CeilingJoin::Independent, 0}, {7, CeilingJoin::Independent, 0},
        {1, CeilingJoin::Connected, 1},   {2, CeilingJoin::Connected, 6},
        {4, CeilingJoin::Connected, 20},  {10, CeilingJoin::Connected, 30},
        {17, CeilingJoin::Connected, 2},  {3, CeilingJoin::None, 0},
        {5, CeilingJoin::None, 0},        {19, CeilingJoin::None, 0},
        {255, CeilingJoin::None, 0},
    };
    for (const Case& c : cases) {
        const TCeilingFrame f = CeilingFrameOf(c.code);
        EXPECT_EQ(f.Join, c.join) << int(c.code);
        EXPECT_EQ(f.SpacingMultiplier, c.multiplier) << int(c.code);
    }
}

TEST(CalcImpactFloorCeiling, DispatchesByFrameCodeAndLeavesTheLevelForOtherCodes) {
    TEngineContext ctx = FloorContext();
    spectrum none{};
    TFloorSystem fs = MakeFloor(LightweightFloor(), ctx);
    // A copy taken before any calculation, so the direct calls below start from the same state as
    // the dispatched ones.
    TFloorSystem expected = fs;
    EXPECT_TRUE(CalcImpactFloorCeiling(fs, 2, kJoistSpacing, none, ctx));
    CalcImpactFloorCeilingConnected(expected, 6 * kJoistSpacing, none, ctx);
    EXPECT_EQ(fs.ImpactLevel, expected.ImpactLevel);
    EXPECT_TRUE(CalcImpactFloorCeiling(fs, 7, kJoistSpacing, none, ctx));
    CalcImpactFloorCeilingIndependent(expected, none, ctx);
    EXPECT_EQ(fs.ImpactLevel, expected.ImpactLevel);
    // Code 5 has no model: the call reports false and the level from the preceding independent run
    // must remain.
    EXPECT_FALSE(CalcImpactFloorCeiling(fs, 5, kJoistSpacing, none, ctx));
    EXPECT_EQ(fs.ImpactLevel, expected.ImpactLevel);
}

TEST(RateImpactImprovement, ImprovementOnTheHeavyweightReferenceFloor) {
    const spectrum& ref = HeavyweightReferenceFloor();
    // The reference curve covers bands 7 to 22, 100 to 3150 Hz, and is 0 on either side.
    EXPECT_EQ(ref[6], 0);
    EXPECT_EQ(ref[7], 67);
    EXPECT_EQ(ref[17], 72);
    EXPECT_EQ(ref[22], 72);
    EXPECT_EQ(ref[23], 0);
    EXPECT_EQ(RateLnw(ref), 78); // the reference floor rates 78 dB

    struct Case {
        int kind;
        double uniform;
        int expected;
        const char* text;
    };
    const Case cases[] = {
        {kRatingIIC, 0, 0, "IIC  0"},    {kRatingLnw, 0, 0, "Lw  0"},
        {kRatingIIC, 10, 10, "IIC  10"}, {kRatingLnw, 10, 10, "Lw  10"},
        {kRatingLnw, -3, -3, "Lw  -3"},
    };
    for (const Case& c : cases) {
        spectrum dL{};
        dL.fill(c.uniform);
        std::string text = "before";
        // A uniform improvement moves the whole curve, so the rating changes by the same amount,
        // and a covering that makes things worse keeps its negative sign in both result and text.
        EXPECT_EQ(RateImpactImprovement(c.kind, dL, text), c.expected) << c.text;
        EXPECT_EQ(text, c.text);
    }

    // A covering that improves only the high bands.
    spectrum dL{};
    // Nothing up to band 12 (315 Hz), then 2 dB more per band, reaching 20 dB at band 22.
    for (int i = 7; i <= 22; ++i) dL[i] = std::max(0.0, 2.0 * (i - 12));
    std::string text;
    const int lw = RateImpactImprovement(kRatingLnw, dL, text);
    spectrum covered = ref;
    for (int i = 0; i < kBandCount; ++i) covered[i] -= dL[i];
    // The improvement is the reference floor's 78 dB less the rating of that floor with the
    // covering subtracted band by band.
    EXPECT_EQ(lw, 78 - RateLnw(covered));
    EXPECT_GT(lw, 0);
    EXPECT_EQ(text, "Lw  " + FormatInt(lw));
}

TEST(RateImpactImprovement, OtherRatingKindsReturn0AndKeepTheText) {
    spectrum dL{};
    // A 12 dB covering would give a nonzero improvement for a supported kind, so the 0 here comes
    // from the kind alone. The earlier text must survive.
    dL.fill(12);
    for (int kind : {0, 1, 4, 5, 6, 7, -1, 300}) {
        std::string text = "Lw  17";
        EXPECT_EQ(RateImpactImprovement(kind, dL, text), 0) << kind;
        EXPECT_EQ(text, "Lw  17");
    }
}
