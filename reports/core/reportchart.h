// A chart drawn straight onto a report page from its data: axes with their labels and
// titles, the grid, every series in its own look, and the legend underneath. Nothing goes
// through the clipboard and the window's chart is left as it is.
#pragma once

#include "chartdata.h"
#include "reportcanvas.h"

namespace sorvo {

// A chart of any window: each series carries its own look.
struct TPageChartSeries {
    QString Title;
    bool InLegend = false;
    std::vector<TPlotPoint> Points;
    TChartSeriesStyle Style;
};

struct TPageChart {
    std::vector<TPageChartSeries> Series;
    QString LeftAxisTitle;
    QString BottomAxisTitle;
    double LeftAxisMin = 0;
    double LeftAxisMax = 60;
    double BottomAxisMin = kChartAxisLeft;
    double BottomAxisMax = kChartAxisRight;
    std::vector<TChartLabel> FrequencyLabels;
};

// The main window's results chart with the look of its series.
TPageChart PageChartOf(const TChartData& data);

void DrawPageChart(TReportCanvas& canvas, const TPageBox& box, const TPageChart& chart);
void DrawPageChart(TReportCanvas& canvas, const TPageBox& box, const TChartData& data);

} // namespace sorvo
