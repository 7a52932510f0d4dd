// The one-line description of the construction (its partition type, frames, panels with
// their sheets and materials, cavity absorbers, floor covering, glazing and facing) and the
// surface mass of what was calculated. Both are built from the model and the texts of the
// chosen language; nothing is read back from the window.
#pragma once

#include "drawinginput.h"

#include <QString>

#include <array>
#include <cstdint>

namespace sorvo {

// The texts the description is made of, in the chosen language.
struct TDescriptionTexts {
    std::array<QString, 5> PartitionTabs;      // wall, ceiling, floor, roof, glazing
    std::array<QString, 16> FrameTypeItems;    // first wall frame group
    std::array<QString, 16> Frame2TypeItems;   // second wall frame group
    std::array<QString, 6> CeilingFrameItems;  // first ceiling frame group
    std::array<QString, 6> CeilingFrame2Items; // second ceiling frame group
    QString TxtThickness;                      // "Thickness "
};

// The choices of the window the description names besides the model.
struct TDescriptionInput {
    int PartitionTab = 0; // selected partition tab (also on the porous material page)
    // Chosen items of the four frame groups (-1: none chosen).
    int FrameTypeItem = 0;
    int Frame2TypeItem = 0;
    int CeilingFrameItem = 0;
    int CeilingFrame2Item = 0;
    int PanelCountIndex = 0; // 0 one panel, 1 two, 2 three
    std::uint8_t ConstructionKind = 0;
    QString FloorCoveringText; // the floor-covering picker's text
    // The glazing fields as typed: pane thicknesses and gaps in display units.
    QString GlazingThickness1;
    QString GlazingThickness2;
    QString GlazingThickness3;
    QString GlazingGap1;
    QString GlazingGap2;
};

// The description: partition tab text and ": ", then by partition type the frame, panels and
// cavities (walls, ceilings, roofs; floors add the covering), the panes and gaps (glazing) or
// nothing more (porous material page, facing only), then the facing when it is applied.
// Numbers use the model's unit system and decimal separator.
QString GenerateDescription(const TDrawingInput& model, const TDescriptionInput& choices,
                            const TDescriptionTexts& texts);

// Surface mass (kg/m2) of what the construction kind calculates: one panel, both panels of a
// double construction, all three of a triple one; glazing by its glazing type; the facing
// absorber alone for the facing-only kind.
double ConstructionMass(const TDrawingInput& model, std::uint8_t constructionKind);

} // namespace sorvo
