// The main report's page as a whole: frame, order of the blocks, the chart's place, and the
// page in leak-only mode.
#include "mainreport.h"
#include "pagelayoutcheck.h"
#include "printroutine.h"
#include "reportfixtures.h"
#include "reportsection.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The canvas takes the size of the paper, so positions are recorded on the page that is being
// tested. The return value of DrawReport is dropped: a kind that draws nothing would come back as
// a canvas without operations, so callers that read the first operation need a kind with a page.
TRecordingCanvas DrawPage(const TMainReportInput& in, TPaper paper = TPaper::A4, int kind = 0) {
    TRecordingCanvas c(PaperWidth(paper), PaperHeight(paper));
    TReportRequest r;
    r.Kind = kind;
    r.Paper = paper;
    // The input is copied into the request, so a later change to the caller's fixture can't reach
    // this page.
    r.Main = std::make_shared<const TMainReportInput>(in);
    DrawReport(c, r);
    return c;
}

// The leak applies in both variants and only LeakOnly differs, so differences between the two
// pages come from that flag alone. Radius 5 and depth 13 return in the line "Aperture leak  5 mm
// R x13 mm  D".
TMainReportInput WallWithLeak(bool leakOnly) {
    TMainReportInput in = EnglishInput();
    in.Construction.LeakApplies = true;
    in.LeakOnly = leakOnly;
    in.Leak.LeakType = LeakAperture;
    in.Leak.ApertureCaption = QStringLiteral("Aperture");
    in.Leak.ApertureRadius = QStringLiteral("5");
    in.Leak.ApertureDepth = QStringLiteral("13");
    in.Text.PanelSizeText = QStringLiteral("Panel Size 2.4x3.6 m");
    return in;
}

} // namespace

// The chart box measures 1160 by 1140 on both papers. From A4 to Letter it only moves, 60 to the
// right and 110 up; that 110 is also the lift the results tests use.
TEST(MainReport, FrameAndChartOnEachPaper) {
    ReportApp();
    const struct {
        TPaper Paper;
        TPageBox Frame;
        TPageBox Chart;
    } cases[] = {
        {TPaper::A4, {50, 50, 2050, 2920}, {850, 1700, 2010, 2840}},
        {TPaper::Letter, {50, 50, 2109, 2744}, {910, 1590, 2070, 2730}},
    };
    for (const auto& k : cases) {
        const TRecordingCanvas c = DrawPage(EnglishInput(), k.Paper);
        // The frame has to be the first operation recorded; anything drawn before it fails here.
        const TPageOp& frame = c.Ops().front();
        EXPECT_EQ(frame.Kind, TPageOpKind::Rectangle);
        EXPECT_EQ(frame.Box, k.Frame);
        EXPECT_EQ(frame.Pen.Width, 3);
        EXPECT_EQ(frame.Brush.Style, TBrushStyle::Clear);
        EXPECT_EQ(MainChartBox(PageConstantsOf(k.Paper)), k.Chart);
        EXPECT_EQ(c.PageCount(), 1);
        // The title line, the first text of the page, in the page's font.
        const TPageOp title = c.Texts().front();
        EXPECT_EQ(title.Font.Name, QStringLiteral("Arial"));
        EXPECT_EQ(title.Points.front(), QPoint(PageConstantsOf(k.Paper).X, 100));
    }
}

TEST(MainReport, KindsWithoutAMainReportDrawNothing) {
    ReportApp();
    for (int kind : {3, 6, 9, 10, 200}) {
        TRecordingCanvas c;
        TReportRequest r;
        r.Kind = kind;
        r.Main = std::make_shared<const TMainReportInput>(EnglishInput());
        EXPECT_FALSE(DrawReport(c, r)) << kind;
        EXPECT_TRUE(c.Ops().empty()) << kind;
    }
    // Kind keeps its default, which prints a main report when an input is given, so here the null
    // Main alone makes DrawReport return false.
    TRecordingCanvas c;
    TReportRequest missing;
    EXPECT_FALSE(DrawReport(c, missing)) << "no input";
}

