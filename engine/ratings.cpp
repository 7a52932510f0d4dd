#include "ratings.h"

#include "numeric.h"
#include "panelprops.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace sorvo {

namespace {

// Contours and reference curves, one entry per band from the first band of each.
constexpr int kContourBands = 16;
constexpr int kSTCFirstBand = 8; // 125 Hz
constexpr std::array<double, kContourBands> STCContour = {-16, -13, -10, -7, -4, -1, 0, 1,
                                                          2,   3,   4,   4,  4,  4,  4, 4};
constexpr int kImpactFirstBand = 7; // 100 Hz, also the first band of Rw
constexpr std::array<double, kContourBands> IICContour = {112, 112, 112, 112, 112, 112, 111, 110,
                                                          109, 108, 107, 104, 101, 98,  95,  92};
constexpr std::array<double, kContourBands> LnwReferenceValues = {
    2, 2, 2, 2, 2, 2, 1, 0, -1, -2, -3, -6, -9, -12, -15, -18};
constexpr std::array<double, kContourBands> RwReferenceValues = {-19, -16, -13, -10, -7, -4, -1, 0,
                                                                 1,   2,   3,   4,   4,  4,  4,  4};

constexpr int kOITCFirstBand = 6; // 80 Hz
constexpr std::array<double, 18> OITCSourceSpectrum = {103, 102, 101, 98, 97, 95, 94, 93, 93,
                                                       91,  90,  89,  89, 88, 88, 87, 85, 84};
constexpr int kSourceFirstBand = 7; // 100 Hz to 5 kHz
constexpr std::array<double, 18> TrafficSourceSpectrum = {66, 66, 66, 65, 65, 63, 62, 61, 61,
                                                          61, 60, 59, 59, 58, 56, 54, 52, 50};
constexpr double kFlatSourceLevel = 100;

// ISO 717-1 sound level spectra, indexed by the band index itself (entries 4..24).
constexpr spectrum CSpectrum3150 = {0,   0,   0,   0,   -40, -36, -33, -29, -26, -23,
                                    -21, -19, -17, -15, -13, -12, -11, -10, -9,  -9,
                                    -9,  -9,  -9,  0,   0,   0,   0,   0};
constexpr spectrum CSpectrum5000 = {0,   0,   0,   0,   -41, -37, -34, -30, -27, -24,
                                    -22, -20, -18, -16, -14, -13, -12, -11, -10, -10,
                                    -10, -10, -10, -10, -10, 0,   0,   0};
constexpr spectrum CtrSpectrum = {0,   0,   0,   0,   -25, -23, -21, -20, -20, -18,
                                  -16, -15, -14, -13, -12, -11, -9,  -8,  -9,  -10,
                                  -11, -13, -15, -16, -18, 0,   0,   0};

// Octave tables, indexed by the octave index (63 Hz is 2, 4 kHz is 8).
constexpr int kOctaveRwFirst = 3; // 125 Hz to 2 kHz
constexpr std::array<double, 5> OctaveRwReferenceValues = {-16, -7, 0, 3, 4};
constexpr OctSpectrum OctaveCSpectrum3150 = {0, 0, -31, -21, -14, -8, -5, -4, 0, 0, 0};
constexpr OctSpectrum OctaveCSpectrum5000 = {0, 0, -32, -22, -15, -9, -6, -5, -5, 0, 0};
constexpr OctSpectrum OctaveCtrSpectrum = {0, 0, -18, -14, -10, -7, -4, -6, -11, 0, 0};

struct AdaptationRange {
    int first;
    int last;
    const spectrum* c;
    int octFirst;
    int octLast;
    const OctSpectrum* octC;
};

// By `ISOcorrectionsFreqRange`. Range 4 takes the 5 kHz C values in both forms.
constexpr std::array<AdaptationRange, kFreqRangeCount> AdaptationRanges = {{
    {7, 22, &CSpectrum3150, 3, 7, &OctaveCSpectrum3150},
    {4, 24, &CSpectrum5000, 2, 8, &OctaveCSpectrum5000},
    {4, 22, &CSpectrum3150, 2, 7, &OctaveCSpectrum3150},
    {7, 24, &CSpectrum5000, 3, 8, &OctaveCSpectrum5000},
    {4, 21, &CSpectrum5000, 2, 7, &OctaveCSpectrum5000},
}};

// The deficiency sums are unrounded sums of dB values usually given to 0.1 dB; their
// binary rounding noise (far below 1e-9 dB) must not push an exact 32.0 over the limit.
// The same margin decides the halves of values formed from decibel sums.
constexpr double kSumTolerance = 1e-9;
// Contour positions are whole numbers held in doubles; beyond this they no longer fit the
// 32-bit ratings.
constexpr double kMaxPosition = 2147483000.0;
// From its start every search below meets its stopping rule within 40 steps.
constexpr int kMaxContourSteps = 64;

int PositionToRating(double position) {
    if (!(position >= -kMaxPosition && position <= kMaxPosition)) throw CalcError(kInvalidFloatOp);
    return static_cast<int>(position);
}

// [x] of a value formed from decibel sums. Their binary rounding noise (far below 1e-9 dB)
// must not decide a half: a value that is x.5 in exact arithmetic, such as the level
// difference of a flat x.5 dB spectrum, rounds to even.
int RoundRating(double x) {
    const double half = std::floor(x) + 0.5;
    if (std::fabs(x - half) < kSumTolerance) x = half;
    const std::int64_t r = RoundHalfEven(x);
    if (r > INT_MAX || r < INT_MIN) throw CalcError(kInvalidFloatOp);
    return static_cast<int>(r);
}

// [x] as a double; a value this large is already whole.
double RoundedDb(double x) {
    if (std::fabs(x) >= 4503599627370496.0) return x; // 2^52
    return static_cast<double>(RoundHalfEven(x));
}

// STC contour at `stc` against the rounded TL: the stopping rule of the raising loop.
bool STCFails(const std::array<double, kContourBands>& roundedTL, double stc) {
    double sum = 0;
    for (int k = 0; k < kContourBands; ++k) {
        const double d = stc + STCContour[k] - roundedTL[k];
        if (d > 8) return true;
        if (d > 0) sum += d;
    }
    return sum > 32;
}

bool IICFails(const spectrum& level, double iic) {
    double sum = 0;
    for (int k = 0; k < kContourBands; ++k) {
        const double x = level[kImpactFirstBand + k] - (IICContour[k] - iic);
        // [x] > 8 exactly when x > 8.5, and [x] <= 0 when x <= 0.5 (halves to even).
        if (x > 8.5) return true;
        if (x > 0.5) sum += static_cast<double>(RoundHalfEven(x));
    }
    return sum > 32;
}

bool LnwFails(const spectrum& level, double lnw) {
    double sum = 0;
    for (int k = 0; k < kContourBands; ++k) {
        const double d = level[kImpactFirstBand + k] - (lnw + LnwReferenceValues[k]);
        if (d > 0) sum += d;
        if (sum > 32 + kSumTolerance) return true;
    }
    return false;
}

// Whether the unfavourable deviations of `r` (bands first.. of `ref`) from the reference
// curve at `rw` sum to more than `limit`.
template <size_t N, class Spectrum>
bool RwFails(const Spectrum& r, int first, const std::array<double, N>& ref, double rw,
             double limit) {
    double sum = 0;
    for (size_t k = 0; k < N; ++k) {
        const double d = (rw + ref[k]) - r[first + static_cast<int>(k)];
        if (d > 0) sum += d;
        if (sum > limit + kSumTolerance) return true;
    }
    return false;
}

template <size_t N, class Spectrum>
bool HasDeviationAbove8dB(const Spectrum& r, int first, const std::array<double, N>& ref,
                          double rw) {
    for (size_t k = 0; k < N; ++k) {
        if ((rw + ref[k]) - r[first + static_cast<int>(k)] > 8 + kSumTolerance) return true;
    }
    return false;
}

// ISO 717-1 reference curve raised in 1 dB steps until the unfavourable deviations sum to
// more than `limit`; the last position within it. Below the lowest band (less 1 dB, for
// the rounding of the differences) no deviation is unfavourable, so the search starts
// there: the sum only grows as the curve rises, so this gives the position the plain
// loop from 0 gives.
template <size_t N, class Spectrum>
double SearchRw(const Spectrum& r, int first, const std::array<double, N>& ref, double limit) {
    double lowest = r[first] - ref[0];
    for (size_t k = 1; k < N; ++k)
        lowest = std::min(lowest, r[first + static_cast<int>(k)] - ref[k]);
    double rw = std::max(0.0, std::floor(lowest) - 1);
    if (rw > kMaxPosition) throw CalcError(kInvalidFloatOp);
    for (int step = 0; step < kMaxContourSteps; ++step) {
        if (RwFails(r, first, ref, rw + 1, limit)) return rw;
        rw += 1;
    }
    throw CalcError(kInvalidFloatOp);
}

// -10*log10 of the sum of 10^((table - r)/10) over bands first..last.
template <class Spectrum>
double AdaptationLevel(const Spectrum& r, const Spectrum& table, int first, int last) {
    double sum = 0;
    for (int i = first; i <= last; ++i) sum += DbToPower(table[i] - r[i]);
    return -PowerToDb(sum);
}

const AdaptationRange& RangeOf(int range) {
    if (range < 0 || range >= kFreqRangeCount) throw CalcError(kInvalidFreqRange);
    return AdaptationRanges[static_cast<size_t>(range)];
}

} // namespace

