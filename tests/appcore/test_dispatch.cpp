// The controller runs the model each frame code stands for, at the spacing it stands for:
// every frame item of walls, ceilings, floors and roofs against the model called directly.
#include "appstatefixture.h"
#include "doublepanel.h"
#include "floors.h"
#include "inputcheck.h"
#include "porous.h"
#include "rainroof.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Names the engine call that Direct makes. LineThenPoint stands for two calls in a row on one
// spectrum.
enum class M { Free, Line, Steel, Point, LineThenPoint };
// The spacing is given either as a multiple of the stud spacing or as a fixed length; the fixed
// length wins when it is above 0. Free uses neither.
struct Expect {
    M Model;
    double Multiplier; // of the stud spacing
    double Fixed;      // m, when > 0
};

// The wall table: frame code -> model and spacing.
Expect WallExpect(int code) {
    // Each group of codes must lead to the same model and spacing as in the controller. With studs
    // at 0.6 m, code 12 is the steel model at 4.5 * 0.6 = 2.7 m and code 3 the line model at 4.8
    // m.
    switch (code) {
    case 0:
    case 7:
    case 8:
        return {M::Free, 0, 0};
    case 1:
        return {M::Line, 1, 0};
    case 2:
        return {M::Line, 0, 2.7};
    case 3:
        return {M::Line, 8, 0};
    case 4:
        return {M::Steel, 1, 0};
    case 5:
        return {M::Point, 1, 0};
    case 10:
    case 11:
        return {M::Line, 50, 0};
    case 12:
        return {M::Steel, 4.5, 0};
    case 13:
        return {M::Line, 1.5, 0};
    case 15:
        return {M::Steel, 5, 0};
    case 16:
        return {M::Steel, 2.5, 0};
    case 17:
        return {M::Line, 2, 0};
    case 18:
        return {M::Point, 2, 0};
    default:
        // ADD_FAILURE marks the test as failed but lets the function go on; GoogleTest's ASSERT
        // macros cannot be used in a function that returns a value.
        ADD_FAILURE() << "code " << code;
        return {M::Free, 0, 0};
    }
}

Expect CeilingExpect(int code) {
    // Ceilings need a table of their own because the codes overlap with different meanings: code 2
    // is a fixed 2.7 m for a wall but ten spacings here, and code 10 is 50 spacings there and 25
    // here.
    switch (code) {
    case 1:
        return {M::Line, 1, 0};
    case 2:
        return {M::Line, 10, 0};
    case 4:
        return {M::Line, 0, 12};
    case 10:
        return {M::Line, 25, 0};
    case 7:
        return {M::Free, 0, 0};
    case 17:
        return {M::Line, 2, 0};
    default:
        ADD_FAILURE() << "code " << code;
        return {M::Free, 0, 0};
    }
}

// The double leaf as the controller builds it from the calculated state, run directly.
spectrum Direct(TAppState& s, int record, const Expect& e, double studSpacing) {
    // A copy, because the next step writes the cavity's absorber into the context; the models
    // below then run with that material.
    TEngineContext ctx = s.Engine;
    const auto& cav = s.Project.CavityRecords[0];
    SetPorousMaterialFromAbsorber(ctx.Porous.PorousMaterials[0], cav.Absorber);
    TPanelRecord p1, p2;
    MakePanelRecord(p1, s.Project.LayerRecords[0], s.Project.LayerRecords[1]);
    MakePanelRecord(p2, s.Project.LayerRecords[2], s.Project.LayerRecords[3]);
    // Starts from the double panel the controller left behind, so a calculation must have run
    // first. Record 0 serves the walls and record 1 the ceilings.
    TDoublePanelRecord dp = s.Calc.DoublePanels[static_cast<size_t>(record)];
    MakeDoublePanel(dp, p1, p2, cav);
    // For 0.6 m studs, a multiplier of 8 gives 4.8 m, while a Fixed of 2.7 stays 2.7 at any stud
    // spacing.
    const double b = e.Fixed > 0 ? e.Fixed : e.Multiplier * studSpacing;
    spectrum r{};
    switch (e.Model) {
    case M::Free:
        CalcDoublePanelTL(dp, r, ctx);
        break;
    case M::Line:
        CalcDoublePanelLineConnected(dp, r, b, ctx);
        break;
    case M::Steel:
        CalcDoublePanelSteelStudConnected(dp, r, b, ctx);
        break;
    case M::Point:
        CalcDoublePanelPointConnected(dp, r, b, ctx);
        break;
    // The point model gets the spectrum that the line model has just filled, so the two calls must
    // keep this order and share r.
    case M::LineThenPoint:
        CalcDoublePanelLineConnected(dp, r, b, ctx);
        CalcDoublePanelPointConnected(dp, r, b, ctx);
        break;
    }
    return r;
}

