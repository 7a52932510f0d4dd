#include "picturewindow.h"

#include "drawinggeometry.h"
#include "section.h"
#include "sectioncanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sorvo {

namespace {

// A canvas that only gathers the rectangle everything drawn on it covers (within the clip).
class TExtentCanvas final : public TSectionCanvas {
public:
    QRect Extent() const { return extent_; }

    void Clear(TColour) override {}
    void SetClip(const QRect& rect) override { clip_ = rect; }
    void ClearClip() override { clip_.reset(); }
    void FillRect(const QRect& rect, TColour) override { Add(rect); }
    void HatchRect(const QRect& rect, THatch, TColour) override { Add(rect); }
    void FrameRect(const QRect& rect, const TPen& pen) override { Add(rect, pen); }
    void Line(QPoint from, QPoint to, const TPen& pen) override {
        Add(QRect(from, to).normalized(), pen);
    }
    void Polyline(const std::vector<QPoint>& points, const TPen& pen) override {
        AddPoints(points, pen);
    }
    void Polygon(const std::vector<QPoint>& points, TColour, const TPen& pen) override {
        AddPoints(points, pen);
    }
    void Arc(const QRect& bounds, double, double, const TPen& pen) override { Add(bounds, pen); }
    void Text(QPoint topLeft, const QString& text, const TTextStyle& style) override {
        const QSize cell = TextCellSize(text, style.PointSize);
        if (style.Upwards)
            Add(QRect(topLeft.x(), topLeft.y() - cell.width(), cell.height(), cell.width()));
        else
            Add(QRect(topLeft, cell));
    }
    QSize TextCellSize(const QString& text, int pointSize) override {
        return null_.TextCellSize(text, pointSize);
    }

private:
    void Add(QRect r, const TPen& pen) {
        const int grow = (pen.Width + 1) / 2;
        Add(r.adjusted(-grow, -grow, grow, grow));
    }
    void Add(QRect r) {
        if (clip_) r = r.intersected(*clip_);
        if (r.isEmpty()) return;
        extent_ = extent_.isNull() ? r : extent_.united(r);
    }
    void AddPoints(const std::vector<QPoint>& points, const TPen& pen) {
        if (points.empty()) return;
        QRect r(points.front(), QSize(1, 1));
        for (const QPoint& p : points) r = r.united(QRect(p, QSize(1, 1)));
        Add(r, pen);
    }

    TNullCanvas null_;
    std::optional<QRect> clip_;
    QRect extent_;
};

QRect AreaOf(const TDrawingInput& input, std::uint8_t& layout) {
    TDrawingInput in = input;
    in.PaintBackground = false;
    TExtentCanvas canvas;
    const TDrawingState state = DrawSection(canvas, in);
    layout = state.ConstructionLayout;
    const TDrawingCopyGeometry copy = DrawingCopyGeometry(state);
    QRect area = canvas.Extent();
    if (area.isNull()) return copy.Source;
    area.adjust(-10, -10, 10, 10);
    if (IsVerticalLayout(state.ConstructionLayout)) {
        area.setTop(copy.Source.top());
        area.setBottom(copy.Source.bottom());
    }
    return area;
}

} // namespace

QRect PictureArea(const TDrawingInput& input) {
    std::uint8_t layout = 0;
    return AreaOf(input, layout);
}

// A vertical section is shown at least this large: its first stud, the bay after it and the
// dimension text stay readable in a low window.
constexpr double kMinAlongScale = 0.6;

TPictureFit PictureFit(const QRect& area, double width, double height, bool cropAlong) {
    TPictureFit fit;
    const double w = std::max(1, area.width());
    const double h = std::max(1, area.height());
    if (width <= 0 || height <= 0) return fit;
    fit.Scale = cropAlong ? std::min(width / w, std::max(height / h, kMinAlongScale))
                          : std::min(width / w, height / h);
    const double top =
        h * fit.Scale > height ? 0.0 : (height - h * fit.Scale) / 2.0; // from the top when cut
    fit.Offset = QPointF((width - w * fit.Scale) / 2.0 - area.left() * fit.Scale,
                         top - area.top() * fit.Scale);
    return fit;
}

TPictureFit PictureFitOf(const TDrawingInput& input, double width, double height) {
    std::uint8_t layout = 0;
    const QRect area = AreaOf(input, layout);
    return PictureFit(area, width, height, IsVerticalLayout(layout));
}

QPoint DrawingPointAt(const TPictureFit& fit, QPointF p) {
    const double x = (p.x() - fit.Offset.x()) / fit.Scale;
    const double y = (p.y() - fit.Offset.y()) / fit.Scale;
    // A pixel of the drawing is the one the position lies in.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

TColour ContrastTextColour(TColour colour) {
    return 2 * RedOf(colour) + 5 * GreenOf(colour) + BlueOf(colour) >= 1024 ? Rgb(0, 0, 0)
                                                                            : Rgb(255, 255, 255);
}

} // namespace sorvo
