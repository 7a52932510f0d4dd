/*
 * Turns the model and its results into the texts and chart series the window shows.
 * OutdoorFormTexts fills the grid rows for the current element and the room, OutdoorRowTitles
 * names them, and OutdoorChartData collects the plotted levels. They all walk the same band
 * window, so the first entry of each list belongs to column First and the entries line up with the
 * band labels. Levels are read as the last calculation left them; nothing is calculated anew
 * except the logarithmic terms of area, volume and time.
 */
#include "outdoorformtexts.h"
#include "uitexts_calculators.h"
#include "uitexts_shared.h"

#include "numeric.h"
#include "numtext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

// Four digits is the limit for calculated values; what the user enters goes through InputCells
// instead, which does not shorten it.
QString Fixed(double v, int decimals, char sep) {
    return QString::fromStdString(FormatFixed(v, 4, decimals, sep));
}

// Stands where a term has no value, since the logarithm of zero is not finite, and where an
// element has no share in the room level.
const QString kDash = QStringLiteral("-");

// The band cells of a spectrum field, at most four digits and `decimals` decimals.
QStringList BandCells(const spectrum& s, const TBandWindow& w, double factor, int decimals,
                      char sep) {
    QStringList cells;
    for (int c = w.First; c <= w.Last; ++c)
        cells << Fixed(factor * s[static_cast<size_t>(w.Slot(c))], decimals, sep);
    return cells;
}

// The band cells of a field the user enters: the value the calculation uses, every digit it
// has (to fifteen), at least `decimals` decimals.
QStringList InputCells(const spectrum& s, const TBandWindow& w, double factor, int decimals,
                       char sep) {
    // Rounding to fifteen digits drops binary noise before the shortest text is sought:
    // 0.30000000000000004 becomes 0.3. `decimals` is only a minimum, so with 0 a loss of 31.4
    // still shows its decimal.
    QStringList cells;
    for (int c = w.First; c <= w.Last; ++c)
        cells << QString::fromStdString(FormatShortest(
            RoundToDigits(factor * s[static_cast<size_t>(w.Slot(c))], 15), decimals, sep));
    return cells;
}

// For terms that do not depend on frequency, such as those of area and volume, so that each band
// column can be added up downwards.
QStringList SameCells(const TBandWindow& w, const QString& text) {
    QStringList cells;
    for (int c = w.First; c <= w.Last; ++c) cells << text;
    return cells;
}

} // namespace

// The calculation must have run on the present model first: the overall levels come from
// calc.Results, and the room level and element shares are spectra it writes into the model.
TOutdoorFormTexts OutdoorFormTexts(const TOutdoorIndoorCalculator& calc, const TUnitSystem& units,
                                   char sep) {
    const TOutdoorIndoorCalc& m = calc.Model;
    const TOutdoorIndoorResults& r = calc.Results;
    const TBandWindow w = calc.Window();
    const TFacadeElement& e = m.Facade[static_cast<size_t>(calc.CurrentElement)];
    const TSimpleRoom& room = m.TheRoom;
    TOutdoorFormTexts t;
    for (int c = w.First; c <= w.Last; ++c) t.BandLabels << BandColumnLabel(m.Bandwidth, c);
    // The input rows show what the calculation uses: a loss of 31.4 dB as -31.4, not -31.
    t.Incident = {InputCells(m.Lpinc, w, 1, 1, sep), Fixed(r.LpincOverall, 1, sep)};
    // The factor of -1 is undone by ApplyFormInput when a cell is edited. Total stays empty, as
    // the row has no overall value.
    t.MinusR.Bands = InputCells(e.R, w, -1, 0, sep);
    t.MinusShape.Bands = InputCells(e.FacadeShapeLevelDifference, w, -1, 0, sep);
    // 20 m2 gives 10 lg 20 = 13.0 in every band; an area of 0 gives the dash.
    t.TenLgArea.Bands = SameCells(w, e.Area > 0 ? Fixed(10 * std::log10(e.Area), 1, sep) : kDash);
    t.D2mnT.Bands = BandCells(r.D2mnT, w, 1, 1, sep);
    t.ShowD2mnT = m.Standard != StandardShielding;
    // The term the calculation adds, to the decimal of the other terms.
    t.VolumeTerm.Bands = SameCells(
        w, room.Volume > 0 ? Fixed(-10 * std::log10(room.Volume) + kOutdoorLevelConstant, 1, sep)
                           : kDash);
    t.ReverberationTimes.Bands = InputCells(room.ReverberationTimes, w, 1, 1, sep);
    // Unlike area and volume, the time differs from band to band, so each cell decides for itself:
    // 0.5 s gives -3.0, 1 s gives 0.0, and 0 s the dash.
    for (int c = w.First; c <= w.Last; ++c) {
        const double time = room.ReverberationTimes[static_cast<size_t>(w.Slot(c))];
        t.TenLgT.Bands << (time > 0 ? Fixed(10 * std::log10(time), 1, sep) : kDash);
    }
    // The same test as for the area term, so an element left out shows dashes in both rows, not a
    // level.
    if (e.Area > 0) {
        t.ElementShare = {BandCells(e.LprevElement, w, 1, 0, sep),
                          Fixed(r.LprevElementOverall, 1, sep)};
    } else {
        t.ElementShare = {SameCells(w, kDash), kDash};
    }
    t.RoomLevel = {BandCells(m.Lprev, w, 1, 0, sep), Fixed(r.LprevOverall, 1, sep)};
    t.Description = QString::fromStdString(e.Description);
    t.AreaText = OutdoorAreaText(e.Area, units, 1, sep);
    t.VolumeText = OutdoorVolumeText(room.Volume, units, 1, sep);
    return t;
}

