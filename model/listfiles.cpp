#include "listfiles.h"

#include "bands.h"
#include "boundedtext.h"
#include "constructionranges.h"
#include "numeric.h"
#include "numtext.h"
#include "records.h"
#include "regions.h"
#include "xmllib.h"

#include <array>
#include <cctype>
#include <functional>
#include <initializer_list>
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
// the first child of a name wins, as with ChildElementPath.
class EntryReader {
public:
    explicit EntryReader(pugi::xml_node entry) { groups_.push_back(List(entry)); }

    // The value of the element at `path`; a conversion error names the element.
    template <class F> auto Convert(std::string_view path, F parse) const {
        std::string scratch;
        const std::string_view text = TextOf(Find(path), scratch);
        try {
            return parse(text);
        } catch (const ConvertError& e) {
            NameInError(e, path);
        }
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
    std::uint8_t Security(std::uint8_t fallback) const {
        const int s = Integer("SecuritySetting");
        return s >= SecurityOpen && s <= SecurityProtected ? static_cast<std::uint8_t>(s)
                                                           : fallback;
    }

    void Region(bool& custom, bool& allRegions, RegionFlags& flags) const {
        custom = Boolean("Region/Custom");
        allRegions = Boolean("Region/AllRegions");
        const pugi::xml_node region = Find("Region");
        const TGroup* group = region ? &groups_[GroupOf(region)] : nullptr;
        for (int r = 0; r < kRegionCount; ++r) {
            const std::string_view name = RegionElementName(r);
            std::string scratch;
            const std::string_view text =
                TextOf(group ? Child(*group, name) : pugi::xml_node{}, scratch);
            // An absent or empty flag keeps the fresh record's value (false).
            if (text.empty()) continue;
            try {
                flags[r] = ParseListBoolean(text);
            } catch (const ConvertError& e) {
                NameInError(e, "Region/" + std::string(name));
            }
        }
    }

private:
    struct TChild {
        std::string_view Name; // local name
        pugi::xml_node Node;
    };
    // The child elements in document order, and an open-addressing table over the first
    // child of each name (position + 1; 0 is an empty slot).
    struct TGroup {
        pugi::xml_node Element;
        std::vector<TChild> Children;
        std::vector<std::uint32_t> Slots;
    };

    [[noreturn]] static void NameInError(const ConvertError& e, std::string_view path) {
        throw ConvertError(std::string(e.what()) + " (" + std::string(path) + ")");
    }

    // Length and the outer letters tell the names of one group apart well enough, and cost
    // far less than hashing every character.
    static std::size_t HashOf(std::string_view name) {
        if (name.empty()) return 0;
        const auto front = static_cast<unsigned char>(name.front());
        const auto back = static_cast<unsigned char>(name.back());
        return name.size() * 7u + front * 3u + back;
    }

    static TGroup List(pugi::xml_node element) {
        TGroup g{element, {}, {}};
        for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) g.Children.push_back({LocalName(c), c});
        std::size_t size = 16;
        while (size < 2 * g.Children.size()) size *= 2;
        g.Slots.assign(size, 0);
        const std::size_t mask = size - 1;
        for (std::size_t i = 0; i < g.Children.size(); ++i) {
            const std::string_view name = g.Children[i].Name;
            std::size_t h = HashOf(name) & mask;
            while (g.Slots[h] != 0 && g.Children[g.Slots[h] - 1].Name != name) h = (h + 1) & mask;
            if (g.Slots[h] == 0) g.Slots[h] = static_cast<std::uint32_t>(i + 1);
        }
        return g;
    }

    static pugi::xml_node Child(const TGroup& g, std::string_view name) {
        const std::size_t mask = g.Slots.size() - 1;
        for (std::size_t h = HashOf(name) & mask; g.Slots[h] != 0; h = (h + 1) & mask) {
            const TChild& c = g.Children[g.Slots[h] - 1];
            if (c.Name == name) return c.Node;
        }
        return {};
    }

