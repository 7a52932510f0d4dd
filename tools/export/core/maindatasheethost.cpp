/*
 * Answers the export window's questions from the main window's session, document and output,
 * adding a recalculation for floors.
 */
#include "maindatasheethost.h"

#include "datasheetsource.h"

namespace sorvo {

char TMainDatasheetHost::DecimalSeparator() const {
    return host_.Session().DecimalSeparator();
}

TDatasheetShown TMainDatasheetHost::Shown() const {
    return DatasheetShownOf(host_.Session(), host_.Document().Project(), host_.Output(),
                            host_.Document().Inputs());
}

bool TMainDatasheetHost::ExportValues(TDatasheetValues& values, QString& error) {
    // The recalculation must come first, since the values below are read from the output it
    // leaves.
    if (host_.Document().Inputs().TsPartitionType == PtFloor && !host_.Recalculate()) {
        error.clear(); // the main window has shown why
        return false;
    }
    return DatasheetValuesFor(host_.Session(), host_.Document(), host_.Output(), values, error);
}

} // namespace sorvo
