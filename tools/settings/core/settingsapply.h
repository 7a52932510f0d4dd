// Apply: the settings dialog's values handed back to the program, in this order: the values
// into their records; what is stored written; the unit system switched when it changed; the
// language applied again (its texts carry the standard, the units and the rain result type);
// the rain area the rain models use; then the main construction and the composite
// calculator calculated. The composite calculator hears of a unit switch only when the unit
// system really changed, since it rescales its areas then.
#pragma once

#include "settingsvalues.h"

#include <QSettings>

#include <functional>

namespace sorvo {

struct TSettingsHooks {
    // Switches the unit system (0 metric, 1 imperial): the main window's fields keep their
    // lengths and its labels follow. Without it only the settings' unit system changes.
    std::function<void(std::uint8_t units)> ChangeUnits;
    // The language engine: applies the language of the settings to every text.
    std::function<void(int languageIndex)> ChangeLanguage;
    // Calculates the main construction.
    std::function<void()> Calculate;
    // The composite calculator: the unit system changed from one to the other, and its own
    // calculation.
    std::function<void(std::uint8_t from, std::uint8_t to)> CompositeUnitsChanged;
    std::function<void()> CompositeCalculate;
};

// The records Apply writes.
struct TSettingsTargets {
    TAppSettings& App;
    TProjectData& Project;
    TEngineContext& Engine;
    TAudioSettings& Audio;
};

void ApplySettings(const TSettingsValues& values, TSettingsTargets targets, QSettings& settings,
                   const TSettingsHooks& hooks);

} // namespace sorvo
