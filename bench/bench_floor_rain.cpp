// One floor and one roof calculation as the controller runs them: the records built from the
// panels, the joist set by the frame code, and the impact or rain entry of the construction.
#include "context.h"
#include "floors.h"
#include "joists.h"
#include "panelrecord.h"
#include "porous.h"
#include "rainroof.h"

#include <benchmark/benchmark.h>

using namespace sorvo;

namespace {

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

TLayerRecord NoLining() {
    TLayerRecord l = Sheet(MatType::Isotropic, 700, 2e9, 0.0125, 0.01);
    l.NumberOfLinings = 0;
    return l;
}

TEngineContext FloorContext() {
    TEngineContext ctx;
    TPartitionRecord& part = ctx.PartitionDimensions;
    part.Height = 2.7;
    part.Length = 4.0;
    part.FloorLength = 4.0;
    part.FloorWidth = 3.0;
    part.SewellsCorrection = true;
    SetPorousMaterial(ctx.Porous.PorousMaterials[0], {.FlowResistivity = 10000, .Thickness = 0.1});
    ctx.FloorRoof.Joists[0].Width = 0.045;
    return ctx;
}

struct TPanels {
    TPanelRecord Top;
    TPanelRecord Middle;
    TPanelRecord Ceiling;
};

// Panels 1 and 2 with their equivalent layers and the temporary panel of both.
TPanels MakePanels(const TLayerRecord& top, const TLayerRecord& ceiling) {
    TPanels p;
    MakePanelRecord(p.Top, top, NoLining());
    MakePanelRecord(p.Ceiling, ceiling, NoLining());
    MakeEquivalentLayer(p.Top);
    MakeEquivalentLayer(p.Ceiling);
    MakePanelRecord(p.Middle, p.Top.EquivalentLayer, p.Ceiling.EquivalentLayer);
    MakeEquivalentLayer(p.Middle);
    return p;
}

// A chipboard floor on timber joists with a ceiling fixed by resilient channels (frame 2).
void BM_FloorWithConnectedCeiling(benchmark::State& state) {
    const TLayerRecord chipboard = Sheet(MatType::Isotropic, 650, 4e9, 0.019, 0.02);
    const TLayerRecord board = Sheet(MatType::Isotropic, 700, 2e9, 0.0125, 0.01);
    spectrum covering{};
    for (int i = 12; i <= 24; ++i) covering[i] = i - 12;
    TEngineContext ctx = FloorContext();
    TFloorSystem floor;
    std::string improvement;
    for (auto _ : state) {
        const TPanels p = MakePanels(chipboard, board);
        ApplyJoistRule(ctx.FloorRoof.Joists[0], 2, 0.2, 0.45, ctx.PartitionDimensions);
        MakeFloorSystem(floor, p.Top, p.Middle, p.Ceiling, 0.2, 0.45, ctx.PartitionDimensions);
        CalcImpactFloorCeiling(floor, 2, 0.45, covering, ctx);
        benchmark::DoNotOptimize(floor.ImpactLevel);
        benchmark::DoNotOptimize(RateImpactImprovement(kRatingLnw, covering, improvement));
    }
}
BENCHMARK(BM_FloorWithConnectedCeiling);

// A trapezoidal steel roof on Z girts under natural rain with an independent ceiling, as the
// level in the receiving room.
void BM_RoofUnderNaturalRain(benchmark::State& state) {
    TLayerRecord steel = Sheet(MatType::Trapezoidal, 7800, 2.1e11, 0.0007, 0.005);
    steel.Profile.RibL = 0.2;
    steel.Profile.RibH = 0.035;
    steel.Profile.RibW = 0.06;
    steel.Profile.RibV = 0.08;
    const TLayerRecord board = Sheet(MatType::Isotropic, 700, 2e9, 0.0095, 0.01);
    TEngineContext ctx = FloorContext();
    ctx.FloorRoof.RainParameters.TypeOfRain = RainNatural;
    ctx.FloorRoof.RainParameters.RainOutPut = RainOutputRoomPressure;
    TRainRoofSystem roof;
    spectrum R{};
    for (auto _ : state) {
        const TPanels p = MakePanels(steel, board);
        ApplyJoistRule(ctx.FloorRoof.Joists[0], 17, 0.2, 1.2, ctx.PartitionDimensions);
        MakeRainRoofSystem(roof, p.Top, p.Middle, p.Ceiling, 0.2, 1.2, ctx.PartitionDimensions);
        CalcRainRoofCeiling(roof, R, 0, 1.2, ctx);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_RoofUnderNaturalRain);

} // namespace
