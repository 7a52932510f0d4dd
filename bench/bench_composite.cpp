// The composite calculator with all 14 lines in use: one keystroke in a cell (stored, no
// recalculation) and one Enter (the composite, every rating, both grids, the rating panel and
// the chart), headless and in the window with the event loop's repaint. The budget of an
// Enter is one screen frame, 16 ms.
#include "compositecalculator.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#ifdef SORVO_BENCH_WINDOW
#include "compositetlform.h"
#include <QApplication>
#include <QString>
#endif

using namespace sorvo;

namespace {

void FillAllLines(TCompositeCalculator& c) {
    auto& s = c.Edit();
    for (int i = 0; i < kCompositeLines; ++i) {
        const size_t k = static_cast<size_t>(i);
        s.Lines.Names[k] = "Element " + std::to_string(i + 1); // banned-ok: a made-up name
        s.Data.Areas[k] = 1.5 + i;
        for (int b = 0; b < kBandCount; ++b)
            s.Data.ThirdOctaveTL[k][static_cast<size_t>(b)] =
                15 + 2 * i + 1.3 * b - 0.03 * (b - 14) * (b - 14);
        s.Lines.LineUsed[k] = true;
    }
}

void BM_CoreKeystroke(benchmark::State& bench) {
    TCompositeCalculator c;
    FillAllLines(c);
    c.CTLCalculate();
    const std::string texts[] = {"4", "42", "42.", "42.5"};
    size_t n = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(c.TypeCell(GridThirdOctave, 9, 7, texts[n++ % 4], '.'));
    }
}
BENCHMARK(BM_CoreKeystroke)->Unit(benchmark::kMicrosecond);

void BM_CoreCalculate(benchmark::State& bench) {
    TCompositeCalculator c;
    FillAllLines(c);
    for (auto _ : bench) {
        c.CTLCalculate();
        benchmark::DoNotOptimize(c.Data().MainRating);
    }
}
BENCHMARK(BM_CoreCalculate)->Unit(benchmark::kMicrosecond);

#ifdef SORVO_BENCH_WINDOW
struct TBenchWindow {
    TCompositeCalculator Calc;
    TCompositeTLForm Form{Calc};
    TBenchWindow() {
        Form.ShowMessage = [](const QString&) {};
        FillAllLines(Calc);
        Form.show();
        Form.CTLCalculate();
        QApplication::processEvents();
    }
};

// A keystroke as the cell's editor reports it: stored in the calculation and in the grid.
void BM_WindowKeystroke(benchmark::State& bench) {
    TBenchWindow w;
    const QString texts[] = {"4", "42", "42.", "42.5"};
    size_t n = 0;
    for (auto _ : bench) {
        w.Form.CellTextEdited(GridThirdOctave, 6, 9, texts[n++ % 4]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowKeystroke)->Unit(benchmark::kMillisecond);

// Enter after a changed value: the calculation, the grids, the panel and the chart, and the
// window repainted on the event loop.
void BM_WindowEnter(benchmark::State& bench) {
    TBenchWindow w;
    const QString texts[] = {"40", "45"};
    size_t n = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        w.Form.CellTextEdited(GridThirdOctave, 6, 9, texts[n++ % 2]);
        QApplication::processEvents();
        bench.ResumeTiming();
        w.Form.GridEnter();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowEnter)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char** argv) {
    return sorvo::RunWindowBenchmarks(argc, argv);
}
