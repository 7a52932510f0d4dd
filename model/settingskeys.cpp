#include "settingskeys.h"

namespace sorvo {

std::unique_ptr<QSettings> OpenSettings() {
    std::unique_ptr<QSettings> s;
    const QByteArray file = qgetenv(kSettingsFileEnv);
    if (!file.isEmpty()) {
        s = std::make_unique<QSettings>(QString::fromLocal8Bit(file), QSettings::IniFormat);
    } else {
        s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        kOrganisationName, kApplicationName);
    }
    s->beginGroup(kSettingsGroup);
    return s;
}

} // namespace sorvo
