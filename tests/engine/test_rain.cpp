/*
 * Checks the rain models, from the fall speed of a single drop up to the sound power that a roof
 * leaf radiates in each band. A model turns drop size and speed into a force spectrum, and the
 * force and the leaf's mobility into injected power. It then divides by the damping to get the
 * vibration, and multiplies by the radiation term and adds the near field. The tests rebuild these
 * steps from the helper functions and compare them with the spectra left in the leaf. The rain
 * states in ctx.FloorRoof are input and output at once, so most tests start from a fresh context.
 */
#include "floor_fixtures.h"
#include "joists.h"
#include "numeric.h"
#include "profiled.h"
#include "rain.h"
#include "tapping.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

TRainLeaf RainLeafOf(const TPanelRecord& panel) {
    TRainLeaf leaf;
    leaf.Panel = panel;
    return leaf;
}

} // namespace

TEST(RainDrops, FallSpeedSizeDensityAndLargestDrop) {
    EXPECT_NEAR(RainDropVelocity(0.001), 3.8815705, 1e-6);
    // Diameters are passed in metres, while the formula works in millimetres, hence 5 / 1.77 for
    // 0.005. The result is about 9.22 m/s; 9.58 is the limit that larger drops approach from
    // below.
    EXPECT_NEAR(RainDropVelocity(0.005), 9.58 * (1 - std::exp(-std::pow(5 / 1.77, 1.147))), 1e-12);
    EXPECT_LT(RainDropVelocity(0.01), 9.58);
    EXPECT_EQ(RainDropVelocity(0), 0);
    // For 1 mm drops at 40 mm/h this is about 1209. At diameter 0 the exponential is 1, so the
    // value is 8000 at whatever positive rate.
    EXPECT_NEAR(RainDropSizeDensity(0.001, 40), 8000 * std::exp(-4.1 * std::pow(40, -0.21)), 1e-9);
    EXPECT_NEAR(RainDropSizeDensity(0, 10), 8000, 1e-12);
    // At 40 mm/h the largest drop is about 6.0 mm: 60 classes.
    EXPECT_NEAR(RainDropMaxDiameter(40), 0.0059749503, 1e-10);
    // 5.975 mm over a step of 0.1 mm is 59.7, which rounds up. The last class of 6.0 mm is
    // therefore slightly larger than the largest drop.
    EXPECT_EQ(RoundInt(RainDropMaxDiameter(40) / 0.0001), 60);
    EXPECT_GT(RainDropMaxDiameter(120), RainDropMaxDiameter(40));
    EXPECT_THROW(RainDropMaxDiameter(0), CalcError);
}

TEST(InitRainParameters, SetsTheDefaultsAndKeepsTheRest) {
    // The fields start from values other than the defaults, so that a field which is reset can be
    // told from one which is kept.
    TRainParameters r;
    r.RainHasCeiling = true;
    r.ISORainHasCeiling = true;
    r.RainfallRate = 3;
    r.ISORainIntensity = 0;
    r.TypeOfRain = RainFixedDrop;
    r.RainOutPut = 3;
    r.RainArea = 9;
    r.RainAreaKind = 2;
    InitRainParameters(r);
    EXPECT_FALSE(r.RainHasCeiling);
    EXPECT_EQ(r.RainfallRate, 40);
    EXPECT_EQ(r.ISORainIntensity, 2);
    EXPECT_EQ(r.TypeOfRain, RainNatural);
    EXPECT_TRUE(r.ISORainHasCeiling);
    EXPECT_EQ(r.RainOutPut, 3);
    EXPECT_EQ(r.RainArea, 9);
    EXPECT_EQ(r.RainAreaKind, 2);
}

TEST(SetISORainIntensity, TheFourLaboratoryIntensities) {
    struct Case {
        int intensity;
        double v, d, rate;
    };
    const Case cases[] = {
        {0, 2, 0.001, 4}, {1, 4, 0.002, 15}, {2, 7, 0.005, 40}, {3, 7, 0.007, 120}};
    for (const Case& c : cases) {
        TISORainState s;
        SetISORainIntensity(s, c.intensity);
        EXPECT_EQ(s.Velocity, c.v);
        EXPECT_EQ(s.Diameter, c.d);
        EXPECT_EQ(s.RainfallRate, c.rate);
    }
    TISORainState s;
    // Intensity 1 is set first because its 2 mm drops differ from the 5 mm of a new state. A
    // fallback to the defaults for 4 or -1 would then show; both must leave the state as it was.
    SetISORainIntensity(s, 1);
    const TISORainState before = s;
    SetISORainIntensity(s, 4);
    SetISORainIntensity(s, -1);
    EXPECT_EQ(s, before);
}

