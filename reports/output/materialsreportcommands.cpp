/*
 * Prints or previews the materials editor's list by packing the active tab's rows, the editor's
 * state and the session into one request.
 */
#include "materialsreportcommands.h"

#include "materialseditor.h"
#include "materialsreport.h"
#include "programname.h"

#include <QMessageBox>

namespace sorvo {

TMaterialsReportCommands::TMaterialsReportCommands(const TSession& session) : session_(session) {
    ShowMessage = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, ProgramName(), text);
    };
}

TMaterialsReportCommands::~TMaterialsReportCommands() = default;

TReportRequest TMaterialsReportCommands::Request(int kind, const TMaterialsEditor& editor) const {
    const TReportEnvironment env = Environment();
    // The tab is read once and used both for the report and for choosing its rows, so the two
    // cannot disagree.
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
        // The request is captured by value: the function carries its own copy and does not depend
        // on this local variable.
        Preview(parent, [request] { return request; });
        return;
    }
    const QString error = PrintWithDialog(parent, Request(PrintMaterialsToPrinter, editor));
    if (!error.isEmpty()) ShowMessage(parent, error);
}

} // namespace sorvo
