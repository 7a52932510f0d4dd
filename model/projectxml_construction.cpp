// The construction elements of the project document: partition, panels with their
// material, core and profile, cavities and absorbers, facing, joists, the triple leaf's
// cavities and the floor covering.
#include "projectxml.h"

#include "fieldtable.h"
#include "numeric.h"
#include "numtext.h"
#include "projectxmlfields.h"

namespace sorvo {

using namespace projectxml;

namespace {

// A value in its element's fixed form, with more digits where that form would not read back
// as the value (numtext.h).
std::string Fixed(double v, int p, int d, char sep) {
    return FormatFixedExact(v, p, d, sep);
}
// The word spelling of a flag. ReadProjectField reads it with the same ReadBool as the number
// spelling.
std::string BoolWord(bool b) {
    return b ? "True" : "False";
}

// The highest Connection the cavity and triple leaf readers accept, counted from 0. A file that
// holds 20 leaves the record's Connection as it was.
inline constexpr int kLastFrameCode = 19;

// fc*m of a layer read from a file. A slot never filled holds zeros, and a slot the
// construction does not use may hold values fc*m cannot be taken of (a modulus so small the
// quotient overflows): it reads with fc*m 0 rather than failing the open. A layer the
// construction uses has its density and modulus checked against their ranges after reading.
double LayerFcM(double density, double E) {
    // Tested before the call, so a slot full of zeros costs no exception.
    if (density <= 0 || E <= 0) return 0;
    try {
        return CalcFcM(density, E);
    } catch (const CalcError&) {
        // Only CalcError is turned into 0; anything else thrown still ends the read.
        return 0;
    }
}

// The text of a row's value as the project file writes it.
template <class Entry>
std::string ProjectText(const TFieldRow<Entry>& row, const Entry& e, char sep) {
    // A row with a Written text puts that text in the file whatever the entry holds, so the member
    // is not looked at.
    const TProjectElement& p = row.Project;
    if (p.Written != nullptr) return p.Written;
    const TMember<Entry>& m = row.Member;
    switch (p.Form) {
    case TProjectForm::General:
        return Real(*m.Real(e), sep);
    case TProjectForm::Fixed:
        return Fixed(*m.Real(e), p.Precision, p.Decimals, sep);
    case TProjectForm::Integer:
        // An integer row keeps its value in a byte member or in an Integer member. The byte is
        // widened to long long so that both print as numbers.
        return FormatInt(m.Byte ? static_cast<long long>(*m.Byte(e)) : *m.Integer(e));
    case TProjectForm::BoolWord:
        return BoolWord(*m.Boolean(e));
    case TProjectForm::BoolNumber:
        return BoolNumber(*m.Boolean(e));
    case TProjectForm::Text:
        return std::string(m.GetText(e));
    // Bands rows do not get here, because WriteProjectFields branches them off first. A None row
    // has no text.
    default:
        return {};
    }
}

// Appends the group's element under `parent` with the rows of the group in their order.
template <class Entry>
pugi::xml_node WriteProjectFields(pugi::xml_node parent, const char* group, const Entry& e,
                                  char sep) {
    pugi::xml_node element = AddXMLElement(parent, group);
    // The table's row order becomes the order of the child elements, so moving a row within its
    // group changes the file layout.
    for (const TFieldRow<Entry>* row : ProjectGroupFields<Entry>(group)) {
        // Bands are several values, so they get an element of their own with the band elements
        // inside it, where any other row is a single text element.
        if (row->Project.Form == TProjectForm::Bands)
            WriteBandElements(AddXMLElement(element, row->Project.Name), *row->Member.Bands(e),
                              sep);
        else
            AddXMLTextElement(element, row->Project.Name, ProjectText(*row, e, sep));
    }
    return element;
}

// The inverse of ProjectText for one row, storing straight into the member the row points to.
// Written is not consulted here, so a constant put in the file comes back as an ordinary value. A
// field that fails throws, and ReadProjectFields decides by the row's Read mode whether that ends
// the read.
template <class Entry>
void ReadProjectField(const TFieldRow<Entry>& row, pugi::xml_node e, Entry& r) {
    const TProjectElement& p = row.Project;
    const TMember<Entry>& m = row.Member;
    switch (p.Form) {
    // The two forms differ only in how they are written; the text of either is parsed the same
    // way.
    case TProjectForm::General:
    case TProjectForm::Fixed:
        *m.Real(r) = ReadReal(e, p.Name);
        return;
    case TProjectForm::Integer:
        // A material kind sits in a byte and selects by value, so a number beyond Corrugated is
        // dropped and the old kind stays. The other integers are stored unchecked, and their rows
        // must have an Integer member.
        if (m.Type == TValueType::MatKind)
            SetIfInRange(*m.Byte(r), ReadInt(e, p.Name), 0, static_cast<int>(MatType::Corrugated));
        else
            *m.Integer(r) = ReadInt(e, p.Name);
        return;
    case TProjectForm::BoolWord:
    case TProjectForm::BoolNumber:
        *m.Boolean(r) = ReadBool(e, p.Name);
        return;
    case TProjectForm::Text:
        m.SetText(r, FieldText(e, p.Name));
        return;
    case TProjectForm::Bands:
        // The lookup and the band reads both run inside the context, so a failure in a band names
        // this element too.
        InContext(p.Name, [&] { ReadBandElements(ChildElement(e, p.Name), *m.Bands(r)); });
        return;
    case TProjectForm::None:
        return;
    }
}

// Reads the rows of the group from its element, in their order.
template <class Entry> void ReadProjectFields(pugi::xml_node element, const char* group, Entry& e) {
    for (const TFieldRow<Entry>* row : ProjectGroupFields<Entry>(group)) {
        // A plain Read lets the exception out, leaving the rows before it already stored and those
        // after it untouched.
        switch (row->Project.Read) {
        case TProjectRead::Read:
            ReadProjectField(*row, element, e);
            break;
        // The element is written with its group but ignored on opening; the member keeps what it
        // held.
        case TProjectRead::NotRead:
            break;
        case TProjectRead::Guarded:
            // Guarded returns true when the read succeeded, and the break then skips the fallback.
            // Otherwise the fallback replaces the value and the loop goes on with the next row. A
            // guarded row must therefore have a Real or an Integer member.
            if (Guarded([&] { ReadProjectField(*row, element, e); })) break;
            if (row->Member.Real)
                *row->Member.Real(e) = row->Project.Fallback;
            else
                *row->Member.Integer(e) = static_cast<std::int32_t>(row->Project.Fallback);
            break;
        }
    }
}

} // namespace

// Reals take the general form here, not the fixed one of the cavities, and the flags are written
// as numbers.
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

// Takes the Construction element and looks up Partition itself. Nothing is guarded: a failing
// field throws with the fields before it already changed in p.
void ReadPartitionXML(pugi::xml_node construction, TPartitionRecord& p) {
    const pugi::xml_node e = ChildElement(construction, "Partition");
    p.SewellsCorrection = ReadBool(e, "SewellsCorrection");
    p.EdgeDamping = ReadBool(e, "EdgeDamping");
    p.Height = ReadReal(e, "Height");
    p.Length = ReadReal(e, "Length");
    p.FloorWidth = ReadReal(e, "FloorWidth");
    p.FloorLength = ReadReal(e, "FloorLength");
}

// Children come out as Material, Core, Profile and then NumberOfLinings.
pugi::xml_node WritePanelXML(pugi::xml_node construction, const TLayerRecord& layer, char sep) {
    pugi::xml_node panel = AddXMLElement(construction, "Panel");
    WriteLayerMaterialXML(panel, layer, sep);
    AddXMLTextElement(panel, "NumberOfLinings", FormatInt(layer.NumberOfLinings));
    return panel;
}

// Unlike ReadPartitionXML, this expects the Panel element itself, already located by the caller.
void ReadPanelXML(pugi::xml_node panel, TLayerRecord& layer) {
    ReadLayerMaterialXML(panel, layer);
    layer.NumberOfLinings = ReadInt(panel, "NumberOfLinings");
}

pugi::xml_node WriteLayerMaterialXML(pugi::xml_node panel, const TLayerRecord& layer, char sep) {
    // The field table describes TMaterialEntry, so the layer is passed as its material part, by
    // reference and without a copy.
    const TMaterialEntry& material = layer;
    pugi::xml_node m = WriteProjectFields(panel, "Material", material, sep);
    WriteProjectFields(panel, "Core", material, sep);
    WriteProjectFields(panel, "Profile", material, sep);
    // The result is the Material element, not the panel.
    return m;
}

void ReadLayerMaterialXML(pugi::xml_node panel, TLayerRecord& layer) {
    // A reference into the layer: what the table rows store through it is what layer.Density and
    // layer.YoungsModulus give below.
    TMaterialEntry& material = layer;
    const pugi::xml_node m = ChildElement(panel, "Material");
    InContext("Material", [&] {
        ReadProjectFields(m, "Material", material);
        // Derived, so it must follow the Material group; taken earlier it would belong to the
        // layer's previous density and modulus.
        layer.FcM = LayerFcM(layer.Density, layer.YoungsModulus);
    });
    InContext("Core", [&] { ReadProjectFields(ChildElement(panel, "Core"), "Core", material); });
    // Set after the Core group, so the layer's own thickness replaces any skin thickness stored
    // until then.
    layer.Core.SkinT1 = layer.thickness;
    InContext("Profile",
              [&] { ReadProjectFields(ChildElement(panel, "Profile"), "Profile", material); });
}

// The absorber is nested first, then the cavity's own fields. The fixed form asks for 4 decimals:
// 0.05 fits as 0.0500, while 0.01234 would come back as 0.0123 and so gets more digits.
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
    // A text that is not a number still throws; only a number out of range is passed over. Records
    // 0 and 1 are each stored in several elements, so the value kept can be one from an element
    // read earlier.
    SetIfInRange(cavity.Connection, ReadInt(element, "Connection"), 0, kLastFrameCode);
    cavity.StudSpacing = ReadReal(element, "StudSpacing");
    cavity.Resistance = ReadReal(element, "Resistance");
}

