#include "panelrecord.h"

#include "numeric.h"
#include "panelprops.h"
#include "profiled.h"
#include "singlepanel.h"

namespace sorvo {

namespace {

constexpr TColour kWhite = 0x00FFFFFF;

bool IsSandwich(MatType kind) {
    return kind == MatType::ElasticCore || kind == MatType::InElasticCore;
}

bool IsProfiled(MatType kind) {
    return kind == MatType::Trapezoidal || kind == MatType::Corrugated;
}

// Kind of the equivalent layer of the linings.
MatType EquivalentKind(MatType s1, MatType s2, bool second) {
    MatType k = s1 == MatType::InElasticCore ? MatType::Isotropic : s1;
    if (second) {
        if (s1 == MatType::InElasticCore || s2 == MatType::InElasticCore) k = MatType::Isotropic;
        if (s1 == MatType::ElasticCore || s2 == MatType::ElasticCore) k = MatType::ElasticCore;
        if (IsProfiled(s1) || s2 == MatType::Orthotropic) k = MatType::Orthotropic;
    }
    if (s1 == MatType::InElasticCore) k = MatType::Isotropic;
    return k;
}

// rho^3 / fcm^2 * t * N of one lining: its share of the thin-plate stiffness balance.
double StiffnessShare(const TLayerRecord& lining) {
    const double rho = lining.Density;
    const double a = CheckedDiv(rho * rho * rho, lining.FcM * lining.FcM);
    return a * lining.thickness * lining.NumberOfLinings;
}

double LiningThickness(const TLayerRecord& lining) {
    if (lining.NumberOfLinings <= 0) return 0.0;
    if (IsProfiled(LayerKind(lining))) return lining.Profile.RibH;
    return LayerThickness(lining) * lining.NumberOfLinings;
}

} // namespace

double AppliedFacingMass(const TFacingRecord& facing) {
    return facing.Applied ? AbsorberSurfaceMass(facing.Absorber) : kNoFacing;
}

void MakePanelRecord(TPanelRecord& panel, const TLayerRecord& lining1,
                     const TLayerRecord& lining2) {
    panel.Lining1 = lining1;
    panel.Lining2 = lining2;
    panel.Mass = SurfaceMass(lining1) + SurfaceMass(lining2);
}

void MakeEquivalentLayer(TPanelRecord& panel, double facingMass) {
    const TLayerRecord& L1 = panel.Lining1;
    const TLayerRecord& L2 = panel.Lining2;
    const bool second = L2.NumberOfLinings > 0;
    const MatType s1 = LayerKind(L1);
    const MatType s2 = LayerKind(L2);
    const MatType kind = EquivalentKind(s1, s2, second);

    // Mass and built-up thickness.
    const double m1 = SurfaceMass(L1);
    const double m2 = second ? SurfaceMass(L2) : 0.0;
    const double mass = m1 + m2 + facingMass;
    double thickness = LayerThickness(L1) * L1.NumberOfLinings;
    if (second) thickness += LayerThickness(L2) * L2.NumberOfLinings;
    double rho = CheckedDiv(mass, thickness);

    // Stiffness: the critical frequencies of the two linings combined by their masses (an
    // absent second lining leaves the first one's), in the soft and the stiff direction.
    const double fc1 = CriticalFrequency(L1);
    double fcm = 0;
    double fcmStiff = 0;
    if (IsSandwich(s1)) {
        fcm = fc1 * mass;
        fcmStiff = fcm;
    } else if (!second) {
        fcm = mass * fc1;
        fcmStiff = mass * CriticalFrequencyStiff(L1);
    } else {
        const double fc2 = CriticalFrequency(L2);
        const double fs1 = CriticalFrequencyStiff(L1);
        const double fs2 = CriticalFrequencyStiff(L2);
        fcm = CheckedSqrt(CheckedDiv(m1 + m2, m1 * fc2 * fc2 + m2 * fc1 * fc1)) * mass * fc1 * fc2;
        fcmStiff =
            CheckedSqrt(CheckedDiv(m1 + m2, m1 * fs2 * fs2 + m2 * fs1 * fs1)) * mass * fs1 * fs2;
    }
    CheckFinite(fcm);
    CheckFinite(fcmStiff);

    const double lossFactor = CheckedDiv(m1 * L1.eta + (second ? m2 * L2.eta : 0.0), mass);
    const double criticalFreq = CheckedDiv(fcm, mass);
    const double ratio = CheckedDiv(fcm, fcmStiff);
    const double orthoRatio = ratio * ratio;

    // An isotropic equivalent keeps the linings' thin-plate stiffness balance: density and
    // thickness are rescaled so that rho^3/fcm^2 * t matches the sum over the sheets.
    if (kind == MatType::Isotropic) {
        double shares = 0;
        if (L1.NumberOfLinings > 0) shares += StiffnessShare(L1);
        if (second) shares += StiffnessShare(L2);
        const double a3 = CheckedDiv(rho * rho * rho, fcm * fcm);
        const double rootV = CheckedSqrt(CheckedDiv(shares, thickness * a3));
        rho *= rootV;
        thickness = CheckedDiv(thickness, rootV);
    }

    // Core and skins: from the first lining, or from an elastic-core second lining under a
    // first lining that has none. The skins and the core hold the panel's mass at the
    // equivalent density.
    const TLayerRecord& coreSource =
        (!IsSandwich(s1) && second && s2 == MatType::ElasticCore) ? L2 : L1;
    const TCoreRecord& src = coreSource.Core;
    const double skinT1 = CheckedDiv(src.SkinT1 * coreSource.Density, rho);
    const double skinT2 = CheckedDiv(src.SkinT2 * src.Density2, rho);
    const double coreDensity =
        src.T == 0.0
            ? 0.0
            : CheckedDiv(mass - src.SkinT1 * coreSource.Density - src.SkinT2 * src.Density2, src.T);

    // A trapezoidal layer counts its developed length in SurfaceMass: its density and fc*m
    // are held per flat sheet so that its mass is the panel's and its stiffness the lining's.
    double layerDensity = rho;
    double layerFcM = fcm;
    if (kind == MatType::Trapezoidal) {
        const double S = DevelopedLengthFactor(L1.Profile);
        layerDensity = CheckedDiv(rho, S);
        layerFcM = CheckedDiv(fcm, S);
    }

    // Every field a layer carries comes from the first lining (its core from the core's
    // source), by the material field table, so that a field a model reads reaches it without
    // an edit here; the fields the reduction derives are set over them.
    TLayerRecord eq = DerivedLayer(L1, {.Name = "Equiv material",
                                        .Kind = kind,
                                        .Density = layerDensity,
                                        .FcM = layerFcM,
                                        .LossFactor = lossFactor,
                                        .Thickness = thickness,
                                        .OrthoRatio = orthoRatio});
    if (&coreSource != &L1)
        CopyMaterialFields(eq, coreSource, FieldsCoreName | FieldsCore | FieldsSkinBTexture);
    eq.Core.SkinT1 = skinT1;
    eq.Core.SkinT2 = skinT2;
    eq.Core.Density = coreDensity;
    eq.Core.colour = kWhite;
    eq.Profile.Name = "eqprofile";

    panel.EquivalentLayer = eq;
    panel.Mass = mass;
    panel.Thickness = thickness;
    panel.FcM = fcm;
    panel.LossFactor = lossFactor;
    panel.CriticalFreq = criticalFreq;
}

TLayerRecord DerivedLayer(const TMaterialEntry& from, const TDerivedValues& values) {
    TLayerRecord made;
    CopyMaterialFields(made, from, kEntryToLayerFields);
    MakeLayerRecord(made, values.Name, values.Kind, values.Density, values.FcM, values.LossFactor,
                    values.Thickness, values.OrthoRatio, TCoreRecord(made.Core), kWhite,
                    TProfileEntry(made.Profile));
    TLayerRecord layer;
    EntryToLayer(layer, made, 1);
    return layer;
}

void CalcPanelTL(TPanelRecord& panel, spectrum& R, TEngineContext& ctx, double facingMass) {
    MakeEquivalentLayer(panel, facingMass);
    TLayerRecord& layer = panel.EquivalentLayer;
    switch (LayerKind(layer)) {
    case MatType::Orthotropic:
    case MatType::Corrugated:
        CalcOrthotropicTL(layer, R, ctx);
        break;
    case MatType::Trapezoidal:
        CalcProfiledSheetTL(layer, R, ctx);
        break;
    default:
        CalcSinglePanelTL(layer, R, ctx);
        break;
    }
}

double PanelLossFactor(const TPanelRecord& panel, double f, const TPartitionRecord& partition) {
    const double m1 = SurfaceMass(panel.Lining1);
    const double m2 = SurfaceMass(panel.Lining2);
    const double material = CheckedDiv(m1 * panel.Lining1.eta + m2 * panel.Lining2.eta, m1 + m2);
    const double divisor = partition.EdgeDamping ? 500.0 : 1200.0;
    return material + CheckedDiv(panel.Mass, divisor * CheckedSqrt(f));
}

double PanelThickness(const TPanelRecord& panel) {
    return LiningThickness(panel.Lining1) + LiningThickness(panel.Lining2);
}

bool IsHeavyBasePanel(const TLayerRecord& firstLayer, const TLayerRecord& secondLayer) {
    auto heavy = [](const TLayerRecord& l) { return l.Density > 1500.0 && l.thickness >= 0.089; };
    return heavy(firstLayer) || (secondLayer.NumberOfLinings > 0 && heavy(secondLayer));
}

void UpdateLayerFromEntry(TLayerRecord& layer, const TMaterialEntry& entry) {
    CopyMaterialFields(layer, entry, kLibraryMaterialFields);
    layer.FcM = CalcFcM(layer.Density, layer.YoungsModulus);
}

} // namespace sorvo
