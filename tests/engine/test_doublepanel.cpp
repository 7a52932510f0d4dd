// Double leaves: the record, the free and empirical models, the connected models and double
// glazing.
#include "double_leaves.h"
#include "panelprops.h"
#include "singlepanel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

constexpr double kSentinel = 777.0;

spectrum Sentinels() {
    spectrum R{};
    R.fill(kSentinel);
    return R;
}

// The two leaves' equivalent layers as one panel, as the connected models build it.
spectrum RigidPanelTL(const TDoublePanelRecord& record, TEngineContext ctx) {
    TPanelRecord rigid;
    MakePanelRecord(rigid, record.Panel1.EquivalentLayer, record.Panel2.EquivalentLayer);
    spectrum R{};
    CalcPanelTL(rigid, R, ctx);
    return R;
}

// The free double leaf of a copy of the record in a copy of the context.
spectrum FreeTL(TDoublePanelRecord record, TEngineContext ctx, double facing = kNoFacing) {
    spectrum R{};
    CalcDoublePanelTL(record, R, ctx, facing);
    return R;
}

double Slope(double absorberThickness, double capped) {
    TPorousMaterial p;
    SetPorousMaterial(p, {.FlowResistivity = capped, .Thickness = 0.05});
    ComplexSpectrum z{}, gA{}, gB{};
    CalcPorousLayer(p, z, gA);
    SetPorousMaterial(p, {.FlowResistivity = 1600, .Thickness = 0.05});
    CalcPorousLayer(p, z, gB);
    return 8.7 * absorberThickness * (gA[24].re - gB[24].re);
}

} // namespace

TEST(DoublePanelRecord, MakeCopiesThePartsAndKeepsTheResults) {
    TDoublePanelRecord d;
    d.ResonanceFreq = 11;
    d.LimitFreq = 22;
    d.LiningKind2 = kMembraneLiningKind;
    const TPanelRecord p1 = TwoBoards();
    const TPanelRecord p2 = PanelOf(Board(3));
    const TCavityRecord c = Cavity(0.09, true, 4);
    MakeDoublePanel(d, p1, p2, c);
    EXPECT_EQ(d.Panel1, p1);
    EXPECT_EQ(d.Panel2, p2);
    EXPECT_EQ(d.Cavity, c);
    EXPECT_EQ(d.ResonanceFreq, 11);
    EXPECT_EQ(d.LimitFreq, 22);
    EXPECT_EQ(d.LiningKind1, 1);
    EXPECT_EQ(d.LiningKind2, kMembraneLiningKind);
    EXPECT_NEAR(DoublePanelThickness(d), 2 * 0.0125 + 3 * 0.0125 + 0.09, 1e-12);
    EXPECT_DOUBLE_EQ(DoublePanelMass(d), 2 * 8.75 + 3 * 8.75);
}

TEST(CalcDoublePanelTL, ResonanceConstantSwitchesWithTheAbsorber) {
    const double mPrime = 17.5; // equal leaves: m' = m
    for (const bool absorber : {false, true}) {
        TDoublePanelRecord d = TypicalDouble(absorber);
        TEngineContext ctx = DoubleContext(d.Cavity);
        spectrum R{};
        CalcDoublePanelTL(d, R, ctx);
        const double constant = absorber ? 71.85 : 85.0;
        EXPECT_NEAR(d.ResonanceFreq, constant / std::sqrt(mPrime * 0.09), 1e-9) << absorber;
        EXPECT_NEAR(d.LimitFreq, 55.0 / 0.09, 1e-9);
    }
    // Unequal leaves: m' = 2 m1 m2 / (m1 + m2).
    TDoublePanelRecord d = DoubleOf(PanelOf(Board()), PanelOf(Board(3)), Cavity(0.05, false));
    TEngineContext ctx = DoubleContext(d.Cavity);
    spectrum R{};
    CalcDoublePanelEmpiricalTL(d, R, ctx);
    const double m1 = 8.75, m2 = 26.25;
    EXPECT_NEAR(d.ResonanceFreq, 85.0 / std::sqrt(2 * m1 * m2 / (m1 + m2) * 0.05), 1e-9);
}

