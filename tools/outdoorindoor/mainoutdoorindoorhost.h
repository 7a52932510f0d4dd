// The outdoor-to-indoor calculator's host over the main window's host interface: the
// session's texts, units, number format and noise criterion, and the main window's last
// result for "Get R".
#pragma once

#include "mainhost.h"
#include "outdoorindoorhost.h"

#include <functional>

namespace sorvo {

using TOutdoorReportHook = std::function<void(QWidget* parent, const TOutdoorIndoorCalculator&,
                                              const QString& fileName, bool preview)>;

class TMainOutdoorIndoorHost final : public TOutdoorIndoorHost {
public:
    explicit TMainOutdoorIndoorHost(TMainHost& host) : host_(host) {}

    TUiTexts& Texts() override { return host_.Session().Texts; }
    const TUnitSystem& Units() const override { return host_.Session().Settings.Units; }
    char DecimalSeparator() const override { return host_.Session().DecimalSeparator(); }
    int NoiseCriteria() const override { return host_.Session().Settings.NoiseCriteria; }
    void SetNoiseCriteria(int criteria) override;
    TMainResult MainResult() const override;
    bool CanReport() const override { return static_cast<bool>(ReportHook); }
    void Report(QWidget* parent, const TOutdoorIndoorCalculator& calc, const QString& fileName,
                bool preview) override {
        if (ReportHook) ReportHook(parent, calc, fileName, preview);
    }

    // The program's outdoor-to-indoor report; unset, Print and Print Preview are disabled.
    TOutdoorReportHook ReportHook;
    bool CanShowHelp() const override { return static_cast<bool>(HelpHook); }
    void ShowHelp(QWidget* window) override {
        if (HelpHook) HelpHook(window);
    }
    // The program's help; unset, the Help buttons are disabled.
    std::function<void(QWidget* window)> HelpHook;

private:
    TMainHost& host_;
};

} // namespace sorvo
