/*
 * Carries the region choice from the stored state to the dialog and back; a field added to one
 * direction needs the other.
 */
#include "regionsettingslogic.h"

namespace sorvo {

TRegionChoice RegionChoiceFromState(const TRegionState& state) {
    TRegionChoice c;
    c.ViewAll = state.RegionAll;
    c.Ticks = state.RegionFlags;
    return c;
}

bool AcceptRegionChoice(const TRegionChoice& choice, TRegionState& state,
                        const TSettingsStore& settings) {
    // The state is set first because the write takes its values from it.
    state.RegionAll = choice.ViewAll;
    state.RegionFlags = choice.Ticks;
    return settings.WriteRegionFlags(state);
}

} // namespace sorvo
