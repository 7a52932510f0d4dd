// Constructions shared by the double-leaf, triple-leaf and frame tests.
#pragma once

#include "doublepanel.h"
#include "leaf_layers.h"
#include "numeric.h"
#include "porous.h"
#include "triplepanel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace sorvo::testing {

// A lining that takes no part.
inline TLayerRecord NoLining() {
    TLayerRecord l = Board();
    l.NumberOfLinings = 0;
    return l;
}

inline TPanelRecord PanelOf(const TLayerRecord& l1, const TLayerRecord& l2 = NoLining()) {
    TPanelRecord p;
    MakePanelRecord(p, l1, l2);
    return p;
}

// Two 12.5 mm boards.
inline TPanelRecord TwoBoards() {
    return PanelOf(Board(), Board());
}

// An isotropic board of its own density, modulus and thickness.
inline TLayerRecord BoardOf(double density, double modulus, double thickness, double eta = 0.01) {
    TLayerRecord l = Board();
    l.Density = density;
    l.YoungsModulus = modulus;
    l.thickness = thickness;
    l.eta = eta;
    l.FcM = CalcFcM(density, modulus);
    return l;
}

// Cavity of the given depth, 0.6 m studs, the default 50 mm absorber of 10000 rayl/m.
inline TCavityRecord Cavity(double depth, bool absorber, std::uint8_t code = 0) {
    TCavityRecord c;
    InitCavityRecord(c);
    c.D = depth;
    c.Absorber.Installed = absorber;
    c.Connection = code;
    return c;
}

// A wall context whose porous models are those of the cavities' absorbers.
inline TEngineContext DoubleContext(const TCavityRecord& cavity, bool sewell = true) {
    TEngineContext ctx = WallContext(sewell);
    for (TPorousMaterial& p : ctx.Porous.PorousMaterials)
        SetPorousMaterialFromAbsorber(p, cavity.Absorber);
    return ctx;
}

inline TDoublePanelRecord DoubleOf(const TPanelRecord& p1, const TPanelRecord& p2,
                                   const TCavityRecord& cavity) {
    TDoublePanelRecord d;
    MakeDoublePanel(d, p1, p2, cavity);
    return d;
}

// Two boards per side, 90 mm cavity.
inline TDoublePanelRecord TypicalDouble(bool absorber, std::uint8_t code = 0) {
    return DoubleOf(TwoBoards(), TwoBoards(), Cavity(0.09, absorber, code));
}

// Float glass pane.
inline TLayerRecord FloatPane(double thickness) {
    TLayerRecord l = BoardOf(2500, 7e10, thickness, 0.01);
    l.Name = "Float";
    return l;
}

// Laminated pane: two glass skins on a PVB interlayer; `thickness` is one skin.
inline TLayerRecord LaminatedPane(double skin = 0.003) {
    TLayerRecord l = FloatPane(skin);
    l.Name = "Laminated";
    l.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    l.Core.SkinT1 = skin;
    l.Core.SkinT2 = skin;
    l.Core.Density2 = 2500;
    l.Core.E = 3e6;
    l.Core.eta = 0.3;
    l.Core.T = 0.00076;
    l.Core.Density = 1100;
    l.Core.Plateau = 3;
    l.Core.PoissonsRatio = 0.4;
    return l;
}

// A glazing gap; the main window makes its spacing six times the gap.
inline TCavityRecord Gap(double depth) {
    TCavityRecord c = Cavity(depth, true);
    c.StudSpacing = 6.0 * depth;
    return c;
}

inline bool InBand(int i) {
    return i >= kFirstShownBand && i <= kLastShownBand;
}

// Every shown band finite and within a plausible range of a transmission loss.
inline void ExpectSaneTL(const spectrum& R, const std::string& what) {
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        EXPECT_TRUE(std::isfinite(R[i])) << what << " band " << i;
        EXPECT_GT(R[i], 0.0) << what << " band " << i;
        EXPECT_LT(R[i], 150.0) << what << " band " << i;
    }
}

template <class F> std::string CalcErrorOf(F&& f) {
    try {
        f();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "no error";
}

inline bool SameTable(const ComplexSpectrum& a, const ComplexSpectrum& b) {
    for (int i = 0; i < kBandCount; ++i)
        if (a[i].re != b[i].re || a[i].im != b[i].im) return false;
    return true;
}

// -10 log10(10^(-a/10) + 10^(-b/10)), computed here on its own.
inline double Parallel(double a, double b) {
    return -10.0 * std::log10(std::pow(10.0, -a / 10.0) + std::pow(10.0, -b / 10.0));
}

} // namespace sorvo::testing
