// The results chart as data: the series of each rating kind with their titles, the flanking
// limits, the leak, leaf and single-angle series, the axis limits and the frequency labels.
#include "appstatefixture.h"
#include "chartdata.h"
#include "inputcheck.h"
#include "noisecriteria.h"
#include "ratings.h"
#include "resultsview.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Band b holds start + step * b, counted from band 0 and not from the first band shown. Bands 4 to
// 24 are the ones plotted, so Ramp(20, 2) starts on the chart at 28 dB and ends at 68 dB.
spectrum Ramp(double start, double step) {
    spectrum s{};
    for (size_t b = 0; b < s.size(); ++b) s[b] = start + step * static_cast<double>(b);
    return s;
}

// A program state holding `result` rated by `kind`, as a calculation leaves it.
struct TChart : TCoreFixture {
    TChartChoices Choices;
    // Puts the spectrum straight into the state instead of running a model, then lets
    // SetEvaluationCriteria derive the rating from it. Kind and spectrum have to be stored first,
    // as the rating is worked out from them. The effects meant for the window are dropped.
    void Rate(int kind, const spectrum& result) {
        S().Results.HasResult = true;
        S().Results.Rating.RatingKind = kind;
        S().Results.ResultSpectrum = result;
        TCalcEffects fx;
        SetEvaluationCriteria(S().Session, S().Project, S().Output, fx);
    }
    // Builds the chart afresh from the present state. A TChartData taken earlier does not follow
    // later changes, which is why the tests call this again after changing a setting.
    TChartData Data() { return ChartDataOf(S().Session, S().Project, S().Output, Choices); }
};

// An empty series gives an empty vector, so comparing the result with Bands() checks the number of
// points as well as their heights.
std::vector<double> Values(const TChartSeriesData& s) {
    std::vector<double> v;
    for (const TPlotPoint& p : s.Points) v.push_back(p.Y);
    return v;
}

std::vector<double> Positions(const TChartSeriesData& s) {
    std::vector<double> v;
    for (const TPlotPoint& p : s.Points) v.push_back(p.X);
    return v;
}

std::vector<double> Bands(const spectrum& s) {
    return {s.begin() + kFirstShownBand, s.begin() + kLastShownBand + 1};
}

} // namespace

TEST(ChartData, ContourOfEachRatingKindWithItsTitle) {
    const struct {
        int kind;
        const char* title; // empty: the reference curve's text
        // First and last are chart positions, both included. Position 1 is the 50 Hz band, so
        // STC's 5 to 20 run from 125 Hz to 4 kHz and the other kinds' 4 to 19 from 100 Hz to 3.15
        // kHz.
        int first;
        int last;
    } cases[] = {{RatingSTC, "     STC", 5, 20},
                 {RatingRw, "", 4, 19},
                 {RatingIIC, "     IIC", 4, 19},
                 {RatingLnw, "", 4, 19}};
    for (const auto& c : cases) {
        TChart t;
        t.Rate(c.kind, Ramp(20, 2));
        const TChartData d = t.Data();
        const TRatingState& r = t.S().Results.Rating;
        const TChartSeriesData& contour = d.Series[SeriesContour];
        const QString title = *c.title != '\0' ? QString::fromLatin1(c.title)
                                               : t.S().Texts.Calculation->TxtReferenceCurve;
        EXPECT_EQ(contour.Title, title) << c.kind;
        EXPECT_TRUE(contour.InLegend) << c.kind;
        ASSERT_EQ(contour.Points.size(), static_cast<size_t>(c.last - c.first + 1)) << c.kind;
        for (size_t i = 0; i < contour.Points.size(); ++i) {
            const int p = c.first + static_cast<int>(i);
            // Chart positions count from 1 at band 4, so position p belongs to band p + 3;
            // position 5 reads the curve at band 8.
            const size_t b = static_cast<size_t>(p + 3);
            // IIC rises as the impact level falls, so its contour moves down by the rating. Lnw is
            // itself a level, and the two airborne ratings grow with the transmission loss, so
            // those are added to their curves.
            const double expected = c.kind == RatingIIC   ? ImpactContourCurve[b] - r.RatingValue
                                    : c.kind == RatingLnw ? r.RatingValue + LnwReferenceCurve[b]
                                                          : r.RatingValue + AirborneContourCurve[b];
            EXPECT_EQ(contour.Points[i], (TPlotPoint{double(p), expected})) << c.kind << " " << p;
        }
        // The result itself on series 0, band by band at positions 1 to 21.
        EXPECT_EQ(Values(d.Series[SeriesResult]), Bands(t.S().Results.ResultSpectrum));
        EXPECT_EQ(Positions(d.Series[SeriesResult]).front(), 1);
        EXPECT_EQ(Positions(d.Series[SeriesResult]).back(), 21);
        EXPECT_TRUE(d.Series[SeriesResult].InLegend);
    }
}

