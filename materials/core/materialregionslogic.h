// What the material-region dialog decides: the regions of one factory entry.
#pragma once

#include "entries.h"

namespace sorvo {

// The values the dialog is opened with and gives back: the entry's Custom and AllRegions
// flags (never changed by the dialog) and its 17 region flags.
struct TRegionDialogFlags {
    bool Custom = false;
    bool AllRegions = false;
    RegionFlags Region{};
    friend bool operator==(const TRegionDialogFlags&, const TRegionDialogFlags&) = default;
};

template <class Entry> TRegionDialogFlags RegionDialogFlagsOf(const Entry& e) {
    return {e.Custom, e.AllRegions, e.Region};
}
template <class Entry> void SetRegionDialogFlags(Entry& e, const TRegionDialogFlags& f) {
    e.Custom = f.Custom;
    e.AllRegions = f.AllRegions;
    e.Region = f.Region;
}

bool AllTicked(const RegionFlags& ticks);
// "Select all" checked by the user ticks every region; cleared by the user, it puts back the
// regions the entry had when the dialog opened.
RegionFlags SelectAllTicks(bool checked, const RegionFlags& opened);
// OK: the ticks become the region flags; Custom and AllRegions stay.
TRegionDialogFlags AcceptRegionTicks(const TRegionDialogFlags& opened, const RegionFlags& ticks);

} // namespace sorvo
