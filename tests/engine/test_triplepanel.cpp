// Triple leaves: the record, the three-mass transfer, the cavity cases, the bridged paths
// and their selection, the improvement, and triple glazing.
#include "double_leaves.h"
#include "panelprops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Marks bands that a calculation must leave alone: a band still holding this value after a call
// was not written.
constexpr double kSentinel = 777.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

spectrum Sentinels() {
    spectrum R{};
    R.fill(kSentinel);
    return R;
}

// Natural frequencies (Hz) of a free chain m1 - spring 1/K0 - m2 - spring 1/K1 - m3, from the
// eigenvalues of the mass-normalised stiffness matrix by Jacobi rotations. The first is the
// rigid-body mode (0).
std::array<double, 3> ChainFrequencies(double m1, double m2, double m3, double K0, double K1) {
    // K0 and K1 are compliances, so they are inverted to get stiffnesses. Dividing the coupling
    // terms by the root of both masses keeps the matrix symmetric, which the Jacobi rotations
    // need; its eigenvalues are the squared angular frequencies.
    const double k0 = 1.0 / K0, k1 = 1.0 / K1;
    double a[3][3] = {{k0 / m1, -k0 / std::sqrt(m1 * m2), 0.0},
                      {-k0 / std::sqrt(m1 * m2), (k0 + k1) / m2, -k1 / std::sqrt(m2 * m3)},
                      {0.0, -k1 / std::sqrt(m2 * m3), k1 / m3}};
    for (int sweep = 0; sweep < 100; ++sweep) {
        int p = 0, q = 1;
        // Picks the largest coupling term as the next one to remove. The rotations keep the matrix
        // symmetric, so searching above the diagonal is enough.
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (std::fabs(a[i][j]) > std::fabs(a[p][q])) p = i, q = j;
        if (std::fabs(a[p][q]) < 1e-15 * (std::fabs(a[p][p]) + std::fabs(a[q][q]))) break;
        // This angle makes a[p][q] zero after the rotation. atan2 also copes with equal diagonal
        // terms, where a plain quotient would divide by zero and the angle is 45 degrees either
        // way.
        const double theta = 0.5 * std::atan2(2.0 * a[p][q], a[q][q] - a[p][p]);
        const double c = std::cos(theta), s = std::sin(theta);
        // Both old values are read before either is overwritten, and the rows are then rotated on
        // the result of the columns. Only the two passes together keep the eigenvalues unchanged.
        for (int k = 0; k < 3; ++k) { // columns
            const double akp = a[k][p], akq = a[k][q];
            a[k][p] = c * akp - s * akq;
            a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) { // rows
            const double apk = a[p][k], aqk = a[q][k];
            a[p][k] = c * apk - s * aqk;
            a[q][k] = s * apk + c * aqk;
        }
    }
    std::array<double, 3> f = {a[0][0], a[1][1], a[2][2]};
    std::sort(f.begin(), f.end());
    // Rounding can leave the rigid-body eigenvalue slightly below zero, and its root would then be
    // NaN, so it is held at 0 first. The ascending sort has put that mode in front.
    for (double& v : f) v = std::sqrt(std::max(v, 0.0)) / kTwoPi;
    return f;
}

// Three different leaves: two boards, one board, and a 20 mm board of fc near 1000 Hz.
TTriplePanelRecord Triple(std::uint8_t code0, std::uint8_t code1, double d0 = 0.09,
                          double d1 = 0.05) {
    TTriplePanelRecord t;
    // Unequal masses and depths let a mix-up of leaves or cavities show in the results. The flow
    // resistivity test writes the default depths 0.09 and 0.05 out as numbers, so they must change
    // together.
    MakeTriplePanel(t, TwoBoards(), PanelOf(Board()), PanelOf(BoardOf(600, 6.31e9, 0.02)),
                    Cavity(d0, true, code0), Cavity(d1, true, code1));
    return t;
}

spectrum TripleTL(TTriplePanelRecord& t, TEngineContext& ctx) {
    spectrum R{};
    // Besides the spectrum, the call stores resonances, limiting frequencies and connection flags
    // in t, which is why the record comes in by reference and the tests read it afterwards. Bands
    // that are not written come back as 0 here.
    CalcTriplePanelTL(t, R, ctx);
    return R;
}

