/*
 * Checks the rain level of complete roofs, with and without a ceiling. CalcRainSingleRoof runs the
 * chosen rain model for the whole roof and again for a strip between joists, selects one of the
 * two powers in each band, adds the sandwich term and converts the level with RainOutputLevel. The
 * ceiling entries subtract an improvement from that level. Rain type, output kind, room data and
 * joists are read from the context, so they must be set before a call, while MakeRainRoofSystem
 * supplies the panels.
 */
#include "floor_fixtures.h"
#include "joists.h"
#include "numeric.h"
#include "rain.h"
#include "rainroof.h"
#include "singlepanel.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The message is compared as well as the type, because all these failures share CalcError and
// would otherwise look alike. Exceptions of other types pass through and fail the test.
void ExpectCalcError(const std::function<void()>& run, const char* message) {
    try {
        run();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

// A chipboard roof deck with a plasterboard ceiling.
TFloorPanels TimberRoof() {
    return LightweightFloor();
}

// The output kind is written into the caller's context and stays there after the call. The roof
// itself is built anew, so nothing is carried over between two levels in the leaves.
spectrum SingleRoofLevel(TEngineContext& ctx, std::uint8_t output, const TFloorPanels& p) {
    ctx.FloorRoof.RainParameters.RainOutPut = output;
    TRainRoofSystem rs = MakeRoof(p, ctx);
    spectrum R{};
    CalcRainSingleRoof(rs, R, ctx);
    return R;
}

} // namespace

TEST(MakeRainRoofSystem, PanelsIntoTheRainLeavesAndTheFloorView) {
    const TEngineContext ctx = FloorContext();
    const TFloorPanels p = TimberRoof();
    TRainRoofSystem rs;
    // Each panel is stored twice, in a rain leaf and in the floor view. The rain models work on
    // the leaf, while the ceiling and bridge terms read the view, so the two copies have to agree.
    MakeRainRoofSystem(rs, p.Floor, p.Middle, p.Ceiling, 0.25, 0.45, ctx.PartitionDimensions);
    EXPECT_EQ(rs.RoofLeaf.Panel, p.Floor);
    EXPECT_EQ(rs.MiddleRainLeaf.Panel, p.Middle);
    EXPECT_EQ(rs.CeilingRainLeaf.Panel, p.Ceiling);
    EXPECT_EQ(rs.RoofFloorView.FloorLeaf.Panel, p.Floor);
    EXPECT_EQ(rs.RoofFloorView.MiddleLeaf.Panel, p.Middle);
    EXPECT_EQ(rs.RoofFloorView.CeilingLeaf.Panel, p.Ceiling);
    EXPECT_EQ(rs.RoofFloorView.CavityDepth, 0.25);
    EXPECT_DOUBLE_EQ(rs.RoofFloorView.LimitFreq, 220);
    EXPECT_EQ(rs.RoofArea, 12);
    EXPECT_EQ(rs.RoofPerimeter, 14);
    // Every calculation builds the roof record, whatever the construction: no cavity is fine.
    EXPECT_NO_THROW(
        MakeRainRoofSystem(rs, p.Floor, p.Middle, p.Ceiling, 0, 0, ctx.PartitionDimensions));
    // The same record held 220 before, so a rebuild must overwrite the limit frequency. With depth
    // and spacing both 0 it becomes 0.
    EXPECT_EQ(rs.RoofFloorView.LimitFreq, 0);
}

TEST(RainOutputLevel, TheFourQuantities) {
    TEngineContext ctx = FloorContext();
    TRainRoofSystem rs;
    // The power differs from band to band, so a mix-up of bands would show.
    for (int i = 0; i < kBandCount; ++i) rs.RoofLeaf.InjectedPower[i] = 1e-6 * (i + 1);
    spectrum base{};
    for (int i = 0; i < kBandCount; ++i) base[i] = 40 + i;
    TFloorRoofState& st = ctx.FloorRoof;

    // 0: intensity over a 2.4 m x 2.4 m roof, every band 7.6 dB down.
    ctx.PartitionDimensions.FloorLength = 2.4;
    // The roof record here was never given any dimensions, so the area of 5.76 m2 has to come from
    // the context: 10 log10(5.76) = 7.60 dB.
    ctx.PartitionDimensions.FloorWidth = 2.4;
    st.RainParameters.RainOutPut = RainOutputIntensity;
    spectrum R = base;
    RainOutputLevel(rs, R, ctx);
    for (int i = 0; i < kBandCount; ++i) EXPECT_NEAR(R[i], base[i] - 7.6042248, 1e-6);

    // 1: the injected power level of the roof leaf replaces every band.
    st.RainParameters.RainOutPut = RainOutputInjected;
    R = base;
    RainOutputLevel(rs, R, ctx);
    for (int i = 0; i < kBandCount; ++i) {
        // The level refers to 1e-12 W, so band 0 with 1e-6 W gives 60 dB. Nothing of the earlier
        // level remains.
        EXPECT_NEAR(R[i], 10 * std::log10(1e-6 * (i + 1) / 1e-12), 1e-9);
    }

    // 2: the power level itself; an unknown code changes nothing either.
    for (std::uint8_t code : {2, 4, 255}) {
        st.RainParameters.RainOutPut = code;
        R = base;
        RainOutputLevel(rs, R, ctx);
        EXPECT_EQ(R, base) << int(code);
    }

    // 3: the receiving room, 50 m3 and 0.5 s at 25 Hz for every band: -6.05 dB.
    st.RainParameters.RainOutPut = RainOutputRoomPressure;
    // Only band 1 holds 0.5 s. The correction is 10 log10(4 * 0.5 / (0.161 * 50)) = -6.05 dB; if a
    // band used its own 2.0 s, it would get only about -0.03 dB.
    for (int i = 0; i < kBandCount; ++i) st.RoomReverberationTimes[i] = i == 1 ? 0.5 : 2.0;
    st.RoomVolume = 50;
    R = base;
    RainOutputLevel(rs, R, ctx);
    for (int i = 0; i < kBandCount; ++i) EXPECT_NEAR(R[i], base[i] - 6.0476588, 1e-6);
}

TEST(RainOutputLevel, RoomWithoutVolumeOrReverberationStopsWithAMessage) {
    TEngineContext ctx = FloorContext();
    TRainRoofSystem rs;
    ctx.FloorRoof.RainParameters.RainOutPut = RainOutputRoomPressure;
    spectrum R{};
    ctx.FloorRoof.RoomVolume = 0;
    ExpectCalcError([&] { RainOutputLevel(rs, R, ctx); }, kRoomVolumeNotPositive);
    // The volume is made valid again so that the next calls get as far as the reverberation time.
    // Band 1 is the one to spoil, since it is the only one the conversion reads.
    ctx.FloorRoof.RoomVolume = 50;
    ctx.FloorRoof.RoomReverberationTimes[1] = -1;
    ExpectCalcError([&] { RainOutputLevel(rs, R, ctx); }, kReverberationTimeNotPositive);
    ctx.FloorRoof.RoomReverberationTimes[1] = 0;
    ExpectCalcError([&] { RainOutputLevel(rs, R, ctx); }, kReverberationTimeNotPositive);
}

TEST(CalcRainSingleRoof, TheStripBetweenJoistsIsTwoBaysOrOneForFixedDrops) {
    // The second run of the model radiates from the strip, and its radiation term stays in
    // the roof leaf.
    struct Case {
        std::uint8_t type;
        double bays;
    };
    for (const Case c : {Case{RainNatural, 2}, Case{RainLaboratory, 2}, Case{RainFixedDrop, 1}}) {
        TEngineContext ctx = FloorContext();
        ctx.FloorRoof.RainParameters.TypeOfRain = c.type;
        ctx.FloorRoof.RainParameters.RainOutPut = RainOutputSoundPower;
        TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx);
        spectrum R{};
        CalcRainSingleRoof(rs, R, ctx);
        // Natural and laboratory rain use a strip of two joist bays, the fixed drop a strip of
        // one. The strip runs along the 4 m of the roof, which gives its area and perimeter below.
        const double w = c.bays * kJoistSpacing;
        spectrum sigma{};
        FloorRadiationEfficiency(rs.RoofLeaf, sigma, rs.RoofLeaf.Panel.CriticalFreq, w * 4,
                                 2 * (w + 4));
        for (int i = 0; i < kBandCount; ++i) {
            // The efficiency belongs to the strip, but the term is still multiplied by the whole
            // roof area of 12 m2.
            EXPECT_NEAR(rs.RoofLeaf.RadiationTerm[i], 404.74 * sigma[i] * 12, 1e-9)
                << "type " << int(c.type) << " band " << i;
        }
    }
}

