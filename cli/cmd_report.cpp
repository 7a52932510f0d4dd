// sorvo-calc report KIND ... : a report written to a PDF file, exactly as the windows make it.
//     report main FILE.sxl OUT.pdf [--paper a4|letter]
//     report composite FILE.cns OUT.pdf [--paper a4|letter]
//     report outdoor FILE.soz OUT.pdf [--paper a4|letter]
//     report materials materials|profiles|glazing|floorcoverings|absorbers OUT.pdf [--paper ...]
// The project is opened and calculated as the window does after opening it (settings read,
// never written); a composite calculation is read and calculated as the calculator does
// after opening it, and shown on its page; an outdoor-to-indoor calculation is read and
// calculated as its window does after opening it or printing; a materials report is
// of the factory list of its kind as the editor lists it (every region when no region choice
// is stored). Each report kind is one entry
// of the table below.
#include "appstate.h"
#include "calculate.h"
#include "chartdata.h"
#include "commands.h"
#include "compositecalculator.h"
#include "compositeclipboard.h"
#include "compositefile.h"
#include "compositereport.h"
#include "editorfiles.h"
#include "editorrows.h"
#include "maininputs.h"
#include "mainreportinput.h"
#include "materialsreport.h"
#include "outdoorindoorfile.h"
#include "outdoorreport.h"
#include "projectrun.h"
#include "reportpdf.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <array>
#include <iostream>
#include <memory>
#include <string_view>

