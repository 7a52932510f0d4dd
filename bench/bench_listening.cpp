// The listening filter on 20 s of mono audio at 44.1 kHz: how many times faster than real
// time the receiver sound of a whole clip is built (counter "x_realtime"), and one block of
// the line input.
#include "listeningfilter.h"
#include "wavesource.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace sorvo;

namespace {

constexpr double kSeconds = 20.0;

std::vector<std::int16_t> TwentySeconds() {
    const TWaveLoad clip = LoadSourceClip("PINK_NOISE");
    std::vector<std::int16_t> x(static_cast<size_t>(kSeconds * 44100));
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = clip.Wave.Samples.empty() ? 0 : clip.Wave.Samples[i % clip.Wave.Samples.size()];
    return x;
}

spectrum WallLoss() {
    spectrum tl{};
    for (int b = 0; b < kBandCount; ++b) tl[b] = 20.0 + 1.5 * b; // rising with frequency
    return tl;
}

} // namespace

static void BM_FilterTwentySecondsMono(benchmark::State& state) {
    const auto in = TwentySeconds();
    std::vector<std::int16_t> out(in.size());
    TListeningFilter filter;
    filter.SetBandGains(WallLoss());
    for (auto _ : state) {
        filter.FilterWhole(in, 1, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FilterTwentySecondsMono)->Unit(benchmark::kMillisecond);

static void BM_FilterOneLiveBlock(benchmark::State& state) {
    const auto in = TwentySeconds();
    std::vector<std::int16_t> out(in.size());
    TListeningFilter filter;
    filter.SetBandGains(WallLoss());
    std::int64_t position = 0;
    for (auto _ : state) {
        position += filter.FilterNextBlock(in, position, 1, out);
        if (position + 4096 >= static_cast<std::int64_t>(in.size())) position = 0;
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FilterOneLiveBlock)->Unit(benchmark::kMicrosecond);
