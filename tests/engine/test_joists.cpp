#include "floor_fixtures.h"
#include "joists.h"
#include "numeric.h"
#include "profiled.h"
#include "tapping.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

TPartitionRecord Floor4x3() {
    TPartitionRecord p;
    p.FloorLength = 4;
    p.FloorWidth = 3;
    return p;
}

TFloorLeaf LeafOf(const TPanelRecord& panel) {
    TFloorLeaf leaf;
    leaf.Area = 12;
    leaf.Perimeter = 14;
    leaf.Panel = panel;
    return leaf;
}

} // namespace

TEST(SetJoistRecord, TimberTakesTheWidthZGirtAndCustomKeepTheirs) {
    const TPartitionRecord part = Floor4x3();
    TJoist j;
    j.Width = 0.05;
    j.Flange = 0.07;
    SetJoistRecord(j, "Placeholder", BeamTimber, 490, 4.95e9, 0.035, 0.045, 0.2, 0.45, part);
    EXPECT_EQ(j.JoistName, "Placeholder");
    EXPECT_EQ(j.Width, 0.045);
    EXPECT_EQ(j.Flange, 0.07);
    EXPECT_EQ(j.Span, 4.0);
    EXPECT_EQ(j.Depth, 0.2);
    EXPECT_EQ(j.Spacing, 0.45);
    EXPECT_EQ(j.Density, 490);
    EXPECT_EQ(j.Modulus, 4.95e9);
    EXPECT_EQ(j.Eta, 0.035);

    // The Z girt's section is used inside the calculation only: the user's width stays.
    SetJoistRecord(j, "Z", BeamZGirt, 7800, 2.1e11, 0.01, 0.06, 0.25, 0.6, part);
    EXPECT_EQ(j.Beam, BeamZGirt);
    EXPECT_EQ(j.Width, 0.045);
    EXPECT_EQ(j.Flange, 0.07);
    EXPECT_EQ(JoistSectionWidth(j), kZGirtWeb);
    EXPECT_EQ(JoistSectionFlange(j), kZGirtFlange);

    SetJoistRecord(j, "Custom", BeamCustom, 500, 1e10, 0.02, 0.09, 0.3, 0.4, part);
    EXPECT_EQ(j.Width, 0.045);
    EXPECT_EQ(JoistSectionWidth(j), 0.045);
    EXPECT_EQ(j.Depth, 0.3);

    // Back to timber: the width the user kept is still there.
    SetJoistRecord(j, "Placeholder", BeamTimber, 490, 4.95e9, 0.035, j.Width, 0.2, 0.45, part);
    EXPECT_EQ(j.Width, 0.045);
}

TEST(ApplyJoistRule, FrameCodeChoosesTimberOrZGirtAndCustomKeepsItsMaterial) {
    const TPartitionRecord part = Floor4x3();
    for (std::uint8_t code : {0, 1, 2, 4, 7, 10}) {
        TJoist j;
        j.Beam = BeamZGirt;
        j.Width = 0.045;
        ApplyJoistRule(j, code, 0.22, 0.4, part);
        EXPECT_EQ(j.Beam, BeamTimber) << int(code);
        EXPECT_EQ(j.Density, 490);
        EXPECT_EQ(j.Modulus, 4.95e9);
        EXPECT_EQ(j.Eta, 0.035);
        EXPECT_EQ(j.Width, 0.045);
        EXPECT_EQ(j.Depth, 0.22);
        EXPECT_EQ(j.Spacing, 0.4);
    }
    TJoist z;
    z.Width = 0.045;
    ApplyJoistRule(z, 17, 0.2, 0.6, part);
    EXPECT_EQ(z.Beam, BeamZGirt);
    EXPECT_EQ(z.Density, 7800);
    EXPECT_EQ(z.Modulus, 2.1e11);
    EXPECT_EQ(z.Eta, 0.01);
    EXPECT_EQ(z.Width, 0.045);

    TJoist other;
    other.Depth = 0.1;
    ApplyJoistRule(other, 5, 0.3, 0.3, part);
    EXPECT_EQ(other, [] {
        TJoist j;
        j.Depth = 0.1;
        return j;
    }());

    TJoist custom;
    custom.Beam = BeamCustom;
    custom.Density = 600;
    custom.Modulus = 9e9;
    custom.Eta = 0.05;
    custom.Width = 0.07;
    ApplyJoistRule(custom, 17, 0.24, 0.5, part);
    EXPECT_EQ(custom.Beam, BeamCustom);
    EXPECT_EQ(custom.Density, 600);
    EXPECT_EQ(custom.Modulus, 9e9);
    EXPECT_EQ(custom.Eta, 0.05);
    EXPECT_EQ(custom.Width, 0.07);
    EXPECT_EQ(custom.Depth, 0.24);
    EXPECT_EQ(custom.Spacing, 0.5);
}

