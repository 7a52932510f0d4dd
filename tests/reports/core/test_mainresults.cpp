// The results box, the band table and the leak block of the main report.
#include "mainresults.h"
#include "numeric.h"
#include "reportfixtures.h"
#include "reportfonts.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The fields not set here keep their defaults, and each test adds just the terms it is about. The
// symbol R turns up again in the table's heading "R(dB)".
TMainResultsInput Rating(int kind, const char* name, int value) {
    TMainResultsInput r;
    r.Rating.RatingKind = kind;
    r.Rating.RatingName = QString::fromLatin1(name);
    r.Rating.RatingValue = value;
    r.ResultSymbol = QStringLiteral("R");
    return r;
}

// Draws on a fresh canvas each time, so texts of an earlier case can't be found in a later one.
// The two positions are the left edge of the rating box, 180 + 1360, and that of the band table,
// 180; lift moves the drawing up.
TRecordingCanvas Draw(const TMainResultsInput& r, int lift = 0) {
    TRecordingCanvas c;
    TUiTexts texts;
    TReportTexts report;
    SetEnglish(TLanguageInputs{}, texts, report);
    DrawResults(c, 180 + 1360, 180, lift, r, texts, '.');
    return c;
}

// Equals the 180 + 1360 passed in Draw; the two must change together.
constexpr int rx = 1540;

} // namespace

// The layout of the line depends on the kind. STC and IIC have no unit, Rw and Ln,w end in " dB",
// the A level joins prefix and name and writes "45dB" without a blank, and the noise curves put
// the value straight after the name.
TEST(MainResults, RatingLineByKind) {
    struct Case {
        int Kind;
        const char* Name;
        const char* Prefix;
        const char* Text;
    };
    const Case cases[] = {
        {RatingSTC, "STC", "", "STC  45"},      {RatingRw, "Rw", "", "Rw  45 dB"},
        {RatingIIC, "IIC", "", "IIC  45"},      {RatingLnw, "Ln,w", "", "Ln,w  45 dB"},
        {RatingALevel, "A", "Lp", "LpA  45dB"}, {RatingNC, "NC", "Lp", "Lp NC45"},
        {RatingPNC, "PNC", "Li", "Li PNC45"},   {RatingNR, "NR", "Lp", "Lp NR45"},
    };
    for (const Case& k : cases) {
        TMainResultsInput r = Rating(k.Kind, k.Name, 45);
        r.RainLevelPrefix = QString::fromLatin1(k.Prefix);
        EXPECT_EQ(RatingLineText(r), QString::fromLatin1(k.Text)) << k.Name;
    }
}

