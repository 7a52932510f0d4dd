/*
 * Times a 4096-point forward transform of two summed sines, and a forward and inverse pair on a
 * single sine, where the inverse reads what the forward pass has just written. Signals and output
 * vectors are made before the timed loops.
 */
#include "fourier.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace sorvo;

static void BM_FFT4096(benchmark::State& state) {
    const int n = 4096;
    TVector re(n), im(n, 0.0), ro(n), io(n);
    for (int i = 0; i < n; ++i) re[i] = std::sin(0.01 * i) + 0.3 * std::sin(0.37 * i);
    for (auto _ : state) {
        FFT(n, re, im, ro, io);
        benchmark::DoNotOptimize(ro.data());
    }
}
BENCHMARK(BM_FFT4096);

static void BM_FFTRoundTrip4096(benchmark::State& state) {
    const int n = 4096;
    TVector re(n), im(n, 0.0), ro(n), io(n), rb(n), ib(n);
    for (int i = 0; i < n; ++i) re[i] = std::sin(0.01 * i);
    for (auto _ : state) {
        FFT(n, re, im, ro, io);
        IFFT(n, ro, io, rb, ib);
        benchmark::DoNotOptimize(rb.data());
    }
}
BENCHMARK(BM_FFTRoundTrip4096);
