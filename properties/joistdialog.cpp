/*
 * Runs the joist dialog on top of a form that holds the values and the rules. The binder moves
 * text between the edits and the form and calls FieldLeft when a changed field is left, while
 * ShowType and ShowStiffness redraw what depends on the form. OK checks pending edits, lets the
 * form write the joist and closes only if that gave a value.
 */
#include "joistdialog.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include "fieldbinder.h"
#include "ui_joistdialog.h"

namespace sorvo {

TFmJoistDialog::TFmJoistDialog(const TJoist& joist, const TJoistContext& context,
                               const TDialogEnv& env, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmJoistDialog>()), env_(env),
      form_(joist, context, env.Units, env.Sep) {
    ui_->setupUi(this);
    const TUiTexts& T = env.Texts;
    const TUnitSystem& u = env.Units;
    ui_->JoistTypeRadioGroup->setTitle(T.Properties->TxtType2);
    ui_->RbJoistAutomatic->setText(T.Properties->TxtAutomaticTimberJoistsOrZGirt);
    ui_->RbJoistCustom->setText(T.Shared->TxtCustomJoists);
    ui_->CustomJoistsGroupBox->setTitle(T.Shared->TxtCustomJoists);
    ui_->JoistDimensionsGroupBox->setTitle(T.Shared->TxtDimensions);
    ui_->JoistDensityLabel->setText(T.Shared->TxtDensityText);
    ui_->JoistYoungsLabel->setText(T.Shared->TxtYoungsModulus);
    ui_->JoistDampingLabel->setText(T.Shared->TxtDamping);
    ui_->DensityUnitLabel->setText(QString::fromStdString(u.DensityLabel));
    ui_->YoungsUnitLabel->setText(QString::fromStdString(u.ModulusLabel));
    ui_->JoistDepthLabel->setText(T.Shared->TxtJoistDepth);
    ui_->JoistWidthLabel->setText(T.Properties->TxtJoistWidth);
    ui_->Label42->setText(QString::fromStdString(u.ThicknessUnitText));
    ui_->Label43->setText(QString::fromStdString(u.ThicknessUnitText));
    ui_->JoistLengthLabel->setText(form_.SpanText(T));
    ui_->OKBtn->setText(T.Shared->TxtOK);
    ui_->CancelBtn->setText(T.Shared->TxtCancel);
    ui_->HelpBtn->setText(T.Shared->TxtHelp);
    // The Help button opens the dialog's topic of the help.
    ui_->HelpBtn->setEnabled(static_cast<bool>(env.ShowHelp));
    // The handler uses the member env_, a copy, because the constructor's env may be gone by the
    // time of the click.
    connect(ui_->HelpBtn, &QPushButton::clicked, this, [this] {
        if (env_.ShowHelp) env_.ShowHelp(this);
    });

    // The binder works on the fields inside form_, so both must be used with the same field
    // numbers. The dialog is its parent and deletes it.
    binder_ = new TFieldBinder(
        form_.Fields(), [this](int field) { return FieldLeft(field); },
        [this](const QString& text) { Prompts.Message(this, text); }, this);
    binder_->Bind(JfDensity, ui_->JoistDensityEdit);
    binder_->Bind(JfModulus, ui_->JoistYoungsEdit);
    binder_->Bind(JfDamping, ui_->JoistDampingEdit);
    binder_->Bind(JfDepth, ui_->JoistDepthEdit);
    binder_->Bind(JfWidth, ui_->JoistWidthEdit);

    // clicked comes from user action and not from setChecked, so ShowType can set the buttons
    // without ending up here again.
    connect(ui_->RbJoistAutomatic, &QRadioButton::clicked, this, [this] {
        form_.ChooseType(JoistAutomatic);
        ShowType();
    });
    connect(ui_->RbJoistCustom, &QRadioButton::clicked, this, [this] {
        form_.ChooseType(JoistCustom);
        ShowType();
    });
    connect(ui_->JoistDefaultButton, &QPushButton::clicked, this, [this] {
        // The binder does not notice changes made directly in the form, so the edits are refilled.
        // That also clears their modified flags, and the defaults are not checked as if they had
        // been typed.
        form_.SetDefaultMaterial();
        binder_->Refill();
        ShowStiffness();
    });
    connect(ui_->BTBendingStiffness, &QPushButton::clicked, this, [this] {
        stiffnessShown_ = !stiffnessShown_;
        ShowStiffness();
    });
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The initial state is drawn by the same functions that redraw it later, so the widgets start
    // out matching the joist passed in.
    ShowType();
    ShowStiffness();
}

TFmJoistDialog::~TFmJoistDialog() = default;

std::optional<TJoistValue> TFmJoistDialog::Edit(QWidget* parent, const TJoist& joist,
                                                const TJoistContext& context,
                                                const TDialogEnv& env) {
    TFmJoistDialog dialog(joist, context, env, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
}

// Leaving a field outside its range puts it back; leaving the width keeps it within its
// limits; leaving the depth while it is linked to the air gap puts it back. Each says so; the
// value the check leaves stands.
std::optional<QString> TFmJoistDialog::FieldLeft(int field) {
    // A value outside its range is refused: the binder puts the field back and shows why.
    if (auto refused = form_.Refusal(field, env_.Texts)) return refused;
    // From here on the value is within its range. The width and depth checks may still adjust it
    // and explain why, and such a message is shown here, not handed to the binder.
    std::optional<QString> message;
    if (field == JfWidth) message = form_.CheckWidth(env_.Texts);
    if (field == JfDepth) message = form_.CheckDepth(env_.Texts);
    // The check may have changed the form's value, so the edit and the stiffness are redrawn
    // before the message box covers them.
    binder_->Refill(field);
    ShowStiffness();
    if (message) Prompts.Message(this, *message);
    // An empty result makes the binder accept the field as it now stands. Returning the message
    // instead would make it revert the field and lose the value the check has set.
    return std::nullopt;
}

void TFmJoistDialog::ShowType() {
    const bool custom = form_.Type() == JoistCustom;
    ui_->RbJoistAutomatic->setChecked(!custom);
    ui_->RbJoistCustom->setChecked(custom);
    // Only the material widgets follow the joist type; the depth and width edits are left alone.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->JoistDensityLabel, ui_->JoistDensityEdit, ui_->JoistYoungsLabel,
             ui_->JoistYoungsEdit, ui_->JoistDampingLabel, ui_->JoistDampingEdit,
             ui_->DensityUnitLabel, ui_->YoungsUnitLabel, ui_->JoistDefaultButton,
             ui_->JoistDefaultLabel})
        w->setEnabled(form_.MaterialEnabled());
}

