// The texts of the result copies, exactly: the third-octave and octave copies with their rating
// and adaptation lines, the one-line layout for Bastian, and a rectangle of table cells.
#include "appstatefixture.h"
#include "clipboardtexts.h"
#include "inputcheck.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A rated wall result as a calculation leaves it, with values that show the rounding.
struct TCopy : TCoreFixture {
    // Fills the state by hand instead of calculating, so the expected texts do not depend on the
    // acoustics. OITC and CI are set beside C and Ctr, so that a wrongly chosen adaptation line
    // shows up.
    TCopy() {
        TAppState& s = S();
        s.Results.HasResult = true;
        s.Calc.PartitionType = PtWall;
        // Index 4 is 50 Hz, the first band copied, and gives 25.0; index 24 is 5000 Hz and gives
        // 50.0. Exact ties such as 31.25 at 160 Hz tell rounding up (31.3) from rounding to the
        // even digit (31.2).
        for (int b = 0; b < kBandCount; ++b)
            s.Results.ResultSpectrum[static_cast<size_t>(b)] = 20 + 1.25 * b;
        // The double nearest to 38.65 lies slightly below it, so formatting the binary value
        // directly would give 38.6.
        s.Results.ResultSpectrum[5] = 38.65; // 63 Hz: shows 38.7
        // Index 2 is 63 Hz: its 32.5 has to come out as 33, where ties to even would give 32.
        for (size_t i = 0; i < s.Results.ResultOctaves.size(); ++i)
            s.Results.ResultOctaves[i] = 30.5 + static_cast<double>(i);
        TRatingState& r = s.Results.Rating;
        r.RatingKind = RatingRw;
        r.RatingName = QStringLiteral("Rw");
        r.RatingValue = 45;
        r.RatingC = -1;
        r.RatingCtr = -5;
        r.RatingOITC = 38;
        r.RatingCI = -1.5;
        r.RatedFreqRange = 0;
    }
    // Type, kind and name are set independently, so the caller must pass a name that fits the
    // kind. The rating value stays 45.
    void Kind(std::uint8_t type, int kind, const char* name) {
        S().Calc.PartitionType = type;
        S().Results.Rating.RatingKind = kind;
        S().Results.Rating.RatingName = QString::fromLatin1(name);
    }
};

std::string Tail(const QString& text) {
    const std::string t = text.toStdString();
    // After the last band line (5000 Hz) or the last octave line (4000 Hz).
    size_t at = t.find("\r\n5000\t");
    // The octave copy has no 5000 Hz line. Looking for 4000 Hz first would be wrong, because the
    // third-octave copy has that line too and its 5000 Hz line would stay in the tail.
    if (at == std::string::npos) at = t.find("\r\n4000\t");
    // The position found is the line end before the band, so the search starts two characters
    // later to reach the one after it: "\r\n4000\t39\r\nRw\t45\r\n" leaves "Rw\t45\r\n". One of
    // the two band lines must be present, since npos + 2 wraps round to 1.
    return t.substr(t.find("\r\n", at + 2) + 2);
}

} // namespace

TEST(ClipboardTexts, ThirdOctaveCopyOfAWall) {
    TCopy c;
    const std::string expected = "Wall: one board\r\n"
                                 "50\t25.0\r\n"
                                 "63\t38.7\r\n"
                                 "80\t27.5\r\n"
                                 "100\t28.8\r\n"
                                 "125\t30.0\r\n"
                                 "160\t31.3\r\n"
                                 "200\t32.5\r\n"
                                 "250\t33.8\r\n"
                                 "315\t35.0\r\n"
                                 "400\t36.3\r\n"
                                 "500\t37.5\r\n"
                                 "630\t38.8\r\n"
                                 "800\t40.0\r\n"
                                 "1000\t41.3\r\n"
                                 "1250\t42.5\r\n"
                                 "1600\t43.8\r\n"
                                 "2000\t45.0\r\n"
                                 "2500\t46.3\r\n"
                                 "3150\t47.5\r\n"
                                 "4000\t48.8\r\n"
                                 "5000\t50.0\r\n"
                                 "Rw\t45\r\n"
                                 "C \t-1\r\n"
                                 "Ctr \t-5\r\n";
    EXPECT_EQ(ThirdOctaveCopyText(c.S().Settings, c.S().Output, QStringLiteral("Wall: one board"))
                  .toStdString(),
              expected);
}

