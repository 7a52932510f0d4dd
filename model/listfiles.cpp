#include "listfiles.h"

#include "bands.h"
#include "boundedtext.h"
#include "fieldtable.h"
#include "numeric.h"
#include "numtext.h"
#include "ranges.h"
#include "records.h"
#include "regions.h"
#include "xmllib.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace sorvo {

namespace {

constexpr std::array<std::string_view, 6> kMatTypeNames = {
    "Isotropic", "Orthotropic", "ElasticCore", "InElasticCore", "Trapezoidal", "Corrugated"};
constexpr std::array<std::string_view, 3> kBaseFloorNames = {"HeavyWeight", "LightWeight", "All"};

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <std::size_t N>
std::uint8_t ParseName(const std::array<std::string_view, N>& names, std::string_view text) {
    text = TrimBlanks(text);
    for (std::size_t i = 0; i < N; ++i)
        if (EqualsNoCase(names[i], text)) return static_cast<std::uint8_t>(i);
    return kUnknownEnum;
}

const std::array<std::string, kBandCount>& BandNames() {
    static const std::array<std::string, kBandCount> names = [] {
        std::array<std::string, kBandCount> n;
        for (int i = 0; i < kBandCount; ++i) n[i] = "Hz" + FormatListReal(BandCentres[i]);
        return n;
    }();
    return names;
}

// fc*m of an entry. A modulus that leaves it undefined (zero or negative) gives 0 rather than
// refusing the whole list: the entry then fails in the calculation that uses it.
double FcMOrZero(double density, double E) {
    try {
        return CalcFcM(density, E);
    } catch (const CalcError&) {
        return 0.0;
    }
}

// Reads the values of one entry element by path ("SideA/Density"), naming the element in
// conversion errors. The children of the entry and of each group it holds are indexed by
// name in one pass over them, so a field costs one lookup however many children there are:
// the first child of a name wins, as with ChildElementPath. The indexes of one thread's
// readers share one set of buffers, so reading an entry allocates nothing once the first
// entries have been read.
class EntryReader {
public:
    explicit EntryReader(pugi::xml_node entry)
        : tables_(SharedTables().Busy ? own_ : SharedTables()) {
        tables_.Busy = true;
        tables_.Children.clear();
        tables_.Slots.clear();
        tables_.Groups.clear();
        List(entry);
    }
    ~EntryReader() { tables_.Busy = false; }
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;

    // The value of the element at `path`; a conversion error names the element.
    template <class F> auto Convert(std::string_view path, F parse) const {
        return ConvertNode(Find(path), parse, path);
    }

    std::string Text(std::string_view path) const {
        std::string scratch;
        return std::string(TextOf(Find(path), scratch));
    }
    bool Has(std::string_view path) const { return static_cast<bool>(Find(path)); }

    double Real(std::string_view path) const { return Convert(path, ParseListReal); }
    int Integer(std::string_view path) const { return Convert(path, ParseListInteger); }
    bool Boolean(std::string_view path) const { return Convert(path, ParseListBoolean); }

    // A texture is a hatch style: one outside 0..7 keeps `fallback`.
    std::int32_t Texture(std::string_view path, std::int32_t fallback) const {
        const int t = Integer(path);
        return t >= 0 && t < kTextureCount ? t : fallback;
    }

    // A protection level outside 0..2 keeps `fallback`.
    std::uint8_t Security(std::string_view path, std::uint8_t fallback) const {
        const int s = Integer(path);
        return s >= SecurityOpen && s <= SecurityProtected ? static_cast<std::uint8_t>(s)
                                                           : fallback;
    }

