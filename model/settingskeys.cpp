#include "settingskeys.h"

namespace sorvo {

std::unique_ptr<QSettings> OpenSettings(const QString& iniFile) {
    std::unique_ptr<QSettings> s;
    const QByteArray file = qgetenv(kSettingsFileEnv);
    if (!iniFile.isEmpty()) {
        s = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    } else if (!file.isEmpty()) {
        s = std::make_unique<QSettings>(QString::fromLocal8Bit(file), QSettings::IniFormat);
    } else {
        s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        kOrganisationName, kApplicationName);
    }
    s->beginGroup(kSettingsGroup);
    return s;
}

#ifdef _WIN32
QString ReadSystemGeoNation() {
    // Read as the system stores it; reading does not create the key.
    QSettings geo(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\Geo"),
                  QSettings::NativeFormat);
    const QVariant v = geo.value(QStringLiteral("Nation"));
    return v.isValid() ? v.toString() : QString();
}
#endif

} // namespace sorvo
