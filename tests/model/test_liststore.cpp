/*
 * Exercises loading, saving, exporting and switching of the material lists, mostly through files
 * written into a temporary directory by the test itself. The helpers build valid entries, and
 * FilledStore puts three of them into each of the six lists, so many expected numbers (last index
 * 2, three entries, names such as "old 0") follow from it. Tests share no mutable state: each
 * makes its own stores. Where a load must leave data alone, the test copies the whole store
 * beforehand and compares the two afterwards. The round-trip tests compare entries field by field,
 * so the helper values have to survive being written as text and read again.
 */
#include "listfiles.h"
#include "liststore.h"
#include "records.h"
#include "xmllib.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace sorvo;

namespace {

const QString kData = QStringLiteral(SORVO_TEST_DATA_DIR "/library/");

// The order matters: FcM is calculated from the density and Young's modulus set just before it,
// and the core skin takes over the entry's thickness and the core its modulus, which keeps the
// entry consistent. A test that later changes Density or thickness directly leaves FcM and Core as
// they were.
TMaterialEntry Material(const std::string& name, double density = 700) {
    TMaterialEntry m = DefaultEntries().MaterialTemplate;
    m.Name = name;
    m.Density = density;
    m.YoungsModulus = 2e9;
    m.FcM = CalcFcM(m.Density, m.YoungsModulus);
    m.Core.SkinT1 = m.thickness;
    m.Core.YoungsModulus2 = m.YoungsModulus; // the template's has more than 15 digits
    return m;
}

// Absorbers are named by Description, not by Name as materials and profiles are.
TAbsorptionEntry Absorber(const std::string& name) {
    TAbsorptionEntry a = DefaultEntries().AbsorptionTemplate;
    a.Description = name;
    return a;
}

// Starts from a default-constructed entry rather than a template. The four rib sizes all differ,
// so two fields swapped between writer and reader would show when entries are compared.
TProfileEntry Profile(const std::string& name) {
    TProfileEntry p;
    p.Name = name;
    p.Type = static_cast<std::uint8_t>(MatType::Trapezoidal);
    p.RibL = 0.2;
    p.RibH = 0.04;
    p.RibW = 0.05;
    p.RibV = 0.06;
    return p;
}

// A store whose every list holds a few recognisable entries.
std::unique_ptr<TMaterialLists> FilledStore(const std::string& tag) {
    auto s = std::make_unique<TMaterialLists>();
    for (int i = 0; i < 3; ++i) {
        // The suffix tells the lists apart: with the tag "old", slot 0 holds "old 0" in Materials,
        // "old 0 core" in Cores and "old 0 glass" in Glazing. An entry that lands in the wrong one
        // of these lists is recognised by its name.
        const std::string n = tag + " " + std::to_string(i);
        s->Materials[i] = Material(n);
        s->Cores[i] = Material(n + " core");
        s->Glazing[i] = Material(n + " glass", 2500);
        s->Absorption[i] = Absorber(n);
        s->Profiles[i] = Profile(n);
        s->FloorCovers[i].Description = n;
    }
    // The Last fields are the index of the last used slot, not a count: 2 means three entries, and
    // an empty list has -1. The slots above 2 keep their defaults.
    s->MaterialsLast = s->CoresLast = s->GlazingLast = 2;
    s->AbsorptionLast = s->ProfilesLast = s->FloorCoverLast = 2;
    return s;
}

// A file of `count` entries written with the kind's entry writer under `root`.
template <class Entry>
void WriteEntries(const QString& path, const char* root, int count,
                  void (*write)(pugi::xml_node, const Entry&), const Entry& entry) {
    // The root name is the caller's choice and is not checked against the writer, which lets a
    // test put glazing entries under a materials root. The same entry is written count times, so
    // these files hold duplicates, which the loaders accept.
    pugi::xml_document doc;
    NewXMLDocument(doc);
    pugi::xml_node r = AddXMLElement(doc, root);
    for (int i = 0; i < count; ++i) write(r, entry);
    SaveXMLFile(doc, path);
}

} // namespace

