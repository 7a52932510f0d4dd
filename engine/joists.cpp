/*
 * Works out, band by band, how strongly a joist-borne leaf vibrates and how much sound power it
 * radiates when a force acts at a point. Force power from FloorForcePower is multiplied by the
 * drive-point mobility and divided by losses and mass to give mean square velocity; radiation
 * efficiency and area then turn that into power, and a near-field term is added. The mobility
 * starts from the infinite plate and is modified by the joist and by clamped modes of one bay. The
 * first joist in the context is shared state: its material, section and positive spacing must be
 * set beforehand, and each mobility calculation rewrites its stiffness and wave speeds.
 */
#include "joists.h"

#include "complexz.h"
#include "numeric.h"
#include "panelprops.h"
#include "physicalconstants.h"
#include "profiled.h"
#include "tapping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sorvo {

namespace {

// 2 rho c of the radiation loss factor (warm air).
constexpr double kTwoRhoCLoss = 2.0 * kWarmAirRhoC;

double Omega(int i) {
    return 2.0 * kPi * BandCentres[i];
}

// ImpactBandIndex of each band's centre frequency, worked out once.
const std::array<int, kBandCount>& CentreBandIndices() {
    // The initialiser of a function-local static runs on the first call only, so later calls cost
    // no more than a reference.
    static const std::array<int, kBandCount> indices = [] {
        std::array<int, kBandCount> b{};
        for (int i = 0; i < kBandCount; ++i) b[i] = ImpactBandIndex(BandCentres[i]);
        return b;
    }();
    return indices;
}

// A bay mode n = p = q of the drive-point rule and its band weights (neighbours, own band).
struct TBayMode {
    int n;
    double w1;
    double w2;
};

// Both tables must list modes with n of at least 2, since the numbering starts at 2 for the lowest
// clamped mode. For the same n, a roof weight is half the floor weight: 0.125 against 0.25 for the
// neighbours of mode 2.
constexpr TBayMode kFloorModes[] = {{2, 0.25, 0.5}, {3, 0.5, 1.0}, {4, 1.0, 1.0}};
constexpr TBayMode kRoofModes[] = {{2, 0.125, 0.25}, {3, 0.25, 0.5}};

// N comes from the mode table, so a mode added to a table resizes the work arrays by itself. The
// context can't be const because the beam step writes into the joist record.
template <std::size_t N>
void DrivePointMobility(const TFloorLeaf& leaf, spectrum& Y, double fc, TEngineContext& ctx,
                        const TBayMode (&modes)[N]) {
    const TPanelRecord& panel = leaf.Panel;
    TJoist& joist = ctx.FloorRoof.Joists[0];
    const double s = joist.Spacing;
    RequirePositive(s, kJoistSpacingNotPositive);
    const double L = ctx.PartitionDimensions.FloorLength;

    spectrum plate{};
    spectrum beam{};
    spectrum bay{};
    PlatePointMobility(leaf, plate, fc);
    CalcJoistBeamProperties(joist, beam);
    BayResonantMobility(leaf, bay, fc, ctx);

    // Bay modes of a plate clamped on the joists; the thick-plate factor here goes by the
    // plate thickness.
    const double tp = panel.Thickness;
    const double cL = QuasiLongitudinalSpeed(CriticalFrequencyStiff(panel.Lining1), tp);
    std::array<double, N> fn{};
    for (std::size_t m = 0; m < N; ++m) {
        const double lambda2 = ClampedPlateModeParameter(s, L, modes[m].n, modes[m].n);
        // For a thin plate, f = lambda pi / (2 s^2) sqrt(B/m), and sqrt(B/m) is tp cL / sqrt(12);
        // the two constants merge into sqrt(48). The mode parameter comes back as lambda^2, hence
        // the root.
        fn[m] = CheckedDiv(kPi * CheckedSqrt(lambda2) * tp * cL, std::sqrt(48.0) * s * s);
    }

    // Where half a bending wavelength spans more than one bay the joist carries the force.
    spectrum c{};
    const TLayerRecord& eq = panel.EquivalentLayer;
    BendingShearWaveSpeeds(c, fc, tp, eq.YoungsModulus, eq.Density);
    Y = plate;
    int k = 0;
    for (int i = 0; i < kBandCount; ++i) {
        // c / f is the wavelength. At 100 Hz with c = 100 m/s half of it is 0.5 m, which exceeds a
        // 0.4 m spacing, so the joist can take over. The second test lets the joist only lower the
        // plate's mobility, never raise it.
        if (0.5 * c[i] / BandCentres[i] > s && beam[i] < Y[i]) {
            Y[i] = beam[i];
            k = i;
        }
    }
    Y[k] = (beam[k] + plate[k]) / 2.0;

    std::array<int, N> modeBand{};
    for (std::size_t m = 0; m < N; ++m) modeBand[m] = ImpactBandIndex(fn[m]);
    // Bands run outermost, so modes act from the lowest band upwards, and in table order within
    // one band. A mode in the next band therefore averages into a value that the mode below has
    // already set; swapping the loops could change the result.
    for (int i = 0; i < kBandCount; ++i) {
        for (std::size_t m = 0; m < N; ++m) {
            // Written as a negation so that a NaN frequency is skipped as well as one at or above
            // fc.
            if (i != modeBand[m] || !(fn[m] < fc)) continue;
            const double w1 = modes[m].w1;
            Y[i - 1] = (w1 * bay[i] + Y[i - 1]) / 2.0;
            // The mode's own band is replaced, not averaged. With bay mobility 8, floor mode 2
            // sets 0.5 * 8 = 4 here, and a band above that held 4 becomes (0.25 * 8 + 4) / 2 = 3.
            Y[i] = modes[m].w2 * bay[i];
            if (i + 1 < kBandCount) Y[i + 1] = (w1 * bay[i] + Y[i + 1]) / 2.0;
        }
    }
    CheckSpectrumFinite(Y);
}

// Mean square velocity from the force power F2 on the leaf.
void VelocityFromForce(const TFloorLeaf& leaf, const spectrum& F2, spectrum& v2, double S, double U,
                       TEngineContext& ctx) {
    const TPanelRecord& panel = leaf.Panel;
    const double fc = panel.CriticalFreq;
    spectrum Y{};
    spectrum eta{};
    JoistFloorMobility(leaf, Y, fc, ctx);
    TotalFloorLossFactors(leaf, eta, fc, S, U);
    const TPartitionRecord& part = ctx.PartitionDimensions;
    // Total mass uses the partition's dimensions, while S and U reach only the radiation losses. A
    // caller passing a different radiating area doesn't change the mass.
    const double mS = panel.Mass * part.FloorLength * part.FloorWidth;
    for (int i = 0; i < kBandCount; ++i) {
        // Steady-state power balance: the input F2 Y equals the dissipated omega eta M v^2. With
        // an input of 0.001 W, omega = 628, eta = 0.02 and M = 240 kg, v^2 is about 3.3e-7
        // m^2/s^2.
        v2[i] = CheckedDiv(F2[i] * Y[i], Omega(i) * eta[i] * mS);
    }
}

// No frequency appears in the divisor, so the near field follows the force spectrum with the same
// factor in each band. Doubling the surface mass quarters it.
void NearFieldFromForce(const TFloorLeaf& leaf, const spectrum& F2, spectrum& W) {
    const double m = leaf.Panel.Mass;
    const double den = 2.0 * kPi * kSpeedOfSound * m * m;
    for (int i = 0; i < kBandCount; ++i) W[i] = CheckedDiv(kAirDensity * F2[i] * 0.4, den);
}

} // namespace

