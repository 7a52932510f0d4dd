/*
 * Presents one part of a construction (a layer, a cavity or an absorber) as a grid of rows under
 * one to three tabs. TPartGridFields merges the two field tables with three fields of its own into
 * one list sorted by view and row; its numbers index the form as well. Load fills the form from
 * value_, and the part's kind, the tab and Shown decide which fields Rows lays out. Edits stay in
 * the form, while PickMaterial changes value_ and loads again. Write runs Refusal over each field,
 * then puts the changed ones into a copy of value_, which itself stays as it was.
 */
#include "partgridform.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include "checkmessages.h"
#include "constructionranges.h"
#include "librarypickers.h"
#include "numeric.h"
#include "numformat.h"
#include "panelprops.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace sorvo {

namespace {

bool IsSandwich(MatType k) {
    return k == MatType::ElasticCore || k == MatType::InElasticCore;
}
bool IsProfiled(MatType k) {
    return k == MatType::Trapezoidal || k == MatType::Corrugated;
}

// A part without a view of its own falls to the Layer view, the first tab.
TPartView ViewOfPart(TFieldPart part) {
    switch (part) {
    case TFieldPart::Core:
        return TPartView::Core;
    case TFieldPart::SideB:
        return TPartView::SideB;
    case TFieldPart::Profile:
        return TPartView::Profile;
    default:
        return TPartView::Layer;
    }
}

// The display of the cavity's depth and stud spacing.
constexpr TDisplay kCavityLength{
    .Unit = TUnitKind::Length, .Precision = 5, .Decimals = 0, .Relative = true};

// Other kinds of part get the cavity's absorber as well. Load depends on this, as it fills the
// absorber fields whatever the part is.
const TAbsorptionEntry& AbsorberOf(const TPartValue& v) {
    return v.Kind == PartFacingAbsorber ? v.FacingAbsorber : v.Cavity.Absorber;
}
// Has to choose as the const overload does, or Write would store into a different absorber from
// the one Load showed.
TAbsorptionEntry& AbsorberOf(TPartValue& v) {
    return v.Kind == PartFacingAbsorber ? v.FacingAbsorber : v.Cavity.Absorber;
}

} // namespace

TPartGridFields::TPartGridFields(std::span<const TMaterialField> materials,
                                 std::span<const TAbsorberField> absorbers) {
    // Collected in any convenient order; field numbers exist only after the sort below.
    std::vector<TField> all;
    for (const TMaterialField& row : materials)
        if (row.Grid.Row >= 0 && !row.Grid.Mirror)
            all.push_back({ViewOfPart(row.Part), row.Grid.Row, &row});
    // A mirror is matched by view and grid row. This runs while the list holds material rows only,
    // so a mirror cannot attach itself to the linings or an absorber field.
    for (const TMaterialField& row : materials)
        if (row.Grid.Row >= 0 && row.Grid.Mirror)
            for (TField& f : all)
                if (f.View == ViewOfPart(row.Part) && f.Row == row.Grid.Row) f.Mirror = &row;
    all.push_back({TPartView::Layer, kLiningsRow, {}, {}, {}, TOwn::Linings});
    for (const TAbsorberField& row : absorbers)
        if (row.Grid.Row >= 0) all.push_back({TPartView::Absorber, row.Grid.Row, {}, {}, &row});
    all.push_back({TPartView::Cavity, 0, {}, {}, {}, TOwn::Airgap});
    all.push_back({TPartView::Cavity, 1, {}, {}, {}, TOwn::StudSpacing});
    // View by view, each in the order of its rows.
    std::stable_sort(all.begin(), all.end(), [](const TField& a, const TField& b) {
        // Equal view and row is allowed, since rows for different layer kinds can share a place in
        // the grid. The stable sort keeps those in table order, which decides the one FieldAt
        // finds first.
        return a.View != b.View ? a.View < b.View : a.Row < b.Row;
    });
    fields_ = std::move(all);
    for (int f = 0; f < Count(); ++f) {
        // The largest row number over all views plus one, so the grid has the same height on each
        // tab: a highest row of 9 gives 10 rows.
        rowCount_ = std::max(rowCount_, Row(f) + 1);
        // The own fields are looked up after the sort, because their numbers depend on how many
        // table rows come before them.
        switch (At(f).Own) {
        case TOwn::Linings:
            linings_ = f;
            break;
        case TOwn::Airgap:
            airgap_ = f;
            break;
        case TOwn::StudSpacing:
            studSpacing_ = f;
            break;
        case TOwn::None:
            break;
        }
    }
}

