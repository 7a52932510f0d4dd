/*
 * Turns the calculator's state into cell texts, panel texts and chart points, without changing the
 * calculator. GridView, RatingPanelView and ChartView each build their view anew, and all three
 * look at HasResult, the entry mode and the ratings kind to decide what may be shown. The grid
 * first fills its cells and then blanks or dashes out those that do not apply, so the order of its
 * steps matters. The ratings kind is read from the data and not from the standard, which keeps
 * names and numbers of one calculation together.
 */
#include "compositeview.h"

#include "compositeclipboard.h"
#include "numeric.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

constexpr const char* kNoValue = "-";

// A value rounded to an integer, halves to even; a value too large for that keeps its
// general form rather than failing the refresh.
std::string RoundedText(double v, char sep) {
    // Halves go to the even neighbour: 44.5 shows 44 and 45.5 shows 46. NaN fails this comparison
    // as well and takes the general form.
    if (std::fabs(v) < 1e15) return FormatInt(RoundHalfEven(v));
    return FormatGeneral(v, 15, sep);
}

bool IsAstm(const TCompositeTLData& d) {
    return d.CompositeRatingKind == CompositeRatingASTM;
}

std::string SecondRatingCell(const TCompositeTLData& d, size_t k) {
    if (IsAstm(d)) return FormatInt(d.SecondRating[k]);
    // ISO shows two numbers in one cell, such as "-1;-5", matching the heading "C;Ctr".
    return FormatInt(d.SecondRating[k]) + ";" + FormatInt(d.CtrRating[k]);
}

// Value and rating cells of entry k (a line or the composite) from column 1 on.
void FillEntry(std::vector<std::string>& row, const TCompositeTLData& d, int grid, int k,
               double area, bool totals, char sep) {
    // The row must already have the grid's full column count, since cells are assigned by index up
    // to 10 or 24.
    const size_t i = static_cast<size_t>(k);
    row[kAreaColumn] = AreaText(area, sep);
    if (grid == GridOctave) {
        // The rating arrays have an entry 14 for the composite but the spectrum arrays end at 13,
        // so the composite's spectrum has to be picked apart before indexing.
        const OctSpectrum& o = k == kCompositeIndex ? d.CompositeOctaveTL : d.OctaveTL[i];
        for (int c = kFirstValueColumn; c <= kLastCompositeOctave; ++c)
            row[static_cast<size_t>(c)] = RoundedText(o[static_cast<size_t>(c)], sep);
        // Columns 9 and 10 follow the octaves in columns 2 to 8. There are octave ratings for ISO
        // only, so ASTM shows dashes.
        row[9] = IsAstm(d) ? kNoValue : FormatInt(d.OctaveRw[i]);
        row[10] = IsAstm(d) ? kNoValue : FormatInt(d.OctaveC[i]) + ";" + FormatInt(d.OctaveCtr[i]);
        return;
    }
    const spectrum& s = k == kCompositeIndex ? d.CompositeThirdOctaveTL : d.ThirdOctaveTL[i];
    // A column shows the band two entries further on: column 10 holds band 12. GridView labels the
    // headings with the same shift.
    for (int c = kFirstValueColumn; c <= kLastShownBand - 2; ++c) {
        const double v = s[static_cast<size_t>(c + 2)];
        // A line shows its value as typed to three digits, the total its rounded value.
        row[static_cast<size_t>(c)] = totals ? RoundedText(v, sep) : FormatFixed(v, 3, 0, sep);
    }
    row[23] = FormatInt(d.MainRating[i]);
    row[24] = SecondRatingCell(d, i);
}

double AxisMaximum(double highest, bool autoscale) {
    // Without autoscale the axis stays at 80, whatever the curves reach.
    if (!autoscale) return 80;
    // Beyond the steps the axis still shows the whole curve.
    if (highest > 120) return std::ceil(highest / 20) * 20;
    // The comparisons are strict, so a highest value of exactly 100 keeps the axis at 100 while
    // 100.5 moves it to 120. Above 120 it goes up in twenties: 130 gives 140.
    if (highest > 100) return 120;
    if (highest > 80) return 100;
    if (highest > 60) return 80;
    return 60;
}

} // namespace

std::string MainRatingName(const TCompositeTLData& data) {
    return IsAstm(data) ? "STC" : "Rw";
}

std::string SecondRatingHeading(const TCompositeTLData& data) {
    return IsAstm(data) ? "OITC" : "C;Ctr";
}

