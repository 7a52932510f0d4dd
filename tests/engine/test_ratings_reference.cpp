// The ratings checked against a second implementation written separately from the
// standards' definitions: contours held as absolute levels by frequency, every contour
// position tried in turn (no shortcut, and the stopping rule checked to be monotonic),
// decibel sums in long double through exp/log. Spectra given to 0.5, 0.1 and 0.01 dB are
// rated in exact integer arithmetic on hundredths of a dB, so ties (a band at x.5 dB,
// deviations summing to exactly 32.0 dB) are decided exactly; continuous spectra are
// rated in long double.
#include "noisecriteria.h"
#include "ratings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace ref {

using Real = long double;

// Nominal one-third-octave centres, 20 Hz to 10 kHz, and octave centres, 16 Hz to 16 kHz.
constexpr double kThirds[28] = {20,   25,   31.5, 40,   50,   63,   80,   100,  125,  160,
                                200,  250,  315,  400,  500,  630,  800,  1000, 1250, 1600,
                                2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};
constexpr double kOctaves[11] = {16, 31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

struct Point {
    double f;
    double level;
};

// A table by frequency turned into (array index, level) pairs.
template <size_t N>
std::vector<std::pair<int, double>> Index(const std::vector<Point>& table,
                                          const double (&centres)[N]) {
    std::vector<std::pair<int, double>> out;
    for (const Point& p : table) {
        const auto it = std::find(std::begin(centres), std::end(centres), p.f);
        if (it == std::end(centres)) throw std::logic_error("no such band");
        out.emplace_back(static_cast<int>(it - std::begin(centres)), p.level);
    }
    return out;
}

// ASTM E413: the STC 52 contour.
const auto kSTC52 = Index({{125, 36},
                           {160, 39},
                           {200, 42},
                           {250, 45},
                           {315, 48},
                           {400, 51},
                           {500, 52},
                           {630, 53},
                           {800, 54},
                           {1000, 55},
                           {1250, 56},
                           {1600, 56},
                           {2000, 56},
                           {2500, 56},
                           {3150, 56},
                           {4000, 56}},
                          kThirds);
// ISO 717-1: reference values placed at Rw 52.
const auto kRw52 = Index({{100, 33},
                          {125, 36},
                          {160, 39},
                          {200, 42},
                          {250, 45},
                          {315, 48},
                          {400, 51},
                          {500, 52},
                          {630, 53},
                          {800, 54},
                          {1000, 55},
                          {1250, 56},
                          {1600, 56},
                          {2000, 56},
                          {2500, 56},
                          {3150, 56}},
                         kThirds);
const auto kRwOctave52 = Index({{125, 36}, {250, 45}, {500, 52}, {1000, 55}, {2000, 56}}, kOctaves);
// ASTM E989: the contour of IIC 0.
const auto kIIC0 = Index({{100, 112},
                          {125, 112},
                          {160, 112},
                          {200, 112},
                          {250, 112},
                          {315, 112},
                          {400, 111},
                          {500, 110},
                          {630, 109},
                          {800, 108},
                          {1000, 107},
                          {1250, 104},
                          {1600, 101},
                          {2000, 98},
                          {2500, 95},
                          {3150, 92}},
                         kThirds);
// ISO 717-2: reference values placed at Ln,w 60.
const auto kLnw60 = Index({{100, 62},
                           {125, 62},
                           {160, 62},
                           {200, 62},
                           {250, 62},
                           {315, 62},
                           {400, 61},
                           {500, 60},
                           {630, 59},
                           {800, 58},
                           {1000, 57},
                           {1250, 54},
                           {1600, 51},
                           {2000, 48},
                           {2500, 45},
                           {3150, 42}},
                          kThirds);

// ISO 717-1 sound level spectra: No. 1 for ranges up to 3150 Hz and up to 5000 Hz, No. 2.
const std::vector<Point> kC3150 = {{50, -40},  {63, -36},  {80, -33},  {100, -29},  {125, -26},
                                   {160, -23}, {200, -21}, {250, -19}, {315, -17},  {400, -15},
                                   {500, -13}, {630, -12}, {800, -11}, {1000, -10}, {1250, -9},
                                   {1600, -9}, {2000, -9}, {2500, -9}, {3150, -9}};
const std::vector<Point> kC5000 = {
    {50, -41},   {63, -37},   {80, -34},   {100, -30},  {125, -27},  {160, -24},  {200, -22},
    {250, -20},  {315, -18},  {400, -16},  {500, -14},  {630, -13},  {800, -12},  {1000, -11},
    {1250, -10}, {1600, -10}, {2000, -10}, {2500, -10}, {3150, -10}, {4000, -10}, {5000, -10}};
const std::vector<Point> kCtr = {
    {50, -25},  {63, -23},   {80, -21},   {100, -20},  {125, -20},  {160, -18},  {200, -16},
    {250, -15}, {315, -14},  {400, -13},  {500, -12},  {630, -11},  {800, -9},   {1000, -8},
    {1250, -9}, {1600, -10}, {2000, -11}, {2500, -13}, {3150, -15}, {4000, -16}, {5000, -18}};
const std::vector<Point> kOctC3150 = {{63, -31}, {125, -21}, {250, -14},
                                      {500, -8}, {1000, -5}, {2000, -4}};
const std::vector<Point> kOctC5000 = {{63, -32},  {125, -22}, {250, -15}, {500, -9},
                                      {1000, -6}, {2000, -5}, {4000, -5}};
const std::vector<Point> kOctCtr = {{63, -18},  {125, -14}, {250, -10}, {500, -7},
                                    {1000, -4}, {2000, -6}, {4000, -11}};

struct Range {
    double low, high; // Hz, third-octave form
    const std::vector<Point>* c;
    double octLow, octHigh; // Hz, octave form
    const std::vector<Point>* octC;
};
const Range kRanges[5] = {
    {100, 3150, &kC3150, 125, 2000, &kOctC3150}, // 100-3150
    {50, 5000, &kC5000, 63, 4000, &kOctC5000},   // 50-5000
    {50, 3150, &kC3150, 63, 2000, &kOctC3150},   // 50-3150
    {100, 5000, &kC5000, 125, 4000, &kOctC5000}, // 100-5000
    {50, 2500, &kC5000, 63, 2000, &kOctC5000},   // 50-2500, the 5 kHz values
};

// ASTM E1332 outdoor source, 80 Hz to 4 kHz; the traffic source, 100 Hz to 5 kHz.
const std::vector<Point> kOITCSource = {{80, 103},  {100, 102}, {125, 101}, {160, 98},  {200, 97},
                                        {250, 95},  {315, 94},  {400, 93},  {500, 93},  {630, 91},
                                        {800, 90},  {1000, 89}, {1250, 89}, {1600, 88}, {2000, 88},
                                        {2500, 87}, {3150, 85}, {4000, 84}};
const std::vector<Point> kTraffic = {{100, 66},  {125, 66},  {160, 66},  {200, 65},  {250, 65},
                                     {315, 63},  {400, 62},  {500, 61},  {630, 61},  {800, 61},
                                     {1000, 60}, {1250, 59}, {1600, 59}, {2000, 58}, {2500, 56},
                                     {3150, 54}, {4000, 52}, {5000, 50}};

int Third(double f) {
    return Index({{f, 0}}, kThirds)[0].first;
}
int Oct(double f) {
    return Index({{f, 0}}, kOctaves)[0].first;
}

const Real kLn10 = std::log(10.0L);
Real Power(Real db) {
    return std::exp(db * kLn10 / 10);
}
Real Db(Real power) {
    return 10 * std::log(power) / kLn10;
}

// A-weighting from its four poles, normalised to 0 dB near 1 kHz by +2.0 dB.
Real AWeight(Real f) {
    const Real f2 = f * f;
    const Real ratio = std::pow(12200.0L, 4) * f2 * f2 * f2 * f2 /
                       (std::pow(f2 + 20.6L * 20.6L, 2) * (f2 + 107.7L * 107.7L) *
                        (f2 + 737.9L * 737.9L) * std::pow(f2 + 12200.0L * 12200.0L, 2));
    return 2.0L + Db(ratio);
}

// Arithmetic on values held exactly as whole hundredths of a dB.
struct Exact {
    using T = long long;
    long long ties = 0;       // roundings of an exact x.5
    long long equalLimit = 0; // sums or deviations exactly at their limit
    bool uncertain = false;   // never: the arithmetic is exact
    T Whole(double db) const { return static_cast<T>(db) * 100; }
    bool Above(T v, int limit) {
        if (v == static_cast<T>(limit) * 100) ++equalLimit;
        return v > static_cast<T>(limit) * 100;
    }
    long long Round(T v) {
        long long q = v / 100, r = v % 100;
        if (r < 0) {
            r += 100;
            --q;
        }
        if (r == 50) ++ties;
        if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
        return q;
    }
};

// Long double arithmetic on arbitrary values. A decision within 1e-9 dB of its limit,
// but not exactly on it, may go either way in the engine's double arithmetic and is
// marked uncertain (continuous random spectra never meet one in practice).
struct Wide {
    using T = Real;
    long long ties = 0;
    long long equalLimit = 0;
    bool uncertain = false;
    T Whole(double db) const { return db; }
    bool Above(T v, int limit) {
        if (v != limit && std::fabs(v - limit) < 1e-9L) uncertain = true;
        return v > limit;
    }
    long long Round(T v) {
        const Real frac = v - std::floor(v);
        if (frac != 0.5L && std::fabs(frac - 0.5L) < 1e-9L) uncertain = true;
        return static_cast<long long>(std::nearbyint(v)); // the FPU rounds halves to even
    }
};

constexpr int kTop = 260;     // highest contour position tried
constexpr int kBottom = -200; // lowest Ln,w position tried

// The contour raised 1 dB at a time from 0 while each position is acceptable. Every
// position is tried, and once one fails no higher one may pass.
int Raise(const std::function<bool(int)>& acceptable) {
    std::vector<bool> ok(kTop + 1);
    for (int s = 1; s <= kTop; ++s) ok[s] = acceptable(s);
    int rating = 0;
    while (rating < kTop && ok[rating + 1]) ++rating;
    EXPECT_LT(rating, kTop) << "contour range too small";
    for (int s = rating + 1; s <= kTop; ++s) EXPECT_FALSE(ok[s]) << "not monotonic at " << s;
    return rating;
}

// The Ln,w curve lowered 1 dB at a time from 110 while each position is acceptable.
int Lower(const std::function<bool(int)>& acceptable) {
    std::vector<bool> ok(110 - kBottom + 1);
    for (int s = kBottom; s < 110; ++s) ok[s - kBottom] = acceptable(s);
    int rating = 110;
    while (rating > kBottom && ok[rating - 1 - kBottom]) --rating;
    EXPECT_GT(rating, kBottom) << "contour range too small";
    for (int s = kBottom; s < rating; ++s) EXPECT_FALSE(ok[s - kBottom]) << "not monotonic";
    return rating;
}

template <class A, size_t N> using Values = std::array<typename A::T, N>;

template <class A> int STC(A& a, const Values<A, 28>& tl) {
    return Raise([&](int s) {
        long long sum = 0;
        for (auto [i, level] : kSTC52) {
            const long long d =
                std::max(0LL, (s + static_cast<long long>(level) - 52) - a.Round(tl[i]));
            if (d > 8) return false;
            sum += d;
        }
        return sum <= 32;
    });
}

template <class A> int IIC(A& a, const Values<A, 28>& l) {
    return Raise([&](int s) {
        long long sum = 0;
        for (auto [i, level] : kIIC0) {
            const long long d = std::max(0LL, a.Round(l[i] - a.Whole(level - s)));
            if (d > 8) return false;
            sum += d;
        }
        return sum <= 32;
    });
}

template <class A> int Lnw(A& a, const Values<A, 28>& l) {
    return Lower([&](int s) {
        typename A::T sum = 0;
        for (auto [i, level] : kLnw60)
            sum += std::max(typename A::T(0), l[i] - a.Whole(s + level - 60));
        return !a.Above(sum, 32);
    });
}

template <class A, size_t N>
std::pair<int, bool> Rw(A& a, const Values<A, N>& r,
                        const std::vector<std::pair<int, double>>& curve, int limit) {
    const auto deviation = [&](int s, int i, double level) {
        return a.Whole(s + level - 52) - r[i];
    };
    const int rw = Raise([&](int s) {
        typename A::T sum = 0;
        for (auto [i, level] : curve) sum += std::max(typename A::T(0), deviation(s, i, level));
        return !a.Above(sum, limit);
    });
    bool above8 = false;
    for (auto [i, level] : curve) above8 = a.Above(deviation(rw, i, level), 8) || above8;
    return {rw, above8};
}

// -10 lg sum 10^((K - R)/10) over the table's bands within [low, high].
template <size_t N>
Real Adaptation(const std::array<double, N>& r, const std::vector<Point>& table, double low,
                double high, const double (&centres)[N]) {
    Real sum = 0;
    for (const Point& p : table) {
        if (p.f < low || p.f > high) continue;
        const int i = Index({p}, centres)[0].first;
        sum += Power(p.level - Real(r[i]));
    }
    return -Db(sum);
}

// A value formed from decibel sums, rounded to an integer with halves to even. A value
// within 1e-9 dB of a half is taken as the half (the flat x.5 dB spectrum has an exact
// half as its level difference); one at the edge of that margin is marked uncertain.
int RoundMark(Real v, bool& uncertain) {
    const Real half = std::floor(v) + 0.5L;
    const Real off = std::fabs(v - half);
    if (std::fabs(off - 1e-9L) < 1e-11L) uncertain = true;
    if (off < 1e-9L) v = half;
    return static_cast<int>(std::nearbyint(v));
}

struct Airborne {
    int STC, OITC, Rw, C, Ctr, DnTAPink, DnTATraffic;
    bool above8;
};

template <class A>
Airborne RateAirborne(A& a, const Values<A, 28>& exact, const std::array<double, 28>& tl, int range,
                      bool& uncertain) {
    Airborne out{};
    out.STC = STC(a, exact);
    auto [rw, above8] = Rw(a, exact, kRw52, 32);
    out.Rw = rw;
    out.above8 = above8;
    const Range& rg = kRanges[range];
    out.C = RoundMark(Adaptation(tl, *rg.c, rg.low, rg.high, kThirds) - rw, uncertain);
    out.Ctr = RoundMark(Adaptation(tl, kCtr, rg.low, rg.high, kThirds) - rw, uncertain);
    Real oitc = 0;
    for (const Point& p : kOITCSource) oitc += Power(p.level + AWeight(p.f) - Real(tl[Third(p.f)]));
    out.OITC = RoundMark(100.14L - Db(oitc), uncertain);
    Real pinkS = 0, pinkR = 0, trafS = 0, trafR = 0;
    for (const Point& p : kTraffic) {
        const Real aw = AWeight(p.f), d = tl[Third(p.f)];
        pinkS += Power(aw + 100);
        pinkR += Power(aw + 100 - d);
        trafS += Power(aw + p.level);
        trafR += Power(aw + p.level - d);
    }
    out.DnTAPink = RoundMark(Db(pinkS) - Db(pinkR), uncertain);
    out.DnTATraffic = RoundMark(Db(trafS) - Db(trafR), uncertain);
    return out;
}

Real CI(const std::array<double, 28>& l, int lnw, int ciRange) {
    Real sum = 0;
    for (int i = 0; i < 28; ++i) {
        if (kThirds[i] >= (ciRange == 0 ? 100 : 50) && kThirds[i] <= 2500) sum += Power(l[i]);
    }
    return Db(sum) - 15 - lnw;
}

// Octave sums of three thirds: the mean transmission coefficient, the energetic sum.
std::array<Real, 11> OctavesTL(const std::array<double, 28>& r) {
    std::array<Real, 11> o{};
    for (int j = 2; j <= 8; ++j) {
        const int centre = Third(kOctaves[j]);
        Real tau = 0;
        for (int i = centre - 1; i <= centre + 1; ++i) tau += Power(-Real(r[i]));
        o[j] = -Db(tau / 3);
    }
    return o;
}
std::array<Real, 11> OctavesLevel(const std::array<double, 28>& l) {
    std::array<Real, 11> o{};
    for (int j = 2; j <= 8; ++j) {
        const int centre = Third(kOctaves[j]);
        Real e = 0;
        for (int i = centre - 1; i <= centre + 1; ++i) e += Power(l[i]);
        o[j] = Db(e);
    }
    return o;
}

// Noise criteria. Each row: the rating, then the levels by octave; a band's rating is
// read off the highest row at or below its level, interpolated to the next row; above
// the 200 dB row it is 75 and below the 0 dB row it gives nothing.
struct CriterionRow {
    double rating;
    std::vector<double> levels;
};
const std::vector<CriterionRow> kPNC = {
    {10, {0, 0, 0, 0, 0, 0, 0, 0, 0}},          {15, {58, 43, 35, 28, 21, 15, 10, 8, 8}},
    {20, {59, 46, 39, 32, 26, 20, 15, 13, 13}}, {25, {60, 49, 43, 37, 31, 25, 20, 18, 18}},
    {30, {61, 52, 46, 41, 35, 30, 25, 23, 23}}, {35, {62, 55, 50, 45, 40, 35, 30, 28, 28}},
    {40, {64, 59, 54, 50, 45, 40, 36, 33, 33}}, {45, {67, 63, 58, 54, 50, 45, 41, 38, 38}},
    {50, {70, 66, 62, 58, 54, 50, 46, 43, 43}}, {55, {73, 70, 66, 62, 59, 55, 51, 48, 48}},
    {60, {76, 73, 69, 66, 63, 59, 56, 53, 53}}, {65, {79, 76, 73, 70, 67, 64, 61, 58, 58}},
    {70, {84, 81, 78, 75, 72, 69, 66, 63, 63}}, {75, {200, 200, 200, 200, 200, 200, 200, 200, 200}},
};
const std::vector<CriterionRow> kNC = {
    {10, {0, 0, 0, 0, 0, 0, 0, 0}},         {15, {47, 36, 29, 22, 17, 14, 12, 11}},
    {20, {51, 40, 33, 26, 22, 19, 17, 16}}, {25, {54, 44, 37, 31, 27, 24, 22, 21}},
    {30, {57, 48, 41, 35, 31, 29, 28, 27}}, {35, {60, 52, 45, 40, 36, 34, 33, 32}},
    {40, {64, 56, 50, 45, 41, 39, 38, 37}}, {45, {67, 60, 54, 49, 46, 44, 43, 42}},
    {50, {71, 64, 58, 54, 51, 49, 48, 47}}, {55, {74, 67, 62, 58, 56, 54, 53, 52}},
    {60, {77, 71, 67, 63, 61, 59, 58, 57}}, {65, {80, 75, 71, 68, 66, 64, 63, 62}},
    {70, {81, 76, 72, 69, 67, 65, 64, 63}}, {75, {200, 200, 200, 200, 200, 200, 200, 200}},
};

std::pair<Real, bool> Criterion(const std::vector<CriterionRow>& rows,
                                const std::array<double, 11>& l, int firstOctave) {
    Real value = 0;
    for (size_t j = 0; j < rows[0].levels.size(); ++j) {
        const Real level = l[firstOctave + j];
        for (size_t r = rows.size(); r-- > 0;) {
            if (rows[r].levels[j] > level) continue;
            Real v = rows[r].rating;
            if (r + 1 < rows.size())
                v += 5 * (level - rows[r].levels[j]) / (rows[r + 1].levels[j] - rows[r].levels[j]);
            value = std::max(value, v);
            break;
        }
    }
    const bool inRange = value >= 15 && value <= 65;
    return {std::min<Real>(65, std::max<Real>(15, value)), inRange};
}

Real NR(const std::array<double, 11>& l) {
    const double a[] = {35.5, 22.0, 12.0, 4.8, 0, -3.5, -6.1};
    const double b[] = {0.790, 0.870, 0.930, 0.974, 1.000, 1.015, 1.025};
    Real best = -1e30L;
    for (int k = 0; k < 7; ++k) best = std::max(best, (l[k + 2] - Real(a[k])) / b[k]);
    return best;
}

Real OctaveA(const std::array<double, 11>& l) {
    const double w[] = {0, -39.4, -26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1, -6.6};
    Real sum = 0;
    for (int k = 0; k < 11; ++k)
        if (l[k] != 0) sum += Power(l[k] + w[k]);
    return sum > 0 ? Db(sum) : 0;
}

Real ThirdA(const std::array<double, 28>& l) {
    Real sum = 0;
    for (int i = 0; i < 28; ++i)
        if (l[i] != 0) sum += Power(l[i] + AWeight(kThirds[i]));
    return sum > 0 ? Db(sum) : 0;
}

} // namespace ref

