// What the calculator window shows, without a window: the texts of both grids and their
// totals rows, the rating panel and the chart's series and axes. Numbers use the user's
// decimal separator.
#pragma once

#include "compositecalculator.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace sorvo {

// "STC" (ASTM) or "Rw" (ISO): the composite's own main rating, whatever the main window rates.
std::string MainRatingName(const TCompositeTLData& data);
// The heading of the second rating column: "OITC" or "C;Ctr".
std::string SecondRatingHeading(const TCompositeTLData& data);
// The C and Ctr range as the panel names it on a page ("100-3150" or "125-2000" for range 0).
std::string FreqRangeText(int range, int page);
// An area with the digits it takes to read back as the value calculated with, at least one
// decimal ("0.02", "12.0"): shown, copied, printed and pasted back it stays the same area. To
// fifteen significant digits, which every area typed, read or rescaled has, so that a total
// shows 37.15 and not the last binary digits of its sum.
std::string AreaText(double area, char sep);

struct TCompositeGridView {
    std::vector<std::string> Headings; // one per column
    // Rows 1..14 (lines 0..13); a line not in use shows its name only.
    std::array<std::vector<std::string>, kCompositeLines> Cells;
    std::vector<std::string> Totals;
    // The one-third-octave grids take no input in octave entry ("-" in every value cell).
    bool Enabled = true;
};

struct TCompositeGridLabels {
    std::string Element = "Element";
    std::string Area = "Area";
    std::string Total = "Total";
};

// After a calculation that failed the totals row and the lines' ratings are empty.
TCompositeGridView GridView(const TCompositeCalculator& calc, int grid, char sep,
                            const TCompositeGridLabels& labels);

// The rating panel of the page shown.
struct TRatingPanelView {
    std::string Main;      // "STC 35", "Rw 35", or "Rw -"
    std::string Second;    // "OITC 28", "C  -1"
    std::string Ctr;       // "Ctr -5" under ISO, else empty
    std::string FreqRange; // the range text under ISO, else empty
    friend bool operator==(const TRatingPanelView&, const TRatingPanelView&) = default;
};
// After a calculation that failed: the rating names without values.
TRatingPanelView RatingPanelView(const TCompositeCalculator& calc, int page);

struct TCompositeSeriesView {
    std::string Title;
    std::vector<std::pair<double, double>> Points; // (position, dB)
    bool InLegend = false;
};

struct TCompositeChartView {
    // False after a calculation that failed: the chart is hidden, as the totals are.
    bool Shown = true;
    TCompositeSeriesView Composite;
    std::array<TCompositeSeriesView, kCompositeLines> Elements;
    // Labels of the frequency axis at their positions.
    std::vector<std::pair<double, std::string>> FrequencyLabels;
    double BottomMin = 1;
    double BottomMax = 21;
    double LeftMin = 0;
    double LeftMax = 80;
    // The axis title names the sound reduction index (ISO) or the transmission loss (ASTM).
    bool IsoAxisTitle = true;
};

// The composite curve (titled `compositeTitle`) and, when the element plot is on, a curve per
// line in use (in the legend when its area is not 0), each with the bands it holds.
// One-third-octave page: the bands 50 Hz to 5 kHz at 1..21 (none in octave entry), the axis
// to 21 labelled at the octave bands; octave page: the octaves at 1..7. The level axis ends in
// steps of 60, 80, 100 and 120 (beyond, the next multiple of 20) with `autoscale`; at 80 without.
TCompositeChartView ChartView(const TCompositeCalculator& calc, int page, bool autoscale,
                              const std::string& compositeTitle);

} // namespace sorvo
