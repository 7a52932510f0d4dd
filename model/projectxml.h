// The elements of the project document, one writer and one reader each. Writers append
// their element to the given parent and format reals with the given decimal separator;
// readers find their element by name (header parts) or by position (construction parts)
// and throw XmlError or ConvertError when an unguarded field cannot be read. A value used as
// an index is range-checked: one out of range keeps the field's previous value.
#pragma once

#include "constructionranges.h"
#include "project.h"

#include <pugixml.hpp>

namespace sorvo {

// Root children by position.
enum ProjectRootPosition : int {
    kRootHeader = 0,
    kRootConstruction = 1,
    kRootFirstCavity = 2, // 2..7: cavity records 0, 1, 0, 1, 4, 5
    kRootFacing = 8,
    kRootFirstJoist = 9, // 9, 10
    kRootTriplePanel = 11,
    kRootFloorCovering = 12,
    kRootReferenceSpectrum1 = 13,
    kRootReferenceSpectrum2 = 14,
    kRootChildCount = 15,
};
// The cavity record that each Cavity element fills, in document order.
inline constexpr std::array<int, 6> kStoredCavities = {0, 1, 0, 1, 4, 5};

// The document prologue, the root with its namespaces and an empty Header.
void NewConstructionXML(pugi::xml_document& doc, pugi::xml_node& root, pugi::xml_node& header);

// Header elements.
void WriteProgramDataXML(pugi::xml_node header, const TProjectData& project,
                         const TProjectWriteOptions& options);
// Reads SorvoState and ProgramData, each guarded: a field that fails ends that element
// quietly and what was read before it stays; a missing element changes nothing.
void ReadProgramDataXML(pugi::xml_node header, TProjectData& project);
void WriteJobInfoXML(pugi::xml_node header, const TJobInfo& job);
// Guarded: a field that fails and every field after it read as empty.
void ReadJobInfoXML(pugi::xml_node header, TJobInfo& job);
void SaveLeakageXML(pugi::xml_node header, const TLeakageParameters& leak, bool partitionHasLeaks,
                    char sep);
void LoadLeakageXML(pugi::xml_node header, TLeakageParameters& leak, bool& partitionHasLeaks);
void WriteRainFallParametersXML(pugi::xml_node header, const TRainParameters& rain, char sep);
void ReadRainFallParametersXML(pugi::xml_node header, TRainParameters& rain);
void WriteRoomParametersXML(pugi::xml_node header, const TSimpleRoom& room, char sep);
// Guarded per field: a failed volume becomes 50 m3, a failed band 1.0 s; the bands the
// file does not hold take the nearest stored band.
void ReadRoomParametersXML(pugi::xml_node header, TSimpleRoom& room);
void WriteSoundFieldXML(pugi::xml_node header, const TSoundFieldRecord& field, char sep);
void ReadSoundFieldXML(pugi::xml_node header, TSoundFieldRecord& field);
void WriteReferenceSpectrumXML(pugi::xml_node root, const spectrum& s, char sep);
void ReadReferenceSpectrumXML(pugi::xml_node element, spectrum& s);
// The lining kinds (LiningKinds: Wall1, Wall2, Ceiling1, Ceiling2); a kind out of 0..255 keeps
// its value.
void WriteLiningKindsXML(pugi::xml_node root, const TLiningKinds& kinds);
void ReadLiningKindsXML(pugi::xml_node element, TLiningKinds& kinds);

// Construction elements.
pugi::xml_node WritePartitionXML(pugi::xml_node construction, const TPartitionRecord& p, char sep);
void ReadPartitionXML(pugi::xml_node construction, TPartitionRecord& p);
pugi::xml_node WritePanelXML(pugi::xml_node construction, const TLayerRecord& layer, char sep);
void ReadPanelXML(pugi::xml_node panel, TLayerRecord& layer);
// A layer's material, core and profile elements under its panel, by the material field table
// (fieldtable.h).
pugi::xml_node WriteLayerMaterialXML(pugi::xml_node panel, const TLayerRecord& layer, char sep);
void ReadLayerMaterialXML(pugi::xml_node panel, TLayerRecord& layer);
pugi::xml_node WriteCavityXML(pugi::xml_node root, const TCavityRecord& cavity, char sep);
void ReadCavityXML(pugi::xml_node element, TCavityRecord& cavity);
pugi::xml_node WriteAbsorberXML(pugi::xml_node parent, const TAbsorptionEntry& absorber, char sep);
void ReadAbsorberXML(pugi::xml_node parent, TAbsorptionEntry& absorber);
pugi::xml_node WriteFacingXML(pugi::xml_node root, const TFacingRecord& facing, char sep);
void ReadFacingXML(pugi::xml_node element, TFacingRecord& facing);
pugi::xml_node WriteJoistXML(pugi::xml_node root, const TJoist& joist, char sep);
void ReadJoistXML(pugi::xml_node element, TJoist& joist);
// The two cavities of a triple leaf: cavity records 0 and 1.
pugi::xml_node WriteTriplePanelXML(pugi::xml_node root, const TCavityRecord& cavity0,
                                   const TCavityRecord& cavity1, char sep);
void ReadTriplePanelXML(pugi::xml_node element, TCavityRecord& cavity0, TCavityRecord& cavity1);
// The file always holds 1000 kg/m3 for both densities; the record passed in is not changed.
pugi::xml_node WriteFloorCoveringXML(pugi::xml_node root, const TFloorCoverEntry& cover, char sep);
void ReadFloorCoveringXML(pugi::xml_node element, TFloorCoverEntry& cover);

// The element that holds a value a range check refused, as the reader's messages name
// elements ("Panel 3: Material: Density", "TriplePanel: D0"): the one read last where a record
// is read twice.
std::string ProjectElementOf(const TRangeProblem& problem);

// The whole document, in the order of the file.
void BuildProjectDocument(pugi::xml_document& doc, const TProjectData& project,
                          const TProjectWriteOptions& options);
void ReadProjectDocument(const pugi::xml_document& doc, TProjectData& project);

} // namespace sorvo
