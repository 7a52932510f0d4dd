/*
 * Walks the field tables to select and order rows, to find the first value of an entry outside its
 * range, and to copy one member between two entries. The tables are only read, and rows are handed
 * on as pointers into them. A range check takes a list of such rows, asks whether the entry's kind
 * uses each one, and reads the value through the row's accessor, so the tables decide what is
 * checked. Copying goes by the row's value type alone and checks no range.
 */
#include "fieldtable.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace sorvo {

// The uses overlap: an orthotropic sheet satisfies both Plain and Orthotropic, while a trapezoidal
// one satisfies Orthotropic, Profiled and Trapezoidal but not Plain. A kind matching none of the
// five compared here, such as 255 for unknown, counts as plain.
bool UsedBy(TUse use, std::uint8_t kind, bool sideB) {
    const MatType k = static_cast<MatType>(kind);
    const bool sandwich = k == MatType::ElasticCore || k == MatType::InElasticCore;
    const bool profiled = k == MatType::Trapezoidal || k == MatType::Corrugated;
    switch (use) {
    case TUse::Never:
        return false;
    case TUse::Always:
        return true;
    case TUse::Plain:
        return !sandwich && !profiled;
    case TUse::Orthotropic:
        return k == MatType::Orthotropic || profiled;
    case TUse::Sandwich:
        return sandwich;
    case TUse::SideB:
        // An elastic core couples two skins: its side B is always there.
        return k == MatType::ElasticCore || (sandwich && sideB);
    case TUse::Profiled:
        return profiled;
    case TUse::Trapezoidal:
        return k == MatType::Trapezoidal;
    }
    // Reached only by a value outside the enumerators, which then counts as unused.
    return false;
}

template <class Entry>
std::vector<const TFieldRow<Entry>*> ProjectGroupFields(std::string_view group) {
    std::vector<const TFieldRow<Entry>*> rows;
    // Form is tested first because a row outside the project file has a null Group by default, and
    // comparing a text view with a null pointer is undefined.
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>())
        if (row.Project.Form != TProjectForm::None && group == row.Project.Group)
            rows.push_back(&row);
    // The table stands in list-file order, so positions must be sorted: the floor covering's rows
    // arrive as 0, 1, 3, 2, 4, 5 and leave as 0 to 5. Rows sharing a position keep their table
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->Project.Position < b->Project.Position;
    });
    return rows;
}

template <class Entry> const std::vector<const TFieldRow<Entry>*>& AllFields() {
    // Built once per entry kind on the first call; later calls return the same vector, so callers
    // may keep the reference.
    static const std::vector<const TFieldRow<Entry>*> rows = [] {
        std::vector<const TFieldRow<Entry>*> all;
        for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) all.push_back(&row);
        return all;
    }();
    return rows;
}

namespace {

// The kind of a material and whether it has a side B, and the kind of a profile; other kinds
// have none.
template <class Entry> std::pair<std::uint8_t, bool> KindOf(const Entry& e) {
    if constexpr (std::is_same_v<Entry, TMaterialEntry>)
        return {e.Sort, e.Core.SkinT2 != 0};
    else if constexpr (std::is_same_v<Entry, TProfileEntry>)
        return {e.Type, false};
    else
        return {0, false};
}

template <class Entry> bool Uses(const Entry& e, TUse use) {
    if constexpr (std::is_same_v<Entry, TMaterialEntry> || std::is_same_v<Entry, TProfileEntry>) {
        const auto [kind, sideB] = KindOf(e);
        return UsedBy(use, kind, sideB);
    } else {
        // Without a kind to tell uses apart, every use but Never applies. The extra checks default
        // to Never, so they stay off unless a row sets one.
        return use != TUse::Never;
    }
}

// The crown and valley widths of a material's or a profile entry's profile.
template <class Entry> std::pair<double, double> CrownAndValley(const Entry& e) {
    if constexpr (std::is_same_v<Entry, TMaterialEntry>)
        return {e.Profile.RibW, e.Profile.RibV};
    else if constexpr (std::is_same_v<Entry, TProfileEntry>)
        return {e.RibW, e.RibV};
    else
        return {0, 0};
}

// The range a row's value is checked against. An elastic core couples its two skins through
// its own thickness, which its model divides by: it takes a sheet's range (the core of an
// inelastic sandwich may be 0, its skins touching).
template <class Entry> TQuantity QuantityOf(const Entry& e, TQuantity q) {
    if constexpr (std::is_same_v<Entry, TMaterialEntry>)
        if (q == TQuantity::CoreThickness && e.Kind() == MatType::ElasticCore)
            return TQuantity::SheetThickness;
    return q;
}

// The density that goes with a modulus row: the Density row of its part.
template <class Entry> const TFieldRow<Entry>* DensityOf(const TFieldRow<Entry>& modulus) {
    // Searches the whole table rather than the caller's rows, so a modulus finds its density even
    // when the list being checked leaves that row out.
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>())
        if (row.Part == modulus.Part && IsDensityRow(row)) return &row;
    return nullptr;
}

} // namespace

