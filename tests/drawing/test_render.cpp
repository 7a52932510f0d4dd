// The drawing painted: each kind of construction into an image (kept under
// test-artefacts/ of the build for a look), the bitmap copy, repeatable rain, and the same
// drawing state whatever the surface.
#include "drawing_fixtures.h"
#include "drawinggeometry.h"
#include "drawpartition.h"
#include "section.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Timber, metal and rain colours are fixed here, while layer colours are read from the input. A
// change to these three in the painting code must be repeated here or the pixel checks fail.
constexpr TColour kTimber = Rgb(255, 240, 183);
constexpr TColour kMetal = Rgb(128, 128, 128);
constexpr TColour kRain = Rgb(0, 255, 255);

// Paints one input at full size. The state that painting returns is handed out only when a pointer
// is given, so tests can compare it with a layout made without painting.
QImage Render(const TDrawingInput& in, TDrawingState* state = nullptr) {
    GuiApp();
    QImage image(1650, 1050, QImage::Format_RGB32);
    // Red marks pixels the drawing never touched: a part of the surface left uncleared fails any
    // check for the background colour.
    image.fill(Qt::red);
    QPainter painter(&image);
    const TDrawingState s = DrawPartition(painter, in);
    if (state != nullptr) *state = s;
    return image;
}

// Saving is checked with EXPECT, so a failed write is reported but the pixel checks after it still
// run. A file of the same name is overwritten, so names must differ between tests.
void Keep(const QImage& image, const char* name) {
    const QString dir = QStringLiteral(SORVO_BINARY_DIR "/test-artefacts");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + "/" + name + ".png")) << name;
}

// Repacks the three channels into Qt's layout, so the comparisons do not depend on how TColour
// orders its bytes.
QRgb Rgb32(TColour c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// QRect's bottom() and right() are the last row and column inside the area, hence the inclusive
// loops: QRect(0, 145, 1650, 900) covers rows 145 to 1044. The area must lie within the image.
int CountColour(const QImage& image, TColour colour, const QRect& area) {
    const QRgb want = Rgb32(colour);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
    return n;
}

// Only the low 24 bits are compared, so the alpha byte has no influence. The match is exact, so a
// probe on a blended edge pixel would fail.
bool Is(const QImage& image, int x, int y, TColour colour) {
    return (image.pixel(x, y) & 0xFFFFFF) == (Rgb32(colour) & 0xFFFFFF);
}

} // namespace

TEST(Render, SingleWall) {
    const TDrawingInput in = SingleWall();
    TDrawingState s;
    const QImage image = Render(in, &s);
    Keep(image, "single_wall");
    EXPECT_EQ(s, LayoutSection(in));
    const TColour board = in.LayerRecords[Panel1Outer].colour;
    EXPECT_TRUE(Is(image, 156, 400, board));
    // Row 798 is still board and row 49 below is still background, so together they catch a
    // shifted top or a board that ends early.
    EXPECT_TRUE(Is(image, 156, 799 - 1, board));
    EXPECT_TRUE(Is(image, 156, 49, in.BackgroundColour));
    EXPECT_TRUE(Is(image, 1000, 400, in.BackgroundColour)); // the whole surface is cleared
    EXPECT_TRUE(Is(image, 156, 22, Rgb(0, 0, 0)));          // the dimension line
    EXPECT_TRUE(Is(image, 150, 30, Rgb(0, 0, 0)));          // and its tick
}

TEST(Render, DoubleStudWallWithAbsorber) {
    const TDrawingInput in = DoubleStudWall();
    TDrawingState s;
    const QImage image = Render(in, &s);
    Keep(image, "double_stud_wall");
    EXPECT_EQ(s, LayoutSection(in));
    EXPECT_TRUE(Is(image, 180, 90, kTimber)); // first stud, off its diagonals
    EXPECT_TRUE(Is(image, 180, 390, kTimber));
    const TColour wool = in.CavityRecords[0].Absorber.colour;
    // Columns 176 to 265 and rows 130 to 369, between the studs probed at rows 90 and 390. Over
    // 100 of the 21600 pixels is enough, so the absorber need not fill the area.
    EXPECT_GT(CountColour(image, wool, QRect(176, 130, 90, 240)), 100); // between studs
    // Columns 0 to 169 here and 270 to 1649 below must hold none of the absorber's colour. The few
    // columns between these areas and the counted one are left unchecked.
    EXPECT_EQ(CountColour(image, wool, QRect(0, 0, 170, 1050)), 0);     // only in the cavity
    EXPECT_EQ(CountColour(image, wool, QRect(270, 0, 1380, 1050)), 0);
}

