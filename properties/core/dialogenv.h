// What every property dialog reads of the run: the unit system, the user's decimal separator,
// the interface texts of the current language, and the help.
#pragma once

#include "session.h"
#include "uitexts.h"
#include "units.h"

#include <functional>

class QWidget;

namespace sorvo {

struct TDialogEnv {
    const TUnitSystem& Units;
    char Sep;
    const TUiTexts& Texts;
    // Opens the help at the dialog's topic (its Help button); unset, the button is disabled.
    std::function<void(QWidget* window)> ShowHelp = {};
};

inline TDialogEnv DialogEnv(const TSession& session) {
    return {session.Settings.Units, session.Settings.DecimalSeparator, session.Texts};
}

} // namespace sorvo
