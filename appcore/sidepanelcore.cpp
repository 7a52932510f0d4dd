#include "sidepanelcore.h"

#include "checkmessages.h"
#include "doublepanel.h"
#include "floorstate.h"
#include "inputcheck.h"
#include "numeric.h"
#include "numformat.h"
#include "panelrecord.h"
#include "startup.h"

namespace sorvo {

namespace {

// Sheet count times thickness as entered, summed over the linings first..last, in metres.
double LiningsDepth(const TAppState& s, int first, int last) {
    const TCalcRecords& c = s.Calc;
    double sum = 0;
    for (int i = first; i <= last; ++i)
        sum +=
            c.LayerSheetCounts[static_cast<size_t>(i)] * c.LayerThicknesses[static_cast<size_t>(i)];
    return sum / LF(s);
}

// The two panes of the glazing (one sheet each) and the gap between them.
double GlazingDepth(const TAppState& s) {
    const TCalcRecords& c = s.Calc;
    return (c.LayerThicknesses[GlazingPane1] + c.LayerThicknesses[GlazingPane2]) / LF(s) +
           s.Project.CavityRecords[4].D;
}

double FacingDepth(const TAppState& s) {
    return s.Project.FacingRecord.Absorber.Thickness;
}

// Writes the proposal (if any) into the field, then makes sure the field holds a depth
// greater than zero. `lenient`: an unreadable text takes the fallback as well, instead of
// stopping with the conversion error.
void ProposeDepth(const QString& field, std::optional<double> proposal, TMainInputs& in,
                  const TAppState& s, TCalcEffects& fx, bool lenient) {
    if (proposal) RewriteField(in, fx, field, LeakLengthText(s, *proposal));
    const QString unit = QString::fromStdString(s.Settings.Units.ThicknessUnitText);
    QString problem;
    try {
        const double depth = PlainRead(*FieldByName(in, field), Sep(s));
        if (depth > 0) return;
        problem = NotGreaterText(FieldDescription(field), MeasureText(depth, unit, Sep(s)),
                                 MeasureText(0, unit, Sep(s)));
    } catch (const ConvertError& e) {
        if (!lenient) throw;
        problem = FieldDescription(field) + QStringLiteral(": ") + QString::fromStdString(e.what());
    }
    const QString fallback = LeakLengthText(s, kFallbackLeakDepth);
    fx.Message(TMessageKind::Plain,
               CorrectedText(problem, TCorrection::SetTo, ValueWithUnit(fallback, unit)));
    RewriteField(in, fx, field, fallback);
}

} // namespace

QString LeakLengthText(const TAppState& s, double metres) {
    const double shown = metres * LF(s);
    const QString fixed = FixedText(shown, 2, Sep(s), 7);
    double back = 0;
    if (shown > 0 && (!TryPlainRead(fixed, Sep(s), back) || back <= 0))
        return GeneralText(shown, 3, Sep(s));
    return fixed;
}

std::optional<double> ApertureDepthProposal(const TAppState& s) {
    switch (s.Results.ConstructionKind) {
    case KindSinglePanel:
        return LiningsDepth(s, 0, 1);
    case KindDoubleWall:
        return LiningsDepth(s, 0, 3) + s.Calc.DoublePanels[0].Cavity.D;
    case KindDoubleCeiling:
        return LiningsDepth(s, 0, 3) + s.Calc.DoublePanels[1].Cavity.D;
    case KindGlazing:
        return GlazingDepth(s);
    case KindFacingOnly:
        return FacingDepth(s);
    default:
        return std::nullopt;
    }
}

std::optional<double> SlitDepthProposal(const TAppState& s) {
    switch (s.Page.PartitionType) {
    case PtWall:
        return LiningsDepth(s, 0, 3) + s.Calc.DoublePanels[0].Cavity.D;
    case PtCeiling:
        return LiningsDepth(s, 0, 3) + s.Calc.DoublePanels[1].Cavity.D;
    case PtGlazing:
        return GlazingDepth(s);
    case PtFacingOnly:
        return FacingDepth(s);
    default:
        return std::nullopt;
    }
}

std::optional<double> LeakSwitchDepthProposal(const TAppState& s) {
    switch (s.Results.ConstructionKind) {
    case KindSinglePanel:
        // The panel the leak goes through, as the calculation built it.
        return PanelThickness(s.Calc.PanelRecords[0]);
    case KindDoubleWall:
        return DoublePanelThickness(s.Calc.DoublePanels[0]);
    case KindDoubleCeiling:
        return LiningsDepth(s, 0, 3) + s.Calc.DoublePanels[1].Cavity.D;
    case KindGlazing:
        return GlazingDepth(s);
    case KindFacingOnly:
        return FacingDepth(s);
    default:
        return std::nullopt;
    }
}

void AperturedepthbuttonClick(TMainInputs& in, const TAppState& s, TCalcEffects& fx) {
    ProposeDepth(QStringLiteral("aperturedepthedit"), ApertureDepthProposal(s), in, s, fx, false);
}

void SlitdepthbuttonClick(TMainInputs& in, const TAppState& s, TCalcEffects& fx) {
    ProposeDepth(QStringLiteral("LeLeakDepth"), SlitDepthProposal(s), in, s, fx, false);
}

void SbSetLeakage1Click(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    s.Project.PartitionHasLeaks = !s.Project.PartitionHasLeaks;
    ProposeDepth(QStringLiteral("aperturedepthedit"), LeakSwitchDepthProposal(s), in, s, fx, true);
    // The slit's length is the element's length, shown in the display unit like its other
    // dimensions (the field is read back in that unit).
    RewriteField(in, fx, QStringLiteral("LeLeakLength"),
                 LeakLengthText(s, s.Project.PartitionDimensions.Length));
    RewriteField(in, fx, QStringLiteral("LeLeakDepth"), in.aperturedepthedit);
    ShowLeakPanel(s, fx);
}

void LeakpagecontrolChange(TMainInputs& in, TAppState& s) {
    if (in.Leakpagecontrol == LeakAperture || in.Leakpagecontrol == LeakSlit)
        s.Project.LeakInputs.LeakType = static_cast<std::uint8_t>(in.Leakpagecontrol);
}

void ShowLeakPanel(const TAppState& s, TCalcEffects& fx) {
    const bool on = s.Project.PartitionHasLeaks;
    fx.Presentation.Visible[QStringLiteral("PnLeak")] = on;
    fx.Presentation.Visible[QStringLiteral("Leakpagecontrol")] = on;
}

TRainPromptTexts RainPromptTexts(const TAppState& s) {
    const TUiTexts& T = s.Texts;
    TRainPromptTexts t;
    if (s.Project.RainParameters.TypeOfRain == RainNatural) {
        const double metre = s.Settings.Units.MetreFactor;
        t.Question = T.TxtChangeToLaboratoryRainQuestion;
        t.Explanation = T.TxtLaboratoryRainDropsNote +
                        FixedText(kLaboratoryRainArea * metre * metre, 2, Sep(s), 5) +
                        QString::fromStdString(s.Settings.Units.AreaLabel) + QStringLiteral(".");
    } else {
        // Every other rain type changes to natural rain.
        t.Question = T.TxtChangeToNaturalRainQuestion;
        t.Explanation = T.TxtNaturalRainDropsNote;
    }
    t.AlwaysShow = T.TxtAlwaysShowThisMessage;
    t.AdditionalNote = T.TxtUncheckHideMessageChangeRainType;
    return t;
}

void ChangeRainType(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    TRainParameters& rain = s.Project.RainParameters;
    rain.TypeOfRain = rain.TypeOfRain == RainNatural ? RainLaboratory : RainNatural;
    SetRainFallParameters(s, in);
    RewriteField(in, fx, QStringLiteral("RainRateEdit"), in.RainRateEdit);
    fx.Presentation.Indices[QStringLiteral("ISORainRateRadioGroup")] = in.ISORainRateRadioGroup;
    SetRainArrangement(s.Texts, s.Project, fx);
}

} // namespace sorvo
