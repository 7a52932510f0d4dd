// The library loaded into the working lists: user entries first, then the factory entries of
// the chosen regions, kind by kind; files that cannot be read, capacities, lists left empty.
#include "appstate.h"
#include "librarypickers.h"
#include "liststore.h"
#include "records.h"
#include "startup.h"
#include "xmllib.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace sorvo;

namespace {

using C = CountrySetting;

// Value initialisation clears every flag first, so an empty list gives an entry offered in no
// region.
RegionFlags Only(std::initializer_list<CountrySetting> regions) {
    RegionFlags f{};
    for (CountrySetting r : regions) f[static_cast<size_t>(r)] = true;
    return f;
}

// Starts from the template, so fields not set here hold its defaults. The density of 800 lies
// inside the 1 to 25000 kg/m³ that the loader accepts, and the core's thickness and modulus are
// kept equal to the layer's own.
TMaterialEntry Material(const std::string& name, RegionFlags regions = {}, bool custom = false) {
    TMaterialEntry m = DefaultEntries().MaterialTemplate;
    m.Name = name;
    m.Density = 800;
    m.YoungsModulus = 3e9;
    m.Core.SkinT1 = m.thickness;
    m.Core.YoungsModulus2 = m.YoungsModulus;
    m.Region = regions;
    m.Custom = custom;
    return m;
}

// Every list of a store with the entries named `names` (region flags `regions`).
std::unique_ptr<TMaterialLists> Store(const std::vector<std::string>& names, RegionFlags regions,
                                      bool custom) {
    // On the heap, as the arrays are large: one test below fills 1000 places of Materials alone.
    auto s = std::make_unique<TMaterialLists>();
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        s->Materials[i] = Material(n, regions, custom);
        s->Cores[i] = Material(n, regions, custom);
        s->Glazing[i] = Material(n, regions, custom);
        s->Absorption[i] = DefaultEntries().AbsorptionTemplate;
        s->Absorption[i].Description = n;
        s->Absorption[i].Region = regions;
        s->Absorption[i].Custom = custom;
        s->Profiles[i] = DefaultEntries().ProfileTemplate;
        s->Profiles[i].Name = n;
        s->Profiles[i].Region = regions;
        s->Profiles[i].Custom = custom;
        // Floor covers take no template; fields not set here keep the values of a new store.
        s->FloorCovers[i].Description = n;
        s->FloorCovers[i].Region = regions;
        s->FloorCovers[i].Custom = custom;
    }
    // The Last members are indices, not counts: two names give 1, and no names give -1.
    const int last = static_cast<int>(names.size()) - 1;
    s->MaterialsLast = s->CoresLast = s->GlazingLast = last;
    s->AbsorptionLast = s->ProfilesLast = s->FloorCoverLast = last;
    return s;
}

// A program state whose list files are in a temporary folder; no file exists at first.
struct LibraryLoad : ::testing::Test {
    // Deletes the folder and its files when the fixture goes, so each test starts with an empty
    // folder.
    QTemporaryDir Dir;
    std::unique_ptr<TAppCore> Core = std::make_unique<TAppCore>();
    // Points into Core, so it must be declared after it: members are initialised in the order of
    // their declaration.
    TAppState* S = &Core->State();
    QStringList Messages;

