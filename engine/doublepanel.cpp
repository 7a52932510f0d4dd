#include "doublepanel.h"

#include "numeric.h"
#include "panelprops.h"
#include "physicalconstants.h"
#include "porous.h"
#include "singlepanel.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

// Mass-air-mass resonance 1/(2 pi) sqrt(rho c^2 / (m' d)) with the adiabatic stiffness of an
// empty cavity, and the lower, near-isothermal stiffness of a cavity with an absorber.
constexpr double kResonanceEmpty = 85.0;
constexpr double kResonanceAbsorber = 71.85;
// Flow resistivities (rayl/m) of the absorber slope: the cavity's fill, capped, against a
// light reference fill.
constexpr double kSlopeFlowCap = 5000.0;
constexpr double kSlopeFlowReference = 1600.0;
// Small equal dimensions of the profile of a pane at its full thickness.
constexpr double kFlatProfile = 0.001;

// A band index that may lie outside the spectrum: applied only from 0 to 24.
void AddToBand(spectrum& R, int i, double value) {
    if (i >= 0 && i <= kLastShownBand) R[i] += value;
}

// Values of the two leaves after their equivalent layers were made.
struct TLeaves {
    double m1 = 0, m2 = 0;   // Mass, kg/m2
    double fc1 = 0, fc2 = 0; // CriticalFreq, Hz
    double d = 0;            // cavity depth, m
    double mPrime = 0;       // 2 m1 m2 / (m1 + m2)
    double f0 = 0;           // mass-air-mass resonance, Hz
    int k0 = 0;              // band of f0
};

} // namespace

TLayerRecord CombinedLeavesLayer(const TPanelRecord& p1, const TPanelRecord& p2) {
    const TLayerRecord& eq1 = p1.EquivalentLayer;
    const double M = p1.Mass + p2.Mass;
    const double T = p1.Thickness + p2.Thickness;
    return DerivedLayer(eq1, {.Name = "",
                              .Kind = MatType::Isotropic,
                              .Density = CheckedDiv(M, T),
                              .FcM = (p1.FcM + p2.FcM) / 2.0,
                              .LossFactor = (p1.LossFactor + p2.LossFactor) / 2.0,
                              .Thickness = T,
                              .OrthoRatio = eq1.OrthoRatio});
}