std::string FreqRangeText(int range, int page) {
    // Both tables are indexed by the same range number: 4 gives " 50-2500" for one-third octaves
    // and " 63-2000" for octaves. The leading blank keeps the texts equally long.
    static constexpr std::array<const char*, 5> kThirds = {"100-3150", " 50-5000", " 50-3150",
                                                           "100-5000", " 50-2500"};
    static constexpr std::array<const char*, 5> kOctaves = {"125-2000", " 63-4000", " 63-2000",
                                                            "125-4000", " 63-2000"};
    // A range outside the tables gives an empty text instead of reading past them.
    if (range < 0 || range >= static_cast<int>(kThirds.size())) return {};
    return page == PageOctaves ? kOctaves[static_cast<size_t>(range)]
                               : kThirds[static_cast<size_t>(range)];
}

std::string AreaText(double area, char sep) {
    return FormatShortest15(area, 1, sep);
}

TCompositeGridView GridView(const TCompositeCalculator& calc, int grid, char sep,
                            const TCompositeGridLabels& labels) {
    const TCompositeTLData& d = calc.Data();
    const TCompositeTLLineInfo& l = calc.Lines();
    const size_t columns = static_cast<size_t>(GridColumnCount(grid));
    TCompositeGridView v;
    v.Headings.assign(columns, std::string());
    v.Headings[kNameColumn] = labels.Element;
    v.Headings[kAreaColumn] = labels.Area;
    if (grid == GridOctave) {
        for (int c = kFirstValueColumn; c <= kLastCompositeOctave; ++c)
            v.Headings[static_cast<size_t>(c)] = OctaveLabels[static_cast<size_t>(c)];
    } else {
        for (int c = kFirstValueColumn; c <= kLastShownBand - 2; ++c)
            v.Headings[static_cast<size_t>(c)] = std::string(BandLabel(c + 2));
    }
    // The ratings take the last two columns in either grid, hence the count from the end.
    v.Headings[columns - 2] = MainRatingName(d);
    v.Headings[columns - 1] = SecondRatingHeading(d);

    for (int i = 0; i < kCompositeLines; ++i) {
        std::vector<std::string>& row = v.Cells[static_cast<size_t>(i)];
        row.assign(columns, std::string());
        row[kNameColumn] = l.Names[static_cast<size_t>(i)].str();
        // An unused line shows its name only; its other cells stay empty.
        if (l.LineUsed[static_cast<size_t>(i)])
            FillEntry(row, d, grid, i, d.Areas[static_cast<size_t>(i)], false, sep);
    }
    v.Totals.assign(columns, std::string());
    v.Totals[kNameColumn] = labels.Total;
    FillEntry(v.Totals, d, grid, kCompositeIndex, d.TotalArea, true, sep);
    if (!calc.HasResult()) {
        // A calculation that failed: the lines show what they hold, nothing shows the
        // totals or ratings of what they held before.
        for (auto& row : v.Cells)
            for (size_t c = columns - 2; c < columns; ++c) row[c].clear();
        for (size_t c = kAreaColumn; c < columns; ++c) v.Totals[c].clear();
    }

    // Comes after the clearing above, so in octave entry this grid shows dashes in its value and
    // rating columns even when the calculation failed. Names and areas of the lines stay visible.
    if (grid == GridThirdOctave && d.EntryMode == EntryOctaves) {
        v.Enabled = false;
        for (auto& row : v.Cells)
            for (size_t c = kFirstValueColumn; c < columns; ++c) row[c] = kNoValue;
        for (size_t c = kFirstValueColumn; c < columns; ++c) v.Totals[c] = kNoValue;
    }
    return v;
}

TRatingPanelView RatingPanelView(const TCompositeCalculator& calc, int page) {
    const TCompositeTLData& d = calc.Data();
    const std::string main = MainRatingName(d);
    const std::string& second = calc.Lines().SecondRatingName;
    const size_t k = kCompositeIndex;
    const int range = calc.Standard().ISOcorrectionsFreqRange;
    TRatingPanelView v;
    // Without a result the panel keeps the names of the ratings but gives no numbers.
    if (!calc.HasResult()) {
        v.Main = main + " ";
        v.Second = second;
        return v;
    }
    // The octave ratings do not depend on the entry mode, because the octaves are either typed or
    // derived.
    if (page == PageOctaves && !IsAstm(d)) {
        v.Main = main + " " + FormatInt(d.OctaveRw[k]);
        v.Second = second + " " + FormatInt(d.OctaveC[k]);
        v.Ctr = "Ctr " + FormatInt(d.OctaveCtr[k]);
        v.FreqRange = FreqRangeText(range, page);
    } else if (page == PageOctaves || d.EntryMode == EntryOctaves) {
        // Reached by ASTM on the octave page, which has no octave ratings, and by octave entry on
        // the other page, where no one-third octaves were entered.
        v.Main = main + " -";
        v.Second = second + " -";
    } else {
        v.Main = main + " " + FormatInt(d.MainRating[k]);
        v.Second = second + " " + FormatInt(d.SecondRating[k]);
        if (!IsAstm(d)) {
            v.Ctr = "Ctr " + FormatInt(d.CtrRating[k]);
            v.FreqRange = FreqRangeText(range, page);
        }
    }
    return v;
}