// The transfer inputs of a record after CalcTriplePanelTL, rebuilt from the model's terms.
TTripleLeafInputs InputsOf(const TTriplePanelRecord& t) {
    auto compliance = [](const TCavityRecord& c) {
        // Depth over a pressure: a 0.09 m cavity gives about 6.34e-7 with the absorber installed
        // and 4.53e-7 without, so the empty cavity is the stiffer spring.
        return c.D / (c.Absorber.Installed ? 1.4 * 101325.0 : 1.4 * 142057.65);
    };
    auto resistance = [](const TCavityRecord& c) {
        // The depth factor is 1 at 40 mm and falls for deeper cavities, to about 0.57 at 90 mm. A
        // cavity without absorber keeps 0.8 of the value.
        return c.Resistance * (c.Absorber.Installed ? 1.0 : 0.8) * std::pow(0.04 / c.D, 0.7);
    };
    TTripleLeafInputs in;
    in.m1 = t.Panel1.Mass;
    in.m2 = t.Panel2.Mass;
    in.m3 = t.Panel3.Mass;
    in.K0 = compliance(t.Cavity0);
    in.K1 = compliance(t.Cavity1);
    in.R0 = resistance(t.Cavity0);
    in.R1 = resistance(t.Cavity1);
    // The critical frequencies come from the first lining of each leaf, not from the
    // EquivalentLayer that the coincidence and shear corrections use.
    in.fA = CriticalFrequency(t.Panel1.Lining1);
    in.fB = CriticalFrequency(t.Panel2.Lining1);
    in.fC = CriticalFrequency(t.Panel3.Lining1);
    in.N0 = TripleConnectionDensity(t.Cavity0.Connection, t.Cavity0.StudSpacing);
    in.N1 = TripleConnectionDensity(t.Cavity1.Connection, t.Cavity1.StudSpacing);
    return in;
}

spectrum PanelTL(TPanelRecord p, TEngineContext ctx) {
    // The panel and the context are copies, so working out a single leaf changes neither the
    // triple record nor the context that the caller goes on using.
    spectrum R{};
    CalcPanelTL(p, R, ctx);
    return R;
}

} // namespace

TEST(TriplePanelRecord, MakeCopiesThePartsAndKeepsTheResults) {
    TTriplePanelRecord t;
    // Values put in beforehand, to show that building the record replaces its five parts and
    // leaves earlier results as they were.
    t.ResonanceFreq1 = 1;
    t.LimitFreq2 = 2;
    t.Connected1 = true;
    const TPanelRecord p1 = TwoBoards(), p2 = PanelOf(Board()), p3 = PanelOf(Board(3));
    const TCavityRecord c0 = Cavity(0.05, true, 1), c1 = Cavity(0.07, false, 4);
    MakeTriplePanel(t, p1, p2, p3, c0, c1);
    EXPECT_EQ(t.Panel1, p1);
    EXPECT_EQ(t.Panel2, p2);
    EXPECT_EQ(t.Panel3, p3);
    EXPECT_EQ(t.Cavity0, c0);
    EXPECT_EQ(t.Cavity1, c1);
    EXPECT_EQ(t.ResonanceFreq1, 1);
    EXPECT_EQ(t.LimitFreq2, 2);
    EXPECT_TRUE(t.Connected1);
    // The leaves hold 2 + 1 + 3 = 6 boards of 12.5 mm and the cavities add 0.05 + 0.07 m, so the
    // total is 0.195 m.
    EXPECT_NEAR(TriplePanelThickness(t), 6 * 0.0125 + 0.12, 1e-12);
    EXPECT_DOUBLE_EQ(TriplePanelMass(t), 6 * 8.75);
}

