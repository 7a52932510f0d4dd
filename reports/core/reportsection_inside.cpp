// The section inside its rectangle on the page: measured first, then broken where a cavity is
// too wide or too deep for the room, drawn piece by piece between the breaks, its texts over
// the pieces where the breaks put them, and the break marks in the bands.
#include "drawinggeometry.h"
#include "numeric.h"
#include "reportsection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvo {

namespace {

// A canvas that draws nothing and gathers what the drawing covers (texts included).
class TExtentCanvas final : public TReportCanvas {
public:
    explicit TExtentCanvas(const TReportCanvas& page)
        : width_(page.PageWidth()), height_(page.PageHeight()) {
        Pen = page.Pen;
        Brush = page.Brush;
        Font = page.Font;
    }
    QRect Extent() const { return extent_; }

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    void SetClip(const TPageBox&) override {}
    void ClearClip() override {}
    void NewPage() override {}

protected:
    void DoRectangle(const TPageBox& b) override { Add(b); }
    void DoEllipse(const TPageBox& b) override { Add(b); }
    void DoPolygon(const std::vector<QPoint>& points) override { Add(points); }
    void DoLine(QPoint from, QPoint to) override { Add(std::vector<QPoint>{from, to}); }
    void DoPolyline(const std::vector<QPoint>& points) override { Add(points); }
    void DoArc(const TPageBox& b, QPoint start, QPoint end) override {
        // The arc itself, which may be a small part of its box.
        const QRect bounds = QRect(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom)).normalized();
        const TArcAngles a = ArcAngles(bounds, start, end);
        const QPointF c = QRectF(bounds).center();
        std::vector<QPoint> points;
        for (int i = 0; i <= 16; ++i) {
            const double t = (a.StartDeg + a.SpanDeg * i / 16.0) * std::numbers::pi / 180.0;
            points.push_back((c + QPointF(bounds.width() / 2.0 * std::cos(t),
                                          -bounds.height() / 2.0 * std::sin(t)))
                                 .toPoint());
        }
        Add(points);
    }
    void DoText(QPoint topLeft, const QString& text) override {
        Add(QRect(topLeft, QSize(TextWidth(text), TextHeight(text))));
    }
    void DoImage(const TPageBox& b, const QImage&) override { Add(b); }

private:
    void Add(const TPageBox& b) { Add(QRect(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom))); }
    void Add(const std::vector<QPoint>& points) {
        if (points.empty()) return;
        QRect r(points.front(), QSize(1, 1));
        for (const QPoint& p : points) r = r.united(QRect(p, QSize(1, 1)));
        Add(r);
    }
    void Add(QRect r) {
        r = r.normalized();
        extent_ = extent_.isNull() ? r : extent_.united(r);
    }
    int width_;
    int height_;
    QRect extent_;
};

// A canvas that hands the page only the shapes, or only the texts, of what is drawn on it.
class TPassCanvas final : public TReportCanvas {
public:
    TPassCanvas(TReportCanvas& page, bool texts) : page_(page), texts_(texts) {
        Pen = page.Pen;
        Brush = page.Brush;
        Font = page.Font;
    }
    // The page takes the drawing state the drawing left.
    ~TPassCanvas() override { Sync(); }
    TPassCanvas(const TPassCanvas&) = delete;
    TPassCanvas& operator=(const TPassCanvas&) = delete;

    int PageWidth() const override { return page_.PageWidth(); }
    int PageHeight() const override { return page_.PageHeight(); }
    void SetClip(const TPageBox& box) override { page_.SetClip(box); }
    void ClearClip() override { page_.ClearClip(); }
    void NewPage() override { page_.NewPage(); }

protected:
    void DoRectangle(const TPageBox& b) override {
        if (Shape()) page_.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
    }
    void DoEllipse(const TPageBox& b) override {
        if (Shape()) page_.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
    }
    void DoPolygon(const std::vector<QPoint>& points) override {
        if (Shape()) page_.Polygon(points);
    }
    void DoLine(QPoint from, QPoint to) override {
        if (!Shape()) return;
        page_.MoveTo(from.x(), from.y());
        page_.LineTo(to.x(), to.y());
    }
    void DoPolyline(const std::vector<QPoint>& points) override {
        if (Shape()) page_.Polyline(points);
    }
    void DoArc(const TPageBox& b, QPoint start, QPoint end) override {
        if (Shape()) page_.Arc(b, start, end);
    }
    void DoText(QPoint topLeft, const QString& text) override {
        if (!texts_) return;
        Sync();
        page_.TextOut(topLeft.x(), topLeft.y(), text);
    }
    void DoImage(const TPageBox& b, const QImage& image) override {
        if (Shape()) page_.StretchDraw(b, image);
    }

private:
    bool Shape() {
        if (texts_) return false;
        Sync();
        return true;
    }
    void Sync() {
        page_.Pen = Pen;
        page_.Brush = Brush;
        page_.Font = Font;
    }
    TReportCanvas& page_;
    bool texts_;
};

