#include "inputcheck.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include "checkmessages.h"
#include "constructionkind.h"
#include "framecodes.h"
#include "numeric.h"
#include "numformat.h"
#include "physicalconstants.h"
#include "porous.h"
#include "ranges.h"
#include "resultsview.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace sorvo {

namespace {

constexpr double kMinAbsorberThickness = 0.025;
constexpr double kMaxAbsorberThickness = 0.401;
constexpr double kClampedAbsorberThickness = 0.4;

QString UnitText(const TAppSettings& s) {
    return QString::fromStdString(s.Units.ThicknessUnitText);
}

// A check's field text: x metres in whole display units. A positive value that would show
// as 0 (a few millimetres in inches) keeps three significant digits, so the field reads back
// as the positive value it stands for.
QString CheckText(const TAppSettings& s, double metres) {
    const double shown = metres * LF(s);
    const QString fixed = FixedText(shown, 0, Sep(s));
    double back = 0;
    if (shown > 0 && (!TryPlainRead(fixed, Sep(s), back) || back <= 0))
        return GeneralText(shown, 3, Sep(s));
    return fixed;
}

// A positive last value, or the fallback.
double LastValid(double last, double fallback) {
    return last > 0 ? last : fallback;
}

// A length in display units with the unit, as a check's message shows it.
QString LengthMeasure(const TAppSettings& s, double metres) {
    return MeasureText(metres * LF(s), UnitText(s), Sep(s));
}

// The construction kind this calculation predicts, from the page and partition type it
// stands for and the sheet counts just gathered. The checks run before the calculation sets
// the partition type, so they take it from the inputs as it will: the type kept from the last
// calculation is another's once the user has left the facing page or changed the tab.
int KindOfThisCalculation(const TMainInputs& in, const TConstructionDoc& doc,
                          const TCalcOutput& output) {
    const TPartitionChoice choice = PartitionChoiceOf(in, doc.Page());
    return ClassifyConstruction(choice.Page, choice.Type, output.Calc.LayerSheetCounts,
                                output.Results.ConstructionKind);
}

void SetAbsorberInstalled(TCavityRecord& cavity) {
    cavity.Absorber.Installed = cavity.Absorber.FlowResistivity > kInstalledAbsorberFlowResistivity;
}

} // namespace

void RewriteField(TMainInputs& inputs, TCalcEffects& effects, TControl control,
                  const QString& text) {
    if (QString* field = FieldOf(inputs, control)) *field = text;
    inputs.RecordValues.remove(ControlName(control));
    effects.FieldRewrites.push_back({control, text});
}

void RewriteFieldFromRecord(TMainInputs& inputs, TCalcEffects& effects, TControl control,
                            const QString& text, double value) {
    WriteFieldFromRecord(inputs, ControlName(control), text, value);
    effects.FieldRewrites.push_back({control, text});
}

QString FieldDescription(TControl control) {
    struct TField {
        TControl Control;
        const char* Caption;
        const char* Where;
    };
    static const TField fields[] = {
        {TControl::EdThickness1, QT_TRANSLATE_NOOP("TForm1", "Thickness of the outer layer"),
         QT_TRANSLATE_NOOP("TForm1", "Panel 1 page")},
        {TControl::EdThickness2, QT_TRANSLATE_NOOP("TForm1", "Thickness of the inner layer"),
         QT_TRANSLATE_NOOP("TForm1", "Panel 1 page")},
        {TControl::EdThickness3, QT_TRANSLATE_NOOP("TForm1", "Thickness of the inner layer"),
         QT_TRANSLATE_NOOP("TForm1", "Panel 2 page")},
        {TControl::EdThickness4, QT_TRANSLATE_NOOP("TForm1", "Thickness of the outer layer"),
         QT_TRANSLATE_NOOP("TForm1", "Panel 2 page")},
        {TControl::EdThickness5, QT_TRANSLATE_NOOP("TForm1", "Thickness of the inner layer"),
         QT_TRANSLATE_NOOP("TForm1", "Panel 3 page")},
        {TControl::EdThickness6, QT_TRANSLATE_NOOP("TForm1", "Thickness of the outer layer"),
         QT_TRANSLATE_NOOP("TForm1", "Panel 3 page")},
        {TControl::EdThickness7, QT_TRANSLATE_NOOP("TForm1", "Thickness of the first pane"),
         QT_TRANSLATE_NOOP("TForm1", "Glazing page")},
        {TControl::EdThickness8, QT_TRANSLATE_NOOP("TForm1", "Thickness of the second pane"),
         QT_TRANSLATE_NOOP("TForm1", "Glazing page")},
        {TControl::EdThickness9, QT_TRANSLATE_NOOP("TForm1", "Thickness of the third pane"),
         QT_TRANSLATE_NOOP("TForm1", "Glazing page")},
        {TControl::EdFrame1Airgap, QT_TRANSLATE_NOOP("TForm1", "Air gap"),
         QT_TRANSLATE_NOOP("TForm1", "first Frame page")},
        {TControl::EdFrame2Airgap, QT_TRANSLATE_NOOP("TForm1", "Air gap"),
         QT_TRANSLATE_NOOP("TForm1", "second Frame page")},
        {TControl::EdCavity2Airgap, QT_TRANSLATE_NOOP("TForm1", "Gap between the first two panes"),
         QT_TRANSLATE_NOOP("TForm1", "Glazing page")},
        {TControl::EdCavity3Airgap, QT_TRANSLATE_NOOP("TForm1", "Gap between the last two panes"),
         QT_TRANSLATE_NOOP("TForm1", "Glazing page")},
        {TControl::EdStudToStud, QT_TRANSLATE_NOOP("TForm1", "Stud or joist spacing"),
         QT_TRANSLATE_NOOP("TForm1", "first Frame page")},
        {TControl::EdStudToStud2, QT_TRANSLATE_NOOP("TForm1", "Stud spacing"),
         QT_TRANSLATE_NOOP("TForm1", "second Frame page")},
        {TControl::LeResistance, QT_TRANSLATE_NOOP("TForm1", "Cavity flow resistance"),
         QT_TRANSLATE_NOOP("TForm1", "first Frame page")},
        {TControl::LeResistance2, QT_TRANSLATE_NOOP("TForm1", "Cavity flow resistance"),
         QT_TRANSLATE_NOOP("TForm1", "second Frame page")},
        {TControl::EdFloorJoistDepth, QT_TRANSLATE_NOOP("TForm1", "Joist depth"),
         QT_TRANSLATE_NOOP("TForm1", "first Frame page")},
        {TControl::EdFloorJoistDepth2, QT_TRANSLATE_NOOP("TForm1", "Joist depth"),
         QT_TRANSLATE_NOOP("TForm1", "second Frame page")},
        {TControl::EdAbsorptionThickness0, QT_TRANSLATE_NOOP("TForm1", "Absorber thickness"),
         QT_TRANSLATE_NOOP("TForm1", "first Frame page")},
        {TControl::EdAbsorptionThickness1, QT_TRANSLATE_NOOP("TForm1", "Absorber thickness"),
         QT_TRANSLATE_NOOP("TForm1", "second Frame page")},
        {TControl::apertureradiusedit, QT_TRANSLATE_NOOP("TForm1", "Aperture radius"),
         QT_TRANSLATE_NOOP("TForm1", "leak panel")},
        {TControl::aperturedepthedit, QT_TRANSLATE_NOOP("TForm1", "Aperture depth"),
         QT_TRANSLATE_NOOP("TForm1", "leak panel")},
        {TControl::LeLeakDepth, QT_TRANSLATE_NOOP("TForm1", "Slit depth"),
         QT_TRANSLATE_NOOP("TForm1", "leak panel")},
        {TControl::LeLeakHeight, QT_TRANSLATE_NOOP("TForm1", "Slit height"),
         QT_TRANSLATE_NOOP("TForm1", "leak panel")},
        {TControl::LeLeakLength, QT_TRANSLATE_NOOP("TForm1", "Slit length"),
         QT_TRANSLATE_NOOP("TForm1", "leak panel")},
        {TControl::RainRateEdit, QT_TRANSLATE_NOOP("TForm1", "Rainfall rate"),
         QT_TRANSLATE_NOOP("TForm1", "rain panel")},
    };
    for (const TField& f : fields)
        if (f.Control == control)
            return QCoreApplication::translate("TForm1", "%1 (%2)")
                .arg(QCoreApplication::translate("TForm1", f.Caption),
                     QCoreApplication::translate("TForm1", f.Where));
    return ControlName(control);
}

