// The one place where numbers become text and text becomes numbers. The decimal separator
// is always passed in by the caller (the user's number format for windows and project
// files, '.' for the library lists); nothing here reads a global locale.
//
// Formatting rounds halves away from zero in the decimal digits of the value as it is
// shown with fifteen significant digits (1.625 to two decimals is "1.63", 12.5 to two
// significant digits is "13"). This deliberately differs from printf.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvo {

// Fixed notation: at most `precision` significant digits, exactly `decimals` decimals.
// A value with more integer digits than `precision` falls back to the general form.
std::string FormatFixed(double value, int precision, int decimals, char sep);

// The fewest significant digits (up to 17) whose text reads back (TryParseFloat with `sep`)
// as exactly `value`, with at least `decimals` decimals: 0.02 is "0.02", 10 is "10.0" and
// 107.63910416709722 keeps every digit, so a value shown, copied and read again is the value
// that was used. Fixed notation from 1e-5 to below 1e17, otherwise the general form's
// scientific one ("1.5E-7").
std::string FormatShortest(double value, int decimals, char sep);

// For files: FormatFixed's or FormatGeneral's text when it reads back (TryParseFloat with
// `sep`) as exactly `value`, so that a value the form holds keeps its text; otherwise
// FormatShortest's (with at least `decimals` decimals), as a loss factor of 0.0001 fixed to
// three decimals would read back as 0.
std::string FormatFixedExact(double value, int precision, int decimals, char sep);
std::string FormatGeneralExact(double value, int precision, char sep);

// `value` to `precision` significant digits, as FormatGeneral shows it, taken back as a number:
// drops the last binary digits of a product or a sum (2.4 x 3.1 is 7.4399999999999995, 7.44
// to fifteen digits). Not finite: as it is.
double RoundToDigits(double value, int precision);

// FormatShortest of the value to fifteen significant digits (RoundToDigits): a length, area or
// time a user typed keeps every digit, and one that a calculation made is shown without the
// last binary digits of its product or sum (7.44, not 7.4399999999999995).
std::string FormatShortest15(double value, int decimals, char sep);

// General form: at most `precision` significant digits, trailing zeros removed; fixed
// notation when the integer digits fit the precision and |value| >= 1e-5, otherwise
// scientific ("1.5E20", "1E-6").
std::string FormatGeneral(double value, int precision, char sep);

// Strict parse: blanks around the number and line ends after it ("30\r\n", a spreadsheet's
// cell pasted) are allowed; a sign, digits, one decimal separator `sep` and an exponent;
// anything else throws ConvertError "'<text>' is not a valid floating point value".
double ParseFloat(std::string_view text, char sep);
std::optional<double> TryParseFloat(std::string_view text, char sep);

// For files that may have been written with either separator: accepts '.' or ','.
double ParseFloatAnySep(std::string_view text);

// Exponent form: `precision` significant digits with one before the separator, "E", the
// exponent's sign and at least `expDigits` exponent digits (0.05 with 2 and 1 is "5.0E-2").
std::string FormatExponent(double value, int precision, int expDigits, char sep);

// An integer in decimal.
std::string FormatInt(long long value);

// Right-align text in a field of `width` characters (no cut when longer).
std::string PadLeft(std::string_view text, int width);

} // namespace sorvo
