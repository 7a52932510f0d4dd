/*
 * Shows the standard and the two correction ranges as radio groups. Refresh selects the items from
 * the values, Sync writes the selected items back, and a user's pick in any group is passed on
 * through the page's changed signal.
 */
#include "evaluationpage.h"

#include "radiogroup.h"
#include "settingsitems.h"
#include "ui_evaluationpage.h"

namespace sorvo {

TEvaluationPage::TEvaluationPage(QWidget* parent)
    : TSettingsDialogPage(parent), ui_(std::make_unique<Ui::TEvaluationPage>()) {
    ui_->setupUi(this);
    standard_ = new TRadioGroup(ui_->Evaluationradiogroup);
    cRange_ = new TRadioGroup(ui_->CcorrectionRadioGroup);
    ciRange_ = new TRadioGroup(ui_->LnwCorrectionRadioGroup);
    for (TRadioGroup* g : {standard_, cRange_, ciRange_})
        connect(g, &TRadioGroup::activated, this, &TSettingsDialogPage::changed);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, which
// ui_evaluationpage.h supplies.
TEvaluationPage::~TEvaluationPage() = default;

void TEvaluationPage::Refresh(const TSettingsValues& v) {
    standard_->SetItem(v.Criteria ? 1 : 0);
    // The range 50-2500 Hz (4) has no item here: the group then shows none and keeps it.
    cRange_->SetItem(ItemInRange(v.ISOcorrectionsFreqRange, kCRangeItems));
    ciRange_->SetItem(ItemInRange(v.CiRange, kCiRangeItems));
}

// A group without a selection leaves its field alone, so v must arrive holding the current values:
// a C range of 4 stays 4 until the user picks, say, item 2.
void TEvaluationPage::Sync(TSettingsValues& v) const {
    if (standard_->Item() >= 0) v.Criteria = standard_->Item() == 1;
    if (cRange_->Item() >= 0) v.ISOcorrectionsFreqRange = cRange_->Item();
    if (ciRange_->Item() >= 0) v.CiRange = ciRange_->Item();
}

void TEvaluationPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
