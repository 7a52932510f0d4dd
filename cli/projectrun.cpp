/*
 * Takes a project through start-up, opening and calculation, all on the one TProjectRun the caller
 * passes in. Each step needs the state the step before it left. The opening and calculating steps
 * report failure as a returned message, with an empty string for success.
 */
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
    // A separator such as U+066B has one character but lies outside ASCII, so '.' is used instead.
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
    // Must come last, because the inputs are built from the state filled above.
    run.Inputs() = StartInputs(state.Settings, state.Texts, state.Project, state.Output);
}

QString OpenAsTheWindowDoes(const QString& path, std::string_view command, TProjectRun& run) {
    StartAsTheWindowDoes(command, run);
    return OpenProjectFile(path, run.State(), run.Inputs());
}

QString CalculateAsTheWindowDoes(TProjectRun& run, TCalcEffects& effects) {
    // Relies on a failed Calculate having left at least one message; the last is returned and all
    // stay in `effects`.
    if (!Calculate(run.State(), run.Inputs(), effects)) return effects.Messages.back().Text;
    return {};
}

QString OpenAndCalculate(const QString& path, std::string_view command, TProjectRun& run) {
    if (QString error = OpenAsTheWindowDoes(path, command, run); !error.isEmpty()) return error;
    TCalcEffects effects;
    return CalculateAsTheWindowDoes(run, effects);
}

} // namespace sorvo::cli
