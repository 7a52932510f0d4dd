// Layers, units and texts the property dialog tests share.
#pragma once

#include "changelanguage.h"
#include "records.h"
#include "uitexts.h"
#include "uitexts_shared.h"
#include "units.h"

#include <ostream>

// QString in the failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace sorvo::testing {

// Index 0 gives the system in which the tests expect thickness in mm and density in kg/m3.
inline TUnitSystem Metric() {
    return SetUnitSystem(0);
}
// Index 1 gives inches and lbs/ft3, so 0.005 m shows as 0.1969.
inline TUnitSystem Imperial() {
    return SetUnitSystem(1);
}

// Each of the two tables is filled on the first call that finds its density text empty, then
// reused. Both are static, so the returned reference stays valid between tests. Any unit other
// than mm gets the imperial table.
inline const TUiTexts& English(Units units = Units::mm) {
    static TUiTexts metric, imperial;
    TUiTexts& t = units == Units::mm ? metric : imperial;
    if (t.Shared->TxtDensityText.isEmpty()) {
        TLanguageInputs inputs;
        // The cast relies on the numbers of Units matching the indices SetUnitSystem takes.
        inputs.Units = SetUnitSystem(static_cast<std::uint8_t>(units));
        // SetEnglish fills this too, but it is dropped when the block ends.
        TReportTexts report;
        SetEnglish(inputs, t, report);
    }
    return t;
}

// A board whose loss factor and modulus do not survive their rounded display.
inline TLayerRecord Plasterboard() {
    TLayerRecord L;
    L.Name = "Standard plasterboard 12.5 mm";
    L.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    L.Density = 683.7;
    L.YoungsModulus = 2.512e9;
    // Density and modulus must be set before this line, which derives FcM from them.
    L.FcM = CalcFcM(L.Density, L.YoungsModulus);
    L.eta = 0.0004;
    L.thickness = 0.0125;
    L.Core.SkinT1 = 0.0125;
    L.colour = 12632256;
    L.Texture = 3;
    L.NumberOfLinings = 2;
    L.ProfileRatio = 1.0;
    return L;
}

// 5 + 0.76 + 5 mm laminated glass.
inline TLayerRecord Laminate() {
    TLayerRecord L;
    L.Name = "Laminated glass, 0.76 PVB 10.76 mm";
    L.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    L.Density = 2500;
    L.YoungsModulus = 7.0e10;
    L.FcM = CalcFcM(L.Density, L.YoungsModulus);
    L.eta = 0.01;
    // One pane only: the 10.76 mm in the name is 5 + 0.76 + 5, held in SkinT1, Core.T and SkinT2.
    L.thickness = 0.005;
    L.Core.Name = "0.76 mm PVB";
    L.Core.SkinT1 = 0.005;
    L.Core.SkinT2 = 0.005;
    L.Core.T = 0.00076;
    L.Core.E = 2.0e7;
    L.Core.eta = 0.3;
    L.Core.Density = 1070;
    L.Core.Plateau = 0;
    L.Core.Density2 = 2500;
    L.Core.YoungsModulus2 = 7.0e10;
    L.Core.eta2 = 0.01;
    L.Core.colour = 14215676;
    L.Core.Texture = 7;
    L.Core.SkinT2Colour = 16777215;
    L.Core.SkinT2Texture = 4;
    L.NumberOfLinings = 1;
    return L;
}

// A sandwich panel whose side B has no modulus of its own.
inline TLayerRecord SoftSandwich() {
    // Whatever is not overwritten below stays as in the glass, such as the sort, both loss
    // factors, the colours and the core's name.
    TLayerRecord L = Laminate();
    L.Name = "Steel sandwich, PU foam 80 mm";
    L.Density = 7850;
    L.YoungsModulus = 2.1e11;
    // The copied FcM belongs to glass, so it is worked out again for steel.
    L.FcM = CalcFcM(L.Density, L.YoungsModulus);
    L.Core.SkinT1 = L.thickness = 0.0006;
    L.Core.SkinT2 = 0.0005;
    L.Core.T = 0.08;
    L.Core.E = 3.3e6;
    L.Core.Density = 40;
    L.Core.Plateau = 12.5;
    L.Core.Density2 = 7850;
    L.Core.YoungsModulus2 = 0;
    return L;
}

// Built on the plasterboard, whose loss factor, two linings, colour and texture it keeps.
inline TLayerRecord Orthotropic() {
    TLayerRecord L = Plasterboard();
    L.Name = "Cross-laminated timber 100 mm";
    L.Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    L.Density = 470;
    L.YoungsModulus = 1.1e10;
    L.FcM = CalcFcM(L.Density, L.YoungsModulus);
    L.thickness = L.Core.SkinT1 = 0.1;
    L.OrthoRatio = 2.73;
    return L;
}

// A steel deck of crown 17.3, period 200, height 40 and valley 45 mm.
inline TLayerRecord SteelDeck(MatType kind = MatType::Trapezoidal) {
    TLayerRecord L;
    L.Name = "Steel 0.7 mm";
    L.Sort = static_cast<std::uint8_t>(kind);
    L.Density = 7850;
    L.YoungsModulus = 2.1e11;
    L.FcM = CalcFcM(L.Density, L.YoungsModulus);
    L.eta = 0.001;
    L.thickness = L.Core.SkinT1 = 0.0007;
    L.Profile.Name = "Deck 40/200";
    // Lengths are in metres, so the 200 mm period is 0.2.
    L.Profile.RibW = 0.0173;
    L.Profile.RibL = 0.2;
    L.Profile.RibH = 0.04;
    L.Profile.RibV = 0.045;
    // The same kind goes into Sort and the profile, so the two agree for any argument.
    L.Profile.Type = static_cast<std::uint8_t>(kind);
    L.ProfileRatio = 1.0;
    L.NumberOfLinings = 1;
    return L;
}

} // namespace sorvo::testing
