// Settings: where they are kept and the name of every value. One constant per key, used
// for both reading and writing (keys are case-sensitive outside Windows).
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace sorvo {

inline constexpr const char* kOrganisationName = "Fernhold Vale Partners";
inline constexpr const char* kApplicationName = "Sorvo70";
inline constexpr const char* kSettingsGroup = "7.0.0.0";
// The whole settings key, as shown to the user in messages.
inline constexpr const char* kSettingsKeyPath =
    "\\Software\\Fernhold Vale Partners\\Sorvo70\\7.0.0.0";

// Environment variable naming an INI file to use instead of the user's settings (tests).
inline constexpr const char* kSettingsFileEnv = "SORVO_SETTINGS_FILE";

// The files the program's settings are read from, the file they are written to first: the
// file SORVO_SETTINGS_FILE names; or, where the settings are files (every system but Windows,
// which keeps them in the registry: none), the program's file in the user's configuration
// folder ("~/.config/Fernhold Vale Partners/Sorvo70.conf"), then the organisation's file
// beside it and the two in each of the system's configuration folders, which QSettings reads
// behind it. Opening the settings reads every one of them that exists.
QStringList SettingsFiles();

// Opens the program's settings with the group already entered; with `iniFile`, that INI file
// instead. The settings store (appcore/settingsstore.h) is the program's one caller; tests
// use it to prepare and inspect a temporary settings file.
std::unique_ptr<QSettings> OpenSettings(const QString& iniFile = {});

#ifdef _WIN32
// The user's geographical location as Windows keeps it ("Nation" under
// HKEY_CURRENT_USER\Control Panel\International\Geo); read, never written. Empty when
// missing.
QString ReadSystemGeoNation();
#endif

namespace keys {
// Values the program reads when it starts (in this order), and the prompts' switches.
inline constexpr const char* Criteria = "Criteria";
inline constexpr const char* NoiseCriteria = "NoiseCriteria";
inline constexpr const char* RainLevelType = "RainLevelType";
inline constexpr const char* DoubleGlazing = "DoubleGlazing";
inline constexpr const char* ShowFlanking = "ShowFlanking";
inline constexpr const char* SewellCorrection = "SewellCorrection";
inline constexpr const char* BackgroundColour = "BackgroundColour";
inline constexpr const char* UnitsOfMeasurement = "UnitsOfMeasurement";
inline constexpr const char* Language = "Language";
inline constexpr const char* UseCustomLogo = "UseCustomLogo";
// The recent files, newest first.
inline constexpr std::array<const char*, 5> RecentFiles = {"File1", "File2", "File3", "File4",
                                                           "File5"};
inline constexpr const char* ShowMessageChangeRainType = "ShowMessageChangeRainType";
inline constexpr const char* ShowMessageCompositeTLCloseForm = "ShowMessageCompositeTLCloseForm";
// The help window's size (width and height), kept when it is hidden.
inline constexpr const char* HelpWindowSize = "HelpWindowSize";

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
inline constexpr const char* FileLocationBackUpSorvoAbsorption =
    "FileLocationBackUpSorvoAbsorption";

// Region choice: whether all regions are offered, a flag kept beside it, and one flag per
// region ("Region" + the region's name). "RegionAll" exists once a choice was stored.
inline constexpr const char* RegionCustom = "RegionCustom";
inline constexpr const char* RegionAll = "RegionAll";
inline constexpr const char* RegionAustralia = "RegionAustralia";
inline constexpr const char* RegionBelgium = "RegionBelgium";
inline constexpr const char* RegionChile = "RegionChile";
inline constexpr const char* RegionChina = "RegionChina";
inline constexpr const char* RegionFrance = "RegionFrance";
inline constexpr const char* RegionGermany = "RegionGermany";
inline constexpr const char* RegionHongKong = "RegionHongKong";
inline constexpr const char* RegionIndia = "RegionIndia";
inline constexpr const char* RegionItaly = "RegionItaly";
inline constexpr const char* RegionKorea = "RegionKorea";
inline constexpr const char* RegionTheNetherlands = "RegionTheNetherlands";
inline constexpr const char* RegionNewZealand = "RegionNewZealand";
inline constexpr const char* RegionPoland = "RegionPoland";
inline constexpr const char* RegionSpain = "RegionSpain";
inline constexpr const char* RegionSweden = "RegionSweden";
inline constexpr const char* RegionUK = "RegionUK";
inline constexpr const char* RegionUSA = "RegionUSA";
// The region values in the order of CountrySetting.
inline constexpr std::array<const char*, 17> RegionKeys = {
    RegionAustralia, RegionBelgium, RegionChile,          RegionChina,
    RegionFrance,    RegionGermany, RegionHongKong,       RegionIndia,
    RegionItaly,     RegionKorea,   RegionTheNetherlands, RegionNewZealand,
    RegionPoland,    RegionSpain,   RegionSweden,         RegionUK,
    RegionUSA,
};

} // namespace keys

} // namespace sorvo
