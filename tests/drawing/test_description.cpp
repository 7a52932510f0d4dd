// The one-line description of every kind of construction, and the construction's mass.
#include "description.h"
#include "drawing_fixtures.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Captions that the description picks by item index, so the order of each list matters. The tabs
// follow the first argument of Choices: 0 is a wall, 2 a floor, 4 glazing.
TDescriptionTexts Texts() {
    TDescriptionTexts t;
    t.PartitionTabs = {"Wall", "Ceiling", "Floor", "Roof", "Glazing"};
    t.FrameTypeItems = {"Timber stud",
                        "Staggered timber stud",
                        "Timber stud + resil. rail/bar",
                        "Steel stud",
                        "Staggered Steel stud",
                        "Steel stud + resil. rail",
                        "Point connections",
                        "Double timber stud",
                        "Double steel stud",
                        "Rubber Isolation Clip timber stud",
                        "Rubber Isolation Clip steel stud",
                        "Acoustic Stud (eg Quiet stud)",
                        "Z Girt",
                        "Butterfly Ties",
                        "None",
                        "CHStud"};
    t.Frame2TypeItems = t.FrameTypeItems;
    t.Frame2TypeItems[1] = "Staggered stud"; // the two groups may differ
    t.CeilingFrameItems = {"Solid joists (timber or Twinaplate etc)",
                           "Suspended light steel grid",
                           "Resilient clip or channel",
                           "Rubber Isolation Clip",
                           "Separate joists",
                           "ZGirt"};
    t.CeilingFrame2Items = t.CeilingFrameItems;
    // The trailing space is part of the caption. Expected texts show three spaces before the
    // number: this one and two more.
    t.TxtThickness = "Thickness ";
    return t;
}

// Sets only the tab, the panel count and the kind. The frame items keep their defaults, which the
// expected texts show as the first entry of each list. The drawing input is built separately, so a
// test has to make the two agree, or differ on purpose.
TDescriptionInput Choices(int tab, int panelCount, std::uint8_t kind) {
    TDescriptionInput c;
    c.PartitionTab = tab;
    c.PanelCountIndex = panelCount;
    c.ConstructionKind = kind;
    return c;
}

QString Describe(const TDrawingInput& in, const TDescriptionInput& c) {
    return GenerateDescription(in, c, Texts());
}

} // namespace

// The frame caption leads even for a single wall. The layer is named "13 Plasterboard", yet the
// text reads "13.0 mm Plasterboard": the leading number is dropped from the name and the thickness
// is written from the record.
TEST(Description, SingleWall) {
    TDrawingInput in = SingleWall();
    EXPECT_EQ(Describe(in, Choices(0, 0, 0)),
              QStringLiteral("Timber stud Wall: 1 x 13.0 mm Plasterboard"));
    // A first lining without sheets is still written; a second one with sheets follows.
    in.LayerRecords[Panel1Outer].NumberOfLinings = 0;
    in.LayerRecords[Panel1Inner].NumberOfLinings = 2;
    EXPECT_EQ(Describe(in, Choices(0, 0, 0)),
              QStringLiteral("Timber stud Wall: 0 x 13.0 mm Plasterboard + 2 x 9.0 mm Plywood"));
}

// Layers are listed from the source side: both linings of panel 1, the cavity, then panel 2 inner
// and outer. Panel 1's second lining has no sheets and is left out. Without an absorber the cavity
// part becomes "(Empty cavity)".
TEST(Description, DoubleWallWithAndWithoutAbsorber) {
    TDrawingInput in = DoubleStudWall();
    EXPECT_EQ(Describe(in, Choices(0, 1, 1)),
              QStringLiteral("Timber stud Wall: 2 x 13.0 mm Plasterboard + Timber stud + 75.0 mm "
                             " Glass wool + 1 x 13.0 mm Plasterboard + 1 x 9.0 mm Plywood"));
    in.CavityRecords[0].Absorber.Installed = false;
    TDescriptionInput c = Choices(0, 1, 1);
    // Item 7 changes both places where the frame is named, the heading and the cavity part.
    c.FrameTypeItem = 7;
    EXPECT_EQ(
        Describe(in, c),
        QStringLiteral("Double timber stud Wall: 2 x 13.0 mm Plasterboard + Double timber "
                       "stud (Empty cavity) + 1 x 13.0 mm Plasterboard + 1 x 9.0 mm Plywood"));
}

// Item 1 is "Staggered timber stud" in the first list but "Staggered stud" in the second, so the
// expected text proves that the second cavity reads its own list. The heading follows the first
// frame only.
TEST(Description, TripleWallNamesBothFrames) {
    TDescriptionInput c = Choices(0, 2, 3);
    c.FrameTypeItem = 3;
    c.Frame2TypeItem = 1;
    EXPECT_EQ(Describe(TripleWall(), c),
              QStringLiteral("Steel stud Wall: 1 x 13.0 mm Plasterboard + Steel stud (Empty "
                             "cavity) + 1 x 9.0 mm Plywood + 1 x 13.0 mm Plasterboard + "
                             "Staggered stud + 100.0 mm  Glass wool + 2 x 13.0 mm Plasterboard"));
}