QString FieldDescription(const QString& name) {
    if (const auto control = ControlNamed(name)) return FieldDescription(*control);
    return name;
}

namespace {

// Reads a field's text; a text that is no number names the field and where it is.
template <class TRead>
double ReadNamedField(const TMainInputs& inputs, const QString& name, TRead read) {
    try {
        return read(*FieldByName(inputs, name));
    } catch (const ConvertError& e) {
        throw ConvertError((FieldDescription(name) + QStringLiteral(": ")).toStdString() +
                           e.what());
    }
}

} // namespace

double FieldLength(const TMainInputs& inputs, const QString& name, double factor, char sep) {
    if (const auto v = RecordValueOf(inputs, name)) return *v;
    return ReadNamedField(inputs, name, [sep](const QString& t) { return LengthRead(t, sep); }) /
           factor;
}

double FieldPlain(const TMainInputs& inputs, const QString& name, double factor, char sep) {
    if (const auto v = RecordValueOf(inputs, name)) return *v;
    return ReadNamedField(inputs, name, [sep](const QString& t) { return PlainRead(t, sep); }) /
           factor;
}

double FieldLength(const TMainInputs& inputs, TControl control, double factor, char sep) {
    return FieldLength(inputs, ControlName(control), factor, sep);
}

double FieldPlain(const TMainInputs& inputs, TControl control, double factor, char sep) {
    return FieldPlain(inputs, ControlName(control), factor, sep);
}

int PanelNumber(int page) {
    switch (page) {
    case PagePanel1:
    case PageFrame1:
        return 0;
    case PagePanel2:
        return 1;
    case PageFrame2:
    case PagePanel3:
        return 2;
    default:
        return -1;
    }
}

void GetAbsorberProperties(const TMainInputs& inputs, const TAppSettings& settings,
                           TProjectData& project, TPorousState& porous) {
    auto& cav = project.CavityRecords;
    cav[0].Absorber.Thickness =
        FieldPlain(inputs, TControl::EdAbsorptionThickness0, LF(settings), Sep(settings));
    cav[1].Absorber.Thickness =
        FieldPlain(inputs, TControl::EdAbsorptionThickness1, LF(settings), Sep(settings));
    SetPorousMaterialFromAbsorber(porous.PorousMaterials[0], cav[0].Absorber);
    SetPorousMaterialFromAbsorber(porous.PorousMaterials[1], cav[1].Absorber);
    SetPorousMaterialFromAbsorber(porous.FacingPorousMaterial, project.FacingRecord.Absorber);
}

