// The interface texts of one part of the program's text table (uitexts.h): the texts that
// several parts of the program show (a caption of the materials editor that the materials report
// prints, a word of the calculation that a dialog shows). Code that shows one of these texts
// includes this header; a text added here recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

// Holds one QString per text, and each member has a row in SharedTextKeys below that pairs its key
// string with a pointer to the member. The row lets code that has only a key as text reach the
// member, while dialogs read the member directly, as in T.Shared->TxtCancel. Adding a text
// therefore takes two edits, the member here and its row at the same place in the table. Members
// have no initial value, so a newly made object holds null strings, which show as empty, until
// something fills it.
struct TSharedTexts {
    QString TxtSoundInsulationPrediction;
    QString TxtSurfaceMass;
    QString TxtCriticalFreq;
    // The facing absorber dialog appends " Rayl/m" to this text for two labels, its own field and
    // the estimator's. The blank comes from that suffix, so a unit written into this text would
    // show twice there.
    QString TxtFlowResistivity;
    QString TxtCustomJoists;
    // Caption of the button that rejects the facing absorber dialog. It is set in the dialog's
    // constructor, so a change of this text does not reach a dialog that is already open.
    QString TxtCancel;
    QString TxtNumberOfLinings;
    QString TxtOK;
    // A text of its own with its own key, not an alias of TxtTrapezoidal: changing one leaves the
    // other as it was.
    QString TxtTrapezoidal2;
    QString TxtSorvoMaterialsEditor;
    QString TxtAdjustUserListFileLocations;
    QString TxtOrthotropicRatio;
    QString TxtIsotropic;
    QString TxtOrthotropic;
    QString TxtElasticCore;
    QString TxtInelasticCore;
    QString TxtCorrugated;
    QString TxtRoomVolume;
    QString TxtTrapezoidal;
    // TxtPanel1, TxtPanel2 and TxtPanel3 are separate members and not an array, so code that picks
    // one by number must map the number to a member itself. They are not neighbours here either,
    // so pointer arithmetic from this one would reach TxtInnerLayer.
    QString TxtPanel1;
    QString TxtInnerLayer;
    QString TxtOuterLayer;
    QString TxtIncidentAngle;
    QString TxtDimensions;
    // Kept apart from TxtFrequencyHz, which has its own key; a language that changes one must
    // change the other separately.
    QString TxtFrequency;
    QString TxtPlateauHeight;
    QString TxtReductionOfImpactSound;
    QString TxtRibWidth;
    QString TxtRibValley;
    QString TxtStudSpacing;
    QString TxtAirgap;
    QString TxtJoistDepth;
    QString TxtPanel2;
    QString TxtPanel3;
    QString TxtFrequencyHz;
    QString TxtRainfall;
    QString TxtDropDiameter;
    QString TxtRainVelocity;
    QString TxtNaturalRain;
    QString TxtAllRegions;
    // The facing absorber dialog joins the unit system's ThicknessLabel directly to this text. No
    // blank is put between them, so any separation must come from the text or the label.
    QString TxtThickness;
    QString TxtFloorCover;
    // Joined directly to the unit system's DensityLabel in the facing absorber dialog, again
    // without a blank in between. The joined caption serves both the absorber's density and the
    // estimator's density.
    QString TxtDensityText;
    QString TxtRegions;
    QString TxtLaboratoryRainfallISO14018;
    QString TxtArea2;
    QString TxtCustom;
    QString TxtDamping;
    QString TxtFlat;
    QString TxtCorrugations;
    QString TxtCavity;
    QString TxtSideA;
    QString TxtCore;
    QString TxtSideB;
    QString TxtYoungsModulus;
    QString TxtMaterials;
    QString TxtColour;
    QString TxtUserList;
    QString TxtProfile;
    QString TxtFlowResistivity2; // copy of TxtFlowResistivity
    QString TxtIncidentSoundLevelFreefield;
    QString TxtOverallDBA;
    QString TxtFacadeShapeLevelDiff;
    QString TxtElementSoundLevelContribution;
    QString TxtRoomSoundLevel;
    QString TxtHelp;
    // Caption of the button that starts the flow resistivity estimate in the facing absorber
    // dialog.
    QString TxtCalculate;
    QString TxtInsert;
    QString TxtDelete;
    QString TxtMaterialProperties;
    QString TxtCavityAbsorption;
    QString TxtAdjustRegionSettings;
    QString TxtShowFlankingLimit;