TEST(CalcJoistBeamProperties, SecondMomentBendingWavesAndMobility) {
    struct Case {
        std::uint8_t beam;
        double I;
    };
    const double W = 0.045;
    const double D = 0.2;
    const double zW = 0.019;
    const double zF = 0.0889;
    const double zI =
        zW * D * D * D / 12 + 2 * (zF * zW * zW * zW / 12 + zF * zW * std::pow((D - zW) / 2, 2));
    // A custom joist is a rectangle like timber, never a stale value.
    const Case cases[] = {
        {BeamTimber, D * D * D * W / 12}, {BeamZGirt, zI}, {BeamCustom, D * D * D * W / 12}};
    for (const Case& c : cases) {
        TJoist j;
        j.Beam = c.beam;
        j.Density = 490;
        j.Modulus = 4.95e9;
        j.Width = W;
        j.Depth = D;
        j.Flange = 0.5; // ignored for a Z girt
        j.SecondMomentOfArea = 123;
        spectrum Y{};
        CalcJoistBeamProperties(j, Y);
        EXPECT_NEAR(j.SecondMomentOfArea, c.I, 1e-15) << int(c.beam);
        EXPECT_DOUBLE_EQ(j.BendingStiffness, 4.95e9 * c.I);
        const double w = JoistSectionWidth(j);
        const double mPerLength = 490 * w * D;
        const double omega = 2 * kPi * 1000;
        const double cB = std::pow(omega * omega * j.BendingStiffness / mPerLength, 0.25);
        EXPECT_NEAR(j.BendingWaveSpeeds[17], cB, 1e-9 * cB);
        EXPECT_NEAR(Y[17], 1 / (2 * 490 * w * D * cB), 1e-12);
        // Beam mobility falls as f^-1/2.
        EXPECT_NEAR(Y[7] / Y[17], std::sqrt(10.0), 1e-9);
    }
    EXPECT_NEAR(D * D * D * W / 12, 3e-5, 1e-12);
}

TEST(CalcJoistBeamProperties, ZeroSectionIsACalculationError) {
    TJoist j;
    j.Density = 490;
    j.Modulus = 4.95e9;
    j.Depth = 0.2;
    spectrum Y{};
    EXPECT_THROW(CalcJoistBeamProperties(j, Y), CalcError);
}

TEST(BendingShearWaveSpeeds, BendingBelowShearAboveAndTheThickPlateFactor) {
    spectrum c{};
    const double E = 3e10;
    const double rho = 2400;
    const double cS = std::sqrt(E / (2 * 1.3 * rho));
    BendingShearWaveSpeeds(c, 100, 0.05, E, rho);
    for (int i : {0, 10, 20, 27}) {
        const double cB = 343 * std::sqrt(BandCentres[i] / 100);
        EXPECT_NEAR(c[i], std::pow(std::pow(cB, -3) + std::pow(cS, -3), -1.0 / 3), 1e-9);
        EXPECT_LT(c[i], std::min(cB, cS));
    }
    spectrum thick{};
    BendingShearWaveSpeeds(thick, 100, 0.15, E, rho);
    const double cB0 = 343 * std::sqrt(20.0 / 100) / 0.7;
    EXPECT_NEAR(thick[0], std::pow(std::pow(cB0, -3) + std::pow(cS, -3), -1.0 / 3), 1e-9);
}