// Unlike the third-octave copy, this one has no description line, so the first band opens the
// text.
TEST(ClipboardTexts, OctaveCopyHasSevenLinesAndTheRating) {
    TCopy c;
    // Halves of a decibel go up, as the number texts round.
    EXPECT_EQ(OctaveCopyText(c.S().Settings, c.S().Output).toStdString(), "63\t33\r\n"
                                                                          "125\t34\r\n"
                                                                          "250\t35\r\n"
                                                                          "500\t36\r\n"
                                                                          "1000\t37\r\n"
                                                                          "2000\t38\r\n"
                                                                          "4000\t39\r\n"
                                                                          "Rw\t45\r\n"
                                                                          "C \t-1\r\n"
                                                                          "Ctr \t-5\r\n");
}

TEST(ClipboardTexts, BastianLayoutIsOneLineOfLevelsEachFollowedByATab) {
    TCopy c;
    const std::string text = BastianCopyText(c.S().Settings, c.S().Results).toStdString();
    EXPECT_EQ(text.substr(0, 15), "25.0\t38.7\t27.5\t");
    // One tab for each band from 50 to 5000 Hz, the last one included; no rating follows.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 21);
    EXPECT_EQ(text.back(), '\t');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), "50.0\t");
}

TEST(ClipboardTexts, TheUsersDecimalSeparator) {
    TCopy c;
    c.S().Settings.DecimalSeparator = ',';
    EXPECT_EQ(BastianCopyText(c.S().Settings, c.S().Results).toStdString().substr(0, 15),
              "25,0\t38,7\t27,5\t");
    const std::string third =
        ThirdOctaveCopyText(c.S().Settings, c.S().Output, QStringLiteral("d")).toStdString();
    EXPECT_NE(third.find("\r\n63\t38,7\r\n"), std::string::npos) << third;
    // Octave levels are whole numbers, so the separator has no place in them; the \r straight
    // after 33 shows that no decimals follow.
    EXPECT_EQ(OctaveCopyText(c.S().Settings, c.S().Output).toStdString().substr(0, 6), "63\t33\r");
}

TEST(ClipboardTexts, AdaptationTermsByPartitionRatingAndRange) {
    // Partition type and rating kind decide together: Rw brings C and Ctr for a wall but nothing
    // for a facing alone, and a floor gets CI with Ln,w but not with IIC.
    const struct {
        std::uint8_t type;
        int kind;
        const char* name;
        // Goes to RatedFreqRange and selects the suffix of C and Ctr: 0 none, 1 50-5000, 2
        // 50-3150, 3 100-5000, 4 50-2500. Without a suffix the label keeps a space before the tab.
        int range;
        int ciRange;
        // Unlike the octave levels, CI does not round halves up: 2.5 gives 2 and -1.5 gives -2.
        // The -0.5 row also requires a plain 0 without a minus sign.
        double ci;
        const char* tail;
    } cases[] = {
        {PtWall, RatingRw, "Rw", 0, 0, 0, "Rw\t45\r\nC \t-1\r\nCtr \t-5\r\n"},
        {PtCeiling, RatingRw, "Rw", 1, 0, 0, "Rw\t45\r\nC,50-5000\t-1\r\nCtr,50-5000\t-5\r\n"},
        {PtGlazing, RatingRw, "Rw", 2, 0, 0, "Rw\t45\r\nC,50-3150\t-1\r\nCtr,50-3150\t-5\r\n"},
        {PtWall, RatingRw, "Rw", 3, 0, 0, "Rw\t45\r\nC,100-5000\t-1\r\nCtr,100-5000\t-5\r\n"},
        {PtWall, RatingRw, "Rw", 4, 0, 0, "Rw\t45\r\nC,50-2500\t-1\r\nCtr,50-2500\t-5\r\n"},
        {PtWall, RatingSTC, "STC", 0, 0, 0, "STC\t45\r\nOITC\t38\r\n"},
        {PtGlazing, RatingSTC, "STC", 0, 0, 0, "STC\t45\r\nOITC\t38\r\n"},
        // CI rounded to the nearest integer, ties to the even one.
        {PtFloor, RatingLnw, "Ln,w", 0, 0, -1.5, "Ln,w\t45\r\nCI \t-2\r\n"},
        {PtFloor, RatingLnw, "Ln,w", 0, 1, -0.5, "Ln,w\t45\r\nCI,50-2500\t0\r\n"},
        {PtFloor, RatingLnw, "Ln,w", 0, 0, 2.5, "Ln,w\t45\r\nCI \t2\r\n"},
        {PtFloor, RatingIIC, "IIC", 0, 0, 0, "IIC\t45\r\n"},
        {PtRoof, RatingNC, "NC", 0, 0, 0, "NC\t45\r\n"},
        {PtRoof, RatingALevel, "A", 0, 0, 0, "A\t45\r\n"},
        {PtFacingOnly, RatingRw, "Rw", 0, 0, 0, "Rw\t45\r\n"},
    };
    for (const auto& k : cases) {
        // A new state for each row keeps the range and CI of one case out of the next.
        TCopy c;
        c.Kind(k.type, k.kind, k.name);
        c.S().Results.Rating.RatedFreqRange = k.range;
        // The CI range is read from the settings, whereas the range of C and Ctr comes from the
        // stored rating.
        c.S().Settings.CiRange = k.ciRange;
        c.S().Results.Rating.RatingCI = k.ci;
        EXPECT_EQ(Tail(ThirdOctaveCopyText(c.S().Settings, c.S().Output, QString())), k.tail)
            << k.name << " " << k.range;
        // Both copies must end in the same rating lines, so one expected tail serves them.
        EXPECT_EQ(Tail(OctaveCopyText(c.S().Settings, c.S().Output)), k.tail)
            << k.name << " " << k.range;
    }
}