void CheckSpectrumFinite(const OctSpectrum& s) {
    for (double v : s) CheckFinite(v);
}

int RateSTC(const spectrum& tl) {
    CheckSpectrumFinite(tl);
    std::array<double, kContourBands> rounded{};
    double lowest = 0;
    for (int k = 0; k < kContourBands; ++k) {
        rounded[k] = RoundedDb(tl[kSTCFirstBand + k]);
        const double gap = rounded[k] - STCContour[k];
        lowest = (k == 0) ? gap : std::min(lowest, gap);
    }
    // Up to `lowest` no band is below the contour; from there the 8 dB rule stops the
    // raising within nine steps.
    double stc = std::max(0.0, lowest);
    if (stc > kMaxPosition) throw CalcError(kInvalidFloatOp);
    for (int step = 0; step < kMaxContourSteps; ++step) {
        if (STCFails(rounded, stc + 1)) return PositionToRating(stc);
        stc += 1;
    }
    throw CalcError(kInvalidFloatOp);
}

int RateOITC(const spectrum& tl) {
    CheckSpectrumFinite(tl);
    double sum = 0;
    for (int k = 0; k < static_cast<int>(OITCSourceSpectrum.size()); ++k) {
        const int i = kOITCFirstBand + k;
        sum += DbToPower(OITCSourceSpectrum[k] + AWeighting(BandCentres[i]) - tl[i]);
    }
    return RoundRating(100.14 - PowerToDb(sum));
}

