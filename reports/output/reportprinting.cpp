/*
 * Prints a report on a QPrinter, with or without the print dialog, and decides between A4 and
 * Letter from a page size or the locale. PrintReportWithDialog lets the user set up the printer,
 * checks the name of a print to file, takes the paper from the printer and hands over to
 * PrintReportOn, which sets the page and paints. Failures travel back as message texts, empty on
 * success.
 */
#include "reportprinting.h"

#include "pdfnames.h"
#include "programname.h"
#include "reportpdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace sorvo {

namespace {

QPageSize PageSizeOf(TPaper paper) {
    return QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

} // namespace

TPaper PrinterPaper(const QPrinter& printer) {
    const QSizeF size = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    return PaperOfPageShape(size.width(), size.height());
}

TPaper SystemPaper(const QPrinterInfo& printer, const QLocale& locale) {
    if (printer.isNull()) return PaperOfLocale(locale);
    const QSizeF size = printer.defaultPageSize().size(QPageSize::Millimeter);
    // A printer that reports no usable default size is treated like a missing one.
    if (size.isEmpty()) return PaperOfLocale(locale);
    return PaperOfPageShape(size.width(), size.height());
}

QString PrintReportOn(QPrinter& printer, const TReportRequest& request) {
    // Full page puts the origin at the paper's corner, from which the report measures its
    // positions. All page settings come before begin(), so the painter starts on the finished
    // layout.
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(PageSizeOf(request.Paper));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setDocName(request.Title());
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("ReportOutput", "The printer %1 cannot print.")
            .arg(printer.printerName());
    PaintReport(painter, printer, printer.resolution(), request);
    if (!painter.end())
        return QCoreApplication::translate("ReportOutput",
                                           "The printer %1 did not finish the report.")
            .arg(printer.printerName());
    return {};
}

bool AskReplace(QWidget* parent, const QString& title, const QString& question) {
    // Enter keeps the file.
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool AskPdfReplace(QWidget* parent, const QString& pdf) {
    return AskReplace(parent, ProgramName(),
                      QCoreApplication::translate("ReportOutput", "%1 already exists. Replace it?")
                          .arg(QDir::toNativeSeparators(pdf)));
}

// False means cancelled, or that an existing PDF is kept; true means the attempt is over, with
// `error` telling whether it failed. The request is taken by value, so changing its paper below
// leaves the caller's copy alone.
bool PrintReportWithDialog(QWidget* parent, QPrinter& printer, TReportRequest request,
                           QString& error, const TChoosePrinter& choose,
                           const TConfirmPdfReplace& confirm) {
    if (choose) {
        if (!choose(parent, printer)) return false;
    } else {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    // A print to a file writes the file directly: it never goes over a project.
    const QString named = printer.outputFileName();
    // An empty name means the output goes to a printer and not to a file.
    if (!named.isEmpty()) {
        const TPdfTarget target = PdfTargetOf(named);
        if (target.Verdict == TPdfTarget::Refuse) {
            error = target.Refusal;
            // A refused name counts as a failed print, not a cancelled one, so that the caller
            // shows the reason.
            return true;
        }
        // The print dialog asked before it named an existing file: a name that gained its
        // ".pdf" here is asked about now.
        if (target.Verdict == TPdfTarget::AskReplace && target.Path != named &&
            !(confirm ? confirm(parent, target.Path) : AskPdfReplace(parent, target.Path)))
            return false;
        printer.setOutputFileName(target.Path);
    }
    // Read only now, because the dialog or `choose` may have changed the page size. PrintReportOn
    // then sets the printer to the A4 or Letter page this gives.
    request.Paper = PrinterPaper(printer);
    error = PrintReportOn(printer, request);
    return true;
}

} // namespace sorvo
