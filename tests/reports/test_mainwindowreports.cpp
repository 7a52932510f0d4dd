// The main window's report commands on the window itself: the controls they enable, the PDF
// button with the header page's job information, and Save and PDF through the window's own
// Save command.
#include "compositeopeners.h"
#include "compositetlform.h"
#include "fmindooroutdoorcalc.h"
#include "mainwindowenv.h"
#include "materialseditorform.h"
#include "printpreview.h"
#include "projectcontroller.h"
#include "reportfixtures.h"
#include "reportopeners.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs pdftotext with -layout, which keeps the text of one printed row together, so a label is
// followed by its value. simplified() then reduces the spacing between columns to single spaces.
// If the tool cannot start, the text is empty and the phrase checks fail.
QString PdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

// The window starts with its report controls disabled. They are enabled once SetOpeners hands it a
// table that AddMainReportOpeners has filled, so the same list of names is checked before and
// after.
TEST(MainWindowReports, TheReportControlsAreEnabledByTheirOpeners) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    const char* controls[] = {"Print2",         "SbPrint",   "MiPreview",  "SBPrintPreview",
                              "MiPrinterSetup", "SBMakePDF", "Saveandpdf1"};
    for (const char* name : controls) EXPECT_FALSE(f.C<QAction>(name)->isEnabled()) << name;
    TWindowOpeners openers;
    AddMainReportOpeners(openers, f.W());
    f.W().SetOpeners(openers);
    for (const char* name : controls) EXPECT_TRUE(f.C<QAction>(name)->isEnabled()) << name;
}

// The job fields are typed into the header page and nothing else is called to store them. The
// report has to pick them up itself through the hooks of MainReportWindowOf.
TEST(MainWindowReports, ThePdfButtonTakesTheHeaderPage) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    f.C<QLineEdit>("TxtJobName")->setText(QStringLiteral("Harbour view"));
    f.C<QLineEdit>("TxtJobNo")->setText(QStringLiteral("H-77"));
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    // Written to the artefact folder and not to a temporary one, so the PDF can be looked at after
    // the run.
    const QString pdf =
        ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/window_pdf_button.pdf");
    QFile::remove(pdf); // a PDF of an earlier run would be asked about
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::Pdf, pdf};
    };
    commands.MakePdf();
    const QString words = PdfWords(pdf);
    EXPECT_TRUE(words.contains(QStringLiteral("Job Name:Harbour view")));
    EXPECT_TRUE(words.contains(QStringLiteral("Job No.:H-77")));
    // Read after MakePdf, so it holds the rating of the calculation the report was made from.
    const TRatingState& r = f.W().State().Results.Rating;
    EXPECT_TRUE(words.contains(r.RatingName + QStringLiteral(" ") +
                               QString::fromStdString(std::to_string(r.RatingValue))));
    EXPECT_TRUE(f.Messages.empty());
}