    // Only paths are set here, so a load before any file is written finds none. The cores have a
    // factory path but no user path.
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        TFileLocations& f = S->Files;
        f.UserMaterialsFile = Path("user-materials.xml");
        f.UserProfileFile = Path("user-profiles.xml");
        f.UserGlazingFile = Path("user-glazing.xml");
        f.UserFlooringFile = Path("user-flooring.xml");
        f.UserAbsorptionFile = Path("user-absorption.xml");
        f.LibraryMaterialsFile = Path("factory-materials.xml");
        f.LibraryProfileFile = Path("factory-profiles.xml");
        f.LibraryGlazingFile = Path("factory-glazing.xml");
        f.LibraryFlooringFile = Path("factory-flooring.xml");
        f.LibraryAbsorptionFile = Path("factory-absorption.xml");
        f.LibraryCoresFile = Path("factory-cores.xml");
    }
    QString Path(const char* name) const { return Dir.path() + "/" + name; }

    // Writes the user lists (`user`) or the factory lists of every kind from one store.
    void WriteAll(const TMaterialLists& store, bool user) {
        const TFileLocations& f = S->Files;
        const std::pair<ListKind, QString> files[] = {
            {ListKind::Materials, user ? f.UserMaterialsFile : f.LibraryMaterialsFile},
            {ListKind::Profiles, user ? f.UserProfileFile : f.LibraryProfileFile},
            {ListKind::Glazing, user ? f.UserGlazingFile : f.LibraryGlazingFile},
            {ListKind::FloorCovers, user ? f.UserFlooringFile : f.LibraryFlooringFile},
            {ListKind::Absorption, user ? f.UserAbsorptionFile : f.LibraryAbsorptionFile},
        };
        // A failed ASSERT returns from this method only; the test that called it goes on, already
        // marked as failed.
        for (const auto& [kind, path] : files) ASSERT_TRUE(WriteListFile(store, kind, path).Saved);
        if (!user) {
            ASSERT_TRUE(WriteListFile(store, ListKind::Cores, f.LibraryCoresFile).Saved);
        }
    }
    // Messages are cleared first, so a test sees only those of its latest load. The lists are
    // kept, which lets a second Load act as a reload during the run.
    void Load() {
        Messages.clear();
        LoadXMLFiles(S->Files, S->Regions, S->Lists, Messages);
    }
};

template <class List, class Name> std::vector<std::string> Names(const List& list, Name name) {
    std::vector<std::string> n;
    for (const auto& e : list) n.push_back(name(e));
    return n;
}

std::vector<std::string> MaterialNames(const TAppState& s) {
    return Names(s.Lists.MaterialsTable, [](const TLayerRecord& e) { return e.Name.str(); });
}

} // namespace

TEST_F(LibraryLoad, UserEntriesFirstThenTheFactoryEntriesOfTheChosenRegions) {
    // Factory materials in file order: offered in New Zealand or not.
    auto factory = std::make_unique<TMaterialLists>();
    const std::pair<const char*, RegionFlags> entries[] = {
        {"f0 uk", Only({C::UK})},
        {"f1 nz", Only({C::NewZealand})},
        {"f2 nowhere", RegionFlags{}},
        {"f3 nz uk", Only({C::NewZealand, C::UK})},
        {"f4 usa", Only({C::USA})},
        {"f5 nz", Only({C::NewZealand})},
        {"f6 au", Only({C::Australia})},
        {"f7 all but nz",
         [] {
             RegionFlags f;
             f.fill(true);
             f[static_cast<size_t>(C::NewZealand)] = false;
             return f;
         }()},
        {"f8 nz au", Only({C::NewZealand, C::Australia})},
        {"f9 china", Only({C::China})},
    };
    for (size_t i = 0; i < std::size(entries); ++i)
        factory->Materials[i] = Material(entries[i].first, entries[i].second);
    factory->MaterialsLast = 9;
    ASSERT_TRUE(WriteListFile(*factory, ListKind::Materials, S->Files.LibraryMaterialsFile).Saved);
    // The user entries are marked for the USA only and still load with New Zealand chosen: the
    // region filter is for factory entries.
    auto user = Store({"u0", "u1", "u2"}, Only({C::USA}), true);
    ASSERT_TRUE(WriteListFile(*user, ListKind::Materials, S->Files.UserMaterialsFile).Saved);

    // One shared region is enough: f3 passes for New Zealand although it also names the UK. f1,
    // f3, f5 and f8 remain, in file order.
    S->Regions.RegionFlags = Only({C::NewZealand});
    Load();
    EXPECT_EQ(MaterialNames(*S), (std::vector<std::string>{"u0", "u1", "u2", "f1 nz", "f3 nz uk",
                                                           "f5 nz", "f8 nz au"}));
    const auto& table = S->Lists.MaterialsTable;
    EXPECT_TRUE(table[0].Custom);
    EXPECT_FALSE(table[3].Custom);
    // The layer records carry the entries' region flags; each is a layer of one lining.
    EXPECT_EQ(table[4].Region, Only({C::NewZealand, C::UK}));
    // Index 4 is f3: three user entries, then f1, then f3.
    EXPECT_EQ(table[4].NumberOfLinings, 1);
    EXPECT_FALSE(S->Lists.BuiltIn.Materials);

    // Each layer picker lists them in that order, the user entries marked.
    const auto items = LibraryItems(S->Lists, TLibraryList::Materials);
    ASSERT_EQ(items.size(), 7u);
    // The number in an item is its place in the table, and the flag marks a user entry.
    EXPECT_EQ(items[3], (TPickerItem{3, "f1 nz", false}));
    EXPECT_EQ(items[2], (TPickerItem{2, "u2", true}));

    // Overrides the flags still set for New Zealand: 3 user and 10 factory entries make 13, and
    // index 5 is the third factory entry, f2, which names no region.
    S->Regions.RegionAll = true;
    Load();
    EXPECT_EQ(S->Lists.MaterialsTable.size(), 13u) << "every factory entry, whatever its regions";
    EXPECT_EQ(S->Lists.MaterialsTable[5].Name.str(), "f2 nowhere");
}