TEST(ClipboardTexts, TheRangeIsTheOneTheRatingWasMadeWith) {
    // Sweden's 50-2500 Hz range goes back to 50-3150 Hz after one calculation; the copy of
    // that calculation still names the range its C and Ctr were computed with.
    TCoreFixture f;
    f.S().Regions.CurrentRegion = CountrySetting::Sweden;
    f.S().Settings.ISOcorrectionsFreqRange = 4;
    ASSERT_TRUE(f.Calc());
    // Makes sure the setting really has moved on; otherwise the check below could not tell the
    // stored range from the current one.
    EXPECT_EQ(f.S().Settings.ISOcorrectionsFreqRange, 2);
    const std::string tail = Tail(OctaveCopyText(f.S().Settings, f.S().Output));
    // A copy that took its range from the settings would write C,50-3150 here.
    EXPECT_NE(tail.find("C,50-2500\t"), std::string::npos) << tail;
}

TEST(ClipboardTexts, LineCountsOfAWholeCalculation) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    ASSERT_TRUE(HasResultToCopy(f.S().Results));
    const QStringList third =
        ThirdOctaveCopyText(f.S().Settings, f.S().Output, QStringLiteral("x")).split("\r\n");
    // Description, 21 bands, Rw, C, Ctr and the empty rest after the last line end.
    EXPECT_EQ(third.size(), 1 + 21 + 3 + 1);
    EXPECT_EQ(third.last(), QString());
    // Index 0 holds the description, so the bands occupy 1 to 21; in the octave copy they start at
    // 0 and end at 6.
    EXPECT_EQ(third[1].toStdString().substr(0, 3), "50\t");
    EXPECT_EQ(third[21].toStdString().substr(0, 5), "5000\t");
    const QStringList oct = OctaveCopyText(f.S().Settings, f.S().Output).split("\r\n");
    EXPECT_EQ(oct.size(), 7 + 3 + 1);
    EXPECT_EQ(oct[0].toStdString().substr(0, 3), "63\t");
    EXPECT_EQ(oct[6].toStdString().substr(0, 5), "4000\t");
}

TEST(ClipboardTexts, NothingToCopyOfATripleRoof) {
    TCoreFixture f;
    f.Inputs.TsPartitionType = PtRoof;
    // Both further panels need a sheet, and the page must reach panel 3, for the roof to be
    // classified as triple. The inputs are set before the click that applies them.
    f.Inputs.Panel2InnerLayer = 1;
    f.Inputs.Panel3InnerLayer = 1;
    f.Inputs.PcConstruction = PageFrame2;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, f.Effects);
    // The return value is left unchecked because this test is about the state afterwards, where
    // the kind is set but there is no result to copy.
    f.Calc();
    // Without this check, a missing result could come from some other construction and the test
    // would still pass.
    ASSERT_EQ(f.S().Results.ConstructionKind, KindTripleRoof);
    EXPECT_FALSE(HasResultToCopy(f.S().Results));
    EXPECT_FALSE(NoResultToCopyMessage().isEmpty());
}

TEST(ClipboardTexts, GridRectangle) {
    // The row becomes a letter and the column a digit, both counted from 0, so swapped axes would
    // be visible in the text.
    auto cell = [](int row, int col) {
        return QStringLiteral("%1%2").arg(QChar('a' + row)).arg(col);
    };
    // The arguments are top, left, bottom and right, with both ends included: 2, 3, 2, 3 is the
    // single cell in row 2, column 3.
    EXPECT_EQ(GridRangeText(2, 3, 2, 3, cell).toStdString(), "c3\r\n");
    EXPECT_EQ(GridRangeText(0, 1, 1, 3, cell).toStdString(), "a1\ta2\ta3\r\nb1\tb2\tb3\r\n");
    // Bottom above top, and on the next line right before left, give an empty text without even a
    // line end.
    EXPECT_EQ(GridRangeText(1, 2, 0, 2, cell).toStdString(), "");
    EXPECT_EQ(GridRangeText(0, 2, 0, 1, cell).toStdString(), "");
}
