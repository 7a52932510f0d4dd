/*
 * Maps system locale and location identifiers to regions and keeps the choice of regions whose
 * factory entries are offered. InitRegions runs first: it resets the state, lets the reader fill
 * in a stored choice, and otherwise proposes a region from the location or the locale. The
 * detectors only add a flag, so they rely on that reset. Later the flags decide which library
 * entries are offered and what the status text lists. The arrays indexed by region share the order
 * of CountrySetting, so a change to that enumeration must be carried through all of them.
 */
#include "regions.h"
#include "uitexts_regions.h"
#include "uitexts_shared.h"

#include "boundedtext.h"
#include "settingskeys.h"

#include <charconv>
#include <string>

namespace sorvo {

// The key names live in another header with a literal size of 17; this stops the build when the
// region count and that list part ways.
static_assert(keys::RegionKeys.size() == kRegionCount);

namespace {

// Indexed by CountrySetting, so the order matters. A name too few would still compile and leave a
// null pointer at the end.
constexpr std::array<const char*, kRegionCount> RegionIdentifiers = {
    "Australia", "Belgium", "Chile", "China",          "France",     "Germany", "HongKong",
    "India",     "Italy",   "Korea", "TheNetherlands", "NewZealand", "Poland",  "Spain",
    "Sweden",    "UK",      "USA",
};

// Serves both kinds of identifier, which must not be mixed: the USA is 1033 as a locale but 244 as
// a location.
struct TIdRegion {
    int Id;
    CountrySetting Region;
};

// The user's own region by locale identifier.
constexpr std::array<TIdRegion, 5> CurrentRegionLocales = {{
    {1033, CountrySetting::USA},
    {1053, CountrySetting::Sweden},
    {3081, CountrySetting::Australia},
    {5129, CountrySetting::NewZealand},
    {13322, CountrySetting::Chile},
}};

// The first-run proposal by locale identifier. No locale proposes China. Belgium is proposed
// for Dutch (Belgium), 2067, as well as for 32067.
constexpr std::array<TIdRegion, 18> ProposalLocales = {{
    {1031, CountrySetting::Germany},
    {1033, CountrySetting::USA},
    {1036, CountrySetting::France},
    {1040, CountrySetting::Italy},
    {1042, CountrySetting::Korea},
    {1043, CountrySetting::TheNetherlands},
    {1045, CountrySetting::Poland},
    {1053, CountrySetting::Sweden},
    {2057, CountrySetting::UK},
    {2060, CountrySetting::Belgium},
    {2067, CountrySetting::Belgium},
    {3081, CountrySetting::Australia},
    {3082, CountrySetting::Spain},
    {5129, CountrySetting::NewZealand},
    {13322, CountrySetting::Chile},
    {15369, CountrySetting::HongKong},
    {16393, CountrySetting::India},
    {32067, CountrySetting::Belgium},
}};

// The first-run proposal by geographical-location identifier.
constexpr std::array<TIdRegion, kRegionCount> GeoNations = {{
    {12, CountrySetting::Australia},
    {21, CountrySetting::Belgium},
    {45, CountrySetting::China},
    {46, CountrySetting::Chile},
    {84, CountrySetting::France},
    {94, CountrySetting::Germany},
    {104, CountrySetting::HongKong},
    {113, CountrySetting::India},
    {118, CountrySetting::Italy},
    {134, CountrySetting::Korea},
    {176, CountrySetting::TheNetherlands},
    {183, CountrySetting::NewZealand},
    {191, CountrySetting::Poland},
    {217, CountrySetting::Spain},
    {221, CountrySetting::Sweden},
    {242, CountrySetting::UK},
    {244, CountrySetting::USA},
}};

// The table length is a template parameter because the three tables differ in size. The first
// match wins.
template <std::size_t N>
std::optional<CountrySetting> Find(const std::array<TIdRegion, N>& table, int id) {
    for (const TIdRegion& e : table) {
        if (e.Id == id) return e.Region;
    }
    return std::nullopt;
}

std::size_t Index(CountrySetting r) {
    return static_cast<std::size_t>(r);
}

// Goes through UTF-8 because CutToChars works on std::string, while the limit is meant in
// characters.
QString CutName(const QString& name) {
    return QString::fromStdString(CutToChars(name.toStdString(), kRegionNameLength));
}

} // namespace

const char* RegionIdentifier(CountrySetting region) {
    const std::size_t i = Index(region);
    // A value outside the enumeration, such as one cast from a bad number, gives an empty name
    // instead of a read past the table.
    return i < RegionIdentifiers.size() ? RegionIdentifiers[i] : "";
}

CountrySetting CurrentRegionFromLocale(int localeIdentifier) {
    // Uses the short table, not the proposals: locale 2057 gives Australia here, while
    // RegionFromLocale gives UK.
    return Find(CurrentRegionLocales, localeIdentifier).value_or(CountrySetting::Australia);
}

std::optional<CountrySetting> RegionFromLocale(int localeIdentifier) {
    return Find(ProposalLocales, localeIdentifier);
}

std::optional<CountrySetting> RegionFromGeoNation(const QString& nation) {
    // from_chars does not skip leading blanks, so they are trimmed first.
    const std::string text = nation.trimmed().toStdString();
    if (text.empty()) return std::nullopt;
    int id = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // The whole text must be one number that fits an int. " 244 " gives USA, but "244x" stops
    // before the x and gives none, as does a number that overflows.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return Find(GeoNations, id);
}

bool DetectRegionFromGeo(const TPlatformInfo& platform, TRegionState& state) {
    const std::optional<CountrySetting> r = RegionFromGeoNation(platform.GeoNation());
    if (!r) return false;
    // Adds to the flags already set; clearing them is the caller's part.
    state.RegionFlags[Index(*r)] = true;
    return true;
}

bool DetectRegionFromLocale(const TPlatformInfo& platform, TRegionState& state) {
    const std::optional<CountrySetting> r = RegionFromLocale(platform.LocaleIdentifier());
    if (!r) return false;
    state.RegionFlags[Index(*r)] = true;
    return true;
}

void InitRegions(const TPlatformInfo& platform,
                 const std::function<bool(TRegionState&)>& readStoredChoice, TRegionState& state) {
    // Set before the reader runs and whether or not a choice is stored.
    state.CurrentRegion = CurrentRegionFromLocale(platform.LocaleIdentifier());
    state.RegionCustom = false;
    state.RegionAll = false;
    state.RegionFlags.fill(false);
    // An empty function counts as no stored choice; calling it would throw.
    if (readStoredChoice && readStoredChoice(state)) {
        state.FirstRun = false;
    } else {
        // The locale is asked only when the location gives nothing. Location "45" proposes China,
        // which no locale does. When both fail, no flag is added and FirstRun is still set.
        if (!DetectRegionFromGeo(platform, state)) DetectRegionFromLocale(platform, state);
        state.FirstRun = true;
    }
}

QString RegionStatusText(const TRegionState& state, const TUiTexts& texts) {
    QString text = texts.Shared->TxtRegions + QStringLiteral(": ");
    // RegionAll wins over the single flags, which may still be set beneath it.
    if (state.RegionAll) return text + texts.Shared->TxtAllRegions;
    bool first = true;
    for (std::size_t r = 0; r < state.RegionFlags.size(); ++r) {
        if (!state.RegionFlags[r]) continue;
        // The separator goes before every name but the first: flags 0 and 10 give "Australia,
        // TheNetherlands". With no flag set, only the prefix remains.
        if (!first) text += QStringLiteral(", ");
        text += QLatin1String(RegionIdentifiers[r]);
        first = false;
    }
    return text;
}

void FillRegionNames(const TUiTexts& texts, std::array<QString, kRegionCount>& names) {
    // Must follow the order of CountrySetting, since the position here becomes the index in names.
    // Pointers avoid copying each text before it is cut.
    const std::array<const QString*, kRegionCount> source = {
        &texts.Regions->TxtAustralia,
        &texts.Regions->TxtBelgium,
        &texts.Regions->TxtChile,
        &texts.Regions->TxtChina,
        &texts.Regions->TxtFrance,
        &texts.Regions->TxtGermany,
        &texts.Regions->TxtHongKong,
        &texts.Regions->TxtIndia,
        &texts.Regions->TxtItaly,
        &texts.Regions->TxtKorea,
        &texts.Regions->TxtTheNetherlands,
        &texts.Regions->TxtNewZealand,
        &texts.Regions->TxtPoland,
        &texts.Regions->TxtSpain,
        &texts.Regions->TxtSweden,
        &texts.Regions->TxtUK,
        &texts.Regions->TxtUSA,
    };
    for (std::size_t r = 0; r < names.size(); ++r) names[r] = CutName(*source[r]);
}

bool OfferedInSelectedRegions(const TRegionState& state, const RegionFlags& entryRegions) {
    if (state.RegionAll) return true;
    for (std::size_t r = 0; r < entryRegions.size(); ++r) {
        // One shared region is enough. An entry without any region flag is offered only when
        // RegionAll is set.
        if (entryRegions[r] && state.RegionFlags[r]) return true;
    }
    return false;
}

} // namespace sorvo
