// One main report to PDF: the report's input from a calculated double wall, every block of
// the page drawn, and the file written. The budget is 300 ms. The same report step by step
// shows where the time goes. `--write-report OUT.pdf [TIMES]` writes the benchmark's report
// (TIMES times, once unless told) and ends: a file to look into, and for a profiler the cost
// of the reports after the first, which finds the fonts, is the difference of two counts.
#include "appstate.h"
#include "calculate.h"
#include "chartdata.h"
#include "fileaccess.h"
#include "inputcheck.h"
#include "maininputs.h"
#include "mainreportinput.h"
#include "pdftextmap.h"
#include "platforminfo.h"
#include "reportpdf.h"
#include "settingskeys.h"
#include "startup.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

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

TReportEnvironment BenchEnvironment() {
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.ProjectFileName = QStringLiteral("wall.sxl");
    return env;
}

// The benchmark's report written to `pdf`: empty, or why it was not.
QString WriteBenchReport(const TReportBench& b, const QString& pdf) {
    TReportRequest request;
    request.Main = std::make_shared<const TMainReportInput>(MainReportInputOf(
        b.Core->Session(), b.Core->Doc(), b.Core->Output(), b.Chart, BenchEnvironment()));
    return WriteReportPdf(pdf, request);
}

void BM_MainReportToPdf(benchmark::State& bench) {
    TReportBench b;
    const QString pdf = b.Dir.path() + QStringLiteral("/report.pdf");
    for (auto _ : bench)
        if (!WriteBenchReport(b, pdf).isEmpty()) bench.SkipWithError("the PDF was not written");
}
BENCHMARK(BM_MainReportToPdf)->Unit(benchmark::kMillisecond);

// The steps of the same report as counters: the input, the page drawn on the PDF writer, the
// writer's end (the fonts' subsets embedded and the pages compressed), the fonts' text maps
// put right, and the file written.
void BM_MainReportToPdfSteps(benchmark::State& bench) {
    TReportBench b;
    const QString pdf = b.Dir.path() + QStringLiteral("/report.pdf");
    const TReportEnvironment env = BenchEnvironment();
    constexpr std::array<const char*, 5> kSteps = {"input_ms", "draw_ms", "end_ms", "textmap_ms",
                                                   "file_ms"};
    std::array<double, kSteps.size()> stepMs{};
    QElapsedTimer clock;
    auto lap = [&](std::size_t step) {
        stepMs[step] += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
    };
    for (auto _ : bench) {
        clock.start();
        TReportRequest request;
        request.Main = std::make_shared<const TMainReportInput>(
            MainReportInputOf(b.Core->Session(), b.Core->Doc(), b.Core->Output(), b.Chart, env));
        lap(0);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        std::vector<TDrawnText> drawn;
        {
            QPdfWriter writer(&buffer);
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
            writer.setResolution(kReportPdfResolution);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            if (!PaintReport(painter, writer, kReportPdfResolution, request, &drawn))
                bench.SkipWithError("nothing drawn");
            lap(1);
            painter.end();
            lap(2);
        }
        const QByteArray bytes = MapGlyphsToDrawnText(buffer.data(), drawn);
        lap(3);
        if (!SaveFileBytes(pdf, bytes).isEmpty()) bench.SkipWithError("the PDF was not written");
        lap(4);
    }
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        bench.counters[kSteps[i]] =
            benchmark::Counter(stepMs[i], benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainReportToPdfSteps)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--write-report") == 0) {
        const int times = argc == 4 ? QByteArray(argv[3]).toInt() : 1;
        if (times < 1) return 1;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const TReportBench b;
        for (int i = 0; i < times; ++i)
            if (const QString why = WriteBenchReport(b, QString::fromLocal8Bit(argv[2]));
                !why.isEmpty()) {
                qWarning("%s", qUtf8Printable(why));
                return 1;
            }
        return 0;
    }
    return sorvo::RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
