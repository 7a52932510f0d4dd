// Mechel's models of a leak as a short duct: the porous fill, the radiation impedances of
// the two openings with the seals' mass reactance added, and the transmission of the duct
// between them. The aperture is a
// piston in a baffle; the slit uses the low-argument series of its radiation impedance,
// which holds up to a height of about 21 mm at 10 kHz, hence the height limit.
#include "leaks.h"
#include "physicalconstants.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>

namespace sorvo {

namespace {

constexpr int kMaxSeriesTerms = 10000;
constexpr double kSeriesEnd = 1e-7;

// The series run until their factor falls below 1e-7, which near x = 5 takes thousands of
// terms. Once the terms shrink (|factor| < 1) and one of them no longer changes the sum,
// no later, smaller one can: stopping there gives the same sum to the last bit.
bool NoLaterTermCounts(double before, double after, double factor) {
    return after == before && std::fabs(factor) < 1.0;
}

// |z| without overflow in the squares of large parts.
double Modulus(const ComplexZ& z) {
    return CheckFinite(std::hypot(z.re, z.im));
}

// |z| of a divisor, with the complex division's rule: a squared modulus of at most 1e-12
// is a division by zero.
double CheckedModulusOfDivisor(const ComplexZ& z) {
    const double m = Modulus(z);
    if (m * m <= kComplexZeroTolerance) throw CalcError(kDivisionByZero);
    return m;
}

// The principal square root of -1, as each model run takes it.
ComplexZ ImaginaryUnit() {
    return SqrtOfComplex(ComplexZ(-1.0, 0.0));
}

// The duct's denominator A cosh(g) + B sinh(g) as the model states it; none when a part of it
// leaves the range of a double (a deep or dense fill attenuates beyond it).
std::optional<ComplexZ> HyperbolicSum(const ComplexZ& A, const ComplexZ& B, const ComplexZ& g) {
    const ComplexZ den = A * CoshOfComplex(g) + B * SinhOfComplex(g);
    if (!std::isfinite(den.re) || !std::isfinite(den.im) ||
        !std::isfinite(std::hypot(den.re, den.im)))
        return std::nullopt;
    return den;
}

// log10 |A cosh(g) + B sinh(g)| for any g, with the attenuation e^|Re g| kept as a logarithm:
// cosh and sinh are e^|Re g| / 2 times (p + q) and (p - q), where p and q have a modulus of at
// most 1.
double Log10ModulusOfHyperbolicSum(const ComplexZ& A, const ComplexZ& B, const ComplexZ& g) {
    const double a = std::fabs(g.re);
    const ComplexZ p = ExpOfComplex(ComplexZ(g.re - a, g.im));
    const ComplexZ q = ExpOfComplex(ComplexZ(-g.re - a, -g.im));
    const ComplexZ scaled = (A + B) * p + (A - B) * q;
    return a / std::numbers::ln10 - std::log10(2.0) + CheckedLog10(Modulus(scaled));
}

} // namespace

void MechelAbsorberFill(const TLeakFill& fill, const spectrum& k, TLeakFillModel& model) {
    const double sigma = fill.Absorber.FlowResistivity;
    if (!(std::isfinite(sigma) && sigma > 0.0))
        throw LeakInputError(LeakDimension::FlowResistivity,
                             LeakDimensionMessage(LeakDimension::FlowResistivity));
    const ComplexZ j = ImaginaryUnit();
    model.RhoC = kWarmAirRhoC;
    model.Absorber = fill.Absorber;
    for (int i = 0; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        const double X = CheckedDiv(kWarmAirDensity * f, sigma);
        model.X[i] = X;
        // Low-frequency form and power-law form of the propagation constant.
        const ComplexZ L = SqrtOfComplex(-1.0 + j * CheckedDiv(1.403, 2.0 * kPi * X));
        const ComplexZ G =
            ComplexMake(0.208 * CheckedPow(X, -0.619), 1.0 + 0.109 * CheckedPow(X, -0.673));
        const ComplexZ Gn = ComplexMake(X <= 0.04 ? L.re : G.re, X <= 0.008 ? L.im : G.im);
        model.Gamma[i] = Gn * k[i];
        // The same two forms of the characteristic impedance.
        const ComplexZ A = (-j / (1.403 * 0.95)) * Gn;
        const ComplexZ Z =
            ComplexMake(1.0 + 0.0608 * CheckedPow(X, -0.717), -0.132 * CheckedPow(X, -0.66));
        const ComplexZ Zn = ComplexMake(X <= 0.006 ? A.re : Z.re, X <= 0.02 ? A.im : Z.im);
        model.Zc[i] = Zn * model.RhoC;
    }
}

double MechelRadiationResistance(double x) {
    if (x > 5.0) return 1.0 - (2.0 / x) * std::sqrt(2.0 / (kPi * x)) * std::sin(x - kPi / 4.0);
    double term = x * x / 8.0;
    double sum = term;
    for (int n = 1; n <= kMaxSeriesTerms; ++n) {
        const double factor = -x * x / (4.0 * (n + 1) * (n + 2));
        term *= factor;
        const double before = sum;
        sum += term;
        if (std::fabs(factor) < kSeriesEnd) break;
        if (NoLaterTermCounts(before, sum, factor)) break;
    }
    return sum;
}

double MechelRadiationReactance(double x) {
    // This model's large-argument form takes sqrt(2/x) in the oscillating term.
    if (x > 5.0) return (4.0 / (kPi * x)) * (1.0 - std::sqrt(2.0 / x) * std::sin(x + kPi / 4.0));
    double term = x / 3.0;
    double sum = term;
    for (int n = 1; n <= kMaxSeriesTerms; ++n) {
        const double factor = -x * x / ((2.0 * n + 1) * (2.0 * n + 3));
        term *= factor;
        const double before = sum;
        sum += term;
        if (std::fabs(factor) < kSeriesEnd) break;
        if (NoLaterTermCounts(before, sum, factor)) break;
    }
    return (4.0 / kPi) * sum;
}

void MechelApertureInit(TLeakageParameters& leak, TLeakModelState& state) {
    TApertureModelState& s = state.ApertureModelState;
    s.j = ImaginaryUnit();
    s.Theta = 0.0;
    switch (leak.APosition) {
    case 0:
        leak.AperturePositionFactor = 1.0;
        break;
    case 1:
        leak.AperturePositionFactor = 2.0;
        break;
    case 2:
        leak.AperturePositionFactor = 4.0;
        break;
    default:
        break; // unknown position: the previous factor
    }
}

void MechelApertureTerms(const TLeakageParameters& leak, TLeakModelState& state) {
    TApertureModelState& s = state.ApertureModelState;
    const double a = leak.radius;
    const double rootP = CheckedSqrt(leak.AperturePositionFactor);
    for (int i = 0; i < kBandCount; ++i) {
        const double k = state.LeakBandWavenumbers[i];
        const double omega = 2.0 * kPi * BandCentres[i];
        s.x[i] = rootP * 2.0 * k * a;
        s.R[i] = MechelRadiationResistance(s.x[i]);
        s.X[i] = MechelRadiationReactance(s.x[i]);
        s.Zrad[i] = kWarmAirRhoC * (s.R[i] + s.j * s.X[i]);
        s.Z1[i] = s.Zrad[i] + s.j * (omega * leak.ApertureFill.Mass1);
        s.Z2[i] = s.Zrad[i] + s.j * (omega * leak.ApertureFill.Mass2);
    }
}

void MechelApertureTL(TLeakageParameters& leak, TLeakModelState& state) {
    CheckLeakDimensions(leak, LeakAperture);
    MechelApertureInit(leak, state);
    MechelAbsorberFill(leak.ApertureFill, state.LeakBandWavenumbers, state.LeakFillModel);
    MechelApertureTerms(leak, state);
    TApertureModelState& s = state.ApertureModelState;
    const TLeakFillModel& fill = state.LeakFillModel;
    const double d = leak.aperturedepth;
    const double P = leak.AperturePositionFactor;
    const double incidence = CheckedDiv(kWarmAirRhoC, std::cos(s.Theta));
    spectrum tl{};
    for (int i = 0; i < kBandCount; ++i) {
        const ComplexZ& zc = fill.Zc[i];
        const ComplexZ gd = fill.Gamma[i] * d;
        const ComplexZ A = zc * (s.Z1[i] + s.Z2[i]);
        const ComplexZ B = SqrOfComplex(zc) + s.Z1[i] * s.Z2[i];
        // The factor pi belongs to this model's normalisation of the aperture's tau.
        const double scale = kPi * incidence * s.Zrad[i].re;
        if (const auto den = HyperbolicSum(A, B, gd)) {
            // |2 P Zc / Den| from the two moduli: as a complex quotient its parts would be
            // snapped to zero for a well-insulating leak (a deep, dense fill), leaving tau = 0.
            const double ratio = CheckedDiv(Modulus(2.0 * P * zc), CheckedModulusOfDivisor(*den));
            const double tau = CheckFinite(scale * ratio * ratio);
            if (tau >= DBL_MIN) {
                tl[i] = PowerToDb(CheckedDiv(1.0, tau));
                continue;
            }
        }
        // A fill that attenuates beyond the range of a double: tau underflows, its level
        // does not.
        tl[i] =
            CheckFinite(20.0 * Log10ModulusOfHyperbolicSum(A, B, gd) - 10.0 * CheckedLog10(scale) -
                        20.0 * CheckedLog10(Modulus(2.0 * P * zc)));
    }
    s.TL = tl;
}

bool MechelSlitInit(TLeakageParameters& leak, TLeakModelState& state) {
    TSlitModelState& s = state.SlitModelState;
    s.j = ImaginaryUnit();
    s.Theta = kPi / 4.0;
    s.Theta2 = kPi / 4.0;
    s.Phi = 0.0;
    for (int i = 0; i < kBandCount; ++i)
        s.kx[i] = state.LeakBandWavenumbers[i] * std::sin(s.Theta) * std::cos(s.Phi);
    switch (leak.SPosition) {
    case 0:
        leak.SlitPositionFactor = 1.0;
        break;
    case 1:
        leak.SlitPositionFactor = 2.0;
        break;
    default:
        break; // unknown position: the previous factor
    }
    if (leak.height > kSlitHeightLimit) {
        leak.height = kSlitHeightCapped;
        return true;
    }
    return false;
}

void MechelSlitTerms(const TLeakageParameters& leak, TLeakModelState& state) {
    TSlitModelState& s = state.SlitModelState;
    const double h = leak.height;
    for (int i = 0; i < kBandCount; ++i) {
        const double k = state.LeakBandWavenumbers[i];
        const double omega = 2.0 * kPi * BandCentres[i];
        const double ky = CheckedSqrt(k * k - s.kx[i] * s.kx[i]);
        const double x = ky * h;
        s.x[i] = x;
        const double x2 = x * x;
        const double x3 = x2 * x;
        const double x4 = x2 * x2;
        const double x5 = x4 * x;
        s.WR[i] = x * (1.0 - x2 / 4.0 + x4 / 64.0) * (1.0 - x2 / 3.0 + x4 / 45.0) -
                  (1.0 - x2 + x4 / 9.0) * x * (0.5 - x2 / 16.0 + x4 / 192.0);
        const double lg = x * (CheckedLn(x / 2.0) + 0.57721);
        const double invX = CheckedDiv(1.0, x);
        // The x^4 coefficient 1 in the last factor of Q is this model's own.
        const double Q = invX - (x3 / 4.0 + (1.0 - x2 / 4.0 + x4 / 64.0) * lg - 3.0 * x5 / 128.0) *
                                    (1.0 - x2 / 3.0 + x4);
        const double T = ((0.5 - x2 / 16.0 + x4 / 192.0) * lg - invX - x / 4.0 + 5.0 * x3 / 64.0 -
                          18.0 * x5 / 2304.0) *
                         (1.0 - x2 + x4 / 9.0);
        s.WI[i] = (2.0 / kPi) * (Q + T);
        // W stays normalised to rho c while the seals add their plain mass reactance.
        const ComplexZ W = ComplexMake(s.WR[i], s.WI[i]);
        s.ZA[i] = W + s.j * (omega * leak.SlitFill.Mass1);
        s.ZB[i] = W + s.j * (omega * leak.SlitFill.Mass2);
    }
}

bool MechelSlitTL(TLeakageParameters& leak, TLeakModelState& state) {
    CheckLeakDimensions(leak, LeakSlit);
    const bool capped = MechelSlitInit(leak, state);
    MechelAbsorberFill(leak.SlitFill, state.LeakBandWavenumbers, state.LeakFillModel);
    MechelSlitTerms(leak, state);
    TSlitModelState& s = state.SlitModelState;
    const TLeakFillModel& fill = state.LeakFillModel;
    const double d = leak.slitdepth;
    const double ps = leak.SlitPositionFactor;
    const double c2 = std::cos(s.Theta2);
    const double incidence = CheckedDiv(kWarmAirRhoC, std::cos(s.Theta));
    spectrum tl{};
    for (int i = 0; i < kBandCount; ++i) {
        const ComplexZ zc = fill.Zc[i] / c2;
        const double E = Modulus(2.0 * fill.Zc[i] / c2);
        const ComplexZ gd = fill.Gamma[i] * (d * c2);
        const ComplexZ A = zc * (s.ZA[i] + s.ZB[i]);
        const ComplexZ B = SqrOfComplex(zc) + s.ZA[i] * s.ZB[i];
        const double scale = incidence * ps * ps * s.WR[i];
        if (const auto den = HyperbolicSum(A, B, gd)) {
            // E/|Den| enters unsquared in this model.
            const double tau = CheckFinite(scale * CheckedDiv(E, CheckedModulusOfDivisor(*den)));
            if (!(tau >= 0.0 && tau < DBL_MIN)) {
                tl[i] = PowerToDb(CheckedDiv(1.0, tau));
                continue;
            }
        }
        // A slit so deep that its fill attenuates beyond the range of a double.
        tl[i] = CheckFinite(10.0 * Log10ModulusOfHyperbolicSum(A, B, gd) -
                            10.0 * CheckedLog10(scale * E));
    }
    s.TL = tl;
    return capped;
}

} // namespace sorvo
