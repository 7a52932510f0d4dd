// Numeric helpers shared by the model and the engine: the calculation error, integer
// rounding with halves to even, and checked floating-point operations. C++ does not trap
// division by zero or invalid operations, so every place where the models can meet them
// goes through these helpers and fails with a plain message instead of producing inf/NaN.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace sorvo {

// A calculation that cannot go on. The message is shown to the user as it stands.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number of the expected kind.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZero = "Division by zero";
inline constexpr const char* kInvalidFloatOp = "Invalid floating point operation";

// Round to the nearest integer; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -0.5 -> 0). Throws CalcError for a value that is not finite or does not fit.
std::int64_t RoundHalfEven(double x);
inline int RoundInt(double x) {
    return static_cast<int>(RoundHalfEven(x));
}

// Throws CalcError(message); kept out of line so the checks below stay small enough to inline.
[[noreturn]] void ThrowCalcError(const char* message);

// Throws CalcError("Invalid floating point operation") when x is inf or NaN.
inline double CheckFinite(double x) {
    if (!std::isfinite(x)) ThrowCalcError(kInvalidFloatOp);
    return x;
}

// a / b, failing on a zero divisor.
inline double CheckedDiv(double a, double b) {
    if (b == 0.0) ThrowCalcError(kDivisionByZero);
    return CheckFinite(a / b);
}
// log10 and ln of a positive value.
inline double CheckedLog10(double x) {
    if (!(x > 0.0) || !std::isfinite(x)) ThrowCalcError(kInvalidFloatOp);
    return std::log10(x);
}
inline double CheckedLn(double x) {
    if (!(x > 0.0) || !std::isfinite(x)) ThrowCalcError(kInvalidFloatOp);
    return std::log(x);
}
// Square root of a value that must not be negative.
inline double CheckedSqrt(double x) {
    if (!(x >= 0.0) || !std::isfinite(x)) ThrowCalcError(kInvalidFloatOp);
    return std::sqrt(x);
}
// A value a model divides by or takes the root or logarithm of: zero fails with
// "Division by zero", a negative or non-finite value with "Invalid floating point operation".
double CheckedPositive(double x);
// pow whose result must be finite (a zero base with a negative exponent fails).
inline double CheckedPow(double base, double exponent) {
    if (base == 0.0 && exponent < 0.0) ThrowCalcError(kDivisionByZero);
    return CheckFinite(std::pow(base, exponent));
}
// 10^(x/10) and 10*log10(x): the decibel conversions the models use everywhere.
inline double DbToPower(double db) {
    return CheckFinite(std::pow(10.0, db / 10.0));
}
inline double PowerToDb(double power) {
    return 10.0 * CheckedLog10(power);
}

} // namespace sorvo