void GatherInputs(TMainInputs& in, const TAppSettings& settings, TConstructionDoc& doc,
                  TCalcOutput& output, TCalcEffects& fx) {
    TProjectData& p = doc.Project();
    const TPageState& page = doc.Page();
    TCalcRecords& c = output.Calc;
    const double lf = LF(settings);
    const char sep = Sep(settings);
    auto length = [&](TControl field) { return FieldLength(in, field, lf, sep); };
    auto plain = [&](TControl field) { return FieldPlain(in, field, lf, sep); };

    // 1. The window state of the project.
    p.ProgramState.ConstructionTab = in.PcConstruction;
    p.ProgramState.ResultsTab = in.PcResults;
    p.ProgramState.ConstructionType = page.PartitionType;

    // 2. Sheet counts and thicknesses (display units).
    c.LayerSheetCounts = {};
    c.LayerSheetCounts[0] = in.Panel1Outerlayer;
    c.LayerSheetCounts[1] = in.Panel1InnerLayer;
    c.LayerSheetCounts[2] = in.Panel2InnerLayer;
    c.LayerSheetCounts[3] = in.Panel2OuterLayer;
    c.LayerSheetCounts[4] = in.Panel3InnerLayer;
    c.LayerSheetCounts[5] = in.Panel3OuterLayer;
    for (int k = 0; k < kStoredLayerCount; ++k) {
        const QString field = ControlName(LayerThicknessField(k));
        const auto fromRecord = RecordValueOf(in, field);
        c.LayerThicknesses[static_cast<size_t>(k)] =
            fromRecord ? *fromRecord * lf : FieldLength(in, field, 1.0, sep);
    }
    c.LayerThicknesses[9] = p.FacingRecord.Absorber.Thickness * lf;

    // 3. Length reads (cavities 1, 4 and 5 are read again below).
    auto& cav = p.CavityRecords;
    cav[1].D = length(TControl::EdFrame1Airgap);
    cav[2].D = length(TControl::EdFrame2Airgap);
    cav[4].D = length(TControl::EdCavity2Airgap);
    cav[5].D = length(TControl::EdCavity3Airgap);
    c.StudSpacingInput = plain(TControl::EdStudToStud);
    c.JoistDepths[0] = length(TControl::EdFloorJoistDepth);
    c.JoistDepths[1] = length(TControl::EdFloorJoistDepth2);
    c.JoistSpacing = length(TControl::EdStudToStud);
    c.FloorAirGap = length(TControl::EdFrame1Airgap);
    c.RoofJoistDepth = length(TControl::EdFloorJoistDepth);
    c.RoofJoistSpacing = length(TControl::EdStudToStud);
    c.RoofAirGap = length(TControl::EdFrame1Airgap);

    // 4. Frame codes of the partition type in force; a group without a choice keeps its code.
    if (page.PartitionType == PtWall) {
        if (auto code = WallFrameCode(in.RgFrameType)) {
            cav[0].Connection = *code;
            c.FrameTypeText = in.RgFrameTypeItems[static_cast<size_t>(in.RgFrameType)];
        }
        if (auto code = WallFrameCode(in.RgFrame2Type)) {
            cav[1].Connection = *code;
            c.FrameType2Text = in.RgFrame2TypeItems[static_cast<size_t>(in.RgFrame2Type)];
        }
    } else if (page.PartitionType == PtCeiling || page.PartitionType == PtFloor ||
               page.PartitionType == PtRoof) {
        if (auto code = CeilingFrameCode(in.RgCeilingFrame)) cav[0].Connection = *code;
        if (auto code = CeilingFrameCode(in.RgCeilingFrame2)) cav[1].Connection = *code;
    }

    // 5. The two frame cavities (plain reads).
    cav[0].D = plain(TControl::EdFrame1Airgap);
    cav[0].StudSpacing = plain(TControl::EdStudToStud);
    cav[1].D = plain(TControl::EdFrame2Airgap);
    cav[1].StudSpacing = plain(TControl::EdStudToStud2);
    cav[0].Resistance = FieldPlain(in, TControl::LeResistance, 1.0, sep);
    cav[1].Resistance = FieldPlain(in, TControl::LeResistance2, 1.0, sep);

    // 6. The glazing gaps: a line bridge every six gap depths.
    for (int k : {4, 5}) {
        TCavityRecord& gap = cav[static_cast<size_t>(k)];
        gap.Connection = 1;
        gap.D = plain(k == 4 ? TControl::EdCavity2Airgap : TControl::EdCavity3Airgap);
        gap.StudSpacing = 6.0 * gap.D;
    }

    // 7. The absorbers of the cavities and the facing.
    GetAbsorberProperties(in, settings, p, output.Engine.Porous);

    // 8. Installed absorbers.
    for (int k : {0, 1}) {
        SetAbsorberInstalled(cav[static_cast<size_t>(k)]);
        fx.Presentation.Visible[AbsorberField(k)] = cav[static_cast<size_t>(k)].Absorber.Installed;
    }

    // 9. The incidence angle shows for the single-angle sound field.
    fx.Presentation.Visible[TControl::PnIncAngle] = p.SoundFieldSettings.TypeOfSoundField == 1;

    // 10. The absorber thicknesses as lengths. Where the model reads the first frame cavity's
    // (a double wall or ceiling) and an absorber is installed there (only then is its field
    // shown for the user to mend), it is kept within 25..400 mm, corrected at once.
    for (int k : {0, 1})
        cav[static_cast<size_t>(k)].Absorber.Thickness = FieldLength(in, AbsorberField(k), lf, sep);
    TAbsorptionEntry& fill = cav[0].Absorber;
    if (ReadsFrameAbsorberThickness(KindOfThisCalculation(in, doc, output)) && fill.Installed) {
        const TControl field = AbsorberField(0);
        const bool thin = fill.Thickness < kMinAbsorberThickness;
        if (thin || fill.Thickness > kMaxAbsorberThickness) {
            const double clamped = thin ? kMinAbsorberThickness : kClampedAbsorberThickness;
            const QString entered = LengthMeasure(settings, fill.Thickness);
            const QString limit = LengthMeasure(settings, clamped);
            const QString problem = thin
                                        ? BelowSmallestText(FieldDescription(field), entered, limit)
                                        : AboveLargestText(FieldDescription(field), entered, limit);
            const QString text = GeneralText(clamped * lf, 7, sep);
            fx.Message(TMessageKind::Warning,
                       CorrectedText(problem, TCorrection::SetTo,
                                     ValueWithUnit(text, UnitText(settings))));
            fill.Thickness = clamped;
            RewriteField(in, fx, field, text);
            // The porous model follows the corrected thickness in this calculation.
            SetPorousMaterialFromAbsorber(output.Engine.Porous.PorousMaterials[0], fill);
        }
    }

    // 11. The incidence angle.
    p.SoundFieldSettings.IncidentAngle = in.SeIncidentAngle * std::numbers::pi / 180.0;

    // 12. The leak.
    TLeakageParameters& leak = p.LeakInputs;
    leak.radius = length(TControl::apertureradiusedit);
    leak.aperturedepth = length(TControl::aperturedepthedit);
    leak.slitdepth = length(TControl::LeLeakDepth);
    leak.height = length(TControl::LeLeakHeight);
    leak.length = length(TControl::LeLeakLength);
}

