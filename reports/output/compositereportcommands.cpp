/*
 * Turns the composite calculator's state into report requests and sends them to the printer, the
 * preview or a PDF file. Run picks the output by number, and every route takes its data from
 * Request, which reads the calculator, the session and the window at the moment it is called. The
 * PDF route first settles the names and, if asked, saves the calculation. Failures come back as
 * text, and an empty text means there is nothing to tell.
 */
#include "compositereportcommands.h"

#include "compositereport.h"
#include "ctlpdfdialog.h"
#include "pdfnames.h"
#include "reportpdf.h"

#include <QCoreApplication>

namespace sorvo {

TCompositeReportCommands::TCompositeReportCommands(const TCompositeCalculator& calc,
                                                   const TSession& session,
                                                   TCompositeReportWindow window)
    : calc_(calc), session_(session), window_(std::move(window)) {
    AskPdfName = [](QWidget* parent, const QString& pdfName, const QString& calculationName) {
        return TCtlPDFDialog::Ask(parent, pdfName, calculationName);
    };
    ConfirmOverwrite = [](QWidget* parent, const QString& file) {
        return AskReplace(
            parent, QCoreApplication::translate("TCompositeReportCommands", "Save and PDF"),
            QCoreApplication::translate("TCompositeReportCommands",
                                        "%1 already exists and is another calculation. Replace it?")
                .arg(file));
    };
}

TCompositeReportCommands::~TCompositeReportCommands() = default;

TReportRequest TCompositeReportCommands::Request(int kind) const {
    const TReportEnvironment env = Environment(window_.FileName());
    TReportRequest request;
    request.Kind = kind;
    request.Paper = Paper();
    // The input is built once and held through a pointer to const, so copies of the request share
    // it.
    request.Composite = std::make_shared<const TCompositeReportInput>(
        CompositeReportInputOf(calc_, session_, env, window_.Autoscale()));
    return request;
}

// A number other than the three choices does nothing.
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
    const QString error = PrintWithDialog(window_.Parent, Request(PrintCompositeToPrinter));
    if (!error.isEmpty()) window_.ShowMessage(error);
}

void TCompositeReportCommands::PrintPreview() {
    // The preview gets a function instead of a finished request, so each call of it reads the
    // calculator and the window anew.
    Preview(window_.Parent, [this] { return Request(PrintCompositeToPreview); });
}

void TCompositeReportCommands::MakePdf() {
    // The PDF goes beside the calculation's file (or into the documents folder).
    const QString calculation = window_.FileName();
    const TPdfDialogChoice choice =
        AskPdfName(window_.Parent, ProposedPdfName(calculation, DocumentsFolder()), calculation);
    if (choice.Action == TPdfDialogChoice::Cancel) return;
    // The PDF's name is settled before the calculation is saved.
    QString refusal;
    const QString pdf = PdfPath(window_.Parent, choice.PdfName, refusal);
    if (!refusal.isEmpty()) window_.ShowMessage(refusal);
    // An empty path ends the command even when no refusal text came with it.
    if (pdf.isEmpty()) return;
    if (choice.Action == TPdfDialogChoice::SaveAndPdf) {
        // The calculation takes the PDF's path with its own extension: wall.pdf gives wall.cns.
        const QString file = WithExtension(pdf, QStringLiteral("cns"));
        if (!MayReplace(window_.Parent, file, calculation)) return;
        // A save that did not succeed stops here, so no PDF is written for it.
        if (!window_.SaveCalculation(file)) return;
    }
    WritePdf(pdf);
}

void TCompositeReportCommands::WritePdf(const QString& pdfName) {
    // The request is made only now, after a possible save, so the window is asked for its file
    // name again.
    const QString error = WriteReportPdf(pdfName, Request(PrintCompositeToPdf));
    if (!error.isEmpty()) window_.ShowMessage(error);
}

} // namespace sorvo