namespace {

using sorvo::OctSpectrum;
using sorvo::spectrum;

std::string Describe(const spectrum& s) {
    std::ostringstream out;
    out.precision(17);
    for (double v : s) out << v << ' ';
    return out.str();
}

// Compares every rating of one spectrum, airborne and impact, with the reference.
// Returns false on the first disagreement (reported through gtest).
class Checker {
public:
    long long checked = 0, uncertain = 0, ties = 0, equalLimit = 0;

    template <class A>
    bool Check(const spectrum& s, const ref::Values<A, 28>& exact, int range, int ciRange,
               const ref::Values<A, 11>& exactOctaves, const OctSpectrum& octaves) {
        A a;
        bool unsure = false;
        const std::string what = Describe(s);
        bool same = true;
        const auto expectInt = [&](int engine, int reference, const char* name) {
            if (engine != reference) {
                ADD_FAILURE() << name << ": engine " << engine << ", reference " << reference
                              << " (range " << range << ") for " << what;
                same = false;
            }
        };
        const auto expectNear = [&](double engine, ref::Real reference, const char* name) {
            if (!(std::fabs(engine - static_cast<double>(reference)) <= 1e-9)) {
                ADD_FAILURE() << name << ": engine " << engine << ", reference "
                              << static_cast<double>(reference) << " for " << what;
                same = false;
            }
        };
        const std::array<double, 28>& d = s;

        const ref::Airborne air = ref::RateAirborne(a, exact, d, range, unsure);
        const auto [octRw, octAbove8] = ref::Rw(a, exactOctaves, ref::kRwOctave52, 10);
        const int iic = ref::IIC(a, exact);
        const int lnw = ref::Lnw(a, exact);
        const ref::Range& rg = ref::kRanges[range];
        const int octC = ref::RoundMark(
            ref::Adaptation(octaves, *rg.octC, rg.octLow, rg.octHigh, ref::kOctaves) - octRw,
            unsure);
        const int octCtr = ref::RoundMark(
            ref::Adaptation(octaves, ref::kOctCtr, rg.octLow, rg.octHigh, ref::kOctaves) - octRw,
            unsure);
        ties += a.ties;
        equalLimit += a.equalLimit;
        ++checked;
        if (unsure || a.uncertain) {
            ++uncertain;
            return true;
        }

        expectInt(sorvo::RateSTC(s), air.STC, "STC");
        expectInt(sorvo::RateOITC(s), air.OITC, "OITC");
        const sorvo::TRwRating rw = sorvo::RateRwCCtr(s, range);
        expectInt(rw.Rw, air.Rw, "Rw");
        expectInt(rw.C, air.C, "C");
        expectInt(rw.Ctr, air.Ctr, "Ctr");
        expectInt(rw.DeviationAbove8dB, air.above8, "deviation above 8 dB");
        const sorvo::TDnTARating dnta = sorvo::RateAWeightedReductions(s, 0);
        expectInt(dnta.DnTAPink, air.DnTAPink, "DnTA pink");
        expectInt(dnta.DnTATraffic, air.DnTATraffic, "DnTA traffic");
        const sorvo::TRwRating oct = sorvo::RateRwCCtrOctave(octaves, range);
        expectInt(oct.Rw, octRw, "octave Rw");
        expectInt(oct.C, octC, "octave C");
        expectInt(oct.Ctr, octCtr, "octave Ctr");
        expectInt(oct.DeviationAbove8dB, octAbove8, "octave deviation above 8 dB");
        expectInt(sorvo::RateIIC(s), iic, "IIC");
        expectInt(sorvo::RateLnw(s), lnw, "Ln,w");
        expectNear(sorvo::ImpactCI(s, lnw, ciRange), ref::CI(d, lnw, ciRange), "CI");

        // Octave conversions, then the noise criteria of the octave levels (entries 1 and
        // 9, 31.5 Hz and 8 kHz, are taken from the octave spectrum given).
        OctSpectrum tlOct = octaves, levelOct = octaves;
        sorvo::ThirdsToOctavesTL(s, tlOct);
        sorvo::ThirdsToOctavesLevel(s, levelOct);
        const auto refTL = ref::OctavesTL(d), refLevel = ref::OctavesLevel(d);
        for (int j = 2; j <= 8; ++j) {
            expectNear(tlOct[j], refTL[j], "octave TL");
            expectNear(levelOct[j], refLevel[j], "octave level");
        }
        const std::array<double, 11>& lo = levelOct;
        const auto nc = ref::Criterion(ref::kNC, lo, 2);
        const auto pnc = ref::Criterion(ref::kPNC, lo, 1);
        const sorvo::TCriterionRating eNC = sorvo::RateNC(levelOct);
        const sorvo::TCriterionRating ePNC = sorvo::RatePNC(levelOct);
        expectNear(eNC.Value, nc.first, "NC");
        expectInt(eNC.InRange, nc.second, "NC in range");
        expectNear(ePNC.Value, pnc.first, "PNC");
        expectInt(ePNC.InRange, pnc.second, "PNC in range");
        const sorvo::TCriterionRating eNR = sorvo::RateNR(levelOct);
        expectNear(eNR.Value, ref::NR(lo), "NR");
        expectInt(eNR.InRange, true, "NR in range");
        expectNear(sorvo::OctaveALevel(octaves), ref::OctaveA(octaves), "octave A level");
        expectNear(sorvo::ThirdOctaveALevel(s), ref::ThirdA(d), "A level");
        return same;
    }
};

// Spectra on a grid of `step` hundredths of a dB: the engine gets n/100, the reference
// the whole hundredths n.
struct Quantised {
    std::array<long long, 28> thirds{};
    std::array<long long, 11> octaves{};

