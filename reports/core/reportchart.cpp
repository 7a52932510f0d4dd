/*
 * Turns chart data into drawing calls on a report canvas, in page units. The main window's data is
 * first brought into the general form, where each series carries its look, and then takes the same
 * drawing routine as other charts. That routine measures the legend rows and text heights first,
 * because they decide how far down the plot area may reach; grid, labels, clipped series, frame
 * and legend follow in that order. It overwrites the canvas's pen, brush and font, so a caller
 * that goes on drawing has to set its own again.
 */
#include "reportchart.h"

#include "numeric.h"
#include "numformat.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

constexpr TColour kGridColour = 0xD8D8D8;
constexpr int kLevelStep = 10;
constexpr int kMarker = 11; // half the size of a point marker, page units
// Page units of line width for each unit of a series' pen width: a width of 2 is drawn 6 units
// wide, 0.6 mm on paper.
constexpr int kPenUnitsPerPixel = 3;
constexpr int kLegendRow = 42;
constexpr int kLegendSample = 70;

TPagePenStyle PenStyleOf(TSeriesPen pen) {
    switch (pen) {
    case TSeriesPen::Dotted:
        return TPagePenStyle::Dot;
    case TSeriesPen::Dashed:
        return TPagePenStyle::Dash;
    case TSeriesPen::Solid:
        break;
    }
    return TPagePenStyle::Solid;
}

// Leaves the marker's pen and brush on the canvas, even when the marker is None, so the caller
// sets its own before drawing on.
void DrawMarker(TReportCanvas& c, const TChartSeriesStyle& style, QPoint p) {
    c.Pen = {style.Colour, 1, TPagePenStyle::Solid};
    c.Brush = {style.Fill, TBrushStyle::Solid};
    const int r = kMarker;
    switch (style.Marker) {
    case TSeriesMarker::Circle:
        c.Ellipse(p.x() - r, p.y() - r, p.x() + r, p.y() + r);
        break;
    case TSeriesMarker::Diamond:
        c.Polygon({{p.x(), p.y() - r}, {p.x() + r, p.y()}, {p.x(), p.y() + r}, {p.x() - r, p.y()}});
        break;
    case TSeriesMarker::DownTriangle:
        // With y growing downwards, the points at p.y() - r form the upper edge and the tip lies
        // below.
        c.Polygon({{p.x() - r, p.y() - r}, {p.x() + r, p.y() - r}, {p.x(), p.y() + r}});
        break;
    case TSeriesMarker::None:
        break;
    }
}

bool HasLine(const TChartSeriesStyle& s) {
    return s.Shape != TSeriesShape::Points;
}
// A shape that is neither Points nor Line gets both the line and the markers.
bool HasMarkers(const TChartSeriesStyle& s) {
    return s.Shape != TSeriesShape::Line && s.Marker != TSeriesMarker::None;
}

// A legend entry placed in a row. Series indexes the chart's series; Width holds sample, title and
// gaps, so drawing advances exactly as the wrapping reckoned.
struct TLegendItem {
    int Series = 0;
    int Width = 0;
};

} // namespace

// Series and styles are matched by index, so both must keep the same order. The bottom axis range
// isn't set here and stays at the defaults of TPageChart.
TPageChart PageChartOf(const TChartData& data) {
    TPageChart chart;
    const auto& styles = ChartSeriesStyles();
    for (int k = 0; k < kChartSeriesCount; ++k) {
        const TChartSeriesData& s = data.Series[static_cast<size_t>(k)];
        chart.Series.push_back({s.Title, s.InLegend, s.Points, styles[static_cast<size_t>(k)]});
    }
    chart.LeftAxisTitle = data.LeftAxisTitle;
    chart.BottomAxisTitle = data.BottomAxisTitle;
    chart.LeftAxisMin = data.LeftAxisMin;
    chart.LeftAxisMax = data.LeftAxisMax;
    chart.FrequencyLabels = data.FrequencyLabels;
    return chart;
}