TEST_F(LibraryLoad, EveryKindIsFilteredTheCoresAreNot) {
    WriteAll(*Store({"user"}, RegionFlags{}, true), true);
    auto factory = Store({"poland", "spain"}, Only({C::Poland}), false);
    // The second entry of each kind moves to Spain, so with Poland chosen just "poland" may pass.
    // The cores get the same change, though both of theirs are expected.
    factory->Materials[1].Region = factory->Glazing[1].Region = Only({C::Spain});
    factory->Absorption[1].Region = factory->Profiles[1].Region = Only({C::Spain});
    factory->FloorCovers[1].Region = factory->Cores[1].Region = Only({C::Spain});
    WriteAll(*factory, false);
    S->Regions.RegionFlags = Only({C::Poland});
    std::vector<double> progress;
    // Called directly rather than through Load, to pass the progress callback. It must report six
    // equal steps ending at 1; they are compared exactly, so each has to be the very quotient, 1/6
    // to 6/6.
    LoadXMLFiles(S->Files, S->Regions, S->Lists, Messages,
                 [&](double done) { progress.push_back(done); });
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    const std::vector<std::string> expected = {"user", "poland"};
    const TWorkingLists& L = S->Lists;
    EXPECT_EQ(MaterialNames(*S), expected);
    EXPECT_EQ(Names(L.GlazingTable, [](auto& e) { return e.Name.str(); }), expected);
    EXPECT_EQ(Names(L.AbsorptionTable, [](auto& e) { return e.Description.str(); }), expected);
    EXPECT_EQ(Names(L.ProfilesTable, [](auto& e) { return e.Name.str(); }), expected);
    EXPECT_EQ(Names(L.FloorCoverings, [](auto& e) { return e.Description.str(); }), expected);
    // Both cores are there and no "user": the list is neither filtered nor joined by user entries.
    EXPECT_EQ(Names(L.CoresTable, [](auto& e) { return e.Name.str(); }),
              (std::vector<std::string>{"poland", "spain"}));
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 6, 2.0 / 6, 3.0 / 6, 4.0 / 6, 5.0 / 6, 1.0}));
}

TEST_F(LibraryLoad, AnEntryWithoutARegionValueIsNotOfferedThere) {
    // The second entry lacks its New Zealand value: it counts as false, whatever the entry
    // before it said.
    auto factory = std::make_unique<TMaterialLists>();
    // The first entry does carry the value, so a flag left over from it would let the next two
    // through.
    factory->Materials[0] = Material("nz", Only({C::NewZealand}));
    factory->Materials[1] = Material("no nz value", Only({C::NewZealand}));
    factory->Materials[2] = Material("empty nz value", Only({C::NewZealand}));
    factory->MaterialsLast = 2;
    pugi::xml_document doc;
    BuildMaterialsListXML(doc, *factory);
    // The gaps are made in the XML after it is built, as a flag in the store can only be true or
    // false: the node is removed from the second entry and left empty in the third.
    pugi::xml_node second = doc.document_element().first_child().next_sibling();
    second.child("Region").remove_child("NewZealand");
    pugi::xml_node third = second.next_sibling();
    third.child("Region").child("NewZealand").text().set("");
    SaveXMLFile(doc, S->Files.LibraryMaterialsFile);

    S->Regions.RegionFlags = Only({C::NewZealand});
    Load();
    EXPECT_EQ(MaterialNames(*S), (std::vector<std::string>{"nz"}));
}

