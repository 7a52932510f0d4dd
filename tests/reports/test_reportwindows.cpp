// The report's windows and the printer: printing to a PDF printer, the paper a printer
// gives, the preview and the PDF dialog.
#include "ctlpdfdialog.h"
#include "pdfdialog.h"
#include "printpreview.h"
#include "reportfixtures.h"
#include "reportprinting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Text of a PDF through the pdftotext tool, where "-" sends the output to stdout. All white space
// is folded to single blanks, so a phrase broken over two lines still matches. If the tool cannot
// run, the text is empty and the contains checks fail.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The smallest request for the main report: English input with a job name the tests can look for.
// The request holds its own shared copy of the input, so it stays valid after this function
// returns.
TReportRequest Request(TPaper paper = TPaper::A4) {
    TMainReportInput in = EnglishInput();
    in.Header.Job.JobName = "Printed job";
    TReportRequest r;
    r.Kind = PrintMainToPrinter;
    r.Paper = paper;
    r.Main = std::make_shared<const TMainReportInput>(in);
    return r;
}

// Finds a child widget by its object name and names it in the failure when there is none. The
// check is an EXPECT because gtest's ASSERT macros work only in functions that return void.
template <class T> T* Child(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

} // namespace

TEST(ReportPrinting, APdfPrinterPrintsTheReportOnItsPaper) {
    ReportApp();
    for (TPaper paper : {TPaper::A4, TPaper::Letter}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = ArtefactDir(QStringLiteral("reports")) +
                            (paper == TPaper::A4 ? QStringLiteral("/printed_a4.pdf")
                                                 : QStringLiteral("/printed_letter.pdf"));
        printer.setOutputFileName(pdf);
        // An empty string back means that printing went without an error.
        EXPECT_EQ(PrintReportOn(printer, Request(paper)), QString());
        // The test sets no page size itself, and a printer's default cannot be both A4 and Letter,
        // so over the two rounds the size must have come from the request.
        EXPECT_EQ(PrinterPaper(printer), paper);
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Sound Insulation Prediction (v7.0.13)")));
        EXPECT_TRUE(text.contains(QStringLiteral("Job Name:Printed job")));
    }
}

TEST(ReportPrinting, ThePrintersPageOrTheLocaleGivesThePaper) {
    ReportApp();
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    EXPECT_EQ(PrinterPaper(printer), TPaper::Letter);
    printer.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(PrinterPaper(printer), TPaper::A4) << "landscape A4 is still A4";
    // A default-constructed QPrinterInfo stands for no printer, which leaves the locale to decide:
    // Letter for the United States, A4 for Australia.
    const QPrinterInfo none;
    EXPECT_EQ(SystemPaper(none, QLocale(QLocale::English, QLocale::UnitedStates)), TPaper::Letter);
    EXPECT_EQ(SystemPaper(none, QLocale(QLocale::English, QLocale::Australia)), TPaper::A4);
}

TEST(PrintPreview, DrawsTheReportAnewAndItsTools) {
    ReportApp();
    int made = 0;
    QPrinter printer;
    TForm4 form(
        nullptr,
        [&made] {
            // Counts how often the preview asks for its data, apart from how often it draws: one
            // request may serve several drawings, hence the exact check on made and the lower
            // bound on DrawCount.
            ++made;
            return Request();
        },
        printer);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Print Preview"));
    form.show();
    // Lets the pending show and paint events run before the counts are read.
    QApplication::processEvents();
    EXPECT_EQ(made, 1);
    EXPECT_GE(form.DrawCount(), 1);
    EXPECT_EQ(form.PageCount(), 1);
    EXPECT_EQ(form.width(), 700);
    EXPECT_DOUBLE_EQ(form.ZoomFactor(), 0.8);
    form.grab().save(ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/preview.png"));

    Child<QToolButton>(form, "ZoomInTool")->click();
    EXPECT_DOUBLE_EQ(form.ZoomFactor(), 1.0);
    Child<QToolButton>(form, "ZoomOutTool")->click();
    Child<QToolButton>(form, "ZoomOutTool")->click();
    // Two steps down from 1.0 end at 0.75, not at the 0.8 the window opened with.
    EXPECT_DOUBLE_EQ(form.ZoomFactor(), 0.75);

    // Coming back to the window draws it again, from fresh data.
    const int draws = form.DrawCount();
    form.Redraw();
    QApplication::processEvents();
    // Exactly one request more than after showing, so the three zoom clicks above asked for no new
    // data and Redraw asked once.
    EXPECT_EQ(made, 2);
    EXPECT_GT(form.DrawCount(), draws);

    Child<QToolButton>(form, "CloseTool")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected) << "a preview never closes with OK";
}

