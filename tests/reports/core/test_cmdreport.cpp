// sorvo-calc report main: the PDF of a project with the ratings and bands `predict` gives,
// the paper, and the failures.
#include "clirunner.h"
#include "editorfiles.h"
#include "outdoorindoorfile.h"
#include "reportfixtures.h"
#include "settingskeys.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs sorvo-calc as a user would and checks the PDFs it writes. The tests for the main, composite
// and outdoor reports first take the figures from the matching calculation command's JSON, then
// run `report` on the same file and look for those figures in the PDF's text, so the expected
// values follow the calculator; the materials test reads the list file itself. Calc() runs the
// program in a temporary home and Tool() runs the PDF utilities, which must be on the path.
// Failures are checked by exit code 2, by the message and, for most, by the absence of a PDF.
struct TRun {
    int ExitCode = -1;
    QString Out, Err;
};

// sorvo-calc with its own settings and data folders; its output as text.
TRun Calc(const QTemporaryDir& home, const QStringList& args) {
    TCalcOptions options;
    options.Home = home.path();
    const TCalcRun run = RunCalc(args, options);
    return {run.ExitCode, QString::fromStdString(run.Out), QString::fromStdString(run.Err)};
}

// Gives the standard output alone, without exit code or error text, and waits at most 30 seconds.
// A program that does not start gives an empty string.
QString Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

const QString kWall = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl");

} // namespace

