#include "compositereportcommands.h"

#include "compositereport.h"
#include "ctlpdfdialog.h"
#include "pdfnames.h"
#include "printpreview.h"
#include "reportpdf.h"
#include "reportprinting.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace sorvo {

TCompositeReportCommands::TCompositeReportCommands(const TCompositeCalculator& calc,
                                                   const TSession& session,
                                                   TCompositeReportWindow window)
    : calc_(calc), session_(session), window_(std::move(window)),
      printer_(std::make_unique<QPrinter>()) {
    AskPdfName = [](QWidget* parent, const QString& pdfName, const QString& calculationName) {
        return TCtlPDFDialog::Ask(parent, pdfName, calculationName);
    };
    ConfirmOverwrite = [](QWidget* parent, const QString& file) {
        return QMessageBox::question(
                   parent, QCoreApplication::translate("TCompositeReportCommands", "Save and PDF"),
                   QCoreApplication::translate(
                       "TCompositeReportCommands",
                       "%1 already exists and is another calculation. Replace it?")
                       .arg(file)) == QMessageBox::Yes;
    };
    DocumentsFolder = [] {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    };
}

TCompositeReportCommands::~TCompositeReportCommands() = default;

TPaper TCompositeReportCommands::Paper() const {
    if (QPrinterInfo::availablePrinters().isEmpty()) return PaperOfLocale(QLocale::system());
    return PrinterPaper(*printer_);
}

TReportRequest TCompositeReportCommands::Request(int kind) const {
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.Locale = QLocale::system();
    env.ProjectFileName = window_.FileName();
    env.ProgramFolder = QCoreApplication::applicationDirPath();
    TReportRequest request;
    request.Kind = kind;
    request.Paper = Paper();
    request.Composite = std::make_shared<const TCompositeReportInput>(
        CompositeReportInputOf(calc_, session_, env, window_.Autoscale()));
    return request;
}

void TCompositeReportCommands::Run(int choice) {
    switch (choice) {
    case PrintCompositeToPrinter:
        Print();
        break;
    case PrintCompositeToPdf:
        MakePdf();
        break;
    case PrintCompositeToPreview:
        PrintPreview();
        break;
    default:
        break;
    }
}

void TCompositeReportCommands::Print() {
    QString error;
    if (PrintReportWithDialog(window_.Parent, *printer_, Request(PrintCompositeToPrinter), error) &&
        !error.isEmpty())
        window_.ShowMessage(error);
}

void TCompositeReportCommands::PrintPreview() {
    TForm4::Preview(
        window_.Parent, [this] { return Request(PrintCompositeToPreview); }, *printer_);
}

void TCompositeReportCommands::MakePdf() {
    // The PDF goes beside the calculation's file (or into the documents folder).
    const QString calculation = window_.FileName();
    const TPdfDialogChoice choice =
        AskPdfName(window_.Parent, ProposedPdfName(calculation, DocumentsFolder()), calculation);
    if (choice.Action == TPdfDialogChoice::Cancel || choice.PdfName.trimmed().isEmpty()) return;
    if (choice.Action == TPdfDialogChoice::SaveAndPdf) {
        const QString file = WithExtension(choice.PdfName, QStringLiteral("cns"));
        if (OverwritesAnotherProject(file, calculation, QFileInfo::exists(file)) &&
            !ConfirmOverwrite(window_.Parent, file))
            return;
        if (!window_.SaveCalculation(file)) return;
    }
    WritePdf(choice.PdfName);
}

void TCompositeReportCommands::WritePdf(const QString& pdfName) {
    const QString error = WriteReportPdf(pdfName, Request(PrintCompositeToPdf));
    if (!error.isEmpty()) window_.ShowMessage(error);
}

} // namespace sorvo