// Noise criteria are defined per octave while the chart has third octaves. The curve's 7 points
// therefore stand three positions apart, at 2, 5 and so on to 20, which is 63 Hz to 4 kHz. The
// curve's first two entries are not drawn.
TEST(ChartData, NoiseCriteriaDrawTheirCurveAtTheOctavesAndTheALevelNone) {
    const int kinds[] = {RatingNC, RatingPNC, RatingNR};
    for (int kind : kinds) {
        TChart t;
        t.Rate(kind, Ramp(30, 0.5));
        const TRatingState& r = t.S().Results.Rating;
        const OctSpectrum curve = kind == RatingNC    ? NCCurve(r.NCValue)
                                  : kind == RatingPNC ? PNCCurve(r.PNCValue)
                                                      : NRCurve(r.NRValue);
        // Copied by value, since the chart returned by Data() ends with this statement and a
        // reference into it would dangle.
        const TChartSeriesData contour = t.Data().Series[SeriesContour];
        EXPECT_FALSE(contour.InLegend) << kind;
        ASSERT_EQ(contour.Points.size(), 7u) << kind;
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(contour.Points[static_cast<size_t>(j)],
                      (TPlotPoint{double(3 * j + 2), curve[static_cast<size_t>(j + 2)]}))
                << kind << " " << j;
    }
    TChart a;
    a.Rate(RatingALevel, Ramp(30, 0.5));
    EXPECT_TRUE(a.Data().Series[SeriesContour].Points.empty());
    EXPECT_FALSE(a.Data().Series[SeriesContour].InLegend);
}

TEST(ChartData, ComparisonsReferencesAndTheirNoValue) {
    TChart t;
    t.Rate(RatingRw, Ramp(20, 2));
    // Only the first comparison is given a spectrum; the other comparison and both references keep
    // their starting contents, which the loop below expects to be kNoSpectrumValue.
    t.S().Results.ComparisonSpectrum1 = Ramp(10, 1);
    const TChartData d = t.Data();
    EXPECT_EQ(Values(d.Series[SeriesComparison1]), Bands(Ramp(10, 1)));
    // Without a value a series sits at -50, below any lower limit the axis takes.
    for (int k : {SeriesComparison2, SeriesReference1, SeriesReference2}) {
        // A series without a value still has its 21 points, unlike the leaf or leak series, which
        // are empty when not shown. It is hidden by its height alone, so the axis must begin above
        // it.
        ASSERT_EQ(d.Series[static_cast<size_t>(k)].Points.size(), 21u) << k;
        for (double v : Values(d.Series[static_cast<size_t>(k)])) EXPECT_EQ(v, kNoSpectrumValue);
    }
    EXPECT_LT(kNoSpectrumValue, d.LeftAxisMin);
}

TEST(ChartData, TheSingleAngleResultTakesItsOwnSeries) {
    TChart t;
    t.Rate(RatingRw, Ramp(20, 2));
    t.S().Engine.AngleResult.Assign(Ramp(25, 1));
    EXPECT_TRUE(t.Data().Series[SeriesAngleResult].Points.empty());
    t.S().Project.SoundFieldSettings.TypeOfSoundField = 1;
    TChartData d = t.Data();
    EXPECT_TRUE(d.Series[SeriesResult].Points.empty());
    EXPECT_TRUE(d.Series[SeriesResult].InLegend) << "the result keeps its legend entry";
    EXPECT_EQ(Values(d.Series[SeriesAngleResult]), Bands(Ramp(25, 1)));
    EXPECT_FALSE(d.Series[SeriesAngleResult].InLegend);
    // In expert mode the single-angle result is drawn beside the diffuse one, once.
    t.S().Settings.Flags.ExpertMode = true;
    // 21 points and not 42: the series is filled once even though both the sound field and expert
    // mode ask for it.
    EXPECT_EQ(t.Data().Series[SeriesAngleResult].Points.size(), 21u);
    t.S().Project.SoundFieldSettings.TypeOfSoundField = 0;
    d = t.Data();
    EXPECT_EQ(Values(d.Series[SeriesResult]), Bands(t.S().Results.ResultSpectrum));
    EXPECT_EQ(Values(d.Series[SeriesAngleResult]), Bands(Ramp(25, 1)));
}