    spectrum Thirds() const {
        spectrum s{};
        for (int i = 0; i < 28; ++i) s[i] = static_cast<double>(thirds[i]) / 100;
        return s;
    }
    OctSpectrum Octaves() const {
        OctSpectrum o{};
        for (int j = 0; j < 11; ++j) o[j] = static_cast<double>(octaves[j]) / 100;
        return o;
    }
};

class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    long long Int(long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(rng_);
    }
    double Real(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }

    // One of four shapes, in multiples of `step` hundredths: independent bands; a rising
    // spectrum with noise; a spectrum hugging an airborne or impact contour (deviations
    // of a few dB, so the stopping rules meet their limits and ties); a contour position
    // with deficits that sum to exactly 32.0 dB, or 0.1 dB either side.
    Quantised Next(long long step, int shape) {
        Quantised q;
        const auto grid = [&](long long hundredths) { return hundredths / step * step; };
        switch (shape) {
        case 0:
            for (auto& v : q.thirds) v = grid(Int(0, 9000));
            for (auto& v : q.octaves) v = grid(Int(0, 9000));
            break;
        case 1: {
            long long level = Int(0, 5000);
            const long long slope = Int(0, 600);
            for (auto& v : q.thirds) {
                v = grid(level + Int(-300, 300));
                level += slope / 2;
            }
            level = Int(0, 5000);
            for (auto& v : q.octaves) {
                v = grid(level + Int(-300, 300));
                level += slope * 3 / 2;
            }
            break;
        }
        case 2: {
            // One of the four contours at a random position, each band a little off it
            // (airborne bands mostly below, impact bands mostly above).
            const int which = static_cast<int>(Int(0, 3));
            const auto& curve = which == 0   ? ref::kSTC52
                                : which == 1 ? ref::kRw52
                                : which == 2 ? ref::kIIC0
                                             : ref::kLnw60;
            const long long position = Int(20, 80);
            const long long spread = std::array<long long, 3>{100, 300, 600}[Int(0, 2)];
            for (auto& v : q.thirds) v = grid(position * 100 + Int(-1000, 1000));
            for (auto [i, level] : curve) {
                const long long off = grid(Int(-spread, spread / 2));
                const long long whole = static_cast<long long>(level);
                switch (which) {
                case 0:
                    q.thirds[i] = (position + whole - 52) * 100 + off;
                    break;
                case 1:
                    q.thirds[i] = (position + whole - 52) * 100 + off;
                    break;
                case 2:
                    q.thirds[i] = (whole - position) * 100 - off;
                    break;
                default:
                    q.thirds[i] = (position + whole - 60) * 100 - off;
                    break;
                }
            }
            for (auto& v : q.octaves) v = grid(position * 100 + Int(-1000, 1000));
            for (auto [j, level] : ref::kRwOctave52)
                q.octaves[j] = position * 100 + static_cast<long long>(level - 52) * 100 +
                               grid(Int(-spread, spread / 2));
            break;
        }
        default: {
            const long long position = Int(20, 80);
            const long long total = 3200 + (Int(0, 2) - 1) * 10; // 31.9, 32.0 or 32.1 dB
            for (auto& v : q.thirds) v = grid(position * 100 + Int(-1000, 1000));
            std::array<long long, 16> deficit{}; // tenths of a dB, whatever the grid
            for (long long left = total; left > 0;) {
                const long long part = std::min(left, Int(1, 80) * 10);
                deficit[static_cast<size_t>(Int(0, 15))] += part;
                left -= part;
            }
            const bool impact = Int(0, 1) == 1;
            const auto& curve = impact ? ref::kLnw60 : ref::kRw52;
            const double centre = impact ? 60 : 52;
            int k = 0;
            for (auto [i, level] : curve)
                q.thirds[i] = position * 100 + static_cast<long long>(level - centre) * 100 +
                              (impact ? deficit[k++] : -deficit[k++]);
            for (auto& v : q.octaves) v = grid(position * 100 + Int(-1000, 1000));
            break;
        }
        }
        return q;
    }

private:
    std::mt19937_64 rng_;
};

} // namespace

