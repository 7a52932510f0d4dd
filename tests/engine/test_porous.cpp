// Porous layers, cavity transfer, reflection loss, facing insertion loss and frame depths.
// Reference values were computed independently at 40 significant digits.
#include "porous.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

using namespace sorvo;

namespace {

// Converts band centre frequencies to angular frequency wherever a test rebuilds an expected value
// by hand.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The tolerance scales with the reference: at 124841.5 and rel 1e-13 it is about 1.2e-8. An
// expected value of zero would leave no tolerance at all, so zeros are compared with EXPECT_EQ or
// EXPECT_NEAR directly.
void ExpectNearRel(double actual, double expected, double rel) {
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << "expected " << expected;
}

// Real and imaginary parts are each held to their own magnitude, so an error in a small part
// cannot hide behind a large one. The band 27 impedance has an imaginary part of -0.079, which
// must agree to about 8e-15.
void ExpectNearRel(const ComplexZ& actual, double re, double im, double rel) {
    ExpectNearRel(actual.re, re, rel);
    ExpectNearRel(actual.im, im, rel);
}

// Turns a CalcError into its text so that message and failure are checked in one comparison. A
// call that returns normally gives "no error", which matches no expected message; an exception of
// another type is not caught here and fails the running test.
template <class F> std::string CalcErrorMessage(F&& f) {
    try {
        f();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "no error";
}

// The thickness is the same for every material built here. It does not affect the layer tables,
// which the tests compare exactly between materials of different thickness.
TPorousMaterial Wool(double flowResistivity, double porosity = 0.95) {
    TPorousMaterial p;
    SetPorousMaterial(
        p, {.FlowResistivity = flowResistivity, .Porosity = porosity, .Thickness = 0.05});
    return p;
}

// The density is per volume; the expected formulas multiply it by the thickness to get the surface
// mass, so 60 kg/m3 at 0.03 m counts as 1.8 kg/m2. Alone selects whether the thin bands get the
// limp sheet loss or zero.
TFacingRecord Facing(double thickness, double flowResistivity, double density, bool alone) {
    TFacingRecord f;
    f.Absorber.Thickness = thickness;
    f.Absorber.FlowResistivity = flowResistivity;
    f.Absorber.Density = density;
    f.Applied = true;
    f.Alone = alone;
    return f;
}

// Both tables start zeroed, and the layer calculation does not write band 0, so index 0 stays zero
// in everything LayerTables returns.
struct Tables {
    ComplexSpectrum zc{};
    ComplexSpectrum gamma{};
};

// Takes the overload with two output tables, so expected values are obtained without a
// TPorousState. The porosity is Wool's default of 0.95; a test comparing against a state must use
// the same porosity.
Tables LayerTables(double flowResistivity) {
    Tables t;
    CalcPorousLayer(Wool(flowResistivity), t.zc, t.gamma);
    return t;
}

} // namespace

// --- the record ---------------------------------------------------------------------------

TEST(PorousMaterial, SetByNameStoresEachFieldWhereItBelongs) {
    TPorousMaterial p;
    // Every field gets a different value, so two swapped assignments cannot cancel out unnoticed.
    SetPorousMaterial(p, {.FlowResistivity = 12000,
                          .Factor1 = 2,
                          .Porosity = 0.9,
                          .Factor2 = 3,
                          .Factor3 = 4,
                          .Thickness = 0.075,
                          .Kind = 7});
    EXPECT_EQ(p.FlowResistivity, 12000);
    EXPECT_EQ(p.Factor1, 2);
    EXPECT_EQ(p.Porosity, 0.9);
    EXPECT_EQ(p.Factor2, 3);
    EXPECT_EQ(p.Factor3, 4);
    EXPECT_EQ(p.Thickness, 0.075);
    EXPECT_EQ(p.Kind, 7);
}

TEST(PorousMaterial, CallersDefaultsAndTheAbsorberForm) {
    TPorousMaterial byName;
    // Only two fields are named here; the remaining ones must come from the defaults listed in the
    // expected record below.
    SetPorousMaterial(byName, {.FlowResistivity = 8000, .Thickness = 0.04});
    TAbsorptionEntry absorber;
    absorber.FlowResistivity = 8000;
    absorber.Thickness = 0.04;
    // The density has no counterpart in the expected porous record. Setting it to a non-zero value
    // shows that it does not leak into another field.
    absorber.Density = 36;
    TPorousMaterial fromAbsorber;
    SetPorousMaterialFromAbsorber(fromAbsorber, absorber);
    // Initialised by position, so this line depends on the member order of TPorousMaterial and has
    // to change with it.
    const TPorousMaterial expected{8000, 1.0, 0.95, 1.0, 1.0, 0.04, 1};
    EXPECT_EQ(byName, expected);
    EXPECT_EQ(fromAbsorber, expected);
}

TEST(PorousMaterial, StateHoldsSixZeroedModelsAndEmptyTables) {
    const TPorousState s;
    ASSERT_EQ(s.PorousMaterials.size(), 6u);
    for (const TPorousMaterial& p : s.PorousMaterials) EXPECT_EQ(p, TPorousMaterial{});
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_EQ(s.CavityPorousImpedance[i].re, 0.0);
        EXPECT_EQ(s.CavityPorousTerms[i].im, 0.0);
    }
}

