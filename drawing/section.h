// The cross-section of the construction, drawn on a section canvas: walls, glazing and
// facings as a vertical section (thickness across the screen, 1 pixel per mm, spacings along
// the element at half that), ceilings, floors and roofs as a horizontal section (0.5 pixel per
// mm both ways). Returns where everything was drawn.
#pragma once

#include "drawinginput.h"
#include "sectioncanvas.h"

namespace sorvo {

// Clears the canvas (when the input asks for it), draws the construction and returns the
// drawing state. The result depends on the input alone.
TDrawingState DrawSection(TSectionCanvas& canvas, const TDrawingInput& input);

// The drawing state without drawing anything.
TDrawingState LayoutSection(const TDrawingInput& input);

} // namespace sorvo
