// The start of the program to its first result with the whole factory library: the library
// loaded into the working lists, the pickers' items, the start values and the first
// calculation (the core, headless); the same in the window, from its creation to the first
// result on screen; and the two library steps alone.
#include "appstate.h"
#include "calculate.h"
#include "filelocations.h"
#include "librarypickers.h"
#include "maininputs.h"
#include "platforminfo.h"
#include "settingskeys.h"
#include "startup.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#ifdef SORVO_BENCH_WINDOW
#include "mainwindow.h"
#include "pickerwidgets.h"

#include <QApplication>
#endif

using namespace sorvo;

namespace {

// Temporary settings and data folders with every region offered, so every factory entry is
// loaded; the factory library is installed there by the first start.
struct TBenchHome {
    QTemporaryDir Dir;
    TBenchHome() {
        qputenv(kSettingsFileEnv, (Dir.path() + "/settings.ini").toLocal8Bit());
        qputenv(kUserDataEnv, (Dir.path() + "/user").toLocal8Bit());
        qputenv(kSharedDataEnv, (Dir.path() + "/shared").toLocal8Bit());
        auto s = OpenSettings();
        s->setValue(QString::fromLatin1(keys::RegionAll), true);
        s->sync();
        TAppState state;
        QStringList messages;
        TSystemPlatformInfo platform;
        InitAppState(state, *s, platform, TStartOptions{}, messages);
    }
};

TBenchHome& Home() {
    static TBenchHome home;
    return home;
}

std::size_t PickerItemCount(const TWorkingLists& lists) {
    std::size_t n = 0;
    for (TPicker p : AllPickers()) n += LibraryItems(lists, PickerList(p)).size();
    return n;
}

void BM_StartToFirstResult(benchmark::State& bench) {
    Home();
    TSystemPlatformInfo platform;
    for (auto _ : bench) {
        auto state = std::make_unique<TAppState>();
        auto settings = OpenSettings();
        QStringList messages;
        InitAppState(*state, *settings, platform, TStartOptions{}, messages);
        ApplyLanguage(*state);
        benchmark::DoNotOptimize(PickerItemCount(state->Lists));
        TMainInputs inputs = StartInputs(*state);
        TCalcEffects effects;
        if (!Calculate(*state, inputs, effects)) bench.SkipWithError("the calculation stopped");
        benchmark::DoNotOptimize(state->Results.ResultSpectrum);
    }
}
BENCHMARK(BM_StartToFirstResult)->Unit(benchmark::kMillisecond);

void BM_LoadXMLFiles(benchmark::State& bench) {
    Home();
    auto state = std::make_unique<TAppState>();
    {
        auto settings = OpenSettings();
        QStringList messages;
        TSystemPlatformInfo platform;
        InitAppState(*state, *settings, platform, TStartOptions{}, messages);
    }
    for (auto _ : bench) {
        QStringList messages;
        LoadXMLFiles(*state, messages);
        benchmark::DoNotOptimize(state->Lists.MaterialsTable.data());
    }
    bench.counters["materials"] = static_cast<double>(state->Lists.MaterialsTable.size());
    bench.counters["entries"] = static_cast<double>(
        state->Lists.MaterialsTable.size() + state->Lists.GlazingTable.size() +
        state->Lists.AbsorptionTable.size() + state->Lists.FloorCoverings.size() +
        state->Lists.ProfilesTable.size() + state->Lists.CoresTable.size());
}
BENCHMARK(BM_LoadXMLFiles)->Unit(benchmark::kMillisecond);

#ifdef SORVO_BENCH_WINDOW
QApplication& App() {
    static int argc = 1;
    static char name[] = "sorvo_bench_startup";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The window from its creation (settings, library, pickers, start values) to the first
// result on screen after its first showing.
void BM_WindowStartToFirstResult(benchmark::State& bench) {
    Home();
    App();
    for (auto _ : bench) {
        TForm1 window;
        window.ShowMessage = [](const TUserMessage&) {};
        window.resize(1307, 840);
        window.show();
        int rounds = 0;
        while (!window.State().Results.HasResult && rounds++ < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!window.State().Results.HasResult) bench.SkipWithError("no first result");
        window.repaint();
    }
}
BENCHMARK(BM_WindowStartToFirstResult)->Unit(benchmark::kMillisecond);

// Refilling the thirteen pickers from loaded lists.
void BM_FillPickers(benchmark::State& bench) {
    Home();
    App();
    TForm1 window;
    window.ShowMessage = [](const TUserMessage&) {};
    const TWorkingLists& lists = window.State().Lists;
    for (auto _ : bench) window.Pickers().Fill(lists);
}
BENCHMARK(BM_FillPickers)->Unit(benchmark::kMillisecond);
#endif

} // namespace
