/*
 * Turns a double into decimal digits with a power of ten, rounds those digits as characters and
 * lays them out as fixed or scientific text. Parsing goes the other way: it checks the grammar by
 * hand and leaves the conversion to from_chars. The exact forms join both directions: they parse
 * their own text and fall back to the shortest round-trip digits when the value has changed. No
 * state is kept between calls.
 */
#include "numtext.h"

#include "boundedtext.h"
#include "numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sorvo {

namespace {

// Starting from fifteen digits hides the binary error: 1.005 is held as 1.00499999999999989...,
// becomes the digits 1005 and zeros, and so rounds to 1.01 at two decimals.
constexpr int kMaxDigits = 15;

// Decimal digits of |v| rounded half away from zero to `n` significant digits, starting
// from its fifteen-digit representation. `exp10` is the power of ten of the first digit.
struct Decimal {
    std::string digits; // without leading zeros; "" means zero
    // The first digit counts 10^exp10: 1500 is "15" with 3, and 0.05 is "5" with -2.
    int exp10 = 0;
    bool negative = false;
};

Decimal ToDecimal(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0.0) return d;
    // The same digits as printf's "%.14e" (the exact binary value correctly rounded).
    char buf[40];
    const auto r =
        std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, kMaxDigits - 1);
    *r.ptr = '\0';
    // buf: d.dddddddddddddde[+-]XX
    d.digits.push_back(buf[0]);
    // Thirteen or more decimals are requested, so buf[1] is the point and can be skipped
    // unchecked.
    const char* p = buf + 2;
    while (*p && *p != 'e') d.digits.push_back(*p++);
    d.exp10 = std::atoi(p + 1);
    return d;
}

// Keep n significant digits (n may be <= 0), rounding half away from zero.
void RoundDigits(Decimal& d, int n) {
    if (d.digits.empty()) return;
    // The rounding place lies more than one power above the first digit, so the value is under a
    // tenth of that place and cannot round up: 0.0006 to two decimals gives n = -1 and zero.
    if (n < 0) {
        d.digits.clear();
        d.exp10 = 0;
        return;
    }
    // Clamping keeps the resize below from adding characters and means that no digit is looked at
    // past the end.
    if (n >= static_cast<int>(d.digits.size())) n = static_cast<int>(d.digits.size());
    const bool up =
        n < static_cast<int>(d.digits.size()) && d.digits[static_cast<size_t>(n)] >= '5';
    d.digits.resize(static_cast<size_t>(n));
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // Every kept digit was 9, or none was kept. 9.96 to two digits goes from "99" to "00"
            // to "100" with the exponent raised to 1, which is 10; 0.006 to two decimals keeps no
            // digit and becomes "1" at 10^-2, which is 0.01.
            d.digits.insert(d.digits.begin(), '1');
            d.exp10 += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp10 = 0;
}

char DigitAt(const Decimal& d, int power) {
    // Digit of the given power of ten.
    const int idx = d.exp10 - power;
    // Places outside the stored digits read as zero, which supplies both the final zeros of 1500
    // and the leading ones of 0.05.
    if (idx < 0 || idx >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(idx)];
}

// Needs at least one digit; both callers handle zero before they get here.
std::string Scientific(const Decimal& d, char sep) {
    std::string s;
    if (d.negative) s += '-';
    s += d.digits[0];
    if (d.digits.size() > 1) {
        s += sep;
        s.append(d.digits, 1, std::string::npos);
    }
    s += 'E';
    s += FormatInt(d.exp10);
    return s;
}

// Cuts at `decimals` without rounding, so the caller must round first or ask for enough decimals.
std::string FixedFromDecimal(const Decimal& d, int decimals, char sep) {
    std::string s;
    // A negative value that rounded to nothing loses its sign: -0.001 to two decimals is "0.00".
    if (d.negative && !d.digits.empty()) s += '-';
    if (d.digits.empty() || d.exp10 < 0) {
        s += '0';
    } else {
        for (int p = d.exp10; p >= 0; --p) s += DigitAt(d, p);
    }
    if (decimals > 0) {
        s += sep;
        for (int p = -1; p >= -decimals; --p) s += d.digits.empty() ? '0' : DigitAt(d, p);
    }
    return s;
}

} // namespace