TEST(ChartData, LeafResultOnThePanelPagesOfWallsAndCeilings) {
    const struct {
        std::uint8_t type;
        int page;
        bool shown;
        bool panel3;
    } cases[] = {{PtWall, PagePanel2, true, false},  {PtCeiling, PagePanel3, true, true},
                 {PtWall, PageFrame1, false, false}, {PtFloor, PagePanel2, false, false},
                 {PtRoof, PagePanel3, false, false}, {PtWall, PagePanel1, false, false}};
    for (const auto& c : cases) {
        TChart t;
        t.Rate(RatingRw, Ramp(20, 2));
        t.S().Calc.PartitionType = c.type;
        t.S().Results.LeafResultSpectrum = Ramp(5, 1);
        // The page shown is known from the inputs, so the chart is made by PlotResults, which
        // takes them, and not by Data().
        t.Inputs.PcConstruction = c.page;
        const TChartSeriesData leaf =
            PlotResults(t.S().Session, t.S().Project, t.S().Output, t.Inputs).Series[SeriesLeaf];
        EXPECT_EQ(leaf.InLegend, c.shown) << int(c.type) << " " << c.page;
        // PlotResults also stores the legend flags and titles in the state, where they must agree
        // with the chart it returns.
        EXPECT_EQ(t.S().Results.Chart.InLegend[SeriesLeaf], c.shown) << "kept in the state";
        EXPECT_EQ(leaf.Points.size(), c.shown ? 21u : 0u);
        if (c.shown) {
            EXPECT_EQ(Values(leaf), Bands(Ramp(5, 1)));
            EXPECT_EQ(leaf.Title,
                      c.panel3 ? t.S().Texts.Shared->TxtPanel3 : t.S().Texts.Shared->TxtPanel2);
            EXPECT_EQ(t.S().Results.Chart.SeriesTitles[SeriesLeaf], leaf.Title);
        }
    }
}

TEST(ChartData, LeakSeriesOnlyForPlottedLeaksOfWallsCeilingsAndGlazing) {
    const struct {
        bool leaks;
        bool plot;
        std::uint8_t type;
        bool shown;
    } cases[] = {{true, true, PtWall, true},   {true, true, PtGlazing, true},
                 {true, false, PtWall, false}, {false, true, PtWall, false},
                 {true, true, PtFloor, false}, {true, true, PtRoof, false}};
    for (const auto& c : cases) {
        TChart t;
        t.Rate(RatingRw, Ramp(20, 2));
        t.S().Project.PartitionHasLeaks = c.leaks;
        // Filled in every case, so an empty series can come only from the leak flag, the plot
        // choice or the partition type.
        t.S().Project.LeakInputs.LeakTL = Ramp(3, 1);
        t.S().Calc.PartitionType = c.type;
        t.Choices.PlotLeakTL = c.plot;
        const TChartSeriesData leak = t.Data().Series[SeriesLeak];
        EXPECT_EQ(leak.InLegend, c.shown) << c.leaks << c.plot << int(c.type);
        EXPECT_EQ(Values(leak), c.shown ? Bands(Ramp(3, 1)) : std::vector<double>{});
    }
}

TEST(ChartData, FlankingLimitOfThePathButNotOfSingleFloorsAndRoofs) {
    TChart t;
    t.Rate(RatingRw, Ramp(20, 1));
    t.S().Settings.ShowFlanking = true;
    t.S().Settings.MainFlankingPath = 3;
    t.S().Results.ConstructionKind = KindDoubleWall;
    TChartData d = t.Data();
    // One limit for each plotted band, from 40 dB at 50 Hz to 74 dB at 5 kHz. The values do not
    // rise steadily, so a shift by one band would show.
    const std::vector<double> path3 = {40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 59,
                                       57, 57, 62, 62, 66, 64, 64, 66, 72, 74};
    EXPECT_EQ(Values(d.Series[SeriesFlanking]), path3);
    EXPECT_TRUE(d.Series[SeriesFlanking].InLegend);
    for (int kind : {KindSingleFloor, KindSingleRoof}) {
        t.S().Results.ConstructionKind = kind;
        EXPECT_TRUE(t.Data().Series[SeriesFlanking].Points.empty()) << kind;
    }
    t.S().Results.ConstructionKind = KindDoubleFloor;
    EXPECT_EQ(t.Data().Series[SeriesFlanking].Points.size(), 21u);
    // A path without data is a flat line at 0 dB.
    t.S().Settings.MainFlankingPath = 5;
    for (double v : Values(t.Data().Series[SeriesFlanking])) EXPECT_EQ(v, 0);
    t.S().Settings.ShowFlanking = false;
    d = t.Data();
    EXPECT_TRUE(d.Series[SeriesFlanking].Points.empty());
    EXPECT_FALSE(d.Series[SeriesFlanking].InLegend);
}

