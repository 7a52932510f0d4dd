// The results chart as plain data: the 18 series in their fixed order with their look, the
// points each calculation plots, the axis limits and the frequency labels. The window's chart
// only draws what this returns; a chart position p (1 to 21) is band index p + 3, so
// position 1 is 50 Hz and position 21 is 5 kHz.
#pragma once

#include "appstate.h"
#include "maininputs.h"

#include <QString>

#include <array>
#include <vector>

namespace sorvo {

// Series indices (the order the rest of the program names them by).
enum ChartSeries : int {
    SeriesResult = 0,
    SeriesContour = 1,
    SeriesComparison1 = 2,
    SeriesReference1 = 3,
    SeriesReference2 = 4,
    SeriesImpact = 5,
    SeriesComparison2 = 6,
    SeriesLeak = 7,
    SeriesMark1 = 8,
    SeriesMark2 = 9,
    SeriesLeaf = 10,
    SeriesAngleResult = 16,
    SeriesFlanking = 17,
};

inline constexpr int kChartPositions = 21;
// The horizontal axis runs from 0 to 21.
inline constexpr double kChartAxisLeft = 0;
inline constexpr double kChartAxisRight = 21;

// How a series looks.
enum class TSeriesShape : std::uint8_t {
    Line,           // a plain line
    LineWithPoints, // a line with a marker at each point
    Points,         // markers only
};
enum class TSeriesMarker : std::uint8_t { None, Circle, Diamond, DownTriangle };
enum class TSeriesPen : std::uint8_t { Solid, Dotted, Dashed };
struct TChartSeriesStyle {
    TSeriesShape Shape = TSeriesShape::Line;
    TSeriesMarker Marker = TSeriesMarker::None;
    TSeriesPen Pen = TSeriesPen::Solid;
    TColour Colour = 0; // line and marker outline, 0x00BBGGRR
    TColour Fill = 0;   // marker fill
    int PenWidth = 1;   // pixels
    int OpacityPercent = 100;
};
// The look of each series, in series order.
const std::array<TChartSeriesStyle, kChartSeriesCount>& ChartSeriesStyles();

// The flanking limit of a main flanking path (code 0 to 25) in band b (0 to 27), dB. Paths
// without data (5 to 19, 25) and codes out of range give 0.
double FlankingLimit(int path, int band);

struct TPlotPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TPlotPoint&, const TPlotPoint&) = default;
};

struct TChartSeriesData {
    QString Title;
    bool InLegend = false;
    std::vector<TPlotPoint> Points;
};

// A label of the frequency axis at a chart position.
struct TChartLabel {
    double Position = 0;
    QString Text;
};

struct TChartData {
    std::array<TChartSeriesData, kChartSeriesCount> Series;
    QString LeftAxisTitle;
    QString BottomAxisTitle;
    double LeftAxisMin = 0;
    double LeftAxisMax = 60;
    // "63" at position 2 to "8000" at 23, an octave apart (the last lies beyond the axis).
    std::vector<TChartLabel> FrequencyLabels;
};

// The chart's check boxes and the page they depend on, as the window shows them.
struct TChartChoices {
    bool PlotLeakTL = true;    // CbPlotLeakTL
    bool SlitLeakOnly = false; // CBSlitleakonly
    bool Autoscale = true;     // CBAutoscale
    int ConstructionPage = PagePanel1;
};
TChartChoices ChartChoicesOf(const TMainInputs& inputs);

// The chart of the last calculation; empty series when it presented no result.
TChartData ChartDataOf(const TSession& session, const TProjectData& project,
                       const TCalcOutput& output, const TChartChoices& choices);

// The lower limit of the level axis: 0, or below the leak's own transmission loss when it is
// plotted (5 dB below its minimum, never below -45 dB).
double ChartLowerLimit(const TProjectData& project, const TCalcRecords& calc,
                       const TChartChoices& choices);
// The upper limit of the level axis from the largest plotted value: 60, 80 or 110 with
// autoscale, else 80.
double ChartUpperLimit(double largestValue, bool autoscale);

// PlotResults: the chart data of the last calculation. The titles and legend flags it decides
// (the leaf, leak and flanking series) are kept in the output's chart texts.
TChartData PlotResults(const TSession& session, const TProjectData& project, TCalcOutput& output,
                       const TMainInputs& inputs);

// The text a click on a point shows: its value with one decimal.
QString ChartPointText(double value, char decimalSeparator);

} // namespace sorvo