TCompositeChartView ChartView(const TCompositeCalculator& calc, int page, bool autoscale,
                              const std::string& compositeTitle) {
    const TCompositeTLData& d = calc.Data();
    const TCompositeTLLineInfo& l = calc.Lines();
    TCompositeChartView v;
    v.Shown = calc.HasResult();
    v.IsoAxisTitle = !IsAstm(d);
    v.Composite.Title = compositeTitle;
    v.Composite.InLegend = true;
    const bool octaveEntry = d.EntryMode == EntryOctaves;
    static constexpr std::array<const char*, kCompositeOctaves> kOctaveLabels = {
        "63", "125", "250", "500", "1000", "2000", "4000"};

    // Only the bands a line holds: the grid's 50 Hz to 5 kHz, and none in octave entry,
    // where the one-third octaves are not entered.
    const auto thirdPoints = [octaveEntry](const spectrum& s) {
        std::vector<std::pair<double, double>> p;
        if (octaveEntry) return p;
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            p.emplace_back(b - kFirstShownBand + 1, s[static_cast<size_t>(b)]);
        return p;
    };
    const auto octavePoints = [](const OctSpectrum& o) {
        std::vector<std::pair<double, double>> p;
        // Position 1 is entry 2, 63 Hz, and position 7 is entry 8, 4 kHz.
        for (int x = 1; x <= kCompositeOctaves; ++x)
            p.emplace_back(x, o[static_cast<size_t>(kFirstCompositeOctave + x - 1)]);
        return p;
    };
    if (page == PageOctaves) {
        v.BottomMax = kCompositeOctaves;
        v.Composite.Points = octavePoints(d.CompositeOctaveTL);
        for (int x = 1; x <= kCompositeOctaves; ++x)
            v.FrequencyLabels.emplace_back(x, kOctaveLabels[static_cast<size_t>(x - 1)]);
    } else {
        // The 21 positions are the one-third octaves from 50 Hz to 5 kHz.
        v.BottomMax = 21;
        v.Composite.Points = thirdPoints(d.CompositeThirdOctaveTL);
        // Each octave label sits on its middle band, three positions apart: 63 Hz at 2, 125 Hz at
        // 5, 4000 Hz at 20.
        for (int k = 0; k < kCompositeOctaves; ++k)
            v.FrequencyLabels.emplace_back(2 + 3 * k, kOctaveLabels[static_cast<size_t>(k)]);
    }
    for (int i = 0; i < kCompositeLines; ++i) {
        TCompositeSeriesView& e = v.Elements[static_cast<size_t>(i)];
        e.Title = l.Names[static_cast<size_t>(i)].str();
        // A line that is not plotted keeps its title but has no points, so it does not affect the
        // axis either.
        if (!l.PlotElements || !l.LineUsed[static_cast<size_t>(i)]) continue;
        e.Points = page == PageOctaves ? octavePoints(d.OctaveTL[static_cast<size_t>(i)])
                                       : thirdPoints(d.ThirdOctaveTL[static_cast<size_t>(i)]);
        // A used line with area 0 still gets its curve but no legend entry.
        e.InLegend = d.Areas[static_cast<size_t>(i)] != 0;
    }
    double highest = 0;
    // Counts only points inside the visible frequency axis, so BottomMax has to be set before this
    // runs. Starting from 0, values below 0 never lower the result.
    const auto seen = [&highest, &v](const TCompositeSeriesView& s) {
        for (const auto& p : s.Points)
            if (p.first >= v.BottomMin && p.first <= v.BottomMax)
                highest = std::max(highest, p.second);
    };
    seen(v.Composite);
    for (const auto& e : v.Elements) seen(e);
    v.LeftMax = AxisMaximum(highest, autoscale);
    return v;
}

} // namespace sorvo