TEST(TripleConnectionDensity, ByFrameCode) {
    const double s = 0.6;
    const struct {
        int code;
        double density;
    } cases[] = {
        {0, 1 / s},          {1, 1 / s},          {2, 1 / 2.7},       {3, 1 / (8 * s)},
        {4, 1 / (10 * s)},   {5, 1 / s},          {6, 1 / s},         {7, 1 / s},
        {8, 1 / s},          {10, 1 / (50 * s)},  {11, 1 / (50 * s)}, {12, 1 / (45 * s)},
        {13, 1 / (1.5 * s)}, {15, 1 / (50 * s)},  {16, 1 / (25 * s)}, {17, 1 / (2 * s)},
        {18, 1 / (2 * s)},   {19, 1 / (4.3 * s)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TripleConnectionDensity(static_cast<std::uint8_t>(c.code), s), c.density, 1e-12)
            << c.code;
    }
    // Code 2 does not use the spacing, the others need one.
    EXPECT_NEAR(TripleConnectionDensity(2, 0.0), 1 / 2.7, 1e-15);
    EXPECT_EQ(CalcErrorOf([] { TripleConnectionDensity(1, 0.0); }), "Division by zero");
    EXPECT_EQ(CalcErrorOf([] { TripleConnectionDensity(17, -1.0); }),
              "Invalid floating point operation");
    // A density does not imply a bridge: codes 0, 7 and 8 return 1 / s like code 1, yet do not
    // count as structural.
    for (int code = 0; code < 20; ++code)
        EXPECT_EQ(IsStructuralConnection(static_cast<std::uint8_t>(code)),
                  code != 0 && code != 7 && code != 8)
            << code;
}

TEST(CalcTripleLeafTransfer, StiffCavitiesMoveAsOneMass) {
    // With compliances this small the springs hardly yield in the low bands, so the three leaves
    // act as one mass of 10 + 20 + 30 = 60. At 25 Hz the expected value is 79.5 - 61.3 = 18.2 dB.
    TTripleLeafInputs in{.m1 = 10,
                         .m2 = 20,
                         .m3 = 30,
                         .K0 = 1e-10,
                         .K1 = 1e-10,
                         .fA = 2000,
                         .fB = 2000,
                         .fC = 2000,
                         .N0 = 1,
                         .N1 = 1};
    const TTripleTransfer x = CalcTripleLeafTransfer(in);
    const double L0 = 10 * std::log10(8 * 411.6 * 411.6);
    for (int i = 1; i <= 6; ++i) {
        const double w = kTwoPi * BandCentres[i];
        EXPECT_NEAR(x.T[i], 20 * std::log10(w * 60) - L0, 0.01) << i;
    }
    // The transfer returns its own spectra, so the bands outside 1 to 24 are 0 here, whereas
    // CalcTriplePanelTL leaves the caller's values in them.
    for (const spectrum* s : {&x.T, &x.U, &x.V, &x.W}) {
        EXPECT_EQ((*s)[0], 0.0);
        for (int i = 25; i < kBandCount; ++i) EXPECT_EQ((*s)[i], 0.0);
        for (int i = 1; i <= 24; ++i) EXPECT_TRUE(std::isfinite((*s)[i]));
    }
}

TEST(CalcTriplePanelTL, ResonancesAreThoseOfTheThreeMassChain) {
    struct Case {
        TTriplePanelRecord t;
        const char* what;
    };
    // Only the first cavity loses its absorber, so the two springs use different pressure
    // constants and a mix-up between them would shift both resonances.
    TTriplePanelRecord empty = Triple(0, 0, 0.03, 0.12);
    empty.Cavity0.Absorber.Installed = false;
    TTriplePanelRecord heavyMiddle;
    MakeTriplePanel(heavyMiddle, PanelOf(Board()), PanelOf(BoardOf(2000, 2e10, 0.05)), TwoBoards(),
                    Cavity(0.1, true), Cavity(0.02, false));
    Case cases[] = {{Triple(0, 0), "three different leaves"},
                    {empty, "one cavity empty"},
                    {heavyMiddle, "heavy middle leaf"}};
    for (Case& c : cases) {
        TEngineContext ctx = DoubleContext(c.t.Cavity0);
        TripleTL(c.t, ctx);
        const TTripleLeafInputs in = InputsOf(c.t);
        const auto f = ChainFrequencies(in.m1, in.m2, in.m3, in.K0, in.K1);
        // Checks the reference solver itself: a free chain must have one mode at zero before its
        // other two can be compared with the record.
        EXPECT_NEAR(f[0], 0.0, 1e-6) << c.what;
        EXPECT_NEAR(c.t.ResonanceFreq1, f[1], 1e-9 * f[1]) << c.what;
        EXPECT_NEAR(c.t.ResonanceFreq2, f[2], 1e-9 * f[2]) << c.what;
        // For the default depths this gives about 607 Hz at 0.09 m and 1092 Hz at 0.05 m, so the
        // deeper cavity has the lower limit.
        EXPECT_NEAR(c.t.LimitFreq1, 54.59 / c.t.Cavity0.D, 1e-9) << c.what;
        EXPECT_NEAR(c.t.LimitFreq2, 54.59 / c.t.Cavity1.D, 1e-9) << c.what;
    }
}

