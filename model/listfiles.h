// Library list files: one entry element to one record and back, for every kind.
//
//   kind        root element       entry element  record
//   materials   SorvoMaterials     Material       TMaterialEntry
//   glazing     SorvoGlazing       Glazing        TMaterialEntry
//   cores       SorvoCores         Material       TMaterialEntry (materials format)
//   profiles    SorvoProfiles      Profile        TProfileEntry
//   coverings   SorvoFloorCover    FloorCover     TFloorCoverEntry
//   absorbers   SorvoAbsorption    Absorption     TAbsorptionEntry
//
// Values are element texts: reals and integers with '.' whatever the user's locale,
// Booleans "True"/"False" (read in any case, or as a number: 0 false, anything else true),
// enumerations by name (read in any case; an empty or unknown name reads as 255). Texts are
// cut to their field's length in characters. Children are found by name in any order
// (xmllib.h); an absent or empty number fails with a ConvertError naming the element.
//
// The readers and writers walk the kind's field table (fieldtable.h): its rows stand in the
// order of the entry element and name each element with its value's form.
//
// Every reader starts from a fresh record (zeros; glazing from the glazing template), so
// nothing carries over from the record passed in, and it replaces that record only when the
// whole entry has been read: on an error the record is left as it was.
#pragma once

#include "entries.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvo {

// Value formats of the list files.
// Shortest form with at most 15 significant digits, or the up to 17 a value takes to read back
// exactly; fixed notation from 0.0001 up to 15 integer digits, else "1.5E-5" / "1E20".
std::string FormatListReal(double value);
double ParseListReal(std::string_view text);
int ParseListInteger(std::string_view text);
bool ParseListBoolean(std::string_view text);
inline const char* FormatListBoolean(bool value) {
    return value ? "True" : "False";
}

// Enumerations by name. The Parse functions give 255 (kUnknownEnum) for a text that names no
// value; the Name functions give "" for a byte that is no value.
std::uint8_t ParseMatTypeName(std::string_view text);
std::string_view MatTypeListName(std::uint8_t kind);
std::uint8_t ParseBaseFloorName(std::string_view text);
std::string_view BaseFloorListName(std::uint8_t cover);
// "Australia" .. "USA" in CountrySetting order (RegionIdentifier); region is 0..16.
std::string_view RegionElementName(int region);
// "Hz20", "Hz25", "Hz31.5" .. "Hz10000" for bands 0..27.
std::string_view BandElementName(int band);

// Textures are hatch styles 0..7; a texture outside reads as 0.
inline constexpr int kTextureCount = 8;

// Entry readers. Throw ConvertError for a value that does not parse ("'x' is not a valid
// floating point value (SideA/Density)"), XmlError for an element that holds elements
// where a value belongs, and TRangeError for a value the entry uses outside its plausible
// range (EntryRangeProblem).
void ReadMaterialXML(pugi::xml_node entry, TMaterialEntry& record);
// Also reads the older form with one Properties element instead of SideA, Core, SideB and
// Profile; the values it lacks come from the glazing template.
void ReadGlazingXML(pugi::xml_node entry, TMaterialEntry& record);
void ReadProfileXML(pugi::xml_node entry, TProfileEntry& record);
void ReadFloorCoverXML(pugi::xml_node entry, TFloorCoverEntry& record);
void ReadAbsorptionXML(pugi::xml_node entry, TAbsorptionEntry& record);

// The same readers without the range check, for a list opened for repair: the entry as its
// file holds it.
void ReadMaterialValuesXML(pugi::xml_node entry, TMaterialEntry& record);
void ReadGlazingValuesXML(pugi::xml_node entry, TMaterialEntry& record);
void ReadProfileValuesXML(pugi::xml_node entry, TProfileEntry& record);
void ReadFloorCoverValuesXML(pugi::xml_node entry, TFloorCoverEntry& record);
void ReadAbsorptionValuesXML(pugi::xml_node entry, TAbsorptionEntry& record);

// The first value an entry uses outside its plausible range, as the readers refuse it: the
// element and the range ("SideA/Density: 1E30 kg/m³ is outside 1 to 25000 kg/m³"); empty
// when every value it uses is within. A material, glazing or core entry by its kind.
std::string EntryRangeProblem(const TMaterialEntry& record);
std::string EntryRangeProblem(const TProfileEntry& record);
std::string EntryRangeProblem(const TFloorCoverEntry& record);
std::string EntryRangeProblem(const TAbsorptionEntry& record);

// Entry writers: append one entry element as the last child of `root`.
void WriteMaterialXML(pugi::xml_node root, const TMaterialEntry& record);
void WriteGlazingXML(pugi::xml_node root, const TMaterialEntry& record);
void WriteProfileXML(pugi::xml_node root, const TProfileEntry& record);
void WriteFloorCoverXML(pugi::xml_node root, const TFloorCoverEntry& record);
void WriteAbsorptionXML(pugi::xml_node root, const TAbsorptionEntry& record);

} // namespace sorvo
