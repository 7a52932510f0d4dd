// What the datasheet export window uses of the program around it: TMainDatasheetHost over
// the main window; tests may provide their own.
#pragma once

#include "datasheetform.h"
#include "datasheetrow.h"

#include <QString>

namespace sorvo {

class TDatasheetHost {
public:
    virtual ~TDatasheetHost() = default;

    // The user's decimal separator, for the mass and thickness fields.
    virtual char DecimalSeparator() const = 0;
    // The construction as last calculated.
    virtual TDatasheetShown Shown() const = 0;
    // The row's values. A floor is calculated as a ceiling for its transmission loss and then
    // as the floor again (DatasheetValuesFor). False with the message when a calculation
    // stopped; the construction is then as it was.
    virtual bool ExportValues(TDatasheetValues& values, QString& error) = 0;
};

} // namespace sorvo
