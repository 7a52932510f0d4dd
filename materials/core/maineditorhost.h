// The materials editor's host over the main window's: the session's regions, texts, data
// folders and settings, and the main window's reload, refill, reset and calculation.
#pragma once

#include "editorhost.h"
#include "mainhost.h"

namespace sorvo {

class TMainEditorHost : public TEditorHost {
public:
    explicit TMainEditorHost(TMainHost& main) : main_(main) {}

    const TRegionState& Regions() const override { return main_.Session().Regions; }
    const TUiTexts& Texts() const override { return main_.Session().Texts; }
    const TFileLocations& Files() const override { return main_.Session().Files; }
    TEditorSettings Settings() const override;

    // The main window's reload shows its own progress window and refills its pickers.
    bool MaySaveChanges() override { return main_.MaySaveChanges(); }
    void ReloadLibrary() override { main_.ReloadLibrary(); }
    void RefillPickers() override { main_.RefillPickers(); }
    void ResetConstruction() override { main_.ResetConstruction(); }
    void Recalculate() override { main_.Recalculate(); }
    // The writes of OK and Save are short; the reload that follows shows the progress.
    void Progress(double) override {}
    void EndProgress() override {}

private:
    TMainHost& main_;
};

} // namespace sorvo
