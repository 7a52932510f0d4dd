// The picture window: the part of the drawing it shows, the fit into the window and back, and
// the readable text colour on the background.
#include "drawing_fixtures.h"
#include "drawinggeometry.h"
#include "picturewindow.h"
#include "section.h"
#include "sectionbreak.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

TEST(PictureArea, AVerticalSectionShowsTheHeightOfItsCopy) {
    const TDrawingInput wall = DoubleStudWall();
    const QRect area = PictureArea(wall);
    const TDrawingCopyGeometry copy = DrawingCopyGeometry(LayoutSection(wall));
    EXPECT_EQ(area.top(), copy.Source.top());
    EXPECT_EQ(area.bottom(), copy.Source.bottom());
    // Across: the linings from x = 150 and the dimension text beyond the far face.
    EXPECT_LE(area.left(), 140);
    EXPECT_GE(area.right(), LayoutSection(wall).LayerBounds[5]);
    EXPECT_LT(area.width(), 400);
}

TEST(PictureArea, AHorizontalSectionShowsItsWholeLength) {
    TDrawingInput floor = ConcreteFloor();
    const TDrawingState st = LayoutSection(floor);
    ASSERT_FALSE(IsVerticalLayout(st.ConstructionLayout));
    const QRect area = PictureArea(floor);
    // The slab runs from x = 50 to 1600 and the dimension stands left of it.
    EXPECT_LE(area.left(), 2);
    EXPECT_GE(area.right(), 1600);
    EXPECT_LE(area.top(), st.DrawingTop);
    EXPECT_GE(area.bottom(), st.ReceivingFaceY);
    // Not more than the construction's depth and its margins.
    EXPECT_LT(area.height(), st.ReceivingFaceY - st.LayerBounds[0] + 120);
}

TEST(PictureArea, NothingDrawnShowsTheCopyArea) {
    TDrawingInput roof = ProfiledRoof();
    roof.ConstructionPage = PagePanel3; // three leaves under rain: nothing is drawn
    const TDrawingState st = LayoutSection(roof);
    ASSERT_EQ(st.ConstructionLayout, LayoutTripleRoof);
    EXPECT_EQ(PictureArea(roof), DrawingCopyGeometry(st).Source);
}

TEST(PictureFit, ScalesUniformlyCentresAndMapsBack) {
    const QRect area(100, 50, 200, 100);
    const TPictureFit wide = PictureFit(area, 800, 200);
    EXPECT_DOUBLE_EQ(wide.Scale, 2.0);
    // 400 pixels wide in 800: 200 on each side.
    EXPECT_DOUBLE_EQ(wide.Offset.x(), 200 - 100 * 2.0);
    EXPECT_DOUBLE_EQ(wide.Offset.y(), -50 * 2.0);
    const TPictureFit tall = PictureFit(area, 100, 1000);
    EXPECT_DOUBLE_EQ(tall.Scale, 0.5);
    for (const TPictureFit& fit : {wide, tall})
        for (QPoint p : {QPoint(100, 50), QPoint(150, 75), QPoint(299, 149)}) {
            const QPointF at(fit.Offset.x() + (p.x() + 0.5) * fit.Scale,
                             fit.Offset.y() + (p.y() + 0.5) * fit.Scale);
            EXPECT_EQ(DrawingPointAt(fit, at), p) << fit.Scale;
        }
    // A window of no size keeps the drawing as it is.
    EXPECT_DOUBLE_EQ(PictureFit(area, 0, 100).Scale, 1.0);
}

