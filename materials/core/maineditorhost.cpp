/*
 * Hands the materials editor a fresh copy of four session settings at each call, so later changes
 * reach it.
 */
#include "maineditorhost.h"

namespace sorvo {

TEditorSettings TMainEditorHost::Settings() const {
    const TAppSettings& s = main_.Session().Settings;
    TEditorSettings out;
    out.Units = s.Units;
    out.DecimalSeparator = s.DecimalSeparator;
    out.Criteria = s.Criteria;
    out.ExpertMode = s.Flags.ExpertMode;
    return out;
}

} // namespace sorvo
