// The drawing's rules that need no surface: layout codes, deep cavities, batts, rain, the
// incidence arrow, arc angles and the overall thickness.
#include "drawing_fixtures.h"
#include "drawinggeometry.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace sorvo;
using namespace sorvo::testing;

// Checks plain functions by value, with a table and one loop where a rule has many cases and
// single expectations where it has a few corners. A page and a partition type give a layout code,
// and such a code then selects which panels, cavities or panes PartitionDepth adds up. The other
// functions turn millimetres, rain rates and angles into steps, counts, points and degrees. Each
// test builds its own input, so the order in which they run does not matter.
TEST(LayoutCode, FollowsPageAndPartitionType) {
    struct Case {
        int page;
        std::uint8_t type;
        std::uint8_t code;
    };
    const Case cases[] = {
        {PagePanel1, PtWall, 0},     {PagePanel1, PtCeiling, 1}, {PagePanel1, PtFloor, 2},
        {PagePanel1, PtRoof, 3},     {PageFrame1, PtWall, 4},    {PagePanel2, PtWall, 4},
        {PageFrame1, PtCeiling, 5},  {PagePanel2, PtFloor, 6},   {PagePanel2, PtRoof, 8},
        {PageFrame2, PtWall, 9},     {PagePanel3, PtWall, 9},    {PageFrame2, PtCeiling, 12},
        {PagePanel3, PtFloor, 13},   {PagePanel3, PtRoof, 14},   {PageGlazing, PtWall, 7},
        {PageGlazing, PtGlazing, 7}, {PageFacing, PtRoof, 10},   {PageFacing, PtFacingOnly, 10},
    };
    // The previous code passed in is 99, which no row expects, so a pair that falls through to it
    // fails here. The cast to int makes the message print a number, as a std::uint8_t would be
    // streamed as a character.
    for (const Case& c : cases)
        EXPECT_EQ(LayoutCode(c.page, c.type, 99), c.code) << c.page << " " << int(c.type);
}

// A pair without a layout of its own, or a page outside the known range such as 7 or -1, returns
// the third argument unchanged. Each call passes a different previous code, so a fixed default
// could not satisfy them all.
TEST(LayoutCode, KeepsThePreviousCodeWhereNoneIsNamed) {
    EXPECT_EQ(LayoutCode(PagePanel1, PtGlazing, 6), 6);
    EXPECT_EQ(LayoutCode(PagePanel3, PtFacingOnly, 5), 5);
    EXPECT_EQ(LayoutCode(7, PtWall, 9), 9);
    EXPECT_EQ(LayoutCode(-1, PtWall, 2), 2);
}

// Up to a limit the depth is drawn as it is, and only a tenth of the excess is added beyond it.
// The limit is 720 for walls, so 900 gives 720 + 180 / 10 = 738, and 800 for horizontal sections,
// so 1000 gives 800 + 200 / 10 = 820.
TEST(DrawnDepth, DeepCavitiesAreShortened) {
    EXPECT_EQ(DrawnWallDepthMm(720), 720);
    EXPECT_EQ(DrawnWallDepthMm(900), 738);
    EXPECT_EQ(DrawnWallDepthMm(729), 720); // a tenth of 9 truncates
    EXPECT_EQ(DrawnHorizontalDepthMm(800), 800);
    EXPECT_EQ(DrawnHorizontalDepthMm(1000), 820);
}

