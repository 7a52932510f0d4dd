/*
 * Turns the flow resistivity, porosity and thickness of a fibrous absorber into decibels, for a
 * fill between two leaves or for a facing on a construction. CalcPorousLayer builds band tables of
 * impedance and propagation constant from the density and bulk modulus fits; the cavity formulas
 * take one propagation constant, FacingInsertionLoss both tables. The tables in TPorousState are
 * shared by fill and facing, so ApplyFacing overwrites what a cavity calculation left there. Band
 * results are built in locals and copied out last, which leaves the output arrays intact on a
 * throw.
 */
#include "porous.h"

#include "numeric.h"
#include "physicalconstants.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace sorvo {

namespace {

constexpr int kFirstPorousBand = 1;
constexpr int kLastPorousBand = kBandCount - 1;

// A quantity that may be 0 but never negative.
double RequireNotNegative(double v) {
    // Written as a negated comparison so that NaN, for which v >= 0 is false, is rejected too;
    // isfinite catches infinity.
    if (!(v >= 0.0) || !std::isfinite(v)) throw CalcError(kInvalidFloatOp);
    return v;
}

void CheckFiniteZ(const ComplexZ& z) {
    CheckFinite(z.re);
    CheckFinite(z.im);
}

ComplexZ ScaleZ(const ComplexZ& z, double k) {
    ComplexZ r;
    Cset(r, z.re * k, z.im * k);
    return r;
}

// log10 |sinh x| for any x != 0, also where sinh x overflows.
double Log10AbsSinh(double x) {
    const double s = std::sinh(x);
    if (std::isfinite(s)) return CheckedLog10(std::fabs(s));
    // |sinh x| = e^ax (1 - e^(-2 ax)) / 2, taken as a logarithm term by term, so e^ax is never
    // formed. For x = 1000 this gives 434.29 - 0.30 = 433.99.
    const double ax = std::fabs(x);
    return ax / std::numbers::ln10 + std::log10((1.0 - std::exp(-2.0 * ax)) / 2.0);
}

} // namespace

void SetPorousMaterial(TPorousMaterial& record, const TPorousValues& values) {
    record.FlowResistivity = values.FlowResistivity;
    record.Factor1 = values.Factor1;
    record.Porosity = values.Porosity;
    record.Factor2 = values.Factor2;
    record.Factor3 = values.Factor3;
    record.Thickness = values.Thickness;
    record.Kind = values.Kind;
}

void SetPorousMaterialFromAbsorber(TPorousMaterial& record, const TAbsorptionEntry& absorber) {
    SetPorousMaterial(
        record, {.FlowResistivity = absorber.FlowResistivity, .Thickness = absorber.Thickness});
}

ComplexZ AllardChampouxDensity(double X) {
    CheckedPositive(X);
    ComplexZ arg, root, rho;
    Cset(arg, -0.0364 / (X * X), -0.1144 / X);
    Csqrt(arg, root);
    Cset(rho, kAirDensity + root.re, root.im);
    CheckFiniteZ(rho);
    return rho;
}

// At large X the root vanishes and the ratio tends to 29.64 / 21.17 = 1.40, the adiabatic limit;
// at small X the root dominates and the ratio tends to 1, the isothermal one.
ComplexZ AllardChampouxBulkModulus(double X) {
    CheckedPositive(X);
    ComplexZ arg, root, num, den, k;
    Cset(arg, 2.82 / (X * X), 24.9 / X);
    Csqrt(arg, root);
    Cset(num, root.re, root.im + 29.64);
    Cset(den, root.re, root.im + 21.17);
    Cdiv(k, ScaleZ(num, kAtmosphericPressure), den);
    CheckFiniteZ(k);
    return k;
}

void CalcPorousLayer(const TPorousMaterial& layer, ComplexSpectrum& impedance,
                     ComplexSpectrum& propagation) {
    // A default TPorousMaterial has flow resistivity and porosity 0 and is rejected here, so the
    // record must be set first.
    const double sigma = CheckedPositive(layer.FlowResistivity);
    const double scale = kRhoC * CheckedPositive(layer.Porosity);
    ComplexSpectrum zc{};
    ComplexSpectrum gamma{};
    for (int i = kFirstPorousBand; i <= kLastPorousBand; ++i) {
        const double f = BandCentres[i];
        const double omega = 2.0 * kPi * f;
        // For example, 1000 Hz in a fill of 10000 rayl/m gives X = 0.12.
        const double X = kAirDensity * f / sigma;
        const ComplexZ rho = AllardChampouxDensity(X);
        const ComplexZ k = AllardChampouxBulkModulus(X);
        ComplexZ product, quotient, root;
        Cmul(product, rho, k);
        Csqrt(product, root);
        Cset(zc[i], root.re / scale, root.im / scale);
        Cdiv(quotient, rho, k);
        Csqrt(quotient, root);
        // Multiplying by j omega turns a root a - jb into omega b + j omega a: the loss part
        // becomes the attenuation in re, the other the phase constant in im.
        Cmul(gamma[i], ComplexZ(0.0, omega), root);
        CheckFiniteZ(zc[i]);
        CheckFiniteZ(gamma[i]);
    }
    for (int i = kFirstPorousBand; i <= kLastPorousBand; ++i) {
        impedance[i] = zc[i];
        propagation[i] = gamma[i];
    }
}

