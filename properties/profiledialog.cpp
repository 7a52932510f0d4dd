/*
 * Edits a layer's profile as a flat, corrugated or trapezoidal sheet and shows two critical
 * frequencies that follow the input. Typed text goes through the binder into the form, which
 * calculates, and ShowResults copies the form's texts to the labels. Picking a standard profile
 * runs the other way: the form takes it first, then the edits and shape buttons are brought into
 * line. OK calculates once more and does not close while that gives a message. The profile list is
 * held by reference, so it must outlive the dialog.
 */
#include "profiledialog.h"
#include "uitexts_shared.h"

#include "fieldbinder.h"
#include "ui_profiledialog.h"

#include <QSignalBlocker>

namespace sorvo {

TFmProfile::TFmProfile(const TLayerRecord& layer, bool useLamWindle,
                       const std::vector<TProfileEntry>& profiles, const TDialogEnv& env,
                       QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmProfile>()), profiles_(profiles), env_(env),
      form_(layer, useLamWindle, env.Units, env.Sep) {
    ui_->setupUi(this);
    const TUiTexts& T = env.Texts;
    ui_->OKBtn->setText(T.Shared->TxtOK);
    ui_->CancelBtn->setText(T.Shared->TxtCancel);
    ui_->BbCalculate->setText(T.Shared->TxtCalculate);
    // The Help button opens the dialog's topic of the help.
    ui_->HelpBtn->setEnabled(static_cast<bool>(env.ShowHelp));
    // The handler reads the member env_, since the parameter env is only a reference and the click
    // comes after the constructor has returned.
    connect(ui_->HelpBtn, &QPushButton::clicked, this, [this] {
        if (env_.ShowHelp) env_.ShowHelp(this);
    });
    ui_->RbFlat->setText(T.Shared->TxtFlat);
    ui_->RbCorrugations->setText(T.Shared->TxtCorrugations);
    ui_->RbTrapezoidal->setText(T.Shared->TxtTrapezoidal);
    ui_->GbCorrugations->setTitle(T.Shared->TxtCorrugations);
    ui_->GbTrapezoid->setTitle(T.Shared->TxtTrapezoidal);
    ui_->ImageCorrugations->SetShape(TProfileSketch::TShape::Corrugations);
    const QString unit = QString::fromStdString(env.Units.ThicknessLabel);
    for (QLabel* l : {ui_->Label1, ui_->Label2, ui_->LbRibWidthUnit, ui_->LbRibPeriodUnit,
                      ui_->LbRibHeightUnit, ui_->LbRibValleyUnit})
        l->setText(unit);

    // The bind loop below looks each edit up by the object name the form gives for the field; a
    // name without a matching QLineEdit leaves that field unbound.
    binder_ = new TFieldBinder(
        form_.Fields(), [this](int field) { return form_.Refusal(field); },
        [this](const QString& text) { Prompts.Message(this, text); }, this);
    // Each field binds the line edit its row names on its page.
    for (int f = 0; f < form_.Fields().Count(); ++f)
        if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(form_.Edit(f))))
            binder_->Bind(f, edit);
    // The frequencies follow the fields as they are typed.
    connect(binder_, &TFieldBinder::fieldsChanged, this, [this] {
        // The message Calculate may return is dropped here, so a half-typed number does not raise
        // a box. The Calculate button, a click on a shape and OK do show it.
        form_.Calculate();
        ShowResults();
    });

    // The standard profiles; the layer's own is shown selected, or its name when the list has
    // no such profile. User entries are blue.
    {
        // An empty combo box makes the first item added to it current, so the index is set
        // explicitly once the list is filled.
        const QSignalBlocker block(ui_->CbProfile);
        for (const TProfileEntry& p : profiles_) {
            ui_->CbProfile->addItem(QString::fromStdString(p.Name.str()));
            if (p.Custom)
                ui_->CbProfile->setItemData(ui_->CbProfile->count() - 1, QColor(Qt::blue),
                                            Qt::ForegroundRole);
        }
        const QString own = QString::fromStdString(layer.Profile.Name.str());
        ui_->CbProfile->setPlaceholderText(own);
        // findText gives -1 for a name that is not in the list, and the placeholder is visible
        // only at index -1. An empty name goes straight to -1, so it cannot match an entry whose
        // name is empty too.
        ui_->CbProfile->setCurrentIndex(own.isEmpty() ? -1 : ui_->CbProfile->findText(own));
    }
    // activated comes only from the user's choice, and also when the current entry is chosen
    // again, so a profile can be applied afresh after its fields were changed.
    connect(ui_->CbProfile, &QComboBox::activated, this, [this](int i) { ProfilePicked(i); });
    connect(ui_->RbFlat, &QRadioButton::clicked, this,
            [this] { ShapeClicked(TProfileShape::Flat); });
    connect(ui_->RbCorrugations, &QRadioButton::clicked, this,
            [this] { ShapeClicked(TProfileShape::Corrugations); });
    connect(ui_->RbTrapezoidal, &QRadioButton::clicked, this,
            [this] { ShapeClicked(TProfileShape::Trapezoidal); });
    connect(ui_->CbLamWindle, &QCheckBox::clicked, this, [this](bool on) {
        form_.SetUseLamWindle(on);
        form_.Calculate();
        ShowResults();
    });
    connect(ui_->BbCalculate, &QPushButton::clicked, this, [this] { CalculateClicked(); });
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    {
        const QSignalBlocker block(ui_->CbLamWindle);
        ui_->CbLamWindle->setChecked(form_.UseLamWindle());
    }
    ShowShape();
    ShowResults();
}