// --- Allard-Champoux ----------------------------------------------------------------------

TEST(AllardChampoux, DensityAndBulkModulusMatchReferenceValues) {
    struct Case {
        double X, rhoRe, rhoIm, kRe, kIm;
    };
    const Case cases[] = {
        {0.12, 1.4947853046629647, -1.6169960277078651, 124841.49654611784, 13092.822035899731},
        {0.01, 1.4997724619990443, -19.081138947373476, 102168.61516273448, 4962.2584807095008},
        {1.5, 1.3757638118813004, -0.21695781927559775, 136616.47118896897, 4409.4606576928248},
    };
    for (const Case& c : cases) {
        // Names the X of the failing row, since the comparisons themselves sit in a shared helper.
        SCOPED_TRACE(c.X);
        ExpectNearRel(AllardChampouxDensity(c.X), c.rhoRe, c.rhoIm, 1e-13);
        ExpectNearRel(AllardChampouxBulkModulus(c.X), c.kRe, c.kIm, 1e-13);
    }
}

TEST(AllardChampoux, KeepsTheIsothermalAndAdiabaticLimits) {
    // Low X (low frequency, resistive): isothermal bulk modulus and a density dominated by the
    // flow resistance, Im rho = -sigma/omega = -0.1908/X.
    const ComplexZ kLow = AllardChampouxBulkModulus(1e-5);
    // Dividing by atmospheric pressure in pascals leaves the ratio to the isothermal modulus,
    // which is 1 when heat exchange with the fibres is complete.
    EXPECT_NEAR(kLow.re / 101325.0, 1.0, 1e-3);
    const ComplexZ rhoLow = AllardChampouxDensity(1e-5);
    // The imaginary density grows as 1/X, so it is multiplied by X before comparing. The square
    // root of 0.0364 is 0.1908, the constant in the note above.
    EXPECT_NEAR(rhoLow.im * 1e-5, -std::sqrt(0.0364), 1e-6);
    // High X: air density and the adiabatic modulus 1.4 P0.
    const ComplexZ kHigh = AllardChampouxBulkModulus(1e6);
    // The ratio 29.64 / 21.17 is about 1.4001, not exactly 1.4. Using the quotient keeps the small
    // difference out of the tolerance.
    EXPECT_NEAR(kHigh.re / (101325.0 * 29.64 / 21.17), 1.0, 1e-4);
    EXPECT_NEAR(AllardChampouxDensity(1e6).re, 1.2, 1e-3);
}

TEST(AllardChampoux, ANonPositiveXIsAnError) {
    // Zero and out-of-domain inputs are told apart by message: an exact zero reports a division,
    // while a negative value or NaN reports an invalid operation.
    EXPECT_EQ(CalcErrorMessage([] { AllardChampouxDensity(0.0); }), "Division by zero");
    EXPECT_EQ(CalcErrorMessage([] { AllardChampouxBulkModulus(0.0); }), "Division by zero");
    EXPECT_EQ(CalcErrorMessage([] { AllardChampouxDensity(-0.1); }),
              "Invalid floating point operation");
    EXPECT_EQ(CalcErrorMessage([] { AllardChampouxBulkModulus(NAN); }),
              "Invalid floating point operation");
}

// --- CalcPorousLayer ----------------------------------------------------------------------

TEST(PorousLayer, TablesMatchReferenceValues) {
    struct Case {
        int band;
        double zRe, zIm, gRe, gIm;
    };
    // 10000 rayl/m, porosity 0.95.
    const Case cases[] = {
        {1, 4.681098496949961, -4.5035520946184688, 2.7699910138763307, 2.7936385925356247},
        {4, 3.3762976204160713, -3.1259369717977337, 3.8965555356862721, 3.964513101588726},
        {10, 1.8970488252791207, -1.4206921169094431, 7.4152615795079233, 8.0936870529168554},
        {17, 1.2583388739014432, -0.47375581745867087, 11.790835012538524, 23.527240917303958},
        {24, 1.137506087272461, -0.12661256247143119, 16.594120706339756, 103.5197607805607},
        {27, 1.1190933601142394, -0.079288989137136192, 21.475193496848979, 201.32360559566113},
    };
    // These rows tie in with the density and modulus test. At band 17 (1000 Hz) X is 1.2 * 1000 /
    // 10000 = 0.12. The root of density times modulus is then about 492 - 185i, and dividing by
    // 0.95 * 411.6 = 391.0 gives the listed 1.258 - 0.474i.
    const Tables t = LayerTables(10000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        ExpectNearRel(t.zc[c.band], c.zRe, c.zIm, 1e-13);
        ExpectNearRel(t.gamma[c.band], c.gRe, c.gIm, 1e-13);
    }
}

