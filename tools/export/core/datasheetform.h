// What the export window decides when it is shown, without a window: the light-element tick,
// the type and sub-type items, the descriptor, and the texts of its mass and thickness
// fields.
#pragma once

#include "datasheetrow.h"

#include <QString>

namespace sorvo {

// What the window shows of the construction as last calculated.
struct TDatasheetShown {
    int PartitionType = 0;        // 0 wall .. 4 glazing, 5 the facing page
    double ConstructionMass = 0;  // kg/m2, decides the light-element tick
    double SurfaceMass = 0;       // kg/m2, the mass field
    double ThicknessMetres = 0;   // the thickness field, shown in mm
    TColour FirstLayerColour = 0; // the colour panel
    QString Description;          // the construction's one-line description
};

// Elements lighter than this are ticked as light elements; heavier ones keep the tick as the
// user left it.
inline constexpr double kLightElementMass = 250.0;

// The choices as a showing leaves them: the tick of a light construction, the description,
// and the type and sub-type items of the partition type. The facing page keeps the items the
// user last chose; when none was ever chosen it takes the wall's, so no code is left empty.
void ApplyShown(const TDatasheetShown& shown, TDatasheetChoices& choices);

// The mass field: kg/m2 with one decimal. The thickness field: whole millimetres. Both in the
// user's number format.
QString MassFieldText(double mass, char sep);
QString ThicknessFieldText(double metres, char sep);

} // namespace sorvo
