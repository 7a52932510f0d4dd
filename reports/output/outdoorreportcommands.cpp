/*
 * Prints or previews an outdoor-to-indoor calculation: Run builds one request from the calculator,
 * the session and the job header, then hands it to the chosen output.
 */
#include "outdoorreportcommands.h"

#include "outdoorreport.h"
#include "programname.h"

#include <QMessageBox>

namespace sorvo {

TOutdoorReportCommands::TOutdoorReportCommands(const TSession& session,
                                               std::function<TJobInfo()> job)
    : session_(session), job_(std::move(job)) {
    ShowMessage = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, ProgramName(), text);
    };
}

TOutdoorReportCommands::~TOutdoorReportCommands() = default;

// Unlike Run, this shows nothing and only gathers the data.
TReportRequest TOutdoorReportCommands::Request(int kind, const TOutdoorIndoorCalculator& calc,
                                               const QString& fileName) const {
    const TReportEnvironment env = Environment(fileName);
    TReportRequest request;
    request.Kind = kind;
    request.Paper = Paper();
    // job_ is called for each request, so the header holds the job data of that moment. It must be
    // a callable function, since calling an empty std::function throws.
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
        // The function holds a copy of the request, so it stays valid independently of this local
        // variable.
        Preview(parent, [request] { return request; });
        return;
    }
    const QString error = PrintWithDialog(parent, request);
    // An empty text means that there is no failure to show.
    if (!error.isEmpty()) ShowMessage(parent, error);
}

} // namespace sorvo
