// Every report as a reader meets it in each of the seven languages: no text over another
// text, over the section drawing or over the page's frame, and none cut short by its clip.
// The main report is made from the program's state for the constructions that fill a page
// most (a wall with a leak, a 900 mm cavity, a triple floor, the leak alone, rain, impact,
// a single angle of incidence), with the longest job fields and notes, on A4 and Letter;
// the composite, outdoor-to-indoor and materials reports from their calculators and lists.
#include "appstatefixture.h"
#include "chartdata.h"
#include "compositeclipboard.h"
#include "compositereport.h"
#include "constructionedits.h"
#include "editorfiles.h"
#include "inputcheck.h"
#include "mainreport.h"
#include "materialsreport.h"
#include "outdoorreport.h"
#include "pagelayoutcheck.h"
#include "platforminfo.h"
#include "printroutine.h"
#include "reportfixtures.h"
#include "reportpdf.h"
#include "sidepanelcore.h"
#include "uitexts_shared.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Indexed by the program's language number, so the order must match the Language constants. The
// codes go into the names of the PDF files and of the tests.
const char* const kLanguageCodes[] = {"en", "fr", "de", "es", "sv", "pl", "zh_TW"};

// The longest job header the project keeps.
void FillJob(TJobInfo& job) {
    // Used both to fill the reports and, through UserTexts, to tell the layout check which texts
    // the user typed. Changing a field here changes both together.
    job.JobName = "Riverside flats Blk7";
    job.JobNo = "J-20247";
    job.Initials = "F.V. / K.M.V. / A.B.C.D";
    for (size_t i = 0; i < job.Notes.size(); ++i) {
        // Each note is padded past 120 characters and then cut to exactly 120. The opening "Note
        // line" also matters: the composite test recognises notes by it when it looks for
        // shortened texts.
        std::string note = "Note line " + std::to_string(i + 1) + ":";
        while (note.size() < 120) note += " words of a long note";
        job.Notes[i] = note.substr(0, 120);
    }
}

// The defaults leave a feature off or a field as the program set it: a null cavity is not typed
// in, and Glazing -1 keeps the current glazing. A case therefore names only what makes it
// different.
struct TMainCase {
    const char* Name;
    int Tab;
    int Page;
    bool Leak = false;
    bool LeakOnly = false;
    const char* Cavity = nullptr;  // the first cavity's field, mm
    const char* Cavity2 = nullptr; // the second cavity's field, mm
    double Absorber = 0;           // the cavities' absorber, m
    bool SingleAngle = false;
    bool Slit = false;
    int Glazing = -1;
    // The first pane of 234 kg/m3: bands bounded at 0 dB and their warning under the box.
    bool LightPane = false;
    // A facing 100 mm thick at 10^6 rayl/m: bands bounded at 150 dB and their warning.
    bool DenseFacing = false;
    // The leak a Mechel aperture 300 mm deep with a fill of 10^7 rayl/m: shown alone, bands
    // bounded at 300 dB and their warning.
    bool DenseLeak = false;
};

