// Frame codes: which double-leaf model and spacing each wall and ceiling code stands for, and
// every code, triple construction and glazing computed on typical constructions.
#include "double_leaves.h"
#include "framemodels.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

using enum DoubleLeafModel;

// The frame radio groups' codes with their model and spacing: a multiple of the stud
// spacing, or a fixed spacing in metres.
struct FrameRow {
    int code;
    DoubleLeafModel model;
    double times; // multiple of the stud spacing (0: none)
    double fixed; // fixed spacing, m (0: none)
};

const std::vector<FrameRow> kWallFrames = {
    {0, Free, 0, 0},      {1, Line, 1, 0},       {2, Line, 0, 2.7},       {3, Line, 8, 0},
    {4, SteelStud, 1, 0}, {5, Point, 1, 0},      {6, Line, 25, 0},        {7, Free, 0, 0},
    {8, Free, 0, 0},      {10, Line, 50, 0},     {11, Line, 50, 0},       {12, SteelStud, 4.5, 0},
    {13, Line, 1.5, 0},   {15, SteelStud, 5, 0}, {16, SteelStud, 2.5, 0}, {17, Line, 2, 0},
    {18, Point, 2, 0},    {19, Line, 4.3, 0},
};

// Ceiling code 5 takes the wall record's spacing (here equal to the ceiling's).
const std::vector<FrameRow> kCeilingFrames = {
    {0, Free, 0, 0},  {1, Line, 1, 0}, {2, Line, 10, 0},  {4, Line, 0, 12},
    {5, Point, 1, 0}, {7, Free, 0, 0}, {10, Line, 25, 0}, {17, Line, 2, 0},
};

double RowSpacing(const FrameRow& row, double studSpacing) {
    return row.fixed > 0 ? row.fixed : row.times * studSpacing;
}

// Runs the row's model the way the table reads, without the helper.
void RunRow(const FrameRow& row, TDoublePanelRecord& d, spectrum& R, TEngineContext& ctx,
            double facing) {
    const double b = RowSpacing(row, d.Cavity.StudSpacing);
    switch (row.model) {
    case Free:
        CalcDoublePanelTL(d, R, ctx, facing);
        break;
    case Line:
        CalcDoublePanelLineConnected(d, R, b, ctx, facing);
        break;
    case SteelStud:
        CalcDoublePanelSteelStudConnected(d, R, b, ctx, facing);
        break;
    case Point:
        CalcDoublePanelPointConnected(d, R, b, ctx, facing);
        break;
    case None:
        break;
    }
}

bool Listed(const std::vector<FrameRow>& rows, int code) {
    for (const FrameRow& r : rows)
        if (r.code == code) return true;
    return false;
}

TFacingRecord AppliedFacing() {
    TFacingRecord f;
    SetAbsorberRecord(f.Absorber, 0.025, 48, 20000);
    f.Applied = true;
    return f;
}

} // namespace

TEST(FrameModels, WallAndCeilingTables) {
    for (const FrameRow& row : kWallFrames) {
        const TFrameModel m = WallFrameModel(static_cast<std::uint8_t>(row.code));
        EXPECT_EQ(m.Model, row.model) << "wall " << row.code;
        EXPECT_DOUBLE_EQ(FrameModelSpacing(m, 0.6, 0.4), RowSpacing(row, 0.6)) << row.code;
        EXPECT_EQ(m.PointForMembrane, row.code == 1) << row.code;
    }
    for (const FrameRow& row : kCeilingFrames) {
        const TFrameModel m = CeilingFrameModel(static_cast<std::uint8_t>(row.code));
        EXPECT_EQ(m.Model, row.model) << "ceiling " << row.code;
        EXPECT_FALSE(m.PointForMembrane);
        // Point ties of a ceiling are spaced as the wall record's studs.
        const double expected = row.code == 5 ? 0.4 : RowSpacing(row, 0.6);
        EXPECT_DOUBLE_EQ(FrameModelSpacing(m, 0.6, 0.4), expected) << row.code;
    }
    // Every other code has no model.
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        if (!Listed(kWallFrames, code)) {
            EXPECT_EQ(WallFrameModel(c), TFrameModel{}) << code;
        }
        if (!Listed(kCeilingFrames, code)) {
            EXPECT_EQ(CeilingFrameModel(c), TFrameModel{}) << code;
        }
    }
    // Code 2: a fixed 2.7 m on a wall, ten studs on a ceiling.
    EXPECT_DOUBLE_EQ(FrameModelSpacing(WallFrameModel(2), 0.3, 0.3), 2.7);
    EXPECT_DOUBLE_EQ(FrameModelSpacing(CeilingFrameModel(2), 0.3, 0.3), 3.0);
}

