/*
 * Checks the shipped factory lists from three sides: their bytes, their contents and their
 * installation on disk. The byte tests hold the built-in lists against the source tree and against
 * fresh output from the tables. For the contents, the built-in bytes are written to a temporary
 * folder and loaded once, and the tests then share those lists, checking plausible values, unique
 * names and agreement between lists that refer to each other. The install tests work in temporary
 * folders of their own and compare file bytes without loading any list.
 */
#include "factorylibrary.h"
#include "factorytables.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "listfiles.h"
#include "records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

using namespace sorvo;
using sorvo::testing::FileBytes;

namespace {

// The loops over list files run through this array. A kind left out would be neither loaded by
// Shipped nor compared with its source file.
constexpr ListKind kKinds[] = {ListKind::Materials,   ListKind::Profiles,   ListKind::Glazing,
                               ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores};

// SORVO_TEST_DATA_DIR has to be a string literal, because it is joined to the rest of the path at
// compile time.
QString SourceFile(ListKind kind) {
    return QStringLiteral(SORVO_TEST_DATA_DIR "/../../resources/library/") +
           ShippedListFileName(kind);
}

// The shipped lists as the program loads them, read once for all tests.
const TMaterialLists& Shipped() {
    // The lambda runs inside the first test that calls Shipped, so a loading failure is reported
    // there and not in the later tests. It returns a value, which rules out the ASSERT macros;
    // after a failed EXPECT the loading simply goes on.
    static const std::unique_ptr<TMaterialLists> lists = [] {
        auto l = std::make_unique<TMaterialLists>();
        QTemporaryDir dir;
        for (ListKind k : kKinds) {
            const QString path = dir.path() + "/" + ShippedListFileName(k);
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ShippedListData(k));
            // The file must be closed before it is loaded, or bytes still in the buffer would be
            // missing from what the loader reads.
            f.close();
            const TListLoadResult r = LoadListFile(*l, k, path);
            EXPECT_TRUE(r.Loaded) << path.toStdString();
            // Loaded alone is not enough: the shipped lists must also load without a single
            // message.
            EXPECT_TRUE(r.Messages.isEmpty()) << r.Messages.join("\n").toStdString();
        }
        return l;
    }();
    return *lists;
}

// Cuts a list down to its used entries, as the vector may be longer than that. The index last is
// included: 2 gives three entries and -1 gives an empty vector. It must be below the size of the
// list.
template <class Entry> std::vector<Entry> Used(const std::vector<Entry>& list, int last) {
    return std::vector<Entry>(list.begin(), list.begin() + (last + 1));
}

