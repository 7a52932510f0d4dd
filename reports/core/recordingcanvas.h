// A report canvas that records what is drawn, with the pen, brush and font of each
// operation, so tests can check the places and texts of a page without pixels.
#pragma once

#include "reportcanvas.h"

#include <QSize>

#include <functional>
#include <vector>

namespace sorvo {

enum class TPageOpKind : std::uint8_t {
    Rectangle,
    Ellipse,
    Polygon,
    Line,
    Polyline,
    Arc,
    Text,
    Image,
    Clip,
    ClearClip,
    NewPage,
};

struct TPageOp {
    TPageOpKind Kind = TPageOpKind::Line;
    int Page = 0;
    TPageBox Box;               // rectangle, ellipse, arc, image, clip
    std::vector<QPoint> Points; // line (from, to), polygon, polyline, arc (start, end), text
    QString Text;
    QSize ImageSize;
    TPagePen Pen;
    TPageBrush Brush;
    TPageFont Font;
};

class TRecordingCanvas final : public TReportCanvas {
public:
    explicit TRecordingCanvas(int pageWidth = 2100, int pageHeight = 2970)
        : width_(pageWidth), height_(pageHeight) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    void SetClip(const TPageBox& box) override;
    void ClearClip() override;
    void NewPage() override;

    const std::vector<TPageOp>& Ops() const { return ops_; }
    void ClearOps() { ops_.clear(); }
    int PageCount() const { return page_ + 1; }

    // The operations of one kind, or those that match.
    std::vector<TPageOp> OpsOf(TPageOpKind kind) const;
    std::vector<TPageOp> Select(const std::function<bool(const TPageOp&)>& match) const;
    // The texts in drawing order.
    std::vector<TPageOp> Texts() const { return OpsOf(TPageOpKind::Text); }
    // The first text equal to `text`, or null.
    const TPageOp* FindText(const QString& text) const;
    // The first text that starts with `prefix`, or null.
    const TPageOp* FindTextStarting(const QString& prefix) const;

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
    TPageOp& Add(TPageOpKind kind);
    int width_;
    int height_;
    int page_ = 0;
    std::vector<TPageOp> ops_;
};

} // namespace sorvo