// The sort makes the result come out in row order.
std::vector<int> TPartGridFields::OfView(TPartView view) const {
    std::vector<int> fields;
    for (int f = 0; f < Count(); ++f)
        if (View(f) == view) fields.push_back(f);
    return fields;
}

int TPartGridFields::DensityOf(int field) const {
    // Absorber, cavity and linings fields have no material row and so no density.
    const TMaterialField* row = Material(field);
    if (row == nullptr) return -1;
    for (int f = 0; f < Count(); ++f)
        if (Material(f) && Material(f)->Part == row->Part && IsDensityRow(*Material(f))) return f;
    return -1;
}

namespace {

std::vector<TFieldStyle> GridStyles(const TPartGridFields& fields, const TUnitSystem& u) {
    std::vector<TFieldStyle> styles;
    for (int f = 0; f < fields.Count(); ++f) {
        // The last branch is left for the air gap and the stud spacing, which share one display.
        // The order of the styles has to be that of the fields.
        if (const TMaterialField* row = fields.Material(f))
            styles.push_back(RowStyle(row->Member.Type, row->Grid.Display, u));
        else if (const TAbsorberField* row = fields.Absorber(f))
            styles.push_back(RowStyle(row->Member.Type, row->Grid.Display, u));
        else if (f == fields.Linings())
            styles.push_back({TFieldKind::Integer});
        else
            styles.push_back(RowStyle(TValueType::Real, kCavityLength, u));
    }
    return styles;
}

} // namespace

TPartGridForm::TPartGridForm(const TPartValue& value, const TPartContext& context,
                             const TUiTexts& texts, const TUnitSystem& units, char sep,
                             std::span<const TMaterialField> materials,
                             std::span<const TAbsorberField> absorbers)
    : fields_(materials, absorbers), value_(value), context_(context), texts_(texts), units_(units),
      form_(GridStyles(fields_, units), sep) {
    Load();
}

MatType TPartGridForm::LayerKind() const {
    return sorvo::LayerKind(value_.Layer);
}

// Fills the fields of all views, not only those the part shows, so a change of tab needs no
// loading.
void TPartGridForm::Load() {
    const TLayerRecord& L = value_.Layer;
    const TAbsorptionEntry& a = AbsorberOf(std::as_const(value_));
    for (int f = 0; f < fields_.Count(); ++f) {
        if (const TMaterialField* material = fields_.Material(f))
            ShowMember(form_, f, material->Member, L);
        else if (const TAbsorberField* absorber = fields_.Absorber(f))
            ShowMember(form_, f, absorber->Member, a);
        else if (f == fields_.Linings())
            form_.Show(f, L.NumberOfLinings);
        else if (f == fields_.Airgap())
            form_.Show(f, value_.Cavity.D);
        else if (f == fields_.StudSpacing())
            form_.Show(f, value_.Cavity.StudSpacing);
    }
    // Back to the first tab, because a newly picked material may have fewer tabs than the one
    // before it.
    tab_ = 0;
}

// The number of names limits what ChangeTab accepts, and their order has to agree with ViewOf:
// core or profile at 1, side B at 2.
QStringList TPartGridForm::TabNames() const {
    const QString properties = QCoreApplication::translate("sorvo::TPartGridForm", "Properties");
    if (value_.Kind != PartLayer) return {properties};
    const MatType k = LayerKind();
    if (IsSandwich(k))
        return {texts_.Shared->TxtSideA, texts_.Shared->TxtCore, texts_.Shared->TxtSideB};
    if (IsProfiled(k)) return {properties, texts_.Shared->TxtProfile};
    return {properties};
}

