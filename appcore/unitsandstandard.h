// The two switches that change how the same construction is presented, without a window: the
// unit system (millimetres or inches) and the evaluation standard (ISO or ASTM ratings).
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "maininputs.h"

#include <QMap>
#include <QString>

#include <cstdint>

namespace sorvo {

// The unit labels of the window in the current unit system: the thickness unit beside the
// linings, cavities, glazing, leak dimensions and joist depths, the absorber thickness label
// and the rain-rate unit.
QMap<TControl, QString> UnitLabelCaptions(const TAppSettings& settings, const TUiTexts& texts);

// Switches the unit system to `units` (0 mm, 1 inches; another value changes nothing). Every
// length field the user can type (linings, cavity and glazing gaps, absorbers, stud
// spacings, joist depths, leak dimensions) and the rain rate keep the length they show: it
// is read with the old factor and shown with the new one, with as many digits as the length
// needs (at least those of the field), so switching back shows the text typed and a
// positive length never shows as 0. A field whose text is not a number keeps its text. The
// records are not touched (they are in SI units); the labels are relabelled and the fields
// rewritten through `effects`.
void ChangeUnits(TAppSettings& settings, const TUiTexts& texts, TMainInputs& inputs,
                 std::uint8_t units, TCalcEffects& effects);

// The evaluation standard applied by partition type: on walls, ceilings and glazing STC or
// Rw, on floors IIC or Ln,w (rating kind, name, chart titles and, in English, the
// transmission-loss text); on a roof the rain rating steps on (A-weighted level, NC, PNC,
// NR, and round); on the porous material page nothing. The caller then calculates and
// stores "Criteria".
void ChangeEvaluationCriteria(TSession& session, const TPageState& page, TCalcResults& results);

// The item chosen in RgEvaluationStandard: 0 ISO, 1 ASTM; another item leaves the standard.
// Then ChangeEvaluationCriteria.
void RgEvaluationStandardClick(int item, TSession& session, const TPageState& page,
                               TCalcResults& results);

// The STC/Rw toggle (the tool bar's button, a click on the rating panel): the other standard,
// chosen as RgEvaluationStandardClick chooses it.
void ToggleEvaluationStandard(TSession& session, const TPageState& page, TCalcResults& results);

} // namespace sorvo
