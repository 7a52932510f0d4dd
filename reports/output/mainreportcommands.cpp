#include "mainreportcommands.h"

#include "pdfdialog.h"
#include "pdfnames.h"
#include "printpreview.h"
#include "reportpdf.h"
#include "reportprinting.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace sorvo {

TMainReportCommands::TMainReportCommands(TMainHost& host, TMainReportWindow window)
    : host_(host), window_(std::move(window)), printer_(std::make_unique<QPrinter>()) {
    AskPdfName = [this](QWidget* parent, const QString& pdfName, const QString& projectName) {
        return TPDFDialog::Ask(parent, pdfName, projectName,
                               host_.Session().ReportTexts.FileNameLabel);
    };
    ConfirmOverwrite = [](QWidget* parent, const QString& project) {
        return QMessageBox::question(
                   parent, QCoreApplication::translate("TMainReportCommands", "Save and PDF"),
                   QCoreApplication::translate(
                       "TMainReportCommands",
                       "%1 already exists and is another project. Replace it?")
                       .arg(project)) == QMessageBox::Yes;
    };
    DocumentsFolder = [] {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    };
}

TMainReportCommands::~TMainReportCommands() = default;

TPaper TMainReportCommands::Paper() const {
    if (QPrinterInfo::availablePrinters().isEmpty()) return PaperOfLocale(QLocale::system());
    return PrinterPaper(*printer_);
}

TReportRequest TMainReportCommands::Request(int kind) const {
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.Locale = QLocale::system();
    env.ProjectFileName = window_.ProjectName();
    env.ProgramFolder = QCoreApplication::applicationDirPath();
    TReportRequest request;
    request.Kind = kind;
    request.Paper = Paper();
    request.Main = std::make_shared<const TMainReportInput>(
        MainReportInputOf(host_.Session(), host_.Document(), host_.Output(), window_.Chart(), env));
    return request;
}

bool TMainReportCommands::BringUpToDate() {
    if (!host_.Recalculate()) return false;
    window_.GetHeader();
    return true;
}

void TMainReportCommands::Print() {
    if (!BringUpToDate()) return;
    QString error;
    if (PrintReportWithDialog(window_.Parent, *printer_, Request(PrintMainToPrinter), error,
                              ChoosePrinter) &&
        !error.isEmpty())
        host_.ShowUserMessage({TMessageKind::Error, error});
}

void TMainReportCommands::PrintPreview() {
    if (!BringUpToDate()) return;
    TForm4::Preview(
        window_.Parent, [this] { return Request(PrintMainToPreview); }, *printer_);
}

void TMainReportCommands::PrinterSetup() {
    QPageSetupDialog dialog(printer_.get(), window_.Parent);
    dialog.exec();
}

void TMainReportCommands::MakePdf() {
    if (!BringUpToDate()) return;
    const QString project = window_.ProjectName();
    const TPdfDialogChoice choice =
        AskPdfName(window_.Parent, ProposedPdfName(project, DocumentsFolder()), project);
    if (choice.Action == TPdfDialogChoice::Pdf) WritePdf(choice.PdfName);
    if (choice.Action == TPdfDialogChoice::SaveAndPdf) SaveProjectAndPdf(choice.PdfName);
}

void TMainReportCommands::SaveAndPdf() {
    // The save brings the construction and the header up to date; its dialog asks before
    // it replaces a file. The PDF takes the name chosen now.
    const QString project = window_.SaveProjectAs(host_.Session().Texts.TxtPDFSaveAs);
    if (project.isEmpty()) return;
    WritePdf(WithExtension(project, QStringLiteral("pdf")));
}

void TMainReportCommands::SaveProjectAndPdf(const QString& pdfName) {
    const QString project = SaveAndPdfProjectName(pdfName);
    if (OverwritesAnotherProject(project, window_.ProjectName(), QFileInfo::exists(project)) &&
        !ConfirmOverwrite(window_.Parent, project))
        return;
    if (!window_.SaveProject(project)) return;
    WritePdf(pdfName);
}

void TMainReportCommands::WritePdf(const QString& pdfName) {
    const QString error = WriteReportPdf(pdfName, Request(PrintMainToPdf));
    if (!error.isEmpty()) host_.ShowUserMessage({TMessageKind::Error, error});
}

} // namespace sorvo
