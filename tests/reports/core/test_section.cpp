// The section on the page: the mapping from model millimetres, the context, the leaves,
// the frames and the profiled sheets, on the worked coordinates of their rules.
#include "drawinginput.h"
#include "numeric.h"
#include "reportfixtures.h"
#include "reportfonts.h"
#include "reportsection.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A construction of plasterboard everywhere, no sheets beyond the first lining.
TReportConstruction Wall() {
    return EnglishInput().Construction;
}

// Bundles a section with what it is given. Members are initialised in declaration order, so
// Section has to stay last: its constructor takes Canvas, Construction, Leak and Units, which must
// exist by then. Construction is a copy, so a test that changes its own record afterwards needs a
// new run to see the change.
struct TSectionRun {
    TRecordingCanvas Canvas;
    TReportConstruction Construction;
    TLeakReportInput Leak;
    TUnitSystem Units;
    TReportSection Section;
    explicit TSectionRun(const TReportConstruction& c, int pdu = 300,
                         const TUnitSystem& units = TUnitSystem{})
        : Construction(c), Units(units), Section(Canvas, Construction, Leak, Units, '.', pdu) {
        ReportApp();
        // The captions are filled in after Section was built and still reach the drawn leak text,
        // so Section reads Leak when it draws. Tests rely on that to set the leak's type and sizes
        // on a finished run.
        Leak.ApertureCaption = QStringLiteral("Aperture");
        Leak.SlitCaption = QStringLiteral("Slit");
        // Filling the context here lets a test call a single drawing method without going through
        // DrawConstruction first.
        Section.FillContext();
    }
    std::vector<TPageOp> Of(TPageOpKind kind) const { return Canvas.OpsOf(kind); }
    // Matches solid rectangles and nothing else. Outlines with a clear brush, hatched fills and
    // polygons drop out, so a count of 1 means one plain strip in that colour.
    std::vector<TPageOp> FilledWith(TColour colour) const {
        return Canvas.Select([colour](const TPageOp& op) {
            return op.Kind == TPageOpKind::Rectangle && op.Brush.Colour == colour &&
                   op.Brush.Style == TBrushStyle::Solid;
        });
    }
};

// Maps each edge by itself, as the expected drawing does, so a box's page width is the difference
// of two rounded edges and may differ by a unit from the rounded width.
TPageBox ModelBox(const TReportSection& s, double x1, double y1, double x2, double y2) {
    return {s.PX(x1), s.PY(y1), s.PX(x2), s.PY(y2)};
}

} // namespace

// Model zero lies at page (400, 625) and 1 mm is 1.666 page units, rounded to the nearest. For x =
// 23 that is 38.3, so 438; for -115 it is -191.6, so 400 - 192 = 208.
TEST(ReportSection, ModelMillimetresToPageUnits) {
    TSectionRun run(Wall());
    const TReportSection& s = run.Section;
    const struct {
        double Model;
        int X, Y;
    } cases[] = {
        {0, 400, 625},    {1, 402, 627},   {10, 417, 642},   {23, 438, 663},
        {300, 900, 1125}, {-35, 342, 567}, {-115, 208, 433}, {450, 1150, 1375},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(s.PX(k.Model), k.X) << k.Model;
        EXPECT_EQ(s.PY(k.Model), k.Y) << k.Model;
    }
    // Offsets are rounded on their own: 4 mm is 7 units, 14 mm 23, 50 mm 83.
    EXPECT_EQ(s.KX(4), 7);
    EXPECT_EQ(s.KY(14), 23);
    EXPECT_EQ(s.KY(50), 83);
    // Compared exactly because the coordinates above cannot tell the two scales apart: 300 mm
    // gives 499.8 with 1.666 and 500 with 5/3, and both land on 900.
    EXPECT_EQ(s.Context().ScaleX, 1.666) << "not 5/3";
}

TEST(ReportSection, ContextRoundsHalvesToEven) {
    TReportConstruction c = Wall();
    // 12.5 and 13.5 are the halves that matter: the first goes down to 12 and the second up to 14,
    // each to its even neighbour. Rounding halves upwards would give 13 for the first.
    const std::pair<double, int> thicknesses[] = {
        {0.0124, 12}, {0.0126, 13}, {0.0125, 12}, {0.0135, 14}};
    for (const auto& [metres, mm] : thicknesses) {
        c.LayerRecords[0] = Sheet("board", metres, 1);
        TSectionRun run(c);
        EXPECT_EQ(run.Section.Context().LayerMM[0], mm) << metres;
    }
    c.LayerRecords[0] = Trapezoidal();
    c.FrameAirgap = 0.7;
    TSectionRun run(c);
    // A reference into run, which owns its own copy of the construction, so replacing the layer in
    // c further down does not disturb it.
    const TSectionContext& k = run.Section.Context();
    EXPECT_EQ(k.HalfRibH, 18) << "17.5 rounds to the even 18";
    EXPECT_EQ(k.QuarterRibH, 9);
    EXPECT_EQ(k.HalfRibL, 100);
    // Twice the rounded half height, 2 * 18, and so 1 mm more than the 35 mm rib itself.
    EXPECT_EQ(k.ProfileDepth, 36);
    EXPECT_EQ(k.AirgapMM, 700) << "the frame air gap at its depth: a deep one is broken";
    c.LayerRecords[0] = Corrugated();
    // The corrugated depth is four rounded quarters, 16, where four unrounded ones would make 18.
    // Rounding happens before the multiplication, and the drawn curves depend on that order.
    EXPECT_EQ(TSectionRun(c).Section.Context().ProfileDepth, 4 * 4) << "4.5 rounds to 4";
}

