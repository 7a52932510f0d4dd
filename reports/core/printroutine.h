// The report generator: one call draws the whole report of a kind on a canvas. The channel
// (printer, PDF, preview) only supplies the canvas; paper, frame, columns and the order of
// the blocks are decided here.
#pragma once

#include "compositereport.h"
#include "mainreportinput.h"
#include "materialsreport.h"
#include "outdoorreport.h"
#include "pagesetup.h"
#include "reportcanvas.h"

#include <memory>

namespace sorvo {

// What a report is made of: its kind, its paper and the input of the kind's family (shared,
// so a preview can keep a request and draw it again). The composite, materials and
// outdoor-to-indoor inputs join the main report's here.
struct TReportRequest {
    int Kind = PrintMainToPdf; // PrintChoice
    TPaper Paper = TPaper::A4;
    std::shared_ptr<const TMainReportInput> Main;
    std::shared_ptr<const TCompositeReportInput> Composite;
    std::shared_ptr<const TOutdoorReportInput> Outdoor;
    std::shared_ptr<const TMaterialsReportInput> Materials;

    // The document's title (a PDF's or a print job's name).
    QString Title() const;
};

// Draws the report of the request's kind. False (and nothing drawn) for a kind without a
// report or a family whose input is missing.
bool DrawReport(TReportCanvas& canvas, const TReportRequest& request);

// The frame every report page begins with: a rectangle along the margins, and the text
// font. Later pages of a long report begin with it too.
void BeginReportPage(TReportCanvas& canvas);

} // namespace sorvo
