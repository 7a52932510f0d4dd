// Trapezoidal and corrugated sheets in the section, with their profile dimensions.
#include "numeric.h"
#include "numformat.h"
#include "reportsection.h"

namespace sorvo {

namespace {

// The drawing holds whole periods within 312 mm.
constexpr int kProfileRun = 312;

} // namespace

// Each division comes before SectionMm, so any rounding it does falls on the half or quarter
// itself, and HalfRibH need not equal twice QuarterRibH. The results stay in x_ rather than being
// returned.
void TReportSection::ProfileHalfDimensions(const TLayerRecord& layer) {
    const TProfileEntry& p = layer.Profile;
    x_.HalfRibW = SectionMm(p.RibW / 2.0);
    x_.HalfRibH = SectionMm(p.RibH / 2.0);
    x_.HalfRibL = SectionMm(p.RibL / 2.0);
    x_.HalfRibV = SectionMm(p.RibV / 2.0);
    x_.QuarterRibH = SectionMm(p.RibH / 4.0);
}

// V is the flat at x, W the flat displaced by H, and s picks the side: with s = 1 the ribs stand
// towards smaller x, with s = -1 towards larger x. The dimensions go on the same side as the ribs.
void TReportSection::DrawTrapezoidalV(int n, int x, int L, int H, int W, int V, int s) {
    // No whole period fits (or there is no period): the sheet is drawn as a plain strip.
    if (L <= 0 || kProfileRun / L == 0) {
        DrawLayerV(n, x);
        return;
    }
    const TLayerRecord& layer = Layer(n);
    // The two slopes share what the flats leave of the period. An odd remainder is cut: L = 207, V
    // = 120, W = 40 gives d = 23, so the profile ends at 206 and a straight edge one unit long
    // joins it to the next period.
    const int d = (L - V - W) / 2;
    // Layers are numbered from 1 but LayerMM is indexed from 0, so n must be at least 1.
    const int t = x_.LayerMM[static_cast<size_t>(n - 1)];
    // The early return leaves at least one period here: L = 100 gives 3 and L = 312 gives 1, while
    // L = 313 has already gone to DrawLayerV.
    const int e = kProfileRun / L;
    std::vector<QPointF> points;
    for (int f = 0; f < e; ++f) {
        const double b = f * L + 1;
        points.insert(points.end(), {{double(x), b},
                                     {double(x), b + V},
                                     {double(x - s * H), b + V + d},
                                     {double(x - s * H), b + V + d + W},
                                     {double(x), b + V + 2 * d + W}});
    }
    // The second face is the first one shifted by t across the wall, walked backwards so that the
    // polygon's edge returns instead of crossing itself.
    for (int g = e - 1; g >= 0; --g) {
        const double b = g * L + 1;
        points.insert(points.end(), {{double(x + t), b + V + 2 * d + W},
                                     {double(x + t - s * H), b + V + d + W},
                                     {double(x + t - s * H), b + V + d},
                                     {double(x + t), b + V},
                                     {double(x + t), b}});
    }
    // Both loops add five points a period, so three periods make 30 and 29 are kept. The point
    // dropped is the last one added, (x + t, 1).
    points.resize(static_cast<size_t>(10 * e - 1)); // the outline closes from (x + t, V + 1)
    c_.Pen.Colour = kPageBlack;
    c_.Brush = {layer.colour, TBrushStyle::Solid};
    Polygon(points);
    c_.Brush = {kPageWhite, TBrushStyle::Solid};

    // Dimensions, written along the sheet and centred on their lines.
    const TProfileEntry& p = layer.Profile;
    const int dd = units_.DisplayDecimals;
    c_.Pen = {kSectionGrey, 1, TPagePenStyle::Solid};
    c_.Font.Size = 8;
    c_.Font.Angle = 90 * s;
    // The printed number is the length in metres times LengthFactor; `measure` only lends its
    // width for centring, and an empty one means the text's own width. The text turns with s, so
    // its starting point moves half a width down the page for s = 1 and up for s = -1.
    auto label = [&](double mx, double my, double metres, const QString& measure) {
        const QString text = FixedText(metres * units_.LengthFactor, dd - 1, sep_);
        const QString m = measure.isEmpty() ? text : measure;
        c_.TextOut(PX(mx), PY(my) + s * (c_.TextWidth(m) / 2), text);
    };
    const double X = x;
    // The period's line lies outside the line shared by the two flats. With H = 40 and s = 1 they
    // are at x - 98 and x - 70.
    Line(X - s * (H + 65), 1, X - 7 * s, 1);
    Line(X - s * (H + 65), L + 1, X - 7 * s, L + 1);
    Line(X - s * (H + 58), 1, X - s * (H + 58), L + 1);
    label(X - s * (H + 65) - 20 * s, L / 2 + 1, p.RibL, FixedText(L, dd - 1, sep_));
    Line(X - s * (H + 40), V + 1, X - 10 * s, V + 1);
    Line(X - s * (H + 30), 1, X - s * (H + 30), V + 1);
    label(X - s * (H + 30) - 20 * s, V / 2 + 1, p.RibV, FixedText(V, 0, sep_));
    // These extension lines stop 7 short of the displaced flat, hence the extra s * H that those
    // for V do without.
    Line(X - s * (H + 40), V + d + 1, X - s * H - 7 * s, V + d + 1);
    Line(X - s * (H + 40), V + d + W + 1, X - s * H - 7 * s, V + d + W + 1);
    Line(X - s * (H + 30), V + d + 1, X - s * (H + 30), V + d + W + 1);
    label(X - s * (H + 30) - 20 * s, V + d + W / 2 + 1, p.RibW, QString());
    c_.Font.Size = 11;
    c_.Font.Angle = 0;
    c_.Pen.Colour = kPageBlack;
}

// The outline of DrawTrapezoidalV with the axes exchanged: periods run along x from h0, and s = 1
// raises the ribs towards smaller y.
void TReportSection::DrawTrapezoidalH(int n, int y, int L, int H, int W, int V, int s) {
    x_.HorizontalStart = 1;
    if (L <= 0 || kProfileRun / L == 0) {
        DrawLayerH(n, y);
        return;
    }
    const TLayerRecord& layer = Layer(n);
    const int h0 = x_.HorizontalStart;
    const int d = (L - V - W) / 2;
    const int t = x_.LayerMM[static_cast<size_t>(n - 1)];
    const int e = kProfileRun / L;
    std::vector<QPointF> points;
    for (int f = 0; f < e; ++f) {
        const double b = h0 + f * L;
        points.insert(points.end(), {{b, double(y)},
                                     {b + V, double(y)},
                                     {b + V + d, double(y - s * H)},
                                     {b + V + d + W, double(y - s * H)},
                                     {b + V + 2 * d + W, double(y)}});
    }
    for (int g = e - 1; g >= 0; --g) {
        const double b = h0 + g * L;
        points.insert(points.end(), {{b + V + 2 * d + W, double(y + t)},
                                     {b + V + d + W, double(y + t - s * H)},
                                     {b + V + d, double(y + t - s * H)},
                                     {b + V, double(y + t)},
                                     {b, double(y + t)}});
    }
    points.resize(static_cast<size_t>(10 * e - 1));
    c_.Pen = {kPageBlack, 3, TPagePenStyle::Solid};
    c_.Brush = {layer.colour, TBrushStyle::Solid};
    Polygon(points);

    const TProfileEntry& p = layer.Profile;
    const int dd = units_.DisplayDecimals;
    // The whole pen is replaced, not just its colour, because the outline was drawn 3 wide.
    c_.Pen = {kSectionGrey, 1, TPagePenStyle::Solid};
    c_.Font.Size = 6;
    // This gives 0 for s = 1 and -180 for s = -1. The reversed text runs leftwards, which is why
    // the label below starts half a width to the right in that case.
    c_.Font.Angle = 90 * s - 90;
    auto label = [&](double mx, double my, double metres, const QString& measure) {
        const QString text = FixedText(metres * units_.LengthFactor, dd - 1, sep_);
        const QString m = measure.isEmpty() ? text : measure;
        c_.TextOut(PX(mx) - s * (c_.TextWidth(m) / 2), PY(my), text);
    };
    const double Y = y;
    Line(h0, Y - s * (H + 40), h0, Y - 3 * s);
    Line(h0 + L, Y - s * (H + 40), h0 + L, Y - 3 * s);
    Line(h0, Y - s * (H + 35), h0 + L, Y - s * (H + 35));
    label(h0 + L / 2, Y - s * (H + 40) - 13 * s, p.RibL, FixedText(L, dd - 1, sep_));
    Line(h0 + V, Y - s * (H + 20), h0 + V, Y - 10 * s);
    Line(h0, Y - s * (H + 15), h0 + V, Y - s * (H + 15));
    label(h0 + V / 2, Y - s * (H + 15) - 15 * s, p.RibV, FixedText(V, 0, sep_));
    Line(h0 + V + d, Y - s * (H + 20), h0 + V + d, Y - s * H - 3 * s);
    Line(h0 + V + d + W, Y - s * (H + 20), h0 + V + d + W, Y - s * H - 3 * s);
    Line(h0 + V + d, Y - s * (H + 15), h0 + V + d + W, Y - s * (H + 15));
    label(h0 + V + d + W / 2, Y - s * (H + 15) - 15 * s, p.RibW, QString());
    c_.Font.Size = 11;
    c_.Font.Angle = 0;
    c_.Pen.Colour = kPageBlack;
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
}

void TReportSection::DrawCorrugatedV(int n, int x, int L, int A, int s) {
    const TLayerRecord& layer = Layer(n);
    const int t = x_.LayerMM[static_cast<size_t>(n - 1)];
    c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
    c_.Brush = {layer.colour, TBrushStyle::Solid};
    // The centre line of the wave, for the first face. With x = 100, t = 10, A = 20 and s = 1 it
    // is 85, and the second face then moves it to 75; the pitch dimension further down relies on
    // that moved value.
    int c = x + t / 2 - s * A;
    for (int face = 0; face < 2; ++face) {
        if (face == 1) c -= t;
        for (int i = 0; i <= 3; ++i) {
            // Multiplying before halving keeps the rounding from adding up: L = 75 gives 38 and
            // then 113, each within half a unit of the true middle.
            const int m = (2 * i + 1) * L / 2 + 1;
            // The last four arguments give directions from the box's centre, so (c, 1) can stand
            // for "above" in all four periods. The next arc starts from above instead of below and
            // so bulges to the other side, which makes the wave.
            ArcModel(c - A, i * L + 1, c + A, m, c, m, c, 1);
            ArcModel(c - A, m, c + A, (i + 1) * L + 1, c, 1, c, (i + 1) * L + 1);
        }
    }
    // The pitch, beside the second face.
    c_.Pen = {kSectionGrey, 1, TPagePenStyle::Solid};
    c_.Font.Size = 6;
    c_.Font.Angle = 90 * s;
    Line(c - s * (A + 40), 1, c - 3 * s, 1);
    Line(c - s * (A + 40), L + 1, c - 3 * s, L + 1);
    Line(c - s * (A + 29), 1, c - s * (A + 29), L + 1);
    const int dd = units_.DisplayDecimals;
    const QString text = FixedText(layer.Profile.RibL * units_.LengthFactor, dd - 1, sep_);
    c_.TextOut(PX(c - s * (A + 40) - 10 * s),
               PY(L / 2 + 1) + s * (c_.TextWidth(FixedText(L, dd - 1, sep_)) / 2), text);
    c_.Font.Size = 11;
    c_.Font.Angle = 0;
    c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
}

// One line of nine periods stands for the sheet here; its thickness is not used. s moves the
// centre line and the dimension to the other side but leaves the order of the arcs unchanged.
void TReportSection::DrawCorrugatedH(int n, int y, int L, int A, int s) {
    const TLayerRecord& layer = Layer(n);
    x_.HorizontalStart = 1;
    const int h0 = x_.HorizontalStart;
    const int c = y - s * A;
    c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
    c_.Brush = {layer.colour, TBrushStyle::Solid};
    for (int i = 0; i <= 8; ++i) {
        const int m = h0 + (2 * i + 1) * L / 2;
        ArcModel(h0 + i * L, c - A, m, c + A, m, c, h0, c);
        ArcModel(m, c - A, h0 + (i + 1) * L, c + A, h0, c, h0 + (i + 1) * L, c);
    }
    c_.Pen.Width = 1;
    c_.Pen.Colour = kSectionGrey;
    c_.Font.Size = 6;
    c_.Font.Angle = 90 * s - 90;
    Line(h0, c - s * (A + 32), h0, c - 3 * s);
    Line(h0 + L, c - s * (A + 32), h0 + L, c - 3 * s);
    Line(h0, c - s * (A + 22), h0 + L, c - s * (A + 22));
    const int dd = units_.DisplayDecimals;
    const QString text = FixedText(layer.Profile.RibL * units_.LengthFactor, dd - 1, sep_);
    // Centring uses the width of L as text, while the printed value comes from RibL in the display
    // unit.
    c_.TextOut(PX(h0 + L / 2) - s * (c_.TextWidth(FixedText(L, dd - 1, sep_)) / 2),
               PY(c - s * (A + 32) - 10 * s), text);
    c_.Font.Size = 11;
    c_.Font.Angle = 0;
    c_.Pen.Colour = kPageBlack;
}

} // namespace sorvo
