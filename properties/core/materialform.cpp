/*
 * Turns one layer record into the dialog's editable fields and, on request, back into a new
 * record. The constructor pairs the table's rows with field numbers, builds a style for each field
 * and shows the record's values; edits then live in form_ until Write puts the changed ones into a
 * copy of the layer it is given. Refusal judges one field by its range and, with its partner, by
 * the wave speed; Write runs it over each field first and checks the finished layer as a whole
 * last. Modulus and fc.m are two entries for one stiffness, tied by the density, and stiffness_
 * says which is the input. Kind, side B and layout are settled at construction, so they describe
 * the layer as opened, not as edited.
 */
#include "materialform.h"

#include "boundedtext.h"
#include "checkmessages.h"
#include "constructionranges.h"
#include "numeric.h"
#include "numformat.h"
#include "panelprops.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace sorvo {

namespace {

// fc.m of a density and a modulus, when both are positive.
std::optional<double> FcmOf(double density, double modulus) {
    // A zero or negative input gives no value instead of a meaningless number; callers then leave
    // the field empty or keep the stored fc.m.
    if (density <= 0 || modulus <= 0) return std::nullopt;
    return CalcFcM(density, modulus);
}

bool IsSandwich(MatType kind) {
    return kind == MatType::ElasticCore || kind == MatType::InElasticCore;
}

} // namespace

TLayerFields::TLayerFields(std::span<const TMaterialField> table) {
    // Rows with an edit of their own get their numbers first, in table order, so a mirror row may
    // stand before the row it joins. The fields keep pointers into the table, which therefore has
    // to outlive this object.
    for (const TMaterialField& row : table)
        if (row.Layer.Edit != nullptr && !row.Layer.Mirror) rows_.push_back(&row);
    // Sized once the rows are known, so that the same field number indexes both vectors.
    mirrors_.assign(rows_.size(), nullptr);
    // Mirrors are matched by the text of the edit's name. One that matches no field is left out,
    // and of two with the same edit the later one stays.
    for (const TMaterialField& row : table)
        if (row.Layer.Edit != nullptr && row.Layer.Mirror)
            for (size_t f = 0; f < rows_.size(); ++f)
                if (std::strcmp(rows_[f]->Layer.Edit, row.Layer.Edit) == 0) mirrors_[f] = &row;
}

// Compares addresses, not contents: the row has to be an element of the table the constructor was
// given, as a copy of it is not found.
int TLayerFields::Of(const TMaterialField& row) const {
    for (int f = 0; f < Count(); ++f)
        if (&Row(f) == &row || Mirror(f) == &row) return f;
    return -1;
}

// The given field must be a valid number, because Row throws on -1; callers that may hold -1 have
// to test it first.
int TLayerFields::DensityOf(int field) const {
    for (int f = 0; f < Count(); ++f)
        if (Row(f).Part == Row(field).Part && IsDensityRow(Row(f))) return f;
    return -1;
}

// For example, an elastic core in a glazing shows skins and core, editable, but no plateau, while
// an orthotropic pane there loses its ratio and has its thickness locked.
TMaterialLayout MaterialLayout(MatType kind, bool glazing) {
    TMaterialLayout l;
    l.Glazing = glazing;
    const bool sandwich = kind == MatType::ElasticCore || kind == MatType::InElasticCore;
    l.Skins = sandwich;
    l.Core = sandwich;
    l.Plateau = kind == MatType::ElasticCore && !glazing;
    l.Ortho = kind == MatType::Orthotropic && !glazing;
    // A glazing pane's thicknesses change only for laminated glass.
    l.SkinsEditable = !glazing || kind == MatType::ElasticCore;
    return l;
}

// Examples: 0.00076 m is step 2, and 0.0005 m gives 1.32 and so step 1. A thickness of 0 gives 0
// steps and is raised to 1.
int InterlayerStepOf(double coreThickness) {
    const double steps = coreThickness / kInterlayerStep;
    // Negated so that a NaN takes the top step too, and tested before RoundInt so that a huge
    // quotient is never turned into an int.
    if (!(steps < kInterlayerStepMax)) return kInterlayerStepMax;
    return std::clamp(RoundInt(steps), kInterlayerStepMin, kInterlayerStepMax);
}

TFieldUnit TMaterialForm::UnitOf(int field) const {
    return FieldUnit(fields_.Row(field).Layer.Display.Unit, units_);
}

