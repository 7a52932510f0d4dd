// The Materials page: the way to the materials editor, the user list locations and the
// region filter. Each acts at once through its own dialog; the page holds no values.
#pragma once

#include "settingsdialoghooks.h"
#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TMaterialsPage;
}

namespace sorvo {

class TMaterialsPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    TMaterialsPage(const TSettingsDialogHooks& hooks, QWidget* parent = nullptr);
    ~TMaterialsPage() override;

    void Refresh(const TSettingsValues&) override {}
    void Sync(TSettingsValues&) const override {}

protected:
    void RetranslateForm() override;
    void ShowContext() override;

private:
    const TSettingsDialogHooks& hooks_;
    std::unique_ptr<Ui::TMaterialsPage> ui_;
};

} // namespace sorvo
