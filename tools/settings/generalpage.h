// The General page: the interface language, the drawing's background colour, the custom
// report logo and the one-shot prompts brought back. The colour and the prompts act at once
// through their buttons; the language and the logo on Apply.
#pragma once

#include "settingsdialoghooks.h"
#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TGeneralPage;
}

namespace sorvo {

class TRadioGroup;

class TGeneralPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    TGeneralPage(const TSettingsDialogHooks& hooks, QWidget* parent = nullptr);
    ~TGeneralPage() override;

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;

protected:
    void RetranslateForm() override;
    void ShowContext() override;

private:
    const TSettingsStore& Store() const;
    void BackgroundClicked();
    void RestoreClicked();

    const TSettingsDialogHooks& hooks_;
    std::unique_ptr<Ui::TGeneralPage> ui_;
    TRadioGroup* language_ = nullptr;
    TColour background_ = 0;
    TSettingsStore ownStore_;
};

} // namespace sorvo
