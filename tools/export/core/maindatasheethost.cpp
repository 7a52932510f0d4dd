#include "maindatasheethost.h"

#include "datasheetsource.h"

namespace sorvo {

char TMainDatasheetHost::DecimalSeparator() const {
    return host_.Session().DecimalSeparator();
}

TDatasheetShown TMainDatasheetHost::Shown() const {
    // The binding wants writable owners; nothing below writes through it.
    const TAppState state(host_.Session(), host_.Document(),
                          const_cast<TCalcOutput&>(host_.Output()));
    return DatasheetShownOf(state.Session, state.Project, state.Output, host_.Document().Inputs());
}

bool TMainDatasheetHost::ExportValues(TDatasheetValues& values, QString& error) {
    if (host_.Document().Inputs().TsPartitionType == PtFloor && !host_.Recalculate()) {
        error.clear(); // the main window has shown why
        return false;
    }
    return DatasheetValuesFor(host_.Session(), host_.Document(), host_.Output(), values, error);
}

} // namespace sorvo
