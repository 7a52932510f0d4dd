// The "System description" block: which line shows what, for every layout, and where.
#include "constructiontext.h"
#include "drawinginput.h"
#include "reportfixtures.h"

#include <QRegularExpression>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QString LineText(const std::vector<TDescriptionLine>& lines, int line) {
    for (const TDescriptionLine& l : lines)
        if (l.Line == line && !l.NotesColumn) return l.Text;
    return {};
}

// Keeps the order in which the lines were made, repeats and notes column included, so a comparison
// also checks the sequence.
std::vector<int> LineNumbers(const std::vector<TDescriptionLine>& lines) {
    std::vector<int> numbers;
    for (const TDescriptionLine& l : lines) numbers.push_back(l.Line);
    return numbers;
}

// The thickness is in metres: 0.05 appears as 50 mm in the text. Installed has to be true for the
// infill to be named.
TAbsorptionEntry Glasswool(double thickness) {
    TAbsorptionEntry a;
    a.Description = "Glasswool";
    a.Thickness = thickness;
    a.FlowResistivity = 5000;
    a.Installed = true;
    return a;
}

// The pattern is anchored at both ends and so must cover the whole line. Literal dots and brackets
// need escaping, and calculated frequencies are matched by their digits alone.
void Matches(const QString& text, const char* pattern) {
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^") + QString::fromUtf8(pattern) + QStringLiteral("$"))
            .match(text)
            .hasMatch())
        << text.toStdString() << "\n  does not match " << pattern;
}

} // namespace

TEST(ConstructionText, FirstLiningOfASingleWall) {
    TMainReportInput in = EnglishInput();
    in.Construction.LayerRecords[0] = Sheet("13 Plasterboard", 0.013, 2);
    const auto lines = ConstructionTextLines(in);
    // The 13 that opens the material's name is left out, as the thickness is already printed
    // before it. The mass counts both sheets: 18.2 kg/m2 is twice 9.1. Without a profile label the
    // hyphen after the name remains.
    Matches(LineText(lines, 3), "Panel 1 Outer layer:  2 x 13\\.0 mm Plasterboard-  "
                                "\\(m=18\\.2 kg/m2, fc=\\d+ Hz, Damping=0\\.01\\) Profile");
    EXPECT_EQ(LineText(lines, 4), QString()) << "a second lining without sheets has no line";
    EXPECT_EQ(LineNumbers(lines), (std::vector<int>{3, 13})) << "the element size closes it";
}

// A lining without sheets is not there, first lining of a panel or second: an older release's
// empty slot (no material, a stand-in thickness of 10 m) or a lining whose sheets were taken
// away has no line.
TEST(ConstructionText, ALiningWithoutSheetsHasNoLine) {
    TMainReportInput in = EnglishInput();
    // A reference into the input, so the change to a lining further down reaches the second call
    // without copying anything back.
    auto& c = in.Construction;
    c.Layout = LayoutDoubleWall;
    c.LayerRecords[0] = Sheet("13 Plasterboard", 0.013, 1);
    c.LayerRecords[1] = Sheet("13 Plasterboard", 0.013, 0);
    c.LayerRecords[2] = Sheet("", 10.0, 0);
    c.LayerRecords[3] = Sheet("18mm Plywood", 0.018, 1);
    const auto lines = ConstructionTextLines(in);
    EXPECT_EQ(LineNumbers(lines), (std::vector<int>{3, 6, 8, 10, 13}));
    EXPECT_TRUE(LineText(lines, 8).startsWith(QStringLiteral("Panel 2 Outer layer:  1 x 18.0 mm")));
    for (const TDescriptionLine& l : lines)
        EXPECT_FALSE(l.Text.contains(QStringLiteral("0 x"))) << l.Text.toStdString();
    // With its sheet back, panel 2's first lining has its line again.
    c.LayerRecords[2] = Sheet("13 Plasterboard", 0.013, 1);
    EXPECT_EQ(LineNumbers(ConstructionTextLines(in)), (std::vector<int>{3, 6, 7, 8, 10, 13}));
}

