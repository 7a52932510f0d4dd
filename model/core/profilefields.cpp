// The fields of a profile entry, in the order of the list files' Profile element.
#include "fieldrows.h"

namespace sorvo {

namespace {

using namespace fields;
using E = TProfileEntry;

// A rib dimension, shown on the corrugated and the trapezoidal page.
constexpr TEditorField RibEdits(const char* corrugated, const char* trapezoidal,
                                const char* caption) {
    // Both edits share one display setting and one caption, so a dimension needs only one row for
    // the two pages. A row with a single edit passes nullptr second.
    return {
        .Edits = {corrugated, trapezoidal}, .Display = Shown(U::Length, 4, 1), .Caption = caption};
}

// Row order matters, as it follows the list files' element. Category and Manufacturer have no
// member behind them and carry the fixed text "Empty". Name has two rows, and the second is marked
// write-only, so the entry's name has one source when a list is read. The period spells out its
// range because, unlike the other three dimensions, it also sets Span for the trapezoidal sheet.
constexpr TProfileField kProfileFields[] = {
    {.Member = Text<&E::Name>(),
     .List = List("Name"),
     .Editor = {.Edits = {"LEProfileName", nullptr}}},
    {.Member = Byte<TValueType::MatKind, &E::Type>(), .List = List("Type")},
    {.Member = Byte<TValueType::Security, &E::SecuritySetting>(), .List = List("SecuritySetting")},
    {.List = Fixed("Category", "Empty")},
    {.List = Fixed("Manufacturer", "Empty")},
    {.Member = Text<&E::Notes>(), .List = List("Notes")},
    {.Member = Regions<E>(), .List = List("Region")},
    // The profile group repeats the entry's name.
    {.Member = Text<&E::Name>(), .List = List("Profile/Name", L::WriteOnly)},
    {.Member = Real<&E::RibL>(),
     .List = List("Profile/RibL"),
     .Range = {.Checked = true,
               .Quantity = Q::ProfileDimension,
               .When = TUse::Always,
               .Span = TUse::Trapezoidal},
     .Editor = RibEdits("EDCorrugatedPeriod", "EDTrapezoidalPeriod", "TxtRibPeriod")},
    {.Member = Real<&E::RibH>(),
     .List = List("Profile/RibH"),
     .Range = Range(Q::ProfileDimension, TUse::Always),
     .Editor = RibEdits("EDCorrugatedHeight", "EDTrapezoidalHeight", "TxtRibHeight")},
    {.Member = Real<&E::RibW>(),
     .List = List("Profile/RibW"),
     .Range = Range(Q::ProfileDimension, TUse::Always),
     .Editor = RibEdits("EDTrapezoidalRib", nullptr, "TxtRibWidth")},
    {.Member = Real<&E::RibV>(),
     .List = List("Profile/RibV"),
     .Range = Range(Q::ProfileDimension, TUse::Always),
     .Editor = RibEdits("EdTrapezoidalValley", nullptr, "TxtRibValley")},
};

} // namespace

// The span views a constant array that lives as long as the program, so callers may keep it. Its
// length comes from the table, and a new row needs no change here.
std::span<const TProfileField> ProfileFields() {
    return kProfileFields;
}

} // namespace sorvo
