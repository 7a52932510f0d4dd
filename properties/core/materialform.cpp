#include "materialform.h"

#include "boundedtext.h"
#include "checkmessages.h"
#include "constructionranges.h"
#include "numeric.h"
#include "numformat.h"
#include "panelprops.h"

#include <QCoreApplication>

#include <algorithm>

namespace sorvo {

namespace {

std::vector<TFieldStyle> MaterialStyles(const TUnitSystem& u) {
    const int d = u.DisplayDecimals;
    std::vector<TFieldStyle> s(kMaterialFieldCount);
    auto fixed = [](double factor, int precision, int decimals) {
        return TFieldStyle{TFieldKind::Fixed, factor, precision, decimals};
    };
    s[MfName] = {TFieldKind::Text};
    s[MfDensity] = fixed(u.DensityFactor, 6, d - 1);
    s[MfModulus] = {TFieldKind::General, u.ModulusFactor * 1e-9, 4, 0};
    s[MfFcm] = fixed(u.SurfaceMassFactor, 7, 0);
    s[MfDamping] = fixed(1, 6, 3);
    s[MfThickness] = fixed(u.LengthFactor, 6, d + 1);
    s[MfOrthoRatio] = fixed(1, 6, 1);
    s[MfDensity2] = s[MfDensity];
    s[MfFcm2] = s[MfFcm];
    s[MfEta2] = fixed(1, 6, 3);
    s[MfSkinT2] = fixed(u.LengthFactor, 6, d);
    s[MfColour] = {TFieldKind::Integer};
    s[MfCoreThickness] = fixed(u.LengthFactor, 6, d + 1);
    s[MfCoreDensity] = fixed(u.DensityFactor, 6, d - 1);
    s[MfCoreModulus] = fixed(1e-6, 6, d);
    s[MfEtaCore] = fixed(1, 6, 3);
    s[MfPlateau] = fixed(1, 6, 0);
    return s;
}

// fc.m of a density and a modulus, when both are positive.
std::optional<double> FcmOf(double density, double modulus) {
    if (density <= 0 || modulus <= 0) return std::nullopt;
    return CalcFcM(density, modulus);
}

} // namespace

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

int InterlayerStepOf(double coreThickness) {
    const double steps = coreThickness / kInterlayerStep;
    if (!(steps < kInterlayerStepMax)) return kInterlayerStepMax;
    return std::clamp(RoundInt(steps), kInterlayerStepMin, kInterlayerStepMax);
}

TMaterialForm::TMaterialForm(const TLayerRecord& layer, bool glazing, const TUnitSystem& units,
                             char sep, int stiffness)
    : form_(MaterialStyles(units), sep), units_(units), kind_(LayerKind(layer)),
      layout_(MaterialLayout(kind_, glazing)),
      stiffness_(stiffness == StiffnessByFcm ? StiffnessByFcm : StiffnessByModulus),
      step_(InterlayerStepOf(layer.Core.T)), coreName_(layer.Core.Name.str()) {
    const TCoreRecord& c = layer.Core;
    form_.ShowText(MfName, QString::fromStdString(layer.Name.str()));
    form_.Show(MfDensity, layer.Density);
    // The modulus shown is the one the density and fc.m stand for.
    if (layer.Density > 0 && layer.FcM > 0)
        form_.Show(MfModulus, CalcYoungsModulus(layer.Density, layer.FcM));
    else if (layer.YoungsModulus > 0)
        form_.Show(MfModulus, layer.YoungsModulus);
    else
        form_.ShowText(MfModulus, QString());
    form_.Show(MfFcm, layer.FcM);
    form_.Show(MfDamping, layer.eta);
    form_.Show(MfThickness, c.SkinT1);
    form_.Show(MfOrthoRatio, layer.OrthoRatio);
    form_.Show(MfDensity2, c.Density2);
    if (const auto fcm2 = FcmOf(c.Density2, c.YoungsModulus2))
        form_.Show(MfFcm2, *fcm2);
    else
        form_.ShowText(MfFcm2, QString());
    form_.Show(MfEta2, c.eta2);
    form_.Show(MfSkinT2, c.SkinT2);
    form_.Show(MfColour, layer.colour);
    form_.Show(MfCoreThickness, c.T);
    form_.Show(MfCoreDensity, c.Density);
    form_.Show(MfCoreModulus, c.E);
    form_.Show(MfEtaCore, c.eta);
    form_.Show(MfPlateau, c.Plateau);
}

QString TMaterialForm::CoreName() const {
    return QString::fromStdString(pickedCore_ ? *pickedCore_ : coreName_);
}

QString TMaterialForm::DilatationText() const {
    if (kind_ != MatType::ElasticCore) return QString();
    const auto t1 = form_.TryRead(MfThickness);
    const auto t2 = form_.TryRead(MfSkinT2);
    const auto e = form_.TryRead(MfCoreModulus);
    const auto t = form_.TryRead(MfCoreThickness);
    const auto rho = form_.TryRead(MfDensity);
    if (!t1 || !t2 || !e || !t || !rho || *t1 <= 0 || *t2 <= 0 || *e <= 0 || *t <= 0 || *rho <= 0)
        return QString();
    TMaterialEntry m;
    m.Density = *rho;
    m.Core.SkinT1 = *t1;
    m.Core.SkinT2 = *t2;
    m.Core.E = *e;
    m.Core.T = *t;
    return QStringLiteral("dilitational resonance = ") +
           FixedText(CalcDilatationalResonance(m), 0, form_.Sep(), 5) + QStringLiteral(" Hz");
}

void TMaterialForm::ChooseStiffness(int entry) {
    stiffness_ = entry == StiffnessByFcm ? StiffnessByFcm : StiffnessByModulus;
}

std::optional<QString> TMaterialForm::ConvertStiffness() {
    const int source = stiffness_ == StiffnessByModulus ? MfModulus : MfFcm;
    for (int f : {static_cast<int>(MfDensity), source})
        if (auto refused = Refusal(f)) return refused;
    std::optional<QString> refused;
    const auto error = ReadError([&] {
        const double rho = form_.Read(MfDensity);
        const double value = form_.Read(source);
        // Untouched values may still be 0.
        if (rho <= 0 || value <= 0) {
            refused = rho <= 0
                          ? RefuseNotPositive(
                                form_, MfDensity,
                                QCoreApplication::translate("sorvo::TMaterialForm", "Density"))
                          : RefuseNotPositive(
                                form_, source,
                                source == MfModulus
                                    ? QCoreApplication::translate("sorvo::TMaterialForm",
                                                                  "Young's modulus")
                                    : QCoreApplication::translate("sorvo::TMaterialForm", "fc.m"));
            return;
        }
        if (form_.Changed(source)) form_.Put(source, value);
        if (source == MfModulus)
            form_.Put(MfFcm, CalcFcM(rho, value));
        else
            form_.Put(MfModulus, CalcYoungsModulus(rho, value));
        if (form_.Changed(MfDensity)) form_.Put(MfDensity, rho);
    });
    return error ? error : refused;
}

void TMaterialForm::PickCore(const TLayerRecord& core) {
    const TCoreRecord& c = core.Core;
    pickedCore_ = c.Name.str();
    form_.Put(MfCoreDensity, c.Density);
    form_.Put(MfCoreThickness, c.T);
    form_.Put(MfCoreModulus, c.E);
    form_.Put(MfEtaCore, c.eta);
    form_.Put(MfPlateau, c.Plateau);
    form_.PutText(MfName,
                  QString::fromStdString(CutToChars("Laminated Glass (" + c.Name.str() + ")", 45)));
    step_ = InterlayerStepOf(c.T);
}

void TMaterialForm::StepInterlayer(int n) {
    step_ = std::clamp(n, kInterlayerStepMin, kInterlayerStepMax);
    form_.Put(MfCoreThickness, step_ * kInterlayerStep);
}

std::optional<QString> TMaterialForm::Refusal(int field) const {
    if (!form_.Changed(field)) return std::nullopt;
    const bool elastic = kind_ == MatType::ElasticCore;
    const bool sandwich = elastic || kind_ == MatType::InElasticCore;
    const bool profiled = kind_ == MatType::Trapezoidal || kind_ == MatType::Corrugated;
    auto sideB = [&](const QString& what) {
        return QCoreApplication::translate("TForm1", "%1 (%2)")
            .arg(what, QCoreApplication::translate("sorvo::TMaterialForm", "Side B"));
    };
    const TUnitSystem& u = units_;
    const QString density = UnitLabelText(u.DensityLabel);
    const QString gpa = UnitLabelText(u.ModulusLabel);
    const QString length = UnitLabelText(u.ThicknessUnitText);
    const QString fcm = UnitLabelText(u.FcMUnitLabel);
    using Q = TQuantity;
    // The range of each field's quantity, as the project and list readers check it.
    std::optional<QString> refused;
    switch (field) {
    case MfDensity:
        refused = RefuseOutOfRange(form_, field, Q::Density,
                                   QCoreApplication::translate("sorvo::TMaterialForm", "Density"),
                                   density);
        break;
    case MfModulus:
        refused = RefuseOutOfRange(
            form_, field, Q::YoungsModulus,
            QCoreApplication::translate("sorvo::TMaterialForm", "Young's modulus"), gpa);
        break;
    case MfFcm:
        refused = RefuseOutOfRange(
            form_, field, Q::FcM, QCoreApplication::translate("sorvo::TMaterialForm", "fc.m"), fcm);
        break;
    case MfDamping:
        refused = RefuseOutOfRange(
            form_, field, Q::LossFactor,
            QCoreApplication::translate("sorvo::TMaterialForm", "Loss factor"), {});
        break;
    case MfThickness:
        refused = RefuseOutOfRange(
            form_, field, Q::SheetThickness,
            sandwich ? QCoreApplication::translate("sorvo::TMaterialForm", "Skin thickness")
                     : QCoreApplication::translate("sorvo::TMaterialForm", "Thickness"),
            length);
        break;
    case MfOrthoRatio:
        refused = RefuseOutOfRange(
            form_, field, Q::OrthoRatio,
            QCoreApplication::translate("sorvo::TMaterialForm", "Orthotropic ratio"), {});
        break;
    case MfDensity2: {
        // 0 stands only where there is no side B (a one-sided sandwich).
        const bool noSideB = form_.TryRead(MfSkinT2).value_or(-1) == 0;
        refused =
            RefuseOutOfRange(form_, field, Q::Density,
                             sideB(QCoreApplication::translate("sorvo::TMaterialForm", "Density")),
                             density, noSideB);
        break;
    }
    case MfFcm2:
        refused = RefuseOutOfRange(
            form_, field, Q::FcM,
            sideB(QCoreApplication::translate("sorvo::TMaterialForm", "fc.m")), fcm);
        break;
    case MfEta2:
        refused = RefuseOutOfRange(
            form_, field, Q::LossFactor,
            sideB(QCoreApplication::translate("sorvo::TMaterialForm", "Loss factor")), {});
        break;
    case MfSkinT2:
        refused = RefuseOutOfRange(
            form_, field, Q::SheetThickness,
            sideB(QCoreApplication::translate("sorvo::TMaterialForm", "Thickness")), length, true);
        break;
    case MfCoreThickness:
        refused = RefuseOutOfRange(
            form_, field, Q::CoreThickness,
            QCoreApplication::translate("sorvo::TMaterialForm", "Core thickness"), length);
        break;
    case MfCoreDensity:
        refused = RefuseOutOfRange(
            form_, field, Q::Density,
            QCoreApplication::translate("sorvo::TMaterialForm", "Core density"), density);
        break;
    case MfCoreModulus:
        refused =
            RefuseOutOfRange(form_, field, Q::YoungsModulus,
                             QCoreApplication::translate("sorvo::TMaterialForm", "Core modulus"),
                             QStringLiteral("MPa"));
        break;
    case MfEtaCore:
        refused = RefuseOutOfRange(
            form_, field, Q::LossFactor,
            QCoreApplication::translate("sorvo::TMaterialForm", "Core loss factor"), {});
        break;
    case MfPlateau:
        refused =
            RefuseOutOfRange(form_, field, Q::Plateau,
                             QCoreApplication::translate("sorvo::TMaterialForm", "Plateau height"),
                             QStringLiteral("dB"));
        break;
    default:
        break;
    }
    if (refused) return refused;
    // A plain sheet's density and modulus, and a sandwich's core, give a wave speed that must
    // lie in its range.
    const QString speed = QString::fromStdString(u.SpeedLabel);
    if (!sandwich && !profiled && stiffness_ == StiffnessByModulus)
        refused =
            RefuseWaveSpeed(form_, field, MfDensity, MfModulus,
                            QCoreApplication::translate("sorvo::TMaterialForm", "Density"), density,
                            QCoreApplication::translate("sorvo::TMaterialForm", "Young's modulus"),
                            gpa, u.SpeedFactor, speed);
    if (sandwich)
        refused = RefuseWaveSpeed(
            form_, field, MfCoreDensity, MfCoreModulus,
            QCoreApplication::translate("sorvo::TMaterialForm", "Core density"), density,
            QCoreApplication::translate("sorvo::TMaterialForm", "Core modulus"),
            QStringLiteral("MPa"), u.SpeedFactor, speed);
    if (refused) return refused;
    switch (field) {
    case MfThickness:
    case MfSkinT2:
        if (elastic)
            return RefuseNotPositive(
                form_, field,
                QCoreApplication::translate("sorvo::TMaterialForm", "Skin thickness"));
        break;
    case MfCoreThickness:
        if (!elastic) break;
        if (RefuseNotPositive(form_, field, QString()))
            return QCoreApplication::translate(
                "sorvo::TMaterialForm", "Core thickness can not be zero for ElasticCore materials");
        // An elastic core couples its skins through its thickness, which its model divides by:
        // it takes a sheet's range.
        return RefuseOutOfRange(
            form_, field, Q::SheetThickness,
            QCoreApplication::translate("sorvo::TMaterialForm", "Core thickness"), length);
    default:
        break;
    }
    return std::nullopt;
}

namespace {

struct TProblemName {
    TRecordPart Part;
    const char* Field; // the record's field, as a range problem names it
    int FormField;
};
constexpr TProblemName kProblemNames[] = {
    {TRecordPart::Layer, "Density", MfDensity},
    {TRecordPart::Layer, "YoungsModulus", MfModulus},
    {TRecordPart::Layer, "eta", MfDamping},
    {TRecordPart::Layer, "thickness", MfThickness},
    {TRecordPart::Layer, "OrthoRatio", MfOrthoRatio},
    {TRecordPart::Core, "T", MfCoreThickness},
    {TRecordPart::Core, "Density", MfCoreDensity},
    {TRecordPart::Core, "E", MfCoreModulus},
    {TRecordPart::Core, "eta", MfEtaCore},
    {TRecordPart::Core, "Plateau", MfPlateau},
    {TRecordPart::Core, "SkinT2", MfSkinT2},
    {TRecordPart::Core, "Density2", MfDensity2},
};

} // namespace

int TMaterialForm::ProblemField(const TRangeProblem& problem) {
    for (const TProblemName& n : kProblemNames)
        if (n.Part == problem.Part && std::string_view(n.Field) == problem.Field)
            return n.FormField;
    return -1;
}

QString TMaterialForm::ProblemFieldName(const TRangeProblem& problem) const {
    auto sideB = [&](const QString& what) {
        return QCoreApplication::translate("TForm1", "%1 (%2)")
            .arg(what, QCoreApplication::translate("sorvo::TMaterialForm", "Side B"));
    };
    switch (ProblemField(problem)) {
    case MfDensity:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Density");
    case MfModulus:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Young's modulus");
    case MfDamping:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Loss factor");
    case MfThickness:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Thickness");
    case MfOrthoRatio:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Orthotropic ratio");
    case MfCoreThickness:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Core thickness");
    case MfCoreDensity:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Core density");
    case MfCoreModulus:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Core modulus");
    case MfEtaCore:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Core loss factor");
    case MfPlateau:
        return QCoreApplication::translate("sorvo::TMaterialForm", "Plateau height");
    case MfSkinT2:
        return sideB(QCoreApplication::translate("sorvo::TMaterialForm", "Thickness"));
    case MfDensity2:
        return sideB(QCoreApplication::translate("sorvo::TMaterialForm", "Density"));
    default:
        return QString::fromLatin1(problem.Field);
    }
}

TMaterialForm::TResult TMaterialForm::Write(const TLayerRecord& layer) const {
    TLayerRecord L = layer;
    TCoreRecord& c = L.Core;
    int field = -1;
    auto changed = [&](int f) {
        field = f;
        return form_.Changed(f);
    };
    for (int f = 0; f < kMaterialFieldCount; ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    const auto error = ReadError([&] {
        if (changed(MfName)) L.Name = form_.Text(MfName).toStdString();

        // Side A: the stiffness entry chosen is the input, the other follows from it. A
        // stiffness that is not positive (only an untouched one can be) stays as it is.
        if (form_.Changed(MfDensity) || form_.Changed(MfModulus) || form_.Changed(MfFcm)) {
            field = MfDensity;
            const double rho = form_.Read(MfDensity);
            if (stiffness_ == StiffnessByFcm) {
                field = MfFcm;
                const double fcm = form_.Read(MfFcm);
                if (fcm > 0) {
                    L.FcM = fcm;
                    L.YoungsModulus = CalcYoungsModulus(rho, fcm);
                }
            } else if (form_.Changed(MfModulus) || form_.TryRead(MfModulus)) {
                field = MfModulus;
                const double e = form_.Read(MfModulus);
                if (e > 0) {
                    L.YoungsModulus = e;
                    if (const auto fcm = FcmOf(rho, e)) L.FcM = *fcm;
                }
            }
            L.Density = rho;
        }
        if (changed(MfDamping)) L.eta = form_.Read(MfDamping);
        if (changed(MfThickness)) L.thickness = c.SkinT1 = form_.Read(MfThickness);

        // Side B is entered as fc.m; its modulus follows from its density.
        if (changed(MfDensity2)) c.Density2 = form_.Read(MfDensity2);
        if (form_.Changed(MfDensity2) || changed(MfFcm2)) {
            field = MfFcm2;
            if (form_.Changed(MfFcm2) || form_.TryRead(MfFcm2))
                c.YoungsModulus2 = CalcYoungsModulus(c.Density2, form_.Read(MfFcm2));
        }
        if (changed(MfEta2)) c.eta2 = form_.Read(MfEta2);
        if (changed(MfSkinT2)) c.SkinT2 = form_.Read(MfSkinT2);

        if (changed(MfOrthoRatio)) L.OrthoRatio = form_.TryRead(MfOrthoRatio).value_or(1.0);

        if (pickedCore_) c.Name = *pickedCore_;
        if (changed(MfCoreDensity)) c.Density = form_.Read(MfCoreDensity);
        if (changed(MfCoreThickness)) c.T = form_.Read(MfCoreThickness);
        if (changed(MfCoreModulus)) c.E = form_.Read(MfCoreModulus);
        if (changed(MfEtaCore)) c.eta = form_.Read(MfEtaCore);
        if (changed(MfPlateau)) c.Plateau = form_.Read(MfPlateau);

        if (changed(MfColour)) L.colour = form_.ReadInt(MfColour);
    });
    if (error) return {std::nullopt, *error, field};
    // The fields are checked one by one; the layer as a whole must also be one the readers
    // take (a density with an fc.m that gives no possible wave speed), unless it was not
    // before the dialog.
    if (const auto problem = CheckMaterialRanges(L); problem && !CheckMaterialRanges(layer))
        return {std::nullopt,
                QCoreApplication::translate("sorvo::TMaterialForm",
                                            "These values do not go together: %1")
                    .arg(ProblemFieldName(*problem) + QStringLiteral(": ") +
                         QString::fromStdString(RangeProblemText(*problem, form_.Sep()))),
                ProblemField(*problem)};
    return {L, QString(), -1};
}

} // namespace sorvo