// Flange is not written here, nor are the second moment, bending stiffness and wave speeds. Those
// three keep their old values until CalcJoistBeamProperties runs again.
void SetJoistRecord(TJoist& joist, std::string_view name, std::uint8_t beam, double density,
                    double modulus, double lossFactor, double width, double depth, double spacing,
                    const TPartitionRecord& partition) {
    joist.JoistName = name;
    joist.Beam = beam;
    joist.Density = density;
    joist.Modulus = modulus;
    joist.Eta = lossFactor;
    joist.Span = partition.FloorLength;
    if (beam == BeamTimber) joist.Width = width;
    joist.Depth = depth;
    joist.Spacing = spacing;
}

void ApplyJoistRule(TJoist& joist, std::uint8_t frameCode, double depth, double spacing,
                    const TPartitionRecord& partition) {
    constexpr std::string_view kName = "Placeholder";
    if (joist.Beam == BeamCustom) {
        // The joist's own material values are passed by value, so writing them back to the same
        // record is harmless.
        SetJoistRecord(joist, kName, BeamCustom, joist.Density, joist.Modulus, joist.Eta,
                       joist.Width, depth, spacing, partition);
        return;
    }
    if (joist.Beam != BeamTimber && joist.Beam != BeamZGirt) return;
    switch (frameCode) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 7:
    case 10:
        SetJoistRecord(joist, kName, BeamTimber, 490.0, 4.95e9, 0.035, joist.Width, depth, spacing,
                       partition);
        break;
    case 17:
        SetJoistRecord(joist, kName, BeamZGirt, 7800.0, 2.1e11, 0.01, joist.Width, depth, spacing,
                       partition);
        break;
    // An unlisted code also leaves the old depth and spacing in place, so the arguments have no
    // effect.
    default:
        break;
    }
}