TEST(CalcDoublePanelTL, WithTheAbsorberItIsExactlyTheEmpiricalModel) {
    TDoublePanelRecord free = TypicalDouble(true);
    TDoublePanelRecord empirical = free;
    TEngineContext ctxFree = DoubleContext(free.Cavity);
    TEngineContext ctxEmpirical = ctxFree;
    spectrum a = Sentinels();
    spectrum b = Sentinels();
    CalcDoublePanelTL(free, a, ctxFree);
    CalcDoublePanelEmpiricalTL(empirical, b, ctxEmpirical);
    EXPECT_EQ(a, b);
    EXPECT_EQ(free, empirical);
    EXPECT_EQ(ctxFree.Porous.PorousMaterials, ctxEmpirical.Porous.PorousMaterials);
}

TEST(CalcDoublePanelTL, MassLawBelowTheResonanceAndCavityTransferAboveIt) {
    TDoublePanelRecord d = TypicalDouble(false);
    TEngineContext ctx = DoubleContext(d.Cavity, false);
    spectrum R = Sentinels();
    CalcDoublePanelTL(d, R, ctx);
    const int k0 = FreqToBandIndex(d.ResonanceFreq);
    ASSERT_EQ(k0, 5);

    // Both leaves as one layer of 35 kg/m2 (without the finite-size correction).
    for (int i = 1; i <= k0; ++i) EXPECT_NEAR(R[i], MassLawTL(35.0, BandCentres[i]), 1e-9) << i;

    // Up to the bands that lead into coincidence (half fc is band 19): the transfer through
    // the porous fill of the cavity.
    ComplexSpectrum zc{}, gamma{};
    CalcPorousLayer(ctx.Porous.PorousMaterials[0], zc, gamma);
    for (int i = k0 + 1; i <= 18; ++i) {
        EXPECT_NEAR(R[i], CavityTransferLoss(gamma[i], BandCentres[i], 17.5, 17.5, 0.09), 1e-9)
            << i;
    }
    // The fill's tables stay in the context; the bands the model does not define keep the
    // caller's values.
    EXPECT_TRUE(SameTable(ctx.Porous.CavityPorousTerms, gamma));
    EXPECT_TRUE(SameTable(ctx.Porous.CavityPorousImpedance, zc));
    for (int i : {0, 25, 26, 27}) EXPECT_EQ(R[i], kSentinel) << i;
}

TEST(CalcDoublePanelTL, TransitionBandsOfTheSecondLeafLieTwoAndFourDecibelsHigher) {
    // Leaf A: fc near 3070 Hz (band 22); leaf B: fc near 1000 Hz (band 17). Swapping them
    // changes nothing but the transition bands' raise.
    const TPanelRecord A = TwoBoards();
    const TPanelRecord B = PanelOf(BoardOf(600, 6.31e9, 0.02));
    TDoublePanelRecord ab = DoubleOf(A, B, Cavity(0.09, false));
    TDoublePanelRecord ba = DoubleOf(B, A, Cavity(0.09, false));
    TEngineContext ctx = DoubleContext(ab.Cavity);
    spectrum rab{}, rba{};
    CalcDoublePanelTL(ab, rab, ctx);
    CalcDoublePanelTL(ba, rba, ctx);
    const int iA = FreqToBandIndex(ab.Panel1.CriticalFreq);
    const int iB = FreqToBandIndex(ab.Panel2.CriticalFreq);
    ASSERT_EQ(iA, 22);
    ASSERT_EQ(iB, 17);
    for (int i = 1; i <= kLastShownBand; ++i) {
        double expected = 0; // rba - rab
        if (i == iA - 1) expected = 2;
        if (i == iA - 2) expected = 4;
        if (i == iB - 1) expected = -2;
        if (i == iB - 2) expected = -4;
        EXPECT_NEAR(rba[i] - rab[i], expected, 1e-9) << "band " << i;
    }
}

