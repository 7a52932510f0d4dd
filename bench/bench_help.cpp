// F1 to the help page on screen, as the user meets it: the first F1 of a run (a new process of
// the program, its main window up, the guide's working copy and search index kept from an
// earlier run) and a later F1 in the same run (the help window closed in between, or still
// open), each timed from the key to the page painted.
#include "benchmain.h"
#include "helpcollection.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "programhelp.h"
#include "programwindows.h"
#include "settingskeys.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace sorvo {
namespace {

constexpr const char* kFirstF1Argument = "--time-first-f1";

// Settings and data folders of the benchmark's own, with every region offered.
struct THome {
    QTemporaryDir Dir;
    THome() {
        Select();
        auto s = OpenSettings();
        s->setValue(QString::fromLatin1(keys::RegionAll), true);
        s->sync();
    }
    void Select() const {
        qputenv(kSettingsFileEnv, (Dir.path() + "/settings.ini").toLocal8Bit());
        qputenv(kUserDataEnv, (Dir.path() + "/user").toLocal8Bit());
        qputenv(kSharedDataEnv, (Dir.path() + "/shared").toLocal8Bit());
        qputenv(kHelpFileEnv, QByteArrayLiteral(SORVO_BINARY_DIR "/help/sorvo.qhc"));
    }
};

THome& Home() {
    static THome home;
    home.Select();
    return home;
}

// The program's main window with its parts, up to its first result on screen.
struct TProgram {
    TProgramParts Parts;
    TForm1 Window;
    TProgramHelp* Help = nullptr;

    bool Start() {
        Window.ShowMessage = [](const TUserMessage&) {};
        Window.SetOpeners(MakeWindowOpeners(Window, Parts));
        Help = Window.findChild<TProgramHelp*>();
        Help->ShowMessage = [](const QString&) {};
        Window.resize(1307, 840);
        Window.show();
        for (int rounds = 0; !Window.State().Results.HasResult && rounds < 1000; ++rounds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        Window.repaint();
        return Help != nullptr && Window.State().Results.HasResult;
    }
    QWidget* Field(const char* name) {
        return Window.ControlAs<QWidget>(QString::fromLatin1(name));
    }

    // F1 on `focused`, as the keyboard gives it, until the help window shows the page painted:
    // the window is on screen (its first showing paints it whole) and the page's own update is
    // painted.
    bool PressF1(QWidget* focused) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(focused, &press);
        THelpWindow* help = Help->Window();
        if (help == nullptr || !help->isVisible()) return false;
        for (int rounds = 0; !help->windowHandle()->isExposed() && rounds < 1000; ++rounds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(help, QEvent::UpdateRequest);
        return help->windowHandle()->isExposed();
    }
};

// The main thread's processor time, in nanoseconds: a figure a busy machine disturbs less
// than the time on the clock.
long long ThreadCpuNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The program's first F1 in a new process; prints the time from the key to the page painted,
// on the clock and in the main thread's processor time.
int TimeFirstF1(char* program) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    TProgram p;
    if (!p.Start()) return 1;
    QElapsedTimer clock;
    const long long cpu = ThreadCpuNanoseconds();
    clock.start();
    if (!p.PressF1(p.Field("EdThickness1"))) return 1;
    std::printf("first F1 %lld %lld\n", static_cast<long long>(clock.nsecsElapsed()),
                ThreadCpuNanoseconds() - cpu);
    std::fflush(stdout);
    return 0;
}

// A run of the program that presses F1 once: the seconds it took on the clock and in the main
// thread's processor time, or nothing.
std::optional<std::pair<double, double>> FirstF1Seconds() {
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setArguments({QString::fromLatin1(kFirstF1Argument)});
    program.start();
    program.waitForFinished(60000);
    const QByteArray out = program.readAllStandardOutput();
    const int at = out.indexOf("first F1 ");
    if (at < 0 || program.exitCode() != 0) return std::nullopt;
    const QList<QByteArray> figures = out.mid(at + 9).trimmed().split(' ');
    if (figures.size() != 2) return std::nullopt;
    return std::pair{figures[0].toLongLong() / 1e9, figures[1].toLongLong() / 1e9};
}

void BM_HelpFirstF1InARun(benchmark::State& bench) {
    Home();
    // A start before: the working copy of the guide and its search index are in place.
    if (!FirstF1Seconds()) bench.SkipWithError("the program showed no help");
    double cpu = 0;
    for (auto _ : bench) {
        const auto seconds = FirstF1Seconds();
        if (!seconds) {
            bench.SkipWithError("the program showed no help");
            break;
        }
        bench.SetIterationTime(seconds->first);
        cpu += seconds->second;
    }
    bench.counters["main_thread_cpu_ms"] =
        benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HelpFirstF1InARun)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A later F1 of the run, on another part of the window each time (another page of the guide);
// argument 0 closes the help window before each F1 (not timed), 1 leaves it open.
void BM_HelpLaterF1(benchmark::State& bench) {
    Home();
    auto p = std::make_unique<TProgram>();
    if (!p->Start()) bench.SkipWithError("no first result");
    // Parts of the window whose topics are six pages of the guide, with and without pictures.
    const std::vector<QWidget*> fields = {p->Field("EdThickness1"),   p->Field("OctTable"),
                                          p->Field("EdFrame1Airgap"), p->Field("PictureWindow"),
                                          p->Field("ToolBar1"),       p->Field("BbListenToSource")};
    for (QWidget* field : fields)
        if (field == nullptr) bench.SkipWithError("a part of the window is missing");
    if (!p->PressF1(fields.back())) bench.SkipWithError("the program showed no help");
    size_t next = 0;
    for (auto _ : bench) {
        if (bench.range(0) == 0) {
            bench.PauseTiming();
            p->Help->Window()->close();
            QApplication::processEvents();
            bench.ResumeTiming();
        }
        if (!p->PressF1(fields[next])) {
            bench.SkipWithError("the program showed no help");
            break;
        }
        next = (next + 1) % fields.size();
    }
}
BENCHMARK(BM_HelpLaterF1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvo

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], sorvo::kFirstF1Argument) == 0)
        return sorvo::TimeFirstF1(argv[0]);
    QCoreApplication::setOrganizationName(QString::fromLatin1(sorvo::kOrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(sorvo::kApplicationName));
    return sorvo::RunBenchmarksWithApplication<QApplication>(argc, argv);
}