TPartView TPartGridForm::View() const {
    return ViewOf(tab_);
}

TPartView TPartGridForm::ViewOf(int tab) const {
    // Cavities and absorbers have a single view, so the tab number plays no part for them.
    switch (value_.Kind) {
    case PartCavityAbsorber:
    case PartFacingAbsorber:
        return TPartView::Absorber;
    case PartCavity:
        return TPartView::Cavity;
    default:
        break;
    }
    if (tab == 1) return IsProfiled(LayerKind()) ? TPartView::Profile : TPartView::Core;
    if (tab == 2) return TPartView::SideB;
    return TPartView::Layer;
}

// Keeps the user on the tab while a changed number on it cannot be read. Ranges are not tested
// here; that is left to Refusal.
std::optional<QString> TPartGridForm::ChangeTab(int tab) {
    // A tab that does not exist is ignored without a message, so an empty result does not prove
    // that the tab changed.
    if (tab < 0 || tab >= TabNames().size()) return std::nullopt;
    for (int f : fields_.OfView(ViewOf(tab_))) {
        if (!form_.Changed(f) || form_.Style(f).Kind == TFieldKind::Text) continue;
        // The number read is dropped; only whether the reading fails matters.
        if (auto error = ReadError([&] { form_.Read(f); })) return error;
    }
    tab_ = tab;
    return std::nullopt;
}

bool TPartGridForm::Shown(int field) const {
    if (field == fields_.StudSpacing()) return !context_.Glazing; // a glazing gap has no studs
    const TMaterialField* row = fields_.Material(field);
    // A mask of 0 means the row belongs to all layer kinds, and fields without a material row have
    // no mask to obey.
    if (row == nullptr || row->Grid.Kinds == 0) return true;
    // Each bit stands for the kind with that number: a mask of 10 (binary 1010) shows the row for
    // kinds 1 and 3 only.
    return (row->Grid.Kinds >> static_cast<unsigned>(LayerKind())) & 1u;
}

TFieldUnit TPartGridForm::UnitOf(int field) const {
    if (const TMaterialField* row = fields_.Material(field))
        return FieldUnit(row->Grid.Display.Unit, units_);
    if (const TAbsorberField* row = fields_.Absorber(field))
        return FieldUnit(row->Grid.Display.Unit, units_);
    // A count has no unit, neither for its label nor for its messages.
    if (field == fields_.Linings()) return {};
    return FieldUnit(kCavityLength.Unit, units_);
}

QString TPartGridForm::Caption(int field) const {
    const TGridField* grid = nullptr;
    if (const TMaterialField* row = fields_.Material(field)) grid = &row->Grid;
    if (const TAbsorberField* row = fields_.Absorber(field)) grid = &row->Grid;
    if (grid == nullptr) {
        if (field == fields_.Linings()) return texts_.Shared->TxtNumberOfLinings;
        return field == fields_.Airgap() ? texts_.Shared->TxtAirgap : texts_.Shared->TxtStudSpacing;
    }
    // A caption written in the row goes before a key into the shared texts. A key that is not
    // found gives an empty caption rather than an error.
    if (grid->Caption) return QCoreApplication::translate("sorvo::TPartGridForm", grid->Caption);
    const QString* text = grid->CaptionKey ? FindUiText(texts_, grid->CaptionKey) : nullptr;
    return text ? *text : QString();
}

// The label: the caption and the unit of the field's display, a blank between a table row's.
// The grid writes a flow resistivity's unit as Rayl/m in every unit system.
QString TPartGridForm::Label(int field) const {
    const TUnitKind unit = fields_.Material(field)      ? fields_.Material(field)->Grid.Display.Unit
                           : fields_.Absorber(field)    ? fields_.Absorber(field)->Grid.Display.Unit
                           : field == fields_.Linings() ? TUnitKind::None
                                                        : kCavityLength.Unit;
    const QString caption = Caption(field);
    if (unit == TUnitKind::None) return caption;
    const QString label = unit == TUnitKind::FlowResistivity ? QStringLiteral(" Rayl/m")
                                                             : FieldUnit(unit, units_).Label;
    // (The cavity's own captions stand against their unit, as they always have.)
    const bool own = !fields_.Material(field) && !fields_.Absorber(field);
    // Avoids a double blank: the flow resistivity's label, for one, brings its own.
    const bool blank =
        own || caption.endsWith(QLatin1Char(' ')) || label.startsWith(QLatin1Char(' '));
    return caption + (blank ? QString() : QStringLiteral(" ")) + label;
}

