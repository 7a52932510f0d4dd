/*
 * Covers the database entry records: how their text fields limit length, which fields the Init
 * functions leave alone, and what the default templates hold. The Init tests fill a record with
 * marker values first, so that a field overwritten by mistake shows up. The template test also
 * ties stored stiffness values to CalcFcM, so the two must change together.
 */
#include "entries.h"
#include "records.h"

#include <gtest/gtest.h>
#include <string>

using namespace sorvo;

TEST(Entries, TextFieldsAreCutByCharacters) {
    TMaterialEntry m;
    m.Name = std::string(60, 'a');
    EXPECT_EQ(m.Name.str().size(), 45u);
    TFloorCoverEntry f;
    f.Description = std::string(100, 'b');
    EXPECT_EQ(f.Description.str().size(), 80u);
    TAbsorptionEntry a;
    a.Description = std::string(50, 'c');
    EXPECT_EQ(a.Description.str().size(), 41u);
    // 44 ASCII characters then "é" (two bytes) then more: the accent is kept whole.
    a.Description = std::string(40, 'x') + "\xC3\xA9" + "yyy";
    // Forty letters plus the accent are exactly 41 characters but 42 bytes. A limit counted in
    // bytes would split the accent and leave invalid UTF-8.
    EXPECT_EQ(CharCount(a.Description.str()), 41u);
    EXPECT_EQ(a.Description.str().substr(40), "\xC3\xA9");
}

TEST(Entries, InitProfileAndCoreKeepOtherFields) {
    TProfileEntry p;
    p.Notes = "n";
    p.Region[2] = true;
    p.SecuritySetting = 1;
    // Starts at 5 to show that InitProfileRecord sets the type to 4 itself, while notes, region
    // and security setting survive.
    p.Type = 5;
    InitProfileRecord(p, "T35", 0.03, 0.2, 0.035, 0.04);
    EXPECT_EQ(p.Type, 4);
    EXPECT_EQ(p.Notes, "n");
    EXPECT_TRUE(p.Region[2]);
    EXPECT_EQ(p.SecuritySetting, 1);
    EXPECT_EQ(p.RibH, 0.035);

    TCoreRecord c;
    c.Name = "PVB";
    // None of these markers is an argument of InitCoreRecord, so each must still be there after
    // the call.
    c.PoissonsRatio = 0.45;
    c.PoissonsRatio2 = 0.2;
    c.YoungsModulus2 = 7e10;
    c.eta2 = 0.03;
    c.Texture = 3;
    c.SkinT2Colour = 9;
    c.SkinT2Texture = 4;
    InitCoreRecord(c, 0xABCDEF, 1e6, 0.3, 5, 1070, 0.00076, 0.003, 0.004, 2500);
    EXPECT_EQ(c.Name, "PVB");
    EXPECT_EQ(c.PoissonsRatio, 0.45);
    EXPECT_EQ(c.PoissonsRatio2, 0.2);
    EXPECT_EQ(c.YoungsModulus2, 7e10);
    EXPECT_EQ(c.eta2, 0.03);
    EXPECT_EQ(c.Texture, 3);
    EXPECT_EQ(c.SkinT2Colour, 9);
    EXPECT_EQ(c.SkinT2Texture, 4);
    EXPECT_EQ(c.colour, 0xABCDEF);
    EXPECT_EQ(c.T, 0.00076);
    EXPECT_EQ(c.Density2, 2500);
}

TEST(Entries, Templates) {
    const TTemplateEntries& t = DefaultEntries();
    EXPECT_EQ(t.MaterialTemplate.FcM, 30000);
    EXPECT_NEAR(t.MaterialTemplate.YoungsModulus, 4.6747e9, 1e5);
    // The modulus must give the template's FcM back, so density, modulus and FcM cannot be edited
    // independently.
    EXPECT_NEAR(CalcFcM(t.MaterialTemplate.Density, t.MaterialTemplate.YoungsModulus), 30000, 1e-6);
    EXPECT_NEAR(t.GlazingTemplate.YoungsModulus, 5.6867e10, 1e6);
    EXPECT_EQ(t.GlazingTemplate.Core.YoungsModulus2, t.GlazingTemplate.YoungsModulus);
    EXPECT_EQ(t.GlazingTemplate.Core.SkinT1, 0.006);
    EXPECT_EQ(t.MaterialTemplate.Core.SkinT1, 0.01);
    EXPECT_EQ(t.MaterialTemplate.colour, 0xFFFFFF);
    EXPECT_EQ(t.GlazingTemplate.Core.colour, 0xD8E9FC);
    EXPECT_EQ(t.GlazingTemplate.Core.Texture, 7);
    EXPECT_EQ(t.GlazingTemplate.Profile.RibL, 0.076);
    EXPECT_EQ(t.ProfileTemplate.Type, 0);
    EXPECT_FALSE(t.AbsorptionTemplate.Installed);
    EXPECT_EQ(t.AbsorptionTemplate.FlowResistivity, 1600);
    EXPECT_EQ(t.FloorCoverTemplate.CoverType, static_cast<std::uint8_t>(BaseFloor::All));
    EXPECT_EQ(t.FloorCoverTemplate.Colour, 128);
    EXPECT_EQ(t.FloorCoverTemplate.UnderlayTexture, 4);
    // The same templates every time: constant data.
    EXPECT_EQ(&DefaultEntries(), &t);
    TTemplateEntries again;
    InitDefaultEntries(again);
    EXPECT_EQ(again.MaterialTemplate, t.MaterialTemplate);
}