// The rate is the water volume per second over the area, divided by the volume of one drop. With
// 40 mm/h on 1.625 m2 this is 40 / 3.6e6 * 1.625 = 1.806e-5 m3/s, and a 5 mm drop holds 6.545e-8
// m3, which gives 275.87 drops. A diameter of 0 would divide by zero, so it must raise CalcError.
TEST(RainDropRate, DropsPerSecondOverTheRainArea) {
    TISORainState s; // 5 mm drops
    s.RainArea = 1.625;
    RainDropRate(s, 40);
    EXPECT_NEAR(s.DropsPerSecond, 275.86857, 1e-4);
    s.Diameter = 0;
    EXPECT_THROW(RainDropRate(s, 40), CalcError);
}

TEST(RainDropForceSpectra, TendToTheDropsMomentumAtLowFrequency) {
    // |F| of a pulse tends to its momentum m v as f -> 0.
    const double D = 0.001;
    const double v = 4;
    const double m = 1000 * 4.0 / 3 * kPi * std::pow(D / 2, 3);
    spectrum natural{};
    spectrum fixed{};
    RainDropForceSpectrum(natural, D, v);
    RainDropForceSpectrumFixed(fixed, D, v);
    // The spectra hold the squared force, so they are compared with the square of the momentum.
    // Band 0 is the lowest and so the closest to the limit.
    EXPECT_NEAR(natural[0] / ((m * v) * (m * v)), 1.0, 1e-4);
    EXPECT_NEAR(fixed[0] / ((m * v) * (m * v)), 1.0, 1e-4);
    // A short pulse: flat at low frequency, falling once the band period nears the impact
    // time.
    EXPECT_LT(natural[27], 0.2 * natural[0]);
    EXPECT_LT(fixed[27], natural[0]);
    EXPECT_THROW(RainDropForceSpectrum(natural, 0, v), CalcError);
    EXPECT_THROW(RainDropForceSpectrumFixed(fixed, D, 0), CalcError);
}

TEST(RainNearFieldPower, FromTheForceAndTheMass) {
    const TRainLeaf leaf = RainLeafOf(FloorPanelOf(Chipboard19()));
    spectrum F2{};
    F2.fill(2.0);
    spectrum W{};
    RainNearFieldPower(leaf, F2, W);
    const double m = leaf.Panel.Mass;
    // The power follows the squared force and falls with the square of the mass. It has no
    // frequency term of its own, so a constant force gives the same value in all bands.
    for (double w : W) EXPECT_NEAR(w, 1.2 * 0.4 * 2 / (2 * kPi * 343 * m * m), 1e-15);
}

TEST(RainModels, LeaveTheirSpectraInTheLeaf) {
    TEngineContext ctx = FloorContext();
    TRainLeaf leaf = RainLeafOf(FloorPanelOf(Chipboard19()));
    spectrum W{};
    // The arguments 12 and 14 are the roof's area and perimeter. Drop size, speed and rate are
    // fixed by the model: 5.8 mm, 7.5 m/s and 190 drops per second.
    CalcRainFixedDrop(leaf, W, 12, 14, ctx);
    EXPECT_EQ(ctx.FloorRoof.FixedDropState.DropRate, 190);
    const TLayerRecord& eq = leaf.Panel.EquivalentLayer;
    spectrum eta{};
    spectrum sigma{};
    spectrum Y{};
    TotalFloorLossFactors(leaf, eta, leaf.Panel.CriticalFreq, 12, 14);
    FloorRadiationEfficiency(leaf, sigma, leaf.Panel.CriticalFreq, 12, 14);
    RoofPointMobility(leaf, Y, leaf.Panel.CriticalFreq, ctx);
    spectrum F2{};
    RainDropForceSpectrumFixed(F2, 0.0058, 7.5);
    spectrum near{};
    RainNearFieldPower(leaf, F2, near);
    // The drop adds its own impedance, water density times cross-section times speed, here about
    // 0.198. It is added to the roof's 1 / Y, so a very mobile roof cannot take up unlimited
    // power.
    const double Zd = 1000 * kPi * 0.0029 * 0.0029 * 7.5;
    for (int i = 0; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        const double injected = F2[i] * 190 * f * 0.23 / (1 / Y[i] + Zd);
        // The powers are very small, so the tolerance is relative; a fixed one could accept a
        // wrong value.
        EXPECT_NEAR(leaf.InjectedPower[i], injected, 1e-12 * injected) << i;
        EXPECT_EQ(leaf.InjectedPowerCopy[i], leaf.InjectedPower[i]);
        EXPECT_NEAR(leaf.DampingTerm[i], eq.Density * eq.thickness * eta[i] * 2 * kPi * f * 12,
                    1e-9 * leaf.DampingTerm[i]);
        EXPECT_NEAR(leaf.RadiationTerm[i], 404.74 * sigma[i] * 12, 1e-9);
        // In the steady state the injected power equals the power lost to damping, which gives the
        // squared velocity of the leaf.
        EXPECT_DOUBLE_EQ(leaf.VelocitySquared[i], leaf.InjectedPower[i] / leaf.DampingTerm[i]);
        // The radiated power has two parts: the vibration of the whole leaf, and the near field
        // around the impact points, which does not depend on the damping.
        const double w = leaf.VelocitySquared[i] * leaf.RadiationTerm[i] + near[i] * 190 * f * 0.23;
        EXPECT_NEAR(W[i], w, 1e-12 * w);
    }
}

