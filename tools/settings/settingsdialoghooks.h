// What the settings dialog asks of the program. A hook left empty disables what needs it
// (the materials page's buttons) or falls back to the plain way (the colour dialog, the
// settings file).
#pragma once

#include "entries.h"
#include "settingsvalues.h"

#include <QSettings>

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
    // The settings file the dialog's own buttons write to.
    std::function<std::unique_ptr<QSettings>()> OpenStore;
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
