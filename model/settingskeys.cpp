/*
 * Finds and opens the program's settings. The file named by the environment variable replaces the
 * user's own settings in both functions, so the list of files and the opened store agree, unless a
 * caller passes an INI file of its own to OpenSettings.
 */
#include "settingskeys.h"

#include <QStandardPaths>

namespace sorvo {

QStringList SettingsFiles() {
    const QString named = qEnvironmentVariable(kSettingsFileEnv);
    if (!named.isEmpty()) return {named};
#ifdef Q_OS_WIN
    return {};
#else
    // As QSettings finds them: the user's folder first, then the system's.
    const QString organisation = QString::fromLatin1(kOrganisationName);
    QStringList files;
    // The list order carries meaning: the user's folder comes first, and in each folder the
    // program's file precedes the organisation's.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        files << folder + QLatin1Char('/') + organisation + QLatin1Char('/') +
                     QString::fromLatin1(kApplicationName) + QStringLiteral(".conf");
        files << folder + QLatin1Char('/') + organisation + QStringLiteral(".conf");
    }
    return files;
#endif
}

std::unique_ptr<QSettings> OpenSettings(const QString& iniFile) {
    std::unique_ptr<QSettings> s;
    const QByteArray file = qgetenv(kSettingsFileEnv);
    // An explicit file beats the environment variable, and a variable set to an empty text counts
    // as unset.
    if (!iniFile.isEmpty()) {
        s = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    } else if (!file.isEmpty()) {
        s = std::make_unique<QSettings>(QString::fromLocal8Bit(file), QSettings::IniFormat);
    } else {
        s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        kOrganisationName, kApplicationName);
    }
    // The group stays open on the returned object, so callers use bare key names.
    s->beginGroup(kSettingsGroup);
    return s;
}

#ifdef _WIN32
QString ReadSystemGeoNation() {
    // Read as the system stores it; reading does not create the key.
    QSettings geo(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\Geo"),
                  QSettings::NativeFormat);
    const QVariant v = geo.value(QStringLiteral("Nation"));
    // A missing value becomes an empty text, which RegionFromGeoNation takes as no region.
    return v.isValid() ? v.toString() : QString();
}
#endif

} // namespace sorvo