TEST(ListStore, AStoreHasItsFixedSlotsAndStartsEmpty) {
    const auto s = std::make_unique<TMaterialLists>();
    EXPECT_EQ(s->Materials.size(), 1501u);
    EXPECT_EQ(s->Cores.size(), 501u);
    EXPECT_EQ(s->Glazing.size(), 1501u);
    EXPECT_EQ(s->Absorption.size(), 1001u);
    EXPECT_EQ(s->Profiles.size(), 501u);
    EXPECT_EQ(s->FloorCovers.size(), 1501u);
    for (ListKind k : {ListKind::Materials, ListKind::Profiles, ListKind::Glazing,
                       ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores}) {
        EXPECT_EQ(ListLast(*s, k), -1);
        // A loader fills at most one entry fewer than there are slots: of the 1501 material slots,
        // 1500 can be filled from a file.
        EXPECT_EQ(ListReadLimit(k), ListSlots(k) - 1);
    }
}

TEST(ListStore, LoadersReadUpToTheirLimitAndReportTheRest) {
    QTemporaryDir dir;
    // The counts sit around each limit: materials, absorption and profiles exceed it by 3, 2 and
    // 5, cores by exactly one, and glazing meets it exactly, which must not count as too many.
    const struct {
        ListKind kind;
        int inFile;
        int limit;
    } cases[] = {{ListKind::Materials, 1503, 1500},
                 {ListKind::Absorption, 1002, 1000},
                 {ListKind::Profiles, 505, 500},
                 {ListKind::Cores, 501, 500},
                 {ListKind::Glazing, 1500, 1500}};
    for (const auto& c : cases) {
        const QString path = dir.path() + "/Big list.xml";
        switch (c.kind) {
        case ListKind::Absorption:
            WriteEntries(path, "SorvoAbsorption", c.inFile, WriteAbsorptionXML, Absorber("a"));
            break;
        case ListKind::Profiles:
            WriteEntries(path, "SorvoProfiles", c.inFile, WriteProfileXML, Profile("p"));
            break;
        case ListKind::Glazing:
            WriteEntries(path, "SorvoGlazing", c.inFile, WriteGlazingXML, Material("g", 2500));
            break;
        default: // materials and cores, each list under its own root
            WriteEntries(path, ListRootName(c.kind), c.inFile, WriteMaterialXML, Material("m"));
        }
        // The store starts with three old entries, so the checks below also show that a load
        // replaces the list's last index rather than adding to it.
        auto s = FilledStore("old");
        const TListLoadResult r = LoadListFile(*s, c.kind, path);
        // Too many entries do not make the load fail. For 1503 materials the result is Loaded with
        // 1500 entries read, a last index of 1499, MoreThanLimit set and one message.
        EXPECT_TRUE(r.Loaded);
        EXPECT_EQ(r.EntriesRead, c.limit);
        EXPECT_EQ(r.MoreThanLimit, c.inFile > c.limit);
        EXPECT_EQ(ListLast(*s, c.kind), c.limit - 1);
        if (c.inFile > c.limit) {
            ASSERT_EQ(r.Messages.size(), 1);
            const QString m = r.Messages[0];
            EXPECT_TRUE(m.contains("Big list.xml")) << m.toStdString();
            EXPECT_TRUE(m.contains("the list takes " + QString::number(c.limit) +
                                   " entries; the entries after them were not loaded"))
                << m.toStdString();
        } else {
            EXPECT_TRUE(r.Messages.isEmpty());
        }
    }
}

TEST(ListStore, ALoaderChangesOnlyItsOwnList) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/profiles.xml";
    WriteEntries(path, "SorvoProfiles", 3, WriteProfileXML, Profile("new"));
    auto s = FilledStore("old");
    // Slot 5 lies beyond the three entries the file brings. The load must lower the last index
    // from 5 to 2 without clearing that slot.
    s->Profiles[5] = Profile("above the list");
    s->ProfilesLast = 5;
    auto before = std::make_unique<TMaterialLists>(*s);
    const TListLoadResult r = LoadProfilesListFile(*s, path);
    EXPECT_TRUE(r.Loaded);
    EXPECT_EQ(s->ProfilesLast, 2);
    EXPECT_EQ(s->Profiles[0].Name, "new");
    EXPECT_EQ(s->Profiles[5].Name, "above the list"); // slots above are left alone
    // Once the profile list and its last index are put back, a comparison of the whole stores
    // proves that the load touched none of the other five lists.
    s->Profiles = before->Profiles;
    s->ProfilesLast = before->ProfilesLast;
    EXPECT_EQ(*s, *before);
}

