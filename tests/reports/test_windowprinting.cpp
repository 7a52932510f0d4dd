// The reports driven from their windows: the materials editor's and the outdoor-to-indoor
// calculator's Print onto a PDF printer (in place of the print dialog) and their previews
// opened, drawn and closed; the composite calculator's PDF command.
#include "compositeopeners.h"
#include "compositereportcommands.h"
#include "compositetlform.h"
#include "fmindooroutdoorcalc.h"
#include "mainwindowenv.h"
#include "materialseditor.h"
#include "materialseditorform.h"
#include "materialsreportcommands.h"
#include "outdoorgridview.h"
#include "outdoorreportcommands.h"
#include "printpreview.h"
#include "projectcontroller.h"
#include "reportfixtures.h"
#include "reportopeners.h"

#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// With -layout the cells of a table row stay together on one line, and simplified() then leaves
// one blank between them. A row can so be looked for as its values joined by blanks. The result is
// empty when pdftotext gives nothing.
QString PdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// A print dialog answered with a PDF printer writing `pdf`; counts the times it was asked.
TChoosePrinter PdfPrinter(const QString& pdf, int& asked) {
    // The path is copied into the function but the counter is held by reference, so the caller's
    // asked must live as long as the function is in use. Returning true is the answer of a user
    // who accepts the dialog.
    return [pdf, &asked](QWidget*, QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
}

// What was read from the preview before it was closed; the defaults remain when none came up.
struct TPreviewSeen {
    bool Shown = false;
    int Pages = 0;
    int Draws = 0;
};

// Runs `open`, which shows the preview modally, and closes the preview once it is drawn.
TPreviewSeen SeePreview(const std::function<void()>& open) {
    TPreviewSeen seen;
    // The timer is set before open is called, because open does not return while the preview is
    // shown. It fires inside the preview's modal event loop and writes to the local seen, so open
    // has to run such a loop.
    QTimer::singleShot(0, [&seen] {
        // Gives the preview the chance to paint, so that the page and draw counts are those of a
        // drawn report.
        QApplication::processEvents();
        auto* preview = qobject_cast<TForm4*>(QApplication::activeModalWidget());
        // With no modal window, or one of another type, Shown stays false and the calling test
        // fails on it.
        if (preview == nullptr) return;
        seen.Shown = true;
        seen.Pages = preview->PageCount();
        seen.Draws = preview->DrawCount();
        // Closing ends the modal loop, and with it the call of open below.
        preview->findChild<QToolButton*>(QStringLiteral("CloseTool"))->click();
    });
    open();
    return seen;
}

} // namespace

TEST(WindowPrinting, TheMaterialsEditorPrintsAndPreviewsTheListItShows) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMaterialsEditorForm form(f.W(), &f.W());
    form.Prepare(); // what opening the editor does: its lists shown
    TMaterialsReportCommands commands(f.W().Session());
    QStringList messages;
    commands.ShowMessage = [&](QWidget*, const QString& m) { messages << m; };
    const QString pdf =
        ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/window_materials_print.pdf");
    // The artefact may be left from an earlier run; once it is removed, the words read below can
    // only come from this print.
    QFile::remove(pdf);
    int asked = 0;
    commands.ChoosePrinter = PdfPrinter(pdf, asked);
    // The link between window and report: the form hands over the editor it shows, and the same
    // hook serves print and preview, told apart by the flag.
    form.SetPrintHook([&](const TMaterialsEditor& editor, bool preview) {
        commands.Run(&form, editor, preview);
    });

    form.findChild<QAction*>(QStringLiteral("Print1"))->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QString words = PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "no PDF text";
    const TMaterialsEditor& editor = form.Editor();
    const int tab = editor.View().Tab;
    const int rows = static_cast<int>(editor.Rows(tab).size());
    // More than two rows make the entries 0, 1 and rows - 1 three different ones; with two rows
    // the last would be entry 1 again.
    ASSERT_GT(rows, 2);
    // The first and last entries the editor lists: the list runs onto further pages.
    for (int row : {0, 1, rows - 1})
        EXPECT_TRUE(words.contains(editor.RowName(tab, row).simplified()))
            << editor.RowName(tab, row).toStdString();

    const TPreviewSeen seen =
        SeePreview([&] { form.findChild<QAction*>(QStringLiteral("PrintPreview1"))->trigger(); });
    EXPECT_TRUE(seen.Shown);
    EXPECT_GE(seen.Draws, 1);
    EXPECT_GT(seen.Pages, 1) << "the factory list is longer than a page";
    EXPECT_EQ(asked, 1) << "the preview prints nothing by itself";

    // A cancelled print dialog prints nothing.
    const QString cancelled =
        ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/window_materials_cancelled.pdf");
    QFile::remove(cancelled);
    // The printer is set up to write the file before the dialog is refused, so a command that
    // printed in spite of the answer would leave a file for the check below to find.
    commands.ChoosePrinter = [&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cancelled);
        return false;
    };
    form.findChild<QAction*>(QStringLiteral("Print1"))->trigger();
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST(WindowPrinting, TheOutdoorCalculatorPrintsAndPreviewsTheIndoorLevelsItShows) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMainOutdoorIndoorHost host(f.W());
    TOutdoorReportCommands commands(f.W().Session(), [&f] {
        f.W().Project().GetHeader();
        return f.W().Document().Project().ProjectJobInfo;
    });
    QStringList messages;
    commands.ShowMessage = [&](QWidget*, const QString& m) { messages << m; };
    const QString pdf =
        ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/window_outdoor_print.pdf");
    QFile::remove(pdf);
    int asked = 0;
    commands.ChoosePrinter = PdfPrinter(pdf, asked);
    // Takes the place of the main window's wiring: the window's print and preview buttons reach
    // the commands through this hook.
    host.ReportHook = [&](QWidget* parent, const TOutdoorIndoorCalculator& calc,
                          const QString& fileName,
                          bool preview) { commands.Run(parent, calc, fileName, preview); };
    TFmIndoorOutDoorCalc form(host, &f.W());
    auto* incident = form.findChild<TOutdoorGridView*>(QStringLiteral("SgLpinc"));
    // Columns 1 to 7 get 63, 66 and so on up to 81. The rise from band to band lets a report with
    // its columns out of order be noticed.
    for (int c = 1; c <= 7; ++c) incident->item(0, c)->setText(QString::number(60 + 3 * c));
    ASSERT_TRUE(form.CalcClick());
    auto* calc = form.findChild<TOutdoorGridView*>(QStringLiteral("SgCalc"));
    QStringList levels;
    // Read after CalcClick, so these are the results as the window shows them, in its own
    // rounding.
    for (int c = 1; c <= 7; ++c) levels << calc->CellText(4, c);
    ASSERT_NE(levels[0], levels[6]) << "distinct levels make the check mean something";

    form.findChild<QToolButton*>(QStringLiteral("SbPrint"))->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QString words = PdfWords(pdf);
    // The seven levels must stand next to each other and in this order, as one row of the table;
    // single values found elsewhere on the page would not do.
    EXPECT_TRUE(words.contains(levels.join(' '))) << levels.join(' ').toStdString() << "\n"
                                                  << words.toStdString();

    const TPreviewSeen seen = SeePreview(
        [&] { form.findChild<QToolButton*>(QStringLiteral("SBPrintPreview"))->click(); });
    EXPECT_TRUE(seen.Shown);
    EXPECT_GE(seen.Draws, 1);
    EXPECT_GE(seen.Pages, 1);
    // Still the one dialog of the print above: previewing asked for no printer.
    EXPECT_EQ(asked, 1);
}

