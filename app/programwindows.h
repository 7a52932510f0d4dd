// Where the program makes the windows of its other parts and hands the main window their
// openers. Each window's part adds its opener here, one line each, using the main window as
// the host (TMainHost) and as the dialogs' parent:
//
//     openers.EditJoist = [&window] { OpenJoistDialog(window, &window); };
#pragma once

#include "compositecalculator.h"
#include "windowopeners.h"

namespace sorvo {

class TForm1;

// What the other parts keep for the whole run beside their windows. Made before the main
// window, so it outlives every window that works on it.
struct TProgramParts {
    TCompositeCalculator Composite;
};

TWindowOpeners MakeWindowOpeners(TForm1& window, TProgramParts& parts);

} // namespace sorvo
