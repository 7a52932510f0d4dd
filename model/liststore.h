// The list store: one complete set of library lists (materials, cores, glazing, absorbers,
// profiles, floor coverings), the loaders that fill one list of a store from its file, the
// builders that turn a list or one entry back into a list document, and the switch of the
// materials editor's working copy between its user and factory stores.
#pragma once

#include "entries.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace sorvo {

enum class ListKind { Materials, Profiles, Glazing, FloorCovers, Absorption, Cores };
inline constexpr int kListKindCount = 6;

// Slots of each list of a store, and how many entries a loader reads at most. The lists keep
// one slot beyond their read limit; a file with more entries than the limit loads the first
// ones and reports the rest.
inline constexpr int kMaterialsSlots = 1501;
inline constexpr int kCoresSlots = 501;
inline constexpr int kGlazingSlots = 1501;
inline constexpr int kAbsorptionSlots = 1001;
inline constexpr int kProfilesSlots = 501;
inline constexpr int kFloorCoverSlots = 1501;
int ListSlots(ListKind kind);
int ListReadLimit(ListKind kind); // slots - 1: 1500, 500, 1500, 1000, 500, 1500

// Root element of each kind's list file: "SorvoMaterials", "SorvoProfiles", "SorvoGlazing",
// "SorvoFloorCover", "SorvoAbsorption", "SorvoCores".
const char* ListRootName(ListKind kind);
// Value of the root's xmlns attribute, the same for every kind.
inline constexpr const char* kListNamespace = "urn:fernhold-vale:sorvo:library";

// One set of lists. Every list has its fixed number of slots from construction on (never
// resize them); its used slots are 0 .. its last index without gaps, -1 when it is empty.
// Slots above the last index hold whatever they held and mean nothing. A store is a plain
// value, copied whole; its entries live on the heap, so stores can be locals.
struct TMaterialLists {
    int MaterialsLast = -1;
    int CoresLast = -1;
    int AbsorptionLast = -1;
    int GlazingLast = -1;
    int ProfilesLast = -1;
    int FloorCoverLast = -1;
    std::vector<TMaterialEntry> Materials;
    std::vector<TMaterialEntry> Cores;
    std::vector<TMaterialEntry> Glazing;
    std::vector<TAbsorptionEntry> Absorption;
    std::vector<TProfileEntry> Profiles;
    std::vector<TFloorCoverEntry> FloorCovers;

    TMaterialLists();
    friend bool operator==(const TMaterialLists&, const TMaterialLists&) = default;
};

// The last index of a kind's list (by reference, to set it).
int& ListLast(TMaterialLists& lists, ListKind kind);
int ListLast(const TMaterialLists& lists, ListKind kind);

// What a loader did. `Loaded` is true when the list now holds the file's entries (also when
// the file holds more than the read limit: the loader stops there, and a message says so);
// when false the list and its last index are exactly as they were. Messages name the file
// and the problem.
struct TListLoadResult {
    bool Loaded = false;
    int EntriesRead = 0;
    bool MoreThanLimit = false;
    QStringList Messages;
};

// Loaders: read every child element of the file's root, whatever its name, as an entry of
// the kind into slots 0.. of the kind's list, and set its last index. The root must be the
// kind's (ListRootName, by its local name): a list of another kind is refused. An empty root
// loads as an empty list. Only that list changes, and only when the whole file has been read:
// a missing file, malformed XML, another kind's root or a value that does not parse or lies
// outside its range leaves it as it was.
TListLoadResult LoadMaterialsListFile(TMaterialLists& lists, const QString& path);
TListLoadResult LoadCoresListFile(TMaterialLists& lists, const QString& path);
TListLoadResult LoadProfilesListFile(TMaterialLists& lists, const QString& path);
TListLoadResult LoadGlazingListFile(TMaterialLists& lists, const QString& path);
TListLoadResult LoadFloorCoverListFile(TMaterialLists& lists, const QString& path);
TListLoadResult LoadAbsorptionListFile(TMaterialLists& lists, const QString& path);
TListLoadResult LoadListFile(TMaterialLists& lists, ListKind kind, const QString& path);

// An entry read with a value outside its range, kept for repair: its position among the
// entries read and what is wrong ("entry 3 \"Board\": SideA/Density: 1E30 kg/m³ is outside
// 1 to 25000 kg/m³").
struct TRefusedEntry {
    int Index = 0;
    QString Problem;
    friend bool operator==(const TRefusedEntry&, const TRefusedEntry&) = default;
};

// How a reader takes an entry with a value outside its range: it refuses the whole file, or
// (to open the list for repair) keeps the entry as the file holds it and lists it in Refused.
enum class TRangeRule : std::uint8_t { RefuseFile, KeepEntry };

