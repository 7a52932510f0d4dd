// The region dialog: offer the factory entries of every region or of the ticked ones.
// Shown on the first run and from the materials editor and the settings dialog.
#pragma once

#include "regions.h"
#include "regionsettingslogic.h"
#include "settingsstore.h"
#include "uitexts.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace sorvo {

namespace Ui {
class TFMRegionSettings;
}

class TFMRegionSettings : public QDialog {
    Q_OBJECT
public:
    // The dialog edits `state` and reads the region names and the welcome text from `texts`
    // each time it is shown, so it follows the interface language.
    TFMRegionSettings(TRegionState& state, const TUiTexts& texts, QWidget* parent = nullptr);
    ~TFMRegionSettings() override;

    // Shows the dialog modally. True when the user confirmed with OK: the state holds the
    // new choice and it has been stored. Only then does the caller reload the library and
    // refresh the status text (RegionStatusText); Cancel changes nothing.
    bool Execute();

    // The choice the controls hold.
    TRegionChoice Choice() const;

    // The settings OK stores the choice in: the program's settings unless replaced.
    TSettingsStore Store;
    // Asked when OK is clicked, before anything is stored: a new choice replaces the main
    // window's construction, so the caller asks about the project's unsaved changes there.
    // False keeps the dialog open with nothing stored. Unset: nothing is asked.
    std::function<bool()> MayApply;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Prepare();
    void UpdateListEnabled();
    void OkClicked();

    std::unique_ptr<Ui::TFMRegionSettings> ui_;
    TRegionState& state_;
    const TUiTexts& texts_;
};

} // namespace sorvo
