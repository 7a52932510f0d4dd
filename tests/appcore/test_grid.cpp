// The result tables for each rating kind, the reference columns and the comparison spectra.
#include "appstatefixture.h"
#include "inputcheck.h"
#include "numeric.h"
#include "ratings.h"
#include "resultsview.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Builds the result tables from a spectrum given by hand, without a calculation. Write must come
// before Cell or Cell2, which read what the latest Write, and later calls given Fx, have put
// there.
struct TGrid : TCoreFixture {
    TCalcEffects Fx;
    // Kind and spectrum are stored first because the rating and grid calls below receive no
    // spectrum and have to find it in the stored results. Fx starts afresh, so no cell of an
    // earlier kind survives, and the octaves are filled before the grid is written.
    void Write(int kind, const spectrum& r) {
        S().Results.Rating.RatingKind = kind;
        S().Results.ResultSpectrum = r;
        Fx = TCalcEffects{};
        SetEvaluationCriteria(S().Session, S().Project, S().Output, Fx);
        ThirdsToOctavesTL(r, S().Results.ResultOctaves);
        WriteToStringGrid(S().Settings, S().Project, S().Output, Fx);
    }
    // Column first, then row: row 0 holds headings, rows 1 to 21 the bands from 50 to 5000 Hz, row
    // 22 and on the ratings. A band's row is its spectrum index less 3, so index 10 (200 Hz) is
    // row 7. Empty text may also be a written blank; Written tells the two apart.
    std::string Cell(int c, int r) {
        return Fx.Presentation.SgThirdOctTable.Text(c, r).toStdString();
    }
    std::string Cell2(int c, int r) {
        return Fx.Presentation.ThirdOctaveTable2.Text(c, r).toStdString();
    }
};

spectrum Flat(double v) {
    spectrum s{};
    s.fill(v);
    return s;
}

} // namespace

TEST(ResultGrid, HeadingsBandsAndRatingRowsOfEachKind) {
    // heading2 departs from heading only for NC, PNC and NR, where the first table is headed by
    // the curve's name and the second keeps Ln. An empty row23 means the kind has no label in row
    // 23.
    const struct {
        int kind;
        const char* heading;
        const char* heading2;
        const char* row23;
    } cases[] = {{RatingSTC, "TL", "TL", ""},  {RatingRw, "R", "R", "Dntw"},
                 {RatingIIC, "Ln", "Ln", ""},  {RatingLnw, "Ln", "Ln", "CI"},
                 {RatingALevel, "L", "L", ""}, {RatingNC, "NC", "Ln", ""},
                 {RatingPNC, "PNC", "Ln", ""}, {RatingNR, "NR", "Ln", ""}};
    for (const auto& c : cases) {
        TGrid g;
        g.Write(c.kind, Flat(40));
        EXPECT_EQ(g.Cell(0, 0), "freq");
        EXPECT_EQ(g.Cell(1, 0), c.heading) << c.kind;
        EXPECT_EQ(g.Cell(2, 0), "Devs");
        EXPECT_EQ(g.Cell(3, 0), "Rext");
        EXPECT_EQ(g.Cell(4, 0), "Ref");
        EXPECT_EQ(g.Cell(5, 0), "Ref2");
        EXPECT_EQ(g.Cell2(1, 0), c.heading2) << c.kind;
        EXPECT_EQ(g.Cell2(4, 0), "Ref");
        EXPECT_EQ(g.Cell(0, 1), "50");
        EXPECT_EQ(g.Cell(0, 21), "5000");
        EXPECT_EQ(g.Cell(1, 10), "40");
        EXPECT_EQ(g.Cell2(0, 21), "5000");
        EXPECT_EQ(g.Cell(0, 22), g.S().Results.Rating.RatingName.toStdString());
        EXPECT_EQ(g.Cell(1, 22), std::to_string(g.S().Results.Rating.RatingValue));
        EXPECT_EQ(g.Cell(0, 23), c.row23) << c.kind;
    }
}

