/*
 * Supplies the unit systems' factors, labels and defaults, and reads lengths typed as decimals or
 * fractions. ParseLengthText does no unit conversion: the number comes back in the unit it was
 * typed in, and dividing by LengthFactor is left to the caller.
 */
#include "units.h"

#include "numeric.h"
#include "numtext.h"

namespace sorvo {

TUnitSystem SetUnitSystem(std::uint8_t unitsOfMeasurement, const TUnitSystem& current) {
    // `current` shows through only for an unknown code, as both known systems overwrite every
    // field. A field added to TUnitSystem needs a line in the inches branch too, or it would carry
    // over from `current`.
    TUnitSystem u = current;
    u.DecibelLabel = "(dB)";
    if (unitsOfMeasurement == static_cast<std::uint8_t>(Units::mm)) {
        u = TUnitSystem{};
    } else if (unitsOfMeasurement == static_cast<std::uint8_t>(Units::inches)) {
        u.System = Units::inches;
        u.LengthFactor = 39.37;
        u.SurfaceMassFactor = 0.2048161;
        u.DensityFactor = 0.06242796;
        u.ModulusFactor = 0.1450377;
        u.MetreFactor = 3.2808;
        u.VolumeFactor = 35.3147;
        // The model value is in mm/hr, so 25.4 shows as 1 in/hr.
        u.RainRateFactor = 1.0 / 25.4;
        u.SpeedFactor = 39.37 / 12.0;
        u.DisplayDecimals = 2;
        u.ThicknessLabel = "(in)";
        u.ThicknessUnitText = " in ";
        u.SurfaceMassLabel = " lb/ft2";
        u.DensityLabel = " (lbs/ft3)";
        u.VolumeLabel = " ft3";
        u.AreaLabel = " ft2";
        u.FcMLabel = "fc.m (Hz.lbs/ft2)";
        u.FcMUnitLabel = "(Hz.lbs/ft2)";
        u.ModulusLabel = "(psi)*10^6";
        u.MetreLabel = " ft";
        u.RainRateLabel = "in/hr";
        u.SpeedLabel = "ft/s";
        u.StressLabel = "(psi)*10^3";
        u.FlowResistivityLabel = "Rayl/m";
    }
    return u;
}

TUnitDefaults UnitDefaults(Units units) {
    // In inches these are 4, 2, 1/2, 16 and 18.
    if (units == Units::inches) return TUnitDefaults{0.1016, 0.0508, 0.0127, 0.4064, 0.4572};
    return TUnitDefaults{};
}

namespace {
// Strips blanks only; a tab stays and reaches the number parser.
std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}
} // namespace

double ParseLengthText(std::string_view text, char sep) {
    const std::string_view s = Trim(text);
    const size_t blank = s.find(' ');
    const size_t slash = s.find('/');
    if (slash == std::string_view::npos) {
        // A plain number; an inner blank without a fraction fails the strict parse.
        return ParseFloat(s, sep);
    }
    // For "1 1/2" the blank is at 1 and the slash at 3, which gives whole "1", numerator "1" and
    // denominator "2".
    if (blank != std::string_view::npos && blank < slash) {
        const std::string_view wholeText = s.substr(0, blank);
        const double whole = ParseFloat(wholeText, sep);
        const double num = ParseFloat(s.substr(blank + 1, slash - blank - 1), sep);
        const double den = ParseFloat(s.substr(slash + 1), sep);
        const double frac = CheckedDiv(num, den);
        // The sign of the whole part applies to the fraction too.
        const bool negative = !wholeText.empty() && wholeText.front() == '-';
        // The sign comes from the text because a whole part of "-0" is not less than zero: "-0
        // 1/2" must give -0.5.
        return negative ? whole - frac : whole + frac;
    }
    const double num = ParseFloat(s.substr(0, slash), sep);
    const double den = ParseFloat(s.substr(slash + 1), sep);
    return CheckedDiv(num, den);
}

// A name such as 1/2" Plywood becomes "Plywood", while "12.5mm Board" keeps "mm Board". A text
// made up entirely of these characters comes back empty.
std::string TrimLeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '"' || c == '.' || c == '/' || (c >= '0' && c <= '9')) {
            ++i;
        } else {
            break;
        }
    }
    return std::string(text.substr(i));
}

} // namespace sorvo