// The field shown at a row of the tab shown; -1 when none.
int TPartGridForm::FieldAt(int row) const {
    // Looks only at the current tab, so the answer for the same row changes with tab_. Where
    // several fields share the row, the first that is shown for this kind wins.
    for (int f : fields_.OfView(View()))
        if (fields_.Row(f) == row && Shown(f)) return f;
    return -1;
}

std::vector<TPartRow> TPartGridForm::Rows() const {
    // Rows that no field fills keep their default and still take their place, so a row's index is
    // its position in the grid.
    std::vector<TPartRow> r(static_cast<size_t>(fields_.RowCount()));
    for (int f : fields_.OfView(View()))
        if (Shown(f)) r[static_cast<size_t>(fields_.Row(f))] = {Label(f), f, QString()};
    // The fixed rows are set after the fields and would replace one placed at the same row. Their
    // field number of -1 marks them as having no edit behind them.
    switch (View()) {
    case TPartView::Layer:
    case TPartView::Core:
    case TPartView::Absorber:
        r[kRegionsRow] = {texts_.Shared->TxtRegions, -1, QString()};
        break;
    case TPartView::Cavity:
        r[kColourRow] = {texts_.Shared->TxtColour, -1, IntText(kCavityColour)};
        break;
    default:
        break;
    }
    return r;
}

QString TPartGridForm::PartName() const {
    // Names come from value_, not from the form, so a name being edited in the grid does not show
    // here yet.
    switch (value_.Kind) {
    case PartCavityAbsorber:
    case PartFacingAbsorber:
        return QString::fromStdString(AbsorberOf(value_).Description.str());
    case PartCavity:
        if (context_.Glazing) return texts_.Shared->TxtCavity;
        // Only index 1 means the second frame; any other index takes the first frame's caption.
        return context_.CavityIndex == 1 ? context_.Frame2Caption : context_.FrameCaption;
    default:
        return QString::fromStdString(value_.Layer.Name.str());
    }
}

void TPartGridForm::PickMaterial(const TMaterialEntry& entry) {
    // value_ itself is changed, since the kind, the tabs and the base that Write copies all come
    // from it. Load must follow at once, or the form would go on showing the old material.
    AssignLibraryMaterial(value_.Layer, entry);
    Load();
}

int TPartGridForm::ColourField() const {
    const int f = FieldAt(kColourRow);
    // The row number alone is not enough, because the same row can hold another sort of field on
    // another tab; only an integer field is taken as a colour.
    return f >= 0 && form_.Style(f).Kind == TFieldKind::Integer ? f : -1;
}

int TPartGridForm::TextureField() const {
    // Other parts are turned away before the lookup, so an integer in that row of an absorber is
    // not taken for a texture.
    if (value_.Kind != PartLayer) return -1;
    const int f = FieldAt(kTextureRow);
    return f >= 0 && form_.Style(f).Kind == TFieldKind::Integer ? f : -1;
}

TColour TPartGridForm::Colour() const {
    const int f = ColourField();
    // Without a colour field the fixed cavity colour is given, the same one Rows shows for a
    // cavity; a field without a readable number gives 0 instead.
    if (f < 0) return kCavityColour;
    return static_cast<TColour>(form_.TryRead(f).value_or(0));
}

int TPartGridForm::Texture() const {
    const int f = TextureField();
    return f < 0 ? 0 : static_cast<int>(form_.TryRead(f).value_or(0));
}

void TPartGridForm::PickColour(TColour colour) {
    if (const int f = ColourField(); f >= 0) form_.Put(f, colour);
}