TEST(ResultGrid, RwRowsAndLnwRow) {
    TGrid g;
    spectrum r{};
    // Rises by 1.5 dB a band: 26 dB at index 4 (50 Hz), 35 dB at index 10 (200 Hz).
    for (int b = 0; b < kBandCount; ++b) r[static_cast<size_t>(b)] = 20 + 1.5 * b;
    g.Write(RatingRw, r);
    // A reference into the live state: after the second Write it shows the Ln,w rating, so the
    // last checks read the rating anew.
    const TRatingState& s = g.S().Results.Rating;
    // The Dntw row is the rating plus 2 dB.
    EXPECT_EQ(g.Cell(1, 23), std::to_string(s.RatingValue + 2));
    EXPECT_EQ(g.Cell(0, 24), "C");
    EXPECT_EQ(g.Cell(1, 24), std::to_string(s.RatingC));
    EXPECT_EQ(g.Cell(0, 25), "Ctr");
    EXPECT_EQ(g.Cell(1, 25), std::to_string(s.RatingCtr));
    g.Write(RatingLnw, Flat(60));
    EXPECT_EQ(g.Cell(1, 23), std::to_string(RoundInt(g.S().Results.Rating.RatingCI)));
    EXPECT_EQ(g.Cell(0, 24), "");
}

TEST(ResultGrid, DeviationsAreClampedByKind) {
    TGrid g;
    spectrum r = Flat(60);
    r[10] = 10; // 200 Hz far below any airborne contour
    g.Write(RatingRw, r);
    // By the ISO 717-1 contour the flat 60 dB spectrum with this dip rates Rw 52: the contour
    // stands at 42 dB at 200 Hz, the shortfall is 32 dB, and the cell shows it cut to -30.
    EXPECT_EQ(g.Cell(2, 7), "-30");
    // stoi throws on empty text, so the loop also demands a number in each of the 21 rows, among
    // them the bands below 100 Hz.
    for (int row = 1; row <= 21; ++row) {
        const int d = std::stoi(g.Cell(2, row));
        EXPECT_LE(d, 0);
        EXPECT_GE(d, -30);
        EXPECT_EQ(g.Cell2(2, row), g.Cell(2, row));
    }
    spectrum l = Flat(50);
    l[12] = 0; // an impact band below its contour
    g.Write(RatingLnw, l);
    // Impact sound counts against the rating only above the contour, so a band far below it shows
    // 0, not a negative figure. Index 12 is row 9 (315 Hz).
    EXPECT_EQ(g.Cell(2, 9), "0");
    for (int row = 1; row <= 21; ++row) {
        const int d = std::stoi(g.Cell(2, row));
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 30);
    }
    g.Write(RatingIIC, l);
    for (int row = 1; row <= 21; ++row) EXPECT_GE(std::stoi(g.Cell(2, row)), 0);
    // An A level shows 0 in each row, while NC leaves the column blank; both are compared as text,
    // since stoi could not read a blank.
    g.Write(RatingALevel, l);
    for (int row = 1; row <= 21; ++row) EXPECT_EQ(g.Cell(2, row), "0");
    g.Write(RatingNC, l);
    for (int row = 1; row <= 21; ++row) EXPECT_EQ(g.Cell(2, row), "");
}

TEST(ResultGrid, OctavesAndTheSingleAngleColumn) {
    TGrid g;
    g.Write(RatingRw, Flat(30));
    const char* labels[] = {"63", "125", "250", "500", " 1k", " 2k", " 4k"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.Fx.Presentation.OctTable.Text(c, 0).toStdString(), labels[c]);
        // Three equal thirds of 30 dB give an octave of 30, not the 34.8 dB of their energy sum:
        // the octave is a mean over its thirds.
        EXPECT_EQ(g.Fx.Presentation.OctTable.Text(c, 1).toStdString(), "30");
    }
    // With the fixture's own sound field Rext stays empty. Type 1 fills it from AngleResult, which
    // must be set before Write builds the table; 33 against 30 shows which spectrum the column
    // took.
    EXPECT_EQ(g.Cell(3, 5), "");
    g.S().Project.SoundFieldSettings.TypeOfSoundField = 1;
    g.S().Engine.AngleResult.Assign(Flat(33));
    g.Write(RatingRw, Flat(30));
    EXPECT_EQ(g.Cell(3, 5), "33");
}