    void Region(std::string_view path, bool& custom, bool& allRegions, RegionFlags& flags) const {
        const pugi::xml_node region = Find(path);
        const std::size_t group = region ? GroupOf(region) : kNoGroup;
        auto child = [&](std::string_view name) {
            return group == kNoGroup ? pugi::xml_node{} : Child(group, name);
        };
        custom = ConvertNode(child("Custom"), ParseListBoolean, path, "Custom");
        allRegions = ConvertNode(child("AllRegions"), ParseListBoolean, path, "AllRegions");
        for (int r = 0; r < kRegionCount; ++r) {
            const std::string_view name = RegionElementName(r);
            std::string scratch;
            const std::string_view text = TextOf(child(name), scratch);
            // An absent or empty flag keeps the fresh record's value (false).
            if (text.empty()) continue;
            try {
                flags[r] = ParseListBoolean(text);
            } catch (const ConvertError& e) {
                NameInError(e, path, name);
            }
        }
    }

    // The values per band of the measurement block at `path` ("Measurement/Data/Hz20" ..).
    void Bands(std::string_view path, spectrum& bands) const {
        const pugi::xml_node block = Find(path);
        const pugi::xml_node data = block ? Child(GroupOf(block), "Data") : pugi::xml_node{};
        const std::size_t group = data ? GroupOf(data) : kNoGroup;
        for (int i = 0; i < kBandCount; ++i) {
            const std::string_view name = BandElementName(i);
            const pugi::xml_node node = group == kNoGroup ? pugi::xml_node{} : Child(group, name);
            std::string scratch;
            const std::string_view text = TextOf(node, scratch);
            try {
                bands[static_cast<std::size_t>(i)] = ParseListReal(text);
            } catch (const ConvertError& e) {
                NameInError(e, path, "Data/" + std::string(name));
            }
        }
    }

private:
    static constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);

    struct TChild {
        std::string_view Name; // local name
        pugi::xml_node Node;
    };
    // The child elements of one element in document order (Children[First ..]), and an
    // open-addressing table over the first child of each name (Slots[SlotFirst ..], position
    // + 1; 0 is an empty slot).
    struct TGroup {
        pugi::xml_node Element;
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
        std::uint32_t SlotFirst = 0;
        std::uint32_t SlotMask = 0;
    };
    struct TTables {
        std::vector<TChild> Children;
        std::vector<std::uint32_t> Slots;
        std::vector<TGroup> Groups; // [0] the entry, then its groups as first asked for
        bool Busy = false;
    };

    static TTables& SharedTables() {
        thread_local TTables tables;
        return tables;
    }

    template <class F>
    static auto ConvertNode(pugi::xml_node node, F parse, std::string_view path,
                            std::string_view child = {}) -> decltype(parse(std::string_view{})) {
        std::string scratch;
        const std::string_view text = TextOf(node, scratch);
        try {
            return parse(text);
        } catch (const ConvertError& e) {
            NameInError(e, path, child);
        }
    }

    // The error with the element's path after it: "path" or "path/child".
    [[noreturn]] static void NameInError(const ConvertError& e, std::string_view path,
                                         std::string_view child = {}) {
        std::string where(path);
        if (!child.empty()) where += "/" + std::string(child);
        throw ConvertError(std::string(e.what()) + " (" + where + ")");
    }

    // Length and the outer letters tell the names of one group apart well enough, and cost
    // far less than hashing every character.
    static std::size_t HashOf(std::string_view name) {
        if (name.empty()) return 0;
        const auto front = static_cast<unsigned char>(name.front());
        const auto back = static_cast<unsigned char>(name.back());
        return name.size() * 7u + front * 3u + back;
    }

