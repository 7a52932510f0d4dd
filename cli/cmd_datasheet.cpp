// sorvo-calc datasheet FILE OUT.xml
// The datasheet workbook of a project, as the export window's "Export to file" writes it
// when the window is shown for the first time: the project opened and calculated as the main
// window does after opening it, the window's start choices, and for a floor the transmission
// loss of the same construction as a ceiling.
#include "commands.h"
#include "datasheetsource.h"
#include "datasheetworkbook.h"
#include "projectrun.h"

#include <iostream>

namespace sorvo::cli {

namespace {

// A project, calculation or file that fails exits with this code.
constexpr int kDatasheetFailed = 2;

int Fail(const QString& message) {
    std::cerr << "sorvo-calc datasheet: " << message.toStdString() << '\n';
    return kDatasheetFailed;
}

} // namespace

int RunDatasheet(const CommandContext& context) {
    if (context.args.size() != 2)
        throw UsageError("datasheet: give a project file (.sxl or .sor) and the XML file");
    TProjectRun run;
    QString error = OpenAndCalculate(QString::fromStdString(context.args[0]), "datasheet", run);
    if (!error.isEmpty()) return Fail(error);
    TDatasheetChoices choices;
    ApplyShown(DatasheetShownOf(run.State().Session, run.State().Project, run.State().Output,
                                run.Inputs()),
               choices);
    TDatasheetValues values;
    if (!DatasheetValuesFor(run.Core->Session(), run.Core->Doc(), run.Core->Output(), values,
                            error))
        return Fail(error);
    error = SaveDatasheetWorkbook(QString::fromStdString(context.args[1]),
                                  DatasheetCells(choices, values));
    if (!error.isEmpty()) return Fail(error);
    return kExitOk;
}

} // namespace sorvo::cli