// Compares only the bands that are shown, and names the band in the message so a failure can be
// placed.
void ExpectShownBandsEqual(const spectrum& a, const spectrum& b, const std::string& what) {
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i)
        EXPECT_NEAR(a[static_cast<size_t>(i)], b[static_cast<size_t>(i)], 1e-9)
            << what << " band " << i;
}

// A fixture set up as a double construction with one frame. Its tests pick the frame item and
// calculate.
struct TFramed : TCoreFixture {
    explicit TFramed(int tab) {
        Inputs.TsPartitionType = tab;
        Inputs.PcConstruction = PageFrame1;
        Inputs.Panel2InnerLayer = 1;
        // Entered in millimetres; the tests pass the same spacing to Direct as 0.6 m.
        Inputs.EdStudToStud = "600";
        TCalcEffects fx;
        // Runs after the tab and page are chosen, since it works from those inputs; the joist link
        // is cleared after it so that the tab change cannot set it again.
        TsPartitionTypeClick(Inputs, S().Settings, S().Project, S().Page, fx);
        // A free joist depth keeps floors and roofs on their own depth field.
        S().Project.Joists[0].LinkToAirgap = false;
        Inputs.EdFloorJoistDepth = "200";
    }
};

} // namespace

// Goes through all 16 items of the wall frame list and compares the controller's result with the
// model called directly.
TEST(Dispatch, EveryWallFrameRunsItsModelAtItsSpacing) {
    TFramed f(PtWall);
    for (int item = 0; item < 16; ++item) {
        f.Inputs.RgFrameType = item;
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        // Checked first, because Direct builds a double wall and a comparison with another
        // construction would mean nothing.
        ASSERT_EQ(f.S().Results.ConstructionKind, KindDoubleWall);
        // The code is read from the calculated cavity, so the test needs no table of its own from
        // list item to code.
        const int code = f.S().Project.CavityRecords[0].Connection;
        ExpectShownBandsEqual(f.S().Results.ResultSpectrum, Direct(f.S(), 0, WallExpect(code), 0.6),
                              "wall code " + std::to_string(code));
    }
}

TEST(Dispatch, TimberStudWithTheMembraneLiningAddsThePointModel) {
    TFramed f(PtWall);
    f.Inputs.RgFrameType = 0; // timber stud, code 1
    // Set in the project directly. Frame code 1 alone would run just the line model; with this
    // lining the point model follows at the same 0.6 m.
    f.S().Project.LiningKinds[0][0] = kMembraneLiningKind;
    ASSERT_TRUE(f.Calc());
    ExpectShownBandsEqual(f.S().Results.ResultSpectrum,
                          Direct(f.S(), 0, {M::LineThenPoint, 1, 0}, 0.6), "membrane");
}

TEST(Dispatch, EveryCeilingFrameRunsItsModelAtItsSpacing) {
    TFramed f(PtCeiling);
    for (int item = 0; item < 6; ++item) {
        // Ceilings take their frame from a list of their own, not from RgFrameType.
        f.Inputs.RgCeilingFrame = item;
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        ASSERT_EQ(f.S().Results.ConstructionKind, KindDoubleCeiling);
        const int code = f.S().Project.CavityRecords[0].Connection;
        ExpectShownBandsEqual(f.S().Results.ResultSpectrum,
                              Direct(f.S(), 1, CeilingExpect(code), 0.6),
                              "ceiling code " + std::to_string(code));
    }
}

