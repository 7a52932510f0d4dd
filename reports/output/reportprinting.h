// Reports on a printer: the paper a printer gives, the print options dialog and the printing
// itself. A system without a printer takes the paper of its locale.
#pragma once

#include "printroutine.h"

#include <QLocale>
#include <QString>

#include <functional>

class QPrinter;
class QPrinterInfo;
class QWidget;

namespace sorvo {

// The paper of a printer's page shape.
TPaper PrinterPaper(const QPrinter& printer);
// The paper of a printer's default page, or of the locale when there is no printer.
TPaper SystemPaper(const QPrinterInfo& printer, const QLocale& locale);

// Sets the printer to the request's paper, portrait, the whole sheet, and prints the report.
// Empty, or the message of what failed.
QString PrintReportOn(QPrinter& printer, const TReportRequest& request);

// Sets up the printer for a print job; false when the user cancels.
using TChoosePrinter = std::function<bool(QWidget* parent, QPrinter& printer)>;
// Whether the existing file `pdf` may be replaced by a report.
using TConfirmPdfReplace = std::function<bool(QWidget* parent, const QString& pdf)>;

// The question box before a file is replaced: Yes replaces, No (and Enter) keeps the file.
bool AskReplace(QWidget* parent, const QString& title, const QString& question);
// The question before a report replaces an existing PDF.
bool AskPdfReplace(QWidget* parent, const QString& pdf);

// The print options dialog (or `choose` in its place when given); when the user confirms,
// the report on the printer chosen, with that printer's paper. A print to a file goes where
// PdfTargetOf says: ".pdf" added to a name without it, a project's or calculation's file
// refused (in `error`), and an existing PDF the dialog did not ask about replaced only when
// `confirm` (AskPdfReplace when not given) agrees. False when the user cancels; `error`
// receives a failure's message.
bool PrintReportWithDialog(QWidget* parent, QPrinter& printer, TReportRequest request,
                           QString& error, const TChoosePrinter& choose = {},
                           const TConfirmPdfReplace& confirm = {});

} // namespace sorvo
