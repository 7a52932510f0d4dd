/*
 * Connects the report commands to the main window through small functions that read the window
 * when a command runs, not when it is set up. The openers and hooks hold their command objects by
 * shared pointer, so these live as long as the last copy that uses them. The window is held by
 * reference and must outlive them all.
 */
#include "reportopeners.h"

#include "chartdata.h"
#include "mainwindow.h"
#include "materialsreportcommands.h"
#include "outdoorreportcommands.h"
#include "projectcontroller.h"

#include <QAction>
#include <QApplication>

#include <memory>

namespace sorvo {

TMainReportWindow MainReportWindowOf(TForm1& window) {
    TMainReportWindow w;
    w.Parent = &window;
    w.GetHeader = [&window] { window.Project().GetHeader(); };
    w.ProjectName = [&window] { return window.Project().ProjectName(); };
    w.SaveProject = [&window](const QString& path) {
        return window.Project().SaveXMLRoutine(path);
    };
    // Save and PDF is the window's Save command, its dialog under Save and PDF's title.
    w.SaveProjectAs = [&window](const QString& title) {
        auto* save = window.ControlAs<QAction>(QStringLiteral("Save2"));
        if (save == nullptr) return QString();
        QString chosen;
        // Save asks for its file through AskFileName, so a wrapper that changes only the title
        // stands in while the command runs and notes the answer. `ask` is a copy because the
        // member is overwritten; it goes back afterwards, since the wrapper refers to locals of
        // this call.
        const auto ask = window.AskFileName;
        window.AskFileName = [&](const TFileRequest& request) {
            TFileRequest titled = request;
            titled.Title = title;
            chosen = ask(titled);
            return chosen;
        };
        save->trigger();
        window.AskFileName = ask;
        // A save that failed leaves the project under its old name.
        return !chosen.isEmpty() && window.Project().ProjectName() == chosen ? chosen : QString();
    };
    w.Chart = [&window] {
        return PlotResults(window.State().Session, window.State().Project, window.State().Output,
                           window.Inputs());
    };
    return w;
}

void AddMainReportOpeners(TWindowOpeners& openers, TForm1& window) {
    const auto commands = std::make_shared<TMainReportCommands>(window, MainReportWindowOf(window));
    openers.Print = [commands] { commands->Print(); };
    openers.PrintPreview = [commands] { commands->PrintPreview(); };
    openers.PrinterSetup = [commands] { commands->PrinterSetup(); };
    openers.MakePdf = [commands] { commands->MakePdf(); };
    openers.SaveAndPdf = [commands] { commands->SaveAndPdf(); };
}

TOutdoorReportHook OutdoorReportHook(TForm1& window) {
    // GetHeader runs first at each request, so the job info is taken as it stands after that call.
    const auto commands = std::make_shared<TOutdoorReportCommands>(window.Session(), [&window] {
        window.Project().GetHeader();
        return window.Document().Project().ProjectJobInfo;
    });
    return
        [commands](QWidget* parent, const TOutdoorIndoorCalculator& calc, const QString& fileName,
                   bool preview) { commands->Run(parent, calc, fileName, preview); };
}

std::function<void(const TMaterialsEditor&, bool preview)> MaterialsReportHook(TForm1& window) {
    const auto commands = std::make_shared<TMaterialsReportCommands>(window.Session());
    return [commands, &window](const TMaterialsEditor& editor, bool preview) {
        // Over the editor, which is shown modally.
        QWidget* parent = QApplication::activeModalWidget();
        // With no modal window active, the main window is the parent.
        commands->Run(parent != nullptr ? parent : &window, editor, preview);
    };
}

} // namespace sorvo
