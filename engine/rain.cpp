/*
 * Computes the sound power a roof leaf radiates under rain, for a natural drop spectrum, an
 * artificial ISO rain or a fixed stream of equal drops. Each entry point prepares a TRainFrame
 * with mobility, losses and radiation efficiency, clears the leaf's injected power, adds one or
 * many drop classes, and lets FinishFrame turn the sum into velocity and radiated power.
 * AddDropClass accumulates into both leaf and frame, so the clearing has to come before it. Drop
 * speeds and force spectra of natural rain are kept in ctx.FloorRoof.DropClasses between runs.
 */
#include "rain.h"

#include "joists.h"
#include "numeric.h"
#include "panelprops.h"
#include "physicalconstants.h"
#include "profiled.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

constexpr double kWaterDensity = 1000.0; // kg/m3
// Width of the one-third-octave band at f, as a share of f.
constexpr double kBandWidthShare = 0.23;
// Drop classes of natural rain are 0.1 mm apart.
constexpr double kDiameterStep = 0.0001;
// The fixed-drop rain.
constexpr double kFixedDropRate = 190.0;
constexpr double kFixedDropVelocity = 7.5;
constexpr double kFixedDropDiameter = 0.0058;

// What the leaf does with a drop, the same for every drop class.
struct TRainFrame {
    spectrum Y{};     // drive-point mobility
    spectrum eta{};   // total loss factor
    spectrum sigma{}; // radiation efficiency over S', U'
    spectrum near{};  // near-field power, summed over the classes
    double RoofArea = 0;
    // 1 / Y, taken by the first drop class (where the division would have failed) and kept
    // for the others.
    spectrum inverseY{};
    bool inverseReady = false;
};

TRainFrame PrepareFrame(TRainLeaf& leaf, double Sr, double Ur, TEngineContext& ctx) {
    TRainFrame frame;
    const TPartitionRecord& part = ctx.PartitionDimensions;
    // S and U are the roof's own area and perimeter, used for losses and power; Sr and Ur from the
    // caller enter only the radiation efficiency.
    const double S = part.FloorLength * part.FloorWidth;
    const double U = 2.0 * (part.FloorLength + part.FloorWidth);
    frame.RoofArea = S;
    const TPanelRecord& panel = leaf.Panel;
    switch (LayerKind(panel.Lining1)) {
    case MatType::Orthotropic:
    case MatType::Trapezoidal:
    case MatType::Corrugated: {
        // A profiled or orthotropic roof: the stiff direction drives it, both radiate.
        const double fcs = CriticalFrequencyStiff(panel.Lining1);
        const double fcSoft = CriticalFrequencySoft(panel.Lining1);
        TotalFloorLossFactors(leaf, frame.eta, fcs, S, U);
        RoofPointMobility(leaf, frame.Y, fcs, ctx);
        spectrum soft{};
        FloorRadiationEfficiency(leaf, frame.sigma, fcs, Sr, Ur);
        FloorRadiationEfficiency(leaf, soft, fcSoft, Sr, Ur);
        // Each band takes the larger of the two directions' efficiencies, not their sum.
        for (int i = 0; i < kBandCount; ++i) frame.sigma[i] = std::max(frame.sigma[i], soft[i]);
        break;
    }
    default: {
        // Relies on the panel's CriticalFreq, so the equivalent layer must have been made before a
        // rain run.
        const double fc = panel.CriticalFreq;
        TotalFloorLossFactors(leaf, frame.eta, fc, S, U);
        RoofPointMobility(leaf, frame.Y, fc, ctx);
        FloorRadiationEfficiency(leaf, frame.sigma, fc, Sr, Ur);
        break;
    }
    }
    return frame;
}