namespace sorvo::cli {

namespace {

// A report that cannot be made (project, calculation or file) exits with this code.
constexpr int kReportFailed = 2;

struct TReportArgs {
    std::vector<std::string> Files; // the kind's own file arguments
    TPaper Paper = TPaper::A4;
};

int Fail(const QString& message) {
    std::cerr << "sorvo-calc report: " << message.toStdString() << '\n';
    return kReportFailed;
}

// What Qt says while the application starts: its notes (in a shell without XDG_RUNTIME_DIR,
// "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ...") are no message of the command
// and are dropped; an error that stops it is still written.
void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

// The page's fonts need a GUI application; no display is needed.
std::unique_ptr<QGuiApplication> ReportApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "sorvo-calc";
    static char* argv[] = {name, nullptr};
    const QtMessageHandler before = qInstallMessageHandler(StartMessages);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(before);
    return app;
}

// The program's state as sorvo-calc starts it, as the window starts it: settings read and
// never written, the library of every region on a first run, the stored language.
std::unique_ptr<TAppCore> StartCore() {
    TProjectRun run;
    StartAsTheWindowDoes("report", run);
    return std::move(run.Core);
}

TReportEnvironment Environment(const QString& file) {
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.ProjectFileName = file;
    env.ProgramFolder = QCoreApplication::applicationDirPath();
    return env;
}

int WritePdf(const QString& pdf, const TReportRequest& request) {
    const QString written = WriteReportPdf(pdf, request);
    if (!written.isEmpty()) return Fail(written);
    return kExitOk;
}

int MainReport(const TReportArgs& args) {
    if (args.Files.size() != 2)
        throw UsageError("report main: give a project file and the PDF file");
    const QString project = QString::fromStdString(args.Files[0]);
    const QString pdf = QString::fromStdString(args.Files[1]);

    TProjectRun run;
    if (const QString error = OpenAndCalculate(project, "report", run); !error.isEmpty())
        return Fail(error);
    const std::unique_ptr<TAppCore>& core = run.Core;
    const TAppState* state = &run.State();
    const TMainInputs& inputs = run.Inputs();
    // No report without a result of this construction.
    if (!state->Results.HasResult) return Fail(state->Results.NoResultReason);
    const TChartData chart = PlotResults(state->Session, state->Project, state->Output, inputs);

    auto input = std::make_shared<const TMainReportInput>(MainReportInputOf(
        core->Session(), core->Doc(), core->Output(), chart, Environment(project)));
    TReportRequest request;
    request.Kind = PrintMainToPdf;
    request.Paper = args.Paper;
    request.Main = input;
    return WritePdf(pdf, request);
}

int CompositeReport(const TReportArgs& args) {
    if (args.Files.size() != 2)
        throw UsageError("report composite: give a composite calculation file and the PDF file");
    const QString file = QString::fromStdString(args.Files[0]);
    const QString pdf = QString::fromStdString(args.Files[1]);

    auto core = StartCore();
    const TAppSettings& settings = core->Session().Settings;
    TCompositeCalculator calc;
    calc.SetStandard({settings.Criteria, settings.ISOcorrectionsFreqRange});
    const TFileRead<TCompositeSnapshot> read = ReadCompositeFile(file, calc.Data().EntryMode);
    if (!read) return Fail(QString::fromStdString(read.Error));
    calc.ApplyOpenedFile(*read.Value);
    // The page the calculator turns to after opening a file.
    calc.ShownPage = calc.Data().EntryMode == EntryOctaves ? PageOctaves : PageThirdOctaves;
    try {
        calc.CTLCalculate();
    } catch (const CalcError& e) {
        return Fail(QString::fromStdString(e.what()));
    }
    TReportRequest request;
    request.Kind = PrintCompositeToPdf;
    request.Paper = args.Paper;
    // The chart scales to its values, as the calculator starts.
    request.Composite = std::make_shared<const TCompositeReportInput>(
        CompositeReportInputOf(calc, core->Session(), Environment(file), true));
    return WritePdf(pdf, request);
}

int OutdoorReport(const TReportArgs& args) {
    if (args.Files.size() != 2)
        throw UsageError("report outdoor: give an outdoor-to-indoor file and the PDF file");
    const QString file = QString::fromStdString(args.Files[0]);
    const QString pdf = QString::fromStdString(args.Files[1]);

    auto core = StartCore();
    TFileRead<TOutdoorIndoorCalc> read = ReadOutdoorIndoorFile(file);
    if (!read) return Fail(QString::fromStdString(read.Error));
    TOutdoorIndoorCalculator calc;
    calc.Model = std::move(*read.Value);
    const int criterion = core->Session().Settings.NoiseCriteria;
    try {
        calc.Recalculate(criterion);
    } catch (const CalcError& e) {
        return Fail(QDir::toNativeSeparators(file) +
                    QStringLiteral(": the calculation cannot be made: ") +
                    QString::fromUtf8(e.what()));
    }
    TReportRequest request;
    request.Kind = PrintOutdoorToPreview;
    request.Paper = args.Paper;
    request.Outdoor = std::make_shared<const TOutdoorReportInput>(OutdoorReportInputOf(
        calc, core->Session(), core->Doc().Project().ProjectJobInfo, Environment(file)));
    return WritePdf(pdf, request);
}

int MaterialsReport(const TReportArgs& args) {
    static constexpr std::array<std::pair<std::string_view, int>, kEditorTabCount> kLists = {{
        {"materials", TabMaterials},
        {"profiles", TabProfiles},
        {"glazing", TabGlazing},
        {"floorcoverings", TabFloorCovers},
        {"absorbers", TabAbsorption},
    }};
    if (args.Files.size() != 2)
        throw UsageError("report materials: give the list (materials, profiles, glazing, "
                         "floorcoverings or absorbers) and the PDF file");
    int tab = -1;
    for (const auto& [name, t] : kLists)
        if (args.Files[0] == name) tab = t;
    if (tab < 0)
        throw UsageError("report materials: the list is materials, profiles, glazing, "
                         "floorcoverings or absorbers, not '" +
                         args.Files[0] + "'");
    const QString pdf = QString::fromStdString(args.Files[1]);

    auto core = StartCore();
    const TSession& session = core->Session();
    TMaterialsEditorState state; // every tab shows its factory list
    const QString list = TabFiles(session.Files, tab).Library;
    if (!QFileInfo::exists(list))
        return Fail(QDir::toNativeSeparators(list) +
                    QStringLiteral(": the list file does not exist"));
    QStringList messages;
    const bool read = ReadListInto(state.FactoryLists, tab, list, messages);
    for (const QString& m : messages) std::cerr << "sorvo-calc report: " << m.toStdString() << '\n';
    if (!read) return kReportFailed;
    const std::vector<int> rows =
        BuildRowIndex(state.FactoryLists, tab, kFactoryList, session.Regions);
    TReportEnvironment env = Environment(list);
    TReportRequest request;
    request.Kind = PrintMaterialsToPreview;
    request.Paper = args.Paper;
    request.Materials = std::make_shared<const TMaterialsReportInput>(
        MaterialsReportInputOf(state, tab, rows, session, env));
    return WritePdf(pdf, request);
}

struct TReportKind {
    std::string_view Name;
    int (*Run)(const TReportArgs&);
};

constexpr std::array kReportKinds = {
    TReportKind{"main", MainReport},
    TReportKind{"composite", CompositeReport},
    TReportKind{"outdoor", OutdoorReport},
    TReportKind{"materials", MaterialsReport},
};

std::string KindNames() {
    std::string names;
    for (const TReportKind& k : kReportKinds) {
        if (!names.empty()) names += ", ";
        names += k.Name;
    }
    return names;
}

} // namespace

int RunReport(const CommandContext& context) {
    if (context.args.empty())
        throw UsageError("report: give the kind of report (" + KindNames() + ")");
    const std::string& kind = context.args.front();
    TReportArgs args;
    for (size_t i = 1; i < context.args.size(); ++i) {
        const std::string& a = context.args[i];
        if (a == "--paper") {
            if (i + 1 >= context.args.size())
                throw UsageError("report: --paper needs a4 or letter");
            if (!PaperFromName(QString::fromStdString(context.args[++i]), args.Paper))
                throw UsageError("report: the paper is a4 or letter");
        } else {
            args.Files.push_back(a);
        }
    }
    const auto app = ReportApplication();
    for (const TReportKind& k : kReportKinds)
        if (k.Name == kind) return k.Run(args);
    throw UsageError("report: unknown kind '" + kind + "' (" + KindNames() + ")");
}

} // namespace sorvo::cli
