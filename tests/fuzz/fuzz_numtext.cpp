// Numbers as text: the strict parses accept a number or say why not; a number formatted in
// the general form with 15 digits parses back to itself within those digits.
#include "bands.h"
#include "numeric.h"
#include "numtext.h"
#include "units.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace sorvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char sep : {'.', ','}) {
        try {
            const double v = ParseFloat(text, sep);
            if (!std::isfinite(v)) std::abort();
            const double back = ParseFloat(FormatGeneral(v, 15, sep), sep);
            if (std::fabs(back - v) > 1e-14 * std::fabs(v)) std::abort();
            for (int decimals : {0, 1, 3, 5}) FormatFixed(v, 15, decimals, sep);
        } catch (const ConvertError&) {
        }
        try {
            const double v = ParseLengthText(text, sep);
            if (!std::isfinite(v)) std::abort();
        } catch (const ConvertError&) {
        } catch (const CalcError&) {
        }
    }
    try {
        StrToIntStrict(text);
    } catch (const ConvertError&) {
    }
    return 0;
}
