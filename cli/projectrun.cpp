#include "projectrun.h"

#include "calculate.h"
#include "platforminfo.h"
#include "projectinputs.h"
#include "settingskeys.h"
#include "startup.h"

#include <QLocale>

#include <iostream>

namespace sorvo::cli {

char UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128) return point.at(0).toLatin1();
    return '.';
}

void StartAsTheWindowDoes(std::string_view command, TProjectRun& run) {
    TAppState& state = run.State();
    QStringList messages;
    TSystemPlatformInfo platform;
    TStartOptions options;
    options.WriteMissingSettings = false;
    options.DecimalSeparator = UserDecimalSeparator();
    options.AllRegionsOnFirstRun = true;
    InitAppState(state, TSettingsStore(), platform, options, messages);
    for (const QString& m : messages)
        std::cerr << "sorvo-calc " << command << ": " << m.toStdString() << '\n';
    ApplyLanguage(state.Session, state.Project, state.Results);
    run.Inputs() = StartInputs(state.Settings, state.Texts, state.Project, state.Output);
}

QString OpenAndCalculate(const QString& path, std::string_view command, TProjectRun& run) {
    StartAsTheWindowDoes(command, run);
    TAppState& state = run.State();
    TMainInputs& inputs = run.Inputs();
    const QString error = OpenProjectFile(path, state, inputs);
    if (!error.isEmpty()) return error;
    TCalcEffects effects;
    if (!Calculate(state, inputs, effects)) return effects.Messages.back().Text;
    return {};
}

} // namespace sorvo::cli
