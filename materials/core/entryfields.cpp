#include "entryfields.h"

#include "bands.h"
#include "checkmessages.h"
#include "constructionranges.h"
#include "numeric.h"
#include "numtext.h"
#include "records.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <utility>

namespace sorvo {

namespace {

QString Fixed(double v, int precision, int decimals, char sep) {
    return QString::fromStdString(FormatFixed(v, precision, decimals, sep));
}

double Number(const QString& text, char sep) {
    try {
        return ParseFloat(text.toStdString(), sep);
    } catch (const ConvertError& e) {
        throw TFieldError{QString::fromStdString(e.what())};
    }
}

// A number typed into a field shown with `factor`: the SI value.
double Typed(const QString& text, double factor, char sep) {
    return Number(text, sep) / factor;
}

// "Density (Side A)": a quantity and the part of the entry it belongs to.
QString Named(const QString& quantity, const QString& part) {
    return QCoreApplication::translate("TForm1", "%1 (%2)").arg(quantity.trimmed(), part.trimmed());
}

// The text of the program's text table under `key`.
QString TextOf(std::string_view key, const TUiTexts& t) {
    const QString* text = FindUiText(t, key);
    return text != nullptr ? *text : QString();
}

template <class Entry> const TFieldRow<Entry>* RowOf(TEntryField f) {
    return FieldByListPath<Entry>(f.Path);
}

// How a row shows its number on the tab.
TDisplay DisplayOf(const TEditorField& editor, bool glazing) {
    return glazing && editor.GlazingDisplay.Precision != 0 ? editor.GlazingDisplay : editor.Display;
}

template <class Entry>
QString NumberText(const TFieldRow<Entry>& row, const Entry& e, bool glazing,
                   const TFieldFormat& fmt) {
    const TDisplay d = DisplayOf(row.Editor, glazing);
    const double shown = *row.Member.Real(e) * FieldUnit(d.Unit, fmt.Units).Factor;
    if (d.General) return QString::fromStdString(FormatGeneral(shown, d.Precision, fmt.Sep));
    const int decimals = d.Relative ? fmt.Units.DisplayDecimals + d.Decimals : d.Decimals;
    return Fixed(shown, d.Precision, decimals, fmt.Sep);
}

template <class Entry>
QString RowText(const TFieldRow<Entry>& row, const Entry& e, bool glazing,
                const TFieldFormat& fmt) {
    if (row.Member.Type == TValueType::Text)
        return QString::fromStdString(std::string(row.Member.GetText(e)));
    if (row.Member.Type != TValueType::Real) return {};
    return NumberText(row, e, glazing, fmt);
}

// Refuses a value outside its row's range; `previous` is what the field showed before.
// `zero`: whether 0 may stand where the row allows it.
template <class Entry>
void CheckRange(const TFieldRow<Entry>& row, double value, const QString& previous,
                const TFieldFormat& fmt, const TUiTexts& texts, bool zero = true,
                bool elasticCore = false) {
    const TFieldRange& r = row.Range;
    // An elastic core couples its two skins through its thickness: it takes a sheet's range.
    const TQuantity q = elasticCore && r.Quantity == TQuantity::CoreThickness
                            ? TQuantity::SheetThickness
                            : r.Quantity;
    if (!r.Checked || InRange(q, value) || (zero && r.Zero != TZero::No && value == 0)) return;
    const TFieldUnit unit = FieldUnit(row.Editor.Display.Unit, fmt.Units);
    throw TFieldError{RangeRefusalText(FieldCaption(row.Editor, texts), q, value, unit.Factor,
                                       unit.MessageUnit, fmt.Sep, TCorrection::SetBack, previous)};
}

// The other row of a density and modulus pair whose wave speed a material's kind checks (a
// plain sheet's side A, a sandwich's core); null when `row` is of no such pair.
const TMaterialField* WavePartner(const TMaterialField& row, const TMaterialEntry& e) {
    const auto isModulus = [](const TMaterialField& r) { return r.Range.WaveSpeed != TUse::Never; };
    if (!isModulus(row) && !IsDensityRow(row)) return nullptr;
    for (const TMaterialField& other : MaterialFields()) {
        if (&other == &row || other.Part != row.Part) continue;
        const TMaterialField& modulus = isModulus(row) ? row : other;
        if ((isModulus(row) ? IsDensityRow(other) : isModulus(other)) &&
            UsedBy(modulus.Range.WaveSpeed, e.Sort, e.Core.SkinT2 != 0))
            return &other;
    }
    return nullptr;
}

// The wave speed of a plain sheet's side A, or of a sandwich's core, goes with its density
// and modulus: an edit of either must not take it out of its range (a speed already outside,
// in an entry opened for repair, may stay while the other value is mended).
void CheckWaveSpeed(const TMaterialEntry& before, const TMaterialEntry& after,
                    const TMaterialField& row, const QString& entered, const QString& previous,
                    bool glazing, const TFieldFormat& fmt, const TUiTexts& texts) {
    const TMaterialField* partner = WavePartner(row, after);
    if (partner == nullptr) return;
    const bool densityEdited = row.Range.Quantity == TQuantity::Density;
    const TMaterialField& density = densityEdited ? row : *partner;
    const TMaterialField& modulus = densityEdited ? *partner : row;
    auto pair = [&](const TMaterialEntry& e) {
        return std::pair{*density.Member.Real(e), *modulus.Member.Real(e)};
    };
    auto speedOutside = [](std::pair<double, double> dm) {
        return InRange(TQuantity::Density, dm.first) &&
               InRange(TQuantity::YoungsModulus, dm.second) &&
               !InRange(TQuantity::WaveSpeed, MaterialWaveSpeed(dm.second, dm.first));
    };
    if (!speedOutside(pair(after)) || speedOutside(pair(before))) return;
    const QString selfUnit = FieldUnit(row.Editor.Display.Unit, fmt.Units).MessageUnit;
    const QString otherUnit = FieldUnit(partner->Editor.Display.Unit, fmt.Units).MessageUnit;
    const auto [rho, E] = pair(after);
    throw TFieldError{WaveSpeedRefusalText(
        FieldCaption(row.Editor, texts), ValueWithUnit(entered, selfUnit),
        FieldCaption(partner->Editor, texts),
        ValueWithUnit(NumberText(*partner, after, glazing, fmt), otherUnit),
        MaterialWaveSpeed(E, rho), fmt.Units.SpeedFactor,
        QString::fromStdString(fmt.Units.SpeedLabel), fmt.Sep, ValueWithUnit(previous, selfUnit))};
}

// A trapezoidal sheet's period holds its two webs: an edit of the period or of the sheet's
// thickness must not make the period shorter than its range allows (an entry opened for repair
// whose period is short already may stay so while it is mended). The refusal names the period
// and the thickness in the user's length unit.
void CheckProfilePeriod(const TMaterialEntry& before, const TMaterialEntry& after,
                        const TMaterialField& row, const QString& previous, const TFieldFormat& fmt,
                        const TUiTexts& texts) {
    const auto shortPeriod = ShortProfilePeriod(after);
    if (!shortPeriod || ShortProfilePeriod(before)) return;
    const TMaterialField* period = RowOf<TMaterialEntry>(TEntryField::RibPeriod);
    const TFieldUnit length = FieldUnit(TUnitKind::Length, fmt.Units);
    const QString selfUnit = FieldUnit(row.Editor.Display.Unit, fmt.Units).MessageUnit;
    throw TFieldError{CorrectedText(
        ShortProfilePeriodText(period ? FieldCaption(period->Editor, texts) : QString(),
                               *shortPeriod, length.Factor, length.MessageUnit, fmt.Sep),
        TCorrection::SetBack, ValueWithUnit(previous, selfUnit))};
}

// Stores a typed text into a field of a profile, floor covering or absorber.
template <class Entry>
void StoreRow(Entry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
              const TUiTexts& texts) {
    const TFieldRow<Entry>* row = RowOf<Entry>(f);
    if (row == nullptr || row->Editor.Edits[0] == nullptr) return;
    if (row->Member.Type == TValueType::Text) return row->Member.SetText(e, text.toStdString());
    if (row->Member.Type != TValueType::Real) return;
    const double v = Typed(text, FieldUnit(row->Editor.Display.Unit, fmt.Units).Factor, fmt.Sep);
    CheckRange(*row, v, RowText(*row, e, false, fmt), fmt, texts);
    *row->Member.Real(e) = v;
}

template <class Entry> QString ShowRow(const Entry& e, TEntryField f, const TFieldFormat& fmt) {
    const TFieldRow<Entry>* row = RowOf<Entry>(f);
    return row ? RowText(*row, e, false, fmt) : QString();
}

} // namespace

int PanelTab(TColourPanel panel) {
    switch (panel) {
    case TColourPanel::SideA:
    case TColourPanel::Core:
    case TColourPanel::SideB:
        return 0;
    case TColourPanel::GlazingSideA:
    case TColourPanel::GlazingCore:
    case TColourPanel::GlazingSideB:
        return 2;
    case TColourPanel::FloorCover:
    case TColourPanel::Underlay:
        return 3;
    case TColourPanel::Absorption:
        return 4;
    }
    return 0;
}

QString FieldCaption(const TEditorField& editor, const TUiTexts& texts) {
    const QString caption = editor.Caption ? TextOf(editor.Caption, texts) : QString();
    if (editor.CaptionPart == nullptr) return caption.trimmed();
    return Named(caption, TextOf(editor.CaptionPart, texts));
}

QString FieldText(const TMaterialEntry& e, TEntryField f, bool glazing, const TFieldFormat& fmt) {
    const TMaterialField* row = RowOf<TMaterialEntry>(f);
    return row ? RowText(*row, e, glazing, fmt) : QString();
}

QString FieldText(const TProfileEntry& e, TEntryField f, const TFieldFormat& fmt) {
    return ShowRow(e, f, fmt);
}

QString FieldText(const TFloorCoverEntry& e, TEntryField f, const TFieldFormat& fmt) {
    return ShowRow(e, f, fmt);
}

QString FieldText(const TAbsorptionEntry& e, TEntryField f, const TFieldFormat& fmt) {
    return ShowRow(e, f, fmt);
}

void StoreField(TMaterialEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts, bool glazing) {
    const TMaterialField* row = RowOf<TMaterialEntry>(f);
    if (row == nullptr) return;
    if (row->Member.Type == TValueType::Text) return row->Member.SetText(e, text.toStdString());
    if (row->Member.Type != TValueType::Real || row->Editor.Edits[0] == nullptr) return;
    const TDisplay d = DisplayOf(row->Editor, glazing);
    const double v = Typed(text, FieldUnit(d.Unit, fmt.Units).Factor, fmt.Sep);
    const QString previous = RowText(*row, e, glazing, fmt);
    // Side B's density may be 0 only where there is no side B; an elastic core always has
    // one, so none of its side B may be 0.
    const bool elastic = e.Kind() == MatType::ElasticCore;
    const bool zero = elastic && row->Part == TFieldPart::SideB
                          ? false
                          : row->Range.Zero != TZero::WithoutSideB || e.Core.SkinT2 == 0;
    CheckRange(*row, v, previous, fmt, texts, zero, elastic);
    TMaterialEntry after = e;
    *row->Member.Real(after) = v;
    CheckWaveSpeed(e, after, *row, text.trimmed(), previous, glazing, fmt, texts);
    CheckProfilePeriod(e, after, *row, previous, fmt, texts);
    double* value = row->Member.Real(e);
    *value = v;
    // fc.m follows side A's density and modulus; an entry read with no modulus keeps its own.
    if ((value == &e.Density || value == &e.YoungsModulus) && e.YoungsModulus > 0 && e.Density >= 0)
        e.FcM = CalcFcM(e.Density, e.YoungsModulus);
}

void StoreField(TProfileEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts) {
    StoreRow(e, f, text, fmt, texts);
}

void StoreField(TFloorCoverEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts) {
    StoreRow(e, f, text, fmt, texts);
}

void StoreField(TAbsorptionEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts) {
    StoreRow(e, f, text, fmt, texts);
}

TColour ParseColourNumber(const QString& text) {
    try {
        return StrToIntStrict(text.toStdString());
    } catch (const ConvertError& e) {
        throw TFieldError{QString::fromStdString(e.what())};
    }
}

QString ColourNumberText(TColour colour) {
    return QString::fromStdString(FormatInt(colour));
}

QString SideAFcMText(const TMaterialEntry& e, const TFieldFormat& fmt) {
    return Fixed(e.FcM * fmt.Units.SurfaceMassFactor, 7, 0, fmt.Sep) + " " +
           QString::fromStdString(fmt.Units.FcMUnitLabel);
}

QString SideBFcMText(const TMaterialEntry& e, const TFieldFormat& fmt) {
    const QString unit = QString::fromStdString(fmt.Units.FcMUnitLabel);
    const double E = e.Core.YoungsModulus2;
    const double rho = e.Core.Density2;
    if (E == 0) return "0 " + unit;
    if (!(E > 0) || !(rho >= 0)) return {};
    return Fixed(CalcFcM(rho, E) * fmt.Units.SurfaceMassFactor, 7, 0, fmt.Sep) + " " + unit;
}

QString DilatationalResonanceText(const TMaterialEntry& e, const TFieldFormat& fmt) {
    if (e.Kind() != MatType::ElasticCore) return {};
    const TCoreRecord& c = e.Core;
    if (!(c.SkinT1 > 0 && c.SkinT2 > 0 && c.E > 0 && c.T > 0 && e.Density > 0)) return {};
    const double f = CalcDilatationalResonance(e);
    if (!std::isfinite(f)) return {};
    return QCoreApplication::translate("TMaterialsEditor", "Dilitational resonance %1 Hz")
        .arg(Fixed(f, 5, 0, fmt.Sep));
}

QString GainText(double gain, char sep) {
    return Fixed(gain, 4, 1, sep);
}

int GlazingTypeItem(std::uint8_t kind) {
    return kind == static_cast<std::uint8_t>(MatType::ElasticCore) ? 1 : 0;
}

std::uint8_t GlazingItemType(int item) {
    return static_cast<std::uint8_t>(item == 1 ? MatType::ElasticCore : MatType::Isotropic);
}

} // namespace sorvo
