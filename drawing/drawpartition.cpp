/*
 * Puts the section drawing onto a QPainter. TPainterCanvas translates the drawing's own pens,
 * hatches, clips and texts into Qt calls, and DrawPartition hands such a canvas to DrawSection.
 * DrawFittedPartition wraps that in a scale and offset and, for a picture with a break, draws the
 * section twice under different clips. RenderDrawingCopy lays the section out first to learn its
 * size and then draws it into an image. The painter's saved states must stay paired throughout,
 * since clips and transforms are undone by restoring them.
 */
#include "drawpartition.h"

#include "drawinggeometry.h"
#include "numeric.h"
#include "section.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace sorvo {

namespace {

QPen MakePen(const TPen& pen) {
    QPen q(ToQColor(pen.Colour), pen.Width);
    q.setStyle(pen.Style == TPenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    return q;
}

Qt::BrushStyle BrushOf(THatch hatch) {
    switch (hatch) {
    case THatch::Horizontal:
        return Qt::HorPattern;
    case THatch::Vertical:
        return Qt::VerPattern;
    case THatch::ForwardDiagonal:
        return Qt::FDiagPattern;
    case THatch::BackwardDiagonal:
        return Qt::BDiagPattern;
    case THatch::Cross:
        return Qt::CrossPattern;
    case THatch::DiagonalCross:
        return Qt::DiagCrossPattern;
    case THatch::None:
        break;
    }
    return Qt::NoBrush;
}

QFont SectionFont(int pointSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    return font;
}

// The largest copy bitmap made: a drawing state beyond it is not a drawing.
constexpr int kMaxCopySide = 32767;

} // namespace

QColor ToQColor(TColour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// Holds a reference only, so the painter must outlive the canvas.
TPainterCanvas::TPainterCanvas(QPainter& painter) : p_(painter) {}

// Undoes a clip still in force, so the caller gets its painter back with the save stack balanced.
TPainterCanvas::~TPainterCanvas() {
    ClearClip();
}

void TPainterCanvas::Clear(TColour colour) {
    QPaintDevice* device = p_.device();
    if (device == nullptr) return;
    // The transform and clip are lifted for this one fill so that it covers the whole device even
    // under a scaled or clipped painter, then put back.
    p_.save();
    p_.resetTransform();
    p_.setClipping(false);
    p_.fillRect(QRect(0, 0, device->width(), device->height()), ToQColor(colour));
    p_.restore();
}

// Removing the previous clip first means clips replace one another instead of nesting, and at most
// one saved state is open.
void TPainterCanvas::SetClip(const QRect& rect) {
    ClearClip();
    p_.save();
    clipSaved_ = true;
    // A clip the caller already set is narrowed, not replaced; otherwise each half of a broken
    // picture in DrawFittedPartition could paint over the other.
    p_.setClipRect(rect, p_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

// Restoring also brings back the pen, brush and transform from when the clip was set. The drawing
// methods set the pen they need on each call, so they don't depend on what survives this.
void TPainterCanvas::ClearClip() {
    if (!clipSaved_) return;
    p_.restore();
    clipSaved_ = false;
}

void TPainterCanvas::FillRect(const QRect& rect, TColour colour) {
    p_.fillRect(rect, ToQColor(colour));
}

void TPainterCanvas::HatchRect(const QRect& rect, THatch hatch, TColour colour) {
    const Qt::BrushStyle style = BrushOf(hatch);
    if (style == Qt::NoBrush) return;
    p_.fillRect(rect, QBrush(ToQColor(colour), style));
}

void TPainterCanvas::FrameRect(const QRect& rect, const TPen& pen) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    p_.setPen(MakePen(pen));
    p_.setBrush(Qt::NoBrush);
    // Qt's outline reaches one pixel past the rectangle's width and height. With the reduction, a
    // 10 pixel wide rectangle and a 1 pixel pen mark columns 0 to 9, the same ones FillRect
    // covers.
    p_.drawRect(rect.adjusted(0, 0, -1, -1));
}

void TPainterCanvas::Line(QPoint from, QPoint to, const TPen& pen) {
    p_.setPen(MakePen(pen));
    p_.drawLine(from, to);
}

void TPainterCanvas::Polyline(const std::vector<QPoint>& points, const TPen& pen) {
    if (points.empty()) return;
    p_.setPen(MakePen(pen));
    p_.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void TPainterCanvas::Polygon(const std::vector<QPoint>& points, TColour fill, const TPen& pen) {
    if (points.empty()) return;
    p_.setPen(MakePen(pen));
    p_.setBrush(ToQColor(fill));
    p_.drawPolygon(points.data(), static_cast<int>(points.size()));
    // The brush is cleared again so that the fill does not carry over into later shapes.
    p_.setBrush(Qt::NoBrush);
}

void TPainterCanvas::Arc(const QRect& bounds, double startDeg, double spanDeg, const TPen& pen) {
    if (bounds.width() <= 0 || bounds.height() <= 0) return;
    p_.setPen(MakePen(pen));
    p_.setBrush(Qt::NoBrush);
    // Qt takes sixteenths of a degree.
    p_.drawArc(bounds, RoundInt(startDeg * 16.0), RoundInt(spanDeg * 16.0));
}

void TPainterCanvas::Arcs(const std::vector<TArcSegment>& arcs, const TPen& pen) {
    // Stroked as paths of a few loops each: one stroke per path instead of one per arc. A
    // single path along a whole batt is stroked two to three times slower than its arcs one
    // by one (the rasteriser's outline of the whole strip), a few loops no slower.
    constexpr int kArcsPerPath = 8;
    p_.setPen(MakePen(pen));
    p_.setBrush(Qt::NoBrush);
    QPainterPath path;
    int inPath = 0;
    for (const TArcSegment& a : arcs) {
        // Empty bounds are skipped before counting, so they don't use up a place in the path.
        if (a.Bounds.width() <= 0 || a.Bounds.height() <= 0) continue;
        // The angles Arc gives Qt, in whole sixteenths of a degree.
        const double start = RoundInt(a.StartDeg * 16.0) / 16.0;
        const double span = RoundInt(a.SpanDeg * 16.0) / 16.0;
        const QRectF bounds(a.Bounds);
        // Starts a separate subpath; arcTo alone would join this arc to the end of the one before
        // with a straight line.
        path.arcMoveTo(bounds, start);
        path.arcTo(bounds, start, span);
        if (++inPath == kArcsPerPath) {
            p_.drawPath(path);
            path.clear();
            inPath = 0;
        }
    }
    // Strokes the remainder: 20 valid arcs make two full paths of 8 in the loop and leave 4 for
    // here.
    if (!path.isEmpty()) p_.drawPath(path);
}

void TPainterCanvas::Text(QPoint topLeft, const QString& text, const TTextStyle& style) {
    const QFont font = SectionFont(style.PointSize);
    const QFontMetrics fm(font, p_.device());
    const QRect cell(0, 0, fm.horizontalAdvance(text), fm.height());
    p_.save();
    p_.translate(topLeft);
    // The turn follows the move, so it pivots on topLeft and the text runs up the screen from
    // there. The background is filled after it, in turned coordinates, and so stays behind the
    // text.
    if (style.Upwards) p_.rotate(-90.0);
    if (style.Opaque) p_.fillRect(cell, ToQColor(style.Background));
    p_.setFont(font);
    p_.setPen(ToQColor(style.Colour));
    // drawText places the baseline, so going down by the ascent puts the top of the text cell at
    // the given point.
    p_.drawText(QPoint(0, fm.ascent()), text);
    p_.restore();
}

// Measures with the font and device that Text uses, so the result equals the cell Text fills. The
// size is for level text; for upward text width and height change places on screen.
QSize TPainterCanvas::TextCellSize(const QString& text, int pointSize) {
    const QFontMetrics fm(SectionFont(pointSize), p_.device());
    return {fm.horizontalAdvance(text), fm.height()};
}

TDrawingState DrawPartition(QPainter& painter, const TDrawingInput& input) {
    TPainterCanvas canvas(painter);
    return DrawSection(canvas, input);
}

void DrawFittedPartition(QPainter& painter, const TDrawingInput& input, const TPictureFit& fit,
                         const QColor& marks) {
    painter.save();
    // Offset before scale, so the offset is in the caller's units and is not scaled.
    painter.translate(fit.Offset);
    painter.scale(fit.Scale, fit.Scale);
    if (!fit.HasBreak()) {
        DrawPartition(painter, input);
        painter.restore();
        return;
    }
    // Above the break, then below it moved up by the rows left out.
    const QRectF everything(-1e5, -1e5, 2e5, 2e5);
    painter.save();
    painter.setClipRect(QRectF(everything.left(), everything.top(), everything.width(),
                               fit.BreakFrom - everything.top()),
                        Qt::IntersectClip);
    const TDrawingState state = DrawPartition(painter, input);
    // The upper clip has to be gone before the lower one is set, because the two would be
    // intersected.
    painter.restore();
    painter.save();
    painter.translate(0, -fit.BreakShift());
    // Set after the move, so the limit is still given in the drawing's own rows although they
    // appear higher up.
    painter.setClipRect(QRectF(everything.left(), fit.BreakTo, everything.width(),
                               everything.bottom() - fit.BreakTo),
                        Qt::IntersectClip);
    DrawPartition(painter, input);
    painter.restore();
    // The break marks across the element, one at each edge of the band, each with a zig-zag.
    const auto& bounds = state.LayerBounds;
    // The bounds are rows here, and the marks reach 6 units past the outermost ones on either
    // side. Minimum and maximum are searched for, so the order of the entries does not matter.
    const double from = *std::min_element(bounds.begin(), bounds.end()) - 6;
    const double to = *std::max_element(bounds.begin(), bounds.end()) + 6;
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by the scale keeps the line about one unit wide after scaling: at 0.5 the pen is 2
    // wide and shows as 1. Below a scale of 0.25 the pen stays at 4, which also avoids a division
    // by zero.
    painter.setPen(QPen(marks, 1.0 / std::max(fit.Scale, 0.25)));
    for (const TBreakMark& mark : BreakMarks(fit.BreakFrom, kBreakBand, from, to)) {
        std::array<QPointF, std::tuple_size_v<TBreakMark>> line;
        // The marks come with their coordinates the other way round for this use, so x and y are
        // swapped.
        for (size_t i = 0; i < mark.size(); ++i) line[i] = QPointF(mark[i].y(), mark[i].x());
        painter.drawPolyline(line.data(), static_cast<int>(line.size()));
    }
    painter.restore();
}

QImage RenderDrawingCopy(const TDrawingInput& input, TDrawingState* state) {
    TDrawingInput in = input;
    in.BackgroundColour = Rgb(255, 255, 255);
    in.PaintBackground = true;
    // The bitmap's size depends on the drawn extent, so the layout is needed before the image can
    // be made.
    const TDrawingState st = LayoutSection(in);
    if (state != nullptr) *state = st;
    const TDrawingCopyGeometry g = DrawingCopyGeometry(st);
    // Returns a null image, which callers must expect; the state has been handed out by then.
    if (g.BitmapSize.width() > kMaxCopySide || g.BitmapSize.height() > kMaxCopySide) return {};
    QImage image(g.BitmapSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the source area to the image's origin: with DrawingLeft 150 and DrawingTop 1 the
    // source starts at (140, 0) and the shift is (-140, 0).
    painter.translate(g.Target - g.Source.topLeft());
    DrawPartition(painter, in);
    return image;
}

} // namespace sorvo