// Both limits are included. A NaN or an infinity fails whatever the limits are.
bool Between(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// What the lists have in common: a shipped entry has a name, is not marked as custom and is
// protected.
void ExpectFactoryAttributes(const std::string& name, bool custom, std::uint8_t security) {
    EXPECT_FALSE(name.empty());
    EXPECT_FALSE(custom) << name;
    EXPECT_EQ(security, SecurityProtected) << name;
}

template <class Entry, class NameOf>
void ExpectUniqueNames(const std::vector<Entry>& entries, NameOf nameOf) {
    std::set<std::string> seen;
    // insert reports false for a name already in the set, so the second entry of a pair fails and
    // is named in the message.
    for (const Entry& e : entries) EXPECT_TRUE(seen.insert(nameOf(e)).second) << nameOf(e);
}

// Side A, and side B and the core for the sandwich kinds: physical values of building
// materials.
void ExpectPlausibleMaterial(const TMaterialEntry& m) {
    const std::string n = m.Name;
    ExpectFactoryAttributes(n, m.Custom, m.SecuritySetting);
    // The kinds are numbered 0 to 5. Kind() below decides which of the extra checks apply.
    EXPECT_LE(m.Sort, 5) << n;
    EXPECT_TRUE(Between(m.Density, 100, 12000)) << n;
    EXPECT_TRUE(Between(m.YoungsModulus, 1e7, 2.2e11)) << n;
    // Equal to its own floor means that the modulus has no fractional part.
    EXPECT_EQ(m.YoungsModulus, std::floor(m.YoungsModulus)) << n;
    EXPECT_TRUE(Between(m.thickness, 0.0002, 0.3)) << n;
    EXPECT_TRUE(m.eta > 0 && m.eta < 1) << n;
    EXPECT_TRUE(m.PoissonsRatio > 0 && m.PoissonsRatio < 0.5) << n;
    EXPECT_TRUE(Between(m.FcM, 1, 1e7)) << n;
    // FcM is stored although it follows from density and modulus. The comparison is exact, so
    // changing either of them in an entry without recalculating FcM fails here.
    EXPECT_EQ(m.FcM, CalcFcM(m.Density, m.YoungsModulus)) << n;
    EXPECT_TRUE(Between(m.OrthoRatio, 1, 15)) << n;
    EXPECT_TRUE(m.Texture >= 0 && m.Texture < kTextureCount) << n;
    // Catches pairs that pass one by one but make no sense together: a density of 12000 and a
    // thickness of 0.3 are each allowed, yet they give 3600, far above 800.
    const double surfaceMass = m.Density * m.thickness;
    EXPECT_TRUE(Between(surfaceMass, 0.5, 800)) << n;
    const MatType kind = m.Kind();
    // A stiffness ratio other than 1 is allowed for orthotropic materials only.
    if (kind != MatType::Orthotropic) {
        EXPECT_EQ(m.OrthoRatio, 1.0) << n;
    }
    if (kind == MatType::ElasticCore || kind == MatType::InElasticCore) {
        const TCoreRecord& c = m.Core;
        EXPECT_FALSE(c.Name.empty()) << n;
        // For the sandwich kinds the entry's thickness is that of side A alone, and the core
        // record repeats it. The two must be changed together.
        EXPECT_EQ(c.SkinT1, m.thickness) << n;
        EXPECT_TRUE(Between(c.SkinT2, 0.0002, 0.05)) << n;
        EXPECT_TRUE(Between(c.T, 0.0003, 0.2)) << n;
        EXPECT_TRUE(Between(c.Density, 10, 1200)) << n;
        EXPECT_TRUE(Between(c.E, 1e5, 1e9)) << n;
        EXPECT_TRUE(c.eta > 0 && c.eta < 1) << n;
        EXPECT_TRUE(Between(c.Plateau, 0, 20)) << n;
        EXPECT_TRUE(c.PoissonsRatio > 0 && c.PoissonsRatio < 0.5) << n;
        EXPECT_TRUE(Between(c.Density2, 100, 12000)) << n;
        EXPECT_TRUE(Between(c.YoungsModulus2, 1e7, 2.2e11)) << n;
        EXPECT_TRUE(c.eta2 > 0 && c.eta2 < 1) << n;
        // The resonance is checked for elastic cores only; the inelastic ones stop at the values
        // above.
        if (kind == MatType::ElasticCore) {
            EXPECT_TRUE(Between(CalcDilatationalResonance(m), 50, 50000)) << n;
        }
    }
    if (kind == MatType::Trapezoidal || kind == MatType::Corrugated) {
        const TProfileEntry& p = m.Profile;
        EXPECT_FALSE(p.Name.empty()) << n;
        EXPECT_TRUE(p.RibL > 0 && p.RibH > 0 && p.RibW > 0 && p.RibV > 0) << n;
        // The two widths must fit into one rib spacing. Equality is allowed: 0.1 and 0.1 fit a
        // RibL of 0.2.
        EXPECT_LE(p.RibW + p.RibV, p.RibL) << n;
        EXPECT_LT(p.RibH, p.RibL) << n;
        // Keeps the sheet thin against its ribs: with a RibH of 0.02 the thickness must stay below
        // 0.005.
        EXPECT_LT(m.thickness, p.RibH / 4) << n;
    }
}

// Gives the regions where an entry is on offer. With allRegions set the entry's own flags do not
// matter; otherwise they are returned as they are. The entry itself is not changed, since the
// flags are copied first.
RegionFlags Offered(bool allRegions, const RegionFlags& flags) {
    RegionFlags r = flags;
    if (allRegions) r.fill(true);
    return r;
}

} // namespace