    // The element at `path`, or a null node.
    pugi::xml_node Find(std::string_view path) const {
        std::size_t group = 0;
        for (;;) {
            const auto slash = path.find('/');
            const pugi::xml_node node = Child(groups_[group], path.substr(0, slash));
            if (slash == std::string_view::npos || !node) return node;
            path.remove_prefix(slash + 1);
            group = GroupOf(node);
        }
    }

    std::size_t GroupOf(pugi::xml_node element) const {
        for (std::size_t i = 1; i < groups_.size(); ++i)
            if (groups_[i].Element == element) return i;
        groups_.push_back(List(element));
        return groups_.size() - 1;
    }

    // The text of an element: its one text node as it stands, or ElementText's join.
    static std::string_view TextOf(pugi::xml_node element, std::string& scratch) {
        const pugi::xml_node first = element.first_child();
        if (!first) return {};
        if (!first.next_sibling() &&
            (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
            return first.value();
        scratch = ElementText(element);
        return scratch;
    }

    mutable std::vector<TGroup> groups_; // [0] the entry, then its groups as first asked for
};

// --- Plausible ranges of what an entry uses ----------------------------------------------

std::string RangeText(std::string_view path, const std::string& what) {
    return std::string(path) + ": " + what;
}

void Refuse(const std::string& problem) {
    if (!problem.empty()) throw TRangeError(problem);
}

// The first value outside its range among (path, value, quantity) in order; "" when none.
struct TChecked {
    std::string_view Path;
    double Value;
    TQuantity Quantity;
};
std::string FirstOutOfRange(std::initializer_list<TChecked> values) {
    for (const TChecked& v : values)
        if (!InRange(v.Quantity, v.Value))
            return RangeText(v.Path, OutOfRangeText(v.Quantity, v.Value));
    return {};
}

// Name, kind, protection and regions: the first part of every material-like entry.
void ReadMaterialHead(const EntryReader& r, TMaterialEntry& m) {
    m.Name = r.Text("Name");
    m.Sort = ParseMatTypeName(r.Text("Type"));
    m.SecuritySetting = r.Security(m.SecuritySetting);
    r.Region(m.Custom, m.AllRegions, m.Region);
}

// Side A, core, side B and profile.
void ReadMaterialBody(const EntryReader& r, TMaterialEntry& m) {
    const TMaterialEntry& tmpl = DefaultEntries().MaterialTemplate;
    m.Density = r.Real("SideA/Density");
    m.YoungsModulus = r.Real("SideA/YoungsModulus");
    m.FcM = FcMOrZero(m.Density, m.YoungsModulus);
    m.eta = r.Real("SideA/Damping");
    m.thickness = r.Real("SideA/Thickness");
    m.colour = r.Integer("SideA/Colour");
    m.Texture = r.Texture("SideA/Texture", m.Texture);
    m.OrthoRatio =
        r.Has("SideA/OrthotropicRatio") ? r.Real("SideA/OrthotropicRatio") : tmpl.OrthoRatio;
    m.PoissonsRatio =
        r.Has("SideA/PoissonsRatio") ? r.Real("SideA/PoissonsRatio") : tmpl.PoissonsRatio;

    TCoreRecord& c = m.Core;
    c.Name = r.Text("Core/Name");
    c.Density = r.Real("Core/Density");
    c.E = r.Real("Core/YoungsModulus");
    c.eta = r.Real("Core/Damping");
    c.Plateau = r.Real("Core/Plateau");
    c.T = r.Real("Core/Thickness");
    c.colour = r.Integer("Core/Colour");
    c.Texture = r.Texture("Core/Texture", c.Texture);
    c.PoissonsRatio =
        r.Has("Core/PoissonsRatio") ? r.Real("Core/PoissonsRatio") : tmpl.Core.PoissonsRatio;

    c.SkinT1 = r.Real("SideA/Thickness");
    c.SkinT2 = r.Real("SideB/Thickness");
    c.Density2 = r.Real("SideB/Density");
    c.YoungsModulus2 = r.Real("SideB/YoungsModulus");
    c.eta2 = r.Real("SideB/Damping");
    c.SkinT2Colour = r.Integer("SideB/Colour");
    c.SkinT2Texture = r.Texture("SideB/Texture", c.SkinT2Texture);
    if (r.Has("SideB/PoissonsRatio"))
        c.PoissonsRatio2 = r.Real("SideB/PoissonsRatio");
    else if (r.Has("Core/PoissonsRatio2"))
        c.PoissonsRatio2 = r.Real("Core/PoissonsRatio2");
    else
        c.PoissonsRatio2 = tmpl.Core.PoissonsRatio2;

    m.Profile.Name = r.Text("Profile/Name");
    m.Profile.RibL = r.Real("Profile/RibL");
    m.Profile.RibH = r.Real("Profile/RibH");
    m.Profile.RibW = r.Real("Profile/RibW");
    m.Profile.RibV = r.Real("Profile/RibV");
}

void AddReal(pugi::xml_node parent, std::string_view name, double value) {
    AddXMLTextElement(parent, name, FormatListReal(value));
}
void AddInteger(pugi::xml_node parent, std::string_view name, long long value) {
    AddXMLTextElement(parent, name, FormatInt(value));
}
void AddBoolean(pugi::xml_node parent, std::string_view name, bool value) {
    AddXMLTextElement(parent, name, FormatListBoolean(value));
}

void WriteHead(pugi::xml_node entry, std::string_view name, std::string_view type,
               std::uint8_t security, std::string_view notes) {
    AddXMLTextElement(entry, "Name", name);
    AddXMLTextElement(entry, "Type", type);
    AddInteger(entry, "SecuritySetting", security);
    AddXMLTextElement(entry, "Category", "Empty");
    AddXMLTextElement(entry, "Manufacturer", "Empty");
    AddXMLTextElement(entry, "Notes", notes);
}

void WriteRegion(pugi::xml_node entry, bool custom, bool allRegions, const RegionFlags& flags) {
    pugi::xml_node region = AddXMLElement(entry, "Region");
    AddBoolean(region, "Custom", custom);
    AddBoolean(region, "AllRegions", allRegions);
    for (int r = 0; r < kRegionCount; ++r) AddBoolean(region, RegionElementName(r), flags[r]);
}

// Source, Lab and 28 band values: the measurement block of materials and absorbers (fixed
// contents) and the isolation gain of floor coverings.
void WriteBands(pugi::xml_node entry, std::string_view name,
                const std::function<std::string(int)>& value) {
    pugi::xml_node block = AddXMLElement(entry, name);
    AddXMLTextElement(block, "Source", "XXX");
    AddXMLTextElement(block, "Lab", "True");
    pugi::xml_node data = AddXMLElement(block, "Data");
    for (int i = 0; i < kBandCount; ++i) AddXMLTextElement(data, BandElementName(i), value(i));
}

void WriteMaterialLike(pugi::xml_node root, const TMaterialEntry& m, std::string_view element,
                       std::string_view notes) {
    pugi::xml_node entry = AddXMLElement(root, element);
    WriteHead(entry, m.Name.str(), MatTypeListName(m.Sort), m.SecuritySetting, notes);
    WriteRegion(entry, m.Custom, m.AllRegions, m.Region);

    pugi::xml_node a = AddXMLElement(entry, "SideA");
    AddReal(a, "Density", m.Density);
    AddReal(a, "YoungsModulus", static_cast<double>(RoundHalfEven(m.YoungsModulus)));
    AddReal(a, "Damping", m.eta);
    AddXMLTextElement(a, "Plateau", "0");
    AddReal(a, "Thickness", m.thickness);
    AddReal(a, "OrthotropicRatio", m.OrthoRatio);
    AddReal(a, "PoissonsRatio", m.PoissonsRatio);
    AddInteger(a, "Colour", m.colour);
    AddInteger(a, "Texture", m.Texture);

    const TCoreRecord& c = m.Core;
    pugi::xml_node core = AddXMLElement(entry, "Core");
    AddXMLTextElement(core, "Name", c.Name.str());
    AddReal(core, "Density", c.Density);
    AddReal(core, "YoungsModulus", c.E);
    AddReal(core, "Damping", c.eta);
    AddReal(core, "Plateau", c.Plateau);
    AddReal(core, "Thickness", c.T);
    AddReal(core, "PoissonsRatio", c.PoissonsRatio);
    AddInteger(core, "Colour", c.colour);
    AddInteger(core, "Texture", c.Texture);

    pugi::xml_node b = AddXMLElement(entry, "SideB");
    AddReal(b, "Density", c.Density2);
    AddReal(b, "YoungsModulus", c.YoungsModulus2);
    AddReal(b, "Damping", c.eta2);
    AddXMLTextElement(b, "Plateau", "0");
    AddReal(b, "Thickness", c.SkinT2);
    AddReal(b, "PoissonsRatio", c.PoissonsRatio2);
    AddInteger(b, "Colour", c.SkinT2Colour);
    AddInteger(b, "Texture", c.SkinT2Texture);

    pugi::xml_node p = AddXMLElement(entry, "Profile");
    AddXMLTextElement(p, "Name", m.Profile.Name.str());
    AddReal(p, "RibL", m.Profile.RibL);
    AddReal(p, "RibH", m.Profile.RibH);
    AddReal(p, "RibW", m.Profile.RibW);
    AddReal(p, "RibV", m.Profile.RibV);

    WriteBands(entry, "Measurement", [](int) { return std::string("10"); });
}

} // namespace

std::string FormatListReal(double value) {
    std::string s = FormatGeneral(value, 15, '.');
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
    const auto problem = CheckMaterialRanges(m);
    if (!problem) return {};
    struct TName {
        TRecordPart Part;
        std::string_view Field;
        std::string_view Path;
    };
    static constexpr TName kNames[] = {
        {TRecordPart::Layer, "Density", "SideA/Density"},
        {TRecordPart::Layer, "YoungsModulus", "SideA/YoungsModulus"},
        {TRecordPart::Layer, "eta", "SideA/Damping"},
        {TRecordPart::Layer, "thickness", "SideA/Thickness"},
        {TRecordPart::Layer, "OrthoRatio", "SideA/OrthotropicRatio"},
        {TRecordPart::Core, "T", "Core/Thickness"},
        {TRecordPart::Core, "Density", "Core/Density"},
        {TRecordPart::Core, "E", "Core/YoungsModulus"},
        {TRecordPart::Core, "eta", "Core/Damping"},
        {TRecordPart::Core, "Plateau", "Core/Plateau"},
        {TRecordPart::Core, "PoissonsRatio", "Core/PoissonsRatio"},
        {TRecordPart::Core, "SkinT2", "SideB/Thickness"},
        {TRecordPart::Core, "Density2", "SideB/Density"},
    };
    std::string path = problem->Field;
    if (problem->Part == TRecordPart::Profile) path = "Profile/" + path;
    for (const TName& n : kNames)
        if (n.Part == problem->Part && n.Field == problem->Field) path = n.Path;
    return RangeText(path, RangeProblemText(*problem));
}

std::string EntryRangeProblem(const TProfileEntry& p) {
    using Q = TQuantity;
    return FirstOutOfRange({{"Profile/RibL", p.RibL, Q::ProfileDimension},
                            {"Profile/RibH", p.RibH, Q::ProfileDimension},
                            {"Profile/RibW", p.RibW, Q::ProfileDimension},
                            {"Profile/RibV", p.RibV, Q::ProfileDimension}});
}

std::string EntryRangeProblem(const TFloorCoverEntry& f) {
    std::string problem = FirstOutOfRange(
        {{"Properties/Thickness", f.Thickness, TQuantity::CoverThickness},
         {"Properties/UnderlayThickness", f.UnderLayThickness, TQuantity::CoverThickness}});
    // The bands the impact rating takes.
    for (int i = kFirstShownBand; i <= kLastShownBand && problem.empty(); ++i) {
        const double gain = f.ImpactSoundReduction[static_cast<size_t>(i)];
        if (!InRange(TQuantity::ImpactImprovement, gain))
            problem = RangeText("IsolationGain/Data/" + std::string(BandElementName(i)),
                                OutOfRangeText(TQuantity::ImpactImprovement, gain));
    }
    return problem;
}

std::string EntryRangeProblem(const TAbsorptionEntry& a) {
    using Q = TQuantity;
    return FirstOutOfRange({{"Properties/Thickness", a.Thickness, Q::AbsorberThickness},
                            {"Properties/Damping", a.FlowResistivity, Q::FlowResistivity},
                            {"Properties/Density", a.Density, Q::AbsorberDensity}});
}

void ReadMaterialValuesXML(pugi::xml_node entry, TMaterialEntry& record) {
    const EntryReader r(entry);
    TMaterialEntry m;
    ReadMaterialHead(r, m);
    ReadMaterialBody(r, m);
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
    ReadMaterialHead(r, m);
    if (r.Has("Properties")) {
        m.Density = r.Real("Properties/Density");
        m.YoungsModulus = r.Real("Properties/YoungsModulus");
        m.FcM = FcMOrZero(m.Density, m.YoungsModulus);
        m.eta = r.Real("Properties/Damping");
        m.thickness = r.Real("Properties/Thickness");
        m.colour = r.Integer("Properties/Colour");
        m.Texture = r.Texture("Properties/Texture", m.Texture);
        m.Profile.RibL = 0.0111;
    }
    if (r.Has("SideA")) ReadMaterialBody(r, m);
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
    p.Name = r.Text("Name");
    p.Type = ParseMatTypeName(r.Text("Type"));
    p.SecuritySetting = r.Security(p.SecuritySetting);
    p.Notes = r.Text("Notes");
    r.Region(p.Custom, p.AllRegions, p.Region);
    p.RibL = r.Real("Profile/RibL");
    p.RibH = r.Real("Profile/RibH");
    p.RibW = r.Real("Profile/RibW");
    p.RibV = r.Real("Profile/RibV");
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
    f.Description = r.Text("Name");
    f.CoverType = ParseBaseFloorName(r.Text("CoverType"));
    f.SecuritySetting = r.Security(f.SecuritySetting);
    f.Notes = r.Text("Notes");
    r.Region(f.Custom, f.AllRegions, f.Region);
    f.Thickness = r.Real("Properties/Thickness");
    f.UnderLayThickness = r.Real("Properties/UnderlayThickness");
    f.Density = r.Real("Properties/Density");
    f.UnderlayDensity = r.Real("Properties/UnderlayDensity");
    f.ElasticModulus = r.Real("Properties/ElasticModulus");
    f.UnderlayElasticModulus = r.Real("Properties/UnderlayElasticModulus");
    f.Colour = r.Integer("Properties/Colour");
    f.UnderlayColour = r.Integer("Properties/UnderlayColour");
    f.Texture = r.Texture("Properties/Texture", f.Texture);
    f.UnderlayTexture = r.Texture("Properties/UnderlayTexture", f.UnderlayTexture);
    for (int i = 0; i < kBandCount; ++i)
        f.ImpactSoundReduction[i] = r.Real("IsolationGain/Data/" + std::string(BandElementName(i)));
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
    a.Description = r.Text("Name");
    a.SecuritySetting = r.Security(a.SecuritySetting);
    a.Notes = r.Text("Notes");
    r.Region(a.Custom, a.AllRegions, a.Region);
    a.Density = r.Real("Properties/Density");
    a.FlowResistivity = r.Real("Properties/Damping");
    a.Thickness = r.Real("Properties/Thickness");
    a.colour = r.Integer("Properties/Colour");
    a.Texture = r.Texture("Properties/Texture", a.Texture);
    record = std::move(a);
}

void ReadAbsorptionXML(pugi::xml_node entry, TAbsorptionEntry& record) {
    TAbsorptionEntry a;
    ReadAbsorptionValuesXML(entry, a);
    Refuse(EntryRangeProblem(a));
    record = std::move(a);
}

void WriteMaterialXML(pugi::xml_node root, const TMaterialEntry& record) {
    WriteMaterialLike(root, record, "Material", "Empty");
}

void WriteGlazingXML(pugi::xml_node root, const TMaterialEntry& record) {
    WriteMaterialLike(root, record, "Glazing", "");
}

void WriteProfileXML(pugi::xml_node root, const TProfileEntry& record) {
    pugi::xml_node entry = AddXMLElement(root, "Profile");
    WriteHead(entry, record.Name.str(), MatTypeListName(record.Type), record.SecuritySetting,
              record.Notes.str());
    WriteRegion(entry, record.Custom, record.AllRegions, record.Region);
    pugi::xml_node p = AddXMLElement(entry, "Profile");
    AddXMLTextElement(p, "Name", record.Name.str());
    AddReal(p, "RibL", record.RibL);
    AddReal(p, "RibH", record.RibH);
    AddReal(p, "RibW", record.RibW);
    AddReal(p, "RibV", record.RibV);
}

void WriteFloorCoverXML(pugi::xml_node root, const TFloorCoverEntry& record) {
    pugi::xml_node entry = AddXMLElement(root, "FloorCover");
    AddXMLTextElement(entry, "Name", record.Description.str());
    // A byte that names no kind goes out as "1", which reads back as unknown (255).
    const std::string_view cover = BaseFloorListName(record.CoverType);
    AddXMLTextElement(entry, "CoverType", cover.empty() ? std::string_view("1") : cover);
    AddInteger(entry, "SecuritySetting", record.SecuritySetting);
    AddXMLTextElement(entry, "Category", "Empty");
    AddXMLTextElement(entry, "Manufacturer", "Empty");
    AddXMLTextElement(entry, "Notes", record.Notes.str());
    WriteRegion(entry, record.Custom, record.AllRegions, record.Region);
    pugi::xml_node p = AddXMLElement(entry, "Properties");
    AddReal(p, "Thickness", record.Thickness);
    AddReal(p, "UnderlayThickness", record.UnderLayThickness);
    AddReal(p, "Density", record.Density);
    AddReal(p, "UnderlayDensity", record.UnderlayDensity);
    AddReal(p, "ElasticModulus", record.ElasticModulus);
    AddReal(p, "UnderlayElasticModulus", record.UnderlayElasticModulus);
    AddInteger(p, "Colour", record.Colour);
    AddInteger(p, "UnderlayColour", record.UnderlayColour);
    AddInteger(p, "Texture", record.Texture);
    AddInteger(p, "UnderlayTexture", record.UnderlayTexture);
    WriteBands(entry, "IsolationGain",
               [&](int i) { return FormatListReal(record.ImpactSoundReduction[i]); });
}

void WriteAbsorptionXML(pugi::xml_node root, const TAbsorptionEntry& record) {
    pugi::xml_node entry = AddXMLElement(root, "Absorption");
    WriteHead(entry, record.Description.str(), "", record.SecuritySetting, record.Notes.str());
    WriteRegion(entry, record.Custom, record.AllRegions, record.Region);
    pugi::xml_node p = AddXMLElement(entry, "Properties");
    AddReal(p, "Density", record.Density);
    AddXMLTextElement(p, "YoungsModulus", "");
    AddReal(p, "Damping", record.FlowResistivity);
    AddXMLTextElement(p, "Plateau", "0");
    AddReal(p, "Thickness", record.Thickness);
    AddInteger(p, "Colour", record.colour);
    AddInteger(p, "Texture", record.Texture);
    WriteBands(entry, "Measurement", [](int) { return std::string("10"); });
}

} // namespace sorvo