namespace {

// Steps shared by the free and the empirical model: both leaves' own transmission losses,
// the resonance and the limit (stored in the record), and the mass law of the two leaves as
// one layer into R.
TLeaves LeafTransmission(TDoublePanelRecord& record, spectrum& R1, spectrum& R2, spectrum& R,
                         TEngineContext& ctx, double facingMass) {
    const double d = CheckedPositive(record.Cavity.D);
    CalcPanelTL(record.Panel1, R1, ctx, facingMass);
    CalcPanelTL(record.Panel2, R2, ctx, facingMass);
    const TPanelRecord& p1 = record.Panel1;
    const TPanelRecord& p2 = record.Panel2;

    TLeaves leaves;
    leaves.m1 = CheckedPositive(p1.Mass);
    leaves.m2 = CheckedPositive(p2.Mass);
    leaves.fc1 = p1.CriticalFreq;
    leaves.fc2 = p2.CriticalFreq;
    leaves.d = d;
    const double M = leaves.m1 + leaves.m2;
    leaves.mPrime = 2.0 * leaves.m1 * leaves.m2 / M;
    const double constant = record.Cavity.Absorber.Installed ? kResonanceAbsorber : kResonanceEmpty;
    leaves.f0 = CheckFinite(constant / CheckedSqrt(leaves.mPrime * d));
    leaves.k0 = FreqToBandIndex(leaves.f0);
    record.ResonanceFreq = leaves.f0;
    record.LimitFreq = CheckedDiv(kCavityLimitConstant, d);

    CalcSinglePanelTL(CombinedLeavesLayer(p1, p2), R, ctx);
    return leaves;
}

double StiffnessWeight(const TLeaves& l) {
    const double x = (l.m1 + l.m2 * CheckedSqrt(CheckedDiv(l.fc1, l.fc2))) / (l.m1 + l.m2);
    return x * x;
}

// Bridge term of a line connection of spacing b (the steel-stud model passes 10 b).
double LineBridge(const TLeaves& l, double f, double b) {
    const double r = l.f0 / f;
    return -10.0 * CheckedLog10(r * r * r * r + CheckedDiv(219.0, b * l.fc2 * StiffnessWeight(l)));
}

// Bridge term of point connections at spacing e both ways.
double PointBridge(const TLeaves& l, double f, double e) {
    const double r = l.f0 / f;
    const double fw = (l.m1 * l.fc2 + l.m2 * l.fc1) / (l.m1 + l.m2);
    const double pi3 = kPi * kPi * kPi;
    return 10.0 * CheckedLog10(pi3 * e * e * fw * fw / 941192.0 / (1.0 + r * r * r * r));
}

enum class Connection { Line, SteelStud, Point };

// The connected models: the free double leaf T; both leaves as one rigid panel plus the
// bridge term (less the radiation of the lighter leaf, never below 0) from one band above
// the resonance; the resonance dip (not for point ties); then T in parallel.
void CalcConnected(Connection kind, TDoublePanelRecord& record, spectrum& R, double spacing,
                   TEngineContext& ctx, double facingMass) {
    const double b = CheckedPositive(spacing);
    spectrum T{};
    CalcDoublePanelTL(record, T, ctx, facingMass);

    // The free model has just rebuilt both equivalent layers with the facing.
    const TPanelRecord& p1 = record.Panel1;
    const TPanelRecord& p2 = record.Panel2;
    const TPanelRecord& lighter =
        SurfaceMass(p2.EquivalentLayer) < SurfaceMass(p1.EquivalentLayer) ? p2 : p1;

    TLeaves l;
    l.m1 = CheckedPositive(p1.Mass);
    l.m2 = CheckedPositive(p2.Mass);
    l.fc1 = p1.CriticalFreq;
    l.fc2 = p2.CriticalFreq;
    l.d = CheckedPositive(record.Cavity.D);
    l.mPrime = 2.0 * l.m1 * l.m2 / (l.m1 + l.m2);
    l.f0 = record.ResonanceFreq;
    l.k0 = FreqToBandIndex(l.f0);

    // Both leaves as one rigid panel; their facing is already in the equivalent layers.
    TPanelRecord rigid;
    MakePanelRecord(rigid, p1.EquivalentLayer, p2.EquivalentLayer);
    spectrum out = R;
    CalcPanelTL(rigid, out, ctx);

    spectrum bridge = ctx.BridgeSpectra[0];
    spectrum radiation = ctx.BridgeSpectra[1];
    const double fcP = lighter.CriticalFreq;
    const double etaP = CheckedPositive(lighter.LossFactor);
    const int radiationFrom = FreqToBandIndex(fcP / 2.0);
    for (int i = l.k0 + 1; i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        const double sigma = RadiationEfficiency(lighter.Lining1, f, b, b);
        double B = 0;
        double C = 0;
        switch (kind) {
        case Connection::Line:
            B = LineBridge(l, f, b);
            C = 10.0 * CheckedLog10(1.0 + 0.005 * sigma * CheckedSqrt(fcP / f) / (2.0 * etaP));
            break;
        case Connection::SteelStud:
            B = LineBridge(l, f, 10.0 * b);
            C = 10.0 * CheckedLog10(1.0 + 0.01 * sigma * CheckedSqrt(fcP / f) / (2.0 * etaP));
            break;
        case Connection::Point:
            B = PointBridge(l, f, b);
            C = 10.0 * CheckedLog10(1.0 + 0.1885 * sigma * fcP / (4.0 * etaP * f));
            break;
        }
        radiation[i] = CheckFinite(C);
        if (radiationFrom <= i) B -= C;
        // A bridge never makes the rigid panel worse.
        B = std::max(B, 0.0);
        bridge[i] = CheckFinite(B);
        out[i] += B;
    }

    int combineFrom = l.k0 + 1;
    if (kind != Connection::Point) {
        ApplyResonanceDip(out, l.d, l.mPrime, l.f0);
        combineFrom = l.k0 + 2;
    }
    for (int i = combineFrom; i <= kLastShownBand; ++i) out[i] = CombineTL(T[i], out[i]);
    CheckSpectrumFinite(out);

    if (kind != Connection::Line) ctx.BridgeSpectra[0] = bridge;
    ctx.BridgeSpectra[1] = radiation;
    R = out;
}

} // namespace

