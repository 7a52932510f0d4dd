// The entries of the factory library Sorvo ships, as data. sorvo-librarygen writes them with
// the program's own list writers into resources/library/; the tests read those files back
// and compare them with these tables.
#pragma once

#include "liststore.h"

#include <vector>

namespace sorvo::factory {

std::vector<TMaterialEntry> Materials();
std::vector<TMaterialEntry> Glazing();
std::vector<TMaterialEntry> Cores();
std::vector<TProfileEntry> Profiles();
std::vector<TFloorCoverEntry> FloorCovers();
std::vector<TAbsorptionEntry> Absorbers();

// All six lists in one store, each list from slot 0.
TMaterialLists FactoryLists();

} // namespace sorvo::factory
