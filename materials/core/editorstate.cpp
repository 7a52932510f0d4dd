/*
 * Lets code that holds only a tab number reach the matching list, its kind and its limits. Each
 * switch on a tab, like WithList in the header, sends an unlisted number to its default, so a new
 * tab needs its own case in each or it silently acts on the materials.
 */
#include "editorstate.h"

namespace sorvo {

ListKind TabKind(int tab) {
    switch (tab) {
    case TabProfiles:
        return ListKind::Profiles;
    case TabGlazing:
        return ListKind::Glazing;
    case TabFloorCovers:
        return ListKind::FloorCovers;
    case TabAbsorption:
        return ListKind::Absorption;
    default:
        return ListKind::Materials;
    }
}

// Cores end at -1, which callers must rule out before indexing a per-tab array.
int KindTab(ListKind kind) {
    switch (kind) {
    case ListKind::Materials:
        return TabMaterials;
    case ListKind::Profiles:
        return TabProfiles;
    case ListKind::Glazing:
        return TabGlazing;
    case ListKind::FloorCovers:
        return TabFloorCovers;
    case ListKind::Absorption:
        return TabAbsorption;
    case ListKind::Cores:
        break;
    }
    return -1;
}

int TabCapacity(int tab) {
    return ListReadLimit(TabKind(tab));
}

int TabNameLength(int tab) {
    switch (tab) {
    case TabFloorCovers:
        return 80;
    case TabAbsorption:
        return 41;
    // Materials, profiles and glazing share this length.
    default:
        return 45;
    }
}

int ListCount(const TEditorStore& store, int tab) {
    return WithList(store, tab, [](const auto& list) { return list.Count(); });
}

// Cores belong to no tab, so `to` keeps its own whichever tab is copied.
void CopyList(TEditorStore& to, const TEditorStore& from, int tab) {
    switch (tab) {
    case TabProfiles:
        to.Profiles = from.Profiles;
        break;
    case TabGlazing:
        to.Glazing = from.Glazing;
        break;
    case TabFloorCovers:
        to.FloorCovers = from.FloorCovers;
        break;
    case TabAbsorption:
        to.Absorption = from.Absorption;
        break;
    default:
        to.Materials = from.Materials;
        break;
    }
}

// Stores that differ only in their cores count as the same here for every tab, unlike with the
// stores' operator==.
bool SameList(const TEditorStore& a, const TEditorStore& b, int tab) {
    switch (tab) {
    case TabProfiles:
        return a.Profiles == b.Profiles;
    case TabGlazing:
        return a.Glazing == b.Glazing;
    case TabFloorCovers:
        return a.FloorCovers == b.FloorCovers;
    case TabAbsorption:
        return a.Absorption == b.Absorption;
    default:
        return a.Materials == b.Materials;
    }
}

} // namespace sorvo
