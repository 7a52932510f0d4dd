#include "entryfields.h"

#include "bands.h"
#include "checkmessages.h"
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

// The number format of a field: a display factor, the significant digits and the decimals.
struct TNumberFormat {
    double Factor = 1;
    int Precision = 6;
    int Decimals = 0;
};

TNumberFormat MaterialFormat(TEntryField f, bool glazing, const TUnitSystem& u) {
    const int D = u.DisplayDecimals;
    switch (f) {
    case TEntryField::SideADensity:
        return {u.DensityFactor, 6, glazing ? 0 : D};
    case TEntryField::SideAYoungs:
    case TEntryField::SideBYoungs:
        return {u.ModulusFactor / 1e9, 6, D + 2};
    case TEntryField::SideAThickness:
        return glazing ? TNumberFormat{u.LengthFactor, 4, 1} : TNumberFormat{u.LengthFactor, 6, D};
    case TEntryField::SideADamping:
    case TEntryField::CoreEta:
    case TEntryField::SideBDamping:
        return {1, 6, 3};
    case TEntryField::SideAOrthotropicRatio:
    case TEntryField::SideAPoissonsRatio:
    case TEntryField::CorePoissonsRatio:
    case TEntryField::SideBPoissonsRatio:
        return {1, 6, 2};
    case TEntryField::CoreDensity:
    case TEntryField::SideBDensity:
        return {u.DensityFactor, 6, D - 1};
    case TEntryField::CoreThickness:
        return {u.LengthFactor, 6, glazing ? D + 1 : D};
    case TEntryField::CoreModulus:
        return {u.ModulusFactor / 1e6, 6, D};
    case TEntryField::CorePlateau:
        return {1, 6, 0};
    case TEntryField::SideBThickness:
        return {u.LengthFactor, 6, D};
    case TEntryField::RibHeight:
    case TEntryField::RibPeriod:
    case TEntryField::RibWidth:
    case TEntryField::RibValley:
        return {u.LengthFactor, 6, D - 1};
    default:
        return {};
    }
}

// The SI value a material field holds, by reference.
double* MaterialValue(TMaterialEntry& e, TEntryField f) {
    switch (f) {
    case TEntryField::SideADensity:
        return &e.Density;
    case TEntryField::SideAYoungs:
        return &e.YoungsModulus;
    case TEntryField::SideAThickness:
        return &e.thickness;
    case TEntryField::SideADamping:
        return &e.eta;
    case TEntryField::SideAOrthotropicRatio:
        return &e.OrthoRatio;
    case TEntryField::SideAPoissonsRatio:
        return &e.PoissonsRatio;
    case TEntryField::CoreDensity:
        return &e.Core.Density;
    case TEntryField::CoreThickness:
        return &e.Core.T;
    case TEntryField::CoreModulus:
        return &e.Core.E;
    case TEntryField::CoreEta:
        return &e.Core.eta;
    case TEntryField::CorePlateau:
        return &e.Core.Plateau;
    case TEntryField::CorePoissonsRatio:
        return &e.Core.PoissonsRatio;
    case TEntryField::SideBDensity:
        return &e.Core.Density2;
    case TEntryField::SideBThickness:
        return &e.Core.SkinT2;
    case TEntryField::SideBYoungs:
        return &e.Core.YoungsModulus2;
    case TEntryField::SideBDamping:
        return &e.Core.eta2;
    case TEntryField::SideBPoissonsRatio:
        return &e.Core.PoissonsRatio2;
    case TEntryField::RibHeight:
        return &e.Profile.RibH;
    case TEntryField::RibPeriod:
        return &e.Profile.RibL;
    case TEntryField::RibWidth:
        return &e.Profile.RibW;
    case TEntryField::RibValley:
        return &e.Profile.RibV;
    default:
        return nullptr;
    }
}

double* ProfileValue(TProfileEntry& e, TEntryField f) {
    switch (f) {
    case TEntryField::RibHeight:
        return &e.RibH;
    case TEntryField::RibPeriod:
        return &e.RibL;
    case TEntryField::RibWidth:
        return &e.RibW;
    case TEntryField::RibValley:
        return &e.RibV;
    default:
        return nullptr;
    }
}

double* FloorCoverValue(TFloorCoverEntry& e, TEntryField f) {
    switch (f) {
    case TEntryField::CoverThickness:
        return &e.Thickness;
    case TEntryField::UnderlayThickness:
        return &e.UnderLayThickness;
    default:
        return nullptr;
    }
}

// A number typed into a field shown with `factor`: the SI value.
double Typed(const QString& text, double factor, char sep) {
    return Number(text, sep) / factor;
}

