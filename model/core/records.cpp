/*
 * Fills layer, cavity and absorber records and does the plate arithmetic behind them. CalcFcM and
 * CalcYoungsModulus are inverses for positive input, so after a change to density, modulus or fc*m
 * one of the others has to be recomputed to keep a layer consistent. Zero divisors surface as
 * CalcError from the checked helpers. The functions that fill a record write into an existing one,
 * and fields they do not set keep their earlier values.
 */
#include "records.h"

#include "fieldtable.h"
#include "numeric.h"
#include "physicalconstants.h"

#include <cmath>

namespace sorvo {

void CopyMaterialFields(TLayerRecord& layer, const TMaterialEntry& entry, unsigned groups) {
    // A row is carried when it shares at least one bit with `groups`, so a row whose Copies is 0
    // matches no mask.
    for (const TMaterialField& row : MaterialFields())
        if (row.Copies & groups) CopyField<TMaterialEntry>(row, layer, entry);
}

void EntryToLayer(TLayerRecord& layer, const TMaterialEntry& entry, int linings) {
    CopyMaterialFields(layer, entry, kEntryToLayerFields);
    layer.Core.PoissonsRatio = 0.4;
    layer.NumberOfLinings = linings;
    layer.ProfileRatio = 1.0;
}

void MakeLayerRecord(TLayerRecord& layer, std::string_view name, MatType kind, double density,
                     double fcm, double lossFactor, double thickness, double orthoRatio,
                     const TCoreRecord& core, TColour colour, const TProfileEntry& profile) {
    layer.Name = name;
    layer.Density = density;
    layer.FcM = fcm;
    // Derived so that CalcFcM gives a positive `fcm` back; a zero `fcm` throws here, with Name,
    // Density and FcM already written.
    layer.YoungsModulus = CalcYoungsModulus(density, fcm);
    layer.eta = lossFactor;
    layer.thickness = thickness;
    layer.Sort = static_cast<std::uint8_t>(kind);
    layer.OrthoRatio = orthoRatio;
    layer.Core = core;
    layer.colour = colour;
    InitProfileRecord(layer.Profile, profile.Name.str(), profile.RibW, profile.RibL, profile.RibH,
                      profile.RibV);
}

void InitCavityRecord(TCavityRecord& cavity) {
    // Metric figures whatever the unit system; the inch values of UnitDefaults are not looked up
    // here.
    cavity.D = 0.1;
    cavity.StudSpacing = 0.6;
    cavity.Resistance = 2000;
    cavity.Absorber.Thickness = 0.05;
    cavity.Absorber.Density = 36;
    cavity.Absorber.FlowResistivity = 10000;
    cavity.Absorber.Installed = true;
    cavity.Connection = 1;
}

void SetAbsorberRecord(TAbsorptionEntry& absorber, double thickness, double density,
                       double flowResistivity) {
    absorber.Thickness = thickness;
    absorber.Density = density;
    absorber.FlowResistivity = flowResistivity;
    absorber.Installed = true;
}

double AbsorberSurfaceMass(const TAbsorptionEntry& absorber) {
    return absorber.Thickness * absorber.Density;
}

double CalcFcM(double density, double E) {
    const double c4 = std::pow(kSpeedOfSound, 4);
    return CheckedSqrt(CheckedDiv(3.0 * density * density * density * c4, E)) / kPi;
}

double CalcYoungsModulus(double density, double fcm) {
    const double c4 = std::pow(kSpeedOfSound, 4);
    // Squaring this undoes the root in CalcFcM: twice the fc*m means a quarter of the modulus.
    const double d = kPi * fcm;
    return CheckedDiv(3.0 * density * density * density * c4, d * d);
}

double CalcDilatationalResonance(const TMaterialEntry& layer) {
    const TCoreRecord& c = layer.Core;
    // Two skin masses on the core as a spring of stiffness E/T, both skins taking the layer's
    // Density. Skins of 0.01, a core of 0.05, E 5e6 and density 1000 give 2e6 / 0.1 = 2e7, hence
    // about 712 Hz.
    const double inner = CheckedDiv(CheckedDiv((c.SkinT1 + c.SkinT2) * c.E, c.T),
                                    c.SkinT1 * c.SkinT2 * layer.Density);
    return CheckedSqrt(inner) / (2.0 * kPi);
}

double LayerThickness(const TMaterialEntry& layer) {
    switch (layer.Kind()) {
    case MatType::ElasticCore:
    case MatType::InElasticCore:
        // The layer's own `thickness` is ignored for these kinds: skins of 0.01 around a core of
        // 0.05 give 0.07.
        return layer.Core.SkinT1 + layer.Core.T + layer.Core.SkinT2;
    default:
        return layer.thickness;
    }
}

void MatTypeName(std::uint8_t kind, std::string& text) {
    switch (kind) {
    case 0:
        text = "Isotropic";
        break;
    case 1:
        text = "Orthotropic";
        break;
    case 2:
        text = "Elastic Core";
        break;
    case 3:
        text = "InElastic Core";
        break;
    case 4:
        text = "Trapezoidal profile";
        break;
    case 5:
        text = "Corrugated profile";
        break;
    default:
        break;
    }
}

std::uint8_t LiningKindOf(std::string_view materialName) {
    return materialName == "Acoustiblok 16" ? kMembraneLiningKind : 1;
}

} // namespace sorvo