TEST(PorousLayer, WritesBands1To27AndLeavesBand0) {
    ComplexSpectrum zc;
    ComplexSpectrum gamma;
    // A marker the calculation cannot produce as a real part, because both real parts are positive
    // for a valid layer. Any band still holding -7 was therefore not written.
    zc.fill(ComplexZ(-7, -7));
    gamma.fill(ComplexZ(-7, -7));
    CalcPorousLayer(Wool(5000), zc, gamma);
    EXPECT_EQ(zc[0].re, -7);
    EXPECT_EQ(gamma[0].im, -7);
    for (int i = 1; i < kBandCount; ++i) {
        EXPECT_NE(zc[i].re, -7) << i;
        EXPECT_NE(gamma[i].re, -7) << i;
    }
}

TEST(PorousLayer, IsPassiveAndAttenuatesMoreWhenDenser) {
    // Must stay in ascending order, because each pass is compared with the tables of the one
    // before it.
    const double sigmas[] = {100, 1000, 10000, 100000, 1000000};
    // Read only from the second resistivity on; the zeroed start value is never used as a
    // reference.
    Tables previous;
    for (int s = 0; s < 5; ++s) {
        const Tables t = LayerTables(sigmas[s]);
        for (int i = 1; i < kBandCount; ++i) {
            SCOPED_TRACE(testing::Message() << sigmas[s] << " band " << i);
            // A positive real part means the layer takes up energy rather than supplying it. The
            // negative imaginary part holds for every band and resistivity tried here.
            EXPECT_GT(t.zc[i].re, 0.0);
            EXPECT_LT(t.zc[i].im, 0.0);
            EXPECT_GT(t.gamma[i].re, 0.0);
            // Waves travel no faster than in free air.
            EXPECT_GE(t.gamma[i].im, kTwoPi * BandCentres[i] / 343.0 * 0.99);
            if (s > 0) {
                EXPECT_GT(t.gamma[i].re, previous.gamma[i].re);
            }
        }
        previous = t;
    }
}

TEST(PorousLayer, ImpedanceIsNormalisedByThePorosity) {
    ComplexSpectrum z95{}, z50{}, g95{}, g50{};
    CalcPorousLayer(Wool(10000, 0.95), z95, g95);
    CalcPorousLayer(Wool(10000, 0.5), z50, g50);
    for (int i = 1; i < kBandCount; ++i) {
        // Impedance goes as one over porosity, so going from 0.95 to 0.5 multiplies it by 1.9:
        // about 1.258 becomes 2.391 at band 17. The scaled value is rounded differently, hence a
        // tolerance here but exact equality for gamma.
        EXPECT_NEAR(z50[i].re, z95[i].re * 0.95 / 0.5, 1e-12 * z50[i].re);
        EXPECT_EQ(g50[i].re, g95[i].re); // propagation does not see the porosity
    }
}

TEST(PorousLayer, StateFormWritesTheStateTables) {
    TPorousState s;
    SetPorousMaterial(s.PorousMaterials[0], {.FlowResistivity = 10000, .Thickness = 0.05});
    CalcPorousLayer(s.PorousMaterials[0], s);
    const Tables t = LayerTables(10000);
    for (int i = 1; i < kBandCount; ++i) {
        // Exact equality is intended: the state form has to give the very same numbers as the form
        // with separate tables, not merely close ones.
        EXPECT_EQ(s.CavityPorousImpedance[i].re, t.zc[i].re);
        EXPECT_EQ(s.CavityPorousTerms[i].im, t.gamma[i].im);
    }
}

TEST(PorousLayer, BadFlowResistivityOrPorosityFailsAndLeavesTheTables) {
    struct Case {
        double sigma, phi;
        const char* message;
    };
    // The last resistivity is positive but subnormal. Dividing a band frequency by it goes beyond
    // the range of a double, so it must be reported as an invalid operation although it is not
    // zero.
    const Case cases[] = {
        {0, 0.95, "Division by zero"},
        {-100, 0.95, "Invalid floating point operation"},
        {10000, 0, "Division by zero"},
        {10000, -0.9, "Invalid floating point operation"},
        {1e-320, 0.95, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigma);
        TPorousState s;
        // Non-zero markers in both tables show that a failure is raised before anything is stored.
        // A bad porosity must be noticed just as early as a bad flow resistivity.
        s.CavityPorousImpedance.fill(ComplexZ(3, 4));
        s.CavityPorousTerms.fill(ComplexZ(5, 6));
        EXPECT_EQ(CalcErrorMessage([&] { CalcPorousLayer(Wool(c.sigma, c.phi), s); }), c.message);
        for (int i = 0; i < kBandCount; ++i) {
            EXPECT_EQ(s.CavityPorousImpedance[i].re, 3);
            EXPECT_EQ(s.CavityPorousTerms[i].im, 6);
        }
    }
}

