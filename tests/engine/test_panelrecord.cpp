/*
 * Checks how a leaf of two linings is reduced to one equivalent layer and how its transmission
 * loss is then calculated. MakePanelRecord copies the linings and sums their mass;
 * MakeEquivalentLayer derives critical frequency, loss factor, thickness and the equivalent layer
 * from them, optionally with a facing mass. CalcPanelTL performs that second step itself and
 * passes the equivalent layer to the single-panel, orthotropic or profiled model according to its
 * kind. Model results are compared using a second context, because the calculation also writes the
 * context's AngleResult. The remaining tests cover panel loss and thickness, the heavy-base rule
 * and copying a material entry into a layer.
 */
#include "leaf_layers.h"
#include "numeric.h"
#include "panelprops.h"
#include "panelrecord.h"
#include "profiled.h"
#include "singlepanel.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// An absent lining is one with zero sheets. Its other fields keep real values, so code that reads
// it without checking the count gives a wrong result that a test can catch.
TLayerRecord None(TLayerRecord l = Board()) {
    l.NumberOfLinings = 0;
    return l;
}

// Supplies one usable layer per kind. The inelastic sandwich gets a 20 mm core, and the corrugated
// sheet reuses the trapezoidal one with its own rib length and height. The return after the switch
// is for values outside the enumeration.
TLayerRecord OfKind(MatType kind) {
    switch (kind) {
    case MatType::Isotropic:
        return Board();
    case MatType::Orthotropic:
        return OrthotropicBoard();
    case MatType::ElasticCore:
        return ElasticSandwich();
    case MatType::InElasticCore: {
        TLayerRecord l = ElasticSandwich();
        l.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
        l.Core.T = 0.02;
        return l;
    }
    case MatType::Trapezoidal:
        return TrapezoidalSheet();
    case MatType::Corrugated: {
        TLayerRecord l = TrapezoidalSheet();
        l.Sort = static_cast<std::uint8_t>(MatType::Corrugated);
        l.Profile.RibL = 0.076;
        l.Profile.RibH = 0.018;
        return l;
    }
    }
    return Board();
}

// Runs the two steps in the order they need: the equivalent layer is derived from the linings and
// mass that MakePanelRecord stores.
TPanelRecord Panel(const TLayerRecord& l1, const TLayerRecord& l2, double facing = kNoFacing) {
    TPanelRecord p;
    MakePanelRecord(p, l1, l2);
    MakeEquivalentLayer(p, facing);
    return p;
}

} // namespace

// 123 is a marker: it must survive, which shows that MakePanelRecord sets the linings and mass and
// leaves the critical frequency alone.
TEST(MakePanelRecord, CopiesTheLiningsAndSumsTheirMass) {
    TPanelRecord p;
    p.CriticalFreq = 123;
    const TLayerRecord l1 = Board(2);
    const TLayerRecord l2 = ElasticSandwich();
    MakePanelRecord(p, l1, l2);
    EXPECT_EQ(p.Lining1, l1);
    EXPECT_EQ(p.Lining2, l2);
    EXPECT_DOUBLE_EQ(p.Mass, SurfaceMass(l1) + SurfaceMass(l2));
    EXPECT_EQ(p.CriticalFreq, 123); // the rest waits for the equivalent layer
}

