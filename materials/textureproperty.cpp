/*
 * Offers seven texture swatches in a modal dialog and returns the chosen texture code. The
 * constructor ties each swatch to a radio button whose group id is its item number, 0 to 6, and
 * the texture code functions convert between item and code. Pick has to call Prepare before exec
 * so that colour and selection are in place, and reads ChosenTexture only after acceptance.
 */
#include "textureproperty.h"

#include "texturecodes.h"
#include "ui_textureproperty.h"

#include <QButtonGroup>

namespace sorvo {

namespace {
const QColor kSilver(192, 192, 192);
}

TFmTextureProperty::TFmTextureProperty(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmTextureProperty>()),
      group_(new QButtonGroup(this)) {
    ui_->setupUi(this);
    const std::array<std::pair<TSwatchBox*, QRadioButton*>, 7> swatches = {{
        {ui_->Pb1, ui_->RbTexture1},
        {ui_->Pb2, ui_->RbTexture2},
        {ui_->Pb3, ui_->RbTexture3},
        {ui_->Pb4, ui_->RbTexture4},
        {ui_->Pb5, ui_->RbTexture5},
        {ui_->Pb6, ui_->RbTexture6},
        {ui_->Pb7, ui_->RbTexture7},
    }};
    int item = 0;
    for (const auto& [box, button] : swatches) {
        box->SetTexture(TexturePropertyTexture(item));
        box->SetHatchColour(kSilver);
        group_->addButton(button, item);
        // The button pointer is captured by value, so the connection outlives the local array.
        connect(box, &TSwatchBox::clicked, this, [button] { button->setChecked(true); });
        ++item;
    }
    connect(ui_->BbClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFmTextureProperty::~TFmTextureProperty() = default;

std::optional<int> TFmTextureProperty::Pick(QWidget* parent, TColour colour, int texture) {
    TFmTextureProperty form(parent);
    form.Prepare(colour, texture);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.ChosenTexture();
}

void TFmTextureProperty::Prepare(TColour colour, int texture) {
    for (TSwatchBox* box : findChildren<TSwatchBox*>()) box->SetColour(colour);
    if (QAbstractButton* b = group_->button(TexturePropertyItem(texture))) {
        b->setChecked(true);
    } else {
        // An exclusive group ignores unchecking its checked button, so exclusivity is lifted while
        // the selection is cleared.
        group_->setExclusive(false);
        for (QAbstractButton* other : group_->buttons()) other->setChecked(false);
        group_->setExclusive(true);
    }
}

int TFmTextureProperty::ChosenTexture() const {
    // checkedId is -1 when nothing is checked, so the conversion must accept that too.
    return TexturePropertyTexture(group_->checkedId());
}

} // namespace sorvo
