// The cross-section on a QPainter: the window's picture, the bitmap copy and the report page
// all draw through here, so they show the same drawing and leave the same drawing state.
#pragma once

#include "drawinginput.h"
#include "picturewindow.h"
#include "sectioncanvas.h"

#include <QImage>
#include <QPainter>

namespace sorvo {

// A section canvas over a QPainter. The painter's transform and clipping apply as set by the
// caller (a report scales the section onto its page).
class TPainterCanvas final : public TSectionCanvas {
public:
    explicit TPainterCanvas(QPainter& painter);
    ~TPainterCanvas() override;
    void Clear(TColour colour) override;
    void SetClip(const QRect& rect) override;
    void ClearClip() override;
    void FillRect(const QRect& rect, TColour colour) override;
    void HatchRect(const QRect& rect, THatch hatch, TColour colour) override;
    void FrameRect(const QRect& rect, const TPen& pen) override;
    void Line(QPoint from, QPoint to, const TPen& pen) override;
    void Polyline(const std::vector<QPoint>& points, const TPen& pen) override;
    void Polygon(const std::vector<QPoint>& points, TColour fill, const TPen& pen) override;
    void Arc(const QRect& bounds, double startDeg, double spanDeg, const TPen& pen) override;
    void Arcs(const std::vector<TArcSegment>& arcs, const TPen& pen) override;
    void Text(QPoint topLeft, const QString& text, const TTextStyle& style) override;
    QSize TextCellSize(const QString& text, int pointSize) override;

private:
    QPainter& p_;
    bool clipSaved_ = false;
};

QColor ToQColor(TColour colour);

// Draws the cross-section of `input` with `painter` and returns the drawing state.
TDrawingState DrawPartition(QPainter& painter, const TDrawingInput& input);

// The cross-section fitted into a window as `fit` says: scaled and moved, and with a break
// drawn as two zig-zag lines in `marks` where rows are left out. The painter's own transform
// is the window's.
void DrawFittedPartition(QPainter& painter, const TDrawingInput& input, const TPictureFit& fit,
                         const QColor& marks);

// The bitmap the copy command puts on the clipboard: the drawing on white, 1:1, with its
// margins (see DrawingCopyGeometry). `state` receives the drawing state of the copy.
QImage RenderDrawingCopy(const TDrawingInput& input, TDrawingState* state = nullptr);

} // namespace sorvo
