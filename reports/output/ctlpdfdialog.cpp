/*
 * Shows the composite report's PDF name dialog: the constructor hands the form's controls to the
 * shared base, and Ask fills the dialog, runs it and returns the choice the base recorded.
 */
#include "ctlpdfdialog.h"

#include "pdfnames.h"
#include "refusingfiledialog.h"
#include "ui_ctlpdfdialog.h"

namespace sorvo {

namespace {

// The composite's save dialog has no filter. A project's or calculation's file is refused
// before the replace question.
QString ChooseFile(QWidget* parent, const QString& proposed) {
    TRefusingFileDialog dialog(parent, QString(), ReportFileRefusal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(proposed);
    // Cancelling and accepting without a file both give an empty string, which leaves the name
    // field as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

} // namespace

TCtlPDFDialog::TCtlPDFDialog(QWidget* parent)
    : TPdfNameDialog(parent), ui_(std::make_unique<Ui::TCtlPDFDialog>()) {
    ui_->setupUi(this);
    Wire(ui_->EdCTLFileName, ui_->SpeedButton1, ui_->OKBtn, ui_->SaveandPDF2, ui_->CancelBtn,
         ChooseFile);
}

TCtlPDFDialog::~TCtlPDFDialog() = default;

TPdfDialogChoice TCtlPDFDialog::Ask(QWidget* parent, const QString& pdfName,
                                    const QString& calculationName) {
    TCtlPDFDialog dialog(parent);
    dialog.Prepare(pdfName, calculationName);
    // The result of exec is not needed: Prepare set the choice to Cancel, and only a confirmed
    // name changes it.
    dialog.exec();
    return dialog.Choice();
}

} // namespace sorvo
