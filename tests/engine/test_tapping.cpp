/*
 * Tests the tapping force on floors, from the contact stiffness and damping up to the power per
 * band. The expected values are rebuilt here: the local helpers turn K and R into a complex force
 * and then a band power, which is compared with what CalcHammerForceSpectrum writes. That function
 * also leaves its frequency and damping text in the context's FloorRoof, so both are read after
 * the call. The ideal limit and the attenuation have their own tests and then serve as references
 * for FloorForcePower.
 */
#include "floor_fixtures.h"
#include "numeric.h"
#include "numtext.h"
#include "tapping.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Force of the over-critical form in a band, from the contact's K and R.
std::complex<double> OverCriticalForce(double K, double R, double f) {
    // As w goes to 0 the denominator tends to K and the force to 0.5 * 0.886 = 0.443, whatever K
    // and R are. The slab test doubles this to 0.886 for its low-frequency check.
    const double w = 2.0 * kPi * f;
    const std::complex<double> den(K - 0.5 * w * w, 0.5 * w * K / R);
    return 0.5 * 0.886 * K / den;
}

double BandPower(std::complex<double> F, double f) {
    return 0.23 * f * std::norm(10.0 * F) / 20.0;
}

} // namespace

TEST(QuasiLongitudinalSpeed, ThickPlateFactorGoesByTheSecondArgument) {
    const double plain = 343.0 * 343.0 / (1.8 * 0.2 * 0.05);
    EXPECT_NEAR(QuasiLongitudinalSpeed(0.2, 0.05), plain, 1e-6);
    // The same two values swapped: the product in the denominator stays 0.01, so only the position
    // of the larger one can bring in the 1 / 0.7. Equal arguments get no factor.
    EXPECT_NEAR(QuasiLongitudinalSpeed(0.05, 0.2), plain / 0.7, 1e-6);
    EXPECT_NEAR(QuasiLongitudinalSpeed(0.1, 0.1), 343.0 * 343.0 / (1.8 * 0.01), 1e-6);
}

TEST(ImpactBandIndex, NearestBandLimitedToOneTo27) {
    EXPECT_EQ(ImpactBandIndex(20), 1); // band 0's own centre maps to 1
    EXPECT_EQ(ImpactBandIndex(1000), 17);
    // 1120 and 1130 lie on either side of the edge between the 1000 and 1250 Hz bands, near 1000 *
    // 2^(1/6) = 1122.5.
    EXPECT_EQ(ImpactBandIndex(1120), 17);
    EXPECT_EQ(ImpactBandIndex(1130), 18);
    EXPECT_EQ(ImpactBandIndex(1e6), 27);
    EXPECT_THROW(ImpactBandIndex(0), CalcError);
}

TEST(ContactTerms, StiffnessFromTheEquivalentLayerAndTheTopLining) {
    const TPanelRecord p = FloorPanelOf(Chipboard19());
    const double Eq = p.EquivalentLayer.YoungsModulus;
    EXPECT_NEAR(Eq, 4e9, 1e3);
    EXPECT_DOUBLE_EQ(ContactStiffnessFloor(p), 0.03 * Eq / 0.91);
    EXPECT_NEAR(ContactStiffnessFloor(p), 1.3187e8, 1e4);
    EXPECT_NEAR(ContactStiffnessTopLayer(p), 2 * 0.019 * 2 * 0.015 * 4e9 / 0.91, 1.0);
}

TEST(ContactTerms, DampingFactorHeldAt1p1ForTopLiningsUnderAbout12mm) {
    struct Case {
        double t;
        double g;
    };
    const Case cases[] = {
        {0.019, 1.0955 * std::log(0.019) + 5.9269}, // about 1.585
        {0.010, 1.1},                               // the formula gives 0.88
        {0.0005, 1.1},
    };
    for (const Case& c : cases) {
        TLayerRecord top = Chipboard19();
        top.thickness = c.t;
        top.FcM = CalcFcM(top.Density, top.YoungsModulus);
        const TPanelRecord p = FloorPanelOf(top);
        const double cL = QuasiLongitudinalSpeed(c.t, p.CriticalFreq);
        EXPECT_NEAR(ContactDampingTopLayer(p), 2.3 * 650 * cL * c.t * c.t / c.g, 1e-6)
            << "t " << c.t;
        EXPECT_NEAR(ContactDampingFloor(p), 2.3 * p.EquivalentLayer.Density * cL * c.t * c.t / c.g,
                    1e-6);
    }
    // The formula crosses 1.1 at a thickness of about 12.2 mm, so these two values bracket the
    // switch to the constant.
    EXPECT_GT(1.0955 * std::log(0.0123) + 5.9269, 1.1);
    EXPECT_LT(1.0955 * std::log(0.0121) + 5.9269, 1.1);
}

TEST(CalcHammerForceSpectrum, UnderCriticalSlabDoublesTheForceBelowTheTopLayerBands) {
    // A concrete slab: the plate contact is under-critical, so pass 1 keeps T = 0 and its
    // bracket 1 + exp(0) doubles the over-critical force.
    TEngineContext ctx = FloorContext();
    const TPanelRecord p = FloorPanelOf(Concrete150());
    const double K1 = ContactStiffnessFloor(p);
    const double R1 = ContactDampingFloor(p);
    ASSERT_LT(0.5 * K1 - 4 * R1 * R1, 0.0);
    spectrum P{};
    CalcHammerForceSpectrum(p, P, ctx);
    ASSERT_EQ(ctx.FloorRoof.HammerDampingText.substr(0, 2), "UC");
    const int bh2 = ImpactBandIndex(ctx.FloorRoof.HammerFrequency);
    // Makes sure that the loop below really covers all ten bands and stays within those of pass 1.
    ASSERT_GT(bh2, 10);
    for (int i = 0; i < bh2 && i < 10; ++i) {
        const double f = BandCentres[i];
        EXPECT_NEAR(P[i] / BandPower(2.0 * OverCriticalForce(K1, R1, f), f), 1.0, 1e-9)
            << "band " << i;
    }
    // At low frequency the force of one impact tends to 2 m v of the hammer.
    EXPECT_NEAR(P[0], 0.23 * 20 * 100 * 0.886 * 0.886 / 20, 0.01);
}

