// Construction kinds, rating kinds and frame codes.
#include "appstatefixture.h"
#include "framecodes.h"
#include "inputcheck.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Panel 1 keeps its inner sheet in each case; the arguments fill panels 2 and 3, so Sheets(1, 0,
// 1, 0) describes three panels of one sheet.
std::array<int, kLayerCount> Sheets(int p2inner, int p2outer, int p3inner, int p3outer) {
    return {1, 0, p2inner, p2outer, p3inner, p3outer, 0, 0, 0, 0};
}

} // namespace

// Panels 2 and 3 are both filled, so the page alone sets the panel count: page 0 gives the single
// kinds, 1 and 2 the double, 3 and 4 the triple. The fallback 99 matches no cell of the table,
// which exposes a case left unclassified.
TEST(Classification, PageAndPartitionTypeGiveTheKind) {
    const auto full = Sheets(1, 0, 1, 0);
    // Rows: pages 0..4; columns: wall, ceiling, floor, roof.
    const int table[5][4] = {
        {0, 0, 7, 10}, {1, 2, 8, 11}, {1, 2, 8, 11}, {3, 4, 9, 12}, {3, 4, 9, 12}};
    for (int page = 0; page <= 4; ++page)
        for (int type = 0; type <= 3; ++type)
            EXPECT_EQ(ClassifyConstruction(page, type, full, 99), table[page][type])
                << "page " << page << " type " << type;
    for (int type = 0; type <= 5; ++type) {
        EXPECT_EQ(ClassifyConstruction(PageGlazing, type, full, 99), KindGlazing);
        EXPECT_EQ(ClassifyConstruction(PageFacing, type, full, 99), KindFacingOnly);
    }
    EXPECT_EQ(ClassifyConstruction(7, PtWall, full, 3), 3) << "an unknown page keeps the kind";
}

// The page sets an upper limit and an empty panel lowers it: PageFrame2 with nothing in panel 3
// gives KindDoubleWall. One sheet, inner or outer, is enough for a panel to count.
TEST(Classification, AMissingPanelGivesTheKindWithOnePanelFewer) {
    struct Case {
        int page, type;
        std::array<int, kLayerCount> sheets;
        int kind;
    };
    const Case cases[] = {
        {PageFrame1, PtWall, Sheets(0, 0, 1, 0), KindSinglePanel},
        {PagePanel2, PtFloor, Sheets(0, 0, 1, 0), KindSingleFloor},
        {PagePanel2, PtRoof, Sheets(0, 0, 0, 0), KindSingleRoof},
        {PagePanel2, PtCeiling, Sheets(0, 1, 0, 0), KindDoubleCeiling}, // outer lining only
        {PagePanel3, PtCeiling, Sheets(1, 0, 0, 0), KindDoubleCeiling},
        {PageFrame2, PtWall, Sheets(1, 0, 0, 0), KindDoubleWall},
        {PagePanel3, PtFloor, Sheets(1, 0, 0, 1), KindTripleFloor},
        // Panel 3 alone does not make the construction triple without panel 2's frame page.
        {PagePanel1, PtWall, Sheets(1, 0, 1, 0), KindSinglePanel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyConstruction(c.page, c.type, c.sheets, 99), c.kind)
            << "page " << c.page << " type " << c.type;
}

TEST(Classification, RatingKindFollowsTheStandard) {
    for (int kind = 0; kind < kConstructionKindCount; ++kind) {
        // The floor kinds must stay contiguous for this range test. They expect the impact
        // ratings, IIC or Ln,w; the other kinds expect the airborne ones, STC or Rw.
        const bool floor = kind >= KindSingleFloor && kind <= KindTripleFloor;
        EXPECT_EQ(RatingKindFor(kind, true), floor ? RatingIIC : RatingSTC) << kind;
        EXPECT_EQ(RatingKindFor(kind, false), floor ? RatingLnw : RatingRw) << kind;
    }
    // The index is the rating kind, so raising kRatingKindCount without adding a name here makes
    // the loop read past the end.
    const char* names[] = {"STC", "Rw", "IIC", "Ln,w", "A", "NC", "PNC", "NR"};
    for (int k = 0; k < kRatingKindCount; ++k) EXPECT_EQ(RatingNameOf(k).toStdString(), names[k]);
    EXPECT_TRUE(RatingNameOf(8).isEmpty());
}

TEST(FrameCodes, ItemsAndCodesBothWays) {
    // Codes do not follow the item order: item 4 has code 12, and item 14 has code 0, so 0 is a
    // valid wall frame.
    const int wall[] = {1, 2, 3, 4, 12, 15, 5, 7, 8, 10, 11, 16, 17, 18, 0, 13};
    for (int i = 0; i < kWallFrameItems; ++i) {
        ASSERT_TRUE(WallFrameCode(i));
        EXPECT_EQ(*WallFrameCode(i), wall[i]);
        EXPECT_EQ(WallFrameItem(static_cast<std::uint8_t>(wall[i])), i);
    }
    // The same code can sit at another position than for walls: 17 is item 5 here and item 12
    // there.
    const int ceiling[] = {1, 2, 4, 10, 7, 17};
    for (int i = 0; i < kCeilingFrameItems; ++i) {
        EXPECT_EQ(*CeilingFrameCode(i), ceiling[i]);
        EXPECT_EQ(CeilingFrameItem(static_cast<std::uint8_t>(ceiling[i])), i);
    }
    EXPECT_FALSE(WallFrameCode(-1));
    EXPECT_FALSE(WallFrameCode(16));
    EXPECT_FALSE(CeilingFrameCode(6));
    for (std::uint8_t code : {6, 9, 14, 19}) EXPECT_FALSE(WallFrameItem(code)) << int(code);
    EXPECT_FALSE(CeilingFrameItem(0));
}

TEST(PartitionType, TabAndPageDecideIt) {
    TCoreFixture f;
    TCalcEffects fx;
    // The runs share one fixture, so the page remembered by one call reaches the next and their
    // order matters. The returned page is the one SetPartitionType leaves in the inputs.
    auto run = [&](int tab, int page) {
        f.Inputs.TsPartitionType = tab;
        f.Inputs.PcConstruction = page;
        SetPartitionType(f.Inputs, f.S().Project, f.S().Page, fx);
        return std::pair<int, int>(f.S().Page.PartitionType, f.Inputs.PcConstruction);
    };
    EXPECT_EQ(run(PtCeiling, PagePanel2), std::make_pair(int(PtCeiling), int(PagePanel2)));
    // The facing page overrides the tab: Wall is chosen, yet the type becomes PtFacingOnly.
    EXPECT_EQ(run(PtWall, PageFacing), std::make_pair(int(PtFacingOnly), int(PageFacing)));
    // Choosing the Glazing tab on the Panel 2 page shows the glazing page and remembers Panel 2...
    f.S().Project.ProgramState.ConstructionTab = PagePanel2;
    EXPECT_EQ(run(PtGlazing, PagePanel2), std::make_pair(int(PtGlazing), int(PageGlazing)));
    // ... and the Wall tab afterwards returns to it.
    f.S().Project.ProgramState.ConstructionTab = PageGlazing;
    // ConstructionTab holds the glazing page by now, so Panel 2 has to come from what the previous
    // call stored elsewhere.
    EXPECT_EQ(run(PtWall, PageGlazing), std::make_pair(int(PtWall), int(PagePanel2)));
    EXPECT_EQ(fx.Presentation.Indices.value(TControl::PcConstruction), PagePanel2);
}
