// Layers and element sizes shared by the leaf tests.
#pragma once

#include "context.h"
#include "records.h"

#include <gtest/gtest.h>

namespace sorvo::testing {

// Every band holding v.
inline spectrum Filled(double v) {
    spectrum s;
    s.fill(v);
    return s;
}

// 12.5 mm board, 700 kg/m3, 2 GPa (fc about 3070 Hz).
inline TLayerRecord Board(int sheets = 1) {
    TLayerRecord l;
    l.Name = "Board";
    l.Density = 700;
    l.YoungsModulus = 2e9;
    l.thickness = 0.0125;
    l.eta = 0.01;
    l.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    l.NumberOfLinings = sheets;
    l.FcM = CalcFcM(l.Density, l.YoungsModulus);
    l.OrthoRatio = 1.0;
    return l;
}

// 0.5 mm steel skins on a 5 mm elastic core.
inline TLayerRecord ElasticSandwich() {
    TLayerRecord l;
    l.Name = "Sandwich";
    l.Density = 7800;
    l.YoungsModulus = 2.1e11;
    l.thickness = 0.0005;
    l.eta = 0.001;
    l.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    l.NumberOfLinings = 1;
    l.FcM = CalcFcM(l.Density, l.YoungsModulus);
    l.Core.SkinT1 = 0.0005;
    l.Core.SkinT2 = 0.0005;
    l.Core.Density2 = 7800;
    l.Core.E = 4e6;
    l.Core.eta = 0.1;
    l.Core.T = 0.005;
    l.Core.Density = 40;
    l.Core.Plateau = 6;
    l.Core.PoissonsRatio = 0.4;
    return l;
}

// 0.7 mm steel, trapezoidal: period 200, height 35, crown 60, valley 80 mm.
inline TLayerRecord TrapezoidalSheet() {
    TLayerRecord l;
    l.Name = "Trapezoidal";
    l.Density = 7800;
    l.YoungsModulus = 2.1e11;
    l.thickness = 0.0007;
    l.eta = 0.005;
    l.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
    l.NumberOfLinings = 1;
    l.FcM = CalcFcM(l.Density, l.YoungsModulus);
    l.OrthoRatio = 1.0;
    l.Profile.RibL = 0.2;
    l.Profile.RibH = 0.035;
    l.Profile.RibW = 0.06;
    l.Profile.RibV = 0.08;
    return l;
}

// 18 mm orthotropic board, stiffness ratio 4.
inline TLayerRecord OrthotropicBoard() {
    TLayerRecord l;
    l.Name = "Ortho";
    l.Density = 600;
    l.YoungsModulus = 4e9;
    l.thickness = 0.018;
    l.eta = 0.015;
    l.Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    l.NumberOfLinings = 1;
    l.OrthoRatio = 4.0;
    l.FcM = CalcFcM(l.Density, l.YoungsModulus);
    return l;
}

// A 2.7 m x 4.0 m wall with edge damping.
inline TEngineContext WallContext(bool sewell) {
    TEngineContext ctx;
    ctx.PartitionDimensions.Height = 2.7;
    ctx.PartitionDimensions.Length = 4.0;
    ctx.PartitionDimensions.EdgeDamping = true;
    ctx.PartitionDimensions.SewellsCorrection = sewell;
    return ctx;
}

inline void ExpectSpectrumNear(const spectrum& actual, const spectrum& expected, double tol) {
    for (int i = 0; i < kBandCount; ++i) EXPECT_NEAR(actual[i], expected[i], tol) << "band " << i;
}

} // namespace sorvo::testing
