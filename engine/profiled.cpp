/*
 * Predicts the sound transmission of plates that are stiffer in one direction than in the other.
 * The profile's geometry yields a stiff and a soft critical frequency, and these split the
 * spectrum into the regions of CalcOrthotropicTL. CalcProfiledSheetTL is the entry for profiled
 * sheets: within the range of its fit it lays crown-mode corrections over LamWindleBaseTL,
 * otherwise it hands the layer to CalcOrthotropicTL. Either path ends by copying R to
 * ctx.AngleResult. R is written in place, so a throw can leave it partly filled.
 */
#include "profiled.h"

#include "numeric.h"
#include "panelprops.h"
#include "physicalconstants.h"
#include "singlepanel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sorvo {

namespace {

bool IsSandwich(MatType kind) {
    return kind == MatType::ElasticCore || kind == MatType::InElasticCore;
}

// fc*m / (rho t): the critical frequency of the flat sheet.
double FlatSheetCriticalFrequency(const TLayerRecord& layer) {
    return CheckedDiv(layer.FcM, layer.Density * layer.thickness);
}

// A profile without a period is taken as one of 1 m.
double PeriodOf(const TProfileEntry& profile) {
    return profile.RibL == 0.0 ? 1.0 : profile.RibL;
}

void CopyToAngleResult(const spectrum& R, TEngineContext& ctx) {
    ctx.AngleResult.CopyBands(R);
}

// Share of a crown-mode correction by band offset e = -3..3 (index e + 3).
constexpr std::array<std::array<double, 7>, 5> kCrownShares = {{
    {1.0 / 6.0, 1.0 / 3.0, 2.0 / 3.0, 1.0, 2.0 / 3.0, 1.0 / 3.0, 1.0 / 6.0},
    {0.0, 0.25, 0.5, 1.0, 0.5, 0.25, 0.0},
    {0.0, 0.0, 0.25, 1.0, 0.0, 0.5, 0.0},
    {0.0, 0.0, 0.5, 1.0, 0.0, 0.5, 0.0},
    {0.0, 0.0, 0.5, 1.0, 0.5, 0.5, 0.0},
}};

} // namespace

double ProfileNeutralAxis(double L, double H, double W, double t) {
    return CheckedDiv(L * t * t + 2.0 * t * H * H + W * H * t, 2.0 * (L * t + 2.0 * H * t + W * t));
}

// Parallel-axis sum over the base strip of width L, the two webs taken as upright and of height H,
// and the crown W: each adds its own second moment and its area times the squared distance to the
// neutral axis. Dividing by L spreads the result over the period.
double ProfileSecondMoment(double L, double H, double W, double t) {
    const double y = ProfileNeutralAxis(L, H, W, t);
    const double sum = W * t * (H - y) * (H - y) + L * t * t * t / 12.0 +
                       2.0 * t * H * H * H / 12.0 + W * t * t * t / 12.0 + L * t * y * y +
                       2.0 * t * H * (H / 2.0 - y) * (H / 2.0 - y);
    return CheckedDiv(sum, L);
}

double CriticalFrequencyStiff(const TLayerRecord& layer) {
    const MatType kind = LayerKind(layer);
    if (IsSandwich(kind)) return CriticalFrequency(layer);
    const TProfileEntry& p = layer.Profile;
    const double L = PeriodOf(p);
    const double rho = layer.Density;
    const double t = layer.thickness;
    const double fcm = layer.FcM;
    switch (kind) {
    case MatType::Orthotropic:
        // A stiffness ratio of 4 halves the critical frequency; the soft direction of the same
        // board keeps the flat-sheet value.
        return CheckedDiv(FlatSheetCriticalFrequency(layer), CheckedSqrt(layer.OrthoRatio));
    case MatType::Trapezoidal: {
        const double J = ProfileSecondMoment(L, p.RibH, p.RibW, t);
        // A flat sheet checks the formula: with J = t^3 / 12 the root becomes 2 / t and the result
        // fcm / (rho t), the flat-sheet value.
        return CheckedDiv(fcm, 2.0 * rho) * CheckedSqrt(CheckedDiv(t, 3.0 * J));
    }
    case MatType::Corrugated: {
        const double x = p.RibH / (4.0 * L);
        // The fraction is at most 0.81, so the bracket never falls below 0.57 and the root below
        // stays defined, even for a rib height tending to 0.
        const double bracket = 3.0 * (1.0 - 0.81 / (1.0 + 2.5 * x * x));
        return CheckedDiv(fcm, rho * p.RibH) * CheckedSqrt(CheckedDiv(2.0, bracket));
    }
    default:
        return FlatSheetCriticalFrequency(layer);
    }
}