TEST(CalcDoublePanelEmpiricalTL, RiseToTheLimitThenBothLeavesWithTheAbsorberSlope) {
    TDoublePanelRecord d = TypicalDouble(true);
    TEngineContext ctx = DoubleContext(d.Cavity);
    spectrum R{};
    CalcDoublePanelEmpiricalTL(d, R, ctx);
    const int k0 = FreqToBandIndex(d.ResonanceFreq);
    const int kl = FreqToBandIndex(d.LimitFreq);
    ASSERT_EQ(k0, 5);
    ASSERT_EQ(kl, 15);

    spectrum leaf{};
    TPanelRecord p = TwoBoards();
    TEngineContext leafCtx = DoubleContext(d.Cavity);
    CalcPanelTL(p, leaf, leafCtx);
    const double perBand = Slope(0.05, 5000) / (24 - k0);
    // Past the resonance dip (bands k0 - 2 to k0 + 2).
    for (int i = k0 + 3; i <= kl; ++i) {
        const double f = BandCentres[i];
        EXPECT_NEAR(R[i], 18.5 * std::log10(f * 0.09) + 2 * leaf[i] - 26 + (i - k0) * perBand, 1e-9)
            << i;
    }
    for (int i = kl + 1; i <= 24; ++i)
        EXPECT_NEAR(R[i], 2 * leaf[i] + 2 + (i - k0) * perBand, 1e-9) << i;
}

TEST(CalcDoublePanelEmpiricalTL, SlopeReadsTheWallCavityFillCappedAndLeavesTheRecordsAbsorber) {
    auto run = [](double wallCavityFlow, TEngineContext& ctx) {
        TDoublePanelRecord d = TypicalDouble(true);
        d.Cavity.Absorber.FlowResistivity = 7000;
        ctx = DoubleContext(d.Cavity);
        ctx.Porous.PorousMaterials[0].FlowResistivity = wallCavityFlow;
        spectrum R{};
        CalcDoublePanelEmpiricalTL(d, R, ctx);
        return R;
    };
    TEngineContext ctx;
    const spectrum high = run(20000, ctx);
    // Afterwards the wall cavity's model carries the record's absorber, and the tables hold
    // the 1600 rayl/m reference layer, the last one computed.
    EXPECT_EQ(ctx.Porous.PorousMaterials[0].FlowResistivity, 7000);
    EXPECT_EQ(ctx.Porous.PorousMaterials[1].FlowResistivity, 7000); // untouched: as set
    TPorousMaterial reference = ctx.Porous.PorousMaterials[0];
    reference.FlowResistivity = 1600;
    ComplexSpectrum z{}, g{};
    CalcPorousLayer(reference, z, g);
    EXPECT_TRUE(SameTable(ctx.Porous.CavityPorousTerms, g));
    EXPECT_TRUE(SameTable(ctx.Porous.CavityPorousImpedance, z));

    TEngineContext other;
    EXPECT_EQ(run(5000, other), high); // capped at 5000
    EXPECT_NE(run(3000, other), high); // below the cap it counts
    EXPECT_EQ(other.Porous.PorousMaterials[0].FlowResistivity, 7000);
}

TEST(CalcDoublePanelEmpiricalTL, ResonanceInTheTopBandHasNoSlope) {
    // Boards 12 micrometres apart: f0 near 5 kHz.
    auto run = [](double absorberThickness) {
        TDoublePanelRecord d = DoubleOf(TwoBoards(), TwoBoards(), Cavity(1.2e-5, true));
        d.Cavity.Absorber.Thickness = absorberThickness;
        TEngineContext ctx = DoubleContext(d.Cavity);
        spectrum R{};
        CalcDoublePanelEmpiricalTL(d, R, ctx);
        EXPECT_EQ(FreqToBandIndex(d.ResonanceFreq), 24);
        return R;
    };
    const spectrum a = run(0.05);
    for (double v : a) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(run(0.2), a);
}

