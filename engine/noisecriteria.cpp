#include "noisecriteria.h"

#include "numeric.h"
#include "panelprops.h"
#include "ratings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace sorvo {

namespace {

constexpr int kCurveRows = 14; // ratings 10, 15, ... 75; the top row is a 200 dB ceiling

// Row i is PNC 10 + 5i, octaves 31.5 Hz to 8 kHz.
constexpr std::array<std::array<double, 9>, kCurveRows> PNCCurves = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {58, 43, 35, 28, 21, 15, 10, 8, 8},
    {59, 46, 39, 32, 26, 20, 15, 13, 13},
    {60, 49, 43, 37, 31, 25, 20, 18, 18},
    {61, 52, 46, 41, 35, 30, 25, 23, 23},
    {62, 55, 50, 45, 40, 35, 30, 28, 28},
    {64, 59, 54, 50, 45, 40, 36, 33, 33},
    {67, 63, 58, 54, 50, 45, 41, 38, 38},
    {70, 66, 62, 58, 54, 50, 46, 43, 43},
    {73, 70, 66, 62, 59, 55, 51, 48, 48},
    {76, 73, 69, 66, 63, 59, 56, 53, 53},
    {79, 76, 73, 70, 67, 64, 61, 58, 58},
    {84, 81, 78, 75, 72, 69, 66, 63, 63},
    {200, 200, 200, 200, 200, 200, 200, 200, 200},
}};

// Row i is NC 10 + 5i, octaves 63 Hz to 8 kHz.
constexpr std::array<std::array<double, 8>, kCurveRows> NCCurves = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {47, 36, 29, 22, 17, 14, 12, 11},
    {51, 40, 33, 26, 22, 19, 17, 16},
    {54, 44, 37, 31, 27, 24, 22, 21},
    {57, 48, 41, 35, 31, 29, 28, 27},
    {60, 52, 45, 40, 36, 34, 33, 32},
    {64, 56, 50, 45, 41, 39, 38, 37},
    {67, 60, 54, 49, 46, 44, 43, 42},
    {71, 64, 58, 54, 51, 49, 48, 47},
    {74, 67, 62, 58, 56, 54, 53, 52},
    {77, 71, 67, 63, 61, 59, 58, 57},
    {80, 75, 71, 68, 66, 64, 63, 62},
    {81, 76, 72, 69, 67, 65, 64, 63},
    {200, 200, 200, 200, 200, 200, 200, 200},
}};

// The chart's curves: PNC 10 to 70 and a PNC 75 row.
constexpr std::array<std::array<double, 9>, kCurveRows> PNCPlotCurves = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {58, 43, 35, 28, 21, 15, 10, 8, 8},
    {59, 46, 39, 32, 26, 20, 15, 13, 13},
    {60, 49, 43, 37, 31, 25, 20, 18, 18},
    {61, 52, 46, 41, 35, 30, 25, 23, 23},
    {62, 55, 50, 45, 40, 35, 30, 28, 28},
    {64, 59, 54, 50, 45, 40, 36, 33, 33},
    {67, 63, 58, 54, 50, 45, 41, 38, 38},
    {70, 66, 62, 58, 54, 50, 46, 43, 43},
    {73, 70, 66, 62, 59, 55, 51, 48, 48},
    {76, 73, 69, 66, 63, 59, 56, 53, 53},
    {79, 76, 73, 70, 67, 64, 61, 58, 58},
    {84, 81, 78, 75, 72, 69, 66, 63, 63},
    {89, 86, 83, 80, 77, 74, 71, 68, 68},
}};

// The chart's NC curves over 31.5 Hz to 8 kHz (no NC value at 31.5 Hz), held in single
// precision; every value is whole, so the precision changes no curve.
constexpr std::array<std::array<float, 9>, kCurveRows> NCPlotCurves = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 47, 36, 29, 22, 17, 14, 12, 11},
    {0, 51, 40, 33, 26, 22, 19, 17, 16},
    {0, 54, 44, 37, 31, 27, 24, 22, 21},
    {0, 57, 48, 41, 35, 31, 29, 28, 27},
    {0, 60, 52, 45, 40, 36, 34, 33, 32},
    {0, 64, 56, 50, 45, 41, 39, 38, 37},
    {0, 67, 60, 54, 49, 46, 44, 43, 42},
    {0, 71, 64, 58, 54, 51, 49, 48, 47},
    {0, 74, 67, 62, 58, 56, 54, 53, 52},
    {0, 77, 71, 67, 63, 61, 59, 58, 57},
    {0, 80, 75, 71, 68, 66, 64, 63, 62},
    {0, 81, 76, 72, 69, 67, 65, 64, 63},
    {200, 200, 200, 200, 200, 200, 200, 200, 200},
}};

// NR line L = a + b*NR, octaves 31.5 Hz to 8 kHz.
constexpr std::array<double, 9> NRIntercepts = {55.4, 35.5, 22.0, 12.0, 4.8, 0, -3.5, -6.1, -8.0};
constexpr std::array<double, 9> NRSlopes = {0.681, 0.790, 0.870, 0.930, 0.974,
                                            1.000, 1.015, 1.025, 1.030};