TEST(ReferenceColumns, ReadRatedAndTitled) {
    TGrid g;
    // SetUpReferenceSpectra below writes into the Fx this Write leaves, and the rating kind set
    // here decides how the reference is rated and titled.
    g.Write(RatingRw, Flat(30));
    g.S().Project.ShowReferenceSpectrum = true;
    // Input cell i belongs to spectrum index i + 4, so cells 3 and 4 below are indices 7 and 8,
    // the 100 and 125 Hz bands.
    for (size_t i = 0; i < g.Inputs.RefColumn1.size(); ++i) g.Inputs.RefColumn1[i] = "40";
    g.Inputs.RefColumn1[3] = "";      // an empty cell is no value
    g.Inputs.RefColumn1[4] = "forty"; // so is one that is not a number
    SetUpReferenceSpectra(g.Inputs, g.S().Settings, g.S().Project, g.S().Results, g.Fx);
    spectrum expected = g.S().Project.ReferenceSpectrum1;
    EXPECT_EQ(expected[7], kNoSpectrumValue);
    EXPECT_EQ(expected[8], kNoSpectrumValue);
    EXPECT_EQ(expected[9], 40);
    // With gaps it is drawn where it has values, but not rated.
    EXPECT_EQ(g.Cell(4, 22), "");
    // The title carries no rating while there is a gap. Series 3 is the first reference, series 4
    // the second.
    EXPECT_EQ(g.S().Results.Chart.SeriesTitles[3].toStdString(), "ref1");
    EXPECT_TRUE(g.S().Results.Chart.InLegend[3]);
    // Every band given: rated.
    g.Inputs.RefColumn1[3] = "35";
    g.Inputs.RefColumn1[4] = "35";
    SetUpReferenceSpectra(g.Inputs, g.S().Settings, g.S().Project, g.S().Results, g.Fx);
    expected = g.S().Project.ReferenceSpectrum1;
    EXPECT_EQ(expected[7], 35);
    const TRwRating rw = RateRwCCtr(expected, 0);
    EXPECT_EQ(g.Cell(4, 22), std::to_string(rw.Rw));
    EXPECT_EQ(g.Cell(4, 24), std::to_string(rw.C));
    EXPECT_EQ(g.Cell(4, 25), std::to_string(rw.Ctr));
    EXPECT_EQ(g.S().Results.Chart.SeriesTitles[3].toStdString(),
              "ref1 Rw " + std::to_string(rw.Rw));
    EXPECT_TRUE(g.S().Results.Chart.InLegend[3]);
    // Reference 2 is not displayed: no value, out of the legend, its cells untouched.
    EXPECT_EQ(g.S().Project.ReferenceSpectrum2[10], kNoSpectrumValue);
    EXPECT_FALSE(g.S().Results.Chart.InLegend[4]);
    // Written is asked here, not empty text: a column that is not displayed must not even be
    // blanked.
    EXPECT_FALSE(g.Fx.Presentation.SgThirdOctTable.Written(5, 22));
    // The rating state is the result's, not the reference's.
    EXPECT_EQ(g.S().Results.Rating.RatingValue, RateRwCCtr(Flat(30), 0).Rw);
}

