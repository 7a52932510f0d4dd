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

std::vector<TFieldStyle> ProfileStyles(const TUnitSystem& u) {
    const TFieldStyle length{TFieldKind::Length, u.LengthFactor, 5, u.DisplayDecimals - 1};
    return std::vector<TFieldStyle>(kProfileFieldCount, length);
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
    if (!(web > 0) || !std::isfinite(web)) return 0;
    const double ratio = profile.RibW / web;
    return std::isfinite(ratio) ? ratio : 0;
}

bool UsesLamWindle(double ratio, bool useLamWindle) {
    return useLamWindle && ratio > 0.5 && ratio < 3.0;
}

TProfileForm::TProfileForm(const TLayerRecord& layer, bool useLamWindle, const TUnitSystem& units,
                           char sep)
    : layer_(layer), form_(ProfileStyles(units), sep), units_(units), shape_(ShapeOf(layer.Sort)),
      useLamWindle_(useLamWindle) {
    const TProfileEntry& p = layer.Profile;
    form_.Show(PrCorrPeriod, p.RibL);
    form_.Show(PrCorrHeight, p.RibH);
    form_.Show(PrRibWidth, p.RibW);
    form_.Show(PrRibPeriod, p.RibL);
    form_.Show(PrRibHeight, p.RibH);
    form_.Show(PrRibValley, p.RibV);
    Calculate();
}

void TProfileForm::ChooseShape(TProfileShape shape) {
    shape_ = shape;
    shapeChosen_ = shape != TProfileShape::None;
}

void TProfileForm::SetUseLamWindle(bool on) {
    useLamWindle_ = on;
}

void TProfileForm::PickProfile(const TProfileEntry& entry) {
    pickedName_ = entry.Name.str();
    label_ = QString::fromStdString(entry.Name.str());
    switch (static_cast<MatType>(entry.Type)) {
    case MatType::Isotropic:
        ChooseShape(TProfileShape::Flat);
        break;
    case MatType::Trapezoidal:
        form_.Put(PrRibWidth, entry.RibW);
        form_.Put(PrRibHeight, entry.RibH);
        form_.Put(PrRibPeriod, entry.RibL);
        form_.Put(PrRibValley, entry.RibV);
        ChooseShape(TProfileShape::Trapezoidal);
        break;
    case MatType::Corrugated:
        form_.Put(PrCorrHeight, entry.RibH);
        form_.Put(PrCorrPeriod, entry.RibL);
        ChooseShape(TProfileShape::Corrugations);
        break;
    default:
        break;
    }
    Calculate();
}

TLayerRecord TProfileForm::Working(int* field) const {
    TLayerRecord L = layer_;
    TProfileEntry& p = L.Profile;
    auto take = [&](int f, double& target) {
        *field = f;
        if (form_.Changed(f)) target = form_.Read(f);
    };
    take(PrRibHeight, p.RibH);
    take(PrRibPeriod, p.RibL);
    take(PrRibWidth, p.RibW);
    take(PrRibValley, p.RibV);
    if (shape_ == TProfileShape::Corrugations) {
        take(PrCorrHeight, p.RibH);
        take(PrCorrPeriod, p.RibL);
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
        if (std::isfinite(fc1) && std::isfinite(fc2) && fc1 > 0 && fc2 > 0) {
            fc1_ = FixedText(fc1, 0, sep, 6);
            fc2_ = FixedText(fc2, 0, sep, 6);
        }
    });
    const double ratio = CrownToWebRatio(L.Profile);
    ratio_ = QStringLiteral("Lc/Lw");
    if (L.Profile.RibW > 0 && ratio > 0)
        ratio_ += QStringLiteral(" = ") + FixedText(ratio, 2, sep, 5);
    model_ = UsesLamWindle(ratio, useLamWindle_) ? QStringLiteral("Lam + Windle algorithms")
                                                 : QStringLiteral("Heckl  algorithms");
    return std::nullopt;
}

std::optional<QString> TProfileForm::Refusal(int field) const {
    QString name;
    switch (field) {
    case PrCorrPeriod:
    case PrRibPeriod:
        name = QCoreApplication::translate("sorvo::TFmProfile", "Period");
        break;
    case PrCorrHeight:
    case PrRibHeight:
        name = QCoreApplication::translate("sorvo::TFmProfile", "Height");
        break;
    case PrRibWidth:
        name = QCoreApplication::translate("sorvo::TFmProfile", "Crown width");
        break;
    case PrRibValley:
        name = QCoreApplication::translate("sorvo::TFmProfile", "Valley width");
        break;
    default:
        return std::nullopt;
    }
    return RefuseOutOfRange(form_, field, TQuantity::ProfileDimension, name,
                            UnitLabelText(units_.ThicknessUnitText));
}

TProfileForm::TResult TProfileForm::Write() const {
    for (int f = 0; f < kProfileFieldCount; ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    int field = -1;
    TProfileValue v;
    if (auto error = ReadError([&] { v.Layer = Working(&field); }))
        return {std::nullopt, *error, field};
    // The period must hold the sheet's two webs: with a shorter one the sheet has no soft
    // direction to calculate, and no project could hold it.
    if (const auto shortPeriod = ShortProfilePeriod(v.Layer))
        return {std::nullopt,
                ShortProfilePeriodText(QCoreApplication::translate("sorvo::TFmProfile", "Period"),
                                       *shortPeriod, units_.LengthFactor,
                                       UnitLabelText(units_.ThicknessUnitText), form_.Sep()),
                PrRibPeriod};
    v.Layer.ProfileRatio = CrownToWebRatio(v.Layer.Profile);
    v.UseLamWindle = useLamWindle_;
    if (shapeChosen_ && shape_ == TProfileShape::Flat)
        v.PanelProfileLabel = QString();
    else
        v.PanelProfileLabel = label_;
    return {v, QString(), -1};
}

} // namespace sorvo