// --- cavity transfer ----------------------------------------------------------------------

TEST(CavityTransfer, LossMatchesReferenceValues) {
    const Tables t = LayerTables(10000);
    // Leaves of 10 and 12.5 kg/m2, 90 mm cavity.
    const struct {
        int band;
        double tl;
    } cases[] = {{5, 36.651286227852928},
                 {10, 56.152463628840942},
                 {17, 82.522392338439997},
                 {24, 112.88265624775949}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        // The expected losses are in decibels, so the tolerance is absolute rather than relative.
        EXPECT_NEAR(CavityTransferLoss(t.gamma[c.band], BandCentres[c.band], 10, 12.5, 0.09), c.tl,
                    1e-10);
    }
    const Tables t5 = LayerTables(5000);
    EXPECT_NEAR(CavityTransferLoss(t5.gamma[17], 1000, 8, 20, 0.15), 82.623904241557054, 1e-10);
}

TEST(CavityTransfer, SymmetricInTheLeavesAndImprovementIsLossLessMassLaw) {
    const Tables t = LayerTables(20000);
    for (int i = 1; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        const double tl = CavityTransferLoss(t.gamma[i], f, 9.5, 26, 0.1);
        // Swapping the leaves may change the order of the arithmetic, so the two losses are
        // compared with a tolerance instead of for equality.
        EXPECT_NEAR(CavityTransferLoss(t.gamma[i], f, 26, 9.5, 0.1), tl, 1e-9) << i;
        // The mass law subtracted is that of the first leaf alone, with 823.2 being twice 411.6.
        // For 9.5 kg/m2 at 1000 Hz it is about 37.2 dB. The improvement is therefore not
        // symmetric: exchanging 9.5 and 26 changes it by 8.7 dB although the loss stays the same.
        EXPECT_NEAR(CavityTransferImprovement(t.gamma[i], f, 9.5, 26, 0.1),
                    tl - 20.0 * std::log10(kTwoPi * f * 9.5 / 823.2), 1e-12)
            << i;
    }
}

TEST(CavityTransfer, AVeryThickFillStaysFiniteAndGrowsWithItsAttenuation) {
    // alpha d from 300 (sinh in range) to 720 (beyond it): the loss grows by 8.686 dB per
    // neper of the fill.
    const ComplexZ gamma(1000, 50);
    // An attenuation of 1000 Np/m over 0.30 m gives an argument of 300. At 0.72 m it is 720, past
    // the point near 710 where sinh overflows a double, so the loss cannot be formed from sinh
    // directly there.
    const double thin = CavityTransferLoss(gamma, 1000, 10, 10, 0.30);
    const double thick = CavityTransferLoss(gamma, 1000, 10, 10, 0.72);
    EXPECT_TRUE(std::isfinite(thick));
    // The extra 0.42 m adds 420 Np, or about 3648 dB. Both sides of the overflow limit must lie on
    // the same line, so a jump where the calculation changes form would show here.
    EXPECT_NEAR(thick - thin, 20.0 / std::numbers::ln10 * 1000 * 0.42, 1e-7);
    const double thicker = CavityTransferLoss(gamma, 1000, 10, 10, 5.0);
    EXPECT_NEAR(thicker - thick, 20.0 / std::numbers::ln10 * 1000 * 4.28, 1e-6);
}

TEST(CavityTransfer, NonPositiveInputsFail) {
    // A valid propagation constant, so that in the rows using it the failure comes from the other
    // arguments.
    const ComplexZ g(2, 20);
    struct Case {
        ComplexZ gamma;
        double f, m1, m2, d;
        const char* message;
    };
    // Each row spoils a single input. A gamma without attenuation counts as a division by zero
    // even though its phase constant is valid.
    const Case cases[] = {
        {g, 1000, 10, 10, 0, "Division by zero"},
        {g, 1000, 10, 10, -0.1, "Invalid floating point operation"},
        {g, 1000, 0, 10, 0.1, "Division by zero"},
        {g, 1000, 10, -5, 0.1, "Invalid floating point operation"},
        {g, 0, 10, 10, 0.1, "Division by zero"},
        {ComplexZ(0, 20), 1000, 10, 10, 0.1, "Division by zero"},
        {ComplexZ(NAN, 20), 1000, 10, 10, 0.1, "Invalid floating point operation"},
    };
    // Loss and improvement must report the same message for the same input, so callers can switch
    // between them without new error handling.
    for (const Case& c : cases) {
        EXPECT_EQ(CalcErrorMessage([&] { CavityTransferLoss(c.gamma, c.f, c.m1, c.m2, c.d); }),
                  c.message);
        EXPECT_EQ(
            CalcErrorMessage([&] { CavityTransferImprovement(c.gamma, c.f, c.m1, c.m2, c.d); }),
            c.message);
    }
}

