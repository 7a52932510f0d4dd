// The results chart in the window: what a calculation plots, a click on a point, and the
// chart's check boxes.
#include "chartdata.h"
#include "charttitle.h"
#include "mainwindowenv.h"
#include "numformat.h"
#include "resultspanel.h"
#include "testapp.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QValueAxis>
#include <QXYSeries>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

TResultsPanel& Panel(TWindowFixture& f) {
    return *f.W().ControlAs<TResultsPanel>(QStringLiteral("ResultsPanel"));
}

// Only the levels, in plotting order; the positions on the frequency axis are checked apart from
// them.
std::vector<double> Ys(const QXYSeries* s) {
    std::vector<double> v;
    for (const QPointF& p : s->points()) v.push_back(p.y());
    return v;
}

} // namespace

TEST(ResultsChart, PlotsTheCalculationsSeriesAxesAndLegend) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TResultsPanel& panel = Panel(f);
    const TAppState& s = f.W().State();
    std::vector<double> result;
    // Both ends belong to the range. The levels are compared exactly, as the series stores its
    // points in double precision and nothing should be rounded on the way to the chart.
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        result.push_back(s.Results.ResultSpectrum[static_cast<size_t>(b)]);
    EXPECT_EQ(Ys(panel.ChartSeries(SeriesResult)), result);
    // Positions count from 1 while the spectrum's index starts at 4 for the first band shown, so
    // position = index - 3: index 4 (50 Hz) is at 1 and index 24 (5000 Hz) at 21.
    EXPECT_EQ(panel.ChartSeries(SeriesResult)->at(0).x(), 1);
    EXPECT_EQ(panel.ChartSeries(SeriesContour)->count(), 16); // Rw: 100 Hz to 3150 Hz
    EXPECT_EQ(panel.ChartSeries(SeriesFlanking)->count(), 21);
    // The 4 is the index of the first band shown, which is the series' point 0.
    EXPECT_EQ(panel.ChartSeries(SeriesFlanking)->at(0).y(),
              FlankingLimit(s.Settings.MainFlankingPath, 4));
    EXPECT_EQ(panel.ChartSeries(SeriesResult)->name(), s.Texts.Calculation->TxtTransmissionLossDB);
    EXPECT_TRUE(panel.ChartLegendShows(SeriesResult));
    EXPECT_TRUE(panel.ChartLegendShows(SeriesContour));
    EXPECT_FALSE(panel.ChartLegendShows(SeriesComparison1));
    EXPECT_FALSE(panel.ChartLegendShows(SeriesAngleResult));
    // Compared with the setting and not with a fixed value, so the check holds whichever way the
    // setting starts.
    EXPECT_EQ(panel.ChartLegendShows(SeriesFlanking), s.Settings.ShowFlanking);
    // The level axis from 0 with a label every 10 dB; the frequency axis 0 to 21 with the
    // octave labels that lie on it.
    QCategoryAxis* level = panel.ChartLevelAxis();
    EXPECT_EQ(level->min(), 0);
    EXPECT_EQ(level->max(), 60);
    EXPECT_EQ(level->categoriesLabels().first().toStdString(), "0");
    EXPECT_EQ(level->categoriesLabels().last().toStdString(), "60");
    // The title is shown whole, broken into lines where the plot is not high enough for it.
    QString levelTitle = QTextDocumentFragment::fromHtml(level->titleText()).toPlainText();
    // The breaks come back from the HTML as line separators or newlines. Turning them into blanks
    // restores the title as long as it was broken at blanks; a break inside a word would add a
    // hyphen and fail here.
    levelTitle.replace(QChar::LineSeparator, QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(levelTitle, s.Texts.Calculation->TxtTransmissionLossDB);
    QCategoryAxis* freq = panel.ChartFrequencyAxis();
    EXPECT_EQ(freq->min(), 0);
    EXPECT_EQ(freq->max(), 21);
    const QStringList labels = freq->categoriesLabels();
    // Seven octaves, 63 Hz to 4000 Hz, have their centre among the 21 positions.
    ASSERT_EQ(labels.size(), 7);
    EXPECT_EQ(labels.first().toStdString(), "63");
    EXPECT_EQ(labels.last().toStdString(), "4000");
    // A category's end value is where its label stands: 50, 63, 80, 100, 125 Hz makes 125 Hz the
    // fifth position.
    EXPECT_EQ(freq->endValue(QStringLiteral("125")), 5);
    EXPECT_EQ(freq->titleText(), s.Texts.Shared->TxtFrequencyHz);

    // A single floor has no flanking limit drawn.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    // The reference s follows the window's state, so it already shows the calculation that the
    // change of the tab has run.
    ASSERT_EQ(s.Results.ConstructionKind, KindSingleFloor);
    EXPECT_EQ(panel.ChartSeries(SeriesFlanking)->count(), 0);
    EXPECT_EQ(panel.ChartSeries(SeriesContour)->name(), s.Texts.Calculation->TxtReferenceCurve);
}

