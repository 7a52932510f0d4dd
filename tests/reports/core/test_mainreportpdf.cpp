// The main report of whole constructions, from the program's state to a PDF: every kind of
// construction, leaks shown with and alone, A4 and Letter. The PDFs and their pictures stay
// under test-artefacts/reports/ of the build for a look; their text must hold the title,
// the job header, the rating and the bands of the calculation.
#include "appstatefixture.h"
#include "chartdata.h"
#include "inputcheck.h"
#include "mainresults.h"
#include "numformat.h"
#include "reportfixtures.h"
#include "reportpdf.h"
#include "sidepanelcore.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

struct TKindCase {
    const char* Name;
    int Tab;
    int Page;
    int Glazing;
    bool Leak;
    // Read only when Leak is true; without a leak the constructor below leaves the box alone.
    bool LeakOnly;
    TPaper Paper;
};

// The window's state with the construction of `k` calculated.
struct TCalculated {
    // Tests change Core.Inputs after construction and then call Input() again to see the effect.
    TCoreFixture Core;
    // Taken once, at the end of the constructor. Input() reads the other state anew on each call
    // but reuses this chart.
    TChartData Chart;
    // The order counts: tab, page and glazing are set before the click handler receives them, and
    // the leak is added to a construction that is already calculated. The checks are EXPECT
    // because the ASSERT macros return from the function, which a constructor doesn't allow; a
    // failed calculation is reported and the test runs on.
    explicit TCalculated(const TKindCase& k) {
        TMainInputs& in = Core.Inputs;
        in.TsPartitionType = k.Tab;
        in.PcConstruction = k.Page;
        in.TsGlazing = k.Glazing;
        TsPartitionTypeClick(in, Core.S().Settings, Core.S().Project, Core.S().Page, Core.Effects);
        EXPECT_TRUE(Core.Calc()) << k.Name;
        if (k.Leak) {
            SbSetLeakage1Click(in, Core.S().Settings, Core.S().Project, Core.S().Output,
                               Core.Effects);
            in.CBApertureleakonly = k.LeakOnly;
            // The second calculation brings the leak into the results.
            EXPECT_TRUE(Core.Calc()) << k.Name;
        }
        // HoldsTheCalculationsTexts looks for these values word for word, so a change here needs
        // the same change there.
        TJobInfo& job = Core.S().Project.ProjectJobInfo;
        job.JobName = "Riverside flats";
        job.JobNo = "J-2024";
        job.Initials = "F.V.";
        job.Notes[0] = "Party wall between flats 3 and 4";
        // Plotted after the last calculation, so that the chart and the printed results describe
        // the same construction.
        Chart = PlotResults(Core.S().Session, Core.S().Project, Core.S().Output, in);
    }
    TMainReportInput Input() const {
        TReportEnvironment env;
        // A fixed day keeps the printed date at "5 Mar 24" whenever the test runs.
        env.Today = QDate(2024, 3, 5);
        env.ProjectFileName = QStringLiteral("/projects/riverside.sxl");
        return MainReportInputOf(Core.Core->Session(), Core.Core->Doc(), Core.Core->Output(), Chart,
                                 env);
    }
};

// Returns what the tool wrote to standard output. A tool that can't be started, runs longer than
// 30 seconds or exits with a code other than 0 gives an empty string, the same as a tool that
// printed nothing.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF, words separated by single blanks.
QString PdfWords(const QString& pdf) {
    // -layout keeps the page's arrangement, so a band's centre and its value follow each other,
    // and "-" sends the text to standard output. As simplified() reduces every run of blanks to
    // one, searched texts with double blanks must be simplified too.
    return RunTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .simplified();
}

// Cuts ".pdf" off the path because pdftoppm adds the ending itself: main_facing.pdf gives
// main_facing.png. The result of the run is ignored, so a missing picture doesn't fail a test.
void KeepPicture(const QString& pdf) {
    QString png = pdf;
    png.chop(4);
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
             QStringLiteral("-singlefile"), pdf, png});
}

