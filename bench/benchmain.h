// The main of a benchmark program. Qt's application object lives in main's frame, so it is
// destroyed before Qt's own globals at exit; a function-local static one is destroyed after
// them and the program ends with a crash once its figures are printed.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#ifdef SORVO_BENCH_WINDOW
#include <QApplication>
#endif

#include <benchmark/benchmark.h>

namespace sorvo {

// Runs the benchmarks the command line names; 1 for an argument it does not know.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The same with an application object of the given class (windows drawn off screen unless a
// platform is chosen).
template <class Application> int RunBenchmarksWithApplication(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    return RunBenchmarks(argc, argv);
}

// A benchmark of windows: with the windows built (SORVO_BENCH_WINDOW), the widgets' application
// object; without them, none.
inline int RunWindowBenchmarks(int argc, char** argv) {
#ifdef SORVO_BENCH_WINDOW
    return RunBenchmarksWithApplication<QApplication>(argc, argv);
#else
    return RunBenchmarks(argc, argv);
#endif
}

} // namespace sorvo
