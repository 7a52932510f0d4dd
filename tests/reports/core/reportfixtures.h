// What the report tests share: the application object (fonts need one), English texts,
// hand-made constructions for the page's parts, and helpers to look at a recorded page.
#pragma once

#include "artefacts.h"
#include "changelanguage.h"
#include "mainreportinput.h"
#include "recordingcanvas.h"

#include <gtest/gtest.h>

namespace sorvo::testing {

// The application object the fonts need, offscreen unless the run chose a platform: a GUI
// application for the cores' tests (core/reportapp.cpp), the windows' own for the windows'
// tests (reportapp.cpp).
void ReportApp();

inline TLayerRecord Sheet(const char* name, double thickness, int sheets, TColour colour = 0x808080,
                          double density = 700, int texture = 0) {
    TLayerRecord l;
    l.Name = name;
    l.Density = density;
    l.YoungsModulus = 2.5e9;
    l.FcM = 27000;
    l.thickness = thickness;
    l.Core.SkinT1 = thickness;
    l.eta = 0.01;
    l.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    l.NumberOfLinings = sheets;
    l.colour = colour;
    l.Texture = texture;
    return l;
}

// 0.7 mm steel, trapezoidal: period 200, height 35, crown 60, valley 80 mm.
inline TLayerRecord Trapezoidal(double period = 0.2) {
    TLayerRecord l = Sheet("0.7 Trapezoidal steel", 0.0007, 1, 0xA06E46, 7800);
    l.YoungsModulus = 2.1e11;
    l.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
    l.Profile.Name = "TR35";
    l.Profile.Type = static_cast<std::uint8_t>(MatType::Trapezoidal);
    l.Profile.RibL = period;
    l.Profile.RibH = 0.035;
    l.Profile.RibW = 0.06;
    l.Profile.RibV = 0.08;
    return l;
}

inline TLayerRecord Corrugated() {
    TLayerRecord l = Trapezoidal(0.076);
    l.Sort = static_cast<std::uint8_t>(MatType::Corrugated);
    l.Profile.Type = l.Sort;
    l.Profile.RibH = 0.018;
    return l;
}

// English texts and metric units; a single wall of one 13 mm board by default.
inline TMainReportInput EnglishInput() {
    TMainReportInput in;
    SetEnglish(TLanguageInputs{}, in.Texts, in.Header.Texts);
    in.Header.DateText = QStringLiteral("5 Mar 24");
    in.Header.RatingName = QStringLiteral("Rw");
    auto& c = in.Construction;
    c.LayerRecords[0] = Sheet("13 Plasterboard", 0.013, 1);
    for (size_t i = 1; i < c.LayerRecords.size(); ++i)
        c.LayerRecords[i] = Sheet("13 Plasterboard", 0.013, 0);
    in.Results.Rating.RatingName = QStringLiteral("Rw");
    in.Results.ResultSymbol = QStringLiteral("R");
    return in;
}

inline TUnitSystem Imperial() {
    return SetUnitSystem(1);
}

inline const TPageOp* TextAt(const TRecordingCanvas& c, int x, int y) {
    for (const TPageOp& op : c.Ops())
        if (op.Kind == TPageOpKind::Text && op.Points.front() == QPoint(x, y)) return &op;
    return nullptr;
}

inline QPoint Where(const TPageOp* op) {
    return op != nullptr ? op->Points.front() : QPoint(-1, -1);
}

} // namespace sorvo::testing