// Shared by Cavity and Facing, each of which holds one Absorber child.
pugi::xml_node WriteAbsorberXML(pugi::xml_node parent, const TAbsorptionEntry& a, char sep) {
    return WriteProjectFields(parent, "Absorber", a, sep);
}

// Takes the element around the absorber, not the absorber. It adds no context of its own, so
// callers wrap it in InContext to have Absorber named in messages.
void ReadAbsorberXML(pugi::xml_node parent, TAbsorptionEntry& a) {
    ReadProjectFields(ChildElement(parent, "Absorber"), "Absorber", a);
}

pugi::xml_node WriteFacingXML(pugi::xml_node root, const TFacingRecord& facing, char sep) {
    pugi::xml_node e = AddXMLElement(root, "Facing");
    WriteAbsorberXML(e, facing.Absorber, sep);
    // These flags are written as words, those of the partition and the joists as numbers.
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
    // Beam is limited to the codes from BeamTimber to BeamCustom; any other number leaves the
    // joist's beam type unchanged.
    SetIfInRange(joist.Beam, ReadInt(element, "Beam"), BeamTimber, BeamCustom);
    joist.LinkToAirgap = ReadBool(element, "LinkToAirgap");
}

pugi::xml_node WriteTriplePanelXML(pugi::xml_node root, const TCavityRecord& cavity0,
                                   const TCavityRecord& cavity1, char sep) {
    // The two records are interleaved field by field, with the suffix 0 or 1 telling them apart.
    // Their absorbers are not written here, only in the Cavity elements.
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

// Fills the same D, Connection, StudSpacing and Resistance that ReadCavityXML fills, so for these
// fields the element read last wins. The absorbers of both records stay untouched.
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
    // Constant texts come from the table rows, which is how the file can differ from the cover
    // without changing it.
    return WriteProjectFields(root, "FloorCovering", cover, sep);
}

// Expects the FloorCovering element itself, where ReadAbsorberXML looks its element up under a
// parent.
void ReadFloorCoveringXML(pugi::xml_node element, TFloorCoverEntry& cover) {
    ReadProjectFields(element, "FloorCovering", cover);
}

} // namespace sorvo