TEST(ResultsChart, AClickOnAPointShowsItsValueUntilTheNextCalculation) {
    TWindowFixture f;
    f.Window->resize(1307, 840);
    // The point's place in pixels is only right once the chart has been laid out at its new size,
    // hence the wait before it is asked for.
    QTest::qWait(50);
    TResultsPanel& panel = Panel(f);
    const double value = f.W().State().Results.ResultSpectrum[13]; // 400 Hz, position 10
    // The series counts from 0, so index 9 is position 10, the 400 Hz taken from the spectrum's
    // index 13 above.
    const QPointF at = panel.ChartPointPosition(SeriesResult, 9);
    auto* view = f.C<QChartView>("Chart1");
    // The click goes to the viewport, which receives a chart view's mouse events. Rounding to
    // whole pixels can move it off the exact point by up to half a pixel each way, so the chart
    // has to accept a near hit.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.toPoint());
    EXPECT_EQ(panel.ChartValueShown(), FixedText(value, 1, '.', 7));
    f.Screenshot("results-chart-point-value.png");
    // Far from every point nothing shows.
    EXPECT_FALSE(panel.ChartClickAt(QPointF(2, 2)));
    EXPECT_TRUE(panel.ChartValueShown().isEmpty());
    // Shown once more, since the miss has cleared it; otherwise the empty value after the
    // calculation would prove nothing.
    EXPECT_TRUE(panel.ChartClickAt(at));
    ASSERT_TRUE(f.W().Calculate());
    EXPECT_TRUE(panel.ChartValueShown().isEmpty());
}

TEST(ResultsChart, TheFlankingBoxSetsTheSettingAndOpensItsSettingsPage) {
    TWindowFixture f;
    std::vector<int> pages;
    TWindowOpeners openers;
    // A recorder stands in for the settings window, so the test sees which page is asked for and
    // how often.
    openers.OpenSettings = [&](int page) { pages.push_back(page); };
    f.W().SetOpeners(openers);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    TResultsPanel& panel = Panel(f);
    auto* box = f.C<QCheckBox>("CbFlankingLimit");
    ASSERT_TRUE(box->isChecked());
    ASSERT_TRUE(box->isEnabled());
    // click() is used because it sends the signal of a user's click, which setting the check mark
    // from code would not.
    box->click();
    EXPECT_FALSE(f.W().State().Settings.ShowFlanking);
    EXPECT_EQ(panel.ChartSeries(SeriesFlanking)->count(), 0);
    EXPECT_FALSE(panel.ChartLegendShows(SeriesFlanking));
    EXPECT_TRUE(pages.empty()) << "switching it off only recalculates";
    box->click();
    EXPECT_TRUE(f.W().State().Settings.ShowFlanking);
    EXPECT_EQ(panel.ChartSeries(SeriesFlanking)->count(), 21);
    EXPECT_TRUE(panel.ChartLegendShows(SeriesFlanking));
    // One entry in all: page 4 was asked for once, by the click that switched the limit on.
    EXPECT_EQ(pages, std::vector<int>{4});
}

TEST(ResultsChart, ThePlotBoxesOfTheLeakPagesGoTogether) {
    TWindowFixture f;
    auto* aperture = f.C<QCheckBox>("CbPlotLeakTL");
    auto* slit = f.C<QCheckBox>("cbplotleakTL2");
    ASSERT_TRUE(aperture->isChecked());
    // Under a calculation the boxes are read afresh; the twin follows the one clicked.
    f.W().State().Project.PartitionHasLeaks = true;
    // A disabled button ignores click(), so both boxes are enabled by hand before they are used.
    slit->setEnabled(true);
    slit->setVisible(true);
    aperture->setEnabled(true);
    aperture->setVisible(true);
    // The pair is tried both ways: switched off through the slit's box, then on through the
    // aperture's. A link in one direction only would fail one half.
    slit->click();
    EXPECT_FALSE(slit->isChecked());
    EXPECT_FALSE(aperture->isChecked());
    EXPECT_FALSE(f.W().Inputs().CbPlotLeakTL);
    aperture->click();
    EXPECT_TRUE(slit->isChecked());
    EXPECT_TRUE(f.W().Inputs().CbPlotLeakTL);
}