TEST(CalcTriplePanelTL, ConnectionsSelectTheBridgedPath) {
    TEngineContext ctx = DoubleContext(Cavity(0.09, true));
    TTriplePanelRecord t00 = Triple(0, 0);
    const spectrum T = TripleTL(t00, ctx);
    EXPECT_FALSE(t00.Connected0);
    EXPECT_FALSE(t00.Connected1);

    // The bridged paths from the transfer, with the outer leaves' coincidence and shear terms,
    // in parallel with the airborne path.
    const TTripleTransfer x = CalcTripleLeafTransfer(InputsOf(t00));
    // One set of bridged paths serves every case below, because all codes used there have the same
    // density and so lead to the same transfer inputs.
    const TPartitionRecord& part = ctx.PartitionDimensions;
    auto expected = [&](const spectrum& bridged) {
        spectrum e{};
        for (int i = 1; i <= 24; ++i) {
            const double f = BandCentres[i];
            const TLayerRecord& eq1 = t00.Panel1.EquivalentLayer;
            const TLayerRecord& eq3 = t00.Panel3.EquivalentLayer;
            // The outer leaves contribute half of their corrections each, and the middle leaf
            // contributes none to a bridged path.
            const double outer =
                0.5 * (CoincidenceCorrection(eq1, f, part) + ShearCorrection(eq1, f)) +
                0.5 * (CoincidenceCorrection(eq3, f, part) + ShearCorrection(eq3, f));
            e[i] = Parallel(T[i], bridged[i] + outer);
        }
        return e;
    };
    // Codes 0, 1, 7 and 8 share the connection density 1/s.
    const struct {
        int c0, c1;
        spectrum want;
        const char* which;
    } cases[] = {
        {0, 0, T, "T"},
        {7, 8, T, "T"},
        {1, 0, expected(x.W), "W"},
        {1, 7, expected(x.W), "W"},
        {0, 1, expected(x.V), "V"},
        {8, 1, expected(x.V), "V"},
        {1, 1, expected(x.U), "U"},
    };
    for (const auto& c : cases) {
        TTriplePanelRecord t =
            Triple(static_cast<std::uint8_t>(c.c0), static_cast<std::uint8_t>(c.c1));
        const spectrum R = TripleTL(t, ctx);
        EXPECT_EQ(t.Connected0, c.c0 == 1) << c.c0 << "," << c.c1;
        EXPECT_EQ(t.Connected1, c.c1 == 1) << c.c0 << "," << c.c1;
        for (int i = 1; i <= 24; ++i)
            EXPECT_NEAR(R[i], c.want[i], 1e-9) << c.which << " band " << i;
    }
    // The four paths differ.
    const spectrum W = expected(x.W), V = expected(x.V), U = expected(x.U);
    // If two of these spectra were equal, the cases above could pass with the wrong path selected.
    EXPECT_NE(W, V);
    EXPECT_NE(W, U);
    EXPECT_NE(V, U);
    EXPECT_NE(T, U);
}

