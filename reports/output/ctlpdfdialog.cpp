#include "ctlpdfdialog.h"

#include "ui_ctlpdfdialog.h"

#include <QFileDialog>

namespace sorvo {

namespace {

// The composite's save dialog has no filter.
QString ChooseFile(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(proposed);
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
    dialog.exec();
    return dialog.Choice();
}

} // namespace sorvo
