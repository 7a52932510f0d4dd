// What the list-location dialog decides: where the five user lists are kept.
#pragma once

#include "filelocations.h"
#include "settingsstore.h"

#include <QString>
#include <array>

namespace sorvo {

// The user list paths in the order materials, profiles, glazing, floor coverings, absorbers.
using TUserListPaths = std::array<QString, 5>;

TUserListPaths UserListPaths(const TFileLocations& files);

// OK: the paths become the user list files of the run and are stored under the settings
// keys the start-up reads ("FileLocationUserMaterials", ...), as typed. False when the
// settings could not be written; the run uses the new paths in either case.
bool StoreUserListPaths(const TUserListPaths& paths, TFileLocations& files,
                        const TSettingsStore& settings);

} // namespace sorvo
