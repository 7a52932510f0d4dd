#include "userlistslogic.h"

#include "settingskeys.h"

namespace sorvo {

TUserListPaths UserListPaths(const TFileLocations& f) {
    return {f.UserMaterialsFile, f.UserProfileFile, f.UserGlazingFile, f.UserFlooringFile,
            f.UserAbsorptionFile};
}

bool StoreUserListPaths(const TUserListPaths& paths, TFileLocations& files, QSettings& settings) {
    files.UserMaterialsFile = paths[0];
    files.UserProfileFile = paths[1];
    files.UserGlazingFile = paths[2];
    files.UserFlooringFile = paths[3];
    files.UserAbsorptionFile = paths[4];
    const std::array<const char*, 5> keys = {
        keys::FileLocationUserMaterials, keys::FileLocationUserProfile,
        keys::FileLocationUserGlazing, keys::FileLocationUserFlooring,
        keys::FileLocationUserAbsorption};
    for (std::size_t i = 0; i < keys.size(); ++i)
        settings.setValue(QString::fromLatin1(keys[i]), paths[i]);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace sorvo