TEST(WindowPrinting, TheCompositeCalculatorsPdfHoldsTheRatingsItShows) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    // One calculator is shared by the openers, and so the window, and by the report commands
    // further down; the PDF is made from the same data the window works on.
    TCompositeCalculator calc;
    TWindowOpeners openers;
    AddCompositeOpeners(f.W(), calc, openers);
    TCompositeTLForm& form = CompositeWindow(f.W());
    QStringList messages;
    form.ShowMessage = [&](const QString& m) { messages << m; };
    // Set before the wall is added, so that a question for its area is answered with 10 and no
    // prompt waits for a user.
    form.AskArea = [](const QString&, const QString&) { return QStringLiteral("10"); };
    openers.AddToCompositeCalculator(); // the main window's wall as an element
    ASSERT_TRUE(form.CTLCalculate());
    // The commands reach the window through these functions. The name and the autoscale choice are
    // asked of the form when they are called, not fixed here.
    TCompositeReportWindow w;
    w.Parent = &form;
    w.FileName = [&form] { return form.FileName(); };
    w.Autoscale = [&form] { return form.Autoscale(); };
    w.SaveCalculation = [&form](const QString& path) { return form.SaveToFile(path); };
    w.ShowMessage = [&](const QString& m) { messages << m; };
    TCompositeReportCommands commands(calc, f.W().Session(), w);
    const QString pdf =
        ArtefactDir(QStringLiteral("reports")) + QStringLiteral("/window_composite.pdf");
    QFile::remove(pdf);
    // Answers as the dialog's PDF button would, with the test's own path whatever name is
    // proposed.
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::Pdf, pdf};
    };
    form.PrintReport = [&](int choice) { commands.Run(choice); };

    form.Command(QStringLiteral("SBMakePDF"))->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QString words = PdfWords(pdf);
    // The box prints each rating with its unit; the terms' subscripts come out apart.
    const QString rating = form.PanelLabel(QStringLiteral("TxtSTC"))->text().simplified();
    ASSERT_FALSE(rating.isEmpty());
    // The label shows the bare rating, so the unit is added before the search.
    EXPECT_TRUE(words.contains(rating + QStringLiteral(" dB"))) << rating.toStdString() << "\n"
                                                                << words.toStdString();
    for (const char* term : {"LbCp", "LbCtr"}) {
        const QString shown = form.PanelLabel(QString::fromLatin1(term))->text().simplified();
        ASSERT_FALSE(shown.isEmpty()) << term;
        // Takes what follows the last blank: a label reading "Ctr -5" would give "-5". The text
        // was simplified first, because a blank at its end would make this last part empty.
        const QString value = shown.section(QLatin1Char(' '), -1);
        EXPECT_TRUE(words.contains(value + QStringLiteral(" dB")))
            << term << " " << shown.toStdString();
    }
}
