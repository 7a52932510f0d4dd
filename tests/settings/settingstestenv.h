// What the settings tests share: one application for the run, a temporary settings file,
// and the folder the screenshots go to.
#pragma once

#include "settingskeys.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace sorvo::testing {

inline void EnsureApplication() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "sorvo_tests_settings";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole test run
}

// Saves a picture of a window under build/test-artefacts/.
inline void SaveArtefact(QWidget& window, const QString& name) {
    const QString dir = QStringLiteral(SORVO_BINARY_DIR "/test-artefacts");
    QDir().mkpath(dir);
    window.grab().save(dir + QLatin1Char('/') + name);
}

// A temporary settings file for the life of the object.
class TTempSettings {
public:
    TTempSettings() { qputenv(kSettingsFileEnv, FilePath().toLocal8Bit()); }
    ~TTempSettings() { qunsetenv(kSettingsFileEnv); }
    QString FilePath() const { return dir_.path() + QStringLiteral("/settings.ini"); }

private:
    QTemporaryDir dir_;
};

} // namespace sorvo::testing