    // Indexes the children of `element` as a new group; its position.
    std::size_t List(pugi::xml_node element) const {
        std::vector<TChild>& children = tables_.Children;
        TGroup g;
        g.Element = element;
        g.First = static_cast<std::uint32_t>(children.size());
        for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) children.push_back({LocalName(c), c});
        g.Count = static_cast<std::uint32_t>(children.size()) - g.First;
        std::size_t size = 16;
        while (size < 2 * std::size_t{g.Count}) size *= 2;
        g.SlotFirst = static_cast<std::uint32_t>(tables_.Slots.size());
        g.SlotMask = static_cast<std::uint32_t>(size - 1);
        tables_.Slots.resize(tables_.Slots.size() + size, 0);
        std::uint32_t* table = tables_.Slots.data() + g.SlotFirst;
        const TChild* mine = children.data() + g.First;
        for (std::uint32_t i = 0; i < g.Count; ++i) {
            const std::string_view name = mine[i].Name;
            std::size_t h = HashOf(name) & g.SlotMask;
            while (table[h] != 0 && mine[table[h] - 1].Name != name) h = (h + 1) & g.SlotMask;
            if (table[h] == 0) table[h] = i + 1;
        }
        tables_.Groups.push_back(g);
        return tables_.Groups.size() - 1;
    }

    pugi::xml_node Child(std::size_t group, std::string_view name) const {
        const TGroup& g = tables_.Groups[group];
        const std::uint32_t* table = tables_.Slots.data() + g.SlotFirst;
        const TChild* mine = tables_.Children.data() + g.First;
        for (std::size_t h = HashOf(name) & g.SlotMask; table[h] != 0; h = (h + 1) & g.SlotMask) {
            const TChild& c = mine[table[h] - 1];
            if (c.Name == name) return c.Node;
        }
        return {};
    }

    // The element at `path`, or a null node.
    pugi::xml_node Find(std::string_view path) const {
        std::size_t group = 0;
        for (;;) {
            const auto slash = path.find('/');
            const pugi::xml_node node = Child(group, path.substr(0, slash));
            if (slash == std::string_view::npos || !node) return node;
            path.remove_prefix(slash + 1);
            group = GroupOf(node);
        }
    }

    std::size_t GroupOf(pugi::xml_node element) const {
        for (std::size_t i = 1; i < tables_.Groups.size(); ++i)
            if (tables_.Groups[i].Element == element) return i;
        return List(element);
    }

    // The text of an element: its one text as it stands, or ElementText's join. A text that
    // the parser kept in the element itself (the list file stream does so) comes first.
    static std::string_view TextOf(pugi::xml_node element, std::string& scratch) {
        const pugi::xml_node first = element.first_child();
        if (!first) return element.value();
        if (*element.value() == '\0' && !first.next_sibling() &&
            (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
            return first.value();
        scratch = ElementText(element);
        return scratch;
    }

    TTables own_; // when the shared tables are in use by another reader of the thread
    TTables& tables_;
};

// --- Reading and writing by the field tables -----------------------------------------

void AddReal(pugi::xml_node parent, std::string_view name, double value) {
    AddXMLTextElement(parent, name, FormatListReal(value));
}
void AddBoolean(pugi::xml_node parent, std::string_view name, bool value) {
    AddXMLTextElement(parent, name, FormatListBoolean(value));
}

// The element that holds a row's element: the groups of its path, made when not there yet,
// under the entry element. `path` is left with the element's own name.
pugi::xml_node ElementGroup(pugi::xml_node entry, std::string_view& path) {
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        const std::string_view name = path.substr(0, slash);
        pugi::xml_node group = ChildElement(entry, name);
        entry = group ? group : AddXMLElement(entry, name);
        path.remove_prefix(slash + 1);
    }
    return entry;
}

// Source, Lab and a value per band: the measurement block of materials and absorbers (fixed
// contents) and the isolation gain of floor coverings.
template <class Value> void WriteBands(pugi::xml_node block, const Value& value) {
    AddXMLTextElement(block, "Source", "XXX");
    AddXMLTextElement(block, "Lab", "True");
    pugi::xml_node data = AddXMLElement(block, "Data");
    for (int i = 0; i < kBandCount; ++i) AddXMLTextElement(data, BandElementName(i), value(i));
}