void CheckLayerThicknesses(TMainInputs& in, const TAppSettings& settings, TCalcRecords& c,
                           const TCalcSnapshot& before, TCalcEffects& fx) {
    const double lf = LF(settings);
    for (int k = 0; k < kStoredLayerCount; ++k) {
        const auto K = static_cast<size_t>(k);
        if (c.LayerThicknesses[K] > 0) continue;
        // The thickness the layer had: a thickness of 0 or below is never taken.
        const TControl field = LayerThicknessField(k);
        const QString problem =
            NotGreaterText(FieldDescription(field),
                           MeasureText(c.LayerThicknesses[K], UnitText(settings), Sep(settings)),
                           LengthMeasure(settings, 0));
        const double valid = LayerThickness(before.Project.LayerRecords[K]);
        // Without a valid thickness to go back to, the calculation stops with the message.
        if (!(valid > 0)) throw CalcError(problem.toStdString());
        const QString shown = GeneralText(valid * lf, 4, Sep(settings));
        fx.Message(TMessageKind::Warning, CorrectedText(problem, TCorrection::SetBack,
                                                        ValueWithUnit(shown, UnitText(settings))));
        RewriteFieldFromRecord(in, fx, field, shown, valid);
        c.LayerThicknesses[K] = valid * lf;
    }
}

void CheckInputData(TMainInputs& in, const TSession& session, TConstructionDoc& doc,
                    TCalcOutput& output, const TCalcSnapshot& before, TCalcEffects& fx) {
    const TAppSettings& settings = session.Settings;
    TCalcRecords& c = output.Calc;
    auto& cav = doc.Project().CavityRecords;
    const std::uint8_t type = PartitionChoiceOf(in, doc.Page()).Type;
    const TUnitDefaults defaults = UnitDefaults(settings.Units.System);
    auto length = [&](TControl field) {
        return FieldLength(in, field, LF(settings), Sep(settings));
    };
    // The field's name and the value typed into it, as the messages show them.
    auto named = [](TControl field) { return FieldDescription(field); };
    auto typed = [&](TControl field) { return LengthMeasure(settings, length(field)); };
    auto fail = [&](const QString& problem, TControl field, double valid, TCorrection how) {
        const QString shown = CheckText(settings, valid);
        fx.Message(TMessageKind::Plain,
                   CorrectedText(problem, how, ValueWithUnit(shown, UnitText(settings))));
        RewriteField(in, fx, field, shown);
    };
    // Back to the last valid value, or to the default when there never was one.
    auto lastValid = [&](TControl field, double last, double fallback) {
        const double v = LastValid(last, fallback);
        fail(NotGreaterText(named(field), typed(field), LengthMeasure(settings, 0)), field, v,
             last > 0 ? TCorrection::SetBack : TCorrection::SetTo);
        return v;
    };
    // Every value that EdFrame1Airgap or EdStudToStud feeds takes the valid value.
    auto useGap = [&](double v) {
        cav[0].D = v;
        c.FloorAirGap = v;
        c.RoofAirGap = v;
    };
    auto useSpacing = [&](double v) {
        cav[0].StudSpacing = v;
        c.StudSpacingInput = v;
        c.JoistSpacing = v;
        c.RoofJoistSpacing = v;
    };
    // Only what this kind's model reads: a single wall or ceiling spans no frame; a floor or
    // roof of one panel spans its joists.
    const int kind = KindOfThisCalculation(in, doc, output);
    const int frames = FrameCount(kind);
    const bool floor = IsFloorKind(kind);
    const bool roof = IsRoofKind(kind);
    if (frames == 0 && !floor && !roof) return;

    if ((type == PtWall || type == PtCeiling) && length(TControl::EdFrame1Airgap) <= 0) {
        // Never the second frame's gap: the last valid first gap, else the default depth.
        useGap(lastValid(TControl::EdFrame1Airgap, before.Project.CavityRecords[0].D,
                         defaults.CavityDepth));
    }
    if (length(TControl::EdStudToStud) <= 0) {
        fail(NotGreaterText(named(TControl::EdStudToStud), typed(TControl::EdStudToStud),
                            LengthMeasure(settings, 0)),
             TControl::EdStudToStud, defaults.ValidStudSpacing, TCorrection::SetTo);
        useSpacing(defaults.ValidStudSpacing);
    }
    if (!floor && !roof) return;
    if (doc.Project().Joists[0].LinkToAirgap) {
        // The joist depth is the air gap less the frame's element depth: it must stay within
        // the joists' range, so an air gap equal to the element depth fails too.
        const auto code = CeilingFrameCode(in.RgCeilingFrame);
        if (!code) return;
        const double depth = FrameElementDepth(*code);
        if (!(length(TControl::EdFrame1Airgap) - depth >= RangeOf(TQuantity::JoistDepth).Min)) {
            const double v = depth + 0.001;
            fail(NotDeeperThanFrameText(named(TControl::EdFrame1Airgap),
                                        typed(TControl::EdFrame1Airgap),
                                        LengthMeasure(settings, depth),
                                        CeilingFrameMessageText(in.RgCeilingFrame, session.Texts)),
                 TControl::EdFrame1Airgap, v, TCorrection::SetTo);
            useGap(v);
        }
        return;
    }
    // Separate joists of a floor or roof keep a gap above zero, the last valid one (a floor of
    // one panel reads it for its ceiling's resonance).
    if (length(TControl::EdFrame1Airgap) <= 0)
        useGap(lastValid(TControl::EdFrame1Airgap,
                         floor ? before.Calc.FloorAirGap : before.Calc.RoofAirGap,
                         defaults.CavityDepth));
    if (length(TControl::EdFloorJoistDepth) <= 0) {
        const double v = lastValid(TControl::EdFloorJoistDepth,
                                   floor ? before.Calc.JoistDepths[0] : before.Calc.RoofJoistDepth,
                                   defaults.CavityDepth);
        c.JoistDepths[0] = v;
        c.RoofJoistDepth = v;
    }
}