TEST(ReportSection, SingleWallOfOneBoard) {
    TSectionRun run(Wall());
    run.Section.DrawConstruction();
    const TReportSection& s = run.Section;
    const auto rects = run.Of(TPageOpKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u) << "the fill, then the outline (texture 0)";
    // The 13 mm board starts at x = 10, hence 10 to 23, and runs from y = 1 down to the strip
    // length of 300.
    EXPECT_EQ(rects[0].Box, ModelBox(s, 10, 1, 23, 300));
    EXPECT_EQ(rects[1].Brush.Style, TBrushStyle::Clear);
    const auto lines = run.Of(TPageOpKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    // The dimension line lies 47 mm below the strip's end at 300. The line checked next stands at
    // the board's left face and crosses it, from 304 down to 362.
    EXPECT_EQ(lines[0].Points, (std::vector<QPoint>{{s.PX(10), s.PY(347)}, {s.PX(23), s.PY(347)}}));
    EXPECT_EQ(lines[1].Points, (std::vector<QPoint>{{s.PX(10), s.PY(362)}, {s.PX(10), s.PY(304)}}));
    // 0.013 m is not above 0.06 m: the label stands beside the line.
    const TPageOp* label = run.Canvas.FindText(QStringLiteral("13 mm "));
    ASSERT_NE(label, nullptr);
    // The label starts 10 mm past the far face: 10 + 13 + 10 = 33.
    EXPECT_EQ(label->Points.front().x(), s.PX(33));
    EXPECT_EQ(label->Font.Size, 8);
}

TEST(ReportSection, DimensionLabelsBesideAThinPartUnderAThickOne) {
    TSectionRun run(Wall());
    TReportSection& s = run.Section;
    // Exactly 0.06 m is the last thickness with its label beside the line, since the test is for
    // above 0.06. One millimetre more moves the label under the part, as the second call shows.
    s.DimensionLayerV(10, 0.06);
    s.DimensionLayerV(10, 0.061);
    const auto texts = run.Canvas.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Points.front().x(), s.PX(10 + 60 + 10));
    const int w = run.Canvas.TextWidth(texts[1].Text); // font size 8 when measured
    // The 61 mm part has its middle at 10 + 30.5. A label centred there has to begin to the left
    // of it, whatever the width of its text.
    EXPECT_LT(texts[1].Points.front().x(), s.PX(10 + 30.5));
    EXPECT_EQ(texts[1].Points.front().y(), s.PY(349));
    (void)w;
    // A cavity in its general form: 3 significant digits.
    TSectionRun metric(Wall());
    metric.Section.DimensionCavityV(1, 0.1);
    EXPECT_NE(metric.Canvas.FindText(QStringLiteral("100 mm ")), nullptr);
    TSectionRun inches(Wall(), 300, Imperial());
    // 0.1 m is 3.937 in, which three significant digits turn into 3.94.
    inches.Section.DimensionCavityV(1, 0.1);
    EXPECT_NE(inches.Canvas.FindText(QStringLiteral("3.94 in ")), nullptr);
}

TEST(ReportSection, StripsAreBoundedAndRepeatedPerSheet) {
    TReportConstruction c = Wall();
    c.LayerRecords[0] = Sheet("thick", 0.7, 2);
    TSectionRun run(c);
    run.Section.DrawLayerV(1, 10);
    const auto fills = run.FilledWith(c.LayerRecords[0].colour);
    ASSERT_EQ(fills.size(), 2u);
    // The limit applies to each sheet and not to the stack: two sheets of 700 mm become two strips
    // of 600, the second starting where the first ends, at 610.
    EXPECT_EQ(fills[0].Box, ModelBox(run.Section, 10, 1, 610, 300)) << "600 mm at most";
    EXPECT_EQ(fills[1].Box, ModelBox(run.Section, 610, 1, 1210, 300));

    // No linings means no operations at all, neither a fill nor an outline, upright or lying.
    c.LayerRecords[0].NumberOfLinings = 0;
    TSectionRun none(c);
    none.Section.DrawLayerV(1, 10);
    none.Section.DrawLayerH(1, 10);
    EXPECT_TRUE(none.Canvas.Ops().empty());

    // A sandwich with a skin of 0 mm still shows a 1 mm skin.
    TLayerRecord sandwich = Sheet("panel", 0.05, 1, 0x0000FF);
    sandwich.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
    sandwich.Core.SkinT1 = 0;
    sandwich.Core.T = 0.05;
    // 0.6 mm rounds to 1, while the 0 mm skin opposite is raised to 1. The two reach the same
    // drawn thickness by different ways.
    sandwich.Core.SkinT2 = 0.0006;
    sandwich.Core.colour = 0x00FF00;
    sandwich.Core.Texture = 4;
    c.LayerRecords[0] = sandwich;
    TSectionRun sw(c);
    sw.Section.DrawLayerV(1, 10);
    EXPECT_EQ(sw.FilledWith(0x0000FF).front().Box, ModelBox(sw.Section, 10, 1, 11, 300));
    // The core is found by its brush style because a hatched rectangle does not pass FilledWith,
    // which accepts solid brushes only.
    const auto hatch = sw.Canvas.Select(
        [](const TPageOp& op) { return op.Brush.Style == TBrushStyle::ForwardDiagonal; });
    ASSERT_EQ(hatch.size(), 1u);
    EXPECT_EQ(hatch[0].Brush.Colour, kSectionSilver);
    EXPECT_EQ(hatch[0].Pen.Colour, 0x00FF00) << "the core outlined in its own colour";
    EXPECT_EQ(hatch[0].Box, ModelBox(sw.Section, 11, 1, 61, 300)); // 1 + 50 + 1 mm
}

