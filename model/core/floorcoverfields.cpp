// The fields of a floor covering, in the order of the list files' FloorCover element.
#include "fieldrows.h"

namespace sorvo {

namespace {

using namespace fields;
using E = TFloorCoverEntry;

// The entry's name must stay the first row. Row order serves the list files only; the project
// order comes from the positions, which put Density (2) between the two thicknesses (1 and 3).
// Only the thicknesses and the impact improvement have a range, so the range check passes over the
// other rows, and the densities are not found as density rows either. Category and Manufacturer
// have no member, so copying them does nothing. Rows without a project element, such as the
// moduli, colours and textures, are not held by a project.
constexpr TFloorCoverField kFloorCoverFields[] = {
    {.Member = Text<&E::Description>(),
     .List = List("Name"),
     .Project = Project("FloorCovering", "Description", 0, F::Text),
     .Editor = {.Edits = {"LEFloorCoverName", nullptr}}},
    {.Member = Byte<TValueType::FloorKind, &E::CoverType>(), .List = List("CoverType")},
    {.Member = Byte<TValueType::Security, &E::SecuritySetting>(), .List = List("SecuritySetting")},
    {.List = Fixed("Category", "Empty")},
    {.List = Fixed("Manufacturer", "Empty")},
    {.Member = Text<&E::Notes>(), .List = List("Notes")},
    {.Member = Regions<E>(), .List = List("Region")},
    {.Member = Real<&E::Thickness>(),
     .List = List("Properties/Thickness"),
     .Project = Project("FloorCovering", "Thickness", 1, F::General),
     .Range = Range(Q::CoverThickness, TUse::Always),
     .Editor = {.Edits = {"LEFloorCoverThickness", nullptr},
                .Display = Shown(U::Length, 4, 1),
                .Caption = "TxtFloorCoverThickness"}},
    {.Member = Real<&E::UnderLayThickness>(),
     .List = List("Properties/UnderlayThickness"),
     .Project = Project("FloorCovering", "UnderLayThickness", 3, F::General),
     .Range = Range(Q::CoverThickness, TUse::Always),
     .Editor = {.Edits = {"LEUnderlayThickness", nullptr},
                .Display = Shown(U::Length, 4, 1),
                .Caption = "TxtUnderlayThickness"}},
    // No model reads the two densities; a project holds 1000 kg/m3 for both.
    {.Member = Real<&E::Density>(),
     .List = List("Properties/Density"),
     .Project = {.Group = "FloorCovering",
                 .Name = "Density",
                 .Position = 2,
                 .Form = F::General,
                 .Written = "1000"}},
    {.Member = Real<&E::UnderlayDensity>(),
     .List = List("Properties/UnderlayDensity"),
     .Project = {.Group = "FloorCovering",
                 .Name = "UnderlayDensity",
                 .Position = 4,
                 .Form = F::General,
                 .Written = "1000"}},
    {.Member = Real<&E::ElasticModulus>(), .List = List("Properties/ElasticModulus")},
    {.Member = Real<&E::UnderlayElasticModulus>(),
     .List = List("Properties/UnderlayElasticModulus")},
    {.Member = Integer<&E::Colour>(), .List = List("Properties/Colour")},
    {.Member = Integer<&E::UnderlayColour>(), .List = List("Properties/UnderlayColour")},
    {.Member = Texture<&E::Texture>(), .List = List("Properties/Texture")},
    {.Member = Texture<&E::UnderlayTexture>(), .List = List("Properties/UnderlayTexture")},
    // The improvement counts in the bands the impact rating takes.
    {.Member = Bands<&E::ImpactSoundReduction>(),
     .List = List("IsolationGain"),
     .Project = Project("FloorCovering", "ImpactSoundReduction", 5, F::Bands),
     .Range = Range(Q::ImpactImprovement, TUse::Always)},
};

} // namespace

// Generic code reaches this table through FieldsOf, so a row added above is picked up by the range
// check, the project grouping and the list of all fields without further changes here.
std::span<const TFloorCoverField> FloorCoverFields() {
    // The span takes its length from the array. The array has static storage, so row pointers
    // taken from it stay valid for the whole run.
    return kFloorCoverFields;
}

} // namespace sorvo
