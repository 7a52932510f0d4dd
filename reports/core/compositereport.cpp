/*
 * Gathers the composite calculator's state into a self-contained input and draws it as one page in
 * fixed page units. CompositeReportInputOf copies data, names, page and chart, and
 * DrawCompositeReport then works from that copy and the page constants. The shown page picks the
 * rating box's figures and which of the two tables is drawn, while the octave summary comes on
 * either page. Font and pen are shared canvas state, so a drawing step sets what it needs and the
 * next one inherits what is left. Table rows are placed by CompositeRowY, and the letter lift
 * moves tables, frame and the chart's bottom edge up together.
 */
#include "compositereport.h"
#include "uitexts_reportpages.h"
#include "uitexts_shared.h"

#include "compositeclipboard.h"
#include "compositeview.h"
#include "drawinginput.h"
#include "numeric.h"
#include "numtext.h"
#include "pagefurniture.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <cmath>

namespace sorvo {

namespace {

// The top edge of the rating box, also handed to the page header as its lower limit.
constexpr int kBoxTop = 950;
// An area of the third-octave table stays left of the first band's column.
constexpr int kThirdsAreaRoom = 100 - 10;
const QString kNoValue = QStringLiteral("-");

// The composite curve and the element curves in the calculator's own colours (0xRRGGBB).
constexpr TColour kCompositeColour = 0x008000;
// Indexed by the line's own number and not by its place among the used lines, so a curve keeps its
// colour when other lines are switched off.
constexpr std::array<unsigned, kCompositeLines> kElementRgb = {
    0xC00000, 0x0000C0, 0x800080, 0x008080, 0x808000, 0xFF8000, 0x404040,
    0xFF00FF, 0x00A0FF, 0x800000, 0x000080, 0x80A000, 0xA06040, 0x8080FF,
};

// Swaps the red and blue bytes, as page colours hold red in the lowest byte: 0xFF8000 becomes
// 0x0080FF. kCompositeColour has neither red nor blue and so needs no conversion.
TColour PageColourOfRgb(unsigned rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

QString Int(long long v) {
    return QString::fromStdString(FormatInt(v));
}

// A band value rounded to whole decibels (halves to even, as the calculator shows them).
QString Rounded(double v) {
    return Int(RoundHalfEven(v));
}

QString Area(double area, char sep) {
    return QString::fromStdString(AreaText(area, sep));
}

// The C and Ctr range suffix of the rating box; range 0 (the rating's own range) has none.
QString RangeSuffix(int range, int page) {
    // Both tables are indexed by the range number. Ranges 2 and 4 differ in one-third octaves but
    // share 63-2000 in octaves, since the 2000 octave takes in the 2500 band. A number outside 0
    // to 4 gives an empty suffix.
    static constexpr std::array<const char*, 5> kThirds = {"", "50-5000", "50-3150", "100-5000",
                                                           "50-2500"};
    static constexpr std::array<const char*, 5> kOctaves = {"", "63-4000", "63-2000", "125-4000",
                                                            "63-2000"};
    if (range < 0 || range >= static_cast<int>(kThirds.size())) return {};
    return QString::fromLatin1(page == PageOctaves ? kOctaves[static_cast<size_t>(range)]
                                                   : kThirds[static_cast<size_t>(range)]);
}

void Box(TReportCanvas& c, int left, int top, int right, int bottom) {
    c.MoveTo(left, top);
    c.LineTo(right, top);
    c.LineTo(right, bottom);
    c.LineTo(left, bottom);
    c.LineTo(left, top);
}

void Rule(TReportCanvas& c, int x1, int y, int x2) {
    c.MoveTo(x1, y);
    c.LineTo(x2, y);
}

// Fills the box with either the ASTM pair or the ISO trio of ratings. The octave page reads the
// Octave members and the other page the main, second and Ctr ratings, at the composite's index. A
// page number that is neither of the two leaves just the frame.
void DrawRatingBox(TReportCanvas& c, int rx, const TCompositeReportInput& in) {
    const TCompositeTLData& d = in.Data;
    const size_t k = kCompositeIndex;
    const QString name = in.Header.RatingName;
    const bool astm = d.CompositeRatingKind == CompositeRatingASTM;
    // No rating where the page's spectrum was not entered: octaves on the octave page under
    // ASTM, one-third octaves in octave entry.
    const bool rated = in.Page == PageOctaves ? !astm : d.EntryMode != EntryOctaves;
    c.Font.Size = 11;
    c.Brush.Style = TBrushStyle::Clear;
    if (in.Page == PageThirdOctaves || in.Page == PageOctaves) {
        if (astm) {
            c.TextOut(rx, 970,
                      name + QStringLiteral("  ") +
                          (rated ? Int(d.MainRating[k]) + QStringLiteral(" dB") : kNoValue));
            c.TextOut(rx, 1070,
                      QStringLiteral("OITC ") + (rated ? Int(d.SecondRating[k]) : kNoValue));
        } else {
            const bool octaves = in.Page == PageOctaves;
            const QString range = RangeSuffix(in.FreqRange, in.Page);
            // The values move 100 units to the right when a range suffix has to fit between the
            // symbol and its figure.
            const int valueX = rx + (range.isEmpty() ? 75 : 175);
            const auto value = [rated](int v) {
                return QStringLiteral("  ") + (rated ? Int(v) + QStringLiteral(" dB") : kNoValue);
            };
            c.TextOut(rx, 970, name + value(octaves ? d.OctaveRw[k] : d.MainRating[k]));
            c.TextOut(rx, 1045, QStringLiteral("C"));
            // The suffix is a subscript: smaller and 25 units lower than its symbol. The size goes
            // back to 11 before the value is written, or the value would shrink too.
            c.Font.Size = 8;
            c.TextOut(rx + 30, 1070, range);
            c.Font.Size = 11;
            c.TextOut(valueX, 1045, value(octaves ? d.OctaveC[k] : d.SecondRating[k]));
            // "Ctr" as the calculator's window writes it, its range below after it.
            const QString ctr = QStringLiteral("Ctr");
            c.TextOut(rx, 1095, ctr);
            // Measured while the font is still 11, the size "Ctr" was drawn in. Measuring after
            // the change to 8 would give a narrower width and put the range over the letters.
            const int rangeX = rx + c.TextWidth(ctr) + 2;
            c.Font.Size = 8;
            c.TextOut(rangeX, 1120, range);
            c.Font.Size = 11;
            c.TextOut(valueX, 1095, value(octaves ? d.OctaveCtr[k] : d.CtrRating[k]));
        }
    }
    // The thick pen is for the frame alone; the width returns to 1 for whatever is drawn next.
    c.Pen.Width = 3;
    Box(c, rx - 10, kBoxTop, rx + 320, 1175);
    c.Pen.Width = 1;
}

void DrawOctaveSummary(TReportCanvas& c, int x, const TCompositeReportInput& in) {
    c.Pen.Width = 3;
    Box(c, x + 970, 1420, x + 1740, 1650);
    Rule(c, x + 970, 1530, x + 1740);
    c.Font.Size = 11;
    // The headings come in the user's language: each keeps to its room.
    c.TextOutFitted(x + 1050, 1430, in.Headings.Summary, 1740 - 1050 - 10, 7);
    c.Pen.Width = 1;
    // The box is 770 units wide, so six dividers 110 apart, from x + 1080 to x + 1630, make seven
    // equal cells.
    for (int i = 1; i <= 6; ++i) {
        c.MoveTo(x + 970 + 110 * i, 1530);
        c.LineTo(x + 970 + 110 * i, 1650);
    }
    for (int i = 0; i < kCompositeOctaves; ++i) {
        const size_t o = static_cast<size_t>(kFirstCompositeOctave + i);
        c.Font.Size = 8;
        c.TextOut(x + 1000 + 110 * i, 1490, QString::fromLatin1(OctaveLabels[o]));
        c.Font.Size = 11;
        c.TextOut(x + 1000 + 110 * i, 1550,
                  QString::fromStdString(
                      FormatFixed(in.Data.CompositeOctaveTL[o], 15, 0, in.DecimalSeparator)));
    }
}

// The area column's heading: whole where it fits at the smallest size, else its short form.
QString AreaHeading(TReportCanvas& c, const TCompositeReportInput& in, int room) {
    // Measures at size 6, the smallest size the heading may be fitted to, so the full word is
    // dropped just when shrinking could not save it. The font is put back afterwards because the
    // caller goes on drawing with it.
    const TPageFont font = c.Font;
    c.Font.Size = 6;
    const bool fits = c.TextWidth(in.Headings.Area) <= room;
    c.Font = font;
    return fits ? in.Headings.Area : in.Headings.NarrowArea;
}

// The lines used, in line order.
std::vector<int> UsedLines(const TCompositeReportInput& in) {
    std::vector<int> lines;
    for (int i = 0; i < kCompositeLines; ++i)
        if (in.LineUsed[static_cast<size_t>(i)]) lines.push_back(i);
    return lines;
}

// The octave columns stand at fixed page positions from 710, while the other columns move with x.
// The room for an area therefore shrinks as x grows: it comes to 350 - x.
void DrawOctaveTable(TReportCanvas& c, int x, const TPageConstants& page,
                     const TCompositeReportInput& in) {
    const int lift = page.LetterLift;
    // An area stays left of the first octave's column.
    const int areaRoom = 710 - 10 - (x + 350);
    const TCompositeTLData& d = in.Data;
    const bool iso = d.CompositeRatingKind == CompositeRatingISO;
    const std::vector<int> lines = UsedLines(in);
    const int n = static_cast<int>(lines.size());
    c.Font.Size = 8;
    c.TextOutFitted(x + 60, 1990 - lift, in.Headings.Element, 350 - 60 - 10, 6);
    c.TextOutFitted(x + 350, 1990 - lift, AreaHeading(c, in, areaRoom), areaRoom, 6);
    c.TextOutFitted(x + 620, 1960 - lift, in.Headings.Octaves, 1450 - 620 - 10, 6);
    c.TextOut(x + 1450, 2010 - lift, in.Header.RatingName);
    c.TextOut(x + 1600, 2010 - lift, iso ? QStringLiteral("C;Ctr") : QStringLiteral("OITC"));
    for (int i = 0; i < kCompositeOctaves; ++i)
        c.TextOut(
            710 + 130 * i, 2010 - lift,
            QString::fromLatin1(OctaveLabels[static_cast<size_t>(kFirstCompositeOctave + i)]));
    Rule(c, x + 480, 2000 - lift, x + 1700);
    Rule(c, x + 30, 2050 - lift, x + 1700);
    c.Pen.Width = 1;
    // Separates the elements from the composite's row, and the next rule closes the table. With
    // three lines used and no lift, this rule is at 2202, the composite's row at 2212 and the
    // closing rule at 2254.
    Rule(c, x + 20, RoundInt(48.0 * (n + 1) + 2010 - lift), x + 1700);
    Rule(c, x + 20, RoundInt(48.0 * (n + 2.3) + 2000 - lift), x + 1700);

    // Takes the octave ratings of one line or, with kCompositeIndex, of the composite. Without the
    // ISO ratings both cells show a dash.
    const auto ratings = [&](int y, size_t k) {
        c.TextOut(x + 1450, y, iso ? Int(d.OctaveRw[k]) : kNoValue);
        c.TextOut(x + 1600, y,
                  iso ? Int(d.OctaveC[k]) + QStringLiteral(";") + Int(d.OctaveCtr[k]) : kNoValue);
    };
    // Rows are counted from 1 because CompositeRowY starts there; y for row 0 would fall in the
    // heading.
    for (int row = 1; row <= n; ++row) {
        const size_t line = static_cast<size_t>(lines[static_cast<size_t>(row - 1)]);
        const int y = CompositeRowY(row, page);
        c.TextOutFitted(x + 50, y, in.Names[line], 290, 6);
        c.TextOutFitted(x + 350, y, Area(d.Areas[line], in.DecimalSeparator), areaRoom, 6);
        ratings(y, line);
        for (int i = 0; i < kCompositeOctaves; ++i)
            c.TextOut(710 + 130 * i, y + 1,
                      Rounded(d.OctaveTL[line][static_cast<size_t>(kFirstCompositeOctave + i)]));
    }
    // The row after the last used line belongs to the composite, so it moves up as fewer lines are
    // used.
    const int y = CompositeRowY(n + 1, page);
    for (int i = 0; i < kCompositeOctaves; ++i)
        c.TextOut(710 + 130 * i, y,
                  Rounded(d.CompositeOctaveTL[static_cast<size_t>(kFirstCompositeOctave + i)]));
    c.TextOutFitted(x + 350, y, Area(d.TotalArea, in.DecimalSeparator), areaRoom, 6);
    ratings(y, kCompositeIndex);
}

// Works like the octave table, but each column is relative to x. The bands are 63 units apart from
// x + 320, which leaves room for 21 of them before the rating column at x + 1643. The area heading
// and the area values start at different places but both end at x + 310.
void DrawThirdOctaveTable(TReportCanvas& c, int x, const TPageConstants& page,
                          const TCompositeReportInput& in) {
    const int lift = page.LetterLift;
    const TCompositeTLData& d = in.Data;
    const bool iso = d.CompositeRatingKind == CompositeRatingISO;
    // In octave entry the one-third octaves hold nothing: names and areas only.
    const bool values = d.EntryMode != EntryOctaves;
    const std::vector<int> lines = UsedLines(in);
    const int n = static_cast<int>(lines.size());
    // Both end bands are shown, hence the + 1.
    constexpr int kBands = kLastShownBand - kFirstShownBand + 1;
    c.Font.Size = 8;
    c.TextOutFitted(x + 20, 1990 - lift, in.Headings.Element, 200 - 20 - 10, 6);
    c.TextOutFitted(x + 200, 1990 - lift, AreaHeading(c, in, 320 - 200 - 10), 320 - 200 - 10, 6);
    c.TextOutFitted(x + 720, 1960 - lift, in.Headings.ThirdOctaves, 1643 - 720 - 10, 6);
    c.Font.Size = 7;
    c.TextOut(x + 1643, 2010 - lift, in.Header.RatingName);
    c.TextOut(x + 1710, 2010 - lift, iso ? QStringLiteral("C;Ctr") : QStringLiteral("OITC"));
    for (int i = 0; i < kBands; ++i)
        c.TextOut(
            x + 320 + 63 * i, 2010 - lift,
            QString::fromLatin1(BandLabel(kFirstShownBand + i).data(),
                                static_cast<qsizetype>(BandLabel(kFirstShownBand + i).size())));
    Rule(c, x + 300, 2000 - lift, x + 1790);
    Rule(c, x + 20, 2050 - lift, x + 1790);
    c.Pen.Width = 1;
    Rule(c, x + 20, RoundInt(48.0 * (n + 1)) - lift + 2010, x + 1790);
    Rule(c, x + 20, RoundInt(48.0 * (n + 2.3)) - lift + 2000, x + 1790);

    c.Font.Size = 8;
    // Writes one row of band values and ratings. `s` holds the bands and `k` the index of the
    // ratings, so the two must belong to the same line. The second rating is C under ISO and
    // joined by Ctr after a semicolon; otherwise it stands alone under the OITC heading.
    const auto entry = [&](int y, const spectrum& s, size_t k) {
        for (int i = 0; i < kBands; ++i)
            c.TextOut(x + 320 + 63 * i, y,
                      values ? Rounded(s[static_cast<size_t>(kFirstShownBand + i)]) : kNoValue);
        c.TextOut(x + 1643, y, values ? Int(d.MainRating[k]) : kNoValue);
        QString second = kNoValue;
        if (values)
            second = iso ? Int(d.SecondRating[k]) + QStringLiteral(";") + Int(d.CtrRating[k])
                         : Int(d.SecondRating[k]);
        c.TextOut(x + 1710, y, second);
    };
    for (int row = 1; row <= n; ++row) {
        const size_t line = static_cast<size_t>(lines[static_cast<size_t>(row - 1)]);
        const int y = CompositeRowY(row, page);
        c.TextOutFitted(x + 20, y, in.Names[line], 190, 6);
        c.TextOutFitted(x + 220, y, Area(d.Areas[line], in.DecimalSeparator), kThirdsAreaRoom, 6);
        entry(y, d.ThirdOctaveTL[line], line);
    }
    const int y = CompositeRowY(n + 1, page);
    c.TextOutFitted(x + 220, y, Area(d.TotalArea, in.DecimalSeparator), kThirdsAreaRoom, 6);
    entry(y, d.CompositeThirdOctaveTL, kCompositeIndex);
}

} // namespace

// The top is fixed and the bottom follows the lift, staying 50 units above the table frame, so a
// larger lift makes the chart lower in height.
TPageBox CompositeChartBox(const TPageConstants& page) {
    return {page.X - 20, 800, page.X + 730, 1900 - page.LetterLift};
}

// Rows are 48 units apart: with no lift, row 1 is at 2068 and row 4 at 2212. With fourteen lines
// used the closing rule of the table comes to 2782, just inside the frame's bottom at 2800, so a
// wider spacing would break out of it.
int CompositeRowY(int n, const TPageConstants& page) {
    return RoundInt(48.0 * n + 2020 - page.LetterLift);
}

// Turns the calculator's view into a page chart, keeping its points, legend flags, axis limits and
// frequency labels.
TPageChart CompositePageChart(const TCompositeCalculator& calc, int page, bool autoscale,
                              const QString& compositeTitle) {
    const TCompositeChartView v = ChartView(calc, page, autoscale, compositeTitle.toStdString());
    TPageChart chart;
    const auto series = [](const TCompositeSeriesView& s, const TChartSeriesStyle& style) {
        TPageChartSeries p;
        p.Title = QString::fromStdString(s.Title);
        p.InLegend = s.InLegend;
        for (const auto& [x, y] : s.Points) p.Points.push_back({x, y});
        p.Style = style;
        return p;
    };
    TChartSeriesStyle composite;
    composite.Shape = TSeriesShape::LineWithPoints;
    composite.Marker = TSeriesMarker::Circle;
    composite.Colour = composite.Fill = kCompositeColour;
    composite.PenWidth = 2;
    // Each line gets a series, used or not, so series i stays line i; what it plots and whether it
    // is in the legend come from the view.
    for (int i = 0; i < kCompositeLines; ++i) {
        TChartSeriesStyle element;
        element.Colour = PageColourOfRgb(kElementRgb[static_cast<size_t>(i)]);
        chart.Series.push_back(series(v.Elements[static_cast<size_t>(i)], element));
    }
    // The composite is drawn over the elements.
    chart.Series.push_back(series(v.Composite, composite));
    chart.LeftAxisTitle =
        v.IsoAxisTitle
            ? QCoreApplication::translate("TCompositeTLForm", "Sound Reduction Index(dB)")
            : QCoreApplication::translate("TCompositeTLForm", "Transmission Loss(dB)");
    chart.LeftAxisMin = v.LeftMin;
    chart.LeftAxisMax = v.LeftMax;
    // The axis is widened at both ends so that the end points stand clear of the chart's edges. A
    // minimum of 1 becomes 0.5 on the octave page and 0 on the other.
    chart.BottomAxisMin = v.BottomMin - (page == PageOctaves ? 0.5 : 1);
    chart.BottomAxisMax = v.BottomMax + (page == PageOctaves ? 0.5 : 1);
    for (const auto& [x, text] : v.FrequencyLabels)
        chart.FrequencyLabels.push_back({x, QString::fromStdString(text)});
    return chart;
}

TCompositeReportInput CompositeReportInputOf(const TCompositeCalculator& calc,
                                             const TSession& session, const TReportEnvironment& env,
                                             bool autoscale) {
    TCompositeReportInput r;
    const TCompositeTLData& d = calc.Data();
    TPageHeaderInput& h = r.Header;
    // The whole set of texts is copied first and the title replaced after it; in the other order
    // the copy would overwrite the title.
    h.Texts = session.ReportTexts;
    // The program's usual title; the composite's own heading stands lower on the page.
    h.Texts.ReportTitle = session.Texts.Shared->TxtSoundInsulationPrediction;
    h.Job = calc.Job();
    h.DateText = ReportDateText(env.Today, session.Settings.LanguageIndex);
    h.ProjectFileName = QFileInfo(env.ProjectFileName).fileName();
    h.ConstructionLayout = LayoutSingleWall; // the airborne margin
    h.RatingName = QString::fromStdString(MainRatingName(d));
    h.UseCustomLogo = session.Settings.UseCustomLogo;
    h.ProgramFolder = env.ProgramFolder;
    r.Heading = session.Texts.ReportPages->TxtCompositeTransmissionLossCalculation;
    r.Data = d;
    // Names are copied for unused lines too, keeping the index equal to the line number; LineUsed
    // decides what the tables show.
    for (int i = 0; i < kCompositeLines; ++i) {
        const size_t k = static_cast<size_t>(i);
        r.Names[k] = QString::fromStdString(calc.Lines().Names[k].str());
        r.LineUsed[k] = calc.Lines().LineUsed[k];
    }
    // The chart below is built for this same page, so that chart, rating box and table agree.
    r.Page = calc.ShownPage;
    r.FreqRange = calc.Standard().ISOcorrectionsFreqRange;
    r.Chart = CompositePageChart(calc, calc.ShownPage, autoscale,
                                 session.Texts.ReportPages->TxtCompositeTL);
    r.DecimalSeparator = session.Settings.DecimalSeparator;
    r.Headings.Element = session.Texts.ReportPages->TxtElement;
    r.Headings.Area = session.Texts.Shared->TxtArea2;
    r.Headings.NarrowArea = QCoreApplication::translate(
        "TCompositeReport", "Area",
        "a short area heading, for a column too narrow for the word: at most 8 characters");
    r.Headings.Octaves = session.Texts.ReportPages->TxtOctaveBandCentreFrequencyHz;
    r.Headings.ThirdOctaves =
        QCoreApplication::translate("TCompositeReport", "Third Octave Band Centre Frequency (Hz)");
    r.Headings.Summary =
        QCoreApplication::translate("TCompositeReport", "Composite TL per Frequency(Hz))");
    return r;
}

void DrawCompositeReport(TReportCanvas& c, const TCompositeReportInput& in,
                         const TPageConstants& page) {
    const int x = page.X;
    const int rx = x + kCompositeRightColumn;
    c.Font.Size = 14;
    // Left of the notes beside it.
    c.TextOutFitted(x, 760, in.Heading, kNotesColumn - 10, 10);
    DrawPageHeader(c, x, in.Header, rx - 10, kBoxTop);
    DrawRatingBox(c, rx, in);
    DrawOctaveSummary(c, x, in);
    // A page number that is neither of the two draws no table, but the frame and the chart still
    // follow.
    if (in.Page == PageOctaves)
        DrawOctaveTable(c, x, page, in);
    else if (in.Page == PageThirdOctaves)
        DrawThirdOctaveTable(c, x, page, in);
    // The parts before may leave another pen or text colour, so both are set afresh for the frame
    // and the chart.
    c.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
    c.Font.Colour = kPageBlack;
    Box(c, x, 1950 - page.LetterLift, x + 1810, 2800 - page.LetterLift);
    c.Font.Size = 11;
    DrawPageChart(c, CompositeChartBox(page), in.Chart);
}

} // namespace sorvo
