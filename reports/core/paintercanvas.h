// The report canvas over a QPainter: a PDF writer, a printer or the preview's printer. Shapes
// are drawn untransformed, every page unit scaled to device pixels here; text is drawn from a
// large em scaled down, exactly as it was measured, and its transform stays until a shape
// needs the painter's own again (so a table's texts follow each other without a round trip
// of the painter's state, and the PDF's page holds fewer state changes). A shape that lies
// wholly outside the clip (a chart's point far off its axes) is not drawn at all: the clip
// would hide all of it, and the page's content would only grow.
#pragma once

#include "reportcanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace sorvo {

// The texts a canvas drew in one font (its faces and weight, at the size text is drawn from).
struct TDrawnText {
    QFont Font;
    QString Text;
};

// Distance between the lines of a hatch brush, page units.
inline constexpr double kHatchStep = 10.0;

class TReportPainterCanvas final : public TReportCanvas {
public:
    // `pixelsPerUnit`: device pixels per tenth of a millimetre; `device` begins new pages
    // (none: one page only).
    TReportPainterCanvas(QPainter& painter, double pixelsPerUnit, int pageWidth, int pageHeight,
                         QPagedPaintDevice* device = nullptr);
    // The painter is handed back untransformed.
    ~TReportPainterCanvas() override;
    TReportPainterCanvas(const TReportPainterCanvas&) = delete;
    TReportPainterCanvas& operator=(const TReportPainterCanvas&) = delete;

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    void SetClip(const TPageBox& box) override;
    void ClearClip() override;
    void NewPage() override;
    // Every text drawn so far, by font: what a PDF's text map is checked against.
    const std::vector<TDrawnText>& Drawn() const { return drawn_; }

protected:
    void DoRectangle(const TPageBox& box) override;
    void DoEllipse(const TPageBox& box) override;
    void DoPolygon(const std::vector<QPoint>& points) override;
    void DoLine(QPoint from, QPoint to) override;
    void DoPolyline(const std::vector<QPoint>& points) override;
    void DoArc(const TPageBox& box, QPoint start, QPoint end) override;
    void DoText(QPoint topLeft, const QString& text) override;
    void DoImage(const TPageBox& box, const QImage& image) override;

private:
    QPointF Device(QPoint p) const { return {p.x() * k_, p.y() * k_}; }
    QRectF Device(const TPageBox& box) const;
    QPen CurrentPen() const;
    // Whether nothing of what lies within `bounds` (device pixels, the pen's width not yet
    // included) can show through the clip.
    bool Hidden(const QRectF& bounds) const;
    // The painter back to device pixels after a text's transform.
    void Untransform();
    // Hatch lines of the current brush over the shape.
    void HatchShape(const QPainterPath& shape);
    // The fill, then the outline with the pen.
    void PaintShape(const QPainterPath& shape);

    QPainter& p_;
    double k_;
    int width_;
    int height_;
    QPagedPaintDevice* device_;
    std::vector<TDrawnText> drawn_;
    std::optional<QRectF> clip_;  // device pixels
    bool transformed_ = false;    // the painter holds a text's transform
    const QFont* font_ = nullptr; // the font the painter was given last
};

} // namespace sorvo
