// What the calculator window reads back into the model. Only what the user changed since it
// was shown comes back (a value shown rounded is never read back otherwise), and the whole
// read is one step: a field or cell that cannot be read leaves the model as it was.
#pragma once

#include "outdoorindoorcalculator.h"
#include "units.h"

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace sorvo {

// The grid rows that are read back.
enum class TOutdoorInputRow { Incident, MinusR, MinusShape, ReverberationTimes };

struct TOutdoorFormInput {
    std::string Title;
    std::string Comment; // lines joined by CR LF
    std::string Description;
    std::optional<QString> AreaText;   // when the user edited the area field
    std::optional<QString> VolumeText; // when the user edited the volume field
    // Edited band cells of each row: grid column -> text.
    std::map<TOutdoorInputRow, std::map<int, QString>> Cells;
};

struct TOutdoorInputError {
    enum Where {
        AreaField,
        VolumeField,
        Cell,
        TitleField,
        CommentField,
        DescriptionField
    } Field = Cell;
    TOutdoorInputRow Row = TOutdoorInputRow::Incident;
    int Column = 0;
    QString Message;
};

// Writes the input into the model (texts; the current element's area, description, R and
// ΔLfs; the room's volume and reverberation times; the incident level). A title, comment or
// description holding a character the file cannot keep (outside Windows-1252) is refused with
// the field and the character. Cells are read with
// the decimal separator `sep` and the -R and -ΔLfs rows negated (a positive -R cell, a
// negative loss, is refused); area and volume are expressions in the unit system's units
// with the same separator ("" gives 1.0). Returns the first error, and then changes nothing.
std::optional<TOutdoorInputError> ApplyFormInput(TOutdoorIndoorCalculator& calc,
                                                 const TOutdoorFormInput& input,
                                                 const TUnitSystem& units, char sep);

} // namespace sorvo
