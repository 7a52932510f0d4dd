// Double and triple leaves: each double-leaf model, double glazing, the triple leaf and
// triple glazing on typical constructions (two 12.5 mm boards per side, 90 mm cavity).
#include "context.h"
#include "doublepanel.h"
#include "panelrecord.h"
#include "porous.h"
#include "triplepanel.h"

#include <benchmark/benchmark.h>

using namespace sorvo;

namespace {

// Builds one layer from its material values, with a single lining. FcM is derived from the density
// and modulus given here, so changing either in the returned record would leave it out of step.
TLayerRecord Sheet(MatType kind, double density, double modulus, double thickness, double eta) {
    TLayerRecord l;
    l.Density = density;
    l.YoungsModulus = modulus;
    l.thickness = thickness;
    l.eta = eta;
    l.Sort = static_cast<std::uint8_t>(kind);
    l.NumberOfLinings = 1;
    l.OrthoRatio = 1.0;
    l.FcM = CalcFcM(density, modulus);
    return l;
}

TPanelRecord TwoBoards() {
    const TLayerRecord board = Sheet(MatType::Isotropic, 700, 2e9, 0.0125, 0.01);
    TPanelRecord p;
    MakePanelRecord(p, board, board);
    return p;
}

TPanelRecord Pane() {
    TLayerRecord blank = Sheet(MatType::Isotropic, 2500, 7e10, 0.004, 0.01);
    // A pane is one sheet, but MakePanelRecord takes two layers, so the second is passed with zero
    // linings.
    blank.NumberOfLinings = 0;
    TPanelRecord p;
    MakePanelRecord(p, Sheet(MatType::Isotropic, 2500, 7e10, 0.004, 0.01), blank);
    return p;
}

TCavityRecord Cavity(double depth, bool absorber, std::uint8_t code) {
    TCavityRecord c;
    // The defaults go in first and the values that vary are set over them; StudSpacing keeps its
    // default unless the caller changes it.
    InitCavityRecord(c);
    c.D = depth;
    c.Absorber.Installed = absorber;
    c.Connection = code;
    return c;
}

TEngineContext Wall() {
    TEngineContext ctx;
    ctx.PartitionDimensions.Height = 2.7;
    ctx.PartitionDimensions.Length = 4.0;
    ctx.PartitionDimensions.EdgeDamping = true;
    ctx.PartitionDimensions.SewellsCorrection = true;
    // Each entry gets the same material, so the timing does not depend on which one a calculation
    // picks.
    for (TPorousMaterial& p : ctx.Porous.PorousMaterials)
        SetPorousMaterial(p, {.FlowResistivity = 10000, .Thickness = 0.05});
    return ctx;
}

// The values double as the benchmark's first argument and appear in the run names, so reordering
// them renumbers the results.
enum Model { Free, Empirical, Line, SteelStud, Point, Glazing };

// Argument 0: the model; argument 1: the cavity absorber installed.
void BM_DoubleLeaf(benchmark::State& state) {
    const auto model = static_cast<Model>(state.range(0));
    const bool absorber = state.range(1) != 0;
    TEngineContext ctx = Wall();
    TDoublePanelRecord d;
    if (model == Glazing) {
        // The glazing gap is built with the absorber set whatever argument 1 says.
        TCavityRecord gap = Cavity(0.012, true, 0);
        gap.StudSpacing = 0.072;
        MakeDoublePanel(d, Pane(), Pane(), gap);
    } else {
        MakeDoublePanel(d, TwoBoards(), TwoBoards(), Cavity(0.09, absorber, 0));
    }
    spectrum R{};
    // Read back from the finished panel, so the spacing passed to the models is the one the record
    // holds.
    const double b = d.Cavity.StudSpacing;
    // Building the records stays outside the loop and is not timed. The same d, R and ctx serve
    // each pass, so whatever a calculation leaves in them is there for the next.
    for (auto _ : state) {
        switch (model) {
        case Free:
            CalcDoublePanelTL(d, R, ctx);
            break;
        case Empirical:
            CalcDoublePanelEmpiricalTL(d, R, ctx);
            break;
        case Line:
            CalcDoublePanelLineConnected(d, R, b, ctx);
            break;
        case SteelStud:
            CalcDoublePanelSteelStudConnected(d, R, b, ctx);
            break;
        case Point:
            CalcDoublePanelPointConnected(d, R, b, ctx);
            break;
        case Glazing:
            CalcDoubleGlazingTL(d, R, b, ctx);
            break;
        }
        // Marks the result as used, so that the compiler cannot drop the calculation.
        benchmark::DoNotOptimize(R.data());
    }
}

// Argument: the frame code of both cavities (0 free, 1 studs).
void BM_TripleLeaf(benchmark::State& state) {
    const auto code = static_cast<std::uint8_t>(state.range(0));
    TEngineContext ctx = Wall();
    TTriplePanelRecord t;
    // Both cavities get the same frame code and an absorber, so the two runs differ only in that
    // code.
    MakeTriplePanel(t, TwoBoards(), TwoBoards(), TwoBoards(), Cavity(0.09, true, code),
                    Cavity(0.09, true, code));
    spectrum R{};
    for (auto _ : state) {
        CalcTriplePanelTL(t, R, ctx);
        benchmark::DoNotOptimize(R.data());
    }
}

// The controller's triple glazing: the triple leaf for its resonances, then the glazing.
void BM_TripleGlazing(benchmark::State& state) {
    TEngineContext ctx = Wall();
    TCavityRecord gap = Cavity(0.012, true, 0);
    gap.StudSpacing = 0.072;
    TTriplePanelRecord t;
    MakeTriplePanel(t, Pane(), Pane(), Pane(), gap, gap);
    spectrum R{};
    for (auto _ : state) {
        // Both calls are timed together, and the order matters: the glazing step works on the
        // record the triple-leaf step has just been through.
        CalcTriplePanelTL(t, R, ctx);
        CalcTripleGlazingTL(t, R, ctx);
        benchmark::DoNotOptimize(R.data());
    }
}

} // namespace

// Not the full grid of arguments: only Line runs both without and with the absorber, which makes
// model:2/absorber:0 and model:2/absorber:1 the pair that shows its cost.
BENCHMARK(BM_DoubleLeaf)
    ->ArgNames({"model", "absorber"})
    ->Args({Free, 0})
    ->Args({Empirical, 1})
    ->Args({Line, 0})
    ->Args({Line, 1})
    ->Args({SteelStud, 1})
    ->Args({Point, 1})
    ->Args({Glazing, 1});
BENCHMARK(BM_TripleLeaf)->ArgName("code")->Arg(0)->Arg(1);
BENCHMARK(BM_TripleGlazing);
