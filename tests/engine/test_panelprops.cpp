/*
 * Pins the single-layer formulas: critical frequency, surface mass, loss factor, wave speeds,
 * radiation efficiency, resonance dips and mass law. The tests mostly take a layer from the shared
 * helpers, alter a few fields and compare with a worked value or with the formula written out. The
 * layer's Sort selects the formula, so a test can switch kind by rewriting that one byte and
 * leaving the other fields alone. CriticalFrequency also feeds the shear, radiation and
 * coincidence expectations, so an error there shows up in several tests.
 */
#include "leaf_layers.h"
#include "numeric.h"
#include "panelprops.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace sorvo;
using namespace sorvo::testing;

TEST(CriticalFrequency, WorkedValuesByKind) {
    // 18724.42 * sqrt(12 * 700 / (2e9 * 0.0125^2))
    EXPECT_NEAR(CriticalFrequency(Board()), 3069.8913577783874, 1e-9);
    EXPECT_NEAR(CriticalFrequency(Board(3)), 3069.8913577783874, 1e-9); // sheet count not used

    // Three-layer beam with a 5 mm shear-coupled core.
    EXPECT_NEAR(CriticalFrequency(ElasticSandwich()), 9715.188958388439, 1e-8);

    // Rigid-skin sandwich: 18724.42 * sqrt(m / (E t (t+T)^2/2 + Ec T^3/12)).
    TLayerRecord inelastic = ElasticSandwich();
    // Only the kind and the core thickness change; the skins and core material are still those of
    // the elastic sandwich.
    inelastic.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
    inelastic.Core.T = 0.02;
    EXPECT_NEAR(CriticalFrequency(inelastic), 369.65607079260013, 1e-9);
}

// With a 20 mm core the three-layer beam no longer applies and the result equals that of an
// isotropic layer with the same fields. The two cases only bracket the changeover: 20 mm is past
// it, 10 mm is not.
TEST(CriticalFrequency, ThickElasticCoreUsesTheSkinsPlateFormula) {
    TLayerRecord thick = ElasticSandwich();
    thick.Core.T = 0.02;
    TLayerRecord plate = thick;
    plate.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    EXPECT_DOUBLE_EQ(CriticalFrequency(thick), CriticalFrequency(plate));
    // At 10 mm the three-layer value still holds.
    TLayerRecord thin = ElasticSandwich();
    thin.Core.T = 0.01;
    EXPECT_NE(CriticalFrequency(thin), CriticalFrequency(plate));
}

// A zero divisor must give exactly 10000 Hz, neither infinity nor an exception. The cases reach a
// zero in the plate, rigid-skin and shear-coupled formulas, including 0/0, which would otherwise
// give NaN.
TEST(CriticalFrequency, ZeroDivisorGivesTenKilohertz) {
    struct Case {
        const char* what;
        TLayerRecord layer;
    };
    TLayerRecord noModulus = Board();
    noModulus.YoungsModulus = 0;
    TLayerRecord noThickness = Board();
    noThickness.thickness = 0;
    TLayerRecord nothing = Board(); // 0/0
    nothing.YoungsModulus = 0;
    nothing.Density = 0;
    TLayerRecord noStiffness = ElasticSandwich(); // E t (t+T)^2/2 + Ec T^3/12 = 0
    noStiffness.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
    noStiffness.YoungsModulus = 0;
    noStiffness.Core.E = 0;
    TLayerRecord noSkin = ElasticSandwich(); // shear coupling divides by the second skin
    noSkin.Core.SkinT2 = 0;
    TLayerRecord noCoreModulus = ElasticSandwich(); // 0/0 in the neutral axis
    noCoreModulus.Core.E = 0;
    noCoreModulus.Core.SkinT1 = 0;
    TLayerRecord thickCoreNoSkin = noSkin; // the zero divisor comes before the thick-core rule
    thickCoreNoSkin.Core.T = 0.02;
    const Case cases[] = {{"no modulus", noModulus},
                          {"no thickness", noThickness},
                          {"0/0", nothing},
                          {"no stiffness", noStiffness},
                          {"no second skin", noSkin},
                          {"no core, no skin", noCoreModulus},
                          {"thick core, no skin", thickCoreNoSkin}};
    for (const Case& c : cases) EXPECT_EQ(CriticalFrequency(c.layer), 10000.0) << c.what;
}

// Only a zero divisor falls back to 10 kHz. A negative modulus makes the value under the square
// root negative, and that has to throw instead of passing NaN on.
TEST(CriticalFrequency, NegativeRatioIsACalculationError) {
    TLayerRecord l = Board();
    l.YoungsModulus = -2e9;
    EXPECT_THROW(CriticalFrequency(l), CalcError);
}