TEST(FactoryLibrary, TheBuiltInListsAreTheFilesInTheSourceTree) {
    for (ListKind k : kKinds) {
        const QByteArray built = ShippedListData(k);
        // Checked apart from the comparison, because an empty built-in list would equal an empty
        // file.
        EXPECT_FALSE(built.isEmpty()) << ShippedListFileName(k).toStdString();
        EXPECT_EQ(built, FileBytes(SourceFile(k))) << ShippedListFileName(k).toStdString();
    }
}

// Compares bytes and not values, so a change in the tables or in the way WriteListFile formats its
// output fails here until the shipped files are regenerated.
TEST(FactoryLibrary, TheShippedFilesAreWhatTheGeneratorWritesFromItsTables) {
    const TMaterialLists tables = factory::FactoryLists();
    QTemporaryDir dir;
    for (ListKind k : kKinds) {
        const QString path = dir.path() + "/" + ShippedListFileName(k);
        ASSERT_TRUE(WriteListFile(tables, k, path).Saved);
        EXPECT_EQ(FileBytes(path), ShippedListData(k))
            << ShippedListFileName(k).toStdString()
            << " is out of date: rebuild the target update-factory-library";
    }
}

// Goes one step further than the byte comparisons: the values must survive writing and loading
// unchanged. Both sides are compared entry by entry and in order, so a reordered table fails as
// well.
TEST(FactoryLibrary, TheShippedListsLoadWithoutAMessageAndEqualTheTables) {
    const TMaterialLists& l = Shipped();
    EXPECT_EQ(Used(l.Materials, l.MaterialsLast), factory::Materials());
    EXPECT_EQ(Used(l.Glazing, l.GlazingLast), factory::Glazing());
    EXPECT_EQ(Used(l.Cores, l.CoresLast), factory::Cores());
    EXPECT_EQ(Used(l.Profiles, l.ProfilesLast), factory::Profiles());
    EXPECT_EQ(Used(l.FloorCovers, l.FloorCoverLast), factory::FloorCovers());
    EXPECT_EQ(Used(l.Absorption, l.AbsorptionLast), factory::Absorbers());
}

