// What the report commands of every window share: the printer they keep between commands
// (its paper and what its dialog chose), the paper a report is made for, the environment of
// a report made now, printing after the print dialog and the preview; and, for the windows
// whose PDF can be made after a save (the main window and the composite calculator), the
// PDF name dialog, the folder a PDF of an unsaved file goes to and the question before the
// save replaces another file.
#pragma once

#include "pdfnamedialog.h"
#include "printroutine.h"
#include "reportprinting.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace sorvo {

class TReportCommands {
public:
    TReportCommands(const TReportCommands&) = delete;
    TReportCommands& operator=(const TReportCommands&) = delete;

    // The paper: the printer's, or the locale's when the system has no printer.
    TPaper Paper() const;
    QPrinter& Printer() { return KeptPrinter(); }

    // Sets up the printer in place of the print dialog when given (tests print to PDF).
    TChoosePrinter ChoosePrinter;
    // Whether a report may replace the existing PDF `pdf` (the question box; tests answer).
    TConfirmPdfReplace ConfirmPdfReplace = AskPdfReplace;

    // --- Save and PDF (the dialogs the commands ask through; tests put their own answers) --
    // The PDF's name and what to do, proposed `pdfName` for the file `documentName`.
    std::function<TPdfDialogChoice(QWidget* parent, const QString& pdfName,
                                   const QString& documentName)>
        AskPdfName;
    // Whether the save before the PDF may replace `file`, another project or calculation.
    std::function<bool(QWidget* parent, const QString& file)> ConfirmOverwrite;
    // Where the PDF of a file not yet saved goes (ProposedPdfFolder: the user's documents
    // folder where there is one).
    std::function<QString()> DocumentsFolder;

protected:
    TReportCommands();
    ~TReportCommands();

    // The environment of a report made now of the file `fileName` (empty: none).
    static TReportEnvironment Environment(const QString& fileName = QString());
    // Prints `request` after the print dialog (or ChoosePrinter); the message of a print that
    // failed, empty when it printed or was cancelled.
    QString PrintWithDialog(QWidget* parent, const TReportRequest& request);
    // The preview, which draws `request()` whenever it becomes active.
    void Preview(QWidget* parent, std::function<TReportRequest()> request);
    // Before a save for the PDF writes `file`: false when the file belongs to another
    // project or calculation than `current` and the user keeps it.
    bool MayReplace(QWidget* parent, const QString& file, const QString& current) const;
    // The file a PDF named `name` goes to (PdfTargetOf), the user asked before an existing
    // PDF is replaced; empty when it is refused (`refusal` says why) or the user keeps the
    // file (`refusal` empty).
    QString PdfPath(QWidget* parent, const QString& name, QString& refusal) const;

private:
    // The printer, made at its first use: making one loads the system's print support, which
    // a run that never prints or asks for the paper does without.
    QPrinter& KeptPrinter() const;
    mutable std::unique_ptr<QPrinter> printer_;
};

} // namespace sorvo