// The second number is the band index, 4 at 50 Hz and 24 at 5 kHz, and not the chart position. A
// look-up that finds nothing gives 0 instead of failing, for negative indices too.
TEST(FlankingLimits, TableLookUps) {
    const struct {
        int path;
        int band;
        double limit;
    } cases[] = {
        {0, 4, 35},
        {0, 24, 51},
        {1, 18, 80},
        {2, 20, 80},
        {4, 13, 51},
        {20, 12, 41},
        {21, 4, 44},
        {22, 24, 78},
        {23, 10, 40},
        {24, 24, 88},
        {24, 4, 41},
        // Bands outside 50 Hz to 5 kHz, paths without data and codes out of range.
        {0, 3, 0},
        {0, 25, 0},
        {5, 10, 0},
        {19, 10, 0},
        {25, 10, 0},
        {26, 10, 0},
        {-1, 10, 0},
        {0, -1, 0},
        {0, 99, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlankingLimit(c.path, c.band), c.limit) << c.path << " " << c.band;
}

// The limit lies 5 dB under the leak's smallest plotted value: -20 gives -25 and -0.5 gives -5.5.
// A minimum of -45 or less gives -45, and a positive one leaves the axis at 0.
TEST(ChartAxis, LowerLimitFollowsAPlottedLeak) {
    const struct {
        double leakMin;
        bool plot;
        // Works like the plot choice: with plot false and slitOnly true the leak still lowers the
        // axis to -25.
        bool slitOnly;
        std::uint8_t type;
        bool leaks;
        double limit;
    } cases[] = {
        {-20, true, false, PtWall, true, -25},   {-60, true, false, PtWall, true, -45},
        {-45, true, false, PtWall, true, -45},   {-44, true, false, PtWall, true, -49},
        {-0.5, true, false, PtWall, true, -5.5}, {10, true, false, PtWall, true, 0},
        {-20, false, true, PtWall, true, -25},   {-20, false, false, PtWall, true, 0},
        {-20, true, false, PtFloor, true, 0},    {-20, true, false, PtRoof, true, 0},
        {-20, true, false, PtWall, false, 0},    {-20, true, false, PtCeiling, true, -25},
    };
    for (const auto& c : cases) {
        TChart t;
        t.Rate(RatingRw, Ramp(20, 1));
        t.S().Project.PartitionHasLeaks = c.leaks;
        spectrum leak{};
        // A level of 30 dB everywhere else leaves band 12 as the one plotted minimum.
        leak.fill(30);
        leak[12] = c.leakMin;
        // Were band 2 counted, each case with a plotted leak would give -45.
        leak[2] = -100; // outside the bands plotted
        t.S().Project.LeakInputs.LeakTL = leak;
        t.S().Calc.PartitionType = c.type;
        t.Choices.PlotLeakTL = c.plot;
        t.Choices.SlitLeakOnly = c.slitOnly;
        EXPECT_EQ(ChartLowerLimit(t.S().Project, t.S().Calc, t.Choices), c.limit) << c.leakMin;
        EXPECT_EQ(t.Data().LeftAxisMin, c.limit) << c.leakMin;
    }
}

// With autoscale the axis takes the first of 60, 80 and 110 that is not below the largest value,
// so 60 stays at 60 and 60.01 goes to 80. Without it the limit is 80 whatever the values, even for
// 95.
TEST(ChartAxis, UpperLimitFromTheLargestPlottedValue) {
    const struct {
        double largest;
        bool autoscale;
        double limit;
    } cases[] = {{72, true, 80},  {72, false, 80},    {55, true, 60}, {55, false, 80},
                 {95, true, 110}, {95, false, 80},    {60, true, 60}, {60.01, true, 80},
                 {80, true, 80},  {80.01, true, 110}, {-10, true, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(ChartUpperLimit(c.largest, c.autoscale), c.limit) << c.largest;

    // Every series counts: a flanking limit up to 88 dB lifts a 50 dB result's axis to 110.
    TChart t;
    t.Rate(RatingRw, Ramp(0, 2)); // up to 48 dB at 5 kHz, contour below 60
    t.S().Results.ConstructionKind = KindDoubleWall;
    t.S().Settings.ShowFlanking = false;
    EXPECT_EQ(t.Data().LeftAxisMax, 60);
    t.S().Settings.ShowFlanking = true;
    t.S().Settings.MainFlankingPath = 24;
    EXPECT_EQ(t.Data().LeftAxisMax, 110);
    t.Choices.Autoscale = false;
    EXPECT_EQ(t.Data().LeftAxisMax, 80);
}

// Label j stands at 3 * j + 2: 63 Hz at 2, 1000 Hz at 14. The last, 8000 Hz at 23, lies beyond
// position 21, where the series end.
TEST(ChartData, FrequencyLabelsAnOctaveApartAndTheAxisTitles) {
    TChart t;
    t.Rate(RatingRw, Ramp(20, 2));
    const TChartData d = t.Data();
    const char* labels[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    ASSERT_EQ(d.FrequencyLabels.size(), 8u);
    for (size_t j = 0; j < 8; ++j) {
        EXPECT_EQ(d.FrequencyLabels[j].Position, 3.0 * double(j) + 2);
        EXPECT_EQ(d.FrequencyLabels[j].Text.toStdString(), labels[j]);
    }
    EXPECT_EQ(d.LeftAxisTitle, t.S().Texts.Calculation->TxtTransmissionLossDB);
    EXPECT_EQ(d.BottomAxisTitle, t.S().Texts.Shared->TxtFrequencyHz);
    EXPECT_EQ(d.Series[SeriesResult].Title, t.S().Results.Chart.SeriesTitles[SeriesResult]);
}

// For a triple roof Calc() settles the kind of construction but leaves HasResult false. The chart
// must then be empty in every series, the result's own included.
TEST(ChartData, ATripleRoofShowsNoCurve) {
    TCoreFixture f;
    f.Inputs.TsPartitionType = PtRoof;
    f.Inputs.Panel2InnerLayer = 1;
    f.Inputs.Panel3InnerLayer = 1;
    f.Inputs.PcConstruction = PageFrame2;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, f.Effects);
    f.Calc();
    ASSERT_EQ(f.S().Results.ConstructionKind, KindTripleRoof);
    ASSERT_FALSE(f.S().Results.HasResult);
    const TChartData d = PlotResults(f.S().Session, f.S().Project, f.S().Output, f.Inputs);
    for (const TChartSeriesData& s : d.Series) EXPECT_TRUE(s.Points.empty());
}

TEST(ChartData, SeriesLookInTheirOrder) {
    const auto& styles = ChartSeriesStyles();
    EXPECT_EQ(styles[SeriesResult].Shape, TSeriesShape::LineWithPoints);
    // Colours are stored as 0xBBGGRR, blue in the high byte, so 0xFF8000 below is red 0, green
    // 128, blue 255. Pure greens such as this one read the same in either order.
    EXPECT_EQ(styles[SeriesResult].Colour, 0x008000); // (0, 128, 0)
    EXPECT_EQ(styles[SeriesResult].Fill, 0x00FF00);
    EXPECT_EQ(styles[SeriesContour].Pen, TSeriesPen::Dotted);
    EXPECT_EQ(styles[SeriesContour].Colour, 0xFF8000); // (0, 128, 255)
    EXPECT_EQ(styles[SeriesReference1].Shape, TSeriesShape::Points);
    EXPECT_EQ(styles[SeriesReference2].Fill, 0x808040); // (64, 128, 128)
    EXPECT_EQ(styles[SeriesLeak].Pen, TSeriesPen::Dotted);
    EXPECT_EQ(styles[SeriesLeaf].Pen, TSeriesPen::Dashed);
    EXPECT_EQ(styles[SeriesAngleResult].Marker, TSeriesMarker::Diamond);
    EXPECT_EQ(styles[SeriesFlanking].PenWidth, 5);
    EXPECT_EQ(styles[SeriesFlanking].OpacityPercent, 47);
}

TEST(ChartData, PointValueWithOneDecimalAndTheUsersSeparator) {
    // 45.25 is exactly representable in binary, so this is a true tie: the text rounds it away
    // from zero to 45.3, where rounding to even would give 45.2.
    EXPECT_EQ(ChartPointText(45.25, '.').toStdString(), "45.3");
    EXPECT_EQ(ChartPointText(45.25, ',').toStdString(), "45,3");
    EXPECT_EQ(ChartPointText(-3, '.').toStdString(), "-3.0");
}
