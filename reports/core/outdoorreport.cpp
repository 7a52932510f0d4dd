/*
 * Gathers a finished outdoor-to-indoor calculation into one input record and draws it as a single
 * page. OutdoorReportInputOf copies the model, results, texts, units and a ready chart out of the
 * calculator and the session, so drawing needs neither of them. DrawOutdoorReport then sets
 * header, title line, logo, chart and table at fixed heights in page units; only the room block
 * moves, down by one element block for each element position in use. The canvas keeps its font and
 * pen from one call to the next, so the order of the drawing steps matters.
 */
#include "outdoorreport.h"
#include "uitexts_reportpages.h"
#include "uitexts_shared.h"

#include "numtext.h"
#include "outdoorformtexts.h"
#include "pagefurniture.h"
#include "platforminfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <cmath>

namespace sorvo {

namespace {

// Clear of what stands above: the chart box ends at 674 and the file name line starts at 675.
constexpr int kTableTop = 775;
// The rule between the row labels and the bands, and the table's right-hand rule, from x.
constexpr int kLabelRule = 500;
// The area or volume of a constant row, in brackets after its label.
constexpr int kValueColumn = 350;
// Comes to 1835 from x: on A4 with x = 180 the rule stands at 2015 of 2100, on Letter with x = 240
// at 2075 of 2159.
constexpr int kTableRight = kOutdoorRightColumn + 135;
// Height of one element's four rows. The first element's start at 1100, 1150, 1200 and 1260, its
// closing rule is at 1325, and the second element starts at 1350.
constexpr int kElementBlock = 250;

// The chart's series colours (0xRRGGBB), as the calculator draws them.
constexpr std::array<unsigned, kOutdoorSeriesCount> kSeriesRgb = {
    0xC81E1E, 0x1414A0, 0x008C3C, 0xDC8200, 0x8200A0, 0x0096AA, 0x786428};

// The page colour holds red in the low byte and blue in the high one, so the outer bytes swap:
// 0xDC8200 becomes 0x0082DC.
TColour PageColourOfRgb(unsigned rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// 10 lg x; a value the calculation would have refused prints as "-".
bool Lg(double x, double& out) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative values. On refusal
    // out keeps its old value, which is why the callers set it to 0 first.
    if (!(x > 0) || !std::isfinite(x)) return false;
    out = 10.0 * std::log10(x);
    return true;
}

// Holds references to the canvas and the input, so it must not outlive them; DrawOutdoorReport
// uses it as a temporary. The row helpers share one band window and one column step, which keeps
// the numbers of all rows under one another.
class TTableDrawer {
public:
    // Three one-third-octave steps of 52 make one octave step of 156, so the octave labels keep
    // the same spacing for both bandwidths.
    TTableDrawer(TReportCanvas& c, const TOutdoorReportInput& in, int x)
        : c_(c), in_(in), x_(x), xr_(x + kOutdoorRightColumn),
          window_(BandWindowFor(in.Model.Bandwidth)),
          step_(in.Model.Bandwidth == BandwidthThirdOctave ? 52 : 156) {}

