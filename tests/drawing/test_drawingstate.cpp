// What the drawing records of each construction (layout code, bounds, the drawing area, the
// overall thickness) and what it draws where, through a canvas that keeps every call.
#include "drawing_fixtures.h"
#include "drawinggeometry.h"
#include "section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Of() picks recorded calls by kind and colour, so these must equal the colours the section is
// painted with. White is shared by the membrane marks, the outline of the raindrops and the leak,
// which the kind of call then tells apart.
constexpr TColour kTimber = Rgb(255, 240, 183);
constexpr TColour kRain = Rgb(0, 255, 255);
constexpr TColour kWhite = Rgb(255, 255, 255);
constexpr TColour kBlue = Rgb(0, 0, 255);

using Bounds = std::array<int, kBoundsCount>;

// A ceiling of 16 mm boards (8 pixels at half scale) over a cavity of `depth`.
TDrawingInput BoardCeiling(double depth, std::uint8_t code) {
    TDrawingInput in;
    in.LayerRecords[Panel1Outer] = Plain("Board", 0.016, 1, Rgb(250, 235, 215));
    // The second linings keep their default records and add no thickness, so their bounds repeat
    // the face before them.
    in.LayerRecords[Panel2Inner] = Plain("Board", 0.016, 1, Rgb(250, 235, 215));
    in.CavityRecords[0] = Cavity(depth, 0.6, code);
    in.Joists[0].Width = 0.045;
    in.ConstructionPage = PageFrame1;
    in.PartitionType = PtCeiling;
    // Has to come last: it builds the panel records from the layers and the cavity set above, and
    // the drawing takes cavity depths from those records.
    FillTotals(in);
    return in;
}

} // namespace

// A wall is drawn across the page from x = 150 at one pixel per millimetre. Bounds past the last
// layer repeat the receiving face, so a reader of the array finds 163 in the unused entries.
TEST(DrawingState, SingleWallOfOneBoard) {
    const TDrawingState s = LayoutSection(SingleWall());
    EXPECT_EQ(s.ConstructionLayout, LayoutSingleWall);
    EXPECT_EQ(s.LayerBounds, (Bounds{150, 163, 163, 163, 163, 163, 163, 163, 163}));
    EXPECT_EQ(s.DrawingWidth, 13);
    EXPECT_EQ(s.DrawingLeft, 150);
    EXPECT_EQ(s.DrawingTop, 1);
    EXPECT_EQ(s.DrawingHeight, 413);
    EXPECT_EQ(s.ReceivingFaceX, 163);
    EXPECT_DOUBLE_EQ(s.ElementThickness, 0.013);
    EXPECT_EQ(s.FrameBounds, Bounds{}); // no frame
}

TEST(DrawingState, DoubleStudWall) {
    const TDrawingInput in = DoubleStudWall();
    const TDrawingState s = LayoutSection(in);
    EXPECT_EQ(s.ConstructionLayout, LayoutDoubleWall);
    // Two 13 mm sheets, no second lining, 90 mm cavity, 13 mm board, 9 mm plywood.
    EXPECT_EQ(s.LayerBounds, (Bounds{150, 176, 176, 266, 279, 288, 288, 288, 288}));
    // The first entry is the start of the section, followed by the two edges of each of the first
    // four studs. Along the wall the scale is a half, so studs at 600 mm stand 300 pixels apart:
    // 75 to 125, 375 to 425, and so on.
    EXPECT_EQ(s.FrameBounds, (Bounds{50, 75, 125, 375, 425, 675, 725, 975, 1025}));
    EXPECT_EQ(s.DrawingWidth, 138);
    EXPECT_EQ(s.ReceivingFaceX, 288);
    EXPECT_DOUBLE_EQ(s.ElementThickness, DoublePanelThickness(in.DoublePanels[0]));
    EXPECT_NEAR(s.ElementThickness, 0.138, 1e-12);
}