// Adds n drops a second of diameter D and speed v.
void AddDropClass(TRainLeaf& leaf, TRainFrame& frame, const spectrum& F2, double n, double D,
                  double v) {
    const double a = D / 2.0;
    // Impedance of the falling water column, added to that of the roof below. A drop of 5.8 mm at
    // 7.5 m/s gives 0.198 N s/m, which matters only where the roof itself is very mobile.
    const double Zd = kWaterDensity * kPi * a * a * v;
    spectrum near{};
    RainNearFieldPower(leaf, F2, near);
    const bool first = !frame.inverseReady;
    for (int i = 0; i < kBandCount; ++i) {
        // Drops per second times the width of the band: 230 Hz at 1000 Hz. It turns the spectrum
        // of one drop into the band power of a steady stream.
        const double perBand = n * BandCentres[i] * kBandWidthShare;
        if (first) frame.inverseY[i] = CheckedDiv(1.0, frame.Y[i]);
        leaf.InjectedPower[i] += CheckedDiv(F2[i] * perBand, frame.inverseY[i] + Zd);
        frame.near[i] += near[i] * perBand;
    }
    frame.inverseReady = true;
}

// The drop size spread at rainfall rate R is 8000 exp(q D) with q = -4.1 R^-0.21 1000 per m;
// q is the same for every drop class.
double DropSizeExponent(double R) {
    return -4.1 * CheckedPow(R, -0.21) * 1000.0;
}
double DropSizeDensity(double q, double D) {
    return 8000.0 * std::exp(q * D);
}

// Velocity from the injected power and the losses, then the radiated power.
void FinishFrame(TRainLeaf& leaf, const TRainFrame& frame, spectrum& W) {
    const TLayerRecord& eq = leaf.Panel.EquivalentLayer;
    const double S = frame.RoofArea;
    for (int i = 0; i < kBandCount; ++i) {
        // Power balance: velocity squared is the injected power over mass, loss factor, angular
        // frequency and area. The mass is the equivalent layer's, whereas RainNearFieldPower uses
        // Panel.Mass, which can include a facing.
        leaf.DampingTerm[i] =
            eq.Density * eq.thickness * frame.eta[i] * 2.0 * kPi * BandCentres[i] * S;
        leaf.RadiationTerm[i] = kWarmAirRhoC * frame.sigma[i] * S;
    }
    leaf.InjectedPowerCopy = leaf.InjectedPower;
    for (int i = 0; i < kBandCount; ++i) {
        leaf.VelocitySquared[i] = CheckedDiv(leaf.InjectedPower[i], leaf.DampingTerm[i]);
        // The near-field part is added last because it radiates straight from the impact points
        // and does not depend on the damped velocity.
        W[i] = CheckFinite(leaf.VelocitySquared[i] * leaf.RadiationTerm[i] + frame.near[i]);
    }
}

} // namespace

// D is in metres and 1000 D / 1.77 works in millimetres. A 1 mm drop falls at 3.88 m/s and a 5 mm
// drop at 9.22 m/s, approaching the limit of 9.58.
double RainDropVelocity(double D) {
    return 9.58 * (1.0 - std::exp(-CheckedPow(1000.0 * D / 1.77, 1.147)));
}

double RainDropSizeDensity(double D, double R) {
    return DropSizeDensity(DropSizeExponent(R), D);
}

double RainDropMaxDiameter(double R) {
    RequirePositive(R, kRainfallRateNotPositive);
    // The diameter at which 8000 exp(q D) has fallen to 0.1, since 0.1 / 8000 = 1.25e-5. At 40
    // mm/h q is about -1890 per m and the largest drop 5.97 mm.
    return std::log(1.25e-5) / DropSizeExponent(R);
}

// Sets these four fields only; the rain area and its kind keep their values.
void InitRainParameters(TRainParameters& rain) {
    rain.RainHasCeiling = false;
    rain.RainfallRate = 40;
    rain.ISORainIntensity = 2;
    rain.TypeOfRain = RainNatural;
}

