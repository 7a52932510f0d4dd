// The Leaks page: the calculation model of apertures and of slits (Gomperts or Mechel).
#pragma once

#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TLeaksPage;
}

namespace sorvo {

class TRadioGroup;

class TLeaksPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    explicit TLeaksPage(QWidget* parent = nullptr);
    ~TLeaksPage() override;

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;

protected:
    void RetranslateForm() override;

private:
    std::unique_ptr<Ui::TLeaksPage> ui_;
    TRadioGroup* aperture_ = nullptr;
    TRadioGroup* slit_ = nullptr;
};

} // namespace sorvo