TEST(DrawingState, DeepCavityOfADoubleWallIsShortenedButNotOfATripleWall) {
    TDrawingInput twin = DoubleStudWall();
    // The depth is changed only in the double record, and the drawn gap follows it; the cavity
    // record still says 90 mm.
    twin.DoublePanels[0].Cavity.D = 0.9;
    TDrawingState s = LayoutSection(twin);
    // 738 is 0.82 of 900. The ceiling test below shows the same ratio, with 1000 mm drawn as 820.
    EXPECT_EQ(s.LayerBounds[3] - s.LayerBounds[2], 738);

    TDrawingInput triple = TripleWall();
    // A triple wall reads triple record 1. Its 900 mm cavity keeps its full 900 pixels.
    triple.TriplePanels[1].Cavity0.D = 0.9;
    s = LayoutSection(triple);
    EXPECT_EQ(s.LayerBounds[3] - s.LayerBounds[2], 900);
}

TEST(DrawingState, TripleWallUsesEveryBound) {
    const TDrawingInput in = TripleWall();
    const TDrawingState s = LayoutSection(in);
    EXPECT_EQ(s.ConstructionLayout, LayoutTripleWall);
    // Traced from 150: 13 of board, 0 for the missing lining, 50 of cavity, 9 of plywood, 13 of
    // board, 100 of cavity, 26 for two boards, and 0 again. That ends at 361, 211 pixels from the
    // start.
    EXPECT_EQ(s.LayerBounds, (Bounds{150, 163, 163, 213, 222, 235, 335, 361, 361}));
    EXPECT_EQ(s.DrawingWidth, 211);
    EXPECT_DOUBLE_EQ(s.ElementThickness, TriplePanelThickness(in.TriplePanels[1]));
}

// Glazing has no second linings, so panes and gaps take consecutive bounds. Each part of the
// laminated pane is rounded to whole pixels by itself, which makes it 7 wide for 6.76 mm. For type
// 2 the faces are 150 + 6 + 100 + 7 + 12 + 4 = 279.
TEST(DrawingState, GlazingBoundsAndWidthByGlazingType) {
    struct Case {
        std::uint8_t type;
        Bounds bounds;
        int width;
    };
    // 6 mm pane, 100 mm gap, laminated pane of 3 + 1 (the 0.76 mm interlayer) + 3, 12 mm
    // gap, 4 mm pane.
    const Case cases[] = {
        {0, {150, 156, 156, 156, 156, 156, 156, 156, 156}, 6},
        {1, {150, 156, 256, 263, 263, 263, 263, 263, 263}, 113},
        {2, {150, 156, 256, 263, 275, 279, 279, 279, 279}, 129},
    };
    for (const Case& c : cases) {
        const TDrawingInput in = GlazingUnit(c.type);
        const TDrawingState s = LayoutSection(in);
        EXPECT_EQ(s.ConstructionLayout, LayoutGlazing);
        EXPECT_EQ(s.LayerBounds, c.bounds) << int(c.type);
        EXPECT_EQ(s.DrawingWidth, c.width) << int(c.type);
        EXPECT_EQ(s.ReceivingFaceX, 150 + c.width);
        // The thickness is compared in metres with the depth function, not with the pixels,
        // because rounding makes the drawn width differ from it.
        EXPECT_DOUBLE_EQ(s.ElementThickness, PartitionDepth(in, LayoutGlazing));
    }
}

TEST(DrawingState, FacingOnly) {
    TDrawingInput in;
    in.FacingRecord.Absorber = GlassWool(0.05);
    // The page alone selects this layout. There are no panels, so no panel records need filling,
    // and the batt's 50 mm become the whole width.
    in.ConstructionPage = PageFacing;
    in.PartitionType = PtFacingOnly;
    const TDrawingState s = LayoutSection(in);
    EXPECT_EQ(s.ConstructionLayout, LayoutFacing);
    EXPECT_EQ(s.LayerBounds, (Bounds{150, 200, 200, 200, 200, 200, 200, 200, 200}));
    EXPECT_EQ(s.FrameBounds, (Bounds{0, 200, 2000, 2000, 2000, 2000, 2000, 2000, 2000}));
    EXPECT_EQ(s.DrawingWidth, 50);
    EXPECT_DOUBLE_EQ(s.ElementThickness, 0.05);
}