TEST(SurfaceMass, ByKind) {
    // Sheets multiply the mass: 700 * 0.0125 * 2 = 17.5 kg/m2. For the sandwich one lining is 7.8
    // of skins plus 0.2 of core, so two linings give 16 kg/m2, whichever core kind is set.
    EXPECT_DOUBLE_EQ(SurfaceMass(Board(2)), 700 * 0.0125 * 2);
    TLayerRecord s = ElasticSandwich();
    s.NumberOfLinings = 2;
    EXPECT_DOUBLE_EQ(SurfaceMass(s), ((0.0005 + 0.0005) * 7800 + 40 * 0.005) * 2);
    s.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
    EXPECT_DOUBLE_EQ(SurfaceMass(s), ((0.0005 + 0.0005) * 7800 + 40 * 0.005) * 2);

    // Developed length of a period: webs of sqrt(0.03^2 + 0.035^2) plus crown and valley.
    const TLayerRecord trap = TrapezoidalSheet();
    // The two webs share what crown and valley leave of the period: (0.2 - 0.06 - 0.08) / 2 = 0.03
    // m each. A web is then 0.0461 m long, the developed length 0.2322 m per 0.2 m, and the mass
    // 5.46 * 1.161 = 6.34 kg/m2.
    const double web = std::sqrt(0.03 * 0.03 + 0.035 * 0.035);
    EXPECT_NEAR(SurfaceMass(trap), 7800 * 0.0007 * (2 * web + 0.06 + 0.08) / 0.2, 1e-12);

    // A flat "profile" (crown + valley = period, no height) has the flat sheet's mass.
    TLayerRecord flat = trap;
    // With no height and no horizontal run the webs have zero length, so the developed length
    // equals the period and the factor is 1.
    flat.Profile.RibH = 0;
    flat.Profile.RibW = 0.12;
    flat.NumberOfLinings = 3;
    EXPECT_DOUBLE_EQ(SurfaceMass(flat), 7800 * 0.0007 * 3);

    // A corrugated sheet counts no developed length.
    TLayerRecord corr = trap;
    corr.Sort = static_cast<std::uint8_t>(MatType::Corrugated);
    EXPECT_DOUBLE_EQ(SurfaceMass(corr), 7800 * 0.0007);

    // An unused profiled lining has no mass, whatever its profile holds.
    TLayerRecord unused = trap;
    // The sheet count has to be tested before the profile is evaluated: the same empty profile
    // throws as soon as there is one sheet.
    unused.NumberOfLinings = 0;
    unused.Profile = TProfileEntry{};
    EXPECT_EQ(SurfaceMass(unused), 0.0);
    unused.NumberOfLinings = 1;
    EXPECT_THROW(SurfaceMass(unused), CalcError);
}

// The edge term is m / (C * sqrt(f)), with C = 500 when EdgeDamping is set and 1200 when it is
// not. For the 8.75 kg/m2 board at 500 Hz that adds 0.00078 or 0.00033 to the material's 0.01.
TEST(TotalLossFactor, EdgeDampingAddsTheStrongerEdgeTerm) {
    const TLayerRecord b = Board();
    TPartitionRecord on;
    on.EdgeDamping = true;
    TPartitionRecord off;
    for (double f : {50.0, 500.0, 5000.0}) {
        const double m = SurfaceMass(b);
        EXPECT_NEAR(TotalLossFactor(b, f, off), 0.01 + m / (1200 * std::sqrt(f)), 1e-15);
        EXPECT_NEAR(TotalLossFactor(b, f, on) - TotalLossFactor(b, f, off),
                    m * (1.0 / 500 - 1.0 / 1200) / std::sqrt(f), 1e-15);
    }
    // The edge term divides by sqrt(f), so zero frequency is refused.
    EXPECT_THROW(TotalLossFactor(b, 0.0, on), CalcError);
}

TEST(TotalLossFactor, ElasticCoreUsesTheShearDampedCoreOnly) {
    const TLayerRecord s = ElasticSandwich();
    TPartitionRecord on;
    on.EdgeDamping = true;
    TPartitionRecord off;
    const double eta = TotalLossFactor(s, 500, on);
    EXPECT_NEAR(eta, 0.0062352136663777055, 1e-15);
    EXPECT_EQ(TotalLossFactor(s, 50, off), eta); // no frequency, no edge term
    TLayerRecord noCoreLoss = s;
    noCoreLoss.Core.eta = 0;
    EXPECT_EQ(TotalLossFactor(noCoreLoss, 500, on), 0.0); // the material eta is not used
}

