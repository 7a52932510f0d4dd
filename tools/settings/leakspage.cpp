/*
 * Maps two stored model numbers to radio buttons and back, the button's index being the number.
 * Picking a button only raises changed, and Sync does the writing.
 */
#include "leakspage.h"

#include "radiogroup.h"
#include "settingsitems.h"
#include "ui_leakspage.h"

namespace sorvo {

TLeaksPage::TLeaksPage(QWidget* parent)
    : TSettingsDialogPage(parent), ui_(std::make_unique<Ui::TLeaksPage>()) {
    ui_->setupUi(this);
    aperture_ = new TRadioGroup(ui_->AperturemodelRadioGroup);
    slit_ = new TRadioGroup(ui_->SlitmodelRadioGroup);
    for (TRadioGroup* g : {aperture_, slit_})
        connect(g, &TRadioGroup::activated, this, &TSettingsDialogPage::changed);
}

TLeaksPage::~TLeaksPage() = default;

void TLeaksPage::Refresh(const TSettingsValues& v) {
    aperture_->SetItem(ItemInRange(v.ApertureModel, 2));
    slit_->SetItem(ItemInRange(v.SlitModel, 2));
}

void TLeaksPage::Sync(TSettingsValues& v) const {
    // Item() is negative when no button is chosen; the value passed in then survives, and the cast
    // never sees -1.
    if (aperture_->Item() >= 0) v.ApertureModel = static_cast<std::uint8_t>(aperture_->Item());
    if (slit_->Item() >= 0) v.SlitModel = static_cast<std::uint8_t>(slit_->Item());
}

void TLeaksPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
