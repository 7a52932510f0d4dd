// Every floor and roof arrangement the main window can ask for, run the way a calculation runs
// it: each result finite and in a plausible range, and a floor covering never making a floor
// rate worse.
#include "floor_fixtures.h"
#include "floors.h"
#include "joists.h"
#include "numeric.h"
#include "rainroof.h"
#include "ratings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Frame codes of a ceiling below a floor or roof that have a model.
constexpr std::uint8_t kCeilingFrameCodes[] = {0, 7, 1, 2, 4, 10, 17};

// A covering for heavy floors (carpet-like, up to 28 dB) and one for lightweight floors.
spectrum CoveringImprovement(bool heavy) {
    spectrum dL{};
    for (int i = 4; i <= 24; ++i) {
        const double rise = heavy ? 2.5 * (i - 9) : 1.0 * (i - 12);
        dL[i] = std::clamp(rise, 0.0, heavy ? 28.0 : 10.0);
    }
    return dL;
}

struct TFloorCase {
    std::string name;
    bool heavy;
    TLayerRecord top;
};

std::vector<TFloorCase> Floors() {
    return {{"concrete", true, Concrete150()}, {"chipboard", false, Chipboard19()}};
}

struct TRoofCase {
    std::string name;
    TLayerRecord top;
};

// Roofs typical of rain noise: a plywood deck, a trapezoidal steel sheet and a sandwich panel.
// (Behind an independent ceiling a heavier deck is quiet enough at 4 and 5 kHz for its
// intensity level to fall below 0 dB, which is a result, not a fault.)
std::vector<TRoofCase> Roofs() {
    return {{"plywood", Isotropic("Plywood", 600, 8e9, 0.012, 0.02)},
            {"trapezoidal", TrapezoidalSheet()},
            {"sandwich", ElasticSandwich()}};
}

// A 9.5 mm plasterboard ceiling.
TLayerRecord RoofCeiling() {
    TLayerRecord l = Board();
    l.thickness = 0.0095;
    return l;
}

void ExpectPlausible(const spectrum& level, const std::string& what) {
    for (int i = 0; i < kBandCount; ++i) EXPECT_TRUE(std::isfinite(level[i])) << what << i;
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        EXPECT_GE(level[i], 0.0) << what << " band " << i;
        EXPECT_LE(level[i], 120.0) << what << " band " << i;
    }
}

// The floor branch of a calculation: joists by the frame code, the floor system, one entry.
spectrum FloorLevel(const TFloorCase& f, int frameCode, bool covered, bool sewell) {
    TEngineContext ctx = FloorContext(sewell);
    ApplyJoistRule(ctx.FloorRoof.Joists[0], frameCode < 0 ? 1 : frameCode, kJoistDepth,
                   kJoistSpacing, ctx.PartitionDimensions);
    const TFloorPanels p = FloorPanels(FloorPanelOf(f.top), FloorPanelOf(Board()));
    TFloorSystem fs = MakeFloor(p, ctx);
    const spectrum dL = covered ? CoveringImprovement(f.heavy) : spectrum{};
    if (frameCode < 0) {
        CalcImpactSingleFloor(fs, dL, ctx);
    } else {
        EXPECT_TRUE(CalcImpactFloorCeiling(fs, static_cast<std::uint8_t>(frameCode), kJoistSpacing,
                                           dL, ctx));
    }
    return fs.ImpactLevel;
}

} // namespace

TEST(FloorTable, EveryFloorFrameAndCoveringGivesAPlausibleLevelAndTheCoveringNeverHurts) {
    std::vector<int> frames = {-1}; // the single floor
    for (std::uint8_t code : kCeilingFrameCodes) frames.push_back(code);
    for (const TFloorCase& f : Floors()) {
        for (int frame : frames) {
            for (bool sewell : {false, true}) {
                const std::string what =
                    f.name + " frame " + std::to_string(frame) + (sewell ? " sized" : "") + ": ";
                const spectrum bare = FloorLevel(f, frame, false, sewell);
                const spectrum covered = FloorLevel(f, frame, true, sewell);
                ExpectPlausible(bare, what);
                ExpectPlausible(covered, what + "covered ");
                const int lnwBare = RateLnw(bare);
                const int lnwCovered = RateLnw(covered);
                EXPECT_LE(lnwCovered, lnwBare) << what;
                EXPECT_GE(lnwBare, 20) << what;
                EXPECT_LE(lnwBare, 110) << what;
                EXPECT_GE(RateIIC(covered), RateIIC(bare)) << what;
            }
        }
    }
}

TEST(FloorTable, ZGirtFramesUseTheSteelJoist) {
    TEngineContext ctx = FloorContext();
    ApplyJoistRule(ctx.FloorRoof.Joists[0], 17, kJoistDepth, kJoistSpacing,
                   ctx.PartitionDimensions);
    EXPECT_EQ(ctx.FloorRoof.Joists[0].Beam, BeamZGirt);
    EXPECT_EQ(ctx.FloorRoof.Joists[0].Width, 0.045);
    const spectrum timber = FloorLevel(Floors()[1], 1, false, false);
    const spectrum steel = FloorLevel(Floors()[1], 17, false, false);
    EXPECT_NE(timber, steel);
}

TEST(RoofTable, EveryRoofRainTypeOutputAndFrameGivesAPlausibleLevel) {
    std::vector<int> frames = {-1}; // the single roof
    for (std::uint8_t code : kCeilingFrameCodes) frames.push_back(code);
    for (const TRoofCase& r : Roofs()) {
        for (std::uint8_t type : {RainNatural, RainLaboratory, RainFixedDrop}) {
            for (std::uint8_t output : {RainOutputIntensity, RainOutputInjected,
                                        RainOutputSoundPower, RainOutputRoomPressure}) {
                for (int frame : frames) {
                    TEngineContext ctx = FloorContext(true);
                    ctx.FloorRoof.RainParameters.TypeOfRain = type;
                    ctx.FloorRoof.RainParameters.RainOutPut = output;
                    ctx.FloorRoof.RainParameters.RainAreaKind = 1;
                    ApplyJoistRule(ctx.FloorRoof.Joists[0], frame < 0 ? 1 : frame, kJoistDepth,
                                   kJoistSpacing, ctx.PartitionDimensions);
                    TRainRoofSystem rs = MakeRoof(
                        FloorPanels(FloorPanelOf(r.top), FloorPanelOf(RoofCeiling())), ctx);
                    spectrum R{};
                    if (frame < 0) {
                        CalcRainSingleRoof(rs, R, ctx);
                    } else {
                        ASSERT_TRUE(CalcRainRoofCeiling(rs, R, static_cast<std::uint8_t>(frame),
                                                        kJoistSpacing, ctx));
                    }
                    ExpectPlausible(R, r.name + " rain " + std::to_string(type) + " output " +
                                           std::to_string(output) + " frame " +
                                           std::to_string(frame) + ": ");
                }
            }
        }
    }
}