TEST(CalcRainSingleRoof, BandsAbove5kHzOnlyCarryTheCorrections) {
    TEngineContext ctx = FloorContext();
    ctx.FloorRoof.RainParameters.RainOutPut = RainOutputSoundPower;
    TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx);
    spectrum R{};
    // The calculation leaves bands 25 and up to the caller, and the 3 makes that visible. The
    // conversion covers these bands too, so with the intensity output they end at 3 - 10.79 =
    // -7.79 dB. A caller must pass in defined values.
    R.fill(3);
    CalcRainSingleRoof(rs, R, ctx);
    for (int i = 25; i < kBandCount; ++i) EXPECT_EQ(R[i], 3);
    ctx.FloorRoof.RainParameters.RainOutPut = RainOutputIntensity;
    R.fill(3);
    CalcRainSingleRoof(rs, R, ctx);
    for (int i = 25; i < kBandCount; ++i) EXPECT_NEAR(R[i], 3 - 10 * std::log10(12.0), 1e-9);
}

TEST(CalcRainSingleRoof, OutputKindsDifferByTheirConversionOnly) {
    TEngineContext ctx = FloorContext();
    const spectrum Lw = SingleRoofLevel(ctx, RainOutputSoundPower, TimberRoof());
    const spectrum Li = SingleRoofLevel(ctx, RainOutputIntensity, TimberRoof());
    const spectrum Lp = SingleRoofLevel(ctx, RainOutputRoomPressure, TimberRoof());
    for (int i = 0; i <= 24; ++i) {
        EXPECT_NEAR(Li[i], Lw[i] - 10 * std::log10(12.0), 1e-9);
        // The factor 2 / 8.05 is 4 * 0.5 s over 0.161 * 50 m3, the room data of the context.
        EXPECT_NEAR(Lp[i], Lw[i] + 10 * std::log10(2 / 8.05), 1e-9);
    }
}