TEST(EdgeLossFactors, FullEdgeLossBelowTheBandThenThreeTaperedBands) {
    const TFloorLeaf leaf = LeafOf(FloorPanelOf(Chipboard19()));
    const double eta = leaf.Panel.LossFactor;
    const double m = leaf.Panel.Mass;
    spectrum e{};
    EdgeLossFactors(leaf, e, 1000); // band 17
    for (int i = 0; i <= 16; ++i) {
        EXPECT_NEAR(e[i], eta + m / (485 * std::sqrt(BandCentres[i])), 1e-15) << i;
    }
    const double atStar = m / (485 * std::sqrt(1000.0));
    EXPECT_NEAR(e[17], eta + 0.75 * atStar, 1e-15);
    EXPECT_NEAR(e[18], eta + 0.5 * atStar, 1e-15);
    EXPECT_NEAR(e[19], eta + 0.25 * atStar, 1e-15);
    for (int i = 20; i < kBandCount; ++i) EXPECT_EQ(e[i], eta);

    // Bands 0 and 1 both count as band 1: at f* = 20 Hz the later tests win, so band 1 ends on
    // the half step, bands 2 and 3 on the quarter step.
    EdgeLossFactors(leaf, e, 20);
    const double at20 = m / (485 * std::sqrt(20.0));
    EXPECT_NEAR(e[0], eta + 0.75 * at20, 1e-15);
    EXPECT_NEAR(e[1], eta + 0.5 * at20, 1e-15);
    EXPECT_NEAR(e[2], eta + 0.25 * at20, 1e-15);
    EXPECT_NEAR(e[3], eta + 0.25 * at20, 1e-15);
    EXPECT_EQ(e[4], eta);
}

TEST(RadiationLossFactors, FromTheRadiationEfficiency) {
    const TFloorLeaf leaf = LeafOf(FloorPanelOf(Chipboard19()));
    spectrum sigma{};
    spectrum rad{};
    spectrum total{};
    spectrum edge{};
    const double fc = leaf.Panel.CriticalFreq;
    FloorRadiationEfficiency(leaf, sigma, fc, 12, 14);
    RadiationLossFactors(leaf, rad, fc, 12, 14);
    TotalFloorLossFactors(leaf, total, fc, 12, 14);
    EdgeLossFactors(leaf, edge, fc);
    for (int i = 0; i < kBandCount; ++i) {
        const double expected = 809.48 * sigma[i] / (2 * kPi * BandCentres[i] * leaf.Panel.Mass);
        EXPECT_NEAR(rad[i], expected, 1e-12 * expected);
        EXPECT_DOUBLE_EQ(total[i], edge[i] + rad[i]);
    }
}

TEST(FloorRadiationEfficiency, AboveCoincidenceOneOrTheLowFrequencyLimitThenTheCap) {
    const TFloorLeaf leaf = LeafOf(FloorPanelOf(Chipboard19()));
    const double fc = 200;
    const double lambdaC = 344.4 / fc;
    struct Case {
        double S;
        double U;
    };
    // 12 m2 / 14 m, a long narrow strip, and a small square.
    for (const Case c : {Case{12, 14}, Case{3.6, 16.9}, Case{0.25, 2}}) {
        spectrum sigma{};
        FloorRadiationEfficiency(leaf, sigma, fc, c.S, c.U);
        const double f1 = 344.4 * 344.4 / (2 * c.S * fc) * (c.U * c.U / (8 * c.S) - 1);
        const double cap = c.U > 2 * lambdaC ? 5 * std::log10(c.U / (2 * lambdaC)) : 1e300;
        for (int i = 0; i < kBandCount; ++i) {
            const double f = BandCentres[i];
            if (f <= fc) continue;
            double expected = 1.0;
            if (f1 < f && f < 1033.2 / c.U) expected = std::max(1.0, lambdaC * lambdaC / c.S);
            expected = std::min(expected, cap);
            EXPECT_NEAR(sigma[i], expected, 1e-12) << "S " << c.S << " band " << i;
        }
    }
    // A band centre right at fc counts as above it.
    spectrum sigma{};
    FloorRadiationEfficiency(leaf, sigma, 1000, 12, 14);
    EXPECT_NEAR(sigma[17], std::min(1.0, 5 * std::log10(14 / (2 * 0.3444))), 1e-12);
}

TEST(FloorRadiationEfficiency, CornerAndEdgeModesBelowCoincidence) {
    const TFloorLeaf leaf = LeafOf(FloorPanelOf(Chipboard19()));
    const double fc = 2000;
    const double S = 12;
    const double U = 14;
    spectrum sigma{};
    FloorRadiationEfficiency(leaf, sigma, fc, S, U);
    const double lc = 344.4 / fc;
    auto below = [&](double f) {
        const double l = std::sqrt(f / fc);
        const double d2 =
            f < fc / 2 ? 8 / std::pow(kPi, 4) * (1 - 2 * l * l) / (l * std::sqrt(1 - l * l)) : 0.0;
        const double d1 = ((1 - l * l) * std::log((1 + l) / (1 - l)) + 2 * l) /
                          (4 * kPi * kPi * std::pow(1 - l * l, 1.5));
        return lc * lc * d2 / S + U * lc * d1 / S;
    };
    const double f1 = 344.4 * 344.4 / (2 * S * fc) * (U * U / (8 * S) - 1);
    ASSERT_LT(f1, 100); // above f1 the edge modes count twice
    EXPECT_NEAR(sigma[17], std::min(2 * below(1000), 5 * std::log10(U / (2 * lc))), 1e-12);
    EXPECT_NEAR(sigma[19], std::min(2 * below(1600), 5 * std::log10(U / (2 * lc))), 1e-12);
    EXPECT_LT(sigma[10], sigma[17]);
}

