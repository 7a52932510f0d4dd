/*
 * Fills library records with starting values. One helper builds both the material and the glazing
 * template from different numbers, and the remaining templates are set field by field.
 * DefaultEntries keeps a single shared copy of the whole set. The two record initialisers work
 * differently: they overwrite chosen fields of a caller's record and leave the others alone.
 */
#include "entries.h"

#include "records.h"

namespace sorvo {

// The eight doubles in a row convert silently if swapped; note that density2 comes last, after
// both skins.
void InitCoreRecord(TCoreRecord& core, TColour coreColour, double E, double eta, double plateau,
                    double density, double T, double skinT1, double skinT2, double density2) {
    core.colour = coreColour;
    core.E = E;
    core.eta = eta;
    core.Plateau = plateau;
    core.Density = density;
    core.T = T;
    core.SkinT1 = skinT1;
    core.SkinT2 = skinT2;
    core.Density2 = density2;
}

void InitProfileRecord(TProfileEntry& profile, std::string_view name, double ribW, double ribL,
                       double ribH, double ribV) {
    // The assignment cuts a name to 45 characters.
    profile.Name = name;
    profile.RibW = ribW;
    profile.RibL = ribL;
    profile.RibH = ribH;
    profile.RibV = ribV;
    profile.Type = static_cast<std::uint8_t>(MatType::Trapezoidal);
}

namespace {
void InitMaterialTemplate(TMaterialEntry& m, double density, double eta, double thickness,
                          double fcm, TColour colour, double coreDensity, double coreE,
                          double coreEta, double coreT) {
    // Clears leftovers first, so fields not set below, such as names, notes and region flags, hold
    // their defaults.
    m = TMaterialEntry{};
    m.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    m.Density = density;
    m.eta = eta;
    m.thickness = thickness;
    m.FcM = fcm;
    // Derived from the two arguments instead of passed in; the side-B modulus below copies it, so
    // this must run first.
    m.YoungsModulus = CalcYoungsModulus(density, fcm);
    m.OrthoRatio = 1.0;
    m.PoissonsRatio = 0.3;
    m.colour = colour;
    m.Texture = 1;
    m.Core.Density = coreDensity;
    m.Core.E = coreE;
    m.Core.eta = coreEta;
    m.Core.T = coreT;
    m.Core.Plateau = 0;
    m.Core.PoissonsRatio = 0.3;
    m.Core.colour = 0xD8E9FC;
    m.Core.Texture = 7;
    // Both skins start as the sheet itself: the glazing template gets two skins of 0.006 m with
    // density 2500.
    m.Core.SkinT2 = thickness;
    m.Core.SkinT1 = m.Core.SkinT2;
    m.Core.Density2 = density;
    m.Core.eta2 = eta;
    m.Core.YoungsModulus2 = m.YoungsModulus;
    m.Core.PoissonsRatio2 = 0.3;
    m.Core.SkinT2Colour = colour;
    m.Core.SkinT2Texture = 1;
    m.Profile.RibL = 0.076;
    m.Profile.RibH = 0.017;
    m.Profile.RibW = 0.001;
    m.Profile.RibV = 0.001;
}
} // namespace

void InitDefaultEntries(TTemplateEntries& t) {
    InitMaterialTemplate(t.MaterialTemplate, 1000, 0.01, 0.01, 30000, 0xFFFFFF, 40, 1.4e7, 0.1,
                         0.1);
    // Red is the lowest byte, so 0xFFFF00 is cyan, not yellow.
    InitMaterialTemplate(t.GlazingTemplate, 2500, 0.02, 0.006, 34000, 0xFFFF00, 1070, 2.3e6, 0.11,
                         0.0038);

    t.AbsorptionTemplate = TAbsorptionEntry{};
    t.AbsorptionTemplate.Thickness = 0.1;
    t.AbsorptionTemplate.FlowResistivity = 1600;
    t.AbsorptionTemplate.Density = 10;
    t.AbsorptionTemplate.colour = 0xFF00FF;
    t.AbsorptionTemplate.Texture = 1;

    // MaterialTemplate must already be filled, because the rib dimensions are copied from it.
    t.ProfileTemplate = TProfileEntry{};
    t.ProfileTemplate.Type = static_cast<std::uint8_t>(MatType::Isotropic);
    // A new profile starts as the materials' own (a period and a height the models can take).
    t.ProfileTemplate.RibL = t.MaterialTemplate.Profile.RibL;
    t.ProfileTemplate.RibH = t.MaterialTemplate.Profile.RibH;
    t.ProfileTemplate.RibW = t.MaterialTemplate.Profile.RibW;
    t.ProfileTemplate.RibV = t.MaterialTemplate.Profile.RibV;

    t.FloorCoverTemplate = TFloorCoverEntry{};
    t.FloorCoverTemplate.CoverType = static_cast<std::uint8_t>(BaseFloor::All);
    // 128 sets just the red byte, a dark red.
    t.FloorCoverTemplate.Colour = 128;
    t.FloorCoverTemplate.Texture = 1;
    t.FloorCoverTemplate.UnderlayColour = 0xFFFFFF;
    t.FloorCoverTemplate.UnderlayTexture = 4;
}

const TTemplateEntries& DefaultEntries() {
    // Built on the first call, and once even if several threads arrive together; later calls
    // return the same object.
    static const TTemplateEntries templates = [] {
        TTemplateEntries t;
        InitDefaultEntries(t);
        return t;
    }();
    return templates;
}

} // namespace sorvo