// The names go into the PDF file names as well as the failure messages, so two cases with one name
// would overwrite each other's file.
const TMainCase kMainCases[] = {
    {.Name = "wall_leak", .Tab = PtWall, .Page = PageFrame1, .Leak = true},
    {.Name = "wall_900mm_cavity_leak",
     .Tab = PtWall,
     .Page = PageFrame1,
     .Leak = true,
     .Cavity = "900"},
    {.Name = "wall_900mm_cavity_absorber",
     .Tab = PtWall,
     .Page = PageFrame1,
     .Leak = true,
     .Cavity = "900",
     .Absorber = 0.1},
    {.Name = "wall_leak_only", .Tab = PtWall, .Page = PageFrame1, .Leak = true, .LeakOnly = true},
    {.Name = "wall_slit_leak_only",
     .Tab = PtWall,
     .Page = PageFrame1,
     .Leak = true,
     .LeakOnly = true,
     .Slit = true},
    {.Name = "wall_single_angle", .Tab = PtWall, .Page = PagePanel1, .SingleAngle = true},
    {.Name = "triple_wall", .Tab = PtWall, .Page = PageFrame2},
    {.Name = "triple_wall_wide",
     .Tab = PtWall,
     .Page = PageFrame2,
     .Leak = true,
     .Cavity = "500",
     .Cavity2 = "400",
     .Absorber = 0.1},
    {.Name = "triple_glazing_leak",
     .Tab = PtGlazing,
     .Page = PagePanel1,
     .Leak = true,
     .Cavity = "200",
     .Cavity2 = "300",
     .Glazing = 2},
    {.Name = "triple_floor", .Tab = PtFloor, .Page = PageFrame2},
    {.Name = "triple_ceiling_leak", .Tab = PtCeiling, .Page = PageFrame2, .Leak = true},
    {.Name = "ceiling_900mm_leak",
     .Tab = PtCeiling,
     .Page = PageFrame1,
     .Leak = true,
     .Cavity = "900",
     .Absorber = 0.1},
    {.Name = "double_floor", .Tab = PtFloor, .Page = PageFrame1},
    {.Name = "double_roof", .Tab = PtRoof, .Page = PageFrame1},
    {.Name = "single_roof", .Tab = PtRoof, .Page = PagePanel1},
    {.Name = "light_pane_single_angle",
     .Tab = PtGlazing,
     .Page = PagePanel1,
     .SingleAngle = true,
     .Glazing = 0,
     .LightPane = true},
    {.Name = "wall_dense_facing_dense_leak_only",
     .Tab = PtWall,
     .Page = PageFrame1,
     .Leak = true,
     .LeakOnly = true,
     .DenseFacing = true,
     .DenseLeak = true},
};

// Takes a started program through the steps of a user: language, construction, cavities,
// calculation, then the leak and a second calculation. The report input is then read from the
// resulting state, so one page can serve several papers without calculating again.
struct TMainPage {
    TCoreFixture Core;
    TChartData Chart;

    TMainPage(int language, const TMainCase& k) {
        // Stored before Start, so that the program comes up in this language and its texts are
        // loaded for it.
        Core.Env.Store(keys::Language, language);
        Core.Start();
        TMainInputs& in = Core.Inputs;
        in.TsPartitionType = k.Tab;
        in.PcConstruction = k.Page;
        if (k.Glazing >= 0) in.TsGlazing = k.Glazing;
        // The handler works from the inputs it is given, so the tab, the page and the glazing must
        // be set before it is called.
        TsPartitionTypeClick(in, Core.S().Settings, Core.S().Project, Core.S().Page, Core.Effects);
        // Glazing and framed constructions keep the same cavity in different fields. The
        // conditional picks the field itself, and the text is assigned to whichever it picked.
        if (k.Cavity != nullptr) {
            const QString mm = QString::fromLatin1(k.Cavity);
            (k.Glazing >= 0 ? in.EdCavity2Airgap : in.EdFrame1Airgap) = mm;
        }
        // The second cavity follows the same rule, one field further on: Cavity3 for glazing and
        // Frame2 otherwise.
        if (k.Cavity2 != nullptr) {
            const QString mm = QString::fromLatin1(k.Cavity2);
            (k.Glazing >= 0 ? in.EdCavity3Airgap : in.EdFrame2Airgap) = mm;
        }
        if (k.Absorber > 0) {
            TAbsorptionEntry glassWool;
            glassWool.Description = "Glass wool 16 kg/m3";
            glassWool.Thickness = k.Absorber;
            glassWool.FlowResistivity = 8000;
            glassWool.Density = 16;
            glassWool.colour = 0x40C0F0;
            // Both cavities get the absorber, also in the cases that set a width for the first one
            // only.
            for (int cavity : {0, 1})
                ApplyCavityAbsorber(Core.Core->Doc(), Core.Core->Session(), cavity, glassWool,
                                    Core.Effects);
        }
        // This and the dense facing go straight into the project's records. They come after the
        // choice of construction and before the calculation, which has to see them.
        if (k.LightPane) Core.S().Project.LayerRecords[GlazingPane1].Density = 234;
        if (k.DenseFacing) {
            Core.S().Project.FacingRecord.Absorber.Thickness = 0.1;
            Core.S().Project.FacingRecord.Absorber.FlowResistivity = 1e6;
            in.CbFacingMaterial = true;
        }
        // The angle is set before the handler runs, because the handler receives the inputs as
        // they stand.
        if (k.SingleAngle) {
            in.RgSoundField = 1;
            in.SeIncidentAngle = 45;
            RgSoundFieldClick(in, Core.S().Project, Core.Effects);
        }
        // EXPECT rather than ASSERT, since a constructor cannot use GoogleTest's fatal checks. A
        // failed calculation is reported with the case's name and the page is still built.
        EXPECT_TRUE(Core.Calc()) << k.Name;
        // The leak is added to a construction that has already been calculated: the handler is
        // passed the Output as well as the inputs and the project.
        if (k.Leak) {
            SbSetLeakage1Click(in, Core.S().Settings, Core.S().Project, Core.S().Output,
                               Core.Effects);
            if (k.Slit) in.Leakpagecontrol = 1;
            // The model and the fill's resistivity go into the project, while the depth is typed
            // into its field as text in millimetres.
            if (k.DenseLeak) {
                TLeakageParameters& leak = Core.S().Project.LeakInputs;
                leak.ApertureModel = LeakModelMechel;
                leak.ApertureFill.Absorber.FlowResistivity = 1e7;
                in.aperturedepthedit = QStringLiteral("300");
            }
            // Both boxes are set, so the choice holds for an aperture and for a slit alike.
            in.CBApertureleakonly = k.LeakOnly;
            in.CBSlitleakonly = k.LeakOnly;
            // The second calculation brings the leak into the results; without it the report would
            // still show the construction as it was before the leak.
            EXPECT_TRUE(Core.Calc()) << k.Name;
        }
        FillJob(Core.S().Project.ProjectJobInfo);
        // Made last, so that the curves come from the final output and not from the calculation
        // without the leak.
        Chart = PlotResults(Core.S().Session, Core.S().Project, Core.S().Output, in);
    }

