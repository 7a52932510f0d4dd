// What the settings tests share: one application for the run, a temporary settings file,
// and the folder the screenshots go to.
#pragma once

#include "appstate.h"
#include "mainhost.h"
#include "settingskeys.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sorvo::testing {

inline void EnsureApplication() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "sorvo_tests_settings";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole test run
}

// A member that comes first in a fixture whose other members are widgets.
struct TApplicationFirst {
    TApplicationFirst() { EnsureApplication(); }
};

// Saves a picture of a window under build/test-artefacts/.
inline void SaveArtefact(QWidget& window, const QString& name) {
    const QString dir = QStringLiteral(SORVO_BINARY_DIR "/test-artefacts");
    QDir().mkpath(dir);
    window.grab().save(dir + QLatin1Char('/') + name);
}

// Runs `act` on the modal dialog once it is shown: the dialog that is active then and is not
// `after` (a dialog shown from inside `after`).
inline void WhenModal(std::function<void(QWidget*)> act, QWidget* after = nullptr) {
    QTimer::singleShot(0, [act, after] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == after) {
            WhenModal(act, after);
            return;
        }
        act(w);
    });
}

// A control of a window by its name.
template <class T> T* Find(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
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

// A host as the main window is one, with the program's three owners: it records what it
// was asked, and its settings handler takes the settings and stores them as the main
// window's does (without a window to relabel or calculate).
class TTestHost : public TMainHost {
public:
    TAppCore Core;
    std::vector<std::string> Steps;

    TSession& Session() override { return Core.Session(); }
    TConstructionDoc& Document() override { return Core.Doc(); }
    const TCalcOutput& Output() const override { return Core.State().Output; }
    bool Recalculate() override {
        Steps.push_back("calculate");
        return true;
    }
    bool ApplyEdit(const TCalcEffects&) override {
        Steps.push_back("edit");
        return true;
    }
    void ReloadLibrary() override { Steps.push_back("reload"); }
    void RefillPickers() override {}
    void ResetConstruction() override { Steps.push_back("reset"); }
    TResultSummary CurrentResult() const override { return {}; }
    void ApplySettings(const TAppSettings& next) override {
        Steps.push_back("settings");
        TAppSettings& a = Session().Settings;
        const TUnitSystem units = SetUnitSystem(next.UnitsOfMeasurement, a.Units);
        a = next;
        a.Units = units;
        Session().Store.WriteAppliedSettings(a, Document().Project().RainParameters.RainOutPut);
    }
    void OpenSettingsPage(int) override {}
    void ShowUserMessage(const TUserMessage&) override {}
};

} // namespace sorvo::testing
