// A host as the main window is one, with the program's three owners: it records what it
// was asked, and its settings handler takes the settings and stores them as the main
// window's does (without a window to relabel or calculate).
#pragma once

#include "appstate.h"
#include "mainhost.h"

#include <string>
#include <vector>

namespace sorvo::testing {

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
