#include "mainreport.h"

#include "constructiontext.h"
#include "mainresults.h"
#include "pagefurniture.h"
#include "reportchart.h"
#include "reportsection.h"

namespace sorvo {

namespace {

// The size of the red "Leak only" beside the owner line: small enough to stay left of it.
constexpr double kLeakOnlyMarkSize = 6;

} // namespace

TPageBox MainChartBox(const TPageConstants& page) {
    return {page.X + 670, 1700 - page.LetterLift, page.X + 1830, 2840 - page.LetterLift};
}

void DrawMainReport(TReportCanvas& canvas, const TMainReportInput& in, const TPageConstants& page) {
    const int x = page.X;
    const int lift = page.LetterLift;
    const int rx = x + kMainRightColumn;
    DrawPageHeader(canvas, x, in.Header, rx - 10, ResultsTop(in.Results, lift));

    // A leak shown alone: the construction text and the section's labels stay off the page.
    if (in.LeakOnly) canvas.Font.Colour = kPageWhite;
    DrawConstructionText(canvas, x, x + kNotesColumn, lift, in);

    TReportSection(canvas, in.Construction, in.Leak, in.Units, in.DecimalSeparator,
                   page.PageDepthUnit)
        .DrawInside(SectionClipBox(x, lift));

    if (in.LeakOnly) {
        DrawLeakText(canvas, x, page.PageDepthUnit, lift, in.Leak, in.Texts, in.Units);
        canvas.Font.Colour = kPageRed;
        canvas.Font.Size = kLeakOnlyMarkSize;
        canvas.Brush.Style = TBrushStyle::Clear;
        canvas.TextOut(80, 180, QStringLiteral("Leak only"));
        canvas.Font.Colour = kPageBlack;
    }
    DrawResults(canvas, rx, x, lift, in.Results, in.Texts, in.DecimalSeparator);
    DrawPageChart(canvas, MainChartBox(page), in.Chart);
}

} // namespace sorvo
