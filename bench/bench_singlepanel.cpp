// One leaf: the single-panel model with its diffuse-field and single-angle results, and the
// whole leaf (equivalent layer and model) for each kind of panel.
#include "context.h"
#include "panelrecord.h"
#include "singlepanel.h"

#include <benchmark/benchmark.h>

using namespace sorvo;

namespace {

// The panels share this partition, so differences between their figures come from the layer and
// the flags each benchmark sets.
TEngineContext Wall() {
    TEngineContext ctx;
    ctx.PartitionDimensions.Height = 2.7;
    ctx.PartitionDimensions.Length = 4.0;
    ctx.PartitionDimensions.EdgeDamping = true;
    ctx.PartitionDimensions.SewellsCorrection = true;
    return ctx;
}

// FcM is derived here from the density and modulus, so a caller that later changes either must
// compute it again. Fields not set here keep the defaults of TLayerRecord.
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

TLayerRecord Board() {
    return Sheet(MatType::Isotropic, 700, 2e9, 0.0125, 0.01);
}

// The ratio replaces the 1.0 that Sheet set; FcM still comes from the one modulus of 4e9.
TLayerRecord Orthotropic() {
    TLayerRecord l = Sheet(MatType::Orthotropic, 600, 4e9, 0.018, 0.015);
    l.OrthoRatio = 4.0;
    return l;
}

// The density, modulus and thickness are those of the flat sheet, 0.0007 thick; the ribs are
// described apart from it in Profile, with a height of 0.035, fifty times the sheet.
TLayerRecord Trapezoidal() {
    TLayerRecord l = Sheet(MatType::Trapezoidal, 7800, 2.1e11, 0.0007, 0.005);
    l.Profile.RibL = 0.2;
    l.Profile.RibH = 0.035;
    l.Profile.RibW = 0.06;
    l.Profile.RibV = 0.08;
    return l;
}

// The layer's own thickness and density repeat those of the skins, so change them together. With
// two skins of 0.0005 and a core of 0.005 the whole is 0.006 thick.
TLayerRecord Sandwich() {
    TLayerRecord l = Sheet(MatType::ElasticCore, 7800, 2.1e11, 0.0005, 0.001);
    l.Core.SkinT1 = 0.0005;
    l.Core.SkinT2 = 0.0005;
    l.Core.Density2 = 7800;
    l.Core.E = 4e6;
    l.Core.eta = 0.1;
    l.Core.T = 0.005;
    l.Core.Density = 40;
    l.Core.Plateau = 6;
    l.Core.PoissonsRatio = 0.4;
    return l;
}

// The single-panel model; the single-angle result is computed only where it is read, as
// for a single-angle sound field (argument 1).
void BM_CalcSinglePanelTL(benchmark::State& state) {
    // The context is not const because the model leaves its single-angle result in it, in
    // AngleResult.
    TEngineContext ctx = Wall();
    const bool angle = state.range(0) == 1;
    // The benchmark's argument is itself the sound field type, so a new Arg value has to be a
    // valid type.
    ctx.SoundFieldSettings.TypeOfSoundField = static_cast<std::uint8_t>(state.range(0));
    ctx.SoundFieldSettings.IncidentAngle = angle ? 0.5 : 0.0;
    const TLayerRecord layer = Board();
    for (auto _ : state) {
        spectrum R{};
        CalcSinglePanelTL(layer, R, ctx);
        benchmark::DoNotOptimize(R.data());
        // This read sits inside the loop so that argument 1 pays for the single-angle result and
        // argument 0 does not.
        if (angle) benchmark::DoNotOptimize(ctx.AngleResult.Spectrum().data());
    }
}
BENCHMARK(BM_CalcSinglePanelTL)->Arg(0)->Arg(1)->ArgName("soundfield");

// The single-angle method alone.
void BM_CalcAngleIncidenceTL(benchmark::State& state) {
    // Only the partition dimensions are passed on from the context, and the angle is the same 0.5
    // as in BM_CalcSinglePanelTL.
    const TEngineContext ctx = Wall();
    const TLayerRecord layer = Board();
    for (auto _ : state) {
        spectrum R{};
        CalcAngleIncidenceTL(layer, R, 0.5, ctx.PartitionDimensions);
        benchmark::DoNotOptimize(R.data());
    }
}
BENCHMARK(BM_CalcAngleIncidenceTL);

// The panel is made of one lining and a copy of it with its count set to 0, so the second adds no
// sheets. It is assembled once before the loop; each iteration starts from a zeroed spectrum but
// keeps the same context.
void RunPanel(benchmark::State& state, const TLayerRecord& lining, bool lamWindle) {
    TEngineContext ctx = Wall();
    ctx.UseLamWindle = lamWindle;
    TLayerRecord none = lining;
    none.NumberOfLinings = 0;
    TPanelRecord panel;
    MakePanelRecord(panel, lining, none);
    for (auto _ : state) {
        spectrum R{};
        CalcPanelTL(panel, R, ctx);
        benchmark::DoNotOptimize(R.data());
    }
}

void BM_CalcPanelTL_Isotropic(benchmark::State& s) {
    RunPanel(s, Board(), false);
}
void BM_CalcPanelTL_Orthotropic(benchmark::State& s) {
    RunPanel(s, Orthotropic(), false);
}
void BM_CalcPanelTL_Trapezoidal(benchmark::State& s) {
    RunPanel(s, Trapezoidal(), false);
}
// The same panel as BM_CalcPanelTL_Trapezoidal with only UseLamWindle changed, so the two figures
// compare the two settings directly.
void BM_CalcPanelTL_TrapezoidalLamWindle(benchmark::State& s) {
    RunPanel(s, Trapezoidal(), true);
}
void BM_CalcPanelTL_Sandwich(benchmark::State& s) {
    RunPanel(s, Sandwich(), false);
}
BENCHMARK(BM_CalcPanelTL_Isotropic);
BENCHMARK(BM_CalcPanelTL_Orthotropic);
BENCHMARK(BM_CalcPanelTL_Trapezoidal);
BENCHMARK(BM_CalcPanelTL_TrapezoidalLamWindle);
BENCHMARK(BM_CalcPanelTL_Sandwich);

} // namespace