namespace {

// A field's style from its row: a name, a colour, or a number in the row's format.
std::vector<TFieldStyle> LayerStyles(const TLayerFields& fields, const TUnitSystem& units) {
    // One style per field in field order, since the form is addressed by the same numbers.
    std::vector<TFieldStyle> styles;
    for (int f = 0; f < fields.Count(); ++f)
        styles.push_back(RowStyle(fields.Row(f).Member.Type, fields.Row(f).Layer.Display, units));
    return styles;
}

} // namespace

// The initialisers build on each other: the styles and field numbers need fields_, and the layout
// needs kind_. Members are initialised in the order the class declares them, so that order has to
// be kept there. A field number is -1 where the table has no such row, and a stiffness entry other
// than fc.m counts as the modulus.
TMaterialForm::TMaterialForm(const TLayerRecord& layer, bool glazing, const TUnitSystem& units,
                             char sep, int stiffness, std::span<const TMaterialField> table)
    : fields_(table), units_(units), form_(LayerStyles(fields_, units), sep),
      kind_(LayerKind(layer)), sideB_(layer.Core.SkinT2 != 0),
      density_(fields_.Of<&TMaterialEntry::Density>()),
      modulus_(fields_.Of<&TMaterialEntry::YoungsModulus>()),
      fcm_(fields_.Of<&TMaterialEntry::FcM>()),
      thickness_(fields_.Of<&TMaterialEntry::thickness>()),
      skinT2_(fields_.Of<&TMaterialEntry::Core, &TCoreRecord::SkinT2>()),
      coreModulus_(fields_.Of<&TMaterialEntry::Core, &TCoreRecord::E>()),
      coreThickness_(fields_.Of<&TMaterialEntry::Core, &TCoreRecord::T>()),
      colour_(fields_.Of<&TMaterialEntry::colour>()), layout_(MaterialLayout(kind_, glazing)),
      stiffness_(stiffness == StiffnessByFcm ? StiffnessByFcm : StiffnessByModulus),
      step_(InterlayerStepOf(layer.Core.T)), coreName_(layer.Core.Name.str()) {
    for (int f = 0; f < fields_.Count(); ++f) {
        const TMaterialField& row = fields_.Row(f);
        // With a mirror, it is the mirror's member that is shown. Write stores a changed number in
        // both members, so a difference between them ends with the first edit.
        const TMember<TMaterialEntry>& m = (fields_.Mirror(f) ? *fields_.Mirror(f) : row).Member;
        // The stored modulus is used only where density or fc.m is not positive, and with no
        // usable number at all the field is left empty rather than showing 0.
        if (f == modulus_) {
            // The modulus shown is the one the density and fc.m stand for.
            if (layer.Density > 0 && layer.FcM > 0)
                form_.Show(f, CalcYoungsModulus(layer.Density, layer.FcM));
            else if (layer.YoungsModulus > 0)
                form_.Show(f, layer.YoungsModulus);
            else
                form_.ShowText(f, QString());
        } else if (row.Layer.AsFcM) {
            // The member holds a modulus but the field shows fc.m, so the value is converted with
            // the density of the same part. Without a density field rho is 0, FcmOf gives nothing
            // and the field stays empty.
            const int d = fields_.DensityOf(f);
            const double rho = d >= 0 ? *fields_.Row(d).Member.Real(layer) : 0;
            if (const auto fcm = FcmOf(rho, *m.Real(layer)))
                form_.Show(f, *fcm);
            else
                form_.ShowText(f, QString());
        } else {
            ShowMember(form_, f, m, layer);
        }
    }
}

QString TMaterialForm::Caption(int field) const {
    const TLayerField& l = fields_.Row(field).Layer;
    const char* caption = IsSandwich(kind_) && l.SandwichCaption ? l.SandwichCaption : l.Caption;
    const QString name =
        caption ? QCoreApplication::translate("sorvo::TMaterialForm", caption) : QString();
    // The pattern that joins name and side is translated as well, so a language may arrange the
    // two differently.
    if (fields_.Row(field).Part != TFieldPart::SideB) return name;
    return QCoreApplication::translate("TForm1", "%1 (%2)")
        .arg(name, QCoreApplication::translate("sorvo::TMaterialForm", "Side B"));
}

QString TMaterialForm::CoreName() const {
    // The optional tells a picked core with an empty name from no pick at all.
    return QString::fromStdString(pickedCore_ ? *pickedCore_ : coreName_);
}