// The first failure ends the walk, so one problem is returned even when several exist. For each
// row the plain range comes before the ratio and wave speed checks, which thus work on a value
// already in range. A failed ratio or speed is reported as Value, with its own Quantity, in place
// of the field's number.
template <class Entry>
std::optional<TFieldProblem<Entry>>
FirstFieldOutOfRange(const Entry& entry, const std::vector<const TFieldRow<Entry>*>& rows,
                     bool library) {
    for (const TFieldRow<Entry>* row : rows) {
        const TFieldRange& r = row->Range;
        if (!r.Checked || (r.LibraryOnly && !library) || !Uses(entry, r.When)) continue;
        if (row->Member.Type == TValueType::Bands) {
            const spectrum& bands = *row->Member.Bands(entry);
            for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
                if (!InRange(r.Quantity, bands[static_cast<std::size_t>(b)]))
                    return TFieldProblem<Entry>{row, bands[static_cast<std::size_t>(b)], r.Quantity,
                                                b};
            continue;
        }
        // A checked row that is not a band row is read as a real, so its Real accessor must be
        // set.
        const double value = *row->Member.Real(entry);
        const TQuantity q = QuantityOf(entry, r.Quantity);
        if (!InRange(q, value)) return TFieldProblem<Entry>{row, value, q};
        if constexpr (std::is_same_v<Entry, TMaterialEntry>) {
            if (Uses(entry, r.PerThickness))
                if (const auto ratio = ShortProfilePeriodRatio(value, entry.thickness, 1))
                    return TFieldProblem<Entry>{row, *ratio, TQuantity::ProfilePeriod};
        }
        if (Uses(entry, r.Span)) {
            const auto [crown, valley] = CrownAndValley(entry);
            if (const auto ratio = ShortProfileSpanRatio(value, crown, valley))
                return TFieldProblem<Entry>{row, *ratio, TQuantity::ProfileSpan};
        }
        if (!Uses(entry, r.WaveSpeed)) continue;
        const TFieldRow<Entry>* density = DensityOf(*row);
        const double rho = density ? *density->Member.Real(entry) : 0;
        // A density out of range gives no wave speed to judge, so the modulus is not blamed for
        // it; the density's own row is where that is reported.
        if (!InRange(TQuantity::Density, rho)) continue;
        const double c = MaterialWaveSpeed(value, rho);
        if (!InRange(TQuantity::WaveSpeed, c))
            return TFieldProblem<Entry>{row, c, TQuantity::WaveSpeed};
    }
    return std::nullopt;
}

// The accessor matching the row's Type must be set: all but Bands are called without a test.
template <class Entry> void CopyField(const TFieldRow<Entry>& row, Entry& to, const Entry& from) {
    const TMember<Entry>& m = row.Member;
    switch (m.Type) {
    case TValueType::None:
        return;
    case TValueType::Real:
        *m.Real(to) = *m.Real(from);
        return;
    case TValueType::Integer:
    case TValueType::Texture:
        *m.Integer(to) = *m.Integer(from);
        return;
    case TValueType::MatKind:
    case TValueType::FloorKind:
    case TValueType::Security:
        *m.Byte(to) = *m.Byte(from);
        return;
    case TValueType::Boolean:
        *m.Boolean(to) = *m.Boolean(from);
        return;
    case TValueType::Bands:
        if (m.Bands) *m.Bands(to) = *m.Bands(from);
        return;
    case TValueType::Regions: {
        // These structs hold addresses, so the copy has to go through the pointers; assigning one
        // struct to the other would leave the entry unchanged.
        const TRegionRefs t = m.Regions(to);
        const TRegionValues s = m.Regions(from);
        *t.Custom = *s.Custom;
        *t.AllRegions = *s.AllRegions;
        *t.Flags = *s.Flags;
        return;
    }
    case TValueType::Text:
        // The temporary string outlives the call, so the setter reads from storage of its own even
        // when both entries are the same object.
        m.SetText(to, std::string(m.GetText(from)));
        return;
    }
}

// The templates are defined here and only declared in the header, so a new entry kind needs its
// own line below or its callers fail to link.
#define SORVO_FIELD_KIND(Entry)                                                                    \
    template std::vector<const TFieldRow<Entry>*> ProjectGroupFields<Entry>(std::string_view);     \
    template void CopyField<Entry>(const TFieldRow<Entry>&, Entry&, const Entry&);                 \
    template const std::vector<const TFieldRow<Entry>*>& AllFields<Entry>();                       \
    template std::optional<TFieldProblem<Entry>> FirstFieldOutOfRange<Entry>(                      \
        const Entry&, const std::vector<const TFieldRow<Entry>*>&, bool);
SORVO_FIELD_KIND(TMaterialEntry)
SORVO_FIELD_KIND(TProfileEntry)
SORVO_FIELD_KIND(TFloorCoverEntry)
SORVO_FIELD_KIND(TAbsorptionEntry)
#undef SORVO_FIELD_KIND

} // namespace sorvo