// Ceilings are laid out downwards at half scale, so the layer bounds are y values and the frame
// bounds x values, the reverse of a wall.
TEST(DrawingState, DoubleCeilingCavityAndJoistPositions) {
    const TDrawingState s = LayoutSection(BoardCeiling(1.0, 1));
    EXPECT_EQ(s.ConstructionLayout, LayoutDoubleCeiling);
    // From y = 120: 8 pixels of board, 820 mm of cavity at half scale, 8 pixels of board.
    EXPECT_EQ(s.LayerBounds, (Bounds{120, 128, 128, 538, 546, 546, 546, 546, 546}));
    // The 1000 mm cavity is first shortened to 820 and then halved.
    EXPECT_EQ(s.LayerBounds[3] - s.LayerBounds[2], 410);
    // Along x: the section's start, then the first four joists, 22 pixels wide, 300 apart.
    EXPECT_EQ(s.FrameBounds, (Bounds{50, 62, 84, 362, 384, 662, 684, 962, 984}));
    EXPECT_EQ(s.DrawingTop, 120);
    EXPECT_EQ(s.DrawingWidth, 545);
    EXPECT_EQ(s.DrawingHeight, 546); // layer 4 has no sheets
    EXPECT_EQ(s.ReceivingFaceY, 546);
}

TEST(DrawingState, ResilientClipsStartTheJoistsTwoPixelsIn) {
    const TDrawingState s = LayoutSection(ConcreteFloor());
    EXPECT_EQ(s.ConstructionLayout, LayoutDoubleFloor);
    // 4 + 3 pixels of covering and underlay from y = 150, 75 of concrete, 100 of cavity.
    EXPECT_EQ(s.LayerBounds[0], 157);
    EXPECT_EQ(s.LayerBounds[1], 232);
    EXPECT_EQ(s.LayerBounds[3], 332);
    // These are the same joist edges as frame code 1 gives in the ceiling test: 45 mm is drawn 22
    // pixels wide and 600 mm is 300 pixels.
    EXPECT_EQ(s.FrameBounds, (Bounds{50, 62, 84, 362, 384, 662, 684, 962, 984}));
    EXPECT_EQ(s.DrawingTop, 145);
}

// The top depends on both the page and the partition type, not on the layers: one concrete floor
// is used for each row, with only those two fields changed.
TEST(DrawingState, DrawingTopOfHorizontalSections) {
    struct Case {
        int page;
        std::uint8_t type;
        int top;
    };
    const Case cases[] = {
        {PagePanel1, PtCeiling, 115}, {PagePanel1, PtFloor, 150}, {PagePanel1, PtRoof, 145},
        {PagePanel2, PtCeiling, 120}, {PagePanel2, PtFloor, 145}, {PagePanel2, PtRoof, 145},
        {PagePanel3, PtCeiling, 115}, {PagePanel3, PtFloor, 115}, {PagePanel3, PtRoof, 145},
    };
    for (const Case& c : cases) {
        TDrawingInput in = ConcreteFloor();
        in.ConstructionPage = c.page;
        in.PartitionType = c.type;
        const TDrawingState s = LayoutSection(in);
        EXPECT_EQ(s.DrawingTop, c.top) << c.page << " " << int(c.type);
        // A triple roof is left out because its section stays empty, as the test for it below
        // shows. Its top is still set.
        if (c.page != PagePanel3 || c.type != PtRoof) {
            EXPECT_EQ(s.DrawingWidth, 545);
        }
    }
}