void CalcPorousLayer(const TPorousMaterial& layer, TPorousState& state) {
    CalcPorousLayer(layer, state.CavityPorousImpedance, state.CavityPorousTerms);
}

double CavityTransferLoss(const ComplexZ& gamma, double f, double m1, double m2, double d) {
    CheckedPositive(f);
    CheckedPositive(m1);
    CheckedPositive(m2);
    CheckedPositive(d);
    CheckFiniteZ(gamma);
    const double rho0 = kAirDensity;
    const double c = kSpeedOfSound;
    const double omega = 2.0 * kPi * f;
    ComplexZ z1, z2;
    Cset(z1, -omega * omega * m1, omega * rho0 * c);
    Cset(z2, -omega * omega * m2, omega * rho0 * c);
    const double z3 = omega * omega * rho0;

    // Only the attenuation of the fill enters the hyperbolic terms.
    const double x = gamma.re * d;
    // A fill without attenuation would make coth(alpha d) a division by zero.
    if (x == 0.0) throw CalcError(kDivisionByZero);
    const double sh = std::sinh(x);
    const double ch = std::cosh(x);
    const bool hyperbolicFinite = std::isfinite(ch);
    // Beyond the range of cosh, coth is +-1 to the last bit.
    const double coth = hyperbolicFinite ? ch / sh : (x > 0.0 ? 1.0 : -1.0);

    // N = gamma^2 Z1 Z2 - (Z1 + Z2) Z3 gamma coth(alpha d) + omega^4 rho0^2
    ComplexZ g2, g2z1, first, sum, second, n;
    Cmul(g2, gamma, gamma);
    Cmul(g2z1, g2, z1);
    Cmul(first, g2z1, z2);
    Cadd(sum, z1, z2);
    Cmul(second, ScaleZ(sum, z3), gamma);
    Csub(n, first, ScaleZ(second, coth));
    Cset(n, n.re + omega * omega * omega * omega * rho0 * rho0, n.im);
    CheckFiniteZ(n);

    // tau = 4 omega^3 rho0^2 c gamma / (sinh(alpha d) N)
    const ComplexZ num = ScaleZ(gamma, 4.0 * omega * omega * omega * rho0 * rho0 * c);
    CheckFiniteZ(num);
    if (hyperbolicFinite) {
        ComplexZ tau;
        Cdiv(tau, num, ScaleZ(n, sh));
        const double magnitude = Cabs(tau);
        // A magnitude below DBL_MIN has lost digits or is 0, so its level is taken from the
        // logarithms of sinh, N and the numerator instead, which is the same formula split into a
        // sum.
        if (std::isfinite(magnitude) && magnitude >= DBL_MIN) {
            return CheckFinite(-20.0 * std::log10(magnitude));
        }
    }
    // A very thick or very resistive fill: |tau| leaves the range of a double, its level
    // does not.
    return CheckFinite(20.0 * Log10AbsSinh(x) + 20.0 * CheckedLog10(Cabs(n)) -
                       20.0 * CheckedLog10(Cabs(num)));
}

// The mass law taken off is, for m1 = 10 kg/m2 at 500 Hz, 20 log10(31416 / 823.2) = 31.6 dB.
double CavityTransferImprovement(const ComplexZ& gamma, double f, double m1, double m2, double d) {
    const double tl = CavityTransferLoss(gamma, f, m1, m2, d);
    return CheckFinite(tl - 20.0 * CheckedLog10(2.0 * kPi * f * m1 / (2.0 * kRhoC)));
}

// Zc = 1 matches air and loses nothing; Zc = 3 reflects half the pressure, and -10 log10(1 - 0.25)
// = 1.25 dB.
double ReflectionLoss(const ComplexZ& zc) {
    CheckFiniteZ(zc);
    ComplexZ num, den, r;
    Cset(num, zc.re - 1.0, zc.im);
    Cset(den, zc.re + 1.0, zc.im);
    Cdiv(r, num, den);
    const double magnitude = Cabs(r);
    return CheckFinite(-10.0 * CheckedLog10(1.0 - magnitude * magnitude));
}

