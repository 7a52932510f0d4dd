// The listening filter: a zero-phase FFT filter whose gain in each one-third-octave band is
// minus the predicted transmission loss. Blocks of N samples per channel are weighted by a
// triangular window, transformed, scaled bin by bin, transformed back and overlap-added
// half a block apart; two such windows sum to one, so 0 dB in every band returns the input
// between 20 Hz and 10 kHz (the band table's range; outside it every bin is at -100 dB).
#pragma once

#include "bands.h"
#include "fourier.h"

#include <cstdint>
#include <span>

namespace sorvo {

// w[i] = 2i/N below N/2, 2(N - i)/N from N/2 on; a window of one point is 1.
void MakeTriangularWindow(int n, TVector& window);

// The last index whose frequency is below f; 0 when none is.
int FindBandIndex(std::span<const double> frequencies, double f);

// Attenuations per band (dB) to gains per FFT bin (dB): linear in frequency between band
// centres from the lowest centre up to (not including) the highest, mirrored onto the
// negative-frequency bins; -100 dB elsewhere, the DC bin included.
void InterpolateBandGains(const spectrum& gains, std::span<const double> centres,
                          const TVector& binFrequencies, TVector& binDb);

// a[k] = 10^(dB[k]/20).
void DecibelsToAmplitudes(const TVector& db, TVector& amplitudes);

// Frequency of bin k: k / (N - 1) * sampleRate.
TVector MakeBinFrequencies(int n, int sampleRate);

// The receiver's band attenuations from a result spectrum: bands below 50 Hz take the
// 50 Hz value and bands above 5 kHz the 5 kHz value (no model computes them); for floors
// and roofs, whose result is a level, the attenuation is 90 dB minus the level.
spectrum ReceiverBandGains(const spectrum& result, int constructionKind);

// A 16-bit sample from a real value, halves to even, saturated to the 16-bit range.
std::int16_t SaturateSample(double v);
// a + b saturated to the 16-bit range.
inline std::int16_t SaturatingAdd(std::int16_t a, std::int16_t b) {
    const int s = int{a} + int{b};
    return static_cast<std::int16_t>(s > 32767 ? 32767 : (s < -32768 ? -32768 : s));
}

class TListeningFilter {
public:
    explicit TListeningFilter(int blockSize = 4096, int sampleRate = 44100);

    int BlockSize() const { return n_; }
    // Attenuations in dB per band (0 for the unchanged source).
    void SetBandGains(const spectrum& gains);
    const spectrum& BandGains() const { return gains_; }
    // Linear factor on the filtered samples.
    void SetOutputGain(int factor) { outputGain_ = factor; }
    int OutputGain() const { return outputGain_; }
    const TVector& Amplitudes() const { return amplitudes_; }

    // One block of N samples per channel starting at `position` of the interleaved
    // `source` (samples past its end count as zero), filtered, into `block` (N * channels
    // samples, interleaved).
    void FilterBlockByBands(std::span<const std::int16_t> source, std::int64_t position,
                            int channels, std::span<std::int16_t> block);

    // Filters the block at `position` and adds it, saturating, into `output` from the same
    // position on (as far as `output` reaches). Returns the advance: half a block.
    std::int64_t FilterNextBlock(std::span<const std::int16_t> source, std::int64_t position,
                                 int channels, std::span<std::int16_t> output);

    // The whole source filtered by overlap-add: blocks from position 0 in steps of half a
    // block until the source is covered; the result has the source's length.
    void FilterWhole(std::span<const std::int16_t> source, int channels,
                     std::span<std::int16_t> output);

private:
    int n_;
    TVector window_;
    TVector binFrequencies_;
    TVector amplitudes_;
    spectrum gains_{};
    int outputGain_ = 1;
    TVector re_, im_, fre_, fim_, ore_, oim_;
    std::vector<std::int16_t> block_;
};

} // namespace sorvo
