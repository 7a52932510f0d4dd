/*
 * Copies the five user list paths out of the file locations as an array, and back from an array
 * into them and the settings, in one shared index order.
 */
#include "userlistslogic.h"

namespace sorvo {

TUserListPaths UserListPaths(const TFileLocations& f) {
    return {f.UserMaterialsFile, f.UserProfileFile, f.UserGlazingFile, f.UserFlooringFile,
            f.UserAbsorptionFile};
}

bool StoreUserListPaths(const TUserListPaths& paths, TFileLocations& files,
                        const TSettingsStore& settings) {
    files.UserMaterialsFile = paths[0];
    files.UserProfileFile = paths[1];
    files.UserGlazingFile = paths[2];
    files.UserFlooringFile = paths[3];
    files.UserAbsorptionFile = paths[4];
    return settings.WriteUserListPaths(paths);
}

} // namespace sorvo
