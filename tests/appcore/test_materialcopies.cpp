// The copies of a material into a layer: which field groups each of them carries, from one
// table, so a new field lands in a group and every copy takes it or leaves it on purpose.
#include "commandcore.h"
#include "librarypickers.h"
#include "panelrecord.h"
#include "records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sorvo {
namespace {

// Every field of the old layer differs from the entry's.
TLayerRecord OldLayer() {
    TLayerRecord l;
    l.Name = "old";
    l.Notes = "old notes";
    l.Density = 100;
    l.eta = 0.01;
    l.thickness = 0.01;
    l.FcM = 11;
    l.YoungsModulus = 1e9;
    l.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    l.OrthoRatio = 1;
    l.PoissonsRatio = 0.21;
    l.colour = 1;
    l.Texture = 1;
    l.Custom = false;
    // The arrays differ because each record raises another flag, element 2 here and element 5 in
    // the entry. A copy of Region would therefore show up when the whole array is compared with
    // the old one.
    l.Region[2] = true;
    l.SecuritySetting = 1;
    l.Core.Name = "old core";
    l.Core.SkinT1 = 0.001;
    l.Core.SkinT2 = 0.001;
    l.Core.Density2 = 10;
    l.Core.YoungsModulus2 = 10;
    l.Core.eta2 = 0.1;
    l.Core.E = 10;
    l.Core.eta = 0.1;
    l.Core.Plateau = 1;
    l.Core.Density = 10;
    l.Core.T = 0.01;
    l.Core.PoissonsRatio = 0.11;
    l.Core.PoissonsRatio2 = 0.12;
    l.Core.colour = 1;
    l.Core.Texture = 1;
    l.Core.SkinT2Colour = 1;
    l.Core.SkinT2Texture = 1;
    l.Profile.Name = "old profile";
    l.Profile.Notes = "old profile notes";
    l.Profile.RibW = 0.01;
    l.Profile.RibL = 0.01;
    l.Profile.RibH = 0.01;
    l.Profile.RibV = 0.01;
    l.Profile.Type = 1;
    l.ProfileRatio = 0.5;
    l.NumberOfLinings = 3;
    return l;
}

// Each value here has to differ from its counterpart in OldLayer. If a field held the same value
// in both, the tests could not tell whether a copy took it, so a new field needs a line in both
// functions.
TLayerRecord NewEntry() {
    TLayerRecord e;
    e.Name = "new";
    e.Notes = "new notes";
    e.Density = 800;
    e.eta = 0.02;
    e.thickness = 0.012;
    // Three outcomes can be told apart: 11 means the layer's value stayed, 22 means the entry's
    // was copied, and the result of CalcFcM means it was recomputed.
    e.FcM = 22; // not what density and modulus give
    e.YoungsModulus = 3e9;
    e.Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    e.OrthoRatio = 2;
    e.PoissonsRatio = 0.31;
    e.colour = 2;
    e.Texture = 2;
    e.Custom = true;
    e.Region[5] = true;
    e.SecuritySetting = 2;
    e.Core.Name = "new core";
    e.Core.SkinT1 = 0.002;
    e.Core.SkinT2 = 0.003;
    e.Core.Density2 = 20;
    e.Core.YoungsModulus2 = 20;
    e.Core.eta2 = 0.2;
    e.Core.E = 20;
    e.Core.eta = 0.2;
    e.Core.Plateau = 2;
    e.Core.Density = 20;
    e.Core.T = 0.02;
    e.Core.PoissonsRatio = 0.13;
    e.Core.PoissonsRatio2 = 0.14;
    e.Core.colour = 2;
    e.Core.Texture = 2;
    e.Core.SkinT2Colour = 2;
    e.Core.SkinT2Texture = 2;
    e.Profile.Name = "new profile";
    e.Profile.Notes = "new profile notes";
    e.Profile.RibW = 0.02;
    e.Profile.RibL = 0.02;
    e.Profile.RibH = 0.02;
    e.Profile.RibV = 0.02;
    e.Profile.Type = 2;
    e.ProfileRatio = 0.75;
    e.NumberOfLinings = 4;
    return e;
}

// Whether the layer holds the entry's value for every field of a group.
struct TGroup {
    const char* Name;
    // Tested against TCopier::Carried to decide whether the group should have arrived.
    unsigned Bit;
    // The second argument is whatever the layer is compared with: the entry to see that a group
    // was taken, the old layer to see that it was left alone.
    std::function<bool(const TLayerRecord&, const TLayerRecord&)> Same;
};

// A group counts as the same only when all its listed fields match. A copy that takes half a group
// therefore fails either way: the group no longer equals the old layer, and it does not equal the
// entry.
const std::vector<TGroup>& Groups() {
    static const std::vector<TGroup> groups = {
        {"name", FieldsName, [](const auto& l, const auto& e) { return l.Name == e.Name; }},
        {"sheet", FieldsSheet,
         [](const auto& l, const auto& e) {
             return l.Density == e.Density && l.eta == e.eta && l.thickness == e.thickness &&
                    l.YoungsModulus == e.YoungsModulus && l.Sort == e.Sort &&
                    l.OrthoRatio == e.OrthoRatio;
         }},
        {"fc*m", FieldsFcM, [](const auto& l, const auto& e) { return l.FcM == e.FcM; }},
        {"look", FieldsLook,
         [](const auto& l, const auto& e) {
             return l.colour == e.colour && l.Texture == e.Texture;
         }},
        {"core name", FieldsCoreName,
         [](const auto& l, const auto& e) { return l.Core.Name == e.Core.Name; }},
        {"core", FieldsCore,
         [](const auto& l, const auto& e) {
             // The core's name and its SkinT2Texture have bits of their own. PoissonsRatio and
             // PoissonsRatio2 belong to no group; the tests below check them one by one.
             const TCoreRecord &a = l.Core, &b = e.Core;
             return a.SkinT1 == b.SkinT1 && a.SkinT2 == b.SkinT2 && a.Density2 == b.Density2 &&
                    a.YoungsModulus2 == b.YoungsModulus2 && a.eta2 == b.eta2 && a.E == b.E &&
                    a.eta == b.eta && a.Plateau == b.Plateau && a.Density == b.Density &&
                    a.T == b.T && a.colour == b.colour && a.Texture == b.Texture &&
                    a.SkinT2Colour == b.SkinT2Colour;
         }},
        {"side B texture", FieldsSkinBTexture,
         [](const auto& l, const auto& e) { return l.Core.SkinT2Texture == e.Core.SkinT2Texture; }},
        {"profile", FieldsProfile,
         [](const auto& l, const auto& e) {
             // Notes and Type are left out because no copy carries them, which the end of the
             // first test checks.
             const TProfileEntry &a = l.Profile, &b = e.Profile;
             return a.Name == b.Name && a.RibW == b.RibW && a.RibL == b.RibL && a.RibH == b.RibH &&
                    a.RibV == b.RibV;
         }},
    };
    return groups;
}

// Brings the four copy functions to one argument order, layer first and entry second.
// CopyLayerFields takes them the other way round, so its lambda swaps them.
struct TCopier {
    const char* Name;
    std::function<void(TLayerRecord& layer, const TLayerRecord& entry)> Copy;
    // Filled from the named field masks, not from bits listed here, so a copy function and its
    // mask are held to each other: changing one without the other fails the test.
    unsigned Carried;
    bool RecomputesFcM; // fc*m from the entry's density and modulus
};

// Runs each copy on a fresh old layer and checks each group in both directions: a carried group
// must equal the entry, any other must still equal the old layer. The single fields that no copy
// takes are compared afterwards.
TEST(MaterialCopies, EachCopyCarriesItsFieldGroupsAndNothingElse) {
    const TCopier copiers[] = {
        {"EntryToLayer", [](TLayerRecord& l, const TLayerRecord& e) { EntryToLayer(l, e, 1); },
         kEntryToLayerFields, false},
        {"UpdateLayerFromEntry",
         [](TLayerRecord& l, const TLayerRecord& e) { UpdateLayerFromEntry(l, e); },
         kLibraryMaterialFields, true},
        {"AssignLibraryMaterial",
         [](TLayerRecord& l, const TLayerRecord& e) { AssignLibraryMaterial(l, e); },
         kLibraryMaterialFields, true},
        {"CopyLayerFields", [](TLayerRecord& l, const TLayerRecord& e) { CopyLayerFields(e, l); },
         kLayerCopyFields, false},
    };
    const TLayerRecord entry = NewEntry();
    for (const TCopier& c : copiers) {
        const TLayerRecord old = OldLayer();
        TLayerRecord layer = old;
        c.Copy(layer, entry);
        for (const TGroup& g : Groups()) {
            const bool carried = (c.Carried & g.Bit) != 0;
            EXPECT_EQ(g.Same(layer, entry), carried) << c.Name << ": " << g.Name;
            // A recomputed fc*m matches neither record, so it is excused from the comparison with
            // the old layer and checked against CalcFcM below. The mask of such a copy cannot
            // include FieldsFcM, because 22 is not the computed value.
            const bool recomputed = c.RecomputesFcM && g.Bit == FieldsFcM;
            if (!carried && !recomputed) {
                EXPECT_TRUE(g.Same(layer, old)) << c.Name << " changed " << g.Name;
            }
        }
        if (c.RecomputesFcM) {
            EXPECT_DOUBLE_EQ(layer.FcM, CalcFcM(entry.Density, entry.YoungsModulus)) << c.Name;
        }
        // What no copy carries.
        EXPECT_EQ(layer.Notes, old.Notes) << c.Name;
        EXPECT_EQ(layer.PoissonsRatio, old.PoissonsRatio) << c.Name;
        // Core.PoissonsRatio is missing from this list on purpose: EntryToLayer sets it to a
        // default, as the next test shows.
        EXPECT_EQ(layer.Core.PoissonsRatio2, old.Core.PoissonsRatio2) << c.Name;
        EXPECT_EQ(layer.Profile.Notes, old.Profile.Notes) << c.Name;
        EXPECT_EQ(layer.Profile.Type, old.Profile.Type) << c.Name;
        EXPECT_EQ(layer.Custom, old.Custom) << c.Name;
        EXPECT_EQ(layer.Region, old.Region) << c.Name;
        EXPECT_EQ(layer.SecuritySetting, old.SecuritySetting) << c.Name;
    }
}

// The expected values occur in neither record: the ratio 1.0 is not 0.5 or 0.75, and 0.4 is not
// 0.11 or 0.13. They can only have been set by EntryToLayer itself, while the sheet count 2 comes
// from its third argument, not from the entry's 4.
TEST(MaterialCopies, ANewLayerTakesItsSheetCountAndTheCoreDefaults) {
    TLayerRecord layer = OldLayer();
    EntryToLayer(layer, NewEntry(), 2);
    EXPECT_EQ(layer.NumberOfLinings, 2);
    EXPECT_EQ(layer.ProfileRatio, 1.0);
    EXPECT_EQ(layer.Core.PoissonsRatio, 0.4);
    // The other copies keep the layer's sheet count and ratios.
    for (auto copy : {+[](TLayerRecord& l) { UpdateLayerFromEntry(l, NewEntry()); },
                      +[](TLayerRecord& l) { AssignLibraryMaterial(l, NewEntry()); },
                      +[](TLayerRecord& l) { CopyLayerFields(NewEntry(), l); }}) {
        // Each copy gets its own old layer, so one cannot hide what another changed. The plus
        // signs above turn the lambdas into plain function pointers, which gives the braced list a
        // single type.
        TLayerRecord kept = OldLayer();
        copy(kept);
        EXPECT_EQ(kept.NumberOfLinings, 3);
        EXPECT_EQ(kept.ProfileRatio, 0.5);
        EXPECT_EQ(kept.Core.PoissonsRatio, 0.11);
    }
}

} // namespace
} // namespace sorvo