double CriticalFrequencySoft(const TLayerRecord& layer) {
    const MatType kind = LayerKind(layer);
    if (IsSandwich(kind)) return CriticalFrequency(layer);
    const TProfileEntry& p = layer.Profile;
    const double L = PeriodOf(p);
    const double t = layer.thickness;
    const double flat = FlatSheetCriticalFrequency(layer);
    switch (kind) {
    case MatType::Trapezoidal: {
        // Stays close to the flat sheet: L = 0.2, t = 0.001 and RibH = 0.04 give a root of 0.995.
        const double q = CheckedDiv(t, p.RibH);
        return flat * CheckedSqrt(CheckedDiv(L - 2.0 * t * (1.0 - q * q * q), L));
    }
    case MatType::Corrugated: {
        // A rib height of 0.02 on a period of 0.1 gives a = 0.314 and raises the flat-sheet
        // frequency by 4.8 %.
        const double a = kPi * p.RibH / (2.0 * L);
        return flat * CheckedSqrt(1.0 + a * a);
    }
    default:
        return flat;
    }
}

void CalcOrthotropicTL(const TLayerRecord& layer, spectrum& R, TEngineContext& ctx) {
    const TPartitionRecord& partition = ctx.PartitionDimensions;
    const double m = SurfaceMass(layer);
    const double fc1 = CriticalFrequencyStiff(layer);
    const double fc2 = CriticalFrequencySoft(layer);
    const int i1 = FreqToBandIndex(fc1);
    const int i2 = FreqToBandIndex(fc2);

    // Below the stiff-direction coincidence: mass law.
    for (int i = 1; i <= i1; ++i) R[i] = MassLawTL(m, BandCentres[i]);

    // Above the soft-direction coincidence: resonant transmission, lowered by the stiffness
    // ratio of the two directions.
    if (i2 < kLastShownBand) {
        const double fc = CriticalFrequency(layer);
        // A ratio of 4 lowers the bands above i2 by 1.5 dB.
        const double orthoTerm = 2.5 * CheckedLog10(layer.OrthoRatio);
        for (int i = i2 + 1; i <= kLastShownBand; ++i) {
            const double f = BandCentres[i];
            const double eta = TotalLossFactor(layer, f, partition);
            R[i] = 20.0 * CheckedLog10(kPi * m * f / kRhoC) +
                   10.0 * CheckedLog10(CheckedDiv(2.0 * eta * f, kPi * fc)) - orthoTerm;
        }
    }

    // Between the two: the band of coincidence angles.
    const int last = std::min(i2, kLastShownBand);
    // Starts at i1 and so replaces the mass-law value just written there. With fc1 inside the band
    // range, 4 f / fc1 is near 4 at that band, which keeps the logarithm near 1.39 and away from
    // 0, where the level would be undefined.
    for (int i = i1; i <= last; ++i) {
        const double f = BandCentres[i];
        const double ln = CheckedLn(4.0 * f / fc1);
        R[i] = -10.0 * CheckedLog10(CheckedDiv(kRhoC * fc1 * ln * ln, 2.0 * kPi * kPi * f * f * m));
    }

    // Only bands this model wrote are corrected: above 5 kHz that is the mass law alone.
    ApplySewellCorrection(layer, partition, R, std::max(i1, kLastShownBand));
    // Checked before the copy, so that a spectrum failing the check does not reach
    // ctx.AngleResult.
    CheckSpectrumFinite(R);
    CopyToAngleResult(R, ctx);
}

// Polynomial fits in the crown-to-web ratio; at x = 2 the factors for k = 0 to 4 are 1.28, 2.40,
// 3.38, 4.54 and 5.10. CrownModeFrequency squares them, so a small change here moves a mode
// noticeably.
double ProfileRegression(int k, double x) {
    switch (k) {
    case 0:
        return 0.12 * x + 1.04;
    case 1:
        return -0.121 * x * x * x + 0.503 * x * x + 0.157 * x + 1.044;
    case 2:
        return -0.319 * x * x * x * x + 2.572 * x * x * x - 7.459 * x * x + 9.773 * x - 1.798;
    case 3:
        return 3.08 * x * x * x - 19.1 * x * x + 40.3 * x - 24.3;
    case 4:
        return -1.35 * x * x * x * x + 11.9 * x * x * x - 39.3 * x * x + 57.9 * x - 27.1;
    default:
        return 0.0;
    }
}

