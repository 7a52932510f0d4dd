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

QRect AreaOf(const TDrawingInput& input, TDrawingState& state) {
    TDrawingInput in = input;
    in.PaintBackground = false;
    TExtentCanvas canvas;
    state = DrawSection(canvas, in);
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

// A vertical section is shown at least this large: its first stud, the bay after it and the
// dimension text stay readable in a low window.
constexpr double kMinAlongScale = 0.6;
// With a break it may go down to this to keep the second stud in the window.
constexpr double kMinBreakScale = 0.5;
// Rows of the bay kept on each side of a break, drawing pixels.
constexpr double kBayMargin = 15;

} // namespace

QRect PictureArea(const TDrawingInput& input) {
    TDrawingState state;
    return AreaOf(input, state);
}

double TPictureFit::BreakShift() const {
    return Break().Shift();
}

TPictureFit PictureFit(const QRect& area, double width, double height, bool cropAlong, TBay bay) {
    TPictureFit fit;
    const double w = std::max(1, area.width());
    const double h = std::max(1, area.height());
    if (width <= 0 || height <= 0) return fit;
    fit.Scale = cropAlong ? std::min(width / w, std::max(height / h, kMinAlongScale))
                          : std::min(width / w, height / h);
    const double bayTop = std::max<double>(bay.From, area.top());
    const double bayBottom = std::min<double>(bay.To, area.top() + h);
    const double room = bayBottom - bayTop - 2 * kBayMargin; // rows that may be left out
    if (cropAlong && h * fit.Scale > height && room > kBreakBand) {
        // Leave out as few rows as fit the section at this scale, from the middle of the bay;
        // when the bay cannot give enough, the scale goes down as far as it may.
        const double wanted = h - height / fit.Scale + kBreakBand;
        const double rows = std::min(wanted, room);
        if (wanted > room)
            fit.Scale = std::max(std::min(fit.Scale, height / (h - room + kBreakBand)),
                                 std::min(width / w, kMinBreakScale));
        const TSectionBreak b = BreakInMiddle(bayTop, bayBottom, rows);
        fit.BreakFrom = b.From;
        fit.BreakTo = b.To;
    }
    const double shown = (h - fit.BreakShift()) * fit.Scale;
    const double top = shown > height ? 0.0 : (height - shown) / 2.0; // from the top when cut
    fit.Offset = QPointF((width - w * fit.Scale) / 2.0 - area.left() * fit.Scale,
                         top - area.top() * fit.Scale);
    return fit;
}

TPictureFit PictureFitOf(const TDrawingInput& input, double width, double height) {
    TDrawingState state;
    const QRect area = AreaOf(input, state);
    const bool vertical = IsVerticalLayout(state.ConstructionLayout);
    // The bay between the first two studs (a wall without studs has none).
    const auto& frame = state.FrameBounds;
    const TBay bay = frame[2] > frame[0] && frame[3] > frame[2] ? TBay{frame[2], frame[3]} : TBay{};
    if (vertical) return PictureFit(area, width, height, true, bay);
    // A horizontal section in a strip too low for a listen box above and below it leaves a
    // column on the right free for them.
    const TPictureFit fit = PictureFit(area, width, height);
    if (height - area.height() * fit.Scale >= 2 * kListenBoxRoom || width <= 2 * kListenBoxRoom)
        return fit;
    return PictureFit(area, width - kListenBoxRoom, height);
}

QPointF WindowPointOf(const TPictureFit& fit, QPointF p) {
    // Rows left out are squeezed into the band; rows below it move up.
    const double y = BrokenCoordinate({fit.Break()}, p.y());
    return {fit.Offset.x() + p.x() * fit.Scale, fit.Offset.y() + y * fit.Scale};
}

QPoint DrawingPointAt(const TPictureFit& fit, QPointF p) {
    const double x = (p.x() - fit.Offset.x()) / fit.Scale;
    const double y = UnbrokenCoordinate({fit.Break()}, (p.y() - fit.Offset.y()) / fit.Scale);
    // A pixel of the drawing is the one the position lies in.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

TColour ContrastTextColour(TColour colour) {
    return 2 * RedOf(colour) + 5 * GreenOf(colour) + BlueOf(colour) >= 1024 ? Rgb(0, 0, 0)
                                                                            : Rgb(255, 255, 255);
}

} // namespace sorvo
