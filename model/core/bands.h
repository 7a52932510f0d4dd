// One-third-octave and octave band tables, band index conversions, small clamps and the
// version numbers that tell file layouts apart.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sorvo {

inline constexpr int kBandCount = 28;   // 20 Hz .. 10 kHz
inline constexpr int kOctaveCount = 11; // 16 Hz .. 16 kHz
inline constexpr int kFineCount = 121;  // 20 Hz .. 20 kHz, four points a third-octave band

// One value per one-third-octave band; index 0 is 20 Hz, 4 is 50 Hz, 24 is 5 kHz.
// Value-initialise (spectrum s{}) so every temporary starts zeroed.
using spectrum = std::array<double, kBandCount>;
// One value per octave band; index 2 is 63 Hz, 8 is 4 kHz.
using OctSpectrum = std::array<double, kOctaveCount>;

// The bands shown and rated: 50 Hz to 5 kHz.
inline constexpr int kFirstShownBand = 4;
inline constexpr int kLastShownBand = 24;

extern const std::array<double, kBandCount> BandCentres;
extern const std::array<double, kOctaveCount> OctaveCentres;
extern const std::array<double, kFineCount> FineFrequencies;
extern const std::array<const char*, kOctaveCount> OctaveLabels;

// Label of band i for i in -3..27 ("10", "12.5", "16", then "20" .. "10k").
std::string_view BandLabel(int i);

int ClampInt(int value, int lo, int hi);
double ClampReal(double value, double lo, double hi);
double MaxReal(double a, double b);

// round(10*log10(f) - 13), halves to even; F must be > 0 (CalcError otherwise).
int FreqToBandIndexRaw(double f);
// The same clamped to 1..27 (band 0 is never returned).
int FreqToBandIndex(double f);

// Strict conversion of a text of digits; ConvertError "'%s' is not a valid integer value".
int StrToIntStrict(std::string_view s);

// Characters 1 and 3 of "6.1" -> 61.
int VersionToNumber(std::string_view versionText);
// a*1000 + b*100 + build: "7.0" with "13" -> 7013; an empty or blank build counts 0.
int VersionBuildToNumber(std::string_view versionText, std::string_view buildText);

// The first comma replaced by a point.
std::string CommaToPoint(std::string s);

} // namespace sorvo
