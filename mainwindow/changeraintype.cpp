#include "changeraintype.h"

#include "ui_changeraintype.h"

namespace sorvo {

TFmChangeRainType::TFmChangeRainType(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmChangeRainType>()) {
    ui_->setupUi(this);
    connect(ui_->AlwaysShowCheckBox, &QCheckBox::clicked, this,
            [this] { AlwaysShowCheckBoxClick(); });
    connect(ui_->ChangeRainButton, &QPushButton::clicked, this, [this] {
        ChangeRainTypeConfirmed = 1;
        accept();
    });
    connect(ui_->DontChangeRainButton, &QPushButton::clicked, this, [this] { reject(); });
}

TFmChangeRainType::~TFmChangeRainType() = default;

int TFmChangeRainType::Ask(const TRainPromptTexts& texts, const QString& caption) {
    ChangeRainTypeConfirmed = 1;
    FormActivate(texts, caption);
    exec();
    return ChangeRainTypeConfirmed;
}

void TFmChangeRainType::FormActivate(const TRainPromptTexts& texts, const QString& caption) {
    ui_->ConfirmChangeRainTypeLabel->setText(texts.Question);
    ui_->ConfirmChangeRainTypeLabel2->setText(texts.Explanation);
    ui_->AlwaysShowCheckBox->setText(texts.AlwaysShow);
    ui_->CheckBoxAdditionalNote->setText(texts.AdditionalNote);
    setWindowTitle(caption);
    // Ticked again at every showing, as a click on it would.
    if (!ui_->AlwaysShowCheckBox->isChecked()) {
        ui_->AlwaysShowCheckBox->setChecked(true);
        AlwaysShowCheckBoxClick();
    }
}

void TFmChangeRainType::AlwaysShowCheckBoxClick() {
    const bool show = ui_->AlwaysShowCheckBox->isChecked();
    if (StoreShowMessage) StoreShowMessage(show);
    // Without the prompt next time, this answer can only be a change.
    ui_->DontChangeRainButton->setEnabled(show);
    if (!show) ChangeRainTypeConfirmed = 1;
}

void TFmChangeRainType::reject() {
    // "Do not change", Escape or the close box: the rain type stays.
    ChangeRainTypeConfirmed = 0;
    QDialog::reject();
}

} // namespace sorvo