TEST(RatingsAgainstReference, SpectraOnDecibelGrids) {
    Checker checker;
    Generator gen(20240611);
    int failures = 0;
    for (long long step : {50LL, 10LL, 1LL}) {
        for (int n = 0; n < 1600 && failures < 5; ++n) {
            const Quantised q = gen.Next(step, n % 4);
            const int range = static_cast<int>(gen.Int(0, 4));
            const int ciRange = static_cast<int>(gen.Int(0, 1));
            if (!checker.Check<ref::Exact>(q.Thirds(), q.thirds, range, ciRange, q.octaves,
                                           q.Octaves()))
                ++failures;
        }
    }
    EXPECT_EQ(checker.checked, 3 * 1600);
    // Exact arithmetic is never unsure, and the spectra meet the ties they are made for.
    EXPECT_EQ(checker.uncertain, 0);
    EXPECT_GT(checker.ties, 1000);
    EXPECT_GT(checker.equalLimit, 100);
}

TEST(RatingsAgainstReference, ContinuousSpectra) {
    Checker checker;
    Generator gen(7);
    int failures = 0;
    for (int n = 0; n < 3000 && failures < 5; ++n) {
        spectrum s{};
        OctSpectrum o{};
        ref::Values<ref::Wide, 28> wide{};
        ref::Values<ref::Wide, 11> wideOct{};
        // Independent bands, or a rising spectrum with noise.
        const bool rising = n % 2 == 1;
        const double base = gen.Real(-10, 60), slope = gen.Real(0, 4);
        for (int i = 0; i < 28; ++i) {
            s[i] = rising ? base + slope * i + gen.Real(-4, 4) : gen.Real(-10, 110);
            wide[i] = s[i];
        }
        for (int j = 0; j < 11; ++j) {
            o[j] = rising ? base + 3 * slope * j + gen.Real(-4, 4) : gen.Real(-10, 110);
            wideOct[j] = o[j];
        }
        if (!checker.Check<ref::Wide>(s, wide, static_cast<int>(gen.Int(0, 4)),
                                      static_cast<int>(gen.Int(0, 1)), wideOct, o))
            ++failures;
    }
    EXPECT_EQ(checker.checked, 3000);
    EXPECT_LE(checker.uncertain, 3);
}

