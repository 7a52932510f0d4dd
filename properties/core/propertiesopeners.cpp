/*
 * Copies the part a selection points at out of the project into a value tagged with its kind, and
 * bundles the facts the properties grid needs beside it. An index out of range or a kind without a
 * case gives an empty result.
 */
#include "propertiesopeners.h"

namespace sorvo {

std::optional<TPartValue> PartOf(const TProjectData& project,
                                 const TPropertiesSelection& selection) {
    TPartValue v;
    v.Kind = selection.PropertiesPartKind;
    switch (selection.PropertiesPartKind) {
    case PartLayer:
        // Layer numbers start at 1 but the array at 0, so layer 1 reads LayerRecords[0].
        if (selection.CurrentLayerIndex < 1 || selection.CurrentLayerIndex > kStoredLayerCount)
            return std::nullopt;
        v.Layer = project.LayerRecords[static_cast<size_t>(selection.CurrentLayerIndex - 1)];
        return v;
    case PartCavityAbsorber:
    case PartCavity:
        // Cavity indices start at 0, so 0 is a valid cavity here.
        if (selection.CurrentCavityIndex < 0 || selection.CurrentCavityIndex >= kCavityCount)
            return std::nullopt;
        v.Cavity = project.CavityRecords[static_cast<size_t>(selection.CurrentCavityIndex)];
        return v;
    case PartFacingAbsorber:
        v.FacingAbsorber = project.FacingRecord.Absorber;
        return v;
    default:
        return std::nullopt;
    }
}

TPartContext PartContextOf(std::uint8_t partitionType, const TPropertiesSelection& selection,
                           const QString& frameCaption, const QString& frame2Caption) {
    return {partitionType == PtGlazing, selection.CurrentCavityIndex, frameCaption, frame2Caption};
}

} // namespace sorvo
