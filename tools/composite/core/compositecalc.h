// The composite transmission loss of the calculator's lines and the ratings of every line and
// of the composite. Pure functions of the records; no state of their own.
#pragma once

#include "compositedata.h"

namespace sorvo {

// The ratings kind and the second rating's label by the standard: ASTM gives STC with
// "OITC", ISO gives Rw with "C ".
void CTLSetRatingLabels(TCompositeTLData& data, TCompositeTLLineInfo& lines,
                        const TCompositeStandard& standard);

// Rates the 14 lines and the composite (index 14) by data.CompositeRatingKind: STC and OITC,
// or Rw, C and Ctr of the one-third octaves and of the octaves with the C and Ctr range
// `range`. Lines not in use are rated too (their ratings are never shown).
void CTLCalcRatings(TCompositeTLData& data, int range);

// One calculation: in third-octave entry each line's octaves derived first, so the octave
// composite is up to date; the total area; the composite per one-third octave and per octave,
//     TL = 10 lg(S / sum S_i 10^(-TL_i/10)),  S the sum of all 14 areas,
// with 0 in every band when S is 0 and in a band whose weighted sum is 0; the rating labels
// and the ratings. Throws CalcError when a value cannot be rated (the records are then left
// as they were).
void CompositeCalculate(TCompositeTLData& data, TCompositeTLLineInfo& lines,
                        const TCompositeStandard& standard);

} // namespace sorvo