double JoistSectionWidth(const TJoist& joist) {
    return joist.Beam == BeamZGirt ? kZGirtWeb : joist.Width;
}

double JoistSectionFlange(const TJoist& joist) {
    return joist.Beam == BeamZGirt ? kZGirtFlange : joist.Flange;
}

void CalcJoistBeamProperties(TJoist& joist, spectrum& Y, double /*unused*/) {
    const double W = JoistSectionWidth(joist);
    const double F = JoistSectionFlange(joist);
    const double D = joist.Depth;
    const double massPerLength = joist.Density * W * D;

    double I = D * D * D * W / 12.0;
    if (joist.Beam == BeamZGirt) {
        // Distance from the section's mid-depth to the centre of a flange whose thickness is the
        // web's, for the parallel-axis term. At D = 0.2 m it is 0.0905 m; the web gives 1.27e-5
        // m^4 and the two flanges 2.78e-5, about 4.04e-5 in all.
        const double lever = (D - W) / 2.0;
        I = W * D * D * D / 12.0 + 2.0 * (F * W * W * W / 12.0 + F * W * lever * lever);
    }
    joist.SecondMomentOfArea = I;
    joist.BendingStiffness = joist.Modulus * I;

    spectrum cB{};
    for (int i = 0; i < kBandCount; ++i) {
        const double w = Omega(i);
        // For a rectangular section the width cancels between stiffness and mass, so it affects
        // the mobility but not this speed. Timber of 490 kg/m3 and 4.95 GPa, 0.2 m deep, gives
        // about 340 m/s at 100 Hz.
        cB[i] = CheckedPow(CheckedDiv(w * w * joist.BendingStiffness, massPerLength), 0.25);
    }
    for (int i = 0; i < kBandCount; ++i) {
        // Only the real part of the beam impedance 2 (1 + j) rho W D cB is taken.
        const double a = 2.0 * joist.Density * W * D * cB[i];
        const ComplexZ Z = ComplexMake(a, a);
        Y[i] = CheckedDiv(1.0, Z.re);
    }
    joist.BendingWaveSpeeds = cB;
}

void BendingShearWaveSpeeds(spectrum& c, double fc, double t, double E, double rho) {
    // The shear modulus is E / (2 (1 + nu)) with a Poisson ratio of 0.3, which makes the 2 * 1.3.
    const double cS = CheckedSqrt(CheckedDiv(E, 2.0 * 1.3 * rho));
    double cS3 = 0; // cS^-3, taken in the first band (where it would first have failed)
    for (int i = 0; i < kBandCount; ++i) {
        double cB = kSpeedOfSound * CheckedSqrt(CheckedDiv(BandCentres[i], fc));
        if (t > 0.1) cB /= 0.7;
        const double cB3 = CheckedPow(cB, -3.0);
        if (i == 0) cS3 = CheckedPow(cS, -3.0);
        // The slower of the two waves dominates, and the result lies below both: two speeds of 100
        // m/s combine to about 79 m/s.
        c[i] = CheckedPow(cB3 + cS3, -1.0 / 3.0);
    }
}

