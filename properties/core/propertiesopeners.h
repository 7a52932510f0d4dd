// The part of the construction the properties grid shows for the part clicked in the
// cross-section, with what the grid needs to know around it.
#pragma once

#include "drawinggeometry.h"
#include "partgridform.h"
#include "project.h"

#include <array>
#include <optional>

namespace sorvo {

// The grid's value for a selection: the layer, the cavity or the facing absorber. Nothing for
// a layer selection without a layer (index 0, or beyond the panes).
std::optional<TPartValue> PartOf(const TProjectData& project,
                                 const TPropertiesSelection& selection);
TPartContext PartContextOf(std::uint8_t partitionType, const TPropertiesSelection& selection,
                           const QString& frameCaption, const QString& frame2Caption);

} // namespace sorvo
