/*
 * Runs the controls of a leak dialog: fills them from leak_, switches them between active and
 * grey, and turns them back into a leak on OK. The constructor keeps the form's hints, then Fill
 * sets the values and ends in ShowStates, which runs again after a change of the seal, a visit to
 * the settings or a new translation. OkClicked hands the texts, edit flags and picked absorber to
 * AcceptLeakDialog; an outcome it accepts goes to result_ and closes the dialog.
 */
#include "leakdialogbinding.h"

#include "radiogroup.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace sorvo {

// The dialog is the QObject parent, so it deletes the binding; dialog_ is a plain reference and
// relies on that lifetime.
TLeakDialogBinding::TLeakDialogBinding(QDialog& dialog, TLeakDialogKind kind,
                                       const TLeakDialogControls& controls,
                                       const TLeakageParameters& leak, TLeakDialogContext context)
    : QObject(&dialog), dialog_(dialog), kind_(kind), c_(controls), leak_(leak),
      context_(std::move(context)) {
    position_ = new TRadioGroup(c_.Position);
    sealed_ = new TRadioGroup(c_.Sealed);
    // Must come before Fill: its ShowStates blanks tooltips that do not suit the state, and a hint
    // read after that could be empty.
    CaptureHints();
    Fill();
    connect(sealed_, &TRadioGroup::activated, this, [this] { ShowStates(); });
    // QComboBox emits activated for the user's choice, not for setCurrentIndex, so an index here
    // means a deliberate pick, even of the item already shown.
    connect(c_.Absorber, &QComboBox::activated, this,
            [this](int index) { absorberPicked_ = index; });
    connect(c_.Ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(c_.Cancel, &QPushButton::clicked, &dialog_, &QDialog::reject);
    c_.Help->setEnabled(static_cast<bool>(context_.ShowHelp));
    connect(c_.Help, &QPushButton::clicked, this, [this] {
        if (context_.ShowHelp) context_.ShowHelp(&dialog_);
    });
    c_.SettingsButton->setEnabled(static_cast<bool>(context_.OpenLeakSettings));
    connect(c_.SettingsButton, &QToolButton::clicked, this, [this] { SettingsClicked(); });
}

void TLeakDialogBinding::CaptureHints() {
    boxHint_ = c_.MechelBox->toolTip();
    mass1Hint_ = c_.Mass1Edit->toolTip();
    mass2Hint_ = c_.Mass2Edit->toolTip();
}

// Call it after retranslateUi has put the form's tooltips back; CaptureHints would otherwise read
// the ones ShowStates had blanked and lose those hints.
void TLeakDialogBinding::Retranslated() {
    CaptureHints();
    c_.AbsorberCaption->setText(context_.CavityAbsorptionText);
    ShowStates();
}

void TLeakDialogBinding::Fill() {
    const TLeakDialogView v =
        LeakDialogView(kind_, leak_, context_.Absorbers, context_.Units, context_.DecimalSeparator);
    c_.Mass1Unit->setText(v.MassUnitText);
    c_.Mass2Unit->setText(v.MassUnitText);
    c_.AbsorberCaption->setText(context_.CavityAbsorptionText);
    {
        const QSignalBlocker block(c_.Absorber);
        c_.Absorber->clear();
        c_.Absorber->addItems(v.AbsorberNames);
        // Qt shows the placeholder while the current index is -1, so a stored absorber without a
        // row in the list can still be seen by name.
        c_.Absorber->setPlaceholderText(v.StoredAbsorberName);
        c_.Absorber->setCurrentIndex(v.AbsorberIndex);
    }
    // Stays -1 until the user picks, which lets OkClicked tell an untouched box from a choice.
    absorberPicked_ = -1;
    for (auto [edit, text] : {std::pair{c_.Mass1Edit, v.Mass1Text}, {c_.Mass2Edit, v.Mass2Text}}) {
        const QSignalBlocker block(edit);
        edit->setText(text);
        // OkClicked passes this flag on as Mass1Edited or Mass2Edited, so text filled in here must
        // not count as typed.
        edit->setModified(false);
    }
    position_->SetItem(v.PositionItem);
    sealed_->SetItem(v.Sealed ? 0 : 1);
    ShowStates();
}

void TLeakDialogBinding::ShowStates() {
    // Worked out from leak_ at each call, so a model changed in the settings takes effect at once.
    const bool mechel = LeakModelOf(kind_, leak_) == LeakModelMechel;
    const TLeakControlStates s = LeakControlStates(kind_, mechel, sealed_->Item() == 0);
    // The box stays enabled so that its hint can tell how to choose the Mechel model; its
    // caption is grey while the model is not chosen.
    if (s.MechelActive) {
        c_.MechelBox->setStyleSheet(QString());
    } else {
        const QColor grey = dialog_.palette().color(QPalette::Disabled, QPalette::WindowText);
        c_.MechelBox->setStyleSheet(
            QStringLiteral("QGroupBox::title { color: %1; }").arg(grey.name()));
    }
    // The box hint shows while the Mechel part is inactive; the mass hints below work the other
    // way round and show while the masses can be edited.
    c_.MechelBox->setToolTip(s.MechelActive ? QString() : boxHint_);
    c_.Sealed->setEnabled(s.SealedEnabled);
    for (QWidget* w : {static_cast<QWidget*>(c_.Mass1Label), static_cast<QWidget*>(c_.Mass1Edit),
                       static_cast<QWidget*>(c_.Mass1Unit), static_cast<QWidget*>(c_.Mass2Label),
                       static_cast<QWidget*>(c_.Mass2Edit), static_cast<QWidget*>(c_.Mass2Unit)})
        w->setEnabled(s.MassesEnabled);
    c_.Mass1Label->setToolTip(s.MassesEnabled ? mass1Hint_ : QString());
    c_.Mass1Edit->setToolTip(s.MassesEnabled ? mass1Hint_ : QString());
    c_.Mass2Label->setToolTip(s.MassesEnabled ? mass2Hint_ : QString());
    c_.Mass2Edit->setToolTip(s.MassesEnabled ? mass2Hint_ : QString());
    c_.AbsorberCaption->setEnabled(s.AbsorberEnabled);
    c_.Absorber->setEnabled(s.AbsorberEnabled);
    c_.AbsorberCaption->setVisible(s.AbsorberVisible);
    c_.Absorber->setVisible(s.AbsorberVisible);
}

void TLeakDialogBinding::OkClicked() {
    TLeakDialogInput in;
    in.PositionItem = position_->Item();
    // The sealed group shows one of its two items whatever the stored flag.
    in.Sealed = sealed_->Item() == 0;
    in.Mass1Text = c_.Mass1Edit->text();
    in.Mass2Text = c_.Mass2Edit->text();
    in.Mass1Edited = c_.Mass1Edit->isModified();
    in.Mass2Edited = c_.Mass2Edit->isModified();
    in.AbsorberIndex = absorberPicked_;
    const TLeakDialogOutcome out = AcceptLeakDialog(kind_, leak_, in, context_.Absorbers,
                                                    context_.Units, context_.DecimalSeparator);
    // A refusal leaves the dialog open with the input untouched and result_ still empty, so the
    // user can correct it.
    if (!out.Accepted) {
        if (context_.ShowMessage)
            context_.ShowMessage(&dialog_, out.Error);
        else
            QMessageBox::warning(&dialog_, dialog_.windowTitle(), out.Error);
        return;
    }
    // Set before accept, so the result is in place when the dialog's exec returns.
    result_ = out.Leak;
    dialog_.accept();
}

void TLeakDialogBinding::SettingsClicked() {
    // Calling an empty std::function would throw.
    if (!context_.OpenLeakSettings) return;
    // The settings may have changed the model; what the user typed here stays.
    leak_ = context_.OpenLeakSettings();
    // Not Fill, which would overwrite the typed masses and forget the picked absorber.
    ShowStates();
}

} // namespace sorvo