TEST(CalcRainSingleRoof, SandwichRoofGetsItsDipBackAsAPositiveAmount) {
    // The core's plateau enters the roof's level only through the sandwich term, so two
    // plateaus isolate it: |dip| with the plateau of 6 dB less |dip| with none.
    auto levelWithPlateau = [](double plateau, spectrum& dip) {
        TEngineContext ctx = FloorContext();
        ctx.FloorRoof.RainParameters.RainOutPut = RainOutputSoundPower;
        TLayerRecord sandwich = ElasticSandwich();
        sandwich.Core.Plateau = plateau;
        TRainRoofSystem rs =
            MakeRoof(FloorPanels(FloorPanelOf(sandwich), FloorPanelOf(Board())), ctx);
        spectrum R{};
        CalcRainSingleRoof(rs, R, ctx);
        // Cleared first, so that a band left unwritten counts as 0 and not as the caller's value.
        dip.fill(0);
        SandwichDip(sandwich, dip);
        return R;
    };
    spectrum dip6{};
    spectrum dip0{};
    const spectrum R6 = levelWithPlateau(6, dip6);
    const spectrum R0 = levelWithPlateau(0, dip0);
    bool raised = false;
    for (int i = 0; i < kBandCount; ++i) {
        // All other terms are the same in both runs and cancel out. The dip enters by its absolute
        // value, so a deeper dip raises the rain level.
        EXPECT_NEAR(R6[i] - R0[i], std::abs(dip6[i]) - std::abs(dip0[i]), 1e-9) << i;
        EXPECT_GE(R6[i] - R0[i], -1e-9);
        raised |= R6[i] - R0[i] > 0.1;
    }
    // If both plateaus gave the same level, the comparisons above would hold without testing
    // anything. At least one band must therefore differ by more than 0.1 dB.
    EXPECT_TRUE(raised);
}

TEST(CalcRainSingleRoof, NoSandwichTermForOtherRoofs) {
    // An isotropic roof's level follows from the rain model alone.
    TEngineContext ctx = FloorContext();
    ctx.FloorRoof.RainParameters.TypeOfRain = RainFixedDrop;
    ctx.FloorRoof.RainParameters.RainOutPut = RainOutputSoundPower;
    TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx);
    spectrum R{};
    CalcRainSingleRoof(rs, R, ctx);
    // The copy still holds spectra from the run above; the model works them out again from the
    // panel, so they do not affect W1 and W2.
    TRainLeaf leaf = rs.RoofLeaf;
    spectrum W1{};
    spectrum W2{};
    CalcRainFixedDrop(leaf, W1, 12, 14, ctx);
    // One bay is the strip width for the fixed drop. The other rain types would need two.
    CalcRainFixedDrop(leaf, W2, kJoistSpacing * 4, 2 * (kJoistSpacing + 4), ctx);
    const TPanelRecord& panel = leaf.Panel;
    spectrum c{};
    BendingShearWaveSpeeds(c, panel.CriticalFreq, panel.Thickness,
                           panel.EquivalentLayer.YoungsModulus, panel.EquivalentLayer.Density);
    for (int i = 0; i <= 24; ++i) {
        // The wave speed over the frequency is the bending wavelength. Where it is shorter than
        // the joist spacing, the strip's power counts, otherwise that of the whole roof, so the
        // choice can differ from band to band.
        const double W = c[i] / BandCentres[i] < kJoistSpacing ? W2[i] : W1[i];
        EXPECT_NEAR(R[i], 10 * std::log10(W / 1e-12), 1e-9) << i;
    }
}

