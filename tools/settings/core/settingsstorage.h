// The one-shot prompts the settings dialog can bring back.
#pragma once

#include "settingsstore.h"

namespace sorvo {

// The restore-prompts button is enabled while either one-shot prompt (the composite
// calculator's close prompt, the rain-type prompt) is stored as switched off.
bool RestorePromptsEnabled(const TSettingsStore& store);
// Both prompts shown again.
void RestorePrompts(const TSettingsStore& store);

} // namespace sorvo
