// The main window's report commands over a host without a window: the PDF button and its
// dialog's choices, Save and PDF, and a calculation that stops.
#include "appstatefixture.h"
#include "filebytes.h"
#include "mainreportcommands.h"
#include "reportfixtures.h"
#include "testapp.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The main window's host as the report commands use it.
class TTestHost : public TMainHost {
public:
    // A real calculation core. The overrides below hand out its session, document and output, so
    // the reports in these tests hold calculated results and not made-up ones.
    TCoreFixture Core;
    // Makes Recalculate report a stop without running the core.
    bool CalculationFails = false;
    // A result to give instead of the calculation's.
    std::optional<TResultSummary> Result;
    // Messages in the order they were shown. Tests that go through several steps clear it between
    // them when they count boxes.
    std::vector<TUserMessage> Shown;
    // Counts attempts, so a calculation made to fail is counted too.
    int Calculations = 0;

    TSession& Session() override { return Core.Core->Session(); }
    TConstructionDoc& Document() override { return Core.Core->Doc(); }
    const TCalcOutput& Output() const override { return Core.Core->Output(); }
    bool Recalculate() override {
        ++Calculations;
        // The flag is tested first: a forced failure leaves the core's results as they were.
        return !CalculationFails && Core.Calc();
    }
    // The effects are ignored and every edit recalculates in full.
    bool ApplyEdit(const TCalcEffects&) override { return Recalculate(); }
    void ReloadLibrary() override {}
    void RefillPickers() override {}
    void ResetConstruction() override {}
    // A summary set in Result wins over the core's state. Without one, only HasResult and the
    // reason are copied, and the other fields keep their defaults.
    TResultSummary CurrentResult() const override {
        if (Result) return *Result;
        TResultSummary r;
        r.HasResult = Core.State->Results.HasResult;
        r.NoResultReason = Core.State->Results.NoResultReason;
        return r;
    }
    void ApplySettings(const TAppSettings&) override {}
    void OpenSettingsPage(int) override {}
    void ShowUserMessage(const TUserMessage& message) override { Shown.push_back(message); }
};

// The window's part: a project name, saves into files, a header that counts.
struct TTestWindow {
    // Either a full path or, for a project never saved, a bare name such as "sorvo". The hooks
    // read it at each call, so a test can change it after the commands are built.
    QString Project;
    // Counts how often the header page was taken into the job header, by GetHeader or within
    // SaveProjectAs.
    int Headers = 0;
    QStringList Saved;
    // The answer of the save dialog; empty stands for a cancelled one.
    QString Chosen;
    QStringList Titles;
    // The hooks keep a pointer to this object and a reference to the host, so both must outlive
    // the commands made from the result. The tests declare host and window before the commands for
    // that reason.
    TMainReportWindow Make(TTestHost& host) {
        TMainReportWindow w;
        w.GetHeader = [this] { ++Headers; };
        w.ProjectName = [this] { return Project; };
        // Records the path and renames the project before writing. A report made after the save
        // therefore prints the new name.
        w.SaveProject = [this](const QString& path) {
            Saved << path;
            Project = path;
            QFile f(path);
            // write() returns the number of bytes, or -1 on failure, so an unwritten file counts
            // as a failed save.
            return f.open(QIODevice::WriteOnly) && f.write("<project/>") > 0;
        };
        // Follows the order calculation, header, dialog. A stopped calculation returns an empty
        // path before the header is counted, while a cancelled dialog comes after it. No file is
        // written here, so tests check Saved and not the disk.
        w.SaveProjectAs = [this, &host](const QString& title) {
            Titles << title;
            if (!host.Recalculate()) return QString();
            ++Headers;
            if (Chosen.isEmpty()) return QString();
            Saved << Chosen;
            Project = Chosen;
            return Chosen;
        };
        // Draws from the host's core at the time of the call, so the chart belongs to the latest
        // calculation.
        w.Chart = [&host] {
            return PlotResults(host.Core.S().Session, host.Core.S().Project, host.Core.S().Output,
                               host.Core.Inputs);
        };
        return w;
    }
};

// Runs the pdftotext tool with "-" as its output file, which sends the text to standard output.
// simplified() turns line breaks and runs of spaces into single spaces, so a phrase can be found
// whatever its spacing. If the tool cannot start, the text is empty and the checks for a phrase
// fail.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

