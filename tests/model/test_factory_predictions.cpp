// Every entry of the shipped factory library gives a finite prediction in a construction
// that uses it: materials and glazing as a single leaf, absorbers in a stud-wall cavity,
// profiles on a steel sheet, floor coverings on a concrete slab and on a timber floor.
#include "context.h"
#include "doublepanel.h"
#include "factorylibrary.h"
#include "floors.h"
#include "joists.h"
#include "liststore.h"
#include "panelrecord.h"
#include "porous.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace sorvo;

namespace {

// Loads through real files, so the predictions run on the entries as the list loader reads them.
// The six kinds are gathered in one TMaterialLists, and the temporary folder is deleted on return.
TMaterialLists LoadShipped() {
    TMaterialLists lists;
    QTemporaryDir dir;
    for (ListKind k : {ListKind::Materials, ListKind::Profiles, ListKind::Glazing,
                       ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores}) {
        const QString path = dir.path() + "/" + ShippedListFileName(k);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ShippedListData(k));
        // Closing flushes the buffered bytes. Without it the loader could open the path and find a
        // short or empty file.
        f.close();
        EXPECT_TRUE(LoadListFile(lists, k, path).Loaded);
    }
    return lists;
}

// The lists are loaded on the first call and live until the program ends, so references to their
// entries can be kept throughout a test.
const TMaterialLists& Shipped() {
    static const auto lists = std::make_unique<TMaterialLists>(LoadShipped());
    return *lists;
}

// Returns a fresh context by value. Each case can fill its porous materials and joists without
// leaving anything behind for the next one.
TEngineContext WallContext() {
    TEngineContext ctx;
    ctx.PartitionDimensions.Height = 2.7;
    ctx.PartitionDimensions.Length = 4.0;
    ctx.PartitionDimensions.FloorWidth = 2.4;
    ctx.PartitionDimensions.FloorLength = 2.4;
    ctx.PartitionDimensions.EdgeDamping = true;
    ctx.PartitionDimensions.SewellsCorrection = true;
    return ctx;
}

TLayerRecord LayerOf(const TMaterialEntry& e, int sheets = 1) {
    TLayerRecord l;
    EntryToLayer(l, e, sheets);
    return l;
}

// Stands for an absent side of a panel. It starts from a real material so that the other fields
// are filled, then sets the number of linings to zero.
TLayerRecord NoLayer() {
    TLayerRecord l = LayerOf(Shipped().Materials[0]);
    l.NumberOfLinings = 0;
    return l;
}

TPanelRecord PanelOf(const TLayerRecord& a, const TLayerRecord& b) {
    TPanelRecord p;
    MakePanelRecord(p, a, b);
    return p;
}

::testing::AssertionResult ShownBandsFinite(const spectrum& r, double lo, double hi) {
    // The isfinite test has to be there: a NaN is neither below lo nor above hi, so the two range
    // tests alone would let it pass. The first bad band ends the loop and is the one reported.
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i)
        if (!std::isfinite(r[i]) || r[i] < lo || r[i] > hi)
            return ::testing::AssertionFailure()
                   << "band " << i << " = " << r[i] << " outside " << lo << ".." << hi;
    return ::testing::AssertionSuccess();
}

// Gives the first entry of the kind in list order, as a reference into the shared lists. If there
// is none it throws, and the calling test fails.
const TMaterialEntry& FindMaterial(MatType kind) {
    const TMaterialLists& l = Shipped();
    for (int i = 0; i <= l.MaterialsLast; ++i)
        if (l.Materials[i].Sort == static_cast<std::uint8_t>(kind)) return l.Materials[i];
    throw std::runtime_error("no material of the kind");
}

} // namespace