// The upright strip is as long as the paper's value and the lying one is one and a half times
// that: 300 gives 450 and 240 gives 360.
TEST(ReportSection, PaperDecidesTheStripLengths) {
    for (const auto& [pdu, along] : {std::pair{300, 450}, std::pair{240, 360}}) {
        TSectionRun run(Wall(), pdu);
        run.Section.DrawLayerV(1, 10);
        run.Section.DrawLayerH(1, 10);
        const auto rects = run.Of(TPageOpKind::Rectangle);
        // Each strip is a fill followed by its outline, so index 0 is the upright fill and index 2
        // the lying one.
        ASSERT_EQ(rects.size(), 4u);
        EXPECT_EQ(rects[0].Box.Bottom, run.Section.PY(pdu));
        EXPECT_EQ(rects[2].Box.Left, run.Section.PX(1));
        EXPECT_EQ(rects[2].Box.Right, run.Section.PX(along));
    }
}

TEST(ReportSection, AbsorberLoops) {
    TReportConstruction c = Wall();
    c.CavityRecords[0].Absorber.colour = 0x00FFFF;
    TSectionRun run(c);
    TReportSection& s = run.Section;
    s.DrawCavityAbsorberV(0, 100, 5, 50);
    const auto arcs = run.Of(TPageOpKind::Arc);
    ASSERT_EQ(arcs.size(), 14u) << "seven loop pairs";
    // Unit 5: loops 30 by 25, offset 20, the chain 25 left of the centre, pairs 35 apart.
    EXPECT_EQ(arcs[0].Box, ModelBox(s, 75, 5, 105, 30));
    // The two points of a recorded arc are its start and end rays. Here both lie on the right
    // side, one at the top and one at the bottom, and the partner loop has its rays on the left.
    EXPECT_EQ(arcs[0].Points, (std::vector<QPoint>{{s.PX(105), s.PY(5)}, {s.PX(105), s.PY(30)}}));
    EXPECT_EQ(arcs[1].Box, ModelBox(s, 95, 22, 125, 47));
    // A ray gives a direction and need not end on the box: this one starts at y = 52 although the
    // loop's box ends at 47.
    EXPECT_EQ(arcs[1].Points, (std::vector<QPoint>{{s.PX(95), s.PY(52)}, {s.PX(95), s.PY(22)}}));
    // The second pair repeats the first 35 mm further down, 5 + 35 = 40, with the same x.
    EXPECT_EQ(arcs[2].Box, ModelBox(s, 75, 40, 105, 65));
    EXPECT_EQ(arcs[0].Pen.Colour, 0x00FFFF);

    TSectionRun horizontal(c);
    horizontal.Section.DrawCavityAbsorberH(0, 10, 100, 100);
    const auto h = horizontal.Of(TPageOpKind::Arc);
    ASSERT_EQ(h.size(), 14u);
    // Same unit, along x, in a band 50 deep centred on y = 100.
    EXPECT_EQ(h[0].Box, ModelBox(horizontal.Section, 10, 75, 35, 105));
    // The next pair is 35 mm along x, 10 + 35 = 45. Loops are 25 long and 30 deep here, the
    // upright sizes with the axes exchanged.
    EXPECT_EQ(h[2].Box.Left, horizontal.Section.PX(45));

    // Thinner than the symbol's unit: no loops, no division by zero.
    TSectionRun thin(c);
    thin.Section.DrawCavityAbsorberV(0, 100, 5, 9);
    // Lying, a depth of 100 gives the unit of 5 that 50 gives upright, so a depth of 19 still
    // yields no unit here while 9 is the value tried upright.
    thin.Section.DrawCavityAbsorberH(0, 10, 100, 19);
    thin.Section.DrawFacingAbsorberV(10, 1, 0);
    EXPECT_TRUE(thin.Of(TPageOpKind::Arc).empty());
}