TEST(Description, CeilingFloorAndRoofUseTheCeilingFrames) {
    TDrawingInput floor = ConcreteFloor();
    TDescriptionInput c = Choices(2, 1, 8);
    c.CeilingFrameItem = 2;
    c.FrameTypeItem = 5; // read, but not a floor's frame
    c.FloorCoveringText = "Carpet";
    // The part common to the next two expectations, which differ only in what follows the layers.
    const QString body = "Resilient clip or channel Floor: 1 x 150.0 mm Concrete + Resilient clip "
                         "or channel + 100.0 mm  Glass wool + 1 x 13.0 mm Plasterboard";
    EXPECT_EQ(Describe(floor, c), body + " ,Carpet");
    c.FloorCoveringText.clear();
    EXPECT_EQ(Describe(floor, c), body + " ,"); // an empty picker leaves the separator
    // A single floor has the covering too.
    floor.ConstructionPage = PagePanel1;
    // Choices starts afresh, so the ceiling item is back at its default and the heading changes
    // from the resilient clip to solid joists.
    c = Choices(2, 0, 7);
    c.FloorCoveringText = "Vinyl";
    EXPECT_EQ(Describe(floor, c),
              QStringLiteral(
                  "Solid joists (timber or Twinaplate etc) Floor: 1 x 150.0 mm Concrete ,Vinyl"));

    TDrawingInput roof = ProfiledRoof();
    c = Choices(3, 1, 11);
    c.FloorCoveringText = "Carpet"; // a roof has no covering
    EXPECT_EQ(Describe(roof, c),
              QStringLiteral("Solid joists (timber or Twinaplate etc) Roof: 1 x 0.7 mm "
                             "Trapezoidal steel + Solid joists (timber or Twinaplate etc) + "
                             "100.0 mm  Glass wool + 1 x 13.0 mm Plasterboard"));

    TDrawingInput ceiling = ConcreteFloor();
    // The concrete floor's layers are reused as a ceiling. The second ceiling frame is chosen
    // below but must not appear, since there is only one cavity.
    ceiling.PartitionType = PtCeiling;
    c = Choices(1, 1, 2);
    c.CeilingFrameItem = 5;
    c.CeilingFrame2Item = 1;
    EXPECT_EQ(Describe(ceiling, c),
              QStringLiteral("ZGirt Ceiling: 1 x 150.0 mm Concrete + ZGirt + 100.0 mm  Glass wool "
                             "+ 1 x 13.0 mm Plasterboard"));
}

// Thicknesses and gaps are copied as text: "1/4" stays a fraction although the laminated pane's
// record holds other figures. Only the pane names come from the layer records. Glazing types 0, 1
// and 2 write one, two and three panes.
TEST(Description, GlazingShowsTheFieldsAsTyped) {
    TDescriptionInput c = Choices(4, 0, 5);
    c.GlazingThickness1 = "6";
    c.GlazingGap1 = "100";
    c.GlazingThickness2 = "1/4";
    c.GlazingGap2 = "12";
    c.GlazingThickness3 = "4";
    EXPECT_EQ(Describe(GlazingUnit(0), c), QStringLiteral("Glazing: 6 mm Float glass"));
    EXPECT_EQ(Describe(GlazingUnit(1), c),
              QStringLiteral("Glazing: 6 mm Float glass /100 mm  airgap / 1/4 mm Laminated glass"));
    EXPECT_EQ(Describe(GlazingUnit(2), c),
              QStringLiteral("Glazing: 6 mm Float glass /100 mm  airgap / 1/4 mm Laminated glass "
                             "/12 mm  airgap / 4 mm Float glass"));
}

// With the facing alone there is no frame caption, and the layer part is empty, which leaves two
// spaces after the colon. The thickness is written without decimals, so 0.05 m gives 50.
TEST(Description, FacingOnlyAndThePorousPage) {
    TDrawingInput in = SingleWall();
    in.FacingRecord.Absorber = GlassWool(0.05);
    in.ConstructionPage = PageFacing;
    in.PartitionType = PtFacingOnly;
    // The page alone brings the facing part, applied or not.
    EXPECT_EQ(Describe(in, Choices(0, 0, 6)),
              QStringLiteral("Wall:  + Glass wool ,Thickness   50 mm "));
    // The facing-only kind is the partition tab's text whatever the partition type.
    in.PartitionType = PtWall;
    // Tab 1 gives "Ceiling" while the partition type says wall, which shows where the word is
    // taken from.
    EXPECT_EQ(Describe(in, Choices(1, 0, 6)),
              QStringLiteral("Ceiling:  + Glass wool ,Thickness   50 mm "));
}

