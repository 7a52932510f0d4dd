/*
 * Shapes 16-bit sound with a gain per frequency bin derived from band attenuations. SetBandGains
 * turns the attenuations into decibels per bin and then into amplitudes, which stay in force for
 * the blocks that follow. FilterBlockByBands windows, transforms and scales one block,
 * FilterNextBlock adds it to the output, and FilterWhole repeats that over a complete source.
 * Because blocks are added together, the output must be zero before the first one. The work arrays
 * belong to the object, so one filter serves one caller at a time.
 */
#include "listeningfilter.h"

#include "audiosettings.h"
#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

void MakeTriangularWindow(int n, TVector& window) {
    AllocVector(window, n - 1);
    // The formula below would give 2 for a single point.
    if (n == 1) {
        window[0] = 1.0;
        return;
    }
    // For n = 8 the weights are 0, 0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25; weights four apart add up
    // to 1.
    for (int i = 0; i < n; ++i) {
        const double v = (i < n / 2) ? 2.0 * i / n : 2.0 * (n - i) / n;
        window[static_cast<size_t>(i)] = v;
    }
}

int FindBandIndex(std::span<const double> frequencies, double f) {
    int index = 0;
    for (size_t i = 0; i < frequencies.size(); ++i)
        if (frequencies[i] < f) index = static_cast<int>(i);
    return index;
}

// An attenuation becomes a negative gain: halfway between bands of 20 and 30 dB the bin gets -25
// dB.
void InterpolateBandGains(const spectrum& gains, std::span<const double> centres,
                          const TVector& binFrequencies, TVector& binDb) {
    const size_t n = binFrequencies.size();
    binDb.assign(n, -100.0);
    if (centres.size() < 2) return;
    const double lo = *std::min_element(centres.begin(), centres.end());
    const double hi = *std::max_element(centres.begin(), centres.end());
    const int last = static_cast<int>(std::min(centres.size(), gains.size())) - 1;
    for (size_t k = 0; k < n; ++k) {
        const double f = binFrequencies[k];
        if (f < lo || f >= hi) continue;
        // Keeps j + 1 inside both the centres and the gains.
        const int j = std::min(FindBandIndex(centres, f), last - 1);
        const auto uj = static_cast<size_t>(j);
        const double slope = CheckedDiv(f - centres[uj], centres[uj + 1] - centres[uj]);
        const double value = -(gains[uj] + (gains[uj + 1] - gains[uj]) * slope);
        binDb[k] = value;
        // Equal gains on bins k and n - k keep the filtered signal real, which is why the filter
        // can use only the real part of the inverse transform. Bin 0 has no partner, and n - 0
        // would lie past the end.
        if (k >= 1) binDb[n - k] = value;
    }
}

// -20 dB gives 0.1, and the -100 dB outside the bands gives 0.00001 rather than zero.
void DecibelsToAmplitudes(const TVector& db, TVector& amplitudes) {
    amplitudes.resize(db.size());
    for (size_t k = 0; k < db.size(); ++k)
        amplitudes[k] = CheckFinite(std::pow(10.0, db[k] / 20.0));
}

TVector MakeBinFrequencies(int n, int sampleRate) {
    TVector f;
    AllocVector(f, n - 1);
    // A single bin would divide by n - 1 = 0.
    if (n < 2) return f;
    for (int k = 0; k < n; ++k)
        f[static_cast<size_t>(k)] = static_cast<double>(k) / (n - 1) * sampleRate;
    return f;
}

spectrum ReceiverBandGains(const spectrum& result, int constructionKind) {
    spectrum g = result;
    for (int b = 0; b < kFirstShownBand; ++b) g[static_cast<size_t>(b)] = result[kFirstShownBand];
    for (int b = kLastShownBand + 1; b < kBandCount; ++b)
        g[static_cast<size_t>(b)] = result[kLastShownBand];
    // Runs after the outer bands are filled, so they are converted too. A level of 60 dB becomes
    // an attenuation of 30 dB; a level above 90 dB becomes negative, which amplifies.
    if (IsLevelResult(constructionKind))
        for (double& v : g) v = 90.0 - v;
    return g;
}