TEST(ResultsChart, AutoscaleRescalesAtOnce) {
    TWindowFixture f;
    TResultsPanel& panel = Panel(f);
    ASSERT_EQ(panel.ChartLevelAxis()->max(), 60);
    f.C<QCheckBox>("CBAutoscale")->click();
    // No calculation is asked for in between; the click itself has to move the end of the axis
    // from 60 to 80, and the second click back again.
    EXPECT_EQ(panel.ChartLevelAxis()->max(), 80);
    f.C<QCheckBox>("CBAutoscale")->click();
    EXPECT_EQ(panel.ChartLevelAxis()->max(), 60);
}

TEST(ResultsChart, TheChartsEnglishTexts) {
    TWindowFixture f;
    EXPECT_EQ(f.C<QWidget>("Chart1")->toolTip().toStdString(), "Click on point to show value");
    EXPECT_EQ(f.C<QCheckBox>("CBAutoscale")->text().toStdString(), "autoscale");
    EXPECT_EQ(f.C<QCheckBox>("CbFlankingLimit")->text(),
              f.W().State().Texts.Shared->TxtShowFlankingLimit);
    EXPECT_EQ(f.C<QCheckBox>("CbPlotLeakTL")->text().toStdString(), "Plot");
    EXPECT_EQ(f.C<QCheckBox>("cbplotleakTL2")->text().toStdString(), "Plot");
}

// A level title longer than the plot is high breaks into lines that each fit it: at blanks,
// after a hyphen, and inside a word too long for a line, with a hyphen added where the word
// goes on (not between Han characters); no letter is lost.
TEST(ResultsChart, ALongLevelTitleBreaksIntoLinesThatFitThePlot) {
    // This test makes no window fixture, and Qt needs an application object before the first
    // widget is created.
    TestApp();
    struct TCase {
        const char* Title;
        int Height; // of the chart view, px
    };
    // The first title has a high view; the others have a low one and bring long words, a hyphen of
    // their own, letters beyond ASCII and Han text without blanks.
    const TCase cases[] = {
        {"Transmission loss dB", 400},
        {"Schalldämmmaß R dB", 190},
        {"Luftschalldämmungsberechnungsergebnis dB", 190},
        {"Affaiblissement acoustique-transmission dB", 190},
        {"隔音量計算結果隔音量計算結果隔音量計算結果 dB", 190},
    };
    for (const TCase& c : cases) {
        const QString title = QString::fromUtf8(c.Title);
        QChartView view;
        auto* chart = new QChart;
        // The view takes over the chart and the chart takes over its axis, so both are deleted
        // with the view at the end of each pass.
        view.setChart(chart);
        auto* axis = new QValueAxis;
        chart->addAxis(axis, Qt::AlignLeft);
        view.resize(500, c.Height);
        view.show();
        // The plot area has its real height only after the shown view has handled its layout
        // events, and the title is fitted to that height.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        FitVerticalTitle(chart, axis, title);
        // The title runs upwards beside the plot, so the plot's height is the length a line may
        // have, less 4 pixels. The next check stops the test if the chart was not laid out to a
        // usable size.
        const double room = chart->plotArea().height() - 4;
        ASSERT_GT(room, 40) << c.Title;
        const QFontMetricsF metrics(axis->titleFont());
        const QStringList lines = axis->titleText().split(QStringLiteral("<br>"));
        for (const QString& line : lines) {
            // Each line is turned back from HTML first, so that what is measured is the text as it
            // appears and not its markup.
            const QString shown = QTextDocumentFragment::fromHtml(line).toPlainText();
            EXPECT_LE(metrics.horizontalAdvance(shown), room + 0.5)
                << c.Title << ": \"" << shown.toStdString() << "\"";
            // Looks at the character before a closing hyphen: a line of Han characters ending in
            // "-" fails, "Schalldämm-" passes. The size is tested first, since a line of one
            // character has none before its last.
            EXPECT_FALSE(shown.size() > 1 && shown.endsWith(QLatin1Char('-')) &&
                         shown.at(shown.size() - 2).script() == QChar::Script_Han)
                << c.Title << ": a hyphen after a Han character";
        }
        if (metrics.horizontalAdvance(title) <= room) {
            EXPECT_EQ(lines.size(), 1) << c.Title;
        }
        // Every letter, in order: the lines joined without the blanks and hyphens.
        QString joined = QTextDocumentFragment::fromHtml(axis->titleText()).toPlainText();
        // Hyphens are removed from both sides, the title's own as well as the added ones, so
        // "acoustique-transmission" compares equal however it was broken. A lost, doubled or
        // misplaced letter still shows.
        const auto letters = [](QString t) {
            t.remove(QRegularExpression(QStringLiteral("[\\s\\-\\x{2028}]")));
            return t;
        };
        EXPECT_EQ(letters(joined), letters(title)) << c.Title;
    }
}
