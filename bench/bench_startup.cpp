// The start of the program to its first result: the library loaded into the working lists,
// the pickers' items, the start values and the first calculation (the core, headless); the
// same in the window as the program makes it, from its creation to the first result on
// screen; the whole program as a new process, from its start to the first result on screen;
// and the two library steps alone. Argument 0 starts with the factory library alone, 1 with
// every user list full as well.
#include "appstate.h"
#include "calculate.h"
#include "factorylibrary.h"
#include "filelocations.h"
#include "librarypickers.h"
#include "liststore.h"
#include "maininputs.h"
#include "platforminfo.h"
#include "settingskeys.h"
#include "startup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#ifdef SORVO_BENCH_WINDOW
#include "chartdata.h"
#include "constructioncontroller.h"
#include "mainreportinput.h"
#include "mainwindow.h"
#include "pickerwidgets.h"
#include "programwindows.h"
#include "reportpdf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#else
#include <QCoreApplication>
#endif

using namespace sorvo;

namespace {

// Copies of the shipped entries of one list, renamed, until `count` entries are used.
template <class Entry, class NameOf>
void Fill(std::vector<Entry>& entries, int& last, int count, NameOf name) {
    const int shipped = last + 1;
    if (shipped <= 0) return;
    for (int i = shipped; i < count && i < static_cast<int>(entries.size()); ++i) {
        entries[static_cast<size_t>(i)] = entries[static_cast<size_t>(i % shipped)];
        const std::string number = std::to_string(i); // banned-ok: a made-up name
        name(entries[static_cast<size_t>(i)]) = "User entry " + number;
    }
    last = std::min(count, static_cast<int>(entries.size())) - 1;
}

// Writes every user list filled to its working list's capacity.
void WriteFullUserLists(const TFileLocations& f) {
    auto lists = std::make_unique<TMaterialLists>();
    const std::pair<ListKind, const QString*> kinds[] = {
        {ListKind::Materials, &f.UserMaterialsFile},   {ListKind::Profiles, &f.UserProfileFile},
        {ListKind::Glazing, &f.UserGlazingFile},       {ListKind::FloorCovers, &f.UserFlooringFile},
        {ListKind::Absorption, &f.UserAbsorptionFile},
    };
    for (const auto& [kind, path] : kinds) {
        const QString shipped =
            QStringLiteral(SORVO_SOURCE_DIR "/resources/library/") + ShippedListFileName(kind);
        LoadListFile(*lists, kind, shipped);
    }
    auto materials = [](TMaterialEntry & e) -> auto& {
        return e.Name;
    };
    Fill(lists->Materials, lists->MaterialsLast, kMaterialsTableCapacity, materials);
    Fill(lists->Glazing, lists->GlazingLast, kGlazingTableCapacity, materials);
    Fill(
        lists->Profiles, lists->ProfilesLast, kProfilesTableCapacity,
        [](TProfileEntry & e) -> auto& { return e.Name; });
    Fill(
        lists->FloorCovers, lists->FloorCoverLast, kFloorCoveringsCapacity,
        [](TFloorCoverEntry & e) -> auto& { return e.Description; });
    Fill(
        lists->Absorption, lists->AbsorptionLast, kAbsorptionTableCapacity,
        [](TAbsorptionEntry & e) -> auto& { return e.Description; });
    for (const auto& [kind, path] : kinds) {
        QDir().mkpath(QFileInfo(*path).absolutePath());
        WriteListFile(*lists, kind, *path);
    }
}

// Temporary settings and data folders with every region offered, so every factory entry is
// loaded; the factory library is installed there by the first start. The second home also
// holds every user list full.
struct TBenchHome {
    QTemporaryDir Dir;
    explicit TBenchHome(bool fullUserLists) {
        Select();
        auto s = OpenSettings();
        s->setValue(QString::fromLatin1(keys::RegionAll), true);
        s->sync();
        TAppCore core;
        TAppState& state = core.State();
        QStringList messages;
        TSystemPlatformInfo platform;
        InitAppState(state, TSettingsStore(), platform, TStartOptions{}, messages);
        if (fullUserLists) WriteFullUserLists(state.Files);
    }
    // Points the program's settings and data folders here.
    void Select() const {
        qputenv(kSettingsFileEnv, (Dir.path() + "/settings.ini").toLocal8Bit());
        qputenv(kUserDataEnv, (Dir.path() + "/user").toLocal8Bit());
        qputenv(kSharedDataEnv, (Dir.path() + "/shared").toLocal8Bit());
    }
};

TBenchHome& Home(std::int64_t fullUserLists = 0) {
    static TBenchHome factory(false);
    static TBenchHome full(true);
    TBenchHome& home = fullUserLists != 0 ? full : factory;
    home.Select();
    return home;
}

std::size_t PickerItemCount(const TWorkingLists& lists) {
    std::size_t n = 0;
    for (TPicker p : AllPickers()) n += LibraryItems(lists, PickerList(p)).size();
    return n;
}

void BM_StartToFirstResult(benchmark::State& bench) {
    Home(bench.range(0));
    TSystemPlatformInfo platform;
    for (auto _ : bench) {
        auto core = std::make_unique<TAppCore>();
        TAppState* state = &core->State();
        QStringList messages;
        InitAppState(*state, TSettingsStore(), platform, TStartOptions{}, messages);
        ApplyLanguage(state->Session, state->Project, state->Results);
        benchmark::DoNotOptimize(PickerItemCount(state->Lists));
        TMainInputs& inputs = core->Doc().Inputs();
        inputs = StartInputs(state->Settings, state->Texts, state->Project, state->Output);
        TCalcEffects effects;
        if (!Calculate(*state, inputs, effects)) bench.SkipWithError("the calculation stopped");
        benchmark::DoNotOptimize(state->Results.ResultSpectrum);
    }
}
BENCHMARK(BM_StartToFirstResult)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadXMLFiles(benchmark::State& bench) {
    Home(bench.range(0));
    auto core = std::make_unique<TAppCore>();
    TAppState* state = &core->State();
    {
        QStringList messages;
        TSystemPlatformInfo platform;
        InitAppState(*state, TSettingsStore(), platform, TStartOptions{}, messages);
    }
    for (auto _ : bench) {
        QStringList messages;
        LoadXMLFiles(state->Files, state->Regions, state->Lists, messages);
        benchmark::DoNotOptimize(state->Lists.MaterialsTable.data());
    }
    bench.counters["materials"] = static_cast<double>(state->Lists.MaterialsTable.size());
    bench.counters["entries"] = static_cast<double>(
        state->Lists.MaterialsTable.size() + state->Lists.GlazingTable.size() +
        state->Lists.AbsorptionTable.size() + state->Lists.FloorCoverings.size() +
        state->Lists.ProfilesTable.size() + state->Lists.CoresTable.size());
}
BENCHMARK(BM_LoadXMLFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#ifdef SORVO_BENCH_WINDOW
// The main window as the program's main makes it, with the other parts' openers, shown and
// run until its first result is on screen. Messages are not shown: a message box would wait
// for a click.
bool ShowUntilFirstResult(TForm1& window) {
    window.ShowMessage = [](const TUserMessage&) {};
    window.resize(1307, 840);
    window.show();
    int rounds = 0;
    while (!window.State().Results.HasResult && rounds++ < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    window.repaint();
    return window.State().Results.HasResult;
}

// In the process: from the window's creation (settings, library, pickers, start values) to
// the first result on screen after its first showing.
void BM_WindowStartToFirstResult(benchmark::State& bench) {
    Home(bench.range(0));
    for (auto _ : bench) {
        TProgramParts parts;
        TForm1 window;
        window.SetOpeners(MakeWindowOpeners(window, parts));
        if (!ShowUntilFirstResult(window)) bench.SkipWithError("no first result");
    }
}
BENCHMARK(BM_WindowStartToFirstResult)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The argument that makes this program start as the program does and end at its first result.
constexpr const char* kProgramArgument = "--run-program-to-first-result";
constexpr const char* kFirstResultLine = "first result";

constexpr const char* kStagesLine = "stages";
constexpr const char* kResidentLine = "resident";

// The steps of a start, in the order they happen; the first starts when the process does.
constexpr std::array<const char*, 5> kStartStages = {
    "to_main_ms",      // loading the program and its libraries
    "application_ms",  // Qt's application object: the platform and its plugins
    "window_ms",       // the main window: settings, library, form, pickers, start values
    "openers_ms",      // the other parts' openers
    "first_result_ms", // shown, laid out, calculated and painted
};

// The system's monotonic clock, which the two processes share, in nanoseconds.
std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The process's resident size and the part of it that is the process's own memory (the
// heap and other anonymous pages, rather than its files), in kilobytes; 0 where the system
// does not say.
struct TResident {
    long TotalKb = 0;
    long AnonymousKb = 0;
};

TResident Resident() {
    std::ifstream status("/proc/self/status");
    TResident resident;
    std::string word;
    while (status >> word)
        if (word == "VmRSS:")
            status >> resident.TotalKb;
        else if (word == "RssAnon:")
            status >> resident.AnonymousKb;
    return resident;
}

// Ten main reports of the window's result written to PDF, as ten PDF commands would.
bool WriteTenReports(TForm1& window) {
    QTemporaryDir dir;
    TAppState& s = window.State();
    const TChartData chart = PlotResults(s.Session, s.Project, s.Output, window.Inputs());
    TReportEnvironment env;
    env.Today = QDate::currentDate();
    env.ProjectFileName = QStringLiteral("wall.sxl");
    for (int i = 0; i < 10; ++i) {
        TReportRequest request;
        request.Main = std::make_shared<const TMainReportInput>(
            MainReportInputOf(window.Session(), window.Document(), window.Output(), chart, env));
        if (!WriteReportPdf(dir.filePath(QStringLiteral("report.pdf")), request).isEmpty())
            return false;
    }
    return true;
}

// The program's main up to its first result on screen (with no project on its command line),
// then a line with the clock at the end of each step and a line on standard output. After the
// first result, untimed: the resident size then, and again after ten reports.
int RunProgramToFirstResult(char* program) {
    std::array<std::int64_t, kStartStages.size()> ends{};
    ends[0] = MonotonicNs();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Fernhold Vale Partners"));
    QApplication::setApplicationName(QStringLiteral("Sorvo70"));
    ends[1] = MonotonicNs();
    TProgramParts parts;
    TForm1 window;
    ends[2] = MonotonicNs();
    window.SetOpeners(MakeWindowOpeners(window, parts));
    ends[3] = MonotonicNs();
    if (!ShowUntilFirstResult(window)) return 1;
    ends[4] = MonotonicNs();
    std::printf("%s", kStagesLine);
    for (std::int64_t end : ends) std::printf(" %lld", static_cast<long long>(end));
    std::printf("\n%s\n", kFirstResultLine);
    std::fflush(stdout);
    const TResident afterStart = Resident();
    if (!WriteTenReports(window)) return 1;
    const TResident afterReports = Resident();
    std::printf("%s %ld %ld %ld %ld\n", kResidentLine, afterStart.TotalKb, afterReports.TotalKb,
                afterStart.AnonymousKb, afterReports.AnonymousKb);
    std::fflush(stdout);
    return 0;
}

// The sizes that the program's resident line gives, in its order: the whole resident size
// once the start is over and after ten reports, then the anonymous part of each (the heap and
// the program's other memory of its own; the rest is the program's files).
constexpr std::array<const char*, 4> kResidentCounters = {
    "resident_after_start_mb",
    "resident_after_ten_reports_mb",
    "anonymous_after_start_mb",
    "anonymous_after_ten_reports_mb",
};

// The resident sizes in kilobytes that the program wrote, or nothing.
std::optional<std::array<long, kResidentCounters.size()>> ResidentSizes(const QByteArray& out) {
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() != static_cast<qsizetype>(kResidentCounters.size()) + 1 ||
            words[0] != kResidentLine)
            continue;
        std::array<long, kResidentCounters.size()> kb{};
        for (size_t i = 0; i < kb.size(); ++i) {
            bool ok = false;
            kb[i] = words[static_cast<qsizetype>(i) + 1].toLong(&ok);
            if (!ok) return std::nullopt;
        }
        return kb;
    }
    return std::nullopt;
}

// The steps' ends that the program wrote, or nothing.
std::optional<std::array<std::int64_t, kStartStages.size()>> StageEnds(const QByteArray& out) {
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() != static_cast<qsizetype>(kStartStages.size()) + 1 ||
            words[0] != kStagesLine)
            continue;
        std::array<std::int64_t, kStartStages.size()> ends{};
        for (size_t i = 0; i < ends.size(); ++i) {
            bool ok = false;
            ends[i] = words[static_cast<qsizetype>(i) + 1].toLongLong(&ok);
            if (!ok) return std::nullopt;
        }
        return ends;
    }
    return std::nullopt;
}

