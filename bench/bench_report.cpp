// One main report to PDF: the report's input from a calculated double wall, every block of
// the page drawn, and the file written. The budget is 300 ms.
#include "appstate.h"
#include "calculate.h"
#include "chartdata.h"
#include "inputcheck.h"
#include "maininputs.h"
#include "mainreportinput.h"
#include "platforminfo.h"
#include "reportpdf.h"
#include "settingskeys.h"
#include "startup.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace sorvo;

namespace {

struct TReportBench {
    QTemporaryDir Dir;
    std::unique_ptr<TAppCore> Core = std::make_unique<TAppCore>();
    TAppState* State = &Core->State();
    TMainInputs& Inputs = Core->Doc().Inputs();
    TChartData Chart;
    TReportBench() {
        qputenv(kSettingsFileEnv, (Dir.path() + "/settings.ini").toLocal8Bit());
        qputenv(kUserDataEnv, (Dir.path() + "/user").toLocal8Bit());
        qputenv(kSharedDataEnv, (Dir.path() + "/shared").toLocal8Bit());
        auto settings = OpenSettings();
        settings->setValue(QString::fromLatin1(keys::RegionAll), true);
        TSystemPlatformInfo platform;
        QStringList messages;
        InitAppState(*State, TSettingsStore(), platform, TStartOptions{}, messages);
        ApplyLanguage(State->Session, State->Project, State->Results);
        Inputs = StartInputs(State->Settings, State->Texts, State->Project, State->Output);
        Inputs.PcConstruction = PageFrame1;
        TCalcEffects effects;
        TsPartitionTypeClick(Inputs, State->Settings, State->Project, State->Page, effects);
        Calculate(*State, Inputs, effects);
        Chart = PlotResults(State->Session, State->Project, State->Output, Inputs);
    }
};

void BM_MainReportToPdf(benchmark::State& bench) {
    TReportBench b;
    const QString pdf = b.Dir.path() + QStringLiteral("/report.pdf");
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.ProjectFileName = QStringLiteral("wall.sxl");
    for (auto _ : bench) {
        TReportRequest request;
        request.Main = std::make_shared<const TMainReportInput>(
            MainReportInputOf(b.Core->Session(), b.Core->Doc(), b.Core->Output(), b.Chart, env));
        if (!WriteReportPdf(pdf, request).isEmpty()) bench.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_MainReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return sorvo::RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
