/*
 * Works out region ticks as plain values: the opened flags and the current ticks go in, new flags
 * come out, and the caller stores them.
 */
#include "materialregionslogic.h"

#include <algorithm>

namespace sorvo {

bool AllTicked(const RegionFlags& ticks) {
    return std::all_of(ticks.begin(), ticks.end(), [](bool t) { return t; });
}

RegionFlags SelectAllTicks(bool checked, const RegionFlags& opened) {
    if (!checked) return opened;
    RegionFlags all;
    all.fill(true);
    return all;
}

TRegionDialogFlags AcceptRegionTicks(const TRegionDialogFlags& opened, const RegionFlags& ticks) {
    TRegionDialogFlags out = opened;
    out.Region = ticks;
    return out;
}

} // namespace sorvo
