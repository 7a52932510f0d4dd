// The settings dialog: one page class per page (Properties, Roof, Leaks and Evaluation under
// Calculation; Units; General; Auralisation; Flanking; Materials). Its callers activate it
// with the settings in force and the page to show; OK and Apply hand every page's values to
// the program, Cancel and the close box change nothing. The background colour, the restored
// prompts and the materials page act at once through their own buttons.
#pragma once

#include "settingsdialoghooks.h"
#include "settingsvalues.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TSorvoSettings;
}

namespace sorvo {

class TSettingsDialogPage;

enum class TSettingsPageId {
    Properties,
    Roof,
    Leaks,
    Evaluation,
    Units,
    General,
    Listening,
    Flanking,
    Materials
};
inline constexpr int kSettingsPageCount = 9;

class TSorvoSettings : public QDialog {
    Q_OBJECT
public:
    explicit TSorvoSettings(TSettingsDialogHooks hooks, QWidget* parent = nullptr);
    ~TSorvoSettings() override;

    // Every page shows `values` and `context`; the dialog turns to `page` (none: the page
    // it was on) with Apply off.
    void Activate(const TSettingsValues& values, const TSettingsContext& context,
                  std::optional<TSettingsPageId> page = std::nullopt);
    // Shows the dialog modally; true when OK closed it.
    bool Execute();

    TSettingsPageId CurrentPage() const;
    TSettingsDialogPage* Page(TSettingsPageId id) const;
    // The values the dialog shows, as activated or applied last.
    const TSettingsValues& Values() const { return values_; }

    // Apply: every page is checked, then the pages' values go to the program together.
    // False, with a message, when a value cannot be taken: then nothing is taken.
    bool ApplyClicked();

    // Says why Apply could not take the values; a warning box when not set.
    std::function<void(const QString& text)> ShowMessage;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowTexts();
    void FitTexts();
    void OkClicked();

    TSettingsDialogHooks hooks_;
    std::unique_ptr<Ui::TSorvoSettings> ui_;
    std::array<TSettingsDialogPage*, kSettingsPageCount> pages_{};
    TSettingsValues values_;
    TSettingsContext context_;
};

} // namespace sorvo
