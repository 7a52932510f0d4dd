// The datasheet over the program's state: a floor exported with the transmission loss of the
// same construction as a ceiling, in a decimal-comma format, with the state left as it was;
// and a wall after a floor carries none of the floor's impact values.
#include "appstatefixture.h"
#include "datasheetsource.h"
#include "datasheetworkbook.h"
#include "inputcheck.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A started state whose user writes numbers with a decimal comma.
struct TCommaFixture : TCoreFixture {
    TCommaFixture() {
        Core->Reset();
        TFixedPlatform platform(1031);
        TStartOptions options;
        options.DecimalSeparator = ',';
        InitAppState(*State, TSettingsStore(), platform, options, Messages);
        ApplyLanguage(State->Session, State->Project, State->Results);
        Inputs = StartInputs(State->Settings, State->Texts, State->Project, State->Output);
    }
};

void ShowTab(TCoreFixture& f, int tab, int page) {
    f.Inputs.TsPartitionType = tab;
    f.Inputs.PcConstruction = page;
    TCalcEffects fx;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
}

// A double floor with a fractional joist depth, typed with the user's comma.
void ShowCommaFloor(TCoreFixture& f) {
    ShowTab(f, PtFloor, PagePanel2);
    TakeFieldText(f.Inputs, QStringLiteral("EdThickness1"), QStringLiteral("19,5"));
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
}

} // namespace

TEST(DatasheetSource, AFloorIsExportedWithItsTransmissionLossAsACeiling) {
    TCommaFixture floor;
    ShowCommaFloor(floor);
    ASSERT_EQ(floor.S().Results.Rating.RatingKind, RatingLnw);

    // The same construction under the ceiling tab, calculated on its own.
    TCommaFixture ceiling;
    ShowCommaFloor(ceiling);
    ShowTab(ceiling, PtCeiling, ceiling.Inputs.PcConstruction);
    ASSERT_TRUE(ceiling.Calc());
    ASSERT_EQ(ceiling.S().Results.Rating.RatingKind, RatingRw);

    const TCalcSnapshot before = TakeSnapshot(floor.S());
    const TReportTexts reportBefore = floor.S().ReportTexts;
    TDatasheetValues v;
    QString error;
    ASSERT_TRUE(DatasheetValuesFor(floor.Core->Session(), floor.Core->Doc(), floor.Core->Output(),
                                   v, error))
        << error.toStdString();

    EXPECT_EQ(v.TransmissionLoss, ceiling.S().Results.ResultSpectrum);
    EXPECT_EQ(v.RatingC, ceiling.S().Results.Rating.RatingC);
    EXPECT_EQ(v.RatingCtr, ceiling.S().Results.Rating.RatingCtr);
    EXPECT_EQ(v.ImpactLevel, before.Results.ResultSpectrum);
    EXPECT_EQ(v.RatingValue, before.Results.Rating.RatingValue);
    EXPECT_EQ(v.RatingCI, before.Results.Rating.RatingCI);
    EXPECT_EQ(v.SurfaceMass, before.Project.PartitionDimensions.TotalSurfaceMass);

    // The floor, its tab, its fields and the number format are as they were.
    EXPECT_EQ(floor.Inputs.TsPartitionType, PtFloor);
    EXPECT_EQ(floor.Inputs.EdThickness[0].toStdString(), "19,5");
    EXPECT_EQ(floor.S().Settings.DecimalSeparator, ',');
    EXPECT_EQ(floor.S().Calc.PartitionType, PtFloor);
    EXPECT_EQ(floor.S().Results.ResultSpectrum, before.Results.ResultSpectrum);
    EXPECT_EQ(floor.S().Results.Rating.RatingName, before.Results.Rating.RatingName);
    EXPECT_EQ(floor.S().Project, before.Project);
    EXPECT_EQ(floor.S().ReportTexts.ReportTitle, reportBefore.ReportTitle);

    // The file's reals have points.
    TDatasheetChoices choices;
    ApplyShown(
        DatasheetShownOf(floor.S().Session, floor.S().Project, floor.S().Output, floor.Inputs),
        choices);
    const std::vector<TDatasheetCell> cells = DatasheetCells(choices, v);
    EXPECT_EQ(cells[0].Text, "1"); // a floor is exported as a roof
    EXPECT_EQ(cells[2].Text, "42");
    for (const TDatasheetCell& c : cells) {
        if (c.Number) {
            EXPECT_EQ(c.Text.find(','), std::string::npos) << c.Text;
        }
    }
    EXPECT_NE(cells[23].Text.find('.'), std::string::npos) << cells[23].Text;
}

TEST(DatasheetSource, ACeilingThatCannotBeCalculatedLeavesTheFloorAsItWas) {
    TCommaFixture f;
    ShowCommaFloor(f);
    // A field only the ceiling's frame reads: the ceiling stops at it, the floor never
    // reads it.
    TakeFieldText(f.Inputs, QStringLiteral("EdStudToStud"), QStringLiteral("6.0.0"));
    const TCalcSnapshot before = TakeSnapshot(f.S());
    TDatasheetValues v;
    QString error;
    EXPECT_FALSE(DatasheetValuesFor(f.Core->Session(), f.Core->Doc(), f.Core->Output(), v, error));
    EXPECT_TRUE(error.contains("6.0.0")) << error.toStdString();
    EXPECT_EQ(f.S().Project, before.Project);
    EXPECT_EQ(f.S().Results.ResultSpectrum, before.Results.ResultSpectrum);
    EXPECT_EQ(f.S().Calc.PartitionType, PtFloor);
    EXPECT_EQ(f.Inputs.TsPartitionType, PtFloor);
}

TEST(DatasheetSource, AWallAfterAFloorCarriesNoImpactValues) {
    TCoreFixture f;
    ShowTab(f, PtFloor, PagePanel2);
    ASSERT_TRUE(f.Calc());
    ShowTab(f, PtWall, PageFrame1);
    ASSERT_TRUE(f.Calc());
    TDatasheetValues v;
    QString error;
    ASSERT_TRUE(DatasheetValuesFor(f.Core->Session(), f.Core->Doc(), f.Core->Output(), v, error));
    EXPECT_EQ(v.ImpactLevel, spectrum{});
    EXPECT_EQ(v.RatingCI, 0);
    EXPECT_EQ(v.TransmissionLoss, f.S().Results.ResultSpectrum);
    EXPECT_EQ(v.RatingValue, f.S().Results.Rating.RatingValue);
    EXPECT_EQ(v.RatingC, f.S().Results.Rating.RatingC);
}

TEST(DatasheetSource, WhatTheWindowShows) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    f.S().Project.LayerRecords[0].colour = 0xFF0000;
    const TDatasheetShown shown =
        DatasheetShownOf(f.S().Session, f.S().Project, f.S().Output, f.Inputs);
    EXPECT_EQ(shown.PartitionType, PtWall);
    EXPECT_EQ(shown.FirstLayerColour, 0xFF0000);
    EXPECT_EQ(shown.SurfaceMass, f.S().Project.PartitionDimensions.TotalSurfaceMass);
    // The thickness is the drawing's, though nothing was drawn.
    EXPECT_GT(shown.ThicknessMetres, 0);
    EXPECT_EQ(shown.ThicknessMetres, f.S().Results.Drawing.ElementThickness);
    EXPECT_TRUE(shown.Description.contains("Wall")) << shown.Description.toStdString();
    EXPECT_LT(shown.ConstructionMass, kLightElementMass);
}