// The open parts of a bay: beside what it keeps whole, or all of it.
struct TStretch {
    double From = 0;
    double To = 0;
    double Capacity() const { return To - From - kBreakBand; }
};

std::vector<TStretch> Stretches(const std::vector<TBreakBay>& bays, bool keep) {
    std::vector<TStretch> parts;
    for (const TBreakBay& b : bays) {
        const bool kept = keep && b.KeepTo > b.KeepFrom && b.KeepFrom > b.From && b.KeepTo < b.To;
        // What stays of a bay broken as far as it goes: its margins, what it keeps and the
        // bands; at least its label.
        if (kept) {
            const double m =
                std::max(kBreakMargin, (b.Label - (b.KeepTo - b.KeepFrom) - 2 * kBreakBand) / 4.0);
            parts.push_back({b.From + m, b.KeepFrom - m});
            parts.push_back({b.KeepTo + m, b.To - m});
        } else {
            const double m = std::max(kBreakMargin, (b.Label - kBreakBand) / 2.0);
            parts.push_back({b.From + m, b.To - m});
        }
    }
    std::erase_if(parts, [](const TStretch& s) { return s.Capacity() <= 0; });
    return parts;
}

// Shares `removal` among the parts as evenly as their capacities allow; what is left over.
double Share(std::vector<TStretch> parts, double removal, std::vector<TSectionBreak>& breaks) {
    std::sort(parts.begin(), parts.end(),
              [](const TStretch& a, const TStretch& b) { return a.Capacity() < b.Capacity(); });
    for (size_t i = 0; i < parts.size() && removal > 0; ++i) {
        const double take =
            std::min(parts[i].Capacity(), removal / static_cast<double>(parts.size() - i));
        if (take <= 0) continue;
        breaks.push_back(BreakInMiddle(parts[i].From, parts[i].To, take + kBreakBand));
        removal -= take;
    }
    return removal;
}

} // namespace

std::vector<TSectionBreak> PlanBreaks(const std::vector<TBreakBay>& bays, double removal) {
    std::vector<TSectionBreak> breaks;
    if (!(removal > 0)) return breaks;
    // What a bay keeps whole stays, unless the open parts beside it cannot give enough.
    if (Share(Stretches(bays, true), removal, breaks) > 1e-9) {
        std::vector<TSectionBreak> through;
        const double left = Share(Stretches(bays, false), removal, through);
        if (left < removal) breaks = std::move(through);
    }
    std::sort(breaks.begin(), breaks.end(),
              [](const TSectionBreak& a, const TSectionBreak& b) { return a.From < b.From; });
    return breaks;
}

void TReportSection::Bay(double from, double to) {
    if (pass_ == TPass::Measure && to > from) bays_.push_back({from, to});
}

void TReportSection::KeepInBay(double from, double to) {
    if (pass_ != TPass::Measure) return;
    const double middle = (from + to) / 2.0;
    for (auto b = bays_.rbegin(); b != bays_.rend(); ++b)
        if (b->From <= middle && middle <= b->To) {
            b->KeepFrom = from;
            b->KeepTo = to;
            return;
        }
}

void TReportSection::LabelInBay(double middle, double length) {
    if (pass_ != TPass::Measure) return;
    for (auto b = bays_.rbegin(); b != bays_.rend(); ++b)
        if (b->From <= middle && middle <= b->To) {
            b->Label = std::max(b->Label, length);
            return;
        }
}

