// The fonts of the report pages. Sizes are points on paper; the page unit is a tenth of a
// millimetre, so one point is 254/72 page units. "Arial" is served by a metric-compatible
// face where Arial itself is missing, and CJK texts fall back to a CJK face, so the layout
// of a page holds on every system. Every canvas measures text here, so a recorded page and
// a painted one place their texts alike.
#pragma once

#include "reportcanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace sorvo {

inline constexpr double kPageUnitsPerPoint = 254.0 / 72.0;

// Text is measured and drawn on a large em, where hinting no longer moves anything, and
// scaled to its size.
inline constexpr double kPageMeasureEm = 1000.0;

// Page units per pixel of the measuring em of the font's size.
inline double PageUnitsPerMeasurePixel(const TPageFont& font) {
    return font.Size * kPageUnitsPerPoint / kPageMeasureEm;
}

// The font for `font` at `pixelSize` pixels per em, with its fallback faces.
QFont PageQFont(const TPageFont& font, double pixelSize);

// The fonts of one drawing at the measuring em, each with its metrics, made at the first use
// of a face, weight and underline: finding a font's faces costs far more than measuring a
// text with them, and a page measures hundreds of texts in a handful of fonts. Sizes and
// colours do not matter here (text is measured on the em and scaled).
class TPageFontCache {
public:
    const QFont& Font(const TPageFont& font);
    const QFontMetricsF& Metrics(const TPageFont& font);

    // Advance width of the text on the measuring em, in pixels; each text is measured once.
    double EmAdvance(const TPageFont& font, const QString& text);
    // Advance width of the text and height and ascent of the text cell, in page units.
    double Advance(const TPageFont& font, const QString& text);
    double CellHeight(const TPageFont& font);
    double Ascent(const TPageFont& font);

private:
    struct TEntry {
        QString Name;
        bool Bold = false;
        bool Underline = false;
        QFont Font;
        QFontMetricsF Metrics;
        QHash<QString, double> Advances;
    };
    TEntry& Find(const TPageFont& font);
    std::vector<std::unique_ptr<TEntry>> entries_;
};

// The same, measured without a cache.
double PageTextAdvance(const TPageFont& font, const QString& text);
double PageTextCellHeight(const TPageFont& font);
double PageTextAscent(const TPageFont& font);

} // namespace sorvo
