// Leak record, Gomperts and Mechel leak models, transmission and combination by area.
// Reference values were computed independently from the model equations in double
// precision.
#include "leaks.h"
#include "ratings.h"

#include "units.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sorvo;

namespace {

TAbsorptionEntry Absorber(const char* name, double thickness, double sigma) {
    TAbsorptionEntry a;
    a.Description = name;
    a.Thickness = thickness;
    a.FlowResistivity = sigma;
    a.Density = 36;
    return a;
}

// The leak of the program's start-up.
TLeakageParameters StartUpLeak() {
    TLeakageParameters leak;
    InitLeakageParameters(leak, 0.05, 0.0001, 4.7, 0.05, 0.0001,
                          Absorber("Glass wool 10 kg/m3", 0.05, 10000));
    return leak;
}

TPartitionRecord Partition(double height, double length) {
    TPartitionRecord p;
    p.Height = height;
    p.Length = length;
    return p;
}

struct BandValue {
    int band;
    double value;
};

void ExpectBands(const spectrum& actual, const std::vector<BandValue>& expected, double tol) {
    for (const BandValue& e : expected)
        EXPECT_NEAR(actual[e.band], e.value, tol) << "band " << e.band;
}

void ExpectAllFinite(const spectrum& s) {
    for (int i = 0; i < kBandCount; ++i) EXPECT_TRUE(std::isfinite(s[i])) << "band " << i;
}

} // namespace

// --- Record and tables ----------------------------------------------------------------

TEST(LeakRecord, InitSetsDefaultsAndKeepsTheDialogCopies) {
    TLeakageParameters leak;
    leak.LeakType = LeakSlit;
    leak.ApertureModel = LeakModelMechel;
    leak.SlitModel = LeakModelMechel;
    leak.AperturePositionItem = 2;
    leak.SlitPositionItem = 1;
    leak.APosition = 2;
    leak.SPosition = 1;
    leak.LeakSealed = true;
    leak.mass1 = 0.4;
    leak.mass2 = 0.6;
    leak.ApertureFill = {0.4, 0.6, true, Absorber("Old", 0.02, 3000)};
    leak.SlitFill = {0.1, 0.2, true, Absorber("Old", 0.02, 3000)};
    leak.SlitFill.Absorber.Density = 99;

    InitLeakageParameters(leak, 0.01, 0.0001, 4.7, 0.02, 0.0003,
                          Absorber("Rock wool", 0.075, 20000));

    EXPECT_EQ(leak.slitdepth, 0.01);
    EXPECT_EQ(leak.height, 0.0001);
    EXPECT_EQ(leak.length, 4.7);
    EXPECT_EQ(leak.aperturedepth, 0.02);
    EXPECT_EQ(leak.radius, 0.0003);
    EXPECT_EQ(leak.LeakType, LeakAperture);
    EXPECT_EQ(leak.ApertureModel, LeakModelGomperts);
    EXPECT_EQ(leak.SlitModel, LeakModelGomperts);
    EXPECT_EQ(leak.AperturePositionItem, 0);
    EXPECT_EQ(leak.SlitPositionItem, 0);
    // What the dialogs last confirmed stays.
    EXPECT_EQ(leak.APosition, 2);
    EXPECT_EQ(leak.SPosition, 1);
    EXPECT_TRUE(leak.LeakSealed);
    EXPECT_EQ(leak.mass1, 0.4);
    EXPECT_EQ(leak.mass2, 0.6);
    for (const TLeakFill* fill : {&leak.ApertureFill, &leak.SlitFill}) {
        EXPECT_FALSE(fill->Sealed);
        EXPECT_EQ(fill->Mass1, 0.0);
        EXPECT_EQ(fill->Mass2, 0.0);
        EXPECT_EQ(fill->Absorber.Description, "Rock wool");
        EXPECT_EQ(fill->Absorber.Thickness, 0.075);
        EXPECT_EQ(fill->Absorber.FlowResistivity, 20000);
    }
    // Fields of the fill's absorber the models do not use are left alone.
    EXPECT_EQ(leak.SlitFill.Absorber.Density, 99);
}

TEST(LeakRecord, OutOfRangeIndexesMapToDefaults) {
    TLeakageParameters leak = StartUpLeak();
    leak.LeakType = 2;
    leak.ApertureModel = 5;
    leak.SlitModel = 255;
    leak.APosition = 3;
    leak.SPosition = 2;
    leak.AperturePositionItem = -1;
    leak.SlitPositionItem = 7;
    NormaliseLeakageParameters(leak);
    EXPECT_EQ(leak.LeakType, LeakAperture);
    EXPECT_EQ(leak.ApertureModel, LeakModelGomperts);
    EXPECT_EQ(leak.SlitModel, LeakModelGomperts);
    EXPECT_EQ(leak.APosition, 0);
    EXPECT_EQ(leak.SPosition, 0);
    EXPECT_EQ(leak.AperturePositionItem, 0);
    EXPECT_EQ(leak.SlitPositionItem, 0);

    // Values in range are kept.
    TLeakageParameters ok = StartUpLeak();
    ok.LeakType = LeakSlit;
    ok.SlitModel = LeakModelMechel;
    ok.APosition = 2;
    ok.SPosition = 1;
    ok.AperturePositionItem = 2;
    ok.SlitPositionItem = 1;
    TLeakageParameters copy = ok;
    NormaliseLeakageParameters(copy);
    EXPECT_EQ(copy, ok);
}

TEST(LeakRecord, AStaleKindComputesTheDefaultAperture) {
    TLeakageParameters stale = StartUpLeak();
    stale.LeakType = 9;
    stale.ApertureModel = 4;
    TLeakModelState state;
    CalcLeakTL(stale, state, Partition(2.7, 4));
    TLeakageParameters fresh = StartUpLeak();
    TLeakModelState state2;
    CalcLeakTL(fresh, state2, Partition(2.7, 4));
    EXPECT_EQ(stale.LeakTL, fresh.LeakTL);
    EXPECT_DOUBLE_EQ(stale.LeakArea, kPi * 1e-8);
}

TEST(LeakTables, FineFrequenciesAreThreePerBandCentredOnTheBand) {
    ASSERT_EQ(LeakFineFrequencies.size(), 87u);
    EXPECT_EQ(LeakFineFrequencies[1], 16.0);
    for (int b = 0; b < kBandCount; ++b)
        EXPECT_EQ(LeakFineFrequencies[3 * (b + 1) + 1], BandCentres[b]) << "band " << b;
    for (int j = 1; j < kLeakFineCount; ++j)
        EXPECT_LT(LeakFineFrequencies[j - 1], LeakFineFrequencies[j]);
    EXPECT_EQ(LeakFineFrequencies[86], 10833.0);
}