TEST(Dispatch, FixedSpacingOfWallCode2AgainstTenStudsOfTheCeiling) {
    // Each call builds a fresh fixture, so the spacing is the only difference between two results
    // for the same tab. The lambda returns a value, hence EXPECT_TRUE instead of ASSERT_TRUE.
    auto result = [](int tab, const char* spacing) {
        TFramed f(tab);
        // Both lists are set whichever tab is used; the tab decides which one counts.
        f.Inputs.RgFrameType = 1;    // staggered stud, code 2
        f.Inputs.RgCeilingFrame = 1; // suspended grid, code 2
        f.Inputs.EdStudToStud = spacing;
        EXPECT_TRUE(f.Calc());
        return f.S().Results.ResultSpectrum;
    };
    // Code 2 of the wall keeps 2.7 m at either stud spacing, so the spectra must be identical.
    EXPECT_EQ(result(PtWall, "600"), result(PtWall, "300"));
    // The ceiling's ten spacings give 6 m against 3 m, so the spectra must differ.
    EXPECT_NE(result(PtCeiling, "600"), result(PtCeiling, "300"));
}

TEST(Dispatch, FloorAndRoofFramesJoinTheCeilingAtJoistSpacings) {
    // Multiples of the 0.45 m joist spacing: item 1 is joined every 2.7 m and item 2 every 9 m.
    // The 0 of item 4 is never used as a spacing.
    const double mult[] = {1, 6, 20, 30, 0, 2}; // items 0..5; item 4 (separate joists) is free
    for (int tab : {PtFloor, PtRoof}) {
        TFramed f(tab);
        f.Inputs.EdStudToStud = "450";
        for (int item = 0; item < 6; ++item) {
            f.Inputs.RgCeilingFrame = item;
            ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
            TEngineContext ctx = f.S().Engine;
            const std::string what = "tab " + std::to_string(tab) + " item " + std::to_string(item);
            if (tab == PtFloor) {
                ASSERT_EQ(f.S().Results.ConstructionKind, KindDoubleFloor);
                // Copied because the impact models write their result into the system itself, in
                // ImpactLevel; the controller's own state stays as calculated.
                TFloorSystem fs = f.S().Calc.FloorSystem;
                const spectrum& dL = f.S().Calc.FloorCoverImprovement;
                if (item == 4)
                    CalcImpactFloorCeilingIndependent(fs, dL, ctx);
                else
                    CalcImpactFloorCeilingConnected(fs, 0.45 * mult[item], dL, ctx);
                ExpectShownBandsEqual(f.S().Results.ResultSpectrum, fs.ImpactLevel, what);
            } else {
                ASSERT_EQ(f.S().Results.ConstructionKind, KindDoubleRoof);
                // The roof models return their result in r, unlike the floor models.
                TRainRoofSystem roof = f.S().Calc.RainRoofSystem;
                spectrum r{};
                if (item == 4)
                    CalcRainRoofCeilingIndependent(roof, r, ctx);
                else
                    CalcRainRoofCeilingConnected(roof, r, 0.45 * mult[item], ctx);
                ExpectShownBandsEqual(f.S().Results.ResultSpectrum, r, what);
            }
        }
    }
}

// Walks every tab through five pages on one fixture, so each calculation also starts from what the
// previous combination left behind.
TEST(Dispatch, EveryConstructionKindGivesAResult) {
    TCoreFixture f;
    f.Inputs.Panel2InnerLayer = 1;
    f.Inputs.Panel3InnerLayer = 1;
    for (int tab = 0; tab <= PtRoof; ++tab)
        for (int page : {PagePanel1, PageFrame1, PageFrame2, PageGlazing, PageFacing}) {
            f.Inputs.TsPartitionType = tab;
            f.Inputs.PcConstruction = page;
            TCalcEffects fx;
            TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
            ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
            const int kind = f.S().Results.ConstructionKind;
            // A triple roof calculates without an error but must report that it has no result; the
            // other kinds reached must have one.
            EXPECT_EQ(f.S().Results.HasResult, kind != KindTripleRoof) << kind;
            // Without a result there is no spectrum to check.
            if (kind == KindTripleRoof) continue;
            for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
                EXPECT_TRUE(std::isfinite(f.S().Results.ResultSpectrum[static_cast<size_t>(b)]));
        }
}
