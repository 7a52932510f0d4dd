/*
 * Turns the rain power radiated by a roof into a level per band in R, for a bare roof or one with
 * a ceiling. MakeRainRoofSystem must fill the system first, because the level entries read its
 * panels, cavity, area and perimeter. Each entry then computes the roof's sound power level,
 * subtracts a ceiling term if there is one, and ends with the shared corrections and the
 * conversion to the chosen output quantity. The rain models write into the roof leaf as they run,
 * so the leaf carries state from the power calculation to that conversion.
 */
#include "rainroof.h"

#include "floors.h"
#include "joists.h"
#include "numeric.h"
#include "panelprops.h"
#include "physicalconstants.h"
#include "rain.h"
#include "singlepanel.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

// Sound power level of the rain on the roof leaf, bands 0 to 27.
void RainPowerLevel(TRainRoofSystem& roof, spectrum& LW, TEngineContext& ctx) {
    // Needed for a bare roof too: the spacing sets both the strip width and the wavelength limit
    // below.
    const double s = ctx.FloorRoof.Joists[0].Spacing;
    RequirePositive(s, kJoistSpacingNotPositive);
    const double L = ctx.PartitionDimensions.FloorLength;
    const TPanelRecord& panel = roof.RoofLeaf.Panel;

    spectrum c{};
    BendingShearWaveSpeeds(c, panel.CriticalFreq, panel.Thickness,
                           panel.EquivalentLayer.YoungsModulus, panel.EquivalentLayer.Density);

    using Model = void (*)(TRainLeaf&, spectrum&, double, double, TEngineContext&);
    Model model = nullptr;
    // The strip between joists that radiates where the bending wavelength is short: two bays
    // for natural and laboratory rain, one for the fixed drops.
    double strip = 2.0 * s;
    switch (ctx.FloorRoof.RainParameters.TypeOfRain) {
    case RainNatural:
        model = CalcRainNatural;
        break;
    case RainLaboratory:
        model = CalcRainISO;
        break;
    case RainFixedDrop:
        model = CalcRainFixedDrop;
        strip = s;
        break;
    default:
        throw CalcError(kUnknownRainType);
    }
    spectrum W1{};
    spectrum W2{};
    // Both runs use the same leaf, so the strip run must stay second if the spectra left there are
    // to remain those of the strip.
    model(roof.RoofLeaf, W1, roof.RoofArea, roof.RoofPerimeter, ctx);
    // With s = 0.6 m, L = 5 m and two bays, the strip is 1.2 m wide, with area 6 m^2 and perimeter
    // 12.4 m.
    model(roof.RoofLeaf, W2, strip * L, 2.0 * (strip + L), ctx);
    for (int i = 0; i < kBandCount; ++i) {
        // c / f is the bending wavelength. At 200 m/s and s = 0.6 m, the 500 Hz band has 0.4 m and
        // takes the strip; the 250 Hz band has 0.8 m and takes the whole roof.
        const double W = c[i] / BandCentres[i] < s ? W2[i] : W1[i];
        LW[i] = 10.0 * CheckedLog10(W / 1e-12);
    }
}

// The corrections every roof entry ends with: finite size, the sandwich dip of an elastic-core
// roof taken back as a positive amount, and the output quantity.
void FinishRoof(const TRainRoofSystem& roof, spectrum& R, TEngineContext& ctx) {
    spectrum Z{};
    FloorSizeCorrection(roof.RoofFloorView, ctx.PartitionDimensions, Z);
    for (int i = 0; i < kBandCount; ++i) R[i] -= Z[i];
    const TLayerRecord& top = roof.RoofLeaf.Panel.Lining1;
    if (LayerKind(top) == MatType::ElasticCore) {
        spectrum dip{};
        SandwichDip(top, dip);
        // The absolute value makes this raise the level whichever sign the dip has.
        for (int i = 0; i < kBandCount; ++i) R[i] += std::abs(dip[i]);
    }
    // Comes after the corrections because they apply to the power level; the injected power output
    // overwrites them.
    RainOutputLevel(roof, R, ctx);
    CheckSpectrumFinite(R);
}

} // namespace