TEST(LeakTables, WavenumbersAndPositionFromTheDialogItem) {
    TLeakageParameters leak = StartUpLeak();
    TLeakModelState state;
    leak.AperturePositionItem = 2;
    leak.SlitPositionItem = 1;
    CalcLeakWavenumbers(leak, state);
    EXPECT_DOUBLE_EQ(state.LeakBandWavelengths[17], 0.343);
    EXPECT_NEAR(state.LeakBandWavenumbers[17], 2 * kPi * 1000 / 343, 1e-12);
    EXPECT_NEAR(state.LeakFineWavenumbers[0], 2 * kPi * 14.8 / 343, 1e-12);
    EXPECT_NEAR(state.LeakFineWavelengths[86], 343 / 10833.0, 1e-15);
    // An aperture takes its position from the aperture item only.
    EXPECT_EQ(leak.APosition, 2);
    EXPECT_EQ(leak.SPosition, 0);

    leak.LeakType = LeakSlit;
    CalcLeakWavenumbers(leak, state);
    EXPECT_EQ(leak.SPosition, 1);

    // An item outside the group leaves the position as it was.
    leak.SlitPositionItem = 4;
    CalcLeakWavenumbers(leak, state);
    EXPECT_EQ(leak.SPosition, 1);
}

TEST(LeakModelState, StartsWithTheMiddlePositionFactors) {
    const TLeakModelState state;
    EXPECT_EQ(state.GompertsAperturePositionFactor, 2.0);
    EXPECT_EQ(state.GompertsSlitPositionFactor, 1.0);
    const TLeakageParameters leak;
    EXPECT_EQ(leak.AperturePositionFactor, 1.0);
    EXPECT_EQ(leak.SlitPositionFactor, 1.0);
}

// --- Gomperts -------------------------------------------------------------------------

TEST(GompertsAperture, StartUpLeakValues) {
    TLeakageParameters leak = StartUpLeak();
    TLeakModelState state;
    const TLeakCalcOutcome out = CalcLeakTL(leak, state, Partition(2.7, 4.0));
    EXPECT_FALSE(out.SlitHeightCapped);
    const spectrum expected = {
        47.98681317152191,  47.98653811892578,  47.98608916805257,  47.98534619299862,
        47.98424589478074,  47.98244984380961,  47.97947729140097,  47.97507457371801,
        47.96819353879358,  47.955985801151215, 47.938350470795896, 47.910766502190384,
        47.865667679349684, 47.79082765764113,  47.67951920894703,  47.496587963085844,
        47.19036036561589,  46.72851101916586,  45.98546037580832,  44.59538500171887,
        42.387674271560044, 38.23512008778431,  26.520201791201075, 30.81649747817305,
        34.68241633170229,  26.253147955921456, 29.514680327807945, 16.083455782420824};
    for (int i = 0; i < kBandCount; ++i) EXPECT_NEAR(leak.LeakTL[i], expected[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(leak.LeakArea, kPi * 0.0001 * 0.0001);
    EXPECT_DOUBLE_EQ(leak.PartitionArea, 10.8);
    EXPECT_EQ(state.GompertsAperturePositionFactor, 2.0);
    EXPECT_EQ(state.GompertsApertureShape, 16);
    // ka is small in every band: the end correction is 0.8217 a throughout.
    for (double e : state.ApertureEndCorrections) EXPECT_DOUBLE_EQ(e, 0.8217 * 0.0001);
}

TEST(GompertsAperture, PositionsAndEndCorrectionRanges) {
    struct Case {
        double a, d;
        std::uint8_t item;
        double p;
        std::vector<BandValue> tl;
    };
    const std::vector<Case> cases = {
        {0.005,
         0.1,
         1,
         1.0,
         {{0, 14.66305403},
          {4, 14.65120684},
          {10, 14.43853122},
          {17, 8.01436609},
          {24, -9.366088401},
          {27, -5.197476087}}},
        {0.005,
         0.1,
         2,
         0.5,
         {{0, 8.64245449},
          {4, 8.630609262},
          {10, 8.417967915},
          {17, 1.996160419},
          {24, -11.50456359},
          {27, -5.250189323}}},
        {0.001,
         0.01,
         2,
         0.5,
         {{0, 3.259770981}, {9, 3.258165418}, {18, 3.159993838}, {27, -4.477485585}}},
    };
    for (const Case& c : cases) {
        TLeakageParameters leak = StartUpLeak();
        leak.radius = c.a;
        leak.aperturedepth = c.d;
        leak.AperturePositionItem = c.item;
        TLeakModelState state;
        CalcLeakTL(leak, state, Partition(2.7, 4));
        EXPECT_EQ(leak.APosition, c.item);
        EXPECT_EQ(state.GompertsAperturePositionFactor, c.p);
        ExpectBands(leak.LeakTL, c.tl, 1e-7);
    }

    // The end-correction coefficient steps with ka at 0.125, 0.375, 0.75, 1.25 and 1.75.
    TLeakageParameters big = StartUpLeak();
    big.radius = 0.05;
    TLeakModelState state;
    CalcLeakWavenumbers(big, state);
    spectrum e{};
    GompertsApertureEndCorrection(big, state, e);
    const double coeffs[] = {0.8217, 0.798, 0.739, 0.606, 0.503, 0.428};
    const double limits[] = {0.125, 0.375, 0.75, 1.25, 1.75, 1e9};
    for (int i = 0; i < kBandCount; ++i) {
        const double ka = state.LeakBandWavenumbers[i] * 0.05;
        int r = 0;
        while (ka >= limits[r]) ++r;
        EXPECT_DOUBLE_EQ(e[i], 0.05 * coeffs[r]) << "band " << i << " ka " << ka;
    }
    EXPECT_DOUBLE_EQ(e[0], 0.05 * 0.8217);
    EXPECT_DOUBLE_EQ(e[27], 0.05 * 0.428);
}

TEST(GompertsAperture, ResonanceGivesANegativeLeakTL) {
    // d + 2e = half a wavelength at 1 kHz: the aperture transmits more than its own area.
    TLeakageParameters leak = StartUpLeak();
    leak.radius = 0.005;
    leak.aperturedepth = 0.343 / 2 - 2 * 0.8217 * 0.005;
    TLeakModelState state;
    CalcLeakTL(leak, state, Partition(2.7, 4));
    EXPECT_NEAR(leak.LeakTL[16], 12.096652614708532, 1e-7);
    EXPECT_NEAR(leak.LeakTL[17], -26.78348443067971, 1e-6);
    EXPECT_NEAR(leak.LeakTL[18], 9.871943117869705, 1e-7);
}

// A hole of 0.1 mm radius and depth (the leak panel's fallback depth) is far below every
// wavelength: its TL is finite at every position, and a deeper hole of the same radius
// insulates better in every band, as it does for the sizes around it.
TEST(GompertsAperture, ATinyShallowHoleHasAFiniteTL) {
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE(position);
        spectrum previous{};
        bool first = true;
        for (double depth : {0.0001, 0.0002, 0.0005}) {
            TLeakageParameters leak = StartUpLeak();
            leak.AperturePositionItem = position;
            leak.radius = 0.0001;
            leak.aperturedepth = depth;
            TLeakModelState state;
            ASSERT_NO_THROW(CalcLeakTL(leak, state, Partition(2.7, 4))) << depth;
            ExpectAllFinite(leak.LeakTL);
            if (!first) {
                for (int i = 0; i < kBandCount; ++i) EXPECT_GT(leak.LeakTL[i], previous[i]) << i;
            }
            previous = leak.LeakTL;
            first = false;
        }
    }
}

TEST(GompertsSlit, Values) {
    struct Case {
        double h, d, l;
        std::uint8_t item;
        double p;
        std::vector<BandValue> tl;
    };
    const std::vector<Case> cases = {
        {0.0001,
         0.05,
         4.7,
         0,
         1.0,
         {{0, 6.664406402},
          {4, 10.64830222},
          {10, 13.61237083},
          {17, 19.35817892},
          {24, 13.94468622},
          {27, 6.108980872}}},
        {0.002,
         0.05,
         1.0,
         1,
         0.5,
         {{0, -11.66248391},
          {4, -7.755641545},
          {10, -1.913943679},
          {17, 0.5912378925},
          {24, -4.68330934},
          {27, -8.957829792}}},
    };
    for (const Case& c : cases) {
        TLeakageParameters leak = StartUpLeak();
        leak.LeakType = LeakSlit;
        leak.height = c.h;
        leak.slitdepth = c.d;
        leak.length = c.l;
        leak.SlitPositionItem = c.item;
        TLeakModelState state;
        CalcLeakTL(leak, state, Partition(2.7, 4));
        EXPECT_EQ(state.GompertsSlitPositionFactor, c.p);
        EXPECT_EQ(state.GompertsSlitShape, 8);
        ExpectBands(leak.LeakTL, c.tl, 1e-7);
        EXPECT_DOUBLE_EQ(leak.LeakArea, c.h * c.l);
        // The 20 Hz band takes its end corrections from 18.6, 20 and 21.6 Hz.
        const double K = state.LeakFineWavenumbers[3] * c.h;
        EXPECT_NEAR(state.SlitEndCorrections[3], (std::log10(8 / K) - 0.57722) / kPi, 1e-12);
    }
}

TEST(GompertsSlit, ThreeDecibelsBelowTheLengthModeAndBelowOneKilohertz) {
    auto slitTL = [](double length) {
        TLeakageParameters leak = StartUpLeak();
        leak.LeakType = LeakSlit;
        leak.length = length;
        TLeakModelState state;
        // An element large enough to hold the longest slit.
        CalcLeakTL(leak, state, Partition(1e3, 1e3));
        return leak.LeakTL;
    };
    const spectrum none = slitTL(1e6); // 343/l far below every band
    const spectrum l47 = slitTL(4.7);  // 343/4.7 = 73 Hz
    const spectrum l02 = slitTL(0.2);  // 1715 Hz, but capped at 1 kHz
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_NEAR(l47[i] - none[i], i <= 5 ? 3.0 : 0.0, 1e-12) << "band " << i;  // 20..63 Hz
        EXPECT_NEAR(l02[i] - none[i], i <= 16 ? 3.0 : 0.0, 1e-12) << "band " << i; // ..800 Hz
    }
}

