// The materials editor on the whole factory library: opening it (every list read, every tab
// filled), one undo step, the memory 40 undo states hold, and a large paste into the floor
// covering's gain table. Headless on the editor's model, and in the window when the windows
// are built. Budgets: the window opens within 150 ms, an undo takes under 5 ms, 40 states stay
// under 20 MB, and a paste grows in step with its text (a clipboard of 800 000 tabs, cut or
// taken whole, well within a second).
#include "benchmain.h"
#include "editorfiles.h"
#include "factorylibrary.h"
#include "filelocations.h"
#include "gaintable.h"
#include "materialseditor.h"
#include "settingskeys.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#ifdef SORVO_BENCH_WINDOW
#include "materialseditorform.h"
#include <QApplication>
#include <QLabel>
#include <QToolButton>
#endif

using namespace sorvo;

namespace {

// The program around the editor: the factory library installed in a temporary folder, all
// regions offered, answers that accept.
class TBenchHost : public TEditorHost, public TEditorPrompter {
public:
    TBenchHost() {
        qputenv(kSettingsFileEnv, (dir_.path() + "/settings.ini").toLocal8Bit());
        qputenv(kUserDataEnv, (dir_.path() + "/user").toLocal8Bit());
        qputenv(kSharedDataEnv, (dir_.path() + "/shared").toLocal8Bit());
        InitFileLocations(files_);
        InstallFactoryLibrary(files_);
        regions_.RegionAll = true;
    }
    // User lists as long as the lists take: the factory entries repeated.
    void FillUserLists() {
        TEditorStore factory;
        QStringList messages;
        for (int tab = 0; tab < kEditorTabCount; ++tab) {
            const TTabFiles f = TabFiles(files_, tab);
            ReadListInto(factory, tab, f.Library, messages);
            TEditorStore user;
            WithList(factory, tab, [&](const auto& list) {
                auto entries = list.Entries();
                auto full = entries;
                while (static_cast<int>(full.size()) < TabCapacity(tab))
                    full.push_back(entries[full.size() % entries.size()]);
                for (auto& e : full) e.Custom = true;
                WithList(user, tab, [&](auto& target) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(target)>,
                                                 std::decay_t<decltype(list)>>)
                        target = std::decay_t<decltype(list)>(full);
                });
            });
            QDir().mkpath(files_.UserMaterialsFolder);
            if (!WriteList(user, tab, f.User).isEmpty()) qFatal("the user lists cannot be written");
        }
    }

    const TRegionState& Regions() const override { return regions_; }
    const TUiTexts& Texts() const override { return texts_; }
    const TFileLocations& Files() const override { return files_; }
    // Expert mode: the factory entries are protected.
    TEditorSettings Settings() const override {
        TEditorSettings s;
        s.ExpertMode = true;
        return s;
    }
    bool MaySaveChanges() override { return true; }
    void ReloadLibrary() override {}
    void RefillPickers() override {}
    void ResetConstruction() override {}
    void Recalculate() override {}
    void Progress(double) override {}
    void EndProgress() override {}

    bool Confirm(const QString&, TAnswer) override { return true; }
    bool ConfirmWarning(const QString&, const QString&) override { return true; }
    void Inform(const QString&) override {}
    void Warn(const QString&) override {}
    void Message(const QString&) override {}
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    std::optional<TColour> PickColour() override { return std::nullopt; }
    std::optional<int> PickTexture(TColour, int) override { return std::nullopt; }
    std::optional<TRegionDialogFlags> EditEntryRegions(const TRegionDialogFlags&) override {
        return std::nullopt;
    }
    bool ChooseProgramRegions() override { return false; }

    TRegionState& RegionState() { return regions_; }

private:
    QTemporaryDir dir_;
    TFileLocations files_;
    TRegionState regions_;
    TUiTexts texts_;
};

// Twenty steps to undo, each one typed name.
void MakeSteps(benchmark::State& state, TMaterialsEditor& editor, int tab) {
    editor.ChangeTab(tab);
    for (int i = 0; i < 20; ++i)
        editor.EditField(tab, TEntryField::Name, QString("Step %1").arg(i));
    if (editor.History().UndoCount() != 20) state.SkipWithError("the edits were not taken");
}

void BM_CoreOpen(benchmark::State& state) {
    TBenchHost host;
    TMaterialsEditor editor(host, host);
    for (auto _ : state) {
        editor.Show();
        benchmark::DoNotOptimize(editor.Rows(TabMaterials).size());
    }
}
BENCHMARK(BM_CoreOpen)->Unit(benchmark::kMillisecond);

// One undo or redo step (they alternate, so the history never runs dry).
void BM_CoreUndo(benchmark::State& state) {
    TBenchHost host;
    TMaterialsEditor editor(host, host);
    editor.Show();
    MakeSteps(state, editor, TabMaterials);
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            editor.Undo();
        else
            editor.Redo();
        undo = !undo;
    }
}
BENCHMARK(BM_CoreUndo)->Unit(benchmark::kMicrosecond);