TEST(CalcFramedDoublePanel, MembraneLiningAddsThePointModelOnTheSameResult) {
    for (const bool membrane : {false, true}) {
        TDoublePanelRecord d = TypicalDouble(true, 1);
        if (membrane) d.LiningKind2 = kMembraneLiningKind;
        TEngineContext ctx = DoubleContext(d.Cavity);
        const TFrameModel frame = WallFrameModel(1);
        const double b = FrameModelSpacing(frame, d.Cavity.StudSpacing, d.Cavity.StudSpacing);
        spectrum R{};
        CalcFramedDoublePanel(frame, d, R, b, ctx);

        TDoublePanelRecord alone = TypicalDouble(true, 1);
        TEngineContext aloneCtx = DoubleContext(alone.Cavity);
        spectrum A{};
        if (membrane)
            CalcDoublePanelPointConnected(alone, A, 0.6, aloneCtx);
        else
            CalcDoublePanelLineConnected(alone, A, 0.6, aloneCtx);
        EXPECT_EQ(R, A) << membrane;
        EXPECT_EQ(ctx.BridgeSpectra, aloneCtx.BridgeSpectra) << membrane;
    }
    // A code without a model leaves the result as it was.
    TDoublePanelRecord d = TypicalDouble(true, 9);
    TEngineContext ctx = DoubleContext(d.Cavity);
    spectrum R{};
    R.fill(5.0);
    CalcFramedDoublePanel(WallFrameModel(9), d, R, 0.6, ctx);
    spectrum five{};
    five.fill(5.0);
    EXPECT_EQ(R, five);
}

TEST(CalcFramedDoublePanel, EveryWallAndCeilingCodeOnATypicalConstruction) {
    const struct {
        const char* name;
        const std::vector<FrameRow>* rows;
        TFrameModel (*map)(std::uint8_t);
    } tables[] = {{"wall", &kWallFrames, WallFrameModel},
                  {"ceiling", &kCeilingFrames, CeilingFrameModel}};
    for (const auto& table : tables) {
        for (const FrameRow& row : *table.rows) {
            for (const bool absorber : {false, true}) {
                for (const bool facing : {false, true}) {
                    const std::string what =
                        std::string(table.name) + " code " + std::to_string(row.code) +
                        (absorber ? " absorber" : " empty") + (facing ? " faced" : "");
                    const double fm = facing ? AppliedFacingMass(AppliedFacing()) : kNoFacing;
                    const auto code = static_cast<std::uint8_t>(row.code);
                    TDoublePanelRecord d = TypicalDouble(absorber, code);
                    TEngineContext ctx = DoubleContext(d.Cavity);
                    spectrum byTable{};
                    RunRow(row, d, byTable, ctx, fm);
                    ExpectSaneTL(byTable, what);

                    TDoublePanelRecord h = TypicalDouble(absorber, code);
                    TEngineContext hctx = DoubleContext(h.Cavity);
                    const TFrameModel frame = table.map(code);
                    spectrum byHelper{};
                    CalcFramedDoublePanel(
                        frame, h, byHelper,
                        FrameModelSpacing(frame, h.Cavity.StudSpacing, h.Cavity.StudSpacing), hctx,
                        fm);
                    EXPECT_EQ(byHelper, byTable) << what;
                }
            }
        }
    }
}

TEST(CalcTriplePanelTL, EveryPairOfFrameCodesOnATypicalConstruction) {
    // Triple walls and ceilings read the codes of both cavities with the wall meaning.
    for (const FrameRow& r0 : kWallFrames) {
        for (const FrameRow& r1 : kWallFrames) {
            for (int absorbers = 0; absorbers < 4; ++absorbers) {
                TTriplePanelRecord t;
                MakeTriplePanel(t, TwoBoards(), TwoBoards(), TwoBoards(),
                                Cavity(0.09, absorbers & 1, static_cast<std::uint8_t>(r0.code)),
                                Cavity(0.09, absorbers & 2, static_cast<std::uint8_t>(r1.code)));
                TEngineContext ctx = DoubleContext(t.Cavity0);
                spectrum R{};
                CalcTriplePanelTL(t, R, ctx);
                const std::string what = "triple " + std::to_string(r0.code) + "/" +
                                         std::to_string(r1.code) + " absorbers " +
                                         std::to_string(absorbers);
                ExpectSaneTL(R, what);
                spectrum improvement{};
                CalcTriplePanelImprovement(t, improvement, ctx);
                for (int i = 1; i <= 24; ++i)
                    EXPECT_TRUE(std::isfinite(improvement[i])) << what << " band " << i;
            }
        }
    }
}

TEST(CalcGlazing, DoubleAndTripleGlazingOnTypicalPanes) {
    const TPanelRecord float4 = PanelOf(FloatPane(0.004));
    const TPanelRecord float6 = PanelOf(FloatPane(0.006));
    const TPanelRecord laminated = PanelOf(LaminatedPane());
    const struct {
        const char* name;
        TPanelRecord p1, p2, p3;
        double gap1, gap2;
    } cases[] = {
        {"4/12/4", float4, float4, float4, 0.012, 0.012},
        {"4/16/6", float4, float6, float6, 0.016, 0.012},
        {"4/12/lam", float4, laminated, float4, 0.012, 0.016},
        {"lam/20/6", laminated, float6, laminated, 0.02, 0.1},
        {"6/3/6", float6, float6, float6, 0.003, 0.003},
    };
    for (const auto& c : cases) {
        TDoublePanelRecord d = DoubleOf(c.p1, c.p2, Gap(c.gap1));
        TEngineContext ctx = DoubleContext(d.Cavity);
        spectrum R{};
        CalcDoubleGlazingTL(d, R, d.Cavity.StudSpacing, ctx);
        ExpectSaneTL(R, std::string("double ") + c.name);

        TTriplePanelRecord t;
        MakeTriplePanel(t, c.p1, c.p2, c.p3, Gap(c.gap1), Gap(c.gap2));
        TEngineContext tctx = DoubleContext(t.Cavity0);
        spectrum T{};
        CalcTriplePanelTL(t, T, tctx);
        CalcTripleGlazingTL(t, T, tctx);
        ExpectSaneTL(T, std::string("triple ") + c.name);
    }
}
