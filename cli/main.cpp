// sorvo-calc: a command-line harness over the headless engine, for tests and benchmarks.
//     sorvo-calc <command> [arguments]
// A command is a function in cli/cmd_<name>.cpp, declared in commands.h, with one line in
// the table below.
#include "commands.h"
#include "numeric.h"
#include "settingsstore.h"

#include <array>
#include <exception>
#include <iostream>
#include <string_view>

namespace sorvo::cli {

namespace {

// One row of the command table. The views point at string literals, which live as long as the
// program.
struct Command {
    std::string_view name;
    CommandFunction run;
    // Printed as it stands, so it carries its own line breaks and column alignment; PrintUsage
    // adds only the last line end.
    std::string_view usage;
};

// Both the dispatch in Run and the help text are driven by this table, and its size follows from
// the entries, so a new command needs no other change here. The report entry must stand under the
// same condition as the declaration of RunReport in commands.h, or a build without reports would
// not compile.
constexpr std::array kCommands = {
    Command{"rate", RunRate,
            "rate airborne [--range R]  Rw, C, Ctr (R 0..4), STC, OITC, DnTA of a TL\n"
            "rate impact [--ci-range R] IIC, Ln,w, CI (R 0..1) of an impact level\n"
            "rate level                 A level, NC, PNC, NR of a sound pressure level\n"
            "    standard input: 21 one-third-octave values, 50 Hz to 5 kHz"},
    Command{"resave", RunResave, "resave IN OUT              a project (.sxl or .sor) as .sxl"},
    Command{"predict", RunPredict,
            "predict FILE | --defaults  a project (or the start-up construction) calculated as\n"
            "                           the window does; a failed calculation exits with 2"},
    Command{"outdoor", RunOutdoor,
            "outdoor FILE [--criterion A|NC|PNC|NR]\n"
            "                           an outdoor-to-indoor file (.soz) calculated as its\n"
            "                           window does; a file that fails exits with 2"},
    Command{"composite", RunComposite,
            "composite FILE [--standard iso|astm] [--range R]\n"
            "                           a composite calculation file (.cns) calculated as the\n"
            "                           calculator does (R 0..4, the C and Ctr range); a file\n"
            "                           that cannot be read exits with 2"},
    Command{"datasheet", RunDatasheet,
            "datasheet FILE OUT.xml     the datasheet workbook of a project, as the export\n"
            "                           window writes it; a project, calculation or file that\n"
            "                           fails exits with 2"},
#ifdef SORVO_WITH_REPORTS
    Command{"report", RunReport,
            "report main FILE OUT.pdf [--paper a4|letter]\n"
            "                           the main report of a project as PDF (A4 unless told);\n"
            "                           a project, calculation or file that fails exits with 2\n"
            "report composite FILE.cns OUT.pdf [--paper a4|letter]\n"
            "                           the composite report of a calculation file, on the\n"
            "                           page the calculator shows after opening it\n"
            "report outdoor FILE.soz OUT.pdf [--paper a4|letter]\n"
            "                           the outdoor-to-indoor report of a calculation file;\n"
            "                           a calculation that cannot be made exits with 2\n"
            "report materials LIST OUT.pdf [--paper a4|letter]\n"
            "                           the materials report of a factory list (materials,\n"
            "                           profiles, glazing, floorcoverings or absorbers) as the\n"
            "                           materials editor lists it"},
#endif
};

// The stream is the caller's choice: help that was asked for goes to standard output, while usage
// shown after a mistake goes to standard error and keeps the output clear for results.
void PrintUsage(std::ostream& out) {
    out << "usage: sorvo-calc <command> [arguments]\n\ncommands:\n";
    for (const Command& c : kCommands) out << c.usage << '\n';
    out << "\nexit codes: 0 done, 1 the calculation failed, 2 bad command line or input\n";
}

// Finds the command by its exact name, runs it and turns its exceptions into exit codes.
// Exceptions other than the three caught here pass on to main.
int Run(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    const std::string_view name = argv[1];
    // Answered before the settings are checked, so help is available even when the settings cannot
    // be read.
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(std::cout);
        return kExitOk;
    }
    for (const Command& c : kCommands) {
        if (c.name != name) continue;
        // Before anything opens the settings: a pipe or device named as them would hang here.
        if (const QString problem = SettingsFileProblem(); !problem.isEmpty()) {
            std::cerr << "sorvo-calc " << name
                      << ": the settings cannot be read: " << problem.toStdString() << '\n';
            // This applies to every command in the table, even one that needs no settings, and the
            // command is not started.
            return kExitUsage;
        }
        // The arguments start after the command name: for "sorvo-calc rate airborne --range 2"
        // they are "airborne", "--range" and "2". At least two entries of argv exist here, so the
        // range is valid and may be empty.
        CommandContext context{{argv + 2, argv + argc}, std::cin, std::cout};
        try {
            const int code = c.run(context);
            // Output may still sit in the buffer, where a full disk or closed pipe has not shown
            // up yet. Flushing brings such a failure into the stream state before it is tested.
            std::cout.flush();
            // A result that could not be written must not count as success, so a failed stream
            // gives 1 whatever code the command returned.
            return std::cout ? code : kExitCalcFailed;
        } catch (const UsageError& e) {
            std::cerr << "sorvo-calc " << name << ": " << e.what() << '\n';
            return kExitUsage;
        } catch (const ConvertError& e) {
            // Input text that does not convert counts as bad input, so it gives 2 like a usage
            // error and not 1 like a failed calculation.
            std::cerr << "sorvo-calc " << name << ": " << e.what() << '\n';
            return kExitUsage;
        } catch (const CalcError& e) {
            std::cerr << "sorvo-calc " << name << ": calculation failed: " << e.what() << '\n';
            return kExitCalcFailed;
        }
    }
    // Reached only when no table entry has this name, since a match returns from inside the loop.
    std::cerr << "sorvo-calc: unknown command '" << name << "'\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}

} // namespace

} // namespace sorvo::cli

// The last catch for standard exceptions that Run lets through, such as a failed allocation. They
// end in a message and exit code 1 instead of terminating the program.
int main(int argc, char** argv) {
    try {
        return sorvo::cli::Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "sorvo-calc: " << e.what() << '\n';
        return sorvo::cli::kExitCalcFailed;
    }
}
