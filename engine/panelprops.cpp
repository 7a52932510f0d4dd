/*
 * Turns a layer's dimensions and material values into the acoustic quantities that the
 * transmission-loss models start from, and supplies dB terms that are added to or taken from a
 * spectrum. LayerKind picks the formula for critical frequency, surface mass and loss factor. The
 * critical frequency then feeds the elastic-core loss, shear frequency, radiation efficiency and
 * coincidence term, so a change to it moves all of these. Functions taking a spectrum by non-const
 * reference change it in place.
 */
#include "panelprops.h"

#include "numeric.h"
#include "physicalconstants.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

// a / b into `out`; false on a zero divisor, so that the caller can take its fallback.
bool TryDiv(double a, double b, double& out) {
    if (b == 0.0) return false;
    out = CheckFinite(a / b);
    return true;
}

// Thin-plate critical frequency of the layer's own density, modulus and sheet thickness.
double PlateCriticalFrequency(const TLayerRecord& layer) {
    const double t = layer.thickness;
    double ratio = 0;
    // This is surface mass rho t over bending stiffness E t^3 / 12 with one t cancelled, so a zero
    // thickness or modulus reaches the fallback.
    if (!TryDiv(12.0 * layer.Density, layer.YoungsModulus * t * t, ratio))
        return kFallbackCriticalFrequency;
    return kCSquaredOver2Pi * CheckedSqrt(ratio);
}

double InElasticCoreCriticalFrequency(const TLayerRecord& layer) {
    double ratio = 0;
    if (!TryDiv(SurfaceMass(layer), SandwichBendingStiffness(layer), ratio))
        return kFallbackCriticalFrequency;
    return kCSquaredOver2Pi * CheckedSqrt(ratio);
}

// Three-layer beam (two skins on a shear-coupled core) at 1 kHz.
double ElasticCoreCriticalFrequency(const TLayerRecord& layer) {
    const TCoreRecord& c = layer.Core;
    const double E = layer.YoungsModulus;
    const double t1 = c.SkinT1;
    const double t2 = c.SkinT2;
    const double T = c.T;
    const double k = 2.0 * kPi * 1000.0 / kSpeedOfSound;
    double G = 0;
    if (!TryDiv(c.E, 2.0 * (1.0 + c.PoissonsRatio), G)) return kFallbackCriticalFrequency;
    const double A1 = E * t1;
    const double A2 = c.E * T;
    const double A3 = E * t2;
    const double H31 = t1 / 2.0 + T + t2 / 2.0;
    const double H21 = t1 / 2.0 + T / 2.0;
    double g = 0;
    // g measures how firmly the core's shear ties the skins together. As g grows, D tends to the
    // stiffness-weighted centroid of the three layers and Q to 0, giving the fully coupled beam;
    // at g = 0 the second skin's offset term cancels out of B.
    if (!TryDiv(G, k * k * A3 * T, g)) return kFallbackCriticalFrequency;
    double D = 0;
    if (!TryDiv(A2 * (H21 - H31 / 2.0) + g * (A2 * H21 + A3 * H31),
                A1 + A2 / 2.0 + g * (A1 + A2 + A3), D))
        return kFallbackCriticalFrequency;
    double Q = 0;
    if (!TryDiv(H31 - D, 1.0 + g, Q)) return kFallbackCriticalFrequency;
    const double B = A1 * t1 * t1 / 12.0 + A2 * T * T / 12.0 + A3 * t2 * t2 / 12.0 -
                     (A2 * T / 12.0) * Q + A1 * D * D + A2 * (H21 - D) * (H21 - D) +
                     A3 * (H31 - D) * (H31 - D) - (A2 / 2.0 * (H21 - D) + A3 * (H31 - D)) * Q;
    double ratio = 0;
    if (!TryDiv(SurfaceMass(layer), B, ratio)) return kFallbackCriticalFrequency;
    // The beam is worked out before the thickness test, so a zero divisor above, such as a second
    // skin of zero thickness, gives the fallback even for a thick core. A core of exactly 10 mm
    // still uses the beam.
    const double fc = kCSquaredOver2Pi * CheckedSqrt(ratio);
    // A thick core no longer couples the skins as a beam: the skins' plate formula holds.
    if (T > 0.01) return PlateCriticalFrequency(layer);
    return fc;
}

