// The values the settings dialog edits, gathered from where the program keeps them (the
// run's settings, the construction's element size, leak and rain records, the listening
// settings) and given back to them. The dialog edits a copy; Apply hands the copy back.
#pragma once

#include "audiosettings.h"
#include "calcoutput.h"
#include "constructiondoc.h"
#include "session.h"
#include "uitexts.h"
#include "units.h"

#include <cstdint>

namespace sorvo {

struct TSettingsValues {
    // Calculation: the element size record's switches.
    bool SewellsCorrection = true;
    bool EdgeDamping = true;
    // Leak models (0 Gomperts, 1 Mechel).
    std::uint8_t ApertureModel = LeakModelGomperts;
    std::uint8_t SlitModel = LeakModelGomperts;
    // Evaluation: the standard and the frequency ranges of C and Ctr (0..4) and of CI (0..1).
    bool Criteria = false;
    int ISOcorrectionsFreqRange = 0;
    int CiRange = 0;
    // Roof: the rain result type (0..3), the rain area (0 laboratory, 1 roof, 2 custom), the
    // custom area (m2) and the rain rating (4 A-weighted level, 5 NC, 6 PNC, 7 NR).
    std::uint8_t RainOutPut = 0;
    std::uint8_t RainAreaKind = 0;
    double RainArea = 0;
    std::uint8_t NoiseCriteria = 4;
    // Units: 0 metric, 1 imperial.
    std::uint8_t UnitsOfMeasurement = 0;
    // General.
    int LanguageIndex = 0;
    bool UseCustomLogo = false;
    // Listening: the sources, the output gain factor (1, 3, 10, 30, 100) and the buttons.
    std::uint8_t AudioSource = SourcePinkNoise;
    std::uint8_t ImpactSource = ImpactTappingMachine;
    int OutputGain = 1;
    bool ShowAuralisationButtons = true;
    // Flanking: the limit shown on the chart and its path (0..4, 20..24).
    bool ShowFlanking = true;
    int MainFlankingPath = 0;

    friend bool operator==(const TSettingsValues&, const TSettingsValues&) = default;
};

// What the pages show beside the values: the construction kind (which listening source
// applies), the roof's size (its rain area), the unit system in force, the user's decimal
// separator, the interface texts and the drawing's background colour.
struct TSettingsContext {
    int ConstructionKind = KindSinglePanel;
    double RoofArea = 0; // m2, floor length x floor width
    TUnitSystem Units;
    char DecimalSeparator = '.';
    TUiTexts Texts;
    TColour BackgroundColour = 0;
};

TSettingsValues GatherSettings(const TAppSettings& app, const TProjectData& project,
                               const TAudioSettings& audio);

// The context of the program as it stands.
TSettingsContext MakeSettingsContext(const TSession& session, const TConstructionDoc& doc,
                                     const TCalcOutput& output);

// The values the run's settings hold (the unit system's choice among them; switching it is
// the session's, which needs the old units to convert the fields).
void DistributeAppSettings(const TSettingsValues& values, TAppSettings& app);
// The listening settings.
void DistributeAudioSettings(const TSettingsValues& values, TAudioSettings& audio);
// The values the construction holds (the element size's switches, the leak models, the rain
// result type and area); the program applies them through the document's edit functions.
void DistributeProjectSettings(const TSettingsValues& values, TProjectData& project);

} // namespace sorvo