// --- reflection loss ----------------------------------------------------------------------

TEST(ReflectionLoss, Values) {
    // The values follow -10 log10(1 - |R|^2) with R = (z - 1) / (z + 1). For z = 3, R is 0.5 and
    // the loss is -10 log10(0.75) = 1.249 dB; z = 1/3 only flips the sign of R and gives the same.
    // For z = 1 + i, |R|^2 is 1/5, which gives 0.969 dB.
    const Tables t = LayerTables(10000);
    const struct {
        ComplexZ zc;
        double db;
    } cases[] = {{ComplexZ(1, 0), 0.0},
                 {ComplexZ(3, 0), 1.2493873660829995},
                 {ComplexZ(1 / 3.0, 0), 1.2493873660829995},
                 {ComplexZ(1, 1), 0.96910013008056414},
                 {t.zc[10], 1.3736470825505029}};
    for (const auto& c : cases) EXPECT_NEAR(ReflectionLoss(c.zc), c.db, 1e-13);
}

TEST(ReflectionLoss, TotalReflectionFails) {
    // With z = -1 the denominator of R is zero. The two cases below have |R| = 1 instead, which
    // leaves the logarithm of zero, so they carry the other message.
    EXPECT_EQ(CalcErrorMessage([] { ReflectionLoss(ComplexZ(-1, 0)); }), "Division by zero");
    EXPECT_EQ(CalcErrorMessage([] { ReflectionLoss(ComplexZ(0, 0)); }),
              "Invalid floating point operation");
    EXPECT_EQ(CalcErrorMessage([] { ReflectionLoss(ComplexZ(0, 2.5)); }),
              "Invalid floating point operation");
}

// --- facing -------------------------------------------------------------------------------

TEST(FacingInsertionLoss, MatchesReferenceValues) {
    struct Case {
        double t;
        bool alone;
        // Starts at band 1, so the entry for band i is il[i - 1].
        double il[27]; // bands 1 to 27
    };
    const Case cases[] = {
        {0.05,
         true,
         {3.102460342410416,  3.2472077992996774, 3.3972312868344069, 3.531543787806139,
          3.6588425820969122, 3.7730918230055416, 3.8616381281698803, 3.9325068977895877,
          3.9920776815839945, 4.0314980510194816, 4.0599986552419818, 4.080722987196761,
          4.0952748429003546, 4.4720838304499519, 4.8488928179995491, 5.2257018055491463,
          5.6025107930987435, 5.9793197806483408, 6.356128768197938,  6.7329377557475352,
          7.1097467432971324, 7.4865557308467297, 7.8633647183963269, 8.2401737059459241,
          8.6169826934955213, 8.9937916810451186, 9.3706006685947158}},
        {0.05,
         false,
         {0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0.66932861918533684,
          1.3386572383706737,
          2.0079858575560105,
          2.6773144767413474,
          3.3466430959266842,
          4.015971715112021,
          4.6853003342973579,
          5.3546289534826947,
          6.0239575726680316,
          6.6932861918533684,
          7.3626148110387053,
          8.0319434302240421,
          8.7012720494093789,
          9.3706006685947158}},
        {0.025,
         true,
         {1.9890007641451496, 2.0222645757340815, 2.0586421856689074, 2.09334565811158,
          2.1286955704467172, 2.1631486043935359, 2.192251399179717,  2.2175951623987437,
          2.2408224997897197, 2.2575101288777683, 2.2704632900235466, 2.2805084108430514,
          2.2879824451482771, 2.2929063726430635, 2.2964539476670521, 2.2989285509467816,
          2.3004741372588405, 2.5409382116733839, 2.7814022860879274, 3.0218663605024708,
          3.2623304349170142, 3.5027945093315577, 3.7432585837461011, 3.9837226581606445,
          4.224186732575188,  4.4646508069897314, 4.7051148814042748}},
    };
    // One set of tables serves all three rows. The thin limit is where a tenth of the wavelength,
    // 0.6283 / Im gamma, still reaches the thickness: at band 17 it is 0.6283 / 23.53 = 0.0267 m,
    // enough for 0.025 m but not for 0.05 m. The 0.05 m rows leave the thin region after band 13
    // and then rise in 14 equal steps to band 27.
    const Tables t = LayerTables(10000);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << (c.alone ? " alone" : " applied"));
        spectrum il{};
        // A marker for band 0, which the calculation must leave as the caller set it.
        il[0] = -3;
        FacingInsertionLoss(t.zc, t.gamma, Facing(c.t, 10000, 36, c.alone), il);
        EXPECT_EQ(il[0], -3);
        for (int i = 1; i < kBandCount; ++i) EXPECT_NEAR(il[i], c.il[i - 1], 1e-12) << i;
    }
}

