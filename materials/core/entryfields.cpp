#include "entryfields.h"

#include "bands.h"
#include "numeric.h"
#include "numtext.h"
#include "records.h"

#include <QCoreApplication>
#include <cmath>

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
                const TUiTexts& texts) {
    if (f == TEntryField::Name) return StoreName(e.Name, text);
    if (f == TEntryField::CoreName) return StoreName(e.Core.Name, text);
    double* value = MaterialValue(e, f);
    if (value == nullptr) return;
    const TNumberFormat n = MaterialFormat(f, false, fmt.Units);
    const double v = Typed(text, n.Factor, fmt.Sep);
    if (f == TEntryField::SideAYoungs && !(v > 0))
        throw TFieldError{texts.TxtYoungsModulus.trimmed() + texts.TxtMustBeGreaterThanZero};
    if (f == TEntryField::SideADensity && v < 0)
        throw TFieldError{QCoreApplication::translate("TMaterialsEditor", "%1 must not be negative")
                              .arg(texts.TxtDensityText.trimmed())};
    *value = v;
    // fc.m follows side A's density and modulus; an entry read with no modulus keeps its own.
    if ((f == TEntryField::SideADensity || f == TEntryField::SideAYoungs) && e.YoungsModulus > 0 &&
        e.Density >= 0)
        e.FcM = CalcFcM(e.Density, e.YoungsModulus);
}

void StoreField(TProfileEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts&) {
    if (f == TEntryField::Name) return StoreName(e.Name, text);
    if (double* value = ProfileValue(e, f)) *value = Typed(text, fmt.Units.LengthFactor, fmt.Sep);
}

void StoreField(TFloorCoverEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts&) {
    if (f == TEntryField::Name) return StoreName(e.Description, text);
    if (double* value = FloorCoverValue(e, f))
        *value = Typed(text, fmt.Units.LengthFactor, fmt.Sep);
}

void StoreField(TAbsorptionEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts&) {
    switch (f) {
    case TEntryField::Name:
        return StoreName(e.Description, text);
    case TEntryField::AbsorberDensity:
        e.Density = Typed(text, fmt.Units.DensityFactor, fmt.Sep);
        return;
    case TEntryField::AbsorberThickness:
        e.Thickness = Typed(text, fmt.Units.LengthFactor, fmt.Sep);
        return;
    case TEntryField::AbsorberFlowResistivity:
        e.FlowResistivity = Number(text, fmt.Sep);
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