TEST(DrawingState, ProfiledFirstLiningStartsAfterItsRibs) {
    TDrawingInput wall = SingleWall();
    wall.LayerRecords[Panel1Outer] = TrapezoidalSheet();
    // The first lining was replaced after the fixture had filled its records, so they must be
    // built again before the layout.
    FillTotals(wall);
    TDrawingState s = LayoutSection(wall);
    // 35 mm ribs towards the source, then the 1-pixel sheet.
    EXPECT_EQ(s.LayerBounds[0], 150);
    // The ribs take 35 pixels and the 0.7 mm sheet is drawn as one, hence 150 + 36.
    EXPECT_EQ(s.LayerBounds[1], 186);
    EXPECT_EQ(s.DrawingWidth, 36);

    const TDrawingInput roof = ProfiledRoof();
    s = LayoutSection(roof);
    EXPECT_EQ(s.ConstructionLayout, LayoutDoubleRoof);
    // Half scale: 17.5 rounds to 18 pixels of rib.
    EXPECT_EQ(s.LayerBounds[0], 150);
    // 18 pixels of rib and one of sheet. The 150 mm cavity then adds 75 at half scale, up to 244.
    EXPECT_EQ(s.LayerBounds[1], 169);
    EXPECT_EQ(s.LayerBounds[3], 244);
}

// Nothing is drawn and the bounds stay zero, but the layout code and the thickness are still
// recorded, the latter from triple record 2.
TEST(DrawingState, TripleRoofDrawsAnEmptySection) {
    TDrawingInput in = ProfiledRoof();
    in.ConstructionPage = PagePanel3;
    TRecordingCanvas canvas;
    const TDrawingState s = DrawSection(canvas, in);
    EXPECT_EQ(s.ConstructionLayout, LayoutTripleRoof);
    EXPECT_TRUE(canvas.Items.empty());
    EXPECT_EQ(s.LayerBounds, Bounds{});
    EXPECT_DOUBLE_EQ(s.ElementThickness, TriplePanelThickness(in.TriplePanels[2]));
}

// The cavities differ from record to record, so each total shows which one was used. A double wall
// takes record 0: 13 + 100 + 22 = 135 mm. A double roof takes record 1: 13 + 365 + 22 = 400. A
// triple wall has 13 + 50 + 22 + 200 + 26 = 311, and a triple ceiling 13 + 300 + 22 + 239 + 26 =
// 600.
TEST(DrawingState, ElementThicknessFollowsTheConstructionDrawn) {
    // Panels of 13, 22 and 26 mm; the records' cavities set apart.
    TDrawingInput in = TripleWall();
    in.DoublePanels[0].Cavity.D = 0.1;
    in.DoublePanels[1].Cavity.D = 0.365;
    in.TriplePanels[1].Cavity1.D = 0.2;
    in.TriplePanels[2].Cavity0.D = 0.3;
    in.TriplePanels[2].Cavity1.D = 0.239;
    struct Case {
        int page;
        std::uint8_t type;
        double thickness;
    };
    const Case cases[] = {
        {PagePanel1, PtWall, 0.013}, {PagePanel1, PtFloor, 0.013}, {PageFrame1, PtWall, 0.135},
        {PagePanel2, PtRoof, 0.4},   {PagePanel3, PtWall, 0.311},  {PageFrame2, PtCeiling, 0.6},
    };
    for (const Case& c : cases) {
        in.ConstructionPage = c.page;
        in.PartitionType = c.type;
        EXPECT_NEAR(LayoutSection(in).ElementThickness, c.thickness, 1e-12) << c.page;
    }
}

TEST(DrawingState, KeepsNothingOfAnEarlierDrawing) {
    const TDrawingState first = LayoutSection(SingleWall());
    // The result is dropped on purpose. This call is here to fill more bounds than a single wall
    // uses, so anything left over would show in the comparison below.
    LayoutSection(TripleWall());
    EXPECT_EQ(LayoutSection(SingleWall()), first);
    // Only the layout code of a page that names none comes from before.
    TDrawingInput in = SingleWall();
    // A panel page with the glazing type selects no layout, so the code falls back on the one the
    // caller passes as the previous layout.
    in.PartitionType = PtGlazing;
    in.PreviousLayout = LayoutDoubleWall;
    EXPECT_EQ(LayoutSection(in).ConstructionLayout, LayoutDoubleWall);
}

