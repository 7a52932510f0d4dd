/*
 * Builds the settings dialog once, on first use, and connects its hooks to the session, document
 * and audio settings. Each Open gathers the current values afresh, activates the dialog and blocks
 * until it closes. Values reach the program through the Apply hook while the dialog is up, so Open
 * ignores the result of Execute.
 */
#include "settingswindow.h"

#include "drawpartition.h"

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
    // Any other code, -1 included, gives no page, and the dialog stays on the one it last showed.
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
    // Which hooks exist is settled when the dialog is made, so the callbacks must be set before
    // that.
    if (AskColour) {
        h.PickColour = [this](TColour current) -> std::optional<TColour> {
            const std::optional<QColor> c = AskColour(ToQColor(current));
            if (!c) return std::nullopt;
            // Packs red into the lowest byte: (255, 128, 0) becomes 255 + 128 * 256 = 33023.
            return c->red() | (c->green() << 8) | (c->blue() << 16);
        };
    }
    h.BackgroundColourChanged = [this](TColour colour) {
        // The session's settings take the colour first, so a listener that reads them finds the
        // new one.
        host_.Session().Settings.BackgroundColour = colour;
        if (BackgroundColourChanged) BackgroundColourChanged(colour);
    };
    h.OpenMaterialsEditor = OpenMaterialsEditor;
    // The library's dialogs open over the settings dialog.
    if (OpenUserListLocations)
        h.OpenUserListLocations = [this] { OpenUserListLocations(dialog_.get()); };
    if (OpenRegionSettings) h.OpenRegionSettings = [this] { OpenRegionSettings(dialog_.get()); };
    dialog_ = std::make_unique<TSorvoSettings>(std::move(h), parent_);
    return *dialog_;
}

void TSettingsWindow::Open(std::optional<TSettingsPageId> page) {
    TSorvoSettings& d = Dialog();
    d.Activate(GatherSettings(host_.Session().Settings, host_.Document().Project(), audio_),
               MakeSettingsContext(host_.Session(), host_.Document(), host_.Output()), page);
    d.Execute();
}

} // namespace sorvo
