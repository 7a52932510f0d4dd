// The picture window: the part of the drawing it shows, the fit into the window and back, and
// the readable text colour on the background.
#include "drawing_fixtures.h"
#include "drawinggeometry.h"
#include "picturewindow.h"
#include "section.h"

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
