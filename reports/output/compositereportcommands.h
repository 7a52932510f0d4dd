// The composite calculator's report commands: Print (3), the PDF (4, with its name dialog and
// "Save and PDF") and the preview (5). The calculator has calculated before they run; each
// makes the report of what its window shows, under the calculation's own header.
#pragma once

#include "reportcommands.h"

#include <QString>

#include <functional>

class QWidget;

namespace sorvo {

class TCompositeCalculator;
class TSession;

// What the commands take of the calculator's window.
struct TCompositeReportWindow {
    QWidget* Parent = nullptr;
    // The calculation's file, empty when it has none.
    std::function<QString()> FileName;
    // The chart's scaling choice.
    std::function<bool()> Autoscale;
    // Saves the calculation under `path`; false when it was not written (the window said why).
    std::function<bool(const QString& path)> SaveCalculation;
    // A failure's message.
    std::function<void(const QString&)> ShowMessage;
};

class TCompositeReportCommands : public TReportCommands {
public:
    TCompositeReportCommands(const TCompositeCalculator& calc, const TSession& session,
                             TCompositeReportWindow window);
    ~TCompositeReportCommands();

    // PrintChoice 3, 4 or 5.
    void Run(int choice);
    void Print();
    void PrintPreview();
    void MakePdf();

    TReportRequest Request(int kind) const;

private:
    void WritePdf(const QString& pdfName);

    const TCompositeCalculator& calc_;
    const TSession& session_;
    TCompositeReportWindow window_;
};

} // namespace sorvo
