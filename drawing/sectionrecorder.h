// A section canvas that keeps what was drawn, in order: what the tests of the drawing and
// anyone who needs the drawing as data read back. Text cells have a fixed size (6 pixels a
// character, 13 high), so where text stands does not depend on a font.
#pragma once

#include "sectioncanvas.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace sorvo {

struct TSectionRecord {
    enum Kind { Fill, Hatch, Frame, LineTo, PolylineOf, PolygonOf, ArcOf, TextAt } What = Fill;
    QRect Rect;
    std::vector<QPoint> Points;
    TColour Colour = 0;
    TPen Pen;
    double Start = 0;
    double Span = 0;
    QString Text;
    TTextStyle Style;
};

class TSectionRecorder final : public TSectionCanvas {
public:
    std::vector<TSectionRecord> Items;
    QRect Clip;

    void Clear(TColour) override {}
    void SetClip(const QRect& r) override { Clip = r; }
    void ClearClip() override {}
    void FillRect(const QRect& r, TColour c) override { Add(TSectionRecord::Fill, r, {}, c, {}); }
    void HatchRect(const QRect& r, THatch, TColour c) override {
        Add(TSectionRecord::Hatch, r, {}, c, {});
    }
    void FrameRect(const QRect& r, const TPen& p) override {
        Add(TSectionRecord::Frame, r, {}, p.Colour, p);
    }
    void Line(QPoint a, QPoint b, const TPen& p) override {
        Add(TSectionRecord::LineTo, {}, {a, b}, p.Colour, p);
    }
    void Polyline(const std::vector<QPoint>& pts, const TPen& p) override {
        Add(TSectionRecord::PolylineOf, {}, pts, p.Colour, p);
    }
    void Polygon(const std::vector<QPoint>& pts, TColour fill, const TPen& p) override {
        Add(TSectionRecord::PolygonOf, {}, pts, fill, p);
    }
    void Arc(const QRect& r, double a, double s, const TPen& p) override {
        TSectionRecord& i = Add(TSectionRecord::ArcOf, r, {}, p.Colour, p);
        i.Start = a;
        i.Span = s;
    }
    void Text(QPoint at, const QString& t, const TTextStyle& st) override {
        TSectionRecord& i = Add(TSectionRecord::TextAt, QRect(at, QSize(1, 1)), {}, st.Colour, {});
        i.Text = t;
        i.Style = st;
    }
    QSize TextCellSize(const QString& t, int) override {
        return {static_cast<int>(t.size()) * 6, 13};
    }

    TSectionRecord& Add(TSectionRecord::Kind kind, const QRect& r, std::vector<QPoint> pts,
                        TColour c, const TPen& p) {
        TSectionRecord i;
        i.What = kind;
        i.Rect = r;
        i.Points = std::move(pts);
        i.Colour = c;
        i.Pen = p;
        Items.push_back(i);
        return Items.back();
    }

    // What was drawn of one kind in one colour, in order.
    std::vector<TSectionRecord> Of(TSectionRecord::Kind kind, TColour colour) const {
        std::vector<TSectionRecord> out;
        for (const auto& i : Items)
            if (i.What == kind && i.Colour == colour) out.push_back(i);
        return out;
    }
};

} // namespace sorvo
