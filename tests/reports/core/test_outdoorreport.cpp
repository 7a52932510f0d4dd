// The outdoor-to-indoor report on the recording canvas: the element blocks and the room
// block, the band columns of both bandwidths, the area and room terms, the header, and the
// note on elements the window does not show.
#include "numtext.h"
#include "outdoorindoorcalculator.h"
#include "outdoorreport.h"
#include "printroutine.h"
#include "reportfixtures.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Only the first and third elements have an area, so the gap between them shows whether the
// printed numbers follow the element's place or a running count. Each spectrum is flat, which
// makes all cells of a printed row equal.
struct TOutdoorFixture {
    TSession Session;
    TOutdoorIndoorCalculator Calc;

    explicit TOutdoorFixture(int bandwidth = BandwidthOctave) {
        ReportApp();
        SetEnglish(TLanguageInputs{}, Session.Texts, Session.ReportTexts);
        TOutdoorIndoorCalc& m = Calc.Model;
        m.Bandwidth = bandwidth;
        m.Title = "Bedroom 2";
        m.Comment = "Road side\r\nSecond floor";
        m.Lpinc.fill(70);
        // Cleared before the two elements are set, so that no other element adds a block or a
        // term.
        for (TFacadeElement& e : m.Facade) e.Area = 0;
        m.Facade[0] = Element("Window", 4.5, 30);
        m.Facade[2] = Element("Wall", 12, 50);
        m.TheRoom.Volume = 40;
        m.TheRoom.ReverberationTimes.fill(0.5);
        // Must come last: the report prints Calc.Results, which follow the model only after a
        // calculation. A test that changes an area or the volume calls this again before drawing.
        Calc.Recalculate(CriterionALevel);
    }

    static TFacadeElement Element(const char* name, double area, double r) {
        TFacadeElement e;
        e.Description = name;
        e.Area = area;
        e.R.fill(r);
        return e;
    }

    TRecordingCanvas Draw(TPaper paper = TPaper::A4) const {
        TReportEnvironment env;
        env.Today = QDate(2024, 3, 5);
        env.ProjectFileName = QStringLiteral("/jobs/bedroom.soz");
        TJobInfo job;
        job.Initials = "AB";
        TRecordingCanvas canvas(PaperWidth(paper), PaperHeight(paper));
        TReportRequest request;
        request.Kind = PrintOutdoorToPreview;
        request.Paper = paper;
        request.Outdoor = std::make_shared<const TOutdoorReportInput>(
            OutdoorReportInputOf(Calc, Session, job, env));
        EXPECT_TRUE(DrawReport(canvas, request));
        return canvas;
    }
};

// The texts of the row at y in the band columns, left to right.
QStringList BandCells(const TRecordingCanvas& c, int y, int from) {
    QStringList cells;
    // The range is half open: from x + 550 up to, but not including, x + 1700, where the column of
    // overall values begins. The cells come in the order they were drawn.
    for (const TPageOp& op : c.Texts())
        if (op.Points.front().y() == y && op.Points.front().x() >= from &&
            op.Points.front().x() < from + 1150)
            cells << op.Text;
    return cells;
}

} // namespace

TEST(OutdoorReport, ElementBlocksAndTheRoomBlock) {
    TOutdoorFixture f;
    const TRecordingCanvas c = f.Draw();
    const int x = 180;
    // Element blocks are 500 apart, so the first printed block starts at 1100 and the second at
    // 1600.
    EXPECT_EQ(Where(c.FindText("Element 1 ,Window STL")), QPoint(x, 1100));
    // An element without area gets no block, and the one after it keeps its own number, 3.
    EXPECT_EQ(c.FindTextStarting("Element 2 "), nullptr);
    EXPECT_EQ(Where(c.FindText("Element 3 ,Wall STL")), QPoint(x, 1600));
    EXPECT_EQ(Where(c.FindText("Room volume (-10Log V)")), QPoint(x, 1925));
    EXPECT_EQ(Where(c.FindText("Room sound level")), QPoint(x, 2125));
    EXPECT_EQ(Where(c.FindText("Receiver")), QPoint(x, 1850));
    // The transmission loss printed negative, the area and its term, the room terms.
    EXPECT_EQ(BandCells(c, 1100, x + 550), QStringList(7, QStringLiteral("-30")));
    EXPECT_EQ(TextAt(c, x + 350, 1200)->Text, QStringLiteral("[4.5 m2]"));
    // 10 log 4.5 is 6.53, printed without decimals as 7.
    EXPECT_EQ(BandCells(c, 1200, x + 550), QStringList(7, QStringLiteral("7")));
    EXPECT_EQ(TextAt(c, x + 350, 1700)->Text, QStringLiteral("[12 m2]"));
    EXPECT_EQ(TextAt(c, x + 350, 1925)->Text, QStringLiteral("[40 m3]"));
    // -10 log 40 is -16.02, printed as -16.
    EXPECT_EQ(BandCells(c, 1925, x + 550), QStringList(7, QStringLiteral("-16")));
    EXPECT_EQ(BandCells(c, 1975, x + 550), QStringList(7, QStringLiteral("0.5")));
    // 10 log 0.5 is -3.01, printed as -3 below the reverberation time itself.
    EXPECT_EQ(BandCells(c, 2025, x + 550), QStringList(7, QStringLiteral("-3")));
    EXPECT_EQ(BandCells(c, 2075, x + 550), QStringList(7, QStringLiteral("11")));
    // The overall values at the right-hand column.
    EXPECT_EQ(TextAt(c, x + 1700, 950)->Text,
              QString::fromStdString(FormatFixed(f.Calc.Results.LpincOverall, 4, 0, '.')));
    EXPECT_EQ(TextAt(c, x + 1700, 2125)->Text,
              QString::fromStdString(FormatFixed(f.Calc.Results.LprevOverall, 4, 0, '.')));
    EXPECT_EQ(c.FindTextStarting("Elements 6 to 8"), nullptr);
    // The logarithm of a zero area is minus infinity, so an empty element that reached the page
    // would show up here.
    for (const TPageOp& op : c.Texts())
        EXPECT_FALSE(op.Text.contains("inf")) << op.Text.toStdString();

    // The volume the calculation used, every digit: 1.25 m3 is not "1.3".
    f.Calc.Model.TheRoom.Volume = 1.25;
    f.Calc.Recalculate(CriterionALevel);
    const TRecordingCanvas small = f.Draw();
    EXPECT_EQ(TextAt(small, x + 350, 1925)->Text, QStringLiteral("[1.25 m3]"));
}

