// Rain noise of a roof: a single roof, or a roof with a ceiling below that is independent of
// it or fixed to it by its framing. The rain model of the chosen rain type runs on the roof
// leaf (with the roof's own radiating area and with a strip between joists where the bending
// wavelength is shorter than the spacing); the ceiling lowers the level by the floor models'
// ceiling and bridge terms; the finite-size and sandwich corrections follow, and the sound
// power level is finally expressed as the quantity the user chose.
//
// Reads ctx.FloorRoof.RainParameters (TypeOfRain, RainOutPut, the rain area), the rain
// states, the receiving room and Joists[0], and ctx.PartitionDimensions.
#pragma once

#include "bands.h"
#include "context.h"
#include "floorrecords.h"
#include "panelrecord.h"

namespace sorvo {

// Output quantities of RainOutPut.
enum RainOutput : std::uint8_t {
    RainOutputIntensity = 0,    // intensity level Li
    RainOutputInjected = 1,     // level of the power the rain injects
    RainOutputSoundPower = 2,   // sound power level Lw
    RainOutputRoomPressure = 3, // sound pressure level Lp in the receiving room
};

// Fills the roof system: the three panels into the rain leaves and into the floor view, the
// cavity depth D and 55/D (0 without a cavity), the roof's area and perimeter from
// `partition`. `spacing` is not used.
void MakeRainRoofSystem(TRainRoofSystem& roof, const TPanelRecord& roofPanel,
                        const TPanelRecord& middlePanel, const TPanelRecord& ceilingPanel, double D,
                        double spacing, const TPartitionRecord& partition);

// Rain level of the roof into R: bands 0 to 24 from the radiated power; the corrections and
// the output conversion apply to all 28 bands (the caller clears bands 25 to 27).
void CalcRainSingleRoof(TRainRoofSystem& roof, spectrum& R, TEngineContext& ctx);
void CalcRainRoofCeilingIndependent(TRainRoofSystem& roof, spectrum& R, TEngineContext& ctx);
// A ceiling fixed to the roof every `fixingSpacing` metres: the smaller of the ceiling and
// bridge terms counts.
void CalcRainRoofCeilingConnected(TRainRoofSystem& roof, spectrum& R, double fixingSpacing,
                                  TEngineContext& ctx);

// The roof-ceiling entry of the frame code (CeilingFrameOf; fixing spacing = multiplier x
// joistSpacing). False, with R unchanged, for a code without a model.
bool CalcRainRoofCeiling(TRainRoofSystem& roof, spectrum& R, std::uint8_t frameCode,
                         double joistSpacing, TEngineContext& ctx);

// Converts the sound power level R to the quantity of RainOutPut: the intensity level over
// the roof area, the injected power level of the roof leaf, the power level itself, or the
// level in the receiving room (reverberation time of the 25 Hz band for every band).
void RainOutputLevel(const TRainRoofSystem& roof, spectrum& R, const TEngineContext& ctx);

} // namespace sorvo