    // Each call builds a new input from the state and leaves the page unchanged, which is why it
    // can be const.
    TMainReportInput Input(const TMainCase& k) const {
        TReportEnvironment env;
        // The date test expects exactly this day, 28 December 2024, from the main report.
        // TLanguageCore::Env uses the same one, so change them together.
        env.Today = QDate(2024, 12, 28);
        env.ProjectFileName = QStringLiteral("/projects/Riverside flats block 7 party wall.sxl");
        TMainReportInput r = MainReportInputOf(Core.Core->Session(), Core.Core->Doc(),
                                               Core.Core->Output(), Chart, env);
        // Only the copy that goes to the report is altered here; the program's own leak inputs
        // keep their values.
        if (k.Slit) {
            // The seals and the fill print their lines only with the Mechel model.
            r.Leak.LeakType = LeakSlit;
            r.Leak.Model = LeakModelMechel;
            r.Leak.Sealed = true;
            r.Leak.PositionItem = 1;
        }
        return r;
    }
};

TRecordingCanvas Draw(const TReportRequest& request) {
    // The canvas must have the size of the requested paper, since the report places its contents
    // by that paper.
    TRecordingCanvas c(PaperWidth(request.Paper), PaperHeight(request.Paper));
    EXPECT_TRUE(DrawReport(c, request));
    return c;
}

// What the user typed onto the pages: the job header and the files' names, which their fields
// may cut to their room.
QStringList UserTexts() {
    // Taken from FillJob rather than typed again, so the list cannot drift from what the pages
    // show.
    TJobInfo job;
    FillJob(job);
    QStringList texts{QString::fromStdString(job.JobName), QString::fromStdString(job.JobNo),
                      QString::fromStdString(job.Initials)};
    for (const std::string& note : job.Notes) texts << QString::fromStdString(note);
    // These paths repeat the ones given to the reports below. A path changed there must be changed
    // here as well, or the check no longer knows it as the user's text.
    return texts << QStringLiteral("/projects/Riverside flats block 7 party wall.sxl")
                 << QStringLiteral("/jobs/Harbour offices east facade.cns")
                 << QStringLiteral("/jobs/Bedroom 2 second floor road side.soz");
}

// The limits follow the paper, so the rules must be made for the same paper as the canvas being
// checked.
TLayoutRules RulesOf(TPaper paper) {
    TLayoutRules rules;
    rules.PageWidth = PaperWidth(paper);
    rules.PageHeight = PaperHeight(paper);
    // This mark belongs above the section drawing, so it is exempt from the rule that no text
    // stands there.
    rules.OverSection << QStringLiteral("Leak only");
    rules.UserTexts = UserTexts();
    return rules;
}

