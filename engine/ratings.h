// Single-number ratings of one-third-octave and octave spectra: STC (ASTM E413), OITC
// (ASTM E1332), IIC (ASTM E989), Rw with C and Ctr (ISO 717-1), Ln,w with CI (ISO 717-2),
// the A-weighted level differences of a flat and a traffic source, the octave conversions
// and the A-weighting curve.
//
// Every routine is a pure function of its arguments. Each input spectrum is checked for
// finite values first, and a rating that meets a floating-point failure (or a contour
// position beyond a 32-bit integer) throws CalcError.
#pragma once

#include "bands.h"

namespace sorvo {

// Frequency ranges of C and Ctr (`ISOcorrectionsFreqRange`): 0 100-3150 Hz, 1 50-5000 Hz,
// 2 50-3150 Hz, 3 100-5000 Hz, 4 50-2500 Hz.
inline constexpr int kFreqRangeCount = 5;
// Frequency ranges of CI (`CiRange`): 0 100-2500 Hz, 1 50-2500 Hz.
inline constexpr int kCiRangeCount = 2;

// Thrown (as CalcError) for a frequency range outside its set.
inline constexpr const char* kInvalidFreqRange = "Invalid frequency range";

// Throws CalcError unless every octave is finite (the one-third-octave form is beside the
// panel models).
void CheckSpectrumFinite(const OctSpectrum& s);

// Rw with its spectrum adaptation terms.
struct TRwRating {
    int Rw = 0;
    int C = 0;
    int Ctr = 0;
    // An unfavourable deviation (reference curve at the final Rw above the spectrum) exceeds
    // 8 dB in some band. Informative only: it changes no rating.
    bool DeviationAbove8dB = false;
    friend bool operator==(const TRwRating&, const TRwRating&) = default;
};

// A-weighted level differences for a flat 100 dB source and for the traffic source.
struct TDnTARating {
    int DnTAPink = 0;
    int DnTATraffic = 0;
    friend bool operator==(const TDnTARating&, const TDnTARating&) = default;
};

// STC of a transmission loss; never below 0.
int RateSTC(const spectrum& tl);
// OITC of a transmission loss.
int RateOITC(const spectrum& tl);
// Level differences from the transmission loss plus `correction` (the DnT correction, dB).
TDnTARating RateAWeightedReductions(const spectrum& tl, double correction);

// IIC of an impact level.
int RateIIC(const spectrum& level);
// Ln,w of an impact level; never above 110.
int RateLnw(const spectrum& level);
// CI of an impact level rated `lnw`, over 100 Hz (ciRange 0) or 50 Hz (ciRange 1) to
// 2.5 kHz; unrounded.
double ImpactCI(const spectrum& level, int lnw, int ciRange);

// Rw, C and Ctr of a sound reduction index; `range` selects the bands of C and Ctr.
TRwRating RateRwCCtr(const spectrum& r, int range);
// The same from the octaves 125 Hz to 2 kHz (and the octaves of `range` for C and Ctr).
TRwRating RateRwCCtrOctave(const OctSpectrum& r, int range);

// Octaves 63 Hz to 4 kHz (entries 2..8) from three third-octave bands each; the other
// entries of `octaves` keep what the caller had there.
// Transmission loss: the mean transmission coefficient of the three bands.
void ThirdsToOctavesTL(const spectrum& r, OctSpectrum& octaves);
// Level: the energetic sum of the three bands.
void ThirdsToOctavesLevel(const spectrum& level, OctSpectrum& octaves);

// The A-weighting of frequency f (Hz, > 0) in dB, from its analytic pole form.
double AWeighting(double f);
// sqrt(a*a + b*b), formed as written.
double SqrtSumOfSquares(double a, double b);

} // namespace sorvo