namespace {

// Which end of its range a field is checked at. A field whose own check above already
// corrects its upper end is checked at the lower only. One whose own check corrects 0 or
// less, or a glazing gap under 3 mm, is checked at the upper end and, below the range, only
// for a positive value.
enum class TEnds : std::uint8_t { Both, Upper, Lower };

// A typed number field checked against the range of its quantity.
struct TFieldRange {
    TControl Field;
    TQuantity Quantity;
    TEnds Ends;
    double Previous;                 // the value the last calculation used, in the field's SI unit
    double Factor;                   // display units per SI unit
    QString Unit;                    // the display unit
    std::function<void(double)> Use; // puts a value into what this calculation reads
};

// The total thickness a layer's thickness field shows.
double LayerThickness(const TLayerRecord& layer) {
    const MatType kind = layer.Kind();
    if (kind == MatType::ElasticCore || kind == MatType::InElasticCore)
        return layer.Core.SkinT1 + layer.Core.T + layer.Core.SkinT2;
    return layer.thickness;
}

QString NumberText(double v, char sep) {
    return GeneralText(v, 7, sep);
}

} // namespace

void CheckFieldRanges(TMainInputs& in, const TAppSettings& settings, TConstructionDoc& doc,
                      TCalcOutput& output, const TCalcSnapshot& before, TCalcEffects& fx) {
    const TUnitSystem& u = settings.Units;
    TProjectData& p = doc.Project();
    TCalcRecords& c = output.Calc;
    auto& cav = p.CavityRecords;
    const TProjectData& was = before.Project;
    const double lf = LF(settings);
    const char sep = Sep(settings);
    const QString mm = QString::fromStdString(u.ThicknessUnitText).trimmed();
    const int kind = KindOfThisCalculation(in, doc, output);
    const bool floor = IsFloorKind(kind);
    const bool roof = IsRoofKind(kind);
    const int frames = FrameCount(kind);

    std::vector<TFieldRange> checks;
    auto length = [&](TControl field, TQuantity q, TEnds ends, double previous,
                      std::function<void(double)> use) {
        checks.push_back({field, q, ends, previous, lf, mm, std::move(use)});
    };

    // The linings with sheets (the glazing's panes); their lower end is the thickness check's.
    if (kind == KindGlazing) {
        const int panes = std::clamp(in.TsGlazing, 0, 2) + 1;
        for (int k = GlazingPane1; k < GlazingPane1 + panes; ++k)
            length(LayerThicknessField(k), TQuantity::SheetThickness, TEnds::Upper,
                   LayerThickness(was.LayerRecords[static_cast<size_t>(k)]),
                   [&c, lf, k](double v) { c.LayerThicknesses[static_cast<size_t>(k)] = v * lf; });
    } else if (kind != KindFacingOnly) {
        for (int k = 0; k < 6; ++k)
            if (c.LayerSheetCounts[static_cast<size_t>(k)] > 0)
                length(
                    LayerThicknessField(k), TQuantity::SheetThickness, TEnds::Upper,
                    LayerThickness(was.LayerRecords[static_cast<size_t>(k)]),
                    [&c, lf, k](double v) { c.LayerThicknesses[static_cast<size_t>(k)] = v * lf; });
    }

    // The frame cavities: the first gap and spacing have their own check at zero. A floor or
    // roof of one panel takes its joists' spacing from the first frame page too, and a floor
    // of one panel with its ceiling's sheets the gap of the resonance it shows.
    const bool ceilingSheets = c.LayerSheetCounts[2] > 0 || c.LayerSheetCounts[3] > 0;
    if (frames >= 1 || (floor && ceilingSheets))
        length(TControl::EdFrame1Airgap, TQuantity::CavityDepth, TEnds::Upper,
               was.CavityRecords[0].D, [&](double v) {
                   cav[0].D = v;
                   c.FloorAirGap = v;
                   c.RoofAirGap = v;
               });
    if (frames >= 1 || floor || roof) {
        length(TControl::EdStudToStud, TQuantity::StudSpacing, TEnds::Upper,
               was.CavityRecords[0].StudSpacing, [&](double v) {
                   cav[0].StudSpacing = v;
                   c.StudSpacingInput = v;
                   c.JoistSpacing = v;
                   c.RoofJoistSpacing = v;
               });
    }
    if (frames >= 2) {
        length(TControl::EdFrame2Airgap, TQuantity::CavityDepth, TEnds::Both,
               was.CavityRecords[1].D, [&](double v) {
                   cav[1].D = v;
                   cav[2].D = v;
               });
        length(TControl::EdStudToStud2, TQuantity::StudSpacing, TEnds::Both,
               was.CavityRecords[1].StudSpacing, [&](double v) { cav[1].StudSpacing = v; });
        for (int k : {0, 1})
            checks.push_back({k == 0 ? TControl::LeResistance : TControl::LeResistance2,
                              TQuantity::CavityResistance, TEnds::Both,
                              was.CavityRecords[static_cast<size_t>(k)].Resistance, 1.0, QString(),
                              [&cav, k](double v) { cav[static_cast<size_t>(k)].Resistance = v; }});
    }
    // A joist depth that follows the air gap is the gap's; one typed has its check at zero.
    // Only a floor's or roof's first joists carry it (a ceiling's joists and the second
    // frame's take no part in the models).
    if ((floor || roof) && !p.Joists[0].LinkToAirgap)
        length(TControl::EdFloorJoistDepth, TQuantity::JoistDepth, TEnds::Upper,
               roof ? before.Calc.RoofJoistDepth : before.Calc.JoistDepths[0], [&](double v) {
                   c.JoistDepths[0] = v;
                   c.RoofJoistDepth = v;
               });

    // The glazing gaps: a gap under 3 mm is raised to 3 mm by the glazing's own check.
    if (kind == KindGlazing) {
        const int gaps = std::clamp(in.TsGlazing, 0, 2);
        for (int g = 0; g < gaps; ++g)
            length(g == 0 ? TControl::EdCavity2Airgap : TControl::EdCavity3Airgap,
                   TQuantity::GlazingGap, TEnds::Upper,
                   was.CavityRecords[static_cast<size_t>(4 + g)].D, [&cav, g](double v) {
                       TCavityRecord& gap = cav[static_cast<size_t>(4 + g)];
                       gap.D = v;
                       gap.StudSpacing = 6.0 * v;
                   });
    }

    // The leak of an airborne element.
    if (!floor && !roof && p.PartitionHasLeaks) {
        TLeakageParameters& leak = p.LeakInputs;
        const TLeakageParameters& last = was.LeakInputs;
        if (leak.LeakType == LeakSlit) {
            length(TControl::LeLeakDepth, TQuantity::LeakSize, TEnds::Both, last.slitdepth,
                   [&leak](double v) { leak.slitdepth = v; });
            length(TControl::LeLeakHeight, TQuantity::LeakSize, TEnds::Both, last.height,
                   [&leak](double v) { leak.height = v; });
            length(TControl::LeLeakLength, TQuantity::LeakSize, TEnds::Both, last.length,
                   [&leak](double v) { leak.length = v; });
        } else {
            length(TControl::apertureradiusedit, TQuantity::LeakSize, TEnds::Both, last.radius,
                   [&leak](double v) { leak.radius = v; });
            length(TControl::aperturedepthedit, TQuantity::LeakSize, TEnds::Both,
                   last.aperturedepth, [&leak](double v) { leak.aperturedepth = v; });
        }
    }

    // Natural rain on a roof: the rate is capped at 120 mm/h by the roof's own check.
    if (roof && p.RainParameters.TypeOfRain == RainNatural)
        checks.push_back({TControl::RainRateEdit, TQuantity::RainfallRate, TEnds::Lower,
                          was.RainParameters.RainfallRate, u.RainRateFactor,
                          QString::fromStdString(u.RainRateLabel), [](double) {}});

    for (const TFieldRange& check : checks) {
        const TControl field = check.Field;
        const double value = FieldLength(in, field, check.Factor, sep);
        const TRange& r = RangeOf(check.Quantity);
        const bool low =
            check.Ends == TEnds::Upper ? value > 0 && value < r.Min : !(value >= r.Min);
        const bool high = check.Ends != TEnds::Lower && !(value <= r.Max);
        if (!low && !high) continue;
        // The value of the last calculation back; one never valid gives way to the range's
        // nearest end.
        const bool back = InRange(check.Quantity, check.Previous);
        const double valid =
            back ? check.Previous : std::clamp(std::isfinite(value) ? value : r.Min, r.Min, r.Max);
        const QString shown = NumberText(valid * check.Factor, sep);
        fx.Message(TMessageKind::Plain,
                   RangeRefusalText(FieldDescription(field), check.Quantity, value, check.Factor,
                                    check.Unit, sep,
                                    back ? TCorrection::SetBack : TCorrection::SetTo, shown));
        RewriteFieldFromRecord(in, fx, field, shown, valid);
        check.Use(valid);
    }
}

