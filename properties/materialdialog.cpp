/*
 * Edits one layer through a form that decides which fields apply, for an ordinary construction or
 * for glazing. The binder carries the typed fields, while the stiffness choice, core list,
 * thickness arrows and colour button change the form directly and then refill the edits they
 * affect. ShowDerived follows any field change to renew the texts and the colour sample that
 * depend on the fields. OK writes the form onto the layer the dialog was opened with.
 */
#include "materialdialog.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include "constructionedits.h"
#include "fieldbinder.h"
#include "ui_materialdialog.h"

#include <QButtonGroup>
#include <QSignalBlocker>

namespace sorvo {

TFmMaterial::TFmMaterial(const TLayerRecord& layer, bool glazing,
                         const std::vector<TLayerRecord>& cores, const TDialogEnv& env,
                         int stiffness, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmMaterial>()), layer_(layer), cores_(cores),
      env_(env), form_(layer, glazing, env.Units, env.Sep, stiffness) {
    ui_->setupUi(this);
    // The Help button opens the dialog's topic of the help.
    ui_->HelpBtn->setEnabled(static_cast<bool>(env.ShowHelp));
    connect(ui_->HelpBtn, &QPushButton::clicked, this, [this] {
        if (env_.ShowHelp) env_.ShowHelp(this);
    });
    binder_ = new TFieldBinder(
        form_.Fields(), [this](int field) { return form_.Refusal(field); },
        [this](const QString& text) { Prompts.Message(this, text); }, this);
    // Each field binds the line edit its row names.
    const TLayerFields& fields = form_.LayerFields();
    // A field keeps its number f in the form and in the binder, which lets OkClicked find the edit
    // of a field that Write rejects. A row whose edit is not found in the dialog is left unbound.
    for (int f = 0; f < fields.Count(); ++f)
        if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(fields.Row(f).Layer.Edit)))
            binder_->Bind(f, edit);
    // Runs at every key as well as on leaving a field, so ShowDerived has to cope with half-typed
    // numbers.
    connect(binder_, &TFieldBinder::fieldsChanged, this, [this] { ShowDerived(); });

    auto* stiffnessGroup = new QButtonGroup(this);
    // The button ids are the stiffness constants themselves, so the id of a clicked button can go
    // to StiffnessChosen as it is.
    stiffnessGroup->addButton(ui_->RbModulus, StiffnessByModulus);
    stiffnessGroup->addButton(ui_->RbFcm, StiffnessByFcm);
    connect(stiffnessGroup, &QButtonGroup::idClicked, this,
            [this](int id) { StiffnessChosen(id); });
    connect(ui_->SbCalcStiffness, &QToolButton::clicked, this, [this] { ConvertClicked(); });

    {
        const QSignalBlocker block(ui_->CbGlazingCoreType);
        for (const TLayerRecord& core : cores_)
            ui_->CbGlazingCoreType->addItem(QString::fromStdString(core.Name.str()));
        // findText gives -1 when no listed core has the layer's core name, and the box then shows
        // no selection. The form keeps the layer's own core in that case, because CorePicked runs
        // only when the user picks an entry.
        ui_->CbGlazingCoreType->setCurrentIndex(
            ui_->CbGlazingCoreType->findText(QString::fromStdString(layer.Core.Name.str())));
    }
    connect(ui_->CbGlazingCoreType, &QComboBox::activated, this,
            [this](int index) { CorePicked(index); });
    // The up-down's arrows are its only user action; the program sets it with signals blocked.
    connect(ui_->UpDownCoreThickness, &QSpinBox::valueChanged, this,
            [this](int step) { StepChanged(step); });
    connect(ui_->BbSelectColour, &QPushButton::clicked, this, [this] { ColourClicked(); });
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // ApplyLayout decides what is visible and most of what is enabled; StiffnessChosen then sets
    // the modulus and fc.m edits. It is given the form's own entry, so the radio buttons start out
    // in step with the form.
    ApplyTexts();
    ApplyLayout();
    StiffnessChosen(form_.Stiffness());
    ShowDerived();
}

TFmMaterial::~TFmMaterial() = default;

