// Where the section stands comes with its input: the screen's place by default, another
// surface's place moves every part of the drawing and its state by the same amount.
#include "drawing_fixtures.h"
#include "section.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Every rectangle and point drawn, and the state's positions, moved by (dx, dy).
void ExpectMovedBy(const TDrawingInput& screen, const TDrawingInput& moved, int dx, int dy) {
    TRecordingCanvas a;
    TRecordingCanvas b;
    const TDrawingState sa = DrawSection(a, screen);
    const TDrawingState sb = DrawSection(b, moved);
    ASSERT_EQ(a.Items.size(), b.Items.size());
    ASSERT_FALSE(a.Items.empty());
    for (size_t i = 0; i < a.Items.size(); ++i) {
        if (!a.Items[i].Rect.isNull()) {
            EXPECT_EQ(b.Items[i].Rect, a.Items[i].Rect.translated(dx, dy)) << i;
        }
        ASSERT_EQ(a.Items[i].Points.size(), b.Items[i].Points.size());
        for (size_t k = 0; k < a.Items[i].Points.size(); ++k)
            EXPECT_EQ(b.Items[i].Points[k], a.Items[i].Points[k] + QPoint(dx, dy)) << i;
    }
    // A face the layout does not set stays 0.
    EXPECT_EQ(sb.ReceivingFaceX, sa.ReceivingFaceX == 0 ? 0 : sa.ReceivingFaceX + dx);
    EXPECT_EQ(sb.ReceivingFaceY, sa.ReceivingFaceY == 0 ? 0 : sa.ReceivingFaceY + dy);
    EXPECT_EQ(sb.ElementThickness, sa.ElementThickness);
}

} // namespace

TEST(SectionMetrics, AVerticalSectionStandsWhereItsMetricsPutIt) {
    TDrawingInput angled = SingleWall();
    angled.SoundFieldSettings.TypeOfSoundField = 1; // with the incidence arrow
    for (const TDrawingInput& screen :
         {SingleWall(), angled, DoubleStudWall(), TripleWall(), GlazingUnit(2)}) {
        EXPECT_EQ(screen.Metrics, TSectionMetrics{}) << "the screen's place by default";
        TDrawingInput page = screen;
        page.Metrics.WallLeft -= 100;
        page.Metrics.WallTop -= 30;
        page.Metrics.WallBottom -= 30;
        page.Metrics.WallClipBottom -= 30;
        ExpectMovedBy(screen, page, -100, -30);
    }
}

TEST(SectionMetrics, AHorizontalSectionStandsWhereItsMetricsPutIt) {
    for (const TDrawingInput& screen : {ConcreteFloor(), ProfiledRoof()}) {
        TDrawingInput page = screen;
        page.Metrics.SlabLeft += 20;
        page.Metrics.SlabRight += 20;
        page.Metrics.SlabClipRight += 20;
        page.Metrics.CeilingTop += 40;
        page.Metrics.FloorTop += 40;
        ExpectMovedBy(screen, page, 20, 40);
    }
}
