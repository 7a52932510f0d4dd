// The materials report on the recording canvas: rows down the page by the kind of entry,
// pages that fill at the depth of each list on both papers and repeat the margin, the logo
// and the table's header, the header's file and regions, the material's own profile and
// the swatches.
#include "materialsreport.h"
#include "printroutine.h"
#include "reportfixtures.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Builds a valid entry that differs from others only in name and kind. The profile and texture
// stay at their defaults, so a test that depends on either sets it itself. The colour 0x336699 is
// 3368601 in decimal, the number the swatch test looks for under the colour heading.
TMaterialEntry Board(const char* name, MatType kind = MatType::Isotropic) {
    TMaterialEntry e;
    e.Name = name;
    e.Sort = static_cast<std::uint8_t>(kind);
    e.Density = 700;
    e.thickness = 0.0125;
    e.YoungsModulus = 2.5e9;
    e.eta = 0.01;
    e.colour = 0x336699;
    return e;
}

// Session and State are open to the tests, and Draw reads both afresh at each call. A test can
// therefore change a region flag, a list or a list choice and draw again without building a new
// fixture.
struct TMaterialsFixture {
    TSession Session;
    TMaterialsEditorState State;

    TMaterialsFixture() {
        ReportApp();
        SetEnglish(TLanguageInputs{}, Session.Texts, Session.ReportTexts);
        Session.Files.LibraryMaterialsFile = QStringLiteral("/shared/Sorvo Materials.xml");
        Session.Files.UserProfileFile = QStringLiteral("/user/User Profile.xml");
        // Two flags are set so that the regions line has to join names. They count only while
        // RegionAll is false.
        Session.Regions.RegionFlags[static_cast<size_t>(CountrySetting::UK)] = true;
        Session.Regions.RegionFlags[static_cast<size_t>(CountrySetting::USA)] = true;
    }

    // Prints every row of the list the tab shows, on a new canvas each time, so nothing of an
    // earlier drawing is left in the result.
    TRecordingCanvas Draw(int tab, TPaper paper = TPaper::A4) const {
        // The row numbers index the shown list, factory or user, so the count must come from
        // State.Shown(tab) too. An empty list gives an empty vector, which is a valid request.
        std::vector<int> rows(static_cast<size_t>(ListCount(State.Shown(tab), tab)));
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
        TReportEnvironment env;
        // A fixed day keeps the pages the same whenever the tests run.
        env.Today = QDate(2024, 3, 5);
        TRecordingCanvas canvas(PaperWidth(paper), PaperHeight(paper));
        TReportRequest request;
        request.Kind = PrintMaterialsToPreview;
        request.Paper = paper;
        request.Materials = std::make_shared<const TMaterialsReportInput>(
            MaterialsReportInputOf(State, tab, rows, Session, env));
        // This has to be EXPECT: GoogleTest's ASSERT macros return without a value, which a
        // function that returns a canvas cannot do.
        EXPECT_TRUE(DrawReport(canvas, request));
        return canvas;
    }
};

// Returns the heights of the texts that begin with the prefix exactly at x, in drawing order.
// Matching x leaves out the same words in other columns. Pages count from 0, and -1 takes all of
// them.
std::vector<int> NameRows(const TRecordingCanvas& c, int x, const QString& prefix, int page = -1) {
    std::vector<int> ys;
    for (const TPageOp& op : c.Texts())
        if (op.Points.front().x() == x && op.Text.startsWith(prefix) &&
            (page < 0 || op.Page == page))
            ys.push_back(op.Points.front().y());
    return ys;
}

} // namespace