TEST(CalcDoublePanelEmpiricalTL, NarrowGapsWriteNothingAboveFiveKilohertz) {
    // A 5 mm gap: the limiting frequency 11 kHz lies in band 27.
    TDoublePanelRecord d = DoubleOf(TwoBoards(), TwoBoards(), Cavity(0.005, true));
    TEngineContext ctx = DoubleContext(d.Cavity);
    spectrum R = Sentinels();
    CalcDoublePanelEmpiricalTL(d, R, ctx);
    ASSERT_EQ(FreqToBandIndex(d.LimitFreq), 27);
    for (int i : {0, 25, 26, 27}) EXPECT_EQ(R[i], kSentinel) << i;
    for (int i = 1; i <= 24; ++i) EXPECT_TRUE(std::isfinite(R[i])) << i;
}

TEST(CalcDoublePanelConnected, BridgeTermNeverLowersTheRigidPanel) {
    // Steel studs 10 mm apart: near the resonance and where the radiation term is taken off
    // the raw bridge term is negative, between them it is positive.
    TDoublePanelRecord d = TypicalDouble(false);
    TEngineContext ctx = DoubleContext(d.Cavity);
    const double b = 0.01;
    spectrum R{};
    CalcDoublePanelSteelStudConnected(d, R, b, ctx);
    const double f0 = d.ResonanceFreq;
    const int k0 = FreqToBandIndex(f0);
    const double fc2 = d.Panel2.CriticalFreq;
    const double fcP = d.Panel1.CriticalFreq; // equal leaves: the first
    int clamped = 0, kept = 0;
    for (int i = k0 + 1; i <= 24; ++i) {
        const double f = BandCentres[i];
        double B = -10 * std::log10(std::pow(f0 / f, 4) + 219 / (10 * b * fc2)); // X = 1
        if (FreqToBandIndex(fcP / 2) <= i) B -= ctx.BridgeSpectra[1][i];
        (B < 0 ? clamped : kept)++;
        EXPECT_NEAR(ctx.BridgeSpectra[0][i], std::max(B, 0.0), 1e-9) << i;
    }
    EXPECT_GT(clamped, 0);
    EXPECT_GT(kept, 0);

    // Line connections at 50 mm: the bridge term is clamped in every band, so past the dip the
    // result is the rigid panel in parallel with the free double leaf.
    TDoublePanelRecord line = TypicalDouble(false);
    TEngineContext lineCtx = DoubleContext(line.Cavity);
    const spectrum T = FreeTL(line, lineCtx);
    spectrum L{};
    CalcDoublePanelLineConnected(line, L, 0.05, lineCtx);
    const spectrum rigid = RigidPanelTL(line, lineCtx);
    for (int i = k0 + 3; i <= 24; ++i) EXPECT_NEAR(L[i], Parallel(T[i], rigid[i]), 1e-9) << i;
}

TEST(CalcDoublePanelConnected, PointTiesHaveNoDipAndCombineFromTheBandAboveTheResonance) {
    TDoublePanelRecord d = TypicalDouble(false);
    TEngineContext ctx = DoubleContext(d.Cavity);
    const spectrum T = FreeTL(d, ctx);
    spectrum P{};
    CalcDoublePanelPointConnected(d, P, 0.6, ctx);
    const spectrum rigid = RigidPanelTL(d, ctx);
    const int k0 = FreqToBandIndex(d.ResonanceFreq);
    for (int i = 1; i <= k0; ++i) EXPECT_NEAR(P[i], rigid[i], 1e-12) << i;
    for (int i = k0 + 1; i <= 24; ++i) {
        EXPECT_NEAR(P[i], Parallel(T[i], rigid[i] + ctx.BridgeSpectra[0][i]), 1e-9) << i;
    }

    // The line model lowers the resonance band and is not combined there.
    spectrum L{};
    CalcDoublePanelLineConnected(d, L, 0.6, ctx);
    const double zeta = 1.55 * std::sqrt(0.09 / 17.5);
    EXPECT_NEAR(L[k0], rigid[k0] - ResonanceDipShape(BandCentres[k0], d.ResonanceFreq, zeta), 1e-9);
    EXPECT_NEAR(L[k0 - 3], rigid[k0 - 3], 1e-12);
}