TEST(ReportCommand, TheMainReportHoldsWhatPredictGives) {
    QTemporaryDir home;
    const TRun predict = Calc(home, {QStringLiteral("predict"), kWall});
    ASSERT_EQ(predict.ExitCode, 0) << predict.Err.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(predict.Out.toUtf8()).object();

    // Written to the artefact folder, not to the temporary home, so the PDF is still there to look
    // at after the test.
    const QString pdf = ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/cli_wall.pdf");
    const TRun report = Calc(home, {QStringLiteral("report"), QStringLiteral("main"), kWall, pdf});
    ASSERT_EQ(report.ExitCode, 0) << report.Err.toStdString();
    EXPECT_TRUE(report.Out.isEmpty());
    EXPECT_FALSE(QFile::exists(home.path() + "/settings.ini")) << "no settings are written";

    // The layout option keeps a table row's cells on one line, and "-" sends the text to standard
    // output. simplified() then turns each run of blanks and line ends into one blank, so a label
    // and its value can be searched for as one phrase however far apart they stand.
    const QString words =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .simplified();
    EXPECT_TRUE(words.contains(QStringLiteral("Sound Insulation Prediction (v7.0.13)")));
    EXPECT_TRUE(words.contains(QStringLiteral("File Name: wall.sxl")));
    const QString rating = j["RatingName"].toString() + QStringLiteral(" ") +
                           QString::number(j["RatingValue"].toInt()) + QStringLiteral(" dB");
    EXPECT_TRUE(words.contains(rating)) << rating.toStdString();
    const QJsonArray bands = j["bands"].toArray();
    // Must be an ASSERT: the loop below takes 21 values and pairs each with a centre frequency by
    // its position.
    ASSERT_EQ(bands.size(), 21);
    const char* centres[] = {"50",   "63",   "80",   "100",  "125",  "160",  "200",
                             "250",  "315",  "400",  "500",  "630",  "800",  "1000",
                             "1250", "1600", "2000", "2500", "3150", "4000", "5000"};
    for (int i = 0; i < 21; ++i) {
        const double v = bands[i].toDouble();
        // The table rounds halves away from zero.
        const int shown = static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
        const QString row =
            QString::fromLatin1(centres[i]) + QStringLiteral(" ") + QString::number(shown);
        EXPECT_TRUE(words.contains(row)) << row.toStdString();
    }
    // pdfinfo adds the name of a paper size it knows to the page size, so the name stands for the
    // measures.
    EXPECT_TRUE(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
}

TEST(ReportCommand, LetterPaperWhenTold) {
    QTemporaryDir home;
    const QString pdf = home.filePath(QStringLiteral("wall.pdf"));
    const TRun r = Calc(home, {QStringLiteral("report"), QStringLiteral("main"), kWall, pdf,
                               QStringLiteral("--paper"), QStringLiteral("letter")});
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_TRUE(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(letter)")));
}

TEST(ReportCommand, Failures) {
    QTemporaryDir home;
    const QString pdf = home.filePath(QStringLiteral("out.pdf"));
    // The first three cases fail on a file: one that is no project, one that is missing, and an
    // output folder that does not exist. The other three fail on the arguments: no output path, an
    // unknown paper and an unknown kind. Message is a part of the error text, for the file cases
    // the name of the file at fault.
    const struct {
        QStringList Args;
        const char* Message;
    } cases[] = {
        {{QStringLiteral("main"), QStringLiteral(SORVO_TEST_DATA_DIR "/projects/not_a_project.sxl"),
          pdf},
         "not_a_project.sxl"},
        {{QStringLiteral("main"), home.filePath(QStringLiteral("missing.sxl")), pdf},
         "missing.sxl"},
        {{QStringLiteral("main"), kWall, QStringLiteral("/nonexistent-folder/out.pdf")}, "out.pdf"},
        {{QStringLiteral("main"), kWall}, "give a project file"},
        {{QStringLiteral("main"), kWall, pdf, QStringLiteral("--paper"), QStringLiteral("a3")},
         "a4 or letter"},
        {{QStringLiteral("floor"), kWall, pdf}, "unknown kind"},
    };
    for (const auto& k : cases) {
        const TRun r = Calc(home, QStringList{QStringLiteral("report")} + k.Args);
        EXPECT_EQ(r.ExitCode, 2) << k.Message;
        EXPECT_TRUE(r.Err.contains(QString::fromLatin1(k.Message))) << r.Err.toStdString();
    }
    // The cases that name this path share it, so one check after the loop shows that none of them
    // left a file behind.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(ReportCommand, TheCompositeReportHoldsWhatTheCalculatorGives) {
    QTemporaryDir home;
    const QString cns = QStringLiteral(SORVO_TEST_DATA_DIR "/composite/older-v6.4.cns");
    const TRun calc = Calc(home, {QStringLiteral("composite"), cns});
    ASSERT_EQ(calc.ExitCode, 0) << calc.Err.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(calc.Out.toUtf8()).object();
    // Calculated once and compared with both papers: the paper changes the page, not the figures.
    const QJsonObject composite = j["Composite"].toObject();

    for (const char* name : {"a4", "letter"}) {
        const QString paper = QString::fromLatin1(name);
        const QString pdf = ArtefactDir(QStringLiteral("reports")) +
                            QStringLiteral("/cli_composite_") + paper + ".pdf";
        const TRun r = Calc(home, {QStringLiteral("report"), QStringLiteral("composite"), cns, pdf,
                                   QStringLiteral("--paper"), paper});
        ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        const QString words =
            Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .simplified();
        EXPECT_TRUE(words.contains(QStringLiteral("Composite Transmission Loss Calculation")));
        EXPECT_TRUE(words.contains(QStringLiteral("File Name: older-v6.4.cns")));
        EXPECT_TRUE(words.contains(QStringLiteral("Job No.: J-042")));
        EXPECT_TRUE(words.contains(QStringLiteral("Rw ") +
                                   QString::number(composite["Main"].toInt()) + " dB"));
        // Name and area in one phrase show that they stand side by side in the same row.
        EXPECT_TRUE(words.contains(QStringLiteral("Wall 20.5")));
        // The accented letter has to survive the way from the file through the page's font to the
        // PDF's text.
        EXPECT_TRUE(words.contains(QStringLiteral("Fenêtre 3.25")));
        EXPECT_TRUE(
            Tool(QStringLiteral("pdfinfo"), {pdf}).contains(paper == "a4" ? "(A4)" : "(letter)"));
        // Leaves a picture of the page beside the PDF. chopped(4) takes off ".pdf", and with
        // -singlefile pdftoppm adds only ".png", without a page number. The output is not checked.
        Tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
              QStringLiteral("-singlefile"), pdf, pdf.chopped(4)});
    }

    const QString pdf = home.filePath(QStringLiteral("out.pdf"));
    // The second file exists and is readable but is a wall project, so it must be turned down for
    // its contents.
    for (const QString& bad : {home.filePath(QStringLiteral("missing.cns")), kWall}) {
        const TRun r =
            Calc(home, {QStringLiteral("report"), QStringLiteral("composite"), bad, pdf});
        EXPECT_EQ(r.ExitCode, 2) << bad.toStdString();
        EXPECT_TRUE(r.Err.contains(QFileInfo(bad).fileName())) << r.Err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(ReportCommand, TheOutdoorReportHoldsTheIndoorLevels) {
    QTemporaryDir home;
    TOutdoorIndoorCalc m;
    m.Title = "Bedroom 2";
    m.Bandwidth = BandwidthThirdOctave;
    // The same level in every band, and below one reduction for each element, keep the input
    // simple; the expected room levels still come from the `outdoor` command.
    m.Lpinc.fill(72);
    m.Facade[0].Description = "Window";
    m.Facade[0].Area = 4.5;
    m.Facade[0].R.fill(31);
    m.Facade[1].Description = "Wall";
    m.Facade[1].Area = 10;
    m.Facade[1].R.fill(52);
    const QString soz = home.filePath(QStringLiteral("bedroom.soz"));
    // The writer returns its error message, so an empty one means the file was saved.
    ASSERT_TRUE(WriteOutdoorIndoorFile(soz, m).empty());
    const TRun calc = Calc(home, {QStringLiteral("outdoor"), soz});
    ASSERT_EQ(calc.ExitCode, 0) << calc.Err.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(calc.Out.toUtf8()).object();

    const QString pdf = ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/cli_outdoor.pdf");
    const TRun r = Calc(home, {QStringLiteral("report"), QStringLiteral("outdoor"), soz, pdf});
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    const QString words =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .simplified();
    EXPECT_TRUE(words.contains(QStringLiteral("Outdoor To Indoor Sound Transmission Calculation")));
    EXPECT_TRUE(words.contains(QStringLiteral("Title :Bedroom 2")));
    EXPECT_TRUE(words.contains(QStringLiteral("File Name: bedroom.soz")));
    EXPECT_TRUE(words.contains(QStringLiteral("Element 1 ,Window STL")));
    // Rounds to a whole number and prints it without decimals: 41.5 becomes "42".
    const auto rounded = [](double v) { return QString::number(std::floor(v + 0.5)); };
    const QString room = QStringLiteral("Room sound level");
    const QJsonArray lprev = j["Lprev"].toArray();
    QString row = room;
    // The label, all the bands and the overall level make up one phrase, so a column that is
    // missing, added or out of order fails the search.
    for (const QJsonValue& v : lprev) row += QStringLiteral(" ") + rounded(v.toDouble());
    row += QStringLiteral(" ") + rounded(j["LprevOverall"].toDouble());
    EXPECT_TRUE(words.contains(row)) << row.toStdString() << "\n" << words.toStdString();
    Tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
          QStringLiteral("-singlefile"), pdf, pdf.chopped(4)});

    // A room of no volume (a file made by hand: no save writes one): the reader's message
    // and no PDF.
    m.TheRoom.Volume = 0;
    // Saving refuses such a room, which is why the test writes the bytes itself below.
    EXPECT_FALSE(WriteOutdoorIndoorFile(soz, m).empty());
    QFile made(soz);
    // Opening for writing empties the file, so the good room saved earlier under this name is gone
    // and only the bad one can be read.
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write(QByteArray::fromStdString(OutdoorIndoorFileBytes(m)));
    made.close();
    const QString none = home.filePath(QStringLiteral("none.pdf"));
    const TRun bad = Calc(home, {QStringLiteral("report"), QStringLiteral("outdoor"), soz, none});
    EXPECT_EQ(bad.ExitCode, 2);
    EXPECT_TRUE(bad.Err.contains(QStringLiteral("volume"))) << bad.Err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
}