// Runs the command through the window's real save, with only the file dialog replaced by a hook.
// The project, its PDF, the window's project name and the recent files all have to follow from the
// one path the hook returns.
TEST(MainWindowReports, SaveAndPdfIsTheWindowsSaveWithAPdfBesideIt) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    const QString project = f.Env.FilePath(QStringLiteral("harbour.sxl"));
    QString title;
    // Keeps the title it was asked with, which shows that the command puts its own title on the
    // window's save dialog.
    f.W().AskFileName = [&](const TFileRequest& r) {
        title = r.Title;
        return project;
    };
    commands.SaveAndPdf();
    EXPECT_EQ(title, QStringLiteral("PDF Save As"));
    EXPECT_TRUE(QFile::exists(project));
    // The PDF's path is the project's with the extension changed: harbour.sxl gives harbour.pdf.
    const QString pdf = f.Env.FilePath(QStringLiteral("harbour.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(PdfWords(pdf).contains(QStringLiteral("File Name: harbour.sxl")));
    EXPECT_EQ(f.W().Project().ProjectName(), project);
    EXPECT_EQ(f.W().State().Settings.RecentFiles[0], project);
    // The window's own dialog hook is back: it sees the title it is given.
    title = QStringLiteral("unset");
    // An empty request has an empty title. Had the command left another hook in place, title would
    // still be "unset".
    f.W().AskFileName({});
    EXPECT_EQ(title, QString());
}

// Opens a project by a path relative to the current folder and checks that the window turns it
// into a full path. The PDF proposal and the save proposal both depend on that.
TEST(MainWindowReports, AProjectNamedByARelativePathHasItsPdfBesideIt) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("leak900.sxl"));
    // A copy in the temporary folder keeps the PDF out of the test data.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl"), project));
    // As "sorvo leak900.sxl" typed in the project's folder names it.
    const QString relative = QDir::current().relativeFilePath(project);
    // Qt returns an absolute path when no relative one exists, as between two drives. The test
    // would then prove nothing, so it stops here.
    ASSERT_TRUE(QFileInfo(relative).isRelative());
    TWindowFixture f({}, relative);
    ASSERT_TRUE(f.Started);
    // The streamed text is evaluated only when the check fails, so Messages[0] is not read while
    // the list is empty.
    ASSERT_TRUE(f.Messages.empty()) << f.Messages[0].Text.toStdString();
    EXPECT_EQ(f.W().Project().ProjectName(), project);
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    QString proposed;
    commands.AskPdfName = [&](QWidget*, const QString& pdfName, const QString&) {
        proposed = pdfName;
        // Accepts the proposal unchanged, so the file checked below is written at the proposed
        // path.
        return TPdfDialogChoice{TPdfDialogChoice::Pdf, pdfName};
    };
    commands.MakePdf();
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("leak900.pdf")));
    EXPECT_TRUE(f.Messages.empty()) << f.Messages[0].Text.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("leak900.pdf"))));
    // Save proposes the project's own file.
    QString saveProposal;
    f.W().AskFileName = [&](const TFileRequest& r) {
        saveProposal = r.Proposal;
        // An empty name cancels the save; only the proposal matters here.
        return QString();
    };
    f.C<QAction>("Save2")->trigger();
    EXPECT_EQ(saveProposal, project);
}

// Goes through both ways to save with a PDF, first the PDF dialog's and then the menu command's,
// starting each time from the same old file. The old file's bytes are compared after each one.
TEST(MainWindowReports, SaveAndPdfOfAnOlderReleasesFileLeavesTheFile) {
    QTemporaryDir dir;
    const QString legacy = dir.filePath(QStringLiteral("v6400.sor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SORVO_TEST_DATA_DIR "/legacy/v6400.sor"), legacy));
    // A copy takes over the permissions of its source, which may be read-only. With write access,
    // unchanged bytes show that the commands left the file alone and not that the system stopped
    // them.
    QFile::setPermissions(legacy, QFile::ReadOwner | QFile::WriteOwner);
    // Reads the file anew at each call, so later comparisons see what is on disk.
    auto bytes = [&legacy] {
        QFile file(legacy);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray original = bytes();
    TWindowFixture f;
    ASSERT_TRUE(f.W().Project().OpenXMLRoutine(legacy));
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    // The PDF dialog's Save and PDF with the name it proposes.
    commands.AskPdfName = [&](QWidget*, const QString& pdfName, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::SaveAndPdf, pdfName};
    };
    // Agrees to every overwrite, so a refused question cannot be what protects the old file.
    commands.ConfirmOverwrite = [](QWidget*, const QString&) { return true; };
    // The second PDF replaces the first when asked.
    QStringList replaced;
    commands.ConfirmPdfReplace = [&replaced](QWidget*, const QString& pdf) {
        replaced << pdf;
        return true;
    };
    commands.MakePdf();
    EXPECT_TRUE(f.Messages.empty()) << f.Messages[0].Text.toStdString();
    // No v6400.pdf existed yet, so the first PDF asks nothing.
    EXPECT_TRUE(replaced.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("v6400.pdf"))));
    // v6400.sor is saved as v6400.sxl, in the current format beside the old file.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("v6400.sxl"))));
    EXPECT_EQ(bytes(), original);
    // The Save and PDF command: the save dialog answered with what it proposes.
    QFile::remove(dir.filePath(QStringLiteral("v6400.sxl")));
    // Opened again so that the command starts from the old file and not from the v6400.sxl saved
    // above. That file was removed so that its return proves a second save.
    ASSERT_TRUE(f.W().Project().OpenXMLRoutine(legacy));
    f.W().AskFileName = [](const TFileRequest& r) { return r.Proposal; };
    commands.SaveAndPdf();
    EXPECT_TRUE(f.Messages.empty()) << f.Messages[0].Text.toStdString();
    // Exactly one question in the whole test, about the PDF the first part left behind.
    EXPECT_EQ(replaced, QStringList{dir.filePath(QStringLiteral("v6400.pdf"))});
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("v6400.sxl"))));
    EXPECT_EQ(bytes(), original);
}

