/*
 * Keeps the working state of a dialog that edits a sheet's profile: the layer's dimensions become
 * text fields on two pages, and the fields become a layer again. One index serves both fields_ and
 * form_. Working lays the changed fields, the picked name and the chosen shape over a copy of
 * layer_; Calculate derives the displayed frequencies, ratio and model from that copy, and Write
 * the result. ChooseShape and SetUseLamWindle only set state, so Calculate must run after them
 * before the displayed results are read.
 */
#include "profileform.h"

#include "checkmessages.h"
#include "constructionranges.h"
#include "numeric.h"
#include "numformat.h"
#include "panelprops.h"
#include "profiled.h"

#include <QCoreApplication>

#include <cmath>

namespace sorvo {

namespace {

// The dialog's fields: the rows that name an edit on page 0, then those that name one on
// page 1, each in the table's order.
std::vector<const TMaterialField*> PageRows(std::span<const TMaterialField> table, int page) {
    // A row that names an edit on both pages is returned for both, and so becomes two fields over
    // one member.
    std::vector<const TMaterialField*> rows;
    for (const TMaterialField& row : table)
        if (row.Part == TFieldPart::Profile && row.Dialog.Edits[page] != nullptr)
            rows.push_back(&row);
    return rows;
}

TProfileShape ShapeOf(std::uint8_t sort) {
    switch (static_cast<MatType>(sort)) {
    case MatType::Isotropic:
        return TProfileShape::Flat;
    case MatType::Corrugated:
        return TProfileShape::Corrugations;
    case MatType::Trapezoidal:
        return TProfileShape::Trapezoidal;
    default:
        return TProfileShape::None;
    }
}

} // namespace

double CrownToWebRatio(const TProfileEntry& profile) {
    const double web = ProfileWebLength(profile);
    // Written as a negation so that a web length that is not a number also gives 0, the value that
    // stands for no ratio.
    if (!(web > 0) || !std::isfinite(web)) return 0;
    const double ratio = profile.RibW / web;
    return std::isfinite(ratio) ? ratio : 0;
}

bool UsesLamWindle(double ratio, bool useLamWindle) {
    // Both bounds are excluded: a crown of 60 over a web of 40 gives 1.5 and passes, over a web of
    // 20 it gives 3.0 and does not. The 0 of a missing ratio fails too.
    return useLamWindle && ratio > 0.5 && ratio < 3.0;
}

namespace {

// A dimension is typed as a length: a number, or a whole number and a fraction ("1 1/2").
std::vector<TFieldStyle> ProfileStyles(const std::vector<const TMaterialField*>& rows,
                                       const TUnitSystem& units) {
    // One style per row, in the order of the rows, since the form knows a field only by its index.
    std::vector<TFieldStyle> styles;
    for (const TMaterialField* row : rows) {
        TFieldStyle style = RowStyle(row->Member.Type, row->Dialog.Display, units);
        if (row->Dialog.Display.Unit == TUnitKind::Length && style.Kind == TFieldKind::Fixed)
            style.Kind = TFieldKind::Length;
        styles.push_back(style);
    }
    return styles;
}

} // namespace

TProfileForm::TProfileForm(const TLayerRecord& layer, bool useLamWindle, const TUnitSystem& units,
                           char sep, std::span<const TMaterialField> table)
    : layer_(layer), units_(units), shape_(ShapeOf(layer.Sort)), useLamWindle_(useLamWindle) {
    std::vector<const TMaterialField*> rows;
    for (int page : {0, 1})
        for (const TMaterialField* row : PageRows(table, page)) {
            // The two lists grow together, so field f of form_ is described by fields_[f].
            fields_.push_back({row, page});
            rows.push_back(row);
        }
    form_ = TFieldForm(ProfileStyles(rows, units), sep);
    for (int f = 0; f < form_.Count(); ++f)
        if (Row(f).Member.Real) form_.Show(f, *Row(f).Member.Real(layer));
    Calculate();
}

QString TProfileForm::Caption(int field) const {
    const char* caption = Row(field).Dialog.Caption;
    return caption ? QCoreApplication::translate("sorvo::TFmProfile", caption) : QString();
}

void TProfileForm::ChooseShape(TProfileShape shape) {
    shape_ = shape;
    // Choosing None withdraws the choice, and Working then leaves the layer's kind alone.
    shapeChosen_ = shape != TProfileShape::None;
}

void TProfileForm::SetUseLamWindle(bool on) {
    useLamWindle_ = on;
}

void TProfileForm::PickProfile(const TProfileEntry& entry) {
    pickedName_ = entry.Name.str();
    label_ = QString::fromStdString(entry.Name.str());
    // A trapezoidal profile fills the trapezoid's page, a corrugated one the corrugations'.
    TLayerRecord picked;
    // The table's accessors take a layer, so the library entry is wrapped in a temporary one to be
    // read through them.
    picked.Profile = entry;
    auto put = [&](int page) {
        for (int f = 0; f < form_.Count(); ++f)
            if (Page(f) == page && Row(f).Member.Real) form_.Put(f, *Row(f).Member.Real(picked));
    };
    switch (static_cast<MatType>(entry.Type)) {
    case MatType::Isotropic:
        ChooseShape(TProfileShape::Flat);
        break;
    case MatType::Trapezoidal:
        put(0);
        ChooseShape(TProfileShape::Trapezoidal);
        break;
    case MatType::Corrugated:
        put(1);
        ChooseShape(TProfileShape::Corrugations);
        break;
    default:
        // An entry of another type gives its name and label only; shape and dimensions stay.
        break;
    }
    Calculate();
}

// Builds the layer as it now stands. The caller's field index follows the reading, so when a read
// fails it still names the field at fault; -1 means the reading got through.
TLayerRecord TProfileForm::Working(int* field) const {
    TLayerRecord L = layer_;
    TProfileEntry& p = L.Profile;
    // The trapezoid's page, then, for a corrugated sheet, the corrugations' over it.
    for (int page : {0, 1}) {
        // Page 1 comes second, so where both pages hold a changed field for the same member, page
        // 1 wins. For other shapes its fields are not read.
        if (page == 1 && shape_ != TProfileShape::Corrugations) break;
        for (int f = 0; f < form_.Count(); ++f) {
            if (Page(f) != page || !Row(f).Member.Real) continue;
            *field = f;
            // An unchanged field keeps the layer's stored value instead of one read back from its
            // displayed text.
            if (form_.Changed(f)) *Row(f).Member.Real(L) = form_.Read(f);
        }
    }
    *field = -1;
    if (pickedName_) p.Name = *pickedName_;
    // The layer's kind changes only by the user's choice of a shape or a standard profile.
    if (shapeChosen_) {
        switch (shape_) {
        case TProfileShape::Flat:
            L.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
            p.Type = 0;
            break;
        case TProfileShape::Corrugations:
            L.Sort = static_cast<std::uint8_t>(MatType::Corrugated);
            p.Type = static_cast<std::uint8_t>(MatType::Corrugated);
            break;
        case TProfileShape::Trapezoidal:
            L.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
            p.Type = static_cast<std::uint8_t>(MatType::Trapezoidal);
            break;
        case TProfileShape::None:
            break;
        }
    }
    return L;
}

std::optional<QString> TProfileForm::Calculate() {
    int field = -1;
    TLayerRecord L;
    // A field that cannot be read returns here, before anything is cleared, so the previous
    // results stay.
    if (auto error = ReadError([&] { L = Working(&field); })) return error;
    const char sep = form_.Sep();
    fc1_.clear();
    fc2_.clear();
    // A sheet without the dimensions to compute them shows no frequencies.
    ReadError([&] {
        double fc1 = 0, fc2 = 0;
        if (LayerKind(L) == MatType::Isotropic) {
            fc1 = fc2 = CriticalFrequency(L);
        } else {
            fc1 = CriticalFrequencyStiff(L);
            fc2 = CriticalFrequencySoft(L);
        }
        // The two frequencies appear together or not at all: if either is zero, negative or not
        // finite, both texts stay empty.
        if (std::isfinite(fc1) && std::isfinite(fc2) && fc1 > 0 && fc2 > 0) {
            fc1_ = FixedText(fc1, 0, sep, 6);
            fc2_ = FixedText(fc2, 0, sep, 6);
        }
    });
    const double ratio = CrownToWebRatio(L.Profile);
    ratio_ = QStringLiteral("Lc/Lw");
    // Without a ratio the text is the bare "Lc/Lw".
    if (L.Profile.RibW > 0 && ratio > 0)
        ratio_ += QStringLiteral(" = ") + FixedText(ratio, 2, sep, 5);
    model_ = UsesLamWindle(ratio, useLamWindle_) ? QStringLiteral("Lam + Windle algorithms")
                                                 : QStringLiteral("Heckl  algorithms");
    // Frequencies that could not be calculated are no error; only an unreadable field is.
    return std::nullopt;
}

std::optional<QString> TProfileForm::Refusal(int field) const {
    const TMaterialField& row = Row(field);
    // Fields that are not real numbers, or whose row has no checked range, are never refused here.
    if (row.Member.Type != TValueType::Real || !row.Range.Checked) return std::nullopt;
    return RefuseOutOfRange(form_, field, row.Range.Quantity, Caption(field),
                            FieldUnit(row.Dialog.Display.Unit, units_).MessageUnit);
}

// Checks the fields one by one, then the layer they form together, and stops at the first failure
// with its message and field. A value is returned only when both checks pass.
TProfileForm::TResult TProfileForm::Write() const {
    for (int f = 0; f < form_.Count(); ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    int field = -1;
    TProfileValue v;
    if (auto error = ReadError([&] { v.Layer = Working(&field); }))
        return {std::nullopt, *error, field};
    // The period must hold the sheet's two webs: with a shorter one the sheet has no soft
    // direction to calculate, and no project could hold it.
    if (const auto shortPeriod = ShortProfilePeriod(v.Layer)) {
        const int period = FieldOf<&TMaterialEntry::Profile, &TProfileEntry::RibL>(0);
        return {std::nullopt,
                ShortProfilePeriodText(Caption(period), *shortPeriod, units_.LengthFactor,
                                       UnitLabelText(units_.ThicknessUnitText), form_.Sep()),
                period};
    }
    // Computed from the finished layer, so the stored ratio matches the dimensions written with
    // it.
    v.Layer.ProfileRatio = CrownToWebRatio(v.Layer.Profile);
    v.UseLamWindle = useLamWindle_;
    // A flat sheet chosen in the dialog carries no profile label, even if a standard profile was
    // picked before.
    if (shapeChosen_ && shape_ == TProfileShape::Flat)
        v.PanelProfileLabel = QString();
    else
        v.PanelProfileLabel = label_;
    return {v, QString(), -1};
}

} // namespace sorvo
