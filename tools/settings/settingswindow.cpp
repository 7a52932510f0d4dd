#include "settingswindow.h"

#include "drawpartition.h"
#include "materialsuserlists.h"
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
    h.Apply = [this](const TSettingsValues& v) { ApplySettings(v, host_, audio_); };
    h.Context = [this] {
        return MakeSettingsContext(host_.Session(), host_.Document(), host_.Output());
    };
    h.Store = &host_.Session().Store;
    if (AskColour) {
        h.PickColour = [this](TColour current) -> std::optional<TColour> {
            const std::optional<QColor> c = AskColour(ToQColor(current));
            if (!c) return std::nullopt;
            return c->red() | (c->green() << 8) | (c->blue() << 16);
        };
    }
    h.BackgroundColourChanged = [this](TColour colour) {
        host_.Session().Settings.BackgroundColour = colour;
        if (BackgroundColourChanged) BackgroundColourChanged(colour);
    };
    h.OpenMaterialsEditor = OpenMaterialsEditor;
    h.OpenUserListLocations = [this] { UserListLocations(); };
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
    regions.OpenStore = [&s] { return s.Store.Open(); };
    if (!regions.Execute()) return;
    host_.ReloadLibrary();
    host_.ResetConstruction();
}

// The user list locations: after OK the library is loaded again from the lists' new places
// and calculated; the construction is not reset.
void TSettingsWindow::UserListLocations() {
    TSession& s = host_.Session();
    TFMMaterialsUserLists lists(s.Files, s.Texts, dialog_ ? dialog_.get() : parent_);
    lists.OpenStore = [&s] { return s.Store.Open(); };
    if (!lists.Execute()) return;
    host_.ReloadLibrary();
    host_.Recalculate();
}

} // namespace sorvo
