// A project as the main window has it after opening it: the same start-up (settings read,
// never written; the library; the start values), the same input snapshot and the same
// calculation. For the commands that work on a calculated project.
#pragma once

#include "appstate.h"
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

// Starts, opens `path` and calculates. The start-up's own messages (library files) go to
// standard error after "sorvo-calc <command>: ". Returns the empty string when the project
// was read and calculated, else the message that says why not.
QString OpenAndCalculate(const QString& path, std::string_view command, TProjectRun& run);

} // namespace sorvo::cli
