/*
 * Shows the main report's PDF name dialog: the constructor wires the form to the shared base, and
 * Ask sets the names and the label, runs the dialog and returns the recorded choice.
 */
#include "pdfdialog.h"

#include "pdfnames.h"
#include "refusingfiledialog.h"
#include "ui_pdfdialog.h"

namespace sorvo {

namespace {

// A project's or calculation's file is refused before the replace question.
QString ChoosePdfFile(QWidget* parent, const QString& proposed) {
    TRefusingFileDialog dialog(parent, QString(), ReportFileRefusal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds this suffix to a typed name that has none, so "hall" becomes "hall.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setNameFilter(TPDFDialog::tr("Acrobat file (*.pdf)"));
    dialog.selectFile(proposed);
    // An empty result tells the browse button to keep the name already in the field.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

} // namespace

TPDFDialog::TPDFDialog(QWidget* parent)
    : TPdfNameDialog(parent), ui_(std::make_unique<Ui::TPDFDialog>()) {
    ui_->setupUi(this);
    Wire(ui_->EdFileName, ui_->SpeedButton1, ui_->OKBtn, ui_->SaveandPDF2, ui_->CancelBtn,
         ChoosePdfFile);
}

TPDFDialog::~TPDFDialog() = default;

TPdfDialogChoice TPDFDialog::Ask(QWidget* parent, const QString& pdfName,
                                 const QString& projectName, const QString& fileNameLabel) {
    TPDFDialog dialog(parent);
    dialog.Prepare(pdfName, projectName);
    dialog.SetFileNameLabel(fileNameLabel);
    // Closing the dialog without confirming needs no special case, because Prepare has set the
    // choice to Cancel.
    dialog.exec();
    return dialog.Choice();
}

void TPDFDialog::SetFileNameLabel(const QString& label) {
    // An empty label keeps the text the form was designed with.
    if (!label.isEmpty()) ui_->Label1->setText(label);
}

} // namespace sorvo
