/*
 * Carries two check boxes to and from the settings values, reporting the user's clicks through
 * changed.
 */
#include "propertiespage.h"

#include "ui_propertiespage.h"

#include <QCheckBox>

namespace sorvo {

TPropertiesPage::TPropertiesPage(QWidget* parent)
    : TSettingsDialogPage(parent), ui_(std::make_unique<Ui::TPropertiesPage>()) {
    ui_->setupUi(this);
    // The clicked signal is used because setChecked does not emit it, so filling the boxes in
    // Refresh leaves Apply as it is.
    for (QCheckBox* box : {ui_->EdgedampingCheckBox, ui_->SewellsCheckbox})
        connect(box, &QCheckBox::clicked, this, &TSettingsDialogPage::changed);
}

TPropertiesPage::~TPropertiesPage() = default;

void TPropertiesPage::Refresh(const TSettingsValues& v) {
    ui_->EdgedampingCheckBox->setChecked(v.EdgeDamping);
    ui_->SewellsCheckbox->setChecked(v.SewellsCorrection);
}

void TPropertiesPage::Sync(TSettingsValues& v) const {
    v.EdgeDamping = ui_->EdgedampingCheckBox->isChecked();
    v.SewellsCorrection = ui_->SewellsCheckbox->isChecked();
}

void TPropertiesPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