TEST(ReportSection, WallFramesInA100mmCavity) {
    TReportConstruction c = Wall();
    c.Layout = LayoutDoubleWall;
    c.LayerRecords[2] = Sheet("13 Plasterboard", 0.013, 1);
    // LayerRecords[2] is the first lining of panel 2, and this depth separates it from panel 1. A
    // 100 mm cavity keeps the expected boxes easy to read as parts of the depth.
    c.DoublePanels[0].Cavity.D = 0.1;
    // Panel 1 begins at x = 1 and is 13 mm thick, so the cavity starts at 14.
    const int c0 = 13 + 1; // the cavity's first face
    const struct {
        std::uint8_t Code;
        // Given as left, top, right, bottom in model millimetres despite the page type. The boxes
        // are mapped through ModelBox before the comparison.
        std::vector<TPageBox> Timber; // model boxes of the cream rectangles
    } cases[] = {
        {1, {{c0, 50, c0 + 100, 100}}},
        {2, {{c0, 30, c0 + 50, 80}, {c0 + 50, 170, c0 + 100, 220}}},
        {7, {{c0, 50, c0 + 37, 100}, {c0 + 62, 50, c0 + 99, 100}}},
        {10, {{c0, 25, c0 + 65, 75}}},
        {3, {{c0, 50, c0 + 90, 100}}},
        {4, {}},
    };
    for (const auto& k : cases) {
        c.CavityRecords[0].Connection = k.Code;
        TSectionRun run(c);
        run.Section.DrawConstruction();
        const auto timber = run.FilledWith(kSectionCream);
        ASSERT_EQ(timber.size(), k.Timber.size()) << int(k.Code);
        for (size_t i = 0; i < timber.size(); ++i) {
            const TPageBox& m = k.Timber[i];
            EXPECT_EQ(timber[i].Box, ModelBox(run.Section, m.Left, m.Top, m.Right, m.Bottom))
                << int(k.Code);
        }
    }
    // The rubber clip's plate begins 35 mm before the far face, built in page units.
    c.CavityRecords[0].Connection = 10;
    TSectionRun clip(c);
    clip.Section.DrawConstruction();
    const auto black = clip.Canvas.Select([](const TPageOp& op) {
        return op.Kind == TPageOpKind::Polygon && op.Brush.Colour == kPageBlack;
    });
    ASSERT_EQ(black.size(), 1u);
    const TReportSection& s = clip.Section;
    // Each offset is rounded on its own and then summed: 423 + 167 - 58 = 532. Mapping one model
    // coordinate instead can differ by a unit for other depths.
    EXPECT_EQ(black[0].Points[0].x(), s.PX(c0) + s.KX(100) - s.KX(35));
}

TEST(ReportSection, MembraneTriangleOnlyForAMembraneLining) {
    TReportConstruction c = Wall();
    TSectionRun plain(c);
    plain.Section.DrawMembraneTriangle(2, 20, 26);
    EXPECT_TRUE(plain.Canvas.Ops().empty());
    // Kind 3 for panel 2 is what makes the triangle appear. With the value Wall() leaves there,
    // the same call draws nothing.
    c.DoublePanels[0].LiningKind2 = 3;
    TSectionRun membrane(c);
    membrane.Section.DrawMembraneTriangle(2, 20, 26);
    const auto tri = membrane.Of(TPageOpKind::Polygon);
    ASSERT_EQ(tri.size(), 1u);
    const TReportSection& s = membrane.Section;
    // The tip lies midway between the two faces, (20 + 26) / 2 = 23, and the base stands on the
    // face at 20. The 23 added and subtracted is in page units, the length that 14 mm maps to.
    EXPECT_EQ(tri[0].Points,
              (std::vector<QPoint>{
                  {s.PX(23), s.PY(76)}, {s.PX(20), s.PY(76) - 23}, {s.PX(20), s.PY(76) + 23}}));
    EXPECT_EQ(tri[0].Pen.Colour, kSectionGrey);
    EXPECT_EQ(tri[0].Brush.Colour, kPageWhite);
}

TEST(ReportSection, CeilingJoistsAndTheirSpacing) {
    TReportConstruction c = Wall();
    c.Layout = LayoutDoubleCeiling;
    c.PartitionType = PtCeiling;
    c.LayerRecords[2] = Sheet("13 Plasterboard", 0.013, 1);
    // Drawn at half scale, 600 mm becomes 300 mm, which is the distance between First and Second
    // in each case below.
    c.DoublePanels[1].Cavity.StudSpacing = 0.6;
    c.Joists[0].Width = 0.05;
    c.FrameAirgap = 0.2;
    c.FloorJoistDepth = 0.2;
    const struct {
        std::uint8_t Code;
        int First, Second;
    } cases[] = {{1, 12, 312}, {4, 10, 310}, {0, 12, 312}, {7, 12, 312}};
    for (const auto& k : cases) {
        c.CavityRecords[0].Connection = k.Code;
        TSectionRun run(c);
        run.Section.DrawConstruction();
        const auto joists = run.FilledWith(kSectionCream);
        // Some frames may draw more cream rectangles than two, so the test looks at the first and
        // the last and not at an exact count.
        ASSERT_GE(joists.size(), 2u) << int(k.Code);
        EXPECT_EQ(joists[0].Box.Left, run.Section.PX(k.First)) << int(k.Code);
        EXPECT_EQ(joists.back().Box.Left, run.Section.PX(k.Second)) << int(k.Code);
        // The width has to come from two mapped edges. For a joist starting at 10 it is 58 - 17 =
        // 41 page units, whereas 25 mm rounded as a single offset would be 42.
        EXPECT_EQ(joists[0].Box.Right - joists[0].Box.Left,
                  run.Section.PX(k.First + 25) - run.Section.PX(k.First))
            << "half the joist's width";
    }
}