TEST(MainReportCommands, ThePdfButtonWritesTheNameChosenInItsDialog) {
    ReportApp();
    QTemporaryDir dir;
    TTestHost host;
    TTestWindow window;
    window.Project = dir.filePath(QStringLiteral("wall1.sxl"));
    TMainReportCommands commands(host, window.Make(host));
    QString proposed;
    commands.AskPdfName = [&](QWidget*, const QString& pdfName, const QString&) {
        proposed = pdfName;
        return TPdfDialogChoice{TPdfDialogChoice::Pdf, dir.filePath(QStringLiteral("edited.pdf"))};
    };
    commands.MakePdf();
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("wall1.pdf")));
    // One calculation for one button press, made before the report.
    EXPECT_EQ(host.Calculations, 1);
    EXPECT_EQ(window.Headers, 1) << "the header page goes into the job header first";
    EXPECT_TRUE(window.Saved.isEmpty());
    EXPECT_TRUE(PdfText(dir.filePath(QStringLiteral("edited.pdf")))
                    .contains(QStringLiteral("File Name: wall1.sxl")));
    EXPECT_TRUE(host.Shown.empty());

    // Cancel writes nothing.
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        // A default choice stands for Cancel.
        return TPdfDialogChoice{};
    };
    commands.MakePdf();
    // The one file is edited.pdf from the first press. wall1.sxl is only a name here and was never
    // written, so it does not count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Follows one commands object through three saves: to a new name, to another project's file with
// the answer No, and to the same file with the answer Yes. The hooks read answer by reference, so
// only that variable changes between the last two.
TEST(MainReportCommands, SaveAndPdfFromTheDialogSavesTheProjectUnderThePdfsName) {
    ReportApp();
    QTemporaryDir dir;
    TTestHost host;
    TTestWindow window;
    window.Project = dir.filePath(QStringLiteral("wall1.sxl"));
    TMainReportCommands commands(host, window.Make(host));
    const QString pdf = dir.filePath(QStringLiteral("wall2.pdf"));
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::SaveAndPdf, pdf};
    };
    int asked = 0;
    bool answer = false;
    commands.ConfirmOverwrite = [&](QWidget*, const QString&) {
        ++asked;
        return answer;
    };
    commands.MakePdf();
    // The project takes the PDF's name with its own extension: wall2.pdf gives wall2.sxl.
    EXPECT_EQ(window.Saved, QStringList{dir.filePath(QStringLiteral("wall2.sxl"))});
    EXPECT_EQ(asked, 0) << "a new file asks nothing";
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("File Name: wall2.sxl")))
        << "the report names the project as saved now";

    // Another project's file is not replaced without asking.
    QFile other(dir.filePath(QStringLiteral("other.sxl")));
    // A real file has to be there, since its existence is what brings up the question.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("other project");
    other.close();
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::SaveAndPdf, dir.filePath("other.pdf")};
    };
    commands.MakePdf();
    // The first question of the test; the save to wall2.sxl added none.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window.Saved.size(), 1) << "declined: nothing saved";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.pdf"))));
    // The dialog still answers other.pdf, so the next call repeats the declined one with Yes.
    answer = true;
    commands.MakePdf();
    EXPECT_EQ(window.Saved.size(), 2);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("other.pdf"))));
}

