// The main report's page: header, construction text (or the leak block), the section, the
// results and the chart, in the order they overlap.
#pragma once

#include "mainreportinput.h"
#include "pagesetup.h"
#include "reportcanvas.h"

namespace sorvo {

// Draws the page after the frame, on a canvas whose paper gives `page`.
void DrawMainReport(TReportCanvas& canvas, const TMainReportInput& input,
                    const TPageConstants& page);

// Where the chart stands.
TPageBox MainChartBox(const TPageConstants& page);

} // namespace sorvo
