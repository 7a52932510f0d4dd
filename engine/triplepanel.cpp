/*
 * Predicts the airborne transmission loss of three leaves separated by two cavities.
 * CalcTriplePanelTL reduces the record to masses, cavity impedances and bridge densities, and
 * CalcTripleLeafTransfer turns these into one airborne spectrum and three bridged ones. The
 * airborne spectrum is then rewritten by frequency region, merged into the bridged ones, and the
 * spectrum that matches the connected cavities is returned. CalcTripleGlazingTL takes another
 * route: it shares the middle pane between the outer two and adds a resonance and bridge term to a
 * single equivalent panel. The record must hold its panels and cavities first, and receives the
 * resonances as results.
 */
#include "triplepanel.h"

#include "complexz.h"
#include "doublepanel.h"
#include "numeric.h"
#include "panelprops.h"
#include "physicalconstants.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

// Bulk moduli (Pa) of the cavity air: with an absorber (isothermal, 1.4 p0 as used here) and
// without one.
constexpr double kBulkModulusAbsorber = 1.4 * kAtmosphericPressure;
constexpr double kBulkModulusEmpty = 1.4 * 142057.65;
// Limiting frequency c / (2 pi d) of a cavity.
constexpr double kTripleLimitConstant = 54.59;

// Bands 1 to 24 of `from` into R.
void CopyTripleBands(const spectrum& from, spectrum& R) {
    for (int i = 1; i <= kLastShownBand; ++i) R[i] = from[i];
}

// Cavity resistance scaled to the cavity depth; a cavity without absorber has less.
double CavityResistance(const TCavityRecord& cavity) {
    // The depth scaling is 1 at 0.04 m; at 0.08 m it is 0.5^0.7 = 0.62, or 0.49 with the 0.8 of a
    // cavity without absorber.
    double r = cavity.Resistance;
    if (!cavity.Absorber.Installed) r *= 0.8;
    return r * CheckedPow(CheckedDiv(0.04, cavity.D), 0.7);
}

// Depth over bulk modulus is a compliance, so a larger K means a softer cavity and K enters the
// impedances as 1 / (w K). The Installed flag decides here, whereas CalcTriplePanelTL later tests
// the flow resistivity, so the two must agree in a record.
double CavityCompliance(const TCavityRecord& cavity) {
    return cavity.D / (cavity.Absorber.Installed ? kBulkModulusAbsorber : kBulkModulusEmpty);
}

// Coincidence and shear terms of a leaf.
double LeafCorrection(const TLayerRecord& layer, double f, const TPartitionRecord& partition) {
    return CoincidenceCorrection(layer, f, partition) + ShearCorrection(layer, f);
}

// Band index of f, limited to the bands the triple model writes (0 meaning none).
int TripleBand(double f) {
    // The raw index may fall below 1; holding it at 0 lets the loops that start one band above it
    // cover band 1 too.
    return ClampInt(FreqToBandIndexRaw(f), 0, kLastShownBand);
}

} // namespace

void MakeTriplePanel(TTriplePanelRecord& record, const TPanelRecord& panel1,
                     const TPanelRecord& panel2, const TPanelRecord& panel3,
                     const TCavityRecord& cavity0, const TCavityRecord& cavity1) {
    record.Panel1 = panel1;
    record.Panel2 = panel2;
    record.Panel3 = panel3;
    record.Cavity0 = cavity0;
    record.Cavity1 = cavity1;
}

double TriplePanelThickness(const TTriplePanelRecord& record) {
    return PanelThickness(record.Panel1) + PanelThickness(record.Panel2) +
           PanelThickness(record.Panel3) + record.Cavity0.D + record.Cavity1.D;
}

double TriplePanelMass(const TTriplePanelRecord& record) {
    return record.Panel1.Mass + record.Panel2.Mass + record.Panel3.Mass;
}

bool IsStructuralConnection(std::uint8_t code) {
    // Any code other than these three counts as a bridge, so a new non-bridging code has to be
    // added here or CalcTriplePanelTL will pick a bridged spectrum for it.
    return code != 0 && code != 7 && code != 8;
}

