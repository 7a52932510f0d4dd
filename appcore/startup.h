// Program start-up without a window: the settings table, the window size for the screen, the
// library loaded into the working lists, the start values of the construction, the controls'
// start values and the first-run parts of the state. The main window (and sorvo-calc, which
// starts the same way) call these in this order:
//
//     InitAppState(state, settings, platform, options, messages);   // the window's creation
//     ApplyLanguage(state);                                         // its first showing
//     TMainInputs inputs = StartInputs(state);
//     ... a project named on the command line (projectinputs.h) ...
//     Calculate(state, inputs, effects);
#pragma once

#include "appstate.h"
#include "maininputs.h"
#include "settingsstore.h"

#include <QSize>
#include <QStringList>

#include <functional>

namespace sorvo {

class TPlatformInfo;

// --- Settings -------------------------------------------------------------------------

// Reads the values the program starts with, in the table's order: "Criteria",
// "NoiseCriteria", "RainLevelType", "DoubleGlazing", "ShowFlanking", "SewellCorrection",
// "BackgroundColour", "UnitsOfMeasurement", "Language", "UseCustomLogo", then "File1" to
// "File5" when present. A missing value, or one that does not hold the value's type, takes
// its default, which is written back when `writeMissing`. A value of the right type outside
// its range is ignored (the run's start value stays) and not rewritten, except
// "NoiseCriteria", which then gives 4. Never throws. Returns the names written back.
QStringList ReadStartupSettings(const TSettingsStore& settings, TAppState& state,
                                bool writeMissing = true);

// --- Window size ----------------------------------------------------------------------

struct TWindowLayout {
    bool SetHeight = false; // screens higher than 768 pixels
    int Height = 0;
    bool SetWidth = false; // screens wider than 1032 pixels
    int Width = 0;
    int PictureWidth = 0; // width of the drawing, when the width is set
};
// The window's size on a screen of this size; smaller screens keep the layout's size.
TWindowLayout WindowLayoutForScreen(QSize screen);

// --- Library --------------------------------------------------------------------------

// How many entries each working list holds at most.
inline constexpr int kMaterialsTableCapacity = 1501;
inline constexpr int kCoresTableCapacity = 1501;
inline constexpr int kGlazingTableCapacity = 1501;
inline constexpr int kAbsorptionTableCapacity = 1001;
inline constexpr int kProfilesTableCapacity = 501;
inline constexpr int kFloorCoveringsCapacity = 1501;

// Rebuilds the working lists from the list files, kind by kind (materials, profiles, glazing,
// floor coverings, absorbers, cores): the user list (every entry), then the shared factory
// list (the entries offered in the selected regions), read into a new list that replaces the
// kind's list when both files were read whole. A file that cannot be read is reported by its
// path, the entry and the element, and is never written; the other kinds still load. A kind
// with such a file keeps the list of an earlier load (a reload during the run); at start-up it
// takes what its other file offers, so a damaged user list leaves the factory entries of its
// kind. Entries beyond a list's capacity are left out with a message. A kind left without
// entries holds its built-in entry alone (TWorkingLists::BuiltIn), with the kind's message
// unless a file of it failed. The cores come from the shared list only, without a filter.
// `progress`, when set, hears the fraction of the kinds done after each kind. The pickers
// must be refilled after it (UpdateComboBoxes): the lists' Generation changes.
void LoadXMLFiles(const TFileLocations& files, const TRegionState& regions, TWorkingLists& lists,
                  QStringList& messages, const std::function<void(double)>& progress = {});
// The construction takes the first entry of every list: the six linings, the three glazing
// panes, the cavity absorbers, the facing absorber (the first its picker offers) and the
// floor covering.
void UseFirstLibraryEntries(TWorkingLists& lists, TProjectData& project, TEngineContext& engine);

// --- Start values ---------------------------------------------------------------------

// The start values of the construction model: element size, joists, receiving room,
// cavities with the first absorber, panel and double records, leak, rain and the joists'
// link to the air gap.
void InitStartValues(const TAppSettings& settings, TWorkingLists& lists, TProjectData& project,
                     TCalcOutput& output);

struct TStartOptions {
    bool WriteMissingSettings = true; // the program writes defaults back; sorvo-calc does not
    bool InstallFactoryLibrary = true;
    char DecimalSeparator = '.'; // the user's number format
    QString UserName;            // for the job header's initials
    std::uint32_t RainSeed = 1;  // the rain drops of the drawing (the clock in the program)
    // Without a stored region choice, offer every region for the run instead of asking
    // (sorvo-calc has no region dialog); nothing is stored.
    bool AllRegionsOnFirstRun = false;
};

// Everything the window's creation does to the state, in its order. Messages of the
// library loading and of the settings are collected (settings that cannot be saved are said
// once here, when `options` write them); nothing stops the start. With
// `libraryMessages` the loading's own messages go there instead (the window holds them back
// on the first run, whose region dialog loads the library again).
void InitAppState(TAppState& state, const TSettingsStore& settings, const TPlatformInfo& platform,
                  const TStartOptions& options, QStringList& messages,
                  QStringList* libraryMessages = nullptr);

// The interface language of the settings applied to the program's texts.
void ApplyLanguage(TSession& session, const TProjectData& project, TCalcResults& results);

// --- Controls -------------------------------------------------------------------------

// The main dimension fields from the records in the current unit.
void RefreshDimensionEdits(const TAppSettings& settings, const TProjectData& project,
                           TMainInputs& inputs);
// A lining slot with neither a material nor sheets (as an older release stores an unused
// one, with a stand-in thickness of 10 m): its thickness field shows nothing, and stands for
// the record's thickness as a field the program wrote does.
bool IsEmptyLiningSlot(const TLayerRecord& layer);
// Writes lining k's thickness field (EdThickness1..9) from its record, with `digits`
// significant digits; empty for an empty slot.
void ShowLiningThickness(const TAppSettings& settings, const TLayerRecord& layer, size_t k,
                         int digits, TMainInputs& inputs);
// The leak fields from the leak record; the fills keep their own seals.
void SetLeakData(const TAppSettings& settings, const TProjectData& project, TMainInputs& inputs);
// The rain record into the rain panel and the rain models' states.
void SetRainFallParameters(const TAppSettings& settings, TUiTexts& texts,
                           const TProjectData& project, TEngineContext& engine,
                           TMainInputs& inputs);
// The controls' values when the window is first shown.
TMainInputs StartInputs(const TAppSettings& settings, TUiTexts& texts, const TProjectData& project,
                        TCalcOutput& output);

} // namespace sorvo
