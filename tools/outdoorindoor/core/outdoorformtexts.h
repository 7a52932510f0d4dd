// What the calculator window shows: the texts of its grids' cells, its fields and its chart,
// made from the model and the results with the user's decimal separator. The window puts
// them into its widgets and decides nothing itself.
#pragma once

#include "outdoorindoorcalculator.h"
#include "uitexts.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace sorvo {

// One grid row: the band cells (columns First..Last of the band window) and the total cell
// (empty where the row has none).
struct TOutdoorRowTexts {
    QStringList Bands;
    QString Total;
};

// The rows of the three grids. Row titles are separate (they follow the language).
struct TOutdoorFormTexts {
    QStringList BandLabels; // the incident grid's heading, columns First..Last
    TOutdoorRowTexts Incident;
    TOutdoorRowTexts MinusR;     // -R of the current element
    TOutdoorRowTexts MinusShape; // -ΔLfs (or the shielding) of the current element
    TOutdoorRowTexts TenLgArea;  // "-" while the element's area is not above 0
    TOutdoorRowTexts D2mnT;      // shown under standard 0 only
    TOutdoorRowTexts VolumeTerm; // -10 lg V + the level constant, as calculated
    TOutdoorRowTexts ReverberationTimes;
    TOutdoorRowTexts TenLgT;
    TOutdoorRowTexts ElementShare; // "-" in every cell while the area is not above 0
    TOutdoorRowTexts RoomLevel;
    QString Description;
    QString AreaText;   // in the unit system's area unit
    QString VolumeText; // in the unit system's volume unit
    bool ShowD2mnT = true;
};

TOutdoorFormTexts OutdoorFormTexts(const TOutdoorIndoorCalculator& calc, const TUnitSystem& units,
                                   char sep);

// An element's area in the unit system's area unit with every digit it has to fifteen
// significant ones, and `decimals` at least: 0.05 m2 is "0.05", not "0.1"; 9.5 m2 with none
// is "9.5", not "10"; 2.4*3.1 m2 is "7.44", and 0.35 ft2 "0.35" though a unit's factor or an
// expression leaves binary noise in its last digits.
QString OutdoorAreaText(double area, const TUnitSystem& units, int decimals, char sep);
// The room's volume in the unit system's volume unit, as the area: the value the calculation
// uses, with `decimals` at least (1.25 m3 is "1.25", not "1.3"; 50 m3 with one is "50.0").
QString OutdoorVolumeText(double volume, const TUnitSystem& units, int decimals, char sep);

// The row titles. Row 1 of the path grid depends on the standard; the volume row names the
// level constant with the decimal separator `sep`.
struct TOutdoorRowTitles {
    QString IncidentHeading; // column 0 of the incident grid's heading
    QString Incident;        // until the source dialog names a spectrum
    QString MinusR;
    QString MinusShape;
    QString TenLgArea;
    QString D2mnT;
    QString VolumeTerm;
    QString ReverberationTimes;
    QString TenLgT;
    QString ElementShare;
    QString RoomLevel;
    QString Total; // the total column's heading: "Overall dBA", or the criterion's name
};
TOutdoorRowTitles OutdoorRowTitles(const TUiTexts& texts, int standard, char sep);

// The heading of the total columns after the settings chose criterion 4..7 (these English
// words in every language).
QString CriterionTotalTitle(int noiseCriteria);

// The chart: the band labels at x = 0, 1, ...; the incident level, the room level and the
// shares of elements 1 to 5 in that order.
inline constexpr int kOutdoorSeriesCount = 7;
struct TOutdoorChartData {
    QStringList BandLabels;
    std::array<std::vector<double>, kOutdoorSeriesCount> Series; // empty when not plotted
    std::array<bool, kOutdoorSeriesCount> InLegend{};
    double AxisMaximum = 60;
};
TOutdoorChartData OutdoorChartData(const TOutdoorIndoorCalculator& calc);

// The left axis's top for the largest plotted value: 60, 80, 100, 120 or 140.
double OutdoorAxisMaximum(double largest);

} // namespace sorvo