TEST(CalcDoublePanelConnected, RadiationTermsGoToTheSecondBridgeSpectrumOnly) {
    TDoublePanelRecord d = TypicalDouble(true);
    TEngineContext ctx = DoubleContext(d.Cavity);
    ctx.BridgeSpectra[0] = Sentinels();
    ctx.BridgeSpectra[1] = Sentinels();
    spectrum R{};
    CalcDoublePanelLineConnected(d, R, 0.6, ctx);
    const int k0 = FreqToBandIndex(d.ResonanceFreq);
    EXPECT_EQ(ctx.BridgeSpectra[0], Sentinels()); // the line model keeps no bridge term
    for (int i = 0; i < kBandCount; ++i) {
        if (i > k0 && i <= 24)
            EXPECT_GT(ctx.BridgeSpectra[1][i], 0.0) << i;
        else
            EXPECT_EQ(ctx.BridgeSpectra[1][i], kSentinel) << i;
    }
}

TEST(CalcDoublePanelConnected, FacingMassIsAddedToEachLeafOnce) {
    TFacingRecord facing;
    facing.Absorber.Thickness = 0.05;
    facing.Absorber.Density = 36;
    facing.Applied = true;
    const double fm = AppliedFacingMass(facing);
    ASSERT_DOUBLE_EQ(fm, 1.8);

    TDoublePanelRecord d = TypicalDouble(false);
    TEngineContext ctx = DoubleContext(d.Cavity, false);
    spectrum R{};
    CalcDoublePanelLineConnected(d, R, 0.6, ctx, fm);
    EXPECT_DOUBLE_EQ(d.Panel1.Mass, 17.5 + fm);
    EXPECT_DOUBLE_EQ(d.Panel2.Mass, 17.5 + fm);
    EXPECT_NEAR(d.ResonanceFreq, 85.0 / std::sqrt((17.5 + fm) * 0.09), 1e-9);
    // The rigid panel of the two equivalent layers weighs both leaves with their facing.
    const int k0 = FreqToBandIndex(d.ResonanceFreq);
    ASSERT_GE(k0 - 3, 1);
    for (int i = 1; i <= k0 - 3; ++i)
        EXPECT_NEAR(R[i], MassLawTL(2 * (17.5 + fm), BandCentres[i]), 1e-9) << i;
}