// The bands as the table shows them: centre then value, row by row.
void ExpectBands(const QString& words, const TMainResultsInput& r) {
    // Centre and value are both formatted without decimals. The searched row ends at the value,
    // since an octave value may follow it on the same line.
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        const QString row = FixedText(BandCentres[static_cast<size_t>(i)], 0, '.') +
                            QStringLiteral(" ") +
                            FixedText(r.ResultSpectrum[static_cast<size_t>(i)], 0, '.');
        EXPECT_TRUE(words.contains(row)) << row.toStdString();
    }
}

// Glazing stays on PagePanel1 and gets its number of panes from the third number, 0 to 2; the
// other partition types change the page instead. The initialisers are positional, so they must
// follow the field order of TKindCase.
const TKindCase kCases[] = {
    {"single_wall", PtWall, PagePanel1, 0, false, false, TPaper::A4},
    {"double_wall", PtWall, PageFrame1, 0, false, false, TPaper::A4},
    {"double_wall_letter", PtWall, PageFrame1, 0, false, false, TPaper::Letter},
    {"triple_wall", PtWall, PageFrame2, 0, false, false, TPaper::A4},
    {"single_glazing", PtGlazing, PagePanel1, 0, false, false, TPaper::A4},
    {"double_glazing", PtGlazing, PagePanel1, 1, false, false, TPaper::A4},
    {"triple_glazing", PtGlazing, PagePanel1, 2, false, false, TPaper::A4},
    {"double_ceiling", PtCeiling, PageFrame1, 0, false, false, TPaper::A4},
    {"triple_ceiling", PtCeiling, PageFrame2, 0, false, false, TPaper::A4},
    {"single_floor", PtFloor, PagePanel1, 0, false, false, TPaper::A4},
    {"double_floor", PtFloor, PageFrame1, 0, false, false, TPaper::A4},
    {"triple_floor", PtFloor, PageFrame2, 0, false, false, TPaper::A4},
    {"single_roof", PtRoof, PagePanel1, 0, false, false, TPaper::A4},
    {"double_roof", PtRoof, PageFrame1, 0, false, false, TPaper::Letter},
    {"facing", PtWall, PageFacing, 0, false, false, TPaper::A4},
    {"double_wall_leak", PtWall, PageFrame1, 0, true, false, TPaper::A4},
    {"double_wall_leak_only", PtWall, PageFrame1, 0, true, true, TPaper::A4},
};

} // namespace

class MainReportPdf : public ::testing::TestWithParam<TKindCase> {};

// Runs one construction through calculation, input, PDF and back to text. Most expected values
// come from the same state and input that were printed, so the test compares the page with the
// calculation and not with stored results.
TEST_P(MainReportPdf, HoldsTheCalculationsTexts) {
    ReportApp();
    const TKindCase& k = GetParam();
    TCalculated calc(k);
    const auto input = std::make_shared<const TMainReportInput>(calc.Input());
    TReportRequest request;
    request.Kind = PrintMainToPdf;
    request.Paper = k.Paper;
    request.Main = input;
    const QString pdf = ArtefactDir(QStringLiteral("reports")) +
                        QStringLiteral("/main_%1.pdf").arg(QLatin1String(k.Name));
    // An empty string means success; otherwise the return value is the error message.
    ASSERT_EQ(WriteReportPdf(pdf, request), QString());
    // The picture is made before the text checks, so a case that fails them still leaves one to
    // look at.
    KeepPicture(pdf);

    const QString words = PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext found no text";
    const TAppState& s = calc.Core.S();
    // The version is spelled out here and has to follow the one the report prints.
    EXPECT_TRUE(words.contains(s.ReportTexts.ReportTitle + QStringLiteral(" (v7.0.13)")));
    for (const char* text : {"Job Name:Riverside flats", "Job No.:J-2024", "Initials:F.V.",
                             "Date: 5 Mar 24", "riverside.sxl", "Party wall between flats 3 and 4"})
        EXPECT_TRUE(words.contains(QString::fromLatin1(text))) << text;
    // The rating line has two blanks after the name, as in "Rw  45 dB", while words holds single
    // blanks only.
    EXPECT_TRUE(words.contains(RatingLineText(input->Results).simplified()))
        << RatingLineText(input->Results).toStdString();
    ExpectBands(words, input->Results);
    // Comparing the two flags checks both directions: the mark must appear in the leak-only case
    // and be absent from the others.
    EXPECT_EQ(words.contains(QStringLiteral("Leak only")), k.LeakOnly);
    EXPECT_EQ(words.contains(s.Results.PanelSizeText.simplified()), !k.LeakOnly)
        << "the construction text, left out when the leak is shown alone";

    // pdfinfo puts the name of a known paper size in brackets after the measurements.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(
        info.contains(k.Paper == TPaper::A4 ? QStringLiteral("(A4)") : QStringLiteral("(letter)")))
        << info.toStdString();
}