// The composite window is fetched with CompositeWindow once its openers are added, and it
// calculates before its commands are checked.
TEST(MainWindowReports, TheCompositeCalculatorsReportCommandsAreEnabled) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TCompositeCalculator calc;
    TWindowOpeners openers;
    AddCompositeOpeners(f.W(), calc, openers);
    TCompositeTLForm& form = CompositeWindow(f.W());
    form.CTLCalculate();
    for (const char* name :
         {"Printz3", "Printz2", "SaveandPDFz1", "printspeedbutton", "SBPrintPreview", "SBMakePDF"})
        EXPECT_TRUE(form.Command(QString::fromLatin1(name))->isEnabled()) << name;
}

// Without a report hook the host says it cannot report. The hook is set before the form is built,
// and the form calculates before its print controls are checked.
TEST(MainWindowReports, TheOutdoorCalculatorsPrintCommandsAreEnabled) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMainOutdoorIndoorHost host(f.W());
    EXPECT_FALSE(host.CanReport());
    host.ReportHook = OutdoorReportHook(f.W());
    EXPECT_TRUE(host.CanReport());
    TFmIndoorOutDoorCalc form(host, &f.W());
    form.CalcClick();
    for (const char* name : {"SbPrint", "SBPrintPreview"})
        EXPECT_TRUE(form.findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("MiPrint"))->isEnabled());
}

// Here the hook is given to a form that already exists: its print command is disabled at first and
// enabled by SetPrintHook.
TEST(MainWindowReports, TheMaterialsEditorsPrintCommandsAreEnabled) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMaterialsEditorForm form(f.W(), &f.W());
    EXPECT_FALSE(form.findChild<QAction*>(QStringLiteral("Print1"))->isEnabled());
    form.SetPrintHook(MaterialsReportHook(f.W()));
    for (const char* name : {"Print1", "PrintPreview1"})
        EXPECT_TRUE(form.findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
}

// Steps the window through the kinds in the table and both prints and previews each one. The
// printed text has to show the rating held in the window's state, so a report of the previous
// construction would fail wherever the two ratings differ.
TEST(MainWindowReports, EveryKindOfConstructionPrintsAndPreviewsFromTheWindow) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    QString pdf;
    // Captures pdf by reference; the loop gives it a new path for each kind.
    commands.ChoosePrinter = [&pdf](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    const struct {
        const char* Name;
        int Tab;
        int Page; // -1: the page the kind's tab shows
        // The index on the glazing tab bar: 0 single, 1 double, 2 triple. It is used only for rows
        // with PtGlazing.
        int Glazing;
    } kinds[] = {
        {"single_wall", PtWall, PagePanel1, 0},       {"double_wall", PtWall, PageFrame1, 0},
        {"triple_wall", PtWall, PageFrame2, 0},       {"facing", PtWall, PageFacing, 0},
        {"single_glazing", PtGlazing, -1, 0},         {"double_glazing", PtGlazing, -1, 1},
        {"triple_glazing", PtGlazing, -1, 2},         {"double_ceiling", PtCeiling, PageFrame1, 0},
        {"triple_ceiling", PtCeiling, PageFrame2, 0}, {"single_floor", PtFloor, PagePanel1, 0},
        {"double_floor", PtFloor, PageFrame1, 0},     {"triple_floor", PtFloor, PageFrame2, 0},
        {"single_roof", PtRoof, PagePanel1, 0},       {"double_roof", PtRoof, PageFrame1, 0},
    };
    for (const auto& k : kinds) {
        // A single panel first: a roof refuses to open on a triple construction's page.
        f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PagePanel1);
        // The partition type comes before the page, so that the row's page is the last choice made
        // and is the one calculated.
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(k.Tab);
        if (k.Page >= 0) f.C<QTabWidget>("PcConstruction")->setCurrentIndex(k.Page);
        if (k.Tab == PtGlazing) f.C<QTabBar>("TsGlazing")->setCurrentIndex(k.Glazing);
        pdf = ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/window_print_") +
              QString::fromLatin1(k.Name) + QStringLiteral(".pdf");
        // A file left by an earlier run would bring up the question about replacing it, which this
        // test does not answer.
        QFile::remove(pdf);
        commands.Print();
        const TRatingState& r = f.W().State().Results.Rating;
        // Checked before the text, because the rating means nothing without a result.
        ASSERT_TRUE(f.W().State().Results.HasResult) << k.Name;
        const QString words = PdfWords(pdf);
        EXPECT_TRUE(words.contains(r.RatingName + QStringLiteral(" ") +
                                   QString::fromStdString(std::to_string(r.RatingValue))))
            << k.Name << "\n"
            << words.toStdString();

        int pages = 0;
        // PrintPreview blocks in a modal window, so the code that counts its pages and closes it
        // is queued first. Events are processed once more before the window is looked up. If
        // another window is in front, pages stays 0 and the check below fails.
        QTimer::singleShot(0, [&pages] {
            QApplication::processEvents();
            if (auto* preview = qobject_cast<TForm4*>(QApplication::activeModalWidget())) {
                pages = preview->PageCount();
                preview->reject();
            }
        });
        commands.PrintPreview();
        EXPECT_GE(pages, 1) << k.Name;
        // Each message is reported under the kind that caused it. The list is then cleared, so the
        // next kind is not blamed for it.
        for (const TUserMessage& m : f.Messages)
            ADD_FAILURE() << k.Name << ": " << m.Text.toStdString();
        f.Messages.clear();
    }
}

