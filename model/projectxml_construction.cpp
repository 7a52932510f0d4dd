// The construction elements of the project document: partition, panels with their
// material, core and profile, cavities and absorbers, facing, joists, the triple leaf's
// cavities and the floor covering.
#include "projectxml.h"

#include "numeric.h"
#include "numtext.h"
#include "projectxmlfields.h"

namespace sorvo {

using namespace projectxml;

namespace {

std::string Real(double v, char sep) {
    return FormatGeneral(v, 15, sep);
}
std::string Fixed(double v, int p, int d, char sep) {
    return FormatFixed(v, p, d, sep);
}
std::string BoolNumber(bool b) {
    return b ? "-1" : "0";
}
std::string BoolWord(bool b) {
    return b ? "True" : "False";
}

inline constexpr int kLastFrameCode = 19;

// fc*m of a layer read from a file. A slot never filled holds zeros, and a slot the
// construction does not use may hold values fc*m cannot be taken of (a modulus so small the
// quotient overflows): it reads with fc*m 0 rather than failing the open. A layer the
// construction uses has its density and modulus checked against their ranges after reading.
double LayerFcM(double density, double E) {
    if (density <= 0 || E <= 0) return 0;
    try {
        return CalcFcM(density, E);
    } catch (const CalcError&) {
        return 0;
    }
}

} // namespace

pugi::xml_node WritePartitionXML(pugi::xml_node construction, const TPartitionRecord& p, char sep) {
    pugi::xml_node e = AddXMLElement(construction, "Partition");
    AddXMLTextElement(e, "SewellsCorrection", BoolNumber(p.SewellsCorrection));
    AddXMLTextElement(e, "EdgeDamping", BoolNumber(p.EdgeDamping));
    AddXMLTextElement(e, "Height", Real(p.Height, sep));
    AddXMLTextElement(e, "Length", Real(p.Length, sep));
    AddXMLTextElement(e, "FloorWidth", Real(p.FloorWidth, sep));
    AddXMLTextElement(e, "FloorLength", Real(p.FloorLength, sep));
    return e;
}

void ReadPartitionXML(pugi::xml_node construction, TPartitionRecord& p) {
    const pugi::xml_node e = ChildElement(construction, "Partition");
    p.SewellsCorrection = ReadBool(e, "SewellsCorrection");
    p.EdgeDamping = ReadBool(e, "EdgeDamping");
    p.Height = ReadReal(e, "Height");
    p.Length = ReadReal(e, "Length");
    p.FloorWidth = ReadReal(e, "FloorWidth");
    p.FloorLength = ReadReal(e, "FloorLength");
}

pugi::xml_node WritePanelXML(pugi::xml_node construction, const TLayerRecord& layer, char sep) {
    pugi::xml_node panel = AddXMLElement(construction, "Panel");
    WriteLayerMaterialXML(panel, layer, sep);
    AddXMLTextElement(panel, "NumberOfLinings", FormatInt(layer.NumberOfLinings));
    return panel;
}

void ReadPanelXML(pugi::xml_node panel, TLayerRecord& layer) {
    ReadLayerMaterialXML(panel, layer);
    layer.NumberOfLinings = ReadInt(panel, "NumberOfLinings");
}

pugi::xml_node WriteLayerMaterialXML(pugi::xml_node panel, const TLayerRecord& layer, char sep) {
    pugi::xml_node m = AddXMLElement(panel, "Material");
    AddXMLTextElement(m, "Name", layer.Name.str());
    AddXMLTextElement(m, "Sort", FormatInt(layer.Sort));
    AddXMLTextElement(m, "Density", Fixed(layer.Density, 8, 1, sep));
    AddXMLTextElement(m, "YoungsModulus", Real(layer.YoungsModulus, sep));
    AddXMLTextElement(m, "eta", Fixed(layer.eta, 7, 3, sep));
    AddXMLTextElement(m, "thickness", Fixed(layer.thickness, 8, 5, sep));
    AddXMLTextElement(m, "colour", FormatInt(layer.colour));
    AddXMLTextElement(m, "OrthoRatio", Fixed(layer.OrthoRatio, 7, 3, sep));
    AddXMLTextElement(m, "Texture", FormatInt(layer.Texture));
    WriteLayerCoreXML(panel, layer.Core, sep);
    WriteLayerProfileXML(panel, layer.Profile, sep);
    return m;
}

void ReadLayerMaterialXML(pugi::xml_node panel, TLayerRecord& layer) {
    const pugi::xml_node m = ChildElement(panel, "Material");
    InContext("Material", [&] {
        layer.Name = FieldText(m, "Name");
        layer.Density = ReadReal(m, "Density");
        layer.thickness = ReadReal(m, "thickness");
        layer.eta = ReadReal(m, "eta");
        layer.YoungsModulus = ReadReal(m, "YoungsModulus");
        layer.FcM = LayerFcM(layer.Density, layer.YoungsModulus);
        layer.colour = ReadInt(m, "colour");
        SetIfInRange(layer.Sort, ReadInt(m, "Sort"), 0, static_cast<int>(MatType::Corrugated));
        layer.OrthoRatio = ReadReal(m, "OrthoRatio");
        // Texture is kept as the layer has it.
    });
    InContext("Core", [&] { ReadLayerCoreXML(panel, layer.Core); });
    layer.Core.SkinT1 = layer.thickness;
    InContext("Profile", [&] { ReadLayerProfileXML(panel, layer.Profile); });
}

pugi::xml_node WriteLayerCoreXML(pugi::xml_node panel, const TCoreRecord& c, char sep) {
    pugi::xml_node e = AddXMLElement(panel, "Core");
    AddXMLTextElement(e, "T", Fixed(c.T, 7, 5, sep));
    AddXMLTextElement(e, "Density", Fixed(c.Density, 8, 2, sep));
    AddXMLTextElement(e, "E", Fixed(c.E, 8, 7, sep));
    AddXMLTextElement(e, "eta", Fixed(c.eta, 8, 3, sep));
    AddXMLTextElement(e, "Plateau", Fixed(c.Plateau, 8, 0, sep));
    AddXMLTextElement(e, "colour", FormatInt(c.colour));
    AddXMLTextElement(e, "SkinT1", Fixed(c.SkinT1, 8, 5, sep));
    AddXMLTextElement(e, "SkinT2", Fixed(c.SkinT2, 8, 5, sep));
    AddXMLTextElement(e, "Density2", Fixed(c.Density2, 8, 1, sep));
    AddXMLTextElement(e, "YoungsModulus2", Fixed(c.YoungsModulus2, 8, 1, sep));
    AddXMLTextElement(e, "eta2", Fixed(c.eta2, 8, 3, sep));
    AddXMLTextElement(e, "SkinT2Texture", FormatInt(c.SkinT2Texture));
    AddXMLTextElement(e, "SkinT2Colour", FormatInt(c.SkinT2Colour));
    return e;
}

void ReadLayerCoreXML(pugi::xml_node panel, TCoreRecord& c) {
    const pugi::xml_node e = ChildElement(panel, "Core");
    c.T = ReadReal(e, "T");
    c.Density = ReadReal(e, "Density");
    c.E = ReadReal(e, "E");
    c.eta = ReadReal(e, "eta");
    c.Plateau = ReadReal(e, "Plateau");
    c.colour = ReadInt(e, "colour");
    c.SkinT1 = ReadReal(e, "SkinT1");
    c.SkinT2 = ReadReal(e, "SkinT2");
    c.Density2 = ReadReal(e, "Density2");
    // Files of older releases lack the side-B fields: take their defaults.
    if (!Guarded([&] { c.YoungsModulus2 = ReadReal(e, "YoungsModulus2"); }))
        c.YoungsModulus2 = 2.0e11;
    c.eta2 = ReadReal(e, "eta2");
    if (!Guarded([&] { c.SkinT2Colour = ReadInt(e, "SkinT2Colour"); })) c.SkinT2Colour = 160000;
    if (!Guarded([&] { c.SkinT2Texture = ReadInt(e, "SkinT2Texture"); })) c.SkinT2Texture = 0;
}

pugi::xml_node WriteLayerProfileXML(pugi::xml_node panel, const TProfileEntry& profile, char sep) {
    pugi::xml_node e = AddXMLElement(panel, "Profile");
    AddXMLTextElement(e, "Name", profile.Name.str());
    AddXMLTextElement(e, "RibL", Real(profile.RibL, sep));
    AddXMLTextElement(e, "RibH", Real(profile.RibH, sep));
    AddXMLTextElement(e, "RibW", Real(profile.RibW, sep));
    AddXMLTextElement(e, "RibV", Real(profile.RibV, sep));
    return e;
}

void ReadLayerProfileXML(pugi::xml_node panel, TProfileEntry& profile) {
    const pugi::xml_node e = ChildElement(panel, "Profile");
    profile.Name = FieldText(e, "Name");
    profile.RibL = ReadReal(e, "RibL");
    profile.RibH = ReadReal(e, "RibH");
    profile.RibW = ReadReal(e, "RibW");
    profile.RibV = ReadReal(e, "RibV");
}

pugi::xml_node WriteCavityXML(pugi::xml_node root, const TCavityRecord& cavity, char sep) {
    pugi::xml_node e = AddXMLElement(root, "Cavity");
    WriteAbsorberXML(e, cavity.Absorber, sep);
    AddXMLTextElement(e, "D", Fixed(cavity.D, 6, 4, sep));
    AddXMLTextElement(e, "Connection", FormatInt(cavity.Connection));
    AddXMLTextElement(e, "StudSpacing", Fixed(cavity.StudSpacing, 6, 4, sep));
    AddXMLTextElement(e, "Resistance", Fixed(cavity.Resistance, 6, 4, sep));
    return e;
}

void ReadCavityXML(pugi::xml_node element, TCavityRecord& cavity) {
    InContext("Absorber", [&] { ReadAbsorberXML(element, cavity.Absorber); });
    cavity.D = ReadReal(element, "D");
    SetIfInRange(cavity.Connection, ReadInt(element, "Connection"), 0, kLastFrameCode);
    cavity.StudSpacing = ReadReal(element, "StudSpacing");
    cavity.Resistance = ReadReal(element, "Resistance");
}

pugi::xml_node WriteAbsorberXML(pugi::xml_node parent, const TAbsorptionEntry& a, char sep) {
    pugi::xml_node e = AddXMLElement(parent, "Absorber");
    AddXMLTextElement(e, "Description", a.Description.str());
    AddXMLTextElement(e, "Thickness", Fixed(a.Thickness, 8, 3, sep));
    AddXMLTextElement(e, "Density", Fixed(a.Density, 8, 0, sep));
    AddXMLTextElement(e, "FlowResistivity", Fixed(a.FlowResistivity, 8, 0, sep));
    AddXMLTextElement(e, "Installed", BoolWord(a.Installed));
    AddXMLTextElement(e, "colour", FormatInt(a.colour));
    return e;
}

void ReadAbsorberXML(pugi::xml_node parent, TAbsorptionEntry& a) {
    const pugi::xml_node e = ChildElement(parent, "Absorber");
    a.Description = FieldText(e, "Description");
    a.Density = ReadReal(e, "Density");
    a.Thickness = ReadReal(e, "Thickness");
    a.FlowResistivity = ReadReal(e, "FlowResistivity");
    a.Installed = ReadBool(e, "Installed");
    a.colour = ReadInt(e, "colour");
}

pugi::xml_node WriteFacingXML(pugi::xml_node root, const TFacingRecord& facing, char sep) {
    pugi::xml_node e = AddXMLElement(root, "Facing");
    WriteAbsorberXML(e, facing.Absorber, sep);
    AddXMLTextElement(e, "Applied", BoolWord(facing.Applied));
    AddXMLTextElement(e, "Alone", BoolWord(facing.Alone));
    return e;
}

void ReadFacingXML(pugi::xml_node element, TFacingRecord& facing) {
    InContext("Absorber", [&] { ReadAbsorberXML(element, facing.Absorber); });
    facing.Applied = ReadBool(element, "Applied");
    facing.Alone = ReadBool(element, "Alone");
}

pugi::xml_node WriteJoistXML(pugi::xml_node root, const TJoist& joist, char sep) {
    pugi::xml_node e = AddXMLElement(root, "JoistProperties");
    AddXMLTextElement(e, "Density", Real(joist.Density, sep));
    AddXMLTextElement(e, "Modulus", Real(joist.Modulus, sep));
    AddXMLTextElement(e, "Eta", Real(joist.Eta, sep));
    AddXMLTextElement(e, "Width", Real(joist.Width, sep));
    AddXMLTextElement(e, "Depth", Real(joist.Depth, sep));
    AddXMLTextElement(e, "Spacing", Real(joist.Spacing, sep));
    AddXMLTextElement(e, "Flange", Real(joist.Flange, sep));
    AddXMLTextElement(e, "Beam", FormatInt(joist.Beam));
    AddXMLTextElement(e, "LinkToAirgap", BoolNumber(joist.LinkToAirgap));
    return e;
}

void ReadJoistXML(pugi::xml_node element, TJoist& joist) {
    joist.Density = ReadReal(element, "Density");
    joist.Modulus = ReadReal(element, "Modulus");
    joist.Eta = ReadReal(element, "Eta");
    joist.Width = ReadReal(element, "Width");
    joist.Depth = ReadReal(element, "Depth");
    joist.Spacing = ReadReal(element, "Spacing");
    joist.Flange = ReadReal(element, "Flange");
    SetIfInRange(joist.Beam, ReadInt(element, "Beam"), BeamTimber, BeamCustom);
    joist.LinkToAirgap = ReadBool(element, "LinkToAirgap");
}

pugi::xml_node WriteTriplePanelXML(pugi::xml_node root, const TCavityRecord& cavity0,
                                   const TCavityRecord& cavity1, char sep) {
    pugi::xml_node e = AddXMLElement(root, "TriplePanel");
    AddXMLTextElement(e, "D0", Fixed(cavity0.D, 6, 4, sep));
    AddXMLTextElement(e, "D1", Fixed(cavity1.D, 6, 4, sep));
    AddXMLTextElement(e, "Connection0", FormatInt(cavity0.Connection));
    AddXMLTextElement(e, "Connection1", FormatInt(cavity1.Connection));
    AddXMLTextElement(e, "StudSpacing0", Fixed(cavity0.StudSpacing, 6, 4, sep));
    AddXMLTextElement(e, "StudSpacing1", Fixed(cavity1.StudSpacing, 6, 4, sep));
    AddXMLTextElement(e, "Resistance0", Fixed(cavity0.Resistance, 6, 4, sep));
    AddXMLTextElement(e, "Resistance1", Fixed(cavity1.Resistance, 6, 4, sep));
    return e;
}

void ReadTriplePanelXML(pugi::xml_node element, TCavityRecord& cavity0, TCavityRecord& cavity1) {
    cavity0.D = ReadReal(element, "D0");
    cavity1.D = ReadReal(element, "D1");
    SetIfInRange(cavity0.Connection, ReadInt(element, "Connection0"), 0, kLastFrameCode);
    SetIfInRange(cavity1.Connection, ReadInt(element, "Connection1"), 0, kLastFrameCode);
    cavity0.StudSpacing = ReadReal(element, "StudSpacing0");
    cavity1.StudSpacing = ReadReal(element, "StudSpacing1");
    cavity0.Resistance = ReadReal(element, "Resistance0");
    cavity1.Resistance = ReadReal(element, "Resistance1");
}

pugi::xml_node WriteFloorCoveringXML(pugi::xml_node root, const TFloorCoverEntry& cover, char sep) {
    // No model reads the two densities; the format holds 1000 kg/m3 for both.
    constexpr double kStoredDensity = 1000.0;
    pugi::xml_node e = AddXMLElement(root, "FloorCovering");
    AddXMLTextElement(e, "Description", cover.Description.str());
    AddXMLTextElement(e, "Thickness", Real(cover.Thickness, sep));
    AddXMLTextElement(e, "Density", Real(kStoredDensity, sep));
    AddXMLTextElement(e, "UnderLayThickness", Real(cover.UnderLayThickness, sep));
    AddXMLTextElement(e, "UnderlayDensity", Real(kStoredDensity, sep));
    WriteBandElements(AddXMLElement(e, "ImpactSoundReduction"), cover.ImpactSoundReduction, sep);
    return e;
}

void ReadFloorCoveringXML(pugi::xml_node element, TFloorCoverEntry& cover) {
    cover.Description = FieldText(element, "Description");
    cover.Thickness = ReadReal(element, "Thickness");
    cover.Density = ReadReal(element, "Density");
    cover.UnderLayThickness = ReadReal(element, "UnderLayThickness");
    cover.UnderlayDensity = ReadReal(element, "UnderlayDensity");
    InContext("ImpactSoundReduction", [&] {
        ReadBandElements(ChildElement(element, "ImpactSoundReduction"), cover.ImpactSoundReduction);
    });
}

} // namespace sorvo
