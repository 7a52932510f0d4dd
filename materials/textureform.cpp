#include "textureform.h"

#include "texturecodes.h"
#include "ui_textureform.h"

#include <QButtonGroup>

namespace sorvo {

TTextureForm::TTextureForm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TTextureForm>()), group_(new QButtonGroup(this)) {
    ui_->setupUi(this);
    const std::array<std::pair<TSwatchBox*, QRadioButton*>, 7> swatches = {{
        {ui_->PBClearBrush, ui_->RBClearBrush},
        {ui_->PBHorizontalBrush, ui_->RBHorizontalBrush},
        {ui_->PBVerticalBrush, ui_->RBVerticalBrush},
        {ui_->PBFDiagonalBrush, ui_->RBFDiagonalBrush},
        {ui_->PBBDiagonalBrush, ui_->RBBDiagonalBrush},
        {ui_->PBCrossBrush, ui_->RBCrossBrush},
        {ui_->PBDiagCrossBrush, ui_->RBDiagCrossBrush},
    }};
    int code = kTextureClear;
    for (const auto& [box, button] : swatches) {
        box->SetTexture(code);
        group_->addButton(button, code);
        connect(box, &TSwatchBox::clicked, this, [this, button] {
            button->setChecked(true);
            ui_->BTOk->setFocus();
        });
        ++code;
    }
    connect(ui_->BTOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BTCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TTextureForm::~TTextureForm() = default;

std::optional<int> TTextureForm::Pick(QWidget* parent, TColour colour, int code) {
    TTextureForm form(parent);
    form.Prepare(colour, code);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.ChosenCode();
}

void TTextureForm::Prepare(TColour colour, int code) {
    shown_ = code;
    for (TSwatchBox* box : findChildren<TSwatchBox*>()) box->SetColour(colour);
    const int checked = TexturePickerShownCode(code);
    if (QAbstractButton* b = group_->button(checked)) {
        b->setChecked(true);
    } else {
        group_->setExclusive(false);
        for (QAbstractButton* other : group_->buttons()) other->setChecked(false);
        group_->setExclusive(true);
    }
}

int TTextureForm::ChosenCode() const {
    return TexturePickerResult(group_->checkedId(), shown_);
}

} // namespace sorvo