TEST(ReportSection, DoubleCeilingDepthsAndDimensions) {
    TReportConstruction c = Wall();
    c.Layout = LayoutDoubleCeiling;
    c.PartitionType = PtCeiling;
    c.LayerRecords[2] = Sheet("13 Plasterboard", 0.013, 1);
    c.CavityRecords[0].Connection = 1;
    c.FrameAirgap = 0.7;
    c.FloorJoistDepth = 0.7;
    c.Joists[0].Width = 0.05;
    TSectionRun run(c);
    run.Section.DrawConstruction();
    // The 700 mm gap is drawn 350 deep (half scale) and labelled with its depth: panel 2
    // starts at 1 + 6 + 350.
    const auto boards = run.FilledWith(c.LayerRecords[0].colour);
    ASSERT_EQ(boards.size(), 2u);
    // The 13 mm board takes 6 mm at half scale, so panel 2 begins at 357. The scale changes the
    // positions but not the labels, which keep the real depths.
    EXPECT_EQ(boards[1].Box.Top, run.Section.PY(1 + 6 + 350));
    EXPECT_NE(run.Canvas.FindText(QStringLiteral("700 mm ")), nullptr) << "the inner dimension";

    // Frame code 0: panel 2 is not drawn, the overall dimension spans lining 1.
    c.CavityRecords[0].Connection = 0;
    TSectionRun bare(c);
    bare.Section.DrawConstruction();
    // One board is left although both are still in the record, and the two joists remain. With no
    // panel 2 there is no inner gap to label, so the 700 mm text is gone.
    EXPECT_EQ(bare.FilledWith(c.LayerRecords[0].colour).size(), 1u);
    EXPECT_EQ(bare.FilledWith(kSectionCream).size(), 2u);
    EXPECT_NE(bare.Canvas.FindText(QStringLiteral("13 mm ")), nullptr);
    EXPECT_EQ(bare.Canvas.FindText(QStringLiteral("700 mm ")), nullptr);
}

TEST(ReportSection, TrapezoidalSheets) {
    TReportConstruction c = Wall();
    const struct {
        double Period;
        size_t Points; // of the outline; 0: drawn as a plain strip
    } cases[] = {{0.2, 9}, {0.104, 29}, {0.4, 0}, {0.0, 0}};
    for (const auto& k : cases) {
        c.LayerRecords[0] = Trapezoidal(k.Period);
        TSectionRun run(c);
        run.Section.DrawConstruction();
        const auto polygons = run.Of(TPageOpKind::Polygon);
        // A period of 0.4 m or of 0 makes no outline. The sheet falls back on one solid strip in
        // its own colour, so it does not vanish from the drawing.
        if (k.Points == 0) {
            EXPECT_TRUE(polygons.empty()) << k.Period;
            EXPECT_EQ(run.FilledWith(c.LayerRecords[0].colour).size(), 1u) << k.Period;
            continue;
        }
        ASSERT_EQ(polygons.size(), 1u) << k.Period;
        EXPECT_EQ(polygons[0].Points.size(), k.Points) << k.Period;
    }
    // Rib height 35: the face stands at x = 46, the ribs reach back to x = 10.
    c.LayerRecords[0] = Trapezoidal(0.2);
    TSectionRun run(c);
    run.Section.DrawConstruction();
    const TReportSection& s = run.Section;
    const auto outline = run.Of(TPageOpKind::Polygon).front().Points;
    // The face stands at 10 + 36 = 46, the 36 being twice the rounded half rib height.
    EXPECT_EQ(outline[0], QPoint(s.PX(46), s.PY(1)));
    EXPECT_EQ(outline[1], QPoint(s.PX(46), s.PY(81)));
    // The flat part is 80 long, from 1 to 81. The slope then takes (200 - 80 - 60) / 2 = 30, which
    // puts the rib's corner at y = 111.
    EXPECT_EQ(outline[2], QPoint(s.PX(10), s.PY(111)));
    // Its dimensions show the layer's own ribs, written upwards.
    for (const char* label : {"200", "80", "60"}) {
        const TPageOp* op = run.Canvas.FindText(QString::fromLatin1(label));
        ASSERT_NE(op, nullptr) << label;
        EXPECT_EQ(op->Font.Angle, 90);
        EXPECT_EQ(op->Pen.Colour, kSectionGrey);
    }
    // A panel 2 sheet: ribs towards +x, labels turned the other way.
    TSectionRun back(c);
    // DrawConstruction is not used for this sheet, so the layer's rib sizes are handed over first
    // and the sheet is then drawn from explicit numbers.
    back.Section.ProfileHalfDimensions(c.LayerRecords[0]);
    back.Section.DrawTrapezoidalV(1, 100, 200, 36, 60, 80, -1);
    const auto p2 = back.Of(TPageOpKind::Polygon).front().Points;
    // The last argument of -1 turns the ribs round: they reach 100 + 36 = 136, away from panel 1,
    // where a sheet of panel 1 reaches back towards smaller x.
    EXPECT_EQ(p2[2].x(), back.Section.PX(136));
    EXPECT_EQ(back.Canvas.FindText(QStringLiteral("200"))->Font.Angle, -90);
    // Inches: 0.2 m reads 7.9.
    TSectionRun inches(c, 300, Imperial());
    inches.Section.DrawConstruction();
    EXPECT_NE(inches.Canvas.FindText(QStringLiteral("7.9")), nullptr);
}