TEST(ConstructionText, OrthotropicAndProfiledLiningsShowBothCriticalFrequencies) {
    TMainReportInput in = EnglishInput();
    // At 550 kg/m3 a sheet of 0.018 m weighs 9.9 kg/m2, the mass expected in both lines.
    TLayerRecord ortho = Sheet("18mm Plywood", 0.018, 1, 0x808080, 550);
    ortho.Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    ortho.OrthoRatio = 3;
    in.Construction.LayerRecords[0] = ortho;
    in.Construction.LayerRecords[1] = ortho;
    // The label of panel 1 follows the hyphen in the outer layer's line. The inner layer uses the
    // same material but shows neither the label nor a second frequency.
    in.Text.ProfileLabels[0] = QStringLiteral("TR35");
    const auto lines = ConstructionTextLines(in);
    Matches(LineText(lines, 3), "Panel 1 Outer layer:  1 x 18\\.0 mm mm Plywood-TR35  \\(m=9\\.9 "
                                "kg/m2, fc1=\\d+ Hz, fc2=\\d+ Hz, Damping=0\\.01\\) Profile");
    // The second lining of panel 1 has one frequency, and no blank after its comma.
    Matches(LineText(lines, 4), "Panel 1 Inner layer:  1 x 18\\.0 mm mm Plywood  \\(m=9\\.9 "
                                "kg/m2, fc=\\d+ Hz,Damping=0\\.01\\)");
}

TEST(ConstructionText, LinesOfEachLayout) {
    TMainReportInput in = EnglishInput();
    auto& c = in.Construction;
    // All six lining records get a sheet, so a line number absent below is due to the layout and
    // not to an empty lining.
    for (int i : {0, 1, 2, 3, 4, 5}) c.LayerRecords[i] = Sheet("13 Plasterboard", 0.013, 1);
    c.FacingRecord.Applied = true;
    c.FacingRecord.Absorber = Glasswool(0.025);
    in.Text.TypeOfRain = RainNatural;
    in.Text.RainOutPut = 3;
    // The numbers stand in the order the lines are made, which is not always rising: the double
    // roof has 12 before 6, and the triple layouts have 13 both before and after 12. Layout 11 and
    // the triple roof give the element size alone.
    const struct {
        std::uint8_t Layout;
        std::vector<int> Lines;
    } cases[] = {
        {LayoutSingleWall, {3, 4, 12, 13}},
        {LayoutSingleCeiling, {3, 4, 12, 13}},
        {LayoutSingleFloor, {2, 3, 4, 12, 13}},
        {LayoutSingleRoof, {2, 3, 4, 5, 12, 13}},
        {LayoutDoubleWall, {3, 4, 6, 7, 8, 10, 12, 13}},
        {LayoutDoubleCeiling, {3, 4, 6, 7, 8, 10, 12, 13}},
        {LayoutDoubleFloor, {2, 3, 4, 5, 6, 7, 8, 10, 12, 13}},
        {LayoutDoubleRoof, {2, 3, 4, 5, 12, 6, 7, 8, 10, 9, 10}},
        {LayoutTripleWall, {3, 4, 6, 7, 8, 9, 10, 11, 13, 12, 13}},
        {LayoutFacing, {12, 13}},
        {LayoutTripleCeiling, {3, 4, 6, 7, 8, 9, 10, 11, 13, 12, 13}},
        {LayoutTripleFloor, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 13}},
        {11, {13}},
        {LayoutTripleRoof, {13}},
    };
    for (const auto& k : cases) {
        c.Layout = k.Layout;
        EXPECT_EQ(LineNumbers(ConstructionTextLines(in)), k.Lines) << int(k.Layout);
    }
    // The element size and the double roof's room stand in the notes column.
    c.Layout = LayoutDoubleRoof;
    const auto roof = ConstructionTextLines(in);
    EXPECT_TRUE(roof[roof.size() - 2].NotesColumn);
    EXPECT_TRUE(roof.back().NotesColumn);
    EXPECT_EQ(roof.back().Line, 10);
    in.Text.RainOutPut = 0;
    EXPECT_EQ(ConstructionTextLines(in).back().Line, 9) << "no room without the room's level";
}