TLayerRecord GlazingLayer(const TPanelRecord& pane) {
    const TLayerRecord& first = pane.Lining1;
    const TLayerRecord& second = pane.Lining2;
    const double tp =
        first.NumberOfLinings * first.thickness + second.NumberOfLinings * second.thickness;
    const double mp = CheckedPositive(pane.Mass);
    const MatType kind = LayerKind(first);
    // A laminated pane's thickness is one skin: its skins keep their own density so that the
    // layer weighs what the pane weighs.
    const bool sandwich = kind == MatType::ElasticCore || kind == MatType::InElasticCore;
    const double density = sandwich ? first.Density : CheckedDiv(mp, tp);
    TLayerRecord layer = DerivedLayer(first, {.Name = "glazing",
                                              .Kind = kind,
                                              .Density = density,
                                              .FcM = pane.CriticalFreq * mp,
                                              .LossFactor = first.eta,
                                              .Thickness = tp,
                                              .OrthoRatio = 1.0});
    // A pane is a flat sheet, whatever profile its material holds.
    layer.Profile.Name = "";
    layer.Profile.RibW = layer.Profile.RibL = layer.Profile.RibH = layer.Profile.RibV =
        kFlatProfile;
    return layer;
}

void MakeDoublePanel(TDoublePanelRecord& record, const TPanelRecord& panel1,
                     const TPanelRecord& panel2, const TCavityRecord& cavity) {
    record.Panel1 = panel1;
    record.Panel2 = panel2;
    record.Cavity = cavity;
}

double DoublePanelThickness(const TDoublePanelRecord& record) {
    return PanelThickness(record.Panel1) + PanelThickness(record.Panel2) + record.Cavity.D;
}

double DoublePanelMass(const TDoublePanelRecord& record) {
    return record.Panel1.Mass + record.Panel2.Mass;
}

void CalcDoublePanelTL(TDoublePanelRecord& record, spectrum& R, TEngineContext& ctx,
                       double facingMass) {
    // With an absorber the empirical model replaces the whole free calculation.
    if (record.Cavity.Absorber.Installed) {
        CalcDoublePanelEmpiricalTL(record, R, ctx, facingMass);
        return;
    }
    spectrum R1{};
    spectrum R2{};
    spectrum out = R;
    const TLeaves l = LeafTransmission(record, R1, R2, out, ctx, facingMass);

    // Mass-air-mass transfer through the cavity fill above the resonance.
    ComplexSpectrum impedance{};
    ComplexSpectrum gamma{};
    CalcPorousLayer(ctx.Porous.PorousMaterials[0], impedance, gamma);
    for (int i = l.k0 + 1; i <= kLastShownBand; ++i) {
        out[i] = CavityTransferLoss(gamma[i], BandCentres[i], l.m1, l.m2, l.d);
    }

    // Coincidence of each leaf, and the bands that lead into it (the second leaf's lie 2 and
    // 4 dB higher).
    const TPanelRecord* panels[2] = {&record.Panel1, &record.Panel2};
    const double raise[2][2] = {{0.0, 0.0}, {2.0, 4.0}};
    for (int p = 0; p < 2; ++p) {
        const TPanelRecord& panel = *panels[p];
        const double fc = panel.CriticalFreq;
        const int ic = FreqToBandIndex(fc);
        for (int i = ic; i <= kLastShownBand; ++i) {
            const double f = BandCentres[i];
            const double eta = PanelLossFactor(panel, f, ctx.PartitionDimensions);
            out[i] += 10.0 * CheckedLog10(CheckedDiv(eta * f, fc)) + 3.7;
        }
        const double C =
            10.0 * CheckedLog10(PanelLossFactor(panel, fc, ctx.PartitionDimensions)) + 3.7;
        AddToBand(out, FreqToBandIndex(fc / 2.0), -2.0);
        AddToBand(out, ic - 1, raise[p][0] + 0.667 * C);
        AddToBand(out, ic - 2, raise[p][1] + 0.333 * C);
    }

    for (const TPanelRecord* panel : panels) {
        if (LayerKind(panel->EquivalentLayer) == MatType::ElasticCore)
            SandwichDip(panel->EquivalentLayer, out);
    }
    CheckSpectrumFinite(out);

    ctx.Porous.CavityPorousImpedance = impedance;
    ctx.Porous.CavityPorousTerms = gamma;
    R = out;
}