TEST(SectionFrames, TimberStudsAtEachStudPosition) {
    TRecordingCanvas canvas;
    DrawSection(canvas, DoubleStudWall());
    const auto studs = canvas.Of(TRecorded::Fill, kTimber);
    ASSERT_EQ(studs.size(), 13u);
    // Each stud spans the cavity from x = 176 across its full 90 pixels. The canvas keeps calls
    // outside the clip too, so studs beyond the visible edge are counted: the last one starts at
    // 3675.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(studs[i].Rect, QRect(176, 75 + 300 * i, 90, 50));
    // Nothing below y = 805.
    EXPECT_EQ(canvas.Clip.bottom(), 805);
}

TEST(SectionFrames, StaggeredStudsInTwoRows) {
    TDrawingInput in = DoubleStudWall();
    // The depth goes into the double record but the frame code into the cavity record, because the
    // drawing reads each from there.
    in.DoublePanels[0].Cavity.D = 0.15;
    in.CavityRecords[0].Connection = 2;
    TRecordingCanvas canvas;
    DrawSection(canvas, in);
    const auto studs = canvas.Of(TRecorded::Fill, kTimber);
    ASSERT_EQ(studs.size(), 26u);
    // Studs are 100 deep in a 150 cavity. The first row touches the near face at 176, and the
    // second starts 50 further in and ends at the far face, 326. The rows alternate every 150
    // pixels, half the stud spacing.
    EXPECT_EQ(studs[0].Rect, QRect(176, 60, 100, 50));
    EXPECT_EQ(studs[1].Rect, QRect(226, 210, 100, 50));
    EXPECT_EQ(studs[2].Rect, QRect(176, 360, 100, 50));
}

TEST(SectionFrames, MembraneMarksOnTheirFaces) {
    TDrawingInput in = DoubleStudWall();
    in.DoublePanels[0].LiningKind1 = 3;
    TRecordingCanvas canvas;
    DrawSection(canvas, in);
    const auto marks = canvas.Of(TRecorded::PolygonOf, kWhite);
    ASSERT_EQ(marks.size(), 13u);
    // The triangle's base lies on the cavity's near face and its tip points 3 pixels into the
    // cavity. Its middle, y = 100, is the centre of the first stud, which runs from 75 to 125.
    EXPECT_EQ(marks[0].Points, (std::vector<QPoint>{{179, 100}, {176, 86}, {176, 114}}));
    // The first face is set back to another kind, so the 13 marks counted next can only belong to
    // the second face.
    in.DoublePanels[0].LiningKind1 = 1;
    in.DoublePanels[0].LiningKind2 = 3;
    TRecordingCanvas second;
    DrawSection(second, in);
    const auto marks2 = second.Of(TRecorded::PolygonOf, kWhite);
    ASSERT_EQ(marks2.size(), 13u);
    // The mirror image on the far face: the base is at 176 + 90 = 266 and the tip at 263, centred
    // on the second stud.
    EXPECT_EQ(marks2[1].Points, (std::vector<QPoint>{{263, 400}, {266, 386}, {266, 414}}));
}

TEST(SectionFrames, EveryWallFrameCodeDraws) {
    // Each frame code of the wall groups draws something across the cavity; "none" nothing.
    for (std::uint8_t code : {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18}) {
        TDrawingInput in = DoubleStudWall();
        // With the batt out of the way, the extra drawing calls come from the frame.
        in.CavityRecords[0].Absorber.Installed = false;
        in.DoublePanels[0].Cavity.D = 0.15;
        in.CavityRecords[0].Connection = code;
        TRecordingCanvas canvas;
        DrawSection(canvas, in);
        // Copied after the changes above, so the two inputs differ in the frame code alone.
        TDrawingInput none = in;
        none.CavityRecords[0].Connection = 0;
        TRecordingCanvas empty;
        DrawSection(empty, none);
        EXPECT_GT(canvas.Items.size(), empty.Items.size()) << int(code);
    }
}

