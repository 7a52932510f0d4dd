/*
 * Carries one value between the settings and a radio group; a user's click leaves as the page's
 * changed signal, while Refresh sets the button silently.
 */
#include "unitspage.h"

#include "radiogroup.h"
#include "settingsitems.h"
#include "ui_unitspage.h"

namespace sorvo {

TUnitsPage::TUnitsPage(QWidget* parent)
    : TSettingsDialogPage(parent), ui_(std::make_unique<Ui::TUnitsPage>()) {
    ui_->setupUi(this);
    units_ = new TRadioGroup(ui_->ChooseUnitsRadioGroup);
    connect(units_, &TRadioGroup::activated, this, &TSettingsDialogPage::changed);
}

TUnitsPage::~TUnitsPage() = default;

void TUnitsPage::Refresh(const TSettingsValues& v) {
    units_->SetItem(ItemInRange(v.UnitsOfMeasurement, 2));
}

void TUnitsPage::Sync(TSettingsValues& v) const {
    // With no button checked Item() is -1, which the cast would store as 255.
    if (units_->Item() >= 0) v.UnitsOfMeasurement = static_cast<std::uint8_t>(units_->Item());
}

void TUnitsPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
