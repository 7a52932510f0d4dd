// The materials editor's report commands: Print (6) and Print preview (7) of the list the
// editor shows on its active tab.
#pragma once

#include "printroutine.h"
#include "reportprinting.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace sorvo {

class TMaterialsEditor;
class TSession;

class TMaterialsReportCommands {
public:
    explicit TMaterialsReportCommands(const TSession& session);
    ~TMaterialsReportCommands();

    void Run(QWidget* parent, const TMaterialsEditor& editor, bool preview);
    TReportRequest Request(int kind, const TMaterialsEditor& editor) const;
    TPaper Paper() const;

    std::function<void(QWidget* parent, const QString&)> ShowMessage;
    // Sets up the printer in place of the print dialog when given (tests print to PDF).
    TChoosePrinter ChoosePrinter;

private:
    const TSession& session_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace sorvo