TPartitionChoice PartitionChoiceOf(const TMainInputs& in, const TPageState& ps) {
    TPartitionChoice choice{in.PcConstruction, ps.PartitionType};
    // Leaving the Glazing tab goes back to the page kept when it was chosen.
    if (choice.Page == PageGlazing && in.TsPartitionType != PtGlazing)
        choice.Page = ps.SavedConstructionPage;
    if (in.TsPartitionType >= PtWall && in.TsPartitionType <= PtRoof) {
        choice.Type = static_cast<std::uint8_t>(in.TsPartitionType);
    } else if (in.TsPartitionType == PtGlazing) {
        choice.Type = PtGlazing;
        choice.Page = PageGlazing;
    }
    if (choice.Page == PageFacing) choice.Type = PtFacingOnly;
    return choice;
}

void SetPartitionType(TMainInputs& in, const TProjectData& project, TPageState& ps,
                      TCalcEffects& fx) {
    const TPartitionChoice choice = PartitionChoiceOf(in, ps);
    if (in.PcConstruction != PageGlazing && in.TsPartitionType == PtGlazing &&
        project.ProgramState.ConstructionTab != PageGlazing)
        ps.SavedConstructionPage = project.ProgramState.ConstructionTab;
    // The page is shown anew whenever the Glazing tab is left or in use.
    if (in.PcConstruction == PageGlazing || in.TsPartitionType == PtGlazing) {
        in.PcConstruction = choice.Page;
        fx.Presentation.Indices[TControl::PcConstruction] = choice.Page;
    }
    ps.PartitionType = choice.Type;
}