TFmProfile::~TFmProfile() = default;

std::optional<TProfileValue> TFmProfile::Edit(QWidget* parent, const TLayerRecord& layer,
                                              bool useLamWindle,
                                              const std::vector<TProfileEntry>& profiles,
                                              const TDialogEnv& env) {
    TFmProfile dialog(layer, useLamWindle, profiles, env, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
}

// An orthotropic or sandwich layer has no shape until the user chooses one.
void TFmProfile::ShowShape() {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted during the update. This lets all three end up off when the form's shape matches none
    // of them; with Corrugations they become off, on, off.
    QRadioButton* buttons[] = {ui_->RbFlat, ui_->RbCorrugations, ui_->RbTrapezoidal};
    const TProfileShape shapes[] = {TProfileShape::Flat, TProfileShape::Corrugations,
                                    TProfileShape::Trapezoidal};
    for (QRadioButton* b : buttons) b->setAutoExclusive(false);
    for (int k = 0; k < 3; ++k) {
        const QSignalBlocker block(buttons[k]);
        buttons[k]->setChecked(form_.Shape() == shapes[k]);
    }
    for (QRadioButton* b : buttons) b->setAutoExclusive(true);
}

void TFmProfile::ShowResults() {
    ui_->TxtFc1->setText(form_.Fc1Text());
    ui_->TxtFc2->setText(form_.Fc2Text());
    ui_->LbLcLw->setText(form_.RatioText());
    ui_->LbAlgorithm->setText(form_.ModelText());
}

void TFmProfile::ShapeClicked(TProfileShape shape) {
    // The form must have the new shape before the calculation, which runs as if the button had
    // been pressed, message included.
    form_.ChooseShape(shape);
    CalculateClicked();
}

void TFmProfile::ProfilePicked(int index) {
    // The combo box was filled from profiles_ in order, so item 2 is profiles_[2].
    if (index < 0 || index >= static_cast<int>(profiles_.size())) return;
    form_.PickProfile(profiles_[static_cast<size_t>(index)]);
    binder_->Refill();
    ShowShape();
    ShowResults();
}

void TFmProfile::CalculateClicked() {
    // The pending edit is committed first so that the calculation can take it in. The labels are
    // refreshed before the message, so they are already up to date behind the box.
    binder_->CommitPending();
    const std::optional<QString> message = form_.Calculate();
    ShowResults();
    if (message) Prompts.Message(this, *message);
}

void TFmProfile::OkClicked() {
    binder_->CommitPending();
    // Two things can hold the dialog open: a message from Calculate, then an empty Value from
    // Write. result_ is set only past both, so a refused OK leaves no result behind.
    if (const std::optional<QString> message = form_.Calculate()) {
        ShowResults();
        Prompts.Message(this, *message);
        return;
    }
    const TProfileForm::TResult r = form_.Write();
    if (!r.Value) {
        Prompts.Message(this, r.Error);
        return;
    }
    result_ = r.Value;
    accept();
}

} // namespace sorvo