TEST(ReferenceColumns, LnwRowAndAnEmptyDisplayedColumn) {
    TGrid g;
    g.Write(RatingLnw, Flat(60));
    g.S().Project.ShowReferenceSpectrum2 = true;
    g.Inputs.RefColumn2.fill(QString());
    SetUpReferenceSpectra(g.Inputs, g.S().Settings, g.S().Project, g.S().Results, g.Fx);
    // Displayed but empty: no value, neither drawn nor rated.
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        EXPECT_EQ(g.S().Project.ReferenceSpectrum2[static_cast<size_t>(b)], kNoSpectrumValue);
    EXPECT_FALSE(g.S().Results.Chart.InLegend[4]);
    EXPECT_EQ(g.Cell(5, 22), "");
    g.Inputs.RefColumn2.fill(QStringLiteral("60"));
    SetUpReferenceSpectra(g.Inputs, g.S().Settings, g.S().Project, g.S().Results, g.Fx);
    // The second reference goes to column 5, with Ln,w in row 22 and the rounded CI in row 23.
    const int lnw = RateLnw(g.S().Project.ReferenceSpectrum2);
    EXPECT_EQ(g.Cell(5, 22), std::to_string(lnw));
    EXPECT_EQ(g.Cell(5, 23),
              std::to_string(RoundInt(ImpactCI(g.S().Project.ReferenceSpectrum2, lnw, 0))));
    EXPECT_EQ(g.S().Results.Chart.SeriesTitles[4].toStdString().rfind("ref 2 Ln,w ", 0), 0u);
}

TEST(Comparisons, FrozenAndRatedOnTheirOwn) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    const TRatingState before = f.S().Results.Rating;
    // An empty title gives the default one, "comparison 1". Slot 1 is chart series 2, slot 2 is
    // series 6.
    SetComparison(f.S().Settings, f.S().Results, 1, "");
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[2].toStdString(),
              "comparison 1 Rw " + std::to_string(before.RatingValue));
    EXPECT_TRUE(f.S().Results.Chart.InLegend[2]);
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        EXPECT_EQ(f.S().Results.ComparisonSpectrum1[static_cast<size_t>(b)],
                  f.S().Results.ResultSpectrum[static_cast<size_t>(b)]);
    EXPECT_EQ(f.S().Results.Rating.RatingValue, before.RatingValue);
    EXPECT_EQ(f.S().Results.Rating.RatingC, before.RatingC);
    // A comparison keeps its values and title through later calculations.
    f.Inputs.EdThickness[0] = "25";
    ASSERT_TRUE(f.Calc());
    EXPECT_NE(f.S().Results.Rating.RatingValue, before.RatingValue);
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[2].toStdString(),
              "comparison 1 Rw " + std::to_string(before.RatingValue));
    SetComparison(f.S().Settings, f.S().Results, 2, "thick");
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[6].toStdString(),
              "thick Rw " + std::to_string(f.S().Results.Rating.RatingValue));
    ClearComparisons(f.S().Results);
    EXPECT_EQ(f.S().Results.ComparisonSpectrum1[10], kNoSpectrumValue);
    EXPECT_EQ(f.S().Results.ComparisonSpectrum2[10], kNoSpectrumValue);
    EXPECT_FALSE(f.S().Results.Chart.InLegend[2]);
    EXPECT_FALSE(f.S().Results.Chart.InLegend[6]);
}

TEST(Comparisons, SingleAngleSTCComparisonRatesTheDiffuseResult) {
    TCoreFixture f;
    f.S().Settings.Criteria = true;
    f.Inputs.RgSoundField = 1;
    TCalcEffects fx;
    RgSoundFieldClick(f.Inputs, f.S().Project, fx);
    ASSERT_TRUE(f.Calc());
    ASSERT_EQ(f.S().Results.Rating.RatingKind, RatingSTC);
    SetComparison(f.S().Settings, f.S().Results, 1, "a");
    // The expected figure is rated from the stored comparison spectrum itself, so the title and
    // the stored values must agree.
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[2].toStdString(),
              "a STC " + std::to_string(RateSTC(f.S().Results.ComparisonSpectrum1)));
}

