// Test helper: one-third-octave band levels of a signal, measured with averaged FFTs
// (Hann window, half-overlapping segments of 16384 points).
#pragma once

#include "bands.h"
#include "fourier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace sorvo::testing {

// Band levels in dB (arbitrary reference) of the bands of BandCentres; channel `channel`
// of `channels` interleaved, from frame `skip` on.
inline spectrum MeasureBandLevels(std::span<const std::int16_t> x, int channels = 1,
                                  int channel = 0, std::int64_t skip = 0) {
    constexpr int n = 16384;
    const auto frames = static_cast<std::int64_t>(x.size()) / channels;
    TVector re(n), im(n), fr(n), fi(n), win(n);
    for (int i = 0; i < n; ++i) win[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / n);
    std::vector<double> power(n / 2, 0.0);
    int segments = 0;
    for (std::int64_t start = skip; start + n <= frames; start += n / 2) {
        for (int i = 0; i < n; ++i) {
            re[i] = x[static_cast<size_t>((start + i) * channels + channel)] * win[i];
            im[i] = 0;
        }
        FFT(n, re, im, fr, fi);
        for (int k = 0; k < n / 2; ++k) power[k] += fr[k] * fr[k] + fi[k] * fi[k];
        ++segments;
    }
    spectrum levels{};
    for (int b = 0; b < kBandCount; ++b) {
        const double lo = BandCentres[b] * std::pow(2.0, -1.0 / 6.0);
        const double hi = BandCentres[b] * std::pow(2.0, 1.0 / 6.0);
        double sum = 1e-30;
        for (int k = 1; k < n / 2; ++k) {
            const double f = static_cast<double>(k) * 44100.0 / n;
            if (f >= lo && f < hi) sum += power[k];
        }
        levels[b] = 10.0 * std::log10(sum / std::max(segments, 1));
    }
    return levels;
}

// Index of a band by its centre frequency.
inline int BandOf(double centre) {
    for (int b = 0; b < kBandCount; ++b)
        if (BandCentres[b] == centre) return b;
    return -1;
}

// RMS level in dB re full scale.
inline double RmsDbfs(std::span<const std::int16_t> x) {
    double sum = 0;
    for (auto v : x) sum += static_cast<double>(v) * v;
    const double mean = sum / static_cast<double>(std::max<size_t>(x.size(), 1));
    return 10.0 * std::log10(std::max(mean, 1e-30) / (32768.0 * 32768.0));
}

} // namespace sorvo::testing