    // Works down the page: column headings, incident level, one block for each element with an
    // area, then the room block, whose heights all count from l. The vertical rules come last
    // because their length depends on l.
    void Draw() {
        const TUiTexts& t = in_.Texts;
        const TOutdoorIndoorCalc& m = in_.Model;
        c_.Pen.Width = 2;
        c_.Brush.Style = TBrushStyle::Clear;
        c_.Font.Size = 9;
        // The room is 890: from 750 to the rule before the overall column at 1650, less a gap of
        // 10.
        c_.TextOutFitted(x_ + 750, 800, t.ReportPages->TxtOctaveBandCentreFrequencyHz,
                         kOutdoorRightColumn - 50 - 750 - 10, 7);
        Rule(kTableTop);
        c_.Font.Size = 8;
        // Seven octave labels, 156 apart. With one-third octaves the extra 52 puts each label over
        // the middle one of its three columns.
        for (int i = 2; i <= 8; ++i) {
            const QString label = QString::fromLatin1(OctaveLabels[static_cast<size_t>(i)]);
            const int offset = in_.Model.Bandwidth == BandwidthThirdOctave ? 52 : 0;
            c_.TextOut(x_ + kOutdoorBandColumn + offset + (i - 2) * 156, 870, label);
        }
        Heading(875, QCoreApplication::translate("OutdoorReport", "Source"));
        for (int y : {850, 925, 1005}) Rule(y);
        Heading(1025, in_.PathHeading);
        Rule(1085);
        c_.Font.Size = 9;
        c_.TextOutFitted(xr_ - 50, 800, t.Shared->TxtOverallDBA,
                         kTableRight - (kOutdoorRightColumn - 50) - 10, 6);
        Overall(950, in_.Results.LpincOverall);
        SpectrumRow(t.Shared->TxtIncidentSoundLevelFreefield, 950, m.Lpinc, 1);

        // Starts at 1, not 0, so that a facade without any area still leaves one empty element
        // block above the room block.
        int shown = 1;
        for (int j = 1; j <= kEditableElementCount; ++j) {
            const TFacadeElement& e = m.Facade[static_cast<size_t>(j - 1)];
            if (!(e.Area > 0)) continue;
            shown = j;
            // The block's place follows the element's number, not the count of elements drawn.
            // With areas in elements 1 and 3 only, the blocks stand at 0 and 500, the second one
            // stays blank and the room block starts from 750.
            const int g = kElementBlock * (j - 1);
            // The factor -1 prints the loss as a negative term: a loss of 30 dB reads -30, as
            // something that lowers the level. The room volume term below is negated in the same
            // way.
            SpectrumRow(t.ReportPages->TxtElement + QStringLiteral(" ") + Text(FormatInt(j)) +
                            QStringLiteral(" ,") + Text(e.Description) + QStringLiteral(" STL"),
                        g + 1100, e.R, -1);
            SpectrumRow(QStringLiteral("    ") + t.Shared->TxtFacadeShapeLevelDiff, g + 1150,
                        e.FacadeShapeLevelDifference, 1);
            // The term is the same in every band: an area of 20 gives 10 lg 20 = 13.01, printed
            // without decimals.
            double k = 0;
            Lg(e.Area, k);
            ConstantRow(QStringLiteral("    ") + t.Shared->TxtArea2 + QStringLiteral(" (+10Log A)"),
                        g + 1200, k, true, AreaText(e.Area), in_.Units.AreaLabel);
            SpectrumRow(QStringLiteral("    ") + t.Shared->TxtElementSoundLevelContribution,
                        g + 1260, e.LprevElement, 1);
            // Slot 0 of the element's spectrum goes into the overall column; the band columns take
            // their slots from the window.
            Overall(g + 1260, e.LprevElement[0]);
            Rule(g + 1325);
        }

        // Base of the room block. Five elements give l = 1250, so the closing rule falls at 2700
        // and the line about elements 6 to 8 at 2720, still on a Letter page of 2794.
        const int l = kElementBlock * shown;
        const TSimpleRoom& room = m.TheRoom;
        double volumeTerm = 0;
        // Without a positive volume the flag is false and the row shows a dash in every band
        // instead of a misleading 0.
        const bool volume = Lg(room.Volume, volumeTerm);
        // Converted to the user's unit only to choose the decimals: 8.4 keeps one, 50 has none.
        // The level term itself uses the unconverted volume. A zero volume leaves out the
        // brackets, which gives the label the full width.
        const double shownVolume = room.Volume * in_.Units.VolumeFactor;
        ConstantRow(
            t.Shared->TxtRoomVolume + QStringLiteral(" (-10Log V)"), l + 1175, -volumeTerm, volume,
            shownVolume == 0 ? QString()
                             : OutdoorVolumeText(room.Volume, in_.Units, shownVolume < 9 ? 1 : 0,
                                                 in_.DecimalSeparator),
            in_.Units.VolumeLabel);
        // Times of a second or less keep their tenths: 0.5 s is not 1 s.
        SpectrumRow(t.ReportPages->TxtReveberationTime + QStringLiteral(" (s)"), l + 1225,
                    room.ReverberationTimes, 1, 1);
        RoomTermRow(l + 1275);
        ConstantRow(QCoreApplication::translate("OutdoorReport", "Equation Constant"), l + 1325, 11,
                    true, 0, {});
        SpectrumRow(t.Shared->TxtRoomSoundLevel, l + 1375, m.Lprev, 1);
        Overall(l + 1375, in_.Results.LprevOverall);
        Heading(l + 1100, t.ReportPages->TxtReceiver);
        Rule(l + 1165);
        Rule(l + 1450);

        Column(x_ - 25, kTableTop, l + 1450);
        Column(x_ + kTableRight, kTableTop, l + 1450);
        // The inner rules are broken where the "Path" and receiver headings cross the table, from
        // 1005 to 1085 and from l + 1075 to l + 1165. The first break's lower edge is the rule
        // under the heading, and l + 1075 is the closing rule of the last element block.
        for (int cx : {x_ + kLabelRule, xr_ - 50}) {
            Column(cx, 850, 1005);
            Column(cx, 1085, l + 1075);
            Column(cx, l + 1165, l + 1450);
        }

        // Elements 6 to 8 have no row of their own, but the room level includes them.
        bool hidden = false;
        // The index counts from 0, so the loop starts at element 6, the first one without rows. A
        // value in any one of them is enough for the line below the table.
        for (int j = kEditableElementCount; j < kFacadeElementCount; ++j)
            hidden = hidden || m.Facade[static_cast<size_t>(j)].Area != 0;
        if (hidden) {
            c_.Font.Size = 8;
            c_.TextOut(x_, l + 1470,
                       QCoreApplication::translate(
                           "OutdoorReport",
                           "Elements 6 to 8 carry area: the room sound level includes them."));
        }
    }

private:
    // Columns count from 1. With one-third octaves column 1 stands at 550 and column 4 at 706,
    // where an octave table has its column 2.
    int ColumnX(int column) const { return x_ + kOutdoorBandColumn + (column - 1) * step_; }

