/*
 * Makes the main report from the host's session, document and output together with the window's
 * chart, and sends it to the printer, the preview or a PDF. Print, PrintPreview and MakePdf first
 * pass through BringUpToDate, so that Request, which does not calculate, finds current results.
 * SaveAndPdf leaves that work to the window's save command and checks only that there is a result.
 * The PDF routes settle the file's name before WritePdf builds the request and writes it.
 */
#include "mainreportcommands.h"
#include "uitexts_reportpages.h"

#include "pdfdialog.h"
#include "pdfnames.h"
#include "reportpdf.h"

#include <QCoreApplication>
#include <QPageSetupDialog>

namespace sorvo {

TMainReportCommands::TMainReportCommands(TMainHost& host, TMainReportWindow window)
    : host_(host), window_(std::move(window)) {
    // The label is read from the session at each call, so the dialog shows the report texts as
    // they are then.
    AskPdfName = [this](QWidget* parent, const QString& pdfName, const QString& projectName) {
        return TPDFDialog::Ask(parent, pdfName, projectName,
                               host_.Session().ReportTexts.FileNameLabel);
    };
    ConfirmOverwrite = [](QWidget* parent, const QString& project) {
        return AskReplace(
            parent, QCoreApplication::translate("TMainReportCommands", "Save and PDF"),
            QCoreApplication::translate("TMainReportCommands",
                                        "%1 already exists and is another project. Replace it?")
                .arg(project));
    };
}

TMainReportCommands::~TMainReportCommands() = default;

TReportRequest TMainReportCommands::Request(int kind) const {
    const TReportEnvironment env = Environment(window_.ProjectName());
    TReportRequest request;
    request.Kind = kind;
    request.Paper = Paper();
    request.Main = std::make_shared<const TMainReportInput>(
        MainReportInputOf(host_.Session(), host_.Document(), host_.Output(), window_.Chart(), env));
    return request;
}

// The order matters: the calculation runs first, its result is checked next, and the header is
// taken over only when there is something to report.
bool TMainReportCommands::BringUpToDate() {
    if (!host_.Recalculate() || !HasResultToReport()) return false;
    window_.GetHeader();
    return true;
}

bool TMainReportCommands::HasResultToReport() {
    const TResultSummary result = host_.CurrentResult();
    if (result.HasResult) return true;
    // The calculation that just ran said why in its own message: once is enough.
    if (result.NoResultReasonShown) return false;
    host_.ShowUserMessage({TMessageKind::Information,
                           QCoreApplication::translate(
                               "TMainReportCommands", "There is no report of this construction: %1")
                               .arg(result.NoResultReason)});
    return false;
}

void TMainReportCommands::Print() {
    if (!BringUpToDate()) return;
    const QString error = PrintWithDialog(window_.Parent, Request(PrintMainToPrinter));
    if (!error.isEmpty()) host_.ShowUserMessage({TMessageKind::Error, error});
}

void TMainReportCommands::PrintPreview() {
    if (!BringUpToDate()) return;
    // The calculation runs once, before the preview opens. The function given to the preview only
    // builds a request from the state it finds.
    Preview(window_.Parent, [this] { return Request(PrintMainToPreview); });
}

void TMainReportCommands::PrinterSetup() {
    // The dialog works on the printer object itself, so accepted settings need no copying back.
    QPageSetupDialog dialog(&Printer(), window_.Parent);
    dialog.exec();
}

void TMainReportCommands::MakePdf() {
    if (!BringUpToDate()) return;
    const QString project = window_.ProjectName();
    const TPdfDialogChoice choice =
        AskPdfName(window_.Parent, ProposedPdfName(project, DocumentsFolder()), project);
    if (choice.Action == TPdfDialogChoice::Cancel) return;
    // The PDF's name is settled before anything is saved or written.
    const QString pdf = CheckedPdfPath(choice.PdfName);
    if (pdf.isEmpty()) return;
    // Plain PDF output leaves the project's file alone. At most one of these two branches runs, as
    // the action holds a single value.
    if (choice.Action == TPdfDialogChoice::Pdf) WritePdf(pdf);
    if (choice.Action == TPdfDialogChoice::SaveAndPdf) SaveProjectAndPdf(pdf);
}

QString TMainReportCommands::CheckedPdfPath(const QString& name) {
    QString refusal;
    const QString pdf = PdfPath(window_.Parent, name, refusal);
    if (!refusal.isEmpty()) host_.ShowUserMessage({TMessageKind::Error, refusal});
    return pdf;
}

void TMainReportCommands::SaveAndPdf() {
    // The save brings the construction and the header up to date; its dialog asks before
    // it replaces a file. The PDF takes the name chosen now.
    const QString project = window_.SaveProjectAs(host_.Session().Texts.ReportPages->TxtPDFSaveAs);
    // The project may be saved and still have no result. It then stays saved, and no PDF is made.
    if (project.isEmpty() || !HasResultToReport()) return;
    const QString pdf = CheckedPdfPath(WithExtension(project, QStringLiteral("pdf")));
    if (!pdf.isEmpty()) WritePdf(pdf);
}

void TMainReportCommands::SaveProjectAndPdf(const QString& pdfName) {
    const QString project = SaveAndPdfProjectName(pdfName);
    // The current project name goes along so that the target can be compared with it before the
    // question about replacing.
    if (!MayReplace(window_.Parent, project, window_.ProjectName())) return;
    // The PDF comes last: refusing the replacement or failing to save leaves it unwritten.
    if (!window_.SaveProject(project)) return;
    WritePdf(pdfName);
}

void TMainReportCommands::WritePdf(const QString& pdfName) {
    // The request is built after any save, so its environment takes the project name the window
    // gives now.
    const QString error = WriteReportPdf(pdfName, Request(PrintMainToPdf));
    if (!error.isEmpty()) host_.ShowUserMessage({TMessageKind::Error, error});
}

} // namespace sorvo
