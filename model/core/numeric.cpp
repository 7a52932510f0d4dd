/*
 * Rounds by comparing the fraction above the floor with one half, and throws the calculation
 * errors for the header's inline checks.
 */
#include "numeric.h"

#include <limits>

namespace sorvo {

std::int64_t RoundHalfEven(double x) {
    if (!std::isfinite(x)) throw CalcError(kInvalidFloatOp);
    const double lower = std::floor(x);
    const double frac = x - lower;
    double r = lower;
    if (frac > 0.5) {
        r = lower + 1.0;
    } else if (frac == 0.5) {
        // Also right below zero: -1.5 has floor -2, already even, and stays; -2.5 has floor -3 and
        // goes up to -2.
        r = (std::fmod(lower, 2.0) == 0.0) ? lower : lower + 1.0;
    }
    if (r >= 9.2e18 || r <= -9.2e18) throw CalcError(kInvalidFloatOp);
    return static_cast<std::int64_t>(r);
}

void ThrowCalcError(const char* message) {
    throw CalcError(message);
}

double CheckedPositive(double x) {
    if (x == 0.0) throw CalcError(kDivisionByZero);
    if (!(x > 0.0) || !std::isfinite(x)) throw CalcError(kInvalidFloatOp);
    return x;
}

} // namespace sorvo