double TripleConnectionDensity(std::uint8_t code, double spacing) {
    // Code 2 returns before the spacing is read. The other codes, 0, 7 and 8 included, pass it
    // through CheckedPositive, and both cavities are evaluated even when unconnected. At 0.6 m the
    // default gives 1.67 and code 13 gives 1.11.
    if (code == 2) return 1.0 / 2.7;
    const double s = CheckedPositive(spacing);
    switch (code) {
    case 3:
        return 1.0 / (8.0 * s);
    case 4:
        return 1.0 / (10.0 * s);
    case 10:
    case 11:
    case 15:
        return 1.0 / (50.0 * s);
    case 12:
        return 1.0 / (45.0 * s);
    case 13:
        return 1.0 / (1.5 * s);
    case 16:
        return 1.0 / (25.0 * s);
    case 17:
    case 18:
        return 1.0 / (2.0 * s);
    case 19:
        return 1.0 / (4.3 * s);
    default:
        return 1.0 / s;
    }
}

TTripleTransfer CalcTripleLeafTransfer(const TTripleLeafInputs& in) {
    const double m1 = CheckedPositive(in.m1);
    const double m2 = CheckedPositive(in.m2);
    const double m3 = CheckedPositive(in.m3);
    const double K0 = CheckedPositive(in.K0);
    const double K1 = CheckedPositive(in.K1);
    const double fA = CheckedPositive(in.fA);
    const double fB = CheckedPositive(in.fB);
    const double fC = CheckedPositive(in.fC);
    // Bridges act through the mean density of the two cavities' connections.
    const double density = (in.N0 + in.N1) / 2.0;
    const double Q = 218.36 / fC;
    const double L0 = 10.0 * std::log10(8.0 * kRhoC * kRhoC);
    const ComplexZ onePlusJ = ComplexMake(1.0, 1.0);

    TTripleTransfer out;
    for (int i = 1; i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        const double w = 2.0 * kPi * f;
        const ComplexZ Z1 = ComplexMake(0.0, w * m1);
        const ComplexZ Z2 = ComplexMake(0.0, w * m2);
        const ComplexZ Z3 = ComplexMake(0.0, w * m3);
        const ComplexZ C0 = ComplexMake(in.R0, -1.0 / (w * K0));
        const ComplexZ C1 = ComplexMake(in.R1, -1.0 / (w * K1));

        // The leaves are series impedances and the cavities shunts between them. For unit velocity
        // of leaf 3, leaf 2 moves at (C1 + Z3) / C1 and leaf 1 at S0; A is then the driving
        // pressure, the sum of each leaf's impedance times its velocity. With very stiff cavities
        // S0 tends to 1 and A to Z1 + Z2 + Z3, the mass law of the total mass.
        const ComplexZ S0 = (C1 + Z3) * (Z2 + C0) / (C1 * C0) + Z3 / C0;
        const ComplexZ A = Z1 * S0 + Z2 * (C1 + Z3) / C1 + Z3;
        // The same chain driven from the other side, for unit velocity of leaf 1.
        const ComplexZ B =
            Z3 * ((C0 + Z1) * (Z2 + C1) / (C0 * C1) + Z1 / C1) + Z2 * (C0 + Z1) / C0 + Z1;
        // Pressure per unit velocity of an inner point: G1 for leaf 2 and G3 for leaf 1 when
        // driven from side 1, G2 for leaf 2 when driven from side 3.
        const ComplexZ G1 = A * C1 / (C1 + Z3);
        const ComplexZ G2 = B * C0 / (C0 + Z1);
        const ComplexZ G3 = A / S0;

        const ComplexZ Y1 = onePlusJ * (686.0 * m1 * CheckedSqrt(f / fA));
        double y2 = 686.0 * m2 * CheckedSqrt(f / fB);
        if (f > fB / 2.0) y2 /= 5.0;
        const ComplexZ Y2 = onePlusJ * y2;
        const ComplexZ Y3 = onePlusJ * (686.0 * m3 * CheckedSqrt(f / fC));

        const double absA = AbsOfComplex(A);
        const double absB = AbsOfComplex(B);
        out.T[i] = CheckFinite(20.0 * CheckedLog10(absA) - L0);

        // A bridge in cavity 1 drives leaf 3 with the velocity difference between leaves 2 and 3,
        // 1/|G1| - 1/|A|, shared out by their bending impedances. W below is the mirror case for
        // cavity 0, so it uses B, G2 and Y1.
        const double v = (CheckedDiv(1.0, AbsOfComplex(G1)) - CheckedDiv(1.0, absA)) *
                         AbsOfComplex(Y2 / (Y2 + Y3));
        out.V[i] = CheckFinite(-10.0 * CheckedLog10(v * v * density * Q) - L0);

        const double wb = (CheckedDiv(1.0, AbsOfComplex(G2)) - CheckedDiv(1.0, absB)) *
                          AbsOfComplex(Y2 / (Y2 + Y1));
        out.W[i] = CheckFinite(-10.0 * CheckedLog10(wb * wb * density * Q) - L0);

        // With both cavities bridged the three leaves are tied together: their impedance-weighted
        // mean velocity, less the velocity of leaf 3. The differences are complex here, so phase
        // counts.
        const double u = AbsOfComplex((Y1 / G3 + Y2 / G1 - (Y1 + Y2) / A) / (Y1 + Y2 + Y3));
        out.U[i] = CheckFinite(-10.0 * CheckedLog10(u * u * density * Q) - L0);
    }
    return out;
}