TEST(CalcDoublePanelModels, InvalidInputsFailAndLeaveTheResult) {
    using Model = void (*)(TDoublePanelRecord&, spectrum&, TEngineContext&);
    const Model models[] = {
        [](TDoublePanelRecord& d, spectrum& R, TEngineContext& c) { CalcDoublePanelTL(d, R, c); },
        [](TDoublePanelRecord& d, spectrum& R, TEngineContext& c) {
            CalcDoublePanelEmpiricalTL(d, R, c);
        },
        [](TDoublePanelRecord& d, spectrum& R, TEngineContext& c) {
            CalcDoublePanelLineConnected(d, R, d.Cavity.StudSpacing, c);
        },
        [](TDoublePanelRecord& d, spectrum& R, TEngineContext& c) {
            CalcDoublePanelSteelStudConnected(d, R, d.Cavity.StudSpacing, c);
        },
        [](TDoublePanelRecord& d, spectrum& R, TEngineContext& c) {
            CalcDoublePanelPointConnected(d, R, d.Cavity.StudSpacing, c);
        },
        [](TDoublePanelRecord& d, spectrum& R, TEngineContext& c) {
            CalcDoubleGlazingTL(d, R, d.Cavity.StudSpacing, c);
        },
    };
    struct Case {
        const char* what;
        void (*change)(TDoublePanelRecord&, TEngineContext&);
        const char* message;
        bool connectedOnly;
    };
    const Case cases[] = {
        {"zero depth", [](TDoublePanelRecord& d, TEngineContext&) { d.Cavity.D = 0; },
         "Division by zero", false},
        {"negative depth", [](TDoublePanelRecord& d, TEngineContext&) { d.Cavity.D = -0.09; },
         "Invalid floating point operation", false},
        {"leaf without sheets",
         [](TDoublePanelRecord& d, TEngineContext&) { d.Panel2 = PanelOf(NoLining()); },
         "Division by zero", false},
        {"fill without flow resistivity",
         [](TDoublePanelRecord&, TEngineContext& c) {
             c.Porous.PorousMaterials[0].FlowResistivity = 0;
         },
         "Division by zero", false},
        {"zero spacing", [](TDoublePanelRecord& d, TEngineContext&) { d.Cavity.StudSpacing = 0; },
         "Division by zero", true},
        {"negative spacing",
         [](TDoublePanelRecord& d, TEngineContext&) { d.Cavity.StudSpacing = -0.6; },
         "Invalid floating point operation", true},
    };
    for (const Case& c : cases) {
        for (int m = 0; m < 6; ++m) {
            if (c.connectedOnly && m < 2) continue;
            for (const bool absorber : {false, true}) {
                TDoublePanelRecord d = TypicalDouble(absorber);
                TEngineContext ctx = DoubleContext(d.Cavity);
                c.change(d, ctx);
                spectrum R = Sentinels();
                EXPECT_EQ(CalcErrorOf([&] { models[m](d, R, ctx); }), c.message)
                    << c.what << ", model " << m << ", absorber " << absorber;
                EXPECT_EQ(R, Sentinels()) << c.what << ", model " << m;
            }
        }
    }
}

TEST(CalcDoubleGlazingTL, PanesKeepTheirMassAndTheLowBandsAreTheRigidPanes) {
    // A float pane and a laminated pane (the second skin-thick, its interlayer between).
    const TLayerRecord laminated = LaminatedPane();
    const double mLaminated = SurfaceMass(laminated);
    ASSERT_NEAR(mLaminated, 0.006 * 2500 + 0.00076 * 1100, 1e-12);
    for (const bool floatFirst : {true, false}) {
        const TPanelRecord f = PanelOf(FloatPane(0.004));
        const TPanelRecord l = PanelOf(laminated);
        TDoublePanelRecord d = DoubleOf(floatFirst ? f : l, floatFirst ? l : f, Gap(0.012));
        TEngineContext ctx = DoubleContext(d.Cavity, false);
        const TEngineContext before = ctx;
        spectrum R = Sentinels();
        CalcDoubleGlazingTL(d, R, d.Cavity.StudSpacing, ctx);
        // Bands 1 to 3: the mass law of both panes' own mass, not combined.
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(R[i], MassLawTL(10.0 + mLaminated, BandCentres[i]), 1e-9) << i;
        EXPECT_EQ(R[0], kSentinel);

        // From 50 Hz on, the empirical double leaf is in parallel: never above it.
        TDoublePanelRecord e = DoubleOf(d.Panel1, d.Panel2, d.Cavity);
        TEngineContext ectx = before;
        spectrum E{};
        CalcDoublePanelEmpiricalTL(e, E, ectx);
        for (int i = 4; i <= 24; ++i) EXPECT_LT(R[i], E[i]) << i;
        EXPECT_EQ(d.ResonanceFreq, e.ResonanceFreq);
        ExpectSaneTL(R, "glazing");
    }
}
