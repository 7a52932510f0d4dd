// Complex numbers of the transfer models.
//
// ComplexZ: every result is built through ComplexMake, which sets a part within 1e-12 of
// zero to exactly 0; a division whose divisor has a squared modulus of at most 1e-12 (or a
// real divisor within 1e-12 of zero) fails with CalcError "Division by zero". The
// triple-leaf, leak and impact models rely on both rules.
//
// Cset/Cadd/...: the plain procedural set of the porous models: no snapping, no checks.
#pragma once

#include "bands.h"

#include <array>

namespace sorvo {

inline constexpr double kComplexZeroTolerance = 1e-12;

inline bool IsZero(double x) {
    return x <= kComplexZeroTolerance && x >= -kComplexZeroTolerance;
}

struct ComplexZ {
    double re = 0.0;
    double im = 0.0;
    constexpr ComplexZ() = default;
    // Implicit from a real (stored directly, not made).
    constexpr ComplexZ(double r) : re(r) {}
    constexpr ComplexZ(double r, double i) : re(r), im(i) {}
};

ComplexZ ComplexMake(double re, double im);
inline ComplexZ ComplexFromReal(double x) {
    return ComplexZ(x, 0.0);
}
inline ComplexZ ComplexImaginaryUnit() {
    return ComplexZ(0.0, 1.0);
}

ComplexZ operator+(const ComplexZ& a, const ComplexZ& b);
ComplexZ operator-(const ComplexZ& a, const ComplexZ& b);
ComplexZ operator*(const ComplexZ& a, const ComplexZ& b);
ComplexZ operator/(const ComplexZ& a, const ComplexZ& b);
ComplexZ operator+(const ComplexZ& a, double x);
ComplexZ operator+(double x, const ComplexZ& a);
ComplexZ operator-(const ComplexZ& a, double x);
ComplexZ operator-(double x, const ComplexZ& a);
ComplexZ operator*(const ComplexZ& a, double x);
ComplexZ operator*(double x, const ComplexZ& a);
ComplexZ operator/(const ComplexZ& a, double x);
ComplexZ operator/(double x, const ComplexZ& a);
ComplexZ operator-(const ComplexZ& a);

bool ComplexIsZero(const ComplexZ& a);
double SqrAbsOfComplex(const ComplexZ& a);
double AbsOfComplex(const ComplexZ& a);
ComplexZ ExpOfComplex(const ComplexZ& a);
ComplexZ SqrOfComplex(const ComplexZ& a);
ComplexZ SqrtOfComplex(const ComplexZ& a);
ComplexZ CosOfComplex(const ComplexZ& a);
ComplexZ CoshOfComplex(const ComplexZ& a);
ComplexZ SinhOfComplex(const ComplexZ& a);

// One complex value per one-third-octave band.
using ComplexSpectrum = std::array<ComplexZ, kBandCount>;

// Procedural set (result first, except Csqrt).
void Cset(ComplexZ& z, double re, double im);
void Cadd(ComplexZ& z, const ComplexZ& a, const ComplexZ& b);
void Csub(ComplexZ& z, const ComplexZ& a, const ComplexZ& b);
void Cmul(ComplexZ& z, const ComplexZ& a, const ComplexZ& b);
void Cdiv(ComplexZ& z, const ComplexZ& a, const ComplexZ& b);
void Csqrt(const ComplexZ& a, ComplexZ& z);
void Ccosh(ComplexZ& z, const ComplexZ& a);
void Csinh(ComplexZ& z, const ComplexZ& a);
double Cabs(const ComplexZ& a);

} // namespace sorvo