TEST(BattPlan, StepIsATenthOrTwentiethAndNeverZero) {
    struct Case {
        int mm;
        bool vertical;
        int unit;
        int loops;
    };
    // The step is an integer division, by 10 when vertical and by 20 otherwise, raised to 1 when
    // it would be 0. The number of loops depends on the direction as well as the step: a step of 5
    // gives 17 loops vertically and 46 horizontally. A thickness of zero or less gives no plan at
    // all.
    const Case cases[] = {
        {50, true, 5, 17},
        {100, true, 10, 9},
        {100, false, 5, 46},
        {400, false, 20, 12},
        // Thinner than one step: the smallest step, no division by zero.
        {9, true, 1, 81},
        {5, true, 1, 81},
        {19, false, 1, 228},
        {1, false, 1, 228},
        {0, true, 0, 0},
        {-3, false, 0, 0},
    };
    for (const Case& c : cases) {
        const TBattPlan p = BattPlan(c.mm, c.vertical);
        EXPECT_EQ(p.Unit, c.unit) << c.mm;
        EXPECT_EQ(p.Loops, c.loops) << c.mm;
    }
}

TEST(RainDropPlan, CountAndSizeByRate) {
    struct Case {
        std::uint8_t type;
        double natural;
        double lab;
        int drops;
        int divisor;
    };
    // A natural rate counts four times and a laboratory rate once, so 10 natural is R = 40 and
    // shares its row's result with 16 in the laboratory. The rows sit at the edges of the bands: 8
    // drops at 4, 12 from 5 to 15, 16 from 16 to 40, 20 from 41 to 500. Fixed drops ignore both
    // rates.
    const Case cases[] = {
        {RainNatural, 1, 0, 8, 4},                                   // R = 4
        {RainLaboratory, 0, 15, 12, 3},                              // R = 15
        {RainLaboratory, 0, 16, 16, 2}, {RainNatural, 10, 0, 16, 2}, // R = 40
        {RainNatural, 10.25, 0, 20, 2},                              // R = 41
        {RainNatural, 125, 0, 20, 2},                                // R = 500
        {RainNatural, 126, 0, 0, 1},                                 // beyond 500: none
        {RainNatural, 1.25, 0, 12, 3},                               // R = 5
        {RainNatural, 0, 0, 8, 4},      {RainFixedDrop, 40, 40, 0, 1},
    };
    for (const Case& c : cases) {
        const TRainPlan p = RainDropPlan(c.type, c.natural, c.lab);
        EXPECT_EQ(p.Drops, c.drops) << c.natural << " " << c.lab;
        EXPECT_EQ(p.Divisor, c.divisor) << c.natural << " " << c.lab;
    }
}

TEST(ArrowGeometry, TipStaysAndTailTurnsWithTheAngle) {
    for (double deg : {0.0, 30.0, 45.0, 89.0}) {
        const TArrowGeometry a = ArrowGeometry(deg * std::numbers::pi / 180);
        EXPECT_EQ(a.Tip, QPoint(137, 200));
        EXPECT_EQ(a.Head[0], QPoint(137, 200));
        EXPECT_EQ(a.NormalEnd, QPoint(17, 200));
    }
    // The shaft is 120 pixels long: 137 - 120 = 17 at normal incidence, and 200 - 120 = 80 at a
    // right angle.
    EXPECT_EQ(ArrowGeometry(0).Tail, QPoint(17, 200)); // on the dotted normal
    EXPECT_EQ(ArrowGeometry(std::numbers::pi / 2).Tail, QPoint(137, 80));
    const TArrowGeometry a = ArrowGeometry(0);
    EXPECT_EQ(a.Head[2], QPoint(121, 200));
    // The barbs are rounded, not cut off: 200 + 2.99 must give 203.
    EXPECT_EQ(a.Head[1], QPoint(117, 197)); // 20 cos 0.15 = 19.78, 20 sin 0.15 = 2.99
    EXPECT_EQ(a.Head[3], QPoint(117, 203));
    // The box top stays 35 pixels above the tail: 200 - 35 at 0 and 80 - 35 at a right angle.
    EXPECT_EQ(SourcesBoxTop(0), 165);
    EXPECT_EQ(SourcesBoxTop(std::numbers::pi / 2), 45);
}