TDnTARating RateAWeightedReductions(const spectrum& tl, double correction) {
    CheckSpectrumFinite(tl);
    CheckFinite(correction);
    double pinkSource = 0, pinkReceived = 0, trafficSource = 0, trafficReceived = 0;
    for (int k = 0; k < static_cast<int>(TrafficSourceSpectrum.size()); ++k) {
        const int i = kSourceFirstBand + k;
        const double a = AWeighting(BandCentres[i]);
        const double d = tl[i] + correction; // the standardised level difference DnT
        pinkSource += DbToPower(a + kFlatSourceLevel);
        pinkReceived += DbToPower(a + kFlatSourceLevel - d);
        trafficSource += DbToPower(a + TrafficSourceSpectrum[k]);
        trafficReceived += DbToPower(a + TrafficSourceSpectrum[k] - d);
    }
    TDnTARating rating;
    rating.DnTAPink = RoundRating(PowerToDb(pinkSource) - PowerToDb(pinkReceived));
    rating.DnTATraffic = RoundRating(PowerToDb(trafficSource) - PowerToDb(trafficReceived));
    return rating;
}

int RateIIC(const spectrum& level) {
    CheckSpectrumFinite(level);
    double lowest = IICContour[0] - level[kImpactFirstBand];
    for (int k = 1; k < kContourBands; ++k)
        lowest = std::min(lowest, IICContour[k] - level[kImpactFirstBand + k]);
    // While the rating is at least 1 dB below `lowest` every rounded difference is <= 0.
    double iic = std::max(0.0, std::floor(lowest) - 1);
    if (iic > kMaxPosition) throw CalcError(kInvalidFloatOp);
    for (int step = 0; step < kMaxContourSteps; ++step) {
        if (IICFails(level, iic + 1)) return PositionToRating(iic);
        iic += 1;
    }
    throw CalcError(kInvalidFloatOp);
}

