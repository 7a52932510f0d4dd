// Floors and roofs shared by the impact and rain tests: a heavy concrete slab, a lightweight
// chipboard deck on timber joists, a plasterboard ceiling, and the records built from them the
// way a floor or roof calculation builds them.
#pragma once

#include "floorrecords.h"
#include "floors.h"
#include "joists.h"
#include "leaf_layers.h"
#include "panelrecord.h"
#include "porous.h"
#include "rainroof.h"

namespace sorvo::testing {

inline TLayerRecord Isotropic(const char* name, double rho, double E, double t, double eta) {
    TLayerRecord l;
    l.Name = name;
    l.Density = rho;
    l.YoungsModulus = E;
    l.thickness = t;
    l.eta = eta;
    l.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    l.NumberOfLinings = 1;
    l.FcM = CalcFcM(rho, E);
    l.OrthoRatio = 1.0;
    return l;
}

// 150 mm concrete slab (fc about 120 Hz).
inline TLayerRecord Concrete150() {
    return Isotropic("Concrete", 2400, 3e10, 0.15, 0.01);
}
// 19 mm chipboard deck (fc about 1380 Hz).
inline TLayerRecord Chipboard19() {
    return Isotropic("Chipboard", 650, 4e9, 0.019, 0.02);
}

inline TLayerRecord FloorNoLining() {
    TLayerRecord l = Board();
    l.NumberOfLinings = 0;
    return l;
}

inline TPanelRecord FloorPanelOf(const TLayerRecord& l1, const TLayerRecord& l2 = FloorNoLining()) {
    TPanelRecord p;
    MakePanelRecord(p, l1, l2);
    MakeEquivalentLayer(p);
    return p;
}

// Floor, the temporary panel of both equivalent layers, and ceiling.
struct TFloorPanels {
    TPanelRecord Floor;
    TPanelRecord Middle;
    TPanelRecord Ceiling;
};

inline TFloorPanels FloorPanels(const TPanelRecord& floor, const TPanelRecord& ceiling) {
    TFloorPanels p{floor, {}, ceiling};
    MakePanelRecord(p.Middle, floor.EquivalentLayer, ceiling.EquivalentLayer);
    MakeEquivalentLayer(p.Middle);
    return p;
}

inline constexpr double kJoistSpacing = 0.45;
inline constexpr double kJoistDepth = 0.2;
inline constexpr double kCavityDepth = 0.2;

// A 4 m x 3 m floor (the wall size too, for the single-angle model) on 45 x 200 mm timber
// joists at 450 mm, an absorber in the cavity.
inline TEngineContext FloorContext(bool sewell = false) {
    TEngineContext ctx;
    TPartitionRecord& part = ctx.PartitionDimensions;
    part.Height = 2.7;
    part.Length = 4.0;
    part.FloorLength = 4.0;
    part.FloorWidth = 3.0;
    part.SewellsCorrection = sewell;
    SetPorousMaterial(ctx.Porous.PorousMaterials[0], {.FlowResistivity = 10000, .Thickness = 0.1});
    TJoist& joist = ctx.FloorRoof.Joists[0];
    joist.Width = 0.045;
    ApplyJoistRule(joist, 1, kJoistDepth, kJoistSpacing, part);
    ctx.FloorRoof.CavityAbsorberInstalled = true;
    return ctx;
}

inline TFloorSystem MakeFloor(const TFloorPanels& p, const TEngineContext& ctx,
                              double D = kCavityDepth) {
    TFloorSystem fs;
    MakeFloorSystem(fs, p.Floor, p.Middle, p.Ceiling, D, kJoistSpacing, ctx.PartitionDimensions);
    return fs;
}

inline TRainRoofSystem MakeRoof(const TFloorPanels& p, const TEngineContext& ctx,
                                double D = kCavityDepth) {
    TRainRoofSystem rs;
    MakeRainRoofSystem(rs, p.Floor, p.Middle, p.Ceiling, D, kJoistSpacing, ctx.PartitionDimensions);
    return rs;
}

inline TFloorPanels LightweightFloor() {
    return FloorPanels(FloorPanelOf(Chipboard19()), FloorPanelOf(Board()));
}
inline TFloorPanels HeavyFloor() {
    return FloorPanels(FloorPanelOf(Concrete150()), FloorPanelOf(Board()));
}

} // namespace sorvo::testing
