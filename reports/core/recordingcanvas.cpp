/*
 * Keeps every canvas call as an entry in one list, in drawing order. Add stamps each entry with
 * its kind, page and current style, and the caller then fills in the geometry or text; the queries
 * search that list from the start.
 */
#include "recordingcanvas.h"

namespace sorvo {

// The reference points into the vector, so it holds only until the next Add. Pen, brush and font
// are copied, so later changes to the canvas do not alter earlier entries.
TPageOp& TRecordingCanvas::Add(TPageOpKind kind) {
    TPageOp& op = ops_.emplace_back();
    op.Kind = kind;
    op.Page = page_;
    op.Pen = Pen;
    op.Brush = Brush;
    op.Font = Font;
    return op;
}

void TRecordingCanvas::SetClip(const TPageBox& box) {
    Add(TPageOpKind::Clip).Box = box;
}

void TRecordingCanvas::ClearClip() {
    Add(TPageOpKind::ClearClip);
}

// Recorded before the count goes up, so the entry belongs to the page it ends: the first NewPage
// carries page 0, and what follows carries page 1.
void TRecordingCanvas::NewPage() {
    Add(TPageOpKind::NewPage);
    ++page_;
}

void TRecordingCanvas::DoRectangle(const TPageBox& box) {
    Add(TPageOpKind::Rectangle).Box = box;
}

void TRecordingCanvas::DoEllipse(const TPageBox& box) {
    Add(TPageOpKind::Ellipse).Box = box;
}

void TRecordingCanvas::DoPolygon(const std::vector<QPoint>& points) {
    Add(TPageOpKind::Polygon).Points = points;
}

void TRecordingCanvas::DoLine(QPoint from, QPoint to) {
    Add(TPageOpKind::Line).Points = {from, to};
}

void TRecordingCanvas::DoPolyline(const std::vector<QPoint>& points) {
    Add(TPageOpKind::Polyline).Points = points;
}

void TRecordingCanvas::DoArc(const TPageBox& box, QPoint start, QPoint end) {
    TPageOp& op = Add(TPageOpKind::Arc);
    op.Box = box;
    op.Points = {start, end};
}

void TRecordingCanvas::DoText(QPoint topLeft, const QString& text) {
    TPageOp& op = Add(TPageOpKind::Text);
    op.Points = {topLeft};
    op.Text = text;
}

// Only the size is kept, not the pixels.
void TRecordingCanvas::DoImage(const TPageBox& box, const QImage& image) {
    TPageOp& op = Add(TPageOpKind::Image);
    op.Box = box;
    op.ImageSize = image.size();
}

std::vector<TPageOp> TRecordingCanvas::OpsOf(TPageOpKind kind) const {
    return Select([kind](const TPageOp& op) { return op.Kind == kind; });
}

// Returns copies, which stay valid after more drawing, unlike the pointers from FindText and
// FindTextStarting: those point into the list and may dangle once it grows or is cleared.
std::vector<TPageOp>
TRecordingCanvas::Select(const std::function<bool(const TPageOp&)>& match) const {
    std::vector<TPageOp> out;
    for (const TPageOp& op : ops_)
        if (match(op)) out.push_back(op);
    return out;
}

const TPageOp* TRecordingCanvas::FindText(const QString& text) const {
    for (const TPageOp& op : ops_)
        if (op.Kind == TPageOpKind::Text && op.Text == text) return &op;
    return nullptr;
}

const TPageOp* TRecordingCanvas::FindTextStarting(const QString& prefix) const {
    for (const TPageOp& op : ops_)
        if (op.Kind == TPageOpKind::Text && op.Text.startsWith(prefix)) return &op;
    return nullptr;
}

} // namespace sorvo