int RateLnw(const spectrum& level) {
    CheckSpectrumFinite(level);
    double highest = level[kImpactFirstBand] - LnwReferenceValues[0];
    for (int k = 1; k < kContourBands; ++k)
        highest = std::max(highest, level[kImpactFirstBand + k] - LnwReferenceValues[k]);
    // The curve is lowered from 110; while it is at least 1 dB above `highest` no band
    // exceeds it, so the search may start there.
    double lnw = std::min(110.0, std::ceil(highest) + 1);
    if (lnw < -kMaxPosition) throw CalcError(kInvalidFloatOp);
    for (int step = 0; step < kMaxContourSteps; ++step) {
        if (LnwFails(level, lnw - 1)) return PositionToRating(lnw);
        lnw -= 1;
    }
    throw CalcError(kInvalidFloatOp);
}

double ImpactCI(const spectrum& level, int lnw, int ciRange) {
    if (ciRange < 0 || ciRange >= kCiRangeCount) throw CalcError(kInvalidFreqRange);
    CheckSpectrumFinite(level);
    const int first = (ciRange == 0) ? 7 : 4; // 100 Hz or 50 Hz
    const int last = 21;                      // 2.5 kHz
    double sum = 0;
    for (int i = first; i <= last; ++i) sum += DbToPower(level[i]);
    return CheckFinite(PowerToDb(sum) - 15 - lnw);
}

TRwRating RateRwCCtr(const spectrum& r, int range) {
    const AdaptationRange& bands = RangeOf(range);
    CheckSpectrumFinite(r);
    const double rw = SearchRw(r, kImpactFirstBand, RwReferenceValues, 32);
    TRwRating rating;
    rating.Rw = PositionToRating(rw);
    rating.DeviationAbove8dB = HasDeviationAbove8dB(r, kImpactFirstBand, RwReferenceValues, rw);
    rating.C = RoundRating(AdaptationLevel(r, *bands.c, bands.first, bands.last) - rw);
    rating.Ctr = RoundRating(AdaptationLevel(r, CtrSpectrum, bands.first, bands.last) - rw);
    return rating;
}

TRwRating RateRwCCtrOctave(const OctSpectrum& r, int range) {
    const AdaptationRange& bands = RangeOf(range);
    CheckSpectrumFinite(r);
    const double rw = SearchRw(r, kOctaveRwFirst, OctaveRwReferenceValues, 10);
    TRwRating rating;
    rating.Rw = PositionToRating(rw);
    rating.DeviationAbove8dB = HasDeviationAbove8dB(r, kOctaveRwFirst, OctaveRwReferenceValues, rw);
    rating.C = RoundRating(AdaptationLevel(r, *bands.octC, bands.octFirst, bands.octLast) - rw);
    rating.Ctr =
        RoundRating(AdaptationLevel(r, OctaveCtrSpectrum, bands.octFirst, bands.octLast) - rw);
    return rating;
}

void ThirdsToOctavesTL(const spectrum& r, OctSpectrum& octaves) {
    CheckSpectrumFinite(r);
    OctSpectrum result = octaves; // the caller's entries stay if a band fails
    for (int j = 2; j <= 8; ++j) {
        const double sum =
            DbToPower(-r[3 * j - 2]) + DbToPower(-r[3 * j - 1]) + DbToPower(-r[3 * j]);
        result[j] = -PowerToDb(sum / 3);
    }
    octaves = result;
}

void ThirdsToOctavesLevel(const spectrum& level, OctSpectrum& octaves) {
    CheckSpectrumFinite(level);
    OctSpectrum result = octaves;
    for (int j = 2; j <= 8; ++j) {
        const double sum =
            DbToPower(level[3 * j - 2]) + DbToPower(level[3 * j - 1]) + DbToPower(level[3 * j]);
        result[j] = PowerToDb(sum);
    }
    octaves = result;
}

double SqrtSumOfSquares(double a, double b) {
    return CheckedSqrt(a * a + b * b);
}

double AWeighting(double f) {
    CheckFinite(f);
    const double f2 = f * f;
    const double low = SqrtSumOfSquares(f, 20.6);
    const double high = SqrtSumOfSquares(f, 12200.0);
    const double denominator =
        (low * low) * SqrtSumOfSquares(f, 107.7) * SqrtSumOfSquares(f, 737.9) * (high * high);
    const double ratio = CheckedDiv(12200.0 * 12200.0 * f2 * f2, denominator);
    return 20 * CheckedLog10(ratio) + 2.0;
}

} // namespace sorvo
