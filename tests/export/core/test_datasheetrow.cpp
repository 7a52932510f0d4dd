// The 91 cells of the row: their kinds and order, the fixed cells, the formats of the reals
// (with '.' whatever the user's format), and which values a construction carries.
#include "datasheetrow.h"
#include "sontables.h"

#include <gtest/gtest.h>

using namespace sorvo;

namespace {

// Takes the 1-based cell number, so cell 1 is index 0; at() throws if the row is too short.
std::string Cell(const std::vector<TDatasheetCell>& cells, int number) {
    return cells.at(static_cast<size_t>(number - 1)).Text;
}

TDatasheetValues SampleValues() {
    TDatasheetValues v;
    v.FirstLayerColour = 0xFF0000; // pure blue: red in the lowest byte
    v.FirstLayerName = QStringLiteral("13 mm Gypsum board");
    v.FirstLayerLossFactor = 0.012;
    v.CriticalFrequency = 2534.6;
    v.ThicknessMetres = 0.1384;
    v.SurfaceMass = 27.25;
    v.RatingValue = 49;
    v.RatingC = -1;
    v.RatingCtr = -5;
    v.RatingCI = -2.5;
    for (int b = 0; b < kBandCount; ++b) {
        // Each band differs from its neighbour by 1, so a run that starts one band off is noticed.
        // Cell 24 expects 14.3, which is band 4 (10 + 4 + 0.26 = 14.26), and cell 44 expects 34.3,
        // band 24. The impact level falls instead, from 76.04 to 56.04 over the same bands, so the
        // two spectra cannot be confused.
        v.TransmissionLoss[static_cast<size_t>(b)] = 10 + b + 0.26;
        v.ImpactLevel[static_cast<size_t>(b)] = 80 - b + 0.04;
    }
    return v;
}

TDatasheetChoices SampleChoices() {
    TDatasheetChoices c;
    // Both are list indexes and the row holds codes: type item 8 gives code 9, since the list
    // skips the blank type, and sub-type item 21 gives 33.
    c.TypeItem = 8;     // Window
    c.SubTypeItem = 21; // the second "Single leaf"
    c.Descriptor = QStringLiteral("Glazing: 6 mm glass");
    c.LightElement = true;
    // The one flag that is off lies between two that are on, so cells 11 to 13 read 1, 0, 1.
    c.DoubleWall = false;
    c.ElasticBands = true;
    return c;
}

} // namespace

