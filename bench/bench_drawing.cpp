// The cross-section drawn into a window-sized image for every layout, the drawing state
// alone, the bitmap copy and the description: the part of the refresh after a calculation
// that draws the construction.
#include "../tests/drawing/drawing_fixtures.h"
#include "description.h"
#include "drawpartition.h"
#include "section.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A construction drawn with the given page and partition type.
TDrawingInput Layout(int layout) {
    TDrawingInput in;
    switch (layout) {
    // The single and double wall start from the same fixture; only the page set here tells them
    // apart.
    case LayoutSingleWall:
        in = DoubleStudWall();
        in.ConstructionPage = PagePanel1;
        break;
    case LayoutDoubleWall:
        in = DoubleStudWall();
        break;
    case LayoutTripleWall:
        in = TripleWall();
        break;
    case LayoutGlazing:
        in = GlazingUnit(2);
        break;
    // No fixture here: the facing starts from a default input and gets just an absorber, the page
    // and the partition type.
    case LayoutFacing:
        in.FacingRecord.Absorber = GlassWool(0.05);
        in.ConstructionPage = PageFacing;
        in.PartitionType = PtFacingOnly;
        break;
    case LayoutSingleRoof:
    case LayoutDoubleRoof:
    case LayoutTripleRoof:
        in = ProfiledRoof();
        in.ConstructionPage = layout == LayoutSingleRoof   ? PagePanel1
                              : layout == LayoutDoubleRoof ? PagePanel2
                                                           : PagePanel3;
        break;
    // Ceilings, floors and any value without a case of its own end up here. LayoutDoubleCeiling
    // gives PtCeiling with PagePanel2, while an unlisted value becomes a floor on PagePanel3.
    default: {
        in = ConcreteFloor();
        const bool ceiling = layout == LayoutSingleCeiling || layout == LayoutDoubleCeiling ||
                             layout == LayoutTripleCeiling;
        in.PartitionType = ceiling ? PtCeiling : PtFloor;
        in.ConstructionPage =
            (layout == LayoutSingleCeiling || layout == LayoutSingleFloor)   ? PagePanel1
            : (layout == LayoutDoubleCeiling || layout == LayoutDoubleFloor) ? PagePanel2
                                                                             : PagePanel3;
        in.LayerRecords[Panel3Inner] = Plasterboard(2);
        in.CavityRecords[1] = Cavity(0.1, 0.6, 7);
        in.Joists[1].Width = 0.045;
        // Comes after the layer, cavity and joist changes so that it sees the final records.
        FillTotals(in);
        break;
    }
    }
    // Set after the switch because every case but the facing assigns the whole input and would
    // overwrite these values.
    in.SoundFieldSettings.TypeOfSoundField = 1;
    in.SoundFieldSettings.IncidentAngle = 0.4;
    in.PartitionHasLeaks = true;
    return in;
}

void DrawIntoWindowImage(benchmark::State& bs, int layout) {
    // Called before any painting, since QPainter needs a Qt GUI application to draw text.
    GuiApp();
    const TDrawingInput in = Layout(layout);
    QImage image(1650, 1050, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bs) {
        // A new painter for each pass, inside the timing: it ends its painting when it goes out of
        // scope, and Qt allows just one active painter on an image. The image itself is reused and
        // not cleared between passes.
        QPainter painter(&image);
        const TDrawingState s = DrawPartition(painter, in);
        benchmark::DoNotOptimize(s.DrawingWidth);
    }
}

} // namespace

static void BM_DrawLayout(benchmark::State& s) {
    DrawIntoWindowImage(s, static_cast<int>(s.range(0)));
}
// DenseRange includes both ends, so 0 to 10 and the three single arguments make 14 runs; 11 is
// left out.
BENCHMARK(BM_DrawLayout)
    ->ArgName("layout")
    ->DenseRange(0, 10)
    ->Arg(12)
    ->Arg(13)
    ->Arg(14)
    ->Unit(benchmark::kMicrosecond);

// The input is built once outside the loop, so the time is that of LayoutSection alone.
static void BM_LayoutStateOnly(benchmark::State& s) {
    const TDrawingInput in = Layout(LayoutTripleWall);
    for (auto _ : s) benchmark::DoNotOptimize(LayoutSection(in).DrawingWidth);
}
BENCHMARK(BM_LayoutStateOnly)->Unit(benchmark::kMicrosecond);

static void BM_DrawingCopy(benchmark::State& s) {
    GuiApp();
    const TDrawingInput in = Layout(LayoutDoubleWall);
    for (auto _ : s) benchmark::DoNotOptimize(RenderDrawingCopy(in).width());
}
BENCHMARK(BM_DrawingCopy)->Unit(benchmark::kMicrosecond);

static void BM_Description(benchmark::State& s) {
    const TDrawingInput in = Layout(LayoutTripleWall);
    TDescriptionTexts texts;
    texts.PartitionTabs = {"Wall", "Ceiling", "Floor", "Roof", "Glazing"};
    texts.FrameTypeItems.fill("Timber stud");
    texts.Frame2TypeItems.fill("Steel stud");
    texts.TxtThickness = "Thickness ";
    TDescriptionInput choices;
    choices.PanelCountIndex = 2;
    choices.ConstructionKind = 3;
    for (auto _ : s) benchmark::DoNotOptimize(GenerateDescription(in, choices, texts).size());
}
BENCHMARK(BM_Description)->Unit(benchmark::kMicrosecond);
