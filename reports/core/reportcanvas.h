// The surface a report is drawn on, in the report's own units: tenths of a millimetre, x to
// the right and y downwards from the top-left corner of the paper. Like a printer's canvas
// it carries a current pen, brush and font that the drawing sets and every operation uses;
// text is placed by the top-left corner of its cell, arcs are given by their bounding box
// and two rays. One implementation paints (PDF, printer, preview), one records (tests).
#pragma once

#include "entries.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace sorvo {

// Colours of the report pages, 0x00BBGGRR.
inline constexpr TColour kPageBlack = 0x000000;
inline constexpr TColour kPageWhite = 0xFFFFFF;
inline constexpr TColour kPageRed = 0x0000FF;

// Brush styles in the order of the library's texture codes 0 to 7.
enum class TBrushStyle : std::uint8_t {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross,
};
// The brush style of a texture code; a code outside 0 to 7 hatches nothing (clear).
TBrushStyle BrushStyleOfTexture(std::int32_t texture);

enum class TPagePenStyle : std::uint8_t { Solid, Dot, Dash };

struct TPagePen {
    TColour Colour = kPageBlack;
    int Width = 1; // page units
    TPagePenStyle Style = TPagePenStyle::Solid;
    friend bool operator==(const TPagePen&, const TPagePen&) = default;
};

struct TPageBrush {
    TColour Colour = kPageWhite;
    TBrushStyle Style = TBrushStyle::Solid;
    friend bool operator==(const TPageBrush&, const TPageBrush&) = default;
};

struct TPageFont {
    QString Name = QStringLiteral("Arial");
    double Size = 11; // points on paper
    TColour Colour = kPageBlack;
    bool Bold = false;
    bool Underline = false;
    int Angle = 0; // degrees, counter-clockwise, about the text's top-left corner
    friend bool operator==(const TPageFont&, const TPageFont&) = default;
};

// Corners of a box on the page (both included, as the page's rectangles and arcs take them).
struct TPageBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TPageBox&, const TPageBox&) = default;
};

class TPageFontCache;

class TReportCanvas {
public:
    TReportCanvas();
    // A copy draws in the same state; it measures with fonts of its own.
    TReportCanvas(const TReportCanvas& other);
    TReportCanvas& operator=(const TReportCanvas& other);
    virtual ~TReportCanvas();

    // The current drawing state, set by the drawing and used by every operation below.
    TPagePen Pen;
    TPageBrush Brush;
    TPageFont Font;

    // Page size in page units.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // Filled with the brush (unless it is clear) and outlined with the pen.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(const std::vector<QPoint>& points);
    // Lines with the pen.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const std::vector<QPoint>& points);
    // The part of the ellipse inscribed in `box` that runs counter-clockwise (as seen on the
    // page) from the ray through `start` to the ray through `end`, rays from the box's
    // centre. A box without width or height draws nothing.
    void Arc(const TPageBox& box, QPoint start, QPoint end);
    // Text whose cell has its top-left corner at (x, y), in the current font. White text is
    // left out: on paper it shows nothing, and it should not be found in the PDF either.
    void TextOut(int x, int y, const QString& text);
    // Size of a text's cell in the current font, in page units.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // The text shortened to `width` page units in the current font, with an ellipsis where it
    // was cut; the text itself when it fits.
    QString ElidedText(const QString& text, int width) const;
    // Text that has to stay within `width` page units: in the current font when it fits, else
    // in the largest size down to `smallest` points that fits, and shortened with an ellipsis
    // when even that is too wide. A smaller text keeps the baseline of the current font,
    // which stays the canvas's font.
    void TextOutFitted(int x, int y, const QString& text, int width, double smallest);
    // The picture stretched into the box.
    void StretchDraw(const TPageBox& box, const QImage& image);
    // Only what lies inside the box is drawn until ClearClip.
    virtual void SetClip(const TPageBox& box) = 0;
    virtual void ClearClip() = 0;
    // Ends the page and begins the next.
    virtual void NewPage() = 0;

    QPoint PenPosition() const { return position_; }

protected:
    virtual void DoRectangle(const TPageBox& box) = 0;
    virtual void DoEllipse(const TPageBox& box) = 0;
    virtual void DoPolygon(const std::vector<QPoint>& points) = 0;
    virtual void DoLine(QPoint from, QPoint to) = 0;
    virtual void DoPolyline(const std::vector<QPoint>& points) = 0;
    virtual void DoArc(const TPageBox& box, QPoint start, QPoint end) = 0;
    virtual void DoText(QPoint topLeft, const QString& text) = 0;
    virtual void DoImage(const TPageBox& box, const QImage& image) = 0;

    // The fonts this canvas measured and drew with.
    TPageFontCache& PageFonts() const { return *fonts_; }

private:
    QPoint position_;
    std::unique_ptr<TPageFontCache> fonts_;
};

} // namespace sorvo