void EdgeLossFactors(const TFloorLeaf& leaf, spectrum& eta, double fStar) {
    const double eta0 = leaf.Panel.LossFactor;
    const double m = leaf.Panel.Mass;
    const int bStar = ImpactBandIndex(fStar);
    const double edgeAtStar = m / (485.0 * CheckedSqrt(fStar));
    const std::array<int, kBandCount>& band = CentreBandIndices();
    // The tests overwrite one another, so their order matters: the last match wins, and bands
    // beyond the taper keep the bare eta0. With eta0 = 0.01, m = 24 and fStar = 2500 Hz the full
    // edge term is 0.00099, and the taper gives about 0.01074, 0.01049 and 0.01025.
    for (int i = 0; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        double e = eta0;
        if (band[i] < bStar) e = eta0 + m / (485.0 * std::sqrt(f));
        if (band[i] == bStar) e = eta0 + 0.75 * edgeAtStar;
        if (i >= 1 && band[i - 1] == bStar) e = eta0 + 0.5 * edgeAtStar;
        if (i >= 2 && band[i - 2] == bStar) e = eta0 + 0.25 * edgeAtStar;
        eta[i] = e;
    }
}

void RadiationLossFactors(const TFloorLeaf& leaf, spectrum& eta, double fc, double S, double U) {
    spectrum sigma{};
    FloorRadiationEfficiency(leaf, sigma, fc, S, U);
    for (int i = 0; i < kBandCount; ++i) {
        // The plate area cancels between radiated power and vibrating mass, so S and U matter only
        // through sigma.
        eta[i] = CheckedDiv(kTwoRhoCLoss * sigma[i], Omega(i) * leaf.Panel.Mass);
    }
}

void TotalFloorLossFactors(const TFloorLeaf& leaf, spectrum& eta, double fc, double S, double U) {
    spectrum edge{};
    spectrum radiation{};
    EdgeLossFactors(leaf, edge, fc);
    RadiationLossFactors(leaf, radiation, fc, S, U);
    for (int i = 0; i < kBandCount; ++i) eta[i] = edge[i] + radiation[i];
}

void FloorRadiationEfficiency(const TFloorLeaf& /*leaf*/, spectrum& sigma, double fc, double S,
                              double U) {
    const double lambdaC = CheckedDiv(kRadiationSpeedOfSound, fc);
    // The shape factor is 1 for a square: with a 4 m side, U = 16 and S = 16, so 256 / 128 - 1 =
    // 1. Longer, narrower plates raise this lower limit.
    const double f1 = CheckedDiv(kRadiationSpeedOfSound * kRadiationSpeedOfSound, 2.0 * S * fc) *
                      (CheckedDiv(U * U, 8.0 * S) - 1.0);
    const double fUpper = CheckedDiv(1033.2, U);
    const bool capped = U > 2.0 * lambdaC;
    const double cap = capped ? 5.0 * CheckedLog10(U / (2.0 * lambdaC)) : 0.0;
    const double invS = CheckedDiv(1.0, S);
    const double pi4 = kPi * kPi * kPi * kPi;
    for (int i = 0; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        double s = 1.0;
        // The strict comparison keeps lambda below 1; at f = fc the logarithm and the power of 1 -
        // l2 below would divide by zero.
        if (f < fc) {
            // Corner modes (below fc/2) and edge modes of a simply supported plate.
            const double lambda = std::sqrt(f / fc);
            const double l2 = lambda * lambda;
            // The corner term falls to zero as f reaches fc/2, so switching it off there leaves no
            // jump. At f = fc/4, lambda is 0.5, delta2 about 0.095 and delta1 about 0.071.
            const double delta2 =
                f < fc / 2.0 ? (8.0 / pi4) * (1.0 - 2.0 * l2) / (lambda * CheckedSqrt(1.0 - l2))
                             : 0.0;
            const double delta1 =
                ((1.0 - l2) * CheckedLn((1.0 + lambda) / (1.0 - lambda)) + 2.0 * lambda) /
                (4.0 * kPi * kPi * CheckedPow(1.0 - l2, 1.5));
            s = lambdaC * lambdaC * delta2 * invS + U * lambdaC * delta1 * invS;
        }
        // The order of the three steps counts: the low-frequency floor is doubled along with the
        // modal value, and the cap then limits the doubled result. A perimeter of 20 lambdaC gives
        // a cap of 5 log10(10) = 5.
        if (f1 < f && f < fUpper) s = std::max(s, lambdaC * lambdaC * invS);
        if (f1 < f && f < fc) s = 2.0 * s;
        if (capped) s = std::min(s, cap);
        sigma[i] = CheckFinite(s);
    }
}