// Each term is a letter with a smaller subscript 30 to its right and 25 lower, followed by its
// value. A long subscript such as "50-5000" needs room, so the value moves from 75 to 175 right of
// the box's edge.
TEST(MainResults, RwWithItsTermsOverEachRange) {
    ReportApp();
    TMainResultsInput r = Rating(RatingRw, "Rw", 45);
    r.Rating.RatingC = -1;
    r.Rating.RatingCtr = -4;
    const struct {
        int Range;
        const char* CText;
        const char* CtrText;
        int ValueX;
    } cases[] = {
        {0, nullptr, "tr", rx + 75},
        {1, "50-5000", "tr,50-5000", rx + 175},
        {2, "50-3150", "tr,50-3150", rx + 175},
        {3, "100-5000", "tr,100-5000", rx + 175},
        {4, nullptr, "tr", rx}, // a range without texts: values at the box's edge
    };
    for (const auto& k : cases) {
        r.Rating.RatedFreqRange = k.Range;
        const TRecordingCanvas c = Draw(r);
        const TPageOp* line = c.FindText(QStringLiteral("Rw  45 dB"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(Where(line), QPoint(rx, 970));
        EXPECT_EQ(line->Font.Size, 14);
        EXPECT_EQ(Where(TextAt(c, rx, 1045)), QPoint(rx, 1045));
        EXPECT_EQ(TextAt(c, rx, 1045)->Text, QStringLiteral("C"));
        // Ranges 0 and 4 have no subscript for C, so there is nothing to look up.
        if (k.CText != nullptr) {
            const TPageOp* sub = c.FindText(QString::fromLatin1(k.CText));
            ASSERT_NE(sub, nullptr) << k.Range;
            EXPECT_EQ(Where(sub), QPoint(rx + 30, 1070));
            EXPECT_EQ(sub->Font.Size, 8);
        }
        EXPECT_EQ(Where(c.FindText(QString::fromLatin1(k.CtrText))), QPoint(rx + 30, 1130));
        EXPECT_EQ(Where(c.FindText(QStringLiteral("  -1 dB"))), QPoint(k.ValueX, 1045)) << k.Range;
        EXPECT_EQ(Where(c.FindText(QStringLiteral("  -4 dB"))), QPoint(k.ValueX, 1105)) << k.Range;
    }
}

// Each kind brings its own terms: OITC for STC, the CI term for Ln,w and none for NR. The letter C
// must not appear for STC or NR.
TEST(MainResults, OtherKindsTerms) {
    ReportApp();
    TMainResultsInput stc = Rating(RatingSTC, "STC", 52);
    stc.Rating.RatingOITC = 41;
    TRecordingCanvas c = Draw(stc);
    EXPECT_EQ(Where(c.FindText(QStringLiteral("OITC    41"))), QPoint(rx, 1070));
    EXPECT_EQ(c.FindText(QStringLiteral("C")), nullptr);

    TMainResultsInput lnw = Rating(RatingLnw, "Ln,w", 58);
    // A term that lies halfway goes to the even number, so -2.5 prints as -2. The band table
    // rounds differently: there 24.5 becomes 25.
    lnw.Rating.RatingCI = -2.5; // rounds to the even neighbour
    lnw.CiRange = 1;
    c = Draw(lnw);
    EXPECT_EQ(Where(c.FindText(QStringLiteral("1,50-2500"))), QPoint(rx + 30, 1070));
    EXPECT_EQ(Where(c.FindText(QStringLiteral("  -2 dB"))), QPoint(rx + 175, 1045));
    // Range 0 shortens the subscript to "1", and the value moves back from 175 to 75.
    lnw.CiRange = 0;
    c = Draw(lnw);
    EXPECT_EQ(Where(c.FindText(QStringLiteral("1"))), QPoint(rx + 30, 1070));
    EXPECT_EQ(Where(c.FindText(QStringLiteral("  -2 dB"))), QPoint(rx + 75, 1045));

    TMainResultsInput nr = Rating(RatingNR, "NR", 30);
    nr.RainLevelPrefix = QStringLiteral("Lp");
    c = Draw(nr);
    // The rating line is the first text on the canvas, as no incident angle is printed before it.
    EXPECT_EQ(c.Texts().front().Text, QStringLiteral("Lp NR30"));
    EXPECT_EQ(c.FindText(QStringLiteral("C")), nullptr);
}

// With the default sound field there is no angle line. The angle is given in radians, and 0.7854 ×
// 180 / π gives 45. The line stands at 905, which is 65 above the rating line.
TEST(MainResults, IncidentAngleOnlyForASingleAngle) {
    ReportApp();
    TMainResultsInput r = Rating(RatingRw, "Rw", 40);
    EXPECT_EQ(Draw(r).FindTextStarting(QStringLiteral("Incident Angle")), nullptr);
    r.TypeOfSoundField = 1;
    r.IncidentAngle = 0.7854;
    const TRecordingCanvas c = Draw(r);
    EXPECT_EQ(Where(c.FindText(QStringLiteral("Incident Angle °45"))), QPoint(rx, 905));
}

TEST(MainResults, BandTableOnA4AndLetter) {
    ReportApp();
    TMainResultsInput r = Rating(RatingRw, "Rw", 40);
    // Adding a half to every band puts the rounding to the test: band 4 holds 24.5 and band 24
    // holds 44.5.
    for (int i = 0; i < kBandCount; ++i) r.ResultSpectrum[static_cast<size_t>(i)] = 20 + i + 0.5;
    // Octaves 2 to 8 become 102 to 108, numbers that are neither a band centre nor a shown band
    // value, so each text found below can only be the octave's.
    for (int j = 0; j < kOctaveCount; ++j) r.ResultOctaves[static_cast<size_t>(j)] = 100 + j;
    for (int lift : {0, 110}) {
        const TRecordingCanvas c = Draw(r, lift);
        // Every expected height hangs on s, 950 on A4 and 840 with the lift of 110, so the whole
        // drawing has to move as one.
        const int s = 950 - lift;
        // The box.
        const auto lines = c.OpsOf(TPageOpKind::Line);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0].Points, (std::vector<QPoint>{{rx - 10, s}, {rx + 320, s}}));
        EXPECT_EQ(lines[0].Pen.Width, 3);
        // The header and 21 rows from 50 Hz to 5 kHz, centred on their columns.
        EXPECT_EQ(Where(c.FindText(QStringLiteral("frequency (Hz)"))), QPoint(180, s + 770));
        EXPECT_EQ(Where(TextAt(c, 180 + 300, s + 770)), QPoint(480, s + 770));
        EXPECT_EQ(TextAt(c, 180 + 440, s + 770)->Text, QStringLiteral("R(dB)"));
        const TPageOp* first = c.FindText(QStringLiteral("50"));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Points.front().y(), s + 830);
        const int w = TRecordingCanvas().TextWidth(QStringLiteral("50")); // 11 pt
        // The column's centre is at 300, and half the text's width in whole units is taken off: a
        // width of 33 would put the text at 300 - 16 = 284.
        EXPECT_EQ(first->Points.front().x(), 180 + 120 - w / 2);
        const TPageOp* last = c.FindText(QStringLiteral("5000"));
        ASSERT_NE(last, nullptr);
        // 21 rows, 50 apart, lead from s + 830 to s + 1830. Octave 2 at s + 880 therefore stands
        // on the second row, 63 Hz, and octave 8 at s + 1780 on the 4000 Hz row.
        EXPECT_EQ(last->Points.front().y(), s + 1830);
        // Band values rounded to whole decibels (24.5 at band 4 is 25, away from zero).
        EXPECT_NE(c.FindText(QStringLiteral("25")), nullptr);
        EXPECT_NE(c.FindText(QStringLiteral("45")), nullptr);
        // Octaves 63 Hz to 4 kHz beside their middle bands, not centred.
        for (int j = 2; j <= 8; ++j)
            EXPECT_EQ(Where(c.FindText(QString::number(100 + j))), QPoint(620, s + 580 + 150 * j));
        // The table's frame and rules.
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const TPageOp& op) {
                                   return op.Points.front() == QPoint(170, s + 755) &&
                                          op.Pen.Width == 3;
                               }),
                  lines.end());
        // The last rule runs 10 above the 3150 Hz row at s + 1730 and so sets off the final group
        // of three bands.
        EXPECT_EQ(lines.back().Points, (std::vector<QPoint>{{170, s + 1720}, {800, s + 1720}}));
    }
}

