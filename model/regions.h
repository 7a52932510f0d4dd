// The regions: the user's own region, the regions whose factory library entries are offered,
// their settings values, the proposal made on the first run, the status text of the choice
// and the region names in the interface language.
#pragma once

#include "entries.h"
#include "platforminfo.h"
#include "uitexts.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace sorvo {

// The longest region name kept in `RegionNames`, in characters.
inline constexpr int kRegionNameLength = 50;

// The region state of the run; a member of the program's state object.
struct TRegionState {
    // The user's own region, from the locale at start-up; never changes afterwards.
    CountrySetting CurrentRegion = CountrySetting::Australia;
    // Kept beside the choice: read at start-up and written back with it, changed by nothing.
    bool RegionCustom = false;
    // Offer the factory entries of every region.
    bool RegionAll = false;
    // The regions whose factory entries are offered, indexed by CountrySetting.
    std::array<bool, kRegionCount> RegionFlags{};
    // The region names in the current interface language (FillRegionNames).
    std::array<QString, kRegionCount> RegionNames;
    // No region choice was ever stored.
    bool FirstRun = false;
};

// The enumeration name of a region ("Australia", "TheNetherlands", ...): the name used in
// the settings values, in the library files and in the status text.
const char* RegionIdentifier(CountrySetting region);

// The user's own region from the locale identifier; a locale we do not know gives Australia.
CountrySetting CurrentRegionFromLocale(int localeIdentifier);
// The region proposed on the first run from the locale identifier; none for other locales.
std::optional<CountrySetting> RegionFromLocale(int localeIdentifier);
// The region of a geographical-location identifier given as text; none when the text is
// empty, not a decimal number, or not in the table.
std::optional<CountrySetting> RegionFromGeoNation(const QString& nation);

// Set the flag of the region of the geographical location; false (nothing set) when the
// location is missing, malformed or unknown.
bool DetectRegionFromGeo(const TPlatformInfo& platform, TRegionState& state);
// Set the flag of the region of the locale; false (nothing set) for an unknown locale.
bool DetectRegionFromLocale(const TPlatformInfo& platform, TRegionState& state);

// Start-up: CurrentRegion from the locale; every flag cleared; then the stored choice when
// `readStoredChoice` finds one (FirstRun false), else a proposal from the location or,
// failing that, the locale (FirstRun true, nothing written until the region dialog's OK).
// The settings store's ReadRegionChoice is the reader. Never throws.
void InitRegions(const TPlatformInfo& platform,
                 const std::function<bool(TRegionState&)>& readStoredChoice, TRegionState& state);

// "Regions: " and the names of the offered regions ("Regions: Australia, TheNetherlands"),
// or "Regions: All regions" when every region is offered; TxtRegions and TxtAllRegions in
// the interface language. Shown in the fifth panel of the main window's status bar.
QString RegionStatusText(const TRegionState& state, const TUiTexts& texts);

// The 17 region names in the interface language (TxtAustralia ... TxtUSA), each cut to
// kRegionNameLength characters.
void FillRegionNames(const TUiTexts& texts, std::array<QString, kRegionCount>& names);

// Whether a factory entry with these region flags is offered by the current choice.
bool OfferedInSelectedRegions(const TRegionState& state, const RegionFlags& entryRegions);

} // namespace sorvo
