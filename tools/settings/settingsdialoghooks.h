// What the settings dialog asks of the program. A hook left empty disables what needs it
// (the materials page's buttons) or falls back to the plain way (the colour dialog, the
// settings file).
#pragma once

#include "entries.h"
#include "settingsstore.h"
#include "settingsvalues.h"

#include <functional>
#include <memory>
#include <optional>

namespace sorvo {

struct TSettingsDialogHooks {
    // OK and Apply: the program takes the values (ApplySettings).
    std::function<void(const TSettingsValues&)> Apply;
    // What the pages show besides the values, as it stands after an Apply (the unit system
    // may have changed).
    std::function<TSettingsContext()> Context;
    // The store the dialog's own buttons write through (the session's); a store of its own
    // when not set.
    const TSettingsStore* Store = nullptr;
    // Asks for a colour starting from `current`; none when cancelled.
    std::function<std::optional<TColour>(TColour current)> PickColour;
    // The background colour was chosen and stored: the drawing takes it.
    std::function<void(TColour colour)> BackgroundColourChanged;
    // The materials page: the materials editor, the user list locations and the region
    // dialog (whose OK reloads the library and resets the construction).
    std::function<void()> OpenMaterialsEditor;
    std::function<void()> OpenUserListLocations;
    std::function<void()> OpenRegionSettings;
};

} // namespace sorvo
