// Construction input and validation: the inputs into the construction records before each
// calculation, the few checks with their corrections, the partition type from the tab set
// and the construction page, the joist depths that follow the air gap, and the parts of the
// window that follow the kind of element. Everything reads the input snapshot and the parts of
// the state it takes, and writes the parts it takes non-const and the calculation's effects;
// nothing touches a widget.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "maininputs.h"

namespace sorvo {

// Replaces a number field's text in the snapshot and records the rewrite for the window; the
// text counts from then on.
void RewriteField(TMainInputs& inputs, TCalcEffects& effects, TControl control,
                  const QString& text);
// The same for a text written from a record: the field stands for `value` (SI) until the
// user edits it.
void RewriteFieldFromRecord(TMainInputs& inputs, TCalcEffects& effects, TControl control,
                            const QString& text, double value);

// A number field's value in SI: the record's value when the program wrote the field from
// it, else its text read as a length (or a plain decimal number) divided by `factor`.
// Throws ConvertError when the text is what counts and is not such a number.
double FieldLength(const TMainInputs& inputs, const QString& name, double factor, char sep);
double FieldLength(const TMainInputs& inputs, TControl control, double factor, char sep);
// The field as a message names it: "Stud or joist spacing (first Frame page)".
QString FieldDescription(const QString& name);
QString FieldDescription(TControl control);
double FieldPlain(const TMainInputs& inputs, const QString& name, double factor, char sep);
double FieldPlain(const TMainInputs& inputs, TControl control, double factor, char sep);

// Controls into records, in the window's order. Lengths are stored in metres. A text that
// cannot be read throws ConvertError; the caller restores the state. The thickness of the
// first frame cavity's absorber, where the kind's model reads it, is clamped to 25..400 mm at
// once, with a warning, and used clamped.
void GatherInputs(TMainInputs& inputs, const TAppSettings& settings, TConstructionDoc& doc,
                  TCalcOutput& output, TCalcEffects& effects);

// Cavity absorber thicknesses from their fields and the porous models of the two cavity
// absorbers and the facing absorber.
void GetAbsorberProperties(const TMainInputs& inputs, const TAppSettings& settings,
                           TProjectData& project, TPorousState& porous);

// The checks of the gathered values. A failing field shows its message and is rewritten with
// a valid value (the last valid value, the unit system's default, the valid stud spacing, or
// the frame's element depth + 1 mm when the joist depth follows the air gap); the same valid
// value is used by this calculation, so the engine never reads a gap, spacing or depth <= 0.
// Only the fields the construction kind's model reads are checked: a value it does not read
// keeps what was typed. `before` is the state before this calculation (the last valid values).
void CheckInputData(TMainInputs& inputs, const TSession& session, TConstructionDoc& doc,
                    TCalcOutput& output, const TCalcSnapshot& before, TCalcEffects& effects);

// Every layer thickness must be greater than 0: a field holding 0 or less shows a message
// that names its layer and gets back the thickness the layer had, which this calculation
// uses. Runs for every kind of element, before the checks above.
void CheckLayerThicknesses(TMainInputs& inputs, const TAppSettings& settings, TCalcRecords& calc,
                           const TCalcSnapshot& before, TCalcEffects& effects);

// The typed number fields the construction uses, each against the plausible range of its
// quantity (ranges.h). A value outside is named with the range in a message, and the value
// of the last calculation goes back into the field and is used by this one. A field whose
// own check above corrects one end of its range is checked at the other end only.
void CheckFieldRanges(TMainInputs& inputs, const TAppSettings& settings, TConstructionDoc& doc,
                      TCalcOutput& output, const TCalcSnapshot& before, TCalcEffects& effects);

// The construction page and partition type that inputs stand for: the tab set's type, the
// Glazing page while its tab is in use, the page kept for it once that tab is left, and the
// facing alone on its page. Where the tab set shows no type, the type in force stays.
struct TPartitionChoice {
    int Page = 0;
    std::uint8_t Type = 0;
};
TPartitionChoice PartitionChoiceOf(const TMainInputs& inputs, const TPageState& page);

// PartitionType from the tab set and the construction page (PartitionChoiceOf); may switch
// the page.
void SetPartitionType(TMainInputs& inputs, const TProjectData& project, TPageState& page,
                      TCalcEffects& effects);

// The joist depth that follows the air gap of cavity 0 (index 0) or 1 (index 1): the gap less
// the element depth of the cavity's frame; written into the joist depth field.
void CoordinateJoistDepth(int index, TMainInputs& inputs, const TAppSettings& settings,
                          const TProjectData& project, TCalcRecords& calc, TCalcEffects& effects);
// A linked ceiling or floor shows joist 1's depth in whole display units.
void CoordCeilingVariables(TMainInputs& inputs, const TAppSettings& settings,
                           const TConstructionDoc& doc, const TCalcRecords& calc,
                           TCalcEffects& effects);

// GlazingType and the pane controls from the glazing tab.
void HideTripleGlazing(const TMainInputs& inputs, TProjectData& project, TCalcEffects& effects);

// Captions and enabling for airborne, impact and rain results: the chart texts and the
// result symbol of the output, the report title of the session.
void GuiForWalls(const TMainInputs& inputs, TSession& session, const TProjectData& project,
                 TCalcOutput& output, TCalcEffects& effects);
void GuiForFloor(TSession& session, const TProjectData& project, TCalcOutput& output,
                 TCalcEffects& effects);
void GuiForRoof(TSession& session, const TProjectData& project, TCalcOutput& output,
                TCalcEffects& effects);

// The rain panel laid out for the rain type.
void SetRainArrangement(const TUiTexts& texts, const TProjectData& project, TCalcEffects& effects);

// Which construction page shows which panel: pages 0 and 1 panel 0, page 2 panel 1, pages 3
// and 4 panel 2; -1 for the glazing and porous material pages.
int PanelNumber(int page);

// --- Input handlers (the window calls Calculate after each) -----------------------------

// A number field being edited: the results are hidden until the next calculation.
void InputParameterChange(const TCalcResults& results, TCalcEffects& effects);
// The partition tab set was clicked: the partition type and the two frame air gaps.
void TsPartitionTypeClick(TMainInputs& inputs, const TAppSettings& settings,
                          const TProjectData& project, TPageState& page, TCalcEffects& effects);
// A ceiling frame or link box was clicked: the joist links, the rain ceiling, the depth
// fields and the Z-girt notice.
void CeilingTypeClick(const TMainInputs& inputs, const TUiTexts& texts, TConstructionDoc& doc,
                      TCalcEffects& effects);
// The sound field group was clicked.
void RgSoundFieldClick(const TMainInputs& inputs, TProjectData& project, TCalcEffects& effects);
// The construction page is about to change / has changed (the glazing page follows the tab).
void PcConstructionChanging(const TMainInputs& inputs, TPageState& page);
void PcConstructionChange(TMainInputs& inputs, const TAppSettings& settings,
                          const TProjectData& project, TPageState& page, TCalcEffects& effects);

} // namespace sorvo