// Appends the entry's fields under `entry` in the order of its table. `notes`: what the
// material kinds write for their notes.
template <class Entry>
void WriteFields(pugi::xml_node entry, const Entry& e, std::string_view notes = {}) {
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
        const TListElement& l = row.List;
        if (l.Rule == TListRule::None || l.Rule == TListRule::ReadOnly) continue;
        std::string_view name = l.Path;
        const pugi::xml_node parent = ElementGroup(entry, name);
        const TMember<Entry>& m = row.Member;
        if (l.Rule == TListRule::ListNotes) {
            AddXMLTextElement(parent, name, notes);
            continue;
        }
        if (l.Rule == TListRule::Fixed) {
            if (m.Type == TValueType::Bands)
                WriteBands(AddXMLElement(parent, name), [&](int) { return std::string(l.Text); });
            else
                AddXMLTextElement(parent, name, l.Text);
            continue;
        }
        switch (m.Type) {
        case TValueType::None:
            break;
        case TValueType::Real: {
            AddReal(parent, name, *m.Real(e));
            break;
        }
        case TValueType::Integer:
        case TValueType::Texture:
            AddXMLTextElement(parent, name, FormatInt(*m.Integer(e)));
            break;
        case TValueType::Text:
            AddXMLTextElement(parent, name, m.GetText(e));
            break;
        case TValueType::MatKind:
            AddXMLTextElement(parent, name, MatTypeListName(*m.Byte(e)));
            break;
        case TValueType::FloorKind: {
            // A byte that names no kind goes out as "1", which reads back as unknown (255).
            const std::string_view cover = BaseFloorListName(*m.Byte(e));
            AddXMLTextElement(parent, name, cover.empty() ? std::string_view("1") : cover);
            break;
        }
        case TValueType::Security:
            AddXMLTextElement(parent, name, FormatInt(*m.Byte(e)));
            break;
        case TValueType::Boolean:
            AddBoolean(parent, name, *m.Boolean(e));
            break;
        case TValueType::Regions: {
            const TRegionValues r = m.Regions(e);
            pugi::xml_node region = AddXMLElement(parent, name);
            AddBoolean(region, "Custom", *r.Custom);
            AddBoolean(region, "AllRegions", *r.AllRegions);
            for (int k = 0; k < kRegionCount; ++k)
                AddBoolean(region, RegionElementName(k), (*r.Flags)[static_cast<std::size_t>(k)]);
            break;
        }
        case TValueType::Bands: {
            const spectrum& bands = *m.Bands(e);
            WriteBands(AddXMLElement(parent, name),
                       [&](int i) { return FormatListReal(bands[static_cast<std::size_t>(i)]); });
            break;
        }
        }
    }
}

// Reads the entry's fields in the order of its table: those of the head (elements directly
// under the entry) when `head`, those in groups ("SideA/Density") when `groups`. An optional
// element that is absent takes `defaults`' value.
template <class Entry>
void ReadFields(const EntryReader& r, Entry& e, const Entry& defaults, bool head = true,
                bool groups = true) {
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
        const TListElement& l = row.List;
        if (l.Rule != TListRule::Required && l.Rule != TListRule::Optional &&
            l.Rule != TListRule::ReadOnly)
            continue;
        std::string_view path = l.Path;
        if (!(path.find('/') == std::string_view::npos ? head : groups)) continue;
        if (l.Rule == TListRule::Optional && !r.Has(path)) {
            if (l.OlderPath == nullptr || !r.Has(l.OlderPath)) {
                CopyField(row, e, defaults);
                continue;
            }
            path = l.OlderPath;
        }
        const TMember<Entry>& m = row.Member;
        switch (m.Type) {
        case TValueType::None:
            break;
        case TValueType::Real:
            *m.Real(e) = r.Real(path);
            break;
        case TValueType::Integer:
            *m.Integer(e) = r.Integer(path);
            break;
        case TValueType::Texture:
            *m.Integer(e) = r.Texture(path, *m.Integer(e));
            break;
        case TValueType::Text:
            m.SetText(e, r.Text(path));
            break;
        case TValueType::MatKind:
            *m.Byte(e) = ParseMatTypeName(r.Text(path));
            break;
        case TValueType::FloorKind:
            *m.Byte(e) = ParseBaseFloorName(r.Text(path));
            break;
        case TValueType::Security:
            *m.Byte(e) = r.Security(path, *m.Byte(e));
            break;
        case TValueType::Boolean:
            *m.Boolean(e) = r.Boolean(path);
            break;
        case TValueType::Regions: {
            const TRegionRefs regions = m.Regions(e);
            r.Region(path, *regions.Custom, *regions.AllRegions, *regions.Flags);
            break;
        }
        case TValueType::Bands:
            r.Bands(path, *m.Bands(e));
            break;
        }
    }
}

