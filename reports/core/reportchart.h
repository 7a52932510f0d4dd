// A chart drawn straight onto a report page from its data: axes with their labels and
// titles, the grid, every series in its own look, and the legend underneath. Nothing goes
// through the clipboard and the window's chart is left as it is.
#pragma once

#include "chartdata.h"
#include "reportcanvas.h"

namespace sorvo {

void DrawPageChart(TReportCanvas& canvas, const TPageBox& box, const TChartData& data);

} // namespace sorvo
