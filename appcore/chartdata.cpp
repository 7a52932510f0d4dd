/*
 * Turns the last calculation into plain chart data without drawing anything. PlotResults takes the
 * choices from the inputs through ChartChoicesOf, lets ChartDataOf build the titles, points and
 * axis limits, then writes the titles and legend flags back to the output's chart texts, where the
 * next call starts from them. ChartDataOf takes its arguments as constants, so it can be called
 * without storing anything. Inside it the points are added first and the upper limit comes last,
 * because that limit depends on the largest plotted value. Flanking limits and series looks come
 * from constant tables.
 */
#include "chartdata.h"
#include "uitexts_shared.h"

#include "numformat.h"
#include "resultsview.h"
#include "sectioncanvas.h"

#include "noisecriteria.h"

#include <algorithm>
#include <limits>

namespace sorvo {

namespace {

// The flanking limits of the main flanking paths with data, bands 4 to 24 (50 Hz to 5 kHz).
struct TFlankingRow {
    // Rows are found by this code and not by their place in the table, so the codes may have gaps.
    // A new code must be below kFlankingPathCount to be found.
    int Path;
    // Entry 0 belongs to kFirstShownBand. A row written with fewer than 21 numbers still compiles,
    // and its missing last entries become 0.
    std::array<double, kChartPositions> Limits;
};
// clang-format off
constexpr TFlankingRow kFlankingRows[] = {
    // continuous lightweight floor
    {0, {35, 37, 39, 41, 43, 45, 47, 49, 52, 52, 52, 52, 51, 50, 46, 44, 46, 46, 47, 49, 51}},
    // continuous floor with topping
    {1, {52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 70, 70, 71, 72, 80, 80, 78, 72, 72, 78, 80}},
    // continuous floor with raft
    {2, {47, 49, 51, 53, 55, 57, 59, 61, 63, 69, 70, 72, 75, 75, 75, 75, 80, 75, 70, 75, 78}},
    // continuous lightweight walls, horizontal
    {3, {40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 59, 57, 57, 62, 62, 66, 64, 64, 66, 72, 74}},
    // continuous lightweight walls, vertical
    {4, {39, 41, 43, 45, 47, 49, 51, 53, 55, 51, 50, 52, 57, 59, 59, 61, 67, 67, 71, 71, 78}},
    // rigid cross junction, 100 mm concrete
    {20, {41, 42, 43, 44, 45, 44, 45, 42, 41, 44, 47, 49, 52, 54, 57, 60, 63, 65, 66, 68, 70}},
    // rigid cross junction, 150 mm concrete
    {21, {44, 45, 45, 44, 46, 44, 43, 46, 48, 51, 53, 56, 59, 61, 65, 66, 68, 69, 71, 73, 74}},
    // rigid cross junction, 200 mm concrete
    {22, {46, 46, 44, 46, 45, 46, 48, 50, 53, 56, 58, 61, 63, 66, 68, 70, 71, 73, 74, 76, 78}},
    // rigid T junction, 150 mm concrete
    {23, {41, 42, 42, 41, 43, 41, 40, 43, 45, 48, 50, 53, 56, 58, 62, 63, 65, 66, 68, 70, 71}},
    // junction with flexible interlayers, 150 mm concrete
    {24, {41, 42, 42, 41, 44, 43, 43, 47, 50, 54, 57, 61, 65, 68, 73, 75, 78, 80, 83, 86, 88}},
};
// clang-format on

constexpr int kFlankingPathCount = 26;

// Band index of chart position p.
constexpr size_t BandOf(int position) {
    // Position 1 gives 4, and position 23, the last axis label, gives 26. A position below -3
    // would wrap to a huge index in the cast.
    return static_cast<size_t>(position + 3);
}

// Points are appended and the series is not cleared first, so a second call for the same series
// would add its 21 points again. X is the chart position, not the frequency.
void AddBands(TChartSeriesData& series, const spectrum& s) {
    for (int p = 1; p <= kChartPositions; ++p) series.Points.push_back({double(p), s[BandOf(p)]});
}

// The rating contour or the noise-criterion curve of the rating kind.
void AddContour(const TCalcResults& results, TChartSeriesData& series) {
    const TRatingState& r = results.Rating;
    // Both ends are used as chart positions. Clamping them keeps BandOf within the shown bands,
    // and a first position after the last one adds no points.
    const int first = ClampInt(r.ContourFirstBand, 1, kChartPositions);
    const int last = ClampInt(r.ContourLastBand, 1, kChartPositions);
    auto contour = [&](auto value) {
        for (int p = first; p <= last; ++p) series.Points.push_back({double(p), value(BandOf(p))});
    };
    switch (r.RatingKind) {
    case RatingSTC:
    case RatingRw:
    case RatingIIC:
    case RatingLnw:
        // The rating shifts a fixed curve. With a rating of 50, a curve value of -4 gives 46 for
        // STC and Rw, and Ln,w adds in the same way. IIC subtracts instead: a curve value of 110
        // gives 60, so a higher IIC lowers the contour.
        contour([&](size_t b) {
            if (r.RatingKind == RatingIIC) return ImpactContourCurve[b] - r.RatingValue;
            if (r.RatingKind == RatingLnw) return r.RatingValue + LnwReferenceCurve[b];
            return r.RatingValue + AirborneContourCurve[b];
        });
        break;
    case RatingNC:
    case RatingPNC:
    case RatingNR: {
        // The criterion curve of the unrounded rating, 63 Hz to 4 kHz at the octave positions.
        const OctSpectrum curve = r.RatingKind == RatingNC    ? NCCurve(r.NCValue)
                                  : r.RatingKind == RatingPNC ? PNCCurve(r.PNCValue)
                                                              : NRCurve(r.NRValue);
        // Octaves lie three positions apart: j = 0 puts curve entry 2 at position 2, and j = 6
        // puts entry 8 at position 20. The first and last contour positions play no part here.
        for (int j = 0; j <= 6; ++j)
            series.Points.push_back({double(3 * j + 2), curve[static_cast<size_t>(j + 2)]});
        break;
    }
    // Other rating kinds have no contour here, so the series stays empty.
    default:
        break;
    }
}

} // namespace

const std::array<TChartSeriesStyle, kChartSeriesCount>& ChartSeriesStyles() {
    using S = TSeriesShape;
    using M = TSeriesMarker;
    using P = TSeriesPen;
    // The place in this list is the series index, so the entries must keep the order of
    // ChartSeries. Too few entries would still compile and leave the last series with the default
    // look. The array is built on the first call and lives until the program ends, which keeps the
    // returned reference valid.
    static const std::array<TChartSeriesStyle, kChartSeriesCount> styles = {{
        {S::LineWithPoints, M::Circle, P::Solid, Rgb(0, 128, 0), Rgb(0, 255, 0), 1, 100},
        {S::Line, M::None, P::Dotted, Rgb(0, 128, 255), Rgb(0, 128, 255), 1, 100},
        {S::LineWithPoints, M::Circle, P::Solid, Rgb(255, 128, 128), Rgb(255, 128, 128), 1, 100},
        {S::Points, M::Circle, P::Solid, Rgb(255, 0, 255), Rgb(255, 0, 255), 1, 100},
        {S::Points, M::Circle, P::Solid, Rgb(255, 0, 255), Rgb(64, 128, 128), 1, 100},
        {S::Line, M::None, P::Solid, Rgb(0, 0, 255), Rgb(0, 0, 255), 1, 100},
        {S::LineWithPoints, M::Circle, P::Solid, Rgb(0, 128, 192), Rgb(0, 128, 192), 1, 100},
        {S::Line, M::None, P::Dotted, Rgb(255, 128, 128), Rgb(255, 128, 128), 1, 100},
        {S::Points, M::DownTriangle, P::Solid, Rgb(0, 128, 0), Rgb(0, 128, 0), 1, 100},
        {S::Points, M::DownTriangle, P::Solid, Rgb(0, 0, 255), Rgb(0, 0, 255), 1, 100},
        {S::Line, M::None, P::Dashed, Rgb(0, 128, 0), Rgb(128, 255, 128), 1, 100},
        {S::Line, M::None, P::Solid, Rgb(128, 0, 128), Rgb(128, 0, 128), 1, 100},
        {S::Line, M::None, P::Solid, Rgb(128, 128, 0), Rgb(128, 128, 0), 1, 100},
        {S::Line, M::None, P::Solid, Rgb(0, 128, 128), Rgb(0, 128, 128), 1, 100},
        {S::Line, M::None, P::Solid, Rgb(128, 128, 128), Rgb(128, 128, 128), 1, 100},
        {S::Line, M::None, P::Solid, Rgb(255, 128, 0), Rgb(255, 128, 0), 1, 100},
        {S::LineWithPoints, M::Diamond, P::Solid, Rgb(64, 128, 128), Rgb(64, 128, 128), 1, 100},
        // 53 % transparent.
        {S::Line, M::None, P::Solid, Rgb(255, 210, 210), Rgb(255, 210, 210), 5, 47},
    }};
    return styles;
}

double FlankingLimit(int path, int band) {
    if (path < 0 || path >= kFlankingPathCount) return 0;
    // This has to come before the subtraction below: band 3 would give -1, which the cast turns
    // into an index far outside Limits.
    if (band < kFirstShownBand || band > kLastShownBand) return 0;
    for (const TFlankingRow& row : kFlankingRows)
        if (row.Path == path) return row.Limits[static_cast<size_t>(band - kFirstShownBand)];
    return 0;
}

TChartChoices ChartChoicesOf(const TMainInputs& in) {
    TChartChoices c;
    c.PlotLeakTL = in.CbPlotLeakTL;
    c.SlitLeakOnly = in.CBSlitleakonly;
    c.Autoscale = in.CBAutoscale;
    c.ConstructionPage = in.PcConstruction;
    return c;
}

double ChartLowerLimit(const TProjectData& project, const TCalcRecords& calc,
                       const TChartChoices& c) {
    const std::uint8_t type = calc.PartitionType;
    if (!project.PartitionHasLeaks || type == PtFloor || type == PtRoof) return 0;
    // Either check box is enough to bring the leak into the limit.
    if (!c.PlotLeakTL && !c.SlitLeakOnly) return 0;
    // Starting from 0 means that a leak with only positive values leaves the axis at 0.
    double m = 0;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        m = std::min(m, project.LeakInputs.LeakTL[static_cast<size_t>(b)]);
    // Never below -45 dB, so the "no value" points at -50 stay out of view.
    if (m <= -45) return -45;
    // Leaves 5 dB of room under the lowest point: a minimum of -12 gives -17.
    if (m < 0) return m - 5;
    return 0;
}

double ChartUpperLimit(double largest, bool autoscale) {
    // Without autoscale the axis is fixed, and values above 80 do not widen it.
    if (!autoscale) return 80;
    // A value equal to a step stays in that step: 60 gives 60, 60.1 gives 80, 80 gives 80 and 80.1
    // gives 110.
    if (largest > 80) return 110;
    if (largest > 60) return 80;
    return 60;
}

TChartData ChartDataOf(const TSession& s, const TProjectData& project, const TCalcOutput& output,
                       const TChartChoices& c) {
    TChartData d;
    const TChartTexts& texts = output.Results.Chart;
    // The stored texts are the starting point, and some titles and flags are overwritten below.
    // Series such as SeriesImpact and the two marks get their title and flag here but no points in
    // this function.
    for (size_t k = 0; k < kChartSeriesCount; ++k) {
        d.Series[k].Title = texts.SeriesTitles[k];
        d.Series[k].InLegend = texts.InLegend[k];
    }
    d.LeftAxisTitle = texts.LeftAxisTitle;
    d.BottomAxisTitle = texts.BottomAxisTitle;
    for (int j = 0; j <= 7; ++j)
        d.FrequencyLabels.push_back(
            {double(3 * j + 2), FixedText(BandCentres[BandOf(3 * j + 2)], 0, '.')});

    const std::uint8_t type = output.Calc.PartitionType;
    const bool wallOrCeiling = type == PtWall || type == PtCeiling;
    const bool leafPage =
        wallOrCeiling && (c.ConstructionPage == PagePanel2 || c.ConstructionPage == PagePanel3);
    const bool leakShown =
        project.PartitionHasLeaks && c.PlotLeakTL && type != PtFloor && type != PtRoof;
    auto& series = d.Series;
    // The result keeps its legend entry, also when the single-angle result is drawn instead.
    series[SeriesResult].InLegend = true;
    // The legend flags are set before the return for a missing result, so they follow the page and
    // the settings even when nothing is plotted.
    series[SeriesLeaf].InLegend = leafPage;
    // Outside a leaf page the title stays as it was stored. The Shared texts are dereferenced
    // here, so they must be set by then.
    if (leafPage)
        series[SeriesLeaf].Title = c.ConstructionPage == PagePanel2 ? s.Texts.Shared->TxtPanel2
                                                                    : s.Texts.Shared->TxtPanel3;
    series[SeriesLeak].InLegend = leakShown;
    series[SeriesFlanking].InLegend = s.Settings.ShowFlanking;
    // Without a result the lower limit keeps its default of 0, and the upper one is 60 with
    // autoscale or 80 without.
    if (!output.Results.HasResult) {
        d.LeftAxisMax = ChartUpperLimit(0, c.Autoscale);
        return d;
    }

    const int kind = output.Results.ConstructionKind;
    // A path code without data gives 21 points at 0, which is a flat line and not an empty series.
    if (s.Settings.ShowFlanking && kind != KindSingleFloor && kind != KindSingleRoof)
        for (int p = 1; p <= kChartPositions; ++p)
            series[SeriesFlanking].Points.push_back(
                {double(p), FlankingLimit(s.Settings.MainFlankingPath, int(BandOf(p)))});
    // With sound field type 1 the single-angle spectrum goes into its own series and SeriesResult
    // gets no points.
    const bool angle = project.SoundFieldSettings.TypeOfSoundField == 1;
    if (angle)
        AddBands(series[SeriesAngleResult], output.Engine.AngleResult.Spectrum());
    else
        AddBands(series[SeriesResult], output.Results.ResultSpectrum);
    AddBands(series[SeriesComparison1], output.Results.ComparisonSpectrum1);
    AddBands(series[SeriesReference1], project.ReferenceSpectrum1);
    AddBands(series[SeriesReference2], project.ReferenceSpectrum2);
    AddBands(series[SeriesComparison2], output.Results.ComparisonSpectrum2);
    if (leafPage) AddBands(series[SeriesLeaf], output.Results.LeafResultSpectrum);
    if (leakShown) AddBands(series[SeriesLeak], project.LeakInputs.LeakTL);
    // In expert mode the single-angle result is always drawn (once).
    if (s.Settings.Flags.ExpertMode && !angle)
        AddBands(series[SeriesAngleResult], output.Engine.AngleResult.Spectrum());
    AddContour(output.Results, series[SeriesContour]);

    d.LeftAxisMin = ChartLowerLimit(project, output.Calc, c);
    // The contour and the flanking limits count too, so this must follow the last added point.
    // Flanking path 24 alone reaches 88 and so leads to 110 with autoscale. Starting at minus
    // infinity lets a chart with only negative values end at 60.
    double largest = -std::numeric_limits<double>::infinity();
    for (const TChartSeriesData& one : series)
        for (const TPlotPoint& p : one.Points) largest = std::max(largest, p.Y);
    d.LeftAxisMax = ChartUpperLimit(largest, c.Autoscale);
    return d;
}

TChartData PlotResults(const TSession& s, const TProjectData& project, TCalcOutput& output,
                       const TMainInputs& in) {
    TChartData d = ChartDataOf(s, project, output, ChartChoicesOf(in));
    TChartTexts& texts = output.Results.Chart;
    // What is stored here feeds the next call: a leaf title set on a panel page remains after the
    // page is left, while its legend flag is decided anew. Points and axis limits are not stored.
    for (size_t k = 0; k < kChartSeriesCount; ++k) {
        texts.SeriesTitles[k] = d.Series[k].Title;
        texts.InLegend[k] = d.Series[k].InLegend;
    }
    return d;
}

QString ChartPointText(double value, char sep) {
    return FixedText(value, 1, sep, 7);
}

} // namespace sorvo
