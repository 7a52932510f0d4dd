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

namespace sorvo {

namespace {

std::vector<TFieldStyle> PartStyles(const TUnitSystem& u) {
    const int d = u.DisplayDecimals;
    const double lf = u.LengthFactor;
    const double gpa = u.ModulusFactor * 1e-9;
    auto fixed = [](double factor, int precision, int decimals) {
        return TFieldStyle{TFieldKind::Fixed, factor, precision, decimals};
    };
    const TFieldStyle integer{TFieldKind::Integer};
    std::vector<TFieldStyle> s(kPartFieldCount);
    s[PfThickness] = fixed(lf, 4, d);
    s[PfDensity] = fixed(u.DensityFactor, 4, d - 1);
    s[PfModulus] = fixed(gpa, 4, d);
    s[PfDamping] = fixed(1, 4, 3);
    s[PfLinings] = integer;
    s[PfOrthoRatio] = fixed(1, 4, 1);
    s[PfColour] = integer;
    s[PfTexture] = integer;
    s[PfCoreThickness] = fixed(lf, 4, d + 1);
    s[PfCoreDensity] = fixed(u.DensityFactor, 4, d - 1);
    s[PfCoreModulus] = fixed(gpa, 7, d + 3);
    s[PfCoreDamping] = fixed(1, 4, 2);
    s[PfCoreColour] = integer;
    s[PfCoreTexture] = integer;
    s[PfSkinT2] = fixed(lf, 4, d);
    s[PfDensity2] = fixed(u.DensityFactor, 4, d - 1);
    s[PfModulus2] = fixed(gpa, 4, d);
    s[PfEta2] = fixed(1, 4, 3);
    s[PfColour2] = integer;
    s[PfTexture2] = integer;
    s[PfProfileName] = {TFieldKind::Text};
    for (int f : {PfRibW, PfRibL, PfRibV, PfRibH}) s[f] = fixed(lf, 4, d - 1);
    s[PfAbsorberThickness] = fixed(lf, 4, d);
    s[PfFlowResistivity] = fixed(1, 5, d);
    s[PfAbsorberDensity] = fixed(u.DensityFactor, 4, d - 1);
    s[PfAbsorberColour] = integer;
    s[PfAirgap] = fixed(lf, 5, d);
    s[PfStudSpacing] = fixed(lf, 5, d);
    return s;
}

bool IsSandwich(MatType k) {
    return k == MatType::ElasticCore || k == MatType::InElasticCore;
}
bool IsProfiled(MatType k) {
    return k == MatType::Trapezoidal || k == MatType::Corrugated;
}

const std::vector<int> kLayerFields = {PfThickness, PfDensity,    PfModulus, PfDamping,
                                       PfLinings,   PfOrthoRatio, PfColour,  PfTexture};
const std::vector<int> kCoreFields = {PfCoreThickness, PfCoreDensity, PfCoreModulus,
                                      PfCoreDamping,   PfCoreColour,  PfCoreTexture};
const std::vector<int> kSideBFields = {PfSkinT2, PfDensity2, PfModulus2,
                                       PfEta2,   PfColour2,  PfTexture2};
const std::vector<int> kProfileFields = {PfProfileName, PfRibW, PfRibL, PfRibV, PfRibH};
const std::vector<int> kAbsorberFields = {PfAbsorberThickness, PfFlowResistivity, PfAbsorberDensity,
                                          PfAbsorberColour};
const std::vector<int> kCavityFields = {PfAirgap, PfStudSpacing};

TPartRow Row(const QString& label, int field = -1, const QString& fixed = QString()) {
    return {label, field, fixed};
}

const TAbsorptionEntry& AbsorberOf(const TPartValue& v) {
    return v.Kind == PartFacingAbsorber ? v.FacingAbsorber : v.Cavity.Absorber;
}

} // namespace

TPartGridForm::TPartGridForm(const TPartValue& value, const TPartContext& context,
                             const TUiTexts& texts, const TUnitSystem& units, char sep)
    : value_(value), context_(context), texts_(texts), units_(units),
      form_(PartStyles(units), sep) {
    Load();
}

MatType TPartGridForm::LayerKind() const {
    return sorvo::LayerKind(value_.Layer);
}

void TPartGridForm::Load() {
    const TLayerRecord& L = value_.Layer;
    const TCoreRecord& c = L.Core;
    form_.Show(PfThickness, L.thickness);
    form_.Show(PfDensity, L.Density);
    form_.Show(PfModulus, L.YoungsModulus);
    form_.Show(PfDamping, L.eta);
    form_.Show(PfLinings, L.NumberOfLinings);
    form_.Show(PfOrthoRatio, L.OrthoRatio);
    form_.Show(PfColour, L.colour);
    form_.Show(PfTexture, L.Texture);
    form_.Show(PfCoreThickness, c.T);
    form_.Show(PfCoreDensity, c.Density);
    form_.Show(PfCoreModulus, c.E);
    form_.Show(PfCoreDamping, c.eta);
    form_.Show(PfCoreColour, c.colour);
    form_.Show(PfCoreTexture, c.Texture);
    form_.Show(PfSkinT2, c.SkinT2);
    form_.Show(PfDensity2, c.Density2);
    form_.Show(PfModulus2, c.YoungsModulus2);
    form_.Show(PfEta2, c.eta2);
    form_.Show(PfColour2, c.SkinT2Colour);
    form_.Show(PfTexture2, c.SkinT2Texture);
    form_.ShowText(PfProfileName, QString::fromStdString(L.Profile.Name.str()));
    form_.Show(PfRibW, L.Profile.RibW);
    form_.Show(PfRibL, L.Profile.RibL);
    form_.Show(PfRibV, L.Profile.RibV);
    form_.Show(PfRibH, L.Profile.RibH);
    const TAbsorptionEntry& a = AbsorberOf(value_);
    form_.Show(PfAbsorberThickness, a.Thickness);
    form_.Show(PfFlowResistivity, a.FlowResistivity);
    form_.Show(PfAbsorberDensity, a.Density);
    form_.Show(PfAbsorberColour, a.colour);
    form_.Show(PfAirgap, value_.Cavity.D);
    form_.Show(PfStudSpacing, value_.Cavity.StudSpacing);
    tab_ = 0;
}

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

std::vector<int> TPartGridForm::TabFields(int tab) const {
    switch (ViewOf(tab)) {
    case TPartView::Layer:
        return kLayerFields;
    case TPartView::Core:
        return kCoreFields;
    case TPartView::SideB:
        return kSideBFields;
    case TPartView::Profile:
        return kProfileFields;
    case TPartView::Absorber:
        return kAbsorberFields;
    case TPartView::Cavity:
        return kCavityFields;
    }
    return {};
}

std::optional<QString> TPartGridForm::ChangeTab(int tab) {
    if (tab < 0 || tab >= TabNames().size()) return std::nullopt;
    for (int f : TabFields(tab_)) {
        if (!form_.Changed(f) || form_.Style(f).Kind == TFieldKind::Text) continue;
        if (auto error = ReadError([&] { form_.Read(f); })) return error;
    }
    tab_ = tab;
    return std::nullopt;
}

QString TPartGridForm::Unit(const std::string& label) const {
    return QString::fromStdString(label);
}

std::array<TPartRow, kPartGridRows> TPartGridForm::Rows() const {
    std::array<TPartRow, kPartGridRows> r{};
    const QString thickness = texts_.Shared->TxtThickness + Unit(units_.ThicknessLabel);
    const QString density = texts_.Shared->TxtDensityText + Unit(units_.DensityLabel);
    const QString modulus = texts_.Shared->TxtYoungsModulus + Unit(units_.ModulusLabel);
    switch (View()) {
    case TPartView::Layer:
        r[0] = Row(thickness, PfThickness);
        r[1] = Row(density, PfDensity);
        r[2] = Row(modulus, PfModulus);
        r[3] = Row(texts_.Shared->TxtDamping, PfDamping);
        r[4] = Row(texts_.Shared->TxtNumberOfLinings, PfLinings);
        if (LayerKind() == MatType::Orthotropic)
            r[5] = Row(texts_.Shared->TxtOrthotropicRatio, PfOrthoRatio);
        r[kColourRow] = Row(texts_.Shared->TxtColour, PfColour);
        r[kTextureRow] = Row(texts_.Properties->TxtTexture, PfTexture);
        r[9] = Row(texts_.Shared->TxtRegions);
        break;
    case TPartView::Core:
        r[0] = Row(thickness, PfCoreThickness);
        r[1] = Row(density, PfCoreDensity);
        r[2] = Row(modulus, PfCoreModulus);
        r[3] = Row(texts_.Shared->TxtDamping, PfCoreDamping);
        r[kColourRow] = Row(texts_.Shared->TxtColour, PfCoreColour);
        r[kTextureRow] = Row(texts_.Properties->TxtTexture, PfCoreTexture);
        r[9] = Row(texts_.Shared->TxtRegions);
        break;
    case TPartView::SideB:
        r[0] = Row(thickness, PfSkinT2);
        r[1] = Row(density, PfDensity2);
        r[2] = Row(modulus, PfModulus2);
        r[3] = Row(texts_.Shared->TxtDamping, PfEta2);
        r[kColourRow] = Row(texts_.Shared->TxtColour, PfColour2);
        r[kTextureRow] = Row(texts_.Properties->TxtTexture, PfTexture2);
        break;
    case TPartView::Profile: {
        const QString unit = Unit(units_.ThicknessLabel);
        r[0] =
            Row(QCoreApplication::translate("sorvo::TPartGridForm", "Profile Name"), PfProfileName);
        r[1] =
            Row(QCoreApplication::translate("sorvo::TPartGridForm", "Rib Width ") + unit, PfRibW);
        r[2] =
            Row(QCoreApplication::translate("sorvo::TPartGridForm", "Rib Period ") + unit, PfRibL);
        r[3] =
            Row(QCoreApplication::translate("sorvo::TPartGridForm", "Rib Valley ") + unit, PfRibV);
        r[4] =
            Row(QCoreApplication::translate("sorvo::TPartGridForm", "Rib Height ") + unit, PfRibH);
        break;
    }
    case TPartView::Absorber:
        r[0] = Row(thickness, PfAbsorberThickness);
        r[1] =
            Row(texts_.Shared->TxtFlowResistivity2 + QStringLiteral(" Rayl/m"), PfFlowResistivity);
        r[2] = Row(density, PfAbsorberDensity);
        r[kColourRow] = Row(texts_.Shared->TxtColour, PfAbsorberColour);
        r[9] = Row(texts_.Shared->TxtRegions);
        break;
    case TPartView::Cavity:
        r[0] = Row(texts_.Shared->TxtAirgap + Unit(units_.ThicknessLabel), PfAirgap);
        // A glazing gap has no studs.
        if (!context_.Glazing)
            r[1] = Row(texts_.Shared->TxtStudSpacing + Unit(units_.ThicknessLabel), PfStudSpacing);
        r[kColourRow] = Row(texts_.Shared->TxtColour, -1, IntText(kCavityColour));
        break;
    }
    return r;
}

QString TPartGridForm::PartName() const {
    switch (value_.Kind) {
    case PartCavityAbsorber:
    case PartFacingAbsorber:
        return QString::fromStdString(AbsorberOf(value_).Description.str());
    case PartCavity:
        if (context_.Glazing) return texts_.Shared->TxtCavity;
        return context_.CavityIndex == 1 ? context_.Frame2Caption : context_.FrameCaption;
    default:
        return QString::fromStdString(value_.Layer.Name.str());
    }
}

void TPartGridForm::PickMaterial(const TMaterialEntry& entry) {
    AssignLibraryMaterial(value_.Layer, entry);
    Load();
}

int TPartGridForm::ColourField() const {
    switch (View()) {
    case TPartView::Layer:
        return PfColour;
    case TPartView::Core:
        return PfCoreColour;
    case TPartView::SideB:
        return PfColour2;
    case TPartView::Absorber:
        return PfAbsorberColour;
    default:
        return -1;
    }
}

int TPartGridForm::TextureField() const {
    switch (View()) {
    case TPartView::Layer:
        return PfTexture;
    case TPartView::Core:
        return PfCoreTexture;
    case TPartView::SideB:
        return PfTexture2;
    default:
        return -1;
    }
}

TColour TPartGridForm::Colour() const {
    const int f = ColourField();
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
    if (!form_.Changed(field)) return std::nullopt;
    if (auto refused = RangeRefusal(field)) return refused;
    if (value_.Kind != PartLayer) return std::nullopt;
    const bool elastic = LayerKind() == MatType::ElasticCore;
    switch (field) {
    case PfThickness:
    case PfSkinT2:
        if (elastic)
            return RefuseNotPositive(
                form_, field,
                QCoreApplication::translate("sorvo::TPartGridForm", "Skin thickness"));
        break;
    case PfCoreThickness:
        if (elastic && RefuseNotPositive(form_, field, QString()))
            return QCoreApplication::translate(
                "sorvo::TPartGridForm", "Core thickness can not be zero for ElasticCore materials");
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<QString> TPartGridForm::RangeRefusal(int field) const {
    using Q = TQuantity;
    const TUiTexts& t = texts_;
    auto part = [](const QString& what, const QString& where) {
        return QCoreApplication::translate("TForm1", "%1 (%2)")
            .arg(what.trimmed(), where.trimmed());
    };
    auto trimmed = [](const QString& s) { return s.trimmed(); };
    const QString density = UnitLabelText(units_.DensityLabel);
    const QString modulus = UnitLabelText(units_.ModulusLabel);
    const QString length = UnitLabelText(units_.ThicknessUnitText);
    struct TRule {
        int Field;
        Q Quantity;
        QString Name;
        QString Unit;
        bool ZeroAllowed;
    };
    std::vector<TRule> rules;
    switch (value_.Kind) {
    case PartLayer:
        rules = {
            {PfThickness, Q::SheetThickness, trimmed(t.Shared->TxtThickness), length, false},
            {PfDensity, Q::Density, trimmed(t.Shared->TxtDensityText), density, false},
            {PfModulus, Q::YoungsModulus, trimmed(t.Shared->TxtYoungsModulus), modulus, false},
            {PfDamping, Q::LossFactor, trimmed(t.Shared->TxtDamping), {}, false},
            {PfOrthoRatio, Q::OrthoRatio, trimmed(t.Shared->TxtOrthotropicRatio), {}, false},
            {PfCoreThickness, Q::CoreThickness, part(t.Shared->TxtThickness, t.Shared->TxtCore),
             length, false},
            {PfCoreDensity, Q::Density, part(t.Shared->TxtDensityText, t.Shared->TxtCore), density,
             false},
            {PfCoreModulus, Q::YoungsModulus, part(t.Shared->TxtYoungsModulus, t.Shared->TxtCore),
             modulus, false},
            {PfCoreDamping,
             Q::LossFactor,
             part(t.Shared->TxtDamping, t.Shared->TxtCore),
             {},
             false},
            // Side B of a one-sided sandwich holds zeros; its density only without a skin.
            {PfSkinT2, Q::SheetThickness, part(t.Shared->TxtThickness, t.Shared->TxtSideB), length,
             true},
            {PfDensity2, Q::Density, part(t.Shared->TxtDensityText, t.Shared->TxtSideB), density,
             form_.TryRead(PfSkinT2).value_or(-1) == 0},
            {PfModulus2, Q::YoungsModulus, part(t.Shared->TxtYoungsModulus, t.Shared->TxtSideB),
             modulus, true},
            {PfEta2, Q::LossFactor, part(t.Shared->TxtDamping, t.Shared->TxtSideB), {}, false},
            {PfRibW, Q::ProfileDimension, trimmed(t.Shared->TxtRibWidth), length, false},
            {PfRibL, Q::ProfileDimension,
             QCoreApplication::translate("sorvo::TPartGridForm", "Rib Period ").trimmed(), length,
             false},
            {PfRibV, Q::ProfileDimension, trimmed(t.Shared->TxtRibValley), length, false},
            {PfRibH, Q::ProfileDimension,
             QCoreApplication::translate("sorvo::TPartGridForm", "Rib Height ").trimmed(), length,
             false},
        };
        break;
    case PartCavity:
        rules = {
            {PfAirgap, context_.Glazing ? Q::GlazingGap : Q::CavityDepth,
             trimmed(t.Shared->TxtAirgap), length, false},
            {PfStudSpacing, Q::StudSpacing, trimmed(t.Shared->TxtStudSpacing), length, false},
        };
        break;
    default:
        rules = {
            {PfAbsorberThickness, Q::AbsorberThickness, trimmed(t.Shared->TxtThickness), length,
             false},
            {PfFlowResistivity, Q::FlowResistivity, trimmed(t.Shared->TxtFlowResistivity2),
             UnitLabelText(units_.FlowResistivityLabel), false},
            {PfAbsorberDensity, Q::AbsorberDensity, trimmed(t.Shared->TxtDensityText), density,
             false},
        };
        break;
    }
    for (const TRule& r : rules)
        if (r.Field == field)
            if (auto refused =
                    RefuseOutOfRange(form_, field, r.Quantity, r.Name, r.Unit, r.ZeroAllowed))
                return refused;
    if (value_.Kind != PartLayer) return std::nullopt;
    // A plain sheet's density and modulus, and a sandwich's core, give a wave speed that must
    // lie in its range.
    const MatType k = LayerKind();
    const QString speed = QString::fromStdString(units_.SpeedLabel);
    if (IsSandwich(k))
        return RefuseWaveSpeed(form_, field, PfCoreDensity, PfCoreModulus,
                               part(t.Shared->TxtDensityText, t.Shared->TxtCore), density,
                               part(t.Shared->TxtYoungsModulus, t.Shared->TxtCore), modulus,
                               units_.SpeedFactor, speed);
    if (!IsProfiled(k))
        return RefuseWaveSpeed(
            form_, field, PfDensity, PfModulus, trimmed(t.Shared->TxtDensityText), density,
            trimmed(t.Shared->TxtYoungsModulus), modulus, units_.SpeedFactor, speed);
    return std::nullopt;
}

TPartGridForm::TResult TPartGridForm::Write() const {
    TPartValue v = value_;
    int field = -1;
    auto changed = [&](int f) {
        field = f;
        return form_.Changed(f);
    };
    auto read = [&](int f) { return form_.Read(f); };
    for (int f = 0; f < kPartFieldCount; ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    const auto error = ReadError([&] {
        if (v.Kind == PartLayer) {
            TLayerRecord& L = v.Layer;
            TCoreRecord& c = L.Core;
            if (changed(PfThickness)) L.thickness = c.SkinT1 = read(PfThickness);
            if (form_.Changed(PfDensity) || form_.Changed(PfModulus)) {
                field = PfDensity;
                L.Density = read(PfDensity);
                field = PfModulus;
                L.YoungsModulus = read(PfModulus);
                if (L.Density > 0 && L.YoungsModulus > 0)
                    L.FcM = CalcFcM(L.Density, L.YoungsModulus);
            }
            if (changed(PfDamping)) L.eta = read(PfDamping);
            if (changed(PfLinings)) L.NumberOfLinings = form_.ReadInt(PfLinings);
            if (changed(PfOrthoRatio) && sorvo::LayerKind(L) == MatType::Orthotropic)
                L.OrthoRatio = read(PfOrthoRatio);
            if (changed(PfColour)) L.colour = form_.ReadInt(PfColour);
            if (changed(PfTexture)) L.Texture = form_.ReadInt(PfTexture);
            if (changed(PfCoreThickness)) c.T = read(PfCoreThickness);
            if (changed(PfCoreDensity)) c.Density = read(PfCoreDensity);
            if (changed(PfCoreModulus)) c.E = read(PfCoreModulus);
            if (changed(PfCoreDamping)) c.eta = read(PfCoreDamping);
            if (changed(PfCoreColour)) c.colour = form_.ReadInt(PfCoreColour);
            if (changed(PfCoreTexture)) c.Texture = form_.ReadInt(PfCoreTexture);
            if (changed(PfSkinT2)) c.SkinT2 = read(PfSkinT2);
            if (changed(PfDensity2)) c.Density2 = read(PfDensity2);
            if (changed(PfModulus2)) c.YoungsModulus2 = read(PfModulus2);
            if (changed(PfEta2)) c.eta2 = read(PfEta2);
            if (changed(PfColour2)) c.SkinT2Colour = form_.ReadInt(PfColour2);
            if (changed(PfTexture2)) c.SkinT2Texture = form_.ReadInt(PfTexture2);
            if (changed(PfProfileName)) L.Profile.Name = form_.Text(PfProfileName).toStdString();
            if (changed(PfRibW)) L.Profile.RibW = read(PfRibW);
            if (changed(PfRibL)) L.Profile.RibL = read(PfRibL);
            if (changed(PfRibV)) L.Profile.RibV = read(PfRibV);
            if (changed(PfRibH)) L.Profile.RibH = read(PfRibH);
        } else if (v.Kind == PartCavity) {
            if (changed(PfAirgap)) v.Cavity.D = read(PfAirgap);
            if (!context_.Glazing && changed(PfStudSpacing))
                v.Cavity.StudSpacing = read(PfStudSpacing);
        } else {
            TAbsorptionEntry& a =
                v.Kind == PartFacingAbsorber ? v.FacingAbsorber : v.Cavity.Absorber;
            if (changed(PfAbsorberThickness)) a.Thickness = read(PfAbsorberThickness);
            if (changed(PfFlowResistivity)) a.FlowResistivity = read(PfFlowResistivity);
            if (changed(PfAbsorberDensity)) a.Density = read(PfAbsorberDensity);
            if (changed(PfAbsorberColour)) a.colour = form_.ReadInt(PfAbsorberColour);
        }
    });
    if (error) return {std::nullopt, *error, field};
    // A trapezoidal sheet's period must hold its two webs, whichever of the period and the
    // thickness was changed.
    if (v.Kind == PartLayer)
        if (const auto shortPeriod = ShortProfilePeriod(v.Layer))
            return {
                std::nullopt,
                ShortProfilePeriodText(
                    QCoreApplication::translate("sorvo::TPartGridForm", "Rib Period ").trimmed(),
                    *shortPeriod, units_.LengthFactor, UnitLabelText(units_.ThicknessUnitText),
                    form_.Sep()),
                form_.Changed(PfThickness) && !form_.Changed(PfRibL) ? PfThickness : PfRibL};
    return {v, QString(), -1};
}

} // namespace sorvo