// The name function makes the case readable in the test's name, for example double_wall_leak.
// GoogleTest requires these names to be unique and accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, MainReportPdf, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TKindCase>& info) {
                             return std::string(info.param.Name);
                         });

// LeakOnly needs both a leak that applies to the construction and at least one ticked box. The
// parts below take away the leak, swap the boxes, and use partition types without leaks.
TEST(MainReportInput, LeakOnlyFollowsTheCalculation) {
    ReportApp();
    // A box left ticked after the leak was switched off: the full construction's report.
    TCalculated ticked({"wall", PtWall, PageFrame1, 0, false, false, TPaper::A4});
    // The boxes are ticked without a new calculation; Input() reads them when it is called.
    ticked.Core.Inputs.CBApertureleakonly = true;
    ticked.Core.Inputs.CBSlitleakonly = true;
    const TMainReportInput off = ticked.Input();
    EXPECT_FALSE(off.Construction.LeakApplies);
    EXPECT_FALSE(off.LeakOnly);

    TCalculated leak({"wall", PtWall, PageFrame1, 0, true, true, TPaper::A4});
    EXPECT_TRUE(leak.Input().LeakOnly);
    // The constructor ticked the aperture box, so it is cleared to leave the slit box as the only
    // reason.
    leak.Core.Inputs.CBApertureleakonly = false;
    leak.Core.Inputs.CBSlitleakonly = true;
    EXPECT_TRUE(leak.Input().LeakOnly) << "either box";

    // Floors and roofs take no leak: no leak-only page, no leak symbol.
    for (int tab : {PtFloor, PtRoof}) {
        TCalculated floor({"floor", tab, PagePanel1, 0, true, true, TPaper::A4});
        const TMainReportInput in = floor.Input();
        // The project's own flag stays true for these types, so LeakApplies must depend on the
        // partition type as well and can't simply copy the flag.
        EXPECT_TRUE(floor.Core.S().Project.PartitionHasLeaks);
        EXPECT_FALSE(in.Construction.LeakApplies) << tab;
        EXPECT_FALSE(in.LeakOnly) << tab;
    }
}

