/*
 * Checks which project record a selection of layer number, part kind and cavity index leads to,
 * and that the glazing flag of a part context follows the partition type.
 */
#include "propertiesopeners.h"
#include "propertiestestenv.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

TEST(PropertiesOpeners, PartOfASelection) {
    TProjectData p;
    p.LayerRecords[3] = Laminate();
    p.LayerRecords[8] = Plasterboard();
    p.CavityRecords[4].D = 0.016;
    p.CavityRecords[1].Absorber.Description = "Glasswool";
    p.FacingRecord.Absorber.Description = "Polyester";

    // Layer numbers count from one, so 4 reads LayerRecords[3] and 9 reads LayerRecords[8]. Cavity
    // indices are used as they stand: 4 reads CavityRecords[4].
    auto part = PartOf(p, {4, PartLayer, 0});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Layer, Laminate());
    EXPECT_EQ(PartOf(p, {9, PartLayer, 0})->Layer, Plasterboard());
    // No layer: nothing opens.
    EXPECT_FALSE(PartOf(p, {0, PartLayer, 0}));
    EXPECT_FALSE(PartOf(p, {10, PartLayer, 0}));

    EXPECT_EQ(PartOf(p, {0, PartCavity, 4})->Cavity.D, 0.016);
    EXPECT_EQ(PartOf(p, {0, PartCavityAbsorber, 1})->Cavity.Absorber.Description, "Glasswool");
    EXPECT_EQ(PartOf(p, {0, PartFacingAbsorber, 0})->FacingAbsorber.Description, "Polyester");

    const TPartContext glazing = PartContextOf(PtGlazing, {0, PartCavity, 5}, "a", "b");
    EXPECT_TRUE(glazing.Glazing);
    EXPECT_EQ(glazing.CavityIndex, 5);
    EXPECT_FALSE(PartContextOf(PtFloor, {0, PartCavity, 1}, "a", "b").Glazing);
}
