// The number and text fields of a property dialog, kept apart from its widgets.
//
// A field the dialog fills from the record keeps the exact value behind its rounded text and
// counts as unchanged, so pressing OK writes nothing back from a display. A field the user
// types into holds only its text until it is read. A value that a user action puts into a
// field (a pick from a list, a step, a conversion, a default) is carried exactly and counts
// as changed. Values are held in SI units; each field's style gives its display factor and
// format.
#pragma once

#include "fieldtable.h"
#include "ranges.h"
#include "units.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace sorvo {

enum class TFieldKind : std::uint8_t {
    Fixed,   // fixed notation, Decimals decimals
    General, // general notation, Precision significant digits
    Length,  // fixed notation; typed as a number or a whole number and a fraction ("1 1/2")
    Integer, // a decimal integer (colours, texture codes, sheet counts)
    Text,    // a name: no number behind it
};

struct TFieldStyle {
    TFieldKind Kind = TFieldKind::Fixed;
    double Factor = 1; // display units per SI unit
    int Precision = 15;
    int Decimals = 0;
};

// The style of a field that a row of a field table describes: a name or a colour or texture by
// its member's type, a number in `display` (its unit's factor, FieldUnit, and the unit system's
// decimals added when Relative).
TFieldStyle RowStyle(TValueType type, const TDisplay& display, const TUnitSystem& units);

class TFieldForm {
public:
    TFieldForm() = default;
    TFieldForm(std::vector<TFieldStyle> styles, char sep);

    int Count() const { return static_cast<int>(now_.size()); }
    char Sep() const { return sep_; }
    const TFieldStyle& Style(int field) const { return styles_.at(static_cast<size_t>(field)); }

    const QString& Text(int field) const { return At(field).Text; }
    // The text the field held when its value last stood (filled, put or accepted).
    const QString& AcceptedText(int field) const {
        return accepted_.at(static_cast<size_t>(field)).Text;
    }
    bool Changed(int field) const { return At(field).Changed; }
    // Changed by typing (not by a user action that put an exact value there).
    bool Typed(int field) const { return At(field).Changed && !At(field).Value; }
    // The display text of an SI value in the field's format.
    QString Format(int field, double si) const;

    // Filled from the record: unchanged.
    void Show(int field, double si);
    void ShowText(int field, const QString& text);
    // Put there by a user action: changed, carried exactly.
    void Put(int field, double si);
    void PutText(int field, const QString& text);
    // Typed by the user.
    void Type(int field, const QString& text);

    // The user left the field and its value stands; a later Revert comes back to it.
    void Accept(int field);
    // A refused entry: the field returns to what it held before the user typed.
    void Revert(int field);

    // The SI value: the exact value behind the text, or the text read and divided by the
    // factor. Throws ConvertError ("'x' is not a valid floating point value") for a text
    // that is not a number, and for an empty field.
    double Read(int field) const;
    std::optional<double> TryRead(int field) const;
    // An integer field; ConvertError "''x'' is not a valid integer value".
    int ReadInt(int field) const;

private:
    struct TState {
        QString Text;
        std::optional<double> Value;
        bool Changed = false;
    };
    const TState& At(int field) const { return now_.at(static_cast<size_t>(field)); }
    TState& At(int field) { return now_.at(static_cast<size_t>(field)); }

    std::vector<TFieldStyle> styles_;
    std::vector<TState> now_;
    std::vector<TState> accepted_;
    char sep_ = '.';
};

// The member a row of a field table stands for, in a field and back: a name as its text, a
// colour or texture as an integer, a number in the field's style; a member of another type is
// not a field's. The write throws ConvertError for a text that is not a number.
template <class Entry>
void ShowMember(TFieldForm& form, int field, const TMember<Entry>& m,
                const std::type_identity_t<Entry>& e) {
    if (m.Type == TValueType::Text)
        form.ShowText(field, QString::fromStdString(std::string(m.GetText(e))));
    else if (m.Integer)
        form.Show(field, *m.Integer(e));
    else if (m.Real)
        form.Show(field, *m.Real(e));
}
template <class Entry>
void WriteMember(const TFieldForm& form, int field, const TMember<Entry>& m,
                 std::type_identity_t<Entry>& e) {
    if (m.Type == TValueType::Text)
        m.SetText(e, form.Text(field).toStdString());
    else if (m.Integer)
        *m.Integer(e) = form.ReadInt(field);
    else if (m.Real)
        *m.Real(e) = form.Read(field);
}

// Runs `read`, which reads fields: the message of a text that is not a number (or of a value
// the models cannot take), or nothing when it ran through.
std::optional<QString> ReadError(const std::function<void()>& read);

// A positive value, or a message naming what must be positive: the check of a field whose
// value must be greater than zero.
std::optional<QString> RefuseNotPositive(const TFieldForm& form, int field, const QString& what);

// The range check of a field the user changed, through the range table the readers use: the
// message when its value lies outside the range of `quantity` (naming the field, the value
// and the range in the field's display unit `unit`, and the text it goes back to), or
// nothing. A text that is not a number is left to the read. `zeroAllowed`: 0 also stands (a
// part the construction does not use).
std::optional<QString> RefuseOutOfRange(const TFieldForm& form, int field, TQuantity quantity,
                                        const QString& name, const QString& unit,
                                        bool zeroAllowed = false);
// The same for the density and Young's modulus of one material, which must give a wave speed
// within its range (ranges.h): checked when both are within their own ranges. `field` is
// the one left; the other gives the partner value.
std::optional<QString> RefuseWaveSpeed(const TFieldForm& form, int field, int densityField,
                                       int modulusField, const QString& densityName,
                                       const QString& densityUnit, const QString& modulusName,
                                       const QString& modulusUnit, double speedFactor,
                                       const QString& speedUnit);

} // namespace sorvo
