/*
 * Works out how deep a leak opening is from the linings, cavity, glazing or facing it passes
 * through, and reverses the kind of rain on request. The three proposal functions pick the parts
 * that add up to the depth; ProposeDepth writes the result as text, reads that text back and puts
 * in a small fallback when it is not above zero. The click handlers join the two steps. What the
 * window has to show leaves through the input snapshot and TCalcEffects, and the rain switch
 * relies on SetRainFallParameters to bring fields, title and engine into line.
 */
#include "sidepanelcore.h"
#include "uitexts_calculation.h"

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
double LiningsDepth(const TAppSettings& settings, const TCalcRecords& c, int first, int last) {
    // Both ends of the range count, so 0 to 3 covers four linings. The thicknesses are in the
    // entry unit and the sum is divided once at the end: two sheets of 13 and one of 10 at a
    // factor of 1000 give 36 / 1000 = 0.036 m.
    double sum = 0;
    for (int i = first; i <= last; ++i)
        sum +=
            c.LayerSheetCounts[static_cast<size_t>(i)] * c.LayerThicknesses[static_cast<size_t>(i)];
    return sum / LF(settings);
}

// The two panes of the glazing (one sheet each) and the gap between them.
double GlazingDepth(const TAppSettings& settings, const TProjectData& project,
                    const TCalcRecords& c) {
    // The panes are in the entry unit and need the division; the gap is a record value in metres
    // and is added after it.
    return (c.LayerThicknesses[GlazingPane1] + c.LayerThicknesses[GlazingPane2]) / LF(settings) +
           project.CavityRecords[4].D;
}

double FacingDepth(const TProjectData& project) {
    return project.FacingRecord.Absorber.Thickness;
}

// Writes the proposal (if any) into the field, then makes sure the field holds a depth
// greater than zero. `lenient`: an unreadable text takes the fallback as well, instead of
// stopping with the conversion error.
void ProposeDepth(TControl field, std::optional<double> proposal, TMainInputs& in,
                  const TAppSettings& s, TCalcEffects& fx, bool lenient) {
    // The proposal passes through the field's own text, so the check below judges the rounded
    // number the field holds. Without a proposal the text already there is checked instead.
    if (proposal) RewriteField(in, fx, field, LeakLengthText(s, *proposal));
    const QString unit = QString::fromStdString(s.Units.ThicknessUnitText);
    QString problem;
    try {
        const double depth = PlainRead(*FieldOf(in, field), Sep(s));
        // A depth above zero ends here without a message; zero or less goes on to the fallback.
        if (depth > 0) return;
        problem = NotGreaterText(FieldDescription(field), MeasureText(depth, unit, Sep(s)),
                                 MeasureText(0, unit, Sep(s)));
    } catch (const ConvertError& e) {
        // Rethrowing leaves before the message and the fallback, so the unreadable text stays in
        // the field.
        if (!lenient) throw;
        problem = FieldDescription(field) + QStringLiteral(": ") + QString::fromStdString(e.what());
    }
    // At a length factor of 1000 the fallback of 0.0001 m is written as 0.10.
    const QString fallback = LeakLengthText(s, kFallbackLeakDepth);
    fx.Message(TMessageKind::Plain,
               CorrectedText(problem, TCorrection::SetTo, ValueWithUnit(fallback, unit)));
    RewriteField(in, fx, field, fallback);
}

} // namespace

QString LeakLengthText(const TAppSettings& s, double metres) {
    const double shown = metres * LF(s);
    const QString fixed = FixedText(shown, 2, Sep(s), 7);
    double back = 0;
    // The fixed text is read back to see whether rounding lost the length. With 0.1 mm in inches,
    // 0.003937 becomes 0.00, so the general form 0.00394 is used. Zero and negative lengths skip
    // the test and keep the fixed text.
    if (shown > 0 && (!TryPlainRead(fixed, Sep(s), back) || back <= 0))
        return GeneralText(shown, 3, Sep(s));
    return fixed;
}

std::optional<double> ApertureDepthProposal(const TAppSettings& s, const TProjectData& project,
                                            const TCalcOutput& output) {
    const TCalcRecords& c = output.Calc;
    switch (output.Results.ConstructionKind) {
    case KindSinglePanel:
        return LiningsDepth(s, c, 0, 1);
    case KindDoubleWall:
        return LiningsDepth(s, c, 0, 3) + c.DoublePanels[0].Cavity.D;
    case KindDoubleCeiling:
        return LiningsDepth(s, c, 0, 3) + c.DoublePanels[1].Cavity.D;
    case KindGlazing:
        return GlazingDepth(s, project, c);
    case KindFacingOnly:
        return FacingDepth(project);
    default:
        // ProposeDepth still checks the text the field holds when it gets no proposal.
        return std::nullopt;
    }
}

std::optional<double> SlitDepthProposal(const TAppSettings& s, const TConstructionDoc& doc,
                                        const TCalcRecords& c) {
    // The choice follows the page's partition type, not the kind of the last result. There is no
    // single-panel case: a wall counts its four linings and the cavity.
    switch (doc.Page().PartitionType) {
    case PtWall:
        return LiningsDepth(s, c, 0, 3) + c.DoublePanels[0].Cavity.D;
    case PtCeiling:
        return LiningsDepth(s, c, 0, 3) + c.DoublePanels[1].Cavity.D;
    case PtGlazing:
        return GlazingDepth(s, doc.Project(), c);
    case PtFacingOnly:
        return FacingDepth(doc.Project());
    default:
        return std::nullopt;
    }
}

