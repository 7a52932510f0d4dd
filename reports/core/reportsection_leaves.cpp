// The section's leaves: lining strips, the floor covering, the absorber loops, rain drops,
// the leak symbol and the thickness dimensions.
#include "numeric.h"
#include "numtext.h"
#include "panelprops.h"
#include "reportsection.h"

#include <QCoreApplication>

#include <algorithm>

namespace sorvo {

namespace {

// "Aperture leak": the kind of leak (the side panel's caption) with the word for a leak, in
// the order the language puts them.
QString LeakName(const QString& kind) {
    return QCoreApplication::translate("TReportSection", "%1 leak", "Aperture leak, Slit leak")
        .arg(kind);
}

int StripMm(double metres) {
    return std::clamp(PageRound(1000.0 * metres), 1, 600);
}

bool IsSandwich(MatType kind) {
    return kind == MatType::ElasticCore || kind == MatType::InElasticCore;
}

} // namespace

void TReportSection::DrawLayerV(int n, int x) {
    const TLayerRecord& layer = Layer(n);
    const int d = StripMm(layer.Core.SkinT1);
    const int f = StripMm(layer.Core.T);
    const int h = StripMm(layer.Core.SkinT2);
    const int bottom = x_.PageDepthUnit;
    const bool sandwich = IsSandwich(LayerKind(layer));
    for (int i = 0; i < layer.NumberOfLinings; ++i) {
        c_.Pen.Colour = kPageBlack;
        if (sandwich) {
            const int S = d + f + h;
            c_.Brush = {layer.colour, TBrushStyle::Solid};
            Rect(x + S * i, 1, x + S * i + d, bottom);
            c_.Brush = {layer.Core.colour, TBrushStyle::Solid};
            Rect(x + S * i + d, 1, x + S * (i + 1) - h, bottom);
            c_.Brush = {layer.Core.SkinT2Colour, TBrushStyle::Solid};
            Rect(x + S * i + d + f, 1, x + S * (i + 1), bottom);
            c_.Brush = {kSectionSilver, layer.Core.Texture == 0
                                            ? TBrushStyle::Clear
                                            : BrushStyleOfTexture(layer.Core.Texture)};
            c_.Pen.Colour = layer.Core.colour;
            Rect(x + S * i + d, 1, x + S * (i + 1) - h, bottom);
        } else {
            // Plain and orthotropic sheets; a profiled sheet that reaches here (a second
            // lining) is drawn as its strip.
            HatchedRect(x + d * i, 1, x + d * (i + 1), bottom, layer.colour, layer.Texture,
                        kPageBlack);
        }
        c_.Brush = {kPageWhite, TBrushStyle::Solid};
        c_.Pen.Colour = kPageBlack;
    }
}

void TReportSection::DrawLayerH(int n, int y) {
    const TLayerRecord& layer = Layer(n);
    x_.HorizontalStart = 1;
    const double right = 1.5 * x_.PageDepthUnit;
    const int d = StripMm(layer.Core.SkinT1);
    const int f = StripMm(layer.Core.T);
    const int h = StripMm(layer.Core.SkinT2);
    // A strip thinner than a page unit is drawn one unit tall.
    auto box = [&](int top, int bottom) {
        TPageBox b{PX(1), PY(top), PX(right), PY(bottom)};
        if (b.Bottom <= b.Top) b.Bottom = b.Top + 1;
        return b;
    };
    auto solid = [&](const TPageBox& b, TColour colour) {
        c_.Brush = {colour, TBrushStyle::Solid};
        c_.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
    };
    const bool sandwich = IsSandwich(LayerKind(layer));
    for (int e = 1; e <= layer.NumberOfLinings; ++e) {
        c_.Pen.Colour = kPageBlack;
        if (sandwich) {
            const int S = d + f + h;
            const TPageBox core = box(y + (S * (e - 1) + d) / 2, y + (S * e - h) / 2);
            solid(box(y + (S * (e - 1)) / 2, y + (S * (e - 1) + d) / 2), layer.colour);
            solid(core, layer.Core.colour);
            solid(box(y + (S * (e - 1) + d + f) / 2, y + (S * e) / 2), layer.Core.SkinT2Colour);
            c_.Brush = {kSectionSilver, layer.Core.Texture == 0
                                            ? TBrushStyle::Clear
                                            : BrushStyleOfTexture(layer.Core.Texture)};
            c_.Pen.Colour = layer.Core.colour;
            c_.Rectangle(core.Left, core.Top, core.Right, core.Bottom);
        } else {
            PageHatchedRect(box(y + (d * (e - 1)) / 2, y + (d * e) / 2), layer.colour,
                            layer.Texture, kSectionSilver);
        }
        c_.Pen.Colour = kPageBlack;
        c_.Brush = {layer.colour, TBrushStyle::Solid};
    }
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
}

void TReportSection::DrawFloorCovering(int a, int u, int y) {
    const TFloorCoverEntry& cover = in_.FloorCovering;
    x_.HorizontalStart = 1;
    c_.Pen.Colour = kPageBlack;
    const double right = 1.5 * x_.PageDepthUnit;
    PageHatchedRect({PX(1), PY(y), PX(right), PageRound(x_.OriginY + x_.ScaleY * (y + a / 2) + 1)},
                    cover.Colour, cover.Texture, kPageBlack);
    HatchedRect(1, y + a / 2 - 1, right, y + a + u / 2, cover.UnderlayColour, cover.UnderlayTexture,
                kPageBlack);
    c_.Brush = {kPageBlack, TBrushStyle::Solid};
    c_.Pen.Colour = kPageBlack;
}

// A chain of loop pairs across a wall cavity: loops 6 units across and 5 along, the second of
// each pair offset by half a step and open the other way. An absorber thinner than one unit
// (10 mm) has no loops.
void TReportSection::AbsorberLoopsV(int x, int y, int T, TColour colour) {
    const int d = T / 10;
    if (d <= 0) return;
    const int f = 6 * d;
    const int g = 5 * d;
    const int e = 150 * d / 36;
    const int p = 7 * d;
    const int t = p / 2;
    for (int i = 0; i <= 31 / d; ++i) {
        c_.Pen.Colour = colour;
        ArcModel(x, y + p * i, x + f, y + g + p * i, x + f, y + p * i, x + f, y + g + p * i);
        ArcModel(x + e, y + t + p * i, x + f + e, y + t + g + p * i, x + e, y + t + f + p * i,
                 x + e, y + t + p * i);
        c_.Pen.Colour = kPageBlack;
    }
}

void TReportSection::DrawCavityAbsorberV(int k, int x, int y, int T) {
    const int d = T / 10;
    if (d > 0) {
        const int across = 6 * d + 150 * d / 36;
        KeepInBay(x - across / 2, x - across / 2 + across);
        x -= across / 2; // the chain is centred on x
    }
    AbsorberLoopsV(x, y, T, in_.CavityRecords[static_cast<size_t>(k)].Absorber.colour);
    c_.Font.Size = 11;
}

void TReportSection::DrawFacingAbsorberV(int x, int y, int T) {
    AbsorberLoopsV(x, y, T, in_.FacingRecord.Absorber.colour);
}

// The same chain along a horizontal cavity, at half scale: a unit of a twentieth of the
// absorber's thickness (none below 20 mm).
void TReportSection::AbsorberLoopsH(int x, int y, int T, TColour colour) {
    const int d = T / 20;
    if (d <= 0) return;
    const int e = 150 * d / 36;
    const int p = 7 * d;
    const int t = p / 2;
    for (int i = 0; i <= 30 / d; ++i) {
        c_.Pen.Colour = colour;
        ArcModel(x + p * i, y, x + 5 * d + p * i, y + 6 * d, x + 5 * d + p * i, y + 6 * d,
                 x + p * i, y + 6 * d);
        ArcModel(x + t + p * i, y + e, x + 5 * d + t + p * i, y + 6 * d + e, x + t + p * i, y + e,
                 x + 5 * d + t + p * i, y + e);
        c_.Pen.Colour = kPageBlack;
    }
}

void TReportSection::DrawCavityAbsorberH(int k, int x, int y, int T) {
    const int d = T / 20;
    if (d > 0) {
        const int across = 6 * d + 150 * d / 36;
        KeepInBay(y - across / 2, y - across / 2 + across);
        y -= across / 2;
    }
    AbsorberLoopsH(x, y, T, in_.CavityRecords[static_cast<size_t>(k)].Absorber.colour);
    c_.Font.Size = 11;
}

void TReportSection::DrawFacingAbsorberH(int x, int y, int T) {
    AbsorberLoopsH(x, y, T, in_.FacingRecord.Absorber.colour);
}

void TReportSection::DrawRainDrops() {
    c_.Pen = {kSectionNavy, 1, TPagePenStyle::Solid};
    c_.Brush = {kSectionAqua, TBrushStyle::Solid};
    static const QPointF kDrop[] = {{0, 0},  {4, 12},  {4, 14},  {2, 17},
                                    {0, 18}, {-2, 17}, {-4, 14}, {-4, 12}};
    for (int r = 0; r <= 1; ++r)
        for (int col = 0; col <= 2; ++col) {
            // The upper row stays clear of the file name above the section.
            const QPointF at(100 * col + 50 * r, 28 - 39 * r);
            std::vector<QPointF> drop;
            for (const QPointF& p : kDrop) drop.push_back(p + at);
            Polygon(drop);
        }
    c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
}

void TReportSection::LeakText(int px, int py) {
    const QString unit = QString::fromStdString(units_.ThicknessUnitText);
    const TLeakReportInput& l = leak_;
    // The parts of the text, each with what joins it to the one before.
    std::vector<std::pair<QString, QString>> parts;
    const QString two = QStringLiteral("  ");
    const QString one = QStringLiteral(" ");
    if (l.LeakType == LeakAperture)
        parts = {{{}, LeakName(l.ApertureCaption)},
                 {two, l.ApertureRadius + unit + QStringLiteral(" R")},
                 {one, QStringLiteral("x") + l.ApertureDepth + unit + QStringLiteral(" D")}};
    else if (l.LeakType == LeakSlit)
        parts = {{{}, LeakName(l.SlitCaption)},
                 {two, l.SlitHeight + unit + QStringLiteral(" H")},
                 {one, QStringLiteral("x") + l.SlitLength + unit + QStringLiteral(" W")},
                 {one, QStringLiteral("x") + l.SlitDepth + unit + QStringLiteral(" D")}};
    c_.Font.Size = 8;
    c_.Font.Colour = kPageBlack;
    if (pass_ == TPass::Measure) {
        leakAt_ = QPoint(px, py);
        leakWidth_ = 0;
        for (const auto& part : parts) leakWidth_ = std::max(leakWidth_, c_.TextWidth(part.second));
        const auto lines = static_cast<int>(LeakTextLines(parts, px).size());
        leakBottom_ = py + lines * c_.TextHeight(QString());
    } else {
        const int line = c_.TextHeight(QString());
        const QStringList lines = LeakTextLines(parts, px);
        for (qsizetype i = 0; i < lines.size(); ++i)
            c_.TextOut(px, py + line * static_cast<int>(i), lines[i]);
    }
    c_.Font.Size = 11;
    c_.Pen.Colour = kPageBlack;
}

QStringList TReportSection::LeakTextLines(const std::vector<std::pair<QString, QString>>& parts,
                                          int px) const {
    const int room = textRight_ == INT_MAX ? INT_MAX : textRight_ - px;
    QStringList lines;
    QString line;
    for (const auto& [joint, part] : parts) {
        if (!line.isEmpty() && c_.TextWidth(line + joint + part) > room) {
            lines << line;
            line.clear();
        }
        line = line.isEmpty() ? part : line + joint + part;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

void TReportSection::DrawLeakSymbolV(int x, int y) {
    c_.Pen.Colour = kPageRed;
    const int cx = PX(x);
    const int cy = PY(y);
    const int e = 8 * PageRound(x_.ScaleX);
    for (int k = 1; k <= 7; ++k)
        c_.Arc({cx - k * e, cy - k * e, cx + k * e, cy + k * e}, QPoint(cx + k * e, cy + k * e),
               QPoint(cx + k * e, cy));
    LeakText(cx + 7 * e, cy + 7 * e);
}

void TReportSection::DrawLeakSymbolH(int x, int y) {
    c_.Pen.Colour = kPageRed;
    const int cx = PX(x);
    const int cy = PY(y);
    const int e = PageRound(8 * x_.ScaleY);
    for (int k = 1; k <= 7; ++k)
        c_.Arc({cx - k * e, cy - k * e, cx + k * e, cy + k * e}, QPoint(cx, cy + k * e),
               QPoint(cx + k * e, cy + k * e));
    LeakText(cx + 7 * e, cy + 7 * e);
}

// A dimension under a wall: the line at `lineY` from x0 to x1, ticks at both ends from
// `tickBottom` up to 4 below the strips.
void TReportSection::WallDimensionLines(double x0, double x1, int lineY, int tickBottom) {
    const int pdu = x_.PageDepthUnit;
    Line(x0, pdu + lineY, x1, pdu + lineY);
    Line(x0, pdu + tickBottom, x0, pdu + 4);
    Line(x1, pdu + tickBottom, x1, pdu + 4);
}

// A layer's or a core's thickness: the label beside a thin part (up to 60 mm, after `gap`
// more millimetres), under the middle of a thicker one.
void TReportSection::WallThicknessLabel(double x0, double T, int lineY, double gap) {
    const int pdu = x_.PageDepthUnit;
    c_.Font.Size = 8;
    const QString label = LengthText(T, units_.DisplayDecimals - 1);
    const int w = c_.TextWidth(label);
    const int h = c_.TextHeight(label);
    if (T <= 0.06)
        c_.TextOut(PX(x0 + 1000.0 * T + gap + 10), PY(pdu + lineY - h / 2), label);
    else
        c_.TextOut(PX(x0 + 500.0 * T - w / 4), PY(pdu + lineY + 2), label);
    c_.Font.Size = 11;
}

void TReportSection::DimensionLayerV(double x0, double T) {
    WallDimensionLines(x0, x0 + 1000.0 * T, 47, 62);
    WallThicknessLabel(x0, T, 47, 0);
}

void TReportSection::DimensionCoreV(double c, double T, double a) {
    WallDimensionLines(c, c + 1000.0 * T, 22, 37);
    WallThicknessLabel(c, T, 22, a);
}

void TReportSection::DimensionCavityV(double x0, double D) {
    const int pdu = x_.PageDepthUnit;
    WallDimensionLines(x0, x0 + 1000.0 * D, 15, 30);
    c_.Font.Size = 8;
    const QString label = QString::fromStdString(FormatGeneral(D * units_.LengthFactor, 3, sep_)) +
                          QString::fromStdString(units_.ThicknessUnitText);
    const int w = c_.TextWidth(label);
    c_.TextOut(PX(x0 + 500.0 * D - w / 4), PY(pdu + 17), label);
    LabelInBay(x0 + 500.0 * D, (w + 20) / x_.ScaleX);
    if (in_.PartitionType != PtFloor) c_.Font.Size = 11;
}

// A dimension left of a horizontal element, at half scale (T in mm), its label written
// upwards and centred on the line by the width of the same value with one more decimal.
void TReportSection::HorizontalDimension(double y0, double T, int lineX, int tickEnd, int labelX,
                                         double labelSize) {
    const double y1 = y0 + T / 2.0;
    Line(lineX, y0, lineX, y1);
    Line(-5, y0, tickEnd, y0);
    Line(-5, y1, tickEnd, y1);
    c_.Font.Size = labelSize;
    c_.Font.Angle = 90;
    const QString label = LengthText(T / 1000.0, units_.DisplayDecimals - 1);
    const int w = c_.TextWidth(LengthText(T / 1000.0, units_.DisplayDecimals));
    c_.TextOut(PX(labelX), PY(y0 + T / 4.0) + w / 2, label);
    c_.Font.Size = 11;
    c_.Font.Angle = 0;
}

void TReportSection::DimensionInnerH(double y0, double T) {
    c_.Font.Size = 8;
    const QString label = LengthText(T / 1000.0, units_.DisplayDecimals - 1);
    const QString wider = LengthText(T / 1000.0, units_.DisplayDecimals);
    // Where there are two cavity labels that would run into each other, each is written no
    // longer than its cavity, and one that still meets the one above stands in the free
    // column further left.
    if (fitInnerLabels_) {
        const int span = PY(y0 + T / 2.0) - PY(y0);
        while (c_.Font.Size > 6 && c_.TextWidth(label) > span) c_.Font.Size -= 0.5;
    }
    const double size = c_.Font.Size;
    const int bottom = PY(y0 + T / 4.0) + c_.TextWidth(wider) / 2;
    const std::pair<int, int> rows{bottom - c_.TextWidth(label), bottom};
    const bool clash = fitInnerLabels_ && !innerLabels_.empty() &&
                       rows.first < innerLabels_.back().second + 10 &&
                       rows.second > innerLabels_.back().first - 10;
    HorizontalDimension(y0, T, -35, -45, clash ? -75 : -55, size);
    innerLabels_.push_back(rows);
    LabelInBay(y0 + T / 4.0, (rows.second - rows.first + 20) / x_.ScaleY);
}

void TReportSection::DimensionOverallH(double y0, double T) {
    HorizontalDimension(y0, T, -95, -115, -115);
}

} // namespace sorvo
