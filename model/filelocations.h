// The data folders and the path of every library list file.
//
// Three families of list files are kept apart:
//  - the shared lists ("Sorvo Materials.xml", ...): the factory library the program uses,
//    at fixed paths in the shared materials folder;
//  - the factory reference copies ("Program files/Factory Materials.xml", ...): pristine
//    copies the materials editor restores from; their paths may be moved in the settings;
//  - the user lists ("User Materials.xml", ...) and the backups; movable in the settings.
#pragma once

#include <QString>
#include <array>

namespace sorvo {

// Environment variables that move the data folders (tests, portable installs).
inline constexpr const char* kUserDataEnv = "SORVO_USER_DATA_DIR";
inline constexpr const char* kSharedDataEnv = "SORVO_SHARED_DATA_DIR";

inline constexpr const char* AppDataSubfolder = "/Fernhold Vale Partners/Sorvo70";

struct TFileLocations {
    QString ProgramSubfolder;
    QString UserAppDataFolder;
    QString CommonAppDataFolder;
    QString UserMaterialsFolder;
    QString CommonMaterialsFolder;
    QString BackUpFolder;

    // Shared factory lists, fixed paths.
    QString LibraryMaterialsFile;
    QString LibraryProfileFile;
    QString LibraryGlazingFile;
    QString LibraryFlooringFile;
    QString LibraryAbsorptionFile;
    QString LibraryCoresFile;

    QString UserMaterialsFile;
    QString UserProfileFile;
    QString UserGlazingFile;
    QString UserFlooringFile;
    QString UserAbsorptionFile;

    // Factory reference copies.
    QString FactoryMaterialsFile;
    QString FactoryProfileFile;
    QString FactoryGlazingFile;
    QString FactoryFlooringFile;
    QString FactoryAbsorptionFile;

    QString BackUpUserMaterialsFile;
    QString BackUpLibraryMaterialsFile;
    QString BackUpUserProfileFile;
    QString BackUpLibraryProfileFile;
    QString BackUpUserGlazingFile;
    QString BackUpLibraryGlazingFile;
    QString BackUpUserFlooringFile;
    QString BackUpLibraryFlooringFile;
    QString BackUpUserAbsorptionFile;
    QString BackUpLibraryAbsorptionFile;
};

// Fills every field: the folders from the platform (or the environment variables above), the
// movable paths with their defaults. The settings store's ReadFileLocations then puts the
// stored paths in their place.
void InitFileLocations(TFileLocations& locations);

// A movable path and the settings key it is stored under.
struct TStoredFileLocation {
    const char* Key;
    QString TFileLocations::*Field;
};
inline constexpr std::size_t kStoredFileLocationCount = 20;
// The movable paths: the five user lists (materials, profiles, glazing, floor coverings,
// absorbers) first, then the factory reference copies and the backups.
const std::array<TStoredFileLocation, kStoredFileLocationCount>& StoredFileLocations();

} // namespace sorvo