QString OutdoorAreaText(double area, const TUnitSystem& units, int decimals, char sep) {
    // Every digit the area has, to fifteen: a unit's factor or an expression leaves binary
    // noise in the last ones (0.35 ft2 is held as 0.3499999999999999 ft2, 2.4*3.1 m2 as
    // 7.4399999999999995 m2), which the text drops.
    const double shown = area * units.MetreFactor * units.MetreFactor;
    return QString::fromStdString(FormatShortest15(shown, decimals, sep));
}

// The factor is for volumes already and is applied once, where the area needs the length factor
// squared.
QString OutdoorVolumeText(double volume, const TUnitSystem& units, int decimals, char sep) {
    const double shown = volume * units.VolumeFactor;
    return QString::fromStdString(FormatShortest15(shown, decimals, sep));
}

TOutdoorRowTitles OutdoorRowTitles(const TUiTexts& texts, int standard, char sep) {
    TOutdoorRowTitles t;
    t.IncidentHeading = texts.Calculators->TxtExteriorSoundPressureLevel;
    t.Incident = texts.Shared->TxtIncidentSoundLevelFreefield;
    t.MinusR = QStringLiteral("-") + texts.Calculators->TxtSoundTransmissionLoss;
    // The minus sign is added here because the shared text names the level difference itself,
    // without a sign.
    t.MinusShape = standard == StandardShielding
                       ? QCoreApplication::translate("TFmIndoorOutDoorCalc", "Shielding (dB)")
                       : QStringLiteral("-") + texts.Shared->TxtFacadeShapeLevelDiff;
    t.TenLgArea = QCoreApplication::translate("TFmIndoorOutDoorCalc", "+10 Log(A)");
    t.D2mnT = QCoreApplication::translate("TFmIndoorOutDoorCalc", "D2m,nT");
    // Takes the constant from the same place as the row's cells, so the title cannot differ from
    // the sum shown beneath it.
    t.VolumeTerm = QCoreApplication::translate("TFmIndoorOutDoorCalc", "-10 Log(V)+%1")
                       .arg(QString::fromStdString(FormatGeneral(kOutdoorLevelConstant, 4, sep)));
    t.ReverberationTimes = texts.Calculators->TxtReverberationTimesSecs;
    t.TenLgT = QCoreApplication::translate("TFmIndoorOutDoorCalc", "+10 Log(T)");
    t.ElementShare = texts.Shared->TxtElementSoundLevelContribution;
    t.RoomLevel = texts.Shared->TxtRoomSoundLevel;
    t.Total = texts.Shared->TxtOverallDBA;
    return t;
}

// The three named criteria are abbreviations and stay untranslated; any other number gets the dBA
// heading.
QString CriterionTotalTitle(int noiseCriteria) {
    switch (noiseCriteria) {
    case CriterionNC:
        return QStringLiteral("NC");
    case CriterionPNC:
        return QStringLiteral("PNC");
    case CriterionNR:
        return QStringLiteral("NR");
    default:
        return QCoreApplication::translate("Sorvo", "Overall dBA", "TxtOverallDBA");
    }
}

// The comparisons are strict, so a level of exactly 80 keeps the axis at 80 and 80.1 raises it to
// 100. Everything above 120 gets 140, and 60 is the least.
double OutdoorAxisMaximum(double largest) {
    if (largest > 120) return 140;
    if (largest > 100) return 120;
    if (largest > 80) return 100;
    if (largest > 60) return 80;
    return 60;
}

TOutdoorChartData OutdoorChartData(const TOutdoorIndoorCalculator& calc) {
    const TOutdoorIndoorCalc& m = calc.Model;
    const TBandWindow w = calc.Window();
    TOutdoorChartData d;
    // Copies only the slots inside the window, so the point at index i belongs to the label at
    // index i.
    auto bands = [&w](const spectrum& s) {
        std::vector<double> v;
        for (int c = w.First; c <= w.Last; ++c) v.push_back(s[static_cast<size_t>(w.Slot(c))]);
        return v;
    };
    for (int c = w.First; c <= w.Last; ++c) d.BandLabels << BandColumnLabel(m.Bandwidth, c);
    d.Series[0] = bands(m.Lpinc);
    d.Series[1] = bands(m.Lprev);
    d.InLegend[0] = d.InLegend[1] = true;
    // Series 0 and 1 are taken, so element e goes to series e + 2; five editable elements fill the
    // seven places exactly. Raising kEditableElementCount needs a larger kOutdoorSeriesCount.
    for (int e = 0; e < kEditableElementCount; ++e) {
        const TFacadeElement& element = m.Facade[static_cast<size_t>(e)];
        if (element.Area > 0) d.Series[static_cast<size_t>(e + 2)] = bands(element.LprevElement);
        d.InLegend[static_cast<size_t>(e + 2)] = element.Area != 0;
    }
    // Starts below any level, so the first plotted value replaces it. Empty series add nothing,
    // and negative levels alone still give an axis of 60.
    double largest = -1e300;
    for (const auto& series : d.Series)
        for (double v : series) largest = std::max(largest, v);
    d.AxisMaximum = OutdoorAxisMaximum(largest);
    return d;
}

} // namespace sorvo