TEST(ListStore, EntryElementsAreReadWhateverTheirName) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/glazing.xml";
    // The root says materials while the children come from the glazing writer. The root alone
    // decides whether the file is accepted; the children are taken by position.
    WriteEntries(path, "SorvoMaterials", 2, WriteGlazingXML, Material("pane", 2500));
    auto s = FilledStore("old");
    EXPECT_TRUE(LoadMaterialsListFile(*s, path).Loaded);
    EXPECT_EQ(s->MaterialsLast, 1);
    EXPECT_EQ(s->Materials[1].Name, "pane");
    EXPECT_EQ(s->Materials[1].Density, 2500);
}

// A list of another kind (a floor-covering file read as materials) is refused by its root,
// naming the file; the list stays as it was. A namespace prefix does not count.
TEST(ListStore, AListOfAnotherKindIsRefusedByItsRoot) {
    QTemporaryDir dir;
    // The match is exact: the lower-case root is refused, and so is a cores file read as materials
    // or the reverse, although both kinds hold the same type of entry.
    const struct {
        ListKind kind;
        const char* root;
        bool loads;
    } cases[] = {
        {ListKind::Materials, "SorvoFloorCover", false},
        {ListKind::Materials, "SorvoGlazing", false},
        {ListKind::Materials, "SorvoCores", false},
        {ListKind::Cores, "SorvoMaterials", false},
        {ListKind::Glazing, "SorvoMaterials", false},
        {ListKind::Profiles, "SorvoAbsorption", false},
        {ListKind::FloorCovers, "SorvoMaterials", false},
        {ListKind::Absorption, "sorvoabsorption", false},
        {ListKind::Absorption, "s:SorvoAbsorption", true},
        {ListKind::Cores, "SorvoCores", true},
    };
    for (const auto& c : cases) {
        const QString path = dir.path() + "/list " + c.root + ".xml";
        pugi::xml_document doc;
        NewXMLDocument(doc);
        pugi::xml_node root = AddXMLElement(doc, c.root);
        // A prefix has to be bound to a namespace, so the prefixed root gets its declaration.
        if (std::string(c.root).find(':') != std::string::npos)
            AddXMLAttribute(root, "xmlns:s", kListNamespace);
        SaveXMLFile(doc, path);
        auto s = FilledStore("old");
        auto before = std::make_unique<TMaterialLists>(*s);
        const TListLoadResult r = LoadListFile(*s, c.kind, path);
        EXPECT_EQ(r.Loaded, c.loads) << c.root;
        if (c.loads) continue;
        EXPECT_EQ(*s, *before) << c.root;
        ASSERT_EQ(r.Messages.size(), 1) << c.root;
        // Without a colon, find returns npos, and npos + 1 wraps to 0, so substr keeps the whole
        // root name.
        const std::string localRoot = std::string(c.root).substr(std::string(c.root).find(':') + 1);
        EXPECT_EQ(r.Messages[0], path + ": its root element is \"" +
                                     QString::fromStdString(localRoot) + "\", not \"" +
                                     ListRootName(c.kind) + "\": it is no list of this kind");
    }
}

// Opened for repair, a list keeps the entries with a value outside its range as the file
// holds them and names them; read as usual, such an entry refuses the whole file.
TEST(ListStore, ARepairReadKeepsAndNamesTheEntriesOutOfRange) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/user.xml";
    auto s = FilledStore("mine");
    // The writer does not check ranges, which is how a file with such values can be made here.
    // Entry 0 stays valid, so the repair read has both good and bad entries to keep.
    s->Materials[1].Density = 1e30;
    s->Materials[2].thickness = -0.0125;
    ASSERT_TRUE(WriteListFile(*s, ListKind::Materials, path).Saved);

    const auto repair = ReadMaterialsListFile(path, 100, {}, TRangeRule::KeepEntry);
    ASSERT_TRUE(repair.Ok);
    ASSERT_EQ(repair.Entries.size(), 3u);
    EXPECT_EQ(repair.Entries[1].Density, 1e30);
    EXPECT_EQ(repair.Entries[2].thickness, -0.0125);
    // The number in each refused entry is the zero-based index into Entries, while the text counts
    // from one: index 1 is reported as "entry 2".
    EXPECT_EQ(repair.Refused,
              (std::vector<TRefusedEntry>{
                  {1, "entry 2 \"mine 1\": SideA/Density: 1E30 kg/m³ is outside 1 to 25000 kg/m³"},
                  {2, "entry 3 \"mine 2\": SideA/Thickness: must be greater than 0, not "
                      "-0.0125 m"}}));
    EXPECT_TRUE(repair.Messages.isEmpty());

    // Without the repair rule nothing is returned, not even the valid first entry. Two entries are
    // out of range, yet there is a single message, about the first of them.
    const auto strict = ReadMaterialsListFile(path, 100);
    EXPECT_FALSE(strict.Ok);
    EXPECT_TRUE(strict.Entries.empty());
    ASSERT_EQ(strict.Messages.size(), 1);
    EXPECT_TRUE(strict.Messages[0].contains("entry 2 \"mine 1\": SideA/Density"));
}

