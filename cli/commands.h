// The harness's subcommands. A command lives in its own file cmd_<name>.cpp, is declared
// here and has one line in the table of main.cpp.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace sorvo::cli {

// Exit codes: a calculation that fails gives 1, a bad command line or input gives 2.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCalcFailed = 1;
inline constexpr int kExitUsage = 2;

// A bad command line or input; main prints the message and exits with kExitUsage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandContext {
    std::vector<std::string> args; // after the command name
    std::istream& in;
    std::ostream& out;
};

// Returns the exit code; throws UsageError, ConvertError (bad input) or CalcError.
using CommandFunction = int (*)(const CommandContext&);

int RunRate(const CommandContext& context);
int RunResave(const CommandContext& context);
int RunPredict(const CommandContext& context);
int RunOutdoor(const CommandContext& context);
int RunComposite(const CommandContext& context);
int RunDatasheet(const CommandContext& context);
#ifdef SORVO_WITH_REPORTS
int RunReport(const CommandContext& context);
#endif

} // namespace sorvo::cli
