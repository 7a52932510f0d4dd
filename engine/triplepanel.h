// Triple leaves: three panels with two cavities (triple walls and ceilings, the ceiling under
// a triple floor) and triple glazing.
//
// - Three masses on two cavity springs at normal incidence, in complex arithmetic, each
//   cavity with a resistance; alongside the airborne transfer, the transfer when cavity 0,
//   cavity 1 or both are bridged by the connections of their frames. Below the upper
//   resonance the coincidence of the three leaves and the forced radiation are added; above
//   it the leaves' own transmission losses plus cavity terms take over, and above the
//   cavities' limiting frequencies the leaves plus 12 dB.
// - Triple glazing: the two outer panes, each carrying half the middle pane, as one rigid
//   panel joined by a line bridge above the resonance of an equivalent double pane.
//
// No facing mass is added to triple leaves or panes. Zero or negative masses, depths or
// spacings raise CalcError; every spectrum written is finite. The output is written only when
// the whole model has succeeded, in bands 1 to 24.
#pragma once

#include "bands.h"
#include "context.h"
#include "panelrecord.h"
#include "records.h"

#include <cstdint>
#include <string_view>

namespace sorvo {

struct TTriplePanelRecord {
    TPanelRecord Panel1;
    TPanelRecord Panel2; // the middle leaf
    TPanelRecord Panel3;
    double ResonanceFreq1 = 0; // lower and upper resonance of the three masses, Hz
    double ResonanceFreq2 = 0;
    double LimitFreq1 = 0; // 54.59 / D of cavity 0 and of cavity 1, Hz
    double LimitFreq2 = 0;
    TCavityRecord Cavity0;   // between leaves 1 and 2
    TCavityRecord Cavity1;   // between leaves 2 and 3
    bool Connected0 = false; // the cavity's frame code is a structural connection
    bool Connected1 = false;
    friend bool operator==(const TTriplePanelRecord&, const TTriplePanelRecord&) = default;
};

// Copies the three panels and the two cavities; the other fields stay.
void MakeTriplePanel(TTriplePanelRecord& record, const TPanelRecord& panel1,
                     const TPanelRecord& panel2, const TPanelRecord& panel3,
                     const TCavityRecord& cavity0, const TCavityRecord& cavity1);

// Built-up thickness of the three panels plus both cavity depths, m.
double TriplePanelThickness(const TTriplePanelRecord& record);
// Sum of the three panels' last Mass, kg/m2.
double TriplePanelMass(const TTriplePanelRecord& record);

// A frame code that joins the leaves: any but 0, 7 and 8.
bool IsStructuralConnection(std::uint8_t code);
// Connections per metre across a cavity of frame code `code` and stud spacing s (m); code 2
// does not use the spacing. The meaning of the codes is the wall frame's, for ceilings too.
double TripleConnectionDensity(std::uint8_t code, double spacing);

// Inputs of the three-mass transfer, by name (twelve reals of the same units are easily
// swapped).
struct TTripleLeafInputs {
    double m1 = 0, m2 = 0, m3 = 0; // leaf masses, kg/m2
    double K0 = 0, K1 = 0;         // cavity compliances, m3/J (depth / bulk modulus)
    double R0 = 0, R1 = 0;         // cavity resistances, rayl
    double fA = 0, fB = 0, fC = 0; // critical frequencies of the three leaves, Hz
    double N0 = 0, N1 = 0;         // connection densities of the two cavities, 1/m
};

// Transmission loss of the three-mass system, bands 1 to 24: T without bridges, U with both
// cavities bridged, V with cavity 1 bridged, W with cavity 0 bridged.
struct TTripleTransfer {
    spectrum T{};
    spectrum U{};
    spectrum V{};
    spectrum W{};
};

TTripleTransfer CalcTripleLeafTransfer(const TTripleLeafInputs& in);

// Triple leaf into bands 1 to 24 of R: U, W, V or T by which cavities are connected. Writes
// the resonances, limits and connection flags into the record.
void CalcTriplePanelTL(TTriplePanelRecord& record, spectrum& R, TEngineContext& ctx);

// The triple leaf less the first panel alone, bands 1 to 24 of R (the improvement a ceiling
// system brings to a floor). Writes what CalcTriplePanelTL writes into the record. R may be
// one of ctx.BridgeSpectra.
void CalcTriplePanelImprovement(TTriplePanelRecord& record, spectrum& R, TEngineContext& ctx);

// A side of the triple glazing's rigid panel: an outer pane carrying half the middle pane, as
// an isotropic layer of the pane's first lining's density at `thickness`, loss factor `eta`
// and critical frequency `fc`; every other field as that lining holds it.
TLayerRecord TripleGlazingSide(std::string_view name, const TLayerRecord& pane, double thickness,
                               double eta, double fc);

// Triple glazing into R (the panes are the three panels, the gaps the two cavities):
// replaces ResonanceFreq1 by the resonance of the equivalent double pane. Like the double
// glazing's slope it runs the empirical double-leaf model, with its effect on
// ctx.Porous.PorousMaterials[0].
void CalcTripleGlazingTL(TTriplePanelRecord& record, spectrum& R, TEngineContext& ctx);

} // namespace sorvo
