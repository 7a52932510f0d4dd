/*
 * Filters lists by region choice for the grids and the profile picker, passing on positions in the
 * full list, not copies of entries, until the picker copies out its profiles.
 */
#include "editorrows.h"

namespace sorvo {

std::vector<int> BuildRowIndex(const TEditorStore& store, int tab, int source,
                               const TRegionState& regions) {
    return WithList(store, tab, [&](const auto& list) {
        std::vector<int> rows;
        rows.reserve(static_cast<std::size_t>(list.Count()));
        const bool everything = source == kUserList || regions.RegionAll;
        for (int i = 0; i < list.Count(); ++i) {
            // Indices stay those of the unfiltered list: if only entries 0 and 3 match, the result
            // is {0, 3}, so row 1 means entry 3.
            if (everything || OfferedInSelectedRegions(regions, list.At(i).Region))
                rows.push_back(i);
        }
        return rows;
    });
}

std::vector<TProfileEntry> ProfilePickerEntries(const TMaterialsEditorState& state,
                                                const TRegionState& regions) {
    std::vector<TProfileEntry> out = state.UserLists.Profiles.Entries();
    const TCowList<TProfileEntry>& factory = state.FactoryLists.Profiles;
    for (int i : BuildRowIndex(state.FactoryLists, TabProfiles, kFactoryList, regions))
        out.push_back(factory.At(i));
    // Reached with `out` empty only when there are no user profiles and the filter passed none.
    if (out.empty() && !factory.Empty()) out.push_back(factory.At(0));
    return out;
}

} // namespace sorvo