// A new process of the whole program, from its start (loading, the application object,
// fonts, the window and its parts) to the first result on screen; its ending is not timed.
// The counters split the time into the steps of the start, and give the resident size, whole
// and its anonymous part, once the start is over and after ten reports.
void BM_ProgramStartToFirstResult(benchmark::State& bench) {
    Home(bench.range(0));
    std::array<double, kStartStages.size()> stageMs{};
    std::array<double, kResidentCounters.size()> residentMb{};
    for (auto _ : bench) {
        QProcess program;
        program.setProgram(QCoreApplication::applicationFilePath());
        program.setArguments({QString::fromLatin1(kProgramArgument)});
        QElapsedTimer clock;
        const std::int64_t started = MonotonicNs();
        clock.start();
        program.start();
        QByteArray out;
        while (!out.contains(kFirstResultLine) && program.waitForReadyRead(30000))
            out += program.readAllStandardOutput();
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        // The resident sizes come after the first result, untimed.
        program.waitForFinished(30000);
        out += program.readAllStandardOutput();
        if (!out.contains(kFirstResultLine) || program.exitStatus() != QProcess::NormalExit ||
            program.exitCode() != 0) {
            bench.SkipWithError("the program gave no first result");
            break;
        }
        bench.SetIterationTime(seconds);
        if (const auto ends = StageEnds(out)) {
            std::int64_t from = started;
            for (size_t i = 0; i < ends->size(); ++i) {
                stageMs[i] += static_cast<double>((*ends)[i] - from) / 1e6;
                from = (*ends)[i];
            }
        }
        if (const auto kb = ResidentSizes(out))
            for (size_t i = 0; i < kb->size(); ++i)
                residentMb[i] += static_cast<double>((*kb)[i]) / 1024.0;
    }
    for (size_t i = 0; i < kStartStages.size(); ++i)
        bench.counters[kStartStages[i]] =
            benchmark::Counter(stageMs[i], benchmark::Counter::kAvgIterations);
    for (size_t i = 0; i < kResidentCounters.size(); ++i)
        bench.counters[kResidentCounters[i]] =
            benchmark::Counter(residentMb[i], benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProgramStartToFirstResult)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Refilling the thirteen pickers from loaded lists.
void BM_FillPickers(benchmark::State& bench) {
    Home(bench.range(0));
    TForm1 window;
    window.ShowMessage = [](const TUserMessage&) {};
    const TWorkingLists& lists = window.State().Lists;
    for (auto _ : bench) window.Construction().Pickers().Fill(lists);
}
BENCHMARK(BM_FillPickers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

} // namespace

// The application is named as the program names itself.
int main(int argc, char** argv) {
#ifdef SORVO_BENCH_WINDOW
    if (argc == 2 && std::strcmp(argv[1], kProgramArgument) == 0)
        return RunProgramToFirstResult(argv[0]);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("Fernhold Vale Partners"));
    QCoreApplication::setApplicationName(QStringLiteral("Sorvo70"));
#ifdef SORVO_BENCH_WINDOW
    return RunBenchmarksWithApplication<QApplication>(argc, argv);
#else
    return RunBenchmarksWithApplication<QCoreApplication>(argc, argv);
#endif
}
