/*
 * Holds the one printer that printing, previewing and the paper choice share, so what a print
 * dialog sets on it is still there for the next command. Questions to the user go through
 * replaceable functions, and results come back as a path or a message, with empty text for a
 * cancelled step.
 */
#include "reportcommands.h"

#include "pdfnames.h"
#include "printpreview.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace sorvo {

TReportCommands::TReportCommands() {
    DocumentsFolder = ProposedPdfFolder;
}

TReportCommands::~TReportCommands() = default;

QPrinter& TReportCommands::KeptPrinter() const {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

TPaper TReportCommands::Paper() const {
    // Asked first, so that a system without printers gets its paper without a printer object being
    // made.
    if (QPrinterInfo::availablePrinters().isEmpty()) return PaperOfLocale(QLocale::system());
    return PrinterPaper(KeptPrinter());
}

TReportEnvironment TReportCommands::Environment(const QString& fileName) {
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.ProjectFileName = fileName;
    env.ProgramFolder = QCoreApplication::applicationDirPath();
    return env;
}

QString TReportCommands::PrintWithDialog(QWidget* parent, const TReportRequest& request) {
    QString error;
    if (!PrintReportWithDialog(parent, KeptPrinter(), request, error, ChoosePrinter,
                               ConfirmPdfReplace))
        return {};
    return error;
}

void TReportCommands::Preview(QWidget* parent, std::function<TReportRequest()> request) {
    TForm4::Preview(parent, std::move(request), KeptPrinter());
}

bool TReportCommands::MayReplace(QWidget* parent, const QString& file,
                                 const QString& current) const {
    // The question is put only when the file belongs to another project; ConfirmOverwrite must be
    // set by then, as calling an empty std::function throws.
    return !OverwritesAnotherProject(file, current, QFileInfo::exists(file)) ||
           ConfirmOverwrite(parent, file);
}

QString TReportCommands::PdfPath(QWidget* parent, const QString& name, QString& refusal) const {
    // Cleared first, so an empty path with an empty refusal can only mean that the user kept the
    // file.
    refusal.clear();
    const TPdfTarget target = PdfTargetOf(name);
    switch (target.Verdict) {
    case TPdfTarget::Write:
        return target.Path;
    case TPdfTarget::AskReplace:
        return ConfirmPdfReplace(parent, target.Path) ? target.Path : QString();
    case TPdfTarget::Refuse:
        break;
    }
    refusal = target.Refusal;
    return {};
}

} // namespace sorvo
