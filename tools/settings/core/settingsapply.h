// Apply: the settings dialog's values handed to the program through its host. The parts the
// construction holds (Sewell's correction and edge damping, the leak models, the rain result
// type and area) go through the document's edit functions, so that what is calculated is
// what the project saves; the listening settings into the listening; then the run's settings
// to the session's handler (TMainHost::ApplySettings), which switches the unit system when
// it changed, applies the standard and the language again, stores what is stored and
// calculates. Last the composite calculator: told of a unit switch only when the unit system
// really changed (it rescales its areas then), and calculated.
#pragma once

#include "mainhost.h"
#include "settingsvalues.h"

#include <functional>

namespace sorvo {

struct TCompositeSettingsHooks {
    // The unit system changed from one to the other.
    std::function<void(std::uint8_t from, std::uint8_t to)> UnitsChanged;
    // The composite calculator's own calculation.
    std::function<void()> Calculate;
};

void ApplySettings(const TSettingsValues& values, TMainHost& host, TAudioSettings& audio,
                   const TCompositeSettingsHooks& composite = {});

} // namespace sorvo