void MakeRainRoofSystem(TRainRoofSystem& roof, const TPanelRecord& roofPanel,
                        const TPanelRecord& middlePanel, const TPanelRecord& ceilingPanel, double D,
                        double /*spacing*/, const TPartitionRecord& partition) {
    roof.RoofLeaf.Panel = roofPanel;
    roof.MiddleRainLeaf.Panel = middlePanel;
    roof.CeilingRainLeaf.Panel = ceilingPanel;
    TFloorSystem& view = roof.RoofFloorView;
    // The panels are held twice: the rain models read the leaves, the ceiling and size terms read
    // this view. A later change to a panel must reach both.
    view.FloorLeaf.Panel = roofPanel;
    view.MiddleLeaf.Panel = middlePanel;
    view.CeilingLeaf.Panel = ceilingPanel;
    view.CavityDepth = D;
    // A roof without a cavity keeps 0; the ceiling terms refuse such a depth.
    view.LimitFreq = D > 0.0 ? kCavityLimitConstant / D : 0.0;
    // `partition` must describe the same roof as ctx.PartitionDimensions, which supplies the strip
    // length, the size correction and the intensity area.
    roof.RoofArea = partition.FloorLength * partition.FloorWidth;
    roof.RoofPerimeter = 2.0 * (partition.FloorLength + partition.FloorWidth);
}

void CalcRainSingleRoof(TRainRoofSystem& roof, spectrum& R, TEngineContext& ctx) {
    spectrum LW{};
    RainPowerLevel(roof, LW, ctx);
    // Higher bands keep what the caller left in R, and the corrections would build up there if R
    // were reused uncleared.
    for (int i = 0; i <= kLastShownBand; ++i) R[i] = LW[i];
    FinishRoof(roof, R, ctx);
}

void CalcRainRoofCeilingIndependent(TRainRoofSystem& roof, spectrum& R, TEngineContext& ctx) {
    spectrum LW{};
    spectrum T{};
    RainPowerLevel(roof, LW, ctx);
    CeilingImprovement(roof.RoofFloorView, T, ctx);
    for (int i = 0; i <= kLastShownBand; ++i) R[i] = LW[i] - T[i];
    FinishRoof(roof, R, ctx);
}

void CalcRainRoofCeilingConnected(TRainRoofSystem& roof, spectrum& R, double fixingSpacing,
                                  TEngineContext& ctx) {
    spectrum LW{};
    spectrum T{};
    spectrum B{};
    RainPowerLevel(roof, LW, ctx);
    CeilingImprovement(roof.RoofFloorView, T, ctx);
    BridgeTransmissionTerm(roof.RoofFloorView, B, fixingSpacing, ctx);
    // The weaker reduction governs: with LW = 60, T = 20 and B = 12 dB the result is 48 dB.
    for (int i = 0; i <= kLastShownBand; ++i) R[i] = LW[i] - std::min(T[i], B[i]);
    FinishRoof(roof, R, ctx);
}

bool CalcRainRoofCeiling(TRainRoofSystem& roof, spectrum& R, std::uint8_t frameCode,
                         double joistSpacing, TEngineContext& ctx) {
    const TCeilingFrame frame = CeilingFrameOf(frameCode);
    switch (frame.Join) {
    case CeilingJoin::Independent:
        CalcRainRoofCeilingIndependent(roof, R, ctx);
        return true;
    case CeilingJoin::Connected:
        CalcRainRoofCeilingConnected(roof, R, frame.SpacingMultiplier * joistSpacing, ctx);
        return true;
    case CeilingJoin::None:
        break;
    }
    return false;
}

void RainOutputLevel(const TRainRoofSystem& roof, spectrum& R, const TEngineContext& ctx) {
    const TFloorRoofState& state = ctx.FloorRoof;
    const TPartitionRecord& part = ctx.PartitionDimensions;
    switch (state.RainParameters.RainOutPut) {
    case RainOutputIntensity: {
        // Spreads the power over the roof: 50 m^2 takes off about 17 dB, while an area below 1 m^2
        // raises the level.
        const double drop = 10.0 * CheckedLog10(part.FloorLength * part.FloorWidth);
        for (double& r : R) r -= drop;
        break;
    }
    case RainOutputInjected:
        // Replaces R entirely, so neither the ceiling nor the corrections affect this output.
        for (int i = 0; i < kBandCount; ++i) {
            R[i] = 10.0 * CheckedLog10(roof.RoofLeaf.InjectedPower[i] / 1e-12);
        }
        break;
    case RainOutputRoomPressure: {
        const double V = state.RoomVolume;
        const double T = state.RoomReverberationTimes[1];
        RequirePositive(V, kRoomVolumeNotPositive);
        RequirePositive(T, kReverberationTimeNotPositive);
        // Diffuse field of the room, Sabine absorption from the 25 Hz reverberation time.
        const double gain = 10.0 * CheckedLog10(4.0 * T / (0.161 * V));
        // For T = 0.5 s and V = 50 m^3 the gain is about -6 dB.
        for (double& r : R) r += gain;
        break;
    }
    default: // the power level itself, or a quantity this program does not know
        break;
    }
}

} // namespace sorvo
