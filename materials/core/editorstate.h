// What the materials editor knows: the factory and user stores of the five list kinds (and
// the factory cores), which store each tab shows, and the flags of the panels it shows.
// A state is a plain value whose lists are shared copy-on-write, so the undo steps, the
// state the window was shown with and the state last written are cheap whole copies.
#pragma once

#include "cowlist.h"
#include "entries.h"
#include "liststore.h"

#include <array>

namespace sorvo {

// The editor's tabs, by page index.
enum TEditorTab : int {
    TabMaterials = 0,
    TabProfiles = 1,
    TabGlazing = 2,
    TabFloorCovers = 3,
    TabAbsorption = 4,
};
inline constexpr int kEditorTabCount = 5;

// Which store a tab shows (and the working store): 0 the user lists, 1 the factory lists.
inline constexpr int kUserList = 0;
inline constexpr int kFactoryList = 1;

// The list kind of a tab, and the tab of a kind (-1 for the cores, which have none).
ListKind TabKind(int tab);
int KindTab(ListKind kind);
// How many entries a list of the tab's kind holds at most: 1500 materials, glazing and floor
// coverings, 500 profiles, 1000 absorbers (the loaders' limit).
int TabCapacity(int tab);
// The longest name of the tab's kind, in characters: 45, 45, 45, 80, 41.
int TabNameLength(int tab);

// One set of lists.
struct TEditorStore {
    TCowList<TMaterialEntry> Materials;
    TCowList<TProfileEntry> Profiles;
    TCowList<TMaterialEntry> Glazing;
    TCowList<TFloorCoverEntry> FloorCovers;
    TCowList<TAbsorptionEntry> Absorption;
    TCowList<TMaterialEntry> Cores; // filled in the factory store only
    friend bool operator==(const TEditorStore&, const TEditorStore&) = default;
};

// The list of a kind, for code that works on any kind: `f(list)` with the typed list.
template <class Store, class F> decltype(auto) WithList(Store& store, int tab, F&& f) {
    switch (tab) {
    case TabProfiles:
        return f(store.Profiles);
    case TabGlazing:
        return f(store.Glazing);
    case TabFloorCovers:
        return f(store.FloorCovers);
    case TabAbsorption:
        return f(store.Absorption);
    default:
        return f(store.Materials);
    }
}

// The number of entries of a tab's list in a store.
int ListCount(const TEditorStore& store, int tab);
// Makes the tab's list of `to` the one of `from`.
void CopyList(TEditorStore& to, const TEditorStore& from, int tab);
// Whether the tab's lists of two stores hold the same entries.
bool SameList(const TEditorStore& a, const TEditorStore& b, int tab);

struct TMaterialsEditorState {
    TEditorStore FactoryLists;
    TEditorStore UserLists;
    // The store the active tab shows and edits (kUserList or kFactoryList).
    int WorkingSource = kFactoryList;
    // Per tab, the store it shows.
    std::array<int, kEditorTabCount> ListChoice{kFactoryList, kFactoryList, kFactoryList,
                                                kFactoryList, kFactoryList};
    std::array<bool, kEditorTabCount> RegionListShown{};
    bool MaterialAdvancedShown = false;
    bool GlazingAdvancedShown = false;
    bool ColourNumbersShown = false;

    TEditorStore& Store(int source) { return source == kUserList ? UserLists : FactoryLists; }
    const TEditorStore& Store(int source) const {
        return source == kUserList ? UserLists : FactoryLists;
    }
    // The store tab `tab` shows.
    const TEditorStore& Shown(int tab) const { return Store(ListChoice[tab]); }

    friend bool operator==(const TMaterialsEditorState&, const TMaterialsEditorState&) = default;
};

// What the window shows besides the state: the active tab, the current row of each grid
// (0-based, into the rows the grid lists), the page of the materials tab's side pages and
// the page of the floor-coverings tab (details, chart, table).
struct TEditorView {
    int Tab = TabMaterials;
    std::array<int, kEditorTabCount> Rows{};
    int MaterialsPage = 0;
    int FloorCoverPage = 0;
    friend bool operator==(const TEditorView&, const TEditorView&) = default;
};

} // namespace sorvo
