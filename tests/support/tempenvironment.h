// Temporary settings and data folders for the life of the object: the settings file and the
// user and shared data folders point into a temporary folder (never the user's), and what was
// set before comes back when the object goes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>
#include <vector>

namespace sorvo::testing {

class TTempEnvironment {
public:
    enum TScope {
        SettingsAndData, // the settings file and both data folders
        SettingsOnly     // the settings file; the data folders stay where they were
    };

    explicit TTempEnvironment(TScope scope = SettingsAndData);
    ~TTempEnvironment();
    TTempEnvironment(const TTempEnvironment&) = delete;
    TTempEnvironment& operator=(const TTempEnvironment&) = delete;

    bool IsValid() const { return dir_.isValid(); }
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    QString SettingsFile() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    QString UserData() const { return dir_.filePath(QStringLiteral("user")); }
    QString SharedData() const { return dir_.filePath(QStringLiteral("shared")); }

    // Stores a value in the settings before the program starts (the region choice, for one,
    // avoids the first-run dialog).
    void Store(const char* key, const QVariant& value);

private:
    struct TSaved {
        const char* Name;
        std::optional<QByteArray> Value;
    };
    void Point(const char* name, const QString& path);

    QTemporaryDir dir_;
    std::vector<TSaved> saved_;
};

} // namespace sorvo::testing