TEST(RoofCeilingEntries, IndependentLessTheCeilingConnectedLessTheSmallerTerm) {
    TEngineContext ctx = FloorContext();
    ctx.FloorRoof.RainParameters.RainOutPut = RainOutputSoundPower;
    TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx);
    spectrum single{};
    spectrum indep{};
    spectrum conn{};
    CalcRainSingleRoof(rs, single, ctx);
    CalcRainRoofCeilingIndependent(rs, indep, ctx);
    CalcRainRoofCeilingConnected(rs, conn, 0.9, ctx);
    spectrum T{};
    spectrum B{};
    CeilingImprovement(rs.RoofFloorView, T, ctx);
    // The 0.9 must be the same as in the connected call above, since the bridge term depends on
    // it.
    BridgeTransmissionTerm(rs.RoofFloorView, B, 0.9, ctx);
    for (int i = 0; i <= 24; ++i) {
        EXPECT_NEAR(indep[i], single[i] - T[i], 1e-9) << i;
        // The connection can only limit what the ceiling gains. With an improvement of 20 dB and a
        // bridge term of 12 dB, the level drops by 12 dB.
        EXPECT_NEAR(conn[i], single[i] - std::min(T[i], B[i]), 1e-9) << i;
    }
}

TEST(RoofCeilingEntries, DispatchByFrameCode) {
    TEngineContext ctx = FloorContext();
    TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx);
    spectrum R{};
    spectrum expected{};
    EXPECT_TRUE(CalcRainRoofCeiling(rs, R, 10, kJoistSpacing, ctx));
    // Frame code 10 means the connected ceiling, with the spacing argument multiplied by 30. Code
    // 0 is the independent ceiling and needs no such length.
    CalcRainRoofCeilingConnected(rs, expected, 30 * kJoistSpacing, ctx);
    EXPECT_EQ(R, expected);
    EXPECT_TRUE(CalcRainRoofCeiling(rs, R, 0, kJoistSpacing, ctx));
    CalcRainRoofCeilingIndependent(rs, expected, ctx);
    EXPECT_EQ(R, expected);
    // An unknown frame code is reported by the return value, not by an exception, and R keeps the
    // result of the previous call. The caller has to check the return value before using R.
    EXPECT_FALSE(CalcRainRoofCeiling(rs, R, 3, kJoistSpacing, ctx));
    EXPECT_EQ(R, expected);
}

TEST(RoofEntries, BadInputsStopWithAMessage) {
    spectrum R{};
    {
        TEngineContext ctx = FloorContext();
        ctx.FloorRoof.RainParameters.TypeOfRain = 3;
        TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx);
        ExpectCalcError([&] { CalcRainSingleRoof(rs, R, ctx); }, kUnknownRainType);
    }
    {
        TEngineContext ctx = FloorContext();
        // The cavity depth is 0 here. Building the roof must succeed all the same, and so must the
        // calculation without a ceiling, which does not use the cavity; only the two ceiling
        // entries refuse it.
        TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx, 0.0);
        ExpectCalcError([&] { CalcRainRoofCeilingIndependent(rs, R, ctx); },
                        kCavityDepthNotPositive);
        ExpectCalcError([&] { CalcRainRoofCeilingConnected(rs, R, 0.45, ctx); },
                        kCavityDepthNotPositive);
        EXPECT_NO_THROW(CalcRainSingleRoof(rs, R, ctx));
    }
    {
        TEngineContext ctx = FloorContext();
        // The spacing is read from the first joist entry of the context. MakeRoof runs outside the
        // check, so it must accept the negative value and leave the error to the calculation.
        ctx.FloorRoof.Joists[0].Spacing = -0.45;
        TRainRoofSystem rs = MakeRoof(TimberRoof(), ctx);
        ExpectCalcError([&] { CalcRainSingleRoof(rs, R, ctx); }, kJoistSpacingNotPositive);
    }
}
