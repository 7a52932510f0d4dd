// A project as the main window has it after opening it: the same start-up (settings read,
// never written; the library; the start values), the same input snapshot and the same
// calculation. For the commands that work on a calculated project.
#pragma once

#include "appstate.h"
#include "calculate.h"
#include "maininputs.h"

#include <QString>

#include <memory>
#include <string_view>

namespace sorvo::cli {

struct TProjectRun {
    std::unique_ptr<TAppCore> Core = std::make_unique<TAppCore>();
    TAppState& State() { return Core->State(); }
    TMainInputs& Inputs() { return Core->Doc().Inputs(); }
};

// The user's decimal separator ('.' unless the locale's is a single ASCII character).
char UserDecimalSeparator();

// The start-up as the main window makes it (settings read, never written; the library; the
// start values). Its own messages (library files) go to standard error after
// "sorvo-calc <command>: ".
void StartAsTheWindowDoes(std::string_view command, TProjectRun& run);

// Starts and opens `path` onto the construction of a start, as the window opens a file. The
// start-up's own messages (library files) go to standard error after "sorvo-calc <command>: ".
// Returns the empty string when the project was read, else the message that says why not.
QString OpenAsTheWindowDoes(const QString& path, std::string_view command, TProjectRun& run);

// Calculates what the run holds as the window's Calculate does, its warnings into `effects`.
// Returns the empty string when it calculated, else the calculation's message.
QString CalculateAsTheWindowDoes(TProjectRun& run, TCalcEffects& effects);

// OpenAsTheWindowDoes, then CalculateAsTheWindowDoes: the first message that says why not.
QString OpenAndCalculate(const QString& path, std::string_view command, TProjectRun& run);

} // namespace sorvo::cli