TEST(PdfDialogs, GiveBackTheChoiceAndTheName) {
    ReportApp();
    const struct {
        const char* Button;
        TPdfDialogChoice::TAction Action;
    } cases[] = {{"OKBtn", TPdfDialogChoice::Pdf},
                 {"SaveandPDF2", TPdfDialogChoice::SaveAndPdf},
                 {"CancelBtn", TPdfDialogChoice::Cancel}};
    // Every button is tried on a new pair of dialogs, so no choice is carried over from the case
    // before.
    for (const auto& k : cases) {
        TPDFDialog main;
        TCtlPDFDialog composite;
        // Both dialogs are driven through their common base; what differs here is the object name
        // of the file name field.
        const std::pair<TPdfNameDialog*, const char*> dialogs[] = {{&main, "EdFileName"},
                                                                   {&composite, "EdCTLFileName"}};
        for (const auto& [dialog, field] : dialogs) {
            dialog->Prepare(QStringLiteral("/jobs/wall1.pdf"), QStringLiteral("/jobs/wall1.sxl"));
            EXPECT_EQ(Child<QLineEdit>(*dialog, field)->text(), QStringLiteral("/jobs/wall1.pdf"));
            Child<QPushButton>(*dialog, k.Button)->click();
            const TPdfDialogChoice c = dialog->Choice();
            EXPECT_EQ(c.Action, k.Action) << k.Button << " " << field;
            // Cancel gives back an empty name, although the field was filled by Prepare.
            EXPECT_EQ(c.PdfName, k.Action == TPdfDialogChoice::Cancel
                                     ? QString()
                                     : QStringLiteral("/jobs/wall1.pdf"));
        }
    }
    TPDFDialog main;
    main.SetFileNameLabel(QStringLiteral("Dateiname"));
    EXPECT_EQ(Child<QLabel>(main, "Label1")->text(), QStringLiteral("Dateiname"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("PDF Dialog"));
    EXPECT_EQ(TCtlPDFDialog().windowTitle(), QStringLiteral("CTL PDF dialogue"));
}

TEST(PdfDialogs, BrowseStartsFromTheProjectAndAnEmptyNameConfirmsNothing) {
    ReportApp();
    TPDFDialog dialog;
    dialog.Prepare(QStringLiteral("Sorvo.pdf"), QStringLiteral("/jobs/flat 3.sxl"));
    QString proposed;
    QString answer = QStringLiteral("/jobs/chosen.pdf");
    // The chooser replaces the file dialog. It holds answer by reference, so changing that string
    // between clicks changes the next reply.
    dialog.SetFileChooser([&](QWidget*, const QString& p) {
        proposed = p;
        return answer;
    });
    auto* name = Child<QLineEdit>(dialog, "EdFileName");
    Child<QToolButton>(dialog, "SpeedButton1")->click();
    // The proposal is the project's path with its ending changed, "/jobs/flat 3.sxl" to
    // "/jobs/flat 3.pdf", and not the "Sorvo.pdf" standing in the field.
    EXPECT_EQ(proposed, QStringLiteral("/jobs/flat 3.pdf"));
    EXPECT_EQ(name->text(), QStringLiteral("/jobs/chosen.pdf"));
    answer.clear(); // cancelled
    Child<QToolButton>(dialog, "SpeedButton1")->click();
    // An empty reply counts as cancelled and leaves the name chosen before.
    EXPECT_EQ(name->text(), QStringLiteral("/jobs/chosen.pdf"));

    name->selectAll(); // the user empties the field
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_FALSE(Child<QPushButton>(dialog, "OKBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(dialog, "SaveandPDF2")->isEnabled());
    // No confirming button was ever pressed, so this is also the choice a dialog starts with.
    EXPECT_EQ(dialog.Choice().Action, TPdfDialogChoice::Cancel);
}
