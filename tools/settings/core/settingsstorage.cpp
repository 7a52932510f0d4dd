/*
 * Checks and resets two stored flags: a prompt counts as switched off when its flag reads false,
 * and restoring writes both as true.
 */
#include "settingsstorage.h"

#include "settingskeys.h"

namespace sorvo {

bool RestorePromptsEnabled(const TSettingsStore& store) {
    return store.ReadBool(keys::ShowMessageCompositeTLCloseForm) == false ||
           store.ReadBool(keys::ShowMessageChangeRainType) == false;
}

void RestorePrompts(const TSettingsStore& store) {
    store.WriteBool(keys::ShowMessageCompositeTLCloseForm, true);
    store.WriteBool(keys::ShowMessageChangeRainType, true);
}

} // namespace sorvo
