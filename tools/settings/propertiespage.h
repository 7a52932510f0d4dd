// The Properties page: edge damping and Sewell's correction of the element size.
#pragma once

#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TPropertiesPage;
}

namespace sorvo {

class TPropertiesPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    explicit TPropertiesPage(QWidget* parent = nullptr);
    ~TPropertiesPage() override;

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;

protected:
    void RetranslateForm() override;

private:
    std::unique_ptr<Ui::TPropertiesPage> ui_;
};

} // namespace sorvo
