// The main window's report commands: Print, Print Preview, Printer Setup, the PDF button
// and Save and PDF. Each brings the construction up to date (a calculation, the header page
// into the job header) and makes the main report of what the window shows. They work
// through the main window's host and the few things of its own the window lends them.
#pragma once

#include "chartdata.h"
#include "mainhost.h"
#include "reportcommands.h"

#include <QString>

#include <functional>

class QWidget;

namespace sorvo {

// What the report commands need of the main window beyond its host interface.
struct TMainReportWindow {
    QWidget* Parent = nullptr;
    // The header page into the project's job header, with today's date.
    std::function<void()> GetHeader;
    // The project's file name as a save proposes it.
    std::function<QString()> ProjectName;
    // Writes the project to a file and names the project after it; false when it was not
    // written (the window has said why).
    std::function<bool(const QString& path)> SaveProject;
    // The window's Save command with its save dialog under a title: a calculation, the
    // header, the dialog, the file and the recent files. The name saved, or empty.
    std::function<QString(const QString& title)> SaveProjectAs;
    // The chart of the last calculation, as the window shows it.
    std::function<TChartData()> Chart;
};

class TMainReportCommands : public TReportCommands {
public:
    TMainReportCommands(TMainHost& host, TMainReportWindow window);
    ~TMainReportCommands();

    void Print();
    void PrintPreview();
    void PrinterSetup();
    void MakePdf();
    void SaveAndPdf();

    // The main report of the construction as it stands (no calculation).
    TReportRequest Request(int kind) const;

private:
    // A calculation and the header: false when the calculation stopped (it said why).
    bool BringUpToDate();
    // False, having said why, when the last calculation has no result to report.
    bool HasResultToReport();
    // The file a PDF named `name` goes to, asked and checked; empty (the user told why when
    // it was refused) when none is written.
    QString CheckedPdfPath(const QString& name);
    void WritePdf(const QString& pdfName);
    void SaveProjectAndPdf(const QString& pdfName);

    TMainHost& host_;
    TMainReportWindow window_;
};

} // namespace sorvo