// fc*m follows side A's density and modulus.
void DeriveMaterialFields(TMaterialEntry& m) {
    m.FcM = FcMOrZero(m.Density, m.YoungsModulus);
}

// The first value the entry uses outside its range, named by its element; "" when none.
template <class Entry> std::string ListRangeProblem(const Entry& e) {
    const auto problem = FirstFieldOutOfRange(e, AllFields<Entry>(), true);
    if (!problem) return {};
    std::string path = problem->Row->List.Path;
    if (problem->Band >= 0) path += "/Data/" + std::string(BandElementName(problem->Band));
    return path + ": " + OutOfRangeText(problem->Quantity, problem->Value);
}

void Refuse(const std::string& problem) {
    if (!problem.empty()) throw TRangeError(problem);
}

} // namespace

std::string FormatListReal(double value) {
    std::string s = FormatGeneralExact(value, 15, '.');
    // The general form keeps fixed notation down to 1e-5; the list files change to the
    // exponent form below 0.0001.
    const std::size_t sign = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (s.compare(sign, 6, "0.0000") == 0 && s.size() > sign + 6) {
        const std::string digits = s.substr(sign + 6);
        std::string out = s.substr(0, sign) + digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        return out + "E-5";
    }
    return s;
}

double ParseListReal(std::string_view text) {
    return ParseFloat(text, '.');
}

int ParseListInteger(std::string_view text) {
    return StrToIntStrict(text);
}

bool ParseListBoolean(std::string_view text) {
    const std::string_view t = TrimBlanks(text);
    // The files' own spelling first: most values are written so.
    if (t == "True") return true;
    if (t == "False") return false;
    if (EqualsNoCase(t, "True")) return true;
    if (EqualsNoCase(t, "False")) return false;
    if (const auto v = TryParseFloat(t, '.')) return *v != 0.0;
    throw ConvertError("'" + ShortValue(text) + "' is not a valid boolean value");
}

std::uint8_t ParseMatTypeName(std::string_view text) {
    return ParseName(kMatTypeNames, text);
}

std::string_view MatTypeListName(std::uint8_t kind) {
    return kind < kMatTypeNames.size() ? kMatTypeNames[kind] : std::string_view{};
}

std::uint8_t ParseBaseFloorName(std::string_view text) {
    return ParseName(kBaseFloorNames, text);
}

std::string_view BaseFloorListName(std::uint8_t cover) {
    return cover < kBaseFloorNames.size() ? kBaseFloorNames[cover] : std::string_view{};
}

std::string_view RegionElementName(int region) {
    return region >= 0 && region < kRegionCount
               ? std::string_view(RegionIdentifier(static_cast<CountrySetting>(region)))
               : std::string_view{};
}

std::string_view BandElementName(int band) {
    return band >= 0 && band < kBandCount ? std::string_view(BandNames()[band])
                                          : std::string_view{};
}

std::string EntryRangeProblem(const TMaterialEntry& m) {
    return ListRangeProblem(m);
}

std::string EntryRangeProblem(const TProfileEntry& p) {
    return ListRangeProblem(p);
}

std::string EntryRangeProblem(const TFloorCoverEntry& f) {
    return ListRangeProblem(f);
}

std::string EntryRangeProblem(const TAbsorptionEntry& a) {
    return ListRangeProblem(a);
}

void ReadMaterialValuesXML(pugi::xml_node entry, TMaterialEntry& record) {
    const EntryReader r(entry);
    TMaterialEntry m;
    ReadFields(r, m, DefaultEntries().MaterialTemplate);
    DeriveMaterialFields(m);
    record = std::move(m);
}