TEST(CalcTriplePanelTL, BelowTheUpperResonanceTheThreeLeavesCoincidenceAndForcedRadiation) {
    // A heavy middle leaf of fc near 410 Hz and narrow cavities: its coincidence term lies
    // below the upper resonance.
    TTriplePanelRecord t;
    MakeTriplePanel(t, PanelOf(Board()), PanelOf(BoardOf(2000, 2e10, 0.05)), PanelOf(Board()),
                    Cavity(0.005, true), Cavity(0.005, true));
    TEngineContext ctx = DoubleContext(t.Cavity0);
    const spectrum R = TripleTL(t, ctx);
    const TTripleTransfer x = CalcTripleLeafTransfer(InputsOf(t));
    // The raw index can lie outside the spectrum, so the two checks after it must hold before it
    // is used as a loop limit.
    const int kb = FreqToBandIndexRaw(t.ResonanceFreq2);
    ASSERT_GE(kb, 1);
    ASSERT_LE(kb, 24);
    const TPartitionRecord& part = ctx.PartitionDimensions;
    int withCoincidence = 0;
    for (int i = 1; i <= kb; ++i) {
        const double f = BandCentres[i];
        // Here the coincidence terms of all three leaves enter in full, unlike the halved outer
        // terms of the bridged paths.
        const double cc = CoincidenceCorrection(t.Panel1.EquivalentLayer, f, part) +
                          CoincidenceCorrection(t.Panel2.EquivalentLayer, f, part) +
                          CoincidenceCorrection(t.Panel3.EquivalentLayer, f, part);
        if (cc != 0.0) ++withCoincidence;
        EXPECT_NEAR(R[i], x.T[i] + cc + ForcedRadiationEfficiency(f, part), 1e-9) << i;
    }
    // Without at least one band where the term is not zero, the loop would pass even if the
    // coincidence part were left out.
    EXPECT_GT(withCoincidence, 0);
}

