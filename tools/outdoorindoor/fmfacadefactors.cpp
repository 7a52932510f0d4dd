/*
 * Lets the user pick a facade shape, a line of sight class and an absorption class, and looks up
 * the level difference they give together. Choose calls Start to set the buttons from the element,
 * runs the dialog modally and, after OK, reads Current. A click on a shape, a class or the fence
 * box ends in LookUp, which updates the picture, the OK button and the label. The button groups
 * and the fence box hold the choice themselves; no second copy is kept.
 */
#include "fmfacadefactors.h"

#include "facadeshapetable.h"
#include "numtext.h"
#include "ui_fmfacadefactors.h"

#include <QButtonGroup>
#include <QEvent>

namespace sorvo {

TFmFacadeFactors::TFmFacadeFactors(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmFacadeFactors>()) {
    ui_->setupUi(this);
    shapes_ = new QButtonGroup(this);
    const std::array<QRadioButton*, 9> buttons = {ui_->Rb1, ui_->Rb2, ui_->Rb3, ui_->Rb4, ui_->Rb5,
                                                  ui_->Rb6, ui_->Rb7, ui_->Rb8, ui_->Rb9};
    for (int b = 0; b < 9; ++b) {
        // Ids run from 1 to 9, so checkedId is directly the button number that the picture and
        // FacadeShapeCode take.
        shapes_->addButton(buttons[static_cast<size_t>(b)], b + 1);
        ui_->ShapesLayout->setColumnStretch(b, 1);
        ui_->ShapesLayout->setColumnMinimumWidth(b, 84);
    }
    lineOfSight_ = new QButtonGroup(this);
    lineOfSight_->addButton(ui_->RbLineOfSight0, 0);
    lineOfSight_->addButton(ui_->RbLineOfSight1, 1);
    lineOfSight_->addButton(ui_->RbLineOfSight2, 2);
    absorption_ = new QButtonGroup(this);
    absorption_->addButton(ui_->RbAbsorption0, 0);
    absorption_->addButton(ui_->RbAbsorption1, 1);
    absorption_->addButton(ui_->RbAbsorption2, 2);
    // These signals come from the user's clicks only; setChecked emits none of them, so Start has
    // to call LookUp itself.
    connect(shapes_, &QButtonGroup::idClicked, this, [this] { LookUp(); });
    connect(lineOfSight_, &QButtonGroup::idClicked, this, [this] { LookUp(); });
    connect(absorption_, &QButtonGroup::idClicked, this, [this] { LookUp(); });
    connect(ui_->CbOpenFence, &QCheckBox::clicked, this, [this] { LookUp(); });
    connect(ui_->BbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFmFacadeFactors::~TFmFacadeFactors() = default;

void TFmFacadeFactors::SetShowHelp(std::function<void(QWidget* window)> show) {
    ui_->BbHelp->setEnabled(static_cast<bool>(show));
    // Drops the connection of an earlier call, so that a second call does not show the help twice.
    disconnect(ui_->BbHelp, &QPushButton::clicked, this, nullptr);
    if (show)
        connect(ui_->BbHelp, &QPushButton::clicked, this,
                [this, show = std::move(show)] { show(this); });
}

void TFmFacadeFactors::changeEvent(QEvent* event) {
    // Hidden between showings; the next showing writes the looked-up value again.
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    QDialog::changeEvent(event);
}

namespace {

// A group's item from a class; a negative class leaves the group without a choice and one
// above the last item shows as the last item.
void SetGroup(QButtonGroup* group, int value) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared.
    if (value < 0) {
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons()) b->setChecked(false);
        group->setExclusive(true);
        return;
    }
    // The ids end at 2: class 5 checks item 2.
    group->button(std::min(value, 2))->setChecked(true);
}

} // namespace

void TFmFacadeFactors::Start(const TFacadeElement& element, const QString& estimatedText) {
    estimatedText_ = estimatedText;
    const int code = element.DesignType;
    // Codes 1 to 8 equal the button numbers. Codes 9 and 10 share button 9, the terrace: 9 has the
    // open fence, 10 the closed parapet.
    if (code >= 1 && code <= 8) shapes_->button(code)->setChecked(true);
    if (code == 9 || code == 10) {
        shapes_->button(9)->setChecked(true);
        ui_->CbOpenFence->setChecked(code == 9);
    }
    SetGroup(lineOfSight_, element.LineOfSightHeight);
    SetGroup(absorption_, element.AbsorptionType);
    LookUp();
}

int TFmFacadeFactors::SelectedButton() const {
    return shapes_->checkedId();
}

std::optional<TFacadeShapeChoice> TFmFacadeFactors::Current() const {
    // checkedId gives -1 for a group without a choice.
    const int button = SelectedButton();
    const int sight = lineOfSight_->checkedId();
    const int absorption = absorption_->checkedId();
    const int code = FacadeShapeCode(button, ui_->CbOpenFence->isChecked());
    const std::optional<int> level = LookUpFacadeShapeLevelDifference(code, sight, absorption);
    if (!level) return std::nullopt;
    return TFacadeShapeChoice{code, sight, absorption, *level};
}

void TFmFacadeFactors::LookUp() {
    ui_->ImFacade->SetOpenFence(ui_->CbOpenFence->isChecked());
    ui_->ImFacade->SetChosen(SelectedButton());
    const std::optional<TFacadeShapeChoice> choice = Current();
    // Until both groups have a choice there is nothing to look up, and nothing to take.
    ui_->BbOk->setEnabled(choice.has_value());
    ui_->LbFacadeShapeLevelDiff->setText(
        estimatedText_ + QStringLiteral(" = ") +
        (choice ? QString::fromStdString(FormatInt(choice->Level)) : QStringLiteral("-")) +
        QStringLiteral(" (dB)"));
}

std::optional<TFacadeShapeChoice> TFmFacadeFactors::Choose(const TFacadeElement& element,
                                                           const QString& estimatedText) {
    Start(element, estimatedText);
    // The closed dialog keeps its buttons as they were, so Current still reads the accepted
    // choice.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Current();
}

} // namespace sorvo