TEST(ReportSection, CorrugatedSheetsDrawFourPeriodsOnWallsAndNineAcross) {
    TReportConstruction c = Wall();
    c.LayerRecords[0] = Corrugated();
    TSectionRun wall(c);
    wall.Section.DrawConstruction();
    // Each period is made of two arcs, an upper and a lower half: 2 faces * 4 periods * 2 arcs =
    // 16. The ceiling below has one run of nine periods and so 18.
    EXPECT_EQ(wall.Of(TPageOpKind::Arc).size(), 2u * 4 * 2) << "two faces of four periods";
    c.Layout = LayoutSingleCeiling;
    c.PartitionType = PtCeiling;
    TSectionRun ceiling(c);
    ceiling.Section.DrawConstruction();
    EXPECT_EQ(ceiling.Of(TPageOpKind::Arc).size(), 9u * 2);
    // The first half period of the ceiling's wave: upper half from the right to the left ray.
    const TReportSection& s = ceiling.Section;
    const TSectionContext& k = s.Context();
    // Half a period is split once more, in whole millimetres, so the first arc spans x = 1 to m.
    const int m = 1 + k.HalfRibL / 2;
    // The sheet lies between 20 and 20 + 16 = 36. Its wave is centred a quarter height of 4 above
    // the lower edge, at 32, and the arc's box runs from 28 to 36.
    const int cy = k.ProfileDepth + 20 - k.QuarterRibH;
    const TPageOp arc = ceiling.Of(TPageOpKind::Arc).front();
    EXPECT_EQ(arc.Box, ModelBox(s, 1, cy - k.QuarterRibH, m, cy + k.QuarterRibH));
    EXPECT_EQ(arc.Points, (std::vector<QPoint>{{s.PX(m), s.PY(cy)}, {s.PX(1), s.PY(cy)}}));
}

TEST(ReportSection, ProfiledSecondLiningIsAStrip) {
    TReportConstruction c = Wall();
    c.LayerRecords[1] = Trapezoidal();
    TSectionRun run(c);
    // Lining 2 is LayerRecords[1]. Only a first lining is drawn with its profile, so this
    // trapezoidal record ends up as a rectangle.
    run.Section.DrawLayerV(2, 20);
    EXPECT_EQ(run.FilledWith(c.LayerRecords[1].colour).size(), 1u);
}

