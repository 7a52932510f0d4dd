// The composite window's report commands: the PDF goes beside the calculation, and a save
// asks first when the name is another calculation's.
#include "compositefile.h"
#include "compositereportcommands.h"
#include "core/compositereportfixture.h"
#include "reportfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace sorvo;
using namespace sorvo::testing;

// One commands object runs through all the steps. Its hooks capture fileName, answer and replace
// by reference, so a step only changes those variables before calling Run. The steps build on each
// other: the save under new.cns also changes the name the calculation goes by.
TEST(CompositeReportCommands, ThePdfGoesBesideTheCalculationAndSaveAsksFirst) {
    TCompositeFixture f;
    QTemporaryDir dir;
    const QString cns = dir.filePath("harbour.cns");
    ASSERT_TRUE(SaveCompositeFile(cns, f.Calc.Current()).empty());
    QString fileName = cns;
    QStringList saved, messages;
    TCompositeReportWindow w;
    w.FileName = [&] { return fileName; };
    w.Autoscale = [] { return true; };
    // Takes the new name as a real save does, so later commands see the calculation under it.
    w.SaveCalculation = [&](const QString& p) {
        saved << p;
        fileName = p;
        return SaveCompositeFile(p, f.Calc.Current()).empty();
    };
    w.ShowMessage = [&](const QString& m) { messages << m; };
    TCompositeReportCommands commands(f.Calc, f.Session, w);
    QString proposed;
    TPdfDialogChoice answer;
    commands.AskPdfName = [&](QWidget*, const QString& pdf, const QString&) {
        proposed = pdf;
        return answer;
    };
    int asked = 0;
    // Stays false for the whole test, so a save that does ask is refused.
    bool replace = false;
    commands.ConfirmOverwrite = [&](QWidget*, const QString&) {
        ++asked;
        return replace;
    };
    commands.DocumentsFolder = [&] { return dir.filePath("docs"); };

    answer = {TPdfDialogChoice::Pdf, dir.filePath("harbour.pdf")};
    commands.Run(PrintCompositeToPdf);
    // The proposal is the calculation's path with the extension changed: harbour.cns gives
    // harbour.pdf.
    EXPECT_EQ(proposed, dir.filePath("harbour.pdf"));
    EXPECT_TRUE(QFile::exists(dir.filePath("harbour.pdf")));
    EXPECT_TRUE(saved.isEmpty());

    // Another calculation's file: asked, refused, nothing written.
    ASSERT_TRUE(SaveCompositeFile(dir.filePath("other.cns"), f.Calc.Current()).empty());
    // The PDF's name decides the calculation's: other.pdf means saving to other.cns, which exists
    // and is not the current file.
    answer = {TPdfDialogChoice::SaveAndPdf, dir.filePath("other.pdf")};
    commands.Run(PrintCompositeToPdf);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("other.pdf")));
    // The calculation's own file, or a new one: no question.
    answer = {TPdfDialogChoice::SaveAndPdf, dir.filePath("new.pdf")};
    commands.Run(PrintCompositeToPdf);
    // Still the one question from other.cns, since no new.cns existed before this run.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(saved, QStringList{dir.filePath("new.cns")});
    EXPECT_TRUE(QFile::exists(dir.filePath("new.pdf")));
    answer = {TPdfDialogChoice::Cancel, dir.filePath("cancel.pdf")};
    commands.Run(PrintCompositeToPdf);
    EXPECT_FALSE(QFile::exists(dir.filePath("cancel.pdf")));
    EXPECT_TRUE(messages.isEmpty());

    // A calculation never saved proposes the documents folder.
    fileName.clear();
    // The answer is still Cancel, so this run only records the proposal.
    commands.Run(PrintCompositeToPdf);
    EXPECT_EQ(proposed, QDir(dir.filePath("docs")).filePath("Sorvo.pdf"));
}
