// Settings: where they are kept and the name of every value. One constant per key, used
// for both reading and writing (keys are case-sensitive outside Windows).
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace sorvo {

inline constexpr const char* kOrganisationName = "Fernhold Vale Partners";
inline constexpr const char* kApplicationName = "Sorvo70";
inline constexpr const char* kSettingsGroup = "7.0.0.0";
// The whole settings key, as shown to the user in messages.
inline constexpr const char* kSettingsKeyPath = "\\Software\\Fernhold Vale Partners\\Sorvo70\\7.0.0.0";

// Environment variable naming an INI file to use instead of the user's settings (tests).
inline constexpr const char* kSettingsFileEnv = "SORVO_SETTINGS_FILE";

// Opens the program's settings with the group already entered.
std::unique_ptr<QSettings> OpenSettings();

namespace keys {
// Library list locations (user lists, factory reference copies, backups).
inline constexpr const char* FileLocationUserMaterials = "FileLocationUserMaterials";
inline constexpr const char* FileLocationUserProfile = "FileLocationUserProfile";
inline constexpr const char* FileLocationUserGlazing = "FileLocationUserGlazing";
inline constexpr const char* FileLocationUserFlooring = "FileLocationUserFlooring";
inline constexpr const char* FileLocationUserAbsorption = "FileLocationUserAbsorption";
inline constexpr const char* FileLocationFactoryMaterials = "FileLocationFactoryMaterials";
inline constexpr const char* FileLocationFactoryProfile = "FileLocationFactoryProfile";
inline constexpr const char* FileLocationFactoryGlazing = "FileLocationFactoryGlazing";
inline constexpr const char* FileLocationFactoryFlooring = "FileLocationFactoryFlooring";
inline constexpr const char* FileLocationFactoryAbsorption = "FileLocationFactoryAbsorption";
inline constexpr const char* FileLocationBackUpUserMaterials = "FileLocationBackUpUserMaterials";
inline constexpr const char* FileLocationBackUpUserProfile = "FileLocationBackUpUserProfile";
inline constexpr const char* FileLocationBackUpUserGlazing = "FileLocationBackUpUserGlazing";
inline constexpr const char* FileLocationBackUpUserFlooring = "FileLocationBackUpUserFlooring";
inline constexpr const char* FileLocationBackUpUserAbsorption = "FileLocationBackUpUserAbsorption";
inline constexpr const char* FileLocationBackUpSorvoMaterials = "FileLocationBackUpSorvoMaterials";
inline constexpr const char* FileLocationBackUpSorvoProfile = "FileLocationBackUpSorvoProfile";
inline constexpr const char* FileLocationBackUpSorvoGlazing = "FileLocationBackUpSorvoGlazing";
inline constexpr const char* FileLocationBackUpSorvoFlooring = "FileLocationBackUpSorvoFlooring";
inline constexpr const char* FileLocationBackUpSorvoAbsorption = "FileLocationBackUpSorvoAbsorption";
} // namespace keys

} // namespace sorvo