TEST_F(LibraryLoad, AFileThatCannotBeReadLeavesItsListAndTheOthersLoad) {
    S->Regions.RegionAll = true;
    WriteAll(*Store({"first a", "first b"}, RegionFlags{}, false), false);
    // Gives the lists content to fall back on. RegionAll is needed for it, as the entries name no
    // region.
    Load();
    ASSERT_EQ(S->Lists.AbsorptionTable.size(), 2u);
    const std::uint64_t generation = S->Lists.Generation;

    // The absorbers' user list is not XML, a glazing entry holds a number that is none; the
    // factory materials change.
    ASSERT_TRUE(
        QFile::copy(SORVO_TEST_DATA_DIR "/library/malformed.xml", S->Files.UserAbsorptionFile));
    auto glazing = Store({"glass"}, RegionFlags{}, true);
    pugi::xml_document doc;
    BuildGlazingListXML(doc, *glazing);
    // Put in as text after the XML is built, because the store holds a number there.
    doc.document_element().first_child().child("SideA").child("Density").text().set("heavy");
    SaveXMLFile(doc, S->Files.UserGlazingFile);
    auto factory = Store({"second"}, RegionFlags{}, false);
    ASSERT_TRUE(WriteListFile(*factory, ListKind::Materials, S->Files.LibraryMaterialsFile).Saved);

    Load();
    EXPECT_EQ(Names(S->Lists.AbsorptionTable, [](auto& e) { return e.Description.str(); }),
              (std::vector<std::string>{"first a", "first b"}));
    // The list loaded before stays whole when the user file of its kind cannot be read; in
    // particular no "glass" entry gets in.
    EXPECT_EQ(Names(S->Lists.GlazingTable, [](auto& e) { return e.Name.str(); }),
              (std::vector<std::string>{"first a", "first b"}));
    EXPECT_EQ(MaterialNames(*S), (std::vector<std::string>{"second"}));
    // One message a file, in loading order: glazing comes before the absorbers, although the
    // absorbers' file was damaged first.
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_TRUE(Messages[0].startsWith(QDir::toNativeSeparators(S->Files.UserGlazingFile)))
        << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].contains("'heavy'"));
    EXPECT_TRUE(Messages[1].startsWith(QDir::toNativeSeparators(S->Files.UserAbsorptionFile)));
    EXPECT_GT(S->Lists.Generation, generation) << "the pickers are refilled after every load";
}

