// The composite calculator in the program: its window over the run's calculator, with the
// session's settings and the main window's standard, units and result.
#pragma once

#include "windowopeners.h"

namespace sorvo {

class TCompositeCalculator;
class TCompositeTLForm;
class TForm1;

// Sets the composite openers. The calculator's window (owned by the main window) is made
// when it is first opened or given a result, and kept for the run.
void AddCompositeOpeners(TForm1& window, TCompositeCalculator& calc, TWindowOpeners& openers);

// The calculator's window of `window`, whose openers AddCompositeOpeners set; made now when
// it was not yet.
TCompositeTLForm& CompositeWindow(TForm1& window);

} // namespace sorvo