TEST(DatasheetRow, TheCellsInOrder) {
    const std::vector<TDatasheetCell> cells = DatasheetCells(SampleChoices(), SampleValues());
    // The loop below indexes without a bounds check, so a wrong count has to end the test here.
    ASSERT_EQ(cells.size(), static_cast<size_t>(kDatasheetCellCount));
    // Texts are cells 2, 4, 6, 10 and 91; every other cell is a number.
    for (int n = 1; n <= kDatasheetCellCount; ++n) {
        const bool text = n == 2 || n == 4 || n == 6 || n == 10 || n == 91;
        EXPECT_EQ(cells[static_cast<size_t>(n - 1)].Number, !text) << "cell " << n;
    }
    struct Expected {
        int Number;
        const char* Text;
    };
    // Cells 7 to 9 are the red, green and blue of the colour, so pure blue gives 0, 0, 255. The
    // thickness appears in cells 16 and 87, the surface mass in 17 and 18, and the transmission
    // loss in 24 to 44 and again in 45 to 65. Of each run of 21 bands only the first and last cell
    // are listed.
    const Expected expected[] = {
        {1, "9"},      {2, "Window"},
        {3, "33"},     {4, "Single leaf"},
        {5, "2"},      {6, "SORVO Catalog"},
        {7, "0"},      {8, "0"},
        {9, "255"},    {10, "Glazing: 6 mm glass"},
        {11, "1"},     {12, "0"},
        {13, "1"},     {14, "2535"},
        {15, "0.012"}, {16, "138"},
        {17, "27.25"}, {18, "27.25"},
        {19, "49"},    {20, "-1"},
        {21, "-5"},    {22, "0"},
        {23, "-3"},    {24, "14.3"},
        {44, "34.3"},  {45, "14.3"},
        {65, "34.3"},  {66, "76.0"},
        {86, "56.0"},  {87, "138"},
        {88, "0"},     {89, "0"},
        {90, "10"},    {91, "13 mm Gypsum board"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(Cell(cells, e.Number), e.Text) << "cell " << e.Number;
}

TEST(DatasheetRow, RealsRoundHalvesAwayFromZeroWithAPoint) {
    TDatasheetValues v = SampleValues();
    v.TransmissionLoss[kFirstShownBand] = 32.26;
    // 32.25 is exact in binary, a true half: rounding to even would give 32.2.
    v.TransmissionLoss[kFirstShownBand + 1] = 32.25;
    v.TransmissionLoss[kFirstShownBand + 2] = 1234.56; // five significant digits at most
    // Another exact half, which rounding to even would turn into 0.
    v.RatingCI = 0.5;
    // The mass drops trailing zeros, unlike a band, which keeps its decimal even when it is 0.
    v.SurfaceMass = 12.0;
    const std::vector<TDatasheetCell> cells = DatasheetCells(SampleChoices(), v);
    EXPECT_EQ(Cell(cells, 24), "32.3");
    EXPECT_EQ(Cell(cells, 25), "32.3");
    EXPECT_EQ(Cell(cells, 26), "1234.6");
    EXPECT_EQ(Cell(cells, 23), "1");
    EXPECT_EQ(Cell(cells, 17), "12");
    for (const TDatasheetCell& c : cells) {
        // Texts are left out because a descriptor or a layer name may well contain a comma.
        if (c.Number) {
            EXPECT_EQ(c.Text.find(','), std::string::npos) << c.Text;
        }
    }
}

TEST(DatasheetRow, ATypeWithoutACodeLeavesItsCellEmpty) {
    TDatasheetChoices c = SampleChoices();
    // One index just below the list and one just past its end. Both the code and the name stay
    // empty, but the cells remain, so the later ones keep their numbers.
    c.TypeItem = -1;
    c.SubTypeItem = kSubTypeItemCount;
    const std::vector<TDatasheetCell> cells = DatasheetCells(c, SampleValues());
    EXPECT_EQ(Cell(cells, 1), "");
    EXPECT_EQ(Cell(cells, 2), "");
    EXPECT_EQ(Cell(cells, 3), "");
    EXPECT_EQ(Cell(cells, 4), "");
}

namespace {

// The three parts of a calculated state that DatasheetValuesOf reads, built by hand so that no
// calculation has to run.
struct TCalculated {
    TProjectData Project;
    TCalcRecords Calc;
    TCalcResults Results;
};

TCalculated Calculated(int kind, int ratingKind) {
    TCalculated c;
    c.Project.LayerRecords[0].colour = 0x00FF00;
    c.Project.LayerRecords[0].Name = "Plywood";
    c.Project.LayerRecords[0].eta = 0.03;
    c.Project.PartitionDimensions.ElementThickness = 0.2;
    c.Project.PartitionDimensions.TotalSurfaceMass = 40;
    c.Calc.PanelRecords[0].CriticalFreq = 900;
    c.Results.ConstructionKind = kind;
    c.Results.HasResult = true;
    // One flat spectrum stands for whatever the kind produces, so a 50 in the transmission loss or
    // the impact level tells which of them was filled from it.
    c.Results.ResultSpectrum.fill(50);
    TRatingState& r = c.Results.Rating;
    r.RatingKind = ratingKind;
    r.RatingValue = 55;
    // What earlier calculations of other kinds left in the rating state.
    r.RatingC = -2;
    r.RatingCtr = -6;
    r.RatingCI = 3;
    return c;
}

} // namespace

TEST(DatasheetRow, AConstructionCarriesOnlyItsOwnRatingTerms) {
    struct Case {
        int Kind;
        int RatingKind;
        int C, Ctr;
        double CI;
        bool Impact;
    };
    // Rw keeps C and Ctr, Ln,w keeps CI, and STC, IIC and the A level keep none of them. The
    // impact level depends on the kind, not on the rating: both floors carry it, under Ln,w and
    // under IIC.
    const Case cases[] = {
        {KindDoubleWall, RatingRw, -2, -6, 0, false},
        {KindDoubleWall, RatingSTC, 0, 0, 0, false},
        {KindGlazing, RatingRw, -2, -6, 0, false},
        {KindSingleRoof, RatingALevel, 0, 0, 0, false},
        {KindDoubleCeiling, RatingRw, -2, -6, 0, false},
        {KindDoubleFloor, RatingLnw, 0, 0, 3, true},
        {KindSingleFloor, RatingIIC, 0, 0, 0, true},
    };
    for (const Case& k : cases) {
        const TCalculated c = Calculated(k.Kind, k.RatingKind);
        const TDatasheetValues v =
            DatasheetValuesOf(c.Project, c.Calc, c.Results, AirborneOf(c.Results));
        EXPECT_EQ(v.RatingValue, 55) << k.Kind;
        EXPECT_EQ(v.RatingC, k.C) << k.Kind;
        EXPECT_EQ(v.RatingCtr, k.Ctr) << k.Kind;
        EXPECT_EQ(v.RatingCI, k.CI) << k.Kind;
        EXPECT_EQ(v.ImpactLevel[kFirstShownBand], k.Impact ? 50.0 : 0.0) << k.Kind;
        // The airborne result is made from the construction's own result here, so even the floors
        // show 50; the next test gives a floor a separate one.
        EXPECT_EQ(v.TransmissionLoss[kFirstShownBand], 50.0) << k.Kind;
        EXPECT_EQ(v.FirstLayerColour, 0x00FF00);
        EXPECT_EQ(v.FirstLayerName.toStdString(), "Plywood");
        EXPECT_EQ(v.FirstLayerLossFactor, 0.03);
        EXPECT_EQ(v.CriticalFrequency, 900);
        EXPECT_EQ(v.ThicknessMetres, 0.2);
        EXPECT_EQ(v.SurfaceMass, 40);
    }
}

TEST(DatasheetRow, AFloorTakesTheAirborneResultItIsGiven) {
    // The floor has 50 dB bands and a rating of 55, the ceiling 33 and 40, so each value below can
    // have come from only one of them. The ceiling's 40 must not appear.
    const TCalculated floor = Calculated(KindSingleFloor, RatingLnw);
    TAirborneResult ceiling;
    ceiling.HasResult = true;
    ceiling.TransmissionLoss.fill(33);
    ceiling.Rating.RatingKind = RatingRw;
    ceiling.Rating.RatingValue = 40;
    ceiling.Rating.RatingC = -1;
    ceiling.Rating.RatingCtr = -4;
    const TDatasheetValues v = DatasheetValuesOf(floor.Project, floor.Calc, floor.Results, ceiling);
    EXPECT_EQ(v.TransmissionLoss[kLastShownBand], 33);
    EXPECT_EQ(v.ImpactLevel[kLastShownBand], 50);
    EXPECT_EQ(v.RatingValue, 55); // the floor's Ln,w
    EXPECT_EQ(v.RatingCI, 3);
    EXPECT_EQ(v.RatingC, -1); // the ceiling's terms
    EXPECT_EQ(v.RatingCtr, -4);
}

TEST(DatasheetRow, AConstructionWithoutAResultWritesZeros) {
    TCalculated roof = Calculated(KindTripleRoof, RatingALevel);
    // The rating of 55 and the spectrum of 50 are still in the results, so the zeros below come
    // from this flag and not from empty data.
    roof.Results.HasResult = false;
    const TDatasheetValues v =
        DatasheetValuesOf(roof.Project, roof.Calc, roof.Results, AirborneOf(roof.Results));
    EXPECT_EQ(v.RatingValue, 0);
    // A value-initialised spectrum is all zeros, so this covers the bands outside the shown range
    // too.
    EXPECT_EQ(v.TransmissionLoss, spectrum{});
    EXPECT_EQ(v.ImpactLevel, spectrum{});
    EXPECT_EQ(v.SurfaceMass, 40); // the construction's own values stay
}
