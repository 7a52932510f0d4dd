/*
 * Holds a joist being edited: the original record, a field form for its five numbers and the
 * chosen type. The fields start as unchanged displays of the record, and Working lays the changed
 * ones and a chosen type over a copy of it, which serves both the stiffness preview and the final
 * value. Write first proves that the changed fields can be read, then refuses values out of range,
 * then lets the width and depth checks adjust their fields, and builds the result last.
 */
#include "joistform.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include "checkmessages.h"
#include "joists.h"
#include "numeric.h"
#include "numformat.h"

#include <cmath>

namespace sorvo {

namespace {

// Styles are placed by field number, so a new TJoistField without a line here gets the default
// style with factor 1.
std::vector<TFieldStyle> JoistStyles(const TUnitSystem& u) {
    std::vector<TFieldStyle> s(kJoistFieldCount);
    s[JfDensity] = {TFieldKind::Fixed, u.DensityFactor, 6, 0};
    // The field shows giga units: with a ModulusFactor of 1, 4.95e9 shows as 4.950, and reading
    // divides by the same factor.
    s[JfModulus] = {TFieldKind::Fixed, u.ModulusFactor * 1e-9, 6, 3};
    s[JfDamping] = {TFieldKind::Fixed, 1, 6, 3};
    // Length lets depth and width be typed with a fraction, such as "1 1/2".
    s[JfDepth] = {TFieldKind::Length, u.LengthFactor, 6, 0};
    s[JfWidth] = {TFieldKind::Length, u.LengthFactor, 6, 0};
    return s;
}

} // namespace

// Show leaves the fields unchanged, so a dialog closed without edits gives back the record's exact
// numbers. A beam other than BeamCustom counts as automatic.
TJoistForm::TJoistForm(const TJoist& joist, const TJoistContext& context, const TUnitSystem& units,
                       char sep)
    : joist_(joist), context_(context), units_(units), form_(JoistStyles(units), sep),
      type_(joist.Beam == BeamCustom ? JoistCustom : JoistAutomatic) {
    form_.Show(JfDensity, joist.Density);
    form_.Show(JfModulus, joist.Modulus);
    form_.Show(JfDamping, joist.Eta);
    form_.Show(JfDepth, joist.Depth);
    form_.Show(JfWidth, joist.Width);
}

QString TJoistForm::SpanText(const TUiTexts& texts) const {
    return texts.Properties->TxtJoistLength + QStringLiteral(" ") +
           FixedText(joist_.Span * units_.LengthFactor, 0, form_.Sep(), 6) +
           QString::fromStdString(units_.ThicknessUnitText);
}

void TJoistForm::ChooseType(int type) {
    type_ = type == JoistCustom ? JoistCustom : JoistAutomatic;
    // Set even when the same type is picked again; from then on Working derives Beam from the type
    // and the ceiling frame and no longer keeps the record's.
    typeChosen_ = true;
}

// Put marks the three fields as changed, so the defaults are written even if the user types
// nothing more.
void TJoistForm::SetDefaultMaterial() {
    form_.Put(JfDensity, kDefaultJoistDensity);
    form_.Put(JfModulus, kDefaultJoistModulus);
    form_.Put(JfDamping, kDefaultJoistLossFactor);
}

std::optional<QString> TJoistForm::CheckWidth(const TUiTexts& texts) {
    // Only a typed width: the limit a check put there stands, even where its whole inches
    // lie beyond 0.3 m.
    if (!form_.Typed(JfWidth)) return std::nullopt;
    double width = 0;
    if (auto error = ReadError([&] { width = form_.Read(JfWidth); })) return error;
    // A width out of range becomes the limit in whole display units, read back as shown.
    const double lf = units_.LengthFactor;
    bool clamped = false;
    for (const auto& [limit, below] :
         {std::pair{kJoistWidthMin, true}, std::pair{kJoistWidthMax, false}}) {
        if (below ? width < limit : width > limit) {
            // At a factor of 1000, a typed 10 becomes "19" and 0.019 m. In inches the upper limit
            // of 0.3 m is 11.8, shown as "12" and read back as 0.3048 m, so that text and value
            // agree.
            const QString text = FixedText(limit * lf, 0, form_.Sep(), 6);
            width = LengthRead(text, form_.Sep()) / lf;
            // Put carries an exact value, so the field no longer counts as typed and a second
            // check leaves 0.3048 m alone.
            form_.Put(JfWidth, width);
            clamped = true;
        }
    }
    if (clamped) return texts.Properties->TxtJoistWidthMustBeGreaterThan;
    return std::nullopt;
}

std::optional<QString> TJoistForm::CheckDepth(const TUiTexts& texts) {
    // A linked depth follows the air gap at every calculation, whether a frame was chosen in
    // this run or not: a typed one would be dropped there, so it is not taken, and said so.
    if (!joist_.LinkToAirgap) return std::nullopt;
    if (!form_.Changed(JfDepth)) return std::nullopt;
    // Show also clears the changed flag, so Working keeps the record's depth and Write hands no
    // depth text to the main window.
    form_.Show(JfDepth, joist_.Depth);
    return texts.Properties->TxtJoistDepthLinkedToAirGap;
}

std::optional<QString> TJoistForm::Refusal(int field, const TUiTexts& texts) const {
    const QString density = UnitLabelText(units_.DensityLabel);
    const QString modulus = UnitLabelText(units_.ModulusLabel);
    const QString densityName = texts.Shared->TxtDensityText.trimmed();
    const QString modulusName = texts.Shared->TxtYoungsModulus.trimmed();
    std::optional<QString> refused;
    switch (field) {
    case JfDensity:
        refused = RefuseOutOfRange(form_, field, TQuantity::Density, densityName, density);
        break;
    case JfModulus:
        refused = RefuseOutOfRange(form_, field, TQuantity::YoungsModulus, modulusName, modulus);
        break;
    case JfDamping:
        refused = RefuseOutOfRange(form_, field, TQuantity::LossFactor,
                                   texts.Shared->TxtDamping.trimmed(), {});
        break;
    case JfDepth:
        refused = RefuseOutOfRange(form_, field, TQuantity::JoistDepth,
                                   texts.Shared->TxtJoistDepth.trimmed(),
                                   UnitLabelText(units_.ThicknessUnitText));
        break;
    // The width has no refusal because CheckWidth moves it to a limit instead.
    default:
        break;
    }
    if (refused) return refused;
    // Reached once the field has passed its own range; for fields other than density and modulus
    // it returns nothing.
    return RefuseWaveSpeed(form_, field, JfDensity, JfModulus, densityName, density, modulusName,
                           modulus, units_.SpeedFactor, QString::fromStdString(units_.SpeedLabel));
}

// Unchanged fields are skipped so that the record's values stay as they are. A changed field that
// cannot be read throws, so callers wrap this in ReadError.
TJoist TJoistForm::Working() const {
    TJoist j = joist_;
    if (form_.Changed(JfDensity)) j.Density = form_.Read(JfDensity);
    if (form_.Changed(JfModulus)) j.Modulus = form_.Read(JfModulus);
    if (form_.Changed(JfDamping)) j.Eta = form_.Read(JfDamping);
    if (form_.Changed(JfWidth)) j.Width = form_.Read(JfWidth);
    if (form_.Changed(JfDepth)) j.Depth = form_.Read(JfDepth);
    if (typeChosen_) {
        if (type_ == JoistCustom)
            j.Beam = BeamCustom;
        else
            j.Beam = context_.ZGirtFrame ? BeamZGirt : BeamTimber;
    }
    return j;
}

QString TJoistForm::BendingStiffnessText() const {
    QString text;
    // The message is dropped on purpose: while a field is half typed, the text simply stays empty.
    ReadError([&] {
        TJoist j = Working();
        // Written as a negated "all positive" so that a NaN, which fails every comparison, also
        // ends here.
        if (!(j.Density > 0 && j.Modulus > 0 && j.Width > 0 && j.Depth > 0)) return;
        spectrum mobility{};
        CalcJoistBeamProperties(j, mobility);
        if (std::isfinite(j.BendingStiffness))
            text = FixedText(j.BendingStiffness, 0, form_.Sep(), 6);
    });
    return text;
}

TJoistForm::TResult TJoistForm::Write(const TUiTexts& texts, QStringList* notices) {
    int field = -1;
    TJoistValue v;
    const auto error = ReadError([&] {
        // Unreadable text has to be caught here, because Refusal passes over it. The field
        // variable records where the read stopped, so that the caller can point at it.
        for (int f = 0; f < kJoistFieldCount; ++f) {
            field = f;
            if (form_.Changed(f)) form_.Read(f);
        }
        // Without this reset, a later error would be blamed on the last field of the loop.
        field = -1;
        // A custom material the calculation could not use is never written.
        for (int f = 0; f < kJoistFieldCount; ++f)
            if (auto refused = Refusal(f, texts)) {
                field = f;
                // Throwing sends a refusal out through the same ReadError path as a failed read,
                // with its field number.
                throw ConvertError(refused->toStdString());
            }
        // Both checks run, width first, before Working, since each may replace its field's value.
        // Their messages are notices and do not stop the write.
        for (const auto& notice : {CheckWidth(texts), CheckDepth(texts)})
            if (notice && notices != nullptr) notices->append(*notice);
        v.Joist = Working();
        // Tested after CheckDepth, so a linked depth that was just put back gives no text.
        if (form_.Changed(JfDepth)) v.DepthText = form_.Text(JfDepth);
    });
    if (error) return {std::nullopt, *error, field};
    return {v, QString(), -1};
}

} // namespace sorvo