TEST(ReportSection, LeakSymbols) {
    TReportConstruction c = Wall();
    c.LeakApplies = true;
    TSectionRun run(c);
    run.Leak.LeakType = LeakAperture;
    run.Leak.ApertureRadius = QStringLiteral("1");
    run.Leak.ApertureDepth = QStringLiteral("50");
    run.Section.DrawConstruction();
    const auto arcs = run.Of(TPageOpKind::Arc);
    ASSERT_EQ(arcs.size(), 7u);
    const int cx = run.Section.PX(13);
    const int cy = run.Section.PY(0);
    // The aperture's first ring has a radius of 16 page units. Seven rings in steps of 16 reach
    // 112, which is why the text below starts 112 to the right and 112 down.
    EXPECT_EQ(arcs[0].Box, (TPageBox{cx - 16, cy - 16, cx + 16, cy + 16}));
    EXPECT_EQ(arcs[0].Points, (std::vector<QPoint>{{cx + 16, cy + 16}, {cx + 16, cy}}));
    EXPECT_EQ(arcs[0].Pen.Colour, kPageRed);
    const TPageOp* text = run.Canvas.FindText(QStringLiteral("Aperture leak  1 mm  R x50 mm  D"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Where(text), QPoint(cx + 112, cy + 112));
    EXPECT_EQ(text->Font.Colour, kPageBlack);

    // Clearing the recorded operations makes the next count of arcs cover the slit symbol alone.
    // The changed leak values take effect on the same run.
    run.Canvas.ClearOps();
    run.Leak.LeakType = LeakSlit;
    run.Leak.SlitHeight = QStringLiteral("2");
    run.Leak.SlitLength = QStringLiteral("1000");
    run.Leak.SlitDepth = QStringLiteral("100");
    run.Section.DrawLeakSymbolH(0, 10);
    const auto h = run.Of(TPageOpKind::Arc);
    ASSERT_EQ(h.size(), 7u);
    const int hy = run.Section.PY(10);
    // The seventh ring at 7 * 13 = 91 checks the whole series at once, because a wrong step would
    // be multiplied by seven.
    EXPECT_EQ(h[6].Box, (TPageBox{400 - 91, hy - 91, 400 + 91, hy + 91})) << "steps of 13";
    EXPECT_NE(run.Canvas.FindText(QStringLiteral("Slit leak  2 mm  H x1000 mm  W x100 mm  D")),
              nullptr);
}

TEST(ReportSection, LayoutsWithoutADrawing) {
    for (std::uint8_t layout :
         {std::uint8_t(11), std::uint8_t(LayoutTripleRoof), std::uint8_t(99)}) {
        // A layout code with no drawing, known or not, leaves the canvas empty: no error, no frame
        // and no label.
        TReportConstruction c = Wall();
        c.Layout = layout;
        TSectionRun run(c);
        run.Section.DrawConstruction();
        EXPECT_TRUE(run.Canvas.Ops().empty()) << int(layout);
    }
}

TEST(ReportSection, TheRectangleStopsShortOfTheNotesAndTheConstructionText) {
    const TPageBox a4 = SectionClipBox(180, 0);
    // The two arguments act on different edges: 60 more on the first moves the right edge from
    // 1169 to 1229, and 110 on the second lifts the bottom from 1254 to 1144.
    EXPECT_EQ(a4, (TPageBox{0, 0, 1169, 1254}));
    const TPageBox letter = SectionClipBox(240, 110);
    EXPECT_EQ(letter, (TPageBox{0, 0, 1229, 1144}));
}

TEST(ReportSection, WhereEachHorizontalLayoutBegins) {
    TReportConstruction c = Wall();
    c.LayerRecords[2] = Sheet("13 Plasterboard", 0.013, 1);
    c.CavityRecords[0].Connection = 1;
    // Covering and underlay make 30 mm together, drawn 15 deep at half scale. That is the 15 added
    // to several of the expected tops below.
    c.FloorCovering.Thickness = 0.02;
    c.FloorCovering.UnderLayThickness = 0.01;
    c.FloorCovering.Colour = 0x102030;
    c.FrameAirgap = 0.2;
    c.FloorJoistDepth = 0.2;
    const struct {
        std::uint8_t Layout;
        int FirstBoardTop; // model y of the first lining's top
        bool Cover;        // the covering is drawn
        // Number of polygons expected. Nothing else in these layouts draws one, so the count is
        // also a check that the others have 0.
        int Drops;
    } cases[] = {
        // A ceiling moves down by half the covering it does not draw.
        {LayoutSingleCeiling, 20 + 15, false, 0},
        {LayoutSingleFloor, 20 + 15, true, 0},
        {LayoutSingleRoof, 150, false, 6},
        {LayoutDoubleCeiling, 1, false, 0},
        {LayoutDoubleFloor, 1 + 15, true, 0},
        {LayoutDoubleRoof, 51, false, 6},
        // The triple floor's covering: two hairlines whatever its thickness.
        {LayoutTripleFloor, 1, true, 0},
    };
    for (const auto& k : cases) {
        c.Layout = k.Layout;
        TSectionRun run(c);
        run.Section.DrawConstruction();
        const auto boards = run.FilledWith(c.LayerRecords[0].colour);
        ASSERT_FALSE(boards.empty()) << int(k.Layout);
        EXPECT_EQ(boards[0].Box.Top, run.Section.PY(k.FirstBoardTop)) << int(k.Layout);
        const auto covers = run.FilledWith(c.FloorCovering.Colour);
        EXPECT_EQ(covers.size(), k.Cover ? 1u : 0u) << int(k.Layout);
        EXPECT_EQ(static_cast<int>(run.Of(TPageOpKind::Polygon).size()), k.Drops) << int(k.Layout);
        if (k.Layout == LayoutTripleFloor) {
            // Measured in page units, so the real 30 mm of covering has no influence on what is
            // drawn here.
            EXPECT_LE(covers[0].Box.Bottom - covers[0].Box.Top, 2) << "a hairline";
        }
    }
}

TEST(ReportSection, BreaksShareWhatHasToGoAmongTheOpenPartsOfTheBays) {
    const auto removed = [](const std::vector<TSectionBreak>& breaks) {
        double sum = 0;
        for (const TSectionBreak& b : breaks) sum += b.Shift();
        return sum;
    };
    EXPECT_TRUE(PlanBreaks({{100, 1000}}, 0).empty()) << "nothing has to go";
    EXPECT_TRUE(PlanBreaks({{100, 1000}}, -20).empty());

    // An empty bay: one break from its middle.
    auto one = PlanBreaks({{100, 1000}}, 500);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].Shift(), 500, 1e-9);
    // The bay runs from 100 to 1000, so its middle is 550 and the break lies evenly around it.
    EXPECT_NEAR((one[0].From + one[0].To) / 2, 550, 1e-9);

    // What the bay keeps whole (its absorber) stays: a break each side, as even as they can.
    const TBreakBay absorber{100, 1000, 500, 600};
    // The bay's last two numbers, 500 to 600, are the part to keep. It leaves 400 open on each
    // side, enough for 250 in each along with the margins.
    auto two = PlanBreaks({absorber}, 500);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0].Shift(), 250, 1e-9);
    EXPECT_NEAR(two[1].Shift(), 250, 1e-9);
    EXPECT_GE(two[0].From, 100 + kBreakMargin);
    EXPECT_LE(two[0].To, 500 - kBreakMargin);
    EXPECT_GE(two[1].From, 600 + kBreakMargin);
    EXPECT_LE(two[1].To, 1000 - kBreakMargin);
    // When the parts beside it cannot give enough, the break goes through it.
    auto through = PlanBreaks({absorber}, 800);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_NEAR(through[0].Shift(), 800, 1e-9);

    // Two cavities share it evenly, in order along the section.
    auto shared = PlanBreaks({{600, 1000}, {0, 500}}, 400);
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_LT(shared[0].To, shared[1].From);
    EXPECT_NEAR(shared[0].Shift(), 200, 1e-9);
    EXPECT_NEAR(shared[1].Shift(), 200, 1e-9);

    // A bay keeps room for its label; what the bays cannot give stays.
    TBreakBay labelled{0, 300};
    labelled.Label = 100;
    // The request of 5000 is far more than the bay holds. It gives 300 - 100 = 200 and the rest is
    // not removed, so a caller cannot assume that the whole request was met.
    auto most = PlanBreaks({labelled}, 5000);
    ASSERT_EQ(most.size(), 1u);
    EXPECT_NEAR(300 - removed(most), 100, 1e-9) << "the label's length is left";
    EXPECT_TRUE(PlanBreaks({{0, 30}}, 100).empty()) << "too short to break";
}