TEST(FactoryLibrary, ListsAreLargeEnoughAndCoverTheKinds) {
    const TMaterialLists& l = Shipped();
    // The Last fields are indices, so adding one gives the number of entries. The limits are
    // minimum sizes, and the lists may grow freely.
    EXPECT_GE(l.MaterialsLast + 1, 120);
    EXPECT_GE(l.GlazingLast + 1, 30);
    EXPECT_GE(l.ProfilesLast + 1, 15);
    EXPECT_GE(l.FloorCoverLast + 1, 25);
    EXPECT_GE(l.AbsorptionLast + 1, 20);
    EXPECT_GE(l.CoresLast + 1, 4);

    std::set<int> materialKinds, glazingKinds, profileKinds, coverKinds;
    for (int i = 0; i <= l.MaterialsLast; ++i) materialKinds.insert(l.Materials[i].Sort);
    for (int i = 0; i <= l.GlazingLast; ++i) glazingKinds.insert(l.Glazing[i].Sort);
    for (int i = 0; i <= l.ProfilesLast; ++i) profileKinds.insert(l.Profiles[i].Type);
    for (int i = 0; i <= l.FloorCoverLast; ++i) coverKinds.insert(l.FloorCovers[i].CoverType);
    // The sets must match exactly. A kind that disappears fails, and so does a new one, for
    // instance glazing of a kind other than 0 and 2.
    EXPECT_EQ(materialKinds, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(glazingKinds, (std::set<int>{0, 2}));
    EXPECT_EQ(profileKinds, (std::set<int>{4, 5}));
    EXPECT_EQ(coverKinds, (std::set<int>{0, 1, 2}));
}

TEST(FactoryLibrary, EveryRegionHasEntriesOfEveryKind) {
    const TMaterialLists& l = Shipped();
    for (int r = 0; r < kRegionCount; ++r) {
        // Works for the different lists because their entries share the names AllRegions and
        // Region. Each offered entry adds its flag as 1, the others add 0.
        const auto count = [&](const auto& list, int last) {
            int n = 0;
            for (int i = 0; i <= last; ++i) n += Offered(list[i].AllRegions, list[i].Region)[r];
            return n;
        };
        const std::string region(RegionElementName(r));
        EXPECT_GE(count(l.Materials, l.MaterialsLast), 40) << region;
        EXPECT_GE(count(l.Glazing, l.GlazingLast), 5) << region;
        EXPECT_GE(count(l.Cores, l.CoresLast), 1) << region;
        EXPECT_GE(count(l.Profiles, l.ProfilesLast), 3) << region;
        EXPECT_GE(count(l.FloorCovers, l.FloorCoverLast), 5) << region;
        EXPECT_GE(count(l.Absorption, l.AbsorptionLast), 5) << region;
        // Both kinds of base floor, and laminated glass, everywhere.
        std::set<int> bases;
        // Gathers the base floors of the coverings offered in this region. A covering of type 2
        // does not stand in for 0 or 1, as both must be present themselves.
        for (int i = 0; i <= l.FloorCoverLast; ++i)
            if (Offered(l.FloorCovers[i].AllRegions, l.FloorCovers[i].Region)[r])
                bases.insert(l.FloorCovers[i].CoverType);
        EXPECT_TRUE(bases.count(0) && bases.count(1)) << region;
        bool laminated = false;
        for (int i = 0; i <= l.GlazingLast; ++i)
            laminated |= l.Glazing[i].Region[r] && l.Glazing[i].Kind() == MatType::ElasticCore;
        EXPECT_TRUE(laminated) << region;
    }
}

TEST(FactoryLibrary, EveryMaterialIsPhysicallyPlausible) {
    const TMaterialLists& l = Shipped();
    for (int i = 0; i <= l.MaterialsLast; ++i) ExpectPlausibleMaterial(l.Materials[i]);
    ExpectUniqueNames(Used(l.Materials, l.MaterialsLast),
                      [](const TMaterialEntry& m) { return m.Name.str(); });
}

TEST(FactoryLibrary, GlazingAndItsInterlayersArePlausibleAndConsistent) {
    const TMaterialLists& l = Shipped();
    // Keyed by the name of the interlayer, which is how a laminated pane refers to it below.
    std::map<std::string, TCoreRecord> cores;
    for (int i = 0; i <= l.CoresLast; ++i) {
        const TMaterialEntry& c = l.Cores[i];
        ExpectPlausibleMaterial(c);
        EXPECT_EQ(c.Kind(), MatType::ElasticCore) << c.Name;
        // The entry and its core record must have the same name, so that the name shown in the
        // list is also the one that panes are matched by.
        EXPECT_EQ(c.Name, c.Core.Name);
        // An interlayer is on offer in all regions, so no pane can be available where its
        // interlayer is not.
        EXPECT_TRUE(c.AllRegions);
        cores[c.Core.Name] = c.Core;
    }
    for (int i = 0; i <= l.GlazingLast; ++i) {
        const TMaterialEntry& g = l.Glazing[i];
        ExpectPlausibleMaterial(g);
        EXPECT_EQ(g.Density, 2500) << g.Name;
        // For a laminated pane this is the thickness of the side A glass, without the interlayer
        // and the second glass.
        EXPECT_TRUE(Between(g.thickness, 0.003, 0.019)) << g.Name;
        if (g.Kind() != MatType::ElasticCore) continue;
        // A laminated pane uses an interlayer of the cores list, as it is there.
        const auto core = cores.find(g.Core.Name);
        // This has to be an ASSERT: the iterator is dereferenced right after, which is not allowed
        // for end().
        ASSERT_NE(core, cores.end()) << g.Name;
        // A pane holds its own copy of the interlayer's values, so a change in the cores list has
        // to be repeated in the panes. The skins are not compared, as they belong to the pane.
        EXPECT_EQ(g.Core.E, core->second.E) << g.Name;
        EXPECT_EQ(g.Core.eta, core->second.eta) << g.Name;
        EXPECT_EQ(g.Core.T, core->second.T) << g.Name;
        EXPECT_EQ(g.Core.Density, core->second.Density) << g.Name;
        EXPECT_EQ(g.Core.Plateau, core->second.Plateau) << g.Name;
    }
    ExpectUniqueNames(Used(l.Glazing, l.GlazingLast),
                      [](const TMaterialEntry& m) { return m.Name.str(); });
}

TEST(FactoryLibrary, ProfilesArePlausibleAndProfiledSheetsUseThem) {
    const TMaterialLists& l = Shipped();
    std::map<std::string, TProfileEntry> profiles;
    for (int i = 0; i <= l.ProfilesLast; ++i) {
        const TProfileEntry& p = l.Profiles[i];
        ExpectFactoryAttributes(p.Name, p.Custom, p.SecuritySetting);
        // These are the same numbers as the material kinds for profiled sheets, which is what
        // allows the comparison with Sort further down.
        EXPECT_TRUE(p.Type == 4 || p.Type == 5) << p.Name;
        EXPECT_TRUE(p.RibL > 0 && p.RibH > 0 && p.RibW > 0 && p.RibV > 0) << p.Name;
        EXPECT_LE(p.RibW + p.RibV, p.RibL) << p.Name;
        EXPECT_FALSE(p.Notes.empty()) << p.Name;
        // Stored by name so that the sheets can be looked up in the second loop. Duplicate names
        // would overwrite each other here, but the uniqueness check at the end reports them.
        profiles[p.Name] = p;
    }
    for (int i = 0; i <= l.MaterialsLast; ++i) {
        const TMaterialEntry& m = l.Materials[i];
        // Other kinds of material have no need of a profile and are passed over.
        if (m.Kind() != MatType::Trapezoidal && m.Kind() != MatType::Corrugated) continue;
        const auto p = profiles.find(m.Profile.Name);
        ASSERT_NE(p, profiles.end()) << m.Name;
        // A sheet must be of the same kind as its profile: a corrugated sheet cannot name a
        // trapezoidal profile.
        EXPECT_EQ(p->second.Type, m.Sort) << m.Name;
        // The sheet carries a copy of the rib dimensions, and the comparison is exact. Changing a
        // profile therefore means changing each sheet that uses it.
        EXPECT_EQ(p->second.RibL, m.Profile.RibL) << m.Name;
        EXPECT_EQ(p->second.RibH, m.Profile.RibH) << m.Name;
        EXPECT_EQ(p->second.RibW, m.Profile.RibW) << m.Name;
        EXPECT_EQ(p->second.RibV, m.Profile.RibV) << m.Name;
    }
    ExpectUniqueNames(Used(l.Profiles, l.ProfilesLast),
                      [](const TProfileEntry& p) { return p.Name.str(); });
}

TEST(FactoryLibrary, FloorCoveringsImproveMoreAtHighThanAtLowFrequencies) {
    const TMaterialLists& l = Shipped();
    constexpr int k125 = 11, k500 = 17, k2000 = 20;
    for (int i = 0; i <= l.FloorCoverLast; ++i) {
        const TFloorCoverEntry& f = l.FloorCovers[i];
        const std::string n = f.Description;
        ExpectFactoryAttributes(n, f.Custom, f.SecuritySetting);
        EXPECT_LE(f.CoverType, 2) << n;
        // The lower limit is below zero, so a covering may make some bands slightly worse and
        // still pass.
        for (double d : f.ImpactSoundReduction) EXPECT_TRUE(Between(d, -10, 55)) << n;
        // The bare floor must have zero in all bands, and it skips the checks of thickness,
        // density and modulus, which apply to real coverings.
        if (f.CoverType == static_cast<std::uint8_t>(BaseFloor::All)) {
            // Only the bare floor applies to every base floor: it improves nothing.
            EXPECT_EQ(f.ImpactSoundReduction, spectrum{}) << n;
            continue;
        }
        EXPECT_TRUE(Between(f.Thickness, 0.001, 0.1)) << n;
        EXPECT_TRUE(Between(f.Density, 100, 3000)) << n;
        EXPECT_TRUE(Between(f.ElasticModulus, 1e4, 1e11)) << n;
        // A thickness of zero means that there is no underlay, and then its density and modulus
        // are not looked at.
        if (f.UnderLayThickness > 0) {
            EXPECT_TRUE(Between(f.UnderlayDensity, 10, 1500)) << n;
            EXPECT_TRUE(Between(f.UnderlayElasticModulus, 1e4, 1e8)) << n;
        }
        const spectrum& d = f.ImpactSoundReduction;
        EXPECT_GE(d[k2000], d[k500]) << n;
        EXPECT_GE(d[k500], d[k125]) << n;
        EXPECT_GT(d[k2000], d[k125]) << n;
        EXPECT_GT(d[k2000], 5) << n;
    }
    // The same kind of covering improves a lightweight floor less than a heavyweight one.
    std::map<std::string, double> heavy;
    // Coverings for type 0 floors, stored by description for the comparison with their lightweight
    // twins.
    for (int i = 0; i <= l.FloorCoverLast; ++i)
        if (l.FloorCovers[i].CoverType == 0)
            heavy[l.FloorCovers[i].Description] = l.FloorCovers[i].ImpactSoundReduction[k2000];
    // The descriptions must match the tables letter for letter, so renaming one of these coverings
    // there means renaming it here.
    const std::pair<const char*, const char*> pairs[] = {
        {"8 mm Tufted carpet", "8 mm Tufted carpet, lightweight floor"},
        {"2 mm Vinyl sheet", "2 mm Vinyl sheet, lightweight floor"}};
    for (const auto& [hw, lw] : pairs) {
        // The start value of -1 makes a missing lightweight entry fail the check for a positive
        // value below.
        double light = -1;
        for (int i = 0; i <= l.FloorCoverLast; ++i)
            if (l.FloorCovers[i].Description == lw)
                light = l.FloorCovers[i].ImpactSoundReduction[k2000];
        // Must come before heavy[hw] is read: operator[] would quietly add a missing name with the
        // value 0.
        ASSERT_TRUE(heavy.count(hw)) << hw;
        EXPECT_GT(light, 0) << lw;
        EXPECT_LT(light, heavy[hw]) << lw;
    }
    ExpectUniqueNames(Used(l.FloorCovers, l.FloorCoverLast),
                      [](const TFloorCoverEntry& f) { return f.Description.str(); });
}

TEST(FactoryLibrary, AbsorbersFlowResistivityFollowsDensity) {
    const TMaterialLists& l = Shipped();
    // By fibre, a denser product never has a lower flow resistivity.
    std::map<std::string, std::map<double, double>> byFibre;
    for (int i = 0; i <= l.AbsorptionLast; ++i) {
        const TAbsorptionEntry& a = l.Absorption[i];
        const std::string n = a.Description;
        ExpectFactoryAttributes(n, a.Custom, a.SecuritySetting);
        // The empty cavity has to stay first in the list. Its resistivity is held to 150 or less,
        // the limit above which test_factory_predictions.cpp counts an absorber as installed.
        if (i == 0) {
            // The empty cavity: no absorber installed, for every region.
            EXPECT_EQ(n, "Empty cavity (no absorber)");
            EXPECT_LE(a.FlowResistivity, 150);
            EXPECT_TRUE(a.AllRegions);
            continue;
        }
        EXPECT_TRUE(Between(a.Thickness, 0.02, 0.2)) << n;
        EXPECT_TRUE(Between(a.Density, 8, 150)) << n;
        EXPECT_TRUE(Between(a.FlowResistivity, 1000, 150000)) << n;
        // Being installed is a property of a cavity and not of a product, so the library leaves it
        // off.
        EXPECT_FALSE(a.Installed) << n;
        // The fibre is the text of the notes up to the first full stop, or all of it if there is
        // none. The opening words of the notes are therefore data: products of one fibre must
        // begin alike.
        const std::string fibre = a.Notes.str().substr(0, a.Notes.str().find('.'));
        // emplace does not replace an existing value. Two products of the same fibre and density,
        // such as two thicknesses of one slab, must therefore agree exactly on the resistivity.
        auto [it, fresh] = byFibre[fibre].emplace(a.Density, a.FlowResistivity);
        if (!fresh) {
            EXPECT_EQ(it->second, a.FlowResistivity) << n;
        }
    }
    // A misspelt fibre in the notes would open a fourth group and fail here, instead of quietly
    // escaping the comparison with its own kind.
    EXPECT_EQ(byFibre.size(), 3u);
    for (const auto& [fibre, curve] : byFibre) {
        double previous = 0;
        // Runs from light to dense and wants a strict rise: 5000 at density 10 and 9000 at 20
        // pass, while 5000 at both fail.
        for (const auto& [density, r] : curve) {
            EXPECT_GT(r, previous) << fibre << " " << density;
            previous = r;
        }
    }
    ExpectUniqueNames(Used(l.Absorption, l.AbsorptionLast),
                      [](const TAbsorptionEntry& a) { return a.Description.str(); });
}

namespace {
// Builds the paths without creating any folder; that is left to the installer. There are six
// library files but five factory copies, since the cores have no factory path here.
TFileLocations LocationsIn(const QString& base) {
    TFileLocations l;
    const QString common = base + "/shared/Materials";
    const QString factory = common + "/Program files";
    l.CommonMaterialsFolder = common;
    l.LibraryMaterialsFile = common + "/Sorvo Materials.xml";
    l.LibraryProfileFile = common + "/Sorvo Profile.xml";
    l.LibraryGlazingFile = common + "/Sorvo Glazing.xml";
    l.LibraryFlooringFile = common + "/Sorvo Flooring.xml";
    l.LibraryAbsorptionFile = common + "/Sorvo Absorption.xml";
    l.LibraryCoresFile = common + "/Sorvo Cores.xml";
    l.FactoryMaterialsFile = factory + "/Factory Materials.xml";
    l.FactoryProfileFile = factory + "/Factory Profile.xml";
    l.FactoryGlazingFile = factory + "/Factory Glazing.xml";
    l.FactoryFlooringFile = factory + "/Factory Flooring.xml";
    l.FactoryAbsorptionFile = factory + "/Factory Absorption.xml";
    return l;
}
} // namespace

TEST(FactoryLibrary, InstallWritesOnlyWhatIsMissing) {
    QTemporaryDir dir;
    const TFileLocations l = LocationsIn(dir.path());
    const TInstallResult first = InstallFactoryLibrary(l);
    EXPECT_TRUE(first.Ok()) << first.Messages.join("\n").toStdString();
    // Six library files and five factory copies, all missing in an empty folder.
    EXPECT_EQ(first.Installed.size(), 11);
    EXPECT_EQ(FileBytes(l.LibraryCoresFile), ShippedListData(ListKind::Cores));
    EXPECT_EQ(FileBytes(l.FactoryFlooringFile), ShippedListData(ListKind::FloorCovers));
    EXPECT_EQ(FileBytes(l.LibraryMaterialsFile), ShippedListData(ListKind::Materials));

    // The user's edited list stays; a deleted reference copy comes back.
    {
        // Opening for writing empties the file first. The inner scope closes it, so that the new
        // text is on disk before the second install.
        QFile f(l.LibraryGlazingFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("edited");
    }
    ASSERT_TRUE(QFile::remove(l.FactoryProfileFile));
    const TInstallResult second = InstallFactoryLibrary(l);
    EXPECT_TRUE(second.Ok());
    // The list must hold exactly the deleted file. The edited glazing list is left alone although
    // its content differs, so a file counts as present by existing and not by what is in it.
    EXPECT_EQ(second.Installed, QStringList{l.FactoryProfileFile});
    EXPECT_EQ(FileBytes(l.LibraryGlazingFile), QByteArray("edited"));
}

TEST(FactoryLibrary, InstallReportsTheFilesItCannotWrite) {
    QTemporaryDir dir;
    TFileLocations l = LocationsIn(dir.path());
    // A folder that cannot be made: its place is taken by a file.
    {
        // Opening is enough to create the file. A folder of the same name can then not be made.
        QFile f(dir.path() + "/blocked");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    l.LibraryProfileFile = dir.path() + "/blocked/Sorvo Profile.xml";
    // The second failure is of another sort: there is no path at all to write to.
    l.FactoryAbsorptionFile.clear();
    const TInstallResult r = InstallFactoryLibrary(l);
    // Eleven files less the two that fail. One failure must not keep the installer from going on
    // with the rest.
    EXPECT_EQ(r.Installed.size(), 9);
    // An ASSERT, because the next lines index both messages. Their order is fixed too: the profile
    // comes before the absorber.
    ASSERT_EQ(r.Messages.size(), 2);
    EXPECT_TRUE(r.Messages[0].contains("Sorvo Profile.xml")) << r.Messages[0].toStdString();
    EXPECT_TRUE(r.Messages[0].contains("folder cannot be created")) << r.Messages[0].toStdString();
    // The path is empty, so the message has to identify the list by another name, and it is this
    // one that is expected.
    EXPECT_TRUE(r.Messages[1].contains("Sorvo Absorption.xml")) << r.Messages[1].toStdString();
    EXPECT_TRUE(QFile::exists(l.LibraryMaterialsFile));
}

// A first start on a nearly full disk: what does not fit is not installed at all (no cut list
// that no reader opens), and each such file is named with the system's reason.
TEST(FactoryLibrary, AListThatDoesNotFitIsNotInstalledAndSaysWhy) {
    QTemporaryDir dir;
    const TFileLocations l = LocationsIn(dir.path());
    // The limit is set 100 bytes below the size of the cores list, so that this list is sure not
    // to fit.
    const qint64 cores = ShippedListData(ListKind::Cores).size();
    TInstallResult r;
    {
        const sorvo::testing::TFileSizeLimit limit(cores - 100);
        // If the limit could not be set, the installer would write everything and the checks below
        // would fail for the wrong reason.
        ASSERT_TRUE(limit.Set());
        // The result is declared outside the block, so it outlives the limit object, which is gone
        // before any file is read back.
        r = InstallFactoryLibrary(l);
    }
    const std::pair<ListKind, QString> files[] = {{ListKind::Materials, l.LibraryMaterialsFile},
                                                  {ListKind::Profiles, l.LibraryProfileFile},
                                                  {ListKind::Glazing, l.LibraryGlazingFile},
                                                  {ListKind::FloorCovers, l.LibraryFlooringFile},
                                                  {ListKind::Absorption, l.LibraryAbsorptionFile},
                                                  {ListKind::Cores, l.LibraryCoresFile}};
    QStringList refused;
    for (const auto& [kind, path] : files) {
        // Adds the path to the message of any check that fails in this round of the loop.
        SCOPED_TRACE(path.toStdString());
        const QByteArray shipped = ShippedListData(kind);
        // The expectation follows from the size of each shipped list: one below the limit must be
        // there in full, and the others must be absent altogether.
        if (shipped.size() < cores - 100) {
            EXPECT_EQ(FileBytes(path), shipped);
            continue;
        }
        EXPECT_FALSE(QFile::exists(path)) << "a cut copy was installed";
        // Builds the whole message as the user would see it, with native separators and the
        // system's own text for a file over the limit. A change of wording in the installer has to
        // be followed here.
        refused << QDir::toNativeSeparators(path) + ": the file cannot be written: File too large";
    }
    // Makes sure that the test covers both outcomes. If the lists change in size so that another
    // one fits, this number has to be looked at again.
    EXPECT_EQ(refused.size(), 5) << "only the profiles fit under the limit";
    for (const QString& m : refused)
        EXPECT_TRUE(r.Messages.contains(m)) << m.toStdString() << "\n"
                                            << r.Messages.join('\n').toStdString();
}