// All faults of a page are listed in one message under the case's name. The check does not stop
// the test, so the remaining papers and cases are still examined.
void ExpectNoFaults(const TRecordingCanvas& c, TPaper paper, const std::string& what) {
    const QStringList faults = LayoutFaults(c, RulesOf(paper));
    EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join("\n  ").toStdString();
}

// A report of each kind for a look: test-artefacts/reports/layout_<language>_<name>.pdf.
void KeepPdf(int language, const QString& name, const TReportRequest& request) {
    const QString pdf =
        ArtefactDir(QStringLiteral("reports")) +
        QStringLiteral("/layout_%1_%2.pdf").arg(QLatin1String(kLanguageCodes[language]), name);
    // WriteReportPdf returns an empty string on success, so a failure shows its own text here.
    EXPECT_EQ(WriteReportPdf(pdf, request), QString());
}

} // namespace

// The parameter is the language number, from 0 to LanguageCount - 1.
class MainReportLayout : public ::testing::TestWithParam<int> {};

TEST_P(MainReportLayout, NoTextOverAnotherOrTheSection) {
    ReportApp();
    const int language = GetParam();
    for (const TMainCase& k : kMainCases) {
        // Built once for both papers, since the calculation does not depend on the paper.
        const TMainPage page(language, k);
        for (TPaper paper : {TPaper::A4, TPaper::Letter}) {
            TReportRequest request;
            request.Kind = PrintMainToPdf;
            request.Paper = paper;
            request.Main = std::make_shared<const TMainReportInput>(page.Input(k));
            ExpectNoFaults(Draw(request), paper,
                           std::string(k.Name) + (paper == TPaper::A4 ? " A4" : " Letter"));
            // A4 files are kept in every language, Letter files in English only. The layout check
            // above runs for all of them.
            if (paper == TPaper::A4 || language == LanguageEnglish)
                KeepPdf(language,
                        QLatin1String(k.Name) + (paper == TPaper::A4 ? QStringLiteral("_a4")
                                                                     : QStringLiteral("_letter")),
                        request);
        }
    }
}

// Bands bounded at 0 dB, at 150 dB with a dense facing, at 300 dB for a densely filled leak
// shown alone: the calculation's warning stands in red under the rating box, whole, in every
// language (the layout cases above check that it covers nothing; a warning of several bounds
// at once is cut to the box).
TEST(MainReportBoundedBands, TheWarningStandsUnderTheRatingBox) {
    ReportApp();
    // One case for each bound: 0 dB, 150 dB and 300 dB. They are kept apart so that each warning
    // names a single bound and fits the box without being cut.
    const TMainCase cases[] = {
        {.Name = "light_pane",
         .Tab = PtGlazing,
         .Page = PagePanel1,
         .Glazing = 0,
         .LightPane = true},
        {.Name = "dense_facing", .Tab = PtWall, .Page = PageFrame1, .DenseFacing = true},
        {.Name = "dense_leak_only",
         .Tab = PtWall,
         .Page = PageFrame1,
         .Leak = true,
         .LeakOnly = true,
         .DenseLeak = true}};
    // This test takes no parameter, so it goes through the languages itself.
    for (int language = 0; language < LanguageCount; ++language)
        for (const TMainCase& k : cases) {
            TMainPage page(language, k);
            // The expected text is the calculation's own warning, so a change of wording or
            // translation needs no change here.
            const QString warning = page.Core.S().Results.BoundedBandsWarning;
            // An empty warning would equal a page without red text, and the comparison below would
            // pass with nothing checked.
            ASSERT_FALSE(warning.isEmpty()) << kLanguageCodes[language];
            TReportRequest request;
            request.Kind = PrintMainToPdf;
            request.Main = std::make_shared<const TMainReportInput>(page.Input(k));
            const TRecordingCanvas c = Draw(request);
            // The pieces are joined in drawing order and compared with all blanks removed. The
            // place of the line breaks then makes no difference, while a missing or shortened
            // piece still fails.
            QStringList red;
            // The leak shown alone is marked in red above the section too.
            for (const TPageOp& op : c.Texts())
                if (op.Font.Colour == kPageRed && op.Text != QStringLiteral("Leak only"))
                    red << op.Text;
            // Lines break at blanks, or between characters in a script without them.
            EXPECT_EQ(red.join(QString()).remove(QLatin1Char(' ')).toStdString(),
                      QString(warning).remove(' ').toStdString())
                << kLanguageCodes[language];
        }
}