// At start-up a user list that cannot be read still leaves the factory entries of its kind,
// whatever is wrong with it; during the run the lists loaded before stay, and the message says
// which happened. The file is never written.
TEST_F(LibraryLoad, ADamagedUserListLeavesTheFactoryEntriesAtStartAndTheOldListLater) {
    S->Regions.RegionAll = true;
    WriteAll(*Store({"factory a", "factory b"}, RegionFlags{}, false), false);
    // Each case puts a bad file at the given path and names the words its message must hold.
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
        const char* says;
    } cases[] = {
        {"out of range",
         [](const QString& path) {
             auto user = Store({"mine", "dense"}, RegionFlags{}, true);
             // Writing accepts the value; the range is checked on loading. Index 1 is reported as
             // entry 2, since the message counts from 1.
             user->Materials[1].Density = -5;
             ASSERT_TRUE(WriteListFile(*user, ListKind::Materials, path).Saved);
         },
         "entry 2 \"dense\": SideA/Density: -5 kg/m³ is outside 1 to 25000 kg/m³"},
        {"not XML",
         [](const QString& path) {
             ASSERT_TRUE(QFile::copy(SORVO_TEST_DATA_DIR "/library/malformed.xml", path));
         },
         "not well-formed"},
        {"another kind's list",
         [](const QString& path) {
             auto user = Store({"cover"}, RegionFlags{}, true);
             ASSERT_TRUE(WriteListFile(*user, ListKind::FloorCovers, path).Saved);
         },
         "its root element is \"SorvoFloorCover\", not \"SorvoMaterials\""},
    };
    for (const auto& c : cases) {
        const QString path = S->Files.UserMaterialsFile;
        // QFile::copy does not overwrite, so the file of the case before must go first.
        QFile::remove(path);
        c.damage(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Kept to prove after both loads that the user's file is byte for byte the same.
        const QByteArray bytes = file.readAll();
        file.close();

        // The first load of a run.
        S->Lists = TWorkingLists{};
        Load();
        EXPECT_EQ(MaterialNames(*S), (std::vector<std::string>{"factory a", "factory b"}))
            << c.what;
        const QStringList about = Messages.filter(QDir::toNativeSeparators(path));
        ASSERT_EQ(about.size(), 1) << c.what << ": " << Messages.join('\n').toStdString();
        EXPECT_TRUE(about[0].contains(c.says)) << about[0].toStdString();
        EXPECT_TRUE(about[0].contains("its entries are not offered")) << about[0].toStdString();

        // A reload during the run keeps what was loaded, and says so.
        S->Lists.MaterialsTable.front().Name = "loaded before";
        Load();
        EXPECT_EQ(MaterialNames(*S), (std::vector<std::string>{"loaded before", "factory b"}))
            << c.what;
        // value(0) gives an empty string when nothing matches, so the check fails rather than
        // reads past the end.
        EXPECT_TRUE(Messages.filter(QDir::toNativeSeparators(path))
                        .value(0)
                        .contains("the lists loaded before stay in use"))
            << Messages.join('\n').toStdString();

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes) << c.what;
        file.close();
    }
}

// The settings may name anything as a user list: a device or a folder is refused with its
// name, and the factory entries of its kind are still offered (before, /dev/zero was read into
// memory without end). A folder in the place of a factory list is left where it is.
TEST_F(LibraryLoad, ADeviceOrAFolderNamedAsAListIsRefusedAndLeftAlone) {
    S->Regions.RegionAll = true;
    WriteAll(*Store({"factory a", "factory b"}, RegionFlags{}, false), false);
    // A device whose content has no end: it must be recognised before it is read.
    S->Files.UserMaterialsFile = "/dev/zero";
    S->Files.UserGlazingFile = Dir.path();
    const QString factory = S->Files.LibraryAbsorptionFile;
    // The absorbers' factory list becomes a folder of the same name. The file has to go first, as
    // mkpath cannot make a folder where a file stands.
    ASSERT_TRUE(QFile::remove(factory));
    ASSERT_TRUE(QDir().mkpath(factory));
    Load();
    EXPECT_EQ(MaterialNames(*S), (std::vector<std::string>{"factory a", "factory b"}));
    EXPECT_EQ(Names(S->Lists.GlazingTable, [](const TMaterialEntry& e) { return e.Name.str(); }),
              (std::vector<std::string>{"factory a", "factory b"}));
    for (const QString& path : {S->Files.UserMaterialsFile, S->Files.UserGlazingFile, factory}) {
        // The colon is needed: the folder's path is the beginning of every file path in it, and
        // without the colon messages about those files would match too.
        const QStringList about = Messages.filter(QDir::toNativeSeparators(path) + ":");
        ASSERT_EQ(about.size(), 1) << path.toStdString() << Messages.join('\n').toStdString();
        EXPECT_TRUE(about[0].contains("it is no regular file")) << about[0].toStdString();
    }
    EXPECT_TRUE(Messages.filter(factory).value(0).contains("left where it is"));
    EXPECT_TRUE(QFileInfo(factory).isDir());
    // With the factory list refused and no user list, just the built-in absorber is left.
    EXPECT_TRUE(S->Lists.BuiltIn.Absorbers);
}

