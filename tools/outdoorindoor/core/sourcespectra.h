// The eight normalised source spectra of the source spectrum calculator, each in an octave
// version (slots 2..8, 63 Hz to 4 kHz) and a third-octave version (slots 4..24, 50 Hz to
// 5 kHz). Each row's A-weighted total over the bands used is close to 0 dB, so adding an
// A-weighted level to every band gives a spectrum of about that A-weighted level.
#pragma once

#include "bands.h"
#include "bandwindow.h"

#include <QString>

#include <array>

namespace sorvo {

inline constexpr int kSourceSpectrumCount = 8;
// The row taken when no spectrum is chosen.
inline constexpr int kPinkSourceSpectrum = 6;

struct TSourceSpectrum {
    const char* Name; // English, as the list shows it
    OctSpectrum Octaves;
    spectrum Thirds;
};

extern const std::array<TSourceSpectrum, kSourceSpectrumCount> StandardSourceSpectra;

// The levels of source spectrum `row` (kPinkSourceSpectrum when outside 0..7) at A-weighted
// level `aLevel`: aLevel + the row's value in each slot of the band window, 0 elsewhere.
spectrum SourceSpectrumLevels(double aLevel, int row, int bandwidth);
// Their A-weighted total (octave or third-octave A-weighting by the bandwidth).
double SourceSpectrumTotal(const spectrum& levels, int bandwidth);

} // namespace sorvo
