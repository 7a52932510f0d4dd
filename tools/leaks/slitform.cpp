/*
 * The slit dialog as a thin shell: it maps the form's widgets to TLeakDialogControls and leaves
 * the behaviour to a TLeakDialogBinding. Edit runs it modally and returns the binding's result.
 */
#include "slitform.h"

#include "ui_slitform.h"

#include <QEvent>

namespace sorvo {

TSlitform::TSlitform(const TLeakageParameters& leak, TLeakDialogContext context, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSlitform>()) {
    ui_->setupUi(this);
    TLeakDialogControls c;
    c.Position = ui_->Spositionradiogroup;
    c.SettingsButton = ui_->SlitSettingsSB;
    c.MechelBox = ui_->Smechelbox;
    c.Sealed = ui_->Slitsealedradiogroup;
    c.Mass1Label = ui_->Massonelabel;
    c.Mass1Edit = ui_->massoneedit;
    c.Mass1Unit = ui_->Massoneunitlabel;
    c.Mass2Label = ui_->Masstwolabel;
    c.Mass2Edit = ui_->masstwoedit;
    c.Mass2Unit = ui_->masstwounitlabel;
    c.AbsorberCaption = ui_->Slitabsorptiondescription;
    c.Absorber = ui_->CBSlitabsorber;
    c.Ok = ui_->SlitOKbtn;
    c.Cancel = ui_->SlitCancelbtn;
    c.Help = ui_->BbHelp;
    // Comes after setupUi, which creates the widgets the binding reads and connects in its
    // constructor. The dialog owns the binding as its QObject parent, so nothing deletes it here.
    binding_ = new TLeakDialogBinding(*this, TLeakDialogKind::Slit, c, leak, std::move(context));
}

TSlitform::~TSlitform() = default;

std::optional<TLeakageParameters> TSlitform::Edit(QWidget* parent, const TLeakageParameters& leak,
                                                  TLeakDialogContext context) {
    TSlitform dialog(leak, std::move(context), parent);
    dialog.exec();
    // The return value is built before the local dialog is destroyed.
    return dialog.Result();
}

void TSlitform::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && binding_ != nullptr) {
        // retranslateUi goes first: it restores the tooltips that Retranslated then captures and
        // adjusts to the state.
        ui_->retranslateUi(this);
        binding_->Retranslated();
    }
    QDialog::changeEvent(event);
}

} // namespace sorvo