// On an ordinary page the Applied flag decides whether the facing is added; clearing it removes
// the whole suffix.
TEST(Description, FacingThicknessComesFromTheFacingRecord) {
    TDrawingInput in = SingleWall();
    in.FacingRecord.Applied = true;
    in.FacingRecord.Absorber = GlassWool(0.025);
    EXPECT_EQ(Describe(in, Choices(0, 0, 0)),
              QStringLiteral("Timber stud Wall: 1 x 13.0 mm Plasterboard + Glass wool ,Thickness "
                             "  25 mm "));
    in.FacingRecord.Applied = false;
    EXPECT_EQ(Describe(in, Choices(0, 0, 0)),
              QStringLiteral("Timber stud Wall: 1 x 13.0 mm Plasterboard"));
}

// Layers are written with one decimal: 0.0127 m x 39.37 gives 0,5, the 75 mm batt 2.95 gives 3,0
// and 9 mm plywood 0.354 gives 0,4. The facing has no decimals, so 1.97 becomes 2.
TEST(Description, InchesAndTheUsersSeparator) {
    TDrawingInput in = DoubleStudWall();
    in.LayerRecords[Panel1Outer].thickness = 0.0127;
    in.FacingRecord.Applied = true;
    in.FacingRecord.Absorber = GlassWool(0.05);
    in.Units = SetUnitSystem(1);
    in.DecimalSeparator = ',';
    EXPECT_EQ(Describe(in, Choices(0, 1, 1)),
              QStringLiteral("Timber stud Wall: 2 x 0,5 in Plasterboard + Timber stud + 3,0 in  "
                             "Glass wool + 1 x 0,5 in Plasterboard + 1 x 0,4 in Plywood + Glass "
                             "wool ,Thickness   2 in "));
}

// Tab 7 lies past the five tabs and frame item -1 before the list. Both captions become empty,
// which leaves only the space between them and the colon.
TEST(Description, ChosenItemOutOfRangeGivesAnEmptyCaption) {
    TDescriptionInput c = Choices(7, 0, 0);
    c.FrameTypeItem = -1;
    EXPECT_EQ(Describe(SingleWall(), c), QStringLiteral(" : 1 x 13.0 mm Plasterboard"));
}

// The masses are written over the finished records, so they no longer follow from the layers. Each
// sum then shows which record was read.
TEST(ConstructionMass, FollowsTheConstructionKind) {
    // A wall whose panel records hold 100, 20 and 7 kg/m2 (and 21 in the ceiling records).
    TDrawingInput in = TripleWall();
    in.PanelRecords[0].Mass = 100;
    in.PanelRecords[1].Mass = 20;
    in.PanelRecords[2].Mass = 7;
    for (auto& d : in.DoublePanels) {
        d.Panel1.Mass = 100;
        d.Panel2.Mass = 20;
    }
    // Only record 1 differs, so 121 means the ceiling, floor and roof record was used and 120 the
    // wall's. In the same way 128 below marks triple record 2, against 127 for the wall.
    in.DoublePanels[1].Panel2.Mass = 21;
    for (auto& t : in.TriplePanels) {
        t.Panel1.Mass = 100;
        t.Panel2.Mass = 20;
        t.Panel3.Mass = 7;
    }
    in.TriplePanels[2].Panel2.Mass = 21;
    struct Case {
        std::uint8_t kind;
        double mass;
    };
    // Kinds 0, 7 and 10 count the first panel alone. Kind 13 names no construction and gives 0.
    // Kinds 5 and 6 are covered by the next test.
    const Case cases[] = {{0, 100},  {7, 100}, {10, 100}, {1, 120}, {2, 121},  {8, 121},
                          {11, 121}, {3, 127}, {4, 128},  {9, 128}, {12, 128}, {13, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConstructionMass(in, c.kind), c.mass) << int(c.kind);
}

TEST(ConstructionMass, GlazingByGlazingTypeAndTheFacingAlone) {
    TDrawingInput in = GlazingUnit(0);
    EXPECT_DOUBLE_EQ(ConstructionMass(in, 5), 0.006 * 2500);
    in.GlazingType = 1;
    // The second pane has two 3 mm skins, so the glass comes to 12 mm or 30 kg/m2. The interlayer
    // adds 0.836.
    EXPECT_DOUBLE_EQ(ConstructionMass(in, 5), (0.006 + 0.006) * 2500 + 0.00076 * 1100);
    in.GlazingType = 2;
    EXPECT_DOUBLE_EQ(ConstructionMass(in, 5), TriplePanelMass(in.TriplePanels[0]));
    EXPECT_NEAR(ConstructionMass(in, 5), (0.006 + 0.006 + 0.004) * 2500 + 0.00076 * 1100, 1e-9);

    in.FacingRecord.Absorber = GlassWool(0.05);
    // 0.05 m x 36 kg/m3 is 1.8 kg/m2. The three panes are still in the input and must not count.
    EXPECT_NEAR(ConstructionMass(in, 6), 1.8, 1e-12);
}