TEST(FacingInsertionLoss, NotAloneAddsNothingBelowTheThinLimitWhateverItsMass) {
    const Tables t = LayerTables(10000);
    spectrum light{}, heavy{};
    FacingInsertionLoss(t.zc, t.gamma, Facing(0.05, 10000, 10, false), light);
    FacingInsertionLoss(t.zc, t.gamma, Facing(0.05, 10000, 500, false), heavy);
    // Band 13 is the last thin band for 0.05 m of this material.
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(light[i], 0.0) << i;
        EXPECT_EQ(heavy[i], 0.0) << i;
    }
    // The bands above the thin limit must agree too: the line there starts from zero and ends in
    // the thick formula, and neither contains the mass.
    EXPECT_EQ(light, heavy);
}

namespace {
// Tables shaped so that the two limits fall where a test wants them.
Tables SyntheticTables(int k1, int k2, double t) {
    Tables s;
    for (int i = 1; i < kBandCount; ++i) {
        // A tenth of the wavelength is twice t up to band k1 and half t above; the attenuation
        // across t is 2 Np from band k2 and 0.5 Np below.
        const double re = i >= k2 ? 2.0 / t : 0.5 / t;
        const double im = i <= k1 ? 0.5 * 0.6283 / t : 2.0 * 0.6283 / t;
        s.gamma[i] = ComplexZ(re, im);
        // The impedance differs from band to band, so a reflection loss taken from the wrong band
        // would change the result.
        s.zc[i] = ComplexZ(1.0 + 0.1 * i, -0.05 * i);
    }
    return s;
}
} // namespace

TEST(FacingInsertionLoss, ThinAndThickRegionsAreJoinedByAStraightLine) {
    const double t = 0.03;
    const Tables s = SyntheticTables(5, 20, t);
    spectrum il{};
    FacingInsertionLoss(s.zc, s.gamma, Facing(t, 20000, 60, true), il);
    // The flow resistance of the whole sheet relative to that of air: 20000 * 0.03 / 411.6 =
    // 1.458.
    const double a = 20000 * t / 411.6;
    const double b = 60 * t;
    for (int i = 1; i <= 5; ++i) {
        // Mass reactance relative to air, plus one. At band 4 (50 Hz) with 1.8 kg/m2 it is 1.374 +
        // 1 = 2.374, and with a = 1.458 the expected loss is about 3.88 dB.
        const double x = kTwoPi * BandCentres[i] * b / 411.6 + 1.0;
        EXPECT_NEAR(il[i], 10 * std::log10(1 + x * x * a * (4 + a) / (4 * (x * x + a * a))), 1e-13)
            << i;
    }
    for (int i = 20; i < kBandCount; ++i) {
        // 8.69 dB per neper through the thickness plus the reflection loss at both faces. With 2
        // Np across the sheet the attenuation part is 17.38 dB.
        EXPECT_NEAR(il[i], 8.69 * s.gamma[i].re * t + 2 * ReflectionLoss(s.zc[i]), 1e-13) << i;
    }
    for (int i = 6; i < 20; ++i) {
        // The line is straight over the band index, not over frequency: band 10 lies (10 - 5) /
        // 15, a third of the way up.
        EXPECT_NEAR(il[i], il[5] + (il[20] - il[5]) * (i - 5) / 15.0, 1e-12) << i;
    }
}

TEST(FacingInsertionLoss, LimitsWhenNoBandQualifies) {
    const double t = 0.04;
    // No band is thin: every band is first a limp sheet, then the thick bands overwrite.
    {
        Tables s = SyntheticTables(0, 12, t);
        spectrum il{};
        FacingInsertionLoss(s.zc, s.gamma, Facing(t, 10000, 40, true), il);
        const double a = 10000 * t / 411.6;
        const double x = kTwoPi * BandCentres[11] * 40 * t / 411.6 + 1.0;
        // Band 11 is directly below the first thick band and still holds the limp sheet value, so
        // nothing is interpolated when no thin band exists.
        EXPECT_NEAR(il[11], 10 * std::log10(1 + x * x * a * (4 + a) / (4 * (x * x + a * a))),
                    1e-13);
        EXPECT_NEAR(il[12], 8.69 * s.gamma[12].re * t + 2 * ReflectionLoss(s.zc[12]), 1e-13);
    }
    // No band is thick: the last band takes the thick formula, the rest interpolate to it.
    {
        Tables s = SyntheticTables(3, 99, t);
        spectrum il{};
        FacingInsertionLoss(s.zc, s.gamma, Facing(t, 10000, 40, false), il);
        EXPECT_NEAR(il[27], 8.69 * s.gamma[27].re * t + 2 * ReflectionLoss(s.zc[27]), 1e-13);
        EXPECT_EQ(il[3], 0.0);
        // The line runs over the 24 steps from band 3 to band 27. Band 15 is halfway and gets half
        // of the last band's value.
        for (int i = 4; i < 27; ++i) EXPECT_NEAR(il[i], il[27] * (i - 3) / 24.0, 1e-12) << i;
    }
}

