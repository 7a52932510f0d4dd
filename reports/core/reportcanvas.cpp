/*
 * The public drawing calls filter out what needs no drawing and pass the rest to the Do methods of
 * the concrete canvas. Pen, Brush and Font are shared state read at the time of each call.
 * Measuring goes through the canvas's own font cache, and text fitting is built on it.
 */
#include "reportcanvas.h"

#include "numeric.h"
#include "reportfonts.h"

namespace sorvo {

// Textures 0 to 7 map straight onto the enum, so the order of TBrushStyle's values matters here.
TBrushStyle BrushStyleOfTexture(std::int32_t texture) {
    if (texture < 0 || texture > 7) return TBrushStyle::Clear;
    return static_cast<TBrushStyle>(texture);
}

TReportCanvas::TReportCanvas() : fonts_(std::make_unique<TPageFontCache>()) {}

// A copy takes the style and position but gets a font cache of its own; assignment likewise leaves
// each side its own cache.
TReportCanvas::TReportCanvas(const TReportCanvas& other)
    : Pen(other.Pen), Brush(other.Brush), Font(other.Font), position_(other.position_),
      fonts_(std::make_unique<TPageFontCache>()) {}

TReportCanvas& TReportCanvas::operator=(const TReportCanvas& other) {
    Pen = other.Pen;
    Brush = other.Brush;
    Font = other.Font;
    position_ = other.position_;
    return *this;
}

TReportCanvas::~TReportCanvas() = default;

void TReportCanvas::Rectangle(int left, int top, int right, int bottom) {
    DoRectangle({left, top, right, bottom});
}

void TReportCanvas::Ellipse(int left, int top, int right, int bottom) {
    DoEllipse({left, top, right, bottom});
}

void TReportCanvas::Polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    DoPolygon(points);
}

void TReportCanvas::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

// The end becomes the next start, so successive calls draw a connected line.
void TReportCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    DoLine(position_, to);
    position_ = to;
}

void TReportCanvas::Polyline(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    DoPolyline(points);
}

void TReportCanvas::Arc(const TPageBox& box, QPoint start, QPoint end) {
    DoArc(box, start, end);
}

void TReportCanvas::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty() || Font.Colour == kPageWhite) return;
    DoText(QPoint(x, y), text);
}

int TReportCanvas::TextWidth(const QString& text) const {
    return RoundInt(fonts_->Advance(Font, text));
}

int TReportCanvas::TextHeight(const QString&) const {
    return RoundInt(fonts_->CellHeight(Font));
}

QString TReportCanvas::ElidedText(const QString& text, int width) const {
    if (TextWidth(text) <= width) return text;
    static const QString kEllipsis(QChar(0x2026));
    // The beginning of `n` code units, without the blanks it ends with (its indent stays).
    auto head = [&text](qsizetype n) {
        while (n > 0 && text.at(n - 1).isSpace()) --n;
        return text.left(n);
    };
    // The longest beginning that fits with the ellipsis after it.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounded up so the search always advances: with low 3 and high 4, rounding down would
        // give 3 again and never end.
        const qsizetype mid = (low + high + 1) / 2;
        if (TextWidth(head(mid) + kEllipsis) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // A character of two code units stays whole.
    if (low > 0 && text.at(low - 1).isHighSurrogate()) --low;
    const QString shortened = head(low) + kEllipsis;
    // Length 0 was never measured in the search, so the result is checked once more; if even the
    // ellipsis is too wide, the text is empty.
    return TextWidth(shortened) <= width ? shortened : QString();
}

// From size 14 with a smallest of 13 it tries 14, 13.5 and 13, then elides what still does not
// fit. The caller's font is put back at the end.
void TReportCanvas::TextOutFitted(int x, int y, const QString& text, int width, double smallest) {
    const TPageFont font = Font;
    const double ascent = fonts_->Ascent(Font);
    // Half a point at a time, from the current size down; the text is measured once on the
    // em and scaled to each size.
    const double em = fonts_->EmAdvance(Font, text);
    while (RoundInt(em * PageUnitsPerMeasurePixel(Font)) > width && Font.Size - 0.5 >= smallest)
        Font.Size -= 0.5;
    // The top moves down by the ascent lost, which keeps the baseline: an ascent shrinking from 40
    // to 35 lowers the top by 5.
    const int top = y + RoundInt(ascent - fonts_->Ascent(Font));
    TextOut(x, top, ElidedText(text, width));
    Font = font;
}

void TReportCanvas::StretchDraw(const TPageBox& box, const QImage& image) {
    if (image.isNull()) return;
    DoImage(box, image);
}

} // namespace sorvo