QString TMaterialForm::DilatationText() const {
    if (kind_ != MatType::ElasticCore) return QString();
    // Works from what the edits hold now, not from the stored layer, so the text can follow the
    // user's typing; an edit that holds no number simply gives no value here.
    const auto t1 = form_.TryRead(thickness_);
    const auto t2 = form_.TryRead(skinT2_);
    const auto e = form_.TryRead(coreModulus_);
    const auto t = form_.TryRead(coreThickness_);
    const auto rho = form_.TryRead(density_);
    // The tests for a missing value come first, because dereferencing an empty optional is
    // undefined and the chain stops at the first true term.
    if (!t1 || !t2 || !e || !t || !rho || *t1 <= 0 || *t2 <= 0 || *e <= 0 || *t <= 0 || *rho <= 0)
        return QString();
    // A scratch entry: apart from these five members it keeps its defaults, so nothing else of the
    // layer enters the result.
    TMaterialEntry m;
    m.Density = *rho;
    m.Core.SkinT1 = *t1;
    m.Core.SkinT2 = *t2;
    m.Core.E = *e;
    m.Core.T = *t;
    return QStringLiteral("dilitational resonance = ") +
           FixedText(CalcDilatationalResonance(m), 0, form_.Sep(), 5) + QStringLiteral(" Hz");
}

// Converts nothing by itself. It decides which entry ConvertStiffness and WriteStiffness read as
// input, and whether Refusal tests side A's modulus for its wave speed.
void TMaterialForm::ChooseStiffness(int entry) {
    stiffness_ = entry == StiffnessByFcm ? StiffnessByFcm : StiffnessByModulus;
}

std::optional<QString> TMaterialForm::ConvertStiffness() {
    const int source = stiffness_ == StiffnessByModulus ? modulus_ : fcm_;
    // Refusal passes untouched fields, so the values still need the test for 0 further down.
    for (int f : {density_, source})
        if (auto refused = Refusal(f)) return refused;
    // Carries a refusal out of the lambda, whose early return only ends the reading. A read error
    // goes before it in the result.
    std::optional<QString> refused;
    const auto error = ReadError([&] {
        // Both inputs are read before the first Put, so the conversion uses the numbers as entered
        // and not as a field may have written them back.
        const double rho = form_.Read(density_);
        const double value = form_.Read(source);
        // Untouched values may still be 0.
        if (rho <= 0 || value <= 0) {
            refused = rho <= 0 ? RefuseNotPositive(form_, density_, Caption(density_))
                               : RefuseNotPositive(form_, source, Caption(source));
            return;
        }
        if (form_.Changed(source)) form_.Put(source, value);
        if (source == modulus_)
            form_.Put(fcm_, CalcFcM(rho, value));
        else
            form_.Put(modulus_, CalcYoungsModulus(rho, value));
        // Like the source above, a density the user has not touched is not put back, so the
        // conversion does not make it count as an edit.
        if (form_.Changed(density_)) form_.Put(density_, rho);
    });
    return error ? error : refused;
}

void TMaterialForm::PickCore(const TLayerRecord& core) {
    // The core's name has no field of its own; it waits here until Write copies it into the layer.
    pickedCore_ = core.Core.Name.str();
    for (int f = 0; f < fields_.Count(); ++f) {
        const TMaterialField& row = fields_.Row(f);
        // Only the numbers of the core's part are taken over; skins and side B keep what they
        // hold.
        if (row.Part == TFieldPart::Core && row.Member.Real) form_.Put(f, *row.Member.Real(core));
    }
    // Field 0 is the layer's name. The fixed text takes 18 of the 45 characters, so a core name of
    // up to 27 fits whole.
    form_.PutText(0, QString::fromStdString(
                         CutToChars("Laminated Glass (" + core.Core.Name.str() + ")", 45)));
    // Moves the up-down to the nearest step without touching the thickness: a picked core of
    // 0.0005 m keeps that thickness while the step reads 1.
    step_ = InterlayerStepOf(core.Core.T);
}

// For example, step 3 gives 0.00114 m; a request for 9 is held at 6 and gives 0.00228 m.
void TMaterialForm::StepInterlayer(int n) {
    step_ = std::clamp(n, kInterlayerStepMin, kInterlayerStepMax);
    form_.Put(coreThickness_, step_ * kInterlayerStep);
}

