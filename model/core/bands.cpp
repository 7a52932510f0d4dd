/*
 * Supplies the frequency tables and labels, turns a frequency into an index of BandCentres, and
 * parses integers and version texts. The index functions rest on one-third-octave centres lying
 * ten to a decade, with index 0 at 20 Hz. Input that can't be converted throws: CalcError from the
 * frequency functions, ConvertError from the parsers.
 */
#include "bands.h"

#include "boundedtext.h"
#include "numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sorvo {

const std::array<double, kBandCount> BandCentres = {
    20,  25,  31.5, 40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,
    500, 630, 800,  1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};

const std::array<double, kOctaveCount> OctaveCentres = {16,   31.5, 63,   125,  250,  500,
                                                        1000, 2000, 4000, 8000, 16000};

const std::array<const char*, kOctaveCount> OctaveLabels = {
    "16", "31.", "63", "125", "250", "500", " 1k", " 2k", " 4k", " 8k", "16k"};

namespace {
// Three bands below 20 Hz come first, so band i has its label at i + 3: -3 gives "10" and 0 gives
// "20".
constexpr std::array<const char*, kBandCount + 3> kBandLabels = {
    "10",  "12.5", "16",  "20",   "25",  "31.5", "40",  "50",  "63",  "80", "100",
    "125", "160",  "200", "250",  "315", "400",  "500", "630", "800", "1k", "1k25",
    "1k6", "2k",   "2k5", "3k15", "4k",  "5k",   "6k3", "8k",  "10k"};

std::array<double, kFineCount> MakeFine() {
    std::array<double, kFineCount> a{};
    for (int k = 0; k < kFineCount; ++k) {
        // Forty steps to a decade: k = 1 gives 21.185, stored as 21.2, and k = 40 gives 200.
        const double f = 20.0 * std::pow(10.0, k / 40.0);
        // One decimal, halves to even like the rest of the numeric rounding.
        a[k] = static_cast<double>(RoundHalfEven(f * 10.0)) / 10.0;
    }
    return a;
}
} // namespace

// Filled by a call at start-up, so initialisers of globals in other source files can't rely on it.
const std::array<double, kFineCount> FineFrequencies = MakeFine();

std::string_view BandLabel(int i) {
    if (i < -3 || i >= kBandCount) return {};
    return kBandLabels[static_cast<size_t>(i + 3)];
}

int ClampInt(int value, int lo, int hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

// NaN fails both comparisons and comes back unchanged.
double ClampReal(double value, double lo, double hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

double MaxReal(double a, double b) {
    return a > b ? a : b;
}

int FreqToBandIndexRaw(double f) {
    // Written as a negation so that NaN throws as well as zero and negatives.
    if (!(f > 0.0)) throw CalcError(kInvalidFloatOp);
    // 1000 Hz gives 30 - 13 = 17, the index of 1000 in BandCentres.
    return RoundInt(10.0 * std::log10(f) - 13.0);
}

int FreqToBandIndex(double f) {
    // The lower bound is 1, so 20 Hz lands in the 25 Hz band.
    return ClampInt(FreqToBandIndexRaw(f), 1, 27);
}

int StrToIntStrict(std::string_view s) {
    // Leading blanks are allowed, as in the platform's conversion; trailing ones are not.
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    std::string_view t = s.substr(b);
    bool neg = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        neg = t[0] == '-';
        t.remove_prefix(1);
    }
    // Nine digits at most, leading zeros included, keep v within a 32-bit int; a lone sign is
    // rejected here too.
    if (t.empty() || t.size() > 9)
        throw ConvertError("'" + ShortValue(s) + "' is not a valid integer value");
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            throw ConvertError("'" + ShortValue(s) + "' is not a valid integer value");
        v = v * 10 + (c - '0');
    }
    return neg ? -v : v;
}

namespace {
std::string_view CharAt(std::string_view s, size_t oneBased) {
    // A position past the end yields an empty view, which StrToIntStrict rejects, so a too short
    // version text throws.
    return oneBased >= 1 && oneBased <= s.size() ? s.substr(oneBased - 1, 1) : std::string_view{};
}
} // namespace

int VersionToNumber(std::string_view versionText) {
    // Reads the first and third characters only: "2.5" gives 25.
    return StrToIntStrict(CharAt(versionText, 1)) * 10 + StrToIntStrict(CharAt(versionText, 3));
}

int VersionBuildToNumber(std::string_view versionText, std::string_view buildText) {
    std::string_view build = buildText.substr(0, std::min<size_t>(3, buildText.size()));
    // A blank build counts as 0; version "2.5" with build "37" gives 2537.
    if (build.find_first_not_of(' ') == std::string_view::npos) build = "0";
    return StrToIntStrict(CharAt(versionText, 1)) * 1000 +
           StrToIntStrict(CharAt(versionText, 3)) * 100 + StrToIntStrict(build);
}

std::string CommaToPoint(std::string s) {
    if (auto p = s.find(','); p != std::string::npos) s[p] = '.';
    return s;
}

} // namespace sorvo