// The case has a leak that is not shown alone, so the construction's texts and the leak's texts
// are both filled in.
TEST(MainReportInput, ValuesTheWindowShowsComeFromTheConstruction) {
    ReportApp();
    TCalculated calc({"wall", PtWall, PageFrame1, 0, true, false, TPaper::A4});
    const TMainReportInput in = calc.Input();
    const TAppState& s = calc.Core.S();
    EXPECT_EQ(in.Construction.Layout, LayoutDoubleWall);
    EXPECT_EQ(in.Header.ConstructionLayout, LayoutDoubleWall);
    // The environment holds a full path, /projects/riverside.sxl, and the header keeps only the
    // file name.
    EXPECT_EQ(in.Header.ProjectFileName, QStringLiteral("riverside.sxl"));
    EXPECT_EQ(in.Header.DateText, QStringLiteral("5 Mar 24"));
    EXPECT_EQ(in.Results.ResultSymbol, QStringLiteral("R"));
    // RgFrameType is the index of the chosen item, so the lookup needs a valid selection.
    EXPECT_EQ(in.Text.WallFrameText1,
              calc.Core.Inputs.RgFrameTypeItems[static_cast<size_t>(calc.Core.Inputs.RgFrameType)]);
    EXPECT_EQ(in.Leak.ApertureCaption, QStringLiteral("Aperture"));
    EXPECT_EQ(in.Leak.ApertureRadius, calc.Core.Inputs.apertureradiusedit);
    EXPECT_EQ(in.Leak.Mass1Label, QStringLiteral("Mass side 1"));
    EXPECT_EQ(in.Construction.FrameAirgap, s.Calc.FloorAirGap);
    EXPECT_EQ(in.Text.PanelSizeText, s.Results.PanelSizeText);
}

TEST(MainReportPdfFile, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
    ReportApp();
    TReportRequest request;
    // Kind stays at its default, which prints the main report, so only the missing folder can make
    // this write fail.
    request.Main = std::make_shared<const TMainReportInput>(EnglishInput());
    const QString missing = QStringLiteral("/nonexistent-folder/report.pdf");
    const QString error = WriteReportPdf(missing, request);
    EXPECT_TRUE(error.contains(QStringLiteral("report.pdf"))) << error.toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous report");
    // Closing flushes the bytes to disk before the writer runs, and lets the same object be opened
    // again for reading.
    old.close();
    request.Kind = 10; // no report of this kind
    EXPECT_FALSE(WriteReportPdf(path, request).isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The refusal must leave the existing file's bytes untouched, so the writer can't empty the
    // target before it knows there is a page.
    EXPECT_EQ(old.readAll(), QByteArray("previous report"));
}

// The text a reader copies from the PDF is the text printed. Before, a glyph the font gives to
// a radical as well as to its ideograph read as the radical (⼯ U+2F2F for 工, ⽇ U+2F47 for
// 日), and the full-width solidus as the division slash.
TEST(MainReportPdfFile, ChineseTextsAreEmbeddedAndReadBackAsPrinted) {
    ReportApp();
    TMainReportInput in = EnglishInput();
    in.Header.Texts.JobNameLabel = QStringLiteral("工作名稱");
    in.Header.Texts.DateLabel = QStringLiteral("日期");
    // The report itself puts the colon between label and name, without a blank; that is why the
    // expected text below joins the two with ":".
    in.Header.Job.JobName = "台北住宅隔音／長期";
    TReportRequest request;
    request.Main = std::make_shared<const TMainReportInput>(in);
    const QString pdf =
        ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/main_chinese_header.pdf");
    ASSERT_EQ(WriteReportPdf(pdf, request), QString());
    const QString words = PdfWords(pdf);
    for (const QString& printed :
         {QStringLiteral("工作名稱:台北住宅隔音／長期"), QStringLiteral("日期")})
        EXPECT_TRUE(words.contains(printed)) << printed.toStdString() << "\n"
                                             << words.toStdString();
    // Goes through whole code points of the full text, not just the two searched phrases. The
    // range spans the CJK Radicals Supplement and the Kangxi Radicals, so U+2F2F is caught and 工,
    // U+5DE5, passes.
    for (const char32_t c : words.toUcs4())
        EXPECT_FALSE(c >= 0x2E80 && c <= 0x2FDF)
            << "a radical: U+" << std::hex << static_cast<unsigned>(c);
    // A subset font carries a prefix before its name, hence the search for a part of the line.
    EXPECT_TRUE(RunTool(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("NotoSansCJK")));
}