TEST(MaterialsReport, RowsFollowTheHeightOfTheEntryAbove) {
    TMaterialsFixture f;
    auto& list = f.State.FactoryLists.Materials;
    for (int i = 0; i < 12; ++i) list.Append(Board(("Board " + std::to_string(i)).c_str()));
    TRecordingCanvas c = f.Draw(TabMaterials);
    std::vector<int> expected;
    // An isotropic entry takes one line of 45, so the twelfth stands at 580 + 45 * 11 = 1075,
    // still on the first page.
    for (int i = 0; i < 12; ++i) expected.push_back(580 + 45 * i);
    EXPECT_EQ(NameRows(c, 180, "Board "), expected);
    EXPECT_EQ(c.PageCount(), 1);

    // The list is a reference into the fixture, so this empties the list that the next Draw
    // prints.
    list = {};
    list.Append(Board("Sandwich", MatType::ElasticCore));
    list.Append(Board("Profiled", MatType::Trapezoidal));
    list.Append(Board("After"));
    c = f.Draw(TabMaterials);
    EXPECT_EQ(NameRows(c, 180, "Sandwich"), std::vector<int>{580});
    // The sandwich above takes four lines: 580 + 4 * 45 = 760. Its sides stand on the second and
    // the fourth of them, at 625 and 715.
    EXPECT_EQ(NameRows(c, 180, "Profiled"), std::vector<int>{760});
    // The profiled entry takes three lines: 760 + 3 * 45 = 895.
    EXPECT_EQ(NameRows(c, 180, "After"), std::vector<int>{895});
    EXPECT_EQ(Where(c.FindText("Side A")), QPoint(480, 625));
    EXPECT_EQ(Where(c.FindText("Side B")), QPoint(480, 715));
}

TEST(MaterialsReport, PagesFillAtTheDepthOfTheirListOnBothPapers) {
    struct TCase {
        TPaper Paper;
        int Full; // the predecessor's place that ends a page
    };
    for (const TCase& k : {TCase{TPaper::A4, 2700}, TCase{TPaper::Letter, 2160}}) {
        TMaterialsFixture f;
        // Sixty entries overflow one page on either paper but do not fill a second.
        for (int i = 0; i < 60; ++i) {
            TProfileEntry p;
            p.Name = "Profile " + std::to_string(i);
            p.Type = 4;
            f.State.FactoryLists.Profiles.Append(p);
        }
        const TRecordingCanvas c = f.Draw(TabProfiles, k.Paper);
        // The left edge differs with the paper, so the columns are found relative to it.
        const int x = PageConstantsOf(k.Paper).X;
        const std::vector<int> first = NameRows(c, x, "Profile ", 0);
        ASSERT_FALSE(first.empty());
        // A page ends after the first row that reaches Full. The last row therefore stands at or
        // below that depth and the one before it still above; on A4 the limit is 2700.
        EXPECT_GE(first.back(), k.Full);
        EXPECT_LT(first[first.size() - 2], k.Full);
        EXPECT_EQ(NameRows(c, x, "Profile ", 1).front(), 580);
        EXPECT_EQ(c.PageCount(), 2);
        // A continuation page: the margin frame, the logo and the table header, nothing else
        // of the first page.
        int frames = 0, logos = 0;
        for (const TPageOp& op : c.Ops()) {
            if (op.Page != 1) continue;
            // A comparison adds 1 when it holds and 0 when it does not, so these sums count the
            // matching drawings of the second page.
            frames += op.Kind == TPageOpKind::Rectangle && op.Box.Left == 50 && op.Box.Top == 50;
            logos += op.Kind == TPageOpKind::Image;
            EXPECT_FALSE(op.Kind == TPageOpKind::Rectangle && op.Box.Left == 0);
        }
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(logos, 1);
        EXPECT_NE(TextAt(c, x, 500), nullptr);
        int titles = 0;
        // The title is counted over both pages, so a repeat on the second page would make it 2.
        for (const TPageOp& op : c.Texts()) titles += op.Text.startsWith("SORVO Materials Editor");
        EXPECT_EQ(titles, 1);
        int headers = 0;
        for (const TPageOp& op : c.Texts())
            headers += op.Points.front() == QPoint(x + 1400, 470) && op.Text == "Rib width";
        EXPECT_EQ(headers, 2);
    }
}

TEST(MaterialsReport, AnEmptyListPrintsItsHeadersOnly) {
    TMaterialsFixture f;
    const TRecordingCanvas c = f.Draw(TabAbsorption);
    EXPECT_EQ(c.PageCount(), 1);
    // The table's heading keeps its place with no row beneath it.
    EXPECT_EQ(Where(c.FindText("Porous Material")), QPoint(180, 500));
    for (const TPageOp& op : c.Texts())
        EXPECT_LT(op.Points.front().y(), 600) << op.Text.toStdString();
}