TEST(RatingsAgainstReference, CraftedTies) {
    // Flat spectra at every half decibel, and every band of a contour-hugging spectrum in
    // turn at x.5 dB.
    Checker checker;
    const auto run = [&](const std::array<long long, 28>& thirds) {
        Quantised q;
        q.thirds = thirds;
        for (int j = 0; j < 11; ++j) q.octaves[j] = thirds[static_cast<size_t>(3 * j) % 28];
        for (int range = 0; range < 5; ++range)
            checker.Check<ref::Exact>(q.Thirds(), q.thirds, range, range % 2, q.octaves,
                                      q.Octaves());
    };
    for (long long level = -550; level <= 9050; level += 100) {
        std::array<long long, 28> flat{};
        flat.fill(level);
        run(flat);
    }
    // Every contour band 1.5 dB below the STC contour (each rounds to even, one or two dB
    // short), and one band at a time 8.5 dB below: its rounding decides the 8 dB rule.
    for (long long position = 30; position <= 70; ++position) {
        for (auto [band, unused] : ref::kSTC52) {
            std::array<long long, 28> s{};
            s.fill(position * 100);
            for (auto [i, level] : ref::kSTC52)
                s[i] = (position + static_cast<long long>(level) - 52) * 100 - 150;
            s[band] -= 700;
            run(s);
        }
    }
    EXPECT_EQ(checker.uncertain, 0);
    EXPECT_GT(checker.ties, 100);
}
