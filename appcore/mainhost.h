// What the other windows ask of the main window, without knowing it: the materials editor,
// the property and settings dialogs, the calculators, the reports and the export take a
// `TMainHost&` and never include mainwindow/. The main window (TForm1) implements it; a test
// may implement it with a few lines.
//
//     void TMaterialsEditor::Accepted() {
//         host_.ReloadLibrary();
//         host_.ResetConstruction();
//     }
//     const TResultSummary r = host_.CurrentResult();   // the composite calculator's line
#pragma once

#include "appstate.h"
#include "calceffects.h"

#include <QString>

namespace sorvo {

// The current result as the calculators and the export take it.
struct TResultSummary {
    bool HasResult = false;           // false before the first calculation and for a triple roof
    QString NoResultReason;           // why a completed calculation has no result
    bool NoResultReasonShown = false; // the calculation's own message said why
    spectrum ResultSpectrum{};
    OctSpectrum ResultOctaves{};
    int RatingKind = RatingRw;
    QString RatingName;
    int RatingValue = 0;
    int ConstructionKind = KindSinglePanel;
    int PartitionType = PtWall;
};

// The settings dialog's pages the main window's controls open.
enum TSettingsPage : int {
    SettingsPageCalculation = 0, // the C and Ctr range labels of the rating panel
    SettingsPageFlanking = 4,    // the flanking-limit box of the chart
    SettingsPageRoof = 5,        // the rain output of the rain panel
};

class TMainHost {
public:
    virtual ~TMainHost() = default;

    // The run's session, the construction document and the last calculation's output.
    virtual TSession& Session() = 0;
    virtual TConstructionDoc& Document() = 0;
    virtual const TCalcOutput& Output() const = 0;

    // One calculation from what the window shows; its messages are shown. False when it
    // stopped.
    virtual bool Recalculate() = 0;
    // Shows what edit functions changed (their effects: field texts, labels, messages), then
    // calculates once. False when the calculation stopped.
    virtual bool ApplyEdit(const TCalcEffects& effects) = 0;

    // Before a change that replaces the construction (new library lists): with unsaved
    // changes asks "Save changes to …?" and saves when asked to. False when the user
    // cancelled: the caller then changes nothing. A host without a project has nothing to ask.
    virtual bool MaySaveChanges() { return true; }
    // Reads the list files again (with the progress window): the construction takes the
    // first entries of the new lists and the pickers are refilled; load messages are shown.
    // The caller then calculates or resets the construction.
    virtual void ReloadLibrary() = 0;
    // Refills the pickers from the session's lists as they are; the construction keeps its
    // entries (the pickers show them as their own where the lists lost them).
    virtual void RefillPickers() = 0;
    // New without asking: the construction back to its start values, shown and calculated.
    virtual void ResetConstruction() = 0;

    // The result of the last calculation.
    virtual TResultSummary CurrentResult() const = 0;

    // Applies settings as the settings dialog's Apply does: the unit system (every length
    // field keeps its length), the evaluation standard, the language, the rest of the values;
    // stores what is stored; calculates.
    virtual void ApplySettings(const TAppSettings& settings) = 0;
    // Opens the settings dialog on a page (TSettingsPage); nothing while there is none.
    virtual void OpenSettingsPage(int page) = 0;

    // A message to the user in the main window's message boxes.
    virtual void ShowUserMessage(const TUserMessage& message) = 0;
};

} // namespace sorvo