void CoordinateJoistDepth(int index, TMainInputs& in, const TAppSettings& settings,
                          const TProjectData& project, TCalcRecords& calc, TCalcEffects& fx) {
    if (index != 0 && index != 1) return;
    const double lf = LF(settings);
    const char sep = Sep(settings);
    const auto& cav = project.CavityRecords[static_cast<size_t>(index)];
    const TControl gapField = index == 0 ? TControl::EdFrame1Airgap : TControl::EdFrame2Airgap;
    const double depth = FieldLength(in, gapField, lf, sep) - FrameElementDepth(cav.Connection);
    const TControl field = index == 0 ? TControl::EdFloorJoistDepth : TControl::EdFloorJoistDepth2;
    // The field shows the depth rounded and stands for the depth itself.
    RewriteFieldFromRecord(in, fx, field, GeneralText(depth * lf, 4, sep), depth);
    if (index == 0) {
        // A roof has one joist: only index 0 sets the roof's joist depth.
        calc.JoistDepths[0] = depth;
        calc.RoofJoistDepth = depth;
    } else {
        calc.JoistDepths[1] = depth;
    }
}

void CoordCeilingVariables(TMainInputs& in, const TAppSettings& settings,
                           const TConstructionDoc& doc, const TCalcRecords& calc,
                           TCalcEffects& fx) {
    const std::uint8_t type = doc.Page().PartitionType;
    if ((type == PtCeiling || type == PtFloor) && doc.Project().Joists[0].LinkToAirgap)
        RewriteFieldFromRecord(in, fx, TControl::EdFloorJoistDepth,
                               GeneralText(calc.JoistDepths[0] * LF(settings), 4, Sep(settings)),
                               calc.JoistDepths[0]);
}

void HideTripleGlazing(const TMainInputs& in, TProjectData& project, TCalcEffects& fx) {
    using enum TControl;
    static constexpr TControl pane2[] = {
        EdThickness8,       BbGlazingProps2, EdCavity2Airgap, MaterialList11, Label23, Label24,
        LbThicknessUnitsP8, Label27,         Label31,         Label36,        LbfoGA};
    static constexpr TControl pane3[] = {
        EdThickness9, BbGlazingProps3, EdCavity3Airgap, MaterialList12, Label40, LbThicknessUnitsP9,
        Label43,      Label28,         Label46,         Label47,        LbfoGB};
    if (in.TsGlazing < 0 || in.TsGlazing > 2) return;
    project.ProgramState.GlazingType = static_cast<std::uint8_t>(in.TsGlazing);
    for (const TControl c : pane2) fx.Presentation.Visible[c] = in.TsGlazing >= 1;
    for (const TControl c : pane3) fx.Presentation.Visible[c] = in.TsGlazing == 2;
}

namespace {

// The leak panel shows for airborne results of a construction with a leak.
void SetLeakControls(const TProjectData& project, TCalcEffects& fx, bool airborne) {
    const bool leaks = airborne && project.PartitionHasLeaks;
    fx.Presentation.Visible[TControl::Leakpagecontrol] = leaks;
    fx.Presentation.Visible[TControl::PnLeak] = leaks;
    // Floors and roofs take no leak: their switches cannot turn one on unseen.
    using enum TControl;
    for (const TControl c : {SbSetLeakage1, SBSetLeakage2, SBSetLeakage3, SBSetLeakage4,
                             SBSetLeakage5, SBSetLeakage6, SBSetLeakage7})
        fx.Presentation.Enabled[c] = airborne;
}

} // namespace

void GuiForWalls(const TMainInputs& in, TSession& session, const TProjectData& project,
                 TCalcOutput& output, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    TChartTexts& chart = output.Results.Chart;
    chart.LeftAxisTitle = session.Texts.Calculation->TxtTransmissionLossDB;
    chart.SeriesTitles[0] = session.Texts.Calculation->TxtTransmissionLossDB;
    if (project.SoundFieldSettings.TypeOfSoundField == 1)
        chart.SeriesTitles[0] +=
            QStringLiteral(" @") + IntText(in.SeIncidentAngle) + QStringLiteral("°");
    P.ChartTextsChanged = true;
    output.Calc.ResultSymbol =
        session.Settings.Criteria ? QStringLiteral("TL") : QStringLiteral("R");
    SetLeakControls(project, fx, true);
    session.ReportTexts.ReportTitle = session.Texts.Shared->TxtSoundInsulationPrediction;
    P.Visible[TControl::ISORainLabel] = false;
}

void GuiForFloor(TSession& session, const TProjectData& project, TCalcOutput& output,
                 TCalcEffects& fx) {
    TChartTexts& chart = output.Results.Chart;
    chart.LeftAxisTitle = session.Texts.Calculation->TxtNormalisedImpactSoundPressureLevelDB;
    chart.SeriesTitles[0] = session.Texts.Calculation->TxtNormalisedImpactSoundPressureLevelDB;
    fx.Presentation.ChartTextsChanged = true;
    output.Calc.ResultSymbol = QStringLiteral("Ln");
    SetLeakControls(project, fx, false);
    session.ReportTexts.ReportTitle = session.Texts.Calculation->TxtImpactSoundPrediction;
    fx.Presentation.Visible[TControl::ISORainLabel] = false;
}