// Loose sheets bend separately, so doubling them doubles mass and stiffness together and leaves
// the critical frequency unchanged. The equivalent layer keeps mass, critical frequency and shear
// speed: the thickness stays 12.5 mm, not 25, and the density becomes 17.5 / 0.0125 = 1400.
TEST(MakeEquivalentLayer, TwoIdenticalSheetsDoubleTheDensityAtTheSheetThickness) {
    const TLayerRecord board = Board();
    // One lining of two sheets, or two linings of one sheet: the same equivalent layer.
    for (const TPanelRecord& p : {Panel(Board(2), None()), Panel(board, board)}) {
        const TLayerRecord& eq = p.EquivalentLayer;
        EXPECT_DOUBLE_EQ(p.Mass, 2 * 700 * 0.0125);
        EXPECT_NEAR(p.Thickness, 0.0125, 1e-10);
        EXPECT_NEAR(eq.thickness, 0.0125, 1e-10);
        EXPECT_NEAR(eq.Density, 1400, 1e-5);
        EXPECT_NEAR(p.CriticalFreq, CriticalFrequency(board), 1e-9);
        EXPECT_NEAR(CriticalFrequency(eq), CriticalFrequency(board), 1e-4);
        EXPECT_NEAR(ShearWaveSpeed(eq), ShearWaveSpeed(board), 1e-6);
        EXPECT_NEAR(SurfaceMass(eq), p.Mass, 1e-12);
        EXPECT_DOUBLE_EQ(p.LossFactor, 0.01);
        EXPECT_DOUBLE_EQ(eq.eta, 0.01);
        EXPECT_NEAR(eq.OrthoRatio, 1.0, 1e-6);
        EXPECT_EQ(eq.Kind(), MatType::Isotropic);
        EXPECT_EQ(eq.Name, "Equiv material");
        EXPECT_EQ(eq.NumberOfLinings, 1);
        EXPECT_EQ(eq.colour, 0xFFFFFF);
        EXPECT_EQ(eq.Profile.Name, "eqprofile");
        EXPECT_DOUBLE_EQ(p.FcM, p.CriticalFreq * p.Mass);
    }
}

// The facing is dead weight without stiffness or damping. Mass goes from 17.5 to 19 kg/m2, the
// loss factor is diluted to 0.01 * 17.5 / 19 = 0.0092, and the critical frequency must still be
// derived from the bare mass.
TEST(MakeEquivalentLayer, FacingAddsMassAndLowersOnlyTheLossFactor) {
    const TPanelRecord bare = Panel(Board(2), None());
    const TPanelRecord faced = Panel(Board(2), None(), 1.5);
    EXPECT_DOUBLE_EQ(faced.Mass, bare.Mass + 1.5);
    EXPECT_DOUBLE_EQ(faced.CriticalFreq, bare.CriticalFreq);
    EXPECT_DOUBLE_EQ(faced.LossFactor, 0.01 * bare.Mass / (bare.Mass + 1.5));
    EXPECT_NEAR(SurfaceMass(faced.EquivalentLayer), faced.Mass, 1e-12);
}

TEST(MakeEquivalentLayer, FacingIsOptInAndNeverCountedTwice) {
    TFacingRecord facing;
    facing.Absorber.Thickness = 0.05;
    facing.Absorber.Density = 30;
    // Thickness and density alone are not enough: without Applied the facing counts as none. Once
    // applied it weighs 0.05 * 30 = 1.5 kg/m2.
    EXPECT_EQ(AppliedFacingMass(facing), kNoFacing);
    facing.Applied = true;
    EXPECT_DOUBLE_EQ(AppliedFacingMass(facing), 1.5);

    // The context's facing does not reach a leaf by itself.
    TEngineContext ctx = WallContext(false);
    // The facing sits in the context, yet the first call below ignores it. Only the optional last
    // argument of CalcPanelTL adds its mass, so the caller decides which leaf carries it.
    ctx.FacingRecord = facing;
    TPanelRecord p;
    MakePanelRecord(p, Board(), None());
    spectrum R{};
    CalcPanelTL(p, R, ctx);
    EXPECT_DOUBLE_EQ(p.Mass, SurfaceMass(Board()));
    // The same record is calculated a second time. Its mass is summed afresh from the linings,
    // giving 8.75 + 1.5 = 10.25 kg/m2.
    CalcPanelTL(p, R, ctx, AppliedFacingMass(ctx.FacingRecord));
    EXPECT_DOUBLE_EQ(p.Mass, SurfaceMass(Board()) + 1.5);

    // Two leaves that each carry the facing, reduced again as one rigid panel.
    const TPanelRecord a = Panel(Board(), None(), 1.5);
    const TPanelRecord b = Panel(Board(2), None(), 1.5);
    // Each equivalent layer already includes its own facing, so no facing is passed here: 10.25 +
    // 19 = 29.25 kg/m2.
    const TPanelRecord rigid = Panel(a.EquivalentLayer, b.EquivalentLayer);
    EXPECT_NEAR(rigid.Mass, a.Mass + b.Mass, 1e-12);
}