TEST(SectionFrames, EveryCeilingFrameCodeDraws) {
    for (std::uint8_t code : {1, 2, 4, 7, 10, 17}) {
        TRecordingCanvas canvas;
        DrawSection(canvas, BoardCeiling(0.2, code));
        TRecordingCanvas empty;
        DrawSection(empty, BoardCeiling(0.2, 9)); // a code without a frame
        EXPECT_GT(canvas.Items.size(), empty.Items.size()) << int(code);
    }
    // Clipped at x = 1601 (the section ends at 1600).
    TRecordingCanvas canvas;
    DrawSection(canvas, BoardCeiling(0.2, 1));
    EXPECT_EQ(canvas.Clip.right(), 1601);
}

TEST(SectionFrames, NoFrameUnderAHeavyBaseLeavesThePanelBelowOut) {
    TDrawingInput in = ConcreteFloor();
    in.LayerRecords[Panel1Outer].thickness = 0.15; // 2300 kg/m3: a heavy base
    in.CavityRecords[0].Connection = 0;
    // Bounds 3, 4 and 5 coincide when the panel below the cavity takes no space, although its
    // board is still in the input.
    const TDrawingState s = LayoutSection(in);
    EXPECT_EQ(s.LayerBounds[4], s.LayerBounds[3]);
    EXPECT_EQ(s.LayerBounds[5], s.LayerBounds[3]);
}

TEST(SectionAbsorbers, BattThinnerThanOneStepStillDraws) {
    TDrawingInput in = SingleWall();
    in.FacingRecord.Applied = true;
    in.FacingRecord.Absorber = GlassWool(0.005); // 5 mm: less than one step of 10
    TRecordingCanvas canvas;
    const TDrawingState s = DrawSection(canvas, in);
    const auto loops = canvas.Of(TRecorded::ArcOf, in.FacingRecord.Absorber.colour);
    EXPECT_EQ(loops.size(), 2u * 81u);
    // 6 by 5 is the loop size for a unit of 1. The batt of 75 mm below has unit 7 and loops of 42
    // by 35, so a batt this thin is drawn with the smallest unit and not with none.
    EXPECT_EQ(loops[0].Rect, QRect(163, 70, 6, 5)); // left edge at the receiving face
    EXPECT_EQ(s.DrawingWidth, 18);                  // the facing is part of the drawing
}

TEST(SectionAbsorbers, CavityBattIsCentredInTheCavity) {
    TRecordingCanvas canvas;
    const TDrawingInput in = DoubleStudWall();
    DrawSection(canvas, in);
    const auto loops = canvas.Of(TRecorded::ArcOf, in.CavityRecords[0].Absorber.colour);
    // 75 mm: unit 7, loops 42 wide and 29 apart in a pair, 12 pairs from y = 70.
    ASSERT_EQ(loops.size(), 2u * 12u);
    const int left = loops[0].Rect.left();
    // QRect::right() is the last pixel inside the rectangle, so one is added to get the outer
    // edge. The pair is 29 + 42 = 71 pixels wide.
    const int right = loops[1].Rect.right() + 1;
    EXPECT_EQ(loops[0].Rect, QRect(left, 70, 42, 35));
    // The cavity starts at 176 and is 90 wide. A margin of one pixel is allowed because an odd
    // width cannot be centred exactly in whole pixels.
    EXPECT_NEAR((left + right) / 2.0, 176 + 45, 1.0);
    // The next pair starts 49 lower, which is seven units of 7.
    EXPECT_EQ(loops[2].Rect.top(), 70 + 49);
}

