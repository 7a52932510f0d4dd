/*
 * Moves library lists between XML files and the slots of a store. Loading runs in two stages:
 * ReadEntries streams the file into a list of its own, and CommitEntries moves that into the store
 * only if the read succeeded, so a refused file changes nothing. Saving builds a pugixml document
 * from the used slots, or from a copy of one slot, and hands it to Save. The functions for each
 * kind bind an entry type, its readers or writer and its slots to the shared templates, and the
 * ListKind switches pick among them.
 */
#include "liststore.h"

#include "listfiles.h"
#include "listfilestream.h"
#include "numtext.h"
#include "xmllib.h"

#include <QDir>

#include <algorithm>
#include <exception>
#include <utility>

namespace sorvo {

namespace {

// fromStdString decodes the bytes as UTF-8, the encoding pugixml uses for its char strings by
// default.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
QString Number(long long n) {
    return Text(FormatInt(n));
}
// For messages only: the path is shown with the platform's separators, while files are opened and
// saved with the path as it was given.
QString FileText(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The name of an entry element for a message, or nothing when it has none readable.
QString EntryLabel(pugi::xml_node entry, int position) {
    // `position` counts from 0 and the label from 1, so the first element of the file is "entry
    // 1".
    QString label = "entry " + Number(position + 1);
    // The label is often built while another error is being reported, so a name that cannot be
    // read is left out instead of replacing that error with its own.
    try {
        const std::string name = ChildText(entry, "Name");
        if (!name.empty()) label += " \"" + Text(name) + "\"";
    } catch (const XmlError&) {
    }
    return label;
}

// Readers and writers are passed as plain function pointers, so one template body serves every
// kind of list.
template <class Entry> using EntryReaderFn = void (*)(pugi::xml_node, Entry&);
template <class Entry> using EntryWriterFn = void (*)(pugi::xml_node, const Entry&);

// The checked reader and the one that reads an entry as its file holds it.
template <class Entry> struct TEntryReaders {
    // Both members have the same type, so swapping them would still compile: the checked reader
    // has to come first in each initializer.
    EntryReaderFn<Entry> Checked;
    EntryReaderFn<Entry> Values;
};

// Reads entries until the list holds `limit` of those `keep` takes; the file is read no
// further than one entry kept beyond that.
template <class Entry>
TListFileEntries<Entry> ReadEntries(const QString& path, ListKind kind, int limit,
                                    TEntryReaders<Entry> read, const TEntryFilter<Entry>& keep,
                                    TRangeRule rule) {
    // Stays not Ok until the end of the function; each early return goes through `fail`.
    TListFileEntries<Entry> out;
    // A negative limit would never equal the number of entries held, and the file would be read to
    // its end; as 0 it stops at the first entry that `keep` takes.
    limit = std::max(0, limit);
    // Entries read before the fault are dropped along with their Refused records, so a caller
    // never gets part of a file. It returns a copy of `out`, with Ok still false.
    auto fail = [&](const QString& where, const char* what) {
        out.Entries.clear();
        out.Refused.clear();
        out.Messages << FileText(path) + ": " + where + Text(what);
        return out;
    };
    try {
        TListFileStream stream(path);
        const std::string root = stream.RootName();
        // The temporary string behind c_str() lives until the whole return expression is done, so
        // `fail` can still read it.
        if (root != ListRootName(kind))
            return fail(QString(), ("its root element is \"" + root + "\", not \"" +
                                    ListRootName(kind) + "\": it is no list of this kind")
                                       .c_str());
        // Chosen once for the whole file. KeepEntry only relaxes the range check: whatever the
        // Values reader itself throws still refuses the file.
        const bool keepRefused = rule == TRangeRule::KeepEntry;
        // `position` counts every element of the file, including those the filter skips, so the
        // number in a message can be found in the file.
        for (int position = 0;; ++position) {
            // The node is valid only until the next call of Next, so its label has to be made
            // within the same pass.
            const pugi::xml_node node = stream.Next();
            if (!node) break;
            // A new entry for each element, so no value carries over from the one before, which
            // may have been moved from.
            Entry entry;
            try {
                (keepRefused ? read.Values : read.Checked)(node, entry);
            } catch (const std::exception& e) {
                // Any exception from the reader ends the load and names the entry; faults of the
                // stream itself go to the outer handler, which has no entry to name.
                return fail(EntryLabel(node, position) + ": ", e.what());
            }
            // The filter comes before the limit, so skipped entries take up no room. With a limit
            // of 2, and elements 1, 3 and 4 accepted, 1 and 3 are held and 4 sets MoreThanLimit.
            if (keep && !keep(entry)) continue;
            // Tested after the entry was read and before it is stored: only a further accepted
            // entry proves that the file holds more than the limit. A file with exactly `limit`
            // accepted entries reaches the null node and leaves the flag false. The extra entry
            // has been through the reader by then, so a fault in it refuses the file, while
            // entries after it are not looked at.
            if (static_cast<int>(out.Entries.size()) == limit) {
                out.MoreThanLimit = true;
                break;
            }
            // The size before push_back is the index this entry is about to get. It can differ
            // from the label: if the filter skipped element 1, element 3 may have Index 1 and the
            // label "entry 3". An entry beyond the limit never gets here, so each Index points
            // into Entries.
            if (keepRefused) {
                const std::string problem = EntryRangeProblem(entry);
                if (!problem.empty())
                    out.Refused.push_back({static_cast<int>(out.Entries.size()),
                                           EntryLabel(node, position) + ": " + Text(problem)});
            }
            out.Entries.push_back(std::move(entry));
        }
    } catch (const XmlError& e) {
        // Covers opening the file, its prolog and each step to the next element; a fault late in
        // the file also discards the entries already read.
        return fail(QString(), e.what());
    }
    // With a filter the limit counts accepted entries only, so this wording would not fit, and the
    // caller reports it instead.
    if (out.MoreThanLimit && !keep)
        out.Messages << FileText(path) + ": the list takes " + Number(limit) +
                            " entries; the entries after them were not loaded";
    out.Ok = true;
    return out;
}

// Takes the read result over by moving it, and is the only place where a loader changes a store.
template <class Entry>
TListLoadResult CommitEntries(TListFileEntries<Entry>&& read, std::vector<Entry>& entries_,
                              int& last) {
    TListLoadResult result;
    result.Messages = std::move(read.Messages);
    result.MoreThanLimit = read.MoreThanLimit;
    // Returns before the first slot is touched; the messages are already in the result.
    if (!read.Ok) return result;
    // The read limit is below the slot count, so this never runs past the list.
    const int n =
        std::min(static_cast<int>(read.Entries.size()), static_cast<int>(entries_.size()));
    // Slots from n on keep their old contents. When 3 entries replace a list of 10, slots 0 to 2
    // are new, `last` becomes 2, and slots 3 to 9 no longer count. With no entries `last` becomes
    // -1, the mark of an empty list.
    for (int i = 0; i < n; ++i) entries_[i] = std::move(read.Entries[i]);
    last = n - 1;
    result.EntriesRead = n;
    result.Loaded = true;
    return result;
}

// The returned node is a handle into `doc`, so it is usable only as long as the document lives and
// is not reset.
pugi::xml_node NewListDocument(pugi::xml_document& doc, ListKind kind) {
    NewXMLDocument(doc);
    pugi::xml_node root = AddXMLElement(doc, ListRootName(kind));
    // To pugixml xmlns is an ordinary attribute, so it has to be written explicitly.
    AddXMLAttribute(root, "xmlns", kListNamespace);
    return root;
}

template <class Entry>
void BuildList(pugi::xml_document& doc, ListKind kind, const std::vector<Entry>& entries_, int last,
               EntryWriterFn<Entry> write) {
    const pugi::xml_node root = NewListDocument(doc, kind);
    // Keeps the loop inside the vector: with 1501 slots a last index of 2000 becomes 1500. A last
    // index of -1 passes through and the loop writes nothing.
    last = std::min(last, static_cast<int>(entries_.size()) - 1);
    for (int i = 0; i <= last; ++i) write(root, entries_[i]);
}

template <class Entry>
void BuildExport(pugi::xml_document& doc, ListKind kind, const std::vector<Entry>& entries_,
                 int last, int index, EntryWriterFn<Entry> write) {
    // Checked before NewListDocument, so a refused index leaves `doc` as it was. In an empty list
    // `last` is -1 and even index 0 is refused; the comparison with the size covers a last index
    // set beyond the slots.
    if (index < 0 || index > last || index >= static_cast<int>(entries_.size()))
        throw XmlIndexError("List index out of bounds (" + FormatInt(index) + ")");
    // The two fields are changed on a copy, so the entry in the store keeps its own Custom and
    // SecuritySetting.
    Entry copy = entries_[index];
    copy.Custom = true;
    copy.SecuritySetting = SecurityOpen;
    const pugi::xml_node root = NewListDocument(doc, kind);
    write(root, copy);
}

TListSaveResult Save(const pugi::xml_document& doc, const QString& path) {
    TListSaveResult result;
    try {
        SaveXMLFile(doc, path);
        // Reached only when SaveXMLFile has not thrown.
        result.Saved = true;
    } catch (const XmlError& e) {
        result.Message = FileText(path) + ": " + Text(e.what());
    }
    return result;
}

} // namespace

// The parentheses give each vector its full number of default entries at once. CommitEntries
// assigns into these slots and never adds any, so a vector left shorter would cut a loaded list
// down to its size.
TMaterialLists::TMaterialLists()
    : Materials(kMaterialsSlots), Cores(kCoresSlots), Glazing(kGlazingSlots),
      Absorption(kAbsorptionSlots), Profiles(kProfilesSlots), FloorCovers(kFloorCoverSlots) {}

int ListSlots(ListKind kind) {
    switch (kind) {
    case ListKind::Materials:
        return kMaterialsSlots;
    case ListKind::Profiles:
        return kProfilesSlots;
    case ListKind::Glazing:
        return kGlazingSlots;
    case ListKind::FloorCovers:
        return kFloorCoverSlots;
    case ListKind::Absorption:
        return kAbsorptionSlots;
    case ListKind::Cores:
        return kCoresSlots;
    }
    // Reached only for a value that is none of the enumerators; ListReadLimit then gives -1.
    return 0;
}

int ListReadLimit(ListKind kind) {
    // A full load of 1500 materials ends at last index 1499 and leaves slot 1500 unused.
    return ListSlots(kind) - 1;
}

// Used both for writing the root and for checking it on reading, so changing a name here makes
// files saved under the old one be refused.
const char* ListRootName(ListKind kind) {
    switch (kind) {
    case ListKind::Materials:
        return "SorvoMaterials";
    case ListKind::Profiles:
        return "SorvoProfiles";
    case ListKind::Glazing:
        return "SorvoGlazing";
    case ListKind::FloorCovers:
        return "SorvoFloorCover";
    case ListKind::Absorption:
        return "SorvoAbsorption";
    case ListKind::Cores:
        return "SorvoCores";
    }
    return "";
}

int& ListLast(TMaterialLists& lists, ListKind kind) {
    switch (kind) {
    case ListKind::Materials:
        return lists.MaterialsLast;
    case ListKind::Profiles:
        return lists.ProfilesLast;
    case ListKind::Glazing:
        return lists.GlazingLast;
    case ListKind::FloorCovers:
        return lists.FloorCoverLast;
    case ListKind::Absorption:
        return lists.AbsorptionLast;
    case ListKind::Cores:
        return lists.CoresLast;
    }
    // A reference has to refer to something, so a value outside the enumerators gets the materials
    // index.
    return lists.MaterialsLast;
}

int ListLast(const TMaterialLists& lists, ListKind kind) {
    // The cast selects the overload above; without it this function would call itself. Nothing is
    // written through the reference, and the result is a copy of the index.
    return ListLast(const_cast<TMaterialLists&>(lists), kind);
}

TListFileEntries<TMaterialEntry> ReadMaterialsListFile(const QString& path, int limit,
                                                       const TEntryFilter<TMaterialEntry>& keep,
                                                       TRangeRule rule) {
    // The entry type is given explicitly because it cannot be deduced from the braced pair of
    // readers, which is in the order Checked, Values.
    return ReadEntries<TMaterialEntry>(path, ListKind::Materials, limit,
                                       {ReadMaterialXML, ReadMaterialValuesXML}, keep, rule);
}
TListFileEntries<TMaterialEntry> ReadCoresListFile(const QString& path, int limit,
                                                   const TEntryFilter<TMaterialEntry>& keep,
                                                   TRangeRule rule) {
    // Cores share the entry type and readers of materials; only the root name tells the two files
    // apart.
    return ReadEntries<TMaterialEntry>(path, ListKind::Cores, limit,
                                       {ReadMaterialXML, ReadMaterialValuesXML}, keep, rule);
}
TListFileEntries<TMaterialEntry> ReadGlazingListFile(const QString& path, int limit,
                                                     const TEntryFilter<TMaterialEntry>& keep,
                                                     TRangeRule rule) {
    // Glazing is held in the same entry type as materials but has readers of its own, and a writer
    // to match in BuildGlazingListXML.
    return ReadEntries<TMaterialEntry>(path, ListKind::Glazing, limit,
                                       {ReadGlazingXML, ReadGlazingValuesXML}, keep, rule);
}
TListFileEntries<TProfileEntry> ReadProfilesListFile(const QString& path, int limit,
                                                     const TEntryFilter<TProfileEntry>& keep,
                                                     TRangeRule rule) {
    return ReadEntries<TProfileEntry>(path, ListKind::Profiles, limit,
                                      {ReadProfileXML, ReadProfileValuesXML}, keep, rule);
}
TListFileEntries<TFloorCoverEntry>
ReadFloorCoverListFile(const QString& path, int limit, const TEntryFilter<TFloorCoverEntry>& keep,
                       TRangeRule rule) {
    return ReadEntries<TFloorCoverEntry>(path, ListKind::FloorCovers, limit,
                                         {ReadFloorCoverXML, ReadFloorCoverValuesXML}, keep, rule);
}
TListFileEntries<TAbsorptionEntry>
ReadAbsorptionListFile(const QString& path, int limit, const TEntryFilter<TAbsorptionEntry>& keep,
                       TRangeRule rule) {
    return ReadEntries<TAbsorptionEntry>(path, ListKind::Absorption, limit,
                                         {ReadAbsorptionXML, ReadAbsorptionValuesXML}, keep, rule);
}

TListLoadResult LoadMaterialsListFile(TMaterialLists& lists, const QString& path) {
    // The file is read completely before CommitEntries gets the store's list. The list and the
    // last index passed here must belong to the same kind, since CommitEntries sets both; the
    // compiler would not notice a mix-up among the kinds that share TMaterialEntry.
    return CommitEntries(ReadMaterialsListFile(path, ListReadLimit(ListKind::Materials)),
                         lists.Materials, lists.MaterialsLast);
}
TListLoadResult LoadCoresListFile(TMaterialLists& lists, const QString& path) {
    return CommitEntries(ReadCoresListFile(path, ListReadLimit(ListKind::Cores)), lists.Cores,
                         lists.CoresLast);
}
TListLoadResult LoadProfilesListFile(TMaterialLists& lists, const QString& path) {
    return CommitEntries(ReadProfilesListFile(path, ListReadLimit(ListKind::Profiles)),
                         lists.Profiles, lists.ProfilesLast);
}
TListLoadResult LoadGlazingListFile(TMaterialLists& lists, const QString& path) {
    return CommitEntries(ReadGlazingListFile(path, ListReadLimit(ListKind::Glazing)), lists.Glazing,
                         lists.GlazingLast);
}
TListLoadResult LoadFloorCoverListFile(TMaterialLists& lists, const QString& path) {
    return CommitEntries(ReadFloorCoverListFile(path, ListReadLimit(ListKind::FloorCovers)),
                         lists.FloorCovers, lists.FloorCoverLast);
}
TListLoadResult LoadAbsorptionListFile(TMaterialLists& lists, const QString& path) {
    return CommitEntries(ReadAbsorptionListFile(path, ListReadLimit(ListKind::Absorption)),
                         lists.Absorption, lists.AbsorptionLast);
}

TListLoadResult LoadListFile(TMaterialLists& lists, ListKind kind, const QString& path) {
    switch (kind) {
    case ListKind::Materials:
        return LoadMaterialsListFile(lists, path);
    case ListKind::Profiles:
        return LoadProfilesListFile(lists, path);
    case ListKind::Glazing:
        return LoadGlazingListFile(lists, path);
    case ListKind::FloorCovers:
        return LoadFloorCoverListFile(lists, path);
    case ListKind::Absorption:
        return LoadAbsorptionListFile(lists, path);
    case ListKind::Cores:
        return LoadCoresListFile(lists, path);
    }
    // No kind matched: Loaded is false and there is no message.
    return {};
}

void BuildMaterialsListXML(pugi::xml_document& doc, const TMaterialLists& lists) {
    BuildList<TMaterialEntry>(doc, ListKind::Materials, lists.Materials, lists.MaterialsLast,
                              WriteMaterialXML);
}
void BuildProfilesListXML(pugi::xml_document& doc, const TMaterialLists& lists) {
    BuildList<TProfileEntry>(doc, ListKind::Profiles, lists.Profiles, lists.ProfilesLast,
                             WriteProfileXML);
}
void BuildGlazingListXML(pugi::xml_document& doc, const TMaterialLists& lists) {
    BuildList<TMaterialEntry>(doc, ListKind::Glazing, lists.Glazing, lists.GlazingLast,
                              WriteGlazingXML);
}
void BuildFloorCoverListXML(pugi::xml_document& doc, const TMaterialLists& lists) {
    BuildList<TFloorCoverEntry>(doc, ListKind::FloorCovers, lists.FloorCovers, lists.FloorCoverLast,
                                WriteFloorCoverXML);
}
void BuildAbsorptionListXML(pugi::xml_document& doc, const TMaterialLists& lists) {
    BuildList<TAbsorptionEntry>(doc, ListKind::Absorption, lists.Absorption, lists.AbsorptionLast,
                                WriteAbsorptionXML);
}
void BuildCoresListXML(pugi::xml_document& doc, const TMaterialLists& lists) {
    BuildList<TMaterialEntry>(doc, ListKind::Cores, lists.Cores, lists.CoresLast, WriteMaterialXML);
}

// A value outside the enumerators matches no case and leaves `doc` untouched, without even a
// declaration.
void BuildListXML(pugi::xml_document& doc, const TMaterialLists& lists, ListKind kind) {
    switch (kind) {
    case ListKind::Materials:
        return BuildMaterialsListXML(doc, lists);
    case ListKind::Profiles:
        return BuildProfilesListXML(doc, lists);
    case ListKind::Glazing:
        return BuildGlazingListXML(doc, lists);
    case ListKind::FloorCovers:
        return BuildFloorCoverListXML(doc, lists);
    case ListKind::Absorption:
        return BuildAbsorptionListXML(doc, lists);
    case ListKind::Cores:
        return BuildCoresListXML(doc, lists);
    }
}

void BuildMaterialExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index) {
    BuildExport<TMaterialEntry>(doc, ListKind::Materials, lists.Materials, lists.MaterialsLast,
                                index, WriteMaterialXML);
}
void BuildProfileExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index) {
    BuildExport<TProfileEntry>(doc, ListKind::Profiles, lists.Profiles, lists.ProfilesLast, index,
                               WriteProfileXML);
}
void BuildGlazingExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index) {
    BuildExport<TMaterialEntry>(doc, ListKind::Glazing, lists.Glazing, lists.GlazingLast, index,
                                WriteGlazingXML);
}
void BuildFloorCoverExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index) {
    BuildExport<TFloorCoverEntry>(doc, ListKind::FloorCovers, lists.FloorCovers,
                                  lists.FloorCoverLast, index, WriteFloorCoverXML);
}
void BuildAbsorptionExportXML(pugi::xml_document& doc, const TMaterialLists& lists, int index) {
    BuildExport<TAbsorptionEntry>(doc, ListKind::Absorption, lists.Absorption, lists.AbsorptionLast,
                                  index, WriteAbsorptionXML);
}