TEST_F(LibraryLoad, AFailedFileOnTheFirstLoadLeavesTheBuiltInEntry) {
    // No factory file is written, and no earlier load has filled the list, so the bad user file
    // leaves nothing to fall back on but the built-in entry.
    ASSERT_TRUE(
        QFile::copy(SORVO_TEST_DATA_DIR "/library/malformed.xml", S->Files.UserAbsorptionFile));
    S->Regions.RegionAll = true;
    Load();
    ASSERT_EQ(S->Lists.AbsorptionTable.size(), 1u);
    EXPECT_TRUE(S->Lists.BuiltIn.Absorbers);
    EXPECT_DOUBLE_EQ(S->Lists.AbsorptionTable[0].FlowResistivity, 1.0);
    // The file's own message says what happened; "no files" would not be true.
    EXPECT_FALSE(Messages.contains("No Absorption files have been found"));
    EXPECT_EQ(Messages.filter(QDir::toNativeSeparators(S->Files.UserAbsorptionFile)).size(), 1);
}

// A factory list that cannot be read (cut off, emptied, a value out of its range) is kept
// under a name with its date and the program's own list installed and loaded, with one
// message; the next start reads it without one.
TEST_F(LibraryLoad, AnUnreadableFactoryListIsMovedAsideAndTheProgramsOwnInstalled) {
    S->Regions.RegionAll = true;
    const QString factory = S->Files.LibraryAbsorptionFile;
    // Nothing at all, and a list that breaks off inside an element.
    const QByteArray broken[] = {"", "<SorvoAbsorption><Absorption><Name>cut"};
    for (const QByteArray& bytes : broken) {
        // Clears what the round before left, the installed list and the dated copy, so that each
        // round starts with the broken file alone.
        for (const QString& f : QDir(Dir.path()).entryList(QDir::Files))
            QFile::remove(Dir.path() + "/" + f);
        QFile file(factory);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Load();
        // The other kinds have no files here and report that themselves, so only messages with
        // this path are counted.
        const QStringList about = Messages.filter(QDir::toNativeSeparators(factory));
        ASSERT_EQ(about.size(), 1) << Messages.join('\n').toStdString();
        EXPECT_TRUE(about[0].contains("the program's own list installed"))
            << about[0].toStdString();
        EXPECT_FALSE(S->Lists.BuiltIn.Absorbers);
        // More than 10 entries can only come from the installed list, since the broken files hold
        // no complete entry.
        EXPECT_GT(S->Lists.AbsorptionTable.size(), 10u) << "the shipped absorbers";
        // The broken list kept beside it, named with its date.
        const QString date = QDate::currentDate().toString(Qt::ISODate);
        QFile kept(Dir.path() + "/factory-absorption " + date + ".xml");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << about[0].toStdString();
        EXPECT_EQ(kept.readAll(), bytes);
        // The second load reads the installed list, so the path no longer appears in any message.
        Load();
        EXPECT_TRUE(Messages.filter(QDir::toNativeSeparators(factory)).isEmpty());
    }
}