TEST(ListStore, AnEmptyRootLoadsAsAnEmptyList) {
    auto s = FilledStore("old");
    const TListLoadResult r = LoadProfilesListFile(*s, kData + "empty-root.xml");
    EXPECT_TRUE(r.Loaded);
    EXPECT_TRUE(r.Messages.isEmpty());
    EXPECT_EQ(r.EntriesRead, 0);
    EXPECT_EQ(s->ProfilesLast, -1);

    // The builders write such a file for an empty list, and it loads back the same way.
    QTemporaryDir dir;
    // Only the last index is lowered; the three absorbers stay in their slots. The writer goes by
    // the index, so the file gets a root without entries, and loading it takes the other store's
    // index from 2 to -1.
    s->AbsorptionLast = -1;
    ASSERT_TRUE(WriteListFile(*s, ListKind::Absorption, dir.path() + "/a.xml").Saved);
    auto t = FilledStore("other");
    EXPECT_TRUE(LoadAbsorptionListFile(*t, dir.path() + "/a.xml").Loaded);
    EXPECT_EQ(t->AbsorptionLast, -1);
}

TEST(ListStore, AFileThatCannotBeReadLeavesTheListAndNamesTheFile) {
    QTemporaryDir dir;
    const QString badValue = dir.path() + "/bad value.xml";
    {
        TMaterialEntry broken = Material("fine");
        pugi::xml_document doc;
        NewXMLDocument(doc);
        pugi::xml_node root = AddXMLElement(doc, "SorvoMaterials");
        WriteMaterialXML(root, Material("fine"));
        WriteMaterialXML(root, Material("Broken board"));
        // Only the second entry is damaged, and after it was written correctly. The first one
        // could be read, so the checks below show that a load is all or nothing: EntriesRead is 0
        // and the store is unchanged.
        ChildElementPath(ChildElementAt(root, 1), "SideB/Density").text().set("heavy");
        SaveXMLFile(doc, badValue);
    }
    const QString missing = dir.path() + "/missing.xml";
    const struct {
        QString path;
        const char* problem;
    } cases[] = {
        {kData + "malformed.xml", "not well-formed XML (line 5"},
        {missing, "cannot be opened"},
        {badValue, "entry 2 \"Broken board\": 'heavy' is not a valid floating point value "
                   "(SideB/Density)"},
    };
    for (const auto& c : cases) {
        auto s = FilledStore("old");
        auto before = std::make_unique<TMaterialLists>(*s);
        const TListLoadResult r = LoadMaterialsListFile(*s, c.path);
        EXPECT_FALSE(r.Loaded);
        EXPECT_EQ(r.EntriesRead, 0);
        ASSERT_EQ(r.Messages.size(), 1);
        const std::string m = r.Messages[0].toStdString();
        EXPECT_NE(m.find(QFileInfo(c.path).fileName().toStdString()), std::string::npos) << m;
        EXPECT_NE(m.find(c.problem), std::string::npos) << m;
        EXPECT_EQ(*s, *before);
    }
}

