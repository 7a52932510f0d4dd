/*
 * Checks how a page, a button or a selection leads to the layer or part that a properties window
 * opens on. Layers count from 1 here, while the project's records count from 0.
 */
#include "propertiesopeners.h"
#include "propertiestestenv.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

TEST(PropertiesOpeners, LayerOfTheMaterialAndProfileButtons) {
    // Tab chosen on panels 1 to 3, each panel holding two layers: panel 1 with tab 1 gives layer
    // 2, panel 2 with tab 0 layer 3, panel 3 with tab 1 layer 6.
    const std::array<int, 3> tabs = {1, 0, 1};
    const std::tuple<int, int, int> cases[] = {
        // page, glazing button, layer
        {PagePanel1, 0, 2},  {PagePanel2, 0, 3}, {PagePanel3, 0, 6}, {PageGlazing, 0, 7},
        {PageGlazing, 2, 9}, {PageFrame1, 0, 4}, {PageFacing, 0, 4}, // other pages keep the current
                                                                     // layer
    };
    for (const auto& [page, button, layer] : cases)
        EXPECT_EQ(MaterialButtonLayer(page, tabs, button, 4), layer) << page;
    // The profile button takes no tab: it goes to the first layer of the panel.
    EXPECT_EQ(ProfileButtonLayer(PagePanel1), 1);
    EXPECT_EQ(ProfileButtonLayer(PagePanel2), 3);
    EXPECT_EQ(ProfileButtonLayer(PagePanel3), 5);
}

TEST(PropertiesOpeners, PartOfASelection) {
    TProjectData p;
    p.LayerRecords[3] = Laminate();
    p.LayerRecords[8] = Plasterboard();
    p.CavityRecords[4].D = 0.016;
    p.CavityRecords[1].Absorber.Description = "Glasswool";
    p.FacingRecord.Absorber.Description = "Polyester";

    auto part = PartOf(p, {4, PartLayer, 0});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Layer, Laminate());
    EXPECT_EQ(PartOf(p, {9, PartLayer, 0})->Layer, Plasterboard());
    // No layer: nothing opens.
    EXPECT_FALSE(PartOf(p, {0, PartLayer, 0}));
    // Layers run from 1 to 9, so 0 and 10 fall just outside.
    EXPECT_FALSE(PartOf(p, {10, PartLayer, 0}));

    // The cavity number, unlike the layer number, indexes its records directly.
    EXPECT_EQ(PartOf(p, {0, PartCavity, 4})->Cavity.D, 0.016);
    EXPECT_EQ(PartOf(p, {0, PartCavityAbsorber, 1})->Cavity.Absorber.Description, "Glasswool");
    EXPECT_EQ(PartOf(p, {0, PartFacingAbsorber, 0})->FacingAbsorber.Description, "Polyester");

    const TPartContext glazing = PartContextOf(PtGlazing, {0, PartCavity, 5}, "a", "b");
    EXPECT_TRUE(glazing.Glazing);
    EXPECT_EQ(glazing.CavityIndex, 5);
    EXPECT_FALSE(PartContextOf(PtFloor, {0, PartCavity, 1}, "a", "b").Glazing);
}
