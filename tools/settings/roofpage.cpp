/*
 * Edits the rain settings, where the area field displays whichever area the chosen button stands
 * for. The field's modified flag separates typed text from text the page wrote, and Check and Sync
 * read the field only when it is set. The dialog calls Check before Sync, so bad input is reported
 * before any value is taken. Areas are held in m2 and converted only for display and typing.
 */
#include "roofpage.h"
#include "uitexts_shared.h"

#include "numeric.h"
#include "numtext.h"
#include "radiogroup.h"
#include "settingsitems.h"
#include "ui_roofpage.h"

#include <QLineEdit>
#include <QRadioButton>

namespace sorvo {

TRoofPage::TRoofPage(QWidget* parent)
    : TSettingsDialogPage(parent), ui_(std::make_unique<Ui::TRoofPage>()) {
    ui_->setupUi(this);
    output_ = new TRadioGroup(ui_->RainOutputRadioGroup);
    criteria_ = new TRadioGroup(ui_->RainEvaluationRadioGroup);
    area_ = new TRadioGroup(ui_->ISORainAreaRadioGroup);
    for (TRadioGroup* g : {output_, criteria_})
        connect(g, &TRadioGroup::activated, this, &TSettingsDialogPage::changed);
    // The area group has its own handler because the field has to follow the choice before changed
    // goes out.
    connect(area_, &TRadioGroup::activated, this, [this](int item) { AreaClicked(item); });
    connect(ui_->RainCustomAreaLabelEdit, &QLineEdit::textEdited, this,
            &TSettingsDialogPage::changed);
}

TRoofPage::~TRoofPage() = default;

void TRoofPage::ShowContext() {
    const TUiTexts& T = Context().Texts;
    // Whole phrases: the words' order and endings are the language's.
    ui_->ISORainAreaRadioGroup->setTitle(tr("Area of Laboratory rainfall (ISO 140-18)"));
    area_->Button(0)->setText(tr("Laboratory rainfall (ISO 140-18) Area"));
    area_->Button(1)->setText(tr("Roof Area"));
    area_->Button(2)->setText(T.Shared->TxtCustom);
    ui_->RainCustomAreaLabel->setText(QString::fromStdString(Context().Units.AreaLabel).trimmed());
}

void TRoofPage::Refresh(const TSettingsValues& v) {
    // Sound power into the roof (1) comes from projects only and has no item.
    output_->SetItem(RainOutputItem(v.RainOutPut));
    criteria_->SetItem(NoiseCriteriaItem(v.NoiseCriteria));
    // Kept apart from the field, so that switching to the roof and back to custom can show it
    // again. Text typed but not applied is lost on such a switch, as customArea_ is set only here.
    customArea_ = v.RainArea;
    area_->SetItem(ItemInRange(v.RainAreaKind, 3));
    ShowArea(v.RainAreaKind);
}

// The field shows the area the choice stands for; only the custom area can be typed.
void TRoofPage::ShowArea(int kind) {
    const TSettingsContext& c = Context();
    ui_->RainCustomAreaLabelEdit->setText(
        RainAreaText(RainAreaOfKind(kind, customArea_, c.RoofArea), c.Units, c.DecimalSeparator));
    // From here the text counts as the page's own until the user types.
    ui_->RainCustomAreaLabelEdit->setModified(false);
    const bool custom = kind == 2;
    ui_->RainCustomAreaLabelEdit->setEnabled(custom);
    ui_->RainCustomAreaLabel->setEnabled(custom);
}

void TRoofPage::AreaClicked(int item) {
    ShowArea(item);
    emit changed();
}

QString TRoofPage::Check() {
    if (area_->Item() != 2 || !ui_->RainCustomAreaLabelEdit->isModified()) return {};
    const TSettingsContext& c = Context();
    try {
        // Only the exception matters here; the parsed area is dropped and Sync parses the text
        // again.
        RainAreaFromText(ui_->RainCustomAreaLabelEdit->text(), c.Units, c.DecimalSeparator);
    } catch (const ConvertError& e) {
        // The area it keeps shows again.
        ShowArea(2);
        return QString::fromStdString(e.what());
    }
    return {};
}

void TRoofPage::Sync(TSettingsValues& v) const {
    if (output_->Item() >= 0) v.RainOutPut = RainOutputOfItem(output_->Item());
    if (criteria_->Item() >= 0) v.NoiseCriteria = NoiseCriteriaOfItem(criteria_->Item());
    // Without a chosen area button both the kind and the custom area stay as they came in.
    if (area_->Item() < 0) return;
    v.RainAreaKind = static_cast<std::uint8_t>(area_->Item());
    // Read back only what the user typed, never the rounded text of the stored area.
    if (v.RainAreaKind == 2 && ui_->RainCustomAreaLabelEdit->isModified()) {
        const TSettingsContext& c = Context();
        // Dividing by MetreFactor squared gives m2: with a factor of 3.28, a typed 107.584 becomes
        // 107.584 / 10.7584 = 10. Text that does not parse leaves RainArea alone.
        if (const auto typed = TryParseFloat(ui_->RainCustomAreaLabelEdit->text().toStdString(),
                                             c.DecimalSeparator))
            v.RainArea = *typed / (c.Units.MetreFactor * c.Units.MetreFactor);
    }
}

void TRoofPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