// The entries of one list file, for readers that keep their own lists (the main window's
// working lists). Reads entries until `limit` of those `keep` takes (every one without it)
// are held, and stops there: `MoreThanLimit` says the file holds a further one. `Ok` is
// false (and `Entries` empty) when the file could not be read that far. A full list without
// a filter has a message saying so; with one, the caller says it.
template <class Entry> struct TListFileEntries {
    bool Ok = false;
    std::vector<Entry> Entries;
    bool MoreThanLimit = false;
    QStringList Messages;
    std::vector<TRefusedEntry> Refused; // with TRangeRule::KeepEntry
};
template <class Entry> using TEntryFilter = std::function<bool(const Entry&)>;
TListFileEntries<TMaterialEntry>
ReadMaterialsListFile(const QString& path, int limit, const TEntryFilter<TMaterialEntry>& keep = {},
                      TRangeRule rule = TRangeRule::RefuseFile);
TListFileEntries<TMaterialEntry> ReadCoresListFile(const QString& path, int limit,
                                                   const TEntryFilter<TMaterialEntry>& keep = {},
                                                   TRangeRule rule = TRangeRule::RefuseFile);
TListFileEntries<TMaterialEntry> ReadGlazingListFile(const QString& path, int limit,
                                                     const TEntryFilter<TMaterialEntry>& keep = {},
                                                     TRangeRule rule = TRangeRule::RefuseFile);
TListFileEntries<TProfileEntry> ReadProfilesListFile(const QString& path, int limit,
                                                     const TEntryFilter<TProfileEntry>& keep = {},
                                                     TRangeRule rule = TRangeRule::RefuseFile);
TListFileEntries<TFloorCoverEntry>
ReadFloorCoverListFile(const QString& path, int limit,
                       const TEntryFilter<TFloorCoverEntry>& keep = {},
                       TRangeRule rule = TRangeRule::RefuseFile);
TListFileEntries<TAbsorptionEntry>
ReadAbsorptionListFile(const QString& path, int limit,
                       const TEntryFilter<TAbsorptionEntry>& keep = {},
                       TRangeRule rule = TRangeRule::RefuseFile);

// Builders: empty `doc` and build in it the declaration, the kind's root with its xmlns
// attribute and one entry element per used slot, in slot order. A last index of -1 gives an
// empty root; one beyond the slots is taken as the last slot.
void BuildMaterialsListXML(pugi::xml_document& doc, const TMaterialLists& lists);
void BuildProfilesListXML(pugi::xml_document& doc, const TMaterialLists& lists);
void BuildGlazingListXML(pugi::xml_document& doc, const TMaterialLists& lists);
void BuildFloorCoverListXML(pugi::xml_document& doc, const TMaterialLists& lists);
void BuildAbsorptionListXML(pugi::xml_document& doc, const TMaterialLists& lists);
void BuildCoresListXML(pugi::xml_document& doc, const TMaterialLists& lists);
void BuildListXML(pugi::xml_document& doc, const TMaterialLists& lists, ListKind kind);

// Export builders: the same document holding one entry, a copy of slot `index` with Custom
// set and SecuritySetting open; the store is not changed. XmlIndexError when `index` is not
// a used slot.
void BuildMaterialExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index);
void BuildProfileExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index);
void BuildGlazingExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index);
void BuildFloorCoverExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index);
void BuildAbsorptionExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index);
void BuildExportXML(pugi::xml_document& doc, const TMaterialLists& lists, ListKind kind, int index);

// Build and save in one step, re-indented, through a temporary file (xmllib.h). `Message`
// names the file and the problem when `Saved` is false; the previous file is then intact.
struct TListSaveResult {
    bool Saved = false;
    QString Message;
};
TListSaveResult WriteListFile(const TMaterialLists& lists, ListKind kind, const QString& path);
TListSaveResult WriteExportFile(const TMaterialLists& lists, ListKind kind, int index,
                                const QString& path);

// The materials editor's three stores and which one the working copy mirrors
// (WorkingSource: 0 the user lists, 1 the factory lists).
struct TListStores {
    TMaterialLists FactoryLists;
    TMaterialLists UserLists;
    TMaterialLists WorkingLists;
    int WorkingSource = 0;
};

// Copies the working lists back into the store they mirror (none when `workingSource` is
// neither 0 nor 1), sets `workingSource` to `newSource` and copies that store into the
// working lists (unchanged when `newSource` is neither 0 nor 1). Whole stores, all six lists.
void SelectWorkingList(TMaterialLists& factory, TMaterialLists& user, TMaterialLists& working,
                       int& workingSource, int newSource);
// The same on any state with the four fields of TListStores.
template <class State> void SelectWorkingList(State& state, int newSource) {
    SelectWorkingList(state.FactoryLists, state.UserLists, state.WorkingLists, state.WorkingSource,
                      newSource);
}

} // namespace sorvo
