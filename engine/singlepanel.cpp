#include "singlepanel.h"

#include "numeric.h"
#include "panelprops.h"
#include "physicalconstants.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

// c^2 with c = 343 m/s.
constexpr double kCSquared = 117649.0;
// pi c^2: the shear-region radiation term of thick isotropic plates.
constexpr double kPiCSquared = 369605.23;

// Bending-wave transmission above coincidence: 20 log10(pi m f / rho c) + 10 log10(2 eta f /
// (pi fc)).
double CoincidenceTL(double m, double f, double eta, double fc) {
    return 20.0 * CheckedLog10(kPi * m * f / kRhoC) +
           10.0 * CheckedLog10(CheckedDiv(2.0 * eta * f, kPi * fc));
}

// sin(a)/a, 1 at a = 0.
double Sinc(double a) {
    return a == 0.0 ? 1.0 : std::sin(a) / a;
}

// What the single-angle model reads of a layer, computed once per spectrum.
struct TLeafQuantities {
    double m = 0;   // surface mass
    double fc = 0;  // critical frequency
    double fs = 0;  // shear frequency
    double cs = 0;  // shear wave speed
    double eta = 0; // material loss factor
};

TLeafQuantities LeafQuantities(const TLayerRecord& layer) {
    TLeafQuantities q;
    q.m = SurfaceMass(layer);
    q.fc = CriticalFrequency(layer);
    q.cs = ShearWaveSpeed(layer);
    q.fs = ShearFrequency(layer);
    q.eta = layer.eta;
    return q;
}

// Resonant transmission at one angle: free bending waves excited through the coupling
// factor and radiated with the plate's radiation efficiency.
double PlateAngleResonantTL(const TLeafQuantities& q, double f, double theta, double kD, double D) {
    const double Q =
        f < q.fs / 2.0 ? kPi * q.fc / kCSquared : CheckedDiv(2.0 * kPi * f, q.cs * q.cs);
    const double sigma = PlateRadiationEfficiency(q.fc, f, D, D);
    const double C = AngleCouplingFactor(theta, kD, BendingWaveSpeed(q.cs, q.fs, f));
    const double A = 20.0 * CheckedLog10(kPi * f * q.m / kRhoC);
    return A + 10.0 * CheckedLog10(CheckedDiv(10.0 * q.eta * f, kCSquared * Q * sigma * C));
}

} // namespace

void ApplySewellCorrection(const TLayerRecord& layer, const TPartitionRecord& partition,
                           spectrum& R, int lastBand) {
    if (!partition.SewellsCorrection) return;
    const double fc = CriticalFrequency(layer);
    const int ih = FreqToBandIndex(fc / 2.0);
    if (ih < kFirstShownBand) return;
    const double rootS = CheckedSqrt(partition.Height * partition.Length);
    const int last = std::min(ih, std::min(lastBand, kBandCount - 1));
    for (int i = kFirstShownBand; i <= last; ++i) {
        const double f = BandCentres[i];
        const double kRootS = 2.0 * kPi * f / kSpeedOfSound * rootS;
        if (kRootS <= 1.0) continue; // element smaller than the wavelength: no correction
        const double ratio = CheckedDiv(f, fc);
        R[i] +=
            5.0 - 10.0 * CheckedLog10(CheckedLn(kRootS)) + 20.0 * CheckedLog10(1.0 - ratio * ratio);
    }
    CheckSpectrumFinite(R);
}

void SandwichDip(const TLayerRecord& layer, spectrum& R) {
    const double fd = CalcDilatationalResonance(layer);
    const double zeta = layer.Core.eta / 2.0;
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        const double d = BandAveragedDip(BandCentres[i], fd, zeta);
        R[i] -= ClampReal(d, -layer.Core.Plateau, 20.0);
    }
    CheckSpectrumFinite(R);
}

double AngleRadiationEfficiency(double theta, double kD) {
    const double d = CheckedDiv(3.7699, kD);
    const double c = std::cos(theta);
    const double q = CheckedDiv(2.0 * kPi, kD * kD);
    const double X = (c * c - d) * (c * c - d) + kPi * d * d + q * q * q * q;
    return std::min(CheckedPow(X, -0.25), CheckedSqrt(kD / 8.0));
}

double AngleCouplingFactor(double theta, double kD, double wB) {
    const double s = std::sin(theta);
    const double v = CheckedDiv(kSpeedOfSound, wB);
    const double a1 = (s + v) * kD / 2.0;
    const double a2 = (s - v) * kD / 2.0;
    const double sum = Sinc(a1) + Sinc(a2);
    const double C = kD * kD / (2.0 * kPi * kPi * kPi) * sum * sum;
    return std::min(C, CheckedSqrt(kD / 8.0));
}