TEST(ReportCommand, TheMaterialsReportListsTheFactoryListOverPages) {
    QTemporaryDir home;
    // Inside the temporary home, so the command finds these lists and not any installed on the
    // machine.
    const QString materials = home.path() + "/shared" + AppDataSubfolder + "/Materials";
    QDir().mkpath(materials);
    QProcess gen;
    // Makes the factory lists afresh with the library generator; both checks are ASSERTs because
    // everything below reads its files.
    gen.start(QStringLiteral(SORVO_BINARY_DIR "/librarygen/sorvo-librarygen"), {materials});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0);

    // One list as both sides know it: List is its name on the command line, Tab and File are what
    // the test uses to read the same list itself.
    struct TCase {
        const char* List;
        int Tab;
        const char* Paper;
        const char* File;
    };
    for (const TCase& k : {TCase{"materials", TabMaterials, "a4", "Sorvo Materials.xml"},
                           TCase{"floorcoverings", TabFloorCovers, "letter", "Sorvo Flooring.xml"},
                           TCase{"profiles", TabProfiles, "a4", "Sorvo Profile.xml"}}) {
        TEditorStore store;
        QStringList messages;
        const QString list = materials + "/" + QString::fromLatin1(k.File);
        // The test's own reading of the file gives the count and the names the PDF is compared
        // with.
        ASSERT_TRUE(ReadListInto(store, k.Tab, list, messages)) << list.toStdString();
        const QString pdf = ArtefactDir(QStringLiteral("reports")) +
                            QStringLiteral("/cli_materials_") + k.List + ".pdf";
        const TRun r = Calc(home, {QStringLiteral("report"), QStringLiteral("materials"),
                                   QString::fromLatin1(k.List), pdf, QStringLiteral("--paper"),
                                   QString::fromLatin1(k.Paper)});
        ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        const QString words =
            Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .simplified();
        EXPECT_TRUE(words.contains(QStringLiteral("SORVO Materials Editor (v7.0.13)")));
        EXPECT_TRUE(words.contains(QStringLiteral("Regions: All regions")));
        const int count = ListCount(store, k.Tab);
        // With at least two entries the first and the last are different rows, so finding both
        // shows that the report runs to the end of the list.
        ASSERT_GT(count, 1);
        // WithList passes the list of the given tab, and the entry types differ: some have a Name,
        // the others a Description. The `requires` test picks the member when the lambda is
        // compiled for each type, so the branch that does not fit is never compiled.
        const auto name = [&](int i) {
            return QString::fromStdString(WithList(store, k.Tab, [i](const auto& l) {
                const auto& e = l.At(i);
                if constexpr (requires { e.Name; })
                    return e.Name.str();
                else
                    return e.Description.str();
            }));
        };
        // The page's words were simplified, so the name must be too; otherwise a double blank
        // inside it could not match.
        EXPECT_TRUE(words.contains(name(0).simplified())) << name(0).toStdString();
        EXPECT_TRUE(words.contains(name(count - 1).simplified())) << name(count - 1).toStdString();
        const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
        if (k.Tab != TabProfiles) {
            // The line end in the pattern belongs to the test: "Pages: 1" must match but "Pages:
            // 12" must not. Profiles are left out of this check.
            EXPECT_FALSE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        }
        // Every page shows the logo; the file holds its picture once.
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().count("/Subtype /Image"), 1) << k.List;
    }
    Tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
          QStringLiteral("-singlefile"),
          ArtefactDir(QStringLiteral("reports")) + "/cli_materials_materials.pdf",
          ArtefactDir(QStringLiteral("reports")) + "/cli_materials_materials"});

    const QString pdf = home.filePath(QStringLiteral("out.pdf"));
    // A list name the command does not know is an error like a wrong paper, with the same exit
    // code.
    EXPECT_EQ(Calc(home, {"report", "materials", "walls", pdf}).ExitCode, 2);
    // Here the list name is good and only the output folder is missing, so the message has to name
    // the PDF.
    const TRun unwritable =
        Calc(home, {"report", "materials", "glazing", QStringLiteral("/nonexistent-folder/g.pdf")});
    EXPECT_EQ(unwritable.ExitCode, 2);
    EXPECT_TRUE(unwritable.Err.contains(QStringLiteral("g.pdf"))) << unwritable.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}