TEST(ConstructionText, CavitiesWithAndWithoutInfill) {
    TMainReportInput in = EnglishInput();
    auto& c = in.Construction;
    c.Layout = LayoutTripleWall;
    in.Text.WallFrameText1 = QStringLiteral("Timber stud");
    in.Text.WallFrameText2 = QStringLiteral("Steel stud");
    // The first cavity is filled in through two places: the spacing in the double panel's cavity
    // and the infill in the cavity record. The second cavity takes both from its own record.
    c.DoublePanels[0].Cavity.StudSpacing = 0.6;
    c.CavityRecords[0].Absorber = Glasswool(0.05);
    c.CavityRecords[1].StudSpacing = 0.4;
    c.CavityRecords[1].Absorber = Glasswool(0.05);
    // The absorber keeps its description and thickness, so the missing infill text can come from
    // this flag alone.
    c.CavityRecords[1].Absorber.Installed = false;
    const auto lines = ConstructionTextLines(in);
    EXPECT_EQ(
        LineText(lines, 6),
        QStringLiteral("Cavity:  Timber stud @ 600 mm , Infill  Glasswool  Thickness   50 mm "));
    EXPECT_EQ(LineText(lines, 9), QStringLiteral("Cavity:  Steel stud @ 400 mm "))
        << "an absorber not installed ends the line after the spacing";

    c.Layout = LayoutDoubleCeiling;
    // A ceiling has frame texts of its own; the wall's "Timber stud" is still set and must not
    // appear. The spacing follows the cavity record, 0.45 m giving 450 mm, although the double
    // panel still holds 0.6.
    in.Text.CeilingFrameText1 = QStringLiteral("Resilient clip or channel");
    c.CavityRecords[0].StudSpacing = 0.45;
    EXPECT_EQ(
        LineText(ConstructionTextLines(in), 6),
        QStringLiteral(
            "Cavity:  Resilient clip or channel @ 450 mm , Infill  Glasswool  Thickness   50 mm "));
}

TEST(ConstructionText, GlazingPanes) {
    TMainReportInput in = EnglishInput();
    auto& c = in.Construction;
    c.Layout = LayoutGlazing;
    c.GlazingType = 1;
    TLayerRecord laminated = Sheet("Laminated glass", 0.0068, 1, 0xF5E1BE, 2500);
    // An elastic core makes the line list the pane's build-up. Skins of 3.0 mm on both sides of a
    // 0.76 mm core add up to 6.76 mm, which is printed as 6.8 mm.
    laminated.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    laminated.Core.Name = "PVB";
    laminated.Core.SkinT1 = 0.003;
    laminated.Core.T = 0.00076;
    laminated.Core.SkinT2 = 0.003;
    laminated.Core.Density = 1100;
    laminated.Core.Density2 = 2500;
    // Panes are kept in records 6 and 7, apart from the linings in records 0 to 5.
    c.LayerRecords[6] = laminated;
    c.LayerRecords[7] = Sheet("6 Float glass", 0.006, 1, 0xF5E1BE, 2500);
    const auto lines = ConstructionTextLines(in);
    Matches(LineText(lines, 3),
            "First pane: 1 x 6\\.8 mm Laminated glass  \\[ \\(3\\.0 mm \\+0\\.76 "
            "mm  PVB \\+3\\.0 mm \\); m=\\d+\\.\\d kg/m2, fc=\\d+ Hz, "
            "Damping=0\\.01\\]");
    // A pane without a core leaves the build-up brackets empty. Its mass is 0.006 m x 2500 kg/m3 =
    // 15.0 kg/m2.
    Matches(LineText(lines, 5),
            "Second pane: 1 x 6\\.0 mm Float glass  \\[ \\(\\); m=15\\.0 kg/m2, "
            "fc=\\d+ Hz, Damping=0\\.01\\]");
    EXPECT_EQ(LineText(lines, 7), QString()) << "no third pane in double glazing";
}