TEST(ShearAndBendingWaves, SpeedsAndTheirLimits) {
    const TLayerRecord b = Board();
    // Shear modulus over density, with G = E / (2 (1 + 0.3)) = E / 2.6; about 1048 m/s for this
    // board.
    const double cs = std::sqrt(2e9 / 2.6 / 700);
    EXPECT_DOUBLE_EQ(ShearWaveSpeed(b), cs);
    const double fc = CriticalFrequency(b);
    // The frequency where the thin-plate bending speed 343 * sqrt(f / fc) would reach the shear
    // speed, here about 28.7 kHz. The two limits below are taken four decades to either side of
    // it.
    const double fs = (cs / 343) * (cs / 343) * fc;
    EXPECT_NEAR(ShearFrequency(b), fs, 1e-9);
    // Thin-plate bending speed well below fs, shear speed well above.
    EXPECT_NEAR(EffectiveBendingWaveSpeed(b, fs / 1e4) / (343 * std::sqrt(fs / 1e4 / fc)), 1.0,
                1e-4);
    EXPECT_NEAR(EffectiveBendingWaveSpeed(b, fs * 1e4) / cs, 1.0, 1e-4);
    TLayerRecord noDensity = b;
    noDensity.Density = 0;
    EXPECT_THROW(ShearWaveSpeed(noDensity), CalcError);
}

// fc is about 3070 Hz, so 100 and 1000 Hz lie below fc/2 = 1535 Hz and 2000 Hz lies between the
// two limits. Each region has its own formula, and f equal to fc is a case of its own.
TEST(RadiationEfficiency, RegionsAndLimit) {
    const TLayerRecord b = Board();
    const double fc = CriticalFrequency(b);
    // Below fc/2 corner and edge modes; between fc/2 and fc edge modes only (2 kHz).
    EXPECT_NEAR(RadiationEfficiency(b, 100, 2.7, 4.0), 0.0031349911059979996, 1e-15);
    EXPECT_NEAR(RadiationEfficiency(b, 1000, 2.7, 4.0), 0.012857894607543743, 1e-15);
    EXPECT_NEAR(RadiationEfficiency(b, 2000, 2.7, 4.0), 0.04086141958290248, 1e-14);
    // Exactly at fc: sqrt(a/lambda_c) + sqrt(b/lambda_c), limited to 2.
    EXPECT_EQ(RadiationEfficiency(b, fc, 2.7, 4.0), 2.0);
    // A 2.7 by 4 m panel gives about 10.9 at fc and hides the formula behind the limit. This tiny
    // panel gives 0.30 + 0.42 = 0.72, so the sum itself can be checked.
    EXPECT_NEAR(RadiationEfficiency(b, fc, 0.01, 0.02),
                std::sqrt(0.01 * fc / 343) + std::sqrt(0.02 * fc / 343), 1e-12);
    // Just above fc the free-wave value is cut to 2; well above it is 1/sqrt(1 - fc/f).
    EXPECT_EQ(RadiationEfficiency(b, fc * 1.01, 2.7, 4.0), 2.0);
    // 1 - 3070 / 5000 = 0.386, giving about 1.61, which is still under the limit of 2.
    EXPECT_NEAR(RadiationEfficiency(b, 5000, 2.7, 4.0), 1.0 / std::sqrt(1 - fc / 5000), 1e-12);
}

// The size comes from the partition's Height and Length; a record where neither has been set is
// refused.
TEST(ForcedRadiationEfficiency, OfTheElementSize) {
    TPartitionRecord p;
    p.Height = 2.7;
    p.Length = 4.0;
    EXPECT_NEAR(ForcedRadiationEfficiency(500, p), 1.7926702529793983, 1e-14);
    TPartitionRecord none;
    EXPECT_THROW(ForcedRadiationEfficiency(500, none), CalcError);
}

