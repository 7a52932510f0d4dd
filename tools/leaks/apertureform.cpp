/*
 * Hands the form's widgets and the leak to a TLeakDialogBinding, whose result Edit returns once
 * the modal dialog has ended.
 */
#include "apertureform.h"

#include "ui_apertureform.h"

#include <QEvent>

namespace sorvo {

TApertureform::TApertureform(const TLeakageParameters& leak, TLeakDialogContext context,
                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TApertureform>()) {
    ui_->setupUi(this);
    // Filled after setupUi, which creates the widgets these pointers refer to.
    TLeakDialogControls c;
    c.Position = ui_->Apositionradiogroup;
    c.SettingsButton = ui_->ApertureSettingsSB;
    c.MechelBox = ui_->Amechelbox;
    c.Sealed = ui_->aperturesealedradiogroup;
    c.Mass1Label = ui_->Massonelabel;
    c.Mass1Edit = ui_->massoneedit;
    c.Mass1Unit = ui_->Massoneunitlabel;
    c.Mass2Label = ui_->Masstwolabel;
    c.Mass2Edit = ui_->masstwoedit;
    c.Mass2Unit = ui_->masstwounitlabel;
    c.AbsorberCaption = ui_->apertureabsorptiondescription;
    c.Absorber = ui_->CBApertureabsorber;
    c.Ok = ui_->ApertureOKbtn;
    c.Cancel = ui_->ApertureCancelbtn;
    c.Help = ui_->BbHelp;
    binding_ =
        new TLeakDialogBinding(*this, TLeakDialogKind::Aperture, c, leak, std::move(context));
}

// Defined here because unique_ptr needs the complete form type, from ui_apertureform.h, to delete
// it.
TApertureform::~TApertureform() = default;

std::optional<TLeakageParameters>
TApertureform::Edit(QWidget* parent, const TLeakageParameters& leak, TLeakDialogContext context) {
    TApertureform dialog(leak, std::move(context), parent);
    // The exec code is not looked at: the binding's result alone tells whether there is a leak.
    dialog.exec();
    return dialog.Result();
}

void TApertureform::changeEvent(QEvent* event) {
    // The form's texts are reset first and the binding told after; before the constructor has set
    // binding_, neither happens.
    if (event->type() == QEvent::LanguageChange && binding_ != nullptr) {
        ui_->retranslateUi(this);
        binding_->Retranslated();
    }
    QDialog::changeEvent(event);
}

} // namespace sorvo