void CalcDoublePanelEmpiricalTL(TDoublePanelRecord& record, spectrum& R, TEngineContext& ctx,
                                double facingMass) {
    spectrum R1{};
    spectrum R2{};
    spectrum out = R;
    const TLeaves l = LeafTransmission(record, R1, R2, out, ctx, facingMass);
    const int kl = FreqToBandIndex(record.LimitFreq);

    // Slope of the absorber: its attenuation at 5 kHz against that of a light fill.
    TPorousMaterial fill = ctx.Porous.PorousMaterials[0];
    fill.FlowResistivity = std::min(fill.FlowResistivity, kSlopeFlowCap);
    ComplexSpectrum impedanceA{};
    ComplexSpectrum gammaA{};
    CalcPorousLayer(fill, impedanceA, gammaA);
    fill.FlowResistivity = kSlopeFlowReference;
    ComplexSpectrum impedanceB{};
    ComplexSpectrum gammaB{};
    CalcPorousLayer(fill, impedanceB, gammaB);
    const double S = CheckFinite(8.7 * record.Cavity.Absorber.Thickness *
                                 (gammaA[kLastShownBand].re - gammaB[kLastShownBand].re));
    // With the resonance in the top band there is no band left to spread the slope over.
    const double slopePerBand = l.k0 < kLastShownBand ? S / (kLastShownBand - l.k0) : 0.0;

    const double d = l.d;
    const int riseTo = std::min(kl, kLastShownBand);
    for (int i = l.k0 + 1; i <= riseTo; ++i) {
        const double f = BandCentres[i];
        out[i] = 18.5 * CheckedLog10(f * d) + R1[i] + R2[i] - 26.0 + (i - l.k0) * slopePerBand;
    }
    ApplyResonanceDip(out, d, l.mPrime, l.f0);
    for (int i = kl + 1; i <= kLastShownBand; ++i) {
        out[i] = R1[i] + R2[i] + 2.0 + (i - l.k0) * slopePerBand;
    }
    CheckSpectrumFinite(out);

    ctx.Porous.CavityPorousImpedance = impedanceB;
    ctx.Porous.CavityPorousTerms = gammaB;
    ctx.Porous.PorousMaterials[0].FlowResistivity = record.Cavity.Absorber.FlowResistivity;
    R = out;
}

void CalcDoublePanelLineConnected(TDoublePanelRecord& record, spectrum& R, double b,
                                  TEngineContext& ctx, double facingMass) {
    CalcConnected(Connection::Line, record, R, b, ctx, facingMass);
}

void CalcDoublePanelSteelStudConnected(TDoublePanelRecord& record, spectrum& R, double b,
                                       TEngineContext& ctx, double facingMass) {
    CalcConnected(Connection::SteelStud, record, R, b, ctx, facingMass);
}

void CalcDoublePanelPointConnected(TDoublePanelRecord& record, spectrum& R, double e,
                                   TEngineContext& ctx, double facingMass) {
    CalcConnected(Connection::Point, record, R, e, ctx, facingMass);
}

void CalcDoubleGlazingTL(TDoublePanelRecord& record, spectrum& R, double b, TEngineContext& ctx) {
    CheckedPositive(b);
    spectrum E{};
    CalcDoublePanelEmpiricalTL(record, E, ctx, kNoFacing);

    const TPanelRecord& pane1 = record.Panel1;
    const TPanelRecord& pane2 = record.Panel2;
    TPanelRecord rigid;
    MakePanelRecord(rigid, GlazingLayer(pane1), GlazingLayer(pane2));
    spectrum out = R;
    CalcPanelTL(rigid, out, ctx);

    TLeaves l;
    l.m1 = pane1.Mass;
    l.m2 = pane2.Mass;
    l.fc1 = pane1.CriticalFreq;
    l.fc2 = pane2.CriticalFreq;
    l.f0 = record.ResonanceFreq;
    l.k0 = FreqToBandIndex(l.f0);
    for (int i = l.k0 + 1; i <= kLastShownBand; ++i) out[i] += LineBridge(l, BandCentres[i], b);
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) out[i] = CombineTL(E[i], out[i]);
    CheckSpectrumFinite(out);
    R = out;
}

} // namespace sorvo
