// The main window's report commands on the window itself: the controls they enable, the PDF
// button with the header page's job information, and Save and PDF through the window's own
// Save command.
#include "../mainwindow/mainwindowenv.h"
#include "compositeopeners.h"
#include "compositetlform.h"
#include "fmindooroutdoorcalc.h"
#include "materialseditorform.h"
#include "projectcontroller.h"
#include "reportfixtures.h"
#include "reportopeners.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QString PdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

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

TEST(MainWindowReports, ThePdfButtonTakesTheHeaderPage) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    f.C<QLineEdit>("TxtJobName")->setText(QStringLiteral("Harbour view"));
    f.C<QLineEdit>("TxtJobNo")->setText(QStringLiteral("H-77"));
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    const QString pdf = ArtefactDir() + QStringLiteral("/window_pdf_button.pdf");
    commands.AskPdfName = [&](QWidget*, const QString&, const QString&) {
        return TPdfDialogChoice{TPdfDialogChoice::Pdf, pdf};
    };
    commands.MakePdf();
    const QString words = PdfWords(pdf);
    EXPECT_TRUE(words.contains(QStringLiteral("Job Name:Harbour view")));
    EXPECT_TRUE(words.contains(QStringLiteral("Job No.:H-77")));
    const TRatingState& r = f.W().State().Results.Rating;
    EXPECT_TRUE(words.contains(r.RatingName + QStringLiteral(" ") +
                               QString::fromStdString(std::to_string(r.RatingValue))));
    EXPECT_TRUE(f.Messages.empty());
}

TEST(MainWindowReports, SaveAndPdfIsTheWindowsSaveWithAPdfBesideIt) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMainReportCommands commands(f.W(), MainReportWindowOf(f.W()));
    const QString project = f.Dir.filePath(QStringLiteral("harbour.sxl"));
    QString title;
    f.W().AskFileName = [&](const TFileRequest& r) {
        title = r.Title;
        return project;
    };
    commands.SaveAndPdf();
    EXPECT_EQ(title, QStringLiteral("PDF Save As"));
    EXPECT_TRUE(QFile::exists(project));
    const QString pdf = f.Dir.filePath(QStringLiteral("harbour.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(PdfWords(pdf).contains(QStringLiteral("File Name: harbour.sxl")));
    EXPECT_EQ(f.W().Project().ProjectName(), project);
    EXPECT_EQ(f.W().State().Settings.RecentFiles[0], project);
    // The window's own dialog hook is back: it sees the title it is given.
    title = QStringLiteral("unset");
    f.W().AskFileName({});
    EXPECT_EQ(title, QString());
}

TEST(MainWindowReports, TheCompositeCalculatorsReportCommandsAreEnabled) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TCompositeCalculator calc;
    TWindowOpeners openers;
    TCompositeTLForm& form = AddCompositeOpeners(f.W(), calc, openers);
    form.CTLCalculate();
    for (const char* name :
         {"Printz3", "Printz2", "SaveandPDFz1", "printspeedbutton", "SBPrintPreview", "SBMakePDF"})
        EXPECT_TRUE(form.Command(QString::fromLatin1(name))->isEnabled()) << name;
}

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

TEST(MainWindowReports, TheMaterialsEditorsPrintCommandsAreEnabled) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TMaterialsEditorForm form(f.W(), &f.W());
    EXPECT_FALSE(form.findChild<QAction*>(QStringLiteral("Print1"))->isEnabled());
    form.SetPrintHook(MaterialsReportHook(f.W()));
    for (const char* name : {"Print1", "PrintPreview1"})
        EXPECT_TRUE(form.findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
}
