/*
 * Runs the facing absorber dialog around a TFacingAbsorberForm, which holds the field values and
 * their checks. A TFieldBinder connects the form's fields to the line edits, and its change signal
 * keeps the colour panel in step. The estimator fields lie outside the form: they are filled from
 * a TFlowEstimator and read back by Estimator(). Closing commits pending input, lets the form
 * write a new absorber and stores it in result_ before accepting; Edit() wraps all this in one
 * modal call.
 */
#include "absorberproperties.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include "fieldbinder.h"
#include "ui_absorberproperties.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace sorvo {

// env_ is a copy, but its Units and Texts are references, so the objects they refer to must
// outlive the dialog. absorber_ keeps the entry as it was given, the base for each attempt to
// close.
TFmAbsorberProperties::TFmAbsorberProperties(const TAbsorptionEntry& absorber,
                                             const TFlowEstimator& estimator, const TDialogEnv& env,
                                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmAbsorberProperties>()), absorber_(absorber),
      env_(env), form_(absorber, env.Units, env.Sep) {
    ui_->setupUi(this);
    const TUiTexts& T = env.Texts;
    const QString density =
        T.Shared->TxtDensityText + QString::fromStdString(env.Units.DensityLabel);
    const QString flow = T.Shared->TxtFlowResistivity + QStringLiteral(" Rayl/m");
    ui_->LbDensity->setText(density);
    ui_->LbDensityCalculator->setText(density);
    ui_->LbFlowResistivity->setText(flow);
    ui_->LbFlowResistivityCalculator->setText(flow);
    ui_->LbThickness->setText(T.Shared->TxtThickness +
                              QString::fromStdString(env.Units.ThicknessLabel));
    ui_->BbCalculate->setText(T.Shared->TxtCalculate);
    ui_->BbClose->setText(T.Properties->TxtClose);
    ui_->BbCancel->setText(T.Shared->TxtCancel);

    binder_ = new TFieldBinder(
        form_.Fields(), [this](int field) { return form_.Refusal(field); },
        [this](const QString& text) { Prompts.Message(this, text); }, this);
    // Each field binds the line edit its row names.
    for (int f = 0; f < form_.Fields().Count(); ++f)
        if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(form_.Edit(f))))
            binder_->Bind(f, edit);
    connect(binder_, &TFieldBinder::fieldsChanged, this, [this] { ShowColour(); });

    // The button ids are the TFibreKind values, so the stored kind selects its button directly.
    auto* fibres = new QButtonGroup(this);
    fibres->addButton(ui_->RbFibreglass, FibreGlass);
    fibres->addButton(ui_->RbMineralWool, FibreMineralWool);
    fibres->addButton(ui_->RbPolyester, FibrePolyester);
    // button() returns null for an id outside the group, such as -1 for no kind, and then nothing
    // is checked here.
    if (QAbstractButton* b = fibres->button(estimator.Fibre)) b->setChecked(true);
    ui_->LeDensityCalculator->setText(estimator.Density);
    ui_->LeFlowResistivityCalculator->setText(estimator.FlowResistivity);

    connect(ui_->SbEdit, &QToolButton::clicked, this, [this] { ColourClicked(); });
    connect(ui_->BbCalculate, &QPushButton::clicked, this, [this] { CalculateClicked(); });
    connect(ui_->BbClose, &QPushButton::clicked, this, [this] { CloseClicked(); });
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowColour();
}

TFmAbsorberProperties::~TFmAbsorberProperties() = default;

std::optional<TAbsorptionEntry> TFmAbsorberProperties::Edit(QWidget* parent,
                                                            const TAbsorptionEntry& absorber,
                                                            TFlowEstimator& estimator,
                                                            const TDialogEnv& env) {
    TFmAbsorberProperties dialog(absorber, estimator, env, parent);
    const bool closed = dialog.exec() == QDialog::Accepted;
    // Copied back before the outcome is looked at, so the estimator's input survives Cancel too.
    estimator = dialog.Estimator();
    return closed ? dialog.Result() : std::nullopt;
}

TFlowEstimator TFmAbsorberProperties::Estimator() const {
    TFlowEstimator e;
    e.Fibre = ui_->RbFibreglass->isChecked()    ? FibreGlass
              : ui_->RbMineralWool->isChecked() ? FibreMineralWool
              : ui_->RbPolyester->isChecked()   ? FibrePolyester
                                                : -1;
    e.Density = ui_->LeDensityCalculator->text();
    e.FlowResistivity = ui_->LeFlowResistivityCalculator->text();
    return e;
}

void TFmAbsorberProperties::ShowColour() {
    ui_->PnColour->SetColour(form_.Colour());
}

void TFmAbsorberProperties::ColourClicked() {
    if (const std::optional<TColour> c = Prompts.Colour(this, form_.Colour())) {
        form_.PickColour(*c);
        // PickColour changes the form and not the line edit, so the colour's field is refilled
        // from the form.
        binder_->Refill(form_.ColourField());
        ShowColour();
    }
}

// The estimate stays in its own field; the user carries it over by hand.
void TFmAbsorberProperties::CalculateClicked() {
    // The field written here also supplies the estimate's fallback: with no fibre kind chosen, a
    // finite number already in it is the number that comes back, formatted anew.
    ui_->LeFlowResistivityCalculator->setText(
        EstimateFlowResistivityText(Estimator(), env_.Units, env_.Sep));
}

void TFmAbsorberProperties::CloseClicked() {
    // Commits an edit still in progress first; if that fails the dialog stays open and nothing is
    // written.
    if (!binder_->CommitPending()) return;
    const TFacingAbsorberForm::TResult r = form_.Write(absorber_);
    if (!r.Absorber) {
        Prompts.Message(this, r.Error);
        // A field without a bound line edit gives null here, and then the message alone is shown.
        if (QLineEdit* edit = binder_->Edit(r.Field)) edit->setFocus();
        return;
    }
    // Must be set before accept(), because Edit() reads Result() once exec() returns.
    result_ = r.Absorber;
    accept();
}

} // namespace sorvo