void RainDropRate(TISORainState& state, double R) {
    const double r = state.Diameter / 2.0;
    const double volume = 4.0 * kPi / 3.0 * r * r * r;
    // Dividing by 3600 * 1000 turns mm/h into m/s, and the area makes it a volume flow. 40 mm/h on
    // 1 m2 in 5 mm drops gives 1.11e-5 / 6.54e-8, about 170 drops a second. Diameter and RainArea
    // must be set beforehand.
    state.DropsPerSecond = CheckedDiv(R / (3600.0 * 1000.0) * state.RainArea, volume);
}

// Sf and Cf are the cosine and sine transforms of a pulse that holds P for 2a / (3v), then falls
// along a parabola to 0 at 5a / (3v). Its area, 4aP / (3v), equals the momentum of the drop. The
// sign of Cf is reversed, which squaring removes.
void RainDropForceSpectrum(spectrum& F2, double D, double v) {
    const double a = D / 2.0;
    const double P = kWaterDensity * kPi * a * a * v * v;
    const double va = CheckedDiv(v, a);
    for (int i = 0; i < kBandCount; ++i) {
        const double w = 2.0 * kPi * BandCentres[i];
        const double u1 = CheckedDiv(5.0 * w * a, 3.0 * v);
        const double u2 = CheckedDiv(2.0 * w * a, 3.0 * v);
        const double w2 = w * w;
        const double w3 = w2 * w;
        const double Sf =
            2.0 / w3 * va * va * (std::sin(u1) - std::sin(u2)) - 2.0 / w2 * va * std::cos(u1);
        const double Cf = 2.0 / w3 * va * va * (std::cos(u1) - std::cos(u2)) +
                          2.0 / w2 * va * std::sin(u1) - 1.0 / w;
        F2[i] = CheckFinite(P * P * (Sf * Sf + Cf * Cf));
    }
}

// The pulse here falls in a straight line from P to 0 over 8a / (3v), again with the drop's
// momentum as its area. For a 5.8 mm drop at 7.5 m/s, P is 1.49 N and the pulse lasts 1.03 ms.
void RainDropForceSpectrumFixed(spectrum& F2, double D, double v) {
    const double a = D / 2.0;
    const double P = kWaterDensity * kPi * a * a * v * v;
    for (int i = 0; i < kBandCount; ++i) {
        const double w = 2.0 * kPi * BandCentres[i];
        const double u = CheckedDiv(8.0 * w * a, 3.0 * v);
        const double Sf = CheckedDiv(3.0 * v, 8.0 * a * w * w) * (1.0 - std::cos(u));
        const double Cf = (std::sin(u) * CheckedDiv(3.0 * v, 8.0 * a * w) - 1.0) / w;
        F2[i] = CheckFinite(P * P * (Sf * Sf + Cf * Cf));
    }
}

void RainNearFieldPower(const TFloorLeaf& leaf, const spectrum& F2, spectrum& W) {
    const double m = leaf.Panel.Mass;
    const double den = 2.0 * kPi * kSpeedOfSound * m * m;
    // Falls with the square of the surface mass: twice the mass leaves a quarter of the power, 6
    // dB less.
    for (int i = 0; i < kBandCount; ++i) W[i] = CheckedDiv(kAirDensity * 0.4 * F2[i], den);
}

