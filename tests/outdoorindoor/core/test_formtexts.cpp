// What the window shows: grid cells, fields, row titles and the chart's data.
#include "changelanguage.h"
#include "outdoorformtexts.h"

#include <gtest/gtest.h>

using namespace sorvo;

TEST(OutdoorFormTexts, HeadingsFollowTheBandwidth) {
    TOutdoorIndoorCalculator c;
    TOutdoorFormTexts t = OutdoorFormTexts(c, SetUnitSystem(0), '.');
    EXPECT_EQ(t.BandLabels, (QStringList{"63", "125", "250", "500", " 1k", " 2k", " 4k"}));
    c.Model.Bandwidth = 1;
    t = OutdoorFormTexts(c, SetUnitSystem(0), '.');
    ASSERT_EQ(t.BandLabels.size(), 21);
    EXPECT_EQ(t.BandLabels.front(), "50");
    EXPECT_EQ(t.BandLabels[13], "1k");
    EXPECT_EQ(t.BandLabels.back(), "5k");
    EXPECT_EQ(t.RoomLevel.Bands.size(), 21);
}

TEST(OutdoorFormTexts, CellsOfACalculation) {
    TOutdoorIndoorCalculator c;
    c.Model.Facade[0].R.fill(31.44);
    c.Model.Facade[0].FacadeShapeLevelDifference.fill(2);
    c.Model.Lpinc.fill(65.25);
    c.Model.TheRoom.ReverberationTimes[4] = 0.45;
    c.Recalculate(4);
    const TOutdoorFormTexts t = OutdoorFormTexts(c, SetUnitSystem(0), ',');
    // The input rows show the values used, every digit (not "65,3", "-31" and "0,5").
    EXPECT_EQ(t.Incident.Bands.front(), "65,25");
    EXPECT_EQ(t.MinusR.Bands.front(), "-31,44");
    EXPECT_EQ(t.MinusShape.Bands.front(), "-2");
    EXPECT_EQ(t.TenLgArea.Bands, QStringList(7, "10,0"));
    EXPECT_EQ(t.VolumeTerm.Bands.front(), "-6,1") << "-10 lg 50 + 10.93, the constant used";
    EXPECT_EQ(t.ReverberationTimes.Bands[2], "0,45");
    EXPECT_EQ(t.ReverberationTimes.Bands[3], "0,5");
    EXPECT_EQ(t.TenLgT.Bands.front(), "-3,0");
    EXPECT_EQ(t.ElementShare.Bands, t.RoomLevel.Bands)
        << "one element: its share is the room level";
    EXPECT_FALSE(t.ElementShare.Total.isEmpty());
    EXPECT_EQ(t.AreaText, "10,0");
    EXPECT_EQ(t.VolumeText, "50,0");
    EXPECT_TRUE(t.ShowD2mnT);
}

// The volume field shows the volume the calculation uses: "1,250" typed in German is 1.25 m3,
// and a field that read "1,3" would be taken as 1.3 m3 when next edited.
TEST(OutdoorFormTexts, TheVolumeFieldShowsTheVolumeUsed) {
    const struct {
        double Volume;
        int Units;
        char Sep;
        const char* Text;
    } rows[] = {
        {1.25, 0, ',', "1,25"},
        {1.25, 0, '.', "1.25"},
        {50, 0, ',', "50,0"},
        {2.4 * 3.1 * 2.5, 0, ',', "18,6"}, // an expression's binary noise is not a digit
        {1234.5678, 0, '.', "1234.5678"},
        {1.25, 1, '.', "44.143375"}, // every digit of the cubic feet used
    };
    for (const auto& r : rows) {
        TOutdoorIndoorCalculator c;
        c.Model.TheRoom.Volume = r.Volume;
        c.Recalculate(4);
        EXPECT_EQ(OutdoorFormTexts(c, SetUnitSystem(r.Units), r.Sep).VolumeText, r.Text)
            << r.Volume;
    }
}

TEST(OutdoorFormTexts, DashesWhereThereIsNothingToShow) {
    TOutdoorIndoorCalculator c;
    c.CurrentElement = 2;
    c.Model.TheRoom.Volume = 0;
    c.Model.TheRoom.ReverberationTimes[2] = -0.5;
    c.Model.Standard = 1;
    const TOutdoorFormTexts t = OutdoorFormTexts(c, SetUnitSystem(1), '.');
    EXPECT_EQ(t.TenLgArea.Bands, QStringList(7, "-"));
    EXPECT_EQ(t.ElementShare.Bands, QStringList(7, "-"));
    EXPECT_EQ(t.ElementShare.Total, "-");
    EXPECT_EQ(t.VolumeTerm.Bands, QStringList(7, "-"));
    EXPECT_EQ(t.TenLgT.Bands.front(), "-");
    EXPECT_EQ(t.TenLgT.Bands[1], "-3.0");
    EXPECT_FALSE(t.ShowD2mnT);
}