void TPartGridForm::PickTexture(int texture) {
    if (const int f = TextureField(); f >= 0) form_.Put(f, texture);
}

std::optional<QString> TPartGridForm::Refusal(int field) const {
    // Stored values are left alone until the user changes them, even outside their range.
    if (!form_.Changed(field)) return std::nullopt;
    if (auto refused = RangeRefusal(field)) return refused;
    const TMaterialField* row = fields_.Material(field);
    if (value_.Kind != PartLayer || row == nullptr || LayerKind() != MatType::ElasticCore)
        return std::nullopt;
    // An elastic core couples its skins through its core: no skin and no core may be 0.
    switch (row->Range.Quantity) {
    case TQuantity::SheetThickness:
        return RefuseNotPositive(
            form_, field, QCoreApplication::translate("sorvo::TPartGridForm", "Skin thickness"));
    case TQuantity::CoreThickness:
        // Used as a plain test, so it needs no name; the message is the one below.
        if (RefuseNotPositive(form_, field, QString()))
            return QCoreApplication::translate(
                "sorvo::TPartGridForm", "Core thickness can not be zero for ElasticCore materials");
        break;
    default:
        break;
    }
    return std::nullopt;
}

// A field as messages name it: its caption, a core's and side B's with their part after it.
QString TPartGridForm::MessageName(int field) const {
    // Captions may carry a trailing blank for the grid label, which would look wrong inside a
    // sentence.
    const QString name = Caption(field).trimmed();
    const TMaterialField* row = fields_.Material(field);
    if (row == nullptr || (row->Part != TFieldPart::Core && row->Part != TFieldPart::SideB))
        return name;
    const QString part =
        row->Part == TFieldPart::Core ? texts_.Shared->TxtCore : texts_.Shared->TxtSideB;
    return QCoreApplication::translate("TForm1", "%1 (%2)").arg(name, part.trimmed());
}

std::optional<QString> TPartGridForm::RangeRefusal(int field) const {
    const QString unit = UnitOf(field).MessageUnit;
    // The same field is a pane gap in a glazing and a cavity depth elsewhere, each with its own
    // range.
    if (field == fields_.Airgap())
        return RefuseOutOfRange(form_, field,
                                context_.Glazing ? TQuantity::GlazingGap : TQuantity::CavityDepth,
                                MessageName(field), unit);
    if (field == fields_.StudSpacing())
        return RefuseOutOfRange(form_, field, TQuantity::StudSpacing, MessageName(field), unit);
    if (const TAbsorberField* row = fields_.Absorber(field); row && row->Range.Checked)
        return RefuseOutOfRange(form_, field, row->Range.Quantity, MessageName(field), unit);
    const TMaterialField* row = fields_.Material(field);
    if (row == nullptr || !row->Range.Checked || row->Member.Type != TValueType::Real)
        return std::nullopt;
    // Side B of a one-sided sandwich holds zeros; its density only without a skin.
    const int skinT2 = fields_.Of<&TMaterialEntry::Core, &TCoreRecord::SkinT2>();
    // An unreadable skin edit becomes -1 and counts as a side B that is there, so a density of 0
    // is accepted only when the skin plainly reads 0.
    const bool zero = row->Range.Zero == TZero::Always ||
                      (row->Range.Zero == TZero::WithoutSideB && skinT2 >= 0 &&
                       form_.TryRead(skinT2).value_or(-1) == 0);
    if (auto refused =
            RefuseOutOfRange(form_, field, row->Range.Quantity, MessageName(field), unit, zero))
        return refused;
    // A modulus and the density of its part give a wave speed that must lie in its range (a
    // plain sheet's, a sandwich's core).
    const QString speed = QString::fromStdString(units_.SpeedLabel);
    const auto kind = static_cast<std::uint8_t>(LayerKind());
    const bool sideB = value_.Layer.Core.SkinT2 != 0;
    // Each modulus in use is tried, because the changed field may be the density of the pair and
    // not the modulus.
    for (int m = 0; m < fields_.Count(); ++m) {
        const TMaterialField* modulus = fields_.Material(m);
        if (modulus == nullptr || modulus->Range.WaveSpeed == TUse::Never ||
            !UsedBy(modulus->Range.WaveSpeed, kind, sideB))
            continue;
        const int d = fields_.DensityOf(m);
        // A modulus whose part has no density field gives no wave speed to test.
        if (d < 0) continue;
        if (auto refused =
                RefuseWaveSpeed(form_, field, d, m, MessageName(d), UnitOf(d).MessageUnit,
                                MessageName(m), UnitOf(m).MessageUnit, units_.SpeedFactor, speed))
            return refused;
    }
    return std::nullopt;
}