// --- Mechel ---------------------------------------------------------------------------

TEST(MechelRadiation, SeriesAndLargeArgumentFormsMeetAtFive) {
    EXPECT_NEAR(MechelRadiationResistance(5.0), 1.1310316550365862, 1e-9);
    EXPECT_NEAR(MechelRadiationResistance(std::nextafter(5.0, 6.0)), 1.1254084123586696, 1e-9);
    EXPECT_NEAR(MechelRadiationReactance(5.0), 0.32312477831762576, 1e-9);
    EXPECT_NEAR(MechelRadiationReactance(std::nextafter(5.0, 6.0)), 0.3315481108801727, 1e-9);
    // Small arguments: the first two terms x^2/8 - x^4/192 and (4/pi)(x/3 - x^3/45).
    const double x = 1e-3;
    EXPECT_NEAR(MechelRadiationResistance(x), x * x / 8 - x * x * x * x / 192, 1e-20);
    EXPECT_NEAR(MechelRadiationReactance(x), 4 / kPi * (x / 3 - x * x * x / 45), 1e-18);
    // The series stays bounded and agrees with 1 - 2 J1(x)/x where both are known.
    EXPECT_NEAR(MechelRadiationResistance(2.0), 1 - 2 * 0.5767248077568734 / 2, 1e-9);
}

TEST(MechelRadiation, SeriesAreSummedToTheEndRule) {
    // The plain series, every term up to the first factor below 1e-7.
    auto resistance = [](double x) {
        double term = x * x / 8, sum = term;
        for (int n = 1; n <= 10000; ++n) {
            const double factor = -x * x / (4.0 * (n + 1) * (n + 2));
            term *= factor;
            sum += term;
            if (std::fabs(factor) < 1e-7) break;
        }
        return sum;
    };
    auto reactance = [](double x) {
        double term = x / 3, sum = term;
        for (int n = 1; n <= 10000; ++n) {
            const double factor = -x * x / ((2.0 * n + 1) * (2.0 * n + 3));
            term *= factor;
            sum += term;
            if (std::fabs(factor) < 1e-7) break;
        }
        return 4 / kPi * sum;
    };
    for (double x = 1e-6; x <= 5.0; x *= 1.07) {
        EXPECT_EQ(MechelRadiationResistance(x), resistance(x)) << x;
        EXPECT_EQ(MechelRadiationReactance(x), reactance(x)) << x;
    }
    EXPECT_EQ(MechelRadiationResistance(5.0), resistance(5.0));
    EXPECT_EQ(MechelRadiationReactance(5.0), reactance(5.0));
}

