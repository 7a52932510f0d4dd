// The cross-section drawing and the description as the calculation hands them over: what
// they read, taken from the program state and the inputs after a calculation, and the
// texts of the window they name.
#pragma once

#include "appstate.h"
#include "description.h"
#include "drawinginput.h"
#include "maininputs.h"

#include <array>

namespace sorvo {

// The partition tabs as the window shows them ("     Wall     " ...), blanks included.
std::array<QString, 5> PartitionTabCaptions();

// What the drawing reads.
TDrawingInput DrawingInputOf(const TAppSettings& settings, const TProjectData& project,
                             const TCalcOutput& output, const TMainInputs& inputs);

// The description of the construction with the window's current texts.
QString DescriptionOf(const TSession& session, const TProjectData& project,
                      const TCalcOutput& output, const TMainInputs& inputs);

} // namespace sorvo
