// A whole recalculation of the main window for each construction kind: the inputs gathered
// and checked, the prediction, the leak, the ratings, the labels, the tables, the drawing's
// state and the description (the core, headless); the chart's data; and the same in the
// window, with the widgets filled, the chart redrawn and the drawing painted. The budget of
// one recalculation is one screen frame, 16 ms. A kind that calculates must make a result;
// the triple roof has no rain model, so its figure times the refusal.
#include "appstate.h"
#include "calculate.h"
#include "chartdata.h"
#include "filelocations.h"
#include "inputcheck.h"
#include "maininputs.h"
#include "platforminfo.h"
#include "settingskeys.h"
#include "startup.h"

#include <QTemporaryDir>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#ifdef SORVO_BENCH_WINDOW
#include "mainwindow.h"
#include "resultscontroller.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#else
#include <QCoreApplication>
#endif

using namespace sorvo;

namespace {

// Temporary settings and data folders with every region offered.
struct TBenchHome {
    QTemporaryDir Dir;
    TBenchHome() {
        qputenv(kSettingsFileEnv, (Dir.path() + "/settings.ini").toLocal8Bit());
        qputenv(kUserDataEnv, (Dir.path() + "/user").toLocal8Bit());
        qputenv(kSharedDataEnv, (Dir.path() + "/shared").toLocal8Bit());
        auto s = OpenSettings();
        s->setValue(QString::fromLatin1(keys::RegionAll), true);
    }
};

TBenchHome& Home() {
    static TBenchHome home;
    return home;
}

// The partition tab and construction page of each construction kind.
struct TKindPlace {
    int Tab;
    int Page;
};
constexpr TKindPlace kPlaces[kConstructionKindCount] = {
    {PtWall, PagePanel1},  {PtWall, PageFrame1},    {PtCeiling, PageFrame1},
    {PtWall, PageFrame2},  {PtCeiling, PageFrame2}, {PtGlazing, PagePanel1},
    {PtWall, PageFacing},  {PtFloor, PagePanel1},   {PtFloor, PageFrame1},
    {PtFloor, PageFrame2}, {PtRoof, PagePanel1},    {PtRoof, PageFrame1},
    {PtRoof, PageFrame2},
};

constexpr const char* kRefusal = "Sorry triple constructions not working yet for rain noise";

// Whether the last calculation of `kind` did what that kind does: a finite result, or, for
// the triple roof, the refusal and no result. Labels the refusal's figure; false skips it.
bool CheckOutcome(benchmark::State& bench, const TAppState& s, const TCalcEffects& effects,
                  std::int64_t kind) {
    if (s.Results.ConstructionKind != kind) {
        bench.SkipWithError("another kind");
        return false;
    }
    if (kind == KindTripleRoof) {
        const bool refused = !s.Results.HasResult && !effects.Messages.empty() &&
                             effects.Messages.back().Text == QLatin1String(kRefusal);
        if (!refused) bench.SkipWithError("the triple roof was not refused");
        bench.SetLabel("refusal (no rain model for three leaves)");
        return refused;
    }
    bool finite = s.Results.HasResult;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        finite = finite && std::isfinite(s.Results.ResultSpectrum[static_cast<size_t>(b)]);
    if (!finite) bench.SkipWithError("no result was made");
    return finite;
}

void BM_Recalculate(benchmark::State& bench) {
    Home();
    auto core = std::make_unique<TAppCore>();
    TAppState* state = &core->State();
    TSystemPlatformInfo platform;
    QStringList messages;
    InitAppState(*state, TSettingsStore(), platform, TStartOptions{}, messages);
    ApplyLanguage(state->Session, state->Project, state->Results);
    TMainInputs& inputs = core->Doc().Inputs();
    inputs = StartInputs(state->Settings, state->Texts, state->Project, state->Output);
    const TKindPlace place = kPlaces[bench.range(0)];
    inputs.TsPartitionType = place.Tab;
    inputs.PcConstruction = place.Page;
    inputs.TsGlazing = 1;
    TCalcEffects effects;
    TsPartitionTypeClick(inputs, state->Settings, state->Project, state->Page, effects);
    for (auto _ : bench) {
        if (!Calculate(*state, inputs, effects)) bench.SkipWithError("the calculation stopped");
        benchmark::DoNotOptimize(state->Results.ResultSpectrum);
    }
    CheckOutcome(bench, *state, effects, bench.range(0));
}
BENCHMARK(BM_Recalculate)->DenseRange(0, kConstructionKindCount - 1)->Unit(benchmark::kMillisecond);

// The chart's series, titles and axis limits after a calculation of each kind.
void BM_ChartData(benchmark::State& bench) {
    Home();
    auto core = std::make_unique<TAppCore>();
    TAppState* state = &core->State();
    TSystemPlatformInfo platform;
    QStringList messages;
    InitAppState(*state, TSettingsStore(), platform, TStartOptions{}, messages);
    ApplyLanguage(state->Session, state->Project, state->Results);
    TMainInputs& inputs = core->Doc().Inputs();
    inputs = StartInputs(state->Settings, state->Texts, state->Project, state->Output);
    const TKindPlace place = kPlaces[bench.range(0)];
    inputs.TsPartitionType = place.Tab;
    inputs.PcConstruction = place.Page;
    inputs.TsGlazing = 1;
    TCalcEffects effects;
    TsPartitionTypeClick(inputs, state->Settings, state->Project, state->Page, effects);
    if (!Calculate(*state, inputs, effects)) bench.SkipWithError("the calculation stopped");
    for (auto _ : bench)
        benchmark::DoNotOptimize(
            PlotResults(state->Session, state->Project, state->Output, inputs));
}
BENCHMARK(BM_ChartData)->DenseRange(0, kConstructionKindCount - 1)->Unit(benchmark::kMicrosecond);

#ifdef SORVO_BENCH_WINDOW
// The window shown at its start-up size with the construction kind `kind` on screen.
void ShowKind(TForm1& window, std::int64_t kind) {
    window.ShowMessage = [](const TUserMessage&) {};
    window.resize(1307, 840);
    window.show();
    QApplication::processEvents();
    const TKindPlace place = kPlaces[kind];
    window.ControlAs<QTabBar>(QStringLiteral("TsGlazing"))->setCurrentIndex(1);
    window.ControlAs<QTabWidget>(QStringLiteral("PcConstruction"))->setCurrentIndex(place.Page);
    window.ControlAs<QTabBar>(QStringLiteral("TsPartitionType"))->setCurrentIndex(place.Tab);
}

void BM_WindowRecalculate(benchmark::State& bench) {
    Home();
    TForm1 window;
    TCalcEffects last;
    ShowKind(window, bench.range(0));
    window.ShowMessage = [&last](const TUserMessage& m) { last.Messages.push_back(m); };
    for (auto _ : bench) {
        last.Messages.clear();
        window.Calculate();
        // The refresh the event loop then does: the chart's scene and layout, and the repaint
        // of the chart, the drawing and the other widgets the calculation changed.
        QApplication::processEvents();
    }
    CheckOutcome(bench, window.State(), last, bench.range(0));
}
BENCHMARK(BM_WindowRecalculate)
    ->DenseRange(0, kConstructionKindCount - 1)
    ->Unit(benchmark::kMillisecond);

// The chart's part of the refresh alone: its data, its series refilled and the chart drawn.
void BM_WindowChartRefresh(benchmark::State& bench) {
    Home();
    TForm1 window;
    ShowKind(window, bench.range(0));
    for (auto _ : bench) {
        window.Results().Plot();
        // The chart's scene and layout update and repaint on the event loop.
        QApplication::processEvents();
    }
    if (window.State().Results.ConstructionKind != bench.range(0))
        bench.SkipWithError("another kind");
}
BENCHMARK(BM_WindowChartRefresh)
    ->DenseRange(0, kConstructionKindCount - 1)
    ->Unit(benchmark::kMillisecond);

// The drawing's part: the picture window painted (the part of the drawing it shows is found
// and the section drawn into it).
void BM_WindowPictureRepaint(benchmark::State& bench) {
    Home();
    TForm1 window;
    ShowKind(window, bench.range(0));
    QWidget* picture = window.ControlAs<QWidget>(QStringLiteral("PictureWindow"));
    for (auto _ : bench) picture->repaint();
}
BENCHMARK(BM_WindowPictureRepaint)
    ->DenseRange(0, kConstructionKindCount - 1)
    ->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef SORVO_BENCH_WINDOW
    return RunBenchmarksWithApplication<QApplication>(argc, argv);
#else
    return RunBenchmarksWithApplication<QCoreApplication>(argc, argv);
#endif
}