TEST(OutdoorReport, NoElementWithAreaPutsTheRoomBlockUnderAnEmptyBlock) {
    TOutdoorFixture f;
    f.Calc.Model.Facade[0].Area = 0;
    f.Calc.Model.Facade[2].Area = 0;
    // Index 6 is the seventh element, which falls under the note on elements 6 to 8.
    f.Calc.Model.Facade[6].Area = 3; // counted, though the window shows no tab for it
    f.Calc.Recalculate(CriterionALevel);
    const TRecordingCanvas c = f.Draw();
    EXPECT_EQ(c.FindTextStarting("Element "), nullptr);
    // With two blocks the room volume stands at 1925; here it stands 500 higher, at 1425. That
    // leaves the depth of one block free under the table's head although no element is printed.
    EXPECT_EQ(Where(c.FindText("Room volume (-10Log V)")), QPoint(180, 1425));
    const TPageOp* note = c.FindTextStarting("Elements 6 to 8");
    // Asserted because the note's position is read through the pointer on the next line.
    ASSERT_NE(note, nullptr);
    EXPECT_GT(Where(note).y(), 250 + 1450);
}

TEST(OutdoorReport, BandColumnsOfBothBandwidths) {
    struct TCase {
        int Bandwidth;
        int Columns;
        int Step;
        int LabelOffset;
    };
    // Both bandwidths fill the same width, 7 * 156 = 21 * 52 = 1092. An octave's label stands over
    // the middle one of its three third-octave columns, hence the offset of one step, 52.
    for (const TCase& k :
         {TCase{BandwidthOctave, 7, 156, 0}, TCase{BandwidthThirdOctave, 21, 52, 52}}) {
        TOutdoorFixture f(k.Bandwidth);
        const TRecordingCanvas c = f.Draw(TPaper::Letter);
        // The left edge on Letter; on A4 it is 180.
        const int x = 240;
        std::vector<int> xs;
        for (const TPageOp& op : c.Texts())
            if (op.Points.front().y() == 950 && op.Points.front().x() >= x + 550 &&
                op.Points.front().x() < x + 1700)
                xs.push_back(op.Points.front().x());
        // A wrong count ends the test here, since the loop below indexes xs up to Columns.
        ASSERT_EQ(static_cast<int>(xs.size()), k.Columns) << k.Bandwidth;
        for (int i = 0; i < k.Columns; ++i)
            EXPECT_EQ(xs[static_cast<size_t>(i)], x + 550 + i * k.Step);
        EXPECT_EQ(TextAt(c, x + 550 + k.LabelOffset, 870)->Text, QStringLiteral("63"));
        // The seventh label stands six octave widths to the right of the first, at either
        // bandwidth.
        EXPECT_NE(TextAt(c, x + 550 + k.LabelOffset + 6 * 156, 870), nullptr);
    }
}

TEST(OutdoorReport, TheHeader) {
    TOutdoorFixture f;
    TRecordingCanvas c = f.Draw();
    EXPECT_EQ(Where(c.FindText("According to EN12354/3")), QPoint(180, 180));
    EXPECT_EQ(Where(c.FindText("Title :Bedroom 2")), QPoint(180, 235));
    // The comment is split at its line break and each part drawn as its own line, 35 apart.
    EXPECT_EQ(TextAt(c, 230, 365)->Text, QStringLiteral("Road side"));
    EXPECT_EQ(TextAt(c, 230, 400)->Text, QStringLiteral("Second floor"));
    EXPECT_EQ(Where(c.FindText("Initials:AB")), QPoint(730, 600));
    // The project was given with its folder, /jobs/bedroom.soz, and only the file's name is
    // printed.
    EXPECT_EQ(Where(c.FindText("bedroom.soz")), QPoint(380, 675));
    EXPECT_EQ(Where(c.FindText("Outdoor To Indoor Sound Transmission Calculation (v7.0.13)")),
              QPoint(180, 100));
    // No new calculation is needed, because the line on the standard follows the model's choice
    // directly.
    f.Calc.Model.Standard = 2;
    c = f.Draw();
    EXPECT_EQ(c.FindTextStarting("According to"), nullptr);
}
