// Building the rows of the field tables (fieldtable.h): their members by member-pointer
// paths, and short forms of the list, project, range and editor columns.
#pragma once

#include "fieldtable.h"

namespace sorvo::fields {

template <class T> struct TClassOf;
template <class C, class M> struct TClassOf<M C::*> { using Type = C; };

// A member reached through a chain of member pointers (&TMaterialEntry::Core,
// &TCoreRecord::Density).
template <auto First, auto... Rest> struct TPath {
    using Entry = typename TClassOf<decltype(First)>::Type;
    static constexpr auto& Of(Entry& e) { return ((e.*First).*....*Rest); }
    static constexpr const auto& Of(const Entry& e) { return ((e.*First).*....*Rest); }
};

// Whether a row stands for the member reached by P (&TMaterialEntry::Core, &TCoreRecord::T):
// a number, a colour or texture, a kind or a flag.
template <auto... P, class Entry> bool RowHolds(const TFieldRow<Entry>& row) {
    const Entry probe{};
    const void* wanted = &TPath<P...>::Of(probe);
    const TMember<Entry>& m = row.Member;
    return (m.Real && m.Real(probe) == wanted) || (m.Integer && m.Integer(probe) == wanted) ||
           (m.Byte && m.Byte(probe) == wanted) || (m.Boolean && m.Boolean(probe) == wanted);
}

// The accessor of a member of type T, for an entry that changes and for one that is read.
template <class T, auto... P> constexpr TMemberAccess<typename TPath<P...>::Entry, T> Access() {
    using E = typename TPath<P...>::Entry;
    return {.Write = [](E& e) { return &TPath<P...>::Of(e); },
            .Read = [](const E& e) { return &TPath<P...>::Of(e); }};
}

template <auto... P> constexpr TMember<typename TPath<P...>::Entry> Real() {
    return {.Type = TValueType::Real, .Real = Access<double, P...>()};
}
template <auto... P> constexpr TMember<typename TPath<P...>::Entry> Integer() {
    return {.Type = TValueType::Integer, .Integer = Access<std::int32_t, P...>()};
}
template <auto... P> constexpr TMember<typename TPath<P...>::Entry> Texture() {
    return {.Type = TValueType::Texture, .Integer = Access<std::int32_t, P...>()};
}
template <TValueType Type, auto... P> constexpr TMember<typename TPath<P...>::Entry> Byte() {
    return {.Type = Type, .Byte = Access<std::uint8_t, P...>()};
}
template <auto... P> constexpr TMember<typename TPath<P...>::Entry> Boolean() {
    return {.Type = TValueType::Boolean, .Boolean = Access<bool, P...>()};
}
template <auto... P> constexpr TMember<typename TPath<P...>::Entry> Bands() {
    return {.Type = TValueType::Bands, .Bands = Access<spectrum, P...>()};
}
template <auto... P> constexpr TMember<typename TPath<P...>::Entry> Text() {
    using E = typename TPath<P...>::Entry;
    return {.Type = TValueType::Text,
            .GetText = [](const E& e) -> std::string_view { return TPath<P...>::Of(e).str(); },
            .SetText = [](E& e, std::string_view s) { TPath<P...>::Of(e) = s; }};
}
template <class E> constexpr TMember<E> Regions() {
    return {.Type = TValueType::Regions,
            .Regions = {.Write =
                            [](E& e) {
                                return TRegionRefs{&e.Custom, &e.AllRegions, &e.Region};
                            },
                        .Read =
                            [](const E& e) {
                                return TRegionValues{&e.Custom, &e.AllRegions, &e.Region};
                            }}};
}

using Q = TQuantity;
using F = TProjectForm;
using L = TListRule;
using U = TUnitKind;
using Part = TFieldPart;

constexpr TListElement List(const char* path, TListRule rule = L::Required) {
    return {.Path = path, .Rule = rule};
}
constexpr TListElement Fixed(const char* path, const char* text) {
    return {.Path = path, .Rule = L::Fixed, .Text = text};
}
constexpr TProjectElement Project(const char* group, const char* name, int position, F form,
                                  int precision = 0, int decimals = 0) {
    return {.Group = group,
            .Name = name,
            .Position = position,
            .Form = form,
            .Precision = precision,
            .Decimals = decimals};
}
// An element older files lack: `fallback` when it is absent or does not read.
constexpr TProjectElement Guarded(TProjectElement e, double fallback) {
    e.Read = TProjectRead::Guarded;
    e.Fallback = fallback;
    return e;
}
constexpr TFieldRange Range(Q quantity, TUse when, TZero zero = TZero::No) {
    return {.Checked = true, .Quantity = quantity, .When = when, .Zero = zero};
}
constexpr TDisplay Shown(U unit, int precision, int decimals) {
    return {.Unit = unit, .Precision = precision, .Decimals = decimals};
}
// Decimals added to the unit system's.
constexpr TDisplay ShownRelative(U unit, int precision, int decimals) {
    return {.Unit = unit, .Precision = precision, .Decimals = decimals, .Relative = true};
}
constexpr TDisplay ShownGeneral(U unit, int precision) {
    return {.Unit = unit, .Precision = precision, .General = true};
}
constexpr TLayerField InLayer(const char* edit, TDisplay shown, const char* caption) {
    return {.Edit = edit, .Display = shown, .Caption = caption};
}
// A row of the part grid, captioned by a key of the program's text table.
constexpr TGridField InGrid(int row, TDisplay shown, const char* captionKey) {
    return {.Row = row, .Display = shown, .CaptionKey = captionKey};
}
constexpr TDialogField InDialog(const char* edit, TDisplay shown, const char* caption) {
    return {.Edits = {edit, nullptr}, .Display = shown, .Caption = caption};
}
constexpr TEditorField Edited(const char* edit, const char* glazingEdit, TDisplay shown,
                              const char* caption, const char* part = nullptr,
                              TDisplay glazingShown = {}) {
    return {.Edits = {edit, nullptr},
            .GlazingEdit = glazingEdit,
            .Display = shown,
            .GlazingDisplay = glazingShown,
            .Caption = caption,
            .CaptionPart = part};
}

} // namespace sorvo::fields