std::optional<TLayerRecord> TFmMaterial::Edit(QWidget* parent, const TLayerRecord& layer,
                                              bool glazing, const std::vector<TLayerRecord>& cores,
                                              const TDialogEnv& env, int& stiffness) {
    TFmMaterial dialog(layer, glazing, cores, env, stiffness, parent);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The stiffness choice goes back to the caller even after Cancel, unlike the layer, which is
    // returned on OK only.
    stiffness = dialog.Stiffness();
    return ok ? dialog.Result() : std::nullopt;
}

void TFmMaterial::ApplyTexts() {
    const TUiTexts& T = env_.Texts;
    const TUnitSystem& u = env_.Units;
    const QString thickness = QString::fromStdString(u.ThicknessLabel);
    const QString density = QString::fromStdString(u.DensityLabel);
    setWindowTitle(T.Shared->TxtMaterialProperties);
    ui_->OKBtn->setText(T.Shared->TxtOK);
    ui_->CancelBtn->setText(T.Shared->TxtCancel);
    ui_->LblDensity->setText(T.Shared->TxtDensityText + density);
    ui_->RbModulus->setText(T.Shared->TxtYoungsModulus + QString::fromStdString(u.ModulusLabel));
    // This label takes the place of the radio button in the glazing view, so it copies the
    // finished text, unit included.
    ui_->StModulus->setText(ui_->RbModulus->text());
    ui_->RbFcm->setText(QString::fromStdString(u.FcMLabel));
    ui_->LbFcm2->setText(QString::fromStdString(u.FcMLabel));
    ui_->LbDamping->setText(T.Shared->TxtDamping);
    ui_->LbThickness->setText(T.Shared->TxtThickness + thickness);
    ui_->LbCoreThickness->setText(tr("Core thickness ") + thickness);
    ui_->LbCoreDensity->setText(tr("Core density") + density);
    ui_->StMaterialSort->setText(T.Properties->TxtMaterialType + QStringLiteral(" =  ") +
                                 MatTypeCaption(static_cast<std::uint8_t>(form_.Kind())));
    const bool glazing = form_.Layout().Glazing;
    ui_->LbSkin1->setText(glazing ? tr("Layer 1") : T.Shared->TxtSideA);
    ui_->LbSkin2->setText(glazing ? tr("Layer 2") : T.Shared->TxtSideB);
}

void TFmMaterial::ApplyLayout() {
    // Two separate questions shape the dialog: glazing or an ordinary construction, and which
    // groups of fields the layer has. A widget that depends on both, such as Edfcm2, needs both
    // conditions in one setVisible call, as a later call would override an earlier one.
    const TMaterialLayout& l = form_.Layout();
    const bool ordinary = !l.Glazing;
    // The view of a construction kind.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->StMaterialSort, ui_->RbModulus, ui_->RbFcm, ui_->Edfcm, ui_->SbCalcStiffness,
             ui_->LbColour, ui_->EdColour, ui_->PnColour, ui_->BbSelectColour})
        w->setVisible(ordinary);
    ui_->RGStiffness->setTitle(ordinary ? tr("Stiffness") : QString());
    ui_->StModulus->setVisible(l.Glazing);
    ui_->UpDownCoreThickness->setVisible(l.Glazing);
    ui_->CbGlazingCoreType->setVisible(l.Glazing);
    // In the glazing view these material values cannot be typed; the user picks a core from the
    // list instead.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->TxtDensity, ui_->EdDensity2, ui_->LblDensity, ui_->LeDamping, ui_->EdEta2,
             ui_->LeEtaCore, ui_->LeCoreDensity, ui_->LeCoreModulus})
        w->setEnabled(ordinary);
    // Thickness has its own flag, since the layout can allow or forbid it apart from the other
    // material fields.
    ui_->LeThickness->setEnabled(l.SkinsEditable);
    ui_->LeSkinT2->setEnabled(l.SkinsEditable);
    // The fields of the layer's kind.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->LbSkin1, ui_->LbSkin2, ui_->EdDensity2, ui_->EdEta2,
                                         ui_->LbThickness, ui_->LeThickness, ui_->LeSkinT2})
        w->setVisible(l.Skins);
    ui_->LbFcm2->setVisible(l.Skins && ordinary);
    ui_->Edfcm2->setVisible(l.Skins && ordinary);
    ui_->LbOrthoRatio->setVisible(l.Ortho);
    ui_->LeOrthoRatio->setVisible(l.Ortho);
    ui_->GbCoreProperties->setVisible(l.Core);
    ui_->LbPlateau->setVisible(l.Plateau);
    ui_->LePlateau->setVisible(l.Plateau);
    ui_->Lbfdil->setVisible(l.Plateau);
    // valueChanged is already connected, so without the block showing the current step would run
    // StepChanged and alter the layer merely by opening the dialog.
    const QSignalBlocker block(ui_->UpDownCoreThickness);
    ui_->UpDownCoreThickness->setValue(form_.InterlayerStep());
}

