#include "settingswindow.h"

#include "regionsettings.h"

namespace sorvo {

TSettingsWindow::TSettingsWindow(TMainHost& host, TAudioSettings& audio, QWidget* parent)
    : QObject(parent), host_(host), audio_(audio), parent_(parent) {}

TSettingsWindow::~TSettingsWindow() = default;

std::optional<TSettingsPageId> TSettingsWindow::PageOfCode(int code) {
    switch (code) {
    case SettingsPageCalculation:
    case 3:
        return TSettingsPageId::Evaluation;
    case SettingsPageFlanking:
        return TSettingsPageId::Flanking;
    case SettingsPageRoof:
        return TSettingsPageId::Roof;
    default:
        return std::nullopt;
    }
}

TSorvoSettings& TSettingsWindow::Dialog() {
    if (dialog_) return *dialog_;
    TSettingsDialogHooks h;
    h.Apply = [this](const TSettingsValues& v) { ApplySettings(v, host_, audio_, Composite); };
    h.Context = [this] {
        return MakeSettingsContext(host_.Session(), host_.Document(), host_.Output());
    };
    h.Store = &host_.Session().Store;
    h.PickColour = PickColour;
    h.BackgroundColourChanged = [this](TColour colour) {
        host_.Session().Settings.BackgroundColour = colour;
        if (BackgroundColourChanged) BackgroundColourChanged(colour);
    };
    h.OpenMaterialsEditor = OpenMaterialsEditor;
    h.OpenUserListLocations = OpenUserListLocations;
    h.OpenRegionSettings = [this] { RegionSettings(); };
    dialog_ = std::make_unique<TSorvoSettings>(std::move(h), parent_);
    return *dialog_;
}

void TSettingsWindow::Open(std::optional<TSettingsPageId> page) {
    TSorvoSettings& d = Dialog();
    d.Activate(GatherSettings(host_.Session().Settings, host_.Document().Project(), audio_),
               MakeSettingsContext(host_.Session(), host_.Document(), host_.Output()), page);
    d.Execute();
}

// The region filter: after OK the library is loaded again for the regions chosen and the
// construction starts over from the new lists; a cancelled dialog changes nothing.
void TSettingsWindow::RegionSettings() {
    TSession& s = host_.Session();
    TFMRegionSettings regions(s.Regions, s.Texts, dialog_ ? dialog_.get() : parent_);
    if (!regions.Execute()) return;
    host_.ReloadLibrary();
    host_.ResetConstruction();
}

} // namespace sorvo