TEST(MaterialsReport, TheHeaderNamesTheListAndItsRegions) {
    TMaterialsFixture f;
    TRecordingCanvas c = f.Draw(TabMaterials);
    EXPECT_EQ(Where(c.FindText("/shared/Sorvo Materials.xml")), QPoint(380, 317));
    // Each region name brings its own leading blank, hence the one at the start of the text.
    EXPECT_EQ(TextAt(c, 380, 380)->Text, QStringLiteral(" UK USA"));
    // The UK and USA flags are still set here, so this also shows that RegionAll takes precedence
    // over them.
    f.Session.Regions.RegionAll = true;
    c = f.Draw(TabMaterials);
    EXPECT_EQ(TextAt(c, 380, 380)->Text, QStringLiteral("All regions"));
    // The choice of list is kept per tab. A user list replaces the regions text even though
    // RegionAll is still true, and the file named becomes the user's.
    f.State.ListChoice[TabProfiles] = kUserList;
    c = f.Draw(TabProfiles);
    EXPECT_EQ(TextAt(c, 380, 380)->Text, QStringLiteral("User list"));
    EXPECT_EQ(Where(c.FindText("/user/User Profile.xml")), QPoint(380, 317));
}

TEST(MaterialsReport, AProfiledMaterialPrintsItsOwnProfile) {
    TMaterialsFixture f;
    // A profile list whose first entry differs from the material's own profile.
    TProfileEntry other;
    other.Name = "Other";
    other.RibH = 0.1;
    other.RibL = 0.5;
    f.State.FactoryLists.Profiles.Append(other);
    // Had the first entry of the profile list been printed instead, the rib height and spacing
    // would read 100.0 and 500.0.
    TMaterialEntry steel = Board("Steel", MatType::Trapezoidal);
    steel.Profile.RibH = 0.035;
    steel.Profile.RibL = 0.2;
    steel.Profile.RibW = 0.06;
    steel.Profile.RibV = 0.08;
    f.State.FactoryLists.Materials.Append(steel);
    const TRecordingCanvas c = f.Draw(TabMaterials);
    // Metres are printed as millimetres with one decimal, so 0.035 becomes 35.0. The values stand
    // two lines below the name, at 580 + 2 * 45 = 670.
    EXPECT_EQ(TextAt(c, 980, 670)->Text, QStringLiteral("35.0"));
    EXPECT_EQ(TextAt(c, 1155, 670)->Text, QStringLiteral("200.0"));
    EXPECT_EQ(TextAt(c, 1330, 670)->Text, QStringLiteral("60.0"));
    EXPECT_EQ(TextAt(c, 1580, 670)->Text, QStringLiteral("80.0"));
}

TEST(MaterialsReport, ASwatchShowsItsColourUnderItsTexture) {
    TMaterialsFixture f;
    TMaterialEntry plain = Board("Plain");
    plain.Texture = 0;
    TMaterialEntry hatched = Board("Hatched");
    hatched.Texture = 6;
    f.State.FactoryLists.Materials.Append(plain);
    f.State.FactoryLists.Materials.Append(hatched);
    const TRecordingCanvas c = f.Draw(TabMaterials);
    // Selects the rectangles of the swatch column by their top edge, which lies 4 above the row's
    // text: 576 for the row at 580 and 621 for the row at 625.
    const auto swatches = [&c](int top) {
        return c.Select([top](const TPageOp& op) {
            return op.Kind == TPageOpKind::Rectangle && op.Box.Left == 180 + 1565 &&
                   op.Box.Top == top;
        });
    };
    const auto plainOps = swatches(576);
    ASSERT_EQ(plainOps.size(), 1u);
    EXPECT_EQ(plainOps[0].Brush.Colour, 0x336699);
    EXPECT_EQ(plainOps[0].Brush.Style, TBrushStyle::Solid);
    const auto hatchedOps = swatches(621);
    // A textured entry has two rectangles in the same place, the pattern in black being the
    // second. The size is asserted first because index 1 is read next.
    ASSERT_EQ(hatchedOps.size(), 2u);
    EXPECT_EQ(hatchedOps[1].Brush.Style, TBrushStyle::Cross);
    EXPECT_EQ(hatchedOps[1].Brush.Colour, kPageBlack);
    // The number under the colour column's heading, which has the room of every language.
    EXPECT_EQ(TextAt(c, 180 + 1710, 580)->Text, QStringLiteral("3368601"));
}