TEST(MechelFill, FlowParameterAndBranches) {
    TLeakFill fill{0, 0, false, Absorber("Fill", 0.05, 10000)};
    TLeakageParameters leak = StartUpLeak();
    TLeakModelState state;
    CalcLeakWavenumbers(leak, state);
    TLeakFillModel model;
    MechelAbsorberFill(fill, state.LeakBandWavenumbers, model);
    EXPECT_EQ(model.RhoC, 404.74);
    EXPECT_EQ(model.Absorber.Description, "Fill");
    EXPECT_DOUBLE_EQ(model.X[0], 1.18 * 20 / 10000);
    EXPECT_DOUBLE_EQ(model.X[27], 1.18 * 10000 / 10000);
    // At X = 1.18 both parts come from the power-law forms.
    const double X = 1.18;
    EXPECT_NEAR(model.Gamma[27].re, state.LeakBandWavenumbers[27] * 0.208 * std::pow(X, -0.619),
                1e-9);
    EXPECT_NEAR(model.Gamma[27].im,
                state.LeakBandWavenumbers[27] * (1 + 0.109 * std::pow(X, -0.673)), 1e-9);
    EXPECT_NEAR(model.Zc[27].re, 404.74 * (1 + 0.0608 * std::pow(X, -0.717)), 1e-9);
    EXPECT_NEAR(model.Zc[27].im, -404.74 * 0.132 * std::pow(X, -0.66), 1e-9);
    // A fill without flow resistivity cannot be computed.
    fill.Absorber.FlowResistivity = 0;
    try {
        MechelAbsorberFill(fill, state.LeakBandWavenumbers, model);
        FAIL();
    } catch (const LeakInputError& e) {
        EXPECT_EQ(e.Which, LeakDimension::FlowResistivity);
        EXPECT_STREQ(e.what(), "Flow resistivity must be greater than zero");
    }
}

TEST(MechelAperture, Values) {
    struct Case {
        std::uint8_t item;
        double m1, m2, sigma, p;
        std::vector<BandValue> tl;
    };
    const std::vector<Case> cases = {
        {0,
         0,
         0,
         10000,
         1,
         {{0, 49.04198909},
          {4, 41.08369748},
          {10, 29.69402239},
          {17, 17.48394087},
          {24, 6.319810471},
          {27, 9.002703625}}},
        // The corner is P = 4 here, where the Gomperts aperture takes 0.5.
        {2,
         0.5,
         1.0,
         5000,
         4,
         {{0, 26.85523931},
          {4, 23.48485229},
          {10, 20.20340272},
          {17, 34.24043519},
          {24, 53.31088749},
          {27, 61.43177538}}},
    };
    for (const Case& c : cases) {
        TLeakageParameters leak = StartUpLeak();
        leak.radius = 0.005;
        leak.aperturedepth = 0.05;
        leak.ApertureModel = LeakModelMechel;
        leak.AperturePositionItem = c.item;
        leak.ApertureFill = {c.m1, c.m2, c.m1 > 0, Absorber("Fill", 0.05, c.sigma)};
        // The slit's fill must not be used for an aperture.
        leak.SlitFill = {3, 3, true, Absorber("Other", 0.05, 90000)};
        TLeakModelState state;
        CalcLeakTL(leak, state, Partition(2.7, 4));
        EXPECT_EQ(leak.AperturePositionFactor, c.p);
        EXPECT_EQ(state.ApertureModelState.Theta, 0.0);
        ExpectBands(leak.LeakTL, c.tl, 1e-7);
        const TApertureModelState& s = state.ApertureModelState;
        if (c.m1 == 0) {
            for (int i = 0; i < kBandCount; ++i) {
                EXPECT_EQ(s.Z1[i].re, s.Zrad[i].re);
                EXPECT_EQ(s.Z1[i].im, s.Zrad[i].im);
                EXPECT_EQ(s.Z2[i].im, s.Zrad[i].im);
            }
        } else {
            const double omega = 2 * kPi * BandCentres[10];
            EXPECT_NEAR(s.Z2[10].im - s.Zrad[10].im, omega * c.m2, 1e-9);
        }
    }
}

TEST(MechelSlit, Values) {
    struct Case {
        double h, d;
        std::uint8_t item;
        double m1, m2, sigma, p;
        std::vector<BandValue> tl;
    };
    const std::vector<Case> cases = {
        {0.001,
         0.05,
         0,
         0,
         0,
         10000,
         1,
         {{0, 35.50167468},
          {4, 31.52294545},
          {10, 25.83452467},
          {17, 20.16419245},
          {24, 13.16510166},
          {27, 11.4527443}}},
        {0.002,
         0.1,
         1,
         0.2,
         0.3,
         20000,
         2,
         {{0, 32.48834077},
          {4, 28.49362873},
          {10, 22.30652072},
          {17, 19.16009856},
          {24, 33.99760296},
          {27, 41.1728546}}},
    };
    for (const Case& c : cases) {
        TLeakageParameters leak = StartUpLeak();
        leak.LeakType = LeakSlit;
        leak.SlitModel = LeakModelMechel;
        leak.height = c.h;
        leak.slitdepth = c.d;
        leak.length = 1.0;
        leak.SlitPositionItem = c.item;
        leak.SlitFill = {c.m1, c.m2, c.m1 > 0, Absorber("Fill", 0.05, c.sigma)};
        leak.ApertureFill = {3, 3, true, Absorber("Other", 0.05, 90000)};
        TLeakModelState state;
        const TLeakCalcOutcome out = CalcLeakTL(leak, state, Partition(2.7, 4));
        EXPECT_FALSE(out.SlitHeightCapped);
        EXPECT_EQ(leak.SlitPositionFactor, c.p);
        const TSlitModelState& s = state.SlitModelState;
        EXPECT_DOUBLE_EQ(s.Theta, kPi / 4);
        EXPECT_DOUBLE_EQ(s.Theta2, kPi / 4);
        EXPECT_EQ(s.Phi, 0.0);
        ExpectBands(leak.LeakTL, c.tl, 1e-7);
        if (c.m1 == 0) {
            for (int i = 0; i < kBandCount; ++i) {
                EXPECT_EQ(s.ZA[i].re, s.WR[i]);
                EXPECT_EQ(s.ZA[i].im, s.ZB[i].im);
            }
        }
    }
}