double AngleResonantTL(const TLayerRecord& layer, double f, double theta, double kD, double D) {
    return PlateAngleResonantTL(LeafQuantities(layer), f, theta, kD, D);
}

void CalcAngleIncidenceTL(const TLayerRecord& layer, spectrum& R, double theta,
                          const TPartitionRecord& partition) {
    const double H = partition.Height;
    const double L = partition.Length;
    const double D = CheckedDiv(4.0 * H * L, 2.0 * (H + L));
    const TLeafQuantities q = LeafQuantities(layer);
    const double sin2 = std::sin(theta) * std::sin(theta);

    // Transmitted power of the fine points that make bands 1 to 24 (points 2 to 97).
    constexpr int kFirstPoint = 2;
    constexpr int kLastPoint = 4 * kLastShownBand + 1;
    std::array<double, kFineCount> tau{};
    for (int k = kFirstPoint; k <= kLastPoint; ++k) {
        const double f = FineFrequencies[k];
        const double kD = 2.0 * kPi * f / kSpeedOfSound * D;
        const double A = 20.0 * CheckedLog10(kPi * f * q.m / kRhoC);
        const double ratio = CheckedDiv(f, q.fc);
        const double b = 1.0 - ratio * ratio * sin2 * sin2;
        const double forced = A + 10.0 * CheckedLog10(b * b + (15.0 * q.eta) * (15.0 * q.eta)) -
                              10.0 * CheckedLog10(2.0 * AngleRadiationEfficiency(theta, kD));
        const double resonant = PlateAngleResonantTL(q, f, theta, kD, D);
        tau[k] = DbToPower(-forced) + DbToPower(-resonant);
    }
    for (int i = 1; i <= kLastShownBand; ++i) {
        double sum = 0;
        for (int k = 4 * i - 2; k <= 4 * i + 1; ++k) sum += tau[k];
        R[i] = -PowerToDb(sum / 4.0);
    }
    CheckSpectrumFinite(R);
}

void CalcSinglePanelTL(const TLayerRecord& layer, spectrum& R, TEngineContext& ctx) {
    const TPartitionRecord& partition = ctx.PartitionDimensions;
    const double m = SurfaceMass(layer);
    const double fc = CriticalFrequency(layer);
    const int ih = FreqToBandIndex(fc / 2.0);

    // Mass law up to half the critical frequency, then the finite-size correction.
    for (int i = 1; i <= ih; ++i) R[i] = MassLawTL(m, BandCentres[i]);
    ApplySewellCorrection(layer, partition, R);

    // Coincidence region.
    for (int i = FreqToBandIndex(1.25 * fc); i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        R[i] = CoincidenceTL(m, f, TotalLossFactor(layer, f, partition), fc);
    }

    // Plateau: straight line in log frequency from the last mass-law band to the value at fc.
    const int ic = FreqToBandIndex(fc);
    const double P1 = R[ih];
    const double fb = BandCentres[ic];
    const double P2 = 20.0 * CheckedLog10(kPi * m * fc / kRhoC) +
                      10.0 * CheckedLog10(2.0 * TotalLossFactor(layer, fb, partition) / kPi);
    for (int i = FreqToBandIndex(fc / 1.5887); i <= ic; ++i) {
        const double f = BandCentres[i];
        R[i] = P1 - 3.3333 * CheckedLog10(CheckedDiv(2.0 * f, fc)) * (P1 - P2);
    }
    if (ih + 2 < kBandCount) R[ih + 2] += 1.7;

    switch (LayerKind(layer)) {
    case MatType::Isotropic: {
        // Thick plates: above half the shear frequency the shear wave carries the bending.
        const double cs = ShearWaveSpeed(layer);
        if (cs > kSpeedOfSound) {
            const double fs = ShearFrequency(layer);
            for (int i = FreqToBandIndex(fs / 2.0); i <= kLastShownBand; ++i) {
                const double f = BandCentres[i];
                const double eta = TotalLossFactor(layer, f, partition);
                R[i] = 20.0 * CheckedLog10(kPi * m * f / kRhoC) +
                       10.0 * CheckedLog10(cs * cs * eta / kPiCSquared);
            }
        }
        break;
    }
    case MatType::ElasticCore:
        SandwichDip(layer, R);
        break;
    default:
        break;
    }
    CheckSpectrumFinite(R);

    ctx.AngleResult.Defer(layer, ctx.SoundFieldSettings.IncidentAngle, partition);
}

} // namespace sorvo
