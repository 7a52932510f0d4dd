// What the settings dialog stores, and the one-shot prompts it can bring back.
#pragma once

#include "entries.h"
#include "settingsvalues.h"

#include <QSettings>

namespace sorvo {

// What Apply stores: "Criteria", "UseCustomLogo", "UnitsOfMeasurement", "Language" and the
// rain result type as "RainLevelType" when it is one the start reads back (0, 2 or 3).
void WriteAppliedSettings(QSettings& settings, const TSettingsValues& values);

// The restore-prompts button is enabled while either one-shot prompt (the composite
// calculator's close prompt, the rain-type prompt) is stored as switched off.
bool RestorePromptsEnabled(QSettings& settings);
// Both prompts shown again.
void RestorePrompts(QSettings& settings);

// "BackgroundColour", the drawing's background (0x00BBGGRR).
void WriteBackgroundColour(QSettings& settings, TColour colour);

} // namespace sorvo
