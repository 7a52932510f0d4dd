// The picture window's use of the drawing state: which part a right click opens, the bitmap
// copy's geometry, the listening box beside the drawing and the pointer text.
#include "drawing_fixtures.h"
#include "drawinggeometry.h"
#include "section.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Turns points of a laid-out section into the selection that a properties dialog would open with.
// LayoutSection supplies the state, HitZone finds the zone across the layers, and HitTestDrawing
// combines it with the position along the studs or joists. PictureMouseDown puts its conditions on
// the click before that result is used. The default selection here is deliberately odd, so a field
// that the hit test leaves alone keeps its 4 or 5 and shows in the expected value.
TPropertiesSelection Hit(const TDrawingState& s, std::uint8_t type, int x, int y,
                         TPropertiesSelection current = {4, PartCavity, 5}) {
    return HitTestDrawing(s, type, x, y, current);
}

} // namespace

// Zone n holds the positions from bound n - 1 up to, but not including, bound n, and 0 means none.
// At 176 zone 2 has no width, so zone 3 answers. Bounds that run backwards, such as 10 to 5, are
// empty too.
TEST(HitZone, LastMatchingZoneWinsAndEmptyZonesNeverMatch) {
    const std::array<int, kBoundsCount> b{150, 176, 176, 266, 279, 288, 288, 288, 288};
    EXPECT_EQ(HitZone(b, 149), 0);
    EXPECT_EQ(HitZone(b, 150), 1);
    EXPECT_EQ(HitZone(b, 176), 3);
    EXPECT_EQ(HitZone(b, 287), 5);
    EXPECT_EQ(HitZone(b, 288), 0);
    const std::array<int, kBoundsCount> overlap{0, 10, 5, 20, 0, 0, 0, 0, 0};
    EXPECT_EQ(HitZone(overlap, 7), 3); // zones 1 and 3 both hold 7
}