TEST(CalcTriplePanelTL, CavityCasesByFlowResistivityAboveTheUpperResonance) {
    // A flow resistivity below 150 counts as empty, as the 100 and 149.9 case shows, while 150
    // beside 10000 matches no case. With both cavities at 10000 the 1 kHz band gets the three
    // leaves plus 39.1 + 34.0 - 58 = 15.1 dB.
    const struct {
        double F0, F1;
        double gap0, gap1, constant; // T = A1 + A2 + A3 + gap0*20lg(f D0) + gap1*20lg(f D1) + c
        bool transfer;               // no case: the transfer value stays
    } cases[] = {
        {10000, 10000, 1, 1, -58, false}, {0, 10000, 0, 1, -49, false},
        {10000, 0, 1, 0, -49, false},     {0, 0, 1, 1, -78, false},
        {100, 149.9, 1, 1, -78, false},   {150, 10000, 0, 0, 0, true},
        {10000, 150, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        TTriplePanelRecord t = Triple(0, 0);
        t.Cavity0.Absorber.FlowResistivity = c.F0;
        t.Cavity1.Absorber.FlowResistivity = c.F1;
        TEngineContext ctx = DoubleContext(Cavity(0.09, true));
        const spectrum R = TripleTL(t, ctx);
        const spectrum A1 = PanelTL(t.Panel1, ctx);
        const spectrum A2 = PanelTL(t.Panel2, ctx);
        const spectrum A3 = PanelTL(t.Panel3, ctx);
        const TTripleTransfer x = CalcTripleLeafTransfer(InputsOf(t));
        const int kb = FreqToBandIndexRaw(t.ResonanceFreq2);
        // The higher of the two limits ends the cavity cases. It comes from the 0.05 m cavity,
        // about 1092 Hz, and falls in the 1 kHz band.
        const int kl = FreqToBandIndex(std::max(t.LimitFreq1, t.LimitFreq2));
        // Leaves at least three bands between the resonance and the limit, and the next check at
        // least one above it, so that neither loop is empty.
        ASSERT_LT(kb + 2, kl);
        ASSERT_LT(kl, 24);
        for (int i = kb + 1; i <= kl; ++i) {
            const double f = BandCentres[i];
            const double want = c.transfer
                                    ? x.T[i]
                                    : A1[i] + A2[i] + A3[i] + c.gap0 * 20 * std::log10(f * 0.09) +
                                          c.gap1 * 20 * std::log10(f * 0.05) + c.constant;
            EXPECT_NEAR(R[i], want, 1e-9) << c.F0 << "/" << c.F1 << " band " << i;
        }
        // Above the cavities' limiting frequencies: the leaves plus 12 dB.
        for (int i = kl + 1; i <= 24; ++i) EXPECT_NEAR(R[i], A1[i] + A2[i] + A3[i] + 12, 1e-9) << i;
    }
}

TEST(CalcTriplePanelTL, WritesBandsOneToTwentyFourOnly) {
    TTriplePanelRecord t = Triple(1, 4);
    TEngineContext ctx = DoubleContext(t.Cavity0);
    spectrum R = Sentinels();
    CalcTriplePanelTL(t, R, ctx);
    for (int i : {0, 25, 26, 27}) EXPECT_EQ(R[i], kSentinel);
    ExpectSaneTL(R, "triple");
}

TEST(CalcTriplePanelTL, ResonancesOutsideTheBandsTouchOnlyValidBands) {
    // Very light leaves on very narrow cavities put the upper resonance above 10 kHz; very
    // heavy leaves on deep cavities put it below 14 Hz.
    TTriplePanelRecord high;
    const TPanelRecord foil = PanelOf(BoardOf(700, 2e9, 0.0005));
    // With the 1.4 * 101325 pressure, three equal masses of 0.35 on these springs have their upper
    // resonance at sqrt(3 k / m) / (2 pi), about 12.4 kHz. The slabs, of mass 720 on 0.5 m
    // cavities, come to about 5.5 Hz.
    MakeTriplePanel(high, foil, foil, foil, Cavity(0.0002, true), Cavity(0.0002, true));
    TTriplePanelRecord low;
    const TPanelRecord slab = PanelOf(BoardOf(2400, 3e10, 0.3));
    MakeTriplePanel(low, slab, slab, slab, Cavity(0.5, true), Cavity(0.5, true));
    for (TTriplePanelRecord* t : {&high, &low}) {
        TEngineContext ctx = DoubleContext(t->Cavity0);
        spectrum R = Sentinels();
        CalcTriplePanelTL(*t, R, ctx);
        const int kb = FreqToBandIndexRaw(t->ResonanceFreq2);
        // Confirms that both records really give an index beyond the ends of the spectrum, the
        // situation in which an unlimited loop would write out of range.
        EXPECT_TRUE(kb > 27 || kb < 0) << kb;
        for (int i : {0, 25, 26, 27}) EXPECT_EQ(R[i], kSentinel);
        for (int i = 1; i <= 24; ++i) EXPECT_TRUE(std::isfinite(R[i])) << i;
    }
}

TEST(CalcTriplePanelImprovement, IsTheTripleLeafLessItsFirstPanel) {
    TTriplePanelRecord t = Triple(1, 0);
    TEngineContext ctx = DoubleContext(t.Cavity0);
    // The reference runs on its own copies of the record and the context, so both calculations
    // start from the same state.
    TTriplePanelRecord copy = t;
    TEngineContext copyCtx = ctx;
    const spectrum R = TripleTL(copy, copyCtx);
    const spectrum first = PanelTL(copy.Panel1, copyCtx);

    // The output is a spectrum inside the very context that is passed along, so this also covers a
    // result that shares storage with the working data.
    ctx.BridgeSpectra[0] = Sentinels();
    CalcTriplePanelImprovement(t, ctx.BridgeSpectra[0], ctx);
    // The improvement must leave the same resonances, limits and flags in the record as the full
    // calculation does.
    EXPECT_EQ(t, copy);
    for (int i = 1; i <= 24; ++i) EXPECT_NEAR(ctx.BridgeSpectra[0][i], R[i] - first[i], 1e-12);
    for (int i : {0, 25, 26, 27}) EXPECT_EQ(ctx.BridgeSpectra[0][i], kSentinel);
}

TEST(CalcTriplePanelTL, InvalidInputsFailAndLeaveTheResult) {
    const struct {
        const char* what;
        void (*change)(TTriplePanelRecord&);
        const char* message;
    } cases[] = {
        {"zero first depth", [](TTriplePanelRecord& t) { t.Cavity0.D = 0; }, "Division by zero"},
        {"negative second depth", [](TTriplePanelRecord& t) { t.Cavity1.D = -0.05; },
         "Invalid floating point operation"},
        {"middle leaf without sheets",
         [](TTriplePanelRecord& t) { t.Panel2 = PanelOf(NoLining()); }, "Division by zero"},
        {"zero stud spacings",
         [](TTriplePanelRecord& t) { t.Cavity0.StudSpacing = t.Cavity1.StudSpacing = 0; },
         "Division by zero"},
    };
    for (const auto& c : cases) {
        // Both entry points must fail with the same message for the same bad record.
        for (const bool glazing : {false, true}) {
            TTriplePanelRecord t = Triple(1, 1);
            c.change(t);
            TEngineContext ctx = DoubleContext(t.Cavity0);
            spectrum R = Sentinels();
            EXPECT_EQ(CalcErrorOf([&] {
                          if (glazing)
                              CalcTripleGlazingTL(t, R, ctx);
                          else
                              CalcTriplePanelTL(t, R, ctx);
                      }),
                      c.message)
                << c.what << (glazing ? " (glazing)" : "");
            // The whole spectrum still holds the sentinel, so the failure has to come before the
            // first band is written.
            EXPECT_EQ(R, Sentinels()) << c.what;
        }
    }
    // Frame code 2 needs no spacing.
    TTriplePanelRecord t = Triple(2, 2);
    t.Cavity0.StudSpacing = 0;
    t.Cavity1.StudSpacing = 0;
    TEngineContext ctx = DoubleContext(t.Cavity0);
    spectrum R{};
    EXPECT_NO_THROW(CalcTriplePanelTL(t, R, ctx));
}

TEST(CalcTripleGlazingTL, RigidOuterPanesBelowTheResonanceAndTheLineBridgeAboveIt) {
    TTriplePanelRecord t;
    const TPanelRecord pane = PanelOf(FloatPane(0.004));
    MakeTriplePanel(t, pane, pane, pane, Gap(0.012), Gap(0.016));
    TEngineContext ctx = DoubleContext(t.Cavity0, false);
    // A value other than 10000, so that the last check of this test cannot pass merely because
    // nothing touched the material.
    ctx.Porous.PorousMaterials[0].FlowResistivity = 20000;
    spectrum R = Sentinels();
    // Run first to obtain the upper resonance. The glazing calculation then replaces R and
    // ResonanceFreq1 but has to keep ResonanceFreq2.
    CalcTriplePanelTL(t, R, ctx);
    const double upper = t.ResonanceFreq2;
    CalcTripleGlazingTL(t, R, ctx);

    // Each outer pane carries half the middle one: 6 mm each.
    const double t1 = 0.006, t3 = 0.006, t2 = 0.004, D = 0.028;
    // With these panes Deq is 8.4e-5 * 250 = 0.021 m, which gives f0 = 71.85 / sqrt(0.21), about
    // 157 Hz, in the 160 Hz band.
    const double Deq = t1 * t3 * D / (t1 + t3) * (t1 + t2 + t3) / ((t1 + t2 / 2) * (t3 + t2 / 2));
    const double f0 = 71.85 / std::sqrt(10.0 * Deq); // equal panes: m' = m
    EXPECT_NEAR(t.ResonanceFreq1, f0, 1e-9);
    EXPECT_EQ(t.ResonanceFreq2, upper);

    const int k0 = FreqToBandIndex(f0);
    const double fc = t.Panel3.CriticalFreq;
    const double s = 0.072 + 0.096;
    for (int i = 1; i <= 16; ++i) {
        const double f = BandCentres[i];
        double want = MassLawTL(30.0, f); // all three panes' mass
        // The first term shrinks with the fourth power of frequency, to 0.38 at 200 Hz, while the
        // second does not depend on f and so limits the gain over the mass law. Up to and
        // including the band of f0 the mass law stands alone.
        if (i > k0) want -= 10 * std::log10(std::pow(f0 / f, 4) + 219 / (s * fc)); // X = 1
        EXPECT_NEAR(R[i], want, 1e-9) << i;
    }
    ExpectSaneTL(R, "triple glazing");
    for (int i : {0, 25, 26, 27}) EXPECT_EQ(R[i], kSentinel);
    // Like double glazing, it runs the empirical double leaf, which leaves its gap's
    // absorber in the wall cavity's porous model.
    EXPECT_EQ(ctx.Porous.PorousMaterials[0].FlowResistivity, 10000);
}