TEST(FacingInsertionLoss, BadFacingValuesFailAndLeaveTheOutput) {
    const Tables t = LayerTables(10000);
    // One bad value per facing: negative thickness, negative flow resistivity, density not a
    // number. The tables passed along are valid.
    const TFacingRecord bad[] = {Facing(-0.01, 10000, 36, true), Facing(0.05, -1, 36, true),
                                 Facing(0.05, 10000, NAN, true)};
    for (const TFacingRecord& f : bad) {
        spectrum il;
        il.fill(9);
        EXPECT_EQ(CalcErrorMessage([&] { FacingInsertionLoss(t.zc, t.gamma, f, il); }),
                  "Invalid floating point operation");
        // No band may be written before the facing values have been checked.
        for (double v : il) EXPECT_EQ(v, 9);
    }
    Tables zeroPhase = t;
    // The wavelength is 2 pi over the phase constant, so a zero in a single band is enough to fail
    // the whole calculation.
    zeroPhase.gamma[7].im = 0;
    spectrum il{};
    EXPECT_EQ(CalcErrorMessage([&] {
                  FacingInsertionLoss(zeroPhase.zc, zeroPhase.gamma, Facing(0.05, 10000, 36, true),
                                      il);
              }),
              "Division by zero");
}

TEST(ApplyFacing, AddsTheInsertionLossTo50HzTo5kHzOnly) {
    TPorousState s;
    // The state's facing material supplies the tables, while the facing record supplies thickness,
    // flow resistivity and density. A test has to set both to the same material for the result to
    // match.
    SetPorousMaterial(s.FacingPorousMaterial, {.FlowResistivity = 10000, .Thickness = 0.05});
    const TFacingRecord facing = Facing(0.05, 10000, 36, false);
    const Tables t = LayerTables(10000);
    spectrum il{};
    FacingInsertionLoss(t.zc, t.gamma, facing, il);

    spectrum r;
    // A different value in each band exposes a loss added at a shifted index.
    for (int i = 0; i < kBandCount; ++i) r[i] = 20.0 + i;
    const spectrum before = r;
    ApplyFacing(s, facing, r);
    for (int i = 0; i < kBandCount; ++i) {
        // Bands 4 and 24 are 50 Hz and 5 kHz, both included. The insertion loss is computed for
        // bands 25 to 27 as well but must not reach the result.
        const bool shown = i >= 4 && i <= 24;
        EXPECT_EQ(r[i], shown ? before[i] + il[i] : before[i]) << i;
    }
}

TEST(ApplyFacing, LeavesTheFacingTablesInTheStateNotTheCavitys) {
    TPorousState s;
    SetPorousMaterial(s.PorousMaterials[0], {.FlowResistivity = 5000, .Thickness = 0.09});
    SetPorousMaterial(s.FacingPorousMaterial, {.FlowResistivity = 30000, .Thickness = 0.02});
    // Order matters: ApplyFacing reuses the same state tables, so whatever needs the cavity values
    // has to read them before the facing is applied.
    CalcPorousLayer(s.PorousMaterials[0], s);
    spectrum r{};
    ApplyFacing(s, Facing(0.02, 30000, 80, true), r);
    // Built with a thickness of 0.05 m while the state's facing has 0.02 m. The exact matches
    // below hold only because the tables do not depend on thickness.
    const Tables facingTables = LayerTables(30000);
    for (int i = 1; i < kBandCount; ++i) {
        EXPECT_EQ(s.CavityPorousImpedance[i].re, facingTables.zc[i].re) << i;
        EXPECT_EQ(s.CavityPorousTerms[i].re, facingTables.gamma[i].re) << i;
    }
}

TEST(ApplyFacing, FacingAloneOnZerosIsItsInsertionLoss) {
    TPorousState s;
    SetPorousMaterial(s.FacingPorousMaterial, {.FlowResistivity = 10000, .Thickness = 0.025});
    spectrum r{};
    ApplyFacing(s, Facing(0.025, 10000, 36, true), r);
    // The same numbers as bands 4 and 24 of the 0.025 m case in the reference table for
    // FacingInsertionLoss.
    EXPECT_NEAR(r[4], 2.09334565811158, 1e-12);
    EXPECT_NEAR(r[24], 3.9837226581606445, 1e-12);
    EXPECT_EQ(r[3], 0.0);
    EXPECT_EQ(r[25], 0.0);
}