std::string FormatGeneral(double value, int precision, char sep) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (precision < 1) precision = 1;
    if (precision > kMaxDigits) precision = kMaxDigits;
    Decimal d = ToDecimal(value);
    RoundDigits(d, precision);
    if (d.digits.empty()) return "0";
    // Measured after rounding, since a carry can add an integer digit: 999.6 to three digits
    // becomes 1000, which needs four and is written "1E3".
    const int intDigits = d.exp10 + 1;
    const bool tiny = d.exp10 < -5; // below 1e-5 after rounding
    if (intDigits > precision || tiny) return Scientific(d, sep);
    // Decimals are the digits left after the integer part: 12.5 has 3 - 2 = 1, 0.05 has 1 - (-1) =
    // 2, and 1500 has 2 - 4, taken as 0.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - intDigits);
    return FixedFromDecimal(d, decimals, sep);
}

std::string FormatFixed(double value, int precision, int decimals, char sep) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (precision < 1) precision = 1;
    if (precision > kMaxDigits) precision = kMaxDigits;
    if (decimals < 0) decimals = 0;
    Decimal d = ToDecimal(value);
    if (!d.digits.empty() && d.exp10 + 1 > precision) return FormatGeneral(value, precision, sep);
    // Significant digits kept: limited by the precision and by the decimals.
    if (!d.digits.empty()) RoundDigits(d, std::min(precision, d.exp10 + 1 + decimals));
    // Digits given up to the precision come back as zeros: 12.34 with precision 3 and two decimals
    // is "12.30".
    return FixedFromDecimal(d, decimals, sep);
}

std::string FormatExponent(double value, int precision, int expDigits, char sep) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (precision < 1) precision = 1;
    if (precision > kMaxDigits) precision = kMaxDigits;
    Decimal d = ToDecimal(value);
    RoundDigits(d, precision);
    std::string s;
    if (d.negative && !d.digits.empty()) s += '-';
    std::string digits = d.digits.empty() ? "0" : d.digits;
    // Rounding removed the final zeros, so they are put back up to the precision: 1000 with 3 and
    // 2 goes from "1" to "100" and is written "1.00E+03".
    digits.resize(static_cast<size_t>(precision), '0');
    s += digits[0];
    if (precision > 1) {
        s += sep;
        s.append(digits, 1, std::string::npos);
    }
    s += 'E';
    s += d.exp10 < 0 ? '-' : '+';
    std::string e = FormatInt(d.exp10 < 0 ? -d.exp10 : d.exp10);
    if (static_cast<int>(e.size()) < expDigits)
        e.insert(0, static_cast<size_t>(expDigits) - e.size(), '0');
    return s + e;
}

