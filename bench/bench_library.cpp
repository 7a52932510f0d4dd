#include "factorylibrary.h"
#include "listfilestream.h"
#include "liststore.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

// A short list in UTF-16, which the stream parses whole, read from memory as the fuzz target
// reads its inputs: the read takes a block of the list's size, not of the largest list's.
static void BM_ReadWideList(benchmark::State& state) {
    std::u16string text = u"\xFEFF<SorvoMaterials>";
    for (int i = 0; i < 20; ++i)
        text += u"<Material><Name>wide</Name><SideA><Density>700</Density></SideA></Material>";
    text += u"</SorvoMaterials>";
    QByteArray bytes(reinterpret_cast<const char*>(text.data()),
                     static_cast<qsizetype>(text.size() * 2));
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TListFileStream stream(buffer);
        int entries = 0;
        while (stream.Next()) ++entries;
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ReadWideList)->Unit(benchmark::kMicrosecond);
