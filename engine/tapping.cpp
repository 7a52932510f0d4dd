/*
 * Works out the force power that a falling hammer puts into a floor, band by band. The contact is
 * a spring and a damper, taken once from the plate and once from the top lining, and SolvePass
 * turns each pair into a response form and a characteristic frequency. The plate pass fills every
 * band first and the top-layer pass then replaces those from its own frequency up, so their order
 * matters. FloorForcePower caps the result with the attenuated flat limit; the hammer frequency
 * and its text go into ctx.FloorRoof on the way.
 */
#include "tapping.h"

#include "complexz.h"
#include "numeric.h"
#include "numtext.h"
#include "physicalconstants.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

constexpr double kHammerMass = 0.5;      // kg
constexpr double kImpactSpeed = 0.886;   // m/s
constexpr double kOneMinusNuSq = 0.91;   // 1 - 0.3^2
constexpr double kHammerDiameter = 0.03; // m
constexpr double kHammerRadius = 0.015;  // m

// Thickness factor of the contact damping, held at 1.1 for top linings under about 12 mm.
double DampingThicknessFactor(double t1) {
    // The logarithm falls without limit as t1 shrinks, so the lower bound keeps this divisor
    // positive: 0.02 m gives 1.64, while 0.01 m would give 0.88 and returns 1.1.
    return std::max(1.0955 * CheckedLn(t1) + 5.9269, 1.1);
}

// Spring and damper of one band of the contact.
struct TContact {
    double K = 0;
    double R = 0;
};

// One pass of the contact: the discriminant decides between the over-critical and the
// under-critical response; omega is its characteristic angular frequency.
struct TContactPass {
    bool OverCritical = false;
    double Omega = 0;
};

TContactPass SolvePass(const TContact& c, double& T) {
    TContactPass pass;
    // D equals 0.5 (K - 8 R^2), which has the same sign as a * a - K / m, so the branch it selects
    // takes the root of a non-negative difference.
    const double D = kHammerMass * c.K - 4.0 * c.R * c.R;
    const double a = CheckedDiv(c.K, 2.0 * c.R);
    pass.OverCritical = D >= 0.0;
    if (pass.OverCritical) {
        pass.Omega = a - CheckedSqrt(a * a - c.K / kHammerMass);
        T = CheckedDiv(1.0, kPi * pass.Omega);
    } else {
        pass.Omega = CheckedSqrt(c.K / kHammerMass - a * a);
    }
    return pass;
}

// Force of the hammer in a band of angular frequency omega, in the form of the pass.
ComplexZ BandForce(const TContact& c, double omega, bool overCritical, double T) {
    const ComplexZ den =
        ComplexMake(c.K - kHammerMass * omega * omega, kHammerMass * omega * CheckedDiv(c.K, c.R));
    // Towards zero frequency the over-critical quotient tends to 0.5 x 0.886 = 0.443 N s, the
    // momentum of the hammer, whatever the stiffness.
    const double amplitude = kHammerMass * kImpactSpeed * c.K;
    if (overCritical) return amplitude / den;
    const ComplexZ decay = ExpOfComplex(ComplexMake(-T * CheckedDiv(c.K, 2.0 * c.R), -T * omega));
    return (amplitude * (1.0 + decay)) / den;
}

} // namespace

double ContactStiffnessFloor(const TPanelRecord& floor) {
    return kHammerDiameter * floor.EquivalentLayer.YoungsModulus / kOneMinusNuSq;
}

double ContactStiffnessTopLayer(const TPanelRecord& floor) {
    const TLayerRecord& top = floor.Lining1;
    return (2.0 * top.thickness) * 2.0 * kHammerRadius * top.YoungsModulus / kOneMinusNuSq;
}

double ContactDampingFloor(const TPanelRecord& floor) {
    const double t1 = floor.Lining1.thickness;
    // The critical frequency goes in second, so the 0.1 test sees a value in Hz and the division
    // by 0.7 applies: 0.0125 m and 2500 Hz give 117649 / 56.25 / 0.7, about 2988 m/s.
    const double cL = QuasiLongitudinalSpeed(t1, floor.CriticalFreq);
    return CheckedDiv(2.3 * floor.EquivalentLayer.Density * cL * t1 * t1,
                      DampingThicknessFactor(t1));
}

double ContactDampingTopLayer(const TPanelRecord& floor) {
    const double t1 = floor.Lining1.thickness;
    const double cL = QuasiLongitudinalSpeed(t1, floor.CriticalFreq);
    return CheckedDiv(2.3 * floor.Lining1.Density * cL * t1 * t1, DampingThicknessFactor(t1));
}

double QuasiLongitudinalSpeed(double a, double b) {
    const double c = CheckedDiv(kSpeedOfSound * kSpeedOfSound, 1.8 * a * b);
    return b > 0.1 ? c / 0.7 : c;
}

