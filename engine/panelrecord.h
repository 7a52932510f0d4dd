// One leaf of a construction: a panel of one or two linings, each a library material laid in
// one or more sheets. Every model works on one layer per leaf, so the linings are reduced to
// an equivalent layer that keeps their total mass, their combined stiffness and their
// mass-weighted damping; the single-leaf model is then chosen by the kind of that layer.
#pragma once

#include "bands.h"
#include "context.h"
#include "records.h"

#include <string_view>

namespace sorvo {

struct TPanelRecord {
    TLayerRecord Lining1;         // first lining (sheet count in NumberOfLinings)
    TLayerRecord Lining2;         // second lining; NumberOfLinings 0 when there is none
    TLayerRecord EquivalentLayer; // "Equiv material", standing for both linings
    double CriticalFreq = 0;      // FcM / Mass, Hz
    double Mass = 0;              // kg/m2, with the facing when the caller adds it
    double LossFactor = 0;        // mass-weighted loss factor of the linings
    double FcM = 0;               // fc*m of the equivalent layer, Hz kg/m2
    double Thickness = 0;         // thickness of the equivalent layer, m
    friend bool operator==(const TPanelRecord&, const TPanelRecord&) = default;
};

// Facing mass argument meaning "no facing on this leaf".
inline constexpr double kNoFacing = 0.0;

// The absorber's surface mass when the facing is applied, else kNoFacing. Single and double
// constructions pass it for each of their own leaves; a layer that is already equivalent,
// and triple and glazing leaves, get none.
double AppliedFacingMass(const TFacingRecord& facing);

// Copies both linings into the panel; Mass := the sum of their surface masses. The other
// fields keep their values until the equivalent layer is made.
void MakePanelRecord(TPanelRecord& panel, const TLayerRecord& lining1, const TLayerRecord& lining2);

// Reduces the linings to the equivalent layer and fills CriticalFreq, Mass (the linings plus
// facingMass), LossFactor, FcM and Thickness. A second lining without sheets takes no part.
// The equivalent layer holds every field the copies into a layer carry (kEntryToLayerFields)
// as the first lining holds it (DerivedLayer), but for those the reduction derives: its name,
// kind, density, modulus and fc*m, loss factor, thickness, orthotropy and colour, the skins'
// thicknesses and the core's density and colour, and the profile's name. The core and skins
// come from an elastic-core second lining under a first lining that has none.
void MakeEquivalentLayer(TPanelRecord& panel, double facingMass = kNoFacing);

// What a model derives for a layer it builds of its own: one sheet of this kind, density, fc*m
// (its modulus follows), loss factor, thickness and orthotropic ratio, under this name.
struct TDerivedValues {
    std::string_view Name;
    MatType Kind = MatType::Isotropic;
    double Density = 0;
    double FcM = 0;
    double LossFactor = 0;
    double Thickness = 0;
    double OrthoRatio = 1;
};

// A layer that a model builds of its own (the equivalent layer, both leaves as one, floor and
// ceiling averaged, a pane at its full thickness, a side of a triple pane): every field the
// copies into a layer carry (kEntryToLayerFields) comes from `from` by the material field
// table, core, skins and profile included, and the model's values are set over them, white.
// So a field a model reads reaches the layer with no edit here. A model that derives a field
// more (the equivalent layer's skins and core density) sets it on the layer it gets.
TLayerRecord DerivedLayer(const TMaterialEntry& from, const TDerivedValues& values);

// MakeEquivalentLayer, then the single-leaf model of the equivalent layer's kind into R:
// orthotropic plate (Orthotropic, Corrugated), profiled sheet (Trapezoidal) or the single
// panel (the others). Every path refreshes ctx.AngleResult.
void CalcPanelTL(TPanelRecord& panel, spectrum& R, TEngineContext& ctx,
                 double facingMass = kNoFacing);

// Mass-weighted loss factor of the linings plus the edge losses of the panel's Mass.
double PanelLossFactor(const TPanelRecord& panel, double f, const TPartitionRecord& partition);

// Built-up thickness for drawing and totals, m: sheets times sheet thickness, or the rib
// height of a profiled lining; a lining without sheets adds nothing.
double PanelThickness(const TPanelRecord& panel);

// A heavy base floor: the first layer, or a second layer with sheets, denser than
// 1500 kg/m3 and at least 89 mm thick.
bool IsHeavyBasePanel(const TLayerRecord& firstLayer, const TLayerRecord& secondLayer);

// Applies an edited library entry to a layer: its physical fields, core and skins, and FcM
// recomputed from density and modulus. Profile, Poisson's ratios, the core's second-skin
// texture, region flags and sheet count stay.
void UpdateLayerFromEntry(TLayerRecord& layer, const TMaterialEntry& entry);

} // namespace sorvo
