// A started program state without a window, for the tests of the program's cores:
// temporary settings and data folders (never the user's), the factory library installed
// there, English texts, and the controls' start values.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "calculate.h"
#include "maininputs.h"
#include "platforminfo.h"
#include "settingskeys.h"
#include "startup.h"
#include "tempenvironment.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace sorvo::testing {

// A platform that reports a fixed locale and no location.
class TFixedPlatform : public TPlatformInfo {
public:
    explicit TFixedPlatform(int locale = 3081) : locale_(locale) {}
    int LocaleIdentifier() const override { return locale_; }
    QString GeoNation() const override { return {}; }

private:
    int locale_;
};

// A started program state: settings read, library loaded, English applied, start inputs.
struct TCoreFixture {
    TTempEnvironment Env;
    std::unique_ptr<TAppCore> Core = std::make_unique<TAppCore>();
    TAppState* State = &Core->State();
    // The document's input texts.
    TMainInputs& Inputs = Core->Doc().Inputs();
    TCalcEffects Effects;
    QStringList Messages;

    explicit TCoreFixture(int locale = 3081, bool regionsStored = true) {
        if (regionsStored) Env.Store(keys::RegionAll, true);
        Start(locale);
    }
    void Start(int locale = 3081) {
        Core->Reset();
        TFixedPlatform platform(locale);
        InitAppState(*State, TSettingsStore(), platform, TStartOptions{}, Messages);
        ApplyLanguage(State->Session, State->Project, State->Results);
        Inputs = StartInputs(State->Settings, State->Texts, State->Project, State->Output);
    }
    bool Calc() { return Calculate(*State, Inputs, Effects); }
    TAppState& S() { return *State; }
};

} // namespace sorvo::testing