double EdgeLossFactor(const TLayerRecord& layer, double f, const TPartitionRecord& partition) {
    const double divisor = partition.EdgeDamping ? 500.0 : 1200.0;
    // The edge share falls with the root of frequency: 10 kg/m2 at 100 Hz adds 10 / (500 * 10) =
    // 0.002 with EdgeDamping and about 0.0008 without.
    return layer.eta + CheckedDiv(SurfaceMass(layer), divisor * CheckedSqrt(f));
}

// Shear-damped core between two skins (ElasticCore), at the layer's critical frequency.
double ElasticCoreLossFactor(const TLayerRecord& layer) {
    const TCoreRecord& c = layer.Core;
    const double E = layer.YoungsModulus;
    const double t1 = c.SkinT1;
    const double t2 = c.SkinT2;
    const double T = c.T;
    const double G = CheckedDiv(c.E, 2.0 * (1.0 + c.PoissonsRatio));
    const double B1 = E * t1 * t1 * t1 / 12.0;
    const double B3 = E * t2 * t2 * t2 / 12.0;
    const double d = (t1 + t2) / 2.0 + T;
    // CriticalFrequency does not call the loss functions, so there is no recursion. For a thick
    // core it returns the skins' plate value, which then sets the wave number here.
    const double k = 2.0 * kPi * CriticalFrequency(layer) / kSpeedOfSound;
    const double S = CheckedDiv(1.0, E * t1) + CheckedDiv(1.0, E * t2);
    const double P = CheckedDiv(B1 + B3, d * d) * S;
    const double g = CheckedDiv(G, k * k * T) * S;
    const double Y = CheckedDiv(g, P);
    const double etac = c.eta;
    return CheckedDiv(etac * Y, (1.0 + etac * etac) * g * Y + (1.0 + g) * (1.0 + g) +
                                    (g * etac) * (g * etac));
}

} // namespace

MatType LayerKind(const TMaterialEntry& layer) {
    // Corrugated must stay the highest enumerator: a kind added after it would be read as
    // Isotropic.
    if (layer.Sort > static_cast<std::uint8_t>(MatType::Corrugated)) return MatType::Isotropic;
    return layer.Kind();
}

double ProfileWebLength(const TProfileEntry& profile) {
    const double run = (profile.RibL - profile.RibW - profile.RibV) / 2.0;
    return CheckedSqrt(run * run + profile.RibH * profile.RibH);
}

// With RibL 0.2, RibW and RibV 0.06 and RibH 0.03, the run is 0.04, the web 0.05 and the factor
// (0.1 + 0.12) / 0.2 = 1.1.
double DevelopedLengthFactor(const TProfileEntry& profile) {
    const double w = ProfileWebLength(profile);
    return CheckedDiv(2.0 * w + profile.RibW + profile.RibV, profile.RibL);
}

// Each skin lies (t + T) / 2 from the mid-plane, and two of them give the first term. Both skins
// are taken as layer.thickness thick, while SurfaceMass reads SkinT1 and SkinT2, so these fields
// must agree.
double SandwichBendingStiffness(const TLayerRecord& layer) {
    const double t = layer.thickness;
    const double T = layer.Core.T;
    return CheckFinite(layer.YoungsModulus * t * (t + T) * (t + T) / 2.0 +
                       layer.Core.E * T * T * T / 12.0);
}

double CriticalFrequency(const TLayerRecord& layer) {
    switch (LayerKind(layer)) {
    case MatType::InElasticCore:
        return InElasticCoreCriticalFrequency(layer);
    case MatType::ElasticCore:
        return ElasticCoreCriticalFrequency(layer);
    // Profiled and orthotropic kinds also get the flat sheet's value, the soft direction of
    // bending.
    default:
        return PlateCriticalFrequency(layer);
    }
}

double SurfaceMass(const TLayerRecord& layer) {
    const double N = layer.NumberOfLinings;
    switch (LayerKind(layer)) {
    case MatType::ElasticCore:
    case MatType::InElasticCore: {
        const TCoreRecord& c = layer.Core;
        return CheckFinite(((c.SkinT1 + c.SkinT2) * layer.Density + c.Density * c.T) * N);
    }
    case MatType::Trapezoidal:
        // No sheets, no mass: an unused lining needs no profile.
        if (layer.NumberOfLinings == 0) return 0.0;
        return CheckFinite(layer.Density * layer.thickness * N *
                           DevelopedLengthFactor(layer.Profile));
    default:
        // Zero linings give zero mass, so an unused second lining adds nothing when
        // MakePanelRecord sums the two.
        return CheckFinite(layer.Density * layer.thickness * N);
    }
}

