/*
 * Reads a whole stream as text, cuts it into tokens at blanks, parses each token as a number and
 * writes the numbers into consecutive shown bands of a zeroed spectrum. A read failure, a
 * malformed token and a wrong count all surface as UsageError.
 */
#include "spectruminput.h"

#include "commands.h"
#include "numeric.h"
#include "numtext.h"

#include <istream>
#include <iterator>
#include <string>
#include <vector>

namespace sorvo::cli {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

spectrum ReadShownBands(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw UsageError("cannot read standard input");
    constexpr int kCount = kLastShownBand - kFirstShownBand + 1;
    std::vector<double> values;
    for (size_t i = 0; i < text.size();) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        // The token is the half-open range from i to end, so a last token without a trailing blank
        // simply stops at the end of the text.
        size_t end = i;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        try {
            values.push_back(ParseFloat(std::string_view(text).substr(i, end - i), '.'));
        } catch (const ConvertError& e) {
            throw UsageError(e.what());
        }
        i = end;
    }
    // Counted after parsing, so a malformed token is reported before a wrong count; empty input
    // arrives here with 0 values and fails.
    if (values.size() != static_cast<size_t>(kCount)) {
        throw UsageError("expected " + FormatInt(kCount) +
                         " numbers (one-third octaves 50 Hz to 5 kHz) on standard input, got " +
                         FormatInt(static_cast<long long>(values.size())));
    }
    spectrum s{};
    for (int k = 0; k < kCount; ++k) s[kFirstShownBand + k] = values[static_cast<size_t>(k)];
    return s;
}

} // namespace sorvo::cli
