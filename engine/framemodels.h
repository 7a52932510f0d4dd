// Which double-leaf model a frame code stands for, and at what spacing: the frame radio
// groups of walls and of ceilings give the same codes different meanings. The calculation
// controller maps the cavity's frame code through these tables and runs the model.
#pragma once

#include "bands.h"
#include "context.h"
#include "doublepanel.h"

#include <cstdint>

namespace sorvo {

enum class DoubleLeafModel : std::uint8_t {
    None,      // no model: the result keeps its previous values
    Free,      // CalcDoublePanelTL
    Line,      // CalcDoublePanelLineConnected
    SteelStud, // CalcDoublePanelSteelStudConnected
    Point,     // CalcDoublePanelPointConnected
};

struct TFrameModel {
    DoubleLeafModel Model = DoubleLeafModel::None;
    // The spacing is this multiple of the record's Cavity.StudSpacing...
    double SpacingFactor = 0;
    // ... or this fixed spacing (m) when it is positive ...
    double FixedSpacing = 0;
    // ... or the wall record's stud spacing (ceiling point ties).
    bool WallRecordSpacing = false;
    // Line frames: the point model follows on the same result when a lining is the membrane.
    bool PointForMembrane = false;
    friend bool operator==(const TFrameModel&, const TFrameModel&) = default;
};

// Model and spacing of a wall's frame code (codes 9, 14 and above 19 have no model).
TFrameModel WallFrameModel(std::uint8_t code);
// Model and spacing of a ceiling's frame code.
TFrameModel CeilingFrameModel(std::uint8_t code);

// Spacing (m) the frame's model is given, from the record's stud spacing and that of the
// wall record; 0 for the free model and for no model.
double FrameModelSpacing(const TFrameModel& frame, double studSpacing, double wallStudSpacing);

// Runs the frame's model on the record into R with the given spacing (the facing mass as for
// the model itself); DoubleLeafModel::None leaves R as it was. A line frame with
// PointForMembrane runs the point model after it, at the same spacing, when either lining
// kind byte of the record is kMembraneLiningKind.
void CalcFramedDoublePanel(const TFrameModel& frame, TDoublePanelRecord& record, spectrum& R,
                           double spacing, TEngineContext& ctx, double facingMass = kNoFacing);

} // namespace sorvo
