// What the region dialog decides, kept apart from its window so it can be checked alone.
#pragma once

#include "regions.h"
#include "settingsstore.h"

#include <array>

namespace sorvo {

// The choice the dialog's controls hold: all regions, or the ticked ones.
struct TRegionChoice {
    bool ViewAll = false;
    std::array<bool, kRegionCount> Ticks{};
    friend bool operator==(const TRegionChoice&, const TRegionChoice&) = default;
};

// What the dialog shows when it opens: the stored RegionAll and flags.
TRegionChoice RegionChoiceFromState(const TRegionState& state);

// The list of regions can be edited only when the choice is by region.
inline bool RegionListEnabled(bool viewAll) {
    return !viewAll;
}

// OK: RegionAll := ViewAll and every flag := its tick (the ticks are kept also when all
// regions are chosen), then the choice is stored. False when it could not be stored; the
// state holds the new choice for the run in either case.
bool AcceptRegionChoice(const TRegionChoice& choice, TRegionState& state,
                        const TSettingsStore& settings);

} // namespace sorvo