TEST(MainReportLeakText, TheKindOfLeakIsNamedInTheLanguage) {
    // Before, the kind was joined to an English word: "Ouverture leak", "Schlitz leak".
    ReportApp();
    // The texts are UTF-16 literals, so the accented and Polish letters do not depend on the
    // compiler's narrow character set.
    const struct {
        int Language;
        bool Slit;
        const char16_t* Text;
    } rows[] = {
        {LanguageEnglish, false, u"Aperture leak"},
        {LanguageEnglish, true, u"Slit leak"},
        {LanguageFrench, false, u"Fuite (Ouverture)"},
        {LanguageGerman, true, u"Leckage (Schlitz)"},
        {LanguagePolish, false, u"Nieszczelność (Otwór)"},
    };
    for (const auto& row : rows) {
        const TMainCase k{
            .Name = "wall_leak", .Tab = PtWall, .Page = PageFrame1, .Leak = true, .Slit = row.Slit};
        const TMainPage page(row.Language, k);
        TReportRequest request;
        request.Kind = PrintMainToPdf;
        request.Main = std::make_shared<const TMainReportInput>(page.Input(k));
        const TRecordingCanvas c = Draw(request);
        const QString text = QString::fromUtf16(row.Text);
        // Only the beginning is compared, so the line may go on after the kind of leak.
        EXPECT_NE(c.FindTextStarting(text), nullptr) << text.toStdString();
        // The remaining check looks for " leak" anywhere on the page, which the English report
        // rightly contains.
        if (row.Language == LanguageEnglish) continue;
        for (const TPageOp& op : c.Texts())
            EXPECT_FALSE(op.Text.contains(QStringLiteral(" leak"))) << op.Text.toStdString();
    }
}

// One run for each language, named by its code. The zh_TW code is shortened to zh because
// GoogleTest's test names should hold no underscore; the PDF files keep the full code.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, MainReportLayout, ::testing::Range(0, LanguageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kLanguageCodes[info.param]) == "zh_TW"
                                        ? std::string("zh")
                                        : std::string(kLanguageCodes[info.param]);
                         });

namespace {

// A started program in `language`, for the calculators' and the editor's reports.
struct TLanguageCore {
    TCoreFixture Core;
    explicit TLanguageCore(int language) {
        // As in TMainPage, the language is stored before the program starts.
        Core.Env.Store(keys::Language, language);
        Core.Start();
        // The outdoor layout test prints this job header. The composite test fills its own,
        // because that calculator keeps a job in its snapshot.
        FillJob(Core.S().Project.ProjectJobInfo);
    }
    // The reference points into Core, so the TLanguageCore must outlive everything that uses it.
    const TSession& Session() const { return Core.Core->Session(); }
    TReportEnvironment Env(const char* file) const {
        TReportEnvironment env;
        env.Today = QDate(2024, 12, 28);
        env.ProjectFileName = QString::fromLatin1(file);
        return env;
    }
};

} // namespace

class OtherReportsLayout : public ::testing::TestWithParam<int> {};