TEST(MechelModels, WellInsulatingLeaksGiveAHighFiniteTL) {
    // A 5 mm hole through 300 mm of dense fill transmits less than the complex type's
    // zero tolerance: its TL is high, not a division by zero.
    TLeakageParameters hole = StartUpLeak();
    hole.radius = 0.005;
    hole.aperturedepth = 0.3;
    hole.ApertureModel = LeakModelMechel;
    hole.ApertureFill.Absorber.FlowResistivity = 50000;
    TLeakModelState state;
    CalcLeakTL(hole, state, Partition(2.7, 4));
    ExpectBands(hole.LeakTL,
                {{0, 79.9431143},
                 {10, 80.90115325},
                 {17, 112.7327293},
                 {24, 182.1943926},
                 {27, 236.0619733}},
                1e-6);

    // A metre-deep slit: |Den| far beyond the square root of the largest double.
    TLeakageParameters slit = StartUpLeak();
    slit.LeakType = LeakSlit;
    slit.SlitModel = LeakModelMechel;
    slit.height = 0.001;
    slit.slitdepth = 1.0;
    slit.length = 1.0;
    slit.SlitFill.Absorber.FlowResistivity = 1e6;
    CalcLeakTL(slit, state, Partition(2.7, 4));
    ExpectBands(slit.LeakTL,
                {{0, 128.8679375},
                 {10, 281.0691257},
                 {17, 571.7490629},
                 {24, 1223.016979},
                 {27, 1696.3674}},
                1e-5);
    spectrum R;
    R.fill(40);
    CombineLeakWithPartition(slit, R);
    for (double v : R) EXPECT_NEAR(v, 40 + 10 * std::log10((10.8 + 0.001) / 10.8), 1e-9);
}