// Doubling the crown width quarters the frequency. For t = 0.001 m, E = 2.1e11 Pa, density 7800
// kg/m3, RibW = 0.1 m and rk = 1.28 the mode lies at about 385 Hz.
double CrownModeFrequency(const TLayerRecord& layer, double rk) {
    const double q = CheckedDiv(rk, layer.Profile.RibW);
    return (kPi * layer.thickness / 2.0) *
           CheckedSqrt(CheckedDiv(layer.YoungsModulus, 12.0 * layer.Density)) * q * q;
}

double CrownModeShare(int k, int e) {
    // Offsets outside the table give 0, so a mode changes at most seven bands and the index below
    // stays in range.
    if (k < 0 || k > 4 || e < -3 || e > 3) return 0.0;
    return kCrownShares[k][e + 3];
}

void LamWindleBaseTL(const TLayerRecord& layer, spectrum& R) {
    const double fc1 = CriticalFrequencyStiff(layer);
    const int i1 = FreqToBandIndex(fc1);
    const double m = SurfaceMass(layer);
    const double ln4 = std::log(4.0);
    const double below =
        5.0 - 10.0 * CheckedLog10(CheckedDiv(ln4 * ln4 * kRhoCOverPi, 2.0 * kPi * fc1 * m));
    // 13.288 is 4 / log10(2), a rise of 4 dB per octave. At fc1 the line equals the resonant
    // curve, because below is that curve's value at f = fc1, so the two parts join without a step.
    for (int i = kFirstShownBand; i <= i1; ++i)
        R[i] = below + 13.288 * CheckedLog10(BandCentres[i] / fc1);
    for (int i = i1; i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        const double ln = CheckedLn(4.0 * f / fc1);
        R[i] = 5.0 -
               10.0 * CheckedLog10(CheckedDiv(ln * ln * kRhoCOverPi * fc1, 2.0 * kPi * f * f * m));
    }
}

void CalcProfiledSheetTL(TLayerRecord& layer, spectrum& R, TEngineContext& ctx) {
    const TProfileEntry& p = layer.Profile;
    const double w = ProfileWebLength(p);
    const double S = DevelopedLengthFactor(p);
    const double x = CheckedDiv(p.RibW, w);
    // Stored before the model is chosen, so the layer carries its ratio on the orthotropic path
    // too.
    layer.ProfileRatio = x;
    // The empirical model was fitted to crowns between half and three times the web length.
    if (!(ctx.UseLamWindle && x > 0.5 && x < 3.0)) {
        CalcOrthotropicTL(layer, R, ctx);
        return;
    }

    LamWindleBaseTL(layer, R);

    // Crown-mode corrections (empirical fit, t in metres).
    const double t = layer.thickness;
    // Corrections in dB, one per mode. For S = 1.2 and t = 0.001 they are -3.24, -8.52, -1.95,
    // -5.29 and -4.05, all of them dips in the base curve.
    const std::array<double, 5> amplitude = {
        0.9 - 3.45 * S,
        30.5 - 29.4 * S - 3740.0 * t,
        6150.0 * t - 2.81 * S - 4.73,
        27.4 - 21.3 * S - 7130.0 * t,
        0.864 * S - 5.09,
    };
    std::array<int, 5> centre{};
    for (int k = 0; k < 5; ++k)
        centre[k] = FreqToBandIndexRaw(CrownModeFrequency(layer, ProfileRegression(k, x)));
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        double sum = 0;
        for (int k = 0; k < 5; ++k) {
            // Overlapping modes add up in decibels. An amplitude of -8.52 for k = 1 centred on
            // band 16 puts -4.26 dB on band 17, where the share is 0.5.
            sum += amplitude[k] * CrownModeShare(k, i - centre[k]);
        }
        R[i] += sum;
    }
    CheckSpectrumFinite(R);
    CopyToAngleResult(R, ctx);
}

} // namespace sorvo
