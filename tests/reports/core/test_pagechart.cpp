// The chart drawn on a report page keeps every point inside the page's coordinates.
#include "pagesetup.h"
#include "reportchart.h"
#include "reportfixtures.h"

using namespace sorvo;
using namespace sorvo::testing;

TEST(PageChart, APointFarOutsideTheAxesIsClippedNotAFailure) {
    // A typed spectrum may hold any finite value; before, a point beyond the integer range
    // stopped the whole report with a bare "Invalid floating point operation".
    ReportApp();
    TPageChart chart;
    TPageChartSeries s;
    s.Title = QStringLiteral("ref1");
    s.InLegend = true;
    s.Points = {{100, 30}, {200, 1e308}, {400, -1e308}, {800, 40}};
    chart.Series.push_back(s);
    chart.LeftAxisMin = 0;
    chart.LeftAxisMax = 60;
    chart.BottomAxisMin = 50;
    chart.BottomAxisMax = 5000;
    TRecordingCanvas c(PaperWidth(TPaper::A4), PaperHeight(TPaper::A4));
    const TPageBox box{100, 100, 1100, 900};
    ASSERT_NO_THROW(DrawPageChart(c, box, chart));
    const auto lines = c.OpsOf(TPageOpKind::Polyline);
    ASSERT_FALSE(lines.empty());
    const std::vector<QPoint>& points = lines.front().Points;
    ASSERT_EQ(points.size(), 4u);
    // The far points are drawn a few plot heights away, where the clip hides them.
    EXPECT_LT(points[1].y(), box.Top);
    EXPECT_GT(points[1].y(), box.Top - 20 * (box.Bottom - box.Top));
    EXPECT_GT(points[2].y(), box.Bottom);
    EXPECT_LT(points[2].y(), box.Bottom + 20 * (box.Bottom - box.Top));
    // The points inside stand where the axes put them.
    EXPECT_GT(points[3].y(), box.Top);
    EXPECT_LT(points[3].y(), points[0].y()) << "40 dB above 30 dB";
}