// An aperture knows three positions and a slit two, so item 2 is "Corner" for one and empty for
// the other. An index out of range, -1 included, or an unknown type gives an empty word.
TEST(MainResults, PositionWords) {
    TLeakReportInput leak;
    const struct {
        std::uint8_t Type;
        int Item;
        const char* Word;
    } cases[] = {{LeakAperture, 0, "Middle"},
                 {LeakAperture, 1, "Edge"},
                 {LeakAperture, 2, "Corner"},
                 {LeakAperture, 3, ""},
                 {LeakSlit, 1, "Edge"},
                 {LeakSlit, 2, ""},
                 {7, 0, ""},
                 {LeakSlit, -1, ""}};
    for (const auto& k : cases) {
        leak.LeakType = k.Type;
        leak.PositionItem = k.Item;
        EXPECT_EQ(LeakPositionWord(leak), QString::fromLatin1(k.Word));
    }
}

// The masses and the absorber are filled in for every case, so the cases also show when they must
// stay out. The absorber appears with the Mechel model only, and the two mass lines only when that
// leak is sealed as well.
TEST(MainResults, LeakBlock) {
    ReportApp();
    TMainReportInput in = EnglishInput();
    TLeakReportInput& leak = in.Leak;
    leak.Mass1Label = QStringLiteral("Mass side 1");
    leak.Mass2Label = QStringLiteral("Mass side 2");
    leak.Mass1Text = QStringLiteral("5");
    leak.Mass2Text = QStringLiteral("12");
    leak.AbsorberText = QStringLiteral("Glasswool");
    const struct {
        std::uint8_t Type, Model;
        bool Sealed;
        // From 300 and 0 to 240 and 110, the heading rises by the full 110 but the red mark only
        // by 50, so the mark doesn't follow the lift alone.
        int Pdu, Lift;
        std::vector<std::pair<const char*, QPoint>> Texts;
        // The number of all texts on the canvas, which catches lines the list doesn't name. The
        // unsealed Mechel slit has 5, the sealed aperture 7 because of its two mass lines, and a
        // model outside the two known ones just the mark and the heading.
        int Count;
    } cases[] = {
        {LeakAperture,
         LeakModelGomperts,
         false,
         300,
         0,
         {{"Leak only", {383, 760}},
          {"System description", {180, 1350}},
          {"Gomperts aperture calculation", {180, 1403}},
          {"Leak at Middle of panel.", {180, 1461}}},
         4},
        {LeakAperture,
         LeakModelGomperts,
         false,
         240,
         110,
         {{"Leak only", {383, 710}}, {"System description", {180, 1240}}},
         4},
        {LeakSlit,
         LeakModelGomperts,
         false,
         300,
         0,
         {{"Gomperts slit calculation", {180, 1403}}, {"Leak at Middle of panel", {180, 1461}}},
         4},
        {LeakAperture,
         LeakModelMechel,
         true,
         300,
         0,
         {{"Mechel aperture calculation", {180, 1403}},
          {"Leak at Middle of panel", {180, 1461}},
          {"Mass side 1: 5 kg/m2", {180, 1520}},
          {"Mass side 2: 12 kg/m2", {180, 1578}},
          {"Infill  Glasswool", {666, 1461}}},
         7},
        {LeakSlit,
         LeakModelMechel,
         false,
         300,
         0,
         {{"Mechel slit calculation", {180, 1403}}, {"Infill  Glasswool", {666, 1461}}},
         5},
        {LeakSlit, 2, false, 300, 0, {{"System description", {180, 1350}}}, 2},
    };
    for (const auto& k : cases) {
        // leak refers to in.Leak, so the next case overwrites these three fields while the shared
        // texts stay.
        leak.LeakType = k.Type;
        leak.Model = k.Model;
        leak.Sealed = k.Sealed;
        TRecordingCanvas c;
        DrawLeakText(c, 180, k.Pdu, k.Lift, leak, in.Texts, in.Units);
        for (const auto& [text, at] : k.Texts)
            EXPECT_EQ(Where(c.FindText(QString::fromLatin1(text))), at) << text;
        EXPECT_EQ(static_cast<int>(c.Texts().size()), k.Count);
        EXPECT_EQ(c.FindText(QStringLiteral("Leak only"))->Font.Colour, kPageRed);
        EXPECT_EQ(c.FindText(QStringLiteral("Leak only"))->Font.Size, 14);
        // The lines stand under their heading, as far apart as the section's rows.
        const TPageOp* heading = c.FindText(QStringLiteral("System description"));
        ASSERT_NE(heading, nullptr);
        // The lower edge of the heading: its top plus the height of its text cell.
        const int below = Where(heading).y() + RoundInt(PageTextCellHeight(heading->Font));
        for (const TPageOp& op : c.Texts()) {
            // Size 8 picks out the description lines; the red mark, at size 14, stands above the
            // heading and is not held to this rule.
            if (op.Font.Size == 8) {
                EXPECT_GT(Where(&op).y(), below) << op.Text.toStdString();
            }
        }
    }
}