TEST_P(OtherReportsLayout, CompositeReport) {
    ReportApp();
    const TLanguageCore core(GetParam());
    // Four combinations in all: each standard with each of the two band tables.
    for (const bool astm : {false, true})
        for (const int page : {PageThirdOctaves, PageOctaves}) {
            TCompositeCalculator calc;
            calc.SetStandard({astm, 1});
            // A reference to the calculator's own data, so the lines set below go straight into
            // it.
            TCompositeSnapshot& s = calc.Edit();
            FillJob(s.Job);
            // Every line used, with names as long as the calculator keeps.
            const char* names[] = {"Window type A",  "Window type B",   "Entrance door",
                                   "Ventilator 1",   "Roller shutter",  "Masonry wall",
                                   "Glass curtain",  "Plant room vent", "Skylight north",
                                   "Skylight south", "Letter box",      "Garage door",
                                   "Air brick",      "Service hatch"};
            // Each line takes its name from the list above, so the list needs at least
            // kCompositeLines entries.
            for (int i = 0; i < kCompositeLines; ++i) {
                const size_t k = static_cast<size_t>(i);
                s.Lines.Names[k] = names[k];
                s.Lines.LineUsed[k] = true;
                // Areas of two extremes: the fourth line has 0.05 and the others run from 1234.5
                // upwards, to try the column with small decimals and with long numbers.
                s.Data.Areas[k] = i == 3 ? 0.05 : 1234.5 + i;
                // Every loss has three digits, from 100 up, so that neighbouring columns come as
                // close together as they can with such values.
                for (int b = 0; b < kBandCount; ++b)
                    s.Data.ThirdOctaveTL[k][static_cast<size_t>(b)] = 100 + b;
                // Steps of 3 where the third octaves rise by 1, three thirds making one octave.
                for (int o = 0; o < kOctaveCount; ++o)
                    s.Data.OctaveTL[k][static_cast<size_t>(o)] = 100 + 3 * o;
            }
            calc.ShownPage = page;
            // Called once the lines, the data and the page are set, so that the composite row is
            // worked out from them.
            calc.CTLCalculate();
            for (TPaper paper : {TPaper::A4, TPaper::Letter}) {
                TReportRequest request;
                request.Kind = PrintCompositeToPdf;
                request.Paper = paper;
                request.Composite =
                    std::make_shared<const TCompositeReportInput>(CompositeReportInputOf(
                        calc, core.Session(), core.Env("/jobs/Harbour offices east facade.cns"),
                        true));
                // The file name does not tell the standard, so only the ISO report is kept; an
                // ASTM one would overwrite it.
                if (!astm && paper == TPaper::A4)
                    KeepPdf(GetParam(),
                            page == PageOctaves ? QStringLiteral("composite_octaves")
                                                : QStringLiteral("composite_thirds"),
                            request);
                const TRecordingCanvas c = Draw(request);
                ExpectNoFaults(c, paper,
                               std::string("composite ") + (astm ? "ASTM " : "ISO ") +
                                   (page == PageOctaves ? "octaves " : "thirds ") +
                                   (paper == TPaper::A4 ? "A4" : "Letter"));
                // Every heading whole (the Polish area heading was cut to "Powierzc…").
                for (const TPageOp& op : c.Texts())
                    EXPECT_FALSE(op.Text.endsWith(QChar(0x2026)) &&
                                 !op.Text.startsWith(QLatin1String("Note line")))
                        << op.Text.toStdString();
                // The table's headings speak the language (they were English in every one).
                if (GetParam() == LanguageEnglish) continue;
                // Both band headings are looked for whichever table is printed, so a heading of
                // the wrong table left in English would be found too.
                for (const char* english :
                     {"Octave Band Centre Frequency (Hz)",
                      "Third Octave Band Centre Frequency (Hz)", "Composite TL per Frequency(Hz))"})
                    EXPECT_EQ(c.FindText(QString::fromLatin1(english)), nullptr) << english;
            }
        }
}

TEST_P(OtherReportsLayout, OutdoorReport) {
    ReportApp();
    const TLanguageCore core(GetParam());
    for (const int bandwidth : {BandwidthOctave, BandwidthThirdOctave}) {
        TOutdoorIndoorCalculator calc;
        TOutdoorIndoorCalc& m = calc.Model;
        m.Bandwidth = bandwidth;
        m.Title = "Bedroom 2, second floor, road side";
        // Five long lines divided by line breaks, to fill the comment field in height and in
        // width.
        m.Comment = "Road side facade towards the ring road, heavy traffic at night\r\n"
                    "Second floor bedroom with a balcony door and a ventilator\r\n"
                    "Measured traffic noise spectrum of March 2024, hour of the night\r\n"
                    "Windows closed, trickle ventilators open as the building code asks\r\n"
                    "Room finishes: carpet, curtains and a plasterboard ceiling";
        m.Lpinc.fill(70);
        const char* names[] = {"Window 10/12/6", "Balcony door", "Ventilator", "Masonry wall",
                               "Roof light"};
        // Fills every element that the window can edit, so the page carries the largest number of
        // element blocks a user can enter there. The names above must cover them all.
        for (int j = 0; j < kEditableElementCount; ++j) {
            TFacadeElement& e = m.Facade[static_cast<size_t>(j)];
            e.Description = names[j];
            e.Area = 12.5 + j;
            e.R.fill(30 + 5 * j);
        }
        m.TheRoom.Volume = 40;
        m.TheRoom.ReverberationTimes.fill(0.5);
        // The report prints the results, so the calculation follows the last change to the model.
        calc.Recalculate(CriterionALevel);
        for (TPaper paper : {TPaper::A4, TPaper::Letter}) {
            TReportRequest request;
            request.Kind = PrintOutdoorToPreview;
            request.Paper = paper;
            // The job header is the one TLanguageCore filled, so its long fields are tried on this
            // report too.
            request.Outdoor = std::make_shared<const TOutdoorReportInput>(
                OutdoorReportInputOf(calc, core.Session(), core.Core.State->Project.ProjectJobInfo,
                                     core.Env("/jobs/Bedroom 2 second floor road side.soz")));
            if (paper == TPaper::A4)
                KeepPdf(GetParam(),
                        bandwidth == BandwidthOctave ? QStringLiteral("outdoor_octaves")
                                                     : QStringLiteral("outdoor_thirds"),
                        request);
            ExpectNoFaults(Draw(request), paper,
                           std::string("outdoor ") +
                               (bandwidth == BandwidthOctave ? "octaves " : "thirds ") +
                               (paper == TPaper::A4 ? "A4" : "Letter"));
        }
    }
}