void TFmJoistDialog::ShowStiffness() {
    const TUiTexts& T = env_.Texts;
    // The caption names what the next click does: "<<" and the hide text while the stiffness is
    // visible, the show text while it is hidden.
    ui_->BTBendingStiffness->setText(
        stiffnessShown_
            ? QStringLiteral("<< ") + T.Properties->TxtHide + QStringLiteral(" ") +
                  T.Properties->TxtBeamBendingStiffness
            : T.Properties->TxtShow + QStringLiteral(" ") + T.Properties->TxtBeamBendingStiffness);
    ui_->LBBendingStiffness->setVisible(stiffnessShown_);
    // The text is set even while hidden, so it is up to date when shown. It is renewed when a
    // field is left, not at every key.
    ui_->LBBendingStiffness->setText(form_.BendingStiffnessText());
}

void TFmJoistDialog::OkClicked() {
    // Settles fields still being typed in, each accepted or put back, so that Write does not read
    // an unchecked entry.
    binder_->CommitPending();
    QStringList notices;
    const TJoistForm::TResult r = form_.Write(env_.Texts, &notices);
    // The edits show what the form holds after Write before any notice opens on top of them.
    binder_->Refill();
    for (const QString& notice : notices) Prompts.Message(this, notice);
    // On an error the dialog stays open with result_ unchanged, so the user can correct the entry
    // and press OK again.
    if (!r.Value) {
        Prompts.Message(this, r.Error);
        return;
    }
    result_ = r.Value;
    accept();
}

} // namespace sorvo
