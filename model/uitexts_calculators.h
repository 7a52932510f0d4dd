// The interface texts of one part of the program's text table (uitexts.h): the calculators'
// texts (tools/outdoorindoor/ and tools/composite/). Code that shows one of these texts includes
// this header; a text added here recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

// Gathers the wordings of the calculators in one struct of QStrings and makes them reachable by
// name through CalculatorsTextKeys. Code that knows the text it wants reads the member directly,
// while code that works from a key string takes the member pointer from the table and applies it
// to a TCalculatorTexts object. The table holds no wordings itself, so one table serves any number
// of objects, for example one for each language.
struct TCalculatorTexts {
    QString TxtExteriorSoundPressureLevel;
    QString TxtSoundTransmissionLoss;
    QString TxtReverberationTimesSecs;
    // Being a copy, it does not follow FileNameLabel: whatever sets that text has to set this one
    // too, or the same label reads differently in two places.
    QString TxtFileName; // copy of FileNameLabel
    QString TxtChangeBandwidthClearsCalculation;
    QString TxtEstimatedFacadeShapeLevelDifference;
    QString TxtOverall;
    QString TxtUncheckHideMessageClearAllData;
    QString TxtKeepData;
    QString TxtClearData;
    QString TxtTotal;
    QString TxtElementNameTooLong;
    QString TxtClearAllDataFromCompositeTLCalculator;
    QString TxtCompositeTLNewCalculationNextTime;
    QString TxtEquation;
    QString TxtConstant;
    QString TxtSTCRwToggle;
    QString TxtCopySelectedRow;
    QString TxtCopyAll;
    QString TxtDeleteALine;
    QString TxtShowHideElementPlots;
    QString TxtReturnToSorvo;
    // A text of its own, not TxtReturnToSorvo with an ending added, so a translation can word the
    // two freely but must supply both.
    QString TxtReturnToSorvoKeepData;
    QString TxtExitAndClearData;
    QString TxtExit;

    // Takes in every member, TxtFileName included, so two objects differ even if only that copied
    // label was updated in one of them.
    friend bool operator==(const TCalculatorTexts&, const TCalculatorTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto CalculatorsTextKeys = std::to_array<TUiTextKey<TCalculatorTexts>>({
    {"TxtExteriorSoundPressureLevel", &TCalculatorTexts::TxtExteriorSoundPressureLevel},
    {"TxtSoundTransmissionLoss", &TCalculatorTexts::TxtSoundTransmissionLoss},
    {"TxtReverberationTimesSecs", &TCalculatorTexts::TxtReverberationTimesSecs},
    {"TxtFileName", &TCalculatorTexts::TxtFileName},
    {"TxtChangeBandwidthClearsCalculation", &TCalculatorTexts::TxtChangeBandwidthClearsCalculation},
    {"TxtEstimatedFacadeShapeLevelDifference",
     &TCalculatorTexts::TxtEstimatedFacadeShapeLevelDifference},
    {"TxtOverall", &TCalculatorTexts::TxtOverall},
    {"TxtUncheckHideMessageClearAllData", &TCalculatorTexts::TxtUncheckHideMessageClearAllData},
    {"TxtKeepData", &TCalculatorTexts::TxtKeepData},
    {"TxtClearData", &TCalculatorTexts::TxtClearData},
    {"TxtTotal", &TCalculatorTexts::TxtTotal},
    {"TxtElementNameTooLong", &TCalculatorTexts::TxtElementNameTooLong},
    {"TxtClearAllDataFromCompositeTLCalculator",
     &TCalculatorTexts::TxtClearAllDataFromCompositeTLCalculator},
    {"TxtCompositeTLNewCalculationNextTime",
     &TCalculatorTexts::TxtCompositeTLNewCalculationNextTime},
    {"TxtEquation", &TCalculatorTexts::TxtEquation},
    {"TxtConstant", &TCalculatorTexts::TxtConstant},
    {"TxtSTCRwToggle", &TCalculatorTexts::TxtSTCRwToggle},
    {"TxtCopySelectedRow", &TCalculatorTexts::TxtCopySelectedRow},
    {"TxtCopyAll", &TCalculatorTexts::TxtCopyAll},
    {"TxtDeleteALine", &TCalculatorTexts::TxtDeleteALine},
    {"TxtShowHideElementPlots", &TCalculatorTexts::TxtShowHideElementPlots},
    {"TxtReturnToSorvo", &TCalculatorTexts::TxtReturnToSorvo},
    {"TxtReturnToSorvoKeepData", &TCalculatorTexts::TxtReturnToSorvoKeepData},
    {"TxtExitAndClearData", &TCalculatorTexts::TxtExitAndClearData},
    {"TxtExit", &TCalculatorTexts::TxtExit},
});
// Can run at compile time because the table is constexpr and holds only literals and member
// pointers. The entry type names TCalculatorTexts, so a pointer to a member of another part's
// struct does not compile in this table.
static_assert(KeysEveryText(CalculatorsTextKeys), "a text of the part has no key");

} // namespace sorvo
