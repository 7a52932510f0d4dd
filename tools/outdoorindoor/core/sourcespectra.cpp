/*
 * Holds the table of normalised source spectra and scales a row of it to a wanted A-weighted
 * level. SourceSpectrumLevels adds that level to the row's value in each band, and
 * SourceSpectrumTotal sums such levels back to one A-weighted figure. Both must be given the same
 * bandwidth, since a slot number means a different frequency in each: slot 4 is 250 Hz in octaves
 * but 50 Hz in third octaves.
 */
#include "sourcespectra.h"

#include "noisecriteria.h"

namespace sorvo {

namespace {

// The two leading zeros put the first value in slot 2, the 63 Hz octave, and the seventh in slot
// 8.
constexpr OctSpectrum Oct(double a, double b, double c, double d, double e, double f, double g) {
    return {0, 0, a, b, c, d, e, f, g, 0, 0};
}

// Slots 4..24 from 21 values.
spectrum Thirds(const std::array<double, 21>& v) {
    spectrum s{};
    for (size_t i = 0; i < v.size(); ++i) s[i + 4] = v[i];
    return s;
}

spectrum FlatThirds(double v) {
    std::array<double, 21> a{};
    a.fill(v);
    return Thirds(a);
}

} // namespace

// The position of a row is its number for callers, so Pink must stay at index 6 to match
// kPinkSourceSpectrum.
const std::array<TSourceSpectrum, kSourceSpectrumCount> StandardSourceSpectra = {{
    {"Traffic (ISO 717)", Oct(7.9, 1.8, -1.7, -4.1, -4.3, -7.5, -12.3),
     Thirds({5.0,  3.0,  1.3,  -1.1, -4.1,  -4.8,  -5.3,  -6.6,  -7.6,  -8.4, -9.0,
             -9.3, -8.4, -8.2, -9.8, -11.2, -12.4, -14.5, -16.4, -17.2, -18.7})},
    {"Aircraft - jets", Oct(-3.0, 1.0, 0.0, -3.0, -6.0, -6.0, -13.0), FlatThirds(-11.0)},
    {"Aircraft - turbo prop", Oct(3.4, 5.4, 0.4, -4.6, -7.6, -9.6, -6.6), FlatThirds(-11.0)},
    {"Normal Male Speech (ANSI S3.5)", Oct(-50.0, -8.8, -1.8, 0.2, -5.8, -10.8, -15.8),
     Thirds({-65.0, -65.0, -65.0, -65.0, -65.0, -65.0, -9.5,  -5.5,  -6.5,  -4.5, -3.5,
             -5.5,  -11.5, -11.5, -10.5, -13.5, -17.5, -16.5, -16.5, -19.5, -23.5})},
    {"Port", Oct(3.8, 0.8, -1.2, -4.2, -6.2, -7.2, -8.2), FlatThirds(-11.0)},
    {"Entertainment", Oct(10.4, 9.4, -0.6, -1.6, -6.6, -13.6, -17.6),
     Thirds({5.4,  5.4,  5.1,   4.7,   4.4,   1.1,   -2.3,  -5.6,  -5.9,  -6.3, -6.6,
             -7.3, -9.0, -11.6, -13.6, -16.6, -18.6, -20.6, -21.6, -22.6, -22.6})},
    {"Pink", Oct(-6.3, -6.3, -6.3, -6.3, -6.3, -6.3, -6.3), FlatThirds(-11.0)},
    {"Red", Oct(6.3, 3.3, 0.3, -2.7, -5.7, -8.7, -11.7),
     Thirds({2.6,  1.6,  0.6,   -0.4,  -1.4,  -2.4,  -3.4,  -4.4,  -5.4,  -6.4, -7.4,
             -8.4, -9.4, -10.4, -11.4, -12.4, -13.4, -14.4, -15.4, -16.4, -17.4})},
}};

spectrum SourceSpectrumLevels(double aLevel, int row, int bandwidth) {
    if (row < 0 || row >= kSourceSpectrumCount) row = kPinkSourceSpectrum;
    const TSourceSpectrum& source = StandardSourceSpectra[static_cast<size_t>(row)];
    const TBandWindow w = BandWindowFor(bandwidth);
    spectrum levels{};
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        const auto k = static_cast<size_t>(b);
        // Traffic at 70 dB in octaves gives 70 + 7.9 = 77.9 dB at 63 Hz and 70 - 4.3 = 65.7 dB at
        // 1 kHz.
        levels[k] = aLevel + (bandwidth == 1 ? source.Thirds[k] : source.Octaves[k]);
    }
    return levels;
}

double SourceSpectrumTotal(const spectrum& levels, int bandwidth) {
    if (bandwidth == 1) return ThirdOctaveALevel(levels);
    OctSpectrum oct{};
    // Only the seven octave slots are carried over; values elsewhere in levels do not count.
    for (int k = 2; k <= 8; ++k) oct[static_cast<size_t>(k)] = levels[static_cast<size_t>(k)];
    return OctaveALevel(oct);
}

} // namespace sorvo