void ReadMaterialXML(pugi::xml_node entry, TMaterialEntry& record) {
    TMaterialEntry m;
    ReadMaterialValuesXML(entry, m);
    Refuse(EntryRangeProblem(m));
    record = std::move(m);
}

void ReadGlazingValuesXML(pugi::xml_node entry, TMaterialEntry& record) {
    const EntryReader r(entry);
    TMaterialEntry m = DefaultEntries().GlazingTemplate;
    const TMaterialEntry& defaults = DefaultEntries().MaterialTemplate;
    ReadFields(r, m, defaults, true, false);
    // The older form: one Properties element for the pane.
    if (r.Has("Properties")) {
        m.Density = r.Real("Properties/Density");
        m.YoungsModulus = r.Real("Properties/YoungsModulus");
        m.eta = r.Real("Properties/Damping");
        m.thickness = r.Real("Properties/Thickness");
        m.colour = r.Integer("Properties/Colour");
        m.Texture = r.Texture("Properties/Texture", m.Texture);
        m.Profile.RibL = 0.0111;
    }
    if (r.Has("SideA")) ReadFields(r, m, defaults, false, true);
    if (r.Has("Properties") || r.Has("SideA")) DeriveMaterialFields(m);
    record = std::move(m);
}

void ReadGlazingXML(pugi::xml_node entry, TMaterialEntry& record) {
    TMaterialEntry m;
    ReadGlazingValuesXML(entry, m);
    Refuse(EntryRangeProblem(m));
    record = std::move(m);
}

void ReadProfileValuesXML(pugi::xml_node entry, TProfileEntry& record) {
    const EntryReader r(entry);
    TProfileEntry p;
    ReadFields(r, p, DefaultEntries().ProfileTemplate);
    record = std::move(p);
}

void ReadProfileXML(pugi::xml_node entry, TProfileEntry& record) {
    TProfileEntry p;
    ReadProfileValuesXML(entry, p);
    Refuse(EntryRangeProblem(p));
    record = std::move(p);
}

void ReadFloorCoverValuesXML(pugi::xml_node entry, TFloorCoverEntry& record) {
    const EntryReader r(entry);
    TFloorCoverEntry f;
    ReadFields(r, f, DefaultEntries().FloorCoverTemplate);
    record = std::move(f);
}

void ReadFloorCoverXML(pugi::xml_node entry, TFloorCoverEntry& record) {
    TFloorCoverEntry f;
    ReadFloorCoverValuesXML(entry, f);
    Refuse(EntryRangeProblem(f));
    record = std::move(f);
}

void ReadAbsorptionValuesXML(pugi::xml_node entry, TAbsorptionEntry& record) {
    const EntryReader r(entry);
    TAbsorptionEntry a;
    ReadFields(r, a, DefaultEntries().AbsorptionTemplate);
    record = std::move(a);
}

void ReadAbsorptionXML(pugi::xml_node entry, TAbsorptionEntry& record) {
    TAbsorptionEntry a;
    ReadAbsorptionValuesXML(entry, a);
    Refuse(EntryRangeProblem(a));
    record = std::move(a);
}

void WriteMaterialXML(pugi::xml_node root, const TMaterialEntry& record) {
    WriteFields(AddXMLElement(root, "Material"), record, "Empty");
}

void WriteGlazingXML(pugi::xml_node root, const TMaterialEntry& record) {
    WriteFields(AddXMLElement(root, "Glazing"), record, "");
}

void WriteProfileXML(pugi::xml_node root, const TProfileEntry& record) {
    WriteFields(AddXMLElement(root, "Profile"), record);
}

void WriteFloorCoverXML(pugi::xml_node root, const TFloorCoverEntry& record) {
    WriteFields(AddXMLElement(root, "FloorCover"), record);
}

void WriteAbsorptionXML(pugi::xml_node root, const TAbsorptionEntry& record) {
    WriteFields(AddXMLElement(root, "Absorption"), record);
}

} // namespace sorvo