void CalcTriplePanelTL(TTriplePanelRecord& record, spectrum& R, TEngineContext& ctx) {
    const TPartitionRecord& partition = ctx.PartitionDimensions;
    const TCavityRecord& cav0 = record.Cavity0;
    const TCavityRecord& cav1 = record.Cavity1;
    const double D0 = CheckedPositive(cav0.D);
    const double D1 = CheckedPositive(cav1.D);

    spectrum A1{};
    spectrum A2{};
    spectrum A3{};
    CalcPanelTL(record.Panel1, A1, ctx);
    CalcPanelTL(record.Panel2, A2, ctx);
    CalcPanelTL(record.Panel3, A3, ctx);

    TTripleLeafInputs in;
    in.m1 = CheckedPositive(record.Panel1.Mass);
    in.m2 = CheckedPositive(record.Panel2.Mass);
    in.m3 = CheckedPositive(record.Panel3.Mass);
    in.R0 = CavityResistance(cav0);
    in.R1 = CavityResistance(cav1);
    in.K0 = CavityCompliance(cav0);
    in.K1 = CavityCompliance(cav1);
    in.fA = CriticalFrequency(record.Panel1.Lining1);
    in.fB = CriticalFrequency(record.Panel2.Lining1);
    in.fC = CriticalFrequency(record.Panel3.Lining1);
    in.N0 = TripleConnectionDensity(cav0.Connection, cav0.StudSpacing);
    in.N1 = TripleConnectionDensity(cav1.Connection, cav1.StudSpacing);

    // Resonances of three masses on two springs of compliance K0 and K1.
    const double m1 = in.m1, m2 = in.m2, m3 = in.m3, K0 = in.K0, K1 = in.K1;
    // The squared angular frequencies x solve M x^2 - P x + Qr = 0, so f1 is the lower resonance
    // and f2 the upper. With equal masses m and compliances K, P = 4mK and Qr = 3, which gives x =
    // 1/(mK) and 3/(mK), or f2 = 1.73 f1.
    const double P = K0 * m3 + K0 * m2 + K1 * m3 + K1 * m2 * m3 / m1;
    const double M = m2 * m3 * K0 * K1;
    const double Qr = (m2 + m3) / m1 + 1.0;
    const double root = CheckedSqrt(P * P - 4.0 * M * Qr);
    const double f1 = CheckedSqrt((P - root) / (2.0 * M)) / (2.0 * kPi);
    const double f2 = CheckedSqrt((P + root) / (2.0 * M)) / (2.0 * kPi);
    const double limit1 = kTripleLimitConstant / D0;
    const double limit2 = kTripleLimitConstant / D1;
    const double limitMax = std::max(limit1, limit2);

    TTripleTransfer x = CalcTripleLeafTransfer(in);
    spectrum& T = x.T;
    const TLayerRecord& eq1 = record.Panel1.EquivalentLayer;
    const TLayerRecord& eq2 = record.Panel2.EquivalentLayer;
    const TLayerRecord& eq3 = record.Panel3.EquivalentLayer;

    // Below the upper resonance: the three leaves' coincidence, and the forced radiation once.
    const int kb = TripleBand(f2);
    for (int i = 1; i <= kb; ++i) {
        const double f = BandCentres[i];
        T[i] += CoincidenceCorrection(eq1, f, partition) +
                CoincidenceCorrection(eq2, f, partition) +
                CoincidenceCorrection(eq3, f, partition) + ForcedRadiationEfficiency(f, partition);
    }

    // Above it: the leaves themselves and their cavities, by which cavities hold an absorber.
    const double F0 = cav0.Absorber.FlowResistivity;
    const double F1 = cav1.Absorber.FlowResistivity;
    for (int i = kb + 1; i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        const double leaves = A1[i] + A2[i] + A3[i];
        const double gap0 = 20.0 * CheckedLog10(f * D0);
        const double gap1 = 20.0 * CheckedLog10(f * D1);
        // The tests run in sequence and a later match overwrites an earlier one, so the case of
        // two low resistivities must stay last. With both above the threshold, 1000 Hz and two 0.1
        // m gaps give 40 + 40 - 58 = 22 dB over the sum of the leaves.
        if (F0 > kInstalledAbsorberFlowResistivity && F1 > kInstalledAbsorberFlowResistivity)
            T[i] = leaves + gap0 + gap1 - 58.0;
        if (F0 < kInstalledAbsorberFlowResistivity) T[i] = leaves + gap1 - 49.0;
        if (F1 < kInstalledAbsorberFlowResistivity) T[i] = leaves + gap0 - 49.0;
        if (F0 < kInstalledAbsorberFlowResistivity && F1 < kInstalledAbsorberFlowResistivity)
            T[i] = leaves + gap0 + gap1 - 78.0;
    }

    // Above the cavities' limiting frequencies.
    const int kl = TripleBand(limitMax);
    // The higher limit, that of the shallower cavity, decides: depths of 0.1 m and 0.05 m give 546
    // Hz and 1092 Hz, so this starts at band 18. It overwrites whatever the loops above left, even
    // below f2 when kl is less than kb.
    for (int i = kl + 1; i <= kLastShownBand; ++i) T[i] = A1[i] + A2[i] + A3[i] + 12.0;

    // Bridged paths: the outer leaves radiate (the middle one takes no part), in parallel with
    // the airborne path.
    for (int i = 1; i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        const double outer =
            0.5 * LeafCorrection(eq1, f, partition) + 0.5 * LeafCorrection(eq3, f, partition);
        // T must be final by now, because each bridged spectrum absorbs it here.
        for (spectrum* X : {&x.U, &x.V, &x.W}) {
            (*X)[i] = CombineTL(T[i], (*X)[i] + outer);
        }
        CheckFinite(T[i]);
    }

    const bool connected0 = IsStructuralConnection(cav0.Connection);
    const bool connected1 = IsStructuralConnection(cav1.Connection);
    // V belongs to a bridge in cavity 1 alone and W to one in cavity 0 alone. This binds to a
    // member of x, so x must outlive the copy into R.
    const spectrum& chosen = connected0 ? (connected1 ? x.U : x.W) : (connected1 ? x.V : T);

    record.ResonanceFreq1 = f1;
    record.ResonanceFreq2 = f2;
    record.LimitFreq1 = limit1;
    record.LimitFreq2 = limit2;
    record.Connected0 = connected0;
    record.Connected1 = connected1;
    CopyTripleBands(chosen, R);
}