TEST(HitTest, DoubleWallLayersCavityAndStuds) {
    // In a wall x picks the layer and y picks the stud or the bay. A layer hit sets the first
    // field and keeps the third, while a cavity hit keeps the first and sets the third to the
    // cavity's index.
    const TDrawingState s = LayoutSection(DoubleStudWall());
    struct Case {
        int x, y;
        TPropertiesSelection expected;
    };
    const Case cases[] = {
        {160, 300, {1, PartLayer, 5}},          // panel 1's lining
        {200, 400, {4, PartCavity, 0}},         // on the second stud (zone 4 along)
        {200, 100, {4, PartCavity, 0}},         // on the first stud
        {200, 300, {4, PartCavityAbsorber, 0}}, // between studs
        {200, 60, {4, PartCavityAbsorber, 0}},  // before the first stud
        {200, 2000, {4, PartCavity, 0}},        // beyond the fourth stud: no bay found
        {270, 300, {3, PartLayer, 5}},          {283, 300, {4, PartLayer, 5}},
        {100, 300, {4, PartLayer, 5}}, // outside: the previous layer, kind 0
        {400, 300, {4, PartLayer, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hit(s, PtWall, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(HitTest, TripleWallSecondCavityAndThirdPanel) {
    const TDrawingState s = LayoutSection(TripleWall());
    // The same x gives the absorber at y = 300, between studs, and the bare cavity at y = 100, on
    // a stud. The index is 1 because the first cavity counts as 0.
    EXPECT_EQ(Hit(s, PtWall, 300, 300), (TPropertiesSelection{4, PartCavityAbsorber, 1}));
    EXPECT_EQ(Hit(s, PtWall, 300, 100), (TPropertiesSelection{4, PartCavity, 1}));
    EXPECT_EQ(Hit(s, PtWall, 340, 300), (TPropertiesSelection{5, PartLayer, 5}));
    EXPECT_EQ(Hit(s, PtWall, 218, 300), (TPropertiesSelection{3, PartLayer, 5}));
}

TEST(HitTest, GlazingPanesAndGaps) {
    const TDrawingState s = LayoutSection(GlazingUnit(2));
    struct Case {
        int x;
        TPropertiesSelection expected;
    };
    // Panes are layers 7 to 9 and the gaps are cavities 4 and 5, apart from the numbers used for
    // panels. At y = 300 a stud wall would report an absorber, but a glazing gap reports the plain
    // cavity.
    const Case cases[] = {
        {153, {7, PartLayer, 5}},  {200, {4, PartCavity, 4}}, {260, {8, PartLayer, 5}},
        {270, {4, PartCavity, 5}}, {277, {9, PartLayer, 5}},  {140, {4, PartLayer, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(Hit(s, PtGlazing, c.x, 300), c.expected) << c.x;
}

TEST(HitTest, FacingOnlyOpensTheFacingAbsorber) {
    TDrawingInput in;
    in.FacingRecord.Absorber = GlassWool(0.05);
    in.ConstructionPage = PageFacing;
    in.PartitionType = PtFacingOnly;
    const TDrawingState s = LayoutSection(in);
    // Only the kind changes on the absorber, and the other two fields keep the defaults. Past it,
    // at x = 210, the kind falls back to PartLayer, as it does outside any section.
    EXPECT_EQ(Hit(s, PtFacingOnly, 170, 300), (TPropertiesSelection{4, PartFacingAbsorber, 5}));
    EXPECT_EQ(Hit(s, PtFacingOnly, 210, 300), (TPropertiesSelection{4, PartLayer, 5}));
}

TEST(HitTest, HorizontalSectionsFindJoistsByTheirX) {
    TDrawingInput in = ConcreteFloor();
    // The roles of the coordinates swap here: y picks the layer and x finds the joist. The
    // partition type passed to the hit test has to match the one the state was laid out for.
    const TDrawingState s = LayoutSection(in);
    // y across: 157..232 concrete, 232..332 cavity, 332..338 board.
    EXPECT_EQ(Hit(s, PtFloor, 500, 200), (TPropertiesSelection{1, PartLayer, 5}));
    EXPECT_EQ(Hit(s, PtFloor, 500, 335), (TPropertiesSelection{3, PartLayer, 5}));
    // Along x: a joist at 62..84 and 362..384; bays between.
    EXPECT_EQ(Hit(s, PtFloor, 70, 300), (TPropertiesSelection{4, PartCavity, 0}));
    EXPECT_EQ(Hit(s, PtFloor, 370, 300), (TPropertiesSelection{4, PartCavity, 0}));
    EXPECT_EQ(Hit(s, PtFloor, 200, 300), (TPropertiesSelection{4, PartCavityAbsorber, 0}));
    // Left of the first joist still counts as a bay, as y = 60 does above the first stud of a
    // wall.
    EXPECT_EQ(Hit(s, PtFloor, 55, 300), (TPropertiesSelection{4, PartCavityAbsorber, 0}));
}

TEST(PictureMouseDown, OnlyARightClickInExpertMode) {
    const TDrawingState s = LayoutSection(DoubleStudWall());
    const TPropertiesSelection current{2, PartLayer, 0};
    // Either flag alone is not enough. The result is then an empty optional, which tells the
    // caller to open nothing, and differs from a miss, which still returns a selection.
    EXPECT_FALSE(PictureMouseDown(s, PtWall, false, true, 160, 300, current).has_value());
    EXPECT_FALSE(PictureMouseDown(s, PtWall, true, false, 160, 300, current).has_value());
    const auto opened = PictureMouseDown(s, PtWall, true, true, 160, 300, current);
    // Stops the test here if there is no value, since reading an empty optional is undefined.
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, (TPropertiesSelection{1, PartLayer, 0}));
    // Outside every zone the dialog opens with the previous selection.
    const auto outside = PictureMouseDown(s, PtWall, true, true, 20, 300, current);
    ASSERT_TRUE(outside.has_value());
    // The whole selection can be compared because its kind is already PartLayer. A miss resets the
    // kind, so a cavity passed in would not come back unchanged.
    EXPECT_EQ(*outside, current);
}

TEST(DrawingCopy, OneToOneWithItsMargins) {
    const TDrawingCopyGeometry g = DrawingCopyGeometry(LayoutSection(SingleWall()));
    // The wall starts at x = 150 and the copy at 140, so the width is 10 + 13 + 10 = 33.
    EXPECT_EQ(g.BitmapSize, QSize(33, 433)); // a 13 mm wall's copy is 33 pixels wide
    EXPECT_EQ(g.Source, QRect(140, 0, 33, 433));
    EXPECT_EQ(g.Target, QPoint(0, 0));
    EXPECT_EQ(g.Source.size(), g.BitmapSize); // not scaled

    const TDrawingState ceiling = LayoutSection(ConcreteFloor());
    const TDrawingCopyGeometry h = DrawingCopyGeometry(ceiling);
    // A horizontal section has a fixed width and takes its height from the layout, with 20 pixels
    // added.
    EXPECT_EQ(h.BitmapSize, QSize(565, ceiling.DrawingHeight + 20));
    EXPECT_EQ(h.Source.topLeft(), QPoint(140, 144));
}

TEST(ListenBox, BesideTheReceivingFace) {
    TDrawingState s;
    struct Case {
        std::uint8_t type;
        int face;
        QPoint at;
    };
    // Vertical types move the box in x and horizontal ones in y. The gap to the face is not
    // constant: 163 gives 250, which is 87 away, and 999 gives 1050, which is 51 away. From 1000
    // on, both a facing and a floor get the same fixed corner.
    const Case cases[] = {
        {PtWall, 163, {250, 165}},     {PtWall, 288, {350, 165}},
        {PtGlazing, 999, {1050, 165}}, {PtFacingOnly, 1000, {1050, 1010}},
        {PtCeiling, 120, {650, 160}},  {PtFloor, 170, {650, 210}},
        {PtRoof, 546, {650, 610}},     {PtFloor, 1200, {1050, 1010}},
    };
    for (const Case& c : cases) {
        // Both faces get the same number, so one table column serves either direction. The rest of
        // the state keeps its defaults.
        s.ReceivingFaceX = c.face;
        s.ReceivingFaceY = c.face;
        EXPECT_EQ(ListenBoxPosition(s, c.type, 700), c.at) << int(c.type) << " " << c.face;
    }
}

TEST(PointerStatusText, PlainIntegers) {
    // The separator is a comma without a space, and a negative position keeps its sign.
    EXPECT_EQ(PointerStatusText(12, 345), QStringLiteral("12,345"));
    EXPECT_EQ(PointerStatusText(-3, 0), QStringLiteral("-3,0"));
}