    void Rule(int y) {
        c_.MoveTo(x_ - 25, y);
        c_.LineTo(x_ + kTableRight, y);
    }
    void Column(int x, int top, int bottom) {
        c_.MoveTo(x, top);
        c_.LineTo(x, bottom);
    }
    // Bold is switched off again, but size 11 stays set; whatever writes next must choose its own
    // size.
    void Heading(int y, const QString& text) {
        c_.Font.Size = 11;
        c_.Font.Bold = true;
        c_.TextOut(x_, y, text);
        c_.Font.Bold = false;
    }
    // Goes back to size 8 for the band rows, whatever the size was before the call.
    void Overall(int y, double value) {
        c_.Font.Size = 11;
        c_.TextOut(xr_, y, Text(FormatFixed(value, 4, 0, in_.DecimalSeparator)));
        c_.Font.Size = 8;
    }
    // A row's label stays left of the rule before the bands, or of what the row writes beside it.
    void Label(int y, const QString& label, int room) {
        c_.Font.Size = 8;
        c_.TextOutFitted(x_, y, label, room - 10, 6);
    }
    // Prints f times each band's value. The column number only gives the place on the page;
    // window_.Slot turns it into the index in the spectrum, so values must not be read by column.
    void SpectrumRow(const QString& label, int y, const spectrum& values, double f,
                     int decimals = 0) {
        Label(y, label, kLabelRule);
        for (int col = window_.First; col <= window_.Last; ++col)
            c_.TextOut(ColumnX(col), y,
                       Text(FormatFixed(f * values[static_cast<size_t>(window_.Slot(col))], 14,
                                        decimals, in_.DecimalSeparator)));
    }
    // Each band is judged by itself: a reverberation time of 0.5 s gives -3.01, while a time of
    // zero prints a dash in its own column and leaves the others alone.
    void RoomTermRow(int y) {
        c_.Font.Size = 8;
        c_.TextOut(x_, y, QStringLiteral("RT (+10Log T)"));
        for (int col = window_.First; col <= window_.Last; ++col) {
            double term = 0;
            const bool ok = Lg(
                in_.Model.TheRoom.ReverberationTimes[static_cast<size_t>(window_.Slot(col))], term);
            c_.TextOut(ColumnX(col), y,
                       ok ? Text(FormatFixed(term, 14, 0, in_.DecimalSeparator))
                          : QStringLiteral("-"));
        }
    }
    // An area as the window shows it, at least one decimal below 9; empty for no area.
    QString AreaText(double area) const {
        if (area == 0) return {};
        // An area scales with the square of the length factor: at 3.28, an area of 0.5 shows as
        // about 5.4 and keeps a decimal, an area of 2 as about 21.5 and does not.
        const double shown = area * in_.Units.MetreFactor * in_.Units.MetreFactor;
        return OutdoorAreaText(area, in_.Units, std::fabs(shown) < 9 ? 1 : 0, in_.DecimalSeparator);
    }
    // The constant k in every band column, after the label and the shown value with its unit
    // in brackets (none when `display` is empty).
    void ConstantRow(const QString& label, int y, double k, bool valid, const QString& display,
                     const std::string& unit) {
        // With a value in brackets the label must end before 350; without one it may run up to the
        // rule at 500.
        Label(y, label, display.isEmpty() ? kLabelRule : kValueColumn);
        if (!display.isEmpty()) {
            // The value keeps its digits: a long one is set smaller before the rule.
            c_.TextOutFitted(x_ + kValueColumn, y,
                             QStringLiteral("[") + display + QStringLiteral(" ") +
                                 Text(unit).trimmed() + QStringLiteral("]"),
                             kLabelRule - kValueColumn - 10, 5);
        }
        const QString value =
            valid ? Text(FormatFixed(k, 14, 0, in_.DecimalSeparator)) : QStringLiteral("-");
        for (int col = window_.First; col <= window_.Last; ++col)
            c_.TextOut(ColumnX(col), y, value);
    }

