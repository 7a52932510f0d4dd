/*
 * Does complex arithmetic in two families that share the ComplexZ type. The operators and the
 * functions named after them snap their computed complex results, so rounding residue becomes an
 * exact 0 before it reaches the next step. The procedures at the end store raw results through a
 * reference. Swapping one family for the other changes results and also which divisors and roots
 * throw.
 */
#include "complexz.h"

#include "numeric.h"

#include <cmath>

namespace sorvo {

// Each part is tested by itself against an absolute tolerance: (1e-13, 5) becomes (0, 5).
// Quantities that are small by their unit vanish the same way.
ComplexZ ComplexMake(double re, double im) {
    return ComplexZ(IsZero(re) ? 0.0 : re, IsZero(im) ? 0.0 : im);
}

ComplexZ operator+(const ComplexZ& a, const ComplexZ& b) {
    return ComplexMake(a.re + b.re, a.im + b.im);
}
ComplexZ operator-(const ComplexZ& a, const ComplexZ& b) {
    return ComplexMake(a.re - b.re, a.im - b.im);
}
ComplexZ operator*(const ComplexZ& a, const ComplexZ& b) {
    return ComplexMake(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
}
ComplexZ operator/(const ComplexZ& a, const ComplexZ& b) {
    const double q = b.re * b.re + b.im * b.im;
    // The tolerance applies to the squared modulus: a divisor of 5e-7 gives q = 2.5e-13 and
    // throws, while the overload for a real divisor tests x itself and accepts 5e-7.
    if (IsZero(q)) throw CalcError(kDivisionByZero);
    return ComplexMake((a.re * b.re + a.im * b.im) / q, (a.im * b.re - a.re * b.im) / q);
}
ComplexZ operator+(const ComplexZ& a, double x) {
    return ComplexMake(a.re + x, a.im);
}
ComplexZ operator+(double x, const ComplexZ& a) {
    return ComplexMake(a.re + x, a.im);
}
ComplexZ operator-(const ComplexZ& a, double x) {
    return ComplexMake(a.re - x, a.im);
}
ComplexZ operator-(double x, const ComplexZ& a) {
    return ComplexMake(x - a.re, -a.im);
}
ComplexZ operator*(const ComplexZ& a, double x) {
    return ComplexMake(x * a.re, x * a.im);
}
ComplexZ operator*(double x, const ComplexZ& a) {
    return ComplexMake(x * a.re, x * a.im);
}
ComplexZ operator/(const ComplexZ& a, double x) {
    if (IsZero(x)) throw CalcError(kDivisionByZero);
    return ComplexMake(a.re / x, a.im / x);
}
ComplexZ operator/(double x, const ComplexZ& a) {
    // Promoting x sends the call through the complex division, with its test on the squared
    // modulus.
    return ComplexZ(x, 0.0) / a;
}
ComplexZ operator-(const ComplexZ& a) {
    return ComplexMake(-a.re, -a.im);
}

bool ComplexIsZero(const ComplexZ& a) {
    return IsZero(a.re) && IsZero(a.im);
}
double SqrAbsOfComplex(const ComplexZ& a) {
    return a.re * a.re + a.im * a.im;
}
double AbsOfComplex(const ComplexZ& a) {
    return std::sqrt(a.re * a.re + a.im * a.im);
}

ComplexZ ExpOfComplex(const ComplexZ& a) {
    const double e = std::exp(a.re);
    return ComplexMake(e * std::cos(a.im), e * std::sin(a.im));
}
ComplexZ SqrOfComplex(const ComplexZ& a) {
    return ComplexMake(a.re * a.re - a.im * a.im, 2.0 * a.re * a.im);
}

ComplexZ SqrtOfComplex(const ComplexZ& a) {
    // Without this exit a zero would reach the lower branch with s = 0 and divide 0 by 0.
    if (ComplexIsZero(a)) return a;
    const double r = AbsOfComplex(a);
    // The sign of the real part decides whether r and a.re are added or subtracted, so s never
    // suffers cancellation. For 3+4i, r = 5 and s = 8, giving 2+1i.
    if (a.re > 0.0) {
        const double s = r + a.re;
        return ComplexMake(std::sqrt(s / 2.0), a.im / std::sqrt(2.0 * s));
    }
    const double s = r - a.re;
    // The root with a non-negative real part is returned, so the sign of a.im goes to the
    // imaginary part: -3+4i gives 1+2i and -3-4i gives 1-2i.
    if (a.im >= 0.0) return ComplexMake(std::fabs(a.im) / std::sqrt(2.0 * s), std::sqrt(s / 2.0));
    return ComplexMake(std::fabs(a.im) / std::sqrt(2.0 * s), -std::sqrt(s / 2.0));
}

ComplexZ CosOfComplex(const ComplexZ& a) {
    return ComplexMake(std::cos(a.re) * std::cosh(a.im), -std::sin(a.re) * std::sinh(a.im));
}
ComplexZ CoshOfComplex(const ComplexZ& a) {
    return ComplexMake(std::cosh(a.re) * std::cos(a.im), std::sinh(a.re) * std::sin(a.im));
}
ComplexZ SinhOfComplex(const ComplexZ& a) {
    return ComplexMake(std::sinh(a.re) * std::cos(a.im), std::cosh(a.re) * std::sin(a.im));
}

void Cset(ComplexZ& z, double re, double im) {
    z = ComplexZ(re, im);
}
void Cadd(ComplexZ& z, const ComplexZ& a, const ComplexZ& b) {
    z = ComplexZ(a.re + b.re, a.im + b.im);
}
void Csub(ComplexZ& z, const ComplexZ& a, const ComplexZ& b) {
    z = ComplexZ(a.re - b.re, a.im - b.im);
}
// The result is complete before z is assigned, so z may be the same object as a or b.
void Cmul(ComplexZ& z, const ComplexZ& a, const ComplexZ& b) {
    z = ComplexZ(a.re * b.re - a.im * b.im, a.re * b.im + b.re * a.im);
}
void Cdiv(ComplexZ& z, const ComplexZ& a, const ComplexZ& b) {
    // Just an exact 0 is refused, so a divisor of 5e-7 works here. Parts near 1e-170 underflow to
    // 0 when squared and throw.
    const double e = b.re * b.re + b.im * b.im;
    // The porous models never pass a zero divisor; a zero here is a model fault.
    if (e == 0.0) throw CalcError(kDivisionByZero);
    z = ComplexZ((b.re * a.re + b.im * a.im) / e, (b.re * a.im - a.re * b.im) / e);
}
void Csqrt(const ComplexZ& a, ComplexZ& z) {
    // w is the larger part of the root in magnitude; the other part follows as a.im / (2w). For
    // -3+4i, w = sqrt((3+5)/2) = 2 and the other part is 1.
    const double w = std::sqrt((std::fabs(a.re) + Cabs(a)) / 2.0);
    if (w == 0.0) throw CalcError(kInvalidFloatOp); // sqrt of 0 divides 0 by 0 below
    if (a.re >= 0.0) {
        z = ComplexZ(w, a.im / w / 2.0);
    } else if (a.im >= 0.0) {
        z = ComplexZ(a.im / w / 2.0, w);
    } else {
        z = ComplexZ(a.im / (-w) / 2.0, -w);
    }
}
void Ccosh(ComplexZ& z, const ComplexZ& a) {
    z = ComplexZ(std::cosh(a.re) * std::cos(a.im), std::sinh(a.re) * std::sin(a.im));
}
void Csinh(ComplexZ& z, const ComplexZ& a) {
    z = ComplexZ(std::sinh(a.re) * std::cos(a.im), std::cosh(a.re) * std::sin(a.im));
}
double Cabs(const ComplexZ& a) {
    return std::sqrt(a.re * a.re + a.im * a.im);
}

} // namespace sorvo