TEST(ReportSection, InsideItsRectangleTheLeakTextWrapsAtItsParts) {
    TReportConstruction c = Wall();
    c.LeakApplies = true;
    TSectionRun run(c);
    run.Leak.LeakType = LeakSlit;
    run.Leak.SlitHeight = QStringLiteral("0.100");
    run.Leak.SlitLength = QStringLiteral("4000.00");
    run.Leak.SlitDepth = QStringLiteral("125.00");
    // Room for the first two parts, not for the third beside them.
    TRecordingCanvas measure;
    // Has to equal the size the leak text is drawn in, as the box below is built from this
    // measured width.
    measure.Font.Size = 8;
    const int room = measure.TextWidth(QStringLiteral("Slit leak  0.100 mm  H")) + 5;
    // Built up from the left: the symbol's centre, its outer ring at 112, the room for the text
    // and the 10 units the text keeps from the right edge.
    const TPageBox box{0, 0, run.Section.PX(13) + 112 + room + 10, 1254};
    run.Section.DrawInside(box);
    EXPECT_TRUE(run.Section.Breaks().empty()) << "a single wall needs none";
    const auto texts = run.Canvas.Select([](const TPageOp& op) {
        return op.Kind == TPageOpKind::Text && op.Font.Size == 8 && op.Font.Angle == 0 &&
               op.Points.front().x() == 400 + 22 + 112;
    });
    QStringList lines;
    for (const TPageOp& op : texts) {
        lines << op.Text;
        EXPECT_LE(op.Points.front().x() + PageTextAdvance(op.Font, op.Text), box.Right - 10);
    }
    EXPECT_EQ(lines.join(QStringLiteral(" | ")),
              QStringLiteral("Slit leak  0.100 mm  H | x4000.00 mm  W | x125.00 mm  D"));
    // This loop checks nothing when there are fewer than two lines. The comparison of the joined
    // text before it makes sure there are three.
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].Points.front().y() - texts[i - 1].Points.front().y(),
                  RoundInt(PageTextCellHeight(texts[i].Font)));
}

TEST(ReportSection, EveryPieceOfABrokenSectionBeginsInThePagesDrawingState) {
    // A leak shown alone writes the section's labels in white, the broken ones too.
    TReportConstruction c = Wall();
    c.Layout = LayoutDoubleWall;
    c.LayerRecords[2] = Sheet("13 Plasterboard", 0.013, 1);
    // At 900 mm the far side of the cavity maps to about 1923, well past the right edge of 1169,
    // so the section has to be broken to fit.
    c.DoublePanels[0].Cavity.D = 0.9;
    c.CavityRecords[0].Connection = 1;
    TSectionRun run(c);
    // Set before drawing so that it is the state each piece has to start from. A piece that began
    // in another colour would leave its labels among the texts found below.
    run.Canvas.Font.Colour = kPageWhite;
    run.Section.DrawInside(SectionClipBox(180, 0));
    EXPECT_FALSE(run.Section.Breaks().empty());
    // front() is evaluated only when the expectation fails, and then there is at least one text to
    // show.
    EXPECT_TRUE(run.Canvas.Texts().empty()) << run.Canvas.Texts().front().Text.toStdString();
    // Shown with the construction, the cavity keeps its own depth on its label.
    TSectionRun shown(c);
    shown.Section.DrawInside(SectionClipBox(180, 0));
    EXPECT_NE(shown.Canvas.FindText(QStringLiteral("900 mm ")), nullptr);
}

TEST(ReportSection, RecordsTheConstructionDoesNotUseMayHoldAnyFiniteValue) {
    // A project keeps what it holds in the parts its construction does not use (a covering
    // on a wall, side B of a one-sided sandwich, the profile of a flat sheet): before, a
    // value there beyond the integer range stopped the report with a bare "Invalid floating
    // point operation" although the construction calculated.
    for (std::uint8_t layout : {std::uint8_t(LayoutSingleWall), std::uint8_t(LayoutSingleFloor),
                                std::uint8_t(LayoutDoubleWall), std::uint8_t(LayoutDoubleFloor),
                                std::uint8_t(LayoutTripleWall), std::uint8_t(LayoutFacing)})
        for (double odd : {1e300, -1e308, 1e-320}) {
            TReportConstruction c = Wall();
            c.Layout = layout;
            // The floor layouts do draw this covering, so for them the value passes through the
            // drawing itself and has to be kept in range there too.
            c.FloorCovering.Thickness = odd;
            c.FacingRecord.Absorber.Thickness = odd;
            c.LayerRecords[1].Core.SkinT2 = odd;
            c.LayerRecords[3].Core.T = odd;
            c.LayerRecords[0].Profile.RibV = odd;
            c.LayerRecords[0].Profile.RibL = odd;
            c.Joists[0].Width = odd;
            TSectionRun run(c);
            EXPECT_NO_THROW(run.Section.DrawConstruction()) << int(layout) << " " << odd;
        }
    // A length beyond any page is held far outside it rather than overflow.
    EXPECT_EQ(SectionMm(1e300), 10000000);
    EXPECT_EQ(SectionMm(-1e308), -10000000);
    EXPECT_EQ(SectionMm(0.0125), 12);
}