void GuiForRoof(TSession& session, const TProjectData& project, TCalcOutput& output,
                TCalcEffects& fx) {
    TChartTexts& chart = output.Results.Chart;
    chart.LeftAxisTitle = session.Texts.Calculation->TxtRainLevelTitle;
    chart.SeriesTitles[0] = session.Texts.Calculation->TxtRainLevelTitle;
    fx.Presentation.ChartTextsChanged = true;
    output.Calc.ResultSymbol.clear();
    SetLeakControls(project, fx, false);
    session.ReportTexts.ReportTitle = session.Texts.Calculation->TxtRainfallNoisePrediction;
    fx.Presentation.Visible[TControl::ISORainLabel] =
        project.RainParameters.TypeOfRain == RainLaboratory;
}

void SetRainArrangement(const TUiTexts& texts, const TProjectData& project, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    using enum TControl;
    switch (project.RainParameters.TypeOfRain) {
    case RainNatural:
        P.Captions[RainTypeLabel] = texts.Shared->TxtNaturalRain;
        for (const TControl c : {RainLabel, RainRateEdit, Rainratelabel}) P.Visible[c] = true;
        P.Visible[ISORainRateRadioGroup] = false;
        P.Visible[LBISORainArea] = false;
        break;
    case RainLaboratory:
        P.Captions[RainTypeLabel] = texts.Shared->TxtLaboratoryRainfallISO14018;
        for (const TControl c : {RainLabel, RainRateEdit, Rainratelabel}) P.Visible[c] = false;
        P.Visible[LBISORainArea] = true;
        P.Visible[ISORainRateRadioGroup] = true;
        break;
    default:
        break;
    }
}

void InputParameterChange(const TCalcResults& results, TCalcEffects& fx) {
    HideResultNumbers(results, fx);
}

void TsPartitionTypeClick(TMainInputs& in, const TAppSettings& settings,
                          const TProjectData& project, TPageState& page, TCalcEffects& fx) {
    SetPartitionType(in, project, page, fx);
    const auto& u = settings.Units;
    const char sep = Sep(settings);
    const int decimals = std::max(0, u.DisplayDecimals - 1);
    // The fields stand for the depths the cavities hold: a text in inches read back would
    // move a depth in its last digits (0.092 m shown as 3.62204 in reads 0.09200000000000001).
    for (const auto& [field, depth] :
         {std::pair{TControl::EdFrame1Airgap, project.CavityRecords[0].D},
          std::pair{TControl::EdFrame2Airgap, project.CavityRecords[1].D}})
        RewriteFieldFromRecord(in, fx, field,
                               FaithfulFixedText(depth * u.LengthFactor, decimals, sep, 5), depth);
}

void CeilingTypeClick(const TMainInputs& in, const TUiTexts& texts, TConstructionDoc& doc,
                      TCalcEffects& fx) {
    TProjectData& project = doc.Project();
    TPageState& page = doc.Page();
    const std::uint8_t type = page.PartitionType;
    auto& P = fx.Presentation;
    if (type == PtCeiling || type == PtFloor || type == PtRoof) {
        project.Joists[0].LinkToAirgap = in.CheckBoxLinktoAirGap;
        project.Joists[1].LinkToAirgap = in.CbLinkToAirgap2;
        if (in.RgCeilingFrame >= 0 && in.RgCeilingFrame < kCeilingFrameItems) {
            page.CeilingFrameChosen = true;
            project.RainParameters.RainHasCeiling = true;
            const bool free0 = !project.Joists[0].LinkToAirgap;
            const bool free1 = !project.Joists[1].LinkToAirgap;
            using enum TControl;
            for (const TControl c : {FloorJoistDepthLabel, EdFloorJoistDepth, Label45})
                P.Enabled[c] = free0;
            for (const TControl c : {LbFloorJoistDepth2, EdFloorJoistDepth2, Label7})
                P.Enabled[c] = free1;
        }
    }
    if (in.RgCeilingFrame == 5) {
        if (page.ZGirtNoticeArmed) {
            page.ZGirtNoticeArmed = false;
            fx.Message(TMessageKind::Plain, texts.Calculation->TxtZGirtJoistSelected);
        }
    } else {
        page.ZGirtNoticeArmed = true;
    }
}

void RgSoundFieldClick(const TMainInputs& in, TProjectData& project, TCalcEffects& fx) {
    if (in.RgSoundField != 0 && in.RgSoundField != 1) return;
    project.SoundFieldSettings.TypeOfSoundField = in.RgSoundField == 1 ? 1 : 0;
    fx.Presentation.Colours[TControl::STCPanel] =
        in.RgSoundField == 1 ? kColourTeal : kColourMaroon;
}

void PcConstructionChanging(const TMainInputs& in, TPageState& page) {
    page.PreviousConstructionPage = in.PcConstruction;
}

void PcConstructionChange(TMainInputs& in, const TAppSettings& settings,
                          const TProjectData& project, TPageState& page, TCalcEffects& fx) {
    int tab = -1;
    if (in.PcConstruction == PageGlazing)
        tab = PtGlazing;
    else if (page.PreviousConstructionPage == PageGlazing)
        tab = PtWall;
    if (tab >= 0 && tab != in.TsPartitionType) {
        // Switching the tab does what the user's click on it does.
        in.TsPartitionType = tab;
        fx.Presentation.Indices[TControl::TsPartitionType] = tab;
        TsPartitionTypeClick(in, settings, project, page, fx);
    }
}

} // namespace sorvo
