// The report canvas over a QPainter: a PDF writer, a printer or the preview's printer. The
// painter is left untransformed; every page unit is scaled to device pixels here, and text
// is drawn from a large em scaled down, exactly as it was measured.
#pragma once

#include "reportcanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <QFont>
#include <QString>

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
    // Fills the shape with the current brush: a solid fill, or hatch lines over nothing.
    void FillShape(const QPainterPath& shape);
    // The fill, then the outline with the pen.
    void PaintShape(const QPainterPath& shape);

    QPainter& p_;
    double k_;
    int width_;
    int height_;
    QPagedPaintDevice* device_;
    std::vector<TDrawnText> drawn_;
};

} // namespace sorvo