// A roof of three leaves has no rain model: the calculation says so, and every report
// command refuses instead of printing the previous construction's numbers, without a second
// box that says it again.
TEST(MainWindowReports, AConstructionWithoutAResultIsRefusedByEveryReportCommand) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    // The printer and the PDF dialog both point to this file, so one check for its existence
    // covers printing and the PDF commands.
    const QString pdf = f.Env.FilePath(QStringLiteral("roof.pdf"));
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::Pdf, pdf};
    };
    // Not reset between the commands: none of them may get as far as choosing a printer.
    bool printed = false;
    commands.ChoosePrinter = [&](QWidget*, QPrinter& printer) {
        printed = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    const QString project = f.Env.FilePath(QStringLiteral("roof.sxl"));
    f.W().AskFileName = [&](const TFileRequest&) { return project; };
    // The order matters: the roof is chosen while a single panel is shown, and only then the page
    // with three leaves.
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PagePanel1);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame2);
    // Makes sure the setup arrived at the roof of three leaves; another kind could have a result,
    // and then nothing would be refused.
    ASSERT_EQ(f.W().State().Results.ConstructionKind, KindTripleRoof);
    const QString why = QStringLiteral("Sorry triple constructions not working yet for rain noise");

    const struct {
        const char* Name;
        std::function<void()> Run;
    } runs[] = {
        {"Print", [&] { commands.Print(); }},
        {"PrintPreview", [&] { commands.PrintPreview(); }},
        {"MakePdf", [&] { commands.MakePdf(); }},
        {"SaveAndPdf", [&] { commands.SaveAndPdf(); }},
    };
    for (const auto& r : runs) {
        f.Messages.clear();
        bool previewed = false;
        // Closes a preview should one open, so that a failure shows up as a failed check and not
        // as a test that hangs.
        QTimer::singleShot(0, [&previewed] {
            if (auto* preview = qobject_cast<TForm4*>(QApplication::activeModalWidget())) {
                previewed = true;
                preview->reject();
            }
        });
        r.Run();
        // A command that opens no window may return before the timer has fired. It has to fire
        // now, because its lambda refers to previewed, which ends with this round of the loop.
        QApplication::processEvents();
        EXPECT_FALSE(previewed) << r.Name;
        EXPECT_FALSE(printed) << r.Name;
        EXPECT_FALSE(QFile::exists(pdf)) << r.Name;
        // Exactly one message: none would leave the user without a reason, and two would repeat
        // it.
        ASSERT_EQ(f.Messages.size(), 1u) << r.Name;
        EXPECT_EQ(f.Messages.front().Text, why) << r.Name << ": the calculation's own message";
    }
    // SaveAndPdf saves before it refuses the report, so the project is on disk although there is
    // no PDF.
    EXPECT_TRUE(QFile::exists(project)) << "Save and PDF still saves the project";
}