TEST(SectionRain, DropsByRateAndSeed) {
    TDrawingInput in = ProfiledRoof(); // 40 mm/h natural: R = 160
    TRecordingCanvas canvas;
    DrawSection(canvas, in);
    auto drops = canvas.Of(TRecorded::PolygonOf, kRain);
    ASSERT_EQ(drops.size(), 20u);
    for (const auto& d : drops) {
        EXPECT_EQ(d.Pen.Colour, kWhite);
        EXPECT_EQ(d.Points[4].y() - d.Points[0].y(), 18); // half size
        EXPECT_GE(d.Points[0].x(), 0);
        EXPECT_LE(d.Points[0].x(), 999);
        // With a height of 18 a drop reaches at most y = 137, so the rain stays above the roof,
        // whose first bound is 150.
        EXPECT_LE(d.Points[0].y(), 119);
    }
    in.NaturalRainRate = 1;
    TRecordingCanvas light;
    DrawSection(light, in);
    drops = light.Of(TRecorded::PolygonOf, kRain);
    ASSERT_EQ(drops.size(), 8u);
    EXPECT_EQ(drops[0].Points[4].y() - drops[0].Points[0].y(), 9); // quarter size

    // The same seed draws the same drops; another seed others.
    TRecordingCanvas again;
    // The drops held at this point are those of the light rain, so the rate must stay at 1 for the
    // two comparisons.
    DrawSection(again, in);
    EXPECT_EQ(again.Of(TRecorded::PolygonOf, kRain)[3].Points, drops[3].Points);
    in.RainSeed = 8;
    TRecordingCanvas other;
    DrawSection(other, in);
    EXPECT_NE(other.Of(TRecorded::PolygonOf, kRain)[0].Points, drops[0].Points);
}

// The white and black marks are of no interest here: blue appears only once the sound field is set
// to a single angle, as one arrow head and two lines.
TEST(SectionMarks, IncidenceArrowOnlyWithTheSingleAngleField) {
    TDrawingInput in = SingleWall();
    TRecordingCanvas plain;
    DrawSection(plain, in);
    EXPECT_TRUE(plain.Of(TRecorded::PolygonOf, kBlue).empty());
    in.SoundFieldSettings.TypeOfSoundField = 1;
    in.SoundFieldSettings.IncidentAngle = 0.5;
    TRecordingCanvas canvas;
    DrawSection(canvas, in);
    const auto head = canvas.Of(TRecorded::PolygonOf, kBlue);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].Points[0], QPoint(137, 200));
    const auto lines = canvas.Of(TRecorded::LineTo, kBlue);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Pen.Style, TPenStyle::Dot);
    // The dotted line ends at the same height as the first point of the arrow head, 120 pixels
    // further from the wall.
    EXPECT_EQ(lines[0].Points[1], QPoint(17, 200));
}

TEST(SectionMarks, LeakRunsToTheFarFace) {
    TDrawingInput in = DoubleStudWall();
    in.PartitionHasLeaks = true;
    TRecordingCanvas canvas;
    DrawSection(canvas, in);
    const auto white = canvas.Of(TRecorded::LineTo, kWhite);
    ASSERT_EQ(white.size(), 1u);
    EXPECT_EQ(white[0].Pen.Style, TPenStyle::Dot);
    // 288 is the receiving face of this wall, so the line crosses both panels and the cavity.
    EXPECT_EQ(white[0].Points[1], QPoint(288, 50));
    EXPECT_EQ(canvas.Of(TRecorded::ArcOf, kWhite).size(), 7u);
    // Floors and roofs carry no leak.
    TDrawingInput floor = ConcreteFloor();
    floor.PartitionHasLeaks = true;
    TRecordingCanvas none;
    DrawSection(none, floor);
    EXPECT_TRUE(none.Of(TRecorded::LineTo, kWhite).empty());
}

