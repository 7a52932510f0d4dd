// What the main window's openers of the property dialogs decide: which layer a material or
// profile button edits, and the part of the construction the properties grid shows for the
// part clicked in the cross-section, with what the grid needs to know around it.
#pragma once

#include "drawinggeometry.h"
#include "partgridform.h"
#include "project.h"

#include <array>
#include <optional>

namespace sorvo {

// The layer (1-based; 1, 2 panel 1, 3, 4 panel 2, 5, 6 panel 3, 7 to 9 the panes) a
// material-properties button edits: on a panel page the lining its tab shows, on the glazing
// page the pane of the button pressed (0 to 2). Another page keeps `current`.
int MaterialButtonLayer(int constructionPage, const std::array<int, 3>& liningTabs,
                        int glazingButton, int current);
// The outer lining of the panel a profile button belongs to: 1, 3 or 5.
int ProfileButtonLayer(int constructionPage);

// The grid's value for a selection: the layer, the cavity or the facing absorber. Nothing for
// a layer selection without a layer (index 0, or beyond the panes).
std::optional<TPartValue> PartOf(const TProjectData& project,
                                 const TPropertiesSelection& selection);
TPartContext PartContextOf(std::uint8_t partitionType, const TPropertiesSelection& selection,
                           const QString& frameCaption, const QString& frame2Caption);

} // namespace sorvo