void FacingInsertionLoss(const ComplexSpectrum& impedance, const ComplexSpectrum& propagation,
                         const TFacingRecord& facing, spectrum& il) {
    const double t = RequireNotNegative(facing.Absorber.Thickness);
    const double sigma = RequireNotNegative(facing.Absorber.FlowResistivity);
    const double density = RequireNotNegative(facing.Absorber.Density);

    // k1: last band where a tenth of the wavelength in the layer exceeds its thickness.
    int k1 = kLastPorousBand;
    for (int i = kFirstPorousBand; i <= kLastPorousBand; ++i) {
        // The wavelength is 2 pi / im, so a tenth of it is 0.6283 / im: with im = 20 per m that is
        // 31 mm, and a 25 mm layer still counts as thin. There is no break, so the highest such
        // band wins.
        if (CheckedDiv(0.6283, propagation[i].im) > t) k1 = i;
    }
    // k2: first band where the layer attenuates more than 1 Np.
    int k2 = kLastPorousBand;
    for (int i = kFirstPorousBand; i <= kLastPorousBand; ++i) {
        if (propagation[i].re * t > 1.0) {
            k2 = i;
            break;
        }
    }
    k1 = ClampInt(k1, kFirstPorousBand, kLastPorousBand);
    k2 = ClampInt(k2, kFirstPorousBand, kLastPorousBand);

    // a is the flow resistance relative to that of air and b the surface mass: 10000 rayl/m, 50
    // kg/m3 and 0.05 m give a = 1.215 and b = 2.5. Alone at 100 Hz, that layer has x = 4.82 and an
    // insertion loss of 3.96 dB.
    const double a = sigma * t / kRhoC;
    const double b = density * t;
    spectrum out{};
    // Thin layer: a limp porous sheet, which only counts when nothing lies behind it.
    for (int i = kFirstPorousBand; i <= k1; ++i) {
        if (!facing.Alone) {
            out[i] = 0.0;
            continue;
        }
        const double x = 2.0 * kPi * BandCentres[i] * b / kRhoC + 1.0;
        const double x2 = x * x;
        out[i] = 10.0 * CheckedLog10(1.0 + CheckedDiv(x2 * a * (4.0 + a), 4.0 * (x2 + a * a)));
    }
    // Thick layer: attenuation through it and a reflection at each face.
    for (int i = k2; i <= kLastPorousBand; ++i) {
        // 8.69 converts nepers to decibels. This loop runs after the thin-layer one, so where k2
        // <= k1 its values replace the thin ones.
        out[i] = 8.69 * propagation[i].re * t + 2.0 * ReflectionLoss(impedance[i]);
    }
    // Linear in band number: k1 = 10 at 0 dB and k2 = 14 at 12 dB give band 11 3 dB. The body runs
    // only when k2 exceeds k1 by at least 2, so the divisor is never 0.
    for (int i = k1 + 1; i <= k2 - 1; ++i) {
        out[i] = out[k1] + (out[k2] - out[k1]) * (i - k1) / (k2 - k1);
    }
    for (int i = kFirstPorousBand; i <= kLastPorousBand; ++i) CheckFinite(out[i]);
    for (int i = kFirstPorousBand; i <= kLastPorousBand; ++i) il[i] = out[i];
}

// The tables come from state.FacingPorousMaterial but thickness, flow resistivity and density from
// facing.Absorber, so the caller must have set both from the same absorber.
std::vector<int> ApplyFacing(TPorousState& state, const TFacingRecord& facing, spectrum& r) {
    CalcPorousLayer(state.FacingPorousMaterial, state);
    spectrum il{};
    FacingInsertionLoss(state.CavityPorousImpedance, state.CavityPorousTerms, facing, il);
    spectrum sum = r;
    std::vector<int> bounded;
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        sum[i] = CheckFinite(r[i] + il[i]);
        // With r = 140 and 30 dB added the band becomes 150; with r = 160 and 5 dB added it stays
        // 160 and is still reported. A band the facing does not raise is left as summed.
        if (sum[i] > kFacingBandBound && sum[i] > r[i]) {
            sum[i] = std::max(r[i], kFacingBandBound);
            bounded.push_back(i);
        }
    }
    r = sum;
    return bounded;
}

double FrameElementDepth(std::uint8_t code) {
    // The mask drops the top bit, so 0x83 gives the same 12 mm as 3.
    switch (code & 0x7F) {
    case 2:
        return 0.025;
    case 3:
    case 4:
        return 0.012;
    case 7:
        return 0.07;
    case 10:
    case 11:
        return 0.034;
    default:
        return 0.0;
    }
}

} // namespace sorvo
