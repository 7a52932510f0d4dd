// The composite report on the recording canvas: the header of the calculation itself, the
// rating box and the element table on both pages and both papers, octave entry and ASTM.
#include "compositereportfixture.h"
#include "reportfonts.h"

using namespace sorvo;
using namespace sorvo::testing;

// Where gives the page position of a found text, so each check pins the exact wording and the
// place together. The values after the colons come from the fixture's job data.
TEST(CompositeReport, TheHeaderIsTheCalculationsOwn) {
    const TCompositeFixture f;
    const TRecordingCanvas c = f.Draw(TPaper::A4);
    EXPECT_EQ(Where(c.FindText("Sound Insulation Prediction (v7.0.13)")), QPoint(180, 100));
    EXPECT_EQ(Where(c.FindText("Composite Transmission Loss Calculation")), QPoint(180, 760));
    EXPECT_EQ(Where(c.FindText("Margin of error is generally within  Rw +/- 3 dB")),
              QPoint(180, 300));
    EXPECT_EQ(Where(c.FindText("Job Name:Harbour offices")), QPoint(180, 365));
    EXPECT_EQ(Where(c.FindText("Job No.:C-17")), QPoint(180, 430));
    EXPECT_EQ(Where(c.FindText("Initials:KMV")), QPoint(700, 495));
    EXPECT_EQ(Where(c.FindText("harbour.cns")), QPoint(380, 570));
    // FindTextStarting returns null when no text on the page begins that way. A composite
    // calculation therefore prints nothing that starts with "Impact", and the whole report fits on
    // one page.
    EXPECT_EQ(c.FindTextStarting("Impact"), nullptr);
    EXPECT_EQ(c.PageCount(), 1);
}

// Walks the four pairs of paper and page. The name column moves 30 units right on the octave page
// and 60 units right on Letter, so 200 for A4 thirds becomes 290 for Letter octaves.
TEST(CompositeReport, PacksTheUsedLinesOnBothPagesAndPapers) {
    struct TCase {
        TPaper Paper;
        int Page;
        int NameX;
    };
    for (const TCase& k :
         {TCase{TPaper::A4, PageThirdOctaves, 200}, TCase{TPaper::A4, PageOctaves, 230},
          TCase{TPaper::Letter, PageThirdOctaves, 260}, TCase{TPaper::Letter, PageOctaves, 290}}) {
        // A new fixture for each case, because the shown page is written into its calculation
        // before drawing.
        TCompositeFixture f;
        f.Calc.ShownPage = k.Page;
        const TRecordingCanvas c = f.Draw(k.Paper);
        // Everything in the table stands 110 units higher on Letter: the first row at 2068 on A4
        // is at 1958 there.
        const int lift = k.Paper == TPaper::Letter ? 110 : 0;
        const TPageOp* wall = c.FindText("Wall");
        const TPageOp* vent = c.FindText("Vent");
        // Rows are 48 units apart, so Wall at 2068, Vent at 2116 and the composite row at 2164
        // follow each other directly. The line named Unused takes no row and leaves no gap.
        EXPECT_EQ(Where(wall), QPoint(k.NameX, 2068 - lift));
        EXPECT_EQ(Where(vent), QPoint(k.NameX, 2116 - lift));
        EXPECT_EQ(c.FindText("Unused"), nullptr);
        // The composite row: the total area and its ratings.
        const int x = PageConstantsOf(k.Paper).X;
        const int areaX = x + (k.Page == PageOctaves ? 350 : 220);
        EXPECT_NE(TextAt(c, areaX, 2164 - lift), nullptr);
        EXPECT_EQ(TextAt(c, areaX, 2164 - lift)->Text, QStringLiteral("12.3"));
        // A small area keeps two decimals, 0.05, where the total of 12.3 shows one.
        EXPECT_EQ(TextAt(c, areaX, 2116 - lift)->Text, QStringLiteral("0.05"));
        // The chart ends above the table's headings on either paper.
        int chartBottom = 0;
        // The chart's lower end is taken from its size 7 labels: the lowest one above y 1900 and
        // left of x + 730, plus 30 units for the height of the text.
        for (const TPageOp& op : c.Ops())
            if (op.Kind == TPageOpKind::Text && op.Font.Size == 7 && op.Points.front().y() < 1900 &&
                op.Points.front().x() < x + 730)
                chartBottom = std::max(chartBottom, op.Points.front().y() + 30);
        EXPECT_LT(chartBottom, 1950 - lift) << (k.Paper == TPaper::Letter ? "Letter" : "A4");
        // The chart's box must also leave 40 units free above the headings, so it ends by 1910 on
        // A4 and by 1800 on Letter.
        EXPECT_LE(CompositeChartBox(PageConstantsOf(k.Paper)).Bottom, 1950 - lift - 40);
    }
}

// The page's chart draws each line's bands 50 Hz to 5 kHz, as the window does: no curve runs
// down to a 6.3 kHz band the grid never held, and octave entry draws no one-third octaves.
TEST(CompositeReport, TheChartDrawsOnlyTheBandsTheLinesHold) {
    for (const std::uint8_t entry : {EntryThirdOctaves, EntryOctaves}) {
        TCompositeFixture f(false, entry);
        // The page is set before Input() is called, since the chart is taken from what that call
        // returns.
        f.Calc.ShownPage = PageThirdOctaves;
        const TPageChart chart = f.Input().Chart;
        // A series exists for every line and one more, even when it has no points. The assertion
        // stops the test before a missing series is indexed below.
        ASSERT_EQ(chart.Series.size(), static_cast<size_t>(kCompositeLines + 1));
        for (int i : {1, 4, kCompositeLines}) {
            const TPageChartSeries& s = chart.Series[static_cast<size_t>(i)];
            if (entry == EntryOctaves) {
                EXPECT_TRUE(s.Points.empty()) << i;
                continue;
            }
            // The third-octave bands from 50 Hz to 5 kHz are 21 in number. The last point's X is
            // 21, so a 6.3 kHz band would show up as a 22nd point.
            ASSERT_EQ(s.Points.size(), 21u) << i;
            EXPECT_EQ(s.Points.back().X, 21) << i;
            // A band without a value would pull the curve down towards zero; the floor of 10
            // catches that.
            for (const auto& p : s.Points) EXPECT_GE(p.Y, 10) << i << " at " << p.X;
        }
    }
}