TEST(SectionMarks, DimensionText) {
    TRecordingCanvas canvas;
    DrawSection(canvas, SingleWall());
    // The texts are filtered by colour 0, which is black.
    auto texts = canvas.Of(TRecorded::TextAt, 0);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, QStringLiteral("13 mm "));
    // The 13-pixel dimension is narrower than its text, so the text starts 6 pixels past the
    // receiving face at 163.
    EXPECT_EQ(texts[0].Rect.topLeft(), QPoint(169, 8)); // beside a short dimension

    TDrawingInput in = DoubleStudWall();
    in.Units = SetUnitSystem(1);
    in.DecimalSeparator = ',';
    TRecordingCanvas inches;
    DrawSection(inches, in);
    texts = inches.Of(TRecorded::TextAt, 0);
    ASSERT_EQ(texts.size(), 1u);
    // 0.138 x 39.37 = 5.43, written with one decimal and the user's separator. The millimetre text
    // above has no decimals.
    EXPECT_EQ(texts[0].Text, QStringLiteral("5,4 in ")); // 0.138 m
    // Centred over a long one.
    EXPECT_EQ(texts[0].Rect.left(), 150 + (138 - 6 * 7) / 2);

    // A ceiling's dimension is written upwards at x = 18.
    TRecordingCanvas ceiling;
    DrawSection(ceiling, BoardCeiling(0.2, 1));
    texts = ceiling.Of(TRecorded::TextAt, 0);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].Style.Upwards);
    EXPECT_EQ(texts[0].Rect.left(), 18);
    // The text gives the real thickness, 16 + 200 + 16 mm, and not the halved pixels of the
    // drawing.
    EXPECT_EQ(texts[0].Text, QStringLiteral("232 mm "));
}

// Puts the same bad number into each length, spacing, rate and angle and draws it for each pair of
// page and partition type. Converting NaN or a value outside the range of int to int is undefined
// in C++, so such values have to be limited before they become pixels. Loops that step by a
// spacing or a batt size must also end, or the test never finishes.
TEST(DrawingState, NonsenseInputStillDrawsAndStaysInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf, 1e300, -1e300, 0.0, -0.05}) {
        // Counts on the page codes, and the partition types in the next loop, being consecutive
        // numbers. A new value beyond the last one named here is not covered until the limit is
        // moved.
        for (int page = PagePanel1; page <= PageFacing; ++page) {
            for (std::uint8_t type = PtWall; type <= PtFacingOnly; ++type) {
                TDrawingInput in = TripleWall();
                for (int i = 0; i < 9; ++i) {
                    in.LayerRecords[i].thickness = bad;
                    in.LayerRecords[i].Profile.RibL = bad;
                    in.LayerRecords[i].Profile.RibH = bad;
                    // A very large sheet count multiplies the bad thickness, so the product has to
                    // be limited as well as the thickness.
                    in.LayerRecords[i].NumberOfLinings = 1000000;
                }
                // Three different kinds of sheet are set so that the rib and core measures above
                // and below are really used and not skipped.
                in.LayerRecords[Panel1Outer].Sort = static_cast<std::uint8_t>(MatType::Corrugated);
                in.LayerRecords[Panel2Inner].Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
                in.LayerRecords[Panel3Inner].Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
                in.LayerRecords[Panel3Inner].Core.T = bad;
                for (auto& c : in.CavityRecords) {
                    c.D = bad;
                    c.StudSpacing = bad;
                    c.Absorber = GlassWool(bad);
                }
                // The drawing takes cavity depths from these records, and the totals are not
                // rebuilt here, so the bad cavity has to be copied in by hand.
                for (auto& d : in.DoublePanels) d.Cavity = in.CavityRecords[0];
                for (auto& t : in.TriplePanels) t.Cavity0 = t.Cavity1 = in.CavityRecords[0];
                in.Joists[0].Width = bad;
                in.FacingRecord.Applied = true;
                in.FacingRecord.Absorber = GlassWool(bad);
                in.FloorCovering.Thickness = bad;
                in.NaturalRainRate = bad;
                in.SoundFieldSettings.TypeOfSoundField = 1;
                in.SoundFieldSettings.IncidentAngle = bad;
                in.PartitionHasLeaks = true;
                in.ConstructionPage = page;
                in.PartitionType = type;
                TRecordingCanvas canvas;
                const TDrawingState s = DrawSection(canvas, in);
                // The limit lies well below the largest 32-bit int, about 2147 million, which
                // leaves room for adding bounds and widths without overflow.
                for (int b : s.LayerBounds) EXPECT_LT(std::abs(b), 100000000);
                EXPECT_LT(std::abs(s.DrawingWidth), 100000000);
                EXPECT_LT(std::abs(s.DrawingHeight), 100000000);
            }
        }
    }
}