int ImpactBandIndex(double f) {
    return FreqToBandIndex(f);
}

void CalcHammerForceSpectrum(const TPanelRecord& floor, spectrum& P, TEngineContext& ctx) {
    const TContact floorContact{ContactStiffnessFloor(floor), ContactDampingFloor(floor)};
    const TContact topContact{ContactStiffnessTopLayer(floor), ContactDampingTopLayer(floor)};

    // Pass 1: the plate.
    double T = 0;
    const TContactPass pass1 = SolvePass(floorContact, T);
    const int bh = ImpactBandIndex(pass1.Omega / (2.0 * kPi));

    // The contact of each band: the plate below the band of the hammer frequency, the top
    // layer two bands above it, a blend between.
    std::array<TContact, kBandCount> contact{};
    for (int i = 0; i < kBandCount; ++i) {
        // Going through ImpactBandIndex puts both sides of the comparison under the same limits of
        // 1 to 27; the loop index itself starts at 0.
        const int b = ImpactBandIndex(BandCentres[i]);
        if (b < bh) {
            contact[i] = floorContact;
        } else if (b == bh) {
            contact[i] = {(3.0 * floorContact.K + topContact.K) / 4.0,
                          (3.0 * floorContact.R + topContact.R) / 4.0};
        } else if (b == bh + 1) {
            contact[i] = {(floorContact.K + topContact.K) / 2.0,
                          (floorContact.R + topContact.R) / 2.0};
        } else {
            contact[i] = topContact;
        }
    }

    std::array<ComplexZ, kBandCount> force{};
    for (int i = 0; i < kBandCount; ++i) {
        force[i] = BandForce(contact[i], 2.0 * kPi * BandCentres[i], pass1.OverCritical, T);
    }

    // Pass 2: the top layer recomputes the bands from its own hammer frequency up.
    const TContactPass pass2 = SolvePass(topContact, T);
    const double fh2 = pass2.Omega / (2.0 * kPi);
    const int bh2 = ImpactBandIndex(fh2);
    // bh2 is at least 1, so band 0 keeps its force from pass 1. The contact is still the one
    // chosen around bh; what changes here is the response form.
    for (int i = bh2; i < kBandCount; ++i) {
        force[i] = BandForce(contact[i], 2.0 * kPi * BandCentres[i], pass2.OverCritical, T);
    }

    TFloorRoofState& state = ctx.FloorRoof;
    state.HammerFrequency = fh2;
    // The prefix gives the regime of the plate pass, while the number is the frequency of the
    // top-layer pass.
    state.HammerDampingText = std::string(pass1.OverCritical ? "OC" : "UC") +
                              FormatFixed(fh2, 4, 0, state.DecimalSeparator);

    for (int i = 0; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        P[i] = CheckFinite(0.23 * f * SqrAbsOfComplex(10.0 * force[i]) / 20.0);
    }
}

void GetHammerForceSpectrum(const TPanelRecord& floor, spectrum& P, TEngineContext& ctx) {
    CalcHammerForceSpectrum(floor, P, ctx);
}

void IdealHammerForcePower(spectrum& P) {
    // Width of a one-third-octave band relative to its centre, 2^(1/6) - 2^(-1/6) = 0.2316, so the
    // limit at 1000 Hz is about 926.
    const double widthFactor = (std::cbrt(2.0) - 1.0) / std::pow(2.0, 1.0 / 6.0);
    for (int i = 0; i < kBandCount; ++i) P[i] = 4.0 * BandCentres[i] * widthFactor;
}

double TopLayerResonance(const TFloorLeaf& leaf) {
    const TLayerRecord& top = leaf.Panel.Lining1;
    return CheckedSqrt(CheckedDiv(0.0014 * top.YoungsModulus, top.thickness)) / (2.0 * kPi);
}

void TopLayerAttenuation(const TFloorLeaf& leaf, spectrum& A) {
    const int b0 = ImpactBandIndex(TopLayerResonance(leaf));
    for (int i = 0; i < kBandCount; ++i) {
        // Each band above the resonance loses 20/15 = 1.33 dB of power, 4 dB an octave; two bands
        // up the factor is 10^(-4/15) = 0.54.
        A[i] = i <= b0 ? 1.0 : std::pow(10.0, -2.0 * (i - b0) / 15.0);
    }
}

void FloorForcePower(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& F2,
                     TEngineContext& ctx) {
    spectrum ideal{};
    spectrum attenuation{};
    spectrum hammer{};
    IdealHammerForcePower(ideal);
    TopLayerAttenuation(leaf, attenuation);
    CalcHammerForceSpectrum(floor, hammer, ctx);
    for (int i = 0; i < kBandCount; ++i) F2[i] = std::min(ideal[i] * attenuation[i], hammer[i]);
}

} // namespace sorvo