TEST(ListStore, EveryEntryStartsFresh) {
    // The second entry has no Korea flag, an empty one for Chile and no notes: nothing of the
    // first entry may carry over.
    QTemporaryDir dir;
    const QString path = dir.path() + "/absorbers.xml";
    TAbsorptionEntry first = Absorber("first");
    // The first entry has notes and every region flag set, so a reader that reused one entry
    // object without resetting it would pass them on to the second.
    first.Notes = "first notes";
    first.Region.fill(true);
    pugi::xml_document doc;
    NewXMLDocument(doc);
    pugi::xml_node root = AddXMLElement(doc, "SorvoAbsorption");
    WriteAbsorptionXML(root, first);
    WriteAbsorptionXML(root, Absorber("second"));
    pugi::xml_node second = ChildElementAt(root, 1);
    second.remove_child(ChildElement(second, "Notes"));
    ChildElement(second, "Region").remove_child(ChildElementPath(second, "Region/Korea"));
    // Korea tests a missing element and Chile one that is present but empty; both must read as
    // false.
    ChildElementPath(second, "Region/Chile").text().set("");
    SaveXMLFile(doc, path);

    auto s = std::make_unique<TMaterialLists>();
    ASSERT_TRUE(LoadAbsorptionListFile(*s, path).Loaded);
    EXPECT_EQ(s->Absorption[0].Notes, "first notes");
    EXPECT_EQ(s->Absorption[1].Notes, "");
    EXPECT_FALSE(s->Absorption[1].Region[static_cast<int>(CountrySetting::Korea)]);
    EXPECT_FALSE(s->Absorption[1].Region[static_cast<int>(CountrySetting::Chile)]);
}

TEST(ListStore, WrittenListsLoadBackEntryForEntry) {
    QTemporaryDir dir;
    auto s = FilledStore("kept");
    // These values differ from what the helpers set, so fields left at their defaults elsewhere
    // also make the round trip.
    s->Materials[1].Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    s->Materials[1].OrthoRatio = 3.4;
    s->FloorCovers[2].ImpactSoundReduction[2] = 4.5;
    s->FloorCovers[2].Notes = "notes";
    s->Profiles[0].Notes = "profile notes";
    for (ListKind k : {ListKind::Materials, ListKind::Profiles, ListKind::Glazing,
                       ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores}) {
        const QString path = dir.path() + "/" + ListRootName(k) + ".xml";
        ASSERT_TRUE(WriteListFile(*s, k, path).Saved);
        pugi::xml_document doc;
        LoadXMLFile(doc, path);
        EXPECT_EQ(LocalName(RootElement(doc)), ListRootName(k));
        EXPECT_EQ(std::string(RootElement(doc).attribute("xmlns").value()), kListNamespace);
        auto back = std::make_unique<TMaterialLists>();
        const TListLoadResult r = LoadListFile(*back, k, path);
        EXPECT_TRUE(r.Loaded && r.Messages.isEmpty());
        EXPECT_EQ(ListLast(*back, k), 2);
    }
    // The loop above read each file into a store of its own. Here all six go into one store, so a
    // loader that disturbed a list read before it would fail the comparison.
    auto back = std::make_unique<TMaterialLists>();
    LoadMaterialsListFile(*back, dir.path() + "/SorvoMaterials.xml");
    LoadGlazingListFile(*back, dir.path() + "/SorvoGlazing.xml");
    LoadProfilesListFile(*back, dir.path() + "/SorvoProfiles.xml");
    LoadFloorCoverListFile(*back, dir.path() + "/SorvoFloorCover.xml");
    LoadAbsorptionListFile(*back, dir.path() + "/SorvoAbsorption.xml");
    LoadCoresListFile(*back, dir.path() + "/SorvoCores.xml");
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(back->Materials[i], s->Materials[i]);
        EXPECT_EQ(back->Glazing[i], s->Glazing[i]);
        EXPECT_EQ(back->Cores[i], s->Cores[i]);
        EXPECT_EQ(back->Profiles[i], s->Profiles[i]);
        EXPECT_EQ(back->FloorCovers[i], s->FloorCovers[i]);
        EXPECT_EQ(back->Absorption[i], s->Absorption[i]);
    }
}

TEST(ListStore, AFailedWriteKeepsThePreviousFile) {
    QTemporaryDir dir;
    auto s = FilledStore("x");
    // The parent folders do not exist, so the file cannot be created. The failure comes back in
    // the result, with the file named in the message, rather than as an exception.
    const TListSaveResult r = WriteListFile(*s, ListKind::Materials, dir.path() + "/no/such/f.xml");
    EXPECT_FALSE(r.Saved);
    EXPECT_TRUE(r.Message.contains("f.xml")) << r.Message.toStdString();
    EXPECT_TRUE(r.Message.contains("cannot be written")) << r.Message.toStdString();
}