// Octave A-weights, 16 Hz to 16 kHz (16 Hz summed unweighted).
constexpr OctSpectrum OctaveAWeights = {0, -39.4, -26.2, -16.1, -8.6, -3.2,
                                        0, 1.2,   1.0,   -1.1,  -6.6};

// Highest rating among the bands, each interpolated between the two curves around its
// level. A level below the lowest curve gives nothing (the rating stays at least 0 and is
// limited to 15); one at or above the ceiling lies beyond every curve and rates as the
// ceiling (limited to 65).
template <size_t N>
TCriterionRating RateTangency(const std::array<std::array<double, N>, kCurveRows>& curves,
                              const OctSpectrum& level, int firstOctave) {
    CheckSpectrumFinite(level);
    double value = 0;
    for (size_t j = 0; j < N; ++j) {
        const double l = level[firstOctave + static_cast<int>(j)];
        if (l >= curves[kCurveRows - 1][j]) {
            value = std::max(value, 10.0 + 5.0 * (kCurveRows - 1));
            continue;
        }
        for (int i = 0; i + 1 < kCurveRows; ++i) {
            const double lo = curves[static_cast<size_t>(i)][j];
            const double hi = curves[static_cast<size_t>(i) + 1][j];
            if (lo <= l && l < hi) {
                value = std::max(value, 10.0 + 5.0 * i + 5.0 * CheckedDiv(l - lo, hi - lo));
                break;
            }
        }
    }
    TCriterionRating rating;
    rating.InRange = value >= kCriterionLowest && value <= kCriterionHighest;
    rating.Value = std::clamp(value, kCriterionLowest, kCriterionHighest);
    return rating;
}

// Segment (row) of a curve rating, kept within the table.
size_t CurveRow(std::int64_t fifths) {
    return static_cast<size_t>(std::clamp<std::int64_t>(fifths - 2, 0, kCurveRows - 2));
}

} // namespace

TCriterionRating RatePNC(const OctSpectrum& level) {
    return RateTangency(PNCCurves, level, 1);
}

TCriterionRating RateNC(const OctSpectrum& level) {
    return RateTangency(NCCurves, level, 2);
}

TCriterionRating RateNR(const OctSpectrum& level) {
    CheckSpectrumFinite(level);
    double value = 0;
    for (int j = 1; j <= 7; ++j) { // 63 Hz to 4 kHz
        const double v = CheckedDiv(level[j + 1] - NRIntercepts[j], NRSlopes[j]);
        value = (j == 1) ? v : std::max(value, v);
    }
    return TCriterionRating{value, true};
}

double OctaveALevel(const OctSpectrum& level) {
    CheckSpectrumFinite(level);
    double sum = 0;
    for (int k = 0; k < kOctaveCount; ++k) {
        if (level[k] != 0) sum += DbToPower(level[k] + OctaveAWeights[k]);
    }
    return sum != 0 ? PowerToDb(sum) : 0;
}

double ThirdOctaveALevel(const spectrum& level) {
    CheckSpectrumFinite(level);
    double sum = 0;
    for (int i = 0; i < kBandCount; ++i) {
        if (level[i] != 0) sum += DbToPower(level[i] + AWeighting(BandCentres[i]));
    }
    return sum != 0 ? PowerToDb(sum) : 0;
}

OctSpectrum PNCCurve(double x) {
    CheckFinite(x);
    // The segment comes from the nearest fifth and the offset from the rounded rating, so
    // a rating rounded up to the next fifth extrapolates that segment downwards.
    const size_t i = CurveRow(RoundHalfEven(x / 5));
    const double offset = static_cast<double>(RoundHalfEven(x)) - 5.0 * static_cast<double>(i + 2);
    OctSpectrum curve{};
    for (size_t j = 0; j < 9; ++j) {
        const double lo = PNCPlotCurves[i][j];
        curve[j + 1] = CheckFinite(lo + offset * (PNCPlotCurves[i + 1][j] - lo) / 5);
    }
    return curve;
}

OctSpectrum NCCurve(double x) {
    CheckFinite(x);
    const size_t i = CurveRow(RoundHalfEven(x) / 5);
    const double offset = x - 5.0 * static_cast<double>(i + 2);
    OctSpectrum curve{};
    for (size_t j = 0; j < 9; ++j) {
        const double lo = NCPlotCurves[i][j];
        curve[j + 1] =
            CheckFinite(lo + offset * (static_cast<double>(NCPlotCurves[i + 1][j]) - lo) / 5);
    }
    return curve;
}

OctSpectrum NRCurve(double x) {
    CheckFinite(x);
    OctSpectrum curve{};
    for (size_t j = 0; j < 9; ++j) curve[j + 1] = CheckFinite(NRIntercepts[j] + NRSlopes[j] * x);
    return curve;
}

} // namespace sorvo