void BuildExportXML(pugi::xml_document& doc, const TMaterialLists& lists, ListKind kind,
                    int index) {
    switch (kind) {
    case ListKind::Materials:
        return BuildMaterialExportXML(doc, lists, index);
    case ListKind::Profiles:
        return BuildProfileExportXML(doc, lists, index);
    case ListKind::Glazing:
        return BuildGlazingExportXML(doc, lists, index);
    case ListKind::FloorCovers:
        return BuildFloorCoverExportXML(doc, lists, index);
    case ListKind::Absorption:
        return BuildAbsorptionExportXML(doc, lists, index);
    case ListKind::Cores:
        // Cores have no export function of their own, so the template is called directly, with the
        // material writer.
        BuildExport<TMaterialEntry>(doc, ListKind::Cores, lists.Cores, lists.CoresLast, index,
                                    WriteMaterialXML);
        return;
    }
}

TListSaveResult WriteListFile(const TMaterialLists& lists, ListKind kind, const QString& path) {
    pugi::xml_document doc;
    BuildListXML(doc, lists, kind);
    return Save(doc, path);
}

TListSaveResult WriteExportFile(const TMaterialLists& lists, ListKind kind, int index,
                                const QString& path) {
    pugi::xml_document doc;
    try {
        BuildExportXML(doc, lists, kind, index);
    } catch (const XmlError& e) {
        // An XmlError from building the document returns here, before Save is called, so the file
        // at `path` is not touched.
        return {false, FileText(path) + ": " + Text(e.what())};
    }
    return Save(doc, path);
}

void SelectWorkingList(TMaterialLists& factory, TMaterialLists& user, TMaterialLists& working,
                       int& workingSource, int newSource) {
    // The working copy goes back first, while `workingSource` still names the store it came from;
    // loading the new store first would overwrite its edits. Going from 0 to 1 stores the working
    // lists in `user`, then copies `factory` over them. Choosing the same source again simply
    // stores the edits.
    if (workingSource == 0)
        user = working;
    else if (workingSource == 1)
        factory = working;
    // Set even when `newSource` is neither 0 nor 1: the working lists then stay as they are and
    // belong to no store, so the next switch copies them back nowhere.
    workingSource = newSource;
    if (newSource == 0)
        working = user;
    else if (newSource == 1)
        working = factory;
}

} // namespace sorvo
