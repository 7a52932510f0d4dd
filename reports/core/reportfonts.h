// The fonts of the report pages. Sizes are points on paper; the page unit is a tenth of a
// millimetre, so one point is 254/72 page units. "Arial" is served by a metric-compatible
// face where Arial itself is missing, and CJK texts fall back to a CJK face, so the layout
// of a page holds on every system. Every canvas measures text here, so a recorded page and
// a painted one place their texts alike.
#pragma once

#include "reportcanvas.h"

#include <QFont>
#include <QString>

namespace sorvo {

inline constexpr double kPageUnitsPerPoint = 254.0 / 72.0;

// The font for `font` at `pixelSize` pixels per em, with its fallback faces.
QFont PageQFont(const TPageFont& font, double pixelSize);

// Advance width of the text and height and ascent of the text cell, in page units.
double PageTextAdvance(const TPageFont& font, const QString& text);
double PageTextCellHeight(const TPageFont& font);
double PageTextAscent(const TPageFont& font);

} // namespace sorvo
