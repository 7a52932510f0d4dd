// The interface texts of one part of the program's text table (uitexts.h): what the calculation
// says and names (appcore/): its messages, captions and titles, which the main window shows.
// Code that shows one of these texts includes this header; a text added here recompiles only
// that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

// Holds the wordings the calculation shows as plain QString members, next to a compile-time table
// that gives every member a string key. A new object has only null strings; no wording is set
// here, so the texts must be filled in before a caller shows them. A key entry pairs a member's
// name with a pointer to that member, so code that knows only the name can read or write the field
// in whichever object it is given. Several texts depend on more than the language, such as the
// rating standard or another text they embed, and have to be set again when that changes.
struct TCalculationTexts {
    QString TxtImpactSoundPrediction;
    QString TxtRainfallNoisePrediction;
    QString TxtArea;
    QString TxtPleaseInputElementArea;
    QString TxtMassAirMass;
    QString TxtTripleGlazingNotValidated;
    QString TxtMinimumAirGapIs3mm;
    // Has room for one wording at a time, so a change of rating standard needs a new assignment
    // here before the text is shown again. The same holds for TxtReferenceCurve and
    // TxtTransmissionLossDB, and the three should change together or a page can mix two standards.
    QString TxtNormalisedImpactSoundPressureLevelDB; // by rating standard
    QString TxtReferenceCurve;                       // by rating standard
    QString TxtPanelSize;
    QString TxtLeakArea;
    QString TxtPanelArea;
    QString TxtLeakDepthMustBeGreaterThanZero;
    QString TxtTimberJoists;
    QString TxtZGirtJoists;
    QString TxtMustBeGreaterThan;
    QString TxtMustBeGreaterThanZero;
    QString TxtJoistSpacing;
    QString TxtWith;
    QString TxtNoElasticOrStiffCoreInLayer;
    // The width and the unit are characters inside the string, not values read when it is shown.
    // After a switch of thickness unit the old unit stays in the text until it is built again.
    QString TxtZGirtJoistSelected; // ends in the 19 mm joist width and the thickness unit text
    // A QString keeps no link to a text it was built from. TxtImpactSoundPrediction therefore has
    // to have its wording before this one is put together, and a later change to it does not reach
    // the copy in here.
    QString TxtPleaseNoteLessAccurateForThickFloors; // embeds TxtImpactSoundPrediction
    // Separate from TxtCompositeTLCalculator in TMainWindowTexts, so a new wording for one leaves
    // the other as it was.
    QString TxtCompositeTLCalculatorFull;
    QString TxtChangeToLaboratoryRainQuestion; // embeds TxtLaboratoryRainfallISO14018
    // Incomplete by itself: the area, its unit and the full stop come from the caller. A
    // translation must leave the area for the end and carry no full stop of its own, or the shown
    // note has two.
    QString TxtLaboratoryRainDropsNote;        // caller appends area, unit and "."
    QString TxtChangeToNaturalRainQuestion;    // embeds TxtNaturalRain
    // Unlike TxtLaboratoryRainDropsNote, it is not marked as needing anything appended, so the two
    // notes cannot simply be swapped in code that adds the area.
    QString TxtNaturalRainDropsNote;
    QString TxtUncheckHideMessageChangeRainType;
    QString TxtFloorCoversNotValidatedLightweight;
    QString TxtRoof;
    QString TxtZGirt;
    QString TxtSoundPowerLevelInputDB;
    QString TxtSoundPowerLevelOutputDB;
    QString TxtSoundIntensityLevelDB;
    QString TxtSoundPressureLevelLprevDB;
    QString TxtTransmissionLossDB; // by rating standard
    // Depends on the rain result type as well as the language, so it goes stale when the user's
    // result type changes and must then be assigned again.
    QString TxtRainLevelTitle;     // one of the four level titles, by rain result type
    QString TxtAlwaysShowThisMessage;
    QString TxtOf;
    QString TxtSolidJoistTimberOrTwinaplate;
    QString TxtSuspendedLightSteelGrid;
    QString TxtRubberIsolationClip;
    QString TxtSeparateJoists;
    QString TxtResilientClipOrChannel;