double TotalLossFactor(const TLayerRecord& layer, double f, const TPartitionRecord& partition) {
    // Neither f nor the partition affects this case, so EdgeDamping has no influence on an elastic
    // core.
    if (LayerKind(layer) == MatType::ElasticCore) return ElasticCoreLossFactor(layer);
    return EdgeLossFactor(layer, f, partition);
}

double ShearWaveSpeed(const TLayerRecord& layer) {
    return CheckedSqrt(CheckedDiv(layer.YoungsModulus / (2.0 * 1.3), layer.Density));
}

double ShearFrequency(const TLayerRecord& layer) {
    const double ratio = ShearWaveSpeed(layer) / kSpeedOfSound;
    return CheckFinite(ratio * ratio * CriticalFrequency(layer));
}

double EffectiveBendingWaveSpeed(const TLayerRecord& layer, double f) {
    return BendingWaveSpeed(ShearWaveSpeed(layer), ShearFrequency(layer), f);
}

double BendingWaveSpeed(double cs, double fs, double f) {
    // Well below fs the result tends to cs * sqrt(f / fs), which equals the speed of sound at the
    // critical frequency; well above, it tends to cs. At f = 2 fs, x is 1 and the speed about 0.91
    // cs.
    const double x = CheckedDiv(2.0 * fs, f);
    const double inner = 0.5 * CheckedSqrt(1.0 + x * x) - 0.5;
    return CheckedSqrt(inner) * CheckedDiv(f * cs, fs);
}

double RadiationEfficiency(const TLayerRecord& layer, double f, double a, double b) {
    return PlateRadiationEfficiency(CriticalFrequency(layer), f, a, b);
}

double PlateRadiationEfficiency(double fc, double f, double a, double b) {
    double sigma = 0;
    if (f < fc) {
        const double lambdaC = CheckedDiv(kSpeedOfSound, fc);
        const double h = CheckedSqrt(CheckedDiv(f, fc));
        const double h2 = h * h;
        const double oneMinus = 1.0 - h2;
        double delta1 = 0;
        // The corner-mode term reaches 0 at fc / 2, so dropping it from there on leaves no step.
        if (f < fc / 2.0)
            delta1 =
                CheckedDiv(8.0 * (1.0 - 2.0 * h2), std::pow(kPi, 4) * h * CheckedSqrt(oneMinus));
        const double delta2 =
            CheckedDiv(oneMinus * CheckedLn(CheckedDiv(1.0 + h, 1.0 - h)) + 2.0 * h,
                       oneMinus * CheckedSqrt(oneMinus)) /
            (4.0 * kPi * kPi);
        const double P = 2.0 * (a + b);
        sigma = CheckedDiv(lambdaC * lambdaC * delta1 + P * lambdaC * delta2, a * b);
    } else if (f == fc) {
        const double lambdaC = CheckedDiv(kSpeedOfSound, fc);
        sigma = CheckedSqrt(CheckedDiv(a, lambdaC)) + CheckedSqrt(CheckedDiv(b, lambdaC));
    } else {
        sigma = CheckedDiv(1.0, CheckedSqrt(1.0 - CheckedDiv(fc, f)));
    }
    // Above coincidence the limit acts up to 4/3 fc, where 1 / sqrt(1 - 0.75) is 2.
    return std::min(sigma, 2.0);
}

double ForcedRadiationEfficiency(double f, const TPartitionRecord& partition) {
    const double H = partition.Height;
    const double L = partition.Length;
    const double k = 2.0 * kPi * f / kSpeedOfSound;
    // The length 2HL / (H + L) is the side itself for a square element. The result is positive
    // only while k times this length exceeds about 0.82.
    return 0.5 * (CheckedLn(k * CheckedDiv(2.0 * H * L, H + L)) + 0.2);
}