// The outdoor report's own words are the language's, each one phrase (they were English in
// every language, and the equation's constant two words put together); so are the initials
// of a user whose name is not known.
TEST_P(OtherReportsLayout, OutdoorReportWords) {
    ReportApp();
    const TLanguageCore core(GetParam());
    struct TWords {
        const char16_t* Title;
        const char16_t* Comments;
        const char16_t* Source;
        const char16_t* Constant;
        const char16_t* Unknown;
    };
    // One row for each language, in the order of kLanguageCodes. A new language needs a row here,
    // since a missing one would leave null pointers.
    static const TWords kWords[LanguageCount] = {
        {u"Title :Flat 3", u"Comments :", u"Source", u"Equation Constant", u"Initials:Unknown"},
        {u"Titre : Flat 3", u"Commentaires :", u"Source", u"Constante de l'équation", u"Inconnu"},
        {u"Titel: Flat 3", u"Kommentare:", u"Quelle", u"Konstante der Gleichung", u"Unbekannt"},
        {u"Título: Flat 3", u"Comentarios:", u"Fuente", u"Constante de la ecuación",
         u"Desconocido"},
        {u"Titel: Flat 3", u"Kommentarer:", u"Källa", u"Ekvationens konstant", u"Okänd"},
        {u"Tytuł: Flat 3", u"Uwagi:", u"Źródło", u"Stała równania", u"Nieznany"},
        {u"標題：Flat 3", u"備註：", u"聲源", u"公式常數", u"未知"},
    };
    TOutdoorIndoorCalculator calc;
    calc.Model.Title = "Flat 3";
    calc.Recalculate(CriterionALevel);
    TJobInfo job;
    // This constant stands for a user whose name is not known. The report has to replace it with
    // the language's own word.
    job.Initials = kUnknownUserName;
    TReportRequest request;
    request.Kind = PrintOutdoorToPreview;
    request.Outdoor = std::make_shared<const TOutdoorReportInput>(
        OutdoorReportInputOf(calc, core.Session(), job, core.Env("/jobs/flat.soz")));
    const TRecordingCanvas c = Draw(request);
    const TWords& w = kWords[GetParam()];
    // FindText is given the whole text, so a phrase drawn in two pieces would not be found.
    for (const char16_t* word : {w.Title, w.Comments, w.Source, w.Constant})
        EXPECT_NE(c.FindText(QString::fromUtf16(word)), nullptr)
            << QString::fromUtf16(word).toStdString();
    // The line is found by the session's own label and then judged by its ending. The English row
    // holds the label and the word together, which the comparison of endings accepts as well.
    const TPageOp* initials = c.FindTextStarting(core.Session().ReportTexts.InitialsLabel);
    ASSERT_NE(initials, nullptr);
    EXPECT_TRUE(initials->Text.endsWith(QString::fromUtf16(w.Unknown)))
        << initials->Text.toStdString();
}