template <class Entry> void StoreName(Entry& name, const QString& text) {
    name = text.toStdString();
}

// "Density (Side A)": a quantity and the part of the entry it belongs to.
QString Named(const QString& quantity, const QString& part) {
    return QCoreApplication::translate("TForm1", "%1 (%2)").arg(quantity.trimmed(), part.trimmed());
}

// The range a number field is checked against, and how its messages show the field.
struct TFieldRule {
    TQuantity Quantity = TQuantity::Density;
    double Factor = 1;        // display units per SI unit
    QString Unit;             // the display unit
    QString Name;             // the field as messages name it
    bool ZeroAllowed = false; // side B of a one-sided sandwich holds zeros
};

std::optional<TFieldRule> FieldRule(TEntryField f, const TFieldFormat& fmt, const TUiTexts& t) {
    using Q = TQuantity;
    const TUnitSystem& u = fmt.Units;
    const QString density = UnitLabelText(u.DensityLabel);
    const QString length = UnitLabelText(u.ThicknessUnitText);
    const QString gpa = UnitLabelText(u.ModulusLabel);
    const double gpaFactor = u.ModulusFactor / 1e9;
    switch (f) {
    case TEntryField::SideADensity:
        return TFieldRule{Q::Density, u.DensityFactor, density,
                          Named(t.TxtDensityText, t.TxtSideA)};
    case TEntryField::SideAYoungs:
        return TFieldRule{Q::YoungsModulus, gpaFactor, gpa, Named(t.TxtYoungsModulus, t.TxtSideA)};
    case TEntryField::SideAThickness:
        return TFieldRule{Q::SheetThickness, u.LengthFactor, length,
                          Named(t.TxtThickness, t.TxtSideA)};
    case TEntryField::SideADamping:
        return TFieldRule{Q::LossFactor, 1, {}, Named(t.TxtDamping, t.TxtSideA)};
    case TEntryField::SideAOrthotropicRatio:
        return TFieldRule{Q::OrthoRatio, 1, {}, t.TxtOrthotropicRatio.trimmed()};
    case TEntryField::SideAPoissonsRatio:
        return TFieldRule{Q::PoissonsRatio, 1, {}, Named(t.TxtPoissonsRatio, t.TxtSideA)};
    case TEntryField::CoreDensity:
        return TFieldRule{Q::Density, u.DensityFactor, density, Named(t.TxtDensityText, t.TxtCore)};
    case TEntryField::CoreThickness:
        return TFieldRule{Q::CoreThickness, u.LengthFactor, length,
                          Named(t.TxtThickness, t.TxtCore)};
    case TEntryField::CoreModulus:
        return TFieldRule{Q::YoungsModulus, u.ModulusFactor / 1e6, UnitLabelText(u.StressLabel),
                          Named(t.TxtYoungsModulus, t.TxtCore)};
    case TEntryField::CoreEta:
        return TFieldRule{Q::LossFactor, 1, {}, Named(t.TxtDamping, t.TxtCore)};
    case TEntryField::CorePlateau:
        return TFieldRule{Q::Plateau, 1, QStringLiteral("dB"), t.TxtPlateauHeight.trimmed()};
    case TEntryField::CorePoissonsRatio:
        return TFieldRule{Q::PoissonsRatio, 1, {}, Named(t.TxtPoissonsRatio, t.TxtCore)};
    case TEntryField::SideBDensity:
        return TFieldRule{Q::Density, u.DensityFactor, density, Named(t.TxtDensityText, t.TxtSideB),
                          true};
    case TEntryField::SideBThickness:
        return TFieldRule{Q::SheetThickness, u.LengthFactor, length,
                          Named(t.TxtThickness, t.TxtSideB), true};
    case TEntryField::SideBYoungs:
        return TFieldRule{Q::YoungsModulus, gpaFactor, gpa, Named(t.TxtYoungsModulus, t.TxtSideB),
                          true};
    case TEntryField::SideBDamping:
        return TFieldRule{Q::LossFactor, 1, {}, Named(t.TxtDamping, t.TxtSideB)};
    case TEntryField::SideBPoissonsRatio:
        return TFieldRule{Q::PoissonsRatio, 1, {}, Named(t.TxtPoissonsRatio, t.TxtSideB)};
    case TEntryField::RibHeight:
        return TFieldRule{Q::ProfileDimension, u.LengthFactor, length,
                          QCoreApplication::translate("TMaterialsEditor", "Rib height")};
    case TEntryField::RibPeriod:
        return TFieldRule{Q::ProfileDimension, u.LengthFactor, length,
                          QCoreApplication::translate("TMaterialsEditor", "Rib period")};
    case TEntryField::RibWidth:
        return TFieldRule{Q::ProfileDimension, u.LengthFactor, length, t.TxtRibWidth.trimmed()};
    case TEntryField::RibValley:
        return TFieldRule{Q::ProfileDimension, u.LengthFactor, length, t.TxtRibValley.trimmed()};
    case TEntryField::CoverThickness:
        return TFieldRule{Q::CoverThickness, u.LengthFactor, length,
                          t.TxtFloorCoverThickness.trimmed()};
    case TEntryField::UnderlayThickness:
        return TFieldRule{Q::CoverThickness, u.LengthFactor, length,
                          t.TxtUnderlayThickness.trimmed()};
    case TEntryField::AbsorberThickness:
        return TFieldRule{Q::AbsorberThickness, u.LengthFactor, length,
                          t.TxtAbsorptionThickness.trimmed()};
    case TEntryField::AbsorberFlowResistivity:
        return TFieldRule{Q::FlowResistivity, 1, UnitLabelText(u.FlowResistivityLabel),
                          t.TxtFlowResistivity.trimmed()};
    case TEntryField::AbsorberDensity:
        return TFieldRule{Q::AbsorberDensity, u.DensityFactor, density, t.TxtDensityText.trimmed()};
    default:
        return std::nullopt;
    }
}

