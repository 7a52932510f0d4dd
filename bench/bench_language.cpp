// One language switch with every window of the program made: the translations installed,
// the program-wide texts built again and every window retranslated. Each run switches
// between two languages, so every switch really changes every text.
#include "aboutbox.h"
#include "changelanguage.h"
#include "mainwindow.h"
#include "programwindows.h"
#include "settingskeys.h"
#include "startup.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>

namespace sorvo {
namespace {

// Runs `open`, closing every modal window that comes up: the window stays made for the run.
void OpenAndClose(const std::function<void()>& open) {
    if (!open) return;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    closer.start();
    open();
}

void BM_LanguageSwitchEveryWindow(benchmark::State& bench) {
    QTemporaryDir dir;
    qputenv(kSettingsFileEnv, (dir.path() + "/settings.ini").toLocal8Bit());
    qputenv(kUserDataEnv, (dir.path() + "/user").toLocal8Bit());
    qputenv(kSharedDataEnv, (dir.path() + "/shared").toLocal8Bit());
    {
        auto s = OpenSettings();
        s->setValue(QString::fromLatin1(keys::RegionAll), true);
    }
    TProgramParts parts;
    TForm1 window;
    window.ShowMessage = [](const TUserMessage&) {};
    const TWindowOpeners openers = MakeWindowOpeners(window, parts);
    window.SetOpeners(openers);
    window.show();
    for (int rounds = 0; !window.State().Results.HasResult && rounds < 1000; ++rounds)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!window.State().Results.HasResult) bench.SkipWithError("no first result");
    // The windows the program keeps for the run.
    OpenAndClose([&window] { window.AboutBox().exec(); });
    OpenAndClose(openers.OpenMaterialsEditor);
    OpenAndClose(openers.OpenOutdoorIndoorCalculator);
    OpenAndClose(openers.ExportDatasheet);
    if (openers.OpenSettings) OpenAndClose([&openers] { openers.OpenSettings(-1); });
    OpenAndClose(openers.MakePdf);
    openers.OpenCompositeCalculator();

    TAppState& state = window.State();
    std::uint8_t next = LanguageGerman;
    for (auto _ : bench) {
        state.Settings.LanguageIndex = next;
        ApplyLanguage(state.Session, state.Project, state.Results);
        next = next == LanguageGerman ? LanguageChinese : LanguageGerman;
    }
    state.Settings.LanguageIndex = LanguageEnglish;
    ApplyLanguage(state.Session, state.Project, state.Results);
}
BENCHMARK(BM_LanguageSwitchEveryWindow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Fernhold Vale Partners"));
    QCoreApplication::setApplicationName(QStringLiteral("Sorvo70"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
