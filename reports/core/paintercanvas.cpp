#include "paintercanvas.h"

#include "drawinggeometry.h"
#include "drawpartition.h"
#include "numeric.h"
#include "reportfonts.h"

#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

Qt::PenStyle QtPenStyle(TPagePenStyle style) {
    switch (style) {
    case TPagePenStyle::Dot:
        return Qt::DotLine;
    case TPagePenStyle::Dash:
        return Qt::DashLine;
    case TPagePenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

} // namespace

TReportPainterCanvas::TReportPainterCanvas(QPainter& painter, double pixelsPerUnit, int pageWidth,
                                           int pageHeight, QPagedPaintDevice* device)
    : p_(painter), k_(pixelsPerUnit), width_(pageWidth), height_(pageHeight), device_(device) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

TReportPainterCanvas::~TReportPainterCanvas() {
    Untransform();
}

void TReportPainterCanvas::Untransform() {
    if (!transformed_) return;
    p_.resetTransform();
    transformed_ = false;
}

bool TReportPainterCanvas::Hidden(const QRectF& bounds) const {
    if (!clip_) return false;
    // Half the pen's width on each side would do; its full width and two pixels leave room
    // for round caps and joins and for the painter's rounding.
    const double margin = std::max(1, Pen.Width) * k_ + 2.0;
    return !bounds.adjusted(-margin, -margin, margin, margin).intersects(*clip_);
}

QRectF TReportPainterCanvas::Device(const TPageBox& box) const {
    return QRectF(Device(QPoint(box.Left, box.Top)), Device(QPoint(box.Right, box.Bottom)))
        .normalized();
}

QPen TReportPainterCanvas::CurrentPen() const {
    QPen pen(ToQColor(Pen.Colour), std::max(1, Pen.Width) * k_);
    pen.setStyle(QtPenStyle(Pen.Style));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void TReportPainterCanvas::SetClip(const TPageBox& box) {
    Untransform();
    clip_ = Device(box);
    p_.setClipRect(*clip_);
}

void TReportPainterCanvas::ClearClip() {
    clip_.reset();
    p_.setClipping(false);
}

void TReportPainterCanvas::NewPage() {
    // A page begins in device pixels, whatever the last page ended with.
    Untransform();
    if (device_ != nullptr) device_->newPage();
}

void TReportPainterCanvas::HatchShape(const QPainterPath& shape) {
    const TBrushStyle style = Brush.Style;
    const QColor colour = ToQColor(Brush.Colour);
    // Hatch lines of the page's own spacing, aligned to the paper so neighbouring shapes
    // continue each other's lines (a device pattern would shrink with the resolution).
    const bool horizontal = style == TBrushStyle::Horizontal || style == TBrushStyle::Cross;
    const bool vertical = style == TBrushStyle::Vertical || style == TBrushStyle::Cross;
    const bool forward =
        style == TBrushStyle::ForwardDiagonal || style == TBrushStyle::DiagonalCross;
    const bool backward =
        style == TBrushStyle::BackwardDiagonal || style == TBrushStyle::DiagonalCross;
    const QRectF r = shape.boundingRect();
    const double step = kHatchStep * k_;
    p_.save();
    p_.setClipPath(shape, Qt::IntersectClip);
    QPen pen(colour, 0.9 * k_);
    pen.setCapStyle(Qt::FlatCap);
    p_.setPen(pen);
    if (horizontal)
        for (double y = std::floor(r.top() / step) * step; y <= r.bottom(); y += step)
            p_.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (vertical)
        for (double x = std::floor(r.left() / step) * step; x <= r.right(); x += step)
            p_.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // Diagonals: forward runs down to the right (x - y = c), backward up to the right
    // (x + y = c), as the printer's hatch brushes do.
    const double diag = step * std::sqrt(2.0);
    if (backward)
        for (double c = std::floor((r.left() + r.top()) / diag) * diag; c <= r.right() + r.bottom();
             c += diag)
            p_.drawLine(QPointF(c - r.bottom(), r.bottom()), QPointF(c - r.top(), r.top()));
    if (forward)
        for (double c = std::floor((r.left() - r.bottom()) / diag) * diag; c <= r.right() - r.top();
             c += diag)
            p_.drawLine(QPointF(c + r.top(), r.top()), QPointF(c + r.bottom(), r.bottom()));
    p_.restore();
}

void TReportPainterCanvas::PaintShape(const QPainterPath& shape) {
    if (Hidden(shape.controlPointRect())) return;
    Untransform();
    // A solid fill and the outline in one go: one path on the page, not two with a change
    // of the painter's state between them.
    const bool solid = Brush.Style == TBrushStyle::Solid;
    if (!solid && Brush.Style != TBrushStyle::Clear) HatchShape(shape);
    p_.setPen(CurrentPen());
    if (solid)
        p_.setBrush(ToQColor(Brush.Colour));
    else
        p_.setBrush(Qt::NoBrush);
    p_.drawPath(shape);
}

void TReportPainterCanvas::DoRectangle(const TPageBox& box) {
    QPainterPath path;
    path.addRect(Device(box));
    PaintShape(path);
}

void TReportPainterCanvas::DoEllipse(const TPageBox& box) {
    QPainterPath path;
    path.addEllipse(Device(box));
    PaintShape(path);
}

void TReportPainterCanvas::DoPolygon(const std::vector<QPoint>& points) {
    QPolygonF polygon;
    for (QPoint p : points) polygon << Device(p);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    PaintShape(path);
}

void TReportPainterCanvas::DoLine(QPoint from, QPoint to) {
    const QPointF a = Device(from);
    const QPointF b = Device(to);
    if (Hidden(QRectF(a, b).normalized())) return;
    Untransform();
    p_.setPen(CurrentPen());
    p_.drawLine(a, b);
}

void TReportPainterCanvas::DoPolyline(const std::vector<QPoint>& points) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (QPoint p : points) line << Device(p);
    if (Hidden(line.boundingRect())) return;
    Untransform();
    // A polyline is never filled, whatever the brush.
    p_.setPen(CurrentPen());
    p_.drawPolyline(line);
}

void TReportPainterCanvas::DoArc(const TPageBox& box, QPoint start, QPoint end) {
    if (box.Right == box.Left || box.Bottom == box.Top) return;
    // The rays become the ellipse's own angles, which is what the painter takes.
    const QRect bounds(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
    const TArcAngles a = ArcAngles(bounds.normalized(), start, end);
    if (Hidden(Device(box))) return;
    Untransform();
    // An arc is only stroked, whatever the brush.
    p_.setPen(CurrentPen());
    p_.drawArc(Device(box), RoundInt(a.StartDeg * 16.0), RoundInt(a.SpanDeg * 16.0));
}

void TReportPainterCanvas::DoText(QPoint topLeft, const QString& text) {
    const double scale = Font.Size * kPageUnitsPerPoint * k_ / kPageMeasureEm;
    const QFont& font = PageFonts().Font(Font);
    const QFontMetricsF& fm = PageFonts().Metrics(Font);
    const QPointF corner = Device(topLeft);
    QTransform t;
    t.translate(corner.x(), corner.y());
    if (Font.Angle != 0) t.rotate(-Font.Angle);
    t.scale(scale, scale);
    p_.setWorldTransform(t);
    transformed_ = true;
    if (&font != font_) {
        p_.setFont(font);
        font_ = &font;
    }
    p_.setPen(ToQColor(Font.Colour));
    p_.drawText(QPointF(0, fm.ascent()), text);
    auto same = [&font](const TDrawnText& d) { return d.Font == font; };
    auto it = std::find_if(drawn_.begin(), drawn_.end(), same);
    if (it == drawn_.end()) it = drawn_.insert(drawn_.end(), {font, QString()});
    it->Text += text;
}

void TReportPainterCanvas::DoImage(const TPageBox& box, const QImage& image) {
    Untransform();
    p_.drawImage(Device(box), image);
}

} // namespace sorvo