TEST_P(OtherReportsLayout, MaterialsReport) {
    ReportApp();
    const TLanguageCore core(GetParam());
    TMaterialsEditorState state;
    QStringList messages;
    // The state is kept from tab to tab, and each pass reads one more list into it from the
    // library files named in the session.
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        // Ends the test if a list cannot be read, with the reader's messages; the checks below
        // would otherwise run on a report without rows.
        ASSERT_TRUE(ReadListInto(state.FactoryLists, tab,
                                 TabFiles(core.Session().Files, tab).Library, messages))
            << messages.join(' ').toStdString();
        // All rows of the list are printed, so every entry of the library passes through the
        // layout check.
        std::vector<int> rows(static_cast<size_t>(ListCount(state.FactoryLists, tab)));
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
        for (TPaper paper : {TPaper::A4, TPaper::Letter}) {
            TReportRequest request;
            request.Kind = PrintMaterialsToPreview;
            request.Paper = paper;
            request.Materials = std::make_shared<const TMaterialsReportInput>(
                MaterialsReportInputOf(state, tab, rows, core.Session(), core.Env("")));
            // Files are kept for two of the tabs only, while the check below covers them all.
            if (paper == TPaper::A4 && (tab == TabMaterials || tab == TabFloorCovers))
                KeepPdf(GetParam(), QStringLiteral("materials_tab%1").arg(tab), request);
            const TRecordingCanvas c = Draw(request);
            ExpectNoFaults(c, paper,
                           "materials tab " + std::to_string(tab) +
                               (paper == TPaper::A4 ? " A4" : " Letter"));
            // The kinds of material as the editor names them in the language; before, the
            // file's identifiers ("Isotropic", "ElasticCore") in every one.
            for (const TPageOp& op : c.Texts()) {
                // Whole texts are compared, so a longer text that merely contains the word does
                // not count. These two identifiers must not appear in English either.
                EXPECT_NE(op.Text, "ElasticCore");
                EXPECT_NE(op.Text, "InElasticCore");
                // The three words below are correct names in the English report, so they are ruled
                // out in the other languages only.
                if (GetParam() == LanguageEnglish) continue;
                for (const char* english : {"Isotropic", "Orthotropic", "Corrugated"})
                    EXPECT_NE(op.Text, QLatin1String(english));
            }
            // The positive side of the check: the language's own word has to be on the page. It
            // relies on the library holding at least one isotropic material.
            if (tab == TabMaterials) {
                EXPECT_NE(c.FindText(core.Session().Texts.Shared->TxtIsotropic), nullptr);
            }
        }
    }
}

// Every report prints today's date with the month named in the report's language; the French
// and German reports printed an English month ("28 Dec 24").
TEST_P(OtherReportsLayout, TheDateNamesItsMonthInTheReportsLanguage) {
    ReportApp();
    const TLanguageCore core(GetParam());
    // In the order of the language numbers, like kLanguageCodes. The day is the one set in
    // TMainPage::Input and TLanguageCore::Env.
    static const char16_t* const kDates[LanguageCount] = {
        u"28 Dec 24",  u"28 déc. 24", u"28 Dez. 24", u"28 dic 24",
        u"28 dec. 24", u"28 gru 24",  u"28 12月 24",
    };
    const QString date = QString::fromUtf16(kDates[GetParam()]);
    // Any case would do, because the date does not depend on the construction.
    const TMainPage main(GetParam(), kMainCases[0]);
    EXPECT_EQ(main.Input(kMainCases[0]).Header.DateText, date) << "main";
    // Nothing is entered or calculated, since only the header's text is read. None of the reports
    // is drawn in this test.
    TCompositeCalculator composite;
    EXPECT_EQ(
        CompositeReportInputOf(composite, core.Session(), core.Env("c.cns"), true).Header.DateText,
        date)
        << "composite";
    TOutdoorIndoorCalculator outdoor;
    outdoor.Recalculate(CriterionALevel);
    EXPECT_EQ(OutdoorReportInputOf(outdoor, core.Session(), TJobInfo(), core.Env("o.soz")).DateText,
              date)
        << "outdoor";
    TMaterialsEditorState state;
    // An empty selection of rows is enough to have the date filled in.
    EXPECT_EQ(
        MaterialsReportInputOf(state, TabMaterials, {}, core.Session(), core.Env("")).DateText,
        date)
        << "materials";
}

// The same naming as for the main report. The prefix can be used twice because it is joined to the
// name of a different test class.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, OtherReportsLayout, ::testing::Range(0, LanguageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kLanguageCodes[info.param]) == "zh_TW"
                                        ? std::string("zh")
                                        : std::string(kLanguageCodes[info.param]);
                         });