TEST(ClampedPlateModeParameter, WorkedValues) {
    // s/L = 0.5: G(2) = 1.506, H = J = 1.248.
    EXPECT_NEAR(ClampedPlateModeParameter(0.5, 1.0, 2, 2), 6.244238503, 1e-8);
    // n = 3: G = 2.5, H = J = 6.25 (1 - 2/(2.5 pi)).
    EXPECT_NEAR(ClampedPlateModeParameter(0.5, 1.0, 3, 3), 52.354487102, 1e-8);
    EXPECT_NEAR(ClampedPlateModeParameter(0.5, 1.0, 1, 1), 6.244238503, 1e-8);
    EXPECT_THROW(ClampedPlateModeParameter(0.5, 0.0, 2, 2), CalcError);
}

namespace {

// Bay modes n = 2, 3, 4 of the leaf on joists at spacing s of a floor of length L.
double BayModeFrequency(const TFloorLeaf& leaf, int n, double s, double L) {
    const double tp = leaf.Panel.Thickness;
    const double cL = QuasiLongitudinalSpeed(CriticalFrequencyStiff(leaf.Panel.Lining1), tp);
    return kPi * std::sqrt(ClampedPlateModeParameter(s, L, n, n)) * tp * cL /
           (std::sqrt(48.0) * s * s);
}

} // namespace

TEST(JoistFloorMobility, HeavySlabIsThePlateWithBand0TheMeanOfPlateAndJoist) {
    // The timber joist is far more mobile than the slab, so it never takes over, and the
    // slab's bay modes lie above its critical frequency.
    TEngineContext ctx = FloorContext();
    const TFloorLeaf leaf = LeafOf(FloorPanelOf(Concrete150()));
    const double fc = leaf.Panel.CriticalFreq;
    for (int n = 2; n <= 4; ++n) ASSERT_GE(BayModeFrequency(leaf, n, kJoistSpacing, 4), fc);
    spectrum Y{};
    spectrum plate{};
    spectrum beam{};
    JoistFloorMobility(leaf, Y, fc, ctx);
    PlatePointMobility(leaf, plate, fc);
    TJoist joist = ctx.FloorRoof.Joists[0];
    CalcJoistBeamProperties(joist, beam);
    EXPECT_DOUBLE_EQ(Y[0], (beam[0] + plate[0]) / 2);
    for (int i = 1; i < kBandCount; ++i) EXPECT_DOUBLE_EQ(Y[i], plate[i]) << i;
    // The joist's beam properties are left in the context.
    EXPECT_EQ(ctx.FloorRoof.Joists[0].BendingWaveSpeeds, joist.BendingWaveSpeeds);
    EXPECT_GT(ctx.FloorRoof.Joists[0].BendingStiffness, 0);
}

