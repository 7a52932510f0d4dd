// The Roof page: the rain result type, the rain rating and the rain area (the laboratory
// area of the standard, the roof, or an area the user types in the area unit).
#pragma once

#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TRoofPage;
}

namespace sorvo {

class TRadioGroup;

class TRoofPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    explicit TRoofPage(QWidget* parent = nullptr);
    ~TRoofPage() override;

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;
    QString Check() override;

protected:
    void RetranslateForm() override;
    void ShowContext() override;

private:
    void AreaClicked(int item);
    void ShowArea(int kind);

    std::unique_ptr<Ui::TRoofPage> ui_;
    TRadioGroup* output_ = nullptr;
    TRadioGroup* criteria_ = nullptr;
    TRadioGroup* area_ = nullptr;
    double customArea_ = 0; // m2, the custom area the values hold
};

} // namespace sorvo
