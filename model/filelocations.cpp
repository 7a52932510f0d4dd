/*
 * Builds the default paths of the list files under a user root and a shared root, and pairs the
 * movable ones with their settings keys. InitFileLocations works from the top down, roots, then
 * folders, then files, as each path is joined from fields set before it. StoredFileLocations
 * changes no path itself: its rows hold pointers to members, so a caller can apply a row to the
 * object InitFileLocations filled, to read that path or replace it. The defaults have to be in
 * place before stored paths are laid over them.
 */
#include "filelocations.h"

#include "settingskeys.h"

#include <QStandardPaths>

namespace sorvo {

namespace {

// An unset variable and one set to nothing both give an empty array, so both take the fallback. A
// value is used as it stands, decoded from the local encoding, with no check that the folder
// exists.
QString FolderFromEnv(const char* env, QStandardPaths::StandardLocation fallback) {
    const QByteArray v = qgetenv(env);
    if (!v.isEmpty()) return QString::fromLocal8Bit(v);
    // On Linux both folders lie in the user's data folder, so the materials editor can
    // rewrite the shared lists without administrator rights.
    return QStandardPaths::writableLocation(fallback);
}

} // namespace

// With neither variable set, both roots are the same folder, and so are the user and the shared
// materials folder; the file names alone then keep the lists apart. No folder is created here.
void InitFileLocations(TFileLocations& l) {
    l.ProgramSubfolder = QString::fromLatin1(AppDataSubfolder);
    l.UserAppDataFolder = FolderFromEnv(kUserDataEnv, QStandardPaths::GenericDataLocation);
    l.CommonAppDataFolder = FolderFromEnv(kSharedDataEnv, QStandardPaths::GenericDataLocation);
    l.UserMaterialsFolder = l.UserAppDataFolder + l.ProgramSubfolder + "/Materials";
    l.CommonMaterialsFolder = l.CommonAppDataFolder + l.ProgramSubfolder + "/Materials";
    // Backups of the user lists lie under the shared root too, so moving only the user root leaves
    // them where they were.
    l.BackUpFolder = l.CommonMaterialsFolder + "/Back up";

    // The core list has no user, factory or backup path beside it.
    const QString& common = l.CommonMaterialsFolder;
    l.LibraryMaterialsFile = common + "/Sorvo Materials.xml";
    l.LibraryProfileFile = common + "/Sorvo Profile.xml";
    l.LibraryGlazingFile = common + "/Sorvo Glazing.xml";
    l.LibraryFlooringFile = common + "/Sorvo Flooring.xml";
    l.LibraryAbsorptionFile = common + "/Sorvo Absorption.xml";
    l.LibraryCoresFile = common + "/Sorvo Cores.xml";

    const QString& user = l.UserMaterialsFolder;
    l.UserMaterialsFile = user + "/User Materials.xml";
    l.UserProfileFile = user + "/User Profile.xml";
    l.UserGlazingFile = user + "/User Glazing.xml";
    l.UserFlooringFile = user + "/User Flooring.xml";
    l.UserAbsorptionFile = user + "/User Absorption.xml";

    const QString factory = common + "/Program files";
    l.FactoryMaterialsFile = factory + "/Factory Materials.xml";
    l.FactoryProfileFile = factory + "/Factory Profile.xml";
    l.FactoryGlazingFile = factory + "/Factory Glazing.xml";
    l.FactoryFlooringFile = factory + "/Factory Flooring.xml";
    l.FactoryAbsorptionFile = factory + "/Factory Absorption.xml";

    const QString& b = l.BackUpFolder;
    l.BackUpUserMaterialsFile = b + "/User Materials Backup.xml";
    l.BackUpLibraryMaterialsFile = b + "/SORVO Materials Backup.xml";
    l.BackUpUserProfileFile = b + "/User Profile Backup.xml";
    l.BackUpLibraryProfileFile = b + "/SORVO Profile Backup.xml";
    l.BackUpUserGlazingFile = b + "/User Glazing Backup.xml";
    l.BackUpLibraryGlazingFile = b + "/SORVO Glazing Backup.xml";
    l.BackUpUserFlooringFile = b + "/User Flooring Backup.xml";
    l.BackUpLibraryFlooringFile = b + "/SORVO Flooring Backup.xml";
    l.BackUpUserAbsorptionFile = b + "/User Absorption Backup.xml";
    l.BackUpLibraryAbsorptionFile = b + "/SORVO Absorption Backup.xml";
}

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. The count in the array type must change together with the rows: too many rows do not
// compile, while too few leave rows at the end with a null key and a null field pointer.
const std::array<TStoredFileLocation, kStoredFileLocationCount>& StoredFileLocations() {
    static const std::array<TStoredFileLocation, kStoredFileLocationCount> table = {{
        {keys::FileLocationUserMaterials, &TFileLocations::UserMaterialsFile},
        {keys::FileLocationUserProfile, &TFileLocations::UserProfileFile},
        {keys::FileLocationUserGlazing, &TFileLocations::UserGlazingFile},
        {keys::FileLocationUserFlooring, &TFileLocations::UserFlooringFile},
        {keys::FileLocationUserAbsorption, &TFileLocations::UserAbsorptionFile},
        {keys::FileLocationFactoryMaterials, &TFileLocations::FactoryMaterialsFile},
        {keys::FileLocationFactoryProfile, &TFileLocations::FactoryProfileFile},
        {keys::FileLocationFactoryGlazing, &TFileLocations::FactoryGlazingFile},
        {keys::FileLocationFactoryFlooring, &TFileLocations::FactoryFlooringFile},
        {keys::FileLocationFactoryAbsorption, &TFileLocations::FactoryAbsorptionFile},
        {keys::FileLocationBackUpUserMaterials, &TFileLocations::BackUpUserMaterialsFile},
        {keys::FileLocationBackUpSorvoMaterials, &TFileLocations::BackUpLibraryMaterialsFile},
        {keys::FileLocationBackUpUserProfile, &TFileLocations::BackUpUserProfileFile},
        {keys::FileLocationBackUpSorvoProfile, &TFileLocations::BackUpLibraryProfileFile},
        {keys::FileLocationBackUpUserGlazing, &TFileLocations::BackUpUserGlazingFile},
        {keys::FileLocationBackUpSorvoGlazing, &TFileLocations::BackUpLibraryGlazingFile},
        {keys::FileLocationBackUpUserFlooring, &TFileLocations::BackUpUserFlooringFile},
        {keys::FileLocationBackUpSorvoFlooring, &TFileLocations::BackUpLibraryFlooringFile},
        {keys::FileLocationBackUpUserAbsorption, &TFileLocations::BackUpUserAbsorptionFile},
        {keys::FileLocationBackUpSorvoAbsorption, &TFileLocations::BackUpLibraryAbsorptionFile},
    }};
    return table;
}

} // namespace sorvo