TEST(TripleLeafTerms, CoincidenceAndShearCorrections) {
    const TLayerRecord b = Board();
    TPartitionRecord p;
    p.EdgeDamping = true;
    // The frequencies below are placed around fc = 3070 Hz: 1000 Hz is under fc/2 = 1535 Hz and
    // gives no correction, while 1600 Hz is just over it.
    const double fc = CriticalFrequency(b);
    const struct {
        double f;
        double expected;
    } cases[] = {{1000, 0.0},                  // below fc/2
                 {1600, -1.3147039514676289},  // transition below fc
                 {2500, -7.390174897197024},   // transition below fc
                 {5000, -12.236554870692103}}; // above fc
    for (const auto& c : cases) EXPECT_NEAR(CoincidenceCorrection(b, c.f, p), c.expected, 1e-12);
    // At fc the general form holds.
    EXPECT_NEAR(CoincidenceCorrection(b, fc, p),
                10 * std::log10(2 * TotalLossFactor(b, fc, p) / std::numbers::pi) + 7.5, 1e-12);

    // The shear correction starts at fs/2 with the value 0, so the curve has no step there, and
    // reaches -3.01 dB at fs.
    const double fs = ShearFrequency(b);
    EXPECT_EQ(ShearCorrection(b, fs / 2 * 0.999), 0.0);
    EXPECT_NEAR(ShearCorrection(b, fs / 2), 0.0, 1e-12);
    EXPECT_NEAR(ShearCorrection(b, fs), -10 * std::log10(2.0), 1e-12);
}

// With zeta = 0.1 the peak is 5 * log10(26) = 7.07 dB. Zero damping would divide by zero at
// resonance and must throw.
TEST(ResonanceShapes, DipValues) {
    const double zeta = 0.1;
    // At resonance: 5 log10((1 + 4 zeta^2) / (4 zeta^2)).
    EXPECT_NEAR(ResonanceDipShape(100, 100, zeta), 5 * std::log10(1.04 / 0.04), 1e-12);
    EXPECT_NEAR(ResonanceDipShape(0.01, 100, zeta), 0.0, 1e-6);
    EXPECT_THROW(ResonanceDipShape(100, 100, 0.0), CalcError);
    EXPECT_NEAR(BandAveragedDip(1000, 800, 0.05), 5.775615909035051, 1e-12);
}

TEST(ResonanceShapes, ApplyResonanceDipTouchesFiveBandsWithinRange) {
    // Bands first to last are the ones changed: two either side of the band at f0, cut to the
    // range 0..24. 25 Hz is band 1, so its lower side stops at 0; 5 kHz is band 24, so nothing
    // above it changes. The last case has first > last, an empty range, and leaves the spectrum as
    // it was.
    const struct {
        double f0;
        int first;
        int last;
    } cases[] = {{200, 8, 12}, {25, 0, 3}, {5000, 22, 24}, {20000, 25, 24}};
    for (const auto& c : cases) {
        spectrum R{};
        R.fill(50.0);
        ApplyResonanceDip(R, 0.1, 10.0, c.f0);
        // The damping ratio follows from the second and third arguments: 1.55 * sqrt(0.01) =
        // 0.155.
        const double zeta = 1.55 * std::sqrt(0.1 / 10.0);
        for (int i = 0; i < kBandCount; ++i) {
            const double expected = (i >= c.first && i <= c.last)
                                        ? 50.0 - ResonanceDipShape(BandCentres[i], c.f0, zeta)
                                        : 50.0;
            EXPECT_DOUBLE_EQ(R[i], expected) << "f0 " << c.f0 << " band " << i;
        }
    }
}

// The constant added to (m f)^2 keeps the logarithm finite: a massless panel gives 0.37 dB instead
// of minus infinity. With 10 kg/m2 at 500 Hz the result is 26.0 dB.
TEST(MassLaw, FieldIncidenceFormula) {
    EXPECT_NEAR(MassLawTL(10, 500), 10 * std::log10(5000.0 * 5000.0 + 68661.13) - 48, 1e-12);
    EXPECT_NEAR(MassLawTL(0, 500), 10 * std::log10(68661.13) - 48, 1e-12);
}

TEST(CheckSpectrumFinite, RejectsInfAndNaN) {
    spectrum R{};
    EXPECT_NO_THROW(CheckSpectrumFinite(R));
    // Band 27 lies above band 24, where the resonance dip stops, so the check must run past the
    // dip's range.
    R[27] = std::numeric_limits<double>::infinity();
    EXPECT_THROW(CheckSpectrumFinite(R), CalcError);
    R[27] = std::nan("");
    EXPECT_THROW(CheckSpectrumFinite(R), CalcError);
}

// 255 is no known kind. LayerKind maps it to Isotropic, and the formulas have to go through that
// mapping instead of switching on the raw byte.
TEST(LayerKind, UnknownKindCountsAsIsotropic) {
    TLayerRecord l = Board();
    l.Sort = 255;
    EXPECT_EQ(LayerKind(l), MatType::Isotropic);
    EXPECT_DOUBLE_EQ(CriticalFrequency(l), CriticalFrequency(Board()));
    EXPECT_DOUBLE_EQ(SurfaceMass(l), SurfaceMass(Board()));
}
