// What every property dialog reads of the run: the unit system, the user's decimal separator
// and the interface texts of the current language.
#pragma once

#include "session.h"
#include "uitexts.h"
#include "units.h"

namespace sorvo {

struct TDialogEnv {
    const TUnitSystem& Units;
    char Sep;
    const TUiTexts& Texts;
};

inline TDialogEnv DialogEnv(const TSession& session) {
    return {session.Settings.Units, session.Settings.DecimalSeparator, session.Texts};
}

} // namespace sorvo