void TReportSection::DrawInside(const TPageBox& box) {
    // Room kept between the drawing and the box's edge.
    constexpr int kEdge = 10;
    const bool alongX = IsVerticalLayout(in_.Layout);
    const int textRight = box.Right - kEdge;

    // What the whole drawing covers, where the leak's text begins, and the bays.
    TExtentCanvas extent(c_);
    TReportSection measure(extent, in_, leak_, units_, sep_, x_.PageDepthUnit);
    measure.pass_ = TPass::Measure;
    measure.alongX_ = alongX;
    measure.textRight_ = textRight;
    measure.DrawConstruction();
    const QRect drawn = extent.Extent();
    double overrun = 0; // page units beyond the room along the section
    if (!drawn.isNull()) {
        if (alongX) {
            int right = drawn.right();
            // The leak's text may wrap down to a part on each line.
            if (measure.leakAt_.x() >= 0)
                right = std::max(right, measure.leakAt_.x() + measure.leakWidth_);
            overrun = right - textRight;
        } else {
            const int bottom = std::max(drawn.bottom(), measure.leakBottom_);
            overrun = bottom - (box.Bottom - kEdge);
        }
    }
    breaks_ = PlanBreaks(measure.bays_, overrun / (alongX ? x_.ScaleX : x_.ScaleY));
    // Cavity labels that run into each other as they stand.
    bool fitLabels = false;
    for (size_t i = 1; i < measure.innerLabels_.size(); ++i)
        fitLabels =
            fitLabels || measure.innerLabels_[i].first < measure.innerLabels_[i - 1].second + 10;

    // Each pass begins in the drawing state the page had (a leak shown alone writes the
    // section's labels in white).
    const TPagePen pen = c_.Pen;
    const TPageBrush brush = c_.Brush;
    const TPageFont font = c_.Font;
    auto begin = [&] {
        c_.Pen = pen;
        c_.Brush = brush;
        c_.Font = font;
    };
    c_.SetClip(box);
    if (breaks_.empty()) {
        pass_ = TPass::Whole;
        alongX_ = alongX;
        textRight_ = textRight;
        fitInnerLabels_ = fitLabels;
        DrawConstruction();
        c_.ClearClip();
        return;
    }

    // The pieces between the breaks, each clipped to its stretch of the page and moved back by
    // the breaks before it.
    const double scale = alongX ? x_.ScaleX : x_.ScaleY;
    const double origin = alongX ? kSectionOriginX : kSectionOriginY;
    auto page = [&](double broken) { return PageRound(origin + scale * broken); };
    double shifted = 0;
    for (size_t i = 0; i <= breaks_.size(); ++i) {
        TPageBox piece = box;
        const int from =
            i == 0 ? INT_MIN : page(breaks_[i - 1].From - shifted + breaks_[i - 1].Band);
        if (i > 0) shifted += breaks_[i - 1].Shift();
        const int to = i == breaks_.size() ? INT_MAX : page(breaks_[i].From - shifted) - 1;
        if (alongX) {
            piece.Left = std::max(piece.Left, from);
            piece.Right = std::min(piece.Right, to);
        } else {
            piece.Top = std::max(piece.Top, from);
            piece.Bottom = std::min(piece.Bottom, to);
        }
        c_.SetClip(piece);
        begin();
        TPassCanvas shapes(c_, false);
        TReportSection pass(shapes, in_, leak_, units_, sep_, x_.PageDepthUnit);
        pass.pass_ = TPass::Piece;
        pass.alongX_ = alongX;
        pass.pageShift_ = -PageRound(scale * shifted);
        pass.DrawConstruction();
    }

    // The texts once, where the breaks put them; then the marks in each band.
    c_.SetClip(box);
    begin();
    {
        TPassCanvas texts(c_, true);
        TReportSection pass(texts, in_, leak_, units_, sep_, x_.PageDepthUnit);
        pass.pass_ = TPass::Texts;
        pass.alongX_ = alongX;
        pass.breaks_ = breaks_;
        pass.textRight_ = textRight;
        pass.fitInnerLabels_ = fitLabels;
        pass.DrawConstruction();
    }
    const TPagePen textsPen = c_.Pen;
    c_.Pen = {kPageBlack, 2, TPagePenStyle::Solid};
    // Across the element's strips: a wall's height, a horizontal element's length.
    const double across0 = 1 - 6;
    const double across1 = (alongX ? x_.PageDepthUnit : 1.5 * x_.PageDepthUnit) + 6;
    shifted = 0;
    for (const TSectionBreak& b : breaks_) {
        for (const TBreakMark& mark : BreakMarks(b.From - shifted, b.Band, across0, across1)) {
            std::vector<QPoint> points;
            for (const QPointF& p : mark)
                points.emplace_back(
                    alongX ? page(p.x()) : PageRound(kSectionOriginX + x_.ScaleX * p.y()),
                    alongX ? PageRound(kSectionOriginY + x_.ScaleY * p.y()) : page(p.x()));
            c_.Polyline(points);
        }
        shifted += b.Shift();
    }
    c_.Pen = textsPen;
    c_.ClearClip();
}

} // namespace sorvo
