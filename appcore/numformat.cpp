/*
 * Converts numbers to QString texts and typed texts back to numbers through the std::string
 * formatters and parsers. The length, area and faithful forms try a plain text first and fall back
 * to the general form when it loses too much. Length and faithful forms judge that by reading
 * their own text back, so both directions must use the same separator.
 */
#include "numformat.h"

#include "numtext.h"
#include "units.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

QString FixedText(double value, int decimals, char sep, int precision) {
    // FormatFixed takes precision before decimals, the reverse of this signature.
    return QString::fromStdString(FormatFixed(value, precision, decimals, sep));
}

QString GeneralText(double value, int precision, char sep) {
    return QString::fromStdString(FormatGeneral(value, precision, sep));
}

QString LengthFixedText(double value, int decimals, char sep, int precision) {
    const QString fixed = FixedText(value, decimals, sep, precision);
    double back = 0;
    if (value > 0 && (!TryPlainRead(fixed, sep, back) || back <= 0))
        return GeneralText(value, 3, sep);
    return fixed;
}

QString AreaFixedText(double value, int decimals, char sep, int digits) {
    const QString fixed = FixedText(value, decimals, sep);
    // Zero must leave here, before its logarithm is taken.
    if (!(value != 0 && std::fabs(value) < 1)) return fixed;
    // The significant digits the fixed text keeps: its decimals after the value's first digit.
    const double kept = decimals + std::floor(std::log10(std::fabs(value))) + 1;
    // With 5 decimals, 0.0000785 has floor(log10) = -5 and keeps 5 - 5 + 1 = 1 digit, so three
    // digits need the general form.
    if (kept >= digits) return fixed;
    return GeneralText(value, digits, sep);
}

namespace {

bool ReadsBackAs(const QString& text, double value, char sep) {
    double back = 0;
    if (!TryPlainRead(text, sep, back)) return false;
    // The tolerance is relative, so a zero value must read back as exactly 0.
    return std::fabs(back - value) <= 1e-12 * std::fabs(value);
}

} // namespace

QString FaithfulGeneralText(double value, int precision, char sep) {
    for (int p = std::max(1, precision); p < 15; ++p) {
        const QString text = GeneralText(value, p, sep);
        if (ReadsBackAs(text, value, sep)) return text;
    }
    // Fifteen digits are returned without a read-back check.
    return GeneralText(value, 15, sep);
}

QString FaithfulFixedText(double value, int decimals, char sep, int precision) {
    const QString fixed = FixedText(value, decimals, sep, precision);
    if (ReadsBackAs(fixed, value, sep)) return fixed;
    // The search restarts at three digits, whatever `precision` was: 12.345 fails with two
    // decimals and returns at five digits.
    return FaithfulGeneralText(value, 3, sep);
}

QString IntText(long long value) {
    return QString::fromStdString(FormatInt(value));
}

QString WithoutTrailingLineEnds(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 &&
           (text.at(end - 1) == QLatin1Char('\r') || text.at(end - 1) == QLatin1Char('\n')))
        --end;
    return text.left(end);
}

double PlainRead(const QString& text, char sep) {
    return ParseFloat(text.toStdString(), sep);
}

double LengthRead(const QString& text, char sep) {
    return ParseLengthText(text.toStdString(), sep);
}

bool TryPlainRead(const QString& text, char sep, double& value) {
    const auto v = TryParseFloat(text.toStdString(), sep);
    if (!v) return false;
    // Written on success only; a failed read leaves the caller's value untouched.
    value = *v;
    return true;
}

} // namespace sorvo
