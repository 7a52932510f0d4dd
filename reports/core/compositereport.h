// The composite report: the composite calculator's result on one page (the rating box, the
// octave summary, the chart and the table of the elements used with the composite's row).
// Its header is the composite calculation's own: its job header, its file and its standard.
#pragma once

#include "compositecalculator.h"
#include "mainreportinput.h"
#include "pagesetup.h"
#include "reportcanvas.h"
#include "reportchart.h"
#include "session.h"

#include <array>

namespace sorvo {

// Columns of the composite report relative to the left column x.
inline constexpr int kCompositeRightColumn = 1460;

struct TCompositeReportInput {
    TPageHeaderInput Header;
    QString Heading; // "Composite Transmission Loss Calculation"
    TCompositeTLData Data;
    std::array<QString, kCompositeLines> Names;
    std::array<bool, kCompositeLines> LineUsed{};
    int Page = 0;      // the calculator's page: 0 one-third octaves, 1 octaves
    int FreqRange = 0; // the C and Ctr frequency range, 0..4
    TPageChart Chart;
    char DecimalSeparator = '.';
    // The table headings in the user's language (English until filled).
    struct THeadings {
        QString Element = QStringLiteral("Element");
        QString Area = QStringLiteral("Area");
        QString NarrowArea = QStringLiteral("Area"); // its short form, where it does not fit
        QString Octaves = QStringLiteral("Octave Band Centre Frequency (Hz)");
        QString ThirdOctaves = QStringLiteral("Third Octave Band Centre Frequency (Hz)");
        QString Summary = QStringLiteral("Composite TL per Frequency(Hz))");
    } Headings;
};

// The report of the calculator as it stands (no calculation), on the page it shows.
// `env.ProjectFileName` is the calculation's file; `autoscale` is the chart's scaling choice.
TCompositeReportInput CompositeReportInputOf(const TCompositeCalculator& calc,
                                             const TSession& session, const TReportEnvironment& env,
                                             bool autoscale);

// The calculator's chart on the page: the composite and the element curves it plots.
TPageChart CompositePageChart(const TCompositeCalculator& calc, int page, bool autoscale,
                              const QString& compositeTitle);

// Draws the page after the frame.
void DrawCompositeReport(TReportCanvas& canvas, const TCompositeReportInput& input,
                         const TPageConstants& page);

// Where the chart stands: above the element table on either paper.
TPageBox CompositeChartBox(const TPageConstants& page);
// The row of the n-th line used (n from 1); the composite's row is that of N + 1.
int CompositeRowY(int n, const TPageConstants& page);

} // namespace sorvo