void DrawPageChart(TReportCanvas& c, const TPageBox& box, const TChartData& data) {
    DrawPageChart(c, box, PageChartOf(data));
}

void DrawPageChart(TReportCanvas& c, const TPageBox& box, const TPageChart& data) {
    const int seriesCount = static_cast<int>(data.Series.size());
    const double left = data.BottomAxisMin;
    // An empty or reversed range becomes one unit long, so fraction never divides by zero: 20 to
    // 20 is drawn as 20 to 21.
    const double right = data.BottomAxisMax > left ? data.BottomAxisMax : left + 1;
    const double lo = data.LeftAxisMin;
    const double hi = data.LeftAxisMax > lo ? data.LeftAxisMax : lo + 1;

    // The legend's rows, to know how much room it takes under the axis.
    c.Font = TPageFont{};
    c.Font.Size = 7;
    const int legendLeft = box.Left + 40;
    const int legendRight = box.Right - 20;
    std::vector<std::vector<TLegendItem>> rows(1);
    int rowWidth = 0;
    for (int k = 0; k < seriesCount; ++k) {
        const TPageChartSeries& s = data.Series[static_cast<size_t>(k)];
        if (!s.InLegend || s.Points.empty() || s.Title.isEmpty()) continue;
        const int w = kLegendSample + 15 + c.TextWidth(s.Title) + 45;
        // A row is only closed once it holds something, so an entry wider than the legend gets a
        // row to itself and leaves no empty one before it.
        if (rowWidth > 0 && legendLeft + rowWidth + w > legendRight) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rows.back().push_back({k, w});
        rowWidth += w;
    }
    // The last row is empty only if no series qualified; without it the legend takes no height.
    if (rows.back().empty()) rows.pop_back();
    // Taken at 7 points, the size of the axis labels and the legend, before the font changes for
    // the titles.
    const int textHeight = c.TextHeight(QStringLiteral("0"));

    c.Font.Size = 8;
    const int titleHeight = c.TextHeight(QStringLiteral("0"));
    const int plotLeft = box.Left + 40 + titleHeight + 70;
    const int plotRight = box.Right - 30;
    const int plotTop = box.Top + 30;
    const int plotBottom = box.Bottom - 30 - static_cast<int>(rows.size()) * kLegendRow -
                           titleHeight - textHeight - 40;
    if (plotRight <= plotLeft || plotBottom <= plotTop) return;
    // A point far outside the axes (a typed spectrum may hold any value) is drawn a few
    // plot sizes away, where the clip hides it, rather than overflow the page's coordinates.
    auto fraction = [](double v, double from, double to) {
        const double f = (v - from) / (to - from);
        // NaN would pass through clamp unchanged, so it is put at the start of the axis.
        return std::isnan(f) ? 0.0 : std::clamp(f, -10.0, 10.0);
    };
    auto px = [&](double x) {
        return plotLeft + RoundInt(fraction(x, left, right) * (plotRight - plotLeft));
    };
    auto py = [&](double y) {
        return plotBottom - RoundInt(fraction(y, lo, hi) * (plotBottom - plotTop));
    };

    // Grid and axis labels.
    c.Font.Size = 7;
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen = {kGridColour, 1, TPagePenStyle::Solid};
    // A small chart labels every second or fourth level, so the labels never overlap.
    int levelStep = kLevelStep;
    // Doubles from 10 to 80 at most. With 200 units for 60 levels and a text height of 30, a step
    // of 10 gives 33 units, less than the 39 needed, so 20 is taken.
    while (levelStep < 80 && (plotBottom - plotTop) * levelStep / (hi - lo) < textHeight * 1.3)
        levelStep *= 2;
    // The first multiple of the step inside the axis: from 15 with a step of 10 it is 20, from -5
    // it is 0.
    const int first = static_cast<int>(std::ceil(lo / levelStep)) * levelStep;
    for (int v = first; v <= hi; v += levelStep) {
        const int y = py(v);
        c.MoveTo(plotLeft, y);
        c.LineTo(plotRight, y);
        const QString label = IntText(v);
        c.TextOut(plotLeft - 15 - c.TextWidth(label), y - textHeight / 2, label);
    }
    for (const TChartLabel& l : data.FrequencyLabels) {
        // The clip isn't set yet, so a label beyond the axis would land outside the plot.
        if (l.Position < left || l.Position > right) continue;
        const int x = px(l.Position);
        c.MoveTo(x, plotTop);
        c.LineTo(x, plotBottom);
        c.TextOut(x - c.TextWidth(l.Text) / 2, plotBottom + 12, l.Text);
    }
    c.Font.Size = 8;
    c.TextOut((plotLeft + plotRight - c.TextWidth(data.BottomAxisTitle)) / 2,
              plotBottom + 12 + textHeight + 8, data.BottomAxisTitle);
    c.Font.Angle = 90;
    // Turned by 90 degrees the text runs up from its anchor, so it starts half its width below the
    // middle: for a plot from 100 to 500 and a width of 200 it runs from 400 to 200.
    c.TextOut(box.Left + 30, (plotTop + plotBottom + c.TextWidth(data.LeftAxisTitle)) / 2,
              data.LeftAxisTitle);
    c.Font.Angle = 0;

    // The series, inside the plot area.
    c.SetClip({plotLeft, plotTop, plotRight, plotBottom});
    for (const TPageChartSeries& s : data.Series) {
        const TChartSeriesStyle& style = s.Style;
        if (s.Points.empty()) continue;
        std::vector<QPoint> points;
        for (const TPlotPoint& p : s.Points) points.emplace_back(px(p.X), py(p.Y));
        if (HasLine(style)) {
            c.Pen = {style.Colour, std::max(1, style.PenWidth) * kPenUnitsPerPixel,
                     PenStyleOf(style.Pen)};
            c.Polyline(points);
        }
        // After the line, so that the markers lie on top of it.
        if (HasMarkers(style))
            for (QPoint p : points) DrawMarker(c, style, p);
    }
    // The legend lies below the plot area and would be cut away if the clip stayed.
    c.ClearClip();
    c.Pen = {kPageBlack, 2, TPagePenStyle::Solid};
    // A filled rectangle would cover the series just drawn.
    c.Brush.Style = TBrushStyle::Clear;
    c.Rectangle(plotLeft, plotTop, plotRight, plotBottom);

    // The legend.
    c.Font.Size = 7;
    // The middle of the first row. Two rows put it 93 units above the box's bottom and the second
    // 51 above.
    int y = box.Bottom - 30 - static_cast<int>(rows.size()) * kLegendRow + kLegendRow / 2;
    for (const auto& row : rows) {
        int x = legendLeft;
        for (const TLegendItem& item : row) {
            const TChartSeriesStyle& style = data.Series[static_cast<size_t>(item.Series)].Style;
            if (HasLine(style)) {
                c.Pen = {style.Colour, std::max(1, style.PenWidth) * kPenUnitsPerPixel,
                         PenStyleOf(style.Pen)};
                c.MoveTo(x, y);
                c.LineTo(x + kLegendSample, y);
            }
            if (HasMarkers(style) || !HasLine(style))
                DrawMarker(c, style, QPoint(x + kLegendSample / 2, y));
            c.Brush.Style = TBrushStyle::Clear;
            c.TextOut(x + kLegendSample + 15, y - textHeight / 2,
                      data.Series[static_cast<size_t>(item.Series)].Title);
            x += item.Width;
        }
        y += kLegendRow;
    }
    c.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
    c.Brush = {kPageWhite, TBrushStyle::Solid};
}

} // namespace sorvo
