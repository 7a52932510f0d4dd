// The outdoor-to-indoor calculator's report commands: Print (8) and Print Preview (9) of the
// calculation the calculator has just made, with the project's initials in its header.
#pragma once

#include "reportcommands.h"

#include <QString>

#include <functional>

class QWidget;

namespace sorvo {

class TOutdoorIndoorCalculator;
class TSession;

class TOutdoorReportCommands : public TReportCommands {
public:
    // `job` gives the project's job header (its initials are printed).
    TOutdoorReportCommands(const TSession& session, std::function<TJobInfo()> job);
    ~TOutdoorReportCommands();

    // The report of `calc`, whose file is `fileName`, to the printer (after the print
    // dialog) or the preview.
    void Run(QWidget* parent, const TOutdoorIndoorCalculator& calc, const QString& fileName,
             bool preview);

    TReportRequest Request(int kind, const TOutdoorIndoorCalculator& calc,
                           const QString& fileName) const;

    // A failure's message (a message box unless replaced).
    std::function<void(QWidget* parent, const QString&)> ShowMessage;

private:
    const TSession& session_;
    std::function<TJobInfo()> job_;
};

} // namespace sorvo