void PlatePointMobility(const TFloorLeaf& leaf, spectrum& Y, double fc) {
    const TPanelRecord& panel = leaf.Panel;
    const double cL = QuasiLongitudinalSpeed(panel.Thickness, fc);
    const double tq = panel.EquivalentLayer.thickness;
    // The thin-plate result 1 / (2.3 rho cL t^2), which has no frequency in it. For 600 kg/m3,
    // 2500 m/s and 0.025 m it is about 4.6e-4 m/(N s).
    const double y = CheckedDiv(1.0, 2.3 * panel.EquivalentLayer.Density * cL * tq * tq);
    Y.fill(y);
}

void BayResonantMobility(const TFloorLeaf& leaf, spectrum& B, double fc,
                         const TEngineContext& ctx) {
    const double s = ctx.FloorRoof.Joists[0].Spacing;
    RequirePositive(s, kJoistSpacingNotPositive);
    const double L = ctx.PartitionDimensions.FloorLength;
    spectrum eta{};
    EdgeLossFactors(leaf, eta, fc);
    const double bayMass = leaf.Panel.Mass * s * L + 10.0;
    // This is the peak response of a mode, set by damping alone, and only the edge and internal
    // losses enter. With 20 kg/m2, s = 0.4 m and L = 4 m the mass is 32 + 10 = 42 kg; at 100 Hz
    // and eta = 0.015 the mobility is about 0.010.
    for (int i = 0; i < kBandCount; ++i) B[i] = CheckedDiv(4.0, bayMass * Omega(i) * eta[i]);
}

// G and H are the clamped-edge coefficients for each direction, with a fixed value for the lowest
// mode, n = 2, and a formula above it: n = 3 gives G = 2.5 and H about 4.66. For s = 0.4, L = 4
// and p = q = 2 the sum is 5.144 + 0.0005 + 0.031, about 5.18, so the short span governs.
double ClampedPlateModeParameter(double s, double L, int p, int q) {
    auto G = [](int n) { return n <= 2 ? 1.506 : n - 0.5; };
    auto H = [&G](int n) {
        if (n <= 2) return 1.248;
        const double g = G(n);
        return g * g * (1.0 - 2.0 / (kPi * g));
    };
    const double r = CheckedDiv(s, L);
    const double gp = G(p);
    const double gq = G(q) * r;
    // J equals H for every mode.
    return gp * gp * gp * gp + gq * gq * gq * gq +
           2.0 * r * r * (0.3 * H(p) * H(q) + 0.7 * H(p) * H(q));
}

void JoistFloorMobility(const TFloorLeaf& leaf, spectrum& Y, double fc, TEngineContext& ctx) {
    DrivePointMobility(leaf, Y, fc, ctx, kFloorModes);
}

void RoofPointMobility(const TFloorLeaf& leaf, spectrum& Y, double fc, TEngineContext& ctx) {
    DrivePointMobility(leaf, Y, fc, ctx, kRoofModes);
}

void FloorVelocitySquared(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& v2, double S,
                          double U, TEngineContext& ctx) {
    spectrum F2{};
    FloorForcePower(leaf, floor, F2, ctx);
    VelocityFromForce(leaf, F2, v2, S, U, ctx);
}

void NearFieldPower(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& W,
                    TEngineContext& ctx) {
    spectrum F2{};
    FloorForcePower(leaf, floor, F2, ctx);
    NearFieldFromForce(leaf, F2, W);
}

void FloorRadiatedPower(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& W, double S,
                        double U, TEngineContext& ctx) {
    spectrum F2{};
    spectrum v2{};
    spectrum sigma{};
    spectrum near{};
    // The force spectrum is computed once and feeds both the resonant and the near-field parts,
    // which therefore rest on the same excitation.
    FloorForcePower(leaf, floor, F2, ctx);
    VelocityFromForce(leaf, F2, v2, S, U, ctx);
    NearFieldFromForce(leaf, F2, near);
    FloorRadiationEfficiency(leaf, sigma, leaf.Panel.CriticalFreq, S, U);
    const TPartitionRecord& part = ctx.PartitionDimensions;
    const double area = part.FloorWidth * part.FloorLength;
    for (int i = 0; i < kBandCount; ++i) {
        // The near-field term already carries its own 0.4, so it is added outside the product and
        // not scaled again.
        W[i] = CheckFinite(v2[i] * sigma[i] * kRadiationRhoC * area * 0.4 + near[i]);
    }
}

} // namespace sorvo
