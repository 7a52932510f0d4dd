// The main window's commands without a window: pasting text into the table, copying a
// panel's linings, and the floor's joist label.
#include "appstatefixture.h"
#include "commandcore.h"
#include "inputcheck.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

using Cells = std::vector<TPastedCell>;

// Column comes before row here, as it does in the GridPaste calls below. The braces fill the
// result by position, so the order of the arguments matters.
TPastedCell Cell(int column, int row, const char* text) {
    return {column, row, QString::fromLatin1(text)};
}

} // namespace

// Pastes into a grid of 6 columns and 26 rows, counted from 0, so column 5 and row 25 are the last
// that can take a value.
TEST(GridPaste, TabsAndLineEndsLayTheCells) {
    // The column and row are the current cell, where the first pasted value lands; -1 stands for
    // no current cell.
    struct Case {
        const char* what;
        const char* text;
        int column, row;
        Cells expected;
    };
    // A tab moves one column on and a line end one row down, even past an empty value. In
    // "31\t\t33\n\n51\n" from column 0, row 1, the 33 lands in column 2 and the 51 in row 3, with
    // nothing for column 1 or row 2.
    const Case cases[] = {
        {"two lines of two values, CR LF",
         "31\t32\r\n41\t42\r\n",
         1,
         1,
         {Cell(1, 1, "31"), Cell(2, 1, "32"), Cell(1, 2, "41"), Cell(2, 2, "42")}},
        {"LF only", "31\n32\n", 4, 1, {Cell(4, 1, "31"), Cell(4, 2, "32")}},
        {"the last value without a line end counts",
         "31\n32",
         4,
         1,
         {Cell(4, 1, "31"), Cell(4, 2, "32")}},
        {"a single character", "7", 4, 3, {Cell(4, 3, "7")}},
        {"blanks and control characters are trimmed",
         " 31 \t\x01"
         "32\x02\r\n",
         4,
         1,
         {Cell(4, 1, "31"), Cell(5, 1, "32")}},
        {"an empty value leaves its cell",
         "31\t\t33\n\n51\n",
         0,
         1,
         {Cell(0, 1, "31"), Cell(2, 1, "33"), Cell(0, 3, "51")}},
        {"values past the last column are dropped",
         "1\t2\t3\t4\n",
         4,
         1,
         {Cell(4, 1, "1"), Cell(5, 1, "2")}},
        {"lines past the last row are dropped",
         "1\n2\n3\n",
         4,
         24,
         {Cell(4, 24, "1"), Cell(4, 25, "2")}},
        {"no current cell starts at the first", "9", -1, -1, {Cell(0, 0, "9")}},
        {"nothing but line ends", "\r\n\r\n", 4, 1, {}},
    };
    // The lists are compared in order, so the cells must come out left to right, then line by
    // line.
    for (const Case& c : cases)
        EXPECT_EQ(GridPaste(QString::fromLatin1(c.text), c.column, c.row, 6, 26), c.expected)
            << c.what;
}

// The pairs sit on the edges of the accepted block: rows 1 and 21 of columns 4 and 5 are in, while
// rows 0 and 22 and column 3 are out.
TEST(GridPaste, OnlyTheReferenceColumnsTakeValues) {
    EXPECT_TRUE(IsReferenceCell(4, 1));
    EXPECT_TRUE(IsReferenceCell(5, 21));
    EXPECT_FALSE(IsReferenceCell(4, 0));  // the heading
    EXPECT_FALSE(IsReferenceCell(5, 22)); // the rating row
    EXPECT_FALSE(IsReferenceCell(3, 5));  // a result column
}

