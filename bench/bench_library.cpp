#include "factorylibrary.h"
#include "liststore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace sorvo;

namespace {
constexpr ListKind kKinds[] = {ListKind::Materials,   ListKind::Profiles,   ListKind::Glazing,
                               ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores};

QString Shipped(ListKind kind) {
    return QStringLiteral(SORVO_SOURCE_DIR "/resources/library/") + ShippedListFileName(kind);
}
} // namespace

// The whole factory library into one store, as the materials editor loads it.
static void BM_LoadFactoryLibrary(benchmark::State& state) {
    auto lists = std::make_unique<TMaterialLists>();
    for (auto _ : state) {
        for (ListKind k : kKinds) {
            const TListLoadResult r = LoadListFile(*lists, k, Shipped(k));
            if (!r.Loaded) state.SkipWithError("a shipped list did not load");
        }
        benchmark::DoNotOptimize(lists->MaterialsLast);
    }
}
BENCHMARK(BM_LoadFactoryLibrary)->Unit(benchmark::kMillisecond);

static void BM_LoadMaterialsList(benchmark::State& state) {
    auto lists = std::make_unique<TMaterialLists>();
    for (auto _ : state) {
        LoadMaterialsListFile(*lists, Shipped(ListKind::Materials));
        benchmark::DoNotOptimize(lists->MaterialsLast);
    }
}
BENCHMARK(BM_LoadMaterialsList)->Unit(benchmark::kMillisecond);

static void BM_WriteMaterialsList(benchmark::State& state) {
    auto lists = std::make_unique<TMaterialLists>();
    LoadMaterialsListFile(*lists, Shipped(ListKind::Materials));
    QTemporaryDir dir;
    const QString path = dir.path() + "/materials.xml";
    for (auto _ : state) {
        const TListSaveResult r = WriteListFile(*lists, ListKind::Materials, path);
        if (!r.Saved) state.SkipWithError("the list could not be written");
    }
}
BENCHMARK(BM_WriteMaterialsList)->Unit(benchmark::kMillisecond);

// The editor copies whole stores when it switches lists and for every undo step.
static void BM_SelectWorkingList(benchmark::State& state) {
    auto stores = std::make_unique<TListStores>();
    for (ListKind k : kKinds) LoadListFile(stores->FactoryLists, k, Shipped(k));
    int source = 0;
    for (auto _ : state) {
        source = 1 - source;
        SelectWorkingList(*stores, source);
        benchmark::DoNotOptimize(stores->WorkingLists.MaterialsLast);
    }
}
BENCHMARK(BM_SelectWorkingList)->Unit(benchmark::kMillisecond);