// The PDF's name, from the dialog or a print to a file: a project is never replaced, ".pdf"
// is added, and an existing PDF is replaced only when the user agrees.
TEST(MainReportCommands, APdfNeverReplacesAProjectAndAsksBeforeReplacingAPdf) {
    ReportApp();
    QTemporaryDir dir;
    TTestHost host;
    TTestWindow window;
    window.Project = dir.filePath(QStringLiteral("wall1.sxl"));
    TMainReportCommands commands(host, window.Make(host));
    const QString job = dir.filePath(QStringLiteral("job.sxl"));
    {
        // The inner block closes the file, so its bytes are on disk before the commands look at
        // it.
        QFile f(job);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<SorvoConstruction/>");
    }
    TPdfDialogChoice answer;
    // Returns whatever answer holds at the time of the call; each step sets it first.
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) { return answer; };
    QStringList replaceAsked;
    bool replace = false;
    commands.ConfirmPdfReplace = [&](QWidget*, const QString& pdf) {
        replaceAsked << pdf;
        return replace;
    };

    // Both choices are tried with a project's name as the PDF's name. Save and PDF matters most:
    // the refusal has to come before the save, or the project would be stored for a report that is
    // never written.
    for (const auto action : {TPdfDialogChoice::Pdf, TPdfDialogChoice::SaveAndPdf}) {
        host.Shown.clear();
        answer = {action, job};
        commands.MakePdf();
        // The bytes are compared, and not just the file's existence, because a replaced file would
        // exist too.
        EXPECT_EQ(FileBytes(job), "<SorvoConstruction/>") << action;
        ASSERT_EQ(host.Shown.size(), 1u) << action;
        EXPECT_EQ(host.Shown[0].Kind, TMessageKind::Error);
        EXPECT_TRUE(host.Shown[0].Text.startsWith(
            QStringLiteral("The PDF was not written: %1 is a Sorvo project")
                .arg(QDir::toNativeSeparators(job))))
            << host.Shown[0].Text.toStdString();
        EXPECT_TRUE(window.Saved.isEmpty()) << "nothing saved for a PDF refused";
    }
    // A project's name is refused outright; the user is not offered to replace it.
    EXPECT_TRUE(replaceAsked.isEmpty());

    // A name without ".pdf" gets it; the PDF there is replaced only when the user agrees.
    host.Shown.clear();
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    // The typed name "report" becomes report.pdf, and the check for an existing file is made on
    // that full name.
    answer = {TPdfDialogChoice::Pdf, dir.filePath(QStringLiteral("report"))};
    commands.MakePdf();
    EXPECT_TRUE(PdfText(report).contains(QStringLiteral("File Name: wall1.sxl")));
    EXPECT_TRUE(replaceAsked.isEmpty()) << "a new file asks nothing";
    {
        // Known bytes take the report's place, so a kept file can be told from one written again.
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 kept");
    }
    // The answer is unchanged, but report.pdf now exists and the question comes up.
    commands.MakePdf();
    EXPECT_EQ(replaceAsked, QStringList{report});
    EXPECT_EQ(FileBytes(report), "%PDF-1.4 kept") << "kept when the user says No";
    replace = true;
    commands.MakePdf();
    EXPECT_TRUE(PdfText(report).contains(QStringLiteral("File Name: wall1.sxl")));
    // Saying No is the user's own choice and brings no error box.
    EXPECT_TRUE(host.Shown.empty());

    // A print to a file goes the same way: the project is not touched.
    commands.ChoosePrinter = [&](QWidget*, QPrinter& printer) {
        // Stands for a print dialog in which the user chose a PDF file as the printer. Returning
        // true means the dialog was accepted.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(job);
        return true;
    };
    commands.Print();
    EXPECT_EQ(FileBytes(job), "<SorvoConstruction/>");
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_TRUE(host.Shown[0].Text.startsWith(QStringLiteral("The PDF was not written")));
    commands.ChoosePrinter = [&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // No extension again: the print is expected in printed.pdf, as it was with the dialog's
        // name.
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed")));
        return true;
    };
    commands.Print();
    EXPECT_TRUE(PdfText(dir.filePath(QStringLiteral("printed.pdf")))
                    .contains(QStringLiteral("File Name: wall1.sxl")));
}

// SaveAndPdf gets its name from SaveProjectAs and not from the PDF dialog. The PDF goes beside the
// path returned, and an empty path ends the command.
TEST(MainReportCommands, SaveAndPdfOfTheFileMenuTakesTheNameChosenNow) {
    ReportApp();
    QTemporaryDir dir;
    TTestHost host;
    TTestWindow window;
    window.Project = QStringLiteral("sorvo"); // never saved
    TMainReportCommands commands(host, window.Make(host));
    window.Chosen = dir.filePath(QStringLiteral("flat3.sxl"));
    commands.SaveAndPdf();
    EXPECT_EQ(window.Saved, QStringList{window.Chosen});
    EXPECT_EQ(window.Titles, QStringList{QStringLiteral("PDF Save As")});
    // flat3.sxl gives flat3.pdf in the same folder.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("flat3.pdf"))));
    window.Chosen.clear(); // the save dialog cancelled
    commands.SaveAndPdf();
    // Still the one save from before the cancelled dialog.
    EXPECT_EQ(window.Saved.size(), 1);

    // An unnamed project's PDF is proposed in the documents folder.
    commands.DocumentsFolder = [&] { return dir.filePath(QStringLiteral("Documents")); };
    // The save above renamed the project to flat3.sxl, so the bare name has to be set again.
    window.Project = QStringLiteral("sorvo");
    QString proposed;
    commands.AskPdfName = [&](QWidget*, const QString& pdfName, const QString&) {
        proposed = pdfName;
        // Cancel is enough here, as only the proposal is checked.
        return TPdfDialogChoice{};
    };
    commands.MakePdf();
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("Documents/sorvo.pdf")));
}