TEST(JoistFloorMobility, DeckOnJoistsTakesTheJoistAtLowFrequencyAndEachBayModeChangesThreeBands) {
    TEngineContext ctx = FloorContext();
    const TFloorLeaf leaf = LeafOf(FloorPanelOf(Chipboard19()));
    const double fc = leaf.Panel.CriticalFreq;
    const double s = kJoistSpacing;
    spectrum Y{};
    spectrum roof{};
    spectrum plate{};
    spectrum beam{};
    spectrum bay{};
    JoistFloorMobility(leaf, Y, fc, ctx);
    RoofPointMobility(leaf, roof, fc, ctx);
    PlatePointMobility(leaf, plate, fc);
    TJoist joist = ctx.FloorRoof.Joists[0];
    CalcJoistBeamProperties(joist, beam);
    BayResonantMobility(leaf, bay, fc, ctx);
    spectrum c{};
    BendingShearWaveSpeeds(c, fc, leaf.Panel.Thickness, leaf.Panel.EquivalentLayer.YoungsModulus,
                           leaf.Panel.EquivalentLayer.Density);

    // Base curve: the joist where half a bending wavelength spans more than a bay and it is
    // the more compliant, the last such band the mean of the two, the plate elsewhere.
    spectrum base = plate;
    int k = 0;
    for (int i = 0; i < kBandCount; ++i) {
        if (0.5 * c[i] / BandCentres[i] > s && beam[i] < base[i]) {
            base[i] = beam[i];
            k = i;
        }
    }
    ASSERT_GT(k, 2);
    base[k] = (beam[k] + plate[k]) / 2;

    // Three bay modes below fc, in bands that neither overlap nor touch the base's bands.
    int modeBand[5] = {};
    for (int n = 2; n <= 4; ++n) {
        const double fn = BayModeFrequency(leaf, n, s, 4);
        ASSERT_LT(fn, fc) << n;
        modeBand[n] = ImpactBandIndex(fn);
    }
    ASSERT_GT(modeBand[2] - 1, k);
    ASSERT_GT(modeBand[3] - modeBand[2], 2);
    ASSERT_GT(modeBand[4] - modeBand[3], 2);

    spectrum floorExpected = base;
    spectrum roofExpected = base;
    const double floorW[5][2] = {{}, {}, {0.25, 0.5}, {0.5, 1.0}, {1.0, 1.0}};
    const double roofW[5][2] = {{}, {}, {0.125, 0.25}, {0.25, 0.5}, {}};
    for (int n = 2; n <= 4; ++n) {
        const int b = modeBand[n];
        floorExpected[b - 1] = (floorW[n][0] * bay[b] + base[b - 1]) / 2;
        floorExpected[b] = floorW[n][1] * bay[b];
        floorExpected[b + 1] = (floorW[n][0] * bay[b] + base[b + 1]) / 2;
        if (n == 4) continue; // the roof has no fourth mode
        roofExpected[b - 1] = (roofW[n][0] * bay[b] + base[b - 1]) / 2;
        roofExpected[b] = roofW[n][1] * bay[b];
        roofExpected[b + 1] = (roofW[n][0] * bay[b] + base[b + 1]) / 2;
    }
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_DOUBLE_EQ(Y[i], floorExpected[i]) << "floor band " << i;
        EXPECT_DOUBLE_EQ(roof[i], roofExpected[i]) << "roof band " << i;
    }
}

TEST(JoistFloorMobility, ZeroOrNegativeJoistSpacingStopsWithAMessage) {
    for (double s : {0.0, -0.4}) {
        TEngineContext ctx = FloorContext();
        ctx.FloorRoof.Joists[0].Spacing = s;
        const TFloorLeaf leaf = LeafOf(FloorPanelOf(Chipboard19()));
        spectrum Y{};
        try {
            JoistFloorMobility(leaf, Y, leaf.Panel.CriticalFreq, ctx);
            ADD_FAILURE() << "no error for spacing " << s;
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), kJoistSpacingNotPositive);
        }
        EXPECT_THROW(RoofPointMobility(leaf, Y, leaf.Panel.CriticalFreq, ctx), CalcError);
    }
}

TEST(FloorRadiatedPower, ResonantFieldPlusNearField) {
    TEngineContext ctx = FloorContext();
    const TFloorLeaf leaf = LeafOf(FloorPanelOf(Chipboard19()));
    spectrum W{};
    spectrum v2{};
    spectrum near{};
    spectrum sigma{};
    FloorRadiatedPower(leaf, leaf.Panel, W, 12, 14, ctx);
    FloorVelocitySquared(leaf, leaf.Panel, v2, 12, 14, ctx);
    NearFieldPower(leaf, leaf.Panel, near, ctx);
    FloorRadiationEfficiency(leaf, sigma, leaf.Panel.CriticalFreq, 12, 14);
    for (int i = 0; i < kBandCount; ++i) {
        const double expected = v2[i] * sigma[i] * 406.392 * 12 * 0.4 + near[i];
        EXPECT_NEAR(W[i], expected, 1e-12 * expected) << i;
        EXPECT_GT(near[i], 0);
    }
    // Near field of the force power on the leaf.
    spectrum F2{};
    FloorForcePower(leaf, leaf.Panel, F2, ctx);
    const double m = leaf.Panel.Mass;
    EXPECT_NEAR(near[10], 1.2 * F2[10] * 0.4 / (2 * kPi * 343 * m * m), 1e-15);
}
