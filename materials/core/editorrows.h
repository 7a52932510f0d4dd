// The rows of the editor's grids: which entries of a list a tab lists, in list order, and the
// profiles the materials tab's profile picker offers.
#pragma once

#include "editorstate.h"
#include "regions.h"

#include <vector>

namespace sorvo {

// The entry indices tab `tab` lists from `store`: every entry of a user list (`source`
// kUserList); every entry of a factory list when all regions are offered, else the entries
// that share a region with the selected ones. Protection, AllRegions and Custom play no part.
std::vector<int> BuildRowIndex(const TEditorStore& store, int tab, int source,
                               const TRegionState& regions);

// The profiles a profiled material can take: every user profile, then the factory profiles
// the region choice offers, in list order. When there are none, the first factory profile
// alone (none when the factory list is empty too).
std::vector<TProfileEntry> ProfilePickerEntries(const TMaterialsEditorState& state,
                                                const TRegionState& regions);

} // namespace sorvo
