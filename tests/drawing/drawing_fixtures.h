// Constructions, a recording canvas and an application object shared by the drawing tests.
#pragma once

#include "drawinginput.h"
#include "panelrecord.h"
#include "sectioncanvas.h"
#include "sectionrecorder.h"

#include <QGuiApplication>

#include <cstdlib>
#include <vector>

namespace sorvo::testing {

// One QGuiApplication for the tests that paint (fonts need it); offscreen unless set.
inline void GuiApp() {
    if (QGuiApplication::instance() != nullptr) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "sorvo_tests_drawing";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives as long as the process
}

inline TLayerRecord Plain(const char* name, double thickness, int sheets, TColour colour,
                          double density = 700, int texture = 0) {
    TLayerRecord l;
    l.Name = name;
    l.Density = density;
    l.YoungsModulus = 2e9;
    l.thickness = thickness;
    l.eta = 0.01;
    l.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    l.NumberOfLinings = sheets;
    l.colour = colour;
    l.Texture = texture;
    return l;
}

inline TLayerRecord Plasterboard(int sheets = 1) {
    return Plain("13 Plasterboard", 0.013, sheets, Rgb(250, 235, 215), 700, 0);
}

inline TLayerRecord Plywood(int sheets = 1) {
    return Plain("9 Plywood", 0.009, sheets, Rgb(205, 133, 63), 550, 5);
}

inline TLayerRecord Concrete() {
    return Plain("150 Concrete", 0.15, 1, Rgb(200, 200, 200), 2300, 7);
}

inline TLayerRecord Glass(double thickness = 0.006) {
    return Plain("Float glass", thickness, 1, Rgb(190, 225, 245), 2500, 0);
}

// 3 mm glass skins on a 0.76 mm interlayer.
inline TLayerRecord LaminatedGlass() {
    TLayerRecord l = Glass(0.003);
    l.Name = "Laminated glass";
    l.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
    l.Core.SkinT1 = 0.003;
    l.Core.SkinT2 = 0.003;
    l.Core.T = 0.00076;
    l.Core.Density = 1100;
    l.Core.Density2 = 2500;
    l.Core.colour = Rgb(255, 255, 160);
    l.Core.Texture = 2;
    l.Core.SkinT2Colour = Rgb(190, 225, 245);
    return l;
}

// 0.7 mm steel, trapezoidal: period 200, height 35, crown 60, valley 80 mm.
inline TLayerRecord TrapezoidalSheet() {
    TLayerRecord l = Plain("Trapezoidal steel", 0.0007, 1, Rgb(70, 110, 160), 7800, 0);
    l.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
    l.Profile.RibL = 0.2;
    l.Profile.RibH = 0.035;
    l.Profile.RibW = 0.06;
    l.Profile.RibV = 0.08;
    return l;
}

inline TLayerRecord CorrugatedSheet() {
    TLayerRecord l = Plain("Corrugated steel", 0.0007, 1, Rgb(70, 110, 160), 7800, 0);
    l.Sort = static_cast<std::uint8_t>(MatType::Corrugated);
    l.Profile.RibL = 0.076;
    l.Profile.RibH = 0.018;
    return l;
}

inline TAbsorptionEntry GlassWool(double thickness) {
    TAbsorptionEntry a;
    a.Description = "Glass wool";
    a.Thickness = thickness;
    a.FlowResistivity = 10000;
    a.Density = 36;
    a.Installed = true;
    a.colour = Rgb(230, 170, 0);
    return a;
}

inline TCavityRecord Cavity(double depth, double spacing, std::uint8_t code) {
    TCavityRecord c;
    c.D = depth;
    c.StudSpacing = spacing;
    c.Connection = code;
    c.Resistance = 5000;
    return c;
}

// Panel, double and triple records as the calculation builds them from these layers.
inline void FillTotals(TDrawingInput& in) {
    const auto& L = in.LayerRecords;
    auto& P = in.PanelRecords;
    for (int k = 0; k < 3; ++k) MakePanelRecord(P[k], L[2 * k], L[2 * k + 1]);
    for (auto& d : in.DoublePanels) MakeDoublePanel(d, P[0], P[1], in.CavityRecords[0]);
    for (int j = 1; j < 3; ++j)
        MakeTriplePanel(in.TriplePanels[j], P[0], P[1], P[2], in.CavityRecords[0],
                        in.CavityRecords[1]);
}

// Glazing: panes 6 to 8 with gaps 4 and 5; the double and triple records of the panes.
inline void FillGlazingTotals(TDrawingInput& in) {
    TPanelRecord p[3];
    TLayerRecord blank;
    for (int k = 0; k < 3; ++k) MakePanelRecord(p[k], in.LayerRecords[6 + k], blank);
    MakeDoublePanel(in.DoublePanels[0], p[0], p[1], in.CavityRecords[4]);
    MakeTriplePanel(in.TriplePanels[0], p[0], p[1], p[2], in.CavityRecords[4], in.CavityRecords[5]);
}

// One 13 mm board.
inline TDrawingInput SingleWall() {
    TDrawingInput in;
    in.LayerRecords[Panel1Outer] = Plasterboard(1);
    in.LayerRecords[Panel1Inner] = Plywood(0);
    in.ConstructionPage = PagePanel1;
    in.PartitionType = PtWall;
    FillTotals(in);
    return in;
}

// Two boards, 90 mm timber studs at 600 mm with 75 mm glass wool, one board and plywood.
inline TDrawingInput DoubleStudWall() {
    TDrawingInput in;
    in.LayerRecords[Panel1Outer] = Plasterboard(2);
    in.LayerRecords[Panel1Inner] = Plywood(0);
    in.LayerRecords[Panel2Inner] = Plasterboard(1);
    in.LayerRecords[Panel2Outer] = Plywood(1);
    in.CavityRecords[0] = Cavity(0.09, 0.6, 1);
    in.CavityRecords[0].Absorber = GlassWool(0.075);
    in.ConstructionPage = PagePanel2;
    in.PartitionType = PtWall;
    FillTotals(in);
    return in;
}

// Board, 50 mm steel studs (empty), plywood and board, 100 mm timber studs with glass wool,
// two boards.
inline TDrawingInput TripleWall() {
    TDrawingInput in;
    in.LayerRecords[Panel1Outer] = Plasterboard(1);
    in.LayerRecords[Panel1Inner] = Plywood(0);
    in.LayerRecords[Panel2Inner] = Plywood(1);
    in.LayerRecords[Panel2Outer] = Plasterboard(1);
    in.LayerRecords[Panel3Inner] = Plasterboard(2);
    in.LayerRecords[Panel3Outer] = Plywood(0);
    in.CavityRecords[0] = Cavity(0.05, 0.6, 4);
    in.CavityRecords[1] = Cavity(0.1, 0.45, 1);
    in.CavityRecords[1].Absorber = GlassWool(0.1);
    in.ConstructionPage = PagePanel3;
    in.PartitionType = PtWall;
    FillTotals(in);
    return in;
}

// 6 mm float glass, 100 mm gap, laminated glass (and a 12 mm gap and 4 mm pane for triple).
inline TDrawingInput GlazingUnit(std::uint8_t glazingType = 1) {
    TDrawingInput in;
    in.LayerRecords[GlazingPane1] = Glass(0.006);
    in.LayerRecords[GlazingPane2] = LaminatedGlass();
    in.LayerRecords[GlazingPane3] = Glass(0.004);
    in.CavityRecords[4] = Cavity(0.1, 0.6, 1);
    in.CavityRecords[5] = Cavity(0.012, 0.072, 1);
    in.GlazingType = glazingType;
    in.ConstructionPage = PageGlazing;
    in.PartitionType = PtGlazing;
    FillGlazingTotals(in);
    return in;
}

// 150 mm concrete with carpet on underlay; a 200 mm cavity on resilient clips with glass
// wool, 45 mm joists at 600 mm; one board.
inline TDrawingInput ConcreteFloor() {
    TDrawingInput in;
    in.LayerRecords[Panel1Outer] = Concrete();
    in.LayerRecords[Panel1Inner] = Plywood(0);
    in.LayerRecords[Panel2Inner] = Plasterboard(1);
    in.LayerRecords[Panel2Outer] = Plywood(0);
    in.CavityRecords[0] = Cavity(0.2, 0.6, 4);
    in.CavityRecords[0].Absorber = GlassWool(0.1);
    in.Joists[0].Width = 0.045;
    in.Joists[1].Width = 0.045;
    in.FloorCovering.Description = "Carpet";
    in.FloorCovering.Thickness = 0.008;
    in.FloorCovering.UnderLayThickness = 0.006;
    in.FloorCovering.Colour = Rgb(160, 30, 30);
    in.FloorCovering.Texture = 3;
    in.FloorCovering.UnderlayColour = Rgb(90, 90, 90);
    in.ConstructionPage = PagePanel2;
    in.PartitionType = PtFloor;
    FillTotals(in);
    return in;
}

// Trapezoidal steel on 150 mm timber joists at 600 mm with glass wool, a board ceiling,
// under natural rain of 40 mm/h.
inline TDrawingInput ProfiledRoof() {
    TDrawingInput in;
    in.LayerRecords[Panel1Outer] = TrapezoidalSheet();
    in.LayerRecords[Panel1Inner] = Plywood(0);
    in.LayerRecords[Panel2Inner] = Plasterboard(1);
    in.LayerRecords[Panel2Outer] = Plywood(0);
    in.CavityRecords[0] = Cavity(0.15, 0.6, 1);
    in.CavityRecords[0].Absorber = GlassWool(0.1);
    in.Joists[0].Width = 0.045;
    in.TypeOfRain = RainNatural;
    in.NaturalRainRate = 40;
    in.RainSeed = 7;
    in.ConstructionPage = PagePanel2;
    in.PartitionType = PtRoof;
    FillTotals(in);
    return in;
}

// The drawing's recording canvas (drawing/sectionrecorder.h) by the tests' names.
using TRecorded = sorvo::TSectionRecord;
using TRecordingCanvas = sorvo::TSectionRecorder;

} // namespace sorvo::testing