    TReportCanvas& c_;
    const TOutdoorReportInput& in_;
    int x_;
    // Left edge of the overall column; the rule before it stands 50 further left.
    int xr_;
    TBandWindow window_;
    int step_;
};

// Fills the strip above the table. The title stops at the logo, the comments and initials stop
// before the chart at x + 1000, and the file name line has the page to itself.
void DrawOutdoorHeader(TReportCanvas& c, int x, const TOutdoorReportInput& in) {
    const int middle = x + kOutdoorBandColumn;
    c.Brush.Style = TBrushStyle::Clear;
    c.Font.Size = 8;
    // With any other standard the line is left out.
    if (in.Model.Standard == StandardFacadeShape)
        c.TextOut(x, 180, in.Texts.ReportPages->TxtAccordingTo + QStringLiteral("EN12354/3"));
    else if (in.Model.Standard == StandardShielding)
        c.TextOut(x, 180, in.Texts.ReportPages->TxtAccordingTo + QStringLiteral("ASTM E966"));
    // The title's room of 1383 is the logo's right edge at 1800 less the width of its box, 417; 10
    // more is the gap.
    c.Font.Size = 11;
    // Left of the logo, the comments and initials left of the chart.
    c.TextOutFitted(
        x, 235, QCoreApplication::translate("OutdoorReport", "Title :%1").arg(Text(in.Model.Title)),
        1383 - 10, 8);
    c.TextOut(x, 300, QCoreApplication::translate("OutdoorReport", "Comments :"));
    c.Font.Size = 8;
    // The page has room for five lines, at 365 to 505; further lines of the comment are not
    // printed, and missing ones are drawn as empty text.
    for (int i = 0; i < 5; ++i)
        c.TextOutFitted(x + 50, 365 + 35 * i, i < in.Comment.size() ? in.Comment[i] : QString(),
                        1000 - 10 - 50, 6);
    c.Font.Size = 11;
    const TReportTexts& r = in.ReportTexts;
    c.TextOut(x, 600, r.DateLabel + QStringLiteral(":  ") + in.DateText);
    c.TextOutFitted(middle, 600, r.InitialsLabel + QStringLiteral(":") + in.Initials,
                    x + 1000 - 10 - middle, 8);
    const QString fileLabel = r.FileNameLabel + QStringLiteral(":");
    c.TextOut(x, 665, fileLabel);
    // Must come before the change to size 8: the label was written in size 11 and AfterLabel
    // measures it in the font set at the moment.
    const int fileX = AfterLabel(c, x, fileLabel, 200);
    c.Font.Size = 8;
    c.TextOutFitted(fileX, 675, in.FileName, c.PageWidth() - 60 - fileX, 6);
    c.Font.Size = 11;
}

} // namespace

// Repeats the count by which TTableDrawer::Draw places the room block, so a change to either must
// be made in both. Areas in elements 1 and 3 give 750, no area at all gives 250.
int OutdoorRoomBlockOffset(const TOutdoorIndoorCalc& model) {
    int shown = 1;
    for (int j = 1; j <= kEditableElementCount; ++j)
        if (model.Facade[static_cast<size_t>(j - 1)].Area > 0) shown = j;
    return kElementBlock * shown;
}

TPageChart OutdoorPageChart(const TOutdoorIndoorCalculator& calc, const TUiTexts& texts) {
    const TOutdoorChartData data = OutdoorChartData(calc);
    std::array<QString, kOutdoorSeriesCount> titles = {
        QCoreApplication::translate("TFmIndoorOutDoorCalc", "Lp Incident"),
        QCoreApplication::translate("TFmIndoorOutDoorCalc", "Lp Total")};
    // The first two places belong to the incident and total levels, so element e stands at e + 2.
    // Titles, colours and chart data must keep this common order.
    for (int e = 0; e < kEditableElementCount; ++e)
        titles[static_cast<size_t>(e + 2)] =
            QCoreApplication::translate("TFmIndoorOutDoorCalc", "Lp Element") +
            Text(FormatInt(e + 1));
    TPageChart chart;
    for (int k = 0; k < kOutdoorSeriesCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        TPageChartSeries s;
        s.Title = titles[i];
        s.InLegend = data.InLegend[i];
        // Points are placed by band number, 0, 1, 2 and so on, not by frequency; the labels and
        // the axis limits below count the same way.
        for (size_t p = 0; p < data.Series[i].size(); ++p)
            s.Points.push_back({static_cast<double>(p), data.Series[i][p]});
        s.Style.Shape = TSeriesShape::LineWithPoints;
        s.Style.Marker = TSeriesMarker::Circle;
        s.Style.Colour = s.Style.Fill = PageColourOfRgb(kSeriesRgb[i]);
        s.Style.PenWidth = k < 2 ? 2 : 1;
        chart.Series.push_back(std::move(s));
    }
    chart.BottomAxisTitle = texts.Shared->TxtFrequencyHz;
    chart.LeftAxisTitle = QCoreApplication::translate("TFmIndoorOutDoorCalc", "Sound Level (dB)");
    chart.LeftAxisMin = 0;
    chart.LeftAxisMax = data.AxisMaximum;
    const int count = static_cast<int>(data.BandLabels.size());
    // Half a band of space on either side: 7 bands give -0.5 to 6.5. Without bands the range is
    // still -0.5 to 0.5, never reversed.
    chart.BottomAxisMin = -0.5;
    chart.BottomAxisMax = std::max(0, count - 1) + 0.5;
    // Every label of an octave chart; every third (the octave centres) of a one-third-octave one.
    const int every = count > 7 ? 3 : 1;
    // With 21 bands the labels fall on 1, 4, 7 and so on up to 19, the middle band of each octave.
    for (int p = count > 7 ? 1 : 0; p < count; p += every)
        chart.FrequencyLabels.push_back({static_cast<double>(p), data.BandLabels[p].trimmed()});
    return chart;
}

// Takes the results as they are and calculates nothing. The chart is built here too, so it belongs
// to the same state as the copied model and results.
TOutdoorReportInput OutdoorReportInputOf(const TOutdoorIndoorCalculator& calc,
                                         const TSession& session, const TJobInfo& job,
                                         const TReportEnvironment& env) {
    TOutdoorReportInput r;
    r.ReportTexts = session.ReportTexts;
    r.Texts = session.Texts;
    r.Title = session.Texts.ReportPages->TxtOutdoorToIndoorSoundTransmissionCalculation;
    r.UseCustomLogo = session.Settings.UseCustomLogo;
    r.ProgramFolder = env.ProgramFolder;
    r.DateText = ReportDateText(env.Today, session.Settings.LanguageIndex);
    r.Initials = QString::fromStdString(job.Initials.str());
    // The initials a project gets when the user's name is not known, in the user's language.
    if (r.Initials == QLatin1String(kUnknownUserName))
        r.Initials = QCoreApplication::translate("OutdoorReport", "Unknown");
    r.FileName = QFileInfo(env.ProjectFileName).fileName();
    // Only a carriage return with line feed parts the lines. Splitting an empty text would give
    // one empty line, so the next statement clears the list.
    r.Comment = Text(calc.Model.Comment).split(QStringLiteral("\r\n"));
    if (calc.Model.Comment.empty()) r.Comment.clear();
    r.PathHeading = QCoreApplication::translate("TFmIndoorOutDoorCalc", "Path");
    r.Model = calc.Model;
    r.Results = calc.Results;
    r.Units = session.Settings.Units;
    r.DecimalSeparator = session.Settings.DecimalSeparator;
    r.Chart = OutdoorPageChart(calc, session.Texts);
    return r;
}

// The font name is set once for everything that follows. The title line leaves the pen at 3, and
// the table sets its own width of 2.
void DrawOutdoorReport(TReportCanvas& c, const TOutdoorReportInput& in,
                       const TPageConstants& page) {
    const int x = page.X;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = 11;
    DrawOutdoorHeader(c, x, in);
    DrawTitleLine(c, x, in.Title, in.VersionText, in.ReleaseNumber);
    DrawLogo(c, x, LoadReportLogo(in.UseCustomLogo, in.ProgramFolder));
    // The box starts below the logo, which reaches down to 268 at most, and ends above the table's
    // top rule at 775.
    DrawPageChart(c, {x + 1000, 300, x + 1780, 674}, in.Chart);
    TTableDrawer(c, in, x).Draw();
}

} // namespace sorvo
