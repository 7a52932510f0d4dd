#include "outdoorreportcommands.h"

#include "outdoorreport.h"
#include "printpreview.h"
#include "reportprinting.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

namespace sorvo {

TOutdoorReportCommands::TOutdoorReportCommands(const TSession& session,
                                               std::function<TJobInfo()> job)
    : session_(session), job_(std::move(job)), printer_(std::make_unique<QPrinter>()) {
    ShowMessage = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
    };
}

TOutdoorReportCommands::~TOutdoorReportCommands() = default;

TPaper TOutdoorReportCommands::Paper() const {
    if (QPrinterInfo::availablePrinters().isEmpty()) return PaperOfLocale(QLocale::system());
    return PrinterPaper(*printer_);
}

TReportRequest TOutdoorReportCommands::Request(int kind, const TOutdoorIndoorCalculator& calc,
                                               const QString& fileName) const {
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.Locale = QLocale::system();
    env.ProjectFileName = fileName;
    env.ProgramFolder = QCoreApplication::applicationDirPath();
    TReportRequest request;
    request.Kind = kind;
    request.Paper = Paper();
    request.Outdoor = std::make_shared<const TOutdoorReportInput>(
        OutdoorReportInputOf(calc, session_, job_(), env));
    return request;
}

void TOutdoorReportCommands::Run(QWidget* parent, const TOutdoorIndoorCalculator& calc,
                                 const QString& fileName, bool preview) {
    // The preview draws anew whenever it becomes active; the calculation does not change
    // while it is shown, so one request serves every drawing.
    const TReportRequest request =
        Request(preview ? PrintOutdoorToPreview : PrintOutdoorToPrinter, calc, fileName);
    if (preview) {
        TForm4::Preview(
            parent, [request] { return request; }, *printer_);
        return;
    }
    QString error;
    if (PrintReportWithDialog(parent, *printer_, request, error, ChoosePrinter) && !error.isEmpty())
        ShowMessage(parent, error);
}

} // namespace sorvo