TEST(Render, TripleWall) {
    const TDrawingInput in = TripleWall();
    const QImage image = Render(in);
    Keep(image, "triple_wall");
    // Steel studs in the first cavity, glass wool in the second.
    EXPECT_GT(CountColour(image, kMetal, QRect(163, 70, 50, 60)), 50);
    EXPECT_GT(CountColour(image, in.CavityRecords[1].Absorber.colour, QRect(235, 130, 100, 200)),
              100);
    // Columns 150 to 229 over the full height: the second cavity's absorber must not spill into
    // the first.
    EXPECT_EQ(CountColour(image, in.CavityRecords[1].Absorber.colour, QRect(150, 0, 80, 1050)), 0);
}

TEST(Render, GlazingUnit) {
    const TDrawingInput in = GlazingUnit(1);
    const QImage image = Render(in);
    Keep(image, "glazing");
    EXPECT_TRUE(Is(image, 153, 400, in.LayerRecords[GlazingPane1].colour));
    EXPECT_TRUE(Is(image, 200, 400, in.BackgroundColour));                  // the gap
    EXPECT_TRUE(Is(image, 258, 400, in.LayerRecords[GlazingPane2].colour)); // laminate skin
    // One column to the right of the skin probed above, so a shift of a single pixel in the skin's
    // boundary fails one of the two checks.
    EXPECT_TRUE(Is(image, 259, 400, in.LayerRecords[GlazingPane2].Core.colour));
    const QImage triple = Render(GlazingUnit(2));
    Keep(triple, "glazing_triple");
    // The expected colour comes from the GlazingUnit(1) input although the image shows
    // GlazingUnit(2), so both fixtures must give GlazingPane3 the same colour.
    EXPECT_TRUE(Is(triple, 277, 400, in.LayerRecords[GlazingPane3].colour));
}

TEST(Render, ConcreteFloorWithCoveringAndCeiling) {
    const TDrawingInput in = ConcreteFloor();
    TDrawingState s;
    const QImage image = Render(in, &s);
    Keep(image, "concrete_floor");
    // At this point either the covering's own colour or light grey is accepted; the underlay three
    // rows lower must match exactly.
    EXPECT_TRUE(Is(image, 500, 152, in.FloorCovering.Colour) ||
                Is(image, 500, 152, Rgb(192, 192, 192)));
    EXPECT_TRUE(Is(image, 500, 155, in.FloorCovering.UnderlayColour));
    EXPECT_GT(CountColour(image, in.LayerRecords[Panel1Outer].colour, QRect(60, 160, 1500, 70)),
              10000);
    EXPECT_TRUE(Is(image, 70, 245, kTimber));                          // the first joist
    EXPECT_GT(CountColour(image, kMetal, QRect(60, 300, 60, 32)), 20); // its clip
    EXPECT_TRUE(Is(image, 500, 335, in.LayerRecords[Panel2Inner].colour));
    EXPECT_TRUE(Is(image, 1620, 200, in.BackgroundColour)); // clipped beyond x = 1601
}

TEST(Render, ProfiledRoofUnderRain) {
    const TDrawingInput in = ProfiledRoof();
    const QImage image = Render(in);
    Keep(image, "profiled_roof");
    EXPECT_GT(CountColour(image, kRain, QRect(0, 0, 1020, 145)), 200);
    // Rain has to stop above row 145, five rows before the sheet's band begins at row 150.
    EXPECT_EQ(CountColour(image, kRain, QRect(0, 145, 1650, 900)), 0);
    // The trapezoidal sheet in its 19-pixel band, ribs up: crests at the top of the band.
    const TColour steel = in.LayerRecords[Panel1Outer].colour;
    EXPECT_GT(CountColour(image, steel, QRect(50, 150, 1550, 19)), 1500);
    // Rows 150 and 151 only, 3100 pixels in all. More than 300 in steel means that the profile
    // reaches the top of its band.
    EXPECT_GT(CountColour(image, steel, QRect(50, 150, 1550, 2)), 300);
    EXPECT_TRUE(Is(image, 500, 246, in.LayerRecords[Panel2Inner].colour));
}

TEST(Render, RainIsRepeatableBySeed) {
    TDrawingInput in = ProfiledRoof();
    const QImage a = Render(in);
    const QImage b = Render(in);
    EXPECT_EQ(a, b);
    // The new seed must differ from the one in the fixture, otherwise both images would be equal
    // and the check below would fail.
    in.RainSeed = 8;
    EXPECT_NE(Render(in), a);
}

