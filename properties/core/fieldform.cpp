/*
 * Keeps a display style, a current state and the last accepted state for each numbered field, and
 * moves between text on screen and SI values. Text, exact value and changed flag travel together:
 * filling or putting a value accepts it at once, while typing replaces the current state alone, so
 * Revert can go back until the caller accepts. Reading prefers the exact value and parses the text
 * otherwise. The free functions turn read exceptions into messages and test values without
 * altering the form; reverting a refused field is left to the caller.
 */
#include "fieldform.h"

#include "bands.h"
#include "checkmessages.h"
#include "numeric.h"
#include "numformat.h"

#include <QCoreApplication>

namespace sorvo {

// A type other than Text and Real becomes Integer, which carries no unit factor. Relative decimals
// build on the unit system: DisplayDecimals 1 with Decimals 2 gives 3.
TFieldStyle RowStyle(TValueType type, const TDisplay& d, const TUnitSystem& units) {
    if (type == TValueType::Text) return {TFieldKind::Text};
    if (type != TValueType::Real) return {TFieldKind::Integer};
    const double factor = FieldUnit(d.Unit, units).Factor;
    if (d.General) return {TFieldKind::General, factor, d.Precision, 0};
    return {TFieldKind::Fixed, factor, d.Precision,
            d.Relative ? units.DisplayDecimals + d.Decimals : d.Decimals};
}

// The state vectors take their size from styles_, which is declared first and so already holds the
// moved list; the parameter is no longer usable for that.
TFieldForm::TFieldForm(std::vector<TFieldStyle> styles, char sep)
    : styles_(std::move(styles)), now_(styles_.size()), accepted_(styles_.size()), sep_(sep) {}

QString TFieldForm::Format(int field, double si) const {
    const TFieldStyle& s = Style(field);
    const double shown = si * s.Factor;
    switch (s.Kind) {
    case TFieldKind::General:
        return GeneralText(shown, s.Precision, sep_);
    case TFieldKind::Integer:
        // An integer ignores the factor, and a fraction is cut off, not rounded.
        return IntText(static_cast<long long>(si));
    case TFieldKind::Text:
        return QString();
    case TFieldKind::Fixed:
    case TFieldKind::Length:
        break;
    }
    return FixedText(shown, s.Decimals, sep_, s.Precision);
}

void TFieldForm::Show(int field, double si) {
    At(field) = {Format(field, si), si, false};
    Accept(field);
}

void TFieldForm::ShowText(int field, const QString& text) {
    At(field) = {text, std::nullopt, false};
    Accept(field);
}

void TFieldForm::Put(int field, double si) {
    At(field) = {Format(field, si), si, true};
    Accept(field);
}

void TFieldForm::PutText(int field, const QString& text) {
    At(field) = {text, std::nullopt, true};
    Accept(field);
}

void TFieldForm::Type(int field, const QString& text) {
    // Setting the same text again keeps the exact value and the flag, so merely visiting a field
    // loses no digits.
    if (text == At(field).Text) return;
    // The exact value no longer matches the text and is dropped; accepted_ is left alone for
    // Revert.
    At(field) = {text, std::nullopt, true};
}

void TFieldForm::Accept(int field) {
    accepted_.at(static_cast<size_t>(field)) = At(field);
}

// Value and flag come back with the text, so a field that was unchanged before the typing is
// unchanged again.
void TFieldForm::Revert(int field) {
    At(field) = accepted_.at(static_cast<size_t>(field));
}

double TFieldForm::Read(int field) const {
    const TState& f = At(field);
    if (f.Value) return *f.Value;
    const TFieldStyle& s = Style(field);
    if (s.Kind == TFieldKind::Integer) return ReadInt(field);
    const double shown =
        s.Kind == TFieldKind::Length ? LengthRead(f.Text, sep_) : PlainRead(f.Text, sep_);
    // From display units back to SI: "38" at a factor of 1000 reads as 0.038.
    return CheckFinite(shown / s.Factor);
}

std::optional<double> TFieldForm::TryRead(int field) const {
    std::optional<double> value;
    // A text that cannot be read gives no value, so the checks built on this let it pass; Read has
    // to be called as well to report it.
    if (ReadError([&] { value = Read(field); })) return std::nullopt;
    return value;
}

int TFieldForm::ReadInt(int field) const {
    const TState& f = At(field);
    if (f.Value) return static_cast<int>(*f.Value);
    return StrToIntStrict(f.Text.trimmed().toStdString());
}

// Other exception types pass through, such as the std::out_of_range that a bad field number raises
// in at().
std::optional<QString> ReadError(const std::function<void()>& read) {
    try {
        read();
    } catch (const ConvertError& e) {
        return QString::fromStdString(e.what());
    } catch (const CalcError& e) {
        return QString::fromStdString(e.what());
    }
    return std::nullopt;
}

std::optional<QString> RefuseNotPositive(const TFieldForm& form, int field, const QString& what) {
    const std::optional<double> v = form.TryRead(field);
    if (!v || *v > 0) return std::nullopt;
    return QCoreApplication::translate("sorvo::TFieldForm", "%1 must be greater than 0").arg(what);
}

std::optional<QString> RefuseOutOfRange(const TFieldForm& form, int field, TQuantity quantity,
                                        const QString& name, const QString& unit,
                                        bool zeroAllowed) {
    // A value that came from the record is not refused while the user leaves it alone, even
    // outside the range.
    if (!form.Changed(field)) return std::nullopt;
    const std::optional<double> v = form.TryRead(field);
    if (!v || InRange(quantity, *v) || (zeroAllowed && *v == 0)) return std::nullopt;
    return RangeRefusalText(name, quantity, *v, form.Style(field).Factor, unit, form.Sep(),
                            TCorrection::SetBack, form.AcceptedText(field));
}

std::optional<QString> RefuseWaveSpeed(const TFieldForm& form, int field, int densityField,
                                       int modulusField, const QString& densityName,
                                       const QString& densityUnit, const QString& modulusName,
                                       const QString& modulusUnit, double speedFactor,
                                       const QString& speedUnit) {
    if (!form.Changed(field) || (field != densityField && field != modulusField))
        return std::nullopt;
    const std::optional<double> rho = form.TryRead(densityField);
    const std::optional<double> e = form.TryRead(modulusField);
    // An input outside its own range is left to that range's check, so one bad density is not
    // reported a second time as a bad wave speed.
    if (!rho || !e || !InRange(TQuantity::Density, *rho) || !InRange(TQuantity::YoungsModulus, *e))
        return std::nullopt;
    const double speed = MaterialWaveSpeed(*e, *rho);
    if (InRange(TQuantity::WaveSpeed, speed)) return std::nullopt;
    // The field just left is the one refused, with its accepted text as the way back; the partner
    // is just quoted, even if the user changed it too.
    const bool density = field == densityField;
    const int partner = density ? modulusField : densityField;
    return WaveSpeedRefusalText(
        density ? densityName : modulusName,
        ValueWithUnit(form.Text(field).trimmed(), density ? densityUnit : modulusUnit),
        density ? modulusName : densityName,
        ValueWithUnit(form.Text(partner).trimmed(), density ? modulusUnit : densityUnit), speed,
        speedFactor, speedUnit, form.Sep(),
        ValueWithUnit(form.AcceptedText(field), density ? densityUnit : modulusUnit));
}

} // namespace sorvo
