// The surface the cross-section is drawn on. The drawing logic works only through this
// interface, so the same code fills the drawing state with no surface at all (a null
// canvas), paints on any QPainter (the window, the bitmap copy, the report page) or records
// what it drew (tests). Coordinates are integer pixels of the section, x to the right and
// y downwards.
#pragma once

#include "entries.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace sorvo {

// Colours are 24-bit 0x00BBGGRR values, red in the low byte.
constexpr TColour Rgb(int r, int g, int b) {
    return (b << 16) | (g << 8) | r;
}
constexpr int RedOf(TColour c) {
    return c & 0xFF;
}
constexpr int GreenOf(TColour c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(TColour c) {
    return (c >> 16) & 0xFF;
}

enum class TPenStyle : std::uint8_t { Solid, Dot };

struct TPen {
    TColour Colour = 0;
    int Width = 1;
    TPenStyle Style = TPenStyle::Solid;
};

// The hatch of a texture code of the library: 0 solid and 1 clear draw no hatch.
enum class THatch : std::uint8_t {
    None,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross,
};
THatch HatchOfTexture(std::int32_t texture);

struct TTextStyle {
    int PointSize = 8;
    TColour Colour = 0;
    bool Opaque = false; // the text cell is filled with Background first
    TColour Background = 0;
    bool Upwards = false; // rotated by 90 degrees, read from bottom to top
};

// Part of an ellipse, as Arc draws it.
struct TArcSegment {
    QRect Bounds;
    double StartDeg = 0;
    double SpanDeg = 0;
};

class TSectionCanvas {
public:
    virtual ~TSectionCanvas() = default;
    // Fills the whole surface.
    virtual void Clear(TColour colour) = 0;
    // Nothing outside the rectangle is drawn until the next SetClip or ClearClip.
    virtual void SetClip(const QRect& rect) = 0;
    virtual void ClearClip() = 0;
    virtual void FillRect(const QRect& rect, TColour colour) = 0;
    virtual void HatchRect(const QRect& rect, THatch hatch, TColour colour) = 0;
    // Outline on the rectangle's own pixels (left, top, right - 1, bottom - 1 edges).
    virtual void FrameRect(const QRect& rect, const TPen& pen) = 0;
    virtual void Line(QPoint from, QPoint to, const TPen& pen) = 0;
    virtual void Polyline(const std::vector<QPoint>& points, const TPen& pen) = 0;
    virtual void Polygon(const std::vector<QPoint>& points, TColour fill, const TPen& pen) = 0;
    // Part of the ellipse inscribed in `bounds`, from startDeg over spanDeg degrees; angles
    // are counter-clockwise as seen on the surface, 0 at three o'clock.
    virtual void Arc(const QRect& bounds, double startDeg, double spanDeg, const TPen& pen) = 0;
    // Many arcs with one pen (an absorber batt's loops): what Arc draws for each, which a
    // surface may stroke at once.
    virtual void Arcs(const std::vector<TArcSegment>& arcs, const TPen& pen) {
        for (const TArcSegment& a : arcs) Arc(a.Bounds, a.StartDeg, a.SpanDeg, pen);
    }
    // Text whose cell has its top-left corner at `topLeft`. Upwards text is that cell turned
    // a quarter turn counter-clockwise about `topLeft`: it reads upwards from there and its
    // height extends to +x.
    virtual void Text(QPoint topLeft, const QString& text, const TTextStyle& style) = 0;
    // Width and height of the text's cell before any rotation.
    virtual QSize TextCellSize(const QString& text, int pointSize) = 0;
};

// A canvas that draws nothing: the drawing state alone.
class TNullCanvas final : public TSectionCanvas {
public:
    void Clear(TColour) override {}
    void SetClip(const QRect&) override {}
    void ClearClip() override {}
    void FillRect(const QRect&, TColour) override {}
    void HatchRect(const QRect&, THatch, TColour) override {}
    void FrameRect(const QRect&, const TPen&) override {}
    void Line(QPoint, QPoint, const TPen&) override {}
    void Polyline(const std::vector<QPoint>&, const TPen&) override {}
    void Polygon(const std::vector<QPoint>&, TColour, const TPen&) override {}
    void Arc(const QRect&, double, double, const TPen&) override {}
    void Text(QPoint, const QString&, const TTextStyle&) override {}
    // An estimate; only where text stands depends on it.
    QSize TextCellSize(const QString& text, int pointSize) override {
        return {static_cast<int>(text.size()) * pointSize * 3 / 4, pointSize * 3 / 2};
    }
};

} // namespace sorvo