double CoincidenceCorrection(const TLayerRecord& layer, double f,
                             const TPartitionRecord& partition) {
    const double fc = CriticalFrequency(layer);
    // Only the branch that holds at f is evaluated: the lower ones override the general one.
    if (f < fc / 2.0) return 0.0;
    if (fc / 2.5 < f && f < fc) {
        const double F = 10.0 * CheckedLog10(CheckedDiv(f, fc));
        // The loss is taken at fc, not f, so A and g are fixed for the layer and only F varies
        // across this range.
        const double A =
            10.0 * CheckedLog10(2.0 * TotalLossFactor(layer, fc, partition) / kPi) + 15.5;
        const double g = (A + 1.0) / 6.0;
        return CheckFinite(g * (F + 2.5) * (F + 2.5) + (0.9 - 0.25 * g) - 2.0 * (F + 4.0));
    }
    const double eta = TotalLossFactor(layer, f, partition);
    return 10.0 * CheckedLog10(CheckedDiv(2.0 * eta * f, kPi * fc)) + 7.5;
}

double ShearCorrection(const TLayerRecord& layer, double f) {
    const double fs = ShearFrequency(layer);
    if (f < fs / 2.0) return 0.0;
    // At fs / 2 the logarithm is 0, so the term starts without a step, then falls 3 dB per octave.
    return 10.0 * CheckedLog10(CheckedDiv(fs, 2.0 * f));
}

double ResonanceDipShape(double f, double f0, double zeta) {
    const double r = CheckedDiv(f, f0);
    const double X = (2.0 * zeta * r) * (2.0 * zeta * r);
    const double Y = (1.0 - r * r) * (1.0 - r * r);
    // Positive near f0 and negative above sqrt(2) f0, where Y exceeds 1. At f = f0 with zeta 0.5,
    // X is 1 and Y is 0, giving 5 log10(2), about 1.5 dB.
    return 5.0 * CheckedLog10(CheckedDiv(1.0 + X, Y + X));
}

void ApplyResonanceDip(spectrum& R, double a, double b, double f0) {
    const double zeta = 1.55 * CheckedSqrt(CheckedDiv(a, b));
    const int k0 = FreqToBandIndex(f0);
    // Near either end of the range the window is cut, so fewer than five bands change. The shape
    // is subtracted, so a band above sqrt(2) f0 rises slightly.
    const int first = std::max(k0 - 2, 0);
    const int last = std::min(k0 + 2, kLastShownBand);
    for (int i = first; i <= last; ++i) R[i] -= ResonanceDipShape(BandCentres[i], f0, zeta);
    CheckSpectrumFinite(R);
}

double BandAveragedDip(double f, double f0, double zeta) {
    double sum = 0;
    for (int j = -3; j <= 3; ++j) {
        // Steps of 1/70 decade place the points at the centres of seven equal parts of a
        // one-third-octave band, a tenth of a decade wide. Amplitude ratios are averaged, hence 20
        // log10; a single point would give twice ResonanceDipShape.
        const double r = CheckedDiv(f * std::pow(10.0, j / 70.0), f0);
        const double X = (2.0 * zeta * r) * (2.0 * zeta * r);
        const double Y = (1.0 - r * r) * (1.0 - r * r);
        sum += CheckedSqrt(CheckedDiv(1.0 + X, Y + X));
    }
    return 20.0 * CheckedLog10(sum / 7.0);
}

double MassLawTL(double m, double f) {
    // Once m f is large the constant hardly counts: 10 kg/m2 at 1000 Hz gives about 80 - 48 = 32
    // dB, and doubling either adds 6 dB.
    return 10.0 * CheckedLog10((m * f) * (m * f) + kMassLawConstant) - 48.0;
}

void CheckSpectrumFinite(const spectrum& R) {
    for (double v : R) CheckFinite(v);
}

std::vector<int> BoundTransmissionLoss(spectrum& R) {
    std::vector<int> bounded;
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        // A NaN fails this comparison and stays in place, so CheckSpectrumFinite is what detects
        // it. A band already at 0 is not listed.
        if (R[static_cast<size_t>(i)] < 0.0) {
            R[static_cast<size_t>(i)] = 0.0;
            bounded.push_back(i);
        }
    }
    return bounded;
}

double CombineTL(double a, double b) {
    // Two equal paths of 30 dB combine to about 27 dB; with unequal paths the weaker one
    // dominates.
    return -10.0 * CheckedLog10(DbToPower(-a) + DbToPower(-b));
}

} // namespace sorvo
