// The state that the engine's models share, passed to them explicitly. One instance lives for
// the whole run beside the construction records; the calculation controller fills the inputs
// before it calls a model and reads the outputs afterwards. Models that read or write shared
// tables take the context; everything else is a plain function of its arguments.
//
// A plain aggregate: later models add their own shared tables here, one documented field
// each, so every coupling between the models stays visible in one place.
#pragma once

#include "angleresult.h"
#include "bands.h"
#include "floorstate.h"
#include "porous.h"
#include "records.h"

#include <array>

namespace sorvo {

struct TEngineContext {
    // Element size, finite-size correction and edge-damping switches (read by the leaf models).
    TPartitionRecord PartitionDimensions;
    // Sound field; its IncidentAngle drives the single-angle result (read).
    TSoundFieldRecord SoundFieldSettings;
    // Facing layer; callers turn it into the facing mass they pass to a leaf (read).
    TFacingRecord FacingRecord;
    // Trapezoidal sheets may use the empirical crown-mode model (profile dialog's choice).
    bool UseLamWindle = false;
    // Single-angle transmission loss of the last single leaf, bands 1 to 24 (written; computed
    // when read).
    TAngleResult AngleResult;
    // Porous models of the cavities (0-3), the glazing gaps (4, 5) and the facing, with the
    // tables of the last porous layer computed (read and written by the cavity models).
    TPorousState Porous;
    // [0] bridge terms of the steel-stud and point models, [1] radiation terms of the
    // connected models; a triple system writes its improvement here (written).
    std::array<spectrum, 2> BridgeSpectra{};
    // Floors and roofs: joists, rain inputs and room, rain-model states and the impact texts
    // (read and written by the impact and rain models).
    TFloorRoofState FloorRoof;
};

} // namespace sorvo