TEST(ArcAngles, CounterClockwiseFromStartRayToEndRay) {
    const QRect circle(0, 0, 20, 20);
    // From the top to the left: a quarter.
    TArcAngles a = ArcAngles(circle, QPoint(10, 0), QPoint(0, 10));
    // Angles are in degrees counterclockwise from +x although y grows downwards, so the top of the
    // circle is at 90 and its left at 180.
    EXPECT_NEAR(a.StartDeg, 90, 1e-9);
    EXPECT_NEAR(a.SpanDeg, 90, 1e-9);
    // From the right, all the way round to just below it.
    a = ArcAngles(circle, QPoint(20, 10), QPoint(20, 11));
    // The end ray lies a little below the start ray, at about -5.7 degrees. The span must wrap to
    // about 354.3 and not come out negative.
    EXPECT_NEAR(a.StartDeg, 0, 1e-9);
    EXPECT_GT(a.SpanDeg, 350);
    // A batt loop: from the top-right corner to the bottom-right one, open towards +x.
    a = ArcAngles(QRect(0, 0, 30, 25), QPoint(30, 0), QPoint(30, 25));
    // The offsets from the centre, 15 and 12.5, are divided by the half axes first, which gives 45
    // degrees where the plain angle would be 39.8.
    EXPECT_NEAR(a.StartDeg, 45, 1e-9); // the corner's ray is the diagonal of the ellipse
    EXPECT_NEAR(a.SpanDeg, 270, 1e-9);
}

TEST(PartitionDepth, OverallThicknessOfEachLayout) {
    // Panels of 13, 9 + 13 and 2 x 13 mm; cavities of 50 and 100 mm.
    TDrawingInput in = TripleWall();
    // These two slots are read by the horizontal layouts only, so the wall sums below still use 50
    // and 100 mm. The double floor becomes 0.013 + 0.022 + 0.365 = 0.4.
    in.DoublePanels[1].Cavity.D = 0.365;
    in.TriplePanels[2].Cavity1.D = 0.3;
    in.FacingRecord.Absorber = GlassWool(0.05);
    EXPECT_DOUBLE_EQ(PartitionDepth(in, LayoutSingleWall), 0.013);
    EXPECT_DOUBLE_EQ(PartitionDepth(in, LayoutSingleRoof), 0.013);
    EXPECT_NEAR(PartitionDepth(in, LayoutDoubleWall), 0.013 + 0.022 + 0.05, 1e-12);
    EXPECT_NEAR(PartitionDepth(in, LayoutDoubleFloor), 0.4, 1e-12);
    EXPECT_NEAR(PartitionDepth(in, LayoutTripleWall), 0.013 + 0.022 + 0.026 + 0.15, 1e-12);
    EXPECT_NEAR(PartitionDepth(in, LayoutTripleCeiling), 0.061 + 0.05 + 0.3, 1e-12);
    EXPECT_NEAR(PartitionDepth(in, LayoutTripleRoof), 0.061 + 0.05 + 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(PartitionDepth(in, LayoutFacing), 0.05);
    // No page and type in the table above leads to code 11, and it adds up to nothing.
    EXPECT_DOUBLE_EQ(PartitionDepth(in, 11), 0.0);
}

TEST(PartitionDepth, GlazingFollowsTheGlazingType) {
    // One record holds all the panes and gaps, and the glazing type alone decides how many count:
    // 6 mm, then 112.76 mm with a second pane, then 128.76 mm with a third.
    TDrawingInput in = GlazingUnit(0);
    EXPECT_DOUBLE_EQ(PartitionDepth(in, LayoutGlazing), 0.006);
    in.GlazingType = 1;
    EXPECT_NEAR(PartitionDepth(in, LayoutGlazing), 0.006 + 0.1 + 0.00676, 1e-12);
    in.GlazingType = 2;
    EXPECT_NEAR(PartitionDepth(in, LayoutGlazing), 0.006 + 0.1 + 0.00676 + 0.012 + 0.004, 1e-12);
}
