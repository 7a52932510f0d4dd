/*
 * Times the rating, octave-conversion and criterion-curve functions on two made-up third-octave
 * spectra, or on a fixed number for the curves. The airborne ratings take the wall's transmission
 * loss; the impact ratings, the noise criteria and the A-weighted levels take the floor's levels.
 * Where a rating wants octaves, the thirds are combined before the loop, so the conversion is
 * timed only in its own benchmark. Each loop hands its result to DoNotOptimize, which keeps the
 * compiler from dropping the call.
 */
#include "bands.h"
#include "noisecriteria.h"
#include "ratings.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace sorvo;

namespace {

// A double wall's kind of transmission loss: mass law with a dip near 2.5 kHz.
spectrum WallTL() {
    spectrum tl{};
    for (int i = 0; i < kBandCount; ++i) {
        // The dip takes the full 8 dB off at band index 21 and fades evenly on both sides: two
        // bands away, at 19 or 23, exp(-1) leaves about 2.9 dB of it.
        tl[i] =
            20 * std::log10(25 * BandCentres[i]) - 47 - 8 * std::exp(-std::pow(i - 21, 2) / 4.0);
    }
    return tl;
}

// A floor's kind of impact level: falling with frequency.
spectrum FloorLevel() {
    spectrum l{};
    // The sine, in radians of the band index, adds a ripple of at most 2 dB to the slope. Band 0
    // gets 75 and band 10 gets 75 - 8 - 1.1, about 65.9.
    for (int i = 0; i < kBandCount; ++i) l[i] = 75 - 0.8 * i + 2 * std::sin(i);
    return l;
}

// For levels only: a transmission loss goes through ThirdsToOctavesTL instead, as in
// BM_RateRwCCtrOctave.
OctSpectrum Octaves(const spectrum& s) {
    OctSpectrum o{};
    ThirdsToOctavesLevel(s, o);
    return o;
}

} // namespace

static void BM_RateSTC(benchmark::State& state) {
    const spectrum tl = WallTL();
    for (auto _ : state) benchmark::DoNotOptimize(RateSTC(tl));
}
BENCHMARK(BM_RateSTC);

static void BM_RateOITC(benchmark::State& state) {
    const spectrum tl = WallTL();
    for (auto _ : state) benchmark::DoNotOptimize(RateOITC(tl));
}
BENCHMARK(BM_RateOITC);

static void BM_RateRwCCtr(benchmark::State& state) {
    const spectrum tl = WallTL();
    for (auto _ : state) benchmark::DoNotOptimize(RateRwCCtr(tl, 1));
}
BENCHMARK(BM_RateRwCCtr);

static void BM_RateRwCCtrOctave(benchmark::State& state) {
    OctSpectrum oct{};
    ThirdsToOctavesTL(WallTL(), oct);
    for (auto _ : state) benchmark::DoNotOptimize(RateRwCCtrOctave(oct, 1));
}
BENCHMARK(BM_RateRwCCtrOctave);

static void BM_RateAWeightedReductions(benchmark::State& state) {
    const spectrum tl = WallTL();
    for (auto _ : state) benchmark::DoNotOptimize(RateAWeightedReductions(tl, 1.71));
}
BENCHMARK(BM_RateAWeightedReductions);

static void BM_RateIIC(benchmark::State& state) {
    const spectrum l = FloorLevel();
    for (auto _ : state) benchmark::DoNotOptimize(RateIIC(l));
}
BENCHMARK(BM_RateIIC);

// ImpactCI needs the rating that RateLnw returns, so the two are timed as a pair in that order.
static void BM_RateLnwWithCI(benchmark::State& state) {
    const spectrum l = FloorLevel();
    for (auto _ : state) {
        const int lnw = RateLnw(l);
        benchmark::DoNotOptimize(ImpactCI(l, lnw, 1));
    }
}
BENCHMARK(BM_RateLnwWithCI);

// Both conversions write to the same array, and the figure is the sum of the two calls.
static void BM_ThirdsToOctaves(benchmark::State& state) {
    const spectrum tl = WallTL();
    OctSpectrum oct{};
    for (auto _ : state) {
        ThirdsToOctavesTL(tl, oct);
        ThirdsToOctavesLevel(tl, oct);
        benchmark::DoNotOptimize(oct.data());
    }
}
BENCHMARK(BM_ThirdsToOctaves);

static void BM_RateNC(benchmark::State& state) {
    const OctSpectrum o = Octaves(FloorLevel());
    for (auto _ : state) benchmark::DoNotOptimize(RateNC(o));
}
BENCHMARK(BM_RateNC);

static void BM_RatePNC(benchmark::State& state) {
    const OctSpectrum o = Octaves(FloorLevel());
    for (auto _ : state) benchmark::DoNotOptimize(RatePNC(o));
}
BENCHMARK(BM_RatePNC);

static void BM_RateNR(benchmark::State& state) {
    const OctSpectrum o = Octaves(FloorLevel());
    for (auto _ : state) benchmark::DoNotOptimize(RateNR(o));
}
BENCHMARK(BM_RateNR);

static void BM_ThirdOctaveALevel(benchmark::State& state) {
    const spectrum l = FloorLevel();
    for (auto _ : state) benchmark::DoNotOptimize(ThirdOctaveALevel(l));
}
BENCHMARK(BM_ThirdOctaveALevel);

static void BM_OctaveALevel(benchmark::State& state) {
    const OctSpectrum o = Octaves(FloorLevel());
    for (auto _ : state) benchmark::DoNotOptimize(OctaveALevel(o));
}
BENCHMARK(BM_OctaveALevel);

// The three curves are timed together, at a value that lies between whole numbers.
static void BM_CriterionCurves(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(NCCurve(38.4));
        benchmark::DoNotOptimize(PNCCurve(38.4));
        benchmark::DoNotOptimize(NRCurve(38.4));
    }
}
BENCHMARK(BM_CriterionCurves);