TEST(RainModels, FixedDropIgnoresTheRainfallRateAndTheRainArea) {
    TEngineContext a = FloorContext();
    TEngineContext b = FloorContext();
    // Each of these zeros would change or stop a model that reads it, so identical spectra show
    // that the fixed drop uses none of them.
    b.FloorRoof.NaturalRainState.RainfallRate = 0;
    b.FloorRoof.ISORainState.RainfallRate = 0;
    b.FloorRoof.RainParameters.RainAreaKind = 2;
    b.FloorRoof.RainParameters.RainArea = 0;
    b.FloorRoof.RainParameters.RainfallRate = 0;
    TRainLeaf la = RainLeafOf(FloorPanelOf(Chipboard19()));
    TRainLeaf lb = la;
    spectrum Wa{};
    spectrum Wb{};
    CalcRainFixedDrop(la, Wa, 12, 14, a);
    CalcRainFixedDrop(lb, Wb, 12, 14, b);
    EXPECT_EQ(Wa, Wb);
}

TEST(CalcRainNatural, SumsTheDropClassesUpToTheLargestDrop) {
    TEngineContext ctx = FloorContext();
    TRainLeaf leaf = RainLeafOf(FloorPanelOf(Chipboard19()));
    // The classes are summed into this spectrum, so a model that did not clear it first would
    // carry the 5 into the result.
    leaf.InjectedPower.fill(5); // starts again from 0
    spectrum W{};
    CalcRainNatural(leaf, W, 12, 14, ctx);
    const TNaturalRainState& s = ctx.FloorRoof.NaturalRainState;
    EXPECT_EQ(s.RoofArea, 12);
    EXPECT_EQ(s.DiameterStep, 0.0001);
    EXPECT_NEAR(s.MaxDiameter, RainDropMaxDiameter(40), 1e-15);
    // The state ends on the largest class, 6.0 mm.
    EXPECT_NEAR(s.Velocity, RainDropVelocity(0.006), 1e-12);
    // The size density counts drops per millimetre of diameter, so the class step of 0.0001 m
    // enters as 0.1 mm. Multiplied by speed and area this gives the drops of one class per second.
    EXPECT_NEAR(s.DropsPerSecond, RainDropSizeDensity(0.006, 40) * 0.1 * s.Velocity * 12, 1e-9);

    spectrum Y{};
    RoofPointMobility(leaf, Y, leaf.Panel.CriticalFreq, ctx);
    double injected = 0;
    for (int k = 1; k <= 60; ++k) {
        const double D = k * 0.0001;
        const double v = RainDropVelocity(D);
        const double n = RainDropSizeDensity(D, 40) * 0.1 * v * 12;
        spectrum F2{};
        RainDropForceSpectrum(F2, D, v);
        // The drop's impedance changes with its size and speed, so each class needs its own
        // division; summing the forces first would give another result.
        injected += F2[17] * n * 1000 * 0.23 / (1 / Y[17] + 1000 * kPi * D * D / 4 * v);
    }
    EXPECT_NEAR(leaf.InjectedPower[17], injected, 1e-9 * injected);

    // Heavier rain, more power.
    spectrum heavy{};
    // The natural rain model reads the rate from its state record, so this is the place to change
    // it between two runs.
    ctx.FloorRoof.NaturalRainState.RainfallRate = 120;
    CalcRainNatural(leaf, heavy, 12, 14, ctx);
    for (int i = 4; i <= 24; ++i) EXPECT_GT(heavy[i], W[i]) << i;
}

