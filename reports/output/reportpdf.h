// A report on a paged device: a PDF file, a printer or the preview's printer. The page is the
// paper of the request, portrait, with the frame and every position in tenths of a
// millimetre from the paper's corner.
#pragma once

#include "paintercanvas.h"
#include "printroutine.h"

#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace sorvo {

// Resolution of a report PDF, dots per inch.
inline constexpr int kReportPdfResolution = 1200;

// Draws the report with a painter already begun on `device`, `dotsPerInch` its resolution;
// `drawn` (when given) gets the texts drawn, by font.
bool PaintReport(QPainter& painter, QPagedPaintDevice& device, double dotsPerInch,
                 const TReportRequest& request, std::vector<TDrawnText>* drawn = nullptr);

// Writes the report to `path` (through a temporary file, so a failed write leaves an
// existing file as it was), its text as drawn for a reader to copy or search. Empty on
// success, else the message naming the file. A project's or calculation's file is never
// written (ReportFileRefusal).
QString WriteReportPdf(const QString& path, const TReportRequest& request);

} // namespace sorvo