TEST(Render, EveryLayoutPaintsWithoutLeavingTheSurface) {
    // Every frame code of both frame kinds, each profile and a sandwich, on every layout.
    for (int page = PagePanel1; page <= PageFacing; ++page) {
        for (std::uint8_t type = PtWall; type <= PtFacingOnly; ++type) {
            // Built anew in each pass, so no change made for one page and type carries over to the
            // next.
            TDrawingInput in = TripleWall();
            in.LayerRecords[Panel1Outer] = CorrugatedSheet();
            in.LayerRecords[Panel2Inner] = TrapezoidalSheet();
            in.LayerRecords[Panel3Inner] = LaminatedGlass();
            in.FacingRecord.Applied = true;
            in.FacingRecord.Absorber = GlassWool(0.03);
            in.PartitionHasLeaks = true;
            in.SoundFieldSettings.TypeOfSoundField = 1;
            in.ConstructionPage = page;
            in.PartitionType = type;
            // Called after the last change to the input, so that what it fills in matches the
            // edited records.
            FillTotals(in);
            TDrawingState s;
            Render(in, &s);
            // The cast makes the type print as a number; a std::uint8_t would be streamed as a
            // character.
            EXPECT_EQ(s, LayoutSection(in)) << page << " " << int(type);
        }
    }
}

TEST(Render, DrawingCopyIsTheDrawingOnWhite) {
    const TDrawingInput in = SingleWall();
    TDrawingState s;
    // Needed here because this test does not go through Render, which otherwise makes this call.
    GuiApp();
    const QImage copy = RenderDrawingCopy(in, &s);
    Keep(copy, "single_wall_copy");
    EXPECT_EQ(copy.size(), QSize(33, 433));
    EXPECT_EQ(s, LayoutSection(in));
    const TColour board = in.LayerRecords[Panel1Outer].colour;
    const TColour white = Rgb(255, 255, 255);
    EXPECT_TRUE(Is(copy, 12, 200, board)); // the board's left edge lands at x = 10
    // Column 10 is the black outline, column 12 the board inside it, and columns 5 and 30 the
    // white margins on either side.
    EXPECT_TRUE(Is(copy, 10, 200, Rgb(0, 0, 0)));
    EXPECT_TRUE(Is(copy, 5, 200, white));
    EXPECT_TRUE(Is(copy, 30, 200, white));

    const QImage floor = RenderDrawingCopy(ConcreteFloor());
    Keep(floor, "concrete_floor_copy");
    EXPECT_EQ(floor.width(), 565);
}

