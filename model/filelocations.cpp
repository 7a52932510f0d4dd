#include "filelocations.h"

#include "settingskeys.h"

#include <QStandardPaths>

namespace sorvo {

namespace {

QString FolderFromEnv(const char* env, QStandardPaths::StandardLocation fallback) {
    const QByteArray v = qgetenv(env);
    if (!v.isEmpty()) return QString::fromLocal8Bit(v);
    // On Linux both folders lie in the user's data folder, so the materials editor can
    // rewrite the shared lists without administrator rights.
    return QStandardPaths::writableLocation(fallback);
}

QString Setting(QSettings& s, const char* key, const QString& fallback) {
    const QVariant v = s.value(key);
    if (v.isValid() && v.canConvert<QString>() && !v.toString().isEmpty()) return v.toString();
    return fallback;
}

} // namespace

void InitFileLocations(TFileLocations& l) {
    l.ProgramSubfolder = QString::fromLatin1(AppDataSubfolder);
    l.UserAppDataFolder = FolderFromEnv(kUserDataEnv, QStandardPaths::GenericDataLocation);
    l.CommonAppDataFolder = FolderFromEnv(kSharedDataEnv, QStandardPaths::GenericDataLocation);
    l.UserMaterialsFolder = l.UserAppDataFolder + l.ProgramSubfolder + "/Materials";
    l.CommonMaterialsFolder = l.CommonAppDataFolder + l.ProgramSubfolder + "/Materials";
    l.BackUpFolder = l.CommonMaterialsFolder + "/Back up";

    const QString& common = l.CommonMaterialsFolder;
    l.LibraryMaterialsFile = common + "/Sorvo Materials.xml";
    l.LibraryProfileFile = common + "/Sorvo Profile.xml";
    l.LibraryGlazingFile = common + "/Sorvo Glazing.xml";
    l.LibraryFlooringFile = common + "/Sorvo Flooring.xml";
    l.LibraryAbsorptionFile = common + "/Sorvo Absorption.xml";
    l.LibraryCoresFile = common + "/Sorvo Cores.xml";

    auto settings = OpenSettings();
    QSettings& s = *settings;
    const QString& user = l.UserMaterialsFolder;
    l.UserMaterialsFile = Setting(s, keys::FileLocationUserMaterials, user + "/User Materials.xml");
    l.UserProfileFile = Setting(s, keys::FileLocationUserProfile, user + "/User Profile.xml");
    l.UserGlazingFile = Setting(s, keys::FileLocationUserGlazing, user + "/User Glazing.xml");
    l.UserFlooringFile = Setting(s, keys::FileLocationUserFlooring, user + "/User Flooring.xml");
    l.UserAbsorptionFile =
        Setting(s, keys::FileLocationUserAbsorption, user + "/User Absorption.xml");

    const QString factory = common + "/Program files";
    l.FactoryMaterialsFile =
        Setting(s, keys::FileLocationFactoryMaterials, factory + "/Factory Materials.xml");
    l.FactoryProfileFile =
        Setting(s, keys::FileLocationFactoryProfile, factory + "/Factory Profile.xml");
    l.FactoryGlazingFile =
        Setting(s, keys::FileLocationFactoryGlazing, factory + "/Factory Glazing.xml");
    l.FactoryFlooringFile =
        Setting(s, keys::FileLocationFactoryFlooring, factory + "/Factory Flooring.xml");
    l.FactoryAbsorptionFile =
        Setting(s, keys::FileLocationFactoryAbsorption, factory + "/Factory Absorption.xml");

    const QString& b = l.BackUpFolder;
    l.BackUpUserMaterialsFile =
        Setting(s, keys::FileLocationBackUpUserMaterials, b + "/User Materials Backup.xml");
    l.BackUpLibraryMaterialsFile =
        Setting(s, keys::FileLocationBackUpSorvoMaterials, b + "/SORVO Materials Backup.xml");
    l.BackUpUserProfileFile =
        Setting(s, keys::FileLocationBackUpUserProfile, b + "/User Profile Backup.xml");
    l.BackUpLibraryProfileFile =
        Setting(s, keys::FileLocationBackUpSorvoProfile, b + "/SORVO Profile Backup.xml");
    l.BackUpUserGlazingFile =
        Setting(s, keys::FileLocationBackUpUserGlazing, b + "/User Glazing Backup.xml");
    l.BackUpLibraryGlazingFile =
        Setting(s, keys::FileLocationBackUpSorvoGlazing, b + "/SORVO Glazing Backup.xml");
    l.BackUpUserFlooringFile =
        Setting(s, keys::FileLocationBackUpUserFlooring, b + "/User Flooring Backup.xml");
    l.BackUpLibraryFlooringFile =
        Setting(s, keys::FileLocationBackUpSorvoFlooring, b + "/SORVO Flooring Backup.xml");
    l.BackUpUserAbsorptionFile =
        Setting(s, keys::FileLocationBackUpUserAbsorption, b + "/User Absorption Backup.xml");
    l.BackUpLibraryAbsorptionFile =
        Setting(s, keys::FileLocationBackUpSorvoAbsorption, b + "/SORVO Absorption Backup.xml");
}

} // namespace sorvo
