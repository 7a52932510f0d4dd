#include "reportcanvas.h"

#include "numeric.h"
#include "reportfonts.h"

namespace sorvo {

TBrushStyle BrushStyleOfTexture(std::int32_t texture) {
    if (texture < 0 || texture > 7) return TBrushStyle::Clear;
    return static_cast<TBrushStyle>(texture);
}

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
    return RoundInt(PageTextAdvance(Font, text));
}

int TReportCanvas::TextHeight(const QString&) const {
    return RoundInt(PageTextCellHeight(Font));
}

void TReportCanvas::StretchDraw(const TPageBox& box, const QImage& image) {
    if (image.isNull()) return;
    DoImage(box, image);
}

} // namespace sorvo