TEST(CalcHammerForceSpectrum, OverCriticalDeckAndThePass2Frequency) {
    TEngineContext ctx = FloorContext();
    const TPanelRecord p = FloorPanelOf(Chipboard19());
    const double K1 = ContactStiffnessFloor(p);
    const double R1 = ContactDampingFloor(p);
    const double K2 = ContactStiffnessTopLayer(p);
    const double R2 = ContactDampingTopLayer(p);
    ASSERT_GE(0.5 * K1 - 4 * R1 * R1, 0.0);
    spectrum P{};
    CalcHammerForceSpectrum(p, P, ctx);

    // Pass 2 of the top layer decides the frequency.
    const double a = K2 / (2 * R2);
    // The test 0.5 K >= 4 R^2 is the same as a^2 >= K / 0.5, so each branch takes the root of a
    // number that is not negative. Changing the condition without the roots would give NaN.
    const double w2 =
        0.5 * K2 - 4 * R2 * R2 >= 0 ? a - std::sqrt(a * a - K2 / 0.5) : std::sqrt(K2 / 0.5 - a * a);
    const double fh = w2 / (2 * kPi);
    EXPECT_NEAR(ctx.FloorRoof.HammerFrequency, fh, 1e-9 * fh);
    EXPECT_EQ(ctx.FloorRoof.HammerDampingText, "OC" + FormatFixed(fh, 4, 0, '.'));
    EXPECT_EQ(ctx.FloorRoof.HammerDampingText, "OC382");
    EXPECT_NEAR(P[0] / BandPower(OverCriticalForce(K1, R1, 20), 20), 1.0, 1e-9);
    for (double v : P) EXPECT_GT(v, 0.0);
}

TEST(IdealHammerForcePower, FourTimesTheExactBandWidth) {
    spectrum P{};
    IdealHammerForcePower(P);
    EXPECT_NEAR(P[17], 926.2533, 1e-3); // 1 kHz
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_NEAR(P[i], 4 * BandCentres[i] * (std::cbrt(2.0) - 1) / std::pow(2.0, 1.0 / 6), 1e-9);
    }
}

TEST(TopLayerAttenuation, OneUpToTheResonanceThenTwoThirdsOfADecibelStepsPerBand) {
    TFloorLeaf leaf;
    leaf.Panel = FloorPanelOf(Chipboard19());
    const double f0 = TopLayerResonance(leaf);
    EXPECT_NEAR(f0, std::sqrt(0.0014 * 4e9 / 0.019) / (2 * kPi), 1e-9);
    const int b0 = ImpactBandIndex(f0);
    // f0 is about 2732 Hz, which falls in the 2500 Hz band, number 21. The last band is thus six
    // steps above it, giving the exponent -12 / 15 below.
    ASSERT_EQ(b0, 21);
    spectrum A{};
    TopLayerAttenuation(leaf, A);
    for (int i = 0; i <= b0; ++i) EXPECT_EQ(A[i], 1.0);
    EXPECT_NEAR(A[b0 + 1], std::pow(10.0, -2.0 / 15), 1e-12);
    EXPECT_NEAR(A[b0 + 2], 0.5412, 1e-4);
    EXPECT_NEAR(A[27], std::pow(10.0, -12.0 / 15), 1e-12);
}

TEST(FloorForcePower, TheSmallerOfTheAttenuatedLimitAndTheHammer) {
    // On concrete the hammer governs at low and the limit at high frequencies.
    TEngineContext ctx = FloorContext();
    TFloorLeaf leaf;
    leaf.Panel = FloorPanelOf(Concrete150());
    spectrum F2{};
    spectrum ideal{};
    spectrum A{};
    spectrum hammer{};
    FloorForcePower(leaf, leaf.Panel, F2, ctx);
    IdealHammerForcePower(ideal);
    TopLayerAttenuation(leaf, A);
    CalcHammerForceSpectrum(leaf.Panel, hammer, ctx);
    // The two flags show that each side of the minimum wins in at least one band; without them the
    // comparison could pass with one side never used.
    bool limited = false;
    bool hammered = false;
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_DOUBLE_EQ(F2[i], std::min(ideal[i] * A[i], hammer[i]));
        limited |= F2[i] < hammer[i];
        hammered |= F2[i] < ideal[i] * A[i];
    }
    EXPECT_TRUE(limited);
    EXPECT_TRUE(hammered);
}

TEST(CalcHammerForceSpectrum, ZeroTopLiningThicknessIsACalculationError) {
    TEngineContext ctx = FloorContext();
    TPanelRecord p = FloorPanelOf(Chipboard19());
    // Cleared after the panel is built, so the zero reaches the force calculation itself and not
    // the fixture.
    p.Lining1.thickness = 0;
    spectrum P{};
    EXPECT_THROW(CalcHammerForceSpectrum(p, P, ctx), CalcError);
}
