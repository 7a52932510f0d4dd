#include "porous.h"

#include <benchmark/benchmark.h>

using namespace sorvo;

namespace {

TFacingRecord MakeFacing(bool alone) {
    TFacingRecord f;
    f.Absorber.Thickness = 0.05;
    f.Absorber.FlowResistivity = 10000;
    f.Absorber.Density = 36;
    f.Applied = true;
    f.Alone = alone;
    return f;
}

} // namespace

// One porous layer, 27 bands.
static void BM_PorousLayer(benchmark::State& state) {
    TPorousState s;
    SetPorousMaterial(s.PorousMaterials[0], {.FlowResistivity = 10000, .Thickness = 0.09});
    for (auto _ : state) {
        CalcPorousLayer(s.PorousMaterials[0], s);
        benchmark::DoNotOptimize(s.CavityPorousTerms.data());
    }
}
BENCHMARK(BM_PorousLayer);

// The facing on a result spectrum: its porous layer and its insertion loss.
static void BM_ApplyFacing(benchmark::State& state) {
    TPorousState s;
    SetPorousMaterial(s.FacingPorousMaterial, {.FlowResistivity = 10000, .Thickness = 0.05});
    const TFacingRecord facing = MakeFacing(state.range(0) != 0);
    spectrum r{};
    for (auto _ : state) {
        r.fill(0.0);
        ApplyFacing(s, facing, r);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_ApplyFacing)->Arg(0)->Arg(1);

// The cavity transfer of a double leaf over the shown bands, after its porous layer.
static void BM_CavityTransferBands(benchmark::State& state) {
    TPorousState s;
    SetPorousMaterial(s.PorousMaterials[0], {.FlowResistivity = 10000, .Thickness = 0.09});
    spectrum r{};
    for (auto _ : state) {
        CalcPorousLayer(s.PorousMaterials[0], s);
        for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
            r[i] = CavityTransferLoss(s.CavityPorousTerms[i], BandCentres[i], 10.0, 12.5, 0.09);
        }
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_CavityTransferBands);
