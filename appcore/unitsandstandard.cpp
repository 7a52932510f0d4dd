/*
 * Rewrites the window's length fields and unit captions when the unit changes, and the rating
 * names and chart texts when the evaluation standard changes. A unit switch takes each field back
 * to its SI value, from its record where there is one and otherwise from its text with the old
 * factor, then shows it with the new factor. Field texts change in the inputs, while captions go
 * out through the effects for the window to apply. The standard switch stores its flag in the
 * session settings first, because the texts are chosen from that flag and the partition type.
 */
#include "unitsandstandard.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include "inputcheck.h"
#include "numformat.h"

#include <cmath>
#include <exception>

namespace sorvo {

namespace {

// The length fields a unit switch converts, with the significant digits they are shown with
// (those of the dimension refresh where it has the field).
struct TSwitchedField {
    TControl Field;
    int Digits;
    bool RainRate; // the rain rate's own factor instead of the length factor
};

// A length field missing from this table would keep its old number beside a caption in the new
// unit, so a new length control needs a row here as well as its caption.
constexpr TSwitchedField kSwitchedFields[] = {
    {TControl::EdThickness1, 3, false},
    {TControl::EdThickness2, 3, false},
    {TControl::EdThickness3, 3, false},
    {TControl::EdThickness4, 3, false},
    {TControl::EdThickness5, 3, false},
    {TControl::EdThickness6, 3, false},
    {TControl::EdThickness7, 3, false},
    {TControl::EdThickness8, 3, false},
    {TControl::EdThickness9, 3, false},
    {TControl::EdFrame1Airgap, 4, false},
    {TControl::EdFrame2Airgap, 4, false},
    {TControl::EdCavity2Airgap, 4, false},
    {TControl::EdCavity3Airgap, 4, false},
    {TControl::EdAbsorptionThickness0, 3, false},
    {TControl::EdAbsorptionThickness1, 3, false},
    {TControl::EdStudToStud, 4, false},
    {TControl::EdStudToStud2, 4, false},
    {TControl::EdFloorJoistDepth, 4, false},
    {TControl::EdFloorJoistDepth2, 4, false},
    {TControl::apertureradiusedit, 4, false},
    {TControl::aperturedepthedit, 4, false},
    {TControl::LeLeakDepth, 4, false},
    {TControl::LeLeakHeight, 4, false},
    {TControl::LeLeakLength, 4, false},
    {TControl::RainRateEdit, 4, true},
};

// The factor multiplies an SI value into the shown unit; dividing by it leads back. Both
// directions must use the same flag, or the rain rate would be scaled as a length.
double FactorOf(const TUnitSystem& u, bool rainRate) {
    return rainRate ? u.RainRateFactor : u.LengthFactor;
}

// The converted length with `digits` significant digits and every integer digit (a large
// value does not turn into the exponent form). The field stands for the exact value until the
// user edits it, so the rounding only shows and is never read back.
QString SwitchedText(double value, int digits, char sep) {
    // Counts the digits before the decimal point, with 1 for values below 10. For 12345.6 the loop
    // divides four times and ends at 5, so a field with 4 digits is shown with 5, as 12346; 0.05
    // stays at 1 and keeps the field's own digits. The limit of 15 also ends the loop for an
    // infinite value, which division never makes smaller.
    int integerDigits = 1;
    for (double a = std::fabs(value); a >= 10.0 && integerDigits < 15; a /= 10.0) ++integerDigits;
    return GeneralText(value, std::max(digits, integerDigits), sep);
}

} // namespace

// Reads the unit from the settings as they are now, so after a switch it must be called once the
// new unit system is stored.
QMap<TControl, QString> UnitLabelCaptions(const TAppSettings& settings, const TUiTexts& texts) {
    QMap<TControl, QString> captions;
    const TUnitSystem& u = settings.Units;
    const QString unit = QString::fromStdString(u.ThicknessLabel);
    using enum TControl;
    for (const TControl c : {LBThicknessUnitsP1,
                             LbThicknessUnitsP2,
                             LbThicknessUnitsP3,
                             LbThicknessUnitsP4,
                             LbThicknessUnitsP5,
                             LbThicknessUnitsP6,
                             LbThicknessUnitsW,
                             LbThicknessUnitsW2,
                             Label5,
                             LbThicknessUnitsW4,
                             LbThicknessUnitsW6,
                             Label6,
                             LbThicknessUnitsP7,
                             Label27,
                             LbThicknessUnitsP8,
                             Label43,
                             LbThicknessUnitsP9,
                             Apertureradiusunitlabel,
                             Aperturedepthunitlabel,
                             Slitheightunitlabel,
                             Slitdepthunitlabel,
                             Slitlengthunitlabel,
                             Label45,
                             Label7})
        captions.insert(c, unit);
    captions.insert(Rainratelabel, QString::fromStdString(u.RainRateLabel));
    // This caption joins a word from the shared texts with the unit, so it depends on those texts
    // as well as on the unit.
    captions.insert(LbAbsorberThickness,
                    texts.Shared->TxtThickness + QString::fromStdString(u.ThicknessUnitText));
    return captions;
}

void ChangeUnits(TAppSettings& settings, const TUiTexts& texts, TMainInputs& in, std::uint8_t units,
                 TCalcEffects& fx) {
    // An unknown unit code returns before anything is changed, so settings, fields and captions
    // stay in step.
    if (units != static_cast<std::uint8_t>(Units::mm) &&
        units != static_cast<std::uint8_t>(Units::inches))
        return;
    // A copy, not a reference: settings.Units is overwritten just below, and the old factors are
    // still needed to read the fields' present text.
    const TUnitSystem old = settings.Units;
    settings.UnitsOfMeasurement = units;
    settings.Units = SetUnitSystem(units, old);
    const TUnitSystem& now = settings.Units;
    const char sep = settings.DecimalSeparator;

    for (const TSwitchedField& f : kSwitchedFields) {
        const QString name = ControlName(f.Field);
        const QString* text = FieldByName(in, name);
        // A field that shows nothing (an empty lining slot) keeps showing nothing.
        if (text == nullptr || text->isEmpty()) continue;
        double si = 0;
        // Prefers the stored value so that rounding does not build up over repeated switches; the
        // text counts only when the field has no such value.
        if (const auto held = RecordValueOf(in, name)) {
            si = *held; // the record's own value, not its rounded text
        } else {
            try {
                // For example, with an old factor of 1000 and a new one of 39.37, the text 12.5
                // gives 0.0125, which is then shown with 3 digits as 0.492.
                si = LengthRead(*text, sep) / FactorOf(old, f.RainRate);
            } catch (const std::exception&) {
                continue; // not a number: the next calculation reports it
            }
        }
        // The unrounded SI value goes along with the rounded text, so the field can go on standing
        // for it.
        RewriteFieldFromRecord(in, fx, f.Field,
                               SwitchedText(si * FactorOf(now, f.RainRate), f.Digits, sep), si);
    }

    const QMap<TControl, QString> captions = UnitLabelCaptions(settings, texts);
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        fx.Presentation.Captions[it.key()] = it.value();
}

// Not a plain refresh: on a roof page each call moves the rain rating one step on, so an extra
// call changes the user's choice. For the other partition types handled here, a repeated call with
// the same settings gives the same result.
void ChangeEvaluationCriteria(TSession& s, const TPageState& page, TCalcResults& results) {
    TRatingState& r = results.Rating;
    TChartTexts& chart = results.Chart;
    const bool astm = s.Settings.Criteria;
    const bool english = s.Settings.LanguageIndex == 0;
    switch (page.PartitionType) {
    case PtWall:
    case PtCeiling:
    case PtGlazing:
        r.RatingKind = astm ? RatingSTC : RatingRw;
        r.RatingName = astm ? QStringLiteral("STC") : QStringLiteral("Rw");
        // Only the English text names the quantity differently per standard; in other languages
        // the loaded text stays.
        if (english)
            s.Texts.Calculation->TxtTransmissionLossDB =
                astm ? QStringLiteral("Transmission Loss (dB)")
                     : QStringLiteral("Sound Reduction Index(dB)");
        chart.SeriesTitles[1] = astm ? QStringLiteral("     STC") : QStringLiteral("     Rw");
        // The ASTM title stays English in every language.
        chart.BottomAxisTitle =
            astm ? QStringLiteral("Frequency (Hz)") : s.Texts.Shared->TxtFrequencyHz;
        break;
    case PtFloor:
        r.RatingKind = astm ? RatingIIC : RatingLnw;
        r.RatingName = astm ? QStringLiteral("IIC") : QStringLiteral("Ln");
        chart.SeriesTitles[1] = astm ? QStringLiteral("     IIC") : QStringLiteral("     Ln");
        chart.BottomAxisTitle = s.Texts.Shared->TxtFrequencyHz;
        break;
    // The increment relies on the rating constants from RatingALevel to RatingNR being
    // consecutive. A value outside that range is left alone, and neither the rating kind nor the
    // chart texts are touched here.
    case PtRoof:
        // The rain rating steps on: A-weighted level, NC, PNC, NR and round again.
        if (s.Settings.NoiseCriteria >= RatingALevel && s.Settings.NoiseCriteria < RatingNR)
            ++s.Settings.NoiseCriteria;
        else if (s.Settings.NoiseCriteria == RatingNR)
            s.Settings.NoiseCriteria = RatingALevel;
        break;
    default:
        break;
    }
}

// An item other than 0 or 1, such as -1 for no selection, keeps the standard but still runs the
// update, including the roof page's step.
void RgEvaluationStandardClick(int item, TSession& s, const TPageState& page,
                               TCalcResults& results) {
    if (item == 0) s.Settings.Criteria = false;
    if (item == 1) s.Settings.Criteria = true;
    ChangeEvaluationCriteria(s, page, results);
}

// Passes the item of the opposite standard: with Criteria true it sends 0, which sets it to false.
// On a roof page this flips the standard and also steps the rain rating.
void ToggleEvaluationStandard(TSession& s, const TPageState& page, TCalcResults& results) {
    RgEvaluationStandardClick(s.Settings.Criteria ? 0 : 1, s, page, results);
}

} // namespace sorvo