TEST(FactoryPredictions, EveryMaterialAndGlazingEntryAsASingleLeaf) {
    const TMaterialLists& l = Shipped();
    auto check = [](const TMaterialEntry& e) {
        TEngineContext ctx = WallContext();
        TPanelRecord p = PanelOf(LayerOf(e), NoLayer());
        spectrum r{};
        // A failed ASSERT returns from the lambda only, so the remaining entries are still
        // checked.
        ASSERT_NO_THROW(CalcPanelTL(p, r, ctx)) << e.Name;
        EXPECT_TRUE(ShownBandsFinite(r, -10, 150)) << e.Name;
    };
    // MaterialsLast is the index of the last used entry and not a count, hence the <=.
    for (int i = 0; i <= l.MaterialsLast; ++i) check(l.Materials[i]);
    for (int i = 0; i <= l.GlazingLast; ++i) check(l.Glazing[i]);
}

TEST(FactoryPredictions, EveryAbsorberInAStudWallCavity) {
    const TMaterialLists& l = Shipped();
    const TLayerRecord board = LayerOf(l.Materials[0]);
    for (int i = 0; i <= l.AbsorptionLast; ++i) {
        const TAbsorptionEntry& a = l.Absorption[i];
        // The code selects the solver below: 0 has no connection between the leaves, 1 uses the
        // line-connected one and 4 the steel-stud one.
        for (std::uint8_t code : {0, 1, 4}) {
            TEngineContext ctx = WallContext();
            TCavityRecord cavity;
            InitCavityRecord(cavity);
            // The cavity is at least 90 mm deep and grows with a thicker product: an absorber of
            // 0.05 gives 0.09, one of 0.2 gives 0.2.
            cavity.D = std::max(0.09, a.Thickness);
            cavity.Absorber = a;
            // Library entries carry Installed as false, so it is set here on the cavity's own
            // copy. The first entry, the empty cavity, has a resistivity of at most 150 and so
            // stays uninstalled. This comes before the porous material is derived from that copy.
            cavity.Absorber.Installed = a.FlowResistivity > 150;
            cavity.Connection = code;
            SetPorousMaterialFromAbsorber(ctx.Porous.PorousMaterials[0], cavity.Absorber);
            TDoublePanelRecord d;
            MakeDoublePanel(d, PanelOf(board, board), PanelOf(board, board), cavity);
            spectrum r{};
            if (code == 0)
                ASSERT_NO_THROW(CalcDoublePanelTL(d, r, ctx)) << a.Description;
            else if (code == 1)
                ASSERT_NO_THROW(CalcDoublePanelLineConnected(d, r, 0.6, ctx)) << a.Description;
            else
                ASSERT_NO_THROW(CalcDoublePanelSteelStudConnected(d, r, 0.6, ctx)) << a.Description;
            EXPECT_TRUE(ShownBandsFinite(r, 0, 150)) << a.Description << " frame " << int(code);
        }
    }
}

TEST(FactoryPredictions, EveryProfileOnASteelSheet) {
    const TMaterialLists& l = Shipped();
    for (int i = 0; i <= l.ProfilesLast; ++i) {
        const TProfileEntry& pr = l.Profiles[i];
        // The sheet the library offers on this profile, else the first profiled sheet.
        TMaterialEntry e = FindMaterial(MatType::Trapezoidal);
        // Matches by profile name and takes the first hit. A profile that no material uses keeps
        // the trapezoidal sheet chosen above.
        for (int m = 0; m <= l.MaterialsLast; ++m)
            if (l.Materials[m].Profile.Name == pr.Name.str()) {
                e = l.Materials[m];
                break;
            }
        // The profile under test replaces the sheet's own in either case. The kind must follow it,
        // since a fallback sheet is trapezoidal while the profile may be corrugated.
        e.Profile = pr;
        if (pr.Type == static_cast<std::uint8_t>(MatType::Trapezoidal) ||
            pr.Type == static_cast<std::uint8_t>(MatType::Corrugated))
            e.Sort = pr.Type;
        // Both settings of UseLamWindle are run, so a profile has to give finite values either
        // way.
        for (bool lamWindle : {false, true}) {
            TEngineContext ctx = WallContext();
            ctx.UseLamWindle = lamWindle;
            TPanelRecord p = PanelOf(LayerOf(e), NoLayer());
            spectrum r{};
            ASSERT_NO_THROW(CalcPanelTL(p, r, ctx)) << pr.Name;
            EXPECT_TRUE(ShownBandsFinite(r, -10, 150)) << pr.Name;
        }
    }
}