std::optional<QString> TMaterialForm::Refusal(int field) const {
    // A stored value outside its range is no reason to stop a user who has not touched it.
    if (!form_.Changed(field)) return std::nullopt;
    const TMaterialField& row = fields_.Row(field);
    if (row.Member.Type != TValueType::Real) return std::nullopt;
    const bool elastic = kind_ == MatType::ElasticCore;
    const TUnitSystem& u = units_;
    // The range of the field's quantity, as the project and list readers check it; 0 where
    // the row takes it (side B's density only where there is no side B).
    const TFieldRange& r = row.Range;
    // A field shown as fc.m is judged as fc.m, since its row's own quantity belongs to the stored
    // modulus. It has no exception for 0.
    const TQuantity q = row.Layer.AsFcM ? TQuantity::FcM : r.Quantity;
    if (!r.Checked && !row.Layer.AsFcM) return std::nullopt;
    // Side B is judged by its skin edit as it stands now. An edit without a number becomes -1,
    // which counts as a side B that is there, so a density of 0 is not let through on unreadable
    // input.
    const bool zero = !row.Layer.AsFcM &&
                      (r.Zero == TZero::Always || (r.Zero == TZero::WithoutSideB && skinT2_ >= 0 &&
                                                   form_.TryRead(skinT2_).value_or(-1) == 0));
    if (auto refused =
            RefuseOutOfRange(form_, field, q, Caption(field), UnitOf(field).MessageUnit, zero))
        return refused;
    // A modulus and the density of its part give a wave speed that must lie in its range
    // (a plain sheet's while its modulus is the stiffness entry, a sandwich's core).
    const QString speed = QString::fromStdString(u.SpeedLabel);
    // Goes through the modulus rows because the field may be either half of a pair: a changed
    // density has to be tested with its modulus just as a changed modulus with its density.
    for (int m = 0; m < fields_.Count(); ++m) {
        const TUse use = fields_.Row(m).Range.WaveSpeed;
        const int d = fields_.DensityOf(m);
        if (use == TUse::Never || d < 0 || !UsedBy(use, static_cast<std::uint8_t>(kind_), sideB_))
            continue;
        // With fc.m as the entry, the modulus shown may be out of date until Write derives it
        // again, so it must not be held against the density.
        if (m == modulus_ && stiffness_ != StiffnessByModulus) continue;
        if (auto refused = RefuseWaveSpeed(form_, field, d, m, Caption(d), UnitOf(d).MessageUnit,
                                           Caption(m), UnitOf(m).MessageUnit, u.SpeedFactor, speed))
            return refused;
    }
    if (!elastic) return std::nullopt;
    // An elastic core couples its skins through its core: no skin may be 0, and the core
    // takes a sheet's range (its model divides by its thickness).
    if (q == TQuantity::SheetThickness)
        return RefuseNotPositive(
            form_, field, QCoreApplication::translate("sorvo::TMaterialForm", "Skin thickness"));
    if (q == TQuantity::CoreThickness) {
        // Asked only for its yes or no, hence the empty name; the message shown is the one below.
        if (RefuseNotPositive(form_, field, QString()))
            return QCoreApplication::translate(
                "sorvo::TMaterialForm", "Core thickness can not be zero for ElasticCore materials");
        // A second, separate range: the value has already passed the core's own range above.
        return RefuseOutOfRange(form_, field, TQuantity::SheetThickness, Caption(field),
                                UnitOf(field).MessageUnit);
    }
    return std::nullopt;
}

int TMaterialForm::ProblemField(const TRangeProblem& problem) const {
    // The mirror is asked too, as a problem can name either member while the dialog shows both in
    // one field.
    for (int f = 0; f < fields_.Count(); ++f) {
        const TMaterialField* mirror = fields_.Mirror(f);
        if (ProblemNames(problem, fields_.Row(f)) || (mirror && ProblemNames(problem, *mirror)))
            return f;
    }
    return -1;
}

QString TMaterialForm::ProblemFieldName(const TRangeProblem& problem) const {
    const int field = ProblemField(problem);
    return field >= 0 ? Caption(field) : QString::fromLatin1(problem.Field);
}

// Side A's stiffness: the entry chosen is the input, the other follows from it. A stiffness
// that is not positive (only an untouched one can be) stays as it is.
void TMaterialForm::WriteStiffness(TLayerRecord& L, int& field) const {
    // With none of the three touched, the record's own values stay exactly as stored, even if they
    // do not agree to the last digit.
    if (!form_.Changed(density_) && !form_.Changed(modulus_) && !form_.Changed(fcm_)) return;
    // Set ahead of each read, so that when a read fails Write can point at the field that caused
    // it.
    field = density_;
    const double rho = form_.Read(density_);
    if (stiffness_ == StiffnessByFcm) {
        field = fcm_;
        const double fcm = form_.Read(fcm_);
        if (fcm > 0) {
            L.FcM = fcm;
            L.YoungsModulus = CalcYoungsModulus(rho, fcm);
        }
    } else if (form_.Changed(modulus_) || form_.TryRead(modulus_)) {
        // Reached when the modulus was changed or holds a number. An untouched empty modulus is
        // passed over, so a user can change the density alone without an error.
        field = modulus_;
        const double e = form_.Read(modulus_);
        if (e > 0) {
            L.YoungsModulus = e;
            if (const auto fcm = FcmOf(rho, e)) L.FcM = *fcm;
        }
    }
    L.Density = rho;
}