    // Compares the members one after the other in declaration order, by content. Being defaulted,
    // it takes in a newly added text without an edit here; a handwritten comparison would have to
    // be extended each time.
    friend bool operator==(const TSharedTexts&, const TSharedTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto SharedTextKeys = std::to_array<TUiTextKey<TSharedTexts>>({
    {"TxtSoundInsulationPrediction", &TSharedTexts::TxtSoundInsulationPrediction},
    {"TxtSurfaceMass", &TSharedTexts::TxtSurfaceMass},
    {"TxtCriticalFreq", &TSharedTexts::TxtCriticalFreq},
    {"TxtFlowResistivity", &TSharedTexts::TxtFlowResistivity},
    {"TxtCustomJoists", &TSharedTexts::TxtCustomJoists},
    {"TxtCancel", &TSharedTexts::TxtCancel},
    {"TxtNumberOfLinings", &TSharedTexts::TxtNumberOfLinings},
    {"TxtOK", &TSharedTexts::TxtOK},
    {"TxtTrapezoidal2", &TSharedTexts::TxtTrapezoidal2},
    {"TxtSorvoMaterialsEditor", &TSharedTexts::TxtSorvoMaterialsEditor},
    {"TxtAdjustUserListFileLocations", &TSharedTexts::TxtAdjustUserListFileLocations},
    {"TxtOrthotropicRatio", &TSharedTexts::TxtOrthotropicRatio},
    {"TxtIsotropic", &TSharedTexts::TxtIsotropic},
    {"TxtOrthotropic", &TSharedTexts::TxtOrthotropic},
    {"TxtElasticCore", &TSharedTexts::TxtElasticCore},
    {"TxtInelasticCore", &TSharedTexts::TxtInelasticCore},
    {"TxtCorrugated", &TSharedTexts::TxtCorrugated},
    {"TxtRoomVolume", &TSharedTexts::TxtRoomVolume},
    {"TxtTrapezoidal", &TSharedTexts::TxtTrapezoidal},
    {"TxtPanel1", &TSharedTexts::TxtPanel1},
    {"TxtInnerLayer", &TSharedTexts::TxtInnerLayer},
    {"TxtOuterLayer", &TSharedTexts::TxtOuterLayer},
    {"TxtIncidentAngle", &TSharedTexts::TxtIncidentAngle},
    {"TxtDimensions", &TSharedTexts::TxtDimensions},
    {"TxtFrequency", &TSharedTexts::TxtFrequency},
    {"TxtPlateauHeight", &TSharedTexts::TxtPlateauHeight},
    {"TxtReductionOfImpactSound", &TSharedTexts::TxtReductionOfImpactSound},
    {"TxtRibWidth", &TSharedTexts::TxtRibWidth},
    {"TxtRibValley", &TSharedTexts::TxtRibValley},
    {"TxtStudSpacing", &TSharedTexts::TxtStudSpacing},
    {"TxtAirgap", &TSharedTexts::TxtAirgap},
    {"TxtJoistDepth", &TSharedTexts::TxtJoistDepth},
    {"TxtPanel2", &TSharedTexts::TxtPanel2},
    {"TxtPanel3", &TSharedTexts::TxtPanel3},
    {"TxtFrequencyHz", &TSharedTexts::TxtFrequencyHz},
    {"TxtRainfall", &TSharedTexts::TxtRainfall},
    {"TxtDropDiameter", &TSharedTexts::TxtDropDiameter},
    {"TxtRainVelocity", &TSharedTexts::TxtRainVelocity},
    {"TxtNaturalRain", &TSharedTexts::TxtNaturalRain},
    {"TxtAllRegions", &TSharedTexts::TxtAllRegions},
    {"TxtThickness", &TSharedTexts::TxtThickness},
    {"TxtFloorCover", &TSharedTexts::TxtFloorCover},
    {"TxtDensityText", &TSharedTexts::TxtDensityText},
    {"TxtRegions", &TSharedTexts::TxtRegions},
    {"TxtLaboratoryRainfallISO14018", &TSharedTexts::TxtLaboratoryRainfallISO14018},
    {"TxtArea2", &TSharedTexts::TxtArea2},
    {"TxtCustom", &TSharedTexts::TxtCustom},
    {"TxtDamping", &TSharedTexts::TxtDamping},
    {"TxtFlat", &TSharedTexts::TxtFlat},
    {"TxtCorrugations", &TSharedTexts::TxtCorrugations},
    {"TxtCavity", &TSharedTexts::TxtCavity},
    {"TxtSideA", &TSharedTexts::TxtSideA},
    {"TxtCore", &TSharedTexts::TxtCore},
    {"TxtSideB", &TSharedTexts::TxtSideB},
    {"TxtYoungsModulus", &TSharedTexts::TxtYoungsModulus},
    {"TxtMaterials", &TSharedTexts::TxtMaterials},
    {"TxtColour", &TSharedTexts::TxtColour},
    {"TxtUserList", &TSharedTexts::TxtUserList},
    {"TxtProfile", &TSharedTexts::TxtProfile},
    {"TxtFlowResistivity2", &TSharedTexts::TxtFlowResistivity2},
    {"TxtIncidentSoundLevelFreefield", &TSharedTexts::TxtIncidentSoundLevelFreefield},
    {"TxtOverallDBA", &TSharedTexts::TxtOverallDBA},
    {"TxtFacadeShapeLevelDiff", &TSharedTexts::TxtFacadeShapeLevelDiff},
    {"TxtElementSoundLevelContribution", &TSharedTexts::TxtElementSoundLevelContribution},
    {"TxtRoomSoundLevel", &TSharedTexts::TxtRoomSoundLevel},
    {"TxtHelp", &TSharedTexts::TxtHelp},
    {"TxtCalculate", &TSharedTexts::TxtCalculate},
    {"TxtInsert", &TSharedTexts::TxtInsert},
    {"TxtDelete", &TSharedTexts::TxtDelete},
    {"TxtMaterialProperties", &TSharedTexts::TxtMaterialProperties},
    {"TxtCavityAbsorption", &TSharedTexts::TxtCavityAbsorption},
    {"TxtAdjustRegionSettings", &TSharedTexts::TxtAdjustRegionSettings},
    {"TxtShowFlankingLimit", &TSharedTexts::TxtShowFlankingLimit},
});
// Evaluated at compile time, so a failed check stops the build instead of showing up as a blank
// caption. std::to_array takes its length from the rows, so without this check a forgotten row
// would merely make the array shorter. The compiler also checks the member pointer in each row,
// but the key string beside it is a plain literal: renaming a member forces an edit of the pointer
// and leaves the string as it was.
static_assert(KeysEveryText(SharedTextKeys), "a text of the part has no key");

} // namespace sorvo
