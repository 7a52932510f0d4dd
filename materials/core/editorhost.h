// What the materials editor needs of the program around it: the session's region choice,
// texts, data folders and settings, and the main window's reactions to changed lists. The
// main window implements it; tests use a fake.
#pragma once

#include "filelocations.h"
#include "regions.h"
#include "uitexts.h"
#include "units.h"

namespace sorvo {

struct TEditorSettings {
    TUnitSystem Units;
    char DecimalSeparator = '.';
    bool Criteria = false;   // North American ratings (IIC) for the floor coverings' rating
    bool ExpertMode = false; // protection can be set and protected entries edited
};

class TEditorHost {
public:
    virtual ~TEditorHost() = default;

    virtual const TRegionState& Regions() const = 0;
    virtual const TUiTexts& Texts() const = 0;
    virtual const TFileLocations& Files() const = 0;
    virtual TEditorSettings Settings() const = 0;

    // Before lists are written that will replace the construction: with unsaved changes in
    // the project, the program asks whether to save them (and saves when asked to). False
    // when the user cancelled: then nothing is written.
    virtual bool MaySaveChanges() = 0;
    // The program reads its library lists from the files again (reporting what failed)...
    virtual void ReloadLibrary() = 0;
    // ... refills its pickers from them ...
    virtual void RefillPickers() = 0;
    // ... and puts its construction back to the start (which calculates it).
    virtual void ResetConstruction() = 0;
    // Calculates the construction as it stands.
    virtual void Recalculate() = 0;

    // The progress window at a fraction 0..1 (shown at the first call), and closed.
    virtual void Progress(double fraction) = 0;
    virtual void EndProgress() = 0;
};

} // namespace sorvo