// The full page is drawn first to show that the searched texts do occur there. Without that half,
// a misspelt text would also pass the nullptr checks on the leak-only page.
TEST(MainReport, LeakOnlyLeavesOutTheConstructionAndTheSectionsLabels) {
    ReportApp();
    const TRecordingCanvas full = DrawPage(WallWithLeak(false));
    EXPECT_NE(full.FindText(QStringLiteral("Panel Size 2.4x3.6 m")), nullptr);
    EXPECT_NE(full.FindText(QStringLiteral("13 mm ")), nullptr) << "the dimension label";
    EXPECT_EQ(full.FindText(QStringLiteral("Leak only")), nullptr);

    const TRecordingCanvas alone = DrawPage(WallWithLeak(true));
    EXPECT_EQ(alone.FindText(QStringLiteral("Panel Size 2.4x3.6 m")), nullptr);
    // FindText has to match a whole text: the leak's own line still contains "13 mm " on this
    // page, and yet the label must not be found.
    EXPECT_EQ(alone.FindText(QStringLiteral("13 mm ")), nullptr);
    EXPECT_EQ(alone.FindTextStarting(QStringLiteral("Panel 1")), nullptr);
    const TPageOp* leakText = alone.FindText(QStringLiteral("Aperture leak  5 mm  R x13 mm  D"));
    ASSERT_NE(leakText, nullptr) << "the leak's own text stays";
    EXPECT_EQ(leakText->Font.Colour, kPageBlack);
    const auto marks = alone.Select([](const TPageOp& op) {
        return op.Kind == TPageOpKind::Text && op.Text == QStringLiteral("Leak only");
    });
    ASSERT_EQ(marks.size(), 2u);
    // The first mark has the position that the LeakBlock test expects from DrawLeakText for Pdu
    // 300 and lift 0.
    EXPECT_EQ(marks[0].Points.front(), QPoint(383, 760));
    EXPECT_EQ(marks[1].Points.front(), QPoint(80, 180));
    for (const TPageOp& m : marks) EXPECT_EQ(m.Font.Colour, kPageRed);
    // The rating box and the table follow in black.
    EXPECT_EQ(alone.FindText(QStringLiteral("frequency (Hz)"))->Font.Colour, kPageBlack);
}

TEST(MainReport, AWideCavityIsBrokenLeftOfTheNotes) {
    ReportApp();
    TMainReportInput in = EnglishInput();
    in.Construction.Layout = LayoutDoubleWall;
    // The colour 0x404040 tags the far panel; the loop below recognises its rectangles by this
    // fill, so no other layer of the fixture may use it.
    in.Construction.LayerRecords[2] = Sheet("13 Plasterboard", 0.013, 1, 0x404040);
    in.Construction.DoublePanels[0].Cavity.D = 0.95; // far wider than the room left of the notes
    in.Construction.CavityRecords[0].Connection = 1;
    const TRecordingCanvas c = DrawPage(in);
    const TPageBox box = SectionClipBox(180, 0);
    EXPECT_EQ(box.Right, 180 + kNotesColumn - 11);
    // The far panel is drawn, inside the section's rectangle, beyond the break.
    bool clipped = false;
    TPageBox clip;
    std::vector<TPageBox> farPanel;
    // The operations are replayed in the order of drawing, so that each rectangle is judged
    // against the clip in force at that moment.
    for (const TPageOp& op : c.Ops()) {
        if (op.Kind == TPageOpKind::Clip) {
            clipped = true;
            clip = op.Box;
        }
        if (op.Kind == TPageOpKind::ClearClip) clipped = false;
        if (op.Kind != TPageOpKind::Rectangle || op.Brush.Colour != 0x404040 ||
            op.Brush.Style != TBrushStyle::Solid || !clipped)
            continue;
        EXPECT_TRUE(clip.Left >= box.Left && clip.Right <= box.Right) << "inside the rectangle";
        // A panel drawn while the clip lies elsewhere can't be seen, so only rectangles that
        // overlap or touch the clip horizontally count.
        if (op.Box.Left <= clip.Right && op.Box.Right >= clip.Left) farPanel.push_back(op.Box);
    }
    ASSERT_EQ(farPanel.size(), 1u) << "seen once, in the last piece";
    EXPECT_LE(farPanel[0].Right, box.Right - 10) << "whole, left of the notes";
    // Two break marks (a zig-zag each) per break, and the cavity's own depth on its label.
    const auto marks = c.Select([](const TPageOp& op) {
        return op.Kind == TPageOpKind::Polyline && op.Points.size() == 6;
    });
    EXPECT_GE(marks.size(), 2u);
    EXPECT_EQ(marks.size() % 2, 0u);
    EXPECT_NE(c.FindText(QStringLiteral("950 mm ")), nullptr);
    EXPECT_TRUE(LayoutFaults(c, TLayoutRules{}).isEmpty())
        << LayoutFaults(c, TLayoutRules{}).join('\n').toStdString();
}
