// The datasheet over the program's state: what the export window shows of the construction,
// and the values of the row. A floor is exported with its airborne transmission loss
// calculated as a ceiling: the same construction under the ceiling tab.
#pragma once

#include "appstate.h"
#include "datasheetform.h"
#include "datasheetrow.h"
#include "maininputs.h"

#include <QString>

namespace sorvo {

// What the window shows, from the last calculation.
TDatasheetShown DatasheetShownOf(const TSession& session, const TProjectData& project,
                                 const TCalcOutput& output, const TMainInputs& inputs);

// The document's construction under the ceiling tab, calculated as the tab's click and a
// calculation do it, reading the fields in the user's number format. It works on copies of
// the document and the output: the construction, its results and the session stay as they
// were whatever happens. False, with the calculation's message, when it stopped.
bool CalculateAsCeiling(TSession& session, const TConstructionDoc& doc, const TCalcOutput& output,
                        TAirborneResult& result, QString& error);

// The row's values from the last calculation; when the partition tab shows the floor, the
// transmission loss and its terms are those of CalculateAsCeiling. False, with its message,
// when that calculation stopped.
bool DatasheetValuesFor(TSession& session, const TConstructionDoc& doc, const TCalcOutput& output,
                        TDatasheetValues& values, QString& error);

} // namespace sorvo