std::int16_t SaturateSample(double v) {
    // The negated comparison also catches NaN, which becomes 0. Limits are tested before the cast
    // because converting an out-of-range value to an integer is undefined.
    if (!(v < 32767.0)) return v >= 32767.0 ? std::int16_t{32767} : std::int16_t{0};
    if (!(v > -32768.0)) return std::int16_t{-32768};
    return static_cast<std::int16_t>(RoundHalfEven(v));
}

TListeningFilter::TListeningFilter(int blockSize, int sampleRate) : n_(blockSize) {
    MakeTriangularWindow(n_, window_);
    binFrequencies_ = MakeBinFrequencies(n_, sampleRate);
    const auto un = static_cast<size_t>(n_);
    re_.assign(un, 0.0);
    im_.assign(un, 0.0);
    fre_.assign(un, 0.0);
    fim_.assign(un, 0.0);
    ore_.assign(un, 0.0);
    oim_.assign(un, 0.0);
    // Zero attenuation from the start, so amplitudes_ is filled before the first block.
    SetBandGains(spectrum{});
}

void TListeningFilter::SetBandGains(const spectrum& gains) {
    gains_ = gains;
    TVector db;
    InterpolateBandGains(gains_, BandCentres, binFrequencies_, db);
    DecibelsToAmplitudes(db, amplitudes_);
}

void TListeningFilter::FilterBlockByBands(std::span<const std::int16_t> source,
                                          std::int64_t position, int channels,
                                          std::span<std::int16_t> block) {
    const auto len = static_cast<std::int64_t>(source.size());
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < n_; ++i) {
            // Sample i of channel c in interleaved order: in stereo from position 0, i = 3 and c =
            // 1 read index 7. The index may be negative, as FilterWhole starts before the source;
            // such samples count as zero.
            const std::int64_t at = position + std::int64_t{channels} * i + c;
            const double x = (at >= 0 && at < len) ? source[static_cast<size_t>(at)] : 0.0;
            re_[static_cast<size_t>(i)] = x * window_[static_cast<size_t>(i)];
            im_[static_cast<size_t>(i)] = 0.0;
        }
        FFT(n_, re_, im_, fre_, fim_);
        for (size_t k = 0; k < static_cast<size_t>(n_); ++k) {
            fre_[k] *= amplitudes_[k];
            fim_[k] *= amplitudes_[k];
        }
        IFFT(n_, fre_, fim_, ore_, oim_);
        // The output gain is applied before the limit, so 400 at a gain of 100 is held at 32767.
        for (int i = 0; i < n_; ++i) {
            const auto at = static_cast<size_t>(channels * i + c);
            if (at < block.size())
                block[at] = SaturateSample(outputGain_ * ore_[static_cast<size_t>(i)]);
        }
    }
}

std::int64_t TListeningFilter::FilterNextBlock(std::span<const std::int16_t> source,
                                               std::int64_t position, int channels,
                                               std::span<std::int16_t> output) {
    const auto count = static_cast<size_t>(n_) * static_cast<size_t>(channels);
    block_.resize(count);
    FilterBlockByBands(source, position, channels, block_);
    const auto outLen = static_cast<std::int64_t>(output.size());
    for (size_t i = 0; i < count; ++i) {
        const std::int64_t at = position + static_cast<std::int64_t>(i);
        // Skips the part of a block before the output's start, but continues, as later samples of
        // the same block may fall inside.
        if (at < 0) continue;
        if (at >= outLen) break;
        auto& o = output[static_cast<size_t>(at)];
        o = SaturatingAdd(o, block_[i]);
    }
    return std::int64_t{channels} * n_ / 2;
}

// A mono source of 5000 samples with blocks of 4096 takes four blocks, at -2048, 0, 2048 and 4096.
void TListeningFilter::FilterWhole(std::span<const std::int16_t> source, int channels,
                                   std::span<std::int16_t> output) {
    std::fill(output.begin(), output.end(), std::int16_t{0});
    const auto len = static_cast<std::int64_t>(source.size());
    // A block also reaches back half a block before the first sample it writes fully, so
    // start one half-block early: the first samples then get both windows, as all others.
    std::int64_t position = -std::int64_t{channels} * n_ / 2;
    while (position < len) position += FilterNextBlock(source, position, channels, output);
}

} // namespace sorvo
