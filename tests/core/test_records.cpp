/*
 * Checks the layer and cavity records: the formulas that derive stiffness, resonance, thickness
 * and mass, and the functions that fill a record from an entry or from arguments. Source and
 * target are given different values before each copy, so the tests show which fields move, which
 * are set to constants and which stay. Zero divisors must raise CalcError.
 */
#include "numeric.h"
#include "records.h"

#include <gtest/gtest.h>
#include <numbers>
#include <string>

using namespace sorvo;

TEST(Records, StiffnessConversionsAreInverse) {
    // 343^2 / (2 pi) * 2700 * sqrt(12 * 2700 / 7e10) comes to about 34395.
    EXPECT_NEAR(CalcFcM(2700, 7.0e10), 34395, 1.0);
    EXPECT_NEAR(CalcYoungsModulus(2700, CalcFcM(2700, 7.0e10)), 7.0e10, 1.0);
    for (double rho : {10.0, 650.0, 2500.0, 7800.0})
        for (double e : {1e6, 3e9, 2.1e11})
            EXPECT_NEAR(CalcYoungsModulus(rho, CalcFcM(rho, e)) / e, 1.0, 1e-12);
    EXPECT_THROW(CalcFcM(2700, 0), CalcError);
    EXPECT_THROW(CalcYoungsModulus(2700, 0), CalcError);
}

