// The leak and rain panels of the main window without a window: what the leak switches, the
// depth buttons, the leak page and the rain-type switch decide. Each handler reads the input
// snapshot, the settings and the construction and calculation the last calculation left, and
// writes the parts of the state it names and the effects (field rewrites, messages,
// presentation); the window applies them and calculates.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "maininputs.h"

#include <optional>

namespace sorvo {

// --- Leak panel -----------------------------------------------------------------------

// Depth put into a leak depth field when the proposal is not greater than zero, m.
inline constexpr double kFallbackLeakDepth = 0.0001;

// A leak length as its field shows it: the display unit, fixed notation with 2 decimals. A
// positive length that would show as zero (0.1 mm in inches) keeps three significant digits,
// so the field reads back as the length it stands for.
QString LeakLengthText(const TAppSettings& settings, double metres);

// The depth proposals, m, from the construction as the last calculation left it (sheet
// counts and thicknesses as entered, the cavity records). Empty where the construction has
// no proposal and the field keeps its text.
// The aperture's "Depth" button, by construction kind.
std::optional<double> ApertureDepthProposal(const TAppSettings& settings,
                                            const TProjectData& project, const TCalcOutput& output);
// The slit's "Depth" button, by partition type.
std::optional<double> SlitDepthProposal(const TAppSettings& settings, const TConstructionDoc& doc,
                                        const TCalcRecords& calc);
// Switching leaks on, by construction kind: a single panel proposes its own thickness.
std::optional<double> LeakSwitchDepthProposal(const TAppSettings& settings,
                                              const TProjectData& project,
                                              const TCalcOutput& output);

// The aperture "Depth" button: the proposal into aperturedepthedit, then the check of the
// field. Throws ConvertError when the field's text is not a number (the caller does not
// calculate then).
void AperturedepthbuttonClick(TMainInputs& inputs, const TAppSettings& settings,
                              const TProjectData& project, const TCalcOutput& output,
                              TCalcEffects& effects);
// The slit "Depth" button: the same for LeLeakDepth.
void SlitdepthbuttonClick(TMainInputs& inputs, const TAppSettings& settings,
                          const TConstructionDoc& doc, const TCalcRecords& calc,
                          TCalcEffects& effects);

// A leak switch, after the calculation that made the depth inputs current: leaks on or off,
// the aperture depth proposed (never zero or less; an unreadable depth takes the fallback
// too), the slit takes the same depth and the element's length, and the leak panel follows.
// The caller calculates afterwards.
void SbSetLeakage1Click(TMainInputs& inputs, const TAppSettings& settings, TProjectData& project,
                        const TCalcOutput& output, TCalcEffects& effects);

// The leak page was changed: the leak kind follows the page shown.
void LeakpagecontrolChange(TMainInputs& inputs, TProjectData& project);

// The leak panel's controls as PartitionHasLeaks says.
void ShowLeakPanel(const TProjectData& project, TCalcEffects& effects);

// --- Rain panel -----------------------------------------------------------------------

// The texts of the rain-type prompt for the rain type in force (the one being left).
struct TRainPromptTexts {
    QString Question;       // ConfirmChangeRainTypeLabel
    QString Explanation;    // ConfirmChangeRainTypeLabel2
    QString AlwaysShow;     // AlwaysShowCheckBox
    QString AdditionalNote; // CheckBoxAdditionalNote
};
// The laboratory note names the standard rain area (kLaboratoryRainArea) in the area unit.
TRainPromptTexts RainPromptTexts(const TSession& session, const TProjectData& project);

// The rain type switched (natural to laboratory, anything else to natural) and pushed into
// the panel and the rain models; the caller calculates.
void ChangeRainType(TMainInputs& inputs, const TAppSettings& settings, TUiTexts& texts,
                    TProjectData& project, TEngineContext& engine, TCalcEffects& effects);

} // namespace sorvo