TEST(CopyPanel, SheetCountsOfEachCopy) {
    // Sheet counts as the spin edits hold them, in the order Panel1Outer, Panel1Inner,
    // Panel2Inner, Panel2Outer, Panel3Inner, Panel3Outer.
    struct Case {
        // Panels are counted from 0, so 0 to 1 copies panel 1 onto panel 2.
        int from, to;
        // When true, outer and inner change places: copying panel 1 to panel 2 gives panel 2's
        // inner lining the 1 of panel 1's outer. When false, inner goes to inner and outer to
        // outer, as between panels 2 and 3.
        bool crossed;
        std::array<int, 6> expected;
    };
    const Case cases[] = {
        // Panel 1's outer lining goes to panel 2's inner lining: lining 1 to lining 1.
        {0, 1, true, {1, 2, 1, 2, 5, 6}},  {0, 2, true, {1, 2, 3, 4, 1, 2}},
        {1, 0, true, {3, 4, 3, 4, 5, 6}},  {2, 0, true, {5, 6, 3, 4, 5, 6}},
        {1, 2, false, {1, 2, 3, 4, 3, 4}}, {2, 1, false, {1, 2, 5, 6, 5, 6}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one copy from feeding the next.
        TCoreFixture f;
        TMainInputs& in = f.Inputs;
        // The six counts all differ, so a wrong number in the result tells which lining it came
        // from.
        in.Panel1Outerlayer = 1;
        in.Panel1InnerLayer = 2;
        in.Panel2InnerLayer = 3;
        in.Panel2OuterLayer = 4;
        in.Panel3InnerLayer = 5;
        in.Panel3OuterLayer = 6;
        CopyPanelLayers(c.from, c.to, c.crossed, in, f.S().Project);
        // Panel 1 is listed outer first and the other panels inner first; the expected arrays rely
        // on that order.
        const std::array<int, 6> got = {in.Panel1Outerlayer, in.Panel1InnerLayer,
                                        in.Panel2InnerLayer, in.Panel2OuterLayer,
                                        in.Panel3InnerLayer, in.Panel3OuterLayer};
        EXPECT_EQ(got, c.expected) << c.from << ">" << c.to;
    }
}

// Copies panel 2 onto panel 1 crossed, so record 2 goes to record 0. Each field that must stay is
// given a source value that differs from the target's, or is compared with a copy taken
// beforehand.
TEST(CopyPanel, ThicknessesAndRecordsButNotTheLayersOwnFields) {
    TCoreFixture f;
    auto& L = f.S().Project.LayerRecords;
    TLayerRecord source = L[2];
    source.Name = "Particle board";
    source.Density = 680;
    source.Profile.Name = "Rib 35";
    source.Profile.RibH = 0.035;
    source.Core.Name = "Foam";
    source.Core.T = 0.05;
    source.PoissonsRatio = 0.2;
    // Flipped against the target's own region, so a copied region would show.
    source.Region[0] = !L[0].Region[0];
    source.NumberOfLinings = 3;
    L[2] = source;
    TLayerRecord& target = L[0];
    target.PoissonsRatio = 0.3;
    // Taken after the target's ratio is set and before the copy runs, because target is a
    // reference and changes with the record.
    const TLayerRecord before = target;
    // Thickness texts 2 and 3 belong to panel 2 and must arrive as 0 and 1.
    f.Inputs.EdThickness[2] = "19";
    f.Inputs.EdThickness[3] = "9.5";

    CopyPanelLayers(1, 0, true, f.Inputs, f.S().Project);
    EXPECT_EQ(f.Inputs.EdThickness[0].toStdString(), "19");
    EXPECT_EQ(f.Inputs.EdThickness[1].toStdString(), "9.5");
    EXPECT_EQ(target.Name, source.Name);
    EXPECT_EQ(target.Density, 680);
    EXPECT_EQ(target.Profile.Name, source.Profile.Name);
    EXPECT_EQ(target.Profile.RibH, 0.035);
    EXPECT_EQ(target.Core.T, 0.05);
    // Not copied: the core's name, the Poisson's ratios, the regions and the sheet count.
    EXPECT_EQ(target.Core.Name, before.Core.Name);
    EXPECT_EQ(target.PoissonsRatio, 0.3);
    EXPECT_EQ(target.Region, before.Region);
    EXPECT_EQ(target.NumberOfLinings, before.NumberOfLinings);

    // The calculation then builds panel 1 from the copy.
    f.Inputs.Panel2InnerLayer = 1;
    // GoogleTest evaluates the streamed message only when the assertion fails, so back() is not
    // called after a good run.
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    // The copied text "19" is in millimetres and the record in metres, hence 0.019.
    EXPECT_DOUBLE_EQ(f.S().Project.LayerRecords[0].thickness, 0.019);
    EXPECT_EQ(f.S().Project.LayerRecords[0].Name, source.Name);
}

TEST(JoistLabel, AFloorNamesTheKindOfItsJoists) {
    TCoreFixture f;
    f.Inputs.TsPartitionType = PtFloor;
    f.Inputs.PcConstruction = PageFrame1;
    TCalcEffects fx;
    // The tab change reports to its own fx, so nothing it sets there can satisfy the caption check
    // on f.Effects.
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.Effects.Presentation.Caption(TControl::LbFloorBeamType1),
              f.S().Texts.Calculation->TxtTimberJoists + " ");
    // The other kinds are read from a loose joist without a calculation. Their texts come from two
    // tables, Calculation and Shared, and each gets a trailing space.
    TJoist joist;
    joist.Beam = BeamZGirt;
    EXPECT_EQ(FloorBeamKindText(joist, f.S().Texts), f.S().Texts.Calculation->TxtZGirtJoists + " ");
    joist.Beam = BeamCustom;
    EXPECT_EQ(FloorBeamKindText(joist, f.S().Texts), f.S().Texts.Shared->TxtCustomJoists + " ");
    TCalcEffects labels;
    // The label index counts from 0, so 1 addresses the second label.
    GetFloorBeamLabelString(1, "x", labels);
    EXPECT_EQ(labels.Presentation.Caption(TControl::LbFloorBeamType2).toStdString(), "x");
}
