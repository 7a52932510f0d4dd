/*
 * Points the program's settings and data locations into a temporary folder through environment
 * variables, and puts back the recorded earlier values on destruction.
 */
#include "tempenvironment.h"

#include "filelocations.h"
#include "settingskeys.h"

#include <QSettings>

namespace sorvo::testing {

TTempEnvironment::TTempEnvironment(TScope scope) {
    Point(kSettingsFileEnv, SettingsFile());
    if (scope == SettingsAndData) {
        Point(kUserDataEnv, UserData());
        Point(kSharedDataEnv, SharedData());
    }
}

TTempEnvironment::~TTempEnvironment() {
    // Newest first, so a name pointed twice would end with its oldest value.
    for (auto s = saved_.rbegin(); s != saved_.rend(); ++s) {
        if (s->Value)
            qputenv(s->Name, *s->Value);
        else
            qunsetenv(s->Name);
    }
}

void TTempEnvironment::Point(const char* name, const QString& path) {
    // Only the name's pointer is kept, so the string must outlive this object; nullopt means
    // unset, as distinct from empty.
    saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                ? std::optional<QByteArray>(qgetenv(name))
                                : std::nullopt});
    qputenv(name, path.toLocal8Bit());
}

void TTempEnvironment::Store(const char* key, const QVariant& value) {
    auto s = OpenSettings();
    s->setValue(QString::fromLatin1(key), value);
    s->sync();
}

} // namespace sorvo::testing