TEST(OutdoorFormTexts, RowTitlesFromTheLanguageAndTheStandard) {
    TUiTexts texts;
    TReportTexts report;
    SetEnglish({}, texts, report);
    TOutdoorRowTitles t = OutdoorRowTitles(texts, 0, '.');
    EXPECT_EQ(t.IncidentHeading, "Exterior Sound Pressure Level");
    EXPECT_EQ(t.Incident, "Incident sound level (freefield)");
    EXPECT_EQ(t.MinusR, "-Sound Transmission Loss");
    EXPECT_EQ(t.MinusShape, "-Facade Shape Level diff.");
    EXPECT_EQ(t.Total, "Overall dBA");
    EXPECT_EQ(t.VolumeTerm, "-10 Log(V)+10.93");
    EXPECT_EQ(OutdoorRowTitles(texts, 1, ',').MinusShape, "Shielding (dB)");
    EXPECT_EQ(OutdoorRowTitles(texts, 1, ',').VolumeTerm, "-10 Log(V)+10,93");
    EXPECT_EQ(CriterionTotalTitle(7), "NR");
    EXPECT_EQ(CriterionTotalTitle(5), "NC");
    EXPECT_EQ(CriterionTotalTitle(4), "Overall dBA");
}

TEST(OutdoorFormTexts, ChartSeriesLegendAndAxis) {
    const struct {
        double Largest, Maximum;
    } axis[] = {{-5, 60},   {60, 60},   {60.1, 80},   {80, 80},
                {100, 100}, {119, 120}, {120.5, 140}, {300, 140}};
    for (const auto& t : axis) EXPECT_EQ(OutdoorAxisMaximum(t.Largest), t.Maximum) << t.Largest;

    TOutdoorIndoorCalculator c;
    c.Model.Lpinc.fill(85);
    c.Model.Facade[1].Area = -1; // in the legend, not plotted
    c.Model.Facade[2].Area = 3;
    c.Recalculate(4);
    const TOutdoorChartData d = OutdoorChartData(c);
    EXPECT_EQ(d.BandLabels.size(), 7);
    EXPECT_EQ(d.Series[0].size(), 7u);
    EXPECT_EQ(d.Series[2].size(), 7u);
    EXPECT_TRUE(d.Series[3].empty());
    EXPECT_EQ(d.Series[4].size(), 7u);
    EXPECT_TRUE(d.Series[5].empty());
    EXPECT_EQ(d.InLegend, (std::array<bool, 7>{true, true, true, true, true, false, false}));
    EXPECT_EQ(d.AxisMaximum, 100);
}

// An area shows the digits it takes to read back as the area used, one decimal at least: a
// vent of 0.05 m2 is not "0.1", and the binary noise of a product is not shown.
TEST(OutdoorFormTexts, AnAreaShowsTheDigitsItNeeds) {
    const struct {
        double Area;
        const char* Text;
    } cases[] = {{0.02, "0,02"}, {0.0001, "0,0001"},  {0.004, "0,004"},        {0.05, "0,05"},
                 {0.14, "0,14"}, {10, "10,0"},        {12.34, "12,34"},        {9.5, "9,5"},
                 {0, "0,0"},     {2.4 * 3.1, "7,44"}, {1234.5678, "1234,5678"}};
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c;
        c.Model.Facade[0].Area = t.Area;
        EXPECT_EQ(OutdoorFormTexts(c, SetUnitSystem(0), ',').AreaText, t.Text) << t.Area;
    }
    // In square feet: the digits that read back through the unit as the area held in m2.
    const TUnitSystem feet = SetUnitSystem(1);
    const double f2 = feet.MetreFactor * feet.MetreFactor;
    TOutdoorIndoorCalculator c;
    c.Model.Facade[0].Area = 0.35 / f2;
    ASSERT_NE(c.Model.Facade[0].Area * f2, 0.35);
    EXPECT_EQ(OutdoorFormTexts(c, feet, '.').AreaText, "0.35");
    c.Model.Facade[0].Area = 0.05 / f2;
    EXPECT_EQ(OutdoorFormTexts(c, feet, '.').AreaText, "0.05");
}