std::optional<double> TryParseFloat(std::string_view text, char sep) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    // A line end after the number is not part of it: one cell pasted from a spreadsheet
    // arrives as "30\r\n".
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
    std::string_view t = text.substr(b, e - b);
    auto digit = [&](size_t at) { return at < t.size() && t[at] >= '0' && t[at] <= '9'; };
    size_t i = 0;
    const bool plus = !t.empty() && t[0] == '+';
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) ++i;
    // Counted on both sides of the separator, so "5." and ".5" pass while a lone separator or sign
    // fails. Words such as "inf" or "nan", which from_chars would accept, fail here too.
    int mantissaDigits = 0;
    for (; digit(i); ++i) ++mantissaDigits;
    size_t sepAt = std::string_view::npos;
    if (i < t.size() && t[i] == sep) {
        sepAt = i++;
        for (; digit(i); ++i) ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        int expDigits = 0;
        for (; digit(i); ++i) ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // from_chars takes the text as it stands, but for a leading '+' and a separator other
    // than '.'.
    std::string norm;
    if (plus) {
        t.remove_prefix(1);
        // Dropping the plus moves the text one place left, and the separator's index has to
        // follow.
        if (sepAt != std::string_view::npos) --sepAt;
    }
    if (sepAt != std::string_view::npos && sep != '.') {
        norm.assign(t);
        norm[sepAt] = '.';
        // The view now points into `norm`, which must therefore live until the conversion is done.
        t = norm;
    }
    double v = 0.0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // A number too large for a double, such as 1e999, is refused here rather than returned as
    // infinity.
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string FormatShortest(double value, int decimals, char sep) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (decimals < 0) decimals = 0;
    // The shortest digits that convert back to the same binary value (at most 17).
    char buf[40];
    const auto r =
        std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
    *r.ptr = '\0';
    Decimal d;
    d.negative = std::signbit(value);
    if (value != 0.0) {
        d.digits.push_back(buf[0]);
        const char* p = buf + 1;
        // A single digit is written without a point ("1e+01"), so the point is skipped only when
        // it is there.
        if (*p == '.') ++p;
        while (*p && *p != 'e') d.digits.push_back(*p++);
        d.exp10 = std::atoi(p + 1);
        while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    }
    if (!d.digits.empty() && (d.exp10 < -5 || d.exp10 >= 17)) return Scientific(d, sep);
    // Can be negative, as for 100 with 1 - 3 = -2; the caller's `decimals` then decides.
    const int fraction = static_cast<int>(d.digits.size()) - (d.exp10 + 1);
    return FixedFromDecimal(d, std::max(decimals, fraction), sep);
}

namespace {
// 0.1234 in general form with precision 3 reads back as 0.123, so the shortest text "0.1234" is
// returned instead. NaN and infinities do not parse and get the same words from FormatShortest.
std::string Exact(std::string text, double value, int decimals, char sep) {
    const std::optional<double> back = TryParseFloat(text, sep);
    if (back && *back == value) return text;
    return FormatShortest(value, decimals, sep);
}
} // namespace

std::string FormatFixedExact(double value, int precision, int decimals, char sep) {
    return Exact(FormatFixed(value, precision, decimals, sep), value, decimals, sep);
}

std::string FormatGeneralExact(double value, int precision, char sep) {
    return Exact(FormatGeneral(value, precision, sep), value, 0, sep);
}

double RoundToDigits(double value, int precision) {
    if (!std::isfinite(value)) return value;
    // Written and read with the same fixed separator, so the user's number format has no
    // influence.
    return ParseFloat(FormatGeneral(value, precision, '.'), '.');
}

std::string FormatShortest15(double value, int decimals, char sep) {
    return FormatShortest(RoundToDigits(value, 15), decimals, sep);
}

double ParseFloat(std::string_view text, char sep) {
    if (auto v = TryParseFloat(text, sep)) return *v;
    throw ConvertError("'" + ShortValue(text) + "' is not a valid floating point value");
}

// A text holding both separators fails both attempts. A single comma is a decimal one, never a
// thousands mark: "1,234" is 1.234.
double ParseFloatAnySep(std::string_view text) {
    if (auto v = TryParseFloat(text, '.')) return *v;
    if (auto v = TryParseFloat(text, ',')) return *v;
    throw ConvertError("'" + ShortValue(text) + "' is not a valid floating point value");
}

std::string FormatInt(long long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", value); // integers need no rounding rule
    return buf;
}

// Width counts bytes, so a character that takes several bytes in UTF-8 gets less padding than it
// appears to need.
std::string PadLeft(std::string_view text, int width) {
    std::string s;
    if (static_cast<int>(text.size()) < width)
        s.assign(static_cast<size_t>(width) - text.size(), ' ');
    s += text;
    return s;
}

} // namespace sorvo