TEST(Render, OnAScaledPainterWithoutClearing) {
    TDrawingInput in = SingleWall();
    in.PaintBackground = false;
    GuiApp();
    // Half of 1650 by 1050, matching the scale of 0.5. The board pixel (156, 400) of the unscaled
    // drawing therefore lands at (78, 200).
    QImage image(825, 525, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    const TDrawingState s = DrawPartition(painter, in);
    painter.end();
    // The state stays in unscaled drawing coordinates: the painter's transform must not leak into
    // it.
    EXPECT_EQ(s, LayoutSection(in));
    EXPECT_TRUE(Is(image, 78, 200, in.LayerRecords[Panel1Outer].colour));
    // This is (1000, 400) before scaling, the point that SingleWall expects in the background
    // colour. With PaintBackground off it keeps the red fill.
    EXPECT_TRUE(Is(image, 500, 200, Rgb(255, 0, 0))); // left as it was
}

namespace {

// Pieces of several drawings in a grid of `columns` columns, in reading order.
QImage Stitch(const std::vector<QImage>& pieces, int columns) {
    // Each cell takes the largest width and the largest height found, so pieces of different sizes
    // never overlap.
    int w = 0, h = 0;
    for (const QImage& p : pieces) {
        w = std::max(w, p.width());
        h = std::max(h, p.height());
    }
    const int n = static_cast<int>(pieces.size());
    // Rounds up: 8 pieces in 4 columns give (8 + 3) / 4 = 2 rows. The column count must be
    // positive, and an empty list would leave an image of no size to paint on.
    const int rows = (n + columns - 1) / columns;
    QImage out(w * std::min(n, columns), h * rows, QImage::Format_RGB32);
    // White shows wherever a piece is smaller than its cell, such as the 100 rows under the
    // 350-row roof next to a 450-row ceiling.
    out.fill(Qt::white);
    QPainter painter(&out);
    for (int i = 0; i < n; ++i)
        painter.drawImage(QPoint(w * (i % columns), h * (i / columns)), pieces[i]);
    return out;
}

} // namespace

TEST(Render, FrameGlyphsAndMarksForALook) {
    // Every wall frame, in a 150 mm cavity.
    std::vector<QImage> walls[2];
    int n = 0;
    // Sixteen codes, eight for each of the two sheets. A seventeenth would make n++ / 8 equal 2
    // and run past the end of walls.
    for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18}) {
        TDrawingInput in = DoubleStudWall();
        in.CavityRecords[0].Absorber.Installed = code == 1 || code == 4;
        in.CavityRecords[0].D = 0.15;
        in.CavityRecords[0].Connection = code;
        FillTotals(in);
        TDrawingState s;
        // The crop keeps columns 140 to 369 and rows 0 to 439, so a sheet of four by two pieces
        // measures 920 by 880 pixels.
        walls[n++ / 8].push_back(Render(in, &s).copy(140, 0, 230, 440));
        EXPECT_EQ(s, LayoutSection(in));
    }
    Keep(Stitch(walls[0], 4), "wall_frames_1");
    Keep(Stitch(walls[1], 4), "wall_frames_2");

    // Every ceiling frame, in a 200 mm cavity under a board.
    std::vector<QImage> ceilings;
    // Six crops of 800 by 150 pixels stacked in one column, in the order of these codes. Nothing
    // is asserted about their pixels; only saving the sheet is checked.
    for (std::uint8_t code : {1, 2, 4, 7, 10, 17}) {
        TDrawingInput in = ConcreteFloor();
        in.PartitionType = PtCeiling;
        in.LayerRecords[Panel1Outer] = Plasterboard(2);
        in.CavityRecords[0].Connection = code;
        in.CavityRecords[0].Absorber.Installed = code == 1;
        FillTotals(in);
        ceilings.push_back(Render(in).copy(0, 100, 800, 150));
    }
    Keep(Stitch(ceilings, 1), "ceiling_frames");

    // Profiles on a wall (trapezoidal outside, corrugated in panel 2) and a roof, the leak, the
    // incidence arrow and a facing.
    TDrawingInput wall = DoubleStudWall();
    wall.LayerRecords[Panel1Outer] = TrapezoidalSheet();
    wall.LayerRecords[Panel2Inner] = CorrugatedSheet();
    wall.LayerRecords[Panel2Inner].thickness = 0.004; // thick enough for its outline
    wall.PartitionHasLeaks = true;
    wall.SoundFieldSettings.TypeOfSoundField = 1;
    wall.SoundFieldSettings.IncidentAngle = 0.5;
    wall.FacingRecord.Applied = true;
    wall.FacingRecord.Absorber = GlassWool(0.05);
    // Set after the absorber is assigned, because that assignment replaces the whole record,
    // colour included.
    wall.FacingRecord.Absorber.colour = Rgb(150, 220, 90);
    FillTotals(wall);
    Keep(Render(wall).copy(0, 0, 600, 850), "wall_profiles_leak_arrow_facing");

    TDrawingInput roof = ProfiledRoof();
    roof.LayerRecords[Panel1Outer] = CorrugatedSheet();
    roof.TypeOfRain = RainLaboratory;
    roof.LaboratoryRainRate = 15;
    roof.CavityRecords[0].Connection = 17;
    FillTotals(roof);
    TDrawingInput ceiling = ConcreteFloor();
    ceiling.PartitionType = PtCeiling;
    ceiling.PartitionHasLeaks = true;
    ceiling.FacingRecord.Applied = true;
    ceiling.FacingRecord.Absorber = GlassWool(0.04);
    Keep(Stitch({Render(roof).copy(0, 0, 900, 350), Render(ceiling).copy(0, 0, 900, 450)}, 1),
         "roof_corrugated_and_ceiling_leak");
}

// No time is measured: the test shows the bound by finishing, as a loop over every sheet or rib at
// these sizes would not.
TEST(Render, HugeValuesPaintInBoundedTime) {
    TDrawingInput in = TripleWall();
    for (int i = 0; i < 6; ++i) {
        in.LayerRecords[i].thickness = 1e300;
        in.LayerRecords[i].NumberOfLinings = 1000000;
    }
    // Comes after the loop because it replaces the whole record: this layer gets back an ordinary
    // thickness and only its rib height is huge.
    in.LayerRecords[Panel2Inner] = TrapezoidalSheet();
    in.LayerRecords[Panel2Inner].Profile.RibH = 1e300;
    in.CavityRecords[1].Absorber = GlassWool(1e300);
    in.FacingRecord.Applied = true;
    // The opposite extreme, a facing of a tenth of a millimetre, drawn beside the huge layers.
    in.FacingRecord.Absorber = GlassWool(1e-4);
    TDrawingState s;
    Render(in, &s);
    EXPECT_EQ(s, LayoutSection(in));
    // A thickness of 1e300 fits no integer type, so the limits have to apply before positions
    // become whole pixels.
    EXPECT_EQ(s.LayerBounds[1] - s.LayerBounds[0], 600 * 1000); // 1000 sheets of 600 at most
}