// On a machine without a documents folder the first PDF was proposed there and failed ("No
// such file or directory"): the folder proposed is one that exists, the home folder then.
TEST(MainReportCommands, AnUnnamedProjectsPdfIsProposedInAFolderThatExists) {
    ReportApp();
    QTemporaryDir home;
    // HOME belongs to the whole process, so its value is kept here and put back on the last line
    // for the tests that follow.
    const QByteArray homeBefore = qgetenv("HOME");
    // This has to come before the first proposal, which is built from the home folder. encodeName
    // gives the path in the bytes the file system uses.
    qputenv("HOME", QFile::encodeName(home.path()));
    TTestHost host;
    TTestWindow window;
    window.Project = QStringLiteral("sorvo"); // never saved
    TMainReportCommands commands(host, window.Make(host));
    QString proposed;
    commands.AskPdfName = [&](QWidget*, const QString& pdfName, const QString&) {
        proposed = pdfName;
        return TPdfDialogChoice{};
    };
    commands.MakePdf();
    // The temporary home is empty, so there is no Documents folder in it and the home folder
    // itself is proposed.
    EXPECT_EQ(proposed, home.filePath(QStringLiteral("sorvo.pdf")));
    // Where there is a documents folder, there.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    // The same commands object proposes another folder now, so the folder is looked up at each
    // call and not remembered.
    commands.MakePdf();
    EXPECT_EQ(proposed, home.filePath(QStringLiteral("Documents/sorvo.pdf")));
    qputenv("HOME", homeBefore);
}

// Both commands have to end at the calculation. MakePdf must not reach its dialog, and SaveAndPdf
// ends inside SaveProjectAs, which returns an empty path.
TEST(MainReportCommands, AStoppedCalculationMakesNoReport) {
    ReportApp();
    QTemporaryDir dir;
    TTestHost host;
    host.CalculationFails = true;
    TTestWindow window;
    window.Project = dir.filePath(QStringLiteral("wall1.sxl"));
    TMainReportCommands commands(host, window.Make(host));
    bool asked = false;
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        asked = true;
        return TPdfDialogChoice{};
    };
    commands.MakePdf();
    commands.SaveAndPdf();
    EXPECT_FALSE(asked);
    // The header page is taken only after a calculation that went through, so neither command has
    // touched it.
    EXPECT_EQ(window.Headers, 0);
    EXPECT_TRUE(window.Saved.isEmpty());
}

// A construction without a result is refused with its reason, in one box: none of the
// commands' own when the calculation has just said why.
TEST(MainReportCommands, AConstructionWithoutAResultIsRefusedInOneBox) {
    ReportApp();
    QTemporaryDir dir;
    // Each round has its own host, so the list of messages starts empty.
    for (const bool said : {false, true}) {
        TTestHost host;
        // The calculation itself still succeeds. The refusal comes from this summary alone, which
        // separates this case from a stopped calculation.
        host.Result = TResultSummary{};
        host.Result->NoResultReason = QStringLiteral("No lining has a material");
        // True means the user has already seen the reason, so the refusal has to be silent.
        host.Result->NoResultReasonShown = said;
        TTestWindow window;
        window.Project = dir.filePath(QStringLiteral("wall1.sxl"));
        TMainReportCommands commands(host, window.Make(host));
        bool asked = false;
        commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
            asked = true;
            return TPdfDialogChoice{};
        };
        commands.MakePdf();
        // The refusal comes before the dialog: nobody is asked to name a PDF that cannot be made.
        EXPECT_FALSE(asked) << said;
        if (said) {
            EXPECT_TRUE(host.Shown.empty());
        } else {
            ASSERT_EQ(host.Shown.size(), 1u);
            EXPECT_EQ(host.Shown[0].Text.toStdString(),
                      "There is no report of this construction: No lining has a material");
        }
    }
}

// The folder does not exist, so the PDF cannot be created. The failure has to reach the user as
// one error box that names the file.
TEST(MainReportCommands, AFailedPdfIsReportedWithItsName) {
    ReportApp();
    TTestHost host;
    TTestWindow window;
    TMainReportCommands commands(host, window.Make(host));
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::Pdf, QStringLiteral("/nonexistent-folder/x.pdf")};
    };
    commands.MakePdf();
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(host.Shown[0].Text.contains(QStringLiteral("x.pdf")));
}

// Enter on the question asked before Save and PDF replaces another project's file keeps the
// file: only Yes replaces it.
TEST(MainReportCommands, EnterKeepsTheFileOfAnotherProject) {
    TestApp();
    for (const auto& [key, replaces] : {std::pair{Qt::Key_Return, false}, {Qt::Key_Y, true}}) {
        // AskReplace blocks until its box is closed, so the answer has to be queued before the
        // call. The zero timer fires inside the box's own event loop.
        QTimer::singleShot(0, [key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not the whole test.
            ASSERT_NE(box, nullptr);
            // defaultButton() returns a QPushButton and button() a QAbstractButton; the cast gives
            // both sides of the comparison one type.
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                      box->button(QMessageBox::No));
            // Yes is clicked directly, while Enter is sent to the box as a key press, because what
            // Enter does is the point of the test.
            if (key == Qt::Key_Y)
                box->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(box, key);
        });
        EXPECT_EQ(AskReplace(nullptr, QStringLiteral("Sorvo"), QStringLiteral("Replace it?")),
                  replaces);
    }
}