void CalcRainNatural(TRainLeaf& leaf, spectrum& W, double S, double U, TEngineContext& ctx) {
    TNaturalRainState& state = ctx.FloorRoof.NaturalRainState;
    // Read from NaturalRainState, not from RainParameters, so the caller must have put the rate
    // there.
    const double R = state.RainfallRate;
    RequirePositive(R, kRainfallRateNotPositive);
    TRainFrame frame = PrepareFrame(leaf, S, U, ctx);
    state.RoofArea = frame.RoofArea;
    state.DiameterStep = kDiameterStep;
    state.MaxDiameter = RainDropMaxDiameter(R);
    leaf.InjectedPower.fill(0.0);

    // Drop classes 0.1 mm apart up to the largest drop.
    const int N = RoundInt(state.MaxDiameter / kDiameterStep);
    const double q = DropSizeExponent(R);
    std::vector<TFloorRoofState::TDropClass>& classes = ctx.FloorRoof.DropClasses;
    for (int k = 1; k <= N; ++k) {
        const double D = k * kDiameterStep;
        // Speed and force depend on the diameter alone, so a cached class serves any rainfall rate
        // and a heavier rain only appends. Element k - 1 must hold the drop of k * 0.1 mm;
        // removing or reordering elements would break that. The reference below is taken after the
        // appends because push_back may move the elements.
        while (static_cast<int>(classes.size()) < k) {
            const double d = static_cast<double>(classes.size() + 1) * kDiameterStep;
            TFloorRoofState::TDropClass c;
            c.Velocity = RainDropVelocity(d);
            RainDropForceSpectrum(c.Force, d, c.Velocity);
            classes.push_back(c);
        }
        const TFloorRoofState::TDropClass& drop = classes[static_cast<size_t>(k - 1)];
        // The factor 0.1 below is the class width in millimetres. At 40 mm/h, 2 mm drops have a
        // density of 183 and a speed of 6.55 m/s, which makes about 120 drops a second on each
        // square metre.
        const double v = drop.Velocity;
        // Drops of this class falling on the roof per second.
        const double n = DropSizeDensity(q, D) * 0.1 * v * frame.RoofArea;
        // After the loop the state holds the speed and rate of the largest class.
        state.Velocity = v;
        state.DropsPerSecond = n;
        AddDropClass(leaf, frame, drop.Force, n, D, v);
    }
    FinishFrame(leaf, frame, W);
}

void CalcRainISO(TRainLeaf& leaf, spectrum& W, double S, double U, TEngineContext& ctx) {
    TISORainState& state = ctx.FloorRoof.ISORainState;
    const TRainParameters& rain = ctx.FloorRoof.RainParameters;
    const TPartitionRecord& part = ctx.PartitionDimensions;
    // Another kind leaves state.RainArea as it was. The area has to be settled before
    // RainDropRate, which multiplies by it; the vibration is still spread over the whole roof.
    switch (rain.RainAreaKind) {
    case 0:
        state.RainArea = kLaboratoryRainArea;
        break;
    case 1:
        state.RainArea = part.FloorLength * part.FloorWidth;
        break;
    case 2:
        state.RainArea = rain.RainArea;
        break;
    default:
        break;
    }
    RequirePositive(state.RainfallRate, kRainfallRateNotPositive);
    RainDropRate(state, state.RainfallRate);

    TRainFrame frame = PrepareFrame(leaf, S, U, ctx);
    leaf.InjectedPower.fill(0.0);
    spectrum F2{};
    RainDropForceSpectrumFixed(F2, state.Diameter, state.Velocity);
    AddDropClass(leaf, frame, F2, state.DropsPerSecond, state.Diameter, state.Velocity);
    FinishFrame(leaf, frame, W);
}

void CalcRainFixedDrop(TRainLeaf& leaf, spectrum& W, double S, double U, TEngineContext& ctx) {
    // The 190 drops a second fall on the roof as a whole and scale with neither its area nor a
    // rainfall rate.
    ctx.FloorRoof.FixedDropState.DropRate = kFixedDropRate;
    TRainFrame frame = PrepareFrame(leaf, S, U, ctx);
    leaf.InjectedPower.fill(0.0);
    spectrum F2{};
    RainDropForceSpectrumFixed(F2, kFixedDropDiameter, kFixedDropVelocity);
    AddDropClass(leaf, frame, F2, kFixedDropRate, kFixedDropDiameter, kFixedDropVelocity);
    FinishFrame(leaf, frame, W);
}

} // namespace sorvo
