// A project opened and calculated as the window and sorvo-calc do: the calculation gives a
// result or stops with a message, never anything else; a result has finite bands within
// ±200 dB, and an airborne transmission loss is not negative.
#include "appstate.h"
#include "calculate.h"
#include "filelocations.h"
#include "platforminfo.h"
#include "projectinputs.h"
#include "settingskeys.h"
#include "startup.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace sorvo;

namespace {

// One started program for the whole run, and its construction as it started.
struct TProgram {
    QTemporaryDir Home;
    std::unique_ptr<TAppCore> Core = std::make_unique<TAppCore>();
    TConstructionDoc::TState Start;
    TCalcSnapshot Snapshot;
    QString ProjectFile = Home.path() + "/fuzz.sxl";

    TProgram() {
        qputenv(kSettingsFileEnv, (Home.path() + "/settings.ini").toLocal8Bit());
        qputenv(kUserDataEnv, (Home.path() + "/user").toLocal8Bit());
        qputenv(kSharedDataEnv, (Home.path() + "/shared").toLocal8Bit());
        auto settings = OpenSettings();
        settings->setValue(QString::fromLatin1(keys::RegionAll), true);
        TSystemPlatformInfo platform;
        QStringList messages;
        InitAppState(Core->State(), TSettingsStore(), platform, TStartOptions{}, messages);
        ApplyLanguage(Core->State().Session, Core->State().Project, Core->State().Results);
        Core->Doc().Inputs() = StartInputs(Core->State().Settings, Core->State().Texts,
                                           Core->State().Project, Core->State().Output);
        Start = Core->Doc().Snapshot();
        Snapshot = TakeSnapshot(Core->State());
    }
};

bool Airborne(int kind) {
    return kind < KindSingleFloor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TProgram program;
    TAppState& s = program.Core->State();
    program.Core->Doc().Restore(program.Start);
    RestoreSnapshot(s, program.Snapshot);
    {
        QFile f(program.ProjectFile);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TMainInputs& inputs = program.Core->Doc().Inputs();
    if (!OpenProjectFile(program.ProjectFile, s, inputs).isEmpty()) return 0;
    TCalcEffects effects;
    if (!Calculate(s, inputs, effects)) {
        if (effects.Messages.empty() || effects.Messages.back().Text.isEmpty()) std::abort();
        return 0;
    }
    if (!s.Results.HasResult) return 0;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
        const double v = s.Results.ResultSpectrum[static_cast<size_t>(b)];
        if (!std::isfinite(v) || std::fabs(v) > 200) std::abort();
        if (Airborne(s.Results.ConstructionKind) && v < 0) std::abort();
    }
    return 0;
}