TMaterialForm::TResult TMaterialForm::Write(const TLayerRecord& layer) const {
    // The work is done on a copy, so the caller gets either a complete layer or a message with its
    // field, never a half-written layer.
    TLayerRecord L = layer;
    int field = -1;
    // Notes the field before telling whether it changed; the read that follows may fail, and the
    // error text alone does not say where.
    auto changed = [&](int f) {
        field = f;
        return form_.Changed(f);
    };
    // Refusals are settled for all fields before anything is written, and the lowest field number
    // is reported first.
    for (int f = 0; f < fields_.Count(); ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    const auto error = ReadError([&] {
        for (int f = 0; f < fields_.Count(); ++f) {
            const TMaterialField& row = fields_.Row(f);
            const TMember<TMaterialEntry>& m = row.Member;
            if (f == modulus_ || f == fcm_) continue; // with the density
            if (f == density_) {
                // Density, modulus and fc.m are written together here, because each depends on the
                // others; their own turns in the loop are skipped.
                WriteStiffness(L, field);
            } else if (m.Type == TValueType::Text) {
                if (changed(f)) m.SetText(L, form_.Text(f).toStdString());
            } else if (m.Integer) {
                if (changed(f)) *m.Integer(L) = form_.ReadInt(f);
            } else if (row.Layer.AsFcM) {
                // A modulus entered as fc.m follows its part's density too.
                const int d = fields_.DensityOf(f);
                if ((d >= 0 && form_.Changed(d)) || changed(f)) {
                    field = f;
                    // The density is taken from L, not from the form, so a new one counts only if
                    // its row stands before this one in the table.
                    const double rho = d >= 0 ? *fields_.Row(d).Member.Real(L) : 0;
                    if (form_.Changed(f) || form_.TryRead(f))
                        *m.Real(L) = CalcYoungsModulus(rho, form_.Read(f));
                }
            } else if (m.Real && changed(f)) {
                // A lenient row turns unreadable text into its fallback value; elsewhere the same
                // text stops the write with an error.
                const double v = row.Layer.Lenient ? form_.TryRead(f).value_or(row.Layer.Fallback)
                                                   : form_.Read(f);
                *m.Real(L) = v;
                if (const TMaterialField* mirror = fields_.Mirror(f)) *mirror->Member.Real(L) = v;
            }
        }
        if (pickedCore_) L.Core.Name = *pickedCore_;
    });
    if (error) return {std::nullopt, *error, field};
    // The fields are checked one by one; the layer as a whole must also be one the readers
    // take (a density with an fc.m that gives no possible wave speed), unless it was not
    // before the dialog.
    if (const auto problem = CheckMaterialRanges(L); problem && !CheckMaterialRanges(layer)) {
        // A trapezoidal sheet made thicker than half its period (which the dialog does not
        // show): the period and the sheet's thickness in the user's length unit, not their
        // ratio, on the thickness field.
        if (problem->Quantity == TQuantity::ProfilePeriod)
            if (const auto shortPeriod = ShortProfilePeriod(L))
                return {std::nullopt,
                        QCoreApplication::translate("sorvo::TMaterialForm",
                                                    "These values do not go together: %1")
                            .arg(ShortProfilePeriodText(
                                QCoreApplication::translate("sorvo::TMaterialForm",
                                                            "The profile's period"),
                                *shortPeriod, units_.LengthFactor,
                                UnitLabelText(units_.ThicknessUnitText), form_.Sep())),
                        thickness_};
        // The field may be -1 when the dialog does not show the member at fault; the text then
        // names it by the record's own name.
        return {std::nullopt,
                QCoreApplication::translate("sorvo::TMaterialForm",
                                            "These values do not go together: %1")
                    .arg(ProblemFieldName(*problem) + QStringLiteral(": ") +
                         QString::fromStdString(RangeProblemText(*problem, form_.Sep()))),
                ProblemField(*problem)};
    }
    return {L, QString(), -1};
}

} // namespace sorvo