TEST(MakeEquivalentLayer, KindOfTheEquivalentLayer) {
    using M = MatType;
    // The order of the linings matters. A profiled first lining stays profiled alone but becomes
    // orthotropic over a second lining; an isotropic first lining takes over an orthotropic or
    // elastic-core second, but not a profiled one. An inelastic core ends as isotropic when it
    // comes first, so swapping the two sandwich kinds changes the result.
    const struct {
        M first;
        M second;
        bool hasSecond;
        M expected;
    } cases[] = {
        {M::Isotropic, M::Isotropic, false, M::Isotropic},
        {M::Orthotropic, M::Isotropic, false, M::Orthotropic},
        {M::ElasticCore, M::Isotropic, false, M::ElasticCore},
        {M::InElasticCore, M::Isotropic, false, M::Isotropic},
        {M::Trapezoidal, M::Isotropic, false, M::Trapezoidal},
        {M::Corrugated, M::Isotropic, false, M::Corrugated},
        {M::Isotropic, M::Isotropic, true, M::Isotropic},
        {M::Isotropic, M::Orthotropic, true, M::Orthotropic},
        {M::Isotropic, M::ElasticCore, true, M::ElasticCore},
        {M::Isotropic, M::InElasticCore, true, M::Isotropic},
        {M::Isotropic, M::Trapezoidal, true, M::Isotropic},
        {M::Orthotropic, M::Isotropic, true, M::Orthotropic},
        {M::Trapezoidal, M::Isotropic, true, M::Orthotropic},
        {M::Corrugated, M::Isotropic, true, M::Orthotropic},
        {M::Trapezoidal, M::ElasticCore, true, M::Orthotropic},
        {M::ElasticCore, M::InElasticCore, true, M::ElasticCore},
        {M::InElasticCore, M::ElasticCore, true, M::Isotropic},
        {M::InElasticCore, M::Orthotropic, true, M::Isotropic},
    };
    for (const auto& c : cases) {
        TLayerRecord second = OfKind(c.second);
        // The second lining keeps its kind and loses its sheets, so the kind of an absent lining
        // must not count.
        if (!c.hasSecond) second.NumberOfLinings = 0;
        const TPanelRecord p = Panel(OfKind(c.first), second);
        EXPECT_EQ(p.EquivalentLayer.Kind(), c.expected)
            << static_cast<int>(c.first) << " + " << static_cast<int>(c.second) << " "
            << c.hasSecond;
    }
}