TEST(ConstructionText, RainLines) {
    TMainReportInput in = EnglishInput();
    in.Construction.Layout = LayoutSingleRoof;
    // Rates are given in mm/hr, but the drop diameter is in metres: 0.005 is printed as 5 mm.
    in.Text.NaturalRainRate = 40;
    in.Text.LaboratoryRainRate = 40;
    in.Text.LaboratoryDropDiameter = 0.005;
    in.Text.LaboratoryVelocity = 7;
    // The fixed-drop rain takes none of the values set above: it prints 70 mm/hr and not 40. In
    // inches, 40 / 25.4 gives 1.57, 70 / 25.4 gives 2.76 and 5.8 / 25.4 gives 0.23, while the
    // metric text rounds the same drop to 6 mm.
    const struct {
        std::uint8_t Rain;
        bool Imperial;
        const char* Text;
    } cases[] = {
        {RainNatural, false, "Natural Rain: Rainfall 40 mm/hr"},
        {RainLaboratory, false,
         "Laboratory rainfall (ISO 140-18): Rainfall 40 mm/hr, Drop diameter 5 mm , "
         "Rain Velocity 7 m/s"},
        {RainFixedDrop, false,
         "VRN Rain: Rainfall 70 mm/hr, Drop diameter 6 mm , Rain Velocity 8 m/s"},
        // Inches keep two decimals for rates and drops: a 5.8 mm drop is 0.23 in, not 0.
        {RainNatural, true, "Natural Rain: Rainfall 1.57 in/hr"},
        {RainFixedDrop, true,
         "VRN Rain: Rainfall 2.76 in/hr, Drop diameter 0.23 in , Rain Velocity 25 ft/s"},
    };
    for (const auto& k : cases) {
        in.Text.TypeOfRain = k.Rain;
        // A default unit system is the metric one.
        in.Units = k.Imperial ? Imperial() : TUnitSystem{};
        EXPECT_EQ(LineText(ConstructionTextLines(in), 2), QString::fromLatin1(k.Text));
    }
    in.Text.TypeOfRain = 3;
    EXPECT_EQ(LineText(ConstructionTextLines(in), 2), QString()) << "an unknown rain has no line";
}

TEST(ConstructionText, ImperialJoistsAndRoom) {
    TMainReportInput in = EnglishInput();
    in.Units = Imperial();
    in.Construction.Layout = LayoutDoubleRoof;
    TJoist& j = in.Construction.Joists[0];
    j.Width = 0.05;
    j.Depth = 0.2;
    j.Spacing = 0.6;
    j.Density = 500;
    j.Modulus = 1.1e10;
    j.Eta = 0.02;
    in.Text.RainOutPut = 3;
    in.Text.RoomVolume = 50;
    in.Text.ReverberationTime = 0.5;
    const auto lines = ConstructionTextLines(in);
    // All input is metric: 0.05 m is 1.97 in, 0.2 m is 7.87 in and 500 kg/m3 is 31.21 lbs/ft3. The
    // spacing and the modulus are rounded to whole numbers: 23.6 in becomes 24, and 1.1e10 Pa,
    // about 1.6 million psi, becomes 2.
    EXPECT_EQ(LineText(lines, 5),
              QStringLiteral("Joists:  1.97 in x7.87 in  @ 24 in   (31.21 (lbs/ft3), "
                             "Youngs Modulus =2(psi)*10^6, Damping=0.02)"));
    // 50 m3 x 35.3147 is 1765.7, rounded to 1766 ft3.
    EXPECT_EQ(lines.back().Text, QStringLiteral("Room volume 1766 ft3, Reveberation time 0.5 s"));
}

TEST(ConstructionText, BlockPlaceOnA4AndLetter) {
    // Called before anything is drawn; the tests above build text alone and do without it.
    ReportApp();
    TMainReportInput in = EnglishInput();
    in.Text.PanelSizeText = QStringLiteral("Panel Size 2.4x3.6 m");
    for (int lift : {0, 110}) {
        TRecordingCanvas c;
        // 180 is the left edge of the main column and 1180 that of the notes column. The lift
        // moves the whole block up, as Letter needs.
        DrawConstructionText(c, 180, 1180, lift, in);
        const TPageOp* heading = c.FindText(QStringLiteral("System description"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(Where(heading), QPoint(180, 1255 - lift));
        EXPECT_TRUE(heading->Font.Bold && heading->Font.Underline);
        EXPECT_EQ(Where(c.FindTextStarting(QStringLiteral("Panel 1 Outer"))),
                  QPoint(180, 1235 - lift + 99));
        EXPECT_EQ(Where(c.FindText(in.Text.PanelSizeText)), QPoint(1180, 1235 - lift + 429));
        EXPECT_EQ(c.FindTextStarting(QStringLiteral("Panel 1"))->Font.Size, 8);
    }
}

TEST(ConstructionText, WhiteTextOfLeakOnlyIsLeftOut) {
    ReportApp();
    TMainReportInput in = EnglishInput();
    TRecordingCanvas c;
    // The colour is set on the canvas before the call. With white the block records no text at
    // all, heading included, instead of drawing text nobody could see.
    c.Font.Colour = kPageWhite;
    DrawConstructionText(c, 180, 1180, 0, in);
    EXPECT_TRUE(c.Texts().empty());
}
