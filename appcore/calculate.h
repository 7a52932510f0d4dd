// The calculation controller: one call turns the inputs into results. It gathers and checks
// the inputs, classifies the construction into a construction kind and a rating kind, builds
// the construction records, runs the prediction of that kind, adds the leak, rates the
// result and prepares everything the window shows.
//
// The whole calculation is one transaction: when a text cannot be read or a model fails, the
// state is put back as it was before the call (the previous results stay on screen) and the
// message is the last of the effects' messages. Field rewrites, the messages shown before
// the failure and which construction pages exist are kept.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "maininputs.h"

#include <array>

namespace sorvo {

// RatingKind of a construction kind by the evaluation standard (roofs are rated by the rain
// criterion later, inside the roof branch).
int RatingKindFor(int constructionKind, bool criteria);
// The rating name of a rating kind: "STC", "Rw", "IIC", "Ln,w", "A", "NC", "PNC", "NR".
QString RatingNameOf(int ratingKind);

// What a construction kind's model calculates, as its messages name it ("The single panel").
QString ConstructionKindName(int constructionKind);

// Which construction pages exist for the sheet counts the inputs hold: the second frame and
// the third panel only with a second panel. The window makes them so before it shows a page
// of the inputs, since a page that does not exist cannot be shown.
void ShowConstructionPages(const TMainInputs& inputs, TPresentation& presentation);

// Runs one calculation. Returns true when it completed (`effects.Completed`).
bool Calculate(TAppState& state, TMainInputs& inputs, TCalcEffects& effects);

// The caption of the rating label TxtSTC from the rating state.
QString RatingText(const TCalcResults& results);

} // namespace sorvo