// A single trapezoidal lining should pass through the reduction almost unchanged. Density, FcM and
// the critical frequencies in the stiff and soft directions are derived again from the panel's
// values, hence the small tolerances.
TEST(MakeEquivalentLayer, OneTrapezoidalLiningIsReproduced) {
    const TLayerRecord sheet = TrapezoidalSheet();
    TPanelRecord p = Panel(sheet, None());
    const TLayerRecord& eq = p.EquivalentLayer;
    ASSERT_EQ(eq.Kind(), MatType::Trapezoidal);
    EXPECT_DOUBLE_EQ(p.Mass, SurfaceMass(sheet));
    EXPECT_NEAR(SurfaceMass(eq), p.Mass, 1e-12);
    EXPECT_NEAR(eq.Density, sheet.Density, 1e-9);
    EXPECT_NEAR(eq.FcM / sheet.FcM, 1.0, 1e-6);
    EXPECT_NEAR(CriticalFrequency(eq) / CriticalFrequency(sheet), 1.0, 1e-6);
    EXPECT_NEAR(CriticalFrequencyStiff(eq) / CriticalFrequencyStiff(sheet), 1.0, 1e-6);
    EXPECT_NEAR(CriticalFrequencySoft(eq) / CriticalFrequencySoft(sheet), 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(p.CriticalFreq, CriticalFrequency(sheet));

    // Both angle models must agree with the sheet calculated directly. ProfileRatio is compared
    // after the calculations, so the panel's layer has to end with the same ratio as the sheet's.
    for (bool lamWindle : {false, true}) {
        TEngineContext ctx = WallContext(true);
        ctx.UseLamWindle = lamWindle;
        spectrum own{};
        TLayerRecord copy = sheet;
        CalcProfiledSheetTL(copy, own, ctx);
        spectrum viaPanel{};
        CalcPanelTL(p, viaPanel, ctx);
        ExpectSpectrumNear(viaPanel, own, 1e-4);
        EXPECT_EQ(p.EquivalentLayer.ProfileRatio, copy.ProfileRatio);
    }
}

// MakeEquivalentLayer is not called here, because CalcPanelTL does it. Feeding the resulting layer
// to the orthotropic model in a fresh context must give identical numbers, both in R and in the
// angle result.
TEST(MakeEquivalentLayer, TwoLiningsUnderAProfileAreOrthotropic) {
    TPanelRecord p;
    MakePanelRecord(p, TrapezoidalSheet(), Board());
    TEngineContext ctx = WallContext(true);
    spectrum R{};
    CalcPanelTL(p, R, ctx);
    ASSERT_EQ(p.EquivalentLayer.Kind(), MatType::Orthotropic);
    spectrum expected{};
    TEngineContext other = WallContext(true);
    CalcOrthotropicTL(p.EquivalentLayer, expected, other);
    EXPECT_EQ(R, expected);
    EXPECT_EQ(ctx.AngleResult.Spectrum(), other.AngleResult.Spectrum());
}

TEST(MakeEquivalentLayer, CombinedStiffnessOfTwoLinings) {
    const TLayerRecord l1 = Board();
    TLayerRecord l2 = Board();
    l2.thickness = 0.025;
    l2.eta = 0.03;
    const TPanelRecord p = Panel(l1, l2);
    const double m1 = SurfaceMass(l1);
    const double m2 = SurfaceMass(l2);
    const double fc1 = CriticalFrequency(l1);
    const double fc2 = CriticalFrequency(l2);
    // Bending stiffness is proportional to m / fc^2 and the linings' stiffnesses add. With 8.75
    // kg/m2 at 3070 Hz and 17.5 kg/m2 at 1535 Hz the pair has its critical frequency at about 1772
    // Hz. FcM is that frequency times the total mass.
    const double fcm =
        std::sqrt((m1 + m2) / (m1 * fc2 * fc2 + m2 * fc1 * fc1)) * (m1 + m2) * fc1 * fc2;
    EXPECT_NEAR(p.FcM, fcm, 1e-9);
    EXPECT_NEAR(p.CriticalFreq, fcm / (m1 + m2), 1e-12);
    // Loss is averaged by mass: (8.75 * 0.01 + 17.5 * 0.03) / 26.25 = 0.0233, nearer to the
    // heavier lining.
    EXPECT_DOUBLE_EQ(p.LossFactor, (m1 * 0.01 + m2 * 0.03) / (m1 + m2));
    // The isotropic equivalent keeps the mass: rho * t = Mass.
    EXPECT_NEAR(p.EquivalentLayer.Density * p.EquivalentLayer.thickness, p.Mass, 1e-12);
    // A tolerance of 0 demands the very same number in the panel and in its layer.
    EXPECT_NEAR(p.EquivalentLayer.thickness, p.Thickness, 0);
}

TEST(MakeEquivalentLayer, SandwichLiningsKeepTheirCore) {
    const TLayerRecord s = ElasticSandwich();
    const TPanelRecord alone = Panel(s, None());
    EXPECT_EQ(alone.EquivalentLayer.Kind(), MatType::ElasticCore);
    EXPECT_DOUBLE_EQ(alone.FcM, CriticalFrequency(s) * alone.Mass);
    EXPECT_DOUBLE_EQ(alone.EquivalentLayer.OrthoRatio, 1.0);
    // The core density is worked back from the mass the skins leave: (8.0 - 7.8) / 0.005 = 40, the
    // sandwich's own value.
    EXPECT_NEAR(alone.EquivalentLayer.Core.Density, 40, 1e-9);
    EXPECT_EQ(alone.EquivalentLayer.Core.T, 0.005);
    EXPECT_EQ(alone.EquivalentLayer.Core.PoissonsRatio, 0.4);

    // An elastic-core second lining under a board lends its core and skins.
    const TPanelRecord mixed = Panel(Board(), s);
    const TLayerRecord& eq = mixed.EquivalentLayer;
    ASSERT_EQ(eq.Kind(), MatType::ElasticCore);
    // The skins are weighed with the equivalent density, not with steel's 7800. Their thicknesses
    // are rescaled by 7800 / rho so that each still weighs 3.9 kg/m2.
    const double rho = eq.Density;
    EXPECT_EQ(eq.Core.T, 0.005);
    EXPECT_EQ(eq.Core.E, 4e6);
    EXPECT_EQ(eq.Core.eta, 0.1);
    EXPECT_EQ(eq.Core.Plateau, 6);
    EXPECT_NEAR(eq.Core.SkinT1, 0.0005 * 7800 / rho, 1e-15);
    EXPECT_NEAR(eq.Core.SkinT2, 0.0005 * 7800 / rho, 1e-15);
    // The core takes up the rest of the mass, the board's included: (16.75 - 7.8) / 0.005 = 1790
    // kg/m3. Skins and core together then add up to the panel's mass.
    EXPECT_NEAR(eq.Core.Density, (mixed.Mass - 0.0005 * 7800 - 0.0005 * 7800) / 0.005, 1e-9);
    EXPECT_EQ(eq.Core.colour, 0xFFFFFF);
    TEngineContext ctx = WallContext(true);
    spectrum R{};
    TPanelRecord copy = mixed;
    EXPECT_NO_THROW(CalcPanelTL(copy, R, ctx)); // the dip needs a core
}

// MakePanelRecord accepts two linings without sheets; the failure comes only when a layer has to
// be derived from them.
TEST(MakeEquivalentLayer, PanelWithoutThicknessFails) {
    TPanelRecord p;
    MakePanelRecord(p, None(), None());
    EXPECT_THROW(MakeEquivalentLayer(p), CalcError);
}

// The expected model is chosen by the kind of the equivalent layer, not of the lining. That is why
// an inelastic core runs as a single panel and a corrugated sheet as orthotropic.
TEST(CalcPanelTL, DispatchesByTheEquivalentKindAndRefreshesTheAngleResult) {
    const struct {
        MatType kind;
        int model; // 0 single panel, 1 orthotropic, 2 profiled
    } cases[] = {{MatType::Isotropic, 0},   {MatType::ElasticCore, 0}, {MatType::InElasticCore, 0},
                 {MatType::Orthotropic, 1}, {MatType::Corrugated, 1},  {MatType::Trapezoidal, 2}};
    for (const auto& c : cases) {
        TEngineContext ctx = WallContext(true);
        ctx.UseLamWindle = true;
        // 99 dB marks stale values. A model that left the angle result untouched would show up in
        // the loop at the end.
        ctx.AngleResult.Assign(Filled(99.0));
        TPanelRecord p;
        MakePanelRecord(p, OfKind(c.kind), None());
        spectrum R{};
        CalcPanelTL(p, R, ctx);

        TEngineContext check = WallContext(true);
        check.UseLamWindle = true;
        // The reference model runs on a copy of the layer CalcPanelTL has built, with its own
        // context set up the same way, so exact equality can be asked for.
        TLayerRecord eq = p.EquivalentLayer;
        spectrum expected{};
        switch (c.model) {
        case 0:
            CalcSinglePanelTL(eq, expected, check);
            break;
        case 1:
            CalcOrthotropicTL(eq, expected, check);
            break;
        default:
            CalcProfiledSheetTL(eq, expected, check);
            break;
        }
        EXPECT_EQ(R, expected) << static_cast<int>(c.kind);
        for (int i = 1; i <= kLastShownBand; ++i) {
            EXPECT_NE(ctx.AngleResult[i], 99.0) << static_cast<int>(c.kind) << " " << i;
            EXPECT_EQ(ctx.AngleResult[i], check.AngleResult[i]);
        }
    }
}

TEST(CalcPanelTL, RebuildsTheEquivalentLayerOnEveryCall) {
    TEngineContext ctx = WallContext(false);
    TPanelRecord p;
    MakePanelRecord(p, Board(), None());
    spectrum one{};
    CalcPanelTL(p, one, ctx);
    // The lining is edited in place without another MakePanelRecord. The next CalcPanelTL must
    // pick up the new count, both in the mass and in the equivalent layer.
    p.Lining1.NumberOfLinings = 2;
    spectrum two{};
    CalcPanelTL(p, two, ctx);
    EXPECT_DOUBLE_EQ(p.Mass, 2 * SurfaceMass(Board()));
    // Band 10 is 200 Hz, far below the board's critical frequency, so doubling the mass gives
    // close to 6.02 dB.
    EXPECT_NEAR(two[10] - one[10], 20 * std::log10(2.0), 0.1); // mass law, double mass
}

TEST(PanelLossFactor, MaterialLossPlusEdgeLossOfThePanelMass) {
    TLayerRecord l2 = Board();
    l2.eta = 0.03;
    const TPanelRecord p = Panel(Board(), l2, 2.0);
    TPartitionRecord on;
    on.EdgeDamping = true;
    TPartitionRecord off;
    const double m = SurfaceMass(Board());
    // The material part averages over the linings only, giving 0.02, and unlike the stored
    // LossFactor it is not diluted by the 2 kg/m2 facing. The edge part does use the faced mass of
    // 19.5 kg/m2: 19.5 / 10000 = 0.00195 with edge damping, 0.00081 without.
    const double material = (m * 0.01 + m * 0.03) / (2 * m);
    EXPECT_DOUBLE_EQ(PanelLossFactor(p, 400, on), material + p.Mass / (500 * 20));
    EXPECT_DOUBLE_EQ(PanelLossFactor(p, 400, off), material + p.Mass / (1200 * 20));
}

// Flat linings add up sheet by sheet: 0.025 + 0.006 = 0.031 m.
TEST(PanelThickness, SheetsOrRibHeight) {
    TPanelRecord p;
    MakePanelRecord(p, Board(2), ElasticSandwich());
    EXPECT_DOUBLE_EQ(PanelThickness(p), 2 * 0.0125 + 0.006); // skins and core
    // For a profiled lining the rib height is the thickness, whatever the number of sheets.
    for (int sheets : {1, 3}) {
        TLayerRecord corr = OfKind(MatType::Corrugated);
        corr.NumberOfLinings = sheets;
        MakePanelRecord(p, corr, None());
        EXPECT_DOUBLE_EQ(PanelThickness(p), 0.018) << sheets;
    }
    // A profiled second lining without sheets is not there.
    MakePanelRecord(p, Board(), None(TrapezoidalSheet()));
    EXPECT_DOUBLE_EQ(PanelThickness(p), 0.0125);
}

TEST(IsHeavyBasePanel, DensityAboveFifteenHundredAndAtLeast89mm) {
    // Only these three fields decide the rule, so the other board values do not matter. The
    // thickness is that of one sheet.
    auto layer = [](double density, double thickness, int sheets) {
        TLayerRecord l = Board(sheets);
        l.Density = density;
        l.thickness = thickness;
        return l;
    };
    const TLayerRecord light = layer(700, 0.0125, 1);
    const struct {
        TLayerRecord first;
        TLayerRecord second;
        bool heavy;
    } cases[] = {
        {layer(1500, 0.2, 1), light, false},  // strictly denser than 1500
        {layer(2000, 0.089, 1), light, true}, // 89 mm counts
        {layer(2000, 0.0889, 1), light, false},
        {light, layer(2300, 0.1, 1), true},  // a heavy second layer
        {light, layer(2300, 0.1, 0), false}, // ...that has no sheets
        {layer(2300, 0.15, 0), light, true}, // the first layer's sheet count is not asked
    };
    // Either layer alone can make the base heavy, but it must meet both the density and the
    // thickness limit itself.
    for (const auto& c : cases) EXPECT_EQ(IsHeavyBasePanel(c.first, c.second), c.heavy);
}

TEST(UpdateLayerFromEntry, CopiesThePhysicalFieldsAndKeepsTheRest) {
    TLayerRecord layer = TrapezoidalSheet();
    layer.NumberOfLinings = 3;
    layer.PoissonsRatio = 0.25;
    layer.Core.PoissonsRatio = 0.4;
    layer.Core.SkinT2Texture = 7;
    layer.Custom = true;
    // Taken before the update, to prove that the entry's RibH of 0.5 does not reach the layer's
    // profile.
    const TProfileEntry profile = layer.Profile;

    TMaterialEntry e;
    e.Name = "Edited";
    e.Density = 900;
    e.YoungsModulus = 3e9;
    e.thickness = 0.015;
    e.eta = 0.02;
    e.colour = 0x123456;
    e.Texture = 4;
    e.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    e.OrthoRatio = 2;
    e.FcM = 1; // recomputed, not copied
    e.PoissonsRatio = 0.1;
    e.Core.Name = "Core";
    e.Core.E = 5e6;
    e.Core.eta = 0.2;
    e.Core.T = 0.03;
    e.Core.Density = 50;
    e.Core.Plateau = 4;
    e.Core.colour = 0x00FF00;
    e.Core.Texture = 2;
    e.Core.SkinT1 = 0.001;
    e.Core.SkinT2 = 0.002;
    e.Core.SkinT2Colour = 0x0000FF;
    e.Core.Density2 = 2500;
    e.Core.YoungsModulus2 = 7e10;
    e.Core.eta2 = 0.005;
    e.Core.PoissonsRatio = 0.3;
    e.Core.SkinT2Texture = 9;
    e.Profile.RibH = 0.5;

    UpdateLayerFromEntry(layer, e);
    EXPECT_EQ(layer.Name, "Edited");
    EXPECT_EQ(layer.Density, 900);
    EXPECT_EQ(layer.YoungsModulus, 3e9);
    EXPECT_EQ(layer.thickness, 0.015);
    EXPECT_EQ(layer.eta, 0.02);
    EXPECT_EQ(layer.colour, 0x123456);
    EXPECT_EQ(layer.Texture, 4);
    EXPECT_EQ(layer.Kind(), MatType::ElasticCore);
    EXPECT_EQ(layer.OrthoRatio, 2);
    // The entry's FcM of 1 must not survive: the layer's value has to match its new density and
    // modulus.
    EXPECT_DOUBLE_EQ(layer.FcM, CalcFcM(900, 3e9));
    EXPECT_EQ(layer.Core.Name, "Core");
    EXPECT_EQ(layer.Core.E, 5e6);
    EXPECT_EQ(layer.Core.eta, 0.2);
    EXPECT_EQ(layer.Core.T, 0.03);
    EXPECT_EQ(layer.Core.Density, 50);
    EXPECT_EQ(layer.Core.Plateau, 4);
    EXPECT_EQ(layer.Core.colour, 0x00FF00);
    EXPECT_EQ(layer.Core.Texture, 2);
    EXPECT_EQ(layer.Core.SkinT1, 0.001);
    EXPECT_EQ(layer.Core.SkinT2, 0.002);
    EXPECT_EQ(layer.Core.SkinT2Colour, 0x0000FF);
    EXPECT_EQ(layer.Core.Density2, 2500);
    EXPECT_EQ(layer.Core.YoungsModulus2, 7e10);
    EXPECT_EQ(layer.Core.eta2, 0.005);
    // Kept.
    EXPECT_EQ(layer.Profile, profile);
    EXPECT_EQ(layer.PoissonsRatio, 0.25);
    EXPECT_EQ(layer.Core.PoissonsRatio, 0.4);
    EXPECT_EQ(layer.Core.SkinT2Texture, 7);
    EXPECT_TRUE(layer.Custom);
    EXPECT_EQ(layer.NumberOfLinings, 3);

    // FcM cannot be computed without a modulus, so the update throws, although the rest of the
    // entry is the one accepted above.
    TMaterialEntry noModulus = e;
    noModulus.YoungsModulus = 0;
    EXPECT_THROW(UpdateLayerFromEntry(layer, noModulus), CalcError);
}