void TFmMaterial::ShowDerived() {
    ui_->StCoreName->setText(form_.CoreName());
    ui_->Lbfdil->setText(form_.DilatationText());
    // While the colour field is empty or half typed TryRead gives nothing, and the sample shows 0,
    // which is black.
    ui_->PnColour->SetColour(
        static_cast<TColour>(form_.Fields().TryRead(form_.ColourField()).value_or(0)));
}

// The modulus and fc.m fields follow the stiffness entry at every showing.
void TFmMaterial::StiffnessChosen(int entry) {
    form_.ChooseStiffness(entry);
    // The form is asked again instead of relying on entry, so the buttons and edits show the
    // choice it actually holds.
    const bool byModulus = form_.Stiffness() == StiffnessByModulus;
    {
        const QSignalBlocker a(ui_->RbModulus), b(ui_->RbFcm);
        ui_->RbModulus->setChecked(byModulus);
        ui_->RbFcm->setChecked(!byModulus);
    }
    const bool ordinary = !form_.Layout().Glazing;
    // An ordinary construction has exactly one of the two edits enabled: with StiffnessByFcm
    // chosen, the modulus is locked and fc.m is open. In glazing both are locked.
    ui_->EdModulus->setEnabled(ordinary && byModulus);
    ui_->Edfcm->setEnabled(ordinary && !byModulus);
}

void TFmMaterial::ConvertClicked() {
    // The conversion must start from checked values. After a refusal the binder has already shown
    // the reason, so nothing more is said here.
    if (!binder_->CommitPending()) return;
    const std::optional<QString> message = form_.ConvertStiffness();
    // Refilled whether or not there is a message, so the edits match the form before the box
    // opens.
    binder_->Refill();
    ShowDerived();
    if (message) Prompts.Message(this, *message);
}

void TFmMaterial::CorePicked(int index) {
    // The list was filled from cores_ in order, so the index fits both. The test turns away -1,
    // the combo box's value for no entry.
    if (index < 0 || index >= static_cast<int>(cores_.size())) return;
    form_.PickCore(cores_[static_cast<size_t>(index)]);
    binder_->Refill();
    // The step is brought in line with the picked core. Unblocked, a changed value would run
    // StepChanged and apply a step on top of the thickness just taken from the core.
    const QSignalBlocker block(ui_->UpDownCoreThickness);
    ui_->UpDownCoreThickness->setValue(form_.InterlayerStep());
    ShowDerived();
}

void TFmMaterial::StepChanged(int step) {
    form_.StepInterlayer(step);
    // Just the core thickness is refilled, so text the user is still typing in another field stays
    // as it is.
    binder_->Refill(form_.CoreThicknessField());
    ShowDerived();
}

void TFmMaterial::ColourClicked() {
    const int colour = form_.ColourField();
    const TColour current = static_cast<TColour>(form_.Fields().TryRead(colour).value_or(0));
    // Cancel gives nothing and leaves the colour field as it was.
    if (const std::optional<TColour> chosen = Prompts.Colour(this, current)) {
        // Put changes the form behind the binder's back, so the edit and the sample are both
        // renewed by hand.
        form_.Fields().Put(colour, *chosen);
        binder_->Refill(colour);
        ShowDerived();
    }
}

void TFmMaterial::OkClicked() {
    // Stops on a refused field, so the user sees the restored value before deciding on OK again.
    if (!binder_->CommitPending()) return;
    // layer_ is still the layer as it was passed in, since the dialog's edits live in the form
    // until this point.
    const TMaterialForm::TResult r = form_.Write(layer_);
    if (!r.Layer) {
        Prompts.Message(this, r.Error);
        // Edit gives null for a number that no edit is bound to; the message is then shown without
        // moving the focus.
        if (QLineEdit* edit = binder_->Edit(r.Field)) edit->setFocus();
        return;
    }
    // Set before accept, because the static Edit reads the result as soon as exec returns.
    result_ = r.Layer;
    accept();
}

} // namespace sorvo