std::optional<double> LeakSwitchDepthProposal(const TAppSettings& s, const TProjectData& project,
                                              const TCalcOutput& output) {
    const TCalcRecords& c = output.Calc;
    // A single panel and a double wall take their thickness from the built panel records here,
    // where the aperture button adds up the linings as entered. The other kinds match the button.
    switch (output.Results.ConstructionKind) {
    case KindSinglePanel:
        // The panel the leak goes through, as the calculation built it.
        return PanelThickness(c.PanelRecords[0]);
    case KindDoubleWall:
        return DoublePanelThickness(c.DoublePanels[0]);
    case KindDoubleCeiling:
        return LiningsDepth(s, c, 0, 3) + c.DoublePanels[1].Cavity.D;
    case KindGlazing:
        return GlazingDepth(s, project, c);
    case KindFacingOnly:
        return FacingDepth(project);
    default:
        return std::nullopt;
    }
}

void AperturedepthbuttonClick(TMainInputs& in, const TAppSettings& s, const TProjectData& project,
                              const TCalcOutput& output, TCalcEffects& fx) {
    // Not lenient: an unreadable text throws out of the handler. This matters where there is no
    // proposal, since a proposal overwrites the text first.
    ProposeDepth(TControl::aperturedepthedit, ApertureDepthProposal(s, project, output), in, s, fx,
                 false);
}

void SlitdepthbuttonClick(TMainInputs& in, const TAppSettings& s, const TConstructionDoc& doc,
                          const TCalcRecords& calc, TCalcEffects& fx) {
    ProposeDepth(TControl::LeLeakDepth, SlitDepthProposal(s, doc, calc), in, s, fx, false);
}

void SbSetLeakage1Click(TMainInputs& in, const TAppSettings& s, TProjectData& project,
                        const TCalcOutput& output, TCalcEffects& fx) {
    // The depth and length fields below are refreshed for both directions of the switch, off as
    // well as on.
    project.PartitionHasLeaks = !project.PartitionHasLeaks;
    ProposeDepth(TControl::aperturedepthedit, LeakSwitchDepthProposal(s, project, output), in, s,
                 fx, true);
    // The slit's length is the element's length, shown in the display unit like its other
    // dimensions (the field is read back in that unit).
    RewriteField(in, fx, TControl::LeLeakLength,
                 LeakLengthText(s, project.PartitionDimensions.Length));
    // Has to follow ProposeDepth, which may have replaced the aperture text with the proposal or
    // the fallback. Copying the text gives both fields the same rounded depth.
    RewriteField(in, fx, TControl::LeLeakDepth, in.aperturedepthedit);
    ShowLeakPanel(project, fx);
}

void LeakpagecontrolChange(TMainInputs& in, TProjectData& project) {
    // A page index that is neither of the two leaves the stored leak type as it was.
    if (in.Leakpagecontrol == LeakAperture || in.Leakpagecontrol == LeakSlit)
        project.LeakInputs.LeakType = static_cast<std::uint8_t>(in.Leakpagecontrol);
}

void ShowLeakPanel(const TProjectData& project, TCalcEffects& fx) {
    const bool on = project.PartitionHasLeaks;
    fx.Presentation.Visible[TControl::PnLeak] = on;
    fx.Presentation.Visible[TControl::Leakpagecontrol] = on;
}

TRainPromptTexts RainPromptTexts(const TSession& s, const TProjectData& project) {
    const TUiTexts& T = s.Texts;
    TRainPromptTexts t;
    if (project.RainParameters.TypeOfRain == RainNatural) {
        const double metre = s.Settings.Units.MetreFactor;
        t.Question = T.Calculation->TxtChangeToLaboratoryRainQuestion;
        // An area needs the metre factor twice: at 3.28 one square metre becomes 10.76.
        t.Explanation = T.Calculation->TxtLaboratoryRainDropsNote +
                        FixedText(kLaboratoryRainArea * metre * metre, 2, Sep(s.Settings), 5) +
                        QString::fromStdString(s.Settings.Units.AreaLabel) + QStringLiteral(".");
    } else {
        // Every other rain type changes to natural rain.
        t.Question = T.Calculation->TxtChangeToNaturalRainQuestion;
        t.Explanation = T.Calculation->TxtNaturalRainDropsNote;
    }
    t.AlwaysShow = T.Calculation->TxtAlwaysShowThisMessage;
    t.AdditionalNote = T.Calculation->TxtUncheckHideMessageChangeRainType;
    return t;
}

void ChangeRainType(TMainInputs& in, const TAppSettings& settings, TUiTexts& texts,
                    TProjectData& project, TEngineContext& engine, TCalcEffects& fx) {
    TRainParameters& rain = project.RainParameters;
    // Changed before SetRainFallParameters and SetRainArrangement, which are handed the project
    // this reference points into.
    rain.TypeOfRain = rain.TypeOfRain == RainNatural ? RainLaboratory : RainNatural;
    SetRainFallParameters(settings, texts, project, engine, in);
    // SetRainFallParameters changed the input snapshot; this line and the next pass the same
    // values on as effects for the window.
    RewriteField(in, fx, TControl::RainRateEdit, in.RainRateEdit);
    fx.Presentation.Indices[TControl::ISORainRateRadioGroup] = in.ISORainRateRadioGroup;
    SetRainArrangement(texts, project, fx);
}

} // namespace sorvo
