// The composite calculator in the program: its window over the run's calculator, with the
// session's settings and the main window's standard, units and result.
#pragma once

#include "windowopeners.h"

namespace sorvo {

class TCompositeCalculator;
class TCompositeTLForm;
class TForm1;

// Makes the calculator's window (owned by the main window) and sets the composite openers.
TCompositeTLForm& AddCompositeOpeners(TForm1& window, TCompositeCalculator& calc,
                                      TWindowOpeners& openers);

} // namespace sorvo
