/*
 * Builds the state the program starts with and turns project records into the texts of the input
 * fields. InitAppState sets the order: file locations and regions, then settings and units, then
 * the library lists, and last the project's start values, which draw on what came before. For five
 * kinds of list LoadXMLFiles pairs ReadKind, which gathers user and factory entries, with
 * CommitKind, which decides whether they replace the list in use; problems are gathered as
 * messages. ApplyLanguage, StartInputs and the refresh functions then carry settings and records
 * into texts and the input snapshot.
 */
#include "startup.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include "changelanguage.h"
#include "controlids.h"
#include "factorylibrary.h"
#include "framecodes.h"
#include "leaks.h"
#include "librarypickers.h"
#include "liststore.h"
#include "numeric.h"
#include "numformat.h"
#include "physicalconstants.h"
#include "platforminfo.h"
#include "porous.h"
#include "rain.h"
#include "settingskeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>

namespace sorvo {

namespace {

// Reads a setting or falls back to a default, which it can also write back so that the next start
// finds a usable value. It holds a reference to the store, which must outlive it.
class TSettingsReader {
public:
    TSettingsReader(const TSettingsStore& s, bool write) : s_(s), write_(write) {}

    bool Bool(const char* key, bool def) {
        // The test is on the optional, not on the Boolean inside it, so a stored false is returned
        // as false and not replaced by the default.
        if (auto v = s_.ReadBool(key)) return *v;
        WriteDefault(key, def);
        return def;
    }
    // An integer of the right type that `valid` takes; one it does not counts as missing.
    template <class Valid> long long Int(const char* key, long long def, Valid valid) {
        // With a range of 4 to 7 and a default of 4, a stored 9 gives 4 and, when writing is on,
        // is overwritten by it. The default itself is not put through `valid`.
        if (auto v = s_.ReadInt(key); v && valid(*v)) return *v;
        WriteDefault(key, def);
        return def;
    }
    long long Int(const char* key, long long def, long long min, long long max) {
        // Both limits belong to the range.
        return Int(key, def, [&](long long v) { return v >= min && v <= max; });
    }
    // The keys whose defaults were written, in reading order; it stays empty when writing is off.
    QStringList Written;

private:
    template <class T> void WriteDefault(const char* key, T value) {
        // With writing off the default serves this run and the store stays as it was found.
        if (!write_) return;
        // The variant keeps the type of T, a Boolean or an integer, which the typed read needs to
        // accept the value next time.
        s_.WriteValue(key, QVariant::fromValue(value));
        Written << QString::fromLatin1(key);
    }
    const TSettingsStore& s_;
    bool write_;
};

// --- Library ------------------------------------------------------------------------------

QString FileText(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Reads a factory list; one that cannot be read is moved aside and the program's own copy
// installed and read instead, with one message saying so.
template <class Read>
auto ReadFactoryList(const QString& path, ListKind kind, Read read, QStringList& messages) {
    // `read` may run twice, so it must be repeatable and open the file afresh on each call.
    auto list = read();
    if (list.Ok) {
        messages << list.Messages;
        return list;
    }
    // The messages of the failed read go along as the reason and are not added to `messages`
    // separately.
    const TReplaceResult replaced =
        ReplaceUnreadableFactoryList(path, kind, list.Messages.join(QStringLiteral("; ")));
    messages << replaced.Message;
    // Without a replacement the failed list is returned, so callers have to test Ok before using
    // the entries.
    if (!replaced.Replaced) return list;
    // The installed copy gets one attempt; if that fails too, its result goes back with Ok false.
    list = read();
    messages << list.Messages;
    return list;
}

// The entries of one kind read from its list files. `Whole` is false when a file that exists
// could not be read; `UserProblem` then holds the user list's message when that one failed.
template <class Entry> struct TKindRead {
    std::vector<Entry> Entries;
    // A file that does not exist leaves this true, so a kind with no files at all counts as read
    // in full.
    bool Whole = true;
    QString UserProblem;
};

// Reads the user list (every entry, up to the capacity) and the factory list (the entries
// offered in the selected regions, up to what is left of the capacity) of one kind. A file
// that cannot be read gives no entries and is reported by its path, the entry and the
// element; the other file of the kind is still read. Neither file is ever written here.
template <class Entry, class Reader>
TKindRead<Entry> ReadKind(const TRegionState& regions, ListKind kind, const QString& userFile,
                          const QString& factoryFile, int capacity, Reader read,
                          QStringList& messages) {
    TKindRead<Entry> out;
    if (QFileInfo::exists(userFile)) {
        // The user list is read first: its entries stand at the front of the result and take their
        // share of the capacity before the factory list. The empty filter lets entries of any
        // region through.
        auto user = read(userFile, capacity, {}, TRangeRule::RefuseFile);
        if (user.Ok) {
            messages << user.Messages;
            out.Entries = std::move(user.Entries);
        } else {
            out.Whole = false;
            // Held back instead of reported here, because CommitKind has to add whether the
            // earlier list stays in use.
            out.UserProblem = user.Messages.join(QStringLiteral("; "));
        }
    }
    if (QFileInfo::exists(factoryFile)) {
        // The entries offered in the selected regions, until the list is full.
        const int left = std::max(0, capacity - static_cast<int>(out.Entries.size()));
        // With a capacity of 100 and 30 user entries `left` is 70. A full user list makes it 0,
        // and the factory file is still read with that limit.
        auto factory = ReadFactoryList(
            factoryFile, kind,
            [&] {
                return read(
                    factoryFile, left,
                    [&regions](const Entry& e) {
                        return OfferedInSelectedRegions(regions, e.Region);
                    },
                    TRangeRule::RefuseFile);
            },
            messages);
        // A replacement has already been tried and reported by now. The user entries read above
        // stay in `out`.
        if (!factory.Ok) {
            out.Whole = false;
            return out;
        }
        if (out.Entries.empty())
            out.Entries = std::move(factory.Entries);
        else
            out.Entries.insert(out.Entries.end(), std::make_move_iterator(factory.Entries.begin()),
                               std::make_move_iterator(factory.Entries.end()));
        // The message names the capacity of the whole list, user entries included, not the part
        // that was left for the factory file.
        if (factory.MoreThanLimit)
            messages << FileText(factoryFile) + QStringLiteral(": the list takes ") +
                            IntText(capacity) +
                            QStringLiteral(" entries; the further entries offered were not loaded");
    }
    return out;
}

// Commits one kind. When every file was read, the new entries replace the list. When a file
// failed, a list that holds the entries of an earlier load (a reload during the run) stays as
// it was; at start-up, or when it held nothing, it takes the entries that could be read, so
// a damaged user list still leaves the factory entries of its kind. A failed user list is
// reported with what became of it. A list left empty holds its built-in entry alone; the
// kind's message says so unless a failed file has been reported already.
template <class Entry, class Stored, class Store>
void CommitKind(TKindRead<Entry>&& read, std::vector<Stored>& list, bool& builtIn,
                const Stored& builtInEntry, const char* noFilesMessage, Store store,
                QStringList& messages) {
    // Worked out before `builtIn` is reset below. A list that holds the built-in entry alone is
    // not empty, yet it does not count as an earlier load and may be replaced.
    const bool earlierLoad = !list.empty() && !builtIn;
    const bool keep = !read.Whole && earlierLoad;
    if (!read.UserProblem.isEmpty())
        messages << read.UserProblem + QStringLiteral("\n") +
                        (keep ? QCoreApplication::translate(
                                    "Sorvo", "The user list was left as it is; the lists loaded "
                                             "before stay in use. Open the materials editor to "
                                             "repair it.")
                              : QCoreApplication::translate(
                                    "Sorvo", "The user list was left as it is and its entries are "
                                             "not offered. Open the materials editor to repair "
                                             "it."));
    if (!keep) {
        // The old entries go only once it is settled that they are not kept. `store` turns each
        // entry read into the form the table holds.
        list.clear();
        list.reserve(read.Entries.size());
        for (Entry& e : read.Entries) list.push_back(store(e));
        builtIn = false;
    }
    // A kept list is not empty, so the built-in entry is not mixed into it. After this block the
    // list has at least one entry in every case, which lets callers take its front.
    if (list.empty()) {
        // Also reported when the files were read but offered nothing for the selected regions.
        if (read.Whole) messages << QString::fromLatin1(noFilesMessage);
        list.push_back(builtInEntry);
        builtIn = true;
    }
}

// fc*m from density and modulus; an entry without them keeps what it holds.
void RecomputeFcM(TMaterialEntry& e) {
    try {
        e.FcM = CalcFcM(e.Density, e.YoungsModulus);
    } catch (const CalcError&) {
    }
}

// Takes the entry by value, so recomputing FcM leaves the caller's entry untouched. FcM is brought
// up to date before it is copied into the layer.
TLayerRecord MaterialToLayer(TMaterialEntry entry) {
    RecomputeFcM(entry);
    TLayerRecord layer;
    EntryToLayer(layer, entry, 1);
    layer.Custom = entry.Custom;
    layer.Region = entry.Region;
    return layer;
}

// The built-in material when no list offers one.
TMaterialEntry BuiltInMaterial(const TLayerRecord& blank) {
    // Starts from the entry part of the blank layer, so a field not set below keeps the blank's
    // value.
    TMaterialEntry m = blank;
    m.Density = 1.0;
    m.eta = 0.001;
    m.thickness = 0.001;
    m.YoungsModulus = 1.0e9;
    m.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    m.Core.SkinT1 = 0.001;
    m.Core.SkinT2 = 0;
    m.Core.E = 1.4e7;
    m.Core.eta = 0.1;
    m.Core.Density = 40;
    m.Core.T = 0;
    m.OrthoRatio = 1.0;
    m.colour = 0xFFFFFF;
    // Has to come after density and modulus are set, since FcM is worked out from both.
    RecomputeFcM(m);
    return m;
}

QString LengthGeneral(const TAppSettings& s, double metres, int precision) {
    // The precision counts significant digits, not decimals: 0.01234 m at a length factor of 1000
    // and precision 3 shows as 12.3.
    return GeneralText(metres * s.Units.LengthFactor, precision, s.DecimalSeparator);
}

// The legend's names of the comparisons, references, leak and flanking curves.
void ChartSeriesNames(TChartTexts& chart) {
    // The texts are looked up at the moment of the call, so a change of language needs a new call.
    // The indices are fixed places in SeriesTitles, and titles already there are overwritten.
    chart.SeriesTitles[2] = QCoreApplication::translate("Sorvo", "Comparison", "chart series");
    chart.SeriesTitles[3] = QCoreApplication::translate("Sorvo", "reference", "chart series");
    chart.SeriesTitles[4] = QCoreApplication::translate("Sorvo", "ref 2", "chart series");
    chart.SeriesTitles[6] = QCoreApplication::translate("Sorvo", "Comparison2", "chart series");
    chart.SeriesTitles[7] = QCoreApplication::translate("Sorvo", "Leak TL", "chart series");
    chart.SeriesTitles[17] = QCoreApplication::translate("Sorvo", "Flanking Limit", "chart series");
}

} // namespace

QStringList ReadStartupSettings(const TSettingsStore& settings, TAppState& state,
                                bool writeMissing) {
    // Several settings have a second home in the results or the project. Both are set together
    // below so that they agree from the start.
    TSettingsReader r(settings, writeMissing);
    TAppSettings& a = state.Settings;
    a.Criteria = r.Bool(keys::Criteria, false);
    state.Results.Rating.RatingKind = a.Criteria ? RatingSTC : RatingRw;
    // Only the four rain ratings exist: anything else rates as an A-weighted level.
    a.NoiseCriteria = static_cast<std::uint8_t>(r.Int(keys::NoiseCriteria, 4, 4, 7));
    // The valid values are 0, 2 and 3, not a plain range: a stored 1 counts as missing and gives
    // 3.
    const long long rainType = r.Int(keys::RainLevelType, 3, TSettingsStore::IsStoredRainLevelType);
    a.RainLevelType = static_cast<std::uint8_t>(rainType);
    state.Project.RainParameters.RainOutPut = a.RainLevelType;
    a.DoubleGlazing = r.Bool(keys::DoubleGlazing, true);
    a.ShowFlanking = r.Bool(keys::ShowFlanking, true);
    a.SewellCorrection = r.Bool(keys::SewellCorrection, true);
    state.Project.PartitionDimensions.SewellsCorrection = a.SewellCorrection;
    // A stored value outside its range counts as missing: its default is used and written.
    a.BackgroundColour = static_cast<TColour>(r.Int(keys::BackgroundColour, 8421440, 0, 0xFFFFFF));
    a.UnitsOfMeasurement = static_cast<std::uint8_t>(r.Int(keys::UnitsOfMeasurement, 0, 0, 1));
    // The upper limit keeps the index within the languages that exist, whatever number was stored.
    a.LanguageIndex = static_cast<int>(r.Int(keys::Language, 0, 0, LanguageCount - 1));
    a.UseCustomLogo = r.Bool(keys::UseCustomLogo, false);
    for (size_t n = 0; n < keys::RecentFiles.size(); ++n) {
        // A missing recent file leaves its slot alone and gets no default written, unlike the
        // settings above.
        if (auto file = settings.ReadString(keys::RecentFiles[n])) a.RecentFiles[n] = *file;
    }
    return r.Written;
}

TWindowLayout WindowLayoutForScreen(QSize screen) {
    TWindowLayout l;
    // A height of 768 or less leaves the layout's height unset. A screen of 800 gives 770, one of
    // 1080 would give 1050 and is held at 840.
    if (screen.height() > 768) {
        l.SetHeight = true;
        l.Height = std::min(screen.height() - 30, 840);
    }
    // A screen 1280 wide gives a width of 1280, a panel of 1272 and a picture of 1257. At 1920 the
    // width stops at 1307 and the picture at 1260, since 1299 - 15 = 1284 is over its limit.
    if (screen.width() > 1032) {
        l.SetWidth = true;
        l.Width = std::min(screen.width(), 1307);
        const int panel = l.Width - 8;
        l.PictureWidth = std::min(panel - 15, 1260);
    }
    return l;
}

void LoadXMLFiles(const TFileLocations& f, const TRegionState& regions, TWorkingLists& L,
                  QStringList& messages, const std::function<void(double)>& progress) {
    TWorkingLists::TBuiltIn& builtIn = L.BuiltIn;
    const TTemplateEntries& templates = DefaultEntries();
    // Must equal the number of step() calls below, or the progress does not end at 1.
    constexpr int kKinds = 6;
    int done = 0;
    // Reports the finished share after each kind, 1/6 after the materials and 1 after the cores.
    // The cast keeps the division from being done in integers, and an empty `progress` is allowed.
    auto step = [&] {
        ++done;
        if (progress) progress(static_cast<double>(done) / kKinds);
    };
    auto asMaterial = [](TMaterialEntry& e) { return MaterialToLayer(e); };
    // The glazing table takes entries, not layers, so FcM is refreshed in place and the entry
    // itself is stored.
    auto asGlazing = [](TMaterialEntry& e) {
        RecomputeFcM(e);
        return e;
    };
    auto asRead = [](auto& e) { return e; };

    // ReadKind runs as an argument, before CommitKind starts, so its messages come first. The
    // built-in material is made from BlankLayer, which UseFirstLibraryEntries may since have
    // replaced with the first library material.
    CommitKind(ReadKind<TMaterialEntry>(regions, ListKind::Materials, f.UserMaterialsFile,
                                        f.LibraryMaterialsFile, kMaterialsTableCapacity,
                                        &ReadMaterialsListFile, messages),
               L.MaterialsTable, builtIn.Materials, MaterialToLayer(BuiltInMaterial(L.BlankLayer)),
               "No Insulation files have been found", asMaterial, messages);
    step();
    CommitKind(ReadKind<TProfileEntry>(regions, ListKind::Profiles, f.UserProfileFile,
                                       f.LibraryProfileFile, kProfilesTableCapacity,
                                       &ReadProfilesListFile, messages),
               L.ProfilesTable, builtIn.Profiles, templates.ProfileTemplate,
               "No Profile files have been found", asRead, messages);
    step();
    CommitKind(ReadKind<TMaterialEntry>(regions, ListKind::Glazing, f.UserGlazingFile,
                                        f.LibraryGlazingFile, kGlazingTableCapacity,
                                        &ReadGlazingListFile, messages),
               L.GlazingTable, builtIn.Glazing, BuiltInMaterial(L.BlankLayer),
               "No Glazing files have been found", asGlazing, messages);
    step();
    CommitKind(ReadKind<TFloorCoverEntry>(regions, ListKind::FloorCovers, f.UserFlooringFile,
                                          f.LibraryFlooringFile, kFloorCoveringsCapacity,
                                          &ReadFloorCoverListFile, messages),
               L.FloorCoverings, builtIn.FloorCoverings, templates.FloorCoverTemplate,
               "No Flooring files have been found", asRead, messages);
    step();
    // The template is copied and three of its values replaced, so the shared template stays
    // unchanged.
    TAbsorptionEntry builtInAbsorber = templates.AbsorptionTemplate;
    builtInAbsorber.Thickness = 0.001;
    builtInAbsorber.FlowResistivity = 1.0;
    builtInAbsorber.Density = 1.0;
    CommitKind(ReadKind<TAbsorptionEntry>(regions, ListKind::Absorption, f.UserAbsorptionFile,
                                          f.LibraryAbsorptionFile, kAbsorptionTableCapacity,
                                          &ReadAbsorptionListFile, messages),
               L.AbsorptionTable, builtIn.Absorbers, builtInAbsorber,
               "No Absorption files have been found", asRead, messages);
    step();

    // The cores: the shared list alone, every entry; an empty list is no fault.
    if (QFileInfo::exists(f.LibraryCoresFile)) {
        auto cores = ReadFactoryList(
            f.LibraryCoresFile, ListKind::Cores,
            [&] { return ReadCoresListFile(f.LibraryCoresFile, kCoresTableCapacity); }, messages);
        // A cores file that fails even after the replacement leaves the table of the earlier load
        // in place; a missing file empties it.
        if (cores.Ok) {
            L.CoresTable.clear();
            for (TMaterialEntry& e : cores.Entries) L.CoresTable.push_back(MaterialToLayer(e));
        }
    } else {
        L.CoresTable.clear();
    }
    step();
    // Raised once per call, even when some files failed, so a changed number means the lists were
    // loaded again and not that their content differs.
    ++L.Generation;
}

void UseFirstLibraryEntries(TWorkingLists& L, TProjectData& project, TEngineContext& engine) {
    auto& layers = project.LayerRecords;
    if (!L.MaterialsTable.empty()) {
        // The panel linings up to Panel3Outer start as one sheet each of the first material. The
        // count is set after the copy, which would overwrite it.
        for (int k = 0; k <= Panel3Outer; ++k) {
            TLayerRecord& layer = layers[static_cast<size_t>(k)];
            layer = L.MaterialsTable.front();
            layer.NumberOfLinings = 1;
        }
        // The blank layer takes the first material's data but a sheet count of zero, so it adds no
        // sheets while its other fields hold usable values.
        L.BlankLayer = L.MaterialsTable.front();
        L.BlankLayer.NumberOfLinings = 0;
    }
    if (!L.GlazingTable.empty())
        for (int k = GlazingPane1; k <= GlazingPane3; ++k)
            EntryToLayer(layers[static_cast<size_t>(k)], L.GlazingTable.front(), 1);
    auto& cav = project.CavityRecords;
    auto& porous = engine.Porous.PorousMaterials;
    if (!L.AbsorptionTable.empty()) {
        const TAbsorptionEntry& first = L.AbsorptionTable.front();
        // The first four cavities get the named fields of the absorber; what is not copied here,
        // such as the density, stays as it was.
        for (size_t k = 0; k < 4; ++k) {
            TAbsorptionEntry& a = cav[k].Absorber;
            a.Description = first.Description;
            a.Thickness = first.Thickness;
            a.FlowResistivity = first.FlowResistivity;
            a.colour = first.colour;
            a.Installed = true;
            // Comes after the fields are set, since the porous material is made from them.
            SetPorousMaterialFromAbsorber(porous[k], a);
        }
        // The facing takes the first absorber its picker offers (no empty cavity).
        const TAbsorptionEntry& firstFacing =
            L.AbsorptionTable[static_cast<size_t>(FirstFacingSlot(L))];
        // The facing takes the density as well, which the cavities above do not. Its porous
        // material is set later, by InitStartValues.
        TAbsorptionEntry& facing = project.FacingRecord.Absorber;
        facing.Description = firstFacing.Description;
        facing.Density = firstFacing.Density;
        facing.FlowResistivity = firstFacing.FlowResistivity;
        facing.Thickness = firstFacing.Thickness;
        facing.colour = firstFacing.colour;
    }
    // The two glazing gaps get a placeholder marked as not installed, whether or not the library
    // offers an absorber.
    for (size_t k = 4; k < 6; ++k) {
        TAbsorptionEntry& a = cav[k].Absorber;
        a.Description = "empty";
        a.Thickness = 0.025;
        a.FlowResistivity = 100;
        a.colour = 0;
        a.Installed = false;
        SetPorousMaterialFromAbsorber(porous[k], a);
    }
    if (!L.FloorCoverings.empty()) {
        const TFloorCoverEntry& first = L.FloorCoverings.front();
        TFloorCoverEntry& cover = project.FloorCovering;
        cover.Description = first.Description;
        cover.Thickness = first.Thickness;
        cover.UnderLayThickness = first.UnderLayThickness;
        cover.ImpactSoundReduction = first.ImpactSoundReduction;
    }
}

void InitStartValues(const TAppSettings& settings, TWorkingLists& lists, TProjectData& p,
                     TCalcOutput& output) {
    TPartitionRecord& d = p.PartitionDimensions;
    d.Height = 2.7;
    d.Length = 4.0;
    d.EdgeDamping = true;
    d.FloorWidth = 2.4;
    d.FloorLength = 2.4;
    // Both joists start as the same timber joist (the second one carries the triple floor).
    for (TJoist& j : p.Joists) {
        j.Density = 490;
        j.Modulus = 4.95e9;
        j.Eta = 0.035;
        j.Spacing = 0.45;
        // Reads the floor length set above, so the dimensions have to come before the joists.
        j.Span = d.FloorLength;
        j.Width = 0.05;
        j.Depth = 0.25;
        j.Beam = BeamTimber;
        j.LinkToAirgap = true;
    }
    InitSimpleRoom(p.ReceivingRoom, 0.5, 50);

    // The cavities: their defaults with the unit system's depths, the first library absorber
    // in the four construction cavities, an empty gap in the two glazing gaps.
    auto& cav = p.CavityRecords;
    // Comes before the depths and the library absorbers, which replace part of these defaults.
    for (TCavityRecord& c : cav) InitCavityRecord(c);
    const TUnitDefaults def = UnitDefaults(settings.Units.System);
    for (size_t k = 0; k < 4; ++k) cav[k].D = def.CavityDepth;
    cav[4].D = def.GlazingGap1;
    cav[5].D = def.GlazingGap2;
    UseFirstLibraryEntries(lists, p, output.Engine);
    // UseFirstLibraryEntries marked the absorber as installed. In the first cavity that now
    // depends on its flow resistivity being above the limit; the next three keep the mark.
    cav[0].Absorber.Installed = cav[0].Absorber.FlowResistivity > kInstalledAbsorberFlowResistivity;
    SetPorousMaterialFromAbsorber(output.Engine.Porous.FacingPorousMaterial,
                                  p.FacingRecord.Absorber);

    TCalcRecords& c = output.Calc;
    // Panel k is made of layers 2k and 2k + 1, so panel 2 takes layers 4 and 5. The layers must
    // hold their library entries by now.
    for (size_t k = 0; k < 3; ++k)
        MakePanelRecord(c.PanelRecords[k], p.LayerRecords[2 * k], p.LayerRecords[2 * k + 1]);
    // Needs the panel records made just above. Each double panel starts from the same two panels
    // and the first cavity.
    for (auto& dp : c.DoublePanels)
        MakeDoublePanel(dp, c.PanelRecords[0], c.PanelRecords[1], cav[0]);

    ClearShownBands(p.ReferenceSpectrum1);
    ClearShownBands(p.ReferenceSpectrum2);
    ClearShownBands(output.Results.ComparisonSpectrum1);
    ClearShownBands(output.Results.ComparisonSpectrum2);

    // LoadXMLFiles leaves at least a built-in absorber in the table; the empty entry serves lists
    // that were not loaded.
    const TAbsorptionEntry firstAbsorber =
        lists.AbsorptionTable.empty() ? TAbsorptionEntry{} : lists.AbsorptionTable.front();
    InitLeakageParameters(p.LeakInputs, 0.05, 0.0001, 4.7, 0.05, 0.0001, firstAbsorber);

    InitRainParameters(p.RainParameters);
    p.RainParameters.TypeOfRain = RainNatural;
    p.RainParameters.RainAreaKind = 0;
    // Replaces the area InitRainParameters left with the floor's own: 2.4 x 2.4 = 5.76 square
    // metres.
    p.RainParameters.RainArea = d.FloorLength * d.FloorWidth;
}

void InitAppState(TAppState& s, const TSettingsStore& settings, const TPlatformInfo& platform,
                  const TStartOptions& options, QStringList& messages,
                  QStringList* libraryMessages) {
    TAppSettings& a = s.Settings;
    a.ShowAuralisationButtons = true;
    a.Flags.ExpertMode = false;
    const QString user =
        options.UserName.isEmpty() ? QString::fromLatin1(kUnknownUserName) : options.UserName;
    s.Project.ProjectJobInfo.Initials = user.toStdString();
    a.UserInitials = user;
    // The defaults come first, because stored paths replace them one by one and a path that is not
    // stored keeps its default.
    InitFileLocations(s.Files);
    settings.ReadFileLocations(s.Files);
    const bool writeBack = options.WriteMissingSettings;
    InitRegions(
        platform,
        [&settings, writeBack](TRegionState& r) { return settings.ReadRegionChoice(r, writeBack); },
        s.Regions);
    // FirstRun is looked at after InitRegions has dealt with the stored choice. The change is made
    // in the state alone and is not written to the settings here.
    if (options.AllRegionsOnFirstRun && s.Regions.FirstRun) s.Regions.RegionAll = true;
    a.DecimalSeparator = options.DecimalSeparator;
    a.ISOcorrectionsFreqRange = 0;
    a.CiRange = 0;
    // Has to run before the rating names, the unit system and the start values below, which depend
    // on what it reads.
    ReadStartupSettings(settings, s, options.WriteMissingSettings);
    // Said once, at the start: every later write of the run would be lost as silently.
    if (options.WriteMissingSettings)
        if (const QString why = settings.WriteProblem(); !why.isEmpty())
            messages << QCoreApplication::translate(
                            "Sorvo", "The settings cannot be saved: %1. What you change in them "
                                     "during this run (the units, the language, the recent "
                                     "files) is lost when Sorvo closes.")
                            .arg(why);

    TChartTexts& chart = s.Results.Chart;
    const char* titles[] = {"Transmission Loss  ", "Rw", "", "", "", "Ln"};
    for (size_t k = 0; k < std::size(titles); ++k)
        chart.SeriesTitles[k] = QString::fromLatin1(titles[k]);
    // Comes after the loop, whose empty titles 2, 3 and 4 it fills. Title 5 keeps the "Ln" from
    // the array, and title 1 is set again below.
    ChartSeriesNames(chart);
    chart.SeriesTitles[11] = QStringLiteral("Sigma");
    chart.SeriesTitles[12] = QStringLiteral("Zb");
    chart.SeriesTitles[13] = QStringLiteral("Z2");
    chart.SeriesTitles[14] = QStringLiteral("Rdelta");
    chart.SeriesTitles[15] = QStringLiteral("Zb&Z2");
    chart.SeriesTitles[16] = QStringLiteral("Rangle");
    s.Results.Rating.RatingName = a.Criteria ? QStringLiteral("STC") : QStringLiteral("Rw");
    chart.SeriesTitles[1] = a.Criteria ? QStringLiteral("    STC") : QStringLiteral("     Rw");

    // Must come before InitStartValues, which picks the cavity depths by the unit system.
    a.Units = SetUnitSystem(a.UnitsOfMeasurement, a.Units);
    if (s.Regions.CurrentRegion == CountrySetting::Sweden) a.ISOcorrectionsFreqRange = 2;

    s.Results.RainSeed = options.RainSeed;
    // Installed before the lists are loaded, so the same start already reads the new files.
    if (options.InstallFactoryLibrary) messages << InstallFactoryLibrary(s.Files).Messages;
    // A caller that passes `libraryMessages` gets the reports of the lists apart from the others;
    // the installation's own messages go to `messages` either way.
    LoadXMLFiles(s.Files, s.Regions, s.Lists,
                 libraryMessages != nullptr ? *libraryMessages : messages);
    InitStartValues(s.Settings, s.Lists, s.Project, s.Output);
}

void ApplyLanguage(TSession& s, const TProjectData& project, TCalcResults& results) {
    TLanguageInputs in;
    in.Criteria = s.Settings.Criteria;
    in.RainOutPut = project.RainParameters.RainOutPut;
    in.Units = s.Settings.Units;
    ChangeLanguage(s.Settings.LanguageIndex, in, s.Texts, s.ReportTexts, s.Language);
    // The outdoor total is labelled by the noise criterion in force, not always as dBA.
    switch (s.Settings.NoiseCriteria) {
    case RatingNC:
        s.Texts.Shared->TxtOverallDBA = QStringLiteral("NC");
        break;
    case RatingPNC:
        s.Texts.Shared->TxtOverallDBA = QStringLiteral("PNC");
        break;
    case RatingNR:
        s.Texts.Shared->TxtOverallDBA = QStringLiteral("NR");
        break;
    default:
        break;
    }
    FillRegionNames(s.Texts, s.Regions.RegionNames);
    results.Chart.LeftAxisTitle = s.Texts.Calculation->TxtTransmissionLossDB;
    results.Chart.BottomAxisTitle = s.Texts.Shared->TxtFrequencyHz;
    results.Chart.SeriesTitles[0] = s.Texts.Calculation->TxtTransmissionLossDB;
    // A comparison on the chart keeps the caption it was frozen under (the user's own, or
    // the default of its language then) and the rating it had.
    TChartTexts& chart = results.Chart;
    // Copied as values before ChartSeriesNames overwrites both titles. A comparison that is not in
    // the legend takes the caption of the new language.
    const std::array<QString, 2> frozen = {chart.SeriesTitles[2], chart.SeriesTitles[6]};
    ChartSeriesNames(chart);
    if (chart.InLegend[2]) chart.SeriesTitles[2] = frozen[0];
    if (chart.InLegend[6]) chart.SeriesTitles[6] = frozen[1];
}

bool IsEmptyLiningSlot(const TLayerRecord& layer) {
    // Both conditions are needed: a slot with no sheets that still names a material is not empty
    // and gets its thickness shown.
    return layer.NumberOfLinings <= 0 && layer.Name.empty();
}

void ShowLiningThickness(const TAppSettings& s, const TLayerRecord& layer, size_t k, int digits,
                         TMainInputs& in) {
    const double metres = LayerThickness(layer);
    // An empty slot shows a blank field instead of a thickness, but the record's value is handed
    // over with it all the same.
    WriteFieldFromRecord(in, ControlName(LayerThicknessField(static_cast<int>(k))),
                         IsEmptyLiningSlot(layer) ? QString() : LengthGeneral(s, metres, digits),
                         metres);
}

void RefreshDimensionEdits(const TAppSettings& s, const TProjectData& project, TMainInputs& in) {
    const auto& layers = project.LayerRecords;
    const auto& cav = project.CavityRecords;
    // Each field shows its record rounded and stands for the record's own value.
    auto show = [&](TControl field, double metres, int digits) {
        WriteFieldFromRecord(in, ControlName(field), LengthGeneral(s, metres, digits), metres);
    };
    // The loop runs over the thickness fields, so there must be at least as many layer records.
    // Field k belongs to layer k.
    for (size_t k = 0; k < in.EdThickness.size(); ++k) ShowLiningThickness(s, layers[k], k, 3, in);
    // Field numbers and cavity indices do not run in step: the cavity fields 2 and 3 take the
    // glazing gaps 4 and 5, the frame fields 1 and 2 the cavities 0 and 1.
    show(TControl::EdCavity2Airgap, cav[4].D, 4);
    show(TControl::EdCavity3Airgap, cav[5].D, 4);
    show(TControl::EdFrame1Airgap, cav[0].D, 4);
    show(TControl::EdFrame2Airgap, cav[1].D, 4);
    show(TControl::EdAbsorptionThickness0, cav[0].Absorber.Thickness, 3);
    show(TControl::EdAbsorptionThickness1, cav[1].Absorber.Thickness, 3);
    show(TControl::EdStudToStud, cav[0].StudSpacing, 4);
    show(TControl::EdStudToStud2, cav[1].StudSpacing, 4);
}

void SetLeakData(const TAppSettings& settings, const TProjectData& project, TMainInputs& in) {
    const TLeakageParameters& leak = project.LeakInputs;
    // The leak records hold metres. At a factor of 1000 a length of 2.5 m is shown as 2500, with
    // fewer decimals for the length than for radius and height.
    const double lf = settings.Units.LengthFactor;
    const char sep = settings.DecimalSeparator;
    in.apertureradiusedit = FaithfulFixedText(leak.radius * lf, 3, sep, 5);
    in.aperturedepthedit = FaithfulFixedText(leak.aperturedepth * lf, 2, sep, 5);
    in.LeLeakDepth = FaithfulFixedText(leak.slitdepth * lf, 2, sep, 5);
    in.LeLeakHeight = FaithfulFixedText(leak.height * lf, 3, sep, 5);
    in.LeLeakLength = FaithfulFixedText(leak.length * lf, 1, sep, 5);
    // Another leak type leaves the page as it is, since the page control has a page for these two.
    if (leak.LeakType == LeakAperture || leak.LeakType == LeakSlit)
        in.Leakpagecontrol = leak.LeakType;
    // The fills keep what the project holds: each kind's seals are its own, and the copies
    // mass1, mass2 and LeakSealed are only what the last confirmed dialog left. (A file
    // without fills gives both the leak's one seal as it is read.)
}

void SetRainFallParameters(const TAppSettings& settings, TUiTexts& texts,
                           const TProjectData& project, TEngineContext& engine, TMainInputs& in) {
    const TRainParameters& rain = project.RainParameters;
    const TUnitSystem& u = settings.Units;
    // An intensity outside the list leaves the selected button as it was.
    if (rain.ISORainIntensity >= 0 && rain.ISORainIntensity < kISORainIntensityCount)
        in.ISORainRateRadioGroup = rain.ISORainIntensity;
    in.RainRateEdit =
        FixedText(rain.RainfallRate * u.RainRateFactor, 1, settings.DecimalSeparator, 14);
    // The title is a copy of a text in the current language, so this has to run again after the
    // language changes. An output other than 0 to 3 keeps the title already there.
    switch (rain.RainOutPut) {
    case 0:
        texts.Calculation->TxtRainLevelTitle = texts.Calculation->TxtSoundIntensityLevelDB;
        break;
    case 1:
        texts.Calculation->TxtRainLevelTitle = texts.Calculation->TxtSoundPowerLevelInputDB;
        break;
    case 2:
        texts.Calculation->TxtRainLevelTitle = texts.Calculation->TxtSoundPowerLevelOutputDB;
        break;
    case 3:
        texts.Calculation->TxtRainLevelTitle = texts.Calculation->TxtSoundPressureLevelLprevDB;
        break;
    default:
        break;
    }
    // The rain model takes the rate times the unit's factor, the product the field shows rounded
    // to one decimal. It has to be set again when the rate or the units change.
    engine.FloorRoof.NaturalRainState.RainfallRate = rain.RainfallRate * u.RainRateFactor;
    SetISORainIntensity(engine.FloorRoof.ISORainState, rain.ISORainIntensity);
}

TMainInputs StartInputs(const TAppSettings& settings, TUiTexts& texts, const TProjectData& project,
                        TCalcOutput& output) {
    TMainInputs in;
    const TUnitSystem& u = settings.Units;
    const char sep = settings.DecimalSeparator;
    const auto& cav = project.CavityRecords;
    // Fills the dimension fields from the records first; the table below then overwrites six of
    // them with start values, so this order matters.
    RefreshDimensionEdits(settings, project, in);
    const TUnitDefaults def = UnitDefaults(u.System);
    const struct {
        TControl Field;
        double Metres;
        int Digits;
    } starts[] = {
        {TControl::EdFrame1Airgap, cav[1].D, 4},
        {TControl::EdFrame2Airgap, cav[2].D, 4},
        {TControl::EdStudToStud, def.DefaultStudSpacing, 4},
        {TControl::EdStudToStud2, def.DefaultStudSpacing, 4},
        {TControl::EdAbsorptionThickness0, 0.075, 3},
        {TControl::EdAbsorptionThickness1, 0.075, 3},
    };
    // The exact length goes along with its text: 0.075 m at a factor of 1000 shows as 75.
    for (const auto& f : starts)
        WriteFieldFromRecord(in, ControlName(f.Field), LengthGeneral(settings, f.Metres, f.Digits),
                             f.Metres);
    in.LeResistance = FixedText(cav[0].Resistance, 0, sep);
    in.LeResistance2 = FixedText(cav[1].Resistance, 0, sep);
    SetLeakData(settings, project, in);
    // Shown without decimals, so the 0.25 m of the start joist becomes 250 at a factor of 1000.
    in.EdFloorJoistDepth = LengthFixedText(project.Joists[0].Depth * u.LengthFactor, 0, sep);
    in.EdFloorJoistDepth2 = LengthFixedText(project.Joists[1].Depth * u.LengthFactor, 0, sep);
    // Sets more than the inputs: the rain title in `texts` and the rain models in `output.Engine`
    // are brought up to date too.
    SetRainFallParameters(settings, texts, project, output.Engine, in);
    in.CheckBoxLinktoAirGap = project.Joists[0].LinkToAirgap;
    in.CbLinkToAirgap2 = project.Joists[1].LinkToAirgap;
    in.RgFrameTypeItems = WallFrameCaptions();
    in.RgFrame2TypeItems = WallFrameCaptions();
    in.SeIncidentAngle = 45;
    // The rating kind was set from the Criteria setting: STC selects the second button, anything
    // else the first.
    in.RgEvaluationStandard = output.Results.Rating.RatingKind == RatingSTC ? 1 : 0;
    in.CbFlankingLimit = settings.ShowFlanking;
    for (size_t b = 0; b < in.RefColumn1.size(); ++b) {
        // The table's first row is band 4 of the spectrum, so row b shows band b + 4 and the
        // spectrum needs at least four bands more than the column has rows.
        in.RefColumn1[b] = ReferenceCellText(project.ReferenceSpectrum1[b + 4], 15, sep);
        in.RefColumn2[b] = ReferenceCellText(project.ReferenceSpectrum2[b + 4], 15, sep);
    }
    return in;
}

} // namespace sorvo