TEST(ResultGrid, ATripleRoofPresentsNoResult) {
    TCoreFixture f;
    f.Inputs.TsPartitionType = PtRoof;
    f.Inputs.PcConstruction = PagePanel3;
    f.Inputs.Panel2InnerLayer = 1;
    f.Inputs.Panel3InnerLayer = 1;
    TCalcEffects fx;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
    // Calc succeeds although there is no result: the case ends in an information message, not a
    // failure.
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.ConstructionKind, KindTripleRoof);
    EXPECT_FALSE(f.S().Results.HasResult);
    EXPECT_EQ(f.Effects.MessageTexts(),
              std::vector<QString>{"Sorry triple constructions not working yet for rain noise"});
    EXPECT_EQ(f.Effects.Messages.front().Kind, TMessageKind::Information);
    const TPresentation& P = f.Effects.Presentation;
    EXPECT_TRUE(P.Caption(TControl::TxtSTC).isEmpty());
    // Present but empty: the caption is actively cleared, so an earlier rating cannot stay on
    // display. The cells below are blanked the same way, rating rows 22 to 25 included.
    EXPECT_TRUE(P.Captions.contains(TControl::TxtSTC));
    for (int row = 1; row <= 25; ++row) {
        EXPECT_TRUE(P.SgThirdOctTable.Written(1, row));
        EXPECT_TRUE(P.SgThirdOctTable.Text(1, row).isEmpty());
    }
    EXPECT_TRUE(P.OctTable.Text(0, 1).isEmpty());
    EXPECT_TRUE(P.HideChart);
    EXPECT_FALSE(P.ShowChart);
}

TEST(ReferenceColumns, ABandOutsideItsRangeIsEmptiedWithAMessageThatNamesIt) {
    // A value no spectrum can hold, typed or read from a project, once failed the whole
    // calculation with a bare "Invalid floating point operation" when it was rated.
    TCoreFixture f;
    f.Inputs.CBRefSpect = true;
    f.Inputs.RefColumn1.fill(QStringLiteral("40"));
    f.Inputs.RefColumn1[2] = QStringLiteral("1e308"); // 80 Hz
    f.Inputs.RefColumn1[6] = QStringLiteral("-51");   // 200 Hz
    f.Inputs.RefColumn1[7] = QStringLiteral("300");   // 250 Hz: the range's end is inside
    ASSERT_TRUE(f.Calc()) << f.Effects.Messages.back().Text.toStdString();
    QStringList texts;
    for (const TUserMessage& m : f.Effects.Messages) texts << m.Text;
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "Reference 1, 80 Hz: 1E308 dB is outside -50 to 300 dB. The band has been emptied.")))
        << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "Reference 1, 200 Hz: -51 dB is outside -50 to 300 dB. The band has been emptied.")))
        << texts.join('\n').toStdString();
    // Two messages and no third: 300 dB, the upper limit, is accepted.
    EXPECT_EQ(texts.filter(QStringLiteral("Reference 1")).size(), 2);
    // The cells are emptied in the inputs and in the table; the spectrum has gaps there and
    // is drawn where it has values, but not rated.
    EXPECT_EQ(f.Inputs.RefColumn1[2], QString());
    // Input cell 2 is table row 3 and spectrum index 6; cell 6 is index 10, cell 7 is index 11.
    EXPECT_TRUE(f.Effects.Presentation.SgThirdOctTable.Written(4, 3));
    EXPECT_EQ(f.Effects.Presentation.SgThirdOctTable.Text(4, 3), QString());
    const spectrum& ref = f.S().Project.ReferenceSpectrum1;
    EXPECT_EQ(ref[6], kNoSpectrumValue);
    EXPECT_EQ(ref[10], kNoSpectrumValue);
    EXPECT_EQ(ref[11], 300);
    EXPECT_EQ(f.Effects.Presentation.SgThirdOctTable.Text(4, 22), QString());
    // The next calculation finds nothing to say.
    ASSERT_TRUE(f.Calc());
    // The cells were emptied in the inputs, so the same calculation run again has no value left to
    // refuse.
    for (const TUserMessage& m : f.Effects.Messages)
        EXPECT_FALSE(m.Text.contains(QStringLiteral("Reference"))) << m.Text.toStdString();
}
