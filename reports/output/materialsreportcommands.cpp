#include "materialsreportcommands.h"

#include "materialseditor.h"
#include "materialsreport.h"
#include "printpreview.h"
#include "reportprinting.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

namespace sorvo {

TMaterialsReportCommands::TMaterialsReportCommands(const TSession& session)
    : session_(session), printer_(std::make_unique<QPrinter>()) {
    ShowMessage = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
    };
}

TMaterialsReportCommands::~TMaterialsReportCommands() = default;

TPaper TMaterialsReportCommands::Paper() const {
    if (QPrinterInfo::availablePrinters().isEmpty()) return PaperOfLocale(QLocale::system());
    return PrinterPaper(*printer_);
}

TReportRequest TMaterialsReportCommands::Request(int kind, const TMaterialsEditor& editor) const {
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.Locale = QLocale::system();
    env.ProgramFolder = QCoreApplication::applicationDirPath();
    const int tab = editor.View().Tab;
    TReportRequest request;
    request.Kind = kind;
    request.Paper = Paper();
    request.Materials = std::make_shared<const TMaterialsReportInput>(
        MaterialsReportInputOf(editor.State(), tab, editor.Rows(tab), session_, env));
    return request;
}

void TMaterialsReportCommands::Run(QWidget* parent, const TMaterialsEditor& editor, bool preview) {
    if (preview) {
        // The editor is modal under the preview: its list does not change while it is shown.
        const TReportRequest request = Request(PrintMaterialsToPreview, editor);
        TForm4::Preview(
            parent, [request] { return request; }, *printer_);
        return;
    }
    QString error;
    if (PrintReportWithDialog(parent, *printer_, Request(PrintMaterialsToPrinter, editor), error,
                              ChoosePrinter) &&
        !error.isEmpty())
        ShowMessage(parent, error);
}

} // namespace sorvo