    // Compares the members in declaration order and stops at the first difference; a new member
    // joins in without a change here. Texts set by rating standard count too: two objects in the
    // same language are unequal if one has another TxtReferenceCurve.
    friend bool operator==(const TCalculationTexts&, const TCalculationTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto CalculationTextKeys = std::to_array<TUiTextKey<TCalculationTexts>>({
    {"TxtImpactSoundPrediction", &TCalculationTexts::TxtImpactSoundPrediction},
    {"TxtRainfallNoisePrediction", &TCalculationTexts::TxtRainfallNoisePrediction},
    {"TxtArea", &TCalculationTexts::TxtArea},
    {"TxtPleaseInputElementArea", &TCalculationTexts::TxtPleaseInputElementArea},
    {"TxtMassAirMass", &TCalculationTexts::TxtMassAirMass},
    {"TxtTripleGlazingNotValidated", &TCalculationTexts::TxtTripleGlazingNotValidated},
    {"TxtMinimumAirGapIs3mm", &TCalculationTexts::TxtMinimumAirGapIs3mm},
    {"TxtNormalisedImpactSoundPressureLevelDB",
     &TCalculationTexts::TxtNormalisedImpactSoundPressureLevelDB},
    {"TxtReferenceCurve", &TCalculationTexts::TxtReferenceCurve},
    {"TxtPanelSize", &TCalculationTexts::TxtPanelSize},
    {"TxtLeakArea", &TCalculationTexts::TxtLeakArea},
    {"TxtPanelArea", &TCalculationTexts::TxtPanelArea},
    {"TxtLeakDepthMustBeGreaterThanZero", &TCalculationTexts::TxtLeakDepthMustBeGreaterThanZero},
    {"TxtTimberJoists", &TCalculationTexts::TxtTimberJoists},
    {"TxtZGirtJoists", &TCalculationTexts::TxtZGirtJoists},
    {"TxtMustBeGreaterThan", &TCalculationTexts::TxtMustBeGreaterThan},
    {"TxtMustBeGreaterThanZero", &TCalculationTexts::TxtMustBeGreaterThanZero},
    {"TxtJoistSpacing", &TCalculationTexts::TxtJoistSpacing},
    {"TxtWith", &TCalculationTexts::TxtWith},
    {"TxtNoElasticOrStiffCoreInLayer", &TCalculationTexts::TxtNoElasticOrStiffCoreInLayer},
    {"TxtZGirtJoistSelected", &TCalculationTexts::TxtZGirtJoistSelected},
    {"TxtPleaseNoteLessAccurateForThickFloors",
     &TCalculationTexts::TxtPleaseNoteLessAccurateForThickFloors},
    {"TxtCompositeTLCalculatorFull", &TCalculationTexts::TxtCompositeTLCalculatorFull},
    {"TxtChangeToLaboratoryRainQuestion", &TCalculationTexts::TxtChangeToLaboratoryRainQuestion},
    {"TxtLaboratoryRainDropsNote", &TCalculationTexts::TxtLaboratoryRainDropsNote},
    {"TxtChangeToNaturalRainQuestion", &TCalculationTexts::TxtChangeToNaturalRainQuestion},
    {"TxtNaturalRainDropsNote", &TCalculationTexts::TxtNaturalRainDropsNote},
    {"TxtUncheckHideMessageChangeRainType",
     &TCalculationTexts::TxtUncheckHideMessageChangeRainType},
    {"TxtFloorCoversNotValidatedLightweight",
     &TCalculationTexts::TxtFloorCoversNotValidatedLightweight},
    {"TxtRoof", &TCalculationTexts::TxtRoof},
    {"TxtZGirt", &TCalculationTexts::TxtZGirt},
    {"TxtSoundPowerLevelInputDB", &TCalculationTexts::TxtSoundPowerLevelInputDB},
    {"TxtSoundPowerLevelOutputDB", &TCalculationTexts::TxtSoundPowerLevelOutputDB},
    {"TxtSoundIntensityLevelDB", &TCalculationTexts::TxtSoundIntensityLevelDB},
    {"TxtSoundPressureLevelLprevDB", &TCalculationTexts::TxtSoundPressureLevelLprevDB},
    {"TxtTransmissionLossDB", &TCalculationTexts::TxtTransmissionLossDB},
    {"TxtRainLevelTitle", &TCalculationTexts::TxtRainLevelTitle},
    {"TxtAlwaysShowThisMessage", &TCalculationTexts::TxtAlwaysShowThisMessage},
    {"TxtOf", &TCalculationTexts::TxtOf},
    {"TxtSolidJoistTimberOrTwinaplate", &TCalculationTexts::TxtSolidJoistTimberOrTwinaplate},
    {"TxtSuspendedLightSteelGrid", &TCalculationTexts::TxtSuspendedLightSteelGrid},
    {"TxtRubberIsolationClip", &TCalculationTexts::TxtRubberIsolationClip},
    {"TxtSeparateJoists", &TCalculationTexts::TxtSeparateJoists},
    {"TxtResilientClipOrChannel", &TCalculationTexts::TxtResilientClipOrChannel},
});
// Stops the build when KeysEveryText gives false for the table. At present 44 members face 44
// entries, so a 45th text needs its entry in the same change, at the matching place to keep member
// order.
static_assert(KeysEveryText(CalculationTextKeys), "a text of the part has no key");

} // namespace sorvo