// A deep leak, or one with a dense fill, attenuates beyond the range of a double (a 0.3 m
// aperture at 10^7 rayl/m ended in a division by zero, an aperture deeper than about 7 m or a
// slit deeper than 20 m in an overflow). Its loss is calculated as a level: it grows with the
// depth as the fill's attenuation says, on both sides of where the plain form gives out, and
// beside the element the leak adds nothing but its area.
TEST(MechelModels, AFillThatAttenuatesBeyondTheRangeOfADoubleIsCalculated) {
    const struct {
        const char* What;
        std::uint8_t Type;
        double Depth, Deeper, FlowResistivity;
    } cases[] = {
        {"aperture, dense fill", LeakAperture, 0.2, 0.3, 1e7},
        {"aperture, deep", LeakAperture, 6, 8, 10000},
        {"slit, deep", LeakSlit, 18, 25, 10000},
        {"slit, deep and dense", LeakSlit, 0.5, 100, 1e7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto run = [&c](double depth, TLeakModelState& state) {
            TLeakageParameters leak = StartUpLeak();
            leak.LeakType = c.Type;
            leak.ApertureModel = LeakModelMechel;
            leak.SlitModel = LeakModelMechel;
            leak.radius = 0.005;
            leak.height = 0.001;
            leak.length = 1.0;
            leak.aperturedepth = leak.slitdepth = depth;
            leak.ApertureFill.Absorber.FlowResistivity = c.FlowResistivity;
            leak.SlitFill.Absorber.FlowResistivity = c.FlowResistivity;
            CalcLeakTL(leak, state, Partition(2.7, 4));
            return leak;
        };
        TLeakModelState state;
        const TLeakageParameters shallow = run(c.Depth, state);
        const TLeakageParameters deep = run(c.Deeper, state);
        ExpectAllFinite(deep.LeakTL);
        // 20 log10 |e^(Gamma d)| for the aperture's tau, 10 log10 of it at 45 degrees for
        // the slit's.
        const double perNeper =
            c.Type == LeakAperture ? 20 / std::log(10.0) : 10 / std::log(10.0) * std::cos(kPi / 4);
        for (int i = 0; i < kBandCount; ++i) {
            const double alpha = state.LeakFillModel.Gamma[i].re;
            const double alongDepth = c.Type == LeakAperture ? alpha : alpha * std::cos(kPi / 4);
            // Where the shallower leak still feels its far end, the growth is not yet straight.
            if (alongDepth * c.Depth < 20) continue;
            const double growth = perNeper * alpha * (c.Deeper - c.Depth);
            EXPECT_NEAR(deep.LeakTL[i] - shallow.LeakTL[i], growth, 1e-9 * growth) << "band " << i;
        }
        spectrum R;
        R.fill(40);
        CombineLeakWithPartition(deep, R);
        const double area = deep.LeakArea;
        for (double v : R) EXPECT_NEAR(v, 40 + 10 * std::log10((10.8 + area) / 10.8), 1e-9);
    }
}

TEST(MechelSlit, HeightAboveTheLimitIsCappedOnce) {
    TLeakageParameters leak = StartUpLeak();
    leak.LeakType = LeakSlit;
    leak.SlitModel = LeakModelMechel;
    leak.height = 0.025;
    leak.length = 2.0;
    TLeakModelState state;
    TLeakCalcOutcome out = CalcLeakTL(leak, state, Partition(2.7, 4));
    EXPECT_TRUE(out.SlitHeightCapped);
    EXPECT_EQ(leak.height, 0.02);
    // The whole result is that of the capped slit, its area included.
    EXPECT_DOUBLE_EQ(leak.LeakArea, 0.04);
    ExpectAllFinite(leak.LeakTL);
    const spectrum first = leak.LeakTL;
    out = CalcLeakTL(leak, state, Partition(2.7, 4));
    EXPECT_FALSE(out.SlitHeightCapped);
    EXPECT_EQ(leak.LeakTL, first);

    // The limit itself is allowed.
    leak.height = 0.021;
    EXPECT_FALSE(CalcLeakTL(leak, state, Partition(2.7, 4)).SlitHeightCapped);
    EXPECT_EQ(leak.height, 0.021);
    ExpectAllFinite(leak.LeakTL);

    // The Gomperts slit has no such limit.
    leak.SlitModel = LeakModelGomperts;
    leak.height = 0.025;
    EXPECT_FALSE(CalcLeakTL(leak, state, Partition(2.7, 4)).SlitHeightCapped);
    EXPECT_EQ(leak.height, 0.025);
}

TEST(MechelSlit, CappedHeightInDisplayUnits) {
    const TUnitSystem metric = SetUnitSystem(0);
    EXPECT_EQ(SlitHeightFieldText(metric, '.'), "20.000");
    const TUnitSystem imperial = SetUnitSystem(1);
    EXPECT_EQ(SlitHeightFieldText(imperial, ','), "0,787");
}

// --- Errors ---------------------------------------------------------------------------

TEST(LeakErrors, DimensionsMustBeGreaterThanZero) {
    struct Case {
        std::uint8_t type;
        std::uint8_t model;
        double TLeakageParameters::*field;
        double value;
        LeakDimension which;
        const char* message;
    };
    const double nan = std::nan("");
    const std::vector<Case> cases = {
        {LeakAperture, 0, &TLeakageParameters::radius, 0, LeakDimension::ApertureRadius,
         "Aperture radius must be greater than zero"},
        {LeakAperture, 1, &TLeakageParameters::radius, -0.001, LeakDimension::ApertureRadius,
         "Aperture radius must be greater than zero"},
        {LeakAperture, 0, &TLeakageParameters::aperturedepth, 0, LeakDimension::ApertureDepth,
         "Leak depth must be greater than zero"},
        {LeakAperture, 1, &TLeakageParameters::aperturedepth, nan, LeakDimension::ApertureDepth,
         "Leak depth must be greater than zero"},
        {LeakSlit, 0, &TLeakageParameters::height, 0, LeakDimension::SlitHeight,
         "Slit height must be greater than zero"},
        {LeakSlit, 1, &TLeakageParameters::height, -1, LeakDimension::SlitHeight,
         "Slit height must be greater than zero"},
        {LeakSlit, 0, &TLeakageParameters::length, 0, LeakDimension::SlitLength,
         "Slit length must be greater than zero"},
        {LeakSlit, 1, &TLeakageParameters::length, HUGE_VAL, LeakDimension::SlitLength,
         "Slit length must be greater than zero"},
        {LeakSlit, 0, &TLeakageParameters::slitdepth, 0, LeakDimension::SlitDepth,
         "Leak depth must be greater than zero"},
        {LeakSlit, 1, &TLeakageParameters::slitdepth, -0.05, LeakDimension::SlitDepth,
         "Leak depth must be greater than zero"},
    };
    for (const Case& c : cases) {
        TLeakageParameters leak = StartUpLeak();
        TLeakModelState state;
        CalcLeakTL(leak, state, Partition(2.7, 4)); // a previous good result
        const TLeakageParameters before = [&] {
            TLeakageParameters b = leak;
            b.LeakType = c.type;
            b.ApertureModel = c.model;
            b.SlitModel = c.model;
            b.*c.field = c.value;
            return b;
        }();
        leak = before;
        try {
            CalcLeakTL(leak, state, Partition(1, 1));
            ADD_FAILURE() << c.message;
        } catch (const LeakInputError& e) {
            EXPECT_EQ(e.Which, c.which);
            EXPECT_STREQ(e.what(), c.message);
        }
        // Nothing of the previous result has been touched.
        EXPECT_EQ(leak.LeakTL, before.LeakTL);
        EXPECT_EQ(leak.LeakArea, before.LeakArea);
        EXPECT_EQ(leak.PartitionArea, before.PartitionArea);
    }
    // A dimension of the other kind does not matter.
    TLeakageParameters slit = StartUpLeak();
    slit.LeakType = LeakSlit;
    slit.radius = 0;
    slit.aperturedepth = 0;
    TLeakModelState state;
    EXPECT_NO_THROW(CalcLeakTL(slit, state, Partition(2.7, 4)));
}

// A leak whose area is not smaller than the element's leaves no element to predict; the
// previous result stays.
TEST(LeakErrors, ALeakNotSmallerThanTheElementIsRefused) {
    const struct {
        std::uint8_t type;
        double radius, height, length;
        const char* message;
    } cases[] = {
        {LeakAperture, 1.0, 0, 0, "its area, 3.14159 m², is not smaller than the element's, 1 m²"},
        {LeakSlit, 0, 0.5, 2.0, "its area, 1 m², is not smaller than the element's, 1 m²"},
    };
    for (const auto& c : cases) {
        TLeakageParameters leak = StartUpLeak();
        TLeakModelState state;
        CalcLeakTL(leak, state, Partition(2.7, 4));
        const TLeakageParameters before = leak;
        leak.LeakType = c.type;
        leak.radius = c.radius;
        leak.height = c.height;
        leak.length = c.length;
        try {
            CalcLeakTL(leak, state, Partition(1, 1));
            ADD_FAILURE() << c.message;
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(leak.LeakTL, before.LeakTL);
        EXPECT_EQ(leak.LeakArea, before.LeakArea);
    }
}

TEST(LeakErrors, AModelCalledDirectlyChecksItsDimensions) {
    TLeakageParameters leak = StartUpLeak();
    TLeakModelState state;
    CalcLeakWavenumbers(leak, state);
    leak.radius = 0;
    EXPECT_THROW(GompertsApertureTL(leak, state), LeakInputError);
    EXPECT_THROW(MechelApertureTL(leak, state), LeakInputError);
    leak.height = 0;
    EXPECT_THROW(GompertsSlitTL(leak, state), LeakInputError);
    EXPECT_THROW(MechelSlitTL(leak, state), LeakInputError);
    // A throw is a CalcError like every failed calculation.
    EXPECT_THROW(GompertsSlitTL(leak, state), CalcError);
}

// --- Combination ----------------------------------------------------------------------

TEST(LeakCombination, ByArea) {
    TLeakageParameters leak;
    leak.LeakArea = 0.001;
    leak.PartitionArea = 10.8;
    leak.LeakTL.fill(0.0);
    spectrum R;
    R.fill(50.0);
    CombineLeakWithPartition(leak, R);
    for (double v : R) EXPECT_NEAR(v, 10 * std::log10(10.801 / (0.001 + 10.8e-5)), 1e-12);
    EXPECT_NEAR(R[10], 39.89, 0.005);

    // Equal areas, a leak of 0 dB in 40 dB.
    leak.LeakArea = 1;
    leak.PartitionArea = 1;
    R.fill(40.0);
    CombineLeakWithPartition(leak, R);
    EXPECT_NEAR(R[0], 10 * std::log10(2 / (1 + 1e-4)), 1e-12);
    EXPECT_NEAR(R[0], 3.01, 0.005);

    // Band by band with a leak spectrum.
    for (int i = 0; i < kBandCount; ++i) {
        leak.LeakTL[i] = i;
        R[i] = 20 + i;
    }
    leak.LeakArea = 0.01;
    leak.PartitionArea = 5;
    CombineLeakWithPartition(leak, R);
    for (int i = 0; i < kBandCount; ++i) {
        const double expected = 10 * std::log10(5.01 / (0.01 * std::pow(10, -i / 10.0) +
                                                        5 * std::pow(10, -(20 + i) / 10.0)));
        EXPECT_NEAR(R[i], expected, 1e-9) << i;
    }
}

TEST(LeakCombination, ZeroAreaChangesNothing) {
    TLeakageParameters leak;
    leak.LeakArea = 0;
    leak.PartitionArea = 10.8;
    leak.LeakTL.fill(-20.0);
    spectrum R{};
    for (int i = 0; i < kBandCount; ++i) R[i] = 17.3 + 1.7 * i;
    const spectrum before = R;
    CombineLeakWithPartition(leak, R);
    EXPECT_EQ(R, before);
}

TEST(LeakCombination, HasThePictureDrawnAfterCombining) {
    TLeakageParameters leak;
    leak.LeakType = LeakSlit;
    leak.LeakArea = 0.001;
    leak.PartitionArea = 10.8;
    leak.LeakTL.fill(0.0);
    spectrum R;
    R.fill(50.0);
    std::vector<spectrum> seen;
    const TLeakPictureCallback draw = [&](const TLeakageParameters& l) {
        EXPECT_EQ(l.LeakType, LeakSlit);
        seen.push_back(R); // what the element shows when the picture is drawn
    };
    CombineLeakWithPartition(leak, R, draw);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], R);
    EXPECT_LT(R[10], 50.0);
    // A leak of no area is drawn too; a failed combination draws nothing.
    leak.LeakArea = 0;
    CombineLeakWithPartition(leak, R, draw);
    EXPECT_EQ(seen.size(), 2u);
    leak.LeakArea = 0.001;
    leak.LeakTL[3] = std::nan("");
    EXPECT_THROW(CombineLeakWithPartition(leak, R, draw), CalcError);
    EXPECT_EQ(seen.size(), 2u);
    // Without a callback nobody is asked.
    leak.LeakTL[3] = 0;
    CombineLeakWithPartition(leak, R);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(LeakCombination, AFailureLeavesTheElementAsItWas) {
    TLeakageParameters leak;
    leak.LeakArea = 0.001;
    leak.PartitionArea = 10.8;
    leak.LeakTL.fill(10.0);
    leak.LeakTL[20] = std::nan("");
    spectrum R;
    R.fill(45.0);
    const spectrum before = R;
    EXPECT_THROW(CombineLeakWithPartition(leak, R), CalcError);
    EXPECT_EQ(R, before);
}

TEST(LeakCombination, StartUpLeakInAWall) {
    TLeakageParameters leak = StartUpLeak();
    TLeakModelState state;
    CalcLeakTL(leak, state, Partition(2.7, 4.0));
    spectrum R{};
    for (int i = 0; i < kBandCount; ++i) R[i] = 25 + 1.5 * i;
    const spectrum wall = R;
    CombineLeakWithPartition(leak, R);
    for (int i = 0; i < kBandCount; ++i) {
        const double sl = kPi * 1e-8;
        const double expected =
            10 * std::log10((sl + 10.8) / (sl * std::pow(10, -leak.LeakTL[i] / 10) +
                                           10.8 * std::pow(10, -wall[i] / 10)));
        EXPECT_NEAR(R[i], expected, 1e-9);
        // A pinhole barely touches a wall.
        EXPECT_NEAR(R[i], wall[i], 0.01);
    }
}

// --- All kinds, models, positions and fills -------------------------------------------

TEST(LeakTable, FiniteAndALargerLeakNeverInsulatesBetter) {
    // The element: 30 dB rising to 70 dB, above what any of these leaks achieves in most
    // bands. Where a sealed leak insulates better than the element, its area still adds
    // to the element's (the leak area is not subtracted), so the larger leak may gain at
    // most 10 log10((Sp + 2 Sl)/(Sp + Sl)); it never gains more.
    spectrum element{};
    for (int i = 0; i < kBandCount; ++i) element[i] = 30 + 1.5 * i;
    const TPartitionRecord wall = Partition(2.7, 4.0);
    const double sp = 10.8;

    struct Size {
        double a, d; // radius or slit height, depth
    };
    // Apertures are kept below their first through-resonance (d + 2e under half a
    // wavelength at 10 kHz), where the Gomperts aperture transmits strongly in the band
    // that hits the resonance, so that a detuned larger aperture can do better there.
    const std::vector<Size> apertures = {{0.0001, 0.01}, {0.001, 0.01}, {0.0005, 0.012}};
    const std::vector<Size> slits = {{0.0001, 0.05}, {0.001, 0.1}, {0.005, 0.02}, {0.021, 0.15}};
    int cases = 0;
    for (std::uint8_t kind : {LeakAperture, LeakSlit}) {
        for (std::uint8_t model : {LeakModelGomperts, LeakModelMechel}) {
            const int positions = kind == LeakAperture ? 3 : 2;
            for (int pos = 0; pos < positions; ++pos) {
                for (bool sealed : {false, true}) {
                    for (const Size& size : kind == LeakAperture ? apertures : slits) {
                        auto run = [&](double areaFactor, spectrum& combined) {
                            TLeakageParameters leak = StartUpLeak();
                            leak.LeakType = kind;
                            leak.ApertureModel = model;
                            leak.SlitModel = model;
                            leak.AperturePositionItem = pos;
                            leak.SlitPositionItem = pos;
                            leak.radius = size.a * std::sqrt(areaFactor);
                            leak.aperturedepth = size.d;
                            leak.height = size.a;
                            leak.length = 1.2 * areaFactor;
                            leak.slitdepth = size.d;
                            const TLeakFill fill =
                                sealed ? TLeakFill{0.8, 1.5, true, Absorber("Dense", 0.05, 40000)}
                                       : TLeakFill{0, 0, false, Absorber("Light", 0.05, 5000)};
                            leak.ApertureFill = fill;
                            leak.SlitFill = fill;
                            TLeakModelState state;
                            CalcLeakTL(leak, state, wall);
                            ExpectAllFinite(leak.LeakTL);
                            combined = element;
                            CombineLeakWithPartition(leak, combined);
                            ExpectAllFinite(combined);
                            return leak.LeakArea;
                        };
                        spectrum small{}, twice{};
                        const double sl = run(1.0, small);
                        const double sl2 = run(2.0, twice);
                        ASSERT_NEAR(sl2, 2 * sl, 1e-15);
                        const double areaGain = 10 * std::log10((sp + 2 * sl) / (sp + sl));
                        for (int i = 0; i < kBandCount; ++i) {
                            EXPECT_LE(twice[i], small[i] + areaGain + 1e-12)
                                << "kind " << int(kind) << " model " << int(model) << " pos " << pos
                                << " sealed " << sealed << " size " << size.a << "/" << size.d
                                << " band " << i;
                        }
                        // Hence the ratings of the element never rise with the larger leak.
                        EXPECT_LE(RateRwCCtr(twice, 0).Rw, RateRwCCtr(small, 0).Rw);
                        EXPECT_LE(RateSTC(twice), RateSTC(small));
                        ++cases;
                    }
                }
            }
        }
    }
    EXPECT_EQ(cases, 2 * 3 * 2 * 3 + 2 * 2 * 2 * 4);
}

// --- Picture --------------------------------------------------------------------------

TEST(LeakPicture, PixelSizes) {
    const std::vector<std::pair<double, int>> heights = {
        {0.0001, 2}, {0.001, 2},  {0.002, 2},  {0.010, 10}, {0.034, 34}, {0.035, 35}, {0.069, 52},
        {0.070, 57}, {0.074, 59}, {0.075, 60}, {0.124, 72}, {0.125, 76}, {1.0, 97}};
    for (auto [h, px] : heights) EXPECT_EQ(LeakPictureSlitHeightPixels(h), px) << h;
    const std::vector<std::pair<double, int>> depths = {
        {0.0001, 0}, {0.005, 5},  {0.020, 20},  {0.021, 20},  {0.100, 40},
        {0.199, 64}, {0.200, 65}, {0.449, 114}, {0.450, 115}, {10.0, 120}};
    for (auto [d, px] : depths) EXPECT_EQ(LeakPictureWallDepthPixels(d), px) << d;
    EXPECT_DOUBLE_EQ(LeakPictureRecedingScale(1.0), 0.55);
    EXPECT_DOUBLE_EQ(LeakPictureRecedingScale(0.0), 0.1);
}

TEST(LeakPicture, SlitIsDrawnDimensioned) {
    TLeakageParameters leak = StartUpLeak();
    leak.LeakType = LeakSlit;
    leak.height = 0.010;
    leak.slitdepth = 0.100;
    leak.length = 1.0;
    const TLeakPicture pic = MakeLeakPicture(leak, '.');
    ASSERT_FALSE(pic.Empty);
    EXPECT_EQ(pic.SlitHeightPixels, 10);
    EXPECT_EQ(pic.WallDepthPixels, 40);
    EXPECT_DOUBLE_EQ(pic.RecedingScale, 0.55);
    EXPECT_EQ(pic.LengthLabel.Text, "1m");
    EXPECT_EQ(pic.DepthLabel.Text, "100mm");
    EXPECT_EQ(pic.HeightLabel.Text, "10mm");
    // Depth under the front face, 6 pixels below the base line; height right-aligned left
    // of the wall.
    EXPECT_EQ(pic.DepthLabel.At, (TPicturePoint{40 + 20, 191}));
    EXPECT_EQ(pic.DepthLabel.Align, PictureAlign::Centre);
    EXPECT_EQ(pic.HeightLabel.At.x, 37);
    EXPECT_EQ(pic.HeightLabel.Align, PictureAlign::Right);
    // A slit of exactly 10 mm carries no height dimension.
    EXPECT_EQ(pic.DimensionLines.size(), 2u);
    for (const TPictureLine& line : pic.DimensionLines) EXPECT_EQ(line.Colour, kLeakPictureRed);
    // Middle: the slit is centred on half the box height.
    const TPictureFace& lowerFront = pic.Faces[0];
    EXPECT_EQ(lowerFront.Fill, kLeakPictureCream);
    EXPECT_EQ(lowerFront.Corners[0], (TPicturePoint{40, 109}));
    EXPECT_EQ(lowerFront.Corners[2], (TPicturePoint{80, 185}));
    EXPECT_EQ(pic.Faces[1].Fill, kLeakPictureSilver);
    EXPECT_EQ(pic.Faces[2].Fill, kLeakPictureGrey);
    EXPECT_EQ(pic.Faces[3].Fill, kLeakPictureCream);
    EXPECT_EQ(pic.Faces[3].Corners[2].y, 99);

    leak.height = 0.0105;
    leak.length = 2.5;
    const TLeakPicture taller = MakeLeakPicture(leak, ',');
    EXPECT_EQ(taller.DimensionLines.size(), 3u);
    EXPECT_EQ(taller.LengthLabel.Text, "2,5m");
    EXPECT_EQ(taller.HeightLabel.Text, "10,5mm");
}

TEST(LeakPicture, EdgePositionAndTheBox) {
    for (double h : {0.0001, 0.003, 0.02, 0.08, 0.5}) {
        for (double d : {0.0001, 0.05, 0.3, 2.0}) {
            for (double l : {0.01, 1.0, 50.0}) {
                for (std::uint8_t pos : {0, 1}) {
                    TLeakageParameters leak = StartUpLeak();
                    leak.LeakType = LeakSlit;
                    leak.SPosition = pos;
                    leak.height = h;
                    leak.slitdepth = d;
                    leak.length = l;
                    const TLeakPicture pic = MakeLeakPicture(leak, '.');
                    ASSERT_FALSE(pic.Empty);
                    if (pos == 1) {
                        EXPECT_EQ(pic.Faces[0].Corners[0].y, 175);
                    }
                    for (const TPictureFace& f : pic.Faces) {
                        for (const TPicturePoint& p : f.Corners) {
                            EXPECT_GE(p.x, 0);
                            EXPECT_LT(p.x, kLeakPictureWidth);
                            EXPECT_GE(p.y, 0);
                            EXPECT_LT(p.y, kLeakPictureHeight);
                        }
                    }
                    for (const TPictureLine& line : pic.DimensionLines) {
                        for (const TPicturePoint& p : {line.From, line.To}) {
                            EXPECT_GE(p.x, 0);
                            EXPECT_LT(p.x, kLeakPictureWidth);
                            EXPECT_GE(p.y, 0);
                            EXPECT_LT(p.y, kLeakPictureHeight);
                        }
                    }
                }
            }
        }
    }
}

TEST(LeakPicture, ApertureAndUnusableSlitsGiveAnEmptyBox) {
    TLeakageParameters leak = StartUpLeak();
    EXPECT_TRUE(MakeLeakPicture(leak, '.').Empty);
    leak.LeakType = LeakSlit;
    EXPECT_FALSE(MakeLeakPicture(leak, '.').Empty);
    leak.SPosition = 2;
    EXPECT_TRUE(MakeLeakPicture(leak, '.').Empty);
    leak.SPosition = 0;
    leak.height = 0;
    EXPECT_TRUE(MakeLeakPicture(leak, '.').Empty);
    leak.height = std::nan("");
    EXPECT_TRUE(MakeLeakPicture(leak, '.').Empty);
    leak.LeakType = 5;
    EXPECT_EQ(MakeLeakPicture(leak, '.'), TLeakPicture{});
}
