// Apply: the settings dialog's values handed to the program through its host. The parts the
// construction holds (Sewell's correction and edge damping, the leak models, the rain result
// type and area) go through the document's edit functions, so that what is calculated is
// what the project saves; the listening settings into the listening; then the run's settings
// to the session's handler (TMainHost::ApplySettings), which switches the unit system when
// it changed, applies the standard and the language again, stores what is stored and
// calculates and announces the applied settings (the composite calculator follows them,
// rescaling its areas only when the unit system really changed).
#pragma once

#include "mainhost.h"
#include "settingsvalues.h"

namespace sorvo {

void ApplySettings(const TSettingsValues& values, TMainHost& host, TAudioSettings& audio);

} // namespace sorvo