TEST_F(LibraryLoad, ListsKeepToTheirCapacityAndSaySo) {
    // 1000 user materials and 600 offered factory materials: 1501 fit.
    auto user = std::make_unique<TMaterialLists>();
    for (int i = 0; i < 1000; ++i) user->Materials[i] = Material("u" + std::to_string(i));
    user->MaterialsLast = 999;
    ASSERT_TRUE(WriteListFile(*user, ListKind::Materials, S->Files.UserMaterialsFile).Saved);
    auto factory = std::make_unique<TMaterialLists>();
    // Each seventh entry is for the USA: 100 of the 700 are filtered out and 600 remain. Filtering
    // has to come before counting, or the skipped entries would use up places.
    for (int i = 0; i < 700; ++i)
        factory->Materials[i] =
            Material("f" + std::to_string(i), i % 7 == 6 ? Only({C::USA}) : Only({C::Italy}));
    factory->MaterialsLast = 699;
    ASSERT_TRUE(WriteListFile(*factory, ListKind::Materials, S->Files.LibraryMaterialsFile).Saved);
    S->Regions.RegionFlags = Only({C::Italy});
    Load();
    const auto& table = S->Lists.MaterialsTable;
    // 1000 user entries leave 1501 - 1000 = 501 places for the factory list. Seven entries in the
    // file hold six Italian ones: 83 such groups give 498, and the 501st is the third of the next
    // group, 83 * 7 + 2 = 583.
    ASSERT_EQ(static_cast<int>(table.size()), kMaterialsTableCapacity);
    EXPECT_EQ(table[999].Name.str(), "u999");
    EXPECT_EQ(table[1000].Name.str(), "f0");
    // 501 of the 600 Italian entries fit: the last one taken is the 501st Italian entry.
    EXPECT_EQ(table.back().Name.str(), "f583");
    const QString file = QDir::toNativeSeparators(S->Files.LibraryMaterialsFile);
    EXPECT_EQ(Messages.filter(file),
              QStringList{file + ": the list takes 1501 entries; the further entries offered "
                                 "were not loaded"});
    EXPECT_TRUE(Messages.filter(QDir::toNativeSeparators(S->Files.UserMaterialsFile)).isEmpty());
}

TEST_F(LibraryLoad, NoFilesLeaveTheBuiltInEntriesThatNoPickerOffers) {
    Load();
    // Compared whole, so the order counts, and so does the absence of a message for the cores.
    EXPECT_EQ(
        Messages,
        (QStringList{"No Insulation files have been found", "No Profile files have been found",
                     "No Glazing files have been found", "No Flooring files have been found",
                     "No Absorption files have been found"}));
    const TWorkingLists& L = S->Lists;
    EXPECT_TRUE(L.BuiltIn.Materials && L.BuiltIn.Glazing && L.BuiltIn.Absorbers &&
                L.BuiltIn.FloorCoverings && L.BuiltIn.Profiles);
    // The cores get no built-in entry; their list is simply empty.
    EXPECT_TRUE(L.CoresTable.empty());
    ASSERT_EQ(L.MaterialsTable.size(), 1u);
    const TLayerRecord& m = L.MaterialsTable[0];
    EXPECT_DOUBLE_EQ(m.thickness, 0.001);
    EXPECT_DOUBLE_EQ(m.YoungsModulus, 1.0e9);
    EXPECT_DOUBLE_EQ(m.FcM, CalcFcM(1.0, 1.0e9));
    EXPECT_EQ(m.colour, 0xFFFFFF);
    for (TLibraryList list : {TLibraryList::Materials, TLibraryList::Glazing,
                              TLibraryList::Absorbers, TLibraryList::FloorCoverings}) {
        // The built-in entry is neither counted nor listed, so the size of a table must not be
        // taken for the number of entries on offer.
        EXPECT_EQ(OfferedCount(L, list), 0);
        EXPECT_TRUE(LibraryItems(L, list).empty());
    }

    // A later load that finds entries offers them again.
    S->Regions.RegionAll = true;
    WriteAll(*Store({"found"}, RegionFlags{}, false), false);
    Load();
    // The built-in entry gives way to the one found and its flag is cleared, so the count below is
    // 1 and not 2.
    EXPECT_FALSE(S->Lists.BuiltIn.Materials);
    EXPECT_EQ(OfferedCount(S->Lists, TLibraryList::Materials), 1);
}

// The files exist and can be read here, and the message comes all the same: it also stands for a
// kind in which no entry passes the region filter. A file that fails to load is reported by its
// own message instead.
TEST_F(LibraryLoad, AFactoryListWithNothingForTheRegionsAlsoLeavesTheBuiltInEntry) {
    WriteAll(*Store({"spain"}, Only({C::Spain}), false), false);
    S->Regions.RegionFlags = Only({C::Sweden});
    Load();
    EXPECT_TRUE(Messages.contains("No Insulation files have been found"));
    EXPECT_TRUE(S->Lists.BuiltIn.Materials);
    // The cores have no filter.
    EXPECT_EQ(S->Lists.CoresTable.size(), 1u);
}
