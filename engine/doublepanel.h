// Double leaves: two panels separated by a cavity.
//
// - Free double leaf: the mass-air-mass transfer of the two leaves through the porous fill of
//   the cavity (normal incidence, from one band above the resonance), on the mass law of both
//   leaves as one below it, with the coincidence of each leaf added.
// - Empirical double leaf, for a cavity with an absorber: a rise of 18.5 dB a decade from the
//   resonance to the cavity's limiting frequency, both leaves' own transmission losses plus
//   6 dB above it, and a slope that grows with the absorber's flow resistivity.
// - Connected double leaves (studs, rails, steel studs, point ties at a spacing): the two
//   leaves as one rigid panel plus the bridge term of the connection, less the radiation of
//   the lighter leaf, combined with the free double leaf.
// - Double glazing: the empirical model combined with the two panes joined by a line bridge.
//
// The facing's surface mass is passed in explicitly (AppliedFacingMass) and added to each
// leaf once; a layer that is already equivalent, and glazing panes, get none. Zero or
// negative depth, spacing or mass raises CalcError; every spectrum written is finite. The
// output spectrum is written only when the whole model has succeeded, and only in the bands
// the model defines: the others keep what the caller had there.
#pragma once

#include "bands.h"
#include "context.h"
#include "panelrecord.h"
#include "records.h"

#include <cstdint>

namespace sorvo {

struct TDoublePanelRecord {
    TPanelRecord Panel1;
    TPanelRecord Panel2;
    double ResonanceFreq = 0; // mass-air-mass resonance f0, Hz (written by the models)
    double LimitFreq = 0;     // cavity limiting frequency 55/d, Hz (written by the models)
    TCavityRecord Cavity;     // depth, stud spacing, absorber and frame code
    // kMembraneLiningKind when the lining is the membrane material, 1 otherwise.
    std::uint8_t LiningKind1 = 1;
    std::uint8_t LiningKind2 = 1;
    friend bool operator==(const TDoublePanelRecord&, const TDoublePanelRecord&) = default;
};

// Copies the two panels and the cavity; the resonance, limit and lining kinds stay.
void MakeDoublePanel(TDoublePanelRecord& record, const TPanelRecord& panel1,
                     const TPanelRecord& panel2, const TCavityRecord& cavity);

// Both leaves as one isotropic layer, which the free double leaf's mass law takes: their mass
// and mean stiffness and damping over their thickness together, with the first leaf's
// orthotropy, and every other field as the first leaf's equivalent layer holds it.
TLayerRecord CombinedLeavesLayer(const TPanelRecord& panel1, const TPanelRecord& panel2);

// A pane as a layer of its first lining's kind at the pane's full thickness, with the pane's
// mass and stiffness and the lining's loss factor, flat; every other field as the first lining
// holds it. Double glazing joins two of them as one rigid panel.
TLayerRecord GlazingLayer(const TPanelRecord& pane);

// Built-up thickness of both panels plus the cavity depth, m.
double DoublePanelThickness(const TDoublePanelRecord& record);
// m1 + m2 of the panels' last Mass, kg/m2.
double DoublePanelMass(const TDoublePanelRecord& record);

// Free double leaf (no structural connection). With the cavity absorber installed the
// result is the empirical model's. Reads ctx.Porous.PorousMaterials[0] (the cavity fill)
// and leaves its tables in ctx.Porous. Writes bands 1 to 24 of R.
void CalcDoublePanelTL(TDoublePanelRecord& record, spectrum& R, TEngineContext& ctx,
                       double facingMass = kNoFacing);

// Empirical double leaf with an absorber in the cavity. The slope term reads the porous
// model ctx.Porous.PorousMaterials[0] (its flow resistivity capped at 5000 rayl/m, against
// 1600 rayl/m); afterwards PorousMaterials[0] carries the record's absorber's flow
// resistivity and the porous tables hold the 1600 rayl/m layer. Writes bands 1 to 24 of R.
void CalcDoublePanelEmpiricalTL(TDoublePanelRecord& record, spectrum& R, TEngineContext& ctx,
                                double facingMass = kNoFacing);

// Line connections (timber studs, rails, clips) at spacing b (m). Writes bands 1 to 24 of R
// and the radiation terms into bands f0+1 to 24 of ctx.BridgeSpectra[1].
void CalcDoublePanelLineConnected(TDoublePanelRecord& record, spectrum& R, double b,
                                  TEngineContext& ctx, double facingMass = kNoFacing);

// Steel studs at spacing b (m): the line bridge of a spacing ten times larger, a stronger
// radiation term. Also stores the bridge terms in ctx.BridgeSpectra[0].
void CalcDoublePanelSteelStudConnected(TDoublePanelRecord& record, spectrum& R, double b,
                                       TEngineContext& ctx, double facingMass = kNoFacing);

// Point connections at spacing e (m) both ways; no resonance dip. Also stores the bridge
// terms in ctx.BridgeSpectra[0].
void CalcDoublePanelPointConnected(TDoublePanelRecord& record, spectrum& R, double e,
                                   TEngineContext& ctx, double facingMass = kNoFacing);

// Double glazing: the empirical model (with the record's gap) combined over bands 4 to 24
// with the two panes as one rigid panel joined by a line bridge at spacing b (m). Bands 1 to
// 3 are those of the rigid panel. No facing mass is added to panes.
void CalcDoubleGlazingTL(TDoublePanelRecord& record, spectrum& R, double b, TEngineContext& ctx);

} // namespace sorvo