// Cutting a pasted text into the gain table's pieces: a line of `n` tabs (one row, every
// piece on it), and `n` lines of one value and a tab each (only the first rows are taken).
void BM_GainPastePieces(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool lines = state.range(1) == 1;
    QString text;
    text.reserve(n * 4);
    for (int i = 0; i < n; ++i) text += lines ? QStringLiteral("1.5\t\n") : QStringLiteral("1\t");
    std::size_t pieces = 0;
    for (auto _ : state) {
        pieces = GainPastePieces(text, 0).size();
        benchmark::DoNotOptimize(pieces);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GainPastePieces)
    ->ArgsProduct({{100000, 200000, 400000, 800000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The whole paste as the editor takes it from the clipboard: cut, every piece read and
// checked, and the gain table of the user's floor covering written, on the same texts.
void BM_CorePasteGain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool lines = state.range(1) == 1;
    QString text;
    text.reserve(n * 4);
    for (int i = 0; i < n; ++i) text += lines ? QStringLiteral("1.5\t\n") : QStringLiteral("1\t");
    TBenchHost host;
    TMaterialsEditor editor(host, host);
    editor.Show();
    editor.ChangeTab(TabFloorCovers);
    editor.SwitchList(TabFloorCovers, kUserList);
    for (auto _ : state) {
        editor.PasteGain(0, text);
        benchmark::DoNotOptimize(editor.FloorCover().ImpactSoundReduction[kGainFirstBand]);
    }
    if (editor.FloorCover().ImpactSoundReduction[kGainFirstBand] != (lines ? 1.5 : 1.0))
        state.SkipWithError("the paste was not taken");
    state.SetComplexityN(n);
}
BENCHMARK(BM_CorePasteGain)
    ->ArgsProduct({{100000, 200000, 400000, 800000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// 40 whole states as the history keeps them, each after a change of one more entry: the heap
// they hold beyond the editor's own lists (measured once, on a fresh editor). On the factory
// library, and with every user list full.
void BM_HistoryMemory(benchmark::State& state) {
    TBenchHost host;
    const bool full = state.range(0) == 1;
    if (full) host.FillUserLists();
    double megabytes = 0;
    for (auto _ : state) {
        TMaterialsEditor editor(host, host);
        editor.Show();
        editor.ChangeTab(TabMaterials);
        editor.SwitchList(TabMaterials, full ? kUserList : kFactoryList);
        std::vector<TUndoStep> steps;
        steps.reserve(40);
        const std::size_t before = HeapInUse();
        for (int i = 0; i < 40; ++i) {
            editor.SelectRow(TabMaterials, i);
            editor.EditField(TabMaterials, TEntryField::Name, QString("Changed %1").arg(i));
            steps.push_back({editor.State(), editor.View()});
        }
        megabytes =
            (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / (1024.0 * 1024.0);
        if (editor.History().UndoCount() != 20) state.SkipWithError("the edits were not taken");
        benchmark::DoNotOptimize(steps.data());
    }
    state.counters["MB_40_states"] = megabytes;
}
BENCHMARK(BM_HistoryMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef SORVO_BENCH_WINDOW
// The window opened as the main window opens it: the lists read, every tab filled, shown.
void BM_WindowOpen(benchmark::State& state) {
    TBenchHost host;
    TMaterialsEditorForm form(host, host.RegionState(), &host);
    form.resize(1000, 700);
    for (auto _ : state) {
        form.Prepare();
        form.show();
        QApplication::processEvents();
        state.PauseTiming();
        form.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond);

// One undo step from the toolbar, with the window showing it again.
void BM_WindowUndo(benchmark::State& state) {
    TBenchHost host;
    TMaterialsEditorForm form(host, host.RegionState(), &host);
    form.resize(1000, 700);
    form.Prepare();
    form.show();
    MakeSteps(state, form.Editor(), TabMaterials);
    form.Refresh();
    auto* undo = form.findChild<QToolButton*>("SBUndo");
    auto* redo = form.findChild<QToolButton*>("SBRedo");
    bool back = true;
    for (auto _ : state) {
        (back ? undo : redo)->click();
        QApplication::processEvents();
        back = !back;
    }
}
BENCHMARK(BM_WindowUndo)->Unit(benchmark::kMillisecond);

// What any change costs the offscreen window: one label's text and the repaint, the floor
// under the window's undo above.
void BM_WindowRepaintFloor(benchmark::State& state) {
    TBenchHost host;
    TMaterialsEditorForm form(host, host.RegionState(), &host);
    form.resize(1000, 700);
    form.Prepare();
    form.show();
    auto* label = form.findChild<QLabel*>("LBInsulationCount");
    bool odd = false;
    for (auto _ : state) {
        label->setText((odd = !odd) ? QStringLiteral("Count: 1") : QStringLiteral("Count: 2"));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowRepaintFloor)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char** argv) {
    return sorvo::RunWindowBenchmarks(argc, argv);
}
