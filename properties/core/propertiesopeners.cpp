#include "propertiesopeners.h"

#include "inputcheck.h"

namespace sorvo {

int MaterialButtonLayer(int constructionPage, const std::array<int, 3>& liningTabs,
                        int glazingButton, int current) {
    switch (constructionPage) {
    case PagePanel1:
        return liningTabs[0] + 1;
    case PagePanel2:
        return liningTabs[1] + 3;
    case PagePanel3:
        return liningTabs[2] + 5;
    case PageGlazing:
        return glazingButton + 7;
    default:
        return current;
    }
}

int ProfileButtonLayer(int constructionPage) {
    return PanelNumber(constructionPage) * 2 + 1;
}

std::optional<TPartValue> PartOf(const TProjectData& project,
                                 const TPropertiesSelection& selection) {
    TPartValue v;
    v.Kind = selection.PropertiesPartKind;
    switch (selection.PropertiesPartKind) {
    case PartLayer:
        if (selection.CurrentLayerIndex < 1 || selection.CurrentLayerIndex > kStoredLayerCount)
            return std::nullopt;
        v.Layer = project.LayerRecords[static_cast<size_t>(selection.CurrentLayerIndex - 1)];
        return v;
    case PartCavityAbsorber:
    case PartCavity:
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
