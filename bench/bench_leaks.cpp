// One leak calculation of each model, as the calculation controller runs it, and the
// combination with the element.
#include "leaks.h"

#include <benchmark/benchmark.h>

using namespace sorvo;

namespace {

// The model goes into both the aperture and the slit field, so one argument works for either kind
// of leak.
TLeakageParameters Leak(std::uint8_t kind, std::uint8_t model, bool sealed) {
    TAbsorptionEntry absorber;
    absorber.Description = "Glass wool";
    absorber.Thickness = 0.05;
    absorber.FlowResistivity = 10000;
    TLeakageParameters leak;
    InitLeakageParameters(leak, 0.1, 0.002, 1.2, 0.1, 0.005, absorber);
    leak.LeakType = kind;
    leak.ApertureModel = model;
    leak.SlitModel = model;
    // Both fills get the same unequal masses, 0.5 and 1.0, so that the kind does not matter here
    // either; unsealed leaks keep what InitLeakageParameters left.
    if (sealed) {
        leak.ApertureFill.Mass1 = leak.SlitFill.Mass1 = 0.5;
        leak.ApertureFill.Mass2 = leak.SlitFill.Mass2 = 1.0;
        leak.ApertureFill.Sealed = leak.SlitFill.Sealed = true;
    }
    return leak;
}

void RunLeak(benchmark::State& bs, std::uint8_t kind, std::uint8_t model, bool sealed) {
    TLeakageParameters leak = Leak(kind, model, sealed);
    TLeakModelState state;
    TPartitionRecord partition;
    partition.Height = 2.7;
    partition.Length = 4.0;
    for (auto _ : bs) {
        // The same leak and state go into every pass, so anything the calculation keeps in them is
        // there from the second pass on. The result is read from the leak itself.
        CalcLeakTL(leak, state, partition);
        benchmark::DoNotOptimize(leak.LeakTL.data());
    }
}

} // namespace

static void BM_GompertsAperture(benchmark::State& s) {
    RunLeak(s, LeakAperture, 0, false);
}
BENCHMARK(BM_GompertsAperture);

static void BM_GompertsSlit(benchmark::State& s) {
    RunLeak(s, LeakSlit, 0, false);
}
BENCHMARK(BM_GompertsSlit);

static void BM_MechelAperture(benchmark::State& s) {
    RunLeak(s, LeakAperture, 1, false);
}
BENCHMARK(BM_MechelAperture);

static void BM_MechelApertureSealed(benchmark::State& s) {
    RunLeak(s, LeakAperture, 1, true);
}
BENCHMARK(BM_MechelApertureSealed);

static void BM_MechelSlit(benchmark::State& s) {
    RunLeak(s, LeakSlit, 1, false);
}
BENCHMARK(BM_MechelSlit);

static void BM_MechelSlitSealed(benchmark::State& s) {
    RunLeak(s, LeakSlit, 1, true);
}
BENCHMARK(BM_MechelSlitSealed);

static void BM_CombineLeakWithPartition(benchmark::State& bs) {
    TLeakageParameters leak = Leak(LeakSlit, 0, false);
    TLeakModelState state;
    TPartitionRecord partition;
    partition.Height = 2.7;
    partition.Length = 4.0;
    // Run once, outside the timing, so that the leak already holds its own loss when it is
    // combined.
    CalcLeakTL(leak, state, partition);
    spectrum wall{};
    // A loss rising by 1.5 per band from 25, so band 10 gets 40.
    for (int i = 0; i < kBandCount; ++i) wall[i] = 25 + 1.5 * i;
    for (auto _ : bs) {
        // A new copy each pass, since the combination writes its result into R and reusing it
        // would combine the leak again and again. The copy is part of the time.
        spectrum R = wall;
        CombineLeakWithPartition(leak, R);
        benchmark::DoNotOptimize(R.data());
    }
}
BENCHMARK(BM_CombineLeakWithPartition);

static void BM_LeakPicture(benchmark::State& bs) {
    // The picture is made from the parameters as set, with no CalcLeakTL before it.
    const TLeakageParameters leak = Leak(LeakSlit, 0, false);
    for (auto _ : bs) {
        TLeakPicture pic = MakeLeakPicture(leak, '.');
        benchmark::DoNotOptimize(pic.Faces.data());
    }
}
BENCHMARK(BM_LeakPicture);
