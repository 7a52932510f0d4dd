// Where the program makes the windows of its other parts and hands the main window their
// openers. Each window's part adds its opener here, one line each, using the main window as
// the host (TMainHost) and as the dialogs' parent:
//
//     openers.EditJoist = [&window] { OpenJoistDialog(window, &window); };
#pragma once

#include "windowopeners.h"

namespace sorvo {

class TForm1;

TWindowOpeners MakeWindowOpeners(TForm1& window);

} // namespace sorvo