// A vertical section too long for a low window leaves out rows in the middle of the bay
// between its first two studs, as few as make it fit, never the bay's ends; a window tall
// enough or a section without a bay is shown as before.
TEST(PictureFit, AVerticalSectionBreaksInItsBayOnlyWhenItMust) {
    const QRect area(139, 0, 147, 433); // a stud wall: studs at rows 75..125 and 375..425
    const TBay bay{125, 375};
    struct TCase {
        double Height;
        TBay Bay;
        bool Breaks;
        double Scale; // 0: not checked
    };
    const TCase cases[] = {
        {400, bay, false, 400.0 / 433},    // fits at more than 0.6
        {227, bay, true, 0.6},             // a few rows out at 0.6
        {130, bay, true, 0.0},             // the whole bay's middle out, below 0.6
        {60, bay, true, 0.5},              // as small as it may be, still cut at the bottom
        {130, TBay{}, false, 0.6},         // no studs: cut at the bottom as before
        {130, TBay{125, 160}, false, 0.6}, // a bay too short to break
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Height);
        const TPictureFit fit = PictureFit(area, 800, c.Height, true, c.Bay);
        EXPECT_EQ(fit.HasBreak(), c.Breaks);
        if (c.Scale > 0) {
            EXPECT_NEAR(fit.Scale, c.Scale, 1e-9);
        }
        EXPECT_GE(fit.Scale, 0.5);
        if (!fit.HasBreak()) continue;
        EXPECT_GE(fit.BreakFrom, bay.From + 15 - 1e-9);
        EXPECT_LE(fit.BreakTo, bay.To - 15 + 1e-9);
        // The first stud's top and the second stud's bottom in the window whenever the scale
        // allows it, and the drawing from the top.
        const double bottom = WindowPointOf(fit, QPointF(200, 425)).y();
        if (c.Height >= 130) {
            EXPECT_LE(bottom, c.Height + 1e-9);
            EXPECT_NEAR(WindowPointOf(fit, QPointF(200, 0)).y(), 0.0, 1e-9);
        }
        // As few rows out as make it fit: the section fills the window's height.
        if (c.Scale == 0.6) {
            EXPECT_NEAR((433 - fit.BreakShift()) * fit.Scale, c.Height, 1e-6);
        }
        // Positions above and below the break map back to their pixels.
        for (QPoint p : {QPoint(150, 10), QPoint(200, 100), QPoint(250, 400), QPoint(280, 430)}) {
            const QPointF at = WindowPointOf(fit, QPointF(p) + QPointF(0.5, 0.5));
            EXPECT_EQ(DrawingPointAt(fit, at), p) << p.y();
        }
        // A position in the break's band stands for a row left out.
        const QPointF band = WindowPointOf(fit, QPointF(200, fit.BreakFrom)) + QPointF(0, 2);
        const int row = DrawingPointAt(fit, band).y();
        EXPECT_GE(row, fit.BreakFrom - 1);
        EXPECT_LE(row, fit.BreakTo);
    }
}

TEST(SectionBreak, CoordinatesMoveBackBeyondABreakAndSqueezeIntoItsBand) {
    const std::vector<TSectionBreak> breaks = {{100, 212}, {400, 612}}; // shifts 100 and 200
    const struct {
        double Drawing, Broken;
    } cases[] = {
        {50, 50},   {100, 100}, {156, 106}, // halfway through the first break
        {212, 112}, {300, 200}, {400, 300}, {612, 312}, {1000, 700},
    };
    for (const auto& k : cases) {
        EXPECT_NEAR(BrokenCoordinate(breaks, k.Drawing), k.Broken, 1e-9) << k.Drawing;
        EXPECT_NEAR(UnbrokenCoordinate(breaks, k.Broken), k.Drawing, 1e-9) << k.Broken;
    }
    EXPECT_NEAR(BrokenCoordinate({}, 77), 77, 1e-12);
    const TSectionBreak middle = BreakInMiddle(100, 300, 50);
    EXPECT_NEAR(middle.From, 175, 1e-12);
    EXPECT_NEAR(middle.To, 225, 1e-12);
    EXPECT_NEAR(middle.Shift(), 50 - kBreakBand, 1e-12);
    // Two marks at the band's edges, across the element with a zig-zag in its middle.
    const auto marks = BreakMarks(100, kBreakBand, 0, 40);
    EXPECT_EQ(marks[0].front(), QPointF(102, 0));
    EXPECT_EQ(marks[0].back(), QPointF(102, 40));
    EXPECT_EQ(marks[1].front(), QPointF(110, 0));
    EXPECT_EQ(marks[1][2], QPointF(106, 19));
}

TEST(ContrastTextColour, BlackOnLightWhiteOnDark) {
    EXPECT_EQ(ContrastTextColour(Rgb(0, 0, 128)), Rgb(255, 255, 255));    // dark blue
    EXPECT_EQ(ContrastTextColour(Rgb(192, 192, 192)), Rgb(0, 0, 0));      // light grey
    EXPECT_EQ(ContrastTextColour(Rgb(64, 128, 128)), Rgb(255, 255, 255)); // the default teal
    // 2 R + 5 G + B against 1024.
    EXPECT_EQ(ContrastTextColour(Rgb(0, 204, 4)), Rgb(0, 0, 0));
    EXPECT_EQ(ContrastTextColour(Rgb(0, 204, 3)), Rgb(255, 255, 255));
    EXPECT_EQ(ContrastTextColour(Rgb(255, 0, 255)), Rgb(255, 255, 255)); // 765
    EXPECT_EQ(ContrastTextColour(Rgb(255, 255, 255)), Rgb(0, 0, 0));
}