// Refuses a value outside its field's range; `previous` is what the field showed before.
// `zero`: whether 0 may stand where the rule allows it.
void CheckRange(TEntryField f, double value, const QString& previous, const TFieldFormat& fmt,
                const TUiTexts& texts, bool zero = true) {
    const std::optional<TFieldRule> rule = FieldRule(f, fmt, texts);
    if (!rule || InRange(rule->Quantity, value) || (zero && rule->ZeroAllowed && value == 0))
        return;
    throw TFieldError{RangeRefusalText(rule->Name, rule->Quantity, value, rule->Factor, rule->Unit,
                                       fmt.Sep, TCorrection::SetBack, previous)};
}

// The wave speed of a plain sheet's side A, or of a sandwich's core, goes with its density
// and modulus: an edit of either must not take it out of its range (a speed already outside,
// in an entry opened for repair, may stay while the other value is mended).
void CheckWaveSpeed(const TMaterialEntry& before, const TMaterialEntry& after, TEntryField f,
                    const QString& entered, const QString& previous, bool glazing,
                    const TFieldFormat& fmt, const TUiTexts& texts) {
    const MatType kind = after.Kind();
    const bool sandwich = kind == MatType::ElasticCore || kind == MatType::InElasticCore;
    const bool profiled = kind == MatType::Trapezoidal || kind == MatType::Corrugated;
    const bool sideA = f == TEntryField::SideADensity || f == TEntryField::SideAYoungs;
    const bool core = f == TEntryField::CoreDensity || f == TEntryField::CoreModulus;
    if (!((sideA && !sandwich && !profiled) || (core && sandwich))) return;
    auto pair = [&](const TMaterialEntry& e) {
        return sideA ? std::pair{e.Density, e.YoungsModulus} : std::pair{e.Core.Density, e.Core.E};
    };
    auto speedOutside = [](std::pair<double, double> dm) {
        return InRange(TQuantity::Density, dm.first) &&
               InRange(TQuantity::YoungsModulus, dm.second) &&
               !InRange(TQuantity::WaveSpeed, MaterialWaveSpeed(dm.second, dm.first));
    };
    if (!speedOutside(pair(after)) || speedOutside(pair(before))) return;
    const bool densityEdited = f == TEntryField::SideADensity || f == TEntryField::CoreDensity;
    const TEntryField partner =
        sideA ? (densityEdited ? TEntryField::SideAYoungs : TEntryField::SideADensity)
              : (densityEdited ? TEntryField::CoreModulus : TEntryField::CoreDensity);
    const TFieldRule self = *FieldRule(f, fmt, texts);
    const TFieldRule other = *FieldRule(partner, fmt, texts);
    const auto [rho, modulus] = pair(after);
    throw TFieldError{WaveSpeedRefusalText(
        self.Name, ValueWithUnit(entered, self.Unit), other.Name,
        ValueWithUnit(FieldText(after, partner, glazing, fmt), other.Unit),
        MaterialWaveSpeed(modulus, rho), fmt.Units.SpeedFactor,
        QString::fromStdString(fmt.Units.SpeedLabel), fmt.Sep, ValueWithUnit(previous, self.Unit))};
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

QString FieldText(const TMaterialEntry& e, TEntryField f, bool glazing, const TFieldFormat& fmt) {
    if (f == TEntryField::Name) return QString::fromStdString(e.Name.str());
    if (f == TEntryField::CoreName) return QString::fromStdString(e.Core.Name.str());
    double* value = MaterialValue(const_cast<TMaterialEntry&>(e), f);
    if (value == nullptr) return {};
    const TNumberFormat n = MaterialFormat(f, glazing, fmt.Units);
    return Fixed(*value * n.Factor, n.Precision, n.Decimals, fmt.Sep);
}

QString FieldText(const TProfileEntry& e, TEntryField f, const TFieldFormat& fmt) {
    if (f == TEntryField::Name) return QString::fromStdString(e.Name.str());
    double* value = ProfileValue(const_cast<TProfileEntry&>(e), f);
    if (value == nullptr) return {};
    return Fixed(*value * fmt.Units.LengthFactor, 4, 1, fmt.Sep);
}

QString FieldText(const TFloorCoverEntry& e, TEntryField f, const TFieldFormat& fmt) {
    if (f == TEntryField::Name) return QString::fromStdString(e.Description.str());
    double* value = FloorCoverValue(const_cast<TFloorCoverEntry&>(e), f);
    if (value == nullptr) return {};
    return Fixed(*value * fmt.Units.LengthFactor, 4, 1, fmt.Sep);
}

QString FieldText(const TAbsorptionEntry& e, TEntryField f, const TFieldFormat& fmt) {
    switch (f) {
    case TEntryField::Name:
        return QString::fromStdString(e.Description.str());
    case TEntryField::AbsorberDensity:
        return QString::fromStdString(
            FormatGeneral(e.Density * fmt.Units.DensityFactor, 3, fmt.Sep));
    case TEntryField::AbsorberThickness:
        return Fixed(e.Thickness * fmt.Units.LengthFactor, 4, 1, fmt.Sep);
    case TEntryField::AbsorberFlowResistivity:
        return Fixed(e.FlowResistivity, 6, 0, fmt.Sep);
    default:
        return {};
    }
}

void StoreField(TMaterialEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts, bool glazing) {
    if (f == TEntryField::Name) return StoreName(e.Name, text);
    if (f == TEntryField::CoreName) return StoreName(e.Core.Name, text);
    double* value = MaterialValue(e, f);
    if (value == nullptr) return;
    const TNumberFormat n = MaterialFormat(f, glazing, fmt.Units);
    const double v = Typed(text, n.Factor, fmt.Sep);
    const QString previous = FieldText(e, f, glazing, fmt);
    // Side B's density may be 0 only where there is no side B.
    CheckRange(f, v, previous, fmt, texts, f != TEntryField::SideBDensity || e.Core.SkinT2 == 0);
    TMaterialEntry after = e;
    *MaterialValue(after, f) = v;
    CheckWaveSpeed(e, after, f, text.trimmed(), previous, glazing, fmt, texts);
    *value = v;
    // fc.m follows side A's density and modulus; an entry read with no modulus keeps its own.
    if ((f == TEntryField::SideADensity || f == TEntryField::SideAYoungs) && e.YoungsModulus > 0 &&
        e.Density >= 0)
        e.FcM = CalcFcM(e.Density, e.YoungsModulus);
}

void StoreField(TProfileEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts) {
    if (f == TEntryField::Name) return StoreName(e.Name, text);
    if (double* value = ProfileValue(e, f)) {
        const double v = Typed(text, fmt.Units.LengthFactor, fmt.Sep);
        CheckRange(f, v, FieldText(e, f, fmt), fmt, texts);
        *value = v;
    }
}

void StoreField(TFloorCoverEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts) {
    if (f == TEntryField::Name) return StoreName(e.Description, text);
    if (double* value = FloorCoverValue(e, f)) {
        const double v = Typed(text, fmt.Units.LengthFactor, fmt.Sep);
        CheckRange(f, v, FieldText(e, f, fmt), fmt, texts);
        *value = v;
    }
}

void StoreField(TAbsorptionEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts) {
    double v = 0;
    switch (f) {
    case TEntryField::Name:
        return StoreName(e.Description, text);
    case TEntryField::AbsorberDensity:
        v = Typed(text, fmt.Units.DensityFactor, fmt.Sep);
        CheckRange(f, v, FieldText(e, f, fmt), fmt, texts);
        e.Density = v;
        return;
    case TEntryField::AbsorberThickness:
        v = Typed(text, fmt.Units.LengthFactor, fmt.Sep);
        CheckRange(f, v, FieldText(e, f, fmt), fmt, texts);
        e.Thickness = v;
        return;
    case TEntryField::AbsorberFlowResistivity:
        v = Number(text, fmt.Sep);
        CheckRange(f, v, FieldText(e, f, fmt), fmt, texts);
        e.FlowResistivity = v;
        return;
    default:
        return;
    }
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
