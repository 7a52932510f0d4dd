// Ratings of a sound pressure level: NC and PNC by tangency to their tabulated curves, NR by
// the ISO R1996 line formula, and the total A-weighted level of octave or one-third-octave
// levels; and the curve of a given rating for the results chart.
//
// Pure functions of their arguments; every input is checked for finite values first and a
// floating-point failure throws CalcError.
#pragma once

#include "bands.h"

namespace sorvo {

// The ratings are delivered within this range; outside it they are limited to it and
// reported out of range.
inline constexpr double kCriterionLowest = 15;
inline constexpr double kCriterionHighest = 65;

// An unrounded criterion rating and whether it lay within 15 to 65.
struct TCriterionRating {
    double Value = 0;
    bool InRange = false;
    friend bool operator==(const TCriterionRating&, const TCriterionRating&) = default;
};

// PNC of the octave levels 31.5 Hz to 8 kHz (entries 1..9). A level at or above the top
// (200 dB) row rates 65, out of range.
TCriterionRating RatePNC(const OctSpectrum& level);
// NC of the octave levels 63 Hz to 8 kHz (entries 2..9), limited as RatePNC.
TCriterionRating RateNC(const OctSpectrum& level);
// NR of the octave levels 63 Hz to 4 kHz (entries 2..8): the highest band; never limited,
// always in range.
TCriterionRating RateNR(const OctSpectrum& level);

// Total A-weighted level (dB(A)) of octave levels 16 Hz to 16 kHz. A band holding exactly
// 0 counts as empty and is skipped; with no band left the level is 0.
double OctaveALevel(const OctSpectrum& level);
// The same over the 28 one-third-octave bands, weighted by AWeighting of the band centre.
double ThirdOctaveALevel(const spectrum& level);

// Curves of rating x for the chart, in entries 1..9 (31.5 Hz to 8 kHz); entries 0 and 10
// are 0. The ratings delivered above (15 to 65) lie on the tabulated segments; a rating
// beyond the table extends its end segment.
OctSpectrum PNCCurve(double x);
// Entry 1 (31.5 Hz) is 0: the NC curves start at 63 Hz.
OctSpectrum NCCurve(double x);
OctSpectrum NRCurve(double x);

} // namespace sorvo
