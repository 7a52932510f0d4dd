#include "pdfdialog.h"

#include "pdfnames.h"
#include "ui_pdfdialog.h"

#include <QFileDialog>

namespace sorvo {

namespace {

QString ChooseSaveFile(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setNameFilter(TPDFDialog::tr("Acrobat file (*.pdf)"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

} // namespace

TPDFDialog::TPDFDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TPDFDialog>()), chooser_(ChooseSaveFile) {
    ui_->setupUi(this);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TPDFDialog::Browse);
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { Finish(TPdfDialogChoice::Pdf); });
    connect(ui_->SaveandPDF2, &QPushButton::clicked, this,
            [this] { Finish(TPdfDialogChoice::SaveAndPdf); });
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A PDF needs a name: without one there is nothing to confirm.
    connect(ui_->EdFileName, &QLineEdit::textChanged, this, [this](const QString& text) {
        const bool named = !text.trimmed().isEmpty();
        ui_->OKBtn->setEnabled(named);
        ui_->SaveandPDF2->setEnabled(named);
    });
}

TPDFDialog::~TPDFDialog() = default;

TPdfDialogChoice TPDFDialog::Ask(QWidget* parent, const QString& pdfName,
                                 const QString& projectName, const QString& fileNameLabel) {
    TPDFDialog dialog(parent);
    dialog.Prepare(pdfName, projectName, fileNameLabel);
    dialog.exec();
    return dialog.Choice();
}

void TPDFDialog::Prepare(const QString& pdfName, const QString& projectName,
                         const QString& fileNameLabel) {
    ui_->EdFileName->setText(pdfName);
    if (!fileNameLabel.isEmpty()) ui_->Label1->setText(fileNameLabel);
    projectName_ = projectName;
    choice_ = {};
}

void TPDFDialog::Browse() {
    const QString chosen = chooser_(this, WithExtension(projectName_, QStringLiteral("pdf")));
    if (!chosen.isEmpty()) ui_->EdFileName->setText(chosen);
}

void TPDFDialog::Finish(TPdfDialogChoice::TAction action) {
    const QString name = ui_->EdFileName->text().trimmed();
    if (name.isEmpty()) return;
    choice_ = {action, name};
    accept();
}

} // namespace sorvo