// A null Main means the box must show the real rating; otherwise Main and Second are the exact
// texts with a dash in place of the number.
TEST(CompositeReport, TheRatingBoxFollowsThePageAndTheStandard) {
    struct TCase {
        const char* Name;
        bool Astm;
        std::uint8_t Entry;
        int Page;
        const char* Main;
        const char* Second; // at 1045 (ISO) or 1070 (ASTM)
        bool ValuesInTable;
    };
    // The expected rating is read from a calculation with the default set-up, so the test holds no
    // rating number of its own.
    const TCompositeFixture iso;
    const QString rw = QStringLiteral("Rw  ") +
                       QString::number(iso.Calc.Data().MainRating[kCompositeIndex]) + " dB";
    for (const TCase& k : {
             TCase{"ISO thirds", false, EntryThirdOctaves, PageThirdOctaves, nullptr, nullptr,
                   true},
             TCase{"octave entry on the third-octave page", false, EntryOctaves, PageThirdOctaves,
                   "Rw  -", "  -", false},
             TCase{"ASTM octaves", true, EntryThirdOctaves, PageOctaves, "STC  -", "OITC -", true},
             TCase{"ASTM octave entry on thirds", true, EntryOctaves, PageThirdOctaves, "STC  -",
                   "OITC -", false},
         }) {
        TCompositeFixture f(k.Astm, k.Entry);
        f.Calc.ShownPage = k.Page;
        const TRecordingCanvas c = f.Draw(TPaper::A4);
        const int rx = 180 + 1460;
        if (k.Main == nullptr) {
            ASSERT_NE(TextAt(c, rx, 970), nullptr) << k.Name;
            EXPECT_EQ(TextAt(c, rx, 970)->Text, rw) << k.Name;
        } else {
            ASSERT_NE(TextAt(c, rx, 970), nullptr) << k.Name;
            EXPECT_EQ(TextAt(c, rx, 970)->Text, QString::fromLatin1(k.Main)) << k.Name;
            // The second rating stands in a different place for each standard: under ISO 75 units
            // further right at 1045, under ASTM at the box's own text edge at 1070.
            const TPageOp* second = k.Astm ? TextAt(c, rx, 1070) : TextAt(c, rx + 75, 1045);
            ASSERT_NE(second, nullptr) << k.Name;
            EXPECT_EQ(second->Text, QString::fromLatin1(k.Second)) << k.Name;
        }
        // The rating cells of every row, and every band cell in octave entry on the thirds.
        const int ratingX = k.Page == PageOctaves ? 180 + 1450 : 180 + 1643;
        // The three heights are the rows of Wall, Vent and the composite.
        for (int y : {2068, 2116, 2164}) {
            const TPageOp* cell = TextAt(c, ratingX, y);
            ASSERT_NE(cell, nullptr) << k.Name << " " << y;
            // On the octave page a dash depends on the standard alone, so "ASTM octaves" expects
            // dashes although its ValuesInTable is true. On the third-octave page ValuesInTable
            // decides.
            const bool dash = k.Page == PageOctaves ? k.Astm : !k.ValuesInTable;
            EXPECT_EQ(cell->Text == "-", dash) << k.Name << " " << y;
            if (k.Page == PageThirdOctaves) {
                EXPECT_EQ(TextAt(c, 180 + 320, y)->Text == "-", !k.ValuesInTable) << k.Name;
            }
        }
    }
}

TEST(CompositeReport, TheCCtrRangeNamesItsBands) {
    TCompositeFixture f;
    f.Calc.SetStandard({false, 1});
    const TRecordingCanvas c = f.Draw(TPaper::A4);
    const int rx = 180 + 1460;
    ASSERT_NE(TextAt(c, rx + 30, 1070), nullptr);
    EXPECT_EQ(TextAt(c, rx + 30, 1070)->Text, QStringLiteral("50-5000"));
    // "Ctr" as the calculator's window writes it, its range below after it.
    const TPageOp* ctr = TextAt(c, rx, 1095);
    ASSERT_NE(ctr, nullptr);
    EXPECT_EQ(ctr->Text, QStringLiteral("Ctr"));
    // Both ranges read "50-5000", so a search by text could find the wrong one. The lower range is
    // picked by its height of 1120 instead.
    const auto ranges = c.Select([](const TPageOp& op) {
        return op.Kind == TPageOpKind::Text && op.Points.front().y() == 1120;
    });
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].Text, QStringLiteral("50-5000"));
    // The width of "Ctr" is measured in the font it was drawn with, so the range has to start to
    // the right of where that word ends.
    EXPECT_GT(ranges[0].Points.front().x(),
              rx + static_cast<int>(PageTextAdvance(ctr->Font, ctr->Text)));
    EXPECT_EQ(ranges[0].Font.Size, 8);
    // Both lines, at 1045 and 1095, must carry a text 175 units right of the box's text edge; its
    // wording is left open.
    EXPECT_NE(TextAt(c, rx + 175, 1045), nullptr);
    EXPECT_NE(TextAt(c, rx + 175, 1095), nullptr);
}