TPartGridForm::TResult TPartGridForm::Write() const {
    // Changes go into a copy, so a failed write leaves value_ and the form as they were and the
    // user can correct the entry.
    TPartValue v = value_;
    int field = -1;
    // Covers the fields of all tabs, so the field reported may be on a tab that is not open.
    for (int f = 0; f < fields_.Count(); ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    // Writes a changed field that the part shows into its member.
    auto write = [&](int f, const auto* row, auto& entry) {
        // Noted before the read, so that a failure can be reported on the right field. The null
        // test lets callers pass any field, whether or not it has a row of that table.
        field = f;
        if (row != nullptr && form_.Changed(f) && Shown(f))
            WriteMember(form_, f, row->Member, entry);
    };
    const int density = fields_.Of<&TMaterialEntry::Density>();
    const int modulus = fields_.Of<&TMaterialEntry::YoungsModulus>();
    const auto error = ReadError([&] {
        // Tab 0 gives the one view of a cavity or an absorber. For a layer this loop does nothing;
        // its fields are written further down.
        for (int f : fields_.OfView(ViewOf(0))) {
            if (v.Kind == PartCavity) {
                field = f;
                if (!form_.Changed(f) || !Shown(f)) continue;
                (f == fields_.Airgap() ? v.Cavity.D : v.Cavity.StudSpacing) = form_.Read(f);
            } else if (v.Kind != PartLayer) {
                write(f, fields_.Absorber(f), AbsorberOf(v));
            }
        }
        if (v.Kind != PartLayer) return;
        TLayerRecord& L = v.Layer;
        // Runs over all fields instead of one view, so that edits made on tabs now closed are
        // written too.
        for (int f = 0; f < fields_.Count(); ++f) {
            write(f, fields_.Material(f), L);
            // Copies from L and not from the form, so the mirror gets exactly the value just
            // stored, already converted from the display unit.
            if (fields_.Mirror(f) && form_.Changed(f))
                *fields_.Mirror(f)->Member.Real(L) = *fields_.Material(f)->Member.Real(L);
            if (f == fields_.Linings() && form_.Changed(f)) L.NumberOfLinings = form_.ReadInt(f);
        }
        // fc.m follows side A's density and modulus.
        if ((density >= 0 && form_.Changed(density)) || (modulus >= 0 && form_.Changed(modulus)))
            if (L.Density > 0 && L.YoungsModulus > 0) L.FcM = CalcFcM(L.Density, L.YoungsModulus);
    });
    // Must come before the period check, which would otherwise judge a layer that was only partly
    // written.
    if (error) return {std::nullopt, *error, field};
    // A trapezoidal sheet's period must hold its two webs, whichever of the period and the
    // thickness was changed.
    if (v.Kind == PartLayer)
        if (const auto shortPeriod = ShortProfilePeriod(v.Layer)) {
            const int period = fields_.Of<&TMaterialEntry::Profile, &TProfileEntry::RibL>();
            const int thickness = fields_.Of<&TMaterialEntry::thickness>();
            // Points at the thickness only when it was changed and the period was not; in the
            // other cases, also when neither was changed, the period is marked.
            return {std::nullopt,
                    ShortProfilePeriodText(MessageName(period), *shortPeriod, units_.LengthFactor,
                                           UnitLabelText(units_.ThicknessUnitText), form_.Sep()),
                    form_.Changed(thickness) && !form_.Changed(period) ? thickness : period};
        }
    return {v, QString(), -1};
}

} // namespace sorvo