void CalcTriplePanelImprovement(TTriplePanelRecord& record, spectrum& R, TEngineContext& ctx) {
    spectrum triple{};
    CalcTriplePanelTL(record, triple, ctx);
    spectrum first{};
    CalcPanelTL(record.Panel1, first, ctx);
    spectrum improvement{};
    // The baseline is Panel1 alone, so a band where the three leaves do worse than it comes out
    // negative.
    for (int i = 1; i <= kLastShownBand; ++i) improvement[i] = CheckFinite(triple[i] - first[i]);
    CopyTripleBands(improvement, R);
}

TLayerRecord TripleGlazingSide(std::string_view name, const TLayerRecord& pane, double thickness,
                               double eta, double fc) {
    // FcM is fc times the new surface mass, so dividing by that mass gives fc back: the side gets
    // heavier but keeps the critical frequency passed in. A density of 2500 and 0.008 m make 20
    // kg/m2, and 2000 Hz then gives 40000.
    return DerivedLayer(pane, {.Name = name,
                               .Kind = MatType::Isotropic,
                               .Density = pane.Density,
                               .FcM = fc * pane.Density * thickness,
                               .LossFactor = eta,
                               .Thickness = thickness,
                               .OrthoRatio = 1.0});
}

void CalcTripleGlazingTL(TTriplePanelRecord& record, spectrum& R, TEngineContext& ctx) {
    spectrum P1{};
    spectrum P2{};
    spectrum P3{};
    CalcPanelTL(record.Panel1, P1, ctx);
    CalcPanelTL(record.Panel2, P2, ctx);
    CalcPanelTL(record.Panel3, P3, ctx);
    const TPanelRecord& pane1 = record.Panel1;
    const TPanelRecord& pane3 = record.Panel3;
    const double m1 = CheckedPositive(pane1.Mass);
    const double m3 = CheckedPositive(pane3.Mass);
    const double fc1 = pane1.CriticalFreq;
    const double fc3 = pane3.CriticalFreq;

    // The outer panes each carry half the middle pane.
    const TLayerRecord& g1 = pane1.Lining1;
    const TLayerRecord& g2 = record.Panel2.Lining1;
    const TLayerRecord& g3 = pane3.Lining1;
    const double t2 = LayerThickness(g2);
    const double t1 = LayerThickness(g1) + t2 / 2.0;
    const double t3 = LayerThickness(g3) + t2 / 2.0;
    const double eta1 = g1.eta + g2.eta / 2.0;
    const double eta3 = g3.eta + g2.eta / 2.0;

    // Gap of a double pane of the two outer panes with the same stiffness.
    const double D = CheckedPositive(record.Cavity0.D) + CheckedPositive(record.Cavity1.D);
    // Three panes of 0.004 m have t1 = t3 = 0.006, and the factors 0.003 D and 250 give Deq = 0.75
    // D. As t2 goes to zero Deq tends to D.
    const double Deq = CheckedDiv(t1 * t3 * D, t1 + t3) *
                       CheckedDiv(t1 + t2 + t3, (t1 + t2 / 2.0) * (t3 + t2 / 2.0));

    TPanelRecord rigid;
    MakePanelRecord(rigid, TripleGlazingSide("Glass side 1", g1, t1, eta1, fc1),
                    TripleGlazingSide("Glass side 3", g3, t3, eta3, fc3));
    // Starting from the caller's values preserves bands that CalcPanelTL does not write, and R is
    // assigned only after the final check.
    spectrum out = R;
    CalcPanelTL(rigid, out, ctx);

    // Resonance of the equivalent double pane (its gap counts as holding an absorber).
    TCavityRecord gap;
    InitCavityRecord(gap);
    gap.D = Deq;
    TDoublePanelRecord pair;
    MakeDoublePanel(pair, pane1, pane3, gap);
    spectrum unused{};
    // Called for the ResonanceFreq it leaves in pair; the spectrum is dropped. The pair holds the
    // real outer panes, not the thickened sides.
    CalcDoublePanelEmpiricalTL(pair, unused, ctx);
    const double f0 = pair.ResonanceFreq;

    // Line bridge of the two outer panes at the sum of the gaps' spacings.
    const double s = CheckedPositive(record.Cavity0.StudSpacing + record.Cavity1.StudSpacing);
    const double xr = (m1 + m3 * CheckedSqrt(CheckedDiv(fc1, fc3))) / (m1 + m3);
    const double X = xr * xr;
    for (int i = FreqToBandIndex(f0) + 1; i <= kLastShownBand; ++i) {
        const double r = f0 / BandCentres[i];
        // The r^4 term gives 12 dB an octave until the constant bridge term takes over. Identical
        // outer panes have X = 1, and with s = 2 m and fc3 = 2500 Hz the bridge term is 0.0438,
        // which holds the gain under 13.6 dB.
        out[i] += -10.0 * CheckedLog10(r * r * r * r + CheckedDiv(219.0, s * fc3 * X));
    }
    CheckSpectrumFinite(out);

    // Only this result field is set on the glazing route; ResonanceFreq2, the limits and the
    // connection flags keep their earlier values.
    record.ResonanceFreq1 = f0;
    R = out;
}

} // namespace sorvo