// A dense or thick facing would add hundreds of decibels (up to the limit of a double for 2 m
// at 10^7 rayl/m): a band it takes above the bound is given the bound and named, a band the
// construction held above it already keeps its value, and every other band is the plain sum.
TEST(ApplyFacing, ABandTheFacingTakesAboveItsBoundIsBoundedAndNamed) {
    const struct {
        const char* What;
        double Thickness, FlowResistivity;
        double Below; // the construction's value in every band
        bool Bounded; // some band but the one above the bound already is bounded
    } cases[] = {
        {"100 mm at 10^6 (59 to 345 dB)", 0.1, 1e6, 20, true},
        {"2 m at 10^5", 2.0, 1e5, 60, true},
        {"2 m at 10^7 (up to 21625 dB)", 2.0, 1e7, 0, true},
        {"a thick dense rock wool", 0.4, 1e5, 20, true},
        {"a mineral wool", 0.1, 20000, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TPorousState s;
        SetPorousMaterial(s.FacingPorousMaterial,
                          {.FlowResistivity = c.FlowResistivity, .Thickness = c.Thickness});
        // Not alone, so thin bands gain nothing and the bound is reached only through the
        // interpolated and thick bands.
        const TFacingRecord facing = Facing(c.Thickness, c.FlowResistivity, 40, false);
        const Tables t = LayerTables(c.FlowResistivity);
        spectrum il{};
        FacingInsertionLoss(t.zc, t.gamma, facing, il);
        spectrum r;
        r.fill(c.Below);
        r[10] = 160; // above the bound without the facing
        const spectrum before = r;
        // The returned list holds band indices, which is how a caller learns which values are the
        // bound and not a calculated sum.
        const std::vector<int> bounded = ApplyFacing(s, facing, r);
        // Band 10 is left out of the count because it starts above the bound and can be named in
        // any case.
        EXPECT_EQ(std::count_if(bounded.begin(), bounded.end(), [](int b) { return b != 10; }) > 0,
                  c.Bounded);
        for (int i = 4; i <= 24; ++i) {
            const bool named = std::find(bounded.begin(), bounded.end(), i) != bounded.end();
            const double sum = before[i] + il[i];
            // The value is neither raised by the facing nor pulled down to the bound. It is named
            // only if the facing would have added something, so a zero insertion loss leaves it
            // off the list.
            if (i == 10 && sum > kFacingBandBound) {
                EXPECT_EQ(r[i], 160);
                EXPECT_EQ(named, il[i] > 0);
            } else if (sum > kFacingBandBound) {
                EXPECT_EQ(r[i], kFacingBandBound) << i;
                EXPECT_TRUE(named) << i;
            } else {
                EXPECT_EQ(r[i], sum) << i;
                EXPECT_FALSE(named) << i;
            }
        }
    }
}

// A zero flow resistivity gives the same message here as in the layer calculation, and the
// caller's spectrum must come through untouched in every band.
TEST(ApplyFacing, AFacingWithoutFlowResistivityFailsAndLeavesTheResult) {
    TPorousState s;
    SetPorousMaterial(s.FacingPorousMaterial, {.FlowResistivity = 0, .Thickness = 0.025});
    spectrum r;
    r.fill(33);
    EXPECT_EQ(CalcErrorMessage([&] { ApplyFacing(s, Facing(0.025, 0, 36, true), r); }),
              "Division by zero");
    for (double v : r) EXPECT_EQ(v, 33);
}

// --- frame element depth ------------------------------------------------------------------

TEST(FrameElementDepth, EveryCode) {
    // Codes 0 to 19, as the frame groups set them.
    const double depths[20] = {0,     0,     0.025, 0.012, 0.012, 0, 0, 0.07, 0, 0,
                               0.034, 0.034, 0,     0,     0,     0, 0, 0,    0, 0};
    for (int code = 0; code < 20; ++code) {
        // Exact comparison, since the depths are fixed constants in metres and not the result of a
        // calculation.
        EXPECT_EQ(FrameElementDepth(static_cast<std::uint8_t>(code)), depths[code]) << code;
    }
    // Codes beyond the table have no depth and must give zero rather than an error.
    for (int code = 20; code < 128; ++code) {
        EXPECT_EQ(FrameElementDepth(static_cast<std::uint8_t>(code)), 0.0) << code;
    }
    // Only the low 7 bits count.
    for (int code = 0; code < 128; ++code) {
        // Setting the top bit must change nothing: 0x82 is read as code 2 and gives 0.025.
        EXPECT_EQ(FrameElementDepth(static_cast<std::uint8_t>(code | 0x80)),
                  FrameElementDepth(static_cast<std::uint8_t>(code)))
            << code;
    }
}