TEST(FactoryPredictions, EveryFloorCoveringOnAHeavyAndALightweightFloor) {
    const TMaterialLists& l = Shipped();
    TMaterialEntry concrete = FindMaterial(MatType::Isotropic);
    // Takes the first entry denser than 2000 and at least 140 mm thick as the slab. The isotropic
    // material found above remains if there is none.
    for (int i = 0; i <= l.MaterialsLast; ++i)
        if (l.Materials[i].Density > 2000 && l.Materials[i].thickness >= 0.14) {
            concrete = l.Materials[i];
            break;
        }
    // Stops the test when no slab was found and the fallback is a light material, as the heavy
    // floor case would then mean nothing.
    ASSERT_GT(concrete.Density, 2000);
    TMaterialEntry deck = l.Materials[0];
    // Looks for a board of 18 to 25 mm with a density between 500 and 800 and kind 0 to serve as
    // the timber deck.
    for (int i = 0; i <= l.MaterialsLast; ++i)
        if (l.Materials[i].Density > 500 && l.Materials[i].Density < 800 &&
            l.Materials[i].thickness >= 0.018 && l.Materials[i].thickness <= 0.025 &&
            l.Materials[i].Sort == 0) {
            deck = l.Materials[i];
            break;
        }
    const TLayerRecord ceilingBoard = LayerOf(l.Materials[0]);

    for (const TMaterialEntry& floorMaterial : {concrete, deck}) {
        for (int i = 0; i <= l.FloorCoverLast; ++i) {
            const TFloorCoverEntry& cover = l.FloorCovers[i];
            TEngineContext ctx = WallContext();
            // Slot 0 has to be filled because CavityAbsorberInstalled is switched on below.
            SetPorousMaterial(ctx.Porous.PorousMaterials[0],
                              {.FlowResistivity = 10000, .Thickness = 0.1});
            TJoist& joist = ctx.FloorRoof.Joists[0];
            joist.Width = 0.045;
            // The 0.2 and 0.45 must agree with those given to MakeFloorSystem further down. The
            // joist width is set before the rule is applied.
            ApplyJoistRule(joist, 1, 0.2, 0.45, ctx.PartitionDimensions);
            ctx.FloorRoof.CavityAbsorberInstalled = true;

            TPanelRecord floor = PanelOf(LayerOf(floorMaterial), NoLayer());
            TPanelRecord ceiling = PanelOf(ceilingBoard, NoLayer());
            // The order matters: the middle panel is built from the equivalent layers of floor and
            // ceiling, so both must exist before MakePanelRecord reads them.
            MakeEquivalentLayer(floor);
            MakeEquivalentLayer(ceiling);
            TPanelRecord middle;
            MakePanelRecord(middle, floor.EquivalentLayer, ceiling.EquivalentLayer);
            MakeEquivalentLayer(middle);
            TFloorSystem fs;
            MakeFloorSystem(fs, floor, middle, ceiling, 0.2, 0.45, ctx.PartitionDimensions);
            // The covering enters only through its reduction spectrum. The result is left in
            // fs.ImpactLevel, and fs is built anew for each covering.
            ASSERT_NO_THROW(CalcImpactSingleFloor(fs, cover.ImpactSoundReduction, ctx))
                << cover.Description;
            EXPECT_TRUE(ShownBandsFinite(fs.ImpactLevel, 0, 120)) << cover.Description;
        }
    }
}
