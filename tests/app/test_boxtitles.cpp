// Every message box and small question of the program is titled with its name, "Sorvo". Qt
// titles a box without a title of its own by the application's name, which is the settings'
// "Sorvo70" (the tests' "sorvo_tests"): some boxes were titled so.
#include "compositecalculator.h"
#include "compositetlform.h"
#include "dialogprompts.h"
#include "materialsreportcommands.h"
#include "outdoorreportcommands.h"
#include "refusingfiledialog.h"
#include "reportprinting.h"
#include "session.h"
#include "testapp.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs `show`, which opens a modal box, and gives the box's title; the box is dismissed.
QString TitleOfTheBox(const std::function<void()>& show) {
    QString title = QStringLiteral("(no box)");
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer.stop();
            title = box->windowTitle();
            box->reject();
        }
    });
    timer.start();
    show();
    timer.stop();
    return title;
}

} // namespace

TEST(BoxTitles, EveryBoxIsTitledWithTheProgramsName) {
    TestApp();
    TSession session;
    TMaterialsReportCommands materials(session);
    TOutdoorReportCommands outdoor(session, [] { return TJobInfo(); });
    TCompositeCalculator calc;
    TCompositeTLForm composite(calc);
    QTemporaryDir dir;
    const struct {
        const char* Box;
        std::function<void()> Show;
    } boxes[] = {
        {"a property dialog's message", [] { TDialogPrompts::Standard().Message(nullptr, "x"); }},
        {"a property dialog's question", [] { TDialogPrompts::Standard().Question(nullptr, "x"); }},
        {"the materials report's message", [&] { materials.ShowMessage(nullptr, "x"); }},
        {"the outdoor report's message", [&] { outdoor.ShowMessage(nullptr, "x"); }},
        {"the PDF replace question", [] { AskPdfReplace(nullptr, "report.pdf"); }},
        {"the composite calculator's message", [&] { composite.ShowMessage("x"); }},
        {"the composite calculator's close question", [&] { composite.AskClosePrompt(); }},
        {"a refused file name",
         [&] {
             TRefusingFileDialog dialog(nullptr, "Save", [](const QString&) { return "no"; });
             dialog.setOption(QFileDialog::DontUseNativeDialog);
             dialog.setAcceptMode(QFileDialog::AcceptSave);
             dialog.setDirectory(dir.path());
             dialog.selectFile("job.xml");
             dialog.accept();
         }},
    };
    for (const auto& b : boxes) EXPECT_EQ(TitleOfTheBox(b.Show).toStdString(), "Sorvo") << b.Box;
}