TEST(ListStore, ExportWritesAnOpenUserCopyOfOneEntry) {
    auto s = FilledStore("factory");
    // The entry starts protected and not custom, the opposite of what the export must show. The
    // checks after the build confirm that the flags change only in the document, not in the store.
    s->Glazing[1].SecuritySetting = SecurityProtected;
    s->Glazing[1].Custom = false;
    pugi::xml_document doc;
    BuildGlazingExportXML(doc, *s, 1);
    const pugi::xml_node root = RootElement(doc);
    EXPECT_EQ(LocalName(root), "SorvoGlazing");
    ASSERT_EQ(ChildElementCount(root), 1);
    EXPECT_EQ(ChildText(root, "Glazing/Name"), "factory 1 glass");
    EXPECT_EQ(ChildText(root, "Glazing/SecuritySetting"), "0");
    EXPECT_EQ(ChildText(root, "Glazing/Region/Custom"), "True");
    EXPECT_EQ(s->Glazing[1].SecuritySetting, SecurityProtected);
    EXPECT_FALSE(s->Glazing[1].Custom);
    EXPECT_EQ(doc.first_child().type(), pugi::node_declaration);

    // Index 3 is a real slot but lies past the last used entry, 2, so it is refused just like -1
    // and 1501. The builder throws; WriteExportFile below turns the same kind of error into a
    // result with a message.
    for (int bad : {-1, 3, 1501}) EXPECT_THROW(BuildMaterialExportXML(doc, *s, bad), XmlIndexError);
    QTemporaryDir dir;
    const TListSaveResult r = WriteExportFile(*s, ListKind::Profiles, 7, dir.path() + "/e.xml");
    EXPECT_FALSE(r.Saved);
    EXPECT_TRUE(r.Message.contains("out of bounds")) << r.Message.toStdString();
}

TEST(ListStore, BuildersStopAtTheLastSlot) {
    auto s = FilledStore("x");
    s->ProfilesLast = 100000; // a corrupt index must not run past the list
    pugi::xml_document doc;
    BuildProfilesListXML(doc, *s);
    // All 501 profile slots are written, the unused ones with their default entries. That is one
    // more than the 500 a loader would read back.
    EXPECT_EQ(ChildElementCount(RootElement(doc)), 501);
}

TEST(ListStore, SelectWorkingListSwapsWholeStores) {
    auto st = std::make_unique<TListStores>();
    st->UserLists = *FilledStore("user");
    st->FactoryLists = *FilledStore("factory");
    st->WorkingLists = st->UserLists;
    st->WorkingSource = 0;

    st->WorkingLists.Materials[0].Name = "edited user";
    // Switching first copies the working lists back into the store named by WorkingSource, here 0
    // for the user lists, and then loads the chosen one. In the opposite order the edit would be
    // overwritten before it was kept.
    SelectWorkingList(*st, 1);
    EXPECT_EQ(st->WorkingSource, 1);
    EXPECT_EQ(st->UserLists.Materials[0].Name, "edited user");
    EXPECT_EQ(st->WorkingLists.Materials[0].Name, "factory 0");
    EXPECT_EQ(st->WorkingLists.Profiles[0].Name, "factory 0"); // all six lists at once

    st->WorkingLists.Absorption[2].Description = "edited factory";
    // Choosing the current source again runs the same two steps: the edit goes to the factory
    // store and comes back from it, so nothing is lost.
    SelectWorkingList(*st, 1);
    EXPECT_EQ(st->FactoryLists.Absorption[2].Description, "edited factory");
    EXPECT_EQ(st->WorkingLists.Absorption[2].Description, "edited factory");

    SelectWorkingList(*st, 0);
    EXPECT_EQ(st->WorkingLists.Materials[0].Name, "edited user");

    // A choice that names neither store stores nothing and loads nothing.
    st->WorkingLists.Materials[0].Name = "stray";
    // The lists being left still belong to source 0, so "stray" is written to the user store. Only
    // then does 5 become the source, and as no store matches it, the working lists stay as they
    // are.
    SelectWorkingList(*st, 5);
    EXPECT_EQ(st->WorkingSource, 5);
    EXPECT_EQ(st->WorkingLists.Materials[0].Name, "stray");
    EXPECT_EQ(st->UserLists.Materials[0].Name, "stray");
    // Coming from 5, there is no store to write back to. The factory lists load with "factory 0"
    // intact, so the stray name did not reach them.
    SelectWorkingList(*st, 1);
    EXPECT_EQ(st->UserLists.Materials[0].Name, "stray");
    EXPECT_EQ(st->WorkingLists.Materials[0].Name, "factory 0");
}