TEST(CalcRainNatural, DropClassesKeptFromEarlierCalculationsGiveTheSameSpectrum) {
    // A fresh context against one that has already worked out more and fewer drop classes.
    const TRainLeaf leaf = RainLeafOf(FloorPanelOf(Chipboard19()));
    for (double R : {5.0, 40.0, 120.0}) {
        TEngineContext fresh = FloorContext();
        fresh.FloorRoof.NaturalRainState.RainfallRate = R;
        TRainLeaf a = leaf;
        spectrum expected{};
        CalcRainNatural(a, expected, 12, 14, fresh);

        TEngineContext used = FloorContext();
        // The run at 120 mm/h leaves more classes behind and the one at 5 mm/h fewer, before the
        // rate under test comes round. The results must match the fresh context exactly, with no
        // tolerance, so the kept classes must be independent of the order of calls.
        for (double before : {120.0, 5.0, R}) {
            used.FloorRoof.NaturalRainState.RainfallRate = before;
            TRainLeaf b = leaf;
            spectrum W{};
            CalcRainNatural(b, W, 12, 14, used);
            if (before == R) {
                EXPECT_EQ(W, expected) << R;
                EXPECT_EQ(b.InjectedPower, a.InjectedPower) << R;
            }
        }
    }
}

// Both 0 and negative rates must be refused. The message is compared for the natural model, which
// takes a try block, since EXPECT_THROW only checks the type.
TEST(CalcRainNatural, ZeroOrNegativeRateStopsWithAMessage) {
    for (double R : {0.0, -5.0}) {
        TEngineContext ctx = FloorContext();
        ctx.FloorRoof.NaturalRainState.RainfallRate = R;
        TRainLeaf leaf = RainLeafOf(FloorPanelOf(Chipboard19()));
        spectrum W{};
        try {
            CalcRainNatural(leaf, W, 12, 14, ctx);
            ADD_FAILURE() << "no error for " << R;
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), kRainfallRateNotPositive);
        }
        // The laboratory model has a rate of its own, so it must be set separately.
        ctx.FloorRoof.ISORainState.RainfallRate = R;
        EXPECT_THROW(CalcRainISO(leaf, W, 12, 14, ctx), CalcError);
    }
}

TEST(CalcRainISO, RainAreaByKindAndDropsOverIt) {
    struct Case {
        std::uint8_t kind;
        double area;
    };
    // Kind 0 is a fixed 1.625 m2, kind 1 the roof area and kind 2 the area entered by the user.
    // Another kind leaves the area already in the state, here 9.
    for (const Case c : {Case{0, 1.625}, Case{1, 12.0}, Case{2, 2.5}, Case{7, 9.0}}) {
        TEngineContext ctx = FloorContext();
        ctx.FloorRoof.RainParameters.RainAreaKind = c.kind;
        ctx.FloorRoof.RainParameters.RainArea = 2.5;
        ctx.FloorRoof.ISORainState.RainArea = 9.0; // an unknown kind keeps it
        SetISORainIntensity(ctx.FloorRoof.ISORainState, 3);
        TRainLeaf leaf = RainLeafOf(FloorPanelOf(Chipboard19()));
        spectrum W{};
        CalcRainISO(leaf, W, 12, 14, ctx);
        const TISORainState& s = ctx.FloorRoof.ISORainState;
        EXPECT_EQ(s.RainArea, c.area) << int(c.kind);
        const double volume = 4 * kPi / 3 * std::pow(0.0035, 3);
        // Intensity 3 means 120 mm/h in 7 mm drops of 1.796e-7 m3. On 1.625 m2 that is about 302
        // drops per second, and the count grows in proportion to the area.
        EXPECT_NEAR(s.DropsPerSecond, 120 / 3.6e6 * c.area / volume, 1e-9);
        for (double w : W) EXPECT_GT(w, 0);
    }
}

TEST(RainModels, ProfiledRoofDrivenByTheStiffDirectionRadiatingByTheBetterOfBoth) {
    TEngineContext ctx = FloorContext();
    TRainLeaf leaf = RainLeafOf(FloorPanelOf(TrapezoidalSheet()));
    spectrum W{};
    CalcRainFixedDrop(leaf, W, 12, 14, ctx);
    const double fcs = CriticalFrequencyStiff(leaf.Panel.Lining1);
    const double fcSoft = CriticalFrequencySoft(leaf.Panel.Lining1);
    // If both directions had the same critical frequency, taking the larger efficiency would prove
    // nothing.
    ASSERT_NE(fcs, fcSoft);
    spectrum stiff{};
    spectrum soft{};
    FloorRadiationEfficiency(leaf, stiff, fcs, 12, 14);
    FloorRadiationEfficiency(leaf, soft, fcSoft, 12, 14);
    for (int i = 0; i < kBandCount; ++i) {
        // The larger efficiency is picked band by band, so the term may change from one direction
        // to the other along the spectrum. Both frequencies come from the layer itself, not from
        // the panel's single CriticalFreq.
        EXPECT_NEAR(leaf.RadiationTerm[i], 404.74 * std::max(stiff[i], soft[i]) * 12, 1e-9);
    }
    for (double w : W) EXPECT_TRUE(std::isfinite(w));
}
