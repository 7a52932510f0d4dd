// The materials editor's report commands: Print (6) and Print preview (7) of the list the
// editor shows on its active tab.
#pragma once

#include "reportcommands.h"

#include <functional>

class QWidget;

namespace sorvo {

class TMaterialsEditor;
class TSession;

class TMaterialsReportCommands : public TReportCommands {
public:
    explicit TMaterialsReportCommands(const TSession& session);
    ~TMaterialsReportCommands();

    void Run(QWidget* parent, const TMaterialsEditor& editor, bool preview);
    TReportRequest Request(int kind, const TMaterialsEditor& editor) const;

    std::function<void(QWidget* parent, const QString&)> ShowMessage;

private:
    const TSession& session_;
};

} // namespace sorvo