TEST(Records, DilatationalResonance) {
    TMaterialEntry m;
    m.Density = 7800;
    m.Core.SkinT1 = 0.0005;
    m.Core.SkinT2 = 0.0005;
    m.Core.E = 4e6;
    m.Core.T = 0.05;
    // Sum of the skins times E over T, divided by the product of the skins and the density: 80000
    // / 0.00195 = 4.1e7, whose root over 2 pi is about 1019 Hz.
    const double expected =
        std::sqrt(0.001 * 4e6 / 0.05 / (0.0005 * 0.0005 * 7800)) / (2 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(CalcDilatationalResonance(m), expected);
    // Each copy zeroes one factor of a divisor. One zero skin is enough, since the two thicknesses
    // are multiplied.
    TMaterialEntry zeroCore = m;
    zeroCore.Core.T = 0;
    EXPECT_THROW(CalcDilatationalResonance(zeroCore), CalcError);
    TMaterialEntry zeroSkin = m;
    zeroSkin.Core.SkinT1 = 0;
    EXPECT_THROW(CalcDilatationalResonance(zeroSkin), CalcError);
    TMaterialEntry zeroDensity = m;
    zeroDensity.Density = 0;
    EXPECT_THROW(CalcDilatationalResonance(zeroDensity), CalcError);
}

TEST(Records, LayerThicknessByKind) {
    TMaterialEntry m;
    m.thickness = 0.0125;
    m.Core.SkinT1 = 0.0005;
    m.Core.SkinT2 = 0.0005;
    m.Core.T = 0.05;
    // For the two core kinds the thickness is the skins plus the core, 0.0005 + 0.0005 + 0.05 =
    // 0.051, and m.thickness is ignored. The other kinds, profiles included, use m.thickness.
    const std::pair<MatType, double> cases[] = {
        {MatType::Isotropic, 0.0125},   {MatType::Orthotropic, 0.0125},
        {MatType::ElasticCore, 0.051},  {MatType::InElasticCore, 0.051},
        {MatType::Trapezoidal, 0.0125}, {MatType::Corrugated, 0.0125}};
    for (auto [kind, t] : cases) {
        m.Sort = static_cast<std::uint8_t>(kind);
        EXPECT_DOUBLE_EQ(LayerThickness(m), t);
    }
}

TEST(Records, EntryToLayerCopiesOnlyItsFields) {
    TMaterialEntry e;
    e.Name = "13mm Board";
    e.Notes = "entry notes";
    e.Density = 700;
    e.PoissonsRatio = 0.2;
    e.Core.PoissonsRatio = 0.1;
    e.Core.PoissonsRatio2 = 0.15;
    e.Core.T = 0.02;
    e.Profile.Name = "P";
    e.Profile.Type = 5;
    e.SecuritySetting = 2;
    e.Region[3] = true;
    TLayerRecord l;
    l.Notes = "layer notes";
    l.PoissonsRatio = 0.33;
    l.Core.PoissonsRatio2 = 0.44;
    l.Profile.Type = 4;
    EntryToLayer(l, e, 2);
    EXPECT_EQ(l.Name, "13mm Board");
    EXPECT_EQ(l.Density, 700);
    EXPECT_EQ(l.Core.T, 0.02);
    EXPECT_EQ(l.Profile.Name, "P");
    EXPECT_EQ(l.NumberOfLinings, 2);
    EXPECT_EQ(l.ProfileRatio, 1.0);
    // Neither the entry's 0.1 nor a derived value: EntryToLayer sets this ratio to 0.4, as it sets
    // ProfileRatio to 1.
    EXPECT_EQ(l.Core.PoissonsRatio, 0.4);
    EXPECT_EQ(l.Notes, "layer notes");
    EXPECT_EQ(l.PoissonsRatio, 0.33);
    EXPECT_EQ(l.Core.PoissonsRatio2, 0.44);
    // The entry's profile type 5 is not carried over, although the profile's name is.
    EXPECT_EQ(l.Profile.Type, 4);
    EXPECT_EQ(l.SecuritySetting, 0);
    EXPECT_FALSE(l.Region[3]);
}

TEST(Records, MakeLayerRecordDerivesModulusAndCutsName) {
    TLayerRecord l;
    l.Notes = "keep";
    TCoreRecord core;
    core.T = 0.003;
    TProfileEntry p;
    p.Name = "rib";
    p.RibL = 0.2;
    p.Type = 5;
    MakeLayerRecord(l, std::string(60, 'x'), MatType::Orthotropic, 2500, 34000, 0.02, 0.006, 1.5,
                    core, 0x123456, p);
    EXPECT_EQ(l.Name.str().size(), 45u);
    // The caller passes density and FcM, here 2500 and 34000, and the modulus is worked out from
    // them.
    EXPECT_NEAR(l.YoungsModulus, CalcYoungsModulus(2500, 34000), 1);
    EXPECT_EQ(l.Sort, 1);
    EXPECT_EQ(l.Core.T, 0.003);
    EXPECT_EQ(l.Profile.RibL, 0.2);
    // The type ends as 4 although the profile passed in has 5.
    EXPECT_EQ(l.Profile.Type, 4);
    EXPECT_EQ(l.Notes, "keep");
}

TEST(Records, CavityDefaultsKeepAbsorberName) {
    TCavityRecord c;
    // Set beforehand because InitCavityRecord resets the absorber's numbers but must leave its
    // description and colour.
    c.Absorber.Description = "Glass wool 50";
    c.Absorber.colour = 77;
    InitCavityRecord(c);
    EXPECT_EQ(c.D, 0.1);
    EXPECT_EQ(c.StudSpacing, 0.6);
    EXPECT_EQ(c.Resistance, 2000);
    EXPECT_EQ(c.Absorber.Thickness, 0.05);
    EXPECT_EQ(c.Absorber.Density, 36);
    EXPECT_EQ(c.Absorber.FlowResistivity, 10000);
    EXPECT_TRUE(c.Absorber.Installed);
    EXPECT_EQ(c.Connection, 1);
    EXPECT_EQ(c.Absorber.Description, "Glass wool 50");
    EXPECT_EQ(c.Absorber.colour, 77);
    SetAbsorberRecord(c.Absorber, 0.1, 12, 5000);
    // Thickness times density: 0.1 * 12 = 1.2.
    EXPECT_DOUBLE_EQ(AbsorberSurfaceMass(c.Absorber), 1.2);
}

TEST(Records, MatTypeNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "Isotropic"},      {1, "Orthotropic"},         {2, "Elastic Core"},
        {3, "InElastic Core"}, {4, "Trapezoidal profile"}, {5, "Corrugated profile"},
        {7, "unchanged"},      {255, "unchanged"}};
    for (auto [k, name] : cases) {
        // Reset on each pass, since MatTypeName leaves the string untouched for an unknown kind
        // and a name from the previous pass would otherwise remain.
        std::string t = "unchanged";
        MatTypeName(static_cast<std::uint8_t>(k), t);
        EXPECT_EQ(t, name);
    }
}
