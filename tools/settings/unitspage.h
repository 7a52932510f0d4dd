// The Units page: metric or imperial.
#pragma once

#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TUnitsPage;
}

namespace sorvo {

class TRadioGroup;

class TUnitsPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    explicit TUnitsPage(QWidget* parent = nullptr);
    // Defined in the .cpp, where the Ui type is complete, as unique_ptr needs to delete it.
    ~TUnitsPage() override;

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;

protected:
    void RetranslateForm() override;

private:
    std::unique_ptr<Ui::TUnitsPage> ui_;
    // A child object of the group box, which deletes it.
    TRadioGroup* units_ = nullptr;
};

} // namespace sorvo
