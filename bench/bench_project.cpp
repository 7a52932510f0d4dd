// Opening and saving a project: the document text alone, and through files.
#include "../tests/model/sampleproject.h"
#include "legacyproject.h"
#include "project.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace sorvo;

namespace {

// The sample is built on the first call and then shared. The benchmarks that use it call this
// before their timing loops, so building it is not part of a figure.
const TProjectData& Sample() {
    static const TProjectData p = test::SampleProject(test::SampleKind::Floor);
    return p;
}

void BM_BuildProjectXml(benchmark::State& state) {
    const TProjectWriteOptions options = WriteOptionsFromProject(Sample(), ',');
    for (auto _ : state) benchmark::DoNotOptimize(BuildProjectXml(Sample(), options));
}
BENCHMARK(BM_BuildProjectXml);

void BM_ParseProjectXml(benchmark::State& state) {
    // The text is made once, ahead of the loop, so the figure holds parsing alone.
    const std::string text = BuildProjectXml(Sample(), WriteOptionsFromProject(Sample(), ','));
    const TProjectData current;
    for (auto _ : state) benchmark::DoNotOptimize(ParseProjectXml(text, current, "bench.sxl"));
}
BENCHMARK(BM_ParseProjectXml);

// The figure is one write plus one read. The path stays the same, so from the second iteration on
// the write replaces an existing file.
void BM_SaveAndOpenProjectFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/bench.sxl";
    const TProjectWriteOptions options = WriteOptionsFromProject(Sample(), '.');
    const TProjectData current;
    for (auto _ : state) {
        WriteProjectFile(path, Sample(), options);
        benchmark::DoNotOptimize(ReadProjectFile(path, current));
    }
}
BENCHMARK(BM_SaveAndOpenProjectFile);

void BM_ParseLegacyProject(benchmark::State& state) {
    QFile f(QString(SORVO_SOURCE_DIR) + "/tests/data/legacy/v6400.sor");
    // Without the fixture the benchmark is marked as failed and returns before its loop.
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("fixture missing");
        return;
    }
    const QByteArray bytes = f.readAll();
    // The view only borrows the array's memory, so `bytes` has to outlive the loop.
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    const TProjectData current;
    for (auto _ : state) benchmark::DoNotOptimize(ParseLegacyProject(text, current, "bench.sor"));
}
BENCHMARK(BM_ParseLegacyProject);

} // namespace
